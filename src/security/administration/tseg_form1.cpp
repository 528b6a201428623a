/*
 * The main security administration dialog. A tree with a root and three nodes chooses what the
 * list beside it shows, and a popup menu that matches the list's contents opens the user, group
 * and program windows. cargo_form must run first: it takes the security component, builds the
 * shared user, group, program and query objects, and stops unless the logged-in user is an
 * administrator. Each loader runs a query on cons_ and fills the list through agrego_filas, which
 * records the popup for those rows. Both the context menu and a double click use that popup.
 */
#include "tseg_form1.h"

#include "controles_administracion.h"
#include "lista_seguridad.h"
#include "mensajes.h"
#include "record_sql.h"
#include "seguridad_administrada.h"
#include "tgrupo.h"
#include "timpquery.h"
#include "tprograma.h"
#include "tseg_fgrupo.h"
#include "tseg_frmgrupo.h"
#include "tseg_frmusuario.h"
#include "tseg_prop_usuario.h"
#include "tseg_programa.h"
#include "tusuario.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QTreeWidget>

using namespace record_sql;

namespace {

// The images of the tree's nodes, which tell what the list shows.
enum Imagen { kSeguridad = 0, kGrupos = 1, kUsuarios = 2, kSistemas = 3 };

// The tree stores each node's image number in this role, and muestro picks the list by it.
constexpr int kRolImagen = Qt::UserRole;
const QString kNodos[] = {QStringLiteral("Usuarios"), QStringLiteral("Grupos"),
                          QStringLiteral("Sistemas")};
// This runs parallel to kNodos: the i-th name gets the i-th image.
const int kImagenesNodos[] = {kUsuarios, kGrupos, kSistemas};
// A program row's image is its id.
constexpr int kImagenDelPrograma = -1;

}  // namespace

Tseg_Form1::Tseg_Form1(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("seg_Form1"));
    creo_controles();
    fijo_y_centrado(this);
}

Tseg_Form1::~Tseg_Form1() = default;

void Tseg_Form1::creo_controles()
{
    auto *layout = new QHBoxLayout(this);
    arbol = new QTreeWidget;
    arbol->setObjectName(QStringLiteral("arbol"));
    arbol->setHeaderHidden(true);
    arbol->setEditTriggers(QAbstractItemView::NoEditTriggers);
    arbol->setFixedWidth(160);
    // This list is not paired, so it accepts no drags.
    lista = new ListaSeguridad(QStringLiteral("lista"),
                               {{QStringLiteral("Nombre"), 150},
                                {QStringLiteral("Descripcion"), 183}},
                               false);
    lista->setMinimumSize(345, 300);
    layout->addWidget(arbol);
    layout->addWidget(lista);
    connect(arbol, &QTreeWidget::itemClicked, this, &Tseg_Form1::arbolClick);
    connect(lista, &QTreeWidget::itemDoubleClicked, this, &Tseg_Form1::listaDobleClick);
    lista->setContextMenuPolicy(Qt::CustomContextMenu);
    // No menu appears while popup_actual_ is null, as it is for the root's list.
    connect(lista, &QWidget::customContextMenuRequested, this, [this](const QPoint &punto) {
        if (popup_actual_ != nullptr)
            popup_actual_->exec(lista->viewport()->mapToGlobal(punto));
    });

    const QString propiedades = QStringLiteral("Propiedades");
    // An entry with a null command becomes a separator.
    popup_usuarios = creo_popup("popup_usuarios",
                                {{QStringLiteral("Usuario Nuevo..."), &Tseg_Form1::usuario_nuevo},
                                 {QStringLiteral("Eliminar"), &Tseg_Form1::elimino_usuario},
                                 {QString(), nullptr},
                                 {propiedades, &Tseg_Form1::propiedades_usuario}});
    connect(popup_usuarios, &QMenu::aboutToShow, this, &Tseg_Form1::abro_popup_usuarios);
    popup_grupos = creo_popup("popup_grupos",
                              {{QStringLiteral("Grupo nuevo..."), &Tseg_Form1::grupo_nuevo},
                               {QStringLiteral("Eliminar"), &Tseg_Form1::elimino_grupo},
                               {QString(), nullptr},
                               {propiedades, &Tseg_Form1::propiedades_grupo}});
    connect(popup_grupos, &QMenu::aboutToShow, this, &Tseg_Form1::abro_popup_grupos);
    popup_sistemas =
        creo_popup("popup_sistemas", {{propiedades, &Tseg_Form1::propiedades_sistema}});
}

