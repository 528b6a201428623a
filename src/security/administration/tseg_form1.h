#pragma once

#include <QDialog>
#include <QIcon>
#include <QList>

#include <functional>
#include <memory>

class ListaSeguridad;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;
class SeguridadAdministrada;
class TGrupo;
class TImpQuery;
class TPrograma;
class Tusuario;

// The security administration window: users, groups and programs of the security database of
// the component that opened it. Only an administrator gets past cargo_form.
class Tseg_Form1 : public QDialog
{
    Q_OBJECT

public:
    explicit Tseg_Form1(QWidget *parent = nullptr);
    ~Tseg_Form1() override;

    // Prepares the window for the component's logged-in user; false (after the message and the
    // request to end the program) when that user is not an administrator.
    bool cargo_form(const QString &NombreEXE, SeguridadAdministrada *Comp_Sec, int Sistema);

    void cargo_usuarios(ListaSeguridad &lista);
    void cargo_grupos(ListaSeguridad &lista);
    void cargo_controles(ListaSeguridad &lista);
    void cargo_sistemas(ListaSeguridad &lista, int id_programa);
    void actualizo_sistemas();

    SeguridadAdministrada *SeguridadA = nullptr;
    int usr_log = -1;
    bool UserAdministrador = false;
    int sistema_predeterminado = 0;

    QTreeWidget *arbol = nullptr;
    ListaSeguridad *lista = nullptr;
    QMenu *popup_usuarios = nullptr;
    QMenu *popup_grupos = nullptr;
    QMenu *popup_sistemas = nullptr;

private:
    void creo_controles();
    QMenu *creo_popup(const char *nombre, const QList<std::pair<QString, void (Tseg_Form1::*)()>>
                                              &entradas);
    void creo_arbol();
    void arbolClick(QTreeWidgetItem *nodo);
    void listaDobleClick();
    // Fills the list; the popup goes with the kind of rows it shows.
    void muestro(int imagen);
    // The rows of the open query, with that image (or, for programs, their id's icon).
    void agrego_filas(ListaSeguridad &lista, const QString &columna, QMenu *popup, int imagen);
    bool puedo_administrar() const;
    int seleccion_cargada(int menor_id, const std::function<bool(int)> &cargo,
                          const QString &no_encontrado);
    // The selected user (not user 0) or group (from `menor_id` up), loaded in the shared object.
    int usuario_seleccionado();
    int grupo_seleccionado(int menor_id);

    void abro_popup_usuarios();
    void usuario_nuevo();
    void elimino_usuario();
    void propiedades_usuario();
    void abro_popup_grupos();
    void grupo_nuevo();
    void elimino_grupo();
    void propiedades_grupo();
    void propiedades_sistema();

    std::unique_ptr<Tusuario> usuario_;
    std::unique_ptr<TGrupo> grupo_;
    std::unique_ptr<TPrograma> programa_;
    std::unique_ptr<TImpQuery> cons_;
    QList<QIcon> iconos_sistemas_;
    QMenu *popup_actual_ = nullptr;
    bool administrador_ = false;
};
