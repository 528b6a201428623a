#pragma once

#include <QByteArray>
#include <QString>

// Settings of the installation, kept in "cotizaciones.ini" of the system configuration folder,
// section "Instalacion". Secrets live here, never in the code.
class InstallationSettings
{
public:
    static QString value(const QString &key, const QString &defaultValue);
    // A setting of free text, such as an address: unquoted commas, which the INI format reads
    // as a list, stay in it (its parts joined by ", "); empty when missing.
    static QString text(const QString &key);
    // Password of the database administrator account the program connects with.
    static QString databaseAdminPassword();
    // The first password of the security administrator (user 0), given when the security
    // tables are created ("AdministratorFirstPassword").
    static QString administratorFirstPassword();
    // The password written in the security switch's table when it is created
    // ("SecuritySwitchPassword").
    static QString securitySwitchPassword();
    // Base address (scheme, host and port) of the vendor's web server: templates under
    // "/html/", the remote data service at "/ws/wsdata.exe".
    static QString vendorWebServer();
    // The answer service's public address: the mailed approval request links there.
    static QString approvalAnswerUrl();
    // The secret that signs the answer links ("RespuestasSecreto"); no default: set-up
    // generates one.
    static QByteArray answerLinkSecret();
    // Days an answer link stays valid ("RespuestasDiasValidez"), 30 when missing or not a
    // positive whole number.
    static int answerLinkDays();
    // Days a new quotation stays valid after today ("DiasVigencia"), 30 when missing or not a
    // positive whole number.
    static int quotationValidityDays();
    // A file of extra certificate authorities trusted besides the system's; empty for none.
    static QString extraCaFile();
    // Seconds a network transfer (HTTP(S) or SMTP) may go without any progress before it is
    // abandoned; "NetworkStallSeconds", 30 when missing or not a positive whole number.
    static int networkStallSeconds();
    // Bytes a network transfer may move at most (an answer, a template, a message);
    // "NetworkMaxBytes", 32 MiB when missing or not a positive whole number.
    static qint64 networkMaxBytes();
};
