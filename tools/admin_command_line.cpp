/*
 * Builds the tool's command-line parser and turns the parsed arguments into an InstallationTarget.
 * The constructor registers every option once. Defaults come from a default-constructed
 * InstallationTarget, so the help text and the values applied share one source. parse() is called
 * after construction: it processes the application's arguments, checks each value and copies it
 * into the target. Any value that is not acceptable stops the parse with a SetupError in Spanish
 * that quotes only a bounded prefix of the offending text. The office options come from one table,
 * used both to register them and to collect them.
 */
#include "admin_command_line.h"

#include "database_name.h"
#include "setup_error.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// Appends the default to the help text only when there is one, so options without a default (the
// password files, --datos, the office options) show no empty "Por omisión" sentence. The same
// default is handed to QCommandLineOption, so value() returns it when the option is absent.
QCommandLineOption valueOption(const char *name, const QString &description,
                               const char *valueName, const QString &defaultValue = {})
{
    const QString shown = defaultValue.isEmpty()
                              ? description
                              : description + QStringLiteral(" Por omisión: %1.").arg(defaultValue);
    return QCommandLineOption(QLatin1String(name), shown, QLatin1String(valueName), defaultValue);
}

// Accepts only 1..largest inclusive. Empty text, non-digits and numbers beyond int make toInt
// fail, and these raise the same error as 0 or a negative number. With largest 65535, "5432" gives
// 5432, while "0" and "70000" fail. Only the first 40 characters of bad text are quoted.
int wholeNumber(const QString &text, const QString &what, int largest)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    if (!ok || number < 1 || number > largest)
        throw SetupError(QStringLiteral("%1 \"%2\" no es un número entre 1 y %3")
                             .arg(what, text.left(40))
                             .arg(largest));
    return number;
}

// Host names and addresses, group and login names: letters, digits and a few separators.
QString plainName(const QString &text, const QString &what)
{
    // The first character cannot be '.', ':' or '-', so no accepted value starts with '-'. The
    // whole name is 1 to 253 characters, and empty text fails, so "--servidor=" is rejected rather
    // than taken as blank.
    static const QRegularExpression pattern(QStringLiteral(R"(^[A-Za-z0-9_][A-Za-z0-9_.:-]{0,252}$)"));
    if (!pattern.match(text).hasMatch())
        throw SetupError(QStringLiteral("%1 \"%2\" no es válido: use letras, dígitos, \".\", "
                                        "\"-\", \"_\" o \":\"")
                             .arg(what, text.left(80)));
    return text;
}

// A value written to a settings file: one line, no control characters.
QString settingValue(const QString &text, const QString &what)
{
    for (const QChar c : text) {
        // Other_Control covers line breaks, tabs and the other control characters, so one of them
        // anywhere rejects the whole value. Empty text passes.
        if (c.category() == QChar::Other_Control)
            throw SetupError(QStringLiteral("%1 no puede contener saltos de línea ni caracteres "
                                            "de control")
                                 .arg(what));
    }
    return text;
}

// Pairs an option name with the settings key its value is stored under and with its help text. The
// table below is read both by the constructor and by parse().
struct OfficeOption
{
    const char *option;
    const char *key;
    const char *description;
};

// The office's data, written to the installation's settings when missing.
constexpr OfficeOption officeOptions[] = {
    {"oficina-nombre", "OficinaNombre", "Nombre de la oficina."},
    {"oficina-direccion", "OficinaDireccion", "Dirección de la oficina."},
    {"oficina-cuit", "OficinaCuit", "Número de identificación tributaria de la oficina."},
    {"oficina-telefono", "OficinaTelefono", "Teléfono de la oficina."},
    {"oficina-correo", "OficinaCorreo", "Correo electrónico de la oficina."},
    {"oficina-logo", "OficinaLogo", "Imagen del logotipo de la oficina."},
};

}  // namespace

