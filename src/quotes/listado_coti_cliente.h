#pragma once

#include "nombres_recordados.h"
#include "timpquery.h"
#include "tpagebuffer.h"

#include <QString>

#include <memory>

class DBConn;

// The report of a client's accepted quotations with their billing items and rules, from the
// templates "Listado.Cliente.html", "Listado.Cliente.Cotizacion.html" and
// "Listado.Cliente.Cotizacion.Rubro.html" of the working folder. Typed texts are HTML-escaped;
// the rows built here go into the outer templates as HTML.
class ListadoCotiCliente
{
public:
    explicit ListadoCotiCliente(DBConn *dbCoti);

    std::unique_ptr<TPageBuffer> genero(const QString &cliente);
    // Builds the report and opens it in the desktop's program for HTML files.
    void muestro(const QString &cliente);

private:
    QString fila_cotizacion();
    QString fila_rubro(int codCoti);
    QString sentencias(int codCoti, int orden);

    TImpQuery cotizaciones_;
    TImpQuery rubros_;
    TImpQuery calculos_;
    TPageBuffer cotizacion_;
    TPageBuffer rubro_;
    NombresRecordados magnitudes_;
    NombresRecordados signos_;  // currency symbols
};
