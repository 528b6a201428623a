#pragma once

#include <QString>

#include <stdexcept>

// An HTTP(S) request that got no whole answer: unreachable host, refused certificate, broken
// proxy, a server that stopped answering, an answer past the size limit, or the user cancelled.
class EHttpError : public std::runtime_error
{
public:
    explicit EHttpError(const QString &message);
    const QString &message() const { return message_; }

private:
    QString message_;
};
