/*
 * Reads the run's database aliases from the program's arguments, then from an INI file named by
 * one of them. Switches are applied in order, so a repeated switch keeps its last value. The INI
 * file is read only after all switches, so its section ALIAS replaces what they set.
 */
#include "startup_aliases.h"

#include "settings_store.h"
#include "texto.h"

#include <utility>

StartupAliases StartupAliases::fromArguments(const QStringList &arguments)
{
    StartupAliases aliases;
    for (const QString &argument : arguments) {
        // Arguments after the first empty one are ignored.
        if (argument.isEmpty())
            break;
        aliases.readSwitch(argument);
    }
    if (!aliases.iniFile.isEmpty())
        aliases.readIniFile();
    return aliases;
}

void StartupAliases::readSwitch(const QString &argument)
{
    static const std::pair<const char *, QString StartupAliases::*> aliasSwitches[] = {
        {"/ALIAS_COTI", &StartupAliases::coti},
        {"/ALIAS_DUA", &StartupAliases::dua},
        {"/ALIAS_CONTAB", &StartupAliases::contab},
        {"/ALIAS_GENERAL", &StartupAliases::general},
    };
    // Switch names and alias values are compared and stored in upper case, so "/alias_coti=prueba"
    // sets coti to "PRUEBA".
    const QString upper = argument.toUpper();
    const QString name = doy_parte(upper, 1, u'=');
    // File names are case-sensitive on this system: the path keeps the case it was given in.
    if (name == QLatin1String("/INIFILE"))
        iniFile = doy_parte(argument, 2, u'=');
    for (const auto &[switchName, field] : aliasSwitches) {
        if (name == QLatin1String(switchName))
            this->*field = doy_parte(upper, 2, u'=');
    }
}

void StartupAliases::readIniFile()
{
    static const std::pair<const char *, QString StartupAliases::*> keys[] = {
        {"DUA", &StartupAliases::dua},
        {"COTI", &StartupAliases::coti},
        {"CONTAB", &StartupAliases::contab},
        {"CAJA_GENERALES", &StartupAliases::general},
    };
    // Each of the four fields is overwritten with what leo_ini gives for its key. The key for
    // general is CAJA_GENERALES.
    for (const auto &[key, field] : keys)
        this->*field = leo_ini(iniFile, QStringLiteral("ALIAS"), QLatin1String(key));
}
