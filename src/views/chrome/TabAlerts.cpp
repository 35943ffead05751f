#include "views/chrome/TabAlerts.h"

#include "model/tab/PendingOperation.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace quon {

namespace {

constexpr char confirmingKey[] = "quon.confirming";

QMessageBox* alert(QMessageBox::Icon icon, const QString& title, const QString& message, QWidget* parent)
{
    auto* box = new QMessageBox(icon, title, title, QMessageBox::NoButton, parent);
    box->setInformativeText(message);
    return box;
}

// Wide enough that a one-line failure reads as a line, not a column.
QMessageBox* widened(QMessageBox* box)
{
    for (QLabel* label : box->findChildren<QLabel*>())
        if (label->wordWrap())
            label->setMinimumWidth(340);
    return box;
}

// Cancel, then the confirming button, which Return presses.
void addAnswers(QMessageBox& box, const QString& confirm, QMessageBox::ButtonRole role)
{
    //: Button of a confirmation
    QPushButton* cancel = box.addButton(TabAlerts::tr("Cancel"), QMessageBox::RejectRole);
    QPushButton* ok = box.addButton(confirm, role);
    ok->setProperty(confirmingKey, true);
    box.setDefaultButton(ok);
    box.setEscapeButton(cancel);
}

} // namespace

QMessageBox* TabAlerts::failure(const QString& text, QWidget* parent)
{
    //: Title of the alert that reports a failed file operation
    QMessageBox* box = alert(QMessageBox::Warning, tr("Operation failed"), text, parent);
    //: Button that closes the failure alert
    QPushButton* ok = box->addButton(tr("OK"), QMessageBox::AcceptRole);
    box->setDefaultButton(ok);
    box->setEscapeButton(ok);
    return widened(box);
}

QMessageBox* TabAlerts::question(
    const QString& title, const QString& message, const QString& verb, bool destroys, QWidget* parent)
{
    QMessageBox* box = alert(QMessageBox::Question, title, message, parent);
    addAnswers(*box, verb, destroys ? QMessageBox::DestructiveRole : QMessageBox::AcceptRole);
    return widened(box);
}

QMessageBox* TabAlerts::confirmation(const PendingOperation& operation, QWidget* parent)
{
    return question(
        operation.title(), operation.message(), operation.verb(), operation.action == FileAction::trash, parent);
}

QMessageBox* TabAlerts::localCopy(const QString& verb, const QString& message, QWidget* parent)
{
    //: Title of the question before remote or archived items are copied here; %1 is the verb ("Open")
    return question(tr("%1 — copy to this computer first?").arg(verb), message,
        //: Button: copy the remote file locally, then open/run it; the argument is the verb
        tr("Copy and %1").arg(verb), false, parent);
}

QMessageBox* TabAlerts::wary(const QString& title, const QString& message, const QString& verb, QWidget* parent)
{
    QMessageBox* box = alert(QMessageBox::Warning, title, message, parent);
    addAnswers(*box, verb, QMessageBox::DestructiveRole);
    auto* cancel = qobject_cast<QPushButton*>(box->escapeButton());
    box->setDefaultButton(cancel);
    // A focused auto-default button takes Return from the default one, and
    // the focus can reach the confirming one by Tab or when the style changes.
    for (QAbstractButton* button : box->buttons())
        if (button != cancel)
            qobject_cast<QPushButton*>(button)->setAutoDefault(false);
    return widened(box);
}

bool TabAlerts::confirmed(const QMessageBox& alert)
{
    return alert.clickedButton() && alert.clickedButton()->property(confirmingKey).toBool();
}

QDialog* TabAlerts::answered(
    QMessageBox* alert, QObject& context, std::function<void()> confirm, std::function<void()> cancel)
{
    QObject::connect(
        alert, &QDialog::finished, &context, [alert, confirm = std::move(confirm), cancel = std::move(cancel)] {
            if (confirmed(*alert))
                confirm();
            else
                cancel();
        });
    return alert;
}

} // namespace quon
