/*
 * Configures TEditorCotizacion for the general quotation held in Cotizacion. The constructor lays
 * out the header fields and adds a Copiar entry to the rows' context menu. cargo_form fills the
 * controls from Cotizacion, and btnAceptarClick validates, copies the header back and saves. The
 * preview is built from a copy of the edits, leaving Cotizacion as it is.
 */
#include "tcoti_general.h"

#include "coti_documento.h"
#include "cotizaciones_globales.h"
#include "globales.h"
#include "mensajes.h"
#include "tcotizacion.h"
#include "tfrmcotiz.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

namespace {

AspectoEditor aspecto_general()
{
    // Window title, the rubro list's columns with their widths and alignments, the report button's
    // text, the delete question and the accept button's object name.
    return {QStringLiteral("Cotización General"),
            {{QStringLiteral("Rubro"), 230, Qt::AlignLeft},
             {QString(), 40, Qt::AlignHCenter},
             {QStringLiteral("Modo Liquidación"), 160, Qt::AlignLeft}},
            QStringLiteral("Generar Reporte"),
            QStringLiteral("¿Seguro quiere eliminarlo?"),
            "btnAceptar"};
}

} // namespace

TCoti_General::TCoti_General(int id_usuario, QWidget *parent)
    : TEditorCotizacion(aspecto_general(), id_usuario, parent), btnAceptar(aceptar())
{
    setObjectName(QStringLiteral("Coti_General"));
    resize(720, 560);
    QWidget *encabezado = nullptr;
    QGridLayout *grilla = creo_grilla(encabezado);
    // Fields sit in pairs at columns 0 and 2; Nombre and Observación take an extra argument of 3.
    agrego_campo(grilla, 0, 0, QStringLiteral("Nombre:"), nombre, 3);
    agrego_campo(grilla, 1, 0, QStringLiteral("Tipo Operativa:"), tipo_oper);
    agrego_campo(grilla, 1, 2, QStringLiteral("Operativa:"), operativa);
    agrego_campo(grilla, 2, 0, QStringLiteral("Sub Operativa:"), sub_operativa);
    agrego_campo(grilla, 2, 2, QStringLiteral("Receptoria:"), receptoria);
    agrego_campo(grilla, 3, 0, QStringLiteral("Transporte:"), transporte);
    agrego_campo(grilla, 3, 2, QStringLiteral("Fecha:"), fecha);
    agrego_campo(grilla, 4, 0, QStringLiteral("Vigencia desde:"), vigencia_desde);
    agrego_campo(grilla, 4, 2, QStringLiteral("Vigencia hasta:"), vigencia_hasta);
    agrego_campo(grilla, 5, 0, QStringLiteral("Observación:"), observacion, 3);
    armo_ventana(encabezado);

    pop->addSeparator()->setObjectName(QStringLiteral("N1"));
    QAction *copiar = pop->addAction(QStringLiteral("Copiar"));
    copiar->setObjectName(QStringLiteral("CopiarRubros1"));
    connect(copiar, &QAction::triggered, this, &TCoti_General::CopiarRubros1Click);
    connect(btnAceptar, &QPushButton::clicked, this, &TCoti_General::btnAceptarClick);
}

Tcotizacion &TCoti_General::cotizacion() const
{
    return *Cotizacion;
}

QString TCoti_General::documento_en_edicion() const
{
    // The copy starts from DbCoti and takes the unsaved edits, so the preview shows them without
    // touching Cotizacion.
    Tcotizacion copia(DbCoti);
    copio_edicion(copia);
    return documento_previa().general(copia)->Content();
}

void TCoti_General::cargo_form()
{
    cargo_listas_operacion();
    muestro_operacion(*Cotizacion);
    muestro_fecha(*Cotizacion);
    muestro_vigencia(*Cotizacion);
    nombre->setText(Cotizacion->nombre);
    observacion->setText(Cotizacion->observacion);
    muestro_rubros();
    muestro_aprobacion();
}

bool TCoti_General::puedo_agregar_rubro()
{
    // A negative tipo_oper means no operation type has been chosen yet.
    if (Cotizacion->tipo_oper >= 0)
        return true;
    mensaje_error(QStringLiteral("Debe elegir el tipo de operacion"));
    return false;
}

void TCoti_General::CopiarRubros1Click()
{
    // Copying only into an empty list keeps the copied rubros from mixing with existing ones.
    if (lista->topLevelItemCount() > 0) {
        mensaje_error(QStringLiteral("Para copiar rubros de otra cotizacion, no puede haber "
                                     "rubros previamente creados."));
        return;
    }
    Tfrmcotiz picker(this);
    picker.cargo_form();
    if (picker.exec() != QDialog::Accepted)
        return;
    // The picked name is turned into a code and loaded into Cotizacion2; if that load fails,
    // nothing is copied.
    if (!Cotizacion2->cargo(Cotizacion2->doy_codigo(picker.cotiz->currentText())))
        return;
    Cotizacion->rubros.copiar(Cotizacion2->rubros);
    cargo_lista_rubros();
}

void TCoti_General::SpeedButton1Click()
{
    Cotizacion->reporte_coti(dir_html);
}

void TCoti_General::btnAceptarClick()
{
    // The checks run in this order and stop at the first failure, so the user sees one message per
    // click; nombre_libre runs last.
    if (!nombre_correcto()
        || !elegido(tipo_oper, QStringLiteral("Debe seleccionar el Tipo de Operativa"))
        || !elegido(operativa, QStringLiteral("Debe seleccionar Operativa"))
        || !fecha_correcta() || !vigencia_correcta() || !nombre_libre())
        return;
    // The header is copied into Cotizacion only after every check passes, and the dialog closes
    // only when guardo succeeds.
    tomo_cabecera(cotizacion());
    if (guardo())
        accept();
}
