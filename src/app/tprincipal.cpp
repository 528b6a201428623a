/*
 * Builds the main window from static tables of toolbar buttons and menus, then wires each control
 * by object name to a command of ComandosPrincipal. Before each run the user's rights are checked
 * through the security component, and after it the home panel is refreshed. The first activation,
 * or the first showing, emits primeraActivacion. That starts the security component, works out
 * whether the user is a manager, shows or hides the answer items and starts the home panel with
 * this log-in. Until a security component exists, every command is allowed and usuario gives a
 * default-built user.
 */
#include "tprincipal.h"

#include "comandos_principal.h"
#include "dbconn.h"
#include "edatabaseerror.h"
#include "globales.h"
#include "program_info.h"
#include "tautorizaciones.h"
#include "tgrupo.h"
#include "tsecurity.h"
#include "tsecurity_user.h"
#include "tusuario.h"
#include "ultimo_ingreso.h"
#include "window_placement.h"

#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <utility>

#include <initializer_list>

namespace {

// One toolbar button. An entry whose nombre is null becomes a separator, and its other fields are
// not read.
struct BotonBarra
{
    const char *nombre;  // nullptr: a separator
    const char *titulo;
    const char *icono;
};

// Toolbar order, left to right. The object names are the keys of comandos below.
const BotonBarra botones_barra[] = {
    {"btnGeneral", "General", ":/imagenes/general.png"},
    {"btnParticular", "Particular", ":/imagenes/particular.png"},
    {nullptr, nullptr, nullptr},
    {"btnEnviarGeneral", "Enviar General", ":/imagenes/enviar_general.png"},
    {"btnEnviarParticular", "Enviar Particular", ":/imagenes/enviar_particular.png"},
    {nullptr, nullptr, nullptr},
    {"btnListado", "Listado", ":/imagenes/listado.png"},
};

// One menu entry. A separator still gets nombre as its object name (N1 in Archivo), and an empty
// atajo means no shortcut.
struct ItemMenu
{
    const char *nombre;
    const char *titulo;  // nullptr: a separator
    QKeyCombination atajo = {};
};

struct Menu
{
    const char *titulo;
    std::initializer_list<ItemMenu> items;
};

// Menus in menu-bar order. Each item's nombre is the object name that conecto_comandos and
// muestro_respuesta look up.
const Menu menus_principales[] = {
    {"Archivo",
     {{"Codigos1", "No Aceptacion"},
      {"N1", nullptr},
      {"Configuracin1", "Configuración", Qt::Key_F4}}},
    {"Cotización General",
     {{"Nueva1", "Nueva"},
      {"Modificar1", "Modificar"},
      {"Eliminar1", "Eliminar"},
      {"Enviar1", "Enviar"},
      {"Responder1", "Responder"},
      {"VerAcepadas1", "Ver Acepadas"},
      {"VerRechazadas1", "Ver Rechazadas"},
      {"Prorrogar1", "Prorrogar"},
      {"ImprimirRTF1", "Reporte"},
      {"ModificarAceptadas2", "Modificar Aceptadas"}}},
    {"Cotización Particular",
     {{"Nueva2", "Nueva"},
      {"Modificacion1", "Modificar"},
      {"Enviar2", "Enviar"},
      {"Responder2", "Responder"},
      {"Eliminar2", "Eliminar"},
      {"Prorrogar2", "Prorrogar"},
      {"VerAceptadas1", "Ver Aceptadas"},
      {"VerRechazadas2", "Ver Rechazadas"},
      {"ReporteWord1", "Reporte Word"},
      {"ModificarAceptadas1", "Modificar Aceptadas"}}},
    {"Listados",
     {{"Listar1", "Listar"},
      {"MostrarCotizPorCliente1", "Mostrar Cotiz. Por Cliente"}}},
};

void agrego_item(QMenu *menu, const ItemMenu &item)
{
    // addSeparator also returns a QAction, so both kinds go through the same naming step.
    QAction *accion = item.titulo ? menu->addAction(QString::fromUtf8(item.titulo))
                                   : menu->addSeparator();
    accion->setObjectName(QLatin1String(item.nombre));
    if (item.atajo != QKeyCombination())
        accion->setShortcut(item.atajo);
}

QToolButton *creo_boton(QToolBar *barra, const BotonBarra &boton)
{
    // Owned by the toolbar through its parent. The 84 by 52 fixed size is what the 7-point toolbar
    // font is chosen to fit.
    auto *control = new QToolButton(barra);
    control->setObjectName(QLatin1String(boton.nombre));
    control->setText(QString::fromUtf8(boton.titulo));
    control->setIcon(QIcon(QLatin1String(boton.icono)));
    control->setIconSize(QSize(32, 32));
    control->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    control->setFixedSize(84, 52);
    return control;
}

using Comando = void (ComandosPrincipal::*)();

// The command of every menu item and toolbar button, by object name. A command checks the
// user's rights itself: a disabled control is not the only way to reach it (a shortcut, a
// control enabled by the window's own code before the next pass of the components).
const std::pair<const char *, Comando> comandos[] = {
    {"Codigos1", &ComandosPrincipal::Codigos1Click},
    {"Configuracin1", &ComandosPrincipal::Configuracin1Click},
    {"Nueva1", &ComandosPrincipal::Nueva1Click},
    {"btnGeneral", &ComandosPrincipal::Nueva1Click},
    {"Modificar1", &ComandosPrincipal::Modificar1Click},
    {"Eliminar1", &ComandosPrincipal::Eliminar1Click},
    {"Enviar1", &ComandosPrincipal::Enviar1Click},
    {"btnEnviarGeneral", &ComandosPrincipal::Enviar1Click},
    {"Responder1", &ComandosPrincipal::Responder1Click},
    {"VerAcepadas1", &ComandosPrincipal::VerAcepadas1Click},
    {"VerRechazadas1", &ComandosPrincipal::VerRechazadas1Click},
    {"Prorrogar1", &ComandosPrincipal::Prorrogar1Click},
    {"ImprimirRTF1", &ComandosPrincipal::ImprimirRTF1Click},
    {"ModificarAceptadas2", &ComandosPrincipal::ModificarAceptadas2Click},
    {"Nueva2", &ComandosPrincipal::Nueva2Click},
    {"btnParticular", &ComandosPrincipal::Nueva2Click},
    {"Modificacion1", &ComandosPrincipal::Modificacion1Click},
    {"Enviar2", &ComandosPrincipal::Enviar2Click},
    {"btnEnviarParticular", &ComandosPrincipal::Enviar2Click},
    {"Responder2", &ComandosPrincipal::Responder2Click},
    {"Eliminar2", &ComandosPrincipal::Eliminar2Click},
    {"Prorrogar2", &ComandosPrincipal::Prorrogar2Click},
    {"VerAceptadas1", &ComandosPrincipal::VerAceptadas1Click},
    {"VerRechazadas2", &ComandosPrincipal::VerRechazadas2Click},
    {"ReporteWord1", &ComandosPrincipal::ReporteWord1Click},
    {"ModificarAceptadas1", &ComandosPrincipal::ModificarAceptadas1Click},
    {"Listar1", &ComandosPrincipal::Listar1Click},
    {"btnListado", &ComandosPrincipal::Listar1Click},
    {"MostrarCotizPorCliente1", &ComandosPrincipal::MostrarCotizPorCliente1Click},
};

}  // namespace

