#include "views/update/UpdateAlerts.h"

#include "model/update/UpdateCheck.h"

#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPromise>
#include <QPushButton>
#include <memory>
#include <qcoro/qcorofuture.h>

namespace quon::UpdateAlerts {

namespace {

QPointer<QWidget>& owner()
{
    static QPointer<QWidget> window;
    return window;
}

} // namespace

void install(QWidget* window)
{
    owner() = window;
    UpdateCheck::showAlert = [](const UpdateCheck::Alert& alert) { return show(alert, owner()); };
}

QMessageBox* make(const UpdateCheck::Alert& alert, QWidget* window)
{
    using Kind = UpdateCheck::Alert::Kind;
    auto* box = new QMessageBox(window);
    box->setIcon(alert.kind == Kind::failed ? QMessageBox::Warning : QMessageBox::Information);
    box->setText(alert.message);
    box->setInformativeText(alert.informative);
    // The message box reads text that looks like markup as markup, its informative text
    // always: a version or notes from the website are shown as written.
    box->setTextFormat(Qt::PlainText);
    for (QLabel* label : box->findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    if (alert.kind == Kind::newer) {
        //: Button of the alert about a newer release: opens its download page.
        QPushButton* download = box->addButton(tr("Download"), QMessageBox::AcceptRole);
        //: Button of the alert about a newer release: does nothing.
        QPushButton* later = box->addButton(tr("Later"), QMessageBox::RejectRole);
        box->setDefaultButton(download);
        box->setEscapeButton(later);
    } else {
        box->setStandardButtons(QMessageBox::Ok);
        box->setDefaultButton(QMessageBox::Ok);
    }
    box->setAttribute(Qt::WA_DeleteOnClose);
    return box;
}

QCoro::Task<bool> show(const UpdateCheck::Alert& alert, QWidget* window)
{
    const bool onWindow = window && window->isVisible();
    QPointer<QMessageBox> box = make(alert, onWindow ? window : nullptr);
    // The answer is read as the box ends: it deletes itself once closed.
    auto answer = std::make_shared<QPromise<bool>>();
    answer->start();
    QFuture<bool> chosen = answer->future();
    QObject::connect(box, &QDialog::finished, box, [answer, box, first = box->defaultButton()] {
        answer->addResult(box->clickedButton() == first);
        answer->finish();
    });
    // open() makes the box modal to its window; without one it must hold the application.
    if (onWindow) {
        box->open();
    } else {
        box->setWindowModality(Qt::ApplicationModal);
        box->show();
    }
    co_return co_await chosen;
}

} // namespace quon::UpdateAlerts
