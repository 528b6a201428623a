#pragma once

#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

class QCoreApplication;

// The command line of a set-up tool: its own options plus --help and --source (the folder
// holding db/ and templates/, found as DataDirectory says when not given). Messages go to
// stderr prefixed with the tool's name.
class ToolCommandLine
{
public:
    ToolCommandLine(QString toolName, const QString &description,
                    const QList<QCommandLineOption> &options);

    // False, after saying so with the help text, when one of the required options is missing.
    bool parse(const QCoreApplication &app, const QStringList &required);

    bool isSet(const QString &name) const { return parser_.isSet(name); }
    QString value(const QString &name) const { return parser_.value(name); }
    // The folder given, as it is; else the one found, raising SetupError when there is none.
    QString sourceDir() const;

    // Reports a failure; returns the exit code for it.
    int fail(const QString &message) const;

private:
    QString toolName_;
    QCommandLineParser parser_;
};
