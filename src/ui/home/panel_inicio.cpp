/*
 * Builds the home panel as a stack of two pages: page 0 holds the scrolling work sections, and
 * page 1 holds the search results. PanelInicio::inicio stores the session, which decides which
 * sections are in use, and reads them. After that, refresco_ spaces rereads at least a second
 * apart, and tecleo_ delays each search until typing pauses. Rows from any section, results
 * included, either emit pedido directly or go through the context menu. That menu uses shared
 * QActions found by object name, and they act on the row held in fila_elegida_.
 */
#include "panel_inicio.h"

#include "edatabaseerror.h"
#include "installation_settings.h"
#include "seccion_inicio.h"
#include "tcotizacion.h"
#include "texto_busqueda.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The menu commands: object name and caption for general and for particular quotations.
struct ComandoMenu
{
    // Each array is indexed 0 for a general quotation and 1 for a particular one, matching the
    // index PanelInicio::accion picks from Fila::particular().
    PanelInicio::Accion accion;
    const char *nombre[2];
    const char *titulo[2];
};

// There are four commands, so creo_acciones makes eight actions, and each one's object name is how
// PanelInicio::accion finds it again.
const ComandoMenu kComandos[] = {
    {PanelInicio::Accion::Enviar, {"InicioEnviar1", "InicioEnviar2"}, {"Enviar", "Enviar"}},
    {PanelInicio::Accion::Responder,
     {"InicioResponder1", "InicioResponder2"},
     {"Responder", "Responder"}},
    {PanelInicio::Accion::Prorrogar,
     {"InicioProrrogar1", "InicioProrrogar2"},
     {"Prorrogar", "Prorrogar"}},
    {PanelInicio::Accion::Reporte, {"InicioReporte1", "InicioReporte2"}, {"Reporte", "Reporte Word"}},
};

// Sending is for quotations being prepared or rejected, answering for pending ones, extending
// for accepted ones; any has its report.
bool aplica(PanelInicio::Accion accion, int estado)
{
    // The default branch covers Reporte, which applies in every state.
    switch (accion) {
    case PanelInicio::Accion::Enviar:
        return estado == Tcotizacion::EN_ARMADO || estado == Tcotizacion::RECHAZADA;
    case PanelInicio::Accion::Responder:
        return estado == Tcotizacion::PENDIENTE_DE_RESPUESTA;
    case PanelInicio::Accion::Prorrogar:
        return estado == Tcotizacion::ACEPTADA;
    default:
        return true;
    }
}

QString titulo_respondidas(const std::optional<TDateTime> &desde)
{
    if (!desde)
        return QStringLiteral("Mis cotizaciones respondidas");
    return QStringLiteral("Mis cotizaciones respondidas desde mi último ingreso (%1)")
        .arg(desde->format(QStringLiteral("dd/MM/yyyy HH:nn")));
}

} // namespace

// The order of the two addWidget calls on paginas_ matters, because buscando treats index 1 as the
// search page and busco switches between 0 and 1.
PanelInicio::PanelInicio(QWidget *parent)
    : QWidget(parent), busqueda_(new QLineEdit(this)), paginas_(new QStackedWidget(this)),
      refresco_(new QTimer(this)), tecleo_(new QTimer(this))
{
    setObjectName(QStringLiteral("panelInicio"));
    busqueda_->setObjectName(QStringLiteral("edtBuscar"));
    busqueda_->setPlaceholderText(
        QStringLiteral("Buscar cotizaciones por código, nombre, cliente u observación (Ctrl+F)"));
    busqueda_->setClearButtonEnabled(true);
    busqueda_->setMaxLength(kLargoBusqueda);
    auto *disposicion = new QVBoxLayout(this);
    disposicion->addWidget(busqueda_);
    disposicion->addWidget(paginas_, 1);

    auto *desplazable = new QScrollArea(paginas_);
    desplazable->setWidgetResizable(true);
    desplazable->setFrameShape(QFrame::NoFrame);
    auto *inicio = new QWidget(desplazable);
    auto *columna = new QVBoxLayout(inicio);
    columna->setContentsMargins(0, 0, 0, 0);
    agrego(inicio, "secPendientesRespuesta", QStringLiteral("Pendientes de respuesta"),
           QStringLiteral("Pedida el"));
    agrego(inicio, "secRespondidas", titulo_respondidas(std::nullopt),
           QStringLiteral("Respondida el"));
    agrego(inicio, "secEsperando", QStringLiteral("Mis cotizaciones esperando respuesta"),
           QStringLiteral("Enviada el"));
    agrego(inicio, "secEnArmado", QStringLiteral("Mis cotizaciones en armado"),
           QStringLiteral("Fecha"));
    // The number of days is read once here for the title, while refresco reads it again on each
    // pass.
    agrego(inicio, "secPorVencer",
           QStringLiteral("Vencen en los próximos %1 días").arg(dias_aviso()),
           QStringLiteral("Vence el"));
    agrego(inicio, "secVencidas",
           QStringLiteral("Vencidas en los últimos %1 días").arg(kDiasVencidas),
           QStringLiteral("Venció el"));
    columna->addStretch(1);
    desplazable->setWidget(inicio);
    paginas_->addWidget(desplazable);

    auto *pagina_busqueda = new QWidget(paginas_);
    auto *columna_busqueda = new QVBoxLayout(pagina_busqueda);
    columna_busqueda->setContentsMargins(0, 0, 0, 0);
    // The results section is left out of secciones_, so inicio does not switch it on or off. It is
    // connected like the others, so found rows open and have a menu.
    resultados_ = new SeccionInicio(QStringLiteral("secBusqueda"), QString(),
                                    QStringLiteral("Fecha"), pagina_busqueda);
    columna_busqueda->addWidget(resultados_);
    columna_busqueda->addStretch(1);
    conecto(resultados_);
    paginas_->addWidget(pagina_busqueda);

    creo_acciones();
    refresco_->setSingleShot(true);
    connect(refresco_, &QTimer::timeout, this, &PanelInicio::refresco);
    tecleo_->setSingleShot(true);
    tecleo_->setInterval(kMilisegundosTecleo);
    connect(tecleo_, &QTimer::timeout, this, &PanelInicio::busco);
    // Each change of text restarts the single-shot timer, so busco runs 100 ms after the last
    // keystroke rather than once per key.
    connect(busqueda_, &QLineEdit::textChanged, tecleo_, qOverload<>(&QTimer::start));
    auto *buscar = new QShortcut(QKeySequence::Find, this);
    connect(buscar, &QShortcut::activated, this, [this] {
        busqueda_->setFocus(Qt::ShortcutFocusReason);
        busqueda_->selectAll();
    });
}

