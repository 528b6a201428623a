#pragma once

#include <QString>

#include <stdexcept>

// A message the SMTP server did not take: either no usable connection was reached (the server
// could not be reached or stopped answering, or TLS was required and could not be set up), or
// the server refused the message once connected, or the user cancelled the sending. The text is
// for the user: a Spanish sentence, followed by the server's answer or libcurl's explanation as
// its detail.
class ESmtpError : public std::runtime_error
{
public:
    enum class Fase { Conexion, Envio, Cancelado };

    ESmtpError(Fase fase, const QString &texto);

    Fase fase() const { return fase_; }
    const QString &texto() const { return texto_; }

private:
    Fase fase_;
    QString texto_;
};
