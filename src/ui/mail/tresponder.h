#pragma once

#include <QByteArray>
#include <QDialog>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTextBrowser;
class Tcotizacion;

// A manager's answer to a quotation pending approval, given in the program: the quotation's
// document, accept or reject with a non-acceptance reason, and a comment. "Aceptar" records the
// answer and mails the outcome to the quotation's author; when the answer cannot be recorded
// the reason is shown and nothing changes.
class TResponder : public QDialog
{
    Q_OBJECT

public:
    // `coti` holds the loaded quotation; `documento` is its document as HTML.
    TResponder(const Tcotizacion &coti, const QString &documento, int usuario,
               QWidget *parent = nullptr);

    QTextBrowser *documento = nullptr;
    QRadioButton *rbAceptar = nullptr;
    QRadioButton *rbRechazar = nullptr;
    QComboBox *cbMotivo = nullptr;
    QPlainTextEdit *memComentario = nullptr;
    QPushButton *btnAceptar = nullptr;
    QPushButton *btnCancelar = nullptr;

private:
    QWidget *creo_respuesta();
    void cargo_motivos();
    void btnAceptarClick();
    void informo_registro(bool acepta);

    int codigo_;
    QByteArray huella_;  // the quotation as the manager sees it
    int usuario_;
};
