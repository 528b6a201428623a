/*
 * Holds a desktop mail message and hands it as a draft to the chosen mail program. The choice is
 * saved by program name under "MailClient" and read back when the client is built.
 */
#include "tmail_client.h"

#include "desktop_actions.h"
#include "item_list.h"
#include "mensajes.h"
#include "settings_store.h"

namespace {

const QString kMailClient = QStringLiteral("MailClient");

}  // namespace

TMailClient *MailClient = nullptr;

TMailClient::TMailClient() : FMailClients(programas_de_correo())
{
    const qsizetype elegido = FMailClients.indexOf(leo_registro(kMailClient));
    // A saved program no longer listed falls back to the first; with none listed the index is -1,
    // which Send reports.
    fClientIndex = elegido >= 0 ? int(elegido) : (FMailClients.isEmpty() ? -1 : 0);
}

void TMailClient::Clear()
{
    AttachmentFiles.Clear();
    Body.clear();
    MailTo.Clear();
    MailCC.Clear();
    MailBCC.Clear();
}

void TMailClient::Cargo_Combo_Programas(ItemList &Combo) const
{
    Combo.clear();
    for (const QString &programa : FMailClients)
        Combo.add(programa);
    Combo.currentIndex = fClientIndex;
}

void TMailClient::elijo_programa(int indice)
{
    fClientIndex = indice;
    // An out-of-range index is kept but not saved, so Send refuses it.
    if (indice >= 0 && indice < FMailClients.size())
        grabo_registro(kMailClient, FMailClients.at(indice));
}

bool TMailClient::Send()
{
    if (fClientIndex < 0 || fClientIndex >= FMailClients.size()) {
        mensaje_error(QStringLiteral(
            "Falta definir el cliente de correo a utilizar (Outlook, Hotmail, Thunderbird, etc)"));
        return false;
    }
    const QString programa = FMailClients.at(fClientIndex);
    const bool enviado = redacto_correo(programa, borrador()).succeeded;
    // Outlook counts as not sent even when the draft opened.
    return enviado && !programa.toUpper().contains(QStringLiteral("OUTLOOK"));
}

MailDraft TMailClient::borrador() const
{
    // Body lines are joined with CRLF.
    return MailDraft{Subject, Body.join(QStringLiteral("\r\n")), MailTo.items(), MailCC.items(),
                     MailBCC.items(), AttachmentFiles.items()};
}
