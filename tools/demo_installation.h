#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

// A self-contained demo installation in one folder: SQLite databases holding the demo data and
// the security data (in COTI), odbc.ini naming them (COTI, DUA, ADUANA; CONTAB uses DUA), the
// settings root with system/DUA.ini pointing at the templates and at the demo's mail catcher,
// system/cotizaciones.ini with the answer service's secret and address, a copy of the
// templates, and demo.env with the environment the program, the mail catcher and the answer
// service need. demo.env is written last, so it marks a complete installation: when it exists
// only the settings it lacks are added.
class DemoInstallation
{
public:
    DemoInstallation(const QString &directory, QString sourceDir);

    static constexpr int kMailPort = 8025;
    static constexpr int kAnswerPort = 8089;

    // Creates the installation; false when it was complete already. Raises SetupError.
    bool create();
    // One line per database loaded and one for the settings added by the last create().
    const QStringList &messages() const { return messages_; }

    QString odbcIniPath() const;
    QString settingsRoot() const;
    QString templatesPath() const;
    QString envFilePath() const;
    // The mail catcher keeps each message there.
    QString mailPath() const;

private:
    QString databaseFile(const QString &alias) const;
    void writeOdbcIni() const;
    void writeSystemSettings() const;
    void writeAnswerLoopSettings();
    void copyTemplates() const;
    void loadDatabases();
    void prepareSecurity();
    void loadRoles();
    void useInstallation() const;
    void writeEnvFile() const;

    QDir dir_;
    QString sourceDir_;
    QStringList messages_;
};
