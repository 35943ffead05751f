#include "views/window/EditAlerts.h"

#include "model/panel/PanelModel.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace quon::EditAlerts {

namespace {

// The window the alerts belong to: without one, an alert would float free of it.
QPointer<QWidget>& owner()
{
    static QPointer<QWidget> window;
    return window;
}

// A warning over the program's window.
QMessageBox* alert(const QString& text, const QString& informative)
{
    QWidget* window = owner() ? owner().data() : QApplication::activeWindow();
    auto* box = new QMessageBox(QMessageBox::Warning, QString(), text, QMessageBox::NoButton, window);
    box->setInformativeText(informative);
    box->setWindowModality(Qt::WindowModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    return box;
}

void ask(QMessageBox* box, const QList<QPushButton*>& buttons, QPushButton* cancel,
    const std::function<void(int)>& answer, int cancelChoice)
{
    box->setEscapeButton(cancel);
    QObject::connect(box, &QMessageBox::finished, box, [box, buttons, answer, cancelChoice] {
        const qsizetype index = buttons.indexOf(qobject_cast<QPushButton*>(box->clickedButton()));
        answer(index < 0 ? cancelChoice : int(index));
    });
    box->open();
}

// The question about someone else's changes to the edited file; `informative` says what is known of them.
void askAboutChanges(const QString& name, const QString& informative, const std::function<void(int)>& answer)
{
    //: Question when the edited file changed on disk; %1 is the file's name.
    QMessageBox* box = alert(tr("\"%1\" was changed by someone else.").arg(name), informative);
    //: Button of the question about a file changed on disk: keep editing.
    QPushButton* cancel = box->addButton(tr("Cancel"), QMessageBox::RejectRole);
    //: Button of the question about a file changed on disk: write over the other changes.
    QPushButton* overwrite = box->addButton(tr("Save Anyway"), QMessageBox::AcceptRole);
    //: Button of the question about a file changed on disk: drop the edit and read the file.
    QPushButton* reload = box->addButton(tr("Reload"), QMessageBox::DestructiveRole);
    box->setDefaultButton(cancel);
    // The buttons in the order of the choices.
    ask(box, {overwrite, reload, cancel}, cancel, answer, int(PanelPreview::ConflictChoice::cancel));
}

} // namespace

void install(QWidget* window)
{
    owner() = window;
    PanelPreview::askToLeave = [](const QString& name, std::function<void(int)> answer) {
        //: Question before unsaved changes in the preview are left; %1 is the file's name.
        QMessageBox* box = alert(tr("Save the changes to \"%1\"?").arg(name),
            //: Informative text of that question.
            tr("The preview has changes that aren't saved. Without saving they are lost."));
        //: Button of the question about unsaved changes.
        QPushButton* save = box->addButton(tr("Save"), QMessageBox::AcceptRole);
        //: Button of the question about unsaved changes: the changes are dropped.
        QPushButton* discard = box->addButton(tr("Don't Save"), QMessageBox::DestructiveRole);
        discard->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
        //: Button of the question about unsaved changes: editing goes on.
        QPushButton* cancel = box->addButton(tr("Cancel"), QMessageBox::RejectRole);
        box->setDefaultButton(save);
        ask(box, {save, discard, cancel}, cancel, answer, int(PanelPreview::LeaveChoice::cancel));
    };
    PanelPreview::askOnConflict = [](const QString& name, std::function<void(int)> answer) {
        askAboutChanges(name,
            //: Informative text of the question when the edited file changed on disk.
            tr("It changed since the preview read it. Saving now replaces those changes with yours; reloading "
               "drops yours and shows the file as it is."),
            answer);
    };
    PanelPreview::askOnUncheckedSave = [](const QString& name, std::function<void(int)> answer) {
        askAboutChanges(name,
            //: Informative text of the question before saving a file on a host whose version could not be read.
            tr("It could not be checked for changes since the preview read it. Saving now may replace changes made "
               "by someone else; reloading drops yours and shows the file as it is."),
            answer);
    };
    PanelPreview::warn = [](const QString& message) {
        QMessageBox* box = alert(message, QString());
        box->addButton(QMessageBox::Ok);
        box->open();
    };
}

} // namespace quon::EditAlerts
