#pragma once

#include "catalogo.h"

#include <QSet>

// Transit-document types (DS000003 of the customs reference database): the operations of the
// type "DSMRA". The program keeps this table itself: creating the catalogue makes sure the
// table, its `asocia` column and its fixed rows exist.
class Tds_tipos_operacion : public TCatalogo
{
public:
    explicit Tds_tipos_operacion(DBConn *db);

    QString doy_codigo(const QString &nom);
    QString doy_nombre(const QString &cod);
    // Whether the type takes an association; also true for an unknown type.
    bool lleva_asociacion(const QString &cod);
    // The names by name (only of that kind when `tip` is not empty); the only one selected.
    void cargo_combo(ItemList &combo, const QString &tip);
    // The name of that code (every name for an empty code); the only one selected.
    void cargo_combo_por_codigo(ItemList &combo, const QString &codigo);

    // The letter code as an integer ("D" 1, "R" 2, "T" 3, else 0) and back (else empty).
    static int convierto_scod(const QString &cod);
    static QString convierto_icod(int cod);

    // Creates the table with its first three rows; nothing when it exists.
    void Crear_Tablas();

private:
    void asseguro_columna_asocia();
    void asseguro_filas_fijas();
    // Whether the type's row exists; a failing probe creates the table.
    // The codes of the stored rows.
    QSet<QString> codigos_guardados();
    void cargo_nombres(ItemList &combo, const QStringList &sql);
};
