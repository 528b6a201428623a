/*
 * Configures TEditorCotizacion for a client's quotation held in CotiCliente, adding client,
 * payment term, parent quotation, company and commission-tax controls. The parent combo is filled
 * from Cotizacion, and choosing a parent loads it into Cotizacion and shows its rubros. On accept,
 * btnOkClick validates, copies the header and client fields into CotiCliente and saves; the
 * preview does the same copying on a copy. A stored parent missing from the list is kept through
 * an extra combo entry tagged with kRolPadreGuardado.
 */
#include "tcoti_particular.h"

#include "catalogos_globales.h"
#include "coti_documento.h"
#include "cotizaciones_globales.h"
#include "globales.h"
#include "item_list_view.h"
#include "taduanas.h"
#include "tcoti_cliente.h"
#include "tempresas.h"
#include "timportador.h"
#include "ttipo_oper.h"
#include "ttipo_transporte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// The code of a stored parent shown although the list does not offer it (a role of its own:
// the combo's fill uses the first user roles).
constexpr int kRolPadreGuardado = Qt::UserRole + 7;

// Same shape as the general editor's settings, with wider columns and its own texts and button
// name.
AspectoEditor aspecto_particular()
{
    return {QStringLiteral("Cotizacion Particular"),
            {{QStringLiteral("Rubro"), 250, Qt::AlignLeft},
             {QString(), 40, Qt::AlignHCenter},
             {QStringLiteral("Modo de Liquidación"), 170, Qt::AlignLeft}},
            QStringLiteral("  Generar Reporte"),
            QStringLiteral("¿Seguro quiere eliminar el rubro?"),
            "btnOk"};
}

// Gives the widget at that grid cell a bold copy of its own font.
void en_negrita(QGridLayout *grilla, int fila, int columna)
{
    QWidget *texto = grilla->itemAtPosition(fila, columna)->widget();
    QFont letra = texto->font();
    letra.setBold(true);
    texto->setFont(letra);
}

} // namespace

TCoti_Particular::TCoti_Particular(int id_usuario, QWidget *parent)
    : TEditorCotizacion(aspecto_particular(), id_usuario, parent), btnOk(aceptar())
{
    setObjectName(QStringLiteral("Coti_Particular"));
    resize(760, 620);
    armo_ventana(creo_encabezado());
    connect(cliente, &QComboBox::activated, this, &TCoti_Particular::clienteExit);
    connect(plazo_pago, &QLineEdit::editingFinished, this, &TCoti_Particular::plazo_pagoExit);
    connect(padre, &QComboBox::activated, this, &TCoti_Particular::padreChange);
    connect(btnOk, &QPushButton::clicked, this, &TCoti_Particular::btnOkClick);
}

