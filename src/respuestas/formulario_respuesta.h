#pragma once

#include <QByteArray>
#include <QString>

// The answer form as a manager's browser posts it (application/x-www-form-urlencoded): the
// link's token, the page's anti-forgery value, the decision ("A" accept, "R" reject), an
// optional non-acceptance code and a comment. Anything else in the form is ignored; a field
// given twice, text that is not UTF-8, control characters or sizes beyond the bounds make the
// form invalid.
class FormularioRespuesta
{
public:
    static constexpr qsizetype kLargoMaximoCuerpo = 16 * 1024;
    static constexpr qsizetype kLargoMaximoComentario = 2000;
    static constexpr qsizetype kLargoMaximoMotivo = 20;

    // Reads the form; false with the reason, in Spanish, in `error`.
    bool leo(const QByteArray &cuerpo, QString &error);

    QString token;
    QString valor_formulario;
    bool acepta = false;
    QString motivo;
    QString comentario;

private:
    bool asigno(const QString &nombre, const QString &valor, QString &error);
};
