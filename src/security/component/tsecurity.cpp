/*
 * Runs the security component's start-up and serves its session afterwards. Inicializar runs a
 * fixed chain once: open the data source, read the switch, add the menu, open the security
 * database, prepare its schema, identify the program, log in, arm the inactivity timer, load
 * rights, complete the menu and schedule a repaint. A step returning false stops the chain, and an
 * exception in the guarded part ends the program through termino_por_falla. Credentials pass
 * through pido_credenciales and verifico_credenciales, which turn every outcome into an id or a
 * negative code. Lookups, task authorization and permission registration build a short-lived
 * helper on each call, most of them from sesion().
 */
#include "tsecurity.h"

#include "component_applier.h"
#include "consulta_abierta.h"
#include "dbconn.h"
#include "login_dialog.h"
#include "mensajes.h"
#include "permission_import.h"
#include "permission_model.h"
#include "permission_registry.h"
#include "program_family.h"
#include "program_info.h"
#include "registro_del_control.h"
#include "security_message_hook.h"
#include "seguridad_menu.h"
#include "settings_store.h"
#include "tdatetime.h"
#include "tfrm_activar_seguridad.h"
#include "timpquery.h"
#include "tsecure_imp.h"
#include "task_authorization.h"
#include "tsecurity_database.h"
#include "tsecurity_lookups.h"
#include "tseg_cambiar_clave.h"
#include "tseg_form1.h"
#include "user_credentials.h"

#include <QApplication>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTimer>

#include <exception>

namespace {

// Key under which the last logged-in user name is stored; Login proposes it and saves it again
// after a successful login.
const QString kUserName = QStringLiteral("USER_NAME");
// Name given to the security database connection opened by abro_seguridad.
const QString kConexionSeguridad = QStringLiteral("__SEGURIDAD");
// The database administrator account; its password is the installation's.
const QString kUsuarioAdministradorBase = QStringLiteral("sysdba");
// Databases below the level that adds `segundos` get it and have no inactivity timer.
constexpr int kNivelSegundos = 4;
// Delay of the single repaint started at the end of Inicializar; it fires only once the event loop
// processes the timer.
constexpr int kIntervaloRepaintMs = 10;
// What a credential check gives besides a user's id.
constexpr int kUsuarioInvalido = -1;
// Distinct from kUsuarioInvalido so that pido_credenciales shows no second message after
// informo_falla_verificacion has already shown one.
constexpr int kVerificacionFallida = -3;

// Upper-cased once here so that Req_Sec and activo_seguridad compare and write the same form of
// the name.
QString nombre_ejecutable()
{
    return ProgramInfo::fileBaseName().toUpper();
}

}  // namespace

// Members are built in header order, so permisos_ exists before the applier that reads it, and the
// applier exists before the hook that reads it.
TSecurity::TSecurity(QWidget *AOwner)
    : QObject(AOwner),
      FUser(std::make_unique<TSecurityUser>()),
      padre_(AOwner),
      DbSec_(std::make_unique<DBConn>()),
      permisos_(std::make_unique<PermissionModel>()),
      aplicador_(new ComponentApplier(*permisos_, this)),
      gancho_(new SecurityMessageHook(*aplicador_, this)),
      control_tiempo_(new QTimer(this)),
      timer_repaint_(new QTimer(this))
{
    // The hook calls this on every mouse move and key press while security is active.
    gancho_->setReinicioInactividad([this] { reinicio_inactividad(); });
    timer_repaint_->setSingleShot(true);
    timer_repaint_->setInterval(kIntervaloRepaintMs);
    // Single-shot, so Repaint_Form runs once for each start().
    connect(timer_repaint_, &QTimer::timeout, this, [this] { Repaint_Form(); });
    // Default handlers; the menu entries and the inactivity timer copy whichever handler is set at
    // the moment they are built.
    OnCambioClave = [this](QObject *Sender) { cambio_clave(Sender); };
    OnActivoDesactivo = [this](QObject *Sender) { activo_desactivo(Sender); };
    OnTimer = [this](QObject *Sender) { revalido_usuario(Sender); };
    OnConfig = [this](QObject *Sender) { administro(Sender); };
    connect(this, &TSecurity::terminacionSolicitada, qApp, &QCoreApplication::exit);
}

// The hook and the applier go before the model they read.
TSecurity::~TSecurity()
{
    // Without these deletes they would be destroyed as QObject children in ~QObject, which runs
    // after the unique_ptr members, permisos_ included, are already gone.
    delete gancho_;
    delete aplicador_;
}

