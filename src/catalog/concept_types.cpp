/*
 * Builds a map from concept to role bits out of DUA00141 for one company, or switches to all-roles
 * mode, so later lookups need no more queries.
 */
#include "concept_types.h"

#include "timpquery.h"

ConceptTypes::ConceptTypes(DBConn *db, int empresa) : todos_(empresa <= 0)
{
    if (todos_)
        return;
    TImpQuery q(db, true);
    q.SQL = QStringList{QStringLiteral("Select concepto, tipoConcepto from DUA00141"),
                        QStringLiteral("Where Empresa = %1").arg(empresa)};
    for (q.setActive(true); !q.Eof(); q.Next())
        tipos_.insert(q.FieldByName(QStringLiteral("concepto")).AsInteger(),
                      q.FieldByName(QStringLiteral("tipoConcepto")).AsInteger());
}

int ConceptTypes::of(int concepto) const
{
    // Example: built with empresa 0, any concept gives kTodos, 7; built with a company, a concept
    // absent from the map gives 0, no role.
    return todos_ ? kTodos : tipos_.value(concepto, 0);
}
