/*
 * Loads, saves, deletes and lists quotations in COTI0001, with their billing items through rubros
 * and their approval log through Tautorizaciones. cargo reads the header row and items, and
 * records a digest plus the state and parent as read. salvo then runs verifico_guardada and
 * salvo_filas inside one transaction. There salvo_filas reserves a code for a new quotation,
 * updates the header and stores the items. The list and combo methods build SQL from optional
 * filters and fill ItemList rows, and the output methods hand the fields to CotiDocumento for HTML
 * or to CotiRtf for the RTF template.
 */
#include "tcotizacion.h"

#include "catalogos_globales.h"
#include "conflicto_guardado.h"
#include "coti_documento.h"
#include "coti_rtf.h"
#include "cotizaciones_globales.h"
#include "en_transaccion.h"
#include "huella_cotizacion.h"
#include "item_list.h"
#include "nombres_operacion.h"
#include "nombres_recordados.h"
#include "tautorizaciones.h"
#include "taduanas.h"
#include "tcoti_cliente.h"
#include "tmonedas.h"
#include "tpagebuffer.h"
#include "ttipo_oper.h"
#include "ttipo_transporte.h"

namespace {

// Year, month and day as eight digits with no separators, the form strYYYYMMDDtodate reads back in
// cargo.
const QString kFormatoFecha = QStringLiteral("yyyyMMdd");

QString whereCodigo(int cod)
{
    return QStringLiteral("Where codigo = ") + QString::number(cod);
}

}  // namespace

// The three queries and the items are all built on the same connection, which en_transaccion wraps
// through cons's database.
Tcotizacion::Tcotizacion(DBConn *dbName)
    : cons(dbName), cons1(dbName), cons2(dbName), rubros(dbName)
{
}

Tcotizacion::~Tcotizacion() = default;

void Tcotizacion::inicializo()
{
    codigo = 0;
    nombre.clear();
    observacion.clear();
    operativa = 0;
    sub_operativa = 0;
    receptoria = 0;
    transporte = 0;
    vigencia_desde = TDateTime();
    vigencia_hasta = TDateTime();
    fecha = TDateTime();
    funcionario = 0;
    estado = EN_ARMADO;
    padre = 0;
    rubros.clear();
    huella_.clear();
    // -1 differs from any state or parent, so a stored code saved without cargo still gets its
    // state and parent written by actualizo_cabecera.
    estado_leido_ = -1;
    padre_leido_ = -1;
}

bool Tcotizacion::cargo(int cod)
{
    // Qualified so that a subclass's inicializo is not run here; Tcoti_cliente reads and sets its
    // own fields afterwards.
    Tcotizacion::inicializo();
    cons.setSQL({QStringLiteral("select * from COTI0001"),
                 QStringLiteral("where codigo=") + QString::number(cod)});
    cons.setActive(true);
    // With no row, the object stays as just reset and false is returned.
    if (cons.Eof()) {
        cons.Close();
        return false;
    }
    auto entero = [this](const char *columna) {
        return cons.FieldByName(QString::fromLatin1(columna)).AsInteger();
    };
    auto dia = [this](const char *columna) {
        return TImpQuery::strYYYYMMDDtodate(cons.FieldByName(QString::fromLatin1(columna)).AsString());
    };
    codigo = entero("codigo");
    nombre = cons.FieldByName(QStringLiteral("nombre")).AsString();
    tipo_oper = entero("tipo_oper");
    operativa = entero("operativa");
    sub_operativa = entero("sub_operativa");
    receptoria = entero("receptoria");
    transporte = entero("transporte");
    vigencia_desde = dia("vigencia_desde");
    vigencia_hasta = dia("vigencia_hasta");
    fecha = dia("fecha");
    funcionario = entero("funcionario");
    estado = entero("estado");
    padre = entero("padre");
    observacion = cons.FieldByName(QStringLiteral("observacion")).AsString();
    // Taken from the header row cons holds now, before HuellaCotizacion::de, which is also given
    // cons, works on the query.
    const HuellaCotizacion::Cabecera cabecera = HuellaCotizacion::cabecera(cons);
    rubros.cargo(codigo, *Gastos);
    huella_ = HuellaCotizacion::de(cons, codigo, cabecera);
    // These read values, not later edits, decide in actualizo_cabecera whether the state and
    // parent are written.
    estado_leido_ = estado;
    padre_leido_ = padre;
    return true;
}