SeccionInicio *PanelInicio::agrego(QWidget *pagina, const char *nombre, const QString &titulo,
                                   const QString &titulo_fecha)
{
    // The page must already have a layout, which the constructor creates before its first call
    // here.
    auto *seccion = new SeccionInicio(QLatin1String(nombre), titulo, titulo_fecha, pagina);
    pagina->layout()->addWidget(seccion);
    secciones_ << seccion;
    conecto(seccion);
    // Each section starts out of use until inicio decides from the session's permissions, so
    // refresco skips it before then.
    seccion->setEnUso(false);
    return seccion;
}

void PanelInicio::conecto(SeccionInicio *seccion)
{
    connect(seccion, &SeccionInicio::abrir, this,
            [this](const ConsultaInicio::Fila &fila) { emit pedido(Accion::Abrir, fila); });
    connect(seccion, &SeccionInicio::menuPedido, this, &PanelInicio::muestro_menu);
    // Recording the current row lets a command triggered outside the context menu act on the row
    // chosen by keyboard or click.
    connect(seccion->lista(), &QTreeWidget::currentItemChanged, this, [this, seccion] {
        fila_elegida_ = seccion->fila_actual();
    });
}

void PanelInicio::creo_acciones()
{
    for (const ComandoMenu &comando : kComandos) {
        for (int particular = 0; particular < 2; ++particular) {
            auto *accion = new QAction(QString::fromUtf8(comando.titulo[particular]), this);
            accion->setObjectName(QLatin1String(comando.nombre[particular]));
            // The lambda captures the command's own type. When no row has been chosen yet,
            // triggering the action does nothing.
            connect(accion, &QAction::triggered, this, [this, tipo = comando.accion] {
                if (fila_elegida_)
                    emit pedido(tipo, *fila_elegida_);
            });
        }
    }
}

QAction *PanelInicio::accion(Accion tipo, bool particular) const
{
    for (const ComandoMenu &comando : kComandos) {
        // Abrir has no entry in kComandos, so asking for it returns nullptr.
        if (comando.accion == tipo)
            return findChild<QAction *>(QLatin1String(comando.nombre[particular ? 1 : 0]),
                                        Qt::FindDirectChildrenOnly);
    }
    return nullptr;
}

QList<QAction *> PanelInicio::acciones_para(const ConsultaInicio::Fila &fila) const
{
    QList<QAction *> acciones;
    for (const ComandoMenu &comando : kComandos) {
        if (aplica(comando.accion, fila.estado))
            acciones << accion(comando.accion, fila.particular());
    }
    return acciones;
}

void PanelInicio::muestro_menu(const ConsultaInicio::Fila &fila, const QPoint &posicion)
{
    // The row is stored before exec because a command picked from the menu fires its own triggered
    // handler, and that handler reads fila_elegida_. Only Abrir is handled through exec's return
    // value.
    fila_elegida_ = fila;
    QMenu menu(this);
    QAction *abrir = menu.addAction(QStringLiteral("Abrir"));
    menu.setDefaultAction(abrir);
    menu.addSeparator();
    menu.addActions(acciones_para(fila));
    if (menu.exec(posicion) == abrir)
        emit pedido(Accion::Abrir, fila);
}

