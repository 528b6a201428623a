/*
 * Edits the mail settings on a single tab. cargoForm fills the fields from MailSettings::leo; the
 * constructor does not load them. settings_del_form gathers them back: "Aceptar" saves them with
 * grabo, while "Probar conexion" tests an SMTP connection with the form's values without saving. A
 * folder picker fills the HTML folder.
 */
#include "tfrm_confi.h"

#include "mail_settings.h"
#include "mensajes.h"
#include "smtp_sender.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Names the control and returns the same pointer, so creating and naming fit in one expression,
// even in member initializers.
template <typename Control>
Control *nombrado(Control *control, const char *nombre)
{
    control->setObjectName(QLatin1String(nombre));
    return control;
}

QToolButton *boton_plano(QWidget *parent, const char *nombre, const QString &texto)
{
    auto *boton = nombrado(new QToolButton(parent), nombre);
    boton->setText(texto);
    boton->setAutoRaise(true);
    return boton;
}

}  // namespace

TfrmConfi::TfrmConfi(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      PageControl1(nombrado(new QTabWidget(this), "PageControl1")),
      BitBtn1(nombrado(new QPushButton(QStringLiteral("Aceptar"), this), "BitBtn1")),
      BitBtn2(nombrado(new QPushButton(QStringLiteral("Cancelar"), this), "BitBtn2"))
{
    setObjectName(QStringLiteral("frmConfi"));
    setWindowTitle(QStringLiteral("Configuración"));
    // armo_pagina_mail creates SpeedButton1 and btnDirHrml, so it must run before the connections
    // that use them.
    tabMail = armo_pagina_mail();
    PageControl1->addTab(tabMail, QStringLiteral("E-Mail"));

    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(BitBtn1);
    botones->addWidget(BitBtn2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    layout->addLayout(botones);
    // SetFixedSize fixes the dialog to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // As the default button, "Aceptar" is pressed by Enter.
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &TfrmConfi::BitBtn1Click);
    // Cancel closes without saving anything.
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(SpeedButton1, &QToolButton::clicked, this, &TfrmConfi::SpeedButton1Click);
    connect(btnDirHrml, &QToolButton::clicked, this, &TfrmConfi::btnDirHrmlClick);
}

QWidget *TfrmConfi::armo_pagina_mail()
{
    // The page is later reparented by addTab.
    auto *pagina = nombrado(new QWidget(PageControl1), "tabMail");
    txtHost = nombrado(new QLineEdit(pagina), "txtHost");
    txtUsuario = nombrado(new QLineEdit(pagina), "txtUsuario");
    txtPassword = nombrado(new QLineEdit(pagina), "txtPassword");
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPuerto = nombrado(new QLineEdit(pagina), "txtPuerto");
    txtRemitente = nombrado(new QLineEdit(pagina), "txtRemitente");
    txtRemitente->setToolTip(
        QStringLiteral("Dirección de envío de los usuarios que no tienen una propia"));
    txtCopia = nombrado(new QLineEdit(pagina), "txtCopia");
    txtDirHtml = nombrado(new QLineEdit(pagina), "txtDirHtml");
    chkLogin = nombrado(new QCheckBox(QStringLiteral("Requiere login"), pagina), "chkLogin");
    SpeedButton1 = boton_plano(pagina, "SpeedButton1", QStringLiteral("Probar conexion"));
    btnDirHrml = boton_plano(pagina, "btnDirHrml", QStringLiteral("..."));

    auto *dir_html = new QHBoxLayout;
    dir_html->addWidget(txtDirHtml, 1);
    dir_html->addWidget(btnDirHrml);
    auto *form = new QFormLayout(pagina);
    form->addRow(QStringLiteral("Host: "), txtHost);
    form->addRow(QStringLiteral("Usuario: "), txtUsuario);
    form->addRow(QStringLiteral("Password: "), txtPassword);
    form->addRow(QStringLiteral("Puerto: "), txtPuerto);
    // The empty label lines the check box up under the fields.
    form->addRow(QString(), chkLogin);
    form->addRow(QStringLiteral("Remitente: "), txtRemitente);
    form->addRow(QStringLiteral("Copia (CC): "), txtCopia);
    form->addRow(QStringLiteral("Dir. HTML: "), dir_html);
    form->addRow(QString(), SpeedButton1);
    // Wide enough for a whole host name or address.
    for (QLineEdit *edit : {txtHost, txtRemitente, txtCopia, txtDirHtml})
        edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 40);
    return pagina;
}

void TfrmConfi::cargoForm()
{
    const MailSettings settings = MailSettings::leo();
    txtHost->setText(settings.host);
    txtUsuario->setText(settings.usuario);
    txtPassword->setText(settings.password);
    txtPuerto->setText(settings.puerto);
    // Only "1" after trimming ticks the box; " 1 " ticks it, while "0", empty or any other text
    // leaves it clear.
    chkLogin->setChecked(settings.login.trimmed().toInt() == 1);
    txtCopia->setText(settings.copia);
    txtDirHtml->setText(settings.dir_html);
    txtRemitente->setText(settings.remitente);
}

void TfrmConfi::SpeedButton1Click()
{
    bool entero = false;
    // The text is trimmed first, so " 25 " is accepted as 25.
    const int puerto = txtPuerto->text().trimmed().toInt(&entero);
    if (!entero) {
        mensaje_error(QStringLiteral("\"%1\" no es un número entero válido").arg(txtPuerto->text()));
        return;
    }
    MailSettings settings = settings_del_form();
    // The test uses the normalized number, " 25 " becoming "25"; nothing is saved.
    settings.puerto = QString::number(puerto);
    if (SmtpSender(settings).pruebo_conexion())
        mensaje_informacion(QStringLiteral("Conectado ok"));
    else
        mensaje_informacion(QStringLiteral("NO Conectado"));
}

void TfrmConfi::BitBtn1Click()
{
    // The fields are saved as typed, the port text included, and the dialog then accepts.
    settings_del_form().grabo();
    accept();
}

void TfrmConfi::btnDirHrmlClick()
{
    // The picker starts at the current folder; cancelling returns an empty string and leaves the
    // field as it was.
    const QString carpeta = QFileDialog::getExistingDirectory(
        this, QStringLiteral("Seleccione directorio donde estan los HTMLs"), txtDirHtml->text());
    if (!carpeta.isEmpty())
        txtDirHtml->setText(QDir::toNativeSeparators(carpeta));
}

MailSettings TfrmConfi::settings_del_form() const
{
    MailSettings settings;
    settings.host = txtHost->text();
    settings.usuario = txtUsuario->text();
    settings.password = txtPassword->text();
    settings.puerto = txtPuerto->text();
    // The login is stored as "1" or "0", the text cargoForm reads back.
    settings.login = chkLogin->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    settings.copia = txtCopia->text();
    settings.dir_html = txtDirHtml->text();
    settings.remitente = txtRemitente->text();
    return settings;
}
