/*
 * Drives the security dialogs with scripted input and checks what they accept, what they refuse
 * and which errors they report. Each behaviour test creates a RecordingMessageSink to collect
 * error texts and a DialogScript. The script's callback runs once exec() has shown the dialog. It
 * types into child edits found by objectName, presses named buttons, and calls reject() itself
 * when a refusal leaves the dialog open, so exec() can return. Parameterized suites turn each row
 * of a case table into one test, named after the row's name field. The remaining tests check
 * titles, edit modes, focus order, layout fit and the version helper.
 */
#include "dialog_script.h"
#include "layout_checks.h"
#include "login_dialog.h"
#include "odbc_test_environment.h"
#include "recording_message_sink.h"
#include "settings_location.h"
#include "tfrm_activar_seguridad.h"
#include "tseg_cambiar_clave.h"
#include "version_programa.h"
#include "program_info.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using Kind = RecordingMessageSink::Kind;

// The sink records the exact message texts, and they are compared whole, so any change to a
// dialog's wording must be made here too.
const QString kMinimo = QStringLiteral("La Nueva contraseña no cumple minimo definido (6 caracteres)");
const QString kMaximo = QStringLiteral("La Nueva contraseña no cumple maximo definido (10 caracteres)");
const QString kAnterior = QStringLiteral("La Password anterior ingresada no es valida.");
const QString kConfirmacion = QStringLiteral(
    "La contraseña no se confirmo correctamente. Asegurese que la Contraseña y la confirmacion "
    "sean identicas");
const QString kIgual = QStringLiteral("La Nueva contraseña no puede ser igual a la anterior");

// One password change attempt: the length limits handed to the dialog, the three typed texts, the
// expected error (empty when the dialog must accept) and the objectName of the edit that must hold
// focus after a refusal.
struct PasswordChangeCase
{
    const char *name;
    int minimo;
    int maximo;
    const char *anterior;
    const char *nueva;
    const char *confirmacion;
    QString mensaje;  // empty: accepted
    // nullptr for accepted cases; it is read only when the dialog stayed open.
    const char *foco;
};

// The rows also pin the order of the checks. In length_before_old_password both the old password
// and the length are wrong, yet kMinimo is reported, so length is checked first. In
// same_as_old_unconfirmed the new text equals the old one, but the mismatched confirmation wins.
// wrong_old_password and confirmation_differs show that comparisons are case sensitive. Limits of
// 0 and 0 let even an empty password through.
const PasswordChangeCase passwordChangeCases[] = {
    {"five_below_minimum", 6, 10, "actual", "abcde", "abcde", kMinimo, "pass1"},
    {"eleven_above_maximum", 6, 10, "actual", "abcdefghijk", "abcdefghijk", kMaximo, "pass1"},
    {"six_accepted", 6, 10, "actual", "abcdef", "abcdef", {}, nullptr},
    {"ten_accepted", 6, 10, "actual", "abcdefghij", "abcdefghij", {}, nullptr},
    {"no_limits_empty_accepted", 0, 0, "actual", "", "", {}, nullptr},
    {"length_before_old_password", 6, 10, "wrong", "abc", "abc", kMinimo, "pass1"},
    {"wrong_old_password", 0, 0, "Actual", "nueva", "nueva", kAnterior, "pass_ant"},
    {"confirmation_differs", 0, 0, "actual", "nueva", "Nueva", kConfirmacion, "pass1"},
    {"same_as_old_after_confirmation", 0, 0, "actual", "actual", "actual", kIgual, "pass1"},
    {"same_as_old_unconfirmed", 0, 0, "actual", "actual", "otra", kConfirmacion, "pass1"},
};

class PasswordChangeChecks : public testing::TestWithParam<PasswordChangeCase>
{
};

TEST_P(PasswordChangeChecks, RefuseInOrderOrAccept)
{
    const PasswordChangeCase &c = GetParam();
    RecordingMessageSink messages;
    Tseg_cambiar_clave dialog;
    // This is the stored current password that pass_ant must match, which is why most rows type
    // "actual".
    dialog.passwd = QStringLiteral("actual");
    dialog.largo_minimo = c.minimo;
    dialog.largo_maximo = c.maximo;
    DialogScript script;
    // c is captured by reference; it stays valid because the parameter outlives exec().
    script.then([&c](QDialog *shown) {
        typeInto(shown, QStringLiteral("pass_ant"), QString::fromUtf8(c.anterior));
        typeInto(shown, QStringLiteral("pass1"), QString::fromUtf8(c.nueva));
        typeInto(shown, QStringLiteral("pass2"), QString::fromUtf8(c.confirmacion));
        press(shown, QStringLiteral("btnAceptar"));
        // An accepted dialog closes when the button is pressed. A refused one stays visible, and
        // rejecting it here is what makes the refused rows end as Rejected.
        if (shown->isVisible()) {  // refused: the offending edit has the focus
            EXPECT_EQ(shown->focusWidget()->objectName(), c.foco);
            shown->reject();
        }
    });

    const int result = dialog.exec();

    // For example, six_accepted expects Accepted with no errors. five_below_minimum expects
    // Rejected with exactly one error, kMinimo.
    EXPECT_EQ(result, c.mensaje.isEmpty() ? QDialog::Accepted : QDialog::Rejected);
    EXPECT_EQ(messages.texts(Kind::Error),
              c.mensaje.isEmpty() ? QStringList() : QStringList{c.mensaje});
}

