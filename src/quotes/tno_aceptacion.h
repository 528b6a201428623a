#pragma once

#include "timpquery.h"

#include <QList>
#include <QPair>
#include <QString>

class DBConn;

// A non-acceptance code (table COTI0006): a reason a quotation was not accepted.
class Tno_aceptacion
{
public:
    explicit Tno_aceptacion(DBConn *dbName);

    // Loads the code; false (fields unchanged) when there is none.
    bool cargo(const QString &cod);
    // Inserts the code when missing, then sets its name.
    void salvo();
    // The HTML option list of every code, ordered by name, texts HTML-escaped.
    void cargo_combo_html(QString &s);
    // Every code with its name, ordered by name.
    QList<QPair<QString, QString>> lista_motivos();

    TImpQuery cons;
    QString codigo;
    QString nombre;

private:
    bool abro_codigo(const QString &cod);
    QString whereCodigo(const QString &cod) const;
};
