/*
 * Implements the message sink with modal QMessageBox dialogs over the active window: errors and
 * information with one OK button, OK/No confirmations, and free choices with one button per text.
 */
#include "qt_message_sink.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

QMessageBox::StandardButton showBox(QMessageBox::Icon icon, const QString &title,
                                    const QString &text, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton)
{
    QMessageBox box(icon, title, text, buttons, QApplication::activeWindow());
    box.setDefaultButton(defaultButton);
    // For standard buttons, exec returns the one pressed, so the cast turns it back into the enum.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

void QtMessageSink::showError(const QString &text)
{
    showBox(QMessageBox::Critical, QStringLiteral("Error"), text, QMessageBox::Ok);
}

void QtMessageSink::showInformation(const QString &text)
{
    showBox(QMessageBox::Information, QStringLiteral("Información"), text, QMessageBox::Ok);
}

bool QtMessageSink::askConfirmation(const QString &text)
{
    // Every question asks before deleting: a stray Enter answers No.
    return showBox(QMessageBox::Question, QStringLiteral("Confirmación"), text,
                   QMessageBox::Ok | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Ok;
}

int QtMessageSink::askChoice(const QString &text, const QStringList &choices)
{
    // No standard buttons are given, so the choices are the box's buttons, in the order passed.
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirmación"), text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    QList<QAbstractButton *> buttons;
    for (const QString &choice : choices)
        buttons << box.addButton(choice, QMessageBox::ActionRole);
    if (!buttons.isEmpty())
        box.setDefaultButton(qobject_cast<QPushButton *>(buttons.first()));
    box.exec();
    // A box closed without any of the choices leaves clickedButton null, which indexOf turns into
    // -1.
    return static_cast<int>(buttons.indexOf(box.clickedButton()));
}