// The last entry is the default one. Every command first checks that the window was opened
// by an administrator.
QMenu *Tseg_Form1::creo_popup(
    const char *nombre, const QList<std::pair<QString, void (Tseg_Form1::*)()>> &entradas)
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QLatin1String(nombre));
    for (const auto &[texto, orden] : entradas) {
        if (orden == nullptr) {
            menu->addSeparator();
            continue;
        }
        // The command runs only while puedo_administrar holds, and this is checked at each use.
        QAction *entrada = menu->addAction(texto, this, [this, orden = orden] {
            if (puedo_administrar())
                (this->*orden)();
        });
        // This is called for every entry, so the last one, Propiedades in each menu, stays the
        // default that a double click triggers.
        menu->setDefaultAction(entrada);
    }
    return menu;
}

bool Tseg_Form1::puedo_administrar() const
{
    // This stays false until cargo_form has created the user object and found the logged-in user
    // to be an administrator.
    return administrador_ && usuario_ != nullptr;
}

bool Tseg_Form1::cargo_form(const QString &, SeguridadAdministrada *Comp_Sec, int Sistema)
{
    sistema_predeterminado = Sistema;
    // A null component keeps the one from an earlier call; with none at all, the form is not
    // loaded.
    if (Comp_Sec != nullptr) {
        SeguridadA = Comp_Sec;
        setWindowTitle(QStringLiteral("Seguridad Quorvanta - Sistema: ") +
                       SeguridadA->nombre_del_sistema().toUpper());
        usr_log = SeguridadA->id_usuario_logueado();
    }
    if (SeguridadA == nullptr)
        return false;
    // The helper objects are created anew on each call that reaches here, all on the security
    // database.
    DBConn *db = SeguridadA->DbSec();
    usuario_ = std::make_unique<Tusuario>(db);
    grupo_ = std::make_unique<TGrupo>(db);
    programa_ = std::make_unique<TPrograma>(db);
    cons_ = std::make_unique<TImpQuery>(db, true);
    administrador_ = usuario_->es_administrador(usr_log);
    // A non-administrator gets the message, and the component is asked to end with code 0.
    if (!administrador_) {
        mensaje_error(QStringLiteral("Usuario no tiene derechos de Administrador"));
        SeguridadA->solicito_terminacion(0);
        return false;
    }
    usuario_->cargo(usr_log);
    // The tree and the root list come first, then the program icons that are used when programs
    // are listed.
    creo_arbol();
    cargo_controles(*lista);
    actualizo_sistemas();
    return true;
}

void Tseg_Form1::creo_arbol()
{
    arbol->clear();
    auto *raiz = new QTreeWidgetItem(arbol, {QStringLiteral("Seguridad")});
    raiz->setData(0, kRolImagen, kSeguridad);
    raiz->setIcon(0, icono_seguridad(kSeguridad));
    for (int i = 0; i < 3; ++i) {
        auto *nodo = new QTreeWidgetItem(raiz, {kNodos[i]});
        nodo->setData(0, kRolImagen, kImagenesNodos[i]);
        nodo->setIcon(0, icono_seguridad(kImagenesNodos[i]));
    }
    raiz->setExpanded(true);
}

void Tseg_Form1::actualizo_sistemas()
{
    // There is one icon slot per possible id from 0 to max(id); for example, a largest id of 5
    // gives 6 slots.
    const int cantidad = entero_de(*cons_, {QStringLiteral("select max(id) from SEG_SISTEMAS")},
                                   QString(), -1) + 1;
    // qMax keeps the list from getting a negative size.
    iconos_sistemas_ = QList<QIcon>(qMax(cantidad, 0), icono_seguridad(kSistemas));
    for (abro(*cons_, {QStringLiteral("select * from SEG_SISTEMAS")}); !cons_->Eof();
         cons_->Next()) {
        const int id = cons_->FieldByName(QStringLiteral("id")).AsInteger();
        const QString camino = cons_->FieldByName(QStringLiteral("path")).AsString();
        // Ids outside the slots, and paths that are not files, keep the generic program icon.
        if (id >= 0 && id < iconos_sistemas_.size() && QFileInfo(camino).isFile())
            iconos_sistemas_[id] = icono_de_archivo(camino);
    }
    cons_->Close();
}

