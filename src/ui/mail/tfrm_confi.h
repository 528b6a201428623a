#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;
struct MailSettings;

// "Configuración": the SMTP settings the sending window reads for every message, the sender
// address of users without one, the copy address and the templates folder (used from the next
// start), with a connection test. Values are saved as typed, without checks.
class TfrmConfi : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmConfi(QWidget *parent = nullptr);

    void cargoForm();
    void SpeedButton1Click();
    void BitBtn1Click();
    void btnDirHrmlClick();

    QTabWidget *PageControl1;
    QWidget *tabMail;
    QLineEdit *txtHost;
    QLineEdit *txtUsuario;
    QLineEdit *txtPassword;
    QLineEdit *txtPuerto;
    QLineEdit *txtRemitente;
    QLineEdit *txtCopia;
    QLineEdit *txtDirHtml;
    QCheckBox *chkLogin;
    QToolButton *SpeedButton1;
    QToolButton *btnDirHrml;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;

private:
    QWidget *armo_pagina_mail();
    MailSettings settings_del_form() const;
};
