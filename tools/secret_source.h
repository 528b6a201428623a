#pragma once

#include <QString>

// Where a password of the set-up comes from, never the command line: the file named by an
// option (its first line), else an environment variable, else the terminal, without echo.
class SecretSource
{
public:
    SecretSource(QString file, const char *environmentVariable, QString prompt);

    // The password; raises SetupError, in Spanish, when the file cannot be read, the password
    // is empty, or none was given and there is no terminal to ask on.
    QString read() const;
    // Whether a file or the environment variable gives one (the terminal is not asked).
    bool given() const;

private:
    QString fromFile() const;
    QString fromTerminal() const;

    QString file_;
    const char *environmentVariable_;
    QString prompt_;
};