void Tcotizacion::salvo(bool sobre_cambios)
{
    const int codigo_previo = codigo;
    try {
        en_transaccion(*cons.Database(), [this, sobre_cambios] {
            // A new quotation has nothing stored to lock or compare, so only stored ones are
            // checked.
            if (codigo != 0)
                verifico_guardada(sobre_cambios);
            salvo_filas();
        });
    } catch (...) {
        // The reserved code went with the rolled-back transaction.
        codigo = codigo_previo;
        throw;
    }
    // The stored rows are now this object's own; a later save checks that they still exist.
    huella_.clear();
    estado_leido_ = estado;
    padre_leido_ = padre;
}

void Tcotizacion::verifico_guardada(bool sobre_cambios)
{
    const std::optional<HuellaCotizacion::Cabecera> guardada =
        HuellaCotizacion::bloqueo_cabecera(cons, codigo);
    // When the row no longer exists, Eliminada is thrown with the in-memory state and 0 for the
    // user.
    if (!guardada)
        throw ConflictoGuardado(ConflictoGuardado::Motivo::Eliminada, estado, 0);
    // An empty digest skips the comparison, so an object never loaded or already saved only needs
    // its row to exist; Cambiada carries the stored state and funcionario.
    if (!sobre_cambios && !huella_.isEmpty() && HuellaCotizacion::de(cons, codigo, *guardada) != huella_)
        throw ConflictoGuardado(ConflictoGuardado::Motivo::Cambiada, guardada->estado,
                                guardada->funcionario);
}

void Tcotizacion::salvo_filas()
{
    const bool nueva = codigo == 0;
    // The code must exist before actualizo_cabecera, which only updates, and before rubros.salvo
    // stores the items under it.
    if (nueva)
        reservo_codigo();
    actualizo_cabecera(nueva);
    rubros.salvo(codigo);
}

// The row holding only the key is inserted at once, so that another workstation saving a new
// quotation at the same moment moves on to the next code.
void Tcotizacion::reservo_codigo()
{
    codigo = cons.ProximoCodigo(QStringLiteral("COTI0001"), 0, QStringLiteral("codigo"));
}

void Tcotizacion::actualizo_cabecera(bool nueva)
{
    const QString coma = QStringLiteral(",");
    QList<QPair<QString, QString>> asignaciones{
        {QStringLiteral("nombre= "), cons.StrQuoted(nombre)},
        {QStringLiteral("tipo_oper= "), QString::number(tipo_oper)},
        {QStringLiteral("operativa= "), QString::number(operativa)},
        {QStringLiteral("sub_operativa= "), QString::number(sub_operativa)},
        {QStringLiteral("receptoria= "), QString::number(receptoria)},
        {QStringLiteral("transporte= "), QString::number(transporte)},
        {QStringLiteral("vigencia_desde= "), cons.StrQuoted(vigencia_desde.format(kFormatoFecha))},
        {QStringLiteral("vigencia_hasta= "), cons.StrQuoted(vigencia_hasta.format(kFormatoFecha))},
        {QStringLiteral("funcionario= "), QString::number(funcionario)},
        {QStringLiteral("fecha= "), cons.StrQuoted(fecha.format(kFormatoFecha))},
        {QStringLiteral("observacion= "), cons.StrQuoted(observacion)},
    };
    // Of a stored quotation, written only when this object changed them: a state or parent set
    // meanwhile stays.
    if (nueva || estado != estado_leido_)
        asignaciones.prepend({QStringLiteral("estado= "), QString::number(estado)});
    if (nueva || padre != padre_leido_)
        asignaciones.prepend({QStringLiteral("padre= "), QString::number(padre)});
    QStringList sql{QStringLiteral("update COTI0001 set ")};
    for (const auto &[columna, valor] : asignaciones)
        sql << columna + valor + (columna == asignaciones.last().first ? QString() : coma);
    sql << whereCodigo(codigo);
    cons.setSQL(sql);
    cons.ExecSQL();
}

