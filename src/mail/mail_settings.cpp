/*
 * Reads and writes every field through one table of key names and member pointers, so leo and
 * grabo always cover the same keys of the same section and file.
 */
#include "mail_settings.h"

#include "settings_store.h"

namespace {

const QString kArchivo = QStringLiteral("DUA.ini");
const QString kSeccion = QStringLiteral("COTIZACION");

struct Clave
{
    const char *nombre;
    QString MailSettings::*campo;
};

const Clave kClaves[] = {
    {"HOST", &MailSettings::host},       {"UserName", &MailSettings::usuario},
    {"Password", &MailSettings::password}, {"Port", &MailSettings::puerto},
    {"Login", &MailSettings::login},     {"Replyto", &MailSettings::copia},
    {"html", &MailSettings::dir_html}, {"Remitente", &MailSettings::remitente},
};

}  // namespace

MailSettings MailSettings::leo()
{
    MailSettings settings;
    for (const Clave &clave : kClaves)
        settings.*clave.campo = leo_config(kArchivo, kSeccion, QString::fromLatin1(clave.nombre));
    return settings;
}

void MailSettings::grabo() const
{
    for (const Clave &clave : kClaves)
        grabo_config(kArchivo, kSeccion, QString::fromLatin1(clave.nombre), this->*clave.campo);
}

int MailSettings::numero_puerto() const
{
    const QString texto = puerto.trimmed();
    qsizetype digitos = 0;
    // Takes at most five leading digits: "587 (tls)" gives 587, "123456" gives 12345, and text
    // without a leading digit gives 0.
    while (digitos < texto.size() && digitos < 5 && texto.at(digitos) >= u'0' && texto.at(digitos) <= u'9')
        ++digitos;
    return texto.left(digitos).toInt();
}
