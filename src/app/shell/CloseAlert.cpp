/*
 * Shows a warning in one of two ways: attached to the visible main window without blocking the
 * caller, or as a box of its own that blocks until it is dismissed.
 */
#include "app/shell/CloseAlert.h"

#include "app/window/MainWindowState.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QWidget>

namespace quon::CloseAlert {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("CloseAlert", text);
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
    QWidget* window = MainWindowState::window();
    if (window && window->isVisible()) {
        // Passing the flags keeps the box a window; setParent would otherwise turn it into a plain
        // child widget.
        box->setParent(window, box->windowFlags());
        box->setWindowModality(Qt::WindowModal);
        // open() returns at once, so the box has to delete itself when closed; the blocking path
        // below deletes it by hand.
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
        return;
    }
    box->exec();
    delete box;
}

} // namespace quon::CloseAlert
