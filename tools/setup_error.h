#pragma once

#include <QString>

#include <stdexcept>

// A failure of the database set-up tools, with a message for the person running them.
class SetupError : public std::runtime_error
{
public:
    explicit SetupError(const QString &message);
    const QString &message() const { return message_; }

private:
    QString message_;
};
