#pragma once

#include "coleccion.h"
#include "tautorizacion.h"
#include "timpquery.h"

#include <QString>

class DBConn;
class ItemList;

// The approval log of a quotation (table COTI0002), one entry per security group.
class Tautorizaciones : public Coleccion<Tautorizacion>
{
public:
    explicit Tautorizaciones(DBConn *dbName);

    Tautorizacion &getItem(int i) { return getitem(i); }
    const Tautorizacion &getItem(int i) const { return getitem(i); }
    void agrego_item(int grupo, int estado, int usuario, const QString &tipo,
                     const QString &observaciones, TDateTime fecha);

    // Deletes the stored log of the quotation.
    void borro(int codCoti);
    // Replaces the entries in memory by the stored log of the quotation.
    void cargo(int codCoti);
    // Replaces the stored log of the quotation by the entries in memory, all or nothing.
    void salvo(int codCoti);
    // The entries as the log window shows them: group, user, action, date and time, comment.
    void cargo_lista(ItemList &lista);
    // "Autorizado", "Modificado", "Rechazado" for A, M, R; empty for any other kind.
    static QString doy_texto_tipo(const QString &tipo);
    // A log date as stored: "yyyyMMddHHnn", 189912300000 for the zero date.
    static QString texto_fecha(TDateTime fecha);

    // The security groups of an approval request: the one that asks and the one that answers.
    static const QString kCotizadores;
    static const QString kGerencia;

    TImpQuery cons;

private:
    void inserto(int codCoti, const Tautorizacion &entrada);
};