void Tseg_Form1::arbolClick(QTreeWidgetItem *nodo)
{
    if (nodo != nullptr)
        muestro(nodo->data(0, kRolImagen).toInt());
}

void Tseg_Form1::muestro(int imagen)
{
    switch (imagen) {
    case kGrupos:
        cargo_grupos(*lista);
        break;
    case kUsuarios:
        cargo_usuarios(*lista);
        break;
    case kSistemas:
        cargo_sistemas(*lista, sistema_predeterminado);
        break;
    default:
        // The root node and any other image show the three node names.
        cargo_controles(*lista);
    }
}

void Tseg_Form1::cargo_controles(ListaSeguridad &lista)
{
    lista.clear();
    for (const QString &entrada : kNodos)
        lista.agrego(entrada, 0, kSeguridad, icono_seguridad(kSeguridad));
    // With no popup, neither a right-click nor a double click does anything here.
    popup_actual_ = nullptr;
}

void Tseg_Form1::cargo_usuarios(ListaSeguridad &lista)
{
    abro(*cons_, {QStringLiteral("select * from SEG_USUARIOS order by usuario")});
    agrego_filas(lista, QStringLiteral("usuario"), popup_usuarios, kUsuarios);
}

void Tseg_Form1::cargo_grupos(ListaSeguridad &lista)
{
    abro(*cons_, {QStringLiteral("select * from SEG_GRUPOS order by nombre")});
    agrego_filas(lista, QStringLiteral("nombre"), popup_grupos, kGrupos);
}

void Tseg_Form1::cargo_sistemas(ListaSeguridad &lista, int id_programa)
{
    QStringList sentencia{QStringLiteral("select * from SEG_SISTEMAS")};
    // Only a positive id restricts the list to that program; for example, 4 adds "where id=4"
    // before the order clause.
    if (id_programa > 0)
        sentencia << QStringLiteral("where id=%1").arg(id_programa);
    sentencia << QStringLiteral("order by nombre");
    abro(*cons_, sentencia);
    agrego_filas(lista, QStringLiteral("nombre"), popup_sistemas, kImagenDelPrograma);
}

// The rows of the open query, one per id, with the popup of their kind.
void Tseg_Form1::agrego_filas(ListaSeguridad &lista, const QString &columna, QMenu *popup,
                              int imagen)
{
    // The caller must have opened cons_ already.
    lista.clear();
    for (; !cons_->Eof(); cons_->Next()) {
        const int id = cons_->FieldByName(QStringLiteral("id")).AsInteger();
        // Ids that the query repeats are listed once.
        if (lista.tiene_id(id))
            continue;
        // For programs, the image number is the id itself and the icon comes from
        // iconos_sistemas_, falling back to the generic one for ids beyond it.
        const int imagen_fila = imagen == kImagenDelPrograma ? id : imagen;
        const QIcon icono = imagen == kImagenDelPrograma
                                ? iconos_sistemas_.value(id, icono_seguridad(kSistemas))
                                : icono_seguridad(imagen);
        // The descripcion column fills the list's second column.
        lista.agrego(cons_->FieldByName(columna).AsString(), id, imagen_fila, icono,
                     {cons_->FieldByName(QStringLiteral("descripcion")).AsString()});
    }
    cons_->Close();
    // This is set after filling, so the menu always matches the rows now shown.
    popup_actual_ = popup;
}

void Tseg_Form1::listaDobleClick()
{
    // The default action goes through the same administrator check as a menu choice.
    if (popup_actual_ != nullptr && popup_actual_->defaultAction() != nullptr)
        popup_actual_->defaultAction()->trigger();
}

void Tseg_Form1::abro_popup_usuarios()
{
    const int id = lista->id_seleccionado();
    // Propiedades shows only for a selected id above 0 that loads; the load also leaves that user
    // in usuario_.
    popup_usuarios->defaultAction()->setVisible(id > 0 && usuario_->cargo(id));
}

