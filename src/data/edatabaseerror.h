#pragma once

#include <QString>

#include <stdexcept>

// A database error, carrying the driver's text.
class EDatabaseError : public std::runtime_error
{
public:
    explicit EDatabaseError(const QString &message);
    const QString &message() const { return message_; }

private:
    QString message_;
};