void TSecurity::Inicializar(const QString &alias, const QString &username, const QString &pass,
                            bool requiere_login)
{
    // Cleared before anything can fail, so a failed start-up is not retried by a second call.
    if (!primera)
        return;
    primera = false;
    if (!abro_datos(alias, username, pass))
        return;
    // The switch read here decides whether the hook acts; agrego_menu still runs either way, so
    // Activar/Desactivar is offered even with security off.
    setSeguridadActiva(seguridad_esta_activada(alias));
    agrego_menu();
    // Security off: no login, no timer, no rights, and no repaint is scheduled.
    if (!Seguridad_activa())
        return;
    try {
        // Each step that returns false has already asked for termination itself (abro_seguridad
        // and ingreso_usuario also show a message), so this only stops.
        if (!abro_seguridad() || !preparo_tablas() || !ingreso_usuario(requiere_login))
            return;
        inicio_control_tiempo();
        // Loaded after login, so sesion() carries the logged-in user's id and administrator flag.
        permisos_->cargo(sesion());
    } catch (const std::exception &error) {
        termino_por_falla(error);
        return;
    }
    // Also reached when the program needs no login; completo_menu then adds nothing because the id
    // is -1.
    completo_menu();
    timer_repaint_->start();
}

// A security database that fails part-way leaves nobody logged in: the program ends.
void TSecurity::termino_por_falla(const std::exception &error)
{
    // The session then reads as nobody logged in, and the inactivity timer cannot prompt while the
    // error message is shown.
    FActive = false;
    FUser->setId(-1);
    control_tiempo_->stop();
    mensaje_error(QStringLiteral("No se pudo Inicializar Seguridad: ") +
                  QString::fromUtf8(error.what()));
    solicito_terminacion(0);
}

// An unreachable data source leaves the component inactive, without a word.
bool TSecurity::abro_datos(const QString &alias, const QString &username, const QString &pass)
{
    TDBParameters parametros;
    parametros.Alias = alias;
    parametros.Username = username;
    parametros.Password = pass;
    parametros.Tipo = BDAdo;
    parametros.UniDirectional = true;
    datos_ = std::make_unique<DBConn>();
    // Returns before Cons_datos exists; Inicializar stops at this point, so nothing later in the
    // chain reads it.
    if (!datos_->Connect(parametros, QString()))
        return false;
    Cons_datos = std::make_unique<TSecureImp>(datos_.get());
    return true;
}

bool TSecurity::seguridad_esta_activada(const QString &alias)
{
    return Cons_datos->seguridad_esta_activada(alias);
}

void TSecurity::agrego_menu()
{
    // Built even when the owner has no menu bar, so later code tests exists() instead of a null
    // pointer.
    menu_ = std::make_unique<SeguridadMenu>(padre_.data());
    if (menu_->exists()) {
        menu_->agrego_entrada(QStringLiteral("ActivarDesactivar1"),
                              QStringLiteral("Activar/Desactivar"), OnActivoDesactivo);
    }
}

bool TSecurity::abro_seguridad()
{
    TSegParams params;
    // The configuration supplies the security alias, and its return value is the stored schema
    // level that preparo_tablas starts from.
    ultima_act = Cons_datos->leo_config_seguridad(params);
    TDBParameters parametros;
    parametros.Alias = params.AliasName;
    parametros.Username = kUsuarioAdministradorBase;
    parametros.Tipo = BDFireDac;
    if (!DbSec_->Connect(parametros, kConexionSeguridad)) {
        mensaje_error(QStringLiteral("No se pudo Inicializar Seguridad"));
        solicito_terminacion(0);
        return false;
    }
    // Cons and Cons1 share DbSec_; UserCredentials is given Cons, the same query that Req_Sec and
    // the SEG_SISTEMAS reads below reuse.
    Cons = std::make_unique<TImpQuery>(DbSec_.get());
    Cons1 = std::make_unique<TImpQuery>(DbSec_.get());
    base_ = std::make_unique<TSecurityDatabase>(DbSec_.get(), *Cons_datos);
    credenciales_ = std::make_unique<UserCredentials>(*Cons, *base_);
    return true;
}

