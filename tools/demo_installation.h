#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

// A self-contained demo installation in one folder: SQLite databases holding the demo data and
// the security data (in COTI), odbc.ini naming them (COTI, DUA, ADUANA; CONTAB uses DUA), the
// settings root with system/DUA.ini pointing at the templates, a copy of the templates, and
// demo.env with the environment the program needs. demo.env is written last, so it marks a
// complete installation: when it exists nothing is changed.
class DemoInstallation
{
public:
    DemoInstallation(const QString &directory, QString sourceDir);

    // Creates the installation; false when it was complete already. Raises SetupError.
    bool create();
    // One line per database loaded by the last create().
    const QStringList &messages() const { return messages_; }

    QString odbcIniPath() const;
    QString settingsRoot() const;
    QString templatesPath() const;
    QString envFilePath() const;

private:
    QString databaseFile(const QString &alias) const;
    void writeOdbcIni() const;
    void writeSystemSettings() const;
    void writeInstallationSecret() const;
    void copyTemplates() const;
    void loadDatabases();
    void prepareSecurity();
    void writeEnvFile() const;

    QDir dir_;
    QString sourceDir_;
    QStringList messages_;
};
