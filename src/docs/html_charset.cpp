/*
 * Makes an HTML text declare UTF-8. A meta charset found in its first 1024 characters keeps its
 * tag and has only its value replaced. Otherwise a meta charset tag is inserted right after the
 * opening head tag found there, or at the very start.
 */
#include "html_charset.h"

#include <QRegularExpression>

namespace {

// Browsers look for the declaration within the first 1024 bytes of a document.
constexpr qsizetype kDeclarationWindow = 1024;

const QString kUtf8 = QStringLiteral("utf-8");
const QString kMetaCharset = QStringLiteral("<meta charset=\"utf-8\">");

const QRegularExpression &declaredCharset()
{
    static const QRegularExpression expression(
        QStringLiteral("<meta\\b[^>]*?charset\\s*=\\s*[\"']?\\s*([^\"'\\s/>;]+)"),
        QRegularExpression::CaseInsensitiveOption);
    return expression;
}

const QRegularExpression &openingHead()
{
    static const QRegularExpression expression(QStringLiteral("<head\\b[^>]*>"),
                                               QRegularExpression::CaseInsensitiveOption);
    return expression;
}

} // namespace

QString HtmlCharset::declareUtf8(const QString &html)
{
    const QString start = html.left(kDeclarationWindow);
    QString result = html;
    const QRegularExpressionMatch charset = declaredCharset().match(start);
    if (charset.hasMatch())
        return result.replace(charset.capturedStart(1), charset.capturedLength(1), kUtf8);
    const QRegularExpressionMatch head = openingHead().match(start);
    // With no head tag in the window, the tag goes at position 0, ahead of any doctype.
    return result.insert(head.hasMatch() ? head.capturedEnd() : 0, kMetaCharset);
}