void Tseg_Form1::usuario_nuevo()
{
    Tseg_frmusuario ventana(*usuario_, this);
    // The lengths are those of the default program and must be set before exec.
    SeguridadA->doy_largos_password(sistema_predeterminado, ventana.largo_maximo,
                                    ventana.largo_minimo);
    ventana.exec();
    // The list is reloaded whatever the window's result.
    cargo_usuarios(*lista);
}

// The selected row's id (from `menor_id` up) once `cargo` has loaded it; -1 otherwise, after
// the message when the row vanished.
int Tseg_Form1::seleccion_cargada(int menor_id, const std::function<bool(int)> &cargo,
                                  const QString &no_encontrado)
{
    const int id = lista->id_seleccionado();
    if (id < menor_id)
        return -1;
    if (!cargo(id)) {
        mensaje_error(no_encontrado);
        return -1;
    }
    return id;
}

int Tseg_Form1::usuario_seleccionado()
{
    return seleccion_cargada(1, [this](int id) { return usuario_->cargo(id); },
                             QStringLiteral("No se encontro usuario"));
}

int Tseg_Form1::grupo_seleccionado(int menor_id)
{
    return seleccion_cargada(menor_id, [this](int id) { return grupo_->CargarPorID(id); },
                             QStringLiteral("No se encontro Grupo"));
}

void Tseg_Form1::elimino_usuario()
{
    const int id = usuario_seleccionado();
    // usuario_seleccionado has already loaded the user, so the message names the selected one.
    if (id < 0 ||
        !confirmo(QStringLiteral("Seguro desea eliminar el usuario \"%1\"?").arg(usuario_->usuario)))
        return;
    usuario_->elimino(id);
    cargo_usuarios(*lista);
}

// A user that vanished is not opened: the window would save the previous user's data.
void Tseg_Form1::propiedades_usuario()
{
    if (usuario_seleccionado() < 0)
        return;
    Tseg_prop_usuario ventana(*usuario_, *grupo_, this);
    // The window is told the logged-in user and whether that user is an administrator.
    ventana.cargo_form(usr_log, usuario_->es_administrador(usr_log));
    ventana.exec();
    cargo_usuarios(*lista);
}

void Tseg_Form1::abro_popup_grupos()
{
    // Index 1 is Eliminar, which is hidden for group 0. With no selection the id is -1 and it
    // stays shown, but elimino_grupo then returns early.
    popup_grupos->actions().at(1)->setVisible(lista->id_seleccionado() != 0);
}

void Tseg_Form1::grupo_nuevo()
{
    Tseg_frmgrupo ventana(*grupo_, *usuario_, this);
    // Only an accepted window reloads the list.
    if (ventana.exec() == QDialog::Accepted)
        cargo_grupos(*lista);
}

void Tseg_Form1::elimino_grupo()
{
    // A minimum of 1 keeps group 0 from being deleted, while propiedades_grupo accepts it.
    const int id = grupo_seleccionado(1);
    if (id < 0 ||
        !confirmo(QStringLiteral("Seguro desea eliminar el Grupo \"%1\"?").arg(grupo_->Nombre)))
        return;
    grupo_->elimino(id);
    cargo_grupos(*lista);
}

// A group that vanished is not opened: the window would save over the previous group.
void Tseg_Form1::propiedades_grupo()
{
    if (grupo_seleccionado(0) < 0)
        return;
    Tseg_fgrupo ventana(*grupo_, *usuario_, *programa_, SeguridadA->DbSec(), this);
    // The group loaded by grupo_seleccionado fills the window before it is shown.
    ventana.cargo_form();
    ventana.exec();
    cargo_grupos(*lista);
}

void Tseg_Form1::propiedades_sistema()
{
    const int id = lista->id_seleccionado();
    // No window opens without a selected row or when the program does not load.
    if (id < 0 || !programa_->CargarPorID(id, QCoreApplication::applicationFilePath()))
        return;
    Tseg_programa ventana(*programa_, *cons_, this);
    ventana.cargo_form();
    ventana.exec();
    cargo_sistemas(*lista, sistema_predeterminado);
}