// The schema steps run before the program is identified.
bool TSecurity::preparo_tablas()
{
    // nivel goes in as the stored level and comes back as the level reached; it is copied to
    // ultima_act before the result is checked, so the level is current even when a restart is
    // requested.
    int nivel = ultima_act;
    const TSecurityDatabase::Resultado resultado =
        base_->preparo_base(QCoreApplication::applicationFilePath(), ultima_act, nivel);
    ultima_act = nivel;
    if (resultado == TSecurityDatabase::Resultado::ReiniciarPrograma) {
        // A restart ends the program without a message.
        solicito_terminacion(0);
        return false;
    }
    return true;
}

bool TSecurity::ingreso_usuario(bool requiere_login)
{
    // Called even when the caller already requires login, because it also sets Sistema, FProgram
    // and Nombre_Sistema, which the login and rights loading use.
    const bool programa_requiere = Req_Sec();
    FSecReq = requiere_login || programa_requiere;
    // No login needed: the program continues with id -1 and the hook off.
    if (!FSecReq) {
        FUser->setId(-1);
        setSeguridadActiva(false);
        return true;
    }
    const int id = Login();
    FUser->setId(id);
    FActive = id >= 0;
    if (FActive)
        return true;
    // -2 is a valid user who is not enabled for this program; every other failure gets the generic
    // message.
    mensaje_error(id == -2 ? QStringLiteral("Usuario NO habilitado para este Sistema")
                           : QStringLiteral("Usuario NO Valido. No se puede Iniciar Sistema"));
    solicito_terminacion(0);
    return false;
}

bool TSecurity::Req_Sec()
{
    const QString nombre = nombre_ejecutable();
    const QString camino = QCoreApplication::applicationFilePath();
    FProgram = nombre;
    // Matches both the upper-cased name and the full path, so the same executable at another path
    // is treated as a different program.
    abro_consulta(*Cons, {QStringLiteral("select * from SEG_SISTEMAS"),
                          QStringLiteral("where nombre=") + Cons->StrQuoted(nombre),
                          QStringLiteral("and path=") + Cons->StrQuoted(camino)});
    if (!Cons->Eof()) {
        Sistema = Cons->FieldByName(QStringLiteral("id")).AsInteger();
        Nombre_Sistema = Cons->FieldByName(QStringLiteral("nombre")).AsString();
        instancia = 0;
        const bool requiere = Cons->FieldByName(QStringLiteral("control")).AsInteger() == 1;
        Cons->Close();
        return requiere;
    }
    // Unknown program: it is registered with the family's defaults for its name and this path, and
    // registro_programa's result becomes the requirement.
    Cons->Close();
    TProgram programa = ProgramFamily::doy_programa(nombre);
    programa.path = camino;
    return base_->registro_programa(programa);
}

int TSecurity::Login()
{
    const int id = pido_credenciales(true, leo_registro(kUserName));
    // Every negative value from pido_credenciales, kVerificacionFallida included, becomes -1.
    if (id < 0)
        return -1;
    try {
        leo_usuario(id);
        // When the user is not enabled, the saved user name is left as it was.
        if (!Loguea_Usuario())
            return -2;
    } catch (const std::exception &error) {
        informo_falla_verificacion(error);
        return -1;
    }
    // Saved only after the user has been read and accepted for this program.
    grabo_registro(kUserName, FUser->Name());
    return FUser->Id();
}

int TSecurity::UserIDAutoriza()
{
    // A validation-class dialog that proposes the user name from the config file; it does not
    // touch FUser, so the logged-in user stays as it is.
    return pido_credenciales(false, leo_config(QStringLiteral("QUORVANTA.INI"),
                                               QStringLiteral("CONFIG_SEG"), kUserName));
}

// Up to three attempts in one dialog; Cancel ends them.
int TSecurity::pido_credenciales(bool ingreso, const QString &usuario_propuesto)
{
    LoginDialog dialogo(ingreso ? LoginDialog::Clase::Ingreso : LoginDialog::Clase::Validacion,
                        usuario_propuesto, padre());
    // With kIntentosLogin at 3, the third refusal returns -1 without a fourth prompt; a check that
    // could not be made also uses up an attempt.
    for (int intento = 0; intento < kIntentosLogin; ++intento) {
        if (dialogo.exec() != QDialog::Accepted)
            return -1;
        const int id = verifico_credenciales(dialogo.usuario(), dialogo.password());
        if (id >= 0)
            return id;
        // Both a wrong password and a failed check beep and emit pitido.
        QApplication::beep();
        emit pitido();
        if (id == kUsuarioInvalido)
            mensaje_error(QStringLiteral("Usuario/Contraseña no validos"));
    }
    return -1;
}

