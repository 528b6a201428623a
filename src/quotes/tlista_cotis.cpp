/*
 * Loads from COTI0001 the quotations whose Padre is the given code and whose client is neither
 * empty nor NULL. It copies the code, name, funcionario and client of each row into a new entry.
 */
#include "tlista_cotis.h"

Tlista_cotis::Tlista_cotis(DBConn *dbName) : cons(dbName) {}

void Tlista_cotis::cargo_clientes_con_padre(int cod_padre)
{
    // Clearing first makes a second load replace the entries rather than add to them.
    clear();
    cons.setSQL({QStringLiteral("Select * from COTI0001"),
                 QStringLiteral("Where Cliente<>") + cons.StrQuoted(QString()) +
                     QStringLiteral(" and Cliente is NOT NULL"),
                 QStringLiteral("And Padre =") + QString::number(cod_padre)});
    cons.setActive(true);
    for (; !cons.Eof(); cons.Next()) {
        Titem_lista_cotis &item = add();
        item.cod = cons.FieldByName(QStringLiteral("codigo")).AsInteger();
        item.nombre = cons.FieldByName(QStringLiteral("nombre")).AsString();
        item.usuario = cons.FieldByName(QStringLiteral("funcionario")).AsInteger();
        item.cliente = cons.FieldByName(QStringLiteral("cliente")).AsString();
    }
    cons.Close();
}
