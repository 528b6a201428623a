#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

class TImpQuery;

// What a workstation read of a stored quotation — its header row and every row of its billing
// items — reduced to a digest, so that a save can tell whether another workstation changed the
// quotation since it was loaded. The item rows are read in one statement.
class HuellaCotizacion
{
public:
    // A header row as a select of every column reads it.
    struct Cabecera
    {
        QStringList valores;
        int estado = 0;
        int funcionario = 0;
    };

    // The header row the open query stands on; the query is left closed.
    static Cabecera cabecera(TImpQuery &q);
    // Locks the quotation's header row for the rest of the caller's transaction and reads it;
    // nothing when the quotation does not exist.
    static std::optional<Cabecera> bloqueo_cabecera(TImpQuery &q, int codigo);
    // The digest of the header's values and of the stored item rows of the quotation.
    static QByteArray de(TImpQuery &q, int codigo, const Cabecera &cabecera);
};
