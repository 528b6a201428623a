/*
 * Fills a byte buffer of the requested size from QRandomGenerator::system() and returns it
 * hex-encoded, two characters per byte.
 */
#include "random_secret.h"

#include <QByteArray>
#include <QRandomGenerator>

QString randomHexSecret(int bytes)
{
    QByteArray secret(bytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(secret.begin(), secret.end());
    return QString::fromLatin1(secret.toHex());
}
