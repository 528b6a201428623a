#pragma once

#include "tdbaccess.h"
#include "thttpsclient.h"

#include <QByteArray>
#include <QDomDocument>
#include <QString>
#include <QStringList>

// Builds and posts the XML requests of the remote data service, one per operation.
class TDBRequest
{
public:
    THttpsClient Pag;
    QString Alias;
    QString UserName;
    QString Password;
    QString Host;
    QStringList Query;  // the statement; not sent for a connect

    // Replaces Ms by the request document of the operation, in the Windows 8-bit code page.
    void CreateRequest(TDBAction Operacion, QByteArray &Ms) const;
    // Posts Ms to Host; the response body (empty when the request got no answer, see
    // Pag.lastError()).
    QByteArray Execute(const QByteArray &Ms);
    // CreateRequest and Execute: the response body of the operation.
    QByteArray Send(TDBAction Operacion);
    // Send, and the answer loaded into xml; false, with the reason in why, when no usable answer
    // came or it is not XML.
    bool SendForXml(TDBAction Operacion, QDomDocument &xml, QString &why);
    // Why the last Execute brought no usable answer (none arrived, or an HTTP failure status);
    // empty when it brought one.
    QString failure() const;

    // "$" and the characters U+00A0 to U+00FF but the soft hyphen as decimal references.
    static QString codifico_html(const QString &texto);
    // The statement as the service reads it: codifico_html, then the 8-bit code page, then
    // URL-encoded ('+' for a blank).
    static QString EncodedStatement(const QString &statement);

private:
    QString statementText(TDBAction operacion) const;
};
