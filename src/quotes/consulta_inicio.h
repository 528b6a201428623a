#pragma once

#include "tdatetime.h"

#include <QList>
#include <QString>
#include <QVariantList>

class DBConn;
class TextoBusqueda;

// The quotations the main window's home shows, section by section: one statement each, its
// values bound, at most a page of rows, newest first. The approval log gives who asked for an
// approval and when, and who answered, when and why. Database errors raise EDatabaseError.
class ConsultaInicio
{
public:
    static constexpr int kFilasPorSeccion = 50;

    struct Fila
    {
        int codigo = 0;
        QString nombre;
        QString cliente;  // empty for a general quotation
        int estado = 0;
        TDateTime fecha;  // the date the section is about
        QString quien;    // who asked for the approval, or who answered it
        QString motivo;   // the answer's reason or comment

        bool particular() const { return !cliente.isEmpty(); }
    };

    explicit ConsultaInicio(DBConn *db);

    // Pending an answer, with who asked and since when.
    QList<Fila> pendientes_respuesta() const;
    // The user's quotations answered from that moment on, with who answered and why.
    QList<Fila> respondidas(int usuario, TDateTime desde) const;
    // The user's quotations waiting for an answer, with when they were sent.
    QList<Fila> esperando(int usuario) const;
    // The user's quotations being prepared, by their date.
    QList<Fila> en_armado(int usuario) const;
    // Those whose validity ends from hoy to dias later, the soonest first.
    QList<Fila> por_vencer(TDateTime hoy, int dias) const;
    // Those whose validity ended in the dias before hoy, the latest first.
    QList<Fila> vencidas(TDateTime hoy, int dias) const;
    // Those whose code is the text, or whose name, client or observation holds it.
    QList<Fila> busco(const TextoBusqueda &texto) const;

private:
    QList<Fila> leo(const QString &sql, const QVariantList &valores) const;
    QList<Fila> con_pedido(const QString &condicion, const QVariantList &valores) const;
    QList<Fila> por_vigencia(TDateTime desde, TDateTime hasta, const QString &orden) const;

    DBConn *db_;
};
