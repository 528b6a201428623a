#pragma once

#include <QString>

// The pages the program mails, each written to a new temporary file whose path is the message
// body: the approval request of a quotation ("mail.html" of the template folder) and the notice
// that a general quotation was extended ("noti.html" of the current folder).
class PaginasCorreo
{
public:
    // opciones_no_aceptacion is the HTML option list of the non-acceptance codes, as
    // Tno_aceptacion::cargo_combo_html gives it; fecha_pedido is the request's date as its log
    // entry stores it. The page carries the manager's signed links to the answer service
    // ("url_aceptar", "url_rechazar"); an installation without a valid link secret raises
    // std::invalid_argument. resumen is the quotation's summary (ResumenCotizacion), shown
    // above the answer buttons ("resumen"). Both pages name the office ("oficina_nombre").
    static QString pedido_aprobacion(const QString &dir_actual, int cod, int usuario,
                                     const QString &opciones_no_aceptacion,
                                     const QString &fecha_pedido,
                                     const QString &resumen = QString());
    // The answer service's address for the manager's answer to that request.
    static QString enlace_respuesta(int cod, int usuario, const QString &fecha_pedido);
    static QString aviso_extension(const QString &nombre, const QString &cliente,
                                   const QString &padre);
};
