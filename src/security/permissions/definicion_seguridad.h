#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class LecturaXml;
class QDomDocument;
class TImpQuery;

// Applies the security definition the vendor publishes for a program family (one XML document,
// one element per program) to one program: its components, tasks and task-component links.
// The document is read as data only and validated whole before anything is written; the
// sections it holds are then replaced in one transaction, so a refused document or a database
// error leaves every table as it was.
class DefinicionSeguridad
{
public:
    enum class Resultado { NoEsXml, SinPrograma, Aplicada };  // NoEsXml: unreadable or invalid

    // Rows written per section; no value for a section the definition does not hold.
    struct Cantidades
    {
        std::optional<qsizetype> tareas;
        std::optional<qsizetype> componentes;
        std::optional<qsizetype> enlaces;
    };

    explicit DefinicionSeguridad(TImpQuery &cons);

    // Replaces each section the program's element holds; absent sections are left alone.
    Resultado aplico(const QByteArray &documento, int programa);
    // The same for a file; a missing file or one larger than the XML reader takes is NoEsXml.
    Resultado aplico_archivo(const QString &ruta, int programa);
    // The same for a document already read through LecturaXml.
    Resultado aplico(const QDomDocument &documento, int programa);

    // Why the last document was not applied, in Spanish, saying where; empty after Aplicada.
    const QString &error() const { return error_; }
    // False when the last document was not XML at all; true for one that is XML but invalid.
    bool era_xml() const { return era_xml_; }
    const Cantidades &cantidades() const { return cantidades_; }

private:
    Resultado aplico_leido(const LecturaXml &lectura, int programa);

    TImpQuery &cons_;
    QString error_;
    bool era_xml_ = false;
    Cantidades cantidades_;
};
