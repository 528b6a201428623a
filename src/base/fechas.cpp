/*
 * Parses fixed-position digit strings into TDateTime values through QDate and QTime, slicing the
 * text by character position.
 */
#include "fechas.h"

namespace {

// The number in texto's characters [position, position + length), or -1 when there is none.
int numberAt(const QString &texto, int position, int length)
{
    bool ok = false;
    const int value = texto.mid(position, length).toInt(&ok);
    return ok ? value : -1;
}

QDate dateOf(const QString &texto)
{
    // A missing or non-numeric part becomes -1, which QDate rejects, so the date is invalid.
    return QDate(numberAt(texto, 0, 4), numberAt(texto, 4, 2), numberAt(texto, 6, 2));
}

} // namespace

TDateTime fecha_de_yyyymmdd(const QString &texto)
{
    return TDateTime::fromDate(dateOf(texto));
}

TDateTime fecha_hora_de_texto(const QString &texto)
{
    // Eight characters or fewer are read as a date alone; longer texts take the hour from position
    // 8 and the minutes from position 10.
    if (texto.size() < 9)
        return fecha_de_yyyymmdd(texto);
    const QDate date = dateOf(texto);
    const QTime time(numberAt(texto, 8, 2), numberAt(texto, 10, 2));
    if (!date.isValid() || !time.isValid())
        return TDateTime();
    return TDateTime::fromDateTime(QDateTime(date, time));
}
