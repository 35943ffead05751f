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
    };

    explicit TabModals(QWidget& window, QObject* parent = nullptr);
    ~TabModals() override;

    // Kinds are offered in the order they are added when several wait.
    void add(Kind kind);
    bool isActive() const { return m_active; }
    // Only the selected tab presents; leaving it withdraws its dialog at once.
    void setActive(bool active);
    QDialog* shown() const;

public slots:
    // A slot of the model changed: looked at on the next turn of the event loop,
    // never inside the dialog code that made the change.
    void reconsider();

private:
    void evaluate();
    void withdraw();
    void finished();

    QPointer<QWidget> m_window;
    QList<Kind> m_kinds;
    QPointer<QDialog> m_dialog;
    qsizetype m_kind = -1;
    QString m_identity;
    bool m_active = false;
    bool m_scheduled = false;
};

} // namespace quon
