#pragma once

#include <QString>
#include <QStringList>

// The database aliases of one run: the defaults, then the command line switches
// ("/ALIAS_COTI=...", "/ALIAS_DUA=...", "/ALIAS_CONTAB=...", "/ALIAS_GENERAL=...",
// "/INIFILE=..."), then the section "ALIAS" of the INI file, which wins when given.
class StartupAliases
{
public:
    QString coti = QStringLiteral("COTI");
    QString dua = QStringLiteral("DUA");
    QString contab = QStringLiteral("DUA");
    QString general;  // the cash programs' alias: read, opens no connection
    QString iniFile;

    // arguments: the program's arguments without the program itself.
    static StartupAliases fromArguments(const QStringList &arguments);

private:
    void readSwitch(const QString &argument);
    void readIniFile();
};
