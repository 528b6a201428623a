#pragma once

#include "legacy_password_cipher.h"
#include "permission_session.h"
#include "seguridad_administrada.h"
#include "tdatetime.h"
#include "tsecurity_user.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <exception>
#include <functional>
#include <memory>

class ComponentApplier;
class DBConn;
class ItemList;
class PermissionModel;
class QTimer;
class QWidget;
class SecurityMessageHook;
class SeguridadMenu;
class TImpQuery;
class TProgramForm;
class TSecureImp;
class TSecurityDatabase;
class UserCredentials;

// The security component of the program family, owned by the main window. Inicializar reads
// the installation's security switch, adds the "Seguridad" menu, prepares the security
// database, identifies the running program, logs the user in and loads the user's task rights.
// A failed login, or a security database that cannot be used, asks the application to end:
// terminacionSolicitada is emitted, which is connected to QCoreApplication::exit on creation
// (a test disconnects qApp from it to observe the request instead).
class TSecurity : public QObject, public SeguridadAdministrada
{
    Q_OBJECT
    Q_PROPERTY(bool Active READ Active WRITE setActive)
    Q_PROPERTY(bool SecurityRequired READ SecurityRequired WRITE setSecurityRequired)
    Q_PROPERTY(bool ScanForms READ ScanForms WRITE setScanForms)

public:
    using TNotifyEvent = std::function<void(QObject *Sender)>;

    // Attempts of the login and validation dialogs.
    static constexpr int kIntentosLogin = 3;

    explicit TSecurity(QWidget *AOwner);
    ~TSecurity() override;

    // The start-up sequence; only the first call does anything.
    virtual void Inicializar(const QString &alias, const QString &username, const QString &pass,
                             bool requiere_login);

    // The login dialog: the user's id, or -1 (invalid or cancelled), or -2 (a valid user not
    // enabled for this program).
    int Login();
    bool Loguea_Usuario();
    // Asks another person for user name and password: that user's id, or -1.
    int UserIDAutoriza();
    // Identifies (or registers) the running program; true when it requires login.
    bool Req_Sec();
    bool seguridad_esta_activada(const QString &alias);
    // Writes the security switch for the next start: secure_imp and the program's rows.
    void activo_seguridad(bool activar);
    // maxPass and minPass of a program; both 0 when there is no such program.
    void doy_largos_password(int programa, int &largo_maximo, int &largo_minimo) override;

    // Users and groups of the security database.
    QString DescripUsuario(int UsuarioID);
    QString doy_nombre_usuario(int iduser);
    int doy_cod_usuario(const QString &nombre);
    QString doy_nombre_grupo(int idgrupo);
    int doy_codigo_grupo(const QString &nombre);
    void Cargo_combo_usuarios(ItemList &combo);
    void Cargo_combo_grupos(ItemList &combo);
    void Cargo_combo_usuarios_grupo(ItemList &combo, int grupo);

    // Permission model: tasks, grants and components of the running program.
    bool UsuarioAutorizadoParaTarea(int UsuarioID, int TareaID);
    void SupervisorAutoriza(const QString &nomTarea, int id_tarea, int usr, int sup,
                            TDateTime fecha);
    void Cargo_combo_tarea(ItemList &combo, int tarea);
    bool agrego_tarea(int id_tarea, int id_prg, const QString &nombre_tarea, int id_tarea_padre,
                      bool de_sistema, QObject *comp = nullptr, const QString &texto = {});
    void agrego_tarea_grupo(int id_tarea, int id_grupo, bool tarea_activa);
    void agrego_tarea_a_todos_los_grupos(int id_tarea, bool activa);
    void agrego_componente(int id_componente, const QString &nombre, const QString &formulario,
                           const QString &propiedad, const QString &v_on, const QString &v_off);
    void agrego_aso_tarea_componente(int id_tarea, int id_componente, int id_sistema);
    void Elimino_componente(const QString &form, const QString &nombre);
    TProgramForm &addForm(const QString &name);
    void proceso_habilitacion(const QString &archivo);
    bool Funcionalidad_activada(int cod_func, int padre, const QString &nombre_func,
                                QObject *Sender = nullptr, const QString &texto = {},
                                bool valor_por_defecto = true, bool MostrarMensaje = false);
    // Whether the logged-in user may use the command of the control named control of the window
    // forma, as the window's components say; a refusal is said with the family's message when
    // MostrarMensaje is set.
    bool Comando_permitido(const QString &forma, const QString &control,
                           bool MostrarMensaje = true);
    // Applies the components to the active window now (the argument is not used).
    void Repaint_Form(QWidget *Frm = nullptr);
    PermissionModel &permisos() { return *permisos_; }

