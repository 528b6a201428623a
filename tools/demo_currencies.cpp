#include "demo_currencies.h"

#include "alias_connection.h"
#include "dbconn.h"
#include "timpquery.h"
#include "tmonedas.h"

#include <utility>

namespace {

const std::pair<int, const char *> kSignos[] = {
    {32, "$A"}, {76, "R$"}, {826, "£"}, {840, "U$S"}, {858, "$"}, {902, "€"},
};

}  // namespace

void DemoCurrencies::prepare(const QString &alias)
{
    DBConn db;
    connectToAlias(db, alias);
    Tmonedas monedas(&db);  // creates and fills the table when it is missing
    TImpQuery q(&db);
    for (const auto &[codigo, signo] : kSignos) {
        q.SQL = QStringList{QStringLiteral("update D0000010 set signo = ") +
                                q.StrQuoted(QString::fromUtf8(signo)),
                            QStringLiteral("where codigo = %1").arg(codigo)};
        q.ExecSQL();
    }
}
