#pragma once

#include "ini_file.h"
#include "system_data_sources.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// One shared installation as the administrator describes it: where its PostgreSQL server is,
// the names of its four databases, where its files are and what the command is to do.
struct InstallationTarget
{
    struct Database
    {
        QString alias;   // its ODBC data source
        QString layout;  // its layout in db/: "coti", "dua", "contab", "aduana"
        QString name;    // on the server
    };

    enum class Action
    {
        SetUp,        // create or complete the installation
        Check,        // report what is missing, change nothing
        Workstation,  // this workstation's data sources, then check the program starts
    };

    Action action = Action::SetUp;
    QString server = QStringLiteral("localhost");
    int port = 5432;
    QString serverLogin = QStringLiteral("postgres");
    QString serverPasswordFile;
    QString administratorPasswordFile;
    QString programPasswordFile;

    // Databases by alias.
    QString coti = QStringLiteral("cotizaciones");
    QString dua = QStringLiteral("dua");
    QString contab = QStringLiteral("contab");
    QString aduana = QStringLiteral("aduana");

    QString templatesDir = QStringLiteral("/usr/share/cotizaciones/templates");
    QString programPath = QStringLiteral("/usr/bin/cotizaciones");
    QString settingsGroup = QStringLiteral("cotizaciones");
    // The office's data the documents show, as [Instalacion] keys ("OficinaNombre", ...) and
    // their values; only those given.
    QList<QPair<QString, QString>> office;
    QString dataDir;  // holds db/; empty: found next to the executable or in the source tree
    int startSeconds = 60;

    static constexpr const char *kProgramLogin = "sysdba";

    QList<Database> databases() const;
    SystemDataSources::PostgresSource dataSource(const Database &database) const;
    // The keys of cotizaciones.ini, section "Instalacion", the set-up writes.
    QStringList installationKeys() const;
    // The settings files of the installation (cotizaciones.ini, DUA.ini).
    static QString installationSettingsPath();
    // Readable by root and by the members of the installation's group (the program's users,
    // who connect with its database password and sign answer links with its secret).
    static IniFile::Access settingsAccess(const QString &group);
    static QString mailSettingsPath();
};