QWidget *TCoti_Particular::creo_encabezado()
{
    // These controls exist only in this editor, so they are created here, before the grid places
    // them.
    cliente = creo_lista_desplegable(this, "cliente");
    plazo_pago = creo_edit(this, "plazo_pago");
    padre = creo_lista_desplegable(this, "padre");
    empresa = creo_lista_desplegable(this, "empresa");
    liq_impuesto = new QCheckBox(QStringLiteral("Liq. Impuesto Comisiones"), this);
    liq_impuesto->setObjectName(QStringLiteral("liq_impuesto"));

    QWidget *encabezado = nullptr;
    QGridLayout *grilla = creo_grilla(encabezado);
    agrego_campo(grilla, 0, 0, QStringLiteral("Cliente"), cliente, 3);
    en_negrita(grilla, 0, 0);
    agrego_campo(grilla, 1, 0, QStringLiteral("Nombre:"), nombre, 3);
    agrego_campo(grilla, 2, 0, QStringLiteral("Tipo Operativa:"), tipo_oper);
    agrego_campo(grilla, 2, 2, QStringLiteral("Operativa:"), operativa);
    agrego_campo(grilla, 3, 0, QStringLiteral("Sub Operativa:"), sub_operativa);
    agrego_campo(grilla, 3, 2, QStringLiteral("Receptoria:"), receptoria);
    agrego_campo(grilla, 4, 0, QStringLiteral("Transporte:"), transporte);
    agrego_campo(grilla, 4, 2, QStringLiteral("Plazo Pago:"), plazo_pago);
    agrego_campo(grilla, 5, 0, QStringLiteral("Cotización Padre:"), padre, 3);
    en_negrita(grilla, 5, 0);
    agrego_campo(grilla, 6, 0, QStringLiteral("Observación:"), observacion, 3);
    agrego_campo(grilla, 7, 0, QStringLiteral("Empresa:"), empresa);
    // The company label is kept so that cargo_listas_cliente can hide it together with the combo.
    etiqueta_empresa_ = qobject_cast<QLabel *>(grilla->itemAtPosition(7, 0)->widget());
    agrego_campo(grilla, 7, 2, QStringLiteral("Fecha:"), fecha);
    agrego_campo(grilla, 8, 0, QStringLiteral("Vigencia desde:"), vigencia_desde);
    agrego_campo(grilla, 8, 2, QStringLiteral("Vigencia hasta:"), vigencia_hasta);
    // The check box sits in column 1 of row 9, without a label.
    grilla->addWidget(liq_impuesto, 9, 1);
    return encabezado;
}

Tcotizacion &TCoti_Particular::cotizacion() const
{
    return *CotiCliente;
}

void TCoti_Particular::cargo_form()
{
    // The lists are filled before any text is chosen, so that the choices made below find their
    // entries.
    cargo_listas_operacion();
    cargo_listas_cliente();
    muestro_fecha(*CotiCliente);
    muestro_vigencia(*CotiCliente);
    elijo_texto(cliente, CotiCliente->cliente);
    nombre->setText(CotiCliente->nombre);
    muestro_operacion(*CotiCliente);
    observacion->setText(CotiCliente->observacion);
    muestro_datos_cliente();
    muestro_rubros();
    muestro_aprobacion();
}

void TCoti_Particular::cargo_listas_cliente()
{
    ItemList clientes;
    Importador->cargo_combo(clientes, true);
    lleno(cliente, clientes, true, false);
    ItemList padres;
    // Passes kTodas and zero for the three arguments where filtro_cambiado later passes the chosen
    // operativa, receptoria and transport.
    Cotizacion->cargo_combo_padre(padres, Ttipo_oper::kTodas, 0, 0, 0);
    lleno(padre, padres, false, false);
    ItemList empresas;
    Empresas->cargo_combo(empresas);
    ItemListView::fill(empresa, empresas);
    // With a single company there is nothing to choose, so the combo and its label are hidden.
    const bool una_empresa = empresas.count() == 1;
    empresa->setHidden(una_empresa);
    etiqueta_empresa_->setHidden(una_empresa);
}

void TCoti_Particular::muestro_datos_cliente()
{
    muestro_padre();
    // An empresa of 0 or less leaves the combo as it was filled.
    if (CotiCliente->empresa > 0)
        elijo_texto(empresa, Empresas->doy_nombre(CotiCliente->empresa));
    plazo_pago->setText(QString::number(CotiCliente->plazo_pago));
    liq_impuesto->setChecked(CotiCliente->liq_comision);
}

// A stored parent the list does not offer (deleted, or no longer accepted) is shown as an entry
// of its own, so that saving keeps it.
void TCoti_Particular::muestro_padre()
{
    const int guardado = CotiCliente->padre;
    const QString nombre = Cotizacion->doy_nombre_padre(guardado);
    // Example: a stored parent 12 whose name the list lacks is appended with 12 under
    // kRolPadreGuardado; when there is no stored parent, nothing is appended.
    if (guardado > 0 && padre->findText(nombre) < 0) {
        padre->addItem(nombre);
        padre->setItemData(padre->count() - 1, guardado, kRolPadreGuardado);
    }
    elijo_texto(padre, nombre);
}

