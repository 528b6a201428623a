/*
 * Checks that MailSettings stored with grabo() come back unchanged through leo(), that blank
 * stored values are filled from the [COTIZACION] section of DUA.ini in the system settings
 * directory, and how numero_puerto() turns the port text into a number. The first two tests store
 * settings before reading them back; the third only builds settings in memory.
 */
#include "mail_settings.h"
#include "settings_location.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

TEST(MailSettingsTest, WrittenValuesReadBackAsTyped)
{
    // The password mixes a non-ASCII letter with '=', ';' and '#', characters that have meaning in
    // INI syntax, so reading it back shows they survive storage; login "0" is why requiere_tls()
    // must be false.
    const MailSettings written{QStringLiteral("smtp.aduana.test"), QStringLiteral("ana"),
                               QStringLiteral("clave é=;#"), QStringLiteral("587"),
                               QStringLiteral("0"), QStringLiteral("copia@aduana.test"),
                               QStringLiteral("/srv/plantillas"),
                               QStringLiteral("cotizaciones@aduana.test")};
    written.grabo();

    const MailSettings read = MailSettings::leo();
    EXPECT_EQ(read.host, written.host);
    EXPECT_EQ(read.usuario, written.usuario);
    EXPECT_EQ(read.password, written.password);
    EXPECT_EQ(read.puerto, written.puerto);
    EXPECT_EQ(read.login, written.login);
    EXPECT_FALSE(read.requiere_tls());
    EXPECT_EQ(read.copia, written.copia);
    EXPECT_EQ(read.dir_html, written.dir_html);
    EXPECT_EQ(read.remitente, written.remitente);
}

TEST(MailSettingsTest, EmptyValuesFallBackToTheSharedIniFile)
{
    // Storing a default MailSettings blanks every stored value, so leo() has nothing of its own
    // and must take HOST and login from the shared file.
    MailSettings{}.grabo();
    QDir().mkpath(SettingsLocation::systemDirectory());
    QFile ini(SettingsLocation::systemDirectory() + QStringLiteral("/DUA.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The section sets no port, so numero_puerto() reads 0, while login=1 turns on requiere_tls().
    ini.write("[COTIZACION]\r\nHOST=mail.dua.test\r\nlogin=1\r\n");
    ini.close();

    const MailSettings read = MailSettings::leo();
    // leo() has already copied the values, so the file can go before the checks and no later test
    // sees it.
    ini.remove();
    EXPECT_EQ(read.host, QStringLiteral("mail.dua.test"));
    EXPECT_TRUE(read.requiere_tls());
    EXPECT_EQ(read.numero_puerto(), 0);
}

TEST(MailSettingsTest, ThePortIsItsLeadingDigits)
{
    // Only leading digits count after leading blanks: " 25 smtp" gives 25, while "x25" starts with
    // a letter and gives 0, as does an empty text.
    const QList<QPair<QString, int>> cases{{QStringLiteral("2525"), 2525},
                                           {QStringLiteral(" 25 smtp"), 25},
                                           {QStringLiteral("x25"), 0},
                                           {QString(), 0}};
    for (const auto &[text, port] : cases) {
        MailSettings settings;
        settings.puerto = text;
        // The streamed text names the case that failed.
        EXPECT_EQ(settings.numero_puerto(), port) << text.toStdString();
    }
}