AdminCommandLine::AdminCommandLine()
{
    // Changing a default in InstallationTarget changes both the default shown in the help and the
    // default applied.
    const InstallationTarget defaults;
    parser_.setApplicationDescription(QStringLiteral(
        "Prepara la instalación compartida de Cotizaciones en un servidor PostgreSQL: las cuatro "
        "bases de datos, sus tablas, la seguridad y el administrador, los orígenes de datos ODBC "
        "del sistema y los ajustes de /etc/quorvanta. Volver a ejecutarlo solo agrega lo que "
        "falta.\n"
        "Con \"puesto\" escribe los orígenes de datos de esta estación de trabajo para una "
        "instalación existente y comprueba que el programa arranca.\n"
        "Las contraseñas nunca van en la línea de órdenes: se leen de un archivo (opciones "
        "--clave-*-archivo), de las variables COTIZACIONES_CLAVE_SERVIDOR, "
        "COTIZACIONES_CLAVE_ADMIN y COTIZACIONES_CLAVE_PROGRAMA, o se piden en la terminal."));
    parser_.addHelpOption();
    parser_.addPositionalArgument(QStringLiteral("puesto"),
                                  QStringLiteral("Preparar esta estación de trabajo."),
                                  QStringLiteral("[puesto]"));
    parser_.addOptions({
        QCommandLineOption(QStringLiteral("check"),
                           QStringLiteral("Informar qué falta o está desactualizado sin cambiar "
                                          "nada (estado 0: completa, 1: falta algo, 2: error).")),
        valueOption("servidor", QStringLiteral("Servidor PostgreSQL."), "HOST", defaults.server),
        valueOption("puerto", QStringLiteral("Puerto del servidor."), "PUERTO",
                    QString::number(defaults.port)),
        valueOption("usuario-servidor",
                    QStringLiteral("Usuario de PostgreSQL que puede crear bases de datos y "
                                   "usuarios."),
                    "USUARIO", defaults.serverLogin),
        valueOption("clave-archivo",
                    QStringLiteral("Archivo con la contraseña de ese usuario (o la variable "
                                   "COTIZACIONES_CLAVE_SERVIDOR)."),
                    "ARCHIVO"),
        valueOption("clave-admin-archivo",
                    QStringLiteral("Archivo con la contraseña del administrador de la seguridad, "
                                   "\"admin\" (o COTIZACIONES_CLAVE_ADMIN)."),
                    "ARCHIVO"),
        valueOption("clave-programa-archivo",
                    QStringLiteral("Archivo con la contraseña del usuario sysdba con que se "
                                   "conecta el programa (o COTIZACIONES_CLAVE_PROGRAMA); si no "
                                   "se da y la instalación no tiene una, se genera."),
                    "ARCHIVO"),
        valueOption("base-coti", QStringLiteral("Base de datos de las cotizaciones (COTI)."),
                    "NOMBRE", defaults.coti),
        valueOption("base-dua", QStringLiteral("Base de datos de los DUA (DUA)."), "NOMBRE",
                    defaults.dua),
        valueOption("base-contab", QStringLiteral("Base de datos de la contabilidad (CONTAB)."),
                    "NOMBRE", defaults.contab),
        valueOption("base-aduana",
                    QStringLiteral("Base de datos de referencia aduanera (ADUANA)."), "NOMBRE",
                    defaults.aduana),
        valueOption("plantillas", QStringLiteral("Carpeta de las plantillas."), "CARPETA",
                    defaults.templatesDir),
        valueOption("programa",
                    QStringLiteral("Ruta del programa tal como lo ejecutan los puestos."), "RUTA",
                    defaults.programPath),
        valueOption("grupo",
                    QStringLiteral("Grupo del sistema cuyos miembros pueden leer los ajustes de "
                                   "la instalación (los usuarios del programa)."),
                    "GRUPO", defaults.settingsGroup),
        valueOption("datos",
                    QStringLiteral("Carpeta que contiene db/ (por omisión la instalada, "
                                   "/usr/share/cotizaciones)."),
                    "CARPETA"),
        valueOption("espera",
                    QStringLiteral("Segundos que puede tardar el arranque del programa (puesto)."),
                    "SEGUNDOS", QString::number(defaults.startSeconds)),
    });
    // Office options get no default, which lets parse() use isSet to tell whether the user gave
    // one.
    for (const OfficeOption &office : officeOptions)
        parser_.addOption(valueOption(office.option,
                                      QString::fromUtf8(office.description) +
                                          QStringLiteral(" Se agrega a los ajustes si falta."),
                                      "TEXTO"));
}

// Looks an option up by its long name; every name passed here is one registered in the
// constructor.
QString AdminCommandLine::value(const char *name) const
{
    return parser_.value(QLatin1String(name));
}

InstallationTarget AdminCommandLine::parse(const QCoreApplication &app)
{
    // As with any QCommandLineParser, process() itself prints and exits on --help or on an
    // argument it cannot parse, before any value is read.
    parser_.process(app);
    InstallationTarget target;
    const QStringList positional = parser_.positionalArguments();
    // At most one positional word is allowed, and it must be "puesto". For example, "puesto extra"
    // is rejected, with the words joined and cut to 80 characters.
    if (positional.size() > 1 ||
        (positional.size() == 1 && positional.first() != QLatin1String("puesto")))
        throw SetupError(QStringLiteral("Orden desconocida: %1").arg(positional.join(u' ').left(80)));
    // "puesto" wins over --check when both are given. With neither, the target keeps the action it
    // was constructed with.
    if (!positional.isEmpty())
        target.action = InstallationTarget::Action::Workstation;
    else if (parser_.isSet(QStringLiteral("check")))
        target.action = InstallationTarget::Action::Check;
    // Defaults go through the same checks as given values, because value() returns the registered
    // default when an option is absent.
    target.server = plainName(value("servidor"), QStringLiteral("El servidor"));
    target.port = wholeNumber(value("puerto"), QStringLiteral("El puerto"), 65535);
    target.serverLogin = plainName(value("usuario-servidor"), QStringLiteral("El usuario"));
    target.serverPasswordFile = value("clave-archivo");
    target.administratorPasswordFile = value("clave-admin-archivo");
    target.programPasswordFile = value("clave-programa-archivo");
    target.coti = DatabaseName::validated(value("base-coti"));
    target.dua = DatabaseName::validated(value("base-dua"));
    target.contab = DatabaseName::validated(value("base-contab"));
    target.aduana = DatabaseName::validated(value("base-aduana"));
    target.templatesDir = settingValue(value("plantillas"), QStringLiteral("--plantillas"));
    // The program path is copied without a check, while the templates folder only has to be free
    // of control characters.
    target.programPath = value("programa");
    target.settingsGroup = plainName(value("grupo"), QStringLiteral("El grupo"));
    // Only office options the user set are appended, in table order and keyed by their settings
    // name. A value given as empty still counts as set and is appended empty.
    for (const OfficeOption &office : officeOptions) {
        if (parser_.isSet(QLatin1String(office.option)))
            target.office.append(
                {QLatin1String(office.key),
                 settingValue(value(office.option), QStringLiteral("--") + QLatin1String(office.option))});
    }
    // Stays empty when --datos is not given; DataDirectory::locate then chooses the folder.
    target.dataDir = value("datos");
    // The start-up wait is limited to 1..3600 seconds.
    target.startSeconds = wholeNumber(value("espera"), QStringLiteral("La espera"), 3600);
    return target;
}
