#pragma once

#include <QCoreApplication>
#include <functional>

class QDialog;
class QMessageBox;
class QObject;
class QString;
class QWidget;

namespace quon {

struct PendingOperation;

// The alerts of a tab. In each but the wary ones the confirming button is the
// default one, so Return confirms; every other way out (Cancel, Escape) is the
// cancelling answer.
class TabAlerts {
    Q_DECLARE_TR_FUNCTIONS(TabAlerts)

public:
    // "Operation failed" with the one-line failure text and OK.
    static QMessageBox* failure(const QString& text, QWidget* parent);
    // Moving to the Trash, asked first: Cancel and the operation's verb.
    static QMessageBox* confirmation(const PendingOperation& operation, QWidget* parent);
    // A verb that needs local files, on remote or archived items: copy them here first?
    static QMessageBox* localCopy(const QString& verb, const QString& message, QWidget* parent);
    // A question with Cancel and a confirming verb.
    static QMessageBox* question(
        const QString& title, const QString& message, const QString& verb, bool destroys, QWidget* parent);
    // The same, but Cancel is the default and Escape button: for an answer that
    // a stray Return must not give.
    static QMessageBox* wary(const QString& title, const QString& message, const QString& verb, QWidget* parent);
    // Whether the alert closed with its confirming button.
    static bool confirmed(const QMessageBox& alert);
    // The alert, its confirming button running `confirm` and every other way
    // out `cancel`, for as long as `context` lives.
    static QDialog* answered(
        QMessageBox* alert, QObject& context, std::function<void()> confirm, std::function<void()> cancel);
};

} // namespace quon
