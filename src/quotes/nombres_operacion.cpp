/*
 * Fills the four catalogue names of a quotation row from caches held by the object. Type,
 * operation and sub-operation are kept together under one text key, and the customs office is kept
 * under its code. Each distinct combination is asked of the global catalogues once for the life of
 * the object.
 */
#include "nombres_operacion.h"

#include "catalogos_globales.h"
#include "taduanas.h"
#include "timpquery.h"
#include "ttipo_oper.h"

QStringList NombresOperacion::de_fila(const TImpQuery &q)
{
    const int tipo = q.FieldByName(QStringLiteral("tipo_oper")).AsInteger();
    const int oper = q.FieldByName(QStringLiteral("operativa")).AsInteger();
    const int suboper = q.FieldByName(QStringLiteral("sub_operativa")).AsInteger();
    // For example, type 1, operation 10 and sub-operation 3 give the key "1/10/3".
    const QString clave = QStringLiteral("%1/%2/%3").arg(tipo).arg(oper).arg(suboper);
    auto conocida = operaciones_.constFind(clave);
    if (conocida == operaciones_.constEnd()) {
        conocida = operaciones_.insert(
            clave, {TipoOper->doy_nombre(tipo), TipoOper->doy_nombre_operacion(tipo, oper),
                    TipoOper->doy_nombre_sub_operacion(tipo, oper, suboper)});
    }
    return *conocida + QStringList{aduana(q.FieldByName(QStringLiteral("receptoria")).AsInteger())};
}

QString NombresOperacion::aduana(int codigo)
{
    auto conocida = aduanas_.constFind(codigo);
    if (conocida == aduanas_.constEnd())
        conocida = aduanas_.insert(codigo, Aduanas->doy_nombre(codigo));
    return *conocida;
}
