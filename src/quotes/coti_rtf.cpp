#include "coti_rtf.h"

CotiRtf::CotiRtf(QList<QPair<QString, QString>> campos) : campos_(std::move(campos)) {}

bool CotiRtf::imprime(const QString &, const QString &) const
{
    return false;
}

void CotiRtf::escribe(QTextStream &, QTextStream &) const {}
