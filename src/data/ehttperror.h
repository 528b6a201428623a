#pragma once

#include <QString>

#include <stdexcept>

// An HTTP(S) request that got no answer: unreachable host, refused certificate, broken proxy.
class EHttpError : public std::runtime_error
{
public:
    explicit EHttpError(const QString &message);
    const QString &message() const { return message_; }

private:
    QString message_;
};