// sin_seguridad_ is built before comandos_ because it is declared first. comandos_ reaches the
// user and the rights through lambdas on this window, so they follow Seguridad once it exists.
// Rights asked from inside commands pass false, so no refusal is shown from there.
Tprincipal::Tprincipal(QWidget *parent)
    : QMainWindow(parent)
    , sin_seguridad_(std::make_unique<TSecurityUser>())
    , comandos_(std::make_unique<ComandosPrincipal>(
          this, [this]() -> const TSecurityUser & { return usuario(); },
          [this](const QString &control) { return puedo_usar(control, false); }))
{
    setObjectName(QStringLiteral("principal"));
    setWindowTitle(QStringLiteral("Cotizaciones"));
    // The controls must exist before conecto_comandos, which finds them by object name; a control
    // created later would get no command.
    creo_barra_herramientas();
    creo_menu_principal();
    creo_barra_estado();
    panel_ = new PanelInicio(this);
    setCentralWidget(panel_);
    connect(panel_, &PanelInicio::pedido, this, &Tprincipal::atiendo);
    conecto_comandos();
    resize(800, 560);
    centro_en_pantalla(this);
    // Arms the first activation before its signal is connected. The signal is emitted only from an
    // event, which arrives after the constructor returns.
    FormCreate();
    connect(this, &Tprincipal::primeraActivacion, this, &Tprincipal::inicio_seguridad);
}

