#pragma once

#include <QString>

// The SMTP settings, the sender address of users without one, the copy address and the
// templates folder: file "DUA.ini", section
// "COTIZACION", read through the per-user settings with the INI file as fallback and written to
// the per-user settings. Values are kept as typed. The password is kept in clear because the
// shared INI file and the family's other programs hold and read it that way.
struct MailSettings
{
    QString host;
    QString usuario;
    QString password;
    QString puerto;
    QString login;  // "1": the connection must switch to TLS
    QString copia;
    QString dir_html;
    QString remitente;  // the sender's address of a user who has none

    static MailSettings leo();
    void grabo() const;

    // The leading digits of the port; 0 when it has none (the protocol's default port).
    int numero_puerto() const;
    bool requiere_tls() const { return login == QLatin1String("1"); }
};
