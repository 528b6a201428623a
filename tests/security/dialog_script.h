#pragma once

#include <QObject>
#include <QQueue>
#include <QString>
#include <QStringList>

#include <functional>

class QDialog;

// Plays the user at the modal dialogs the code under test opens: each time a dialog is shown,
// the next step acts on it (fills edits and presses buttons by object name). A dialog shown
// with no step left is cancelled, so a test never hangs.
class DialogScript : public QObject
{
public:
    using Step = std::function<void(QDialog *)>;

    DialogScript();
    ~DialogScript() override;

    DialogScript &then(Step step);
    // Types the texts into the named edits, then presses the named button.
    DialogScript &thenType(const QList<std::pair<QString, QString>> &edits, const QString &button);
    DialogScript &thenCancel();

    // The titles of the dialogs shown so far, in order.
    const QStringList &titles() const { return titles_; }
    int pending() const { return steps_.size(); }

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void play(QDialog *dialog);

    QQueue<Step> steps_;
    QStringList titles_;
};

void typeInto(QDialog *dialog, const QString &editName, const QString &text);
void press(QDialog *dialog, const QString &buttonName);