int TCoti_Particular::padre_elegido() const
{
    // No chosen entry gives 0. The tagged entry gives its stored code without a name lookup, and
    // any other entry is looked up by its text.
    if (padre->currentIndex() < 0)
        return 0;
    const QVariant guardado = padre->currentData(kRolPadreGuardado);
    return guardado.isValid() ? guardado.toInt() : Cotizacion->doy_codigo(padre->currentText());
}

void TCoti_Particular::filtro_cambiado()
{
    const int tipo = tipo_elegido();
    ItemList padres;
    // The parents are refiltered by the chosen type, operativa, receptoria and transport, with the
    // last two turned into codes from their texts.
    Cotizacion->cargo_combo_padre(padres, tipo, operativa_elegida(tipo),
                                  Aduanas->doy_codigo(receptoria->currentText()),
                                  TipoTransporte->doy_codigo(transporte->currentText()));
    lleno(padre, padres, false, false);
}

void TCoti_Particular::clienteExit()
{
    CotiCliente->cliente = cliente->currentText();
}

int TCoti_Particular::numero_inicial(const QString &texto)
{
    // Reads only the leading digits after optional spaces: "30 dias" gives 30, "abc" gives 0, and
    // digits too many for an int give 0 because toInt fails.
    static const QRegularExpression kNumero(QStringLiteral("^\\s*(\\d+)"));
    const QRegularExpressionMatch hallado = kNumero.match(texto);
    return hallado.hasMatch() ? hallado.captured(1).toInt() : 0;
}

void TCoti_Particular::plazo_pagoExit()
{
    CotiCliente->plazo_pago = numero_inicial(plazo_pago->text());
}

void TCoti_Particular::padreChange()
{
    if (padre->currentData(kRolPadreGuardado).isValid())
        return;  // the stored parent again: nothing to copy
    const int codigo = Cotizacion->doy_codigo(padre->currentText());
    // This overwrites Cotizacion, the object TCoti_General edits, with the chosen parent.
    Cotizacion->cargo(codigo);
    ItemList filas;
    Cotizacion->cargo_lista_rubros(filas);
    muestro_rubros();
    // The code is recorded only now, after the parent's rubros are shown.
    CotiCliente->padre = codigo;
}

void TCoti_Particular::SpeedButton1Click()
{
    CotiCliente->reporte_coti_cli(dir_html);
}

void TCoti_Particular::btnOkClick()
{
    // The client is checked first and nombre_libre last; the first failing check stops the save.
    if (!elegido(cliente, QStringLiteral("Debe seleccionar el Cliente")) || !nombre_correcto()
        || !elegido(tipo_oper, QStringLiteral("Debe seleccionar Tipo de Operativa"))
        || !elegido(operativa, QStringLiteral("Debe seleccionar Operativa"))
        || !fecha_correcta() || !vigencia_correcta()
        || !elegido(empresa, QStringLiteral("Debe definir empresa")) || !nombre_libre())
        return;
    // Header fields are copied first, then the client fields, the same order documento_en_edicion
    // uses.
    tomo_cabecera(*CotiCliente);
    tomo_datos_cliente(*CotiCliente);
    if (guardo())
        accept();
}

void TCoti_Particular::tomo_datos_cliente(Tcoti_cliente &coti) const
{
    coti.cliente = cliente->currentText();
    coti.padre = padre_elegido();
    // The term is read again from the text here, so a value typed without leaving the field is
    // still saved.
    coti.plazo_pago = numero_inicial(plazo_pago->text());
    coti.liq_comision = liq_impuesto->isChecked();
    coti.empresa = Empresas->doy_codigo(empresa->currentText());
}

QString TCoti_Particular::documento_en_edicion() const
{
    // Built on a copy from DbCoti, so the preview shows unsaved client fields without changing
    // CotiCliente.
    Tcoti_cliente copia(DbCoti);
    copio_edicion(copia);
    tomo_datos_cliente(copia);
    return documento_previa().particular(copia)->Content();
}
