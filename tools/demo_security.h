#pragma once

#include <QString>

// The security data of the demo installation, in the quotation database (the switch names that
// same data source as the security database): the switch on, the security tables at the current
// level with the administrator, the program registered at its executable's path and granted to
// "Cotizadores" and "Gerencia", and the demo staff with their passwords in the stored form.
// "dmartinez" belongs to "Operaciones", which is not granted the program. The roles (what each
// group may do in the program) come from the program's security definition.
class DemoSecurity
{
public:
    struct Usuario
    {
        const char *login;
        const char *password;
        const char *nombre;
        const char *mail;
        int grupo;
    };

    // The demo staff in id order (ids 1 to 5).
    static const Usuario usuarios[5];

    // Raises SetupError when the data source cannot be opened.
    static void prepare(const QString &alias, const QString &programPath);
    // Loads the program's security definition with the initial grants of "Cotizadores",
    // "Gerencia" and "Administradores"; what was loaded, in one line, empty when the data
    // source held it all already. Raises SetupError.
    static QString loadRoles(const QString &alias, const QString &definitionPath);
};
