/*
 * Tests TMailClient, which hands a draft to a desktop mail program instead of sending it itself.
 * Recipient and attachment lists tidy what they are given; the chosen program is kept under the
 * "MailClient" stored setting and read back by a new client; Send passes the draft to the
 * recording desktop or, without programs, reports an error to the recording message sink. SetUp
 * blanks the stored choice so each test starts without one.
 */
#include "item_list.h"
#include "recording_desktop.h"
#include "recording_message_sink.h"
#include "settings_store.h"
#include "tmail_client.h"

#include <gtest/gtest.h>

namespace {

// Joins address and name as "email|name" so one comparison checks both.
QStringList direcciones(const QList<TRecipient> &recipients)
{
    QStringList textos;
    for (const TRecipient &recipient : recipients)
        textos << recipient.email + QLatin1Char('|') + recipient.name;
    return textos;
}

}  // namespace

class TMailClientTest : public ::testing::Test
{
protected:
    // Clears the program choice an earlier test may have stored.
    void SetUp() override { grabo_registro(QStringLiteral("MailClient"), QString()); }

    RecordingDesktop desktop;
    RecordingMessageSink mensajes;
};

TEST_F(TMailClientTest, RecipientsAreTrimmedAndNamedByTheirAddressWhenUnnamed)
{
    TRecipients recipients;
    // Addresses are trimmed, a blank address is dropped even with a name, and an unnamed recipient
    // takes its address as name.
    recipients.AddMail(QStringLiteral("  ana@aduana.test \t"), QString());
    recipients.AddMail(QStringLiteral("   "), QStringLiteral("Nadie"));
    recipients.AddMail(QStringLiteral("luis@aduana.test"), QStringLiteral(" Luis Gómez "));
    TAttachments attachments;
    // With no display name the attachment shows its path.
    attachments.AddAttachment(QStringLiteral("/tmp/coti.HTML"), QString());

    EXPECT_EQ(direcciones(recipients.items()),
              (QStringList{QStringLiteral("ana@aduana.test|ana@aduana.test"),
                           QStringLiteral("luis@aduana.test|Luis Gómez")}));
    EXPECT_EQ(attachments.items().first().displayName, QStringLiteral("/tmp/coti.HTML"));
}

TEST_F(TMailClientTest, TheChosenProgramIsKeptAndGetsTheWholeMessage)
{
    desktop.setMailPrograms({QStringLiteral("Thunderbird"), QStringLiteral("Microsoft Outlook")});
    TMailClient client;
    // Without a stored choice the first program is selected.
    EXPECT_EQ(client.ClientIndex(), 0);
    client.elijo_programa(1);
    // A new client reads the choice the first one stored.
    TMailClient reabierto;
    ItemList combo;
    reabierto.Cargo_Combo_Programas(combo);
    EXPECT_EQ(combo.currentIndex, 1);

    reabierto.Subject = QStringLiteral("Cotización");
    reabierto.Body = {QStringLiteral("Hola"), QStringLiteral("Adjunto la cotización")};
    reabierto.MailTo.AddMail(QStringLiteral("a@acme.test"), QString());
    reabierto.MailCC.AddMail(QStringLiteral("c@acme.test"), QStringLiteral("Copia"));
    reabierto.MailBCC.AddMail(QStringLiteral("o@acme.test"), QString());
    EXPECT_FALSE(reabierto.Send());  // Outlook: the user sends from the program
    reabierto.elijo_programa(0);
    // Both sends reach the desktop, first through Outlook and then Thunderbird, as the recorded
    // paths show.
    EXPECT_TRUE(reabierto.Send());

    EXPECT_EQ(desktop.paths(RecordingDesktop::Action::Mail),
              (QStringList{QStringLiteral("Microsoft Outlook"), QStringLiteral("Thunderbird")}));
    // The last draft is the one sent through Thunderbird.
    const MailDraft &borrador = desktop.drafts().constLast();
    EXPECT_EQ(borrador.subject, QStringLiteral("Cotización"));
    // Body lines are joined with CR/LF.
    EXPECT_EQ(borrador.body, QStringLiteral("Hola\r\nAdjunto la cotización"));
    EXPECT_EQ(direcciones(borrador.cc), QStringList{QStringLiteral("c@acme.test|Copia")});
    EXPECT_EQ(direcciones(borrador.bcc), QStringList{QStringLiteral("o@acme.test|o@acme.test")});
    // Clear empties recipients and body but keeps the subject.
    reabierto.Clear();
    EXPECT_TRUE(reabierto.MailTo.items().isEmpty() && reabierto.Body.isEmpty());
    EXPECT_EQ(reabierto.Subject, QStringLiteral("Cotización"));
}

TEST_F(TMailClientTest, WithoutMailProgramsNothingIsSent)
{
    TMailClient client;

    // No mail programs are set on the desktop, so Send fails with an error message and no draft.
    EXPECT_FALSE(client.Send());
    EXPECT_EQ(mensajes.texts(RecordingMessageSink::Kind::Error),
              QStringList{QStringLiteral(
                  "Falta definir el cliente de correo a utilizar (Outlook, Hotmail, Thunderbird, etc)")});
    EXPECT_TRUE(desktop.drafts().isEmpty());
}
