#include "smtp_sender.h"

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
          requiresTls_(settings.requiere_tls() || sendsCredentials_)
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
        addHeader("Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1());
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
        const QString limit = guard_.failure(code);
        const QString detail = !limit.isEmpty() ? limit : explanationOf(code);
        const bool connected = greeted_ && !isTlsFailure(code);
        if (!connected)
            throw ESmtpError(ESmtpError::Fase::Conexion, detail);
        throw ESmtpError(ESmtpError::Fase::Envio,
                         refusal_.isEmpty() || !limit.isEmpty() ? detail : QString::fromUtf8(refusal_));
    }

private:
    void connectTo(const MailSettings &settings)
    {
        curl_easy_setopt(handle_.get(), CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle_.get(), CURLOPT_PROTOCOLS_STR, "smtp");
        curl_easy_setopt(handle_.get(), CURLOPT_PROXY, "");
        curl_easy_setopt(handle_.get(), CURLOPT_ERRORBUFFER, errorText_);
        curl_easy_setopt(handle_.get(), CURLOPT_URL, urlOf(settings).constData());
        // The trace keeps the server's refusals only: the client's lines carry the credentials.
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

    QString explanationOf(CURLcode code) const
    {
        if (code == CURLE_USE_SSL_FAILED)
            return sendsCredentials_
                       ? QStringLiteral("El servidor SMTP no ofrece STARTTLS: el usuario y la "
                                        "contraseña no se envían por una conexión sin cifrar")
                       : QStringLiteral("El servidor SMTP no ofrece STARTTLS y la configuración "
                                        "requiere una conexión cifrada");
        return errorText_[0] != '\0' ? QString::fromUtf8(errorText_)
                                     : QString::fromUtf8(curl_easy_strerror(code));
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
        if (type != CURLINFO_HEADER_IN)
            return 0;
        auto *transfer = static_cast<SmtpTransfer *>(self);
        transfer->greeted_ = true;
        transfer->guard_.noteReply();
        const QByteArray reply = QByteArray(data, static_cast<qsizetype>(size)).trimmed();
        if (reply.startsWith('4') || reply.startsWith('5'))
            transfer->refusal_ = reply;
        return 0;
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

    // multipart/mixed: the plain-text and HTML alternatives, then the attachment.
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
        if (message.attachmentFile.isEmpty())
            return;
        curl_mimepart *attachment = curl_mime_addpart(mime_);
        curl_mime_filedata(attachment, message.attachmentFile.toLocal8Bit().constData());
        curl_mime_type(attachment, "text/html");
        curl_mime_encoder(attachment, "base64");
    }

    bool sendsCredentials_;
    bool requiresTls_;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{checked(newHandle()),
                                                                curl_easy_cleanup};
    CurlTransferGuard guard_{handle_.get()};
    curl_mime *mime_ = nullptr;
    curl_slist *headers_ = nullptr;
    curl_slist *recipients_ = nullptr;
    QByteArray fromAddress_;
    char errorText_[CURL_ERROR_SIZE] = {};
    bool greeted_ = false;
    QByteArray refusal_;  // the server's last refusal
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