// The user's id, kUsuarioInvalido, or kVerificacionFallida when the security database could
// not say (its error is shown): a check that fails is a failed attempt, never a pass.
int TSecurity::verifico_credenciales(const QString &usuario, const QString &password)
{
    // Before abro_seguridad has run there is nothing to check against, so every credential is
    // refused.
    if (!credenciales_)
        return kUsuarioInvalido;
    try {
        return credenciales_->valido_usuario(usuario, password);
    } catch (const std::exception &error) {
        informo_falla_verificacion(error);
        return kVerificacionFallida;
    }
}

void TSecurity::informo_falla_verificacion(const std::exception &error)
{
    mensaje_error(QStringLiteral("No se pudo verificar el usuario en la base de seguridad: ") +
                  QString::fromUtf8(error.what()));
}

void TSecurity::leo_usuario(int id)
{
    credenciales_->leo_usuario(id, *FUser, Sistema);
}

bool TSecurity::Loguea_Usuario()
{
    return credenciales_->loguea_usuario(*FUser, Sistema);
}

void TSecurity::inicio_control_tiempo()
{
    abro_consulta(*Cons, {QStringLiteral("select * from SEG_SISTEMAS where id=") +
                          QString::number(Sistema)});
    // A program row from a schema without segundos: the schema is raised to kNivelSegundos for
    // this program, and no timer is armed on this start.
    if (!Cons->Eof() && !tiene_columna(*Cons, QStringLiteral("segundos"))) {
        Cons->Close();
        base_->actualizo_version(kNivelSegundos, Sistema);
        return;
    }
    // No row gives 0, which leaves the timer unarmed.
    const int segundos =
        Cons->Eof() ? 0 : Cons->FieldByName(QStringLiteral("segundos")).AsInteger();
    Cons->Close();
    if (segundos <= 0)
        return;
    // For example, segundos 300 gives an interval of 300000 ms.
    control_tiempo_->setInterval(segundos * 1000);
    // OnTimer is copied now, so a handler set later is not used; the timer itself is passed as
    // sender.
    connect(control_tiempo_, &QTimer::timeout, this, [this, manejador = OnTimer] {
        if (manejador)
            manejador(control_tiempo_);
    });
    control_tiempo_->start();
}

// The same user must log in again; another user (or Cancel) is refused and asked again.
void TSecurity::revalido_usuario(QObject *)
{
    // Stopped so it cannot fire again while the login dialog waits; the guard restarts it on every
    // way out, an exception from Login included.
    control_tiempo_->stop();
    const auto rearmo = qScopeGuard([this] { control_tiempo_->start(); });
    const int activo = FUser->Id();
    // activo is read before the loop; when nobody is logged in (id -1), a cancelled dialog also
    // gives -1 and ends the loop.
    while (Login() != activo)
        mensaje_error(QStringLiteral("El usuario validado difiere del activo"));
}

void TSecurity::completo_menu()
{
    // Without a menu bar or a logged-in user, the menu keeps only Activar/Desactivar.
    if (!menu_->exists() || FUser->Id() == -1)
        return;
    menu_->agrego_entrada(QStringLiteral("CambiarClave1"), QStringLiteral("Cambiar Clave"),
                          OnCambioClave);
    if (FUser->es_administrador()) {
        menu_->agrego_entrada(QStringLiteral("AdministrarSeguridad1"),
                              QStringLiteral("Administrar Seguridad"), OnConfig);
    }
}

void TSecurity::Repaint_Form(QWidget *)
{
    gancho_->Repaint_Form();
}

bool TSecurity::Seguridad_activa() const
{
    return gancho_->seguridadActiva();
}

void TSecurity::setSeguridadActiva(bool activa)
{
    gancho_->setSeguridadActiva(activa);
}

// A mouse move or key press restarts the countdown of an armed inactivity timer.
void TSecurity::reinicio_inactividad()
{
    // Stop and start restart the full interval; a timer that is not armed, or is stopped during
    // revalidation, stays stopped, so input during the login dialog does not start it.
    if (control_tiempo_->isActive()) {
        control_tiempo_->stop();
        control_tiempo_->start();
    }
}

