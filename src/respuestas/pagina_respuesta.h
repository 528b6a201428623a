#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// The pages of the answer service, self-contained HTML in Spanish with every value escaped:
// the answer form of a pending quotation and the one-message pages (outcome, refusals).
class PaginaRespuesta
{
public:
    struct Formulario
    {
        int codigo = 0;
        QString nombre;
        QString cliente;
        QString observacion;
        QString token;
        QString valor_formulario;
        QString preseleccion;  // "A", "R" or empty
        QList<QPair<QString, QString>> motivos;  // code, name
    };

    static QByteArray formulario(const Formulario &datos);
    static QByteArray mensaje(const QString &titulo, const QString &texto);
};