INSTANTIATE_TEST_SUITE_P(Policy, PasswordChangeChecks, testing::ValuesIn(passwordChangeCases),
                         [](const auto &info) { return std::string(info.param.name); });

// No limits are set here. Each press fails on the old password, and the third failure closes the
// dialog as rejected by itself, since this script never calls reject(). veces counts the failed
// attempts.
TEST(PasswordChangeDialog, ClosesAsCancelledAfterThreeFailedChecks)
{
    RecordingMessageSink messages;
    Tseg_cambiar_clave dialog;
    dialog.passwd = QStringLiteral("actual");
    DialogScript script;
    script.then([](QDialog *shown) {
        typeInto(shown, QStringLiteral("pass_ant"), QStringLiteral("mala"));
        for (int attempt = 0; attempt < 3; ++attempt)
            press(shown, QStringLiteral("btnAceptar"));
    });

    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_EQ(dialog.veces, 3);
    EXPECT_EQ(messages.texts(Kind::Error), QStringList(3, kAnterior));
}

TEST(PasswordChangeDialog, ShowsTheUserReadOnlyAndHidesPasswords)
{
    Tseg_cambiar_clave dialog;
    EXPECT_EQ(dialog.windowTitle(), "Cambiar Clave del usuario");
    EXPECT_FALSE(dialog.usuario->isEnabled());
    EXPECT_TRUE(dialog.usuario->isReadOnly());
    for (const QLineEdit *edit : {dialog.pass_ant, dialog.pass1, dialog.pass2})
        EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
    // The failed-attempt counter starts at zero for every new dialog.
    EXPECT_EQ(dialog.veces, 0);
}

struct SwitchCase
{
    const char *name;
    const char *usuario;
    const char *codigo;
    const char *boton;
    bool accepted;
    bool activar;
};

// capital_user_refused shows that the user name is compared case sensitively.
const SwitchCase switchCases[] = {
    {"activate", "administrador", "pumalerto", "btnActivar", true, true},
    {"deactivate", "administrador", "pumalerto", "btnDesactivar", true, false},
    {"wrong_code", "administrador", "puma", "btnActivar", false, true},
    {"capital_user_refused", "Administrador", "pumalerto", "btnDesactivar", false, false},
};

// Fills the usuario and password edits and presses the given button. It can be called several
// times on the same open dialog.
void tryAccess(QDialog *dialog, const QString &usuario, const QString &codigo,
               const QString &boton)
{
    typeInto(dialog, QStringLiteral("usuario"), usuario);
    typeInto(dialog, QStringLiteral("password"), codigo);
    press(dialog, boton);
}

class SwitchDialogCredentials : public testing::TestWithParam<SwitchCase>
{
};

// With no installation settings file present, only the built-in access is accepted, and each
// refusal records one fixed error text.
TEST_P(SwitchDialogCredentials, AcceptOnlyTheInstallationAccess)
{
    const SwitchCase &c = GetParam();
    RecordingMessageSink messages;
    Tfrm_activar_seguridad dialog;
    DialogScript script;
    script.then([&c](QDialog *shown) {
        tryAccess(shown, QString::fromUtf8(c.usuario), QString::fromUtf8(c.codigo),
                  QString::fromUtf8(c.boton));
        if (shown->isVisible())  // refused: the dialog stays open
            shown->reject();
    });

    EXPECT_EQ(dialog.exec(), c.accepted ? QDialog::Accepted : QDialog::Rejected);
    EXPECT_EQ(dialog.activar, c.activar);
    EXPECT_EQ(messages.texts(Kind::Error),
              c.accepted ? QStringList() : QStringList{"Usuario/Password invalidos"});
}

INSTANTIATE_TEST_SUITE_P(Access, SwitchDialogCredentials, testing::ValuesIn(switchCases),
                         [](const auto &info) { return std::string(info.param.name); });

