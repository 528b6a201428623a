/*
 * Extends the quotation with client fields kept in extra columns of the same COTI0001 row. Loading
 * runs the base read and then a second read of that row for the client columns. Saving lets the
 * base write the header and items, then updates the client columns in the same transaction. The
 * list joins particular quotations with the names of the general ones they derive from. The
 * document and RTF output reuse the base code with the particular template, output file and extra
 * fields.
 */
#include "tcoti_cliente.h"

#include "coti_documento.h"
#include "item_list.h"
#include "nombres_operacion.h"
#include "tpagebuffer.h"

Tcoti_cliente::Tcoti_cliente(DBConn *dbName) : Tcotizacion(dbName) {}

void Tcoti_cliente::inicializo()
{
    // The base resets the shared fields; the operation type, operation and sub-operation then go
    // to -1 here, where the base keeps the type and puts 0.
    Tcotizacion::inicializo();
    cliente.clear();
    plazo_pago = 0;
    tipo_oper = -1;
    operativa = -1;
    sub_operativa = -1;
    liq_comision = true;
}

bool Tcoti_cliente::cargo(int cod)
{
    const bool encontrada = Tcotizacion::cargo(cod);
    // Runs even when the base found nothing; with no row the client fields keep their previous
    // values, since the base resets only its own fields.
    cargo_datos_cliente(cod);
    return encontrada;
}

void Tcoti_cliente::cargo_datos_cliente(int cod)
{
    cons.setSQL({QStringLiteral("Select * from COTI0001"),
                 QStringLiteral("Where codigo=") + QString::number(cod)});
    cons.setActive(true);
    if (!cons.Eof()) {
        cliente = cons.FieldByName(QStringLiteral("cliente")).AsString();
        plazo_pago = cons.FieldByName(QStringLiteral("plazo_pago")).AsInteger();
        // Any stored value above 0 counts as true.
        liq_comision = cons.FieldByName(QStringLiteral("liq_comision")).AsInteger() > 0;
        // Older databases have no company column.
        QStringList columnas;
        cons.GetFieldNames(columnas);
        empresa = columnas.contains(QStringLiteral("empresa"), Qt::CaseInsensitive)
                      ? cons.FieldByName(QStringLiteral("empresa")).AsInteger()
                      : 0;
    }
    cons.Close();
}

void Tcoti_cliente::salvo_filas()
{
    // The base runs first, so a new quotation already has its reserved code for this update's
    // Where.
    Tcotizacion::salvo_filas();
    cons.setSQL({QStringLiteral("Update COTI0001"),
                 QStringLiteral("set cliente=") + cons.StrQuoted(cliente),
                 QStringLiteral(", plazo_pago=") + QString::number(plazo_pago),
                 QStringLiteral(", liq_comision=") + QString::number(liq_comision ? 1 : 0),
                 QStringLiteral(", empresa=") + QString::number(empresa),
                 QStringLiteral("Where codigo=") + QString::number(codigo)});
    cons.ExecSQL();
}

void Tcoti_cliente::cargo_lista(ItemList &lista, int tipo_oper, int oper, int suboper, int rec,
                                int estado_sel, const QString &cliente_sel)
{
    lista.clear();
    // "where 1=1" lets every filter and the client clause start with "And".
    QStringList sql{QStringLiteral("Select * from COTI0001"), QStringLiteral("where 1=1")};
    sql << filtros_lista(tipo_oper, oper, suboper, rec, estado_sel);
    if (!cliente_sel.isEmpty())
        sql << QStringLiteral("And Cliente=") + cons.StrQuoted(cliente_sel);
    else
        sql << QStringLiteral("And Cliente<>") + cons.StrQuoted(QString()) +
                   QStringLiteral(" and Cliente is NOT NULL");
    sql << QStringLiteral("order by cliente,nombre");
    // Read through cons1 before the list query opens, so the loop runs no further queries.
    const QHash<int, QString> generales = nombres_generales();
    cons.setSQL(sql);
    cons.setActive(true);
    NombresOperacion nombres;
    for (; !cons.Eof(); cons.Next()) {
        const int cod = cons.FieldByName(QStringLiteral("codigo")).AsInteger();
        const int padre_fila = cons.FieldByName(QStringLiteral("padre")).AsInteger();
        ListItem &item = lista.add(cons.FieldByName(QStringLiteral("Cliente")).AsString(), cod);
        item.subItems = QStringList{cons.FieldByName(QStringLiteral("Nombre")).AsString(),
                                    Vigencia::de_fila(cons).estado(TDateTime::today())} +
                        nombres.de_fila(cons) +
                        QStringList{padre_fila <= 0 ? QString()
                                                    : generales.value(padre_fila, kPadreEliminado)};
        item.imageIndex = cons.FieldByName(QStringLiteral("estado")).AsInteger();
    }
    cons.Close();
}

// The names of the general quotations by code, read once for a list.
QHash<int, QString> Tcoti_cliente::nombres_generales()
{
    QHash<int, QString> generales;
    // General means a NULL or empty client, the same test the general list uses.
    cons1.setSQL({QStringLiteral("Select codigo, nombre from COTI0001"),
                  QStringLiteral("where Cliente is NULL or Cliente=") + cons1.StrQuoted(QString())});
    for (cons1.setActive(true); !cons1.Eof(); cons1.Next())
        generales.insert(cons1.Fields(0).AsInteger(), cons1.Fields(1).AsString());
    cons1.Close();
    return generales;
}

std::unique_ptr<TPageBuffer> Tcoti_cliente::genero_coti_cli(const QString &dir_actual)
{
    return CotiDocumento(dir_actual).particular(*this);
}

void Tcoti_cliente::reporte_coti_cli(const QString &dir_actual)
{
    genero_coti_cli(dir_actual)->ViewContent(QStringLiteral(".HTML"));
}

QString Tcoti_cliente::plantilla_rtf() const
{
    return QStringLiteral("/cotizacion_particular.rtf");
}

QString Tcoti_cliente::salida_rtf() const
{
    return QStringLiteral("/coti_particular_envio.rtf");
}

QList<QPair<QString, QString>> Tcoti_cliente::campos_rtf()
{
    // coti_padre resolves the parent code through doy_nombre_padre, which queries with cons.
    return Tcotizacion::campos_rtf() +
           QList<QPair<QString, QString>>{{QStringLiteral("cliente"), cliente},
                                          {QStringLiteral("coti_padre"), doy_nombre_padre(padre)},
                                          {QStringLiteral("plazo_pago"), QString::number(plazo_pago)}};
}
