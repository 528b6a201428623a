#include "smtp_sender.h"

#include "curl_failure.h"
#include "curl_tls.h"
#include "curl_transfer_guard.h"
#include "esmtp_error.h"
#include "mail_headers.h"
#include "mail_message.h"

#include <QDateTime>
#include <QStringDecoder>
#include <QUrl>

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace {

CURL *newHandle()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    return curl_easy_init();
}

QByteArray charsetOf(const QByteArray &text)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    (void)utf8(text);
    return utf8.hasError() ? QByteArrayLiteral("windows-1252") : QByteArrayLiteral("utf-8");
}

bool isTlsFailure(CURLcode code)
{
    switch (code) {
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
        return true;
    default:
        return false;
    }
}

// The client's commands whose verb the transfer keeps, to tell what a refusal answered. The
// farewell (QUIT), which also follows a failure, is not one of them.
bool isSmtpVerb(const QByteArray &word)
{
    static const QByteArrayList kVerbs = {"EHLO", "HELO", "STARTTLS", "AUTH",
                                          "MAIL", "RCPT", "DATA", "RSET", "NOOP"};
    return kVerbs.contains(word);
}

CURL *checked(CURL *handle)
{
    if (handle == nullptr)
        throw ESmtpError(ESmtpError::Fase::Conexion,
                         QStringLiteral("No se pudo crear el cliente SMTP"));
    return handle;
}

// One connect-send-disconnect cycle on its own libcurl handle, and what it needs to live that
// long. The connection switches to TLS whenever the server offers it; it must switch when the
// settings require it or when credentials are to be sent, which never go over a plain
// connection.
class SmtpTransfer
{
public:
    explicit SmtpTransfer(const MailSettings &settings)
        : sendsCredentials_(!settings.usuario.isEmpty()),
          requiresTls_(settings.requiere_tls() || sendsCredentials_),
          servidor_(CurlFailure::server(QStringLiteral("el servidor de correo"),
                                        settings.host.trimmed(), portOf(settings)))
    {
        connectTo(settings);
    }
    ~SmtpTransfer()
    {
        handle_.reset();  // first: closing the connection may still report to this transfer
        curl_mime_free(mime_);
        curl_slist_free_all(headers_);
        curl_slist_free_all(recipients_);
    }
    SmtpTransfer(const SmtpTransfer &) = delete;
    SmtpTransfer &operator=(const SmtpTransfer &) = delete;

