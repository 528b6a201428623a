#pragma once

#include "tdatetime.h"

#include <QString>

class TImpQuery;

// A quotation's validity period, from its first to its last day. A day up to 9 January 1900 is
// no day at all: the zero date of a quotation without validity (stored as 18991230) and the
// empty columns other programs leave read that way.
class Vigencia
{
public:
    Vigencia(TDateTime desde, TDateTime hasta);

    // The period of a new quotation: from hoy, for that many days more.
    static Vigencia nueva(TDateTime hoy, int dias);
    // The period of the current row of a query on COTI0001.
    static Vigencia de_fila(const TImpQuery &q);
    // The last of the days that stand for no day: 9 January 1900.
    static QDate ultimo_sin_dia();
    // True for a real day, false for the "no day" values above.
    static bool es_dia(TDateTime dia);

    // In the lists: "VENCIDA" once the last day has passed, "desde dd/MM/yyyy" before the
    // first, "hasta dd/MM/yyyy" while it lasts, "sin vencimiento" with a start and no end, and
    // "--" without days.
    QString estado(TDateTime hoy) const;
    // In the documents: "del dd/MM/yyyy al dd/MM/yyyy", or only the day there is; empty
    // without days.
    QString periodo() const;

    TDateTime desde() const { return desde_; }
    TDateTime hasta() const { return hasta_; }

private:
    TDateTime desde_;
    TDateTime hasta_;
};
