#pragma once

#include <QCoreApplication>

class QMessageBox;
class QString;
class QWidget;

namespace quon {

struct PendingOperation;

// The alerts of a tab. In each the confirming button is the default one, so
// Return confirms; every other way out (Cancel, Escape) is the cancelling answer.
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
    // Whether the alert closed with its confirming button.
    static bool confirmed(const QMessageBox& alert);
};

} // namespace quon
