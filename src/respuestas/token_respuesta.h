#pragma once

#include <QByteArray>
#include <QString>

// The signed token of a manager's answer link: which quotation, which manager, which approval
// request (the request's date as the log stores it) and when the link was issued, signed with
// HMAC-SHA-256 under the installation's secret. A token names one request: a new request of the
// same quotation makes the old links useless.
class TokenRespuesta
{
public:
    struct Datos
    {
        int codigo = 0;
        int usuario = -1;
        QString pedido;      // the request's date, "yyyyMMddHHnn"
        qint64 emitido = 0;  // seconds since 1970-01-01 UTC

        bool operator==(const Datos &) const = default;
    };

    enum class Falla { Ninguna, Malformado, Firma, Vencido };

    // The secret must hold at least 32 bytes; a shorter one raises std::invalid_argument.
    TokenRespuesta(QByteArray secreto, int dias_validez);

    QString firmo(const Datos &datos) const;
    // Checks the token's form, signature and age at `ahora`; fills `datos` when valid.
    Falla verifico(const QString &token, qint64 ahora, Datos &datos) const;
    // The anti-forgery value of the answer page shown for the token; only this installation can
    // make it, so a form posted from elsewhere cannot carry it.
    QString valor_formulario(const QString &token) const;
    bool formulario_valido(const QString &token, const QString &valor) const;

    // The longest token accepted.
    static constexpr int kLargoMaximo = 256;
    // The shortest secret taken.
    static constexpr qsizetype kLargoMinimoSecreto = 32;

private:
    QByteArray firma(const QByteArray &texto) const;
    static bool leo_datos(const QByteArray &texto, Datos &datos);

    QByteArray secreto_;
    int dias_validez_;
};
