/*
 * Shows a quotation's HTML document above an answer block, records the manager's decision and
 * mails the outcome. The constructor keeps only the quotation's code, its huella and the user, so
 * the answer sent is tied to the quotation as it was when the window opened. btnAceptarClick
 * builds a RegistroRespuesta::Respuesta from the controls and asks RegistroRespuesta to record it.
 * Only a recorded answer goes on to informo_registro, which sends the notice through
 * AvisoRespuesta and reports the new state.
 */
#include "tresponder.h"

#include "aviso_respuesta.h"
#include "edatabaseerror.h"
#include "globales.h"
#include "mensajes.h"
#include "registro_respuesta.h"
#include "tcotizacion.h"
#include "tno_aceptacion.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// Returns the control with its own type, so creating and naming a control fit in one expression.
template <typename Control>
Control *con_nombre(Control *control, const char *nombre)
{
    control->setObjectName(QLatin1String(nombre));
    return control;
}

}  // namespace

TResponder::TResponder(const Tcotizacion &coti, const QString &documento_html, int usuario,
                       QWidget *parent)
    : QDialog(parent), codigo_(coti.codigo), huella_(coti.huella()), usuario_(usuario)
{
    setObjectName(QStringLiteral("Responder"));
    setWindowTitle(QStringLiteral("Responder Cotización"));
    auto *disposicion = new QVBoxLayout(this);
    disposicion->addWidget(new QLabel(
        QStringLiteral("Cotización %1 - %2").arg(coti.codigo).arg(coti.nombre), this));
    documento = con_nombre(new QTextBrowser(this), "documento");
    // With link opening off, clicking a link in the document does not replace the document shown.
    documento->setOpenLinks(false);
    documento->setHtml(documento_html);
    disposicion->addWidget(documento, 1);
    // The answer block must exist before cargo_motivos, which fills cbMotivo.
    disposicion->addWidget(creo_respuesta());
    cargo_motivos();
    resize(860, 640);
}

QWidget *TResponder::creo_respuesta()
{
    auto *bloque = new QWidget(this);
    auto *formulario = new QFormLayout(bloque);
    rbAceptar = con_nombre(new QRadioButton(QStringLiteral("Aceptar la cotización"), bloque),
                           "rbAceptar");
    rbRechazar = con_nombre(new QRadioButton(QStringLiteral("Rechazar la cotización"), bloque),
                            "rbRechazar");
    rbAceptar->setChecked(true);
    auto *decision = new QHBoxLayout;
    decision->addWidget(rbAceptar);
    decision->addWidget(rbRechazar);
    decision->addStretch();
    formulario->addRow(QStringLiteral("Respuesta:"), decision);
    cbMotivo = con_nombre(new QComboBox(bloque), "cbMotivo");
    cbMotivo->setEnabled(false);
    connect(rbRechazar, &QRadioButton::toggled, cbMotivo, &QWidget::setEnabled);
    formulario->addRow(QStringLiteral("Motivo de no aceptación:"), cbMotivo);
    memComentario = con_nombre(new QPlainTextEdit(bloque), "memComentario");
    // The comment box is four text lines tall plus 12 px of frame. For example, a line spacing of
    // 16 gives 76 px.
    memComentario->setFixedHeight(memComentario->fontMetrics().lineSpacing() * 4 + 12);
    formulario->addRow(QStringLiteral("Comentario:"), memComentario);
    btnAceptar = con_nombre(new QPushButton(QStringLiteral("Aceptar"), bloque), "btnAceptar");
    btnCancelar = con_nombre(new QPushButton(QStringLiteral("Cancelar"), bloque), "btnCancelar");
    connect(btnAceptar, &QPushButton::clicked, this, &TResponder::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(btnAceptar);
    botones->addWidget(btnCancelar);
    formulario->addRow(botones);
    return bloque;
}

void TResponder::cargo_motivos()
{
    // The first entry carries an empty code, so a rejection without a chosen reason sends an empty
    // no_aceptacion, just as an acceptance does.
    cbMotivo->addItem(QStringLiteral("(sin motivo)"), QString());
    // Each reason shows its name and carries its code as item data, and that code is what is
    // recorded.
    for (const auto &[codigo, nombre] : Tno_aceptacion(DbCoti).lista_motivos())
        cbMotivo->addItem(nombre, codigo);
}

// A refused answer is final (another manager answered, the quotation changed): the window
// closes after saying why. A database error keeps it open, with nothing recorded.
void TResponder::btnAceptarClick()
{
    const bool acepta = rbAceptar->isChecked();
    RegistroRespuesta::Respuesta respuesta;
    respuesta.codigo = codigo_;
    respuesta.usuario = usuario_;
    respuesta.decision =
        acepta ? RegistroRespuesta::Decision::Aceptar : RegistroRespuesta::Decision::Rechazar;
    // The reason is taken only for a rejection. An acceptance sends an empty one even if the combo
    // still shows a reason.
    respuesta.no_aceptacion = acepta ? QString() : cbMotivo->currentData().toString();
    respuesta.comentario = memComentario->toPlainText().trimmed();
    // The fingerprint taken in the constructor is sent, not a fresh one, so the answer refers to
    // the document the manager read.
    respuesta.huella_vista = huella_;
    try {
        const RegistroRespuesta::Resultado resultado =
            RegistroRespuesta(DbCoti, DbCoti).registro(respuesta);
        if (!resultado.registrada) {
            mensaje_error(resultado.motivo);
            // Rejecting tells the opener that nothing was recorded.
            reject();
            return;
        }
    } catch (const EDatabaseError &error) {
        mensaje_error(QStringLiteral("No se pudo registrar la respuesta: ") + error.message());
        return;
    }
    // The notice is sent only after the answer is recorded.
    informo_registro(acepta);
    accept();
}

// The author is told by mail; a notice that cannot go out leaves the answer recorded.
void TResponder::informo_registro(bool acepta)
{
    QString texto = QStringLiteral("La cotización quedó %1.")
                        .arg(Tcotizacion::texto_estado(acepta ? Tcotizacion::ACEPTADA
                                                              : Tcotizacion::RECHAZADA));
    // The mail settings are read at the moment of sending. An empty result means there is nothing
    // to add to the message.
    const QString sin_aviso = AvisoRespuesta(DbCoti, DbCoti, MailSettings::leo()).envio(codigo_);
    if (!sin_aviso.isEmpty())
        texto += QLatin1Char('\n') + sin_aviso;
    mensaje_informacion(texto);
}
