/*
 * Connects to the given data source and lets Tmonedas ensure the currency table D0000010 is there.
 * It then sets the sign and the invoicing flag of each currency listed in kMonedas, matching rows
 * by codigo.
 */
#include "demo_currencies.h"

#include "alias_connection.h"
#include "dbconn.h"
#include "timpquery.h"
#include "tmonedas.h"

namespace {

struct Moneda
{
    int codigo;
    const char *signo;
    bool facturacion;  // the office invoices in it
};

const Moneda kMonedas[] = {
    {32, "$A", false}, {76, "R$", false}, {826, "£", false},
    {840, "U$S", true}, {858, "$", true}, {902, "€", false},
};

}  // namespace

void DemoCurrencies::prepare(const QString &alias)
{
    DBConn db;
    connectToAlias(db, alias);
    Tmonedas monedas(&db);  // creates and fills the table when it is missing
    TImpQuery q(&db);
    for (const Moneda &moneda : kMonedas) {
        // The sign is quoted with StrQuoted and mone_fact is written as 1 or 0. A codigo missing
        // from the table updates no row and raises nothing here.
        q.SQL = QStringList{QStringLiteral("update D0000010 set signo = ") +
                                q.StrQuoted(QString::fromUtf8(moneda.signo)),
                            QStringLiteral(", mone_fact = %1").arg(moneda.facturacion ? 1 : 0),
                            QStringLiteral("where codigo = %1").arg(moneda.codigo)};
        q.ExecSQL();
    }
}
