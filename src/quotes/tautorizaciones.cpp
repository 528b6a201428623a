/*
 * Keeps a quotation's approval log in memory as a collection of entries and moves it to and from
 * COTI0002 through the cons query. cargo replaces the entries by the stored rows. salvo deletes
 * the stored rows and inserts the entries again inside one transaction. cargo_lista turns the
 * entries into list rows with group and user names and readable action texts. Dates travel as text
 * in the texto_fecha format and come back through fecha_hora_de_texto.
 */
#include "tautorizaciones.h"

#include "en_transaccion.h"
#include "fechas.h"
#include "item_list.h"
#include "tsecurity_lookups.h"

namespace {

// The filter shared by the delete and the select, e.g. code 42 gives "Where CodCoti=42".
QString whereCodCoti(int codCoti)
{
    return QStringLiteral("Where CodCoti=") + QString::number(codCoti);
}

}  // namespace

const QString Tautorizaciones::kCotizadores = QStringLiteral("Cotizadores");
const QString Tautorizaciones::kGerencia = QStringLiteral("Gerencia");

Tautorizaciones::Tautorizaciones(DBConn *dbName) : cons(dbName) {}

// Passes fecha before observaciones, the order add takes.
void Tautorizaciones::agrego_item(int grupo, int estado, int usuario, const QString &tipo,
                                  const QString &observaciones, TDateTime fecha)
{
    add(grupo, estado, usuario, tipo, fecha, observaciones);
}

void Tautorizaciones::borro(int codCoti)
{
    cons.setSQL({QStringLiteral("Delete from COTI0002"), whereCodCoti(codCoti)});
    cons.ExecSQL();
}

void Tautorizaciones::cargo(int codCoti)
{
    // Entries already held are dropped, so a code with no stored rows leaves the log empty.
    clear();
    cons.setSQL({QStringLiteral("Select * from COTI0002"), whereCodCoti(codCoti)});
    cons.setActive(true);
    for (; !cons.Eof(); cons.Next()) {
        // The stored column is observacion; it fills observaciones.
        agrego_item(cons.FieldByName(QStringLiteral("grupo")).AsInteger(),
                    cons.FieldByName(QStringLiteral("estado")).AsInteger(),
                    cons.FieldByName(QStringLiteral("usuario")).AsInteger(),
                    cons.FieldByName(QStringLiteral("tipo")).AsString(),
                    cons.FieldByName(QStringLiteral("observacion")).AsString(),
                    fecha_hora_de_texto(cons.FieldByName(QStringLiteral("fecha")).AsString()));
    }
    cons.Close();
}

void Tautorizaciones::salvo(int codCoti)
{
    // The delete and the inserts commit together; with no entries in memory the stored log ends up
    // empty.
    en_transaccion(*cons.Database(), [&] {
        borro(codCoti);
        for (int i = 0; i < count(); ++i)
            inserto(codCoti, getitem(i));
    });
}

void Tautorizaciones::inserto(int codCoti, const Tautorizacion &entrada)
{
    const QString coma = QStringLiteral(", ");
    // Columns and values go in the same order; tipo, the date text and the comment are quoted,
    // numbers are written bare.
    cons.setSQL({QStringLiteral("Insert Into COTI0002"),
                 QStringLiteral("(CodCoti, grupo, estado, usuario, tipo,fecha, observacion)"),
                 QStringLiteral("Values(") + QString::number(codCoti) + coma +
                     QString::number(entrada.grupo) + coma + QString::number(entrada.estado) +
                     coma + QString::number(entrada.usuario) + coma + cons.StrQuoted(entrada.tipo) +
                     coma + cons.StrQuoted(texto_fecha(entrada.fecha)) + coma +
                     cons.StrQuoted(entrada.observaciones) + QStringLiteral(")")});
    cons.ExecSQL();
}

void Tautorizaciones::cargo_lista(ItemList &lista)
{
    lista.clear();
    TSecurityLookups seguridad(cons.Database());
    for (int i = 0; i < count(); ++i) {
        const Tautorizacion &entrada = getitem(i);
        // Group and user names come from TSecurityLookups; the date is shown down to the minute.
        ListItem &item = lista.add(seguridad.doy_nombre_grupo(entrada.grupo));
        item.subItems = {seguridad.doy_nombre_usuario(entrada.usuario),
                         doy_texto_tipo(entrada.tipo),
                         entrada.fecha.format(QStringLiteral("dd/MM/yyyy HH:nn")),
                         entrada.observaciones};
    }
}

QString Tautorizaciones::texto_fecha(TDateTime fecha)
{
    return fecha.format(QStringLiteral("yyyyMMddHHnn"));
}

QString Tautorizaciones::doy_texto_tipo(const QString &tipo)
{
    // Matching is exact and case-sensitive, so "a" or an empty kind gives an empty text.
    if (tipo == QLatin1String("A"))
        return QStringLiteral("Autorizado");
    if (tipo == QLatin1String("M"))
        return QStringLiteral("Modificado");
    if (tipo == QLatin1String("R"))
        return QStringLiteral("Rechazado");
    return QString();
}
