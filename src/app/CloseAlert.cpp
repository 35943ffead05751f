#include "app/CloseAlert.h"

#include "views/window/MainWindowState.h"

#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

namespace quon::CloseAlert {

namespace {

// A sheet on the main window while it is shown, else a window of its own.
void show(QMessageBox* box)
{
    QWidget* window = MainWindowState::window();
    if (window && window->isVisible()) {
        box->setParent(window, box->windowFlags());
        box->setWindowModality(Qt::WindowModal);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
        return;
    }
    box->exec();
    delete box;
}

} // namespace

void refuse(const QString& title, const QString& reasons)
{
    auto* box = new QMessageBox;
    box->setText(title);
    box->setInformativeText(reasons);
    //: The one button of the alert that says why the program cannot quit yet.
    box->addButton(tr("OK"), QMessageBox::AcceptRole);
    box->setIcon(QMessageBox::Warning);
    show(box);
}

void confirm(const QString& title, const QString& message, const std::function<void()>& confirmed)
{
    auto* box = new QMessageBox;
    box->setText(title);
    box->setInformativeText(message);
    //: The confirming button of a question before closing a tab or pane in which work runs.
    QPushButton* close = box->addButton(tr("Close"), QMessageBox::AcceptRole);
    //: The cancelling button of that question.
    box->addButton(tr("Cancel"), QMessageBox::RejectRole);
    box->setDefaultButton(close);
    box->setIcon(QMessageBox::Warning);
    QObject::connect(box, &QMessageBox::finished, box, [box, close, confirmed] {
        if (box->clickedButton() == close)
            confirmed();
    });
    show(box);
}

} // namespace quon::CloseAlert