// An [Instalacion] section in cotizaciones.ini replaces the built-in access. The built-in pair is
// then refused: the dialog stays visible and one error is recorded. The configured pair is
// accepted. The file is removed right after exec(), so later tests see no settings file.
TEST(SwitchDialog, TakesItsAccessFromTheInstallationSettings)
{
    const QString file = SettingsLocation::systemDirectory() + QStringLiteral("/cotizaciones.ini");
    QDir().mkpath(SettingsLocation::systemDirectory());
    {
        // The QFile lives in its own block, so it is closed and its contents written out before
        // the dialog is built.
        QFile ini(file);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write("[Instalacion]\nSecuritySwitchUser=jefe\nSecuritySwitchCode=otro-codigo\n");
    }
    RecordingMessageSink messages;
    Tfrm_activar_seguridad dialog;
    DialogScript script;
    script.then([](QDialog *shown) {
        tryAccess(shown, QStringLiteral("administrador"), QStringLiteral("pumalerto"),
                  QStringLiteral("btnActivar"));
        EXPECT_TRUE(shown->isVisible());
        tryAccess(shown, QStringLiteral("jefe"), QStringLiteral("otro-codigo"),
                  QStringLiteral("btnActivar"));
    });
    const int result = dialog.exec();
    QFile::remove(file);

    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(messages.texts(Kind::Error), QStringList{"Usuario/Password invalidos"});
}

// Ingreso shows the given user, a masked password field and a padlock image with transparency.
// Validacion has its own title and no padlock.
TEST(LoginDialog, IsLaidOutForLoginAndForValidation)
{
    LoginDialog login(LoginDialog::Clase::Ingreso, QStringLiteral("mrodriguez"));
    EXPECT_EQ(login.windowTitle(), "Ingrese Usuario y Contraseña");
    EXPECT_EQ(login.usuario(), "mrodriguez");
    auto *password = login.findChild<QLineEdit *>(QStringLiteral("edtPassword"));
    ASSERT_NE(password, nullptr);
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    auto *padlock = login.findChild<QLabel *>(QStringLiteral("candado"));
    ASSERT_NE(padlock, nullptr);
    EXPECT_FALSE(padlock->pixmap().isNull());
    EXPECT_TRUE(padlock->pixmap().toImage().hasAlphaChannel());
    // Walks the focus chain past widgets that do not take Tab focus. The first widget that does is
    // where Tab lands.
    QWidget *next = password->nextInFocusChain();
    while (!(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    EXPECT_EQ(next->objectName(), "btnAceptar") << "Tab leaves the password for the OK button";
    EXPECT_TRUE(login.findChild<QPushButton *>(QStringLiteral("btnAceptar"))->isDefault());

    LoginDialog validation(LoginDialog::Clase::Validacion, QString());
    EXPECT_EQ(validation.windowTitle(), "Usuario y Contraseña de Validación");
    EXPECT_EQ(validation.findChild<QLabel *>(QStringLiteral("candado")), nullptr);
}

// Each caption and button fits its text and nothing overlaps, at any font and scale (the suite
// runs at the default scale; the screenshots are looked at also at 150%).
TEST(SecurityDialogs, ShowEveryTextWhole)
{
    LoginDialog login(LoginDialog::Clase::Ingreso, QStringLiteral("mrodriguez"));
    LoginDialog validation(LoginDialog::Clase::Validacion, QString());
    Tseg_cambiar_clave change;
    Tfrm_activar_seguridad security_switch;
    // Each dialog is shown so its layout is computed. cut_or_crowded returns one entry per
    // problem, and an empty list means every text fits.
    for (QDialog *dialog : std::initializer_list<QDialog *>{&login, &validation, &change, &security_switch}) {
        dialog->show();
        EXPECT_EQ(cut_or_crowded(dialog), QStringList()) << dialog->windowTitle().toStdString();
        EXPECT_EQ(dialog->size(), dialog->sizeHint()) << "fits its contents";
    }
}

TEST(LoginDialog, StartsWithTheCaretInThePassword)
{
    LoginDialog login(LoginDialog::Clase::Ingreso, QStringLiteral("mrodriguez"));
    DialogScript script;
    script.then([](QDialog *shown) {
        // Checked inside the script because the focus widget is only settled once the dialog is
        // shown.
        EXPECT_EQ(shown->focusWidget()->objectName(), "edtPassword");
        shown->reject();
    });
    EXPECT_EQ(login.exec(), QDialog::Rejected);
}

TEST(VersionPrograma, GivesTheFirstPartsOfTheVersion)
{
    // The version must have four dot-separated parts. version_programa(n) keeps the first n of
    // them: for a.b.c.d, 2 gives a.b and 0 gives an empty string.
    const QStringList parts = ProgramInfo::version().split(QLatin1Char('.'));
    ASSERT_EQ(parts.size(), 4);
    EXPECT_EQ(version_programa(4), ProgramInfo::version());
    EXPECT_EQ(version_programa(2), parts[0] + QLatin1Char('.') + parts[1]);
    EXPECT_EQ(version_programa(0), QString());
}

}  // namespace
