#pragma once

#include <QString>

// The pages the program mails, each written to a new temporary file whose path is the message
// body: the approval request of a quotation ("mail.html" of the template folder) and the notice
// that a general quotation was extended ("noti.html" of the current folder).
class PaginasCorreo
{
public:
    // opciones_no_aceptacion is the HTML option list of the non-acceptance codes, as
    // Tno_aceptacion::cargo_combo_html gives it.
    static QString pedido_aprobacion(const QString &dir_actual, int cod, int usuario,
                                     const QString &opciones_no_aceptacion);
    static QString aviso_extension(const QString &nombre, const QString &cliente,
                                   const QString &padre);
};