Tprincipal::~Tprincipal() = default;

// The first activation also follows the first showing: a desktop that never activates the
// window must not leave the program running without its login.
bool Tprincipal::event(QEvent *event)
{
    // Every activation writes the version and refreshes the home panel; only the first also starts
    // the security.
    if (event->type() == QEvent::WindowActivate) {
        FormActivate();
        panel_->pido_refresco();
    }
    else if (event->type() == QEvent::Show && primera_activacion)
        QTimer::singleShot(0, this, [this] {
            if (primera_activacion)
                FormActivate();
        });
    return QMainWindow::event(event);
}

void Tprincipal::FormCreate()
{
    primera_activacion = true;
}

void Tprincipal::FormActivate()
{
    // The flag is cleared before the emit, so an activation nested inside the login cannot emit a
    // second time.
    if (primera_activacion) {
        primera_activacion = false;
        // inicio_seguridad runs inside this emit through a direct connection, so the login
        // completes before the version is written.
        emit primeraActivacion();
    }
    panel_version->setText(QStringLiteral("Versión: ") + ProgramInfo::version());
}

// A failed or cancelled login makes the security component end the program. A window made
// without the start-up connections has nothing to secure.
void Tprincipal::inicio_seguridad()
{
    // Without DbCoti, Seguridad stays null and puedo_usar allows every command.
    if (!DbCoti)
        return;
    Seguridad = new TSecurity(this);
    Seguridad->Inicializar(DbCoti->Alias, DbCoti->Usuario, DbCoti->Password, true);
    Seguridad->setActive(true);
    // Grupo must exist before soy_gerente, which reads the manager group's id through it.
    Grupo = std::make_unique<TGrupo>(DbCoti);
    Usuario = std::make_unique<Tusuario>(DbCoti);
    // Worked out once, at login; the answer items keep this visibility for the rest of the run.
    const bool gerente = soy_gerente();
    muestro_respuesta(gerente);
    inicio_panel(gerente);
}

void Tprincipal::inicio_panel(bool gerente)
{
    // Seguridad was set just before, so this is the logged-in user's id.
    const int id = usuario().Id();
    // The home gets the quotation connection, the user's id, the manager flag, the result of
    // recording this log-in with the current time, and a silent rights check.
    panel_->inicio({DbCoti, id, gerente, UltimoIngreso::registro(id, TDateTime::now()),
                    [this](const QString &control) { return puedo_usar(control, false); }});
}

// Answering requests is for the managers of "Gerencia" and the administrators; the recording
// of the answer checks the membership again.
void Tprincipal::muestro_respuesta(bool gerente)
{
    // Both names are items of menus_principales, so findChild finds the actions made by
    // creo_menu_principal.
    for (const char *nombre : {"Responder1", "Responder2"})
        findChild<QAction *>(QLatin1String(nombre))->setVisible(gerente);
}

// Hidden too when the look-up fails.
bool Tprincipal::soy_gerente() const
{
    // Only database errors are caught here; any other exception leaves this method.
    try {
        return es_gerente();
    } catch (const EDatabaseError &) {
        return false;
    }
}

// Nobody logged in (security switched off, a failed login) is no manager.
bool Tprincipal::es_gerente() const
{
    const TSecurityUser &actual = usuario();
    // A negative Id stands for nobody logged in, and the group look-up is then skipped.
    if (!Seguridad->Seguridad_activa() || actual.Id() < 0)
        return false;
    // An administrator counts as a manager without the group look-up, because || stops at the
    // first true.
    return actual.es_administrador() ||
           actual.pertenece_grupo(Grupo->DoyIDGrupo(Tautorizaciones::kGerencia));
}