void Tcotizacion::elimino(int cod)
{
    // Items, header and log go in one transaction, so a failure in any step leaves all three
    // stored.
    en_transaccion(*cons.Database(), [this, cod] {
        rubros.elimino(cod);
        cons.setSQL({QStringLiteral("Delete from COTI0001"), whereCodigo(cod)});
        cons.ExecSQL();
        Tautorizaciones(cons.Database()).borro(cod);
    });
}

// Writes the stored state of any code directly, without salvo's checks and without touching estado
// or estado_leido_ in memory.
void Tcotizacion::set_estado(int cod, int nuevo_estado)
{
    cons.setSQL({QStringLiteral("update COTI0001 set "),
                 QStringLiteral("estado= ") + QString::number(nuevo_estado), whereCodigo(cod)});
    cons.ExecSQL();
}

// Sets cod as the stored parent of this object's own codigo; padre and padre_leido_ in memory stay
// as they are.
void Tcotizacion::set_padre(int cod)
{
    cons.setSQL({QStringLiteral("update COTI0001 set "), QStringLiteral("padre= ") + QString::number(cod),
                 whereCodigo(codigo)});
    cons.ExecSQL();
}

int Tcotizacion::doy_codigo(const QString &nom)
{
    cons.setSQL({QStringLiteral("Select codigo from COTI0001"),
                 QStringLiteral("Where nombre = ") + cons.StrQuoted(nom)});
    cons.setActive(true);
    // No match gives 0; when several rows share the name, the first row read is returned.
    const int cod = cons.Eof() ? 0 : cons.FieldByName(QStringLiteral("codigo")).AsInteger();
    cons.Close();
    return cod;
}

QString Tcotizacion::doy_nombre(int cod)
{
    cons.setSQL({QStringLiteral("Select nombre from COTI0001"), whereCodigo(cod)});
    cons.setActive(true);
    const QString nom = cons.Eof() ? QString() : cons.FieldByName(QStringLiteral("nombre")).AsString();
    cons.Close();
    return nom;
}

const QString Tcotizacion::kPadreEliminado = QStringLiteral("(padre eliminado)");

QString Tcotizacion::doy_nombre_padre(int cod)
{
    // Codes of 0 and below mean no parent and skip the query.
    if (cod <= 0)
        return {};
    const QString nombre = doy_nombre(cod);
    return nombre.isEmpty() ? kPadreEliminado : nombre;
}

QStringList Tcotizacion::filtros_lista(int tipo_oper, int oper, int suboper, int rec,
                                       int estado_sel)
{
    QStringList filtros;
    // Each clause starts with "and" to follow a "Where 1=1". For example, tipo_oper 2, estado_sel
    // -1 and the rest 0 give the one clause "and tipo_oper =2".
    if (estado_sel >= 0)
        filtros << QStringLiteral("and estado = ") + QString::number(estado_sel);
    if (tipo_oper != -1)
        filtros << QStringLiteral("and tipo_oper =") + QString::number(tipo_oper);
    if (oper != 0)
        filtros << QStringLiteral("and operativa =") + QString::number(oper);
    if (suboper != 0)
        filtros << QStringLiteral("and sub_operativa =") + QString::number(suboper);
    if (rec != 0)
        filtros << QStringLiteral("and receptoria =") + QString::number(rec);
    return filtros;
}