// The administration window for this component and the running program; it refuses a user who
// is not an administrator.
void TSecurity::administro(QObject *)
{
    // The wait cursor covers only the loading; it is restored before exec, including when
    // cargo_form refuses.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Tseg_Form1 ventana(padre());
    const bool abierta = ventana.cargo_form(NombreEXE, this, Sistema);
    QApplication::restoreOverrideCursor();
    if (abierta)
        ventana.exec();
}

void TSecurity::cambio_clave(QObject *)
{
    Tseg_cambiar_clave dialogo(padre());
    // The dialog gets the current name, the stored password and this program's length limits.
    dialogo.usuario->setText(FUser->Name());
    dialogo.passwd = FUser->Password();
    doy_largos_password(Sistema, dialogo.largo_maximo, dialogo.largo_minimo);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    salvo_clave_nueva(dialogo.clave_nueva());
    // Reread so that FUser holds the newly stored password, which the next change in this session
    // receives.
    leo_usuario(FUser->Id());
}

// The new password in its stored form, dated today.
void TSecurity::salvo_clave_nueva(const QString &clave)
{
    base_->salvo_password(FUser->Name(), clave);
    // The date is stored as eight digits: year, month and day.
    Cons->setSQL({QStringLiteral("update SEG_USUARIOS"),
                  QStringLiteral("set ultimaFechaPass=") +
                      Cons->StrQuoted(TDateTime::today().format(QStringLiteral("yyyyMMdd"))),
                  QStringLiteral("where usuario=") + Cons->StrQuoted(FUser->Name())});
    Cons->ExecSQL();
}

void TSecurity::doy_largos_password(int programa, int &largo_maximo, int &largo_minimo)
{
    abro_consulta(*Cons, {QStringLiteral("select * from SEG_SISTEMAS where id=") +
                          QString::number(programa)});
    // Both fields are read before Close, and a missing row gives 0 for both.
    largo_maximo = Cons->Eof() ? 0 : Cons->FieldByName(QStringLiteral("maxPass")).AsInteger();
    largo_minimo = Cons->Eof() ? 0 : Cons->FieldByName(QStringLiteral("minPass")).AsInteger();
    Cons->Close();
}

void TSecurity::activo_desactivo(QObject *)
{
    Tfrm_activar_seguridad dialogo(padre());
    if (dialogo.exec() != QDialog::Accepted)
        return;
    // Only stored: the running session keeps the state read at start-up, hence the restart
    // message.
    activo_seguridad(dialogo.activar);
    mensaje_informacion(
        QStringLiteral("Debe reiniciar el Programa para aplicar cambio en la seguridad"));
}

void TSecurity::activo_seguridad(bool activar)
{
    Cons_datos->grabo_activa(activar);
    // The installation switch is already written; without a security connection the program rows
    // are left alone.
    if (!Cons)
        return;
    // Updates every SEG_SISTEMAS row with this executable's name, at any path, whereas Req_Sec
    // also matches on the path.
    Cons->setSQL({QStringLiteral("update SEG_SISTEMAS"),
                  activar ? QStringLiteral("set control=1") : QStringLiteral("set control=0"),
                  QStringLiteral("where nombre=") + Cons->StrQuoted(nombre_ejecutable())});
    Cons->ExecSQL();
}

QString TSecurity::DescripUsuario(int UsuarioID)
{
    // Each lookup builds a TSecurityLookups on the security connection for this call only, so
    // nothing is cached between calls.
    return TSecurityLookups(DbSec_.get()).DescripUsuario(UsuarioID);
}

QString TSecurity::doy_nombre_usuario(int iduser)
{
    return TSecurityLookups(DbSec_.get()).doy_nombre_usuario(iduser);
}

int TSecurity::doy_cod_usuario(const QString &nombre)
{
    return TSecurityLookups(DbSec_.get()).doy_cod_usuario(nombre);
}

QString TSecurity::doy_nombre_grupo(int idgrupo)
{
    return TSecurityLookups(DbSec_.get()).doy_nombre_grupo(idgrupo);
}

int TSecurity::doy_codigo_grupo(const QString &nombre)
{
    return TSecurityLookups(DbSec_.get()).doy_codigo_grupo(nombre);
}

void TSecurity::Cargo_combo_usuarios(ItemList &combo)
{
    TSecurityLookups(DbSec_.get()).Cargo_combo_usuarios(combo);
}

void TSecurity::Cargo_combo_grupos(ItemList &combo)
{
    TSecurityLookups(DbSec_.get()).Cargo_combo_grupos(combo);
}

