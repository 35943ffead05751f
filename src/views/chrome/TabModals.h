#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

class QDialog;
class QWidget;

namespace quon {

// Presents the dialogs a tab raises through the slots of its model: an
// optional request, a flag, a pending value or the head of a question queue.
// At most one dialog shows at a time, window-modal over the window, and only
// while the tab is the selected one; a tab that is left keeps its requests and
// presents them when it is selected again. The slots are read again after
// every change and whenever a dialog closes, so queued questions follow one
// another, oldest first. Each kind of dialog is one entry; parts of the program
// that come later add their own entries.
class TabModals final : public QObject {
    Q_OBJECT

public:
    // One kind of dialog and the slot behind it.
    struct Kind {
        // The identity of what the slot asks now; none while it is clear. A
        // changed identity replaces the dialog.
        std::function<std::optional<QString>()> asked;
        // The dialog for what is asked, its answers wired to the model. Every way
        // of closing it, Escape included, gives an answer that clears or moves
        // on the slot, so a dismissed question does not come back.
        std::function<QDialog*(QWidget* parent)> make;
        // Shows over an open dialog of a kind that `hostsOver` rather than
        // waiting for it to close: a question that dialog's own work raised
        // (ssh asking for a password while the connection sheet tests a tunnel).
        bool presentsOver = false;
        bool hostsOver = false;
    };

    explicit TabModals(QWidget& window, QObject* parent = nullptr);
    ~TabModals() override;

    // Kinds are offered in the order they are added when several wait.
    void add(Kind kind);
    bool isActive() const { return m_active; }
    // Only the selected tab presents; leaving it withdraws its dialog at once.
    void setActive(bool active);
    QDialog* shown() const;
    // The dialog shown over `shown()`, if any.
    QDialog* shownOver() const;

public slots:
    // A slot of the model changed: looked at on the next turn of the event loop,
    // never inside the dialog code that made the change.
    void reconsider();

private:
    // One dialog on screen and what it answers.
    struct Shown {
        QPointer<QDialog> dialog;
        qsizetype kind = -1;
        QString identity;
    };

    void evaluate();
    // Keeps `shown` while its slot still asks the same; else takes it away.
    void keepOrWithdraw(Shown& shown);
    // The first kind that asks and, when `over` is set, may present over it; true when one opened.
    bool present(Shown& into, QWidget* parent, bool over);
    void withdraw();
    static void withdraw(Shown& shown);

    QPointer<QWidget> m_window;
    QList<Kind> m_kinds;
    Shown m_base;
    Shown m_over; // over m_base, its child
    bool m_active = false;
    bool m_scheduled = false;
};

} // namespace quon