void Tcotizacion::cargo_lista(ItemList &lista, int tipo_oper, int oper, int suboper, int rec,
                              int estado_sel)
{
    lista.clear();
    // General quotations are those with an empty or NULL client; the filters come before that
    // clause.
    cons.setSQL(QStringList{QStringLiteral("Select * from COTI0001"), QStringLiteral("Where 1=1")}
                + filtros_lista(tipo_oper, oper, suboper, rec, estado_sel)
                + QStringList{QStringLiteral("And (Cliente=") + cons.StrQuoted(QString())
                              + QStringLiteral(" or Cliente is NULL)")});
    cons.setActive(true);
    NombresOperacion nombres;
    for (; !cons.Eof(); cons.Next()) {
        const int cod = cons.FieldByName(QStringLiteral("codigo")).AsInteger();
        ListItem &item = lista.add(cons.FieldByName(QStringLiteral("Nombre")).AsString(), cod);
        // The validity state is judged against today, so the same row can read differently on
        // another day.
        item.subItems = QStringList{Vigencia::de_fila(cons).estado(TDateTime::today())}
                        + nombres.de_fila(cons);
        item.imageIndex = cons.FieldByName(QStringLiteral("estado")).AsInteger();
    }
    cons.Close();
}

void Tcotizacion::cargo_combo(ItemList &combo)
{
    // Only a NULL client counts here, unlike the list's empty-or-NULL test.
    llenar_nombres(combo, {QStringLiteral("Select nombre from COTI0001"),
                           QStringLiteral("Where cliente is NULL")});
}

void Tcotizacion::cargo_combo_padre(ItemList &combo, int tipo_oper, int oper, int rec, int transp)
{
    QStringList sql{QStringLiteral("Select nombre from COTI0001"),
                    QStringLiteral("Where cliente is NULL"), QStringLiteral("and estado = 2")};
    // Each filter also accepts the column's "any" value; e.g. oper 5 adds "and (operativa =5 or
    // operativa=0)". Arguments at or below their threshold add no clause, and the sub-operation is
    // never filtered.
    auto o_cualquiera = [&sql](const char *columna, int valor, int cualquiera) {
        sql << QStringLiteral("and (%1 =%2 or %1=%3)")
                   .arg(QString::fromLatin1(columna))
                   .arg(valor)
                   .arg(cualquiera);
    };
    if (tipo_oper >= 0)
        o_cualquiera("tipo_oper", tipo_oper, -1);
    if (oper > 0)
        o_cualquiera("operativa", oper, 0);
    if (rec > 0)
        o_cualquiera("receptoria", rec, 0);
    if (transp > 0)
        o_cualquiera("transporte", transp, 0);
    llenar_nombres(combo, sql);
}

void Tcotizacion::cargo_clientes(ItemList &combo)
{
    combo.clear();
    // DISTINCT can return a NULL or blank client; the trimmed test below drops it.
    cons.setSQL({QStringLiteral("Select distinct(cliente) from COTI0001"),
                 QStringLiteral("order by cliente")});
    cons.setActive(true);
    for (; !cons.Eof(); cons.Next()) {
        const QString cliente = cons.Fields(0).AsString();
        if (!cliente.trimmed().isEmpty())
            combo.add(cliente);
    }
    cons.Close();
}

// The query must return a column named nombre; names are added in the order the rows are read.
void Tcotizacion::llenar_nombres(ItemList &combo, const QStringList &sql)
{
    combo.clear();
    cons.setSQL(sql);
    cons.setActive(true);
    for (; !cons.Eof(); cons.Next())
        combo.add(cons.FieldByName(QStringLiteral("nombre")).AsString());
    cons.Close();
}

