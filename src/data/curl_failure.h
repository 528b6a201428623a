#pragma once

#include <QString>

// Why a libcurl transfer (HTTP(S) or SMTP) failed, said the way the user reads it: a Spanish
// sentence about what happened with which server, then libcurl's own words as the technical
// detail. The stall, size and cancel limits are told by CurlTransferGuard, not here.
class CurlFailure
{
public:
    // curl is the transfer's handle, code its CURLcode and errorText its error buffer.
    CurlFailure(void *curl, int code, const char *errorText);

    // servidor names the other end inside the sentence, e.g. "el servidor de correo
    // 127.0.0.1:8026".
    QString sentence(const QString &servidor) const;
    // libcurl's explanation: its error buffer, else the text of the code.
    const QString &detail() const { return detail_; }

    // "<sentence>. Detalle: <detail>", or the sentence alone when there is no detail.
    static QString withDetail(const QString &sentence, const QString &detail);
    // How the sentences name a server: kind ("el servidor de correo"), host and port.
    static QString server(const QString &kind, const QString &host, int port);

private:
    QString connectSentence(const QString &servidor) const;

    int code_;
    long osError_ = 0;
    QString detail_;
};
