#pragma once

#include <QList>
#include <QPair>
#include <QString>

class QTextStream;

// Fills the bracketed fields ("[nombre]") of an RTF quotation template into a copy. A bracket
// holding no name is not a field and stays. Values are written as RTF text.
class CotiRtf
{
public:
    explicit CotiRtf(QList<QPair<QString, QString>> campos);

    // Creates (or empties) salida, then copies plantilla into it with the fields filled; false
    // when the template cannot be opened.
    bool imprime(const QString &plantilla, const QString &salida) const;
    // Copies line by line, replacing every field (name matched without regard to case and
    // surrounding blanks; unknown names by an empty text).
    void escribe(QTextStream &plantilla, QTextStream &salida) const;

private:
    // The line with every field replaced by its value.
    QString lleno_campos(const QString &linea) const;
    // Empty for a name that is not a field.
    QString valor(const QString &nombre) const;

    QList<QPair<QString, QString>> campos_;
};