void Tcotizacion::cargo_lista_rubros(ItemList &lista)
{
    lista.clear();
    // The shared particular quotation's items are replaced, not merged, each time the list is
    // filled.
    CotiCliente->rubros.clear();
    // Currency symbols come from Monedas by currency code through this lambda.
    NombresRecordados signos([](int moneda) { return Monedas->doy_signo_codigo(moneda); });
    for (int i = 0; i < rubros.count(); ++i) {
        const Trubro_facturacion &rubro = rubros.getItem(i).rubro;
        CotiCliente->rubros.add().rubro.copio(rubro);
        ListItem &item = lista.add(rubro.nombre_cliente);
        item.subItems = {signos.de(rubro.moneda),
                         doy_texto_modo(rubro.modo_liquidacion)};
    }
}

QString Tcotizacion::texto_estado(int estado)
{
    switch (estado) {
    case EN_ARMADO:
        return QStringLiteral("EN ARMADO");
    case PENDIENTE_DE_RESPUESTA:
        return QStringLiteral("PENDIENTE DE RESPUESTA");
    case ACEPTADA:
        return QStringLiteral("ACEPTADA");
    case RECHAZADA:
        return QStringLiteral("RECHAZADA");
    default:
        return QString::number(estado);
    }
}

QString Tcotizacion::doy_texto_modo(int modo)
{
    switch (modo) {
    case 0:
        return QStringLiteral("a) Monto establecido en el rubro");
    case 1:
        return QStringLiteral(
            "b) Monto establecido en el rubro, solo si no supera los gastos inputados al mismo");
    case 2:
        return QStringLiteral("c) Suma de gastos imputados");
    default:
        return QString();
    }
}

std::unique_ptr<TPageBuffer> Tcotizacion::genero_coti(const QString &dir_actual)
{
    return CotiDocumento(dir_actual).general(*this);
}

void Tcotizacion::reporte_coti(const QString &dir_actual)
{
    genero_coti(dir_actual)->ViewContent(QStringLiteral(".HTML"));
}

bool Tcotizacion::imprime_coti(const QString &dir_actual)
{
    // Paths are dir_actual plus the virtual file names; e.g. "docs" gives
    // "docs/cotizacion_general.rtf" and "docs/coti_general_envio.rtf" for a general quotation.
    return CotiRtf(campos_rtf()).imprime(dir_actual + plantilla_rtf(), dir_actual + salida_rtf());
}

void Tcotizacion::escribe(QTextStream &plantilla, QTextStream &salida)
{
    CotiRtf(campos_rtf()).escribe(plantilla, salida);
}

QString Tcotizacion::plantilla_rtf() const
{
    return QStringLiteral("/cotizacion_general.rtf");
}

QString Tcotizacion::salida_rtf() const
{
    return QStringLiteral("/coti_general_envio.rtf");
}

QList<QPair<QString, QString>> Tcotizacion::campos_rtf()
{
    // Zero dates print as an empty text instead of the zero date's text.
    auto dia = [](TDateTime f) { return f.isZero() ? QString() : f.format(QStringLiteral("dd/MM/yyyy")); };
    return {
        {QStringLiteral("nombre"), nombre},
        {QStringLiteral("tipo_operativa"), TipoOper->doy_nombre(tipo_oper)},
        {QStringLiteral("operativa"), TipoOper->doy_nombre_operacion(tipo_oper, operativa)},
        {QStringLiteral("sub_operativa"),
         TipoOper->doy_nombre_sub_operacion(tipo_oper, operativa, sub_operativa)},
        {QStringLiteral("receptoria"), Aduanas->doy_nombre(receptoria)},
        {QStringLiteral("transporte"), TipoTransporte->doy_nombre(transporte)},
        {QStringLiteral("observa"), observacion},
        {QStringLiteral("fecha"), dia(fecha)},
        {QStringLiteral("vigencia_desde"), dia(vigencia_desde)},
        {QStringLiteral("vigencia_hasta"), dia(vigencia_hasta)},
    };
}