int PanelInicio::dias_aviso()
{
    bool entero = false;
    // For example, " 10 " gives 10, while "0", "-3" or "abc" all give 7.
    const int dias =
        InstallationSettings::value(QStringLiteral("DiasAvisoVencimiento"), QStringLiteral("7"))
            .trimmed()
            .toInt(&entero);
    return entero && dias > 0 ? dias : 7;
}

bool PanelInicio::permitido(const QString &control) const
{
    // A session without a permitido function allows every control. This requires sesion_ to be
    // set, which inicio does first.
    return !sesion_->permitido || sesion_->permitido(control);
}

void PanelInicio::inicio(const Sesion &sesion)
{
    sesion_ = sesion;
    for (SeccionInicio *seccion : std::as_const(secciones_))
        seccion->setEnUso(permitido(seccion->objectName()));
    // The pending-answers section also requires a manager, and this overrides whatever the loop
    // set for it.
    seccion(QStringLiteral("secPendientesRespuesta"))
        ->setEnUso(sesion.gerente && permitido(QStringLiteral("secPendientesRespuesta")));
    seccion(QStringLiteral("secRespondidas"))->setTitulo(titulo_respondidas(sesion.ultimo_ingreso));
    refresco();
}

SeccionInicio *PanelInicio::seccion(const QString &nombre) const
{
    for (SeccionInicio *seccion : secciones_) {
        if (seccion->objectName() == nombre)
            return seccion;
    }
    return resultados_->objectName() == nombre ? resultados_ : nullptr;
}

void PanelInicio::pido_refresco()
{
    // Before inicio there is nothing to read. While the timer runs, further requests are absorbed
    // into the read already scheduled.
    if (!sesion_ || refresco_->isActive())
        return;
    // For example, a read 300 ms ago schedules the next one in 700 ms, and a panel that has never
    // read schedules it at once.
    const qint64 pasado =
        ultima_lectura_.isValid() ? ultima_lectura_.elapsed() : kMilisegundosEntreLecturas;
    refresco_->start(static_cast<int>(std::max<qint64>(0, kMilisegundosEntreLecturas - pasado)));
}

void PanelInicio::lleno(SeccionInicio *seccion,
                        const std::function<QList<ConsultaInicio::Fila>()> &lectura)
{
    // Sections out of use are not queried at all. A database error is shown inside the section
    // instead of propagating.
    if (!seccion->enUso())
        return;
    try {
        seccion->muestro(lectura());
    } catch (const EDatabaseError &error) {
        seccion->muestro_error(error.message());
    }
}

void PanelInicio::refresco()
{
    if (!sesion_)
        return;
    // Stopping the timer absorbs any scheduled request into this read, and restarting
    // ultima_lectura_ spaces the next one from now.
    refresco_->stop();
    ultima_lectura_.start();
    const ConsultaInicio consulta(sesion_->db);
    const int usuario = sesion_->usuario;
    const TDateTime hoy = TDateTime::today();
    // The lambdas capture locals by reference, which is fine because lleno calls them before
    // returning.
    lleno(seccion(QStringLiteral("secPendientesRespuesta")),
          [&] { return consulta.pendientes_respuesta(); });
    lleno(seccion(QStringLiteral("secRespondidas")), [&] {
        // Without a last log-in, a default TDateTime is passed as the starting point.
        return consulta.respondidas(usuario, sesion_->ultimo_ingreso.value_or(TDateTime()));
    });
    lleno(seccion(QStringLiteral("secEsperando")), [&] { return consulta.esperando(usuario); });
    lleno(seccion(QStringLiteral("secEnArmado")), [&] { return consulta.en_armado(usuario); });
    lleno(seccion(QStringLiteral("secPorVencer")),
          [&] { return consulta.por_vencer(hoy, dias_aviso()); });
    lleno(seccion(QStringLiteral("secVencidas")),
          [&] { return consulta.vencidas(hoy, kDiasVencidas); });
    // An open search is reread too, so its rows stay in step with the sections.
    if (buscando())
        busco();
}

bool PanelInicio::buscando() const
{
    return paginas_->currentIndex() == 1;
}

void PanelInicio::busco()
{
    // The timer is stopped because refresco also calls busco, so a keystroke pending at that
    // moment does not cause a second search.
    tecleo_->stop();
    const TextoBusqueda texto(busqueda_->text());
    // When the text is not enough to search, or there is no session, the sections page is shown
    // again.
    if (!sesion_ || !texto.alcanza()) {
        paginas_->setCurrentIndex(0);
        return;
    }
    resultados_->setTitulo(
        QStringLiteral("Cotizaciones que coinciden con «%1»").arg(busqueda_->text().trimmed()));
    paginas_->setCurrentIndex(1);
    lleno(resultados_, [&] { return ConsultaInicio(sesion_->db).busco(texto); });
}