    bool Active() const { return FActive; }
    void setActive(bool value) { FActive = value; }
    TSecurityUser &User() { return *FUser; }
    const TSecurityUser &User() const { return *FUser; }
    bool SecurityRequired() const { return FSecReq; }
    void setSecurityRequired(bool value) { FSecReq = value; }
    bool ScanForms() const { return FScanForms; }
    void setScanForms(bool value) { FScanForms = value; }

    // Events; a host replaces a default handler before Inicializar, since the menu entries copy
    // the handler when they are made.
    TNotifyEvent OnConfig;
    TNotifyEvent OnCambioClave;
    TNotifyEvent OnActivoDesactivo;
    TNotifyEvent OnTimer;

    QString FProgram;         // upper-case executable name, set by Req_Sec
    int Sistema = 0;          // the running program's id in SEG_SISTEMAS
    QString Nombre_Sistema;
    int instancia = 0;
    QString clave_encriptacion = LegacyPasswordCipher::installationKey();
    QString NombreEXE;
    int ultima_act = 0;       // schema level of the security tables
    int DebugId = 0;

    // The security switch as read at start-up; cleared when the program does not require
    // login. The message hook acts only while it is set.
    bool Seguridad_activa() const;

    // The inactivity timer (armed when the program sets a number of seconds) and the one-shot
    // repaint after start-up.
    QTimer *control_tiempo() const { return control_tiempo_; }
    QTimer *timer_repaint() const { return timer_repaint_; }
    DBConn *DbSec() const override { return DbSec_.get(); }
    QString nombre_del_sistema() const override { return Nombre_Sistema; }
    int id_usuario_logueado() const override { return FUser->Id(); }
    PermissionSession sesion() const;

signals:
    void terminacionSolicitada(int codigo);
    // The default beep of a refused login.
    void pitido();

private:
    bool abro_datos(const QString &alias, const QString &username, const QString &pass);
    void agrego_menu();
    bool abro_seguridad();
    bool preparo_tablas();
    bool ingreso_usuario(bool requiere_login);
    void completo_menu();
    int pido_credenciales(bool ingreso, const QString &usuario_propuesto);
    int verifico_credenciales(const QString &usuario, const QString &password);
    void informo_falla_verificacion(const std::exception &error);
    void termino_por_falla(const std::exception &error);
    void leo_usuario(int id);
    void inicio_control_tiempo();
    void revalido_usuario(QObject *Sender);
    void administro(QObject *Sender);
    void cambio_clave(QObject *Sender);
    void activo_desactivo(QObject *Sender);
    void salvo_clave_nueva(const QString &clave);
    void setSeguridadActiva(bool activa);
    void reinicio_inactividad();
    void solicito_terminacion(int codigo) override;
    QWidget *padre() const;

    bool FActive = false;
    std::unique_ptr<TSecurityUser> FUser;
    bool FSecReq = false;
    bool FScanForms = false;
    bool primera = true;

    QPointer<QWidget> padre_;
    std::unique_ptr<DBConn> datos_;
    std::unique_ptr<TSecureImp> Cons_datos;
    std::unique_ptr<DBConn> DbSec_;
    std::unique_ptr<TImpQuery> Cons;
    std::unique_ptr<TImpQuery> Cons1;
    std::unique_ptr<TSecurityDatabase> base_;
    std::unique_ptr<UserCredentials> credenciales_;
    std::unique_ptr<PermissionModel> permisos_;
    ComponentApplier *aplicador_ = nullptr;
    SecurityMessageHook *gancho_ = nullptr;
    std::unique_ptr<SeguridadMenu> menu_;
    QTimer *control_tiempo_ = nullptr;
    QTimer *timer_repaint_ = nullptr;
};