    void setMessage(const MailMessage &message)
    {
        fromAddress_ = '<' + MailHeaders::checkedAddress(message.fromAddress) + '>';
        recipients_ = curl_slist_append(
            nullptr, ('<' + MailHeaders::checkedAddress(message.to) + '>').constData());
        sender_ = message.fromAddress;
        recipient_ = message.to;
        addHeader("Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1());
        addHeader("Message-ID: " + MailHeaders::messageId(message.fromAddress));
        addHeader("From: " + MailHeaders::mailbox(message.fromName, message.fromAddress));
        addHeader("To: " + MailHeaders::mailbox(QString(), message.to));
        addHeader("Subject: " + MailHeaders::encodedText(message.subject));
        buildBody(message);
        curl_easy_setopt(handle_.get(), CURLOPT_MAIL_FROM, fromAddress_.constData());
        curl_easy_setopt(handle_.get(), CURLOPT_MAIL_RCPT, recipients_);
        curl_easy_setopt(handle_.get(), CURLOPT_HTTPHEADER, headers_);
        curl_easy_setopt(handle_.get(), CURLOPT_MIMEPOST, mime_);
    }

    // Stops once connected (and switched to TLS when required) instead of sending.
    void connectOnly() { curl_easy_setopt(handle_.get(), CURLOPT_CONNECT_ONLY, 1L); }

    // que tells the user what is going on while it runs.
    void perform(const QString &que)
    {
        errorText_[0] = '\0';
        const auto code = static_cast<CURLcode>(guard_.perform(que));
        if (code == CURLE_OK)
            return;
        if (guard_.cancelled())
            throw ESmtpError(ESmtpError::Fase::Cancelado, guard_.failure(code));
        const bool connected = greeted_ && !isTlsFailure(code);
        throw ESmtpError(connected ? ESmtpError::Fase::Envio : ESmtpError::Fase::Conexion,
                         failureOf(code));
    }

private:
    void connectTo(const MailSettings &settings)
    {
        curl_easy_setopt(handle_.get(), CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle_.get(), CURLOPT_PROTOCOLS_STR, "smtp");
        curl_easy_setopt(handle_.get(), CURLOPT_PROXY, "");
        curl_easy_setopt(handle_.get(), CURLOPT_ERRORBUFFER, errorText_);
        curl_easy_setopt(handle_.get(), CURLOPT_URL, urlOf(settings).constData());
        // The trace keeps the server's refusals and the verbs of the client's commands only: the
        // rest of the client's lines carry the credentials.
        curl_easy_setopt(handle_.get(), CURLOPT_DEBUGFUNCTION, keepServerReply);
        curl_easy_setopt(handle_.get(), CURLOPT_DEBUGDATA, this);
        curl_easy_setopt(handle_.get(), CURLOPT_VERBOSE, 1L);
        if (sendsCredentials_) {
            curl_easy_setopt(handle_.get(), CURLOPT_USERNAME, settings.usuario.toUtf8().constData());
            curl_easy_setopt(handle_.get(), CURLOPT_PASSWORD, settings.password.toUtf8().constData());
        }
        curl_easy_setopt(handle_.get(), CURLOPT_USE_SSL,
                         requiresTls_ ? long(CURLUSESSL_ALL) : long(CURLUSESSL_TRY));
        verifyCertificates();
    }

    // The broken limit, else what went wrong in Spanish with the server's refusal, or
    // libcurl's explanation, as the detail.
    QString failureOf(CURLcode code) const
    {
        const QString limit = guard_.failure(code);
        if (!limit.isEmpty())
            return limit;
        if (code == CURLE_USE_SSL_FAILED)
            return sendsCredentials_
                       ? QStringLiteral("El servidor SMTP no ofrece STARTTLS: el usuario y la "
                                        "contraseña no se envían por una conexión sin cifrar")
                       : QStringLiteral("El servidor SMTP no ofrece STARTTLS y la configuración "
                                        "requiere una conexión cifrada");
        const CurlFailure failure(handle_.get(), code, errorText_);
        if (refusal_.isEmpty())
            return CurlFailure::withDetail(failure.sentence(servidor_), failure.detail());
        return CurlFailure::withDetail(refusalSentence(failure), QString::fromUtf8(refusal_));
    }

    // What the server's refusal turned down: the size, the recipient, the sender or the message.
    QString refusalSentence(const CurlFailure &failure) const
    {
        if (refusal_.startsWith("552") || refusal_.contains(" 5.3.4"))
            return QStringLiteral("El mensaje es demasiado grande para %1").arg(servidor_);
        if (lastCommand_ == "RCPT")
            return QStringLiteral("El destinatario %1 no fue aceptado por %2")
                .arg(recipient_, servidor_);
        if (lastCommand_ == "MAIL")
            return QStringLiteral("El remitente %1 no fue aceptado por %2").arg(sender_, servidor_);
        if (lastCommand_ == "DATA")
            return QStringLiteral("El mensaje no fue aceptado por %1").arg(servidor_);
        return failure.sentence(servidor_);
    }

    static int portOf(const MailSettings &settings)
    {
        constexpr int kSmtpPort = 25;
        const int port = settings.numero_puerto();
        return port > 0 ? port : kSmtpPort;
    }

    // The host as typed can only name a host: anything else makes the address invalid.
    static QByteArray urlOf(const MailSettings &settings)
    {
        QUrl url;
        url.setScheme(QStringLiteral("smtp"));
        url.setHost(settings.host.trimmed(), QUrl::StrictMode);
        const int port = settings.numero_puerto();
        if (port > 0)
            url.setPort(port);
        if (!url.isValid() || url.host().isEmpty())
            throw ESmtpError(ESmtpError::Fase::Conexion,
                             QStringLiteral("Servidor SMTP no válido: \"%1\"").arg(settings.host));
        return url.toEncoded();
    }

    void verifyCertificates()
    {
        try {
            verifico_certificados(handle_.get());
        } catch (const std::runtime_error &error) {
            throw ESmtpError(ESmtpError::Fase::Conexion, QString::fromStdString(error.what()));
        }
    }

    static int keepServerReply(CURL *, curl_infotype type, char *data, size_t size, void *self)
    {
        auto *transfer = static_cast<SmtpTransfer *>(self);
        if (type == CURLINFO_HEADER_OUT)
            transfer->noteCommand(QByteArray(data, static_cast<qsizetype>(size)));
        if (type != CURLINFO_HEADER_IN)
            return 0;
        transfer->greeted_ = true;
        transfer->guard_.noteReply();
        const QByteArray reply = QByteArray(data, static_cast<qsizetype>(size)).trimmed();
        if (reply.startsWith('4') || reply.startsWith('5'))
            transfer->refusal_ = reply;
        return 0;
    }

    // A new command: the refusals of the ones before it no longer count.
    void noteCommand(const QByteArray &line)
    {
        const QByteArray verb = line.left(line.indexOf(' ')).trimmed().toUpper();
        if (!isSmtpVerb(verb))
            return;
        lastCommand_ = verb;
        refusal_.clear();
    }

    void addHeader(const QByteArray &line) { headers_ = curl_slist_append(headers_, line.constData()); }

    curl_mimepart *addTextPart(curl_mime *mime, const char *type, const QByteArray &text)
    {
        curl_mimepart *part = curl_mime_addpart(mime);
        curl_mime_data(part, text.constData(), static_cast<size_t>(text.size()));
        curl_mime_type(part, type);
        curl_mime_encoder(part, "quoted-printable");
        return part;
    }

    // multipart/mixed: the plain-text and HTML alternatives, then the attachments.
    void buildBody(const MailMessage &message)
    {
        mime_ = curl_mime_init(handle_.get());
        curl_mime *alternatives = curl_mime_init(handle_.get());
        addTextPart(alternatives, "text/plain; charset=utf-8", "\r\n");
        const QByteArray htmlType = "text/html; charset=" + charsetOf(message.htmlBody);
        addTextPart(alternatives, htmlType.constData(), message.htmlBody);
        curl_mimepart *body = curl_mime_addpart(mime_);
        curl_mime_subparts(body, alternatives);
        curl_mime_type(body, "multipart/alternative");
        for (const MailMessage::Attachment &attachment : message.attachments)
            addAttachment(attachment);
    }

    void addAttachment(const MailMessage::Attachment &attachment)
    {
        curl_mimepart *part = curl_mime_addpart(mime_);
        curl_mime_filedata(part, attachment.file.toLocal8Bit().constData());
        if (!attachment.name.isEmpty())
            curl_mime_filename(part, attachment.name.toUtf8().constData());
        curl_mime_type(part, attachment.type.constData());
        curl_mime_encoder(part, "base64");
    }

    bool sendsCredentials_;
    bool requiresTls_;
    QString servidor_;  // the server as the error sentences name it
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{checked(newHandle()),
                                                                curl_easy_cleanup};
    CurlTransferGuard guard_{handle_.get()};
    curl_mime *mime_ = nullptr;
    curl_slist *headers_ = nullptr;
    curl_slist *recipients_ = nullptr;
    QByteArray fromAddress_;
    QString sender_;
    QString recipient_;
    char errorText_[CURL_ERROR_SIZE] = {};
    bool greeted_ = false;
    QByteArray lastCommand_;  // the verb of the client's last command
    QByteArray refusal_;      // the server's refusal of that command
};

}  // namespace

SmtpSender::SmtpSender(MailSettings settings) : settings_(std::move(settings)) {}

void SmtpSender::envio(const MailMessage &message) const
{
    SmtpTransfer transfer(settings_);
    transfer.setMessage(message);
    transfer.perform(QStringLiteral("Enviando el mensaje a %1").arg(message.to));
}

bool SmtpSender::pruebo_conexion() const
{
    try {
        SmtpTransfer transfer(settings_);
        transfer.connectOnly();
        transfer.perform(QStringLiteral("Probando la conexión con %1").arg(settings_.host));
        return true;
    } catch (const ESmtpError &) {
        return false;
    }
}