void TSecurity::Cargo_combo_usuarios_grupo(ItemList &combo, int grupo)
{
    TSecurityLookups(DbSec_.get()).Cargo_combo_usuarios_grupo(combo, grupo);
}

bool TSecurity::UsuarioAutorizadoParaTarea(int UsuarioID, int TareaID)
{
    // Built from sesion() at call time, so it sees the current user and FActive.
    return TaskAuthorization(sesion()).UsuarioAutorizadoParaTarea(UsuarioID, TareaID);
}

void TSecurity::SupervisorAutoriza(const QString &nomTarea, int id_tarea, int usr, int sup,
                                   TDateTime fecha)
{
    TaskAuthorization(sesion()).SupervisorAutoriza(nomTarea, id_tarea, usr, sup, fecha);
}

void TSecurity::Cargo_combo_tarea(ItemList &combo, int tarea)
{
    TaskAuthorization(sesion()).Cargo_combo_tarea(combo, tarea);
}

bool TSecurity::agrego_tarea(int id_tarea, int id_prg, const QString &nombre_tarea,
                             int id_tarea_padre, bool de_sistema, QObject *comp,
                             const QString &texto)
{
    // Only a non-null component is looked up; its registration is passed by a pointer that stays
    // valid only during this call.
    const std::optional<RegisteredControl> control =
        comp != nullptr ? registro_del_control(comp, texto) : std::nullopt;
    return PermissionRegistry(sesion()).agrego_tarea(id_tarea, id_prg, nombre_tarea,
                                                     id_tarea_padre, de_sistema,
                                                     control ? &*control : nullptr, texto);
}

void TSecurity::agrego_tarea_grupo(int id_tarea, int id_grupo, bool tarea_activa)
{
    PermissionRegistry(sesion()).agrego_tarea_grupo(id_tarea, id_grupo, tarea_activa);
}

void TSecurity::agrego_tarea_a_todos_los_grupos(int id_tarea, bool activa)
{
    PermissionRegistry(sesion()).agrego_tarea_a_todos_los_grupos(id_tarea, activa);
}

void TSecurity::agrego_componente(int id_componente, const QString &nombre,
                                  const QString &formulario, const QString &propiedad,
                                  const QString &v_on, const QString &v_off)
{
    PermissionRegistry(sesion()).agrego_componente(id_componente, nombre, formulario, propiedad,
                                                   v_on, v_off);
}

void TSecurity::agrego_aso_tarea_componente(int id_tarea, int id_componente, int id_sistema)
{
    PermissionRegistry(sesion()).agrego_aso_tarea_componente(id_tarea, id_componente,
                                                             id_sistema);
}

void TSecurity::Elimino_componente(const QString &form, const QString &nombre)
{
    PermissionRegistry(sesion()).Elimino_componente(form, nombre);
}

TProgramForm &TSecurity::addForm(const QString &name)
{
    // The reference points into permisos_, which lives as long as this component.
    return permisos_->Forms.addForm(name);
}

void TSecurity::proceso_habilitacion(const QString &archivo)
{
    PermissionImport(sesion()).proceso_habilitacion(archivo);
}

bool TSecurity::Funcionalidad_activada(int cod_func, int padre, const QString &nombre_func,
                                       QObject *Sender, const QString &texto,
                                       bool valor_por_defecto, bool MostrarMensaje)
{
    return permisos_->Funcionalidad_activada(sesion(), cod_func, padre, nombre_func, Sender,
                                             texto, valor_por_defecto, MostrarMensaje);
}

bool TSecurity::Comando_permitido(const QString &forma, const QString &control,
                                  bool MostrarMensaje)
{
    // With FActive clear (no login, or a failed start-up), every command is allowed; otherwise the
    // component table decides.
    if (!FActive || permisos_->control_permitido(forma, control))
        return true;
    if (MostrarMensaje)
        PermissionModel::muestro_rechazo();
    return false;
}

PermissionSession TSecurity::sesion() const
{
    // A snapshot of the current values: a session taken before login keeps id -1 and FActive
    // false.
    return {DbSec_.get(), Sistema, FUser->Id(), FUser->es_administrador(), FActive};
}

void TSecurity::solicito_terminacion(int codigo)
{
    // Connected in the constructor to QCoreApplication::exit, so the code becomes the exit code.
    emit terminacionSolicitada(codigo);
}

QWidget *TSecurity::padre() const
{
    // QPointer gives nullptr once the owner widget is destroyed, and dialogs are then created
    // without a parent.
    return padre_.data();
}