void Tprincipal::creo_barra_herramientas()
{
    // The toolbar has an empty title and is found by its object name, ToolBar1.
    auto *barra = addToolBar(QString());
    barra->setObjectName(QStringLiteral("ToolBar1"));
    barra->setMovable(false);
    barra->setIconSize(QSize(32, 32));
    barra->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    QFont letra_pequena = barra->font();  // the longest caption fits the 84-pixel buttons
    letra_pequena.setPointSize(7);
    barra->setFont(letra_pequena);
    // Buttons and separators are added in table order.
    for (const BotonBarra &boton : botones_barra) {
        if (boton.nombre)
            barra->addWidget(creo_boton(barra, boton));
        else
            barra->addSeparator();
    }
}

void Tprincipal::creo_menu_principal()
{
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    // Menus are added in table order, so Listados comes last, ahead of the menu the security
    // component appends.
    for (const Menu &menu : menus_principales) {
        QMenu *control = menuBar()->addMenu(QString::fromUtf8(menu.titulo));
        for (const ItemMenu &item : menu.items)
            agrego_item(control, item);
    }
}

void Tprincipal::creo_barra_estado()
{
    statusBar()->setObjectName(QStringLiteral("status"));
    // The version label is filled by FormActivate on each activation.
    panel_version = new QLabel(statusBar());
    panel_version->setFixedWidth(150);
    statusBar()->addWidget(panel_version);
}

void Tprincipal::conecto_comandos()
{
    // Several names map to one command; btnGeneral and Nueva1, for instance, both run Nueva1Click.
    for (const auto &[nombre, comando] : comandos) {
        const QString nombre_control = QLatin1String(nombre);
        // comando is copied into an init-capture because a structured binding cannot be captured
        // directly before C++20. Passing true lets the security component show its refusal. The
        // panel is refreshed whether or not the command ran.
        auto correr = [this, comando = comando, nombre_control] {
            if (puedo_usar(nombre_control, true))
                (comandos_.get()->*comando)();
            panel_->pido_refresco();
        };
        // Menu actions are searched first, then toolbar buttons. A name that matches neither is
        // left unconnected.
        if (auto *accion = findChild<QAction *>(nombre_control))
            connect(accion, &QAction::triggered, this, correr);
        else if (auto *boton = findChild<QToolButton *>(nombre_control))
            connect(boton, &QToolButton::clicked, this, correr);
    }
}

// The main window's own command of the same kind decides whether the user may use it.
void Tprincipal::atiendo(PanelInicio::Accion accion, const ConsultaInicio::Fila &fila)
{
    using Comando = void (ComandosPrincipal::*)(int, bool);
    // Maps a home action to the menu item that grants it, one item for each kind of quotation.
    struct Destino
    {
        PanelInicio::Accion accion;
        const char *control[2];  // general, particular; none for opening
        Comando comando;
    };
    static const Destino destinos[] = {
        {PanelInicio::Accion::Abrir, {nullptr, nullptr}, &ComandosPrincipal::abro},
        {PanelInicio::Accion::Enviar, {"Enviar1", "Enviar2"}, &ComandosPrincipal::envio},
        {PanelInicio::Accion::Responder, {"Responder1", "Responder2"}, &ComandosPrincipal::respondo},
        {PanelInicio::Accion::Prorrogar, {"Prorrogar1", "Prorrogar2"}, &ComandosPrincipal::prorrogo},
        {PanelInicio::Accion::Reporte, {"ImprimirRTF1", "ReporteWord1"}, &ComandosPrincipal::reporte},
    };
    const bool particular = fila.particular();
    for (const Destino &destino : destinos) {
        if (destino.accion != accion)
            continue;
        // For example, Enviar on a particular quotation checks Enviar2. Abrir has no control, so
        // it skips the check, and abro decides on read-only itself.
        const char *control = destino.control[particular ? 1 : 0];
        if (!control || puedo_usar(QLatin1String(control), true))
            (comandos_.get()->*destino.comando)(fila.codigo, particular);
    }
    // Refreshed even when the right is refused or no entry matched.
    panel_->pido_refresco();
}

bool Tprincipal::puedo_usar(const QString &control, bool digo_rechazo) const
{
    // Rights are asked under this window's object name, principal, together with the control's
    // name.
    return !Seguridad || Seguridad->Comando_permitido(objectName(), control, digo_rechazo);
}

const TSecurityUser &Tprincipal::usuario() const
{
    // Before the first activation, or without DbCoti, the default-built sin_seguridad_ is
    // returned.
    return Seguridad ? Seguridad->User() : *sin_seguridad_;
}
