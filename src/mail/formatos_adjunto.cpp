/*
 * Reads the HTML and PDF attachment switches from the installation settings, each on unless its
 * trimmed value is 0, no or false in any case.
 */
#include "formatos_adjunto.h"

#include "installation_settings.h"

#include <QStringList>

namespace {

bool activado(const QString &clave)
{
    static const QStringList kApagado{QStringLiteral("0"), QStringLiteral("no"),
                                      QStringLiteral("false")};
    const QString valor = InstallationSettings::value(clave, QString()).trimmed();
    // An absent or empty setting is not in the list, so that form stays on.
    return !kApagado.contains(valor, Qt::CaseInsensitive);
}

} // namespace

FormatosAdjunto FormatosAdjunto::leo()
{
    return {activado(QStringLiteral("AdjuntoHtml")), activado(QStringLiteral("AdjuntoPdf"))};
}
