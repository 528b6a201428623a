/*
 * Opens the four database connections of a run, then the shared model objects and the mail client,
 * publishing each through its global pointer. FormCreate does this in order and returns false at
 * the first failure. The connections and objects are owned here, so the destructor clears the
 * globals before they are freed.
 */
#include "tt.h"

#include "dbconn.h"
#include "edatabaseerror.h"
#include "globales.h"
#include "installation_settings.h"
#include "mensajes.h"
#include "objetos_globales.h"
#include "settings_store.h"
#include "startup_aliases.h"
#include "tmail_client.h"

#include <utility>

// One connection to open: the global that publishes it, its alias, the connection's name and the
// name shown when connecting fails.
struct Tt::BaseDeDatos
{
    DBConn **global;
    QString alias;
    QString nombre_conexion;
    QString nombre_en_mensaje;
};

Tt::Tt(QStringList arguments, QWidget *parent)
    : QWidget(parent)
    , arguments_(std::move(arguments))
{
    setObjectName(QStringLiteral("t"));
    setWindowTitle(QStringLiteral("Tablas"));
}

Tt::~Tt()
{
    // Members are destroyed after this body runs, so the globals are cleared first and never point
    // at freed objects.
    MailClient = nullptr;
    DbCoti = DbDua = DbContab = DbAduana = nullptr;
}

bool Tt::FormCreate()
{
    // The aliases come from the arguments and from the INI file they name.
    if (!conecto_bases(StartupAliases::fromArguments(arguments_)))
        return false;
    if (!creo_objetos_globales_o_informo())
        return false;
    // The mail client and dir_html are set only after the connections and the shared objects have
    // succeeded.
    cliente_correo_ = std::make_unique<TMailClient>();
    MailClient = cliente_correo_.get();
    dir_html = leo_config(QStringLiteral("DUA.ini"), QStringLiteral("COTIZACION"),
                          QStringLiteral("html"));
    return true;
}

// In this order; the first failure ends the start-up and the later ones are not attempted.
bool Tt::conecto_bases(const StartupAliases &aliases)
{
    // ADUANA's alias is fixed; no switch or INI key changes it.
    const BaseDeDatos bases[] = {
        {&DbCoti, aliases.coti, QStringLiteral("COTI_COTI"), QStringLiteral("COTI")},
        {&DbDua, aliases.dua, QStringLiteral("COTi_DUA"), QStringLiteral("DUA")},
        {&DbContab, aliases.contab, QStringLiteral("COTi_CONTAB"), QStringLiteral("CONTAB")},
        {&DbAduana, QStringLiteral("ADUANA"), QStringLiteral("COTi_ADUANA"),
         QStringLiteral("ADUANA")},
    };
    for (const BaseDeDatos &base : bases) {
        if (!conecto(base))
            return false;
    }
    return true;
}

bool Tt::conecto(const BaseDeDatos &base)
{
    // Each connection stays owned by conexiones_, and its global is set before Connect is tried.
    conexiones_.push_back(std::make_unique<DBConn>());
    *base.global = conexiones_.back().get();

    // Reset for each base, so no field of the previous base carries over. The user is always
    // sysdba, with the installation's admin password.
    ParametrosConexion = TDBParameters();
    ParametrosConexion.Alias = base.alias;
    ParametrosConexion.Username = QStringLiteral("sysdba");
    ParametrosConexion.Password = InstallationSettings::databaseAdminPassword();
    ParametrosConexion.Tipo = BDFireDac;
    if ((*base.global)->Connect(ParametrosConexion, base.nombre_conexion))
        return true;

    mensaje_error(QStringLiteral("No se pudo conectar a Base de Datos ") + base.nombre_en_mensaje
                  + QStringLiteral(" - Alias: ") + base.alias);
    return false;
}

// The shared model objects of the windows are created here, in order, on their connections.
// A database that lacks the tables the shared objects read cannot serve the program: its error
// is shown and the start-up fails.
bool Tt::creo_objetos_globales_o_informo()
{
    try {
        // Created after all four connections, which creo receives; only database errors are caught
        // here.
        objetos_globales_ = std::make_unique<ObjetosGlobales>();
        objetos_globales_->creo(DbCoti, DbDua, DbContab, DbAduana);
        return true;
    } catch (const EDatabaseError &error) {
        mensaje_error(error.message());
        return false;
    }
}
