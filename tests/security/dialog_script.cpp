/*
 * Scripts the modal dialogs opened by the code under test. The constructor installs an
 * application-wide event filter and the destructor removes it. Each Show of a modal dialog records
 * its title and, through a zero timer, hands the dialog to the next queued step once the dialog's
 * own event loop is running. A dialog with no step left fails the test and is rejected, so nothing
 * waits forever.
 */
#include "dialog_script.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

DialogScript::DialogScript()
{
    qApp->installEventFilter(this);
}

DialogScript::~DialogScript()
{
    qApp->removeEventFilter(this);
}

DialogScript &DialogScript::then(Step step)
{
    steps_.enqueue(std::move(step));
    return *this;
}

DialogScript &DialogScript::thenType(const QList<std::pair<QString, QString>> &edits,
                                     const QString &button)
{
    return then([edits, button](QDialog *dialog) {
        for (const auto &[name, text] : edits)
            typeInto(dialog, name, text);
        press(dialog, button);
    });
}

DialogScript &DialogScript::thenCancel()
{
    return then([](QDialog *dialog) { dialog->reject(); });
}

bool DialogScript::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        // Only modal dialogs are scripted; non-modal windows and other widgets pass through
        // unrecorded.
        if (auto *dialog = qobject_cast<QDialog *>(watched); dialog && dialog->isModal()) {
            titles_ << dialog->windowTitle();
            // The QPointer lets the deferred call skip a dialog that was destroyed before the
            // timer fired.
            QPointer<QDialog> shown(dialog);
            // With this as the context, the deferred call is dropped if the script is destroyed
            // first.
            QTimer::singleShot(0, this, [this, shown] {
                if (shown)
                    play(shown);
            });
        }
    }
    // Returning false lets the Show event reach the dialog as usual.
    return false;
}

void DialogScript::play(QDialog *dialog)
{
    if (steps_.isEmpty()) {
        ADD_FAILURE() << "unexpected dialog " << dialog->windowTitle().toStdString();
        dialog->reject();
        return;
    }
    steps_.dequeue()(dialog);
}

void typeInto(QDialog *dialog, const QString &editName, const QString &text)
{
    auto *edit = dialog->findChild<QLineEdit *>(editName);
    // ASSERT only returns from this helper, so in thenType a missing edit still lets the button be
    // pressed afterwards.
    ASSERT_NE(edit, nullptr) << editName.toStdString();
    edit->setText(text);
}

void press(QDialog *dialog, const QString &buttonName)
{
    auto *button = dialog->findChild<QPushButton *>(buttonName);
    // As in typeInto, a missing button ends only this call and leaves the dialog open.
    ASSERT_NE(button, nullptr) << buttonName.toStdString();
    button->click();
}
