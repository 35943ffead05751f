#pragma once

#include "model/settings/QuickAccess.h"
#include "model/tab/QuickAccessPlaces.h"

#include <QDialog>
#include <functional>
#include <optional>

class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;

namespace quon {

// The sheet that edits the whole Quick Access list: it opens with the stored
// places and one new place for the requested path at the end, selected with
// its name field focused, so that Return adds it. Rows are renamed, given
// other paths (typed or chosen), dragged or moved up and down, removed and
// added; Save stores the list cleaned of blanks and of rows without a path,
// and is refused while a path can't be read. Nothing is stored before Save.
class QuickAccessSheet final : public QDialog {
    Q_OBJECT

public:
    using Save = std::function<void(const QList<QuickAccess>& places)>;
    // Asks the user for a file or a folder, starting at a local path (or
    // nowhere); none when the user cancels. The program's own dialog unless
    // a test puts another.
    using Chooser = std::function<std::optional<QString>(const QString& start, QWidget* parent)>;
    static Chooser chooser;

    QuickAccessSheet(
        const QuickAccessRequest& request, const QList<QuickAccess>& stored, Save onSave, QWidget* window = nullptr);

    // The places as Save stores them: names and paths without blanks at their
    // ends, rows without a path left out, rows without a name named after their path.
    static QList<QuickAccess> cleaned(const QList<QuickAccess>& places);
    const QList<QuickAccess>& places() const { return m_places; }
    std::optional<QUuid> selection() const { return m_selection; }
    // Some path to be saved does not parse.
    bool invalid() const;

    bool canMove(int delta) const;
    void move(int delta);
    void remove();
    void addEmpty();
    void choose(const QUuid& id);
    void select(const std::optional<QUuid>& id);

    QListWidget& list() const { return *m_list; }
    QToolButton& upButton() const { return *m_up; }
    QToolButton& downButton() const { return *m_down; }
    QToolButton& removeButton() const { return *m_remove; }
    QToolButton& addButton() const { return *m_add; }
    QPushButton& saveButton() const { return *m_save; }
    QLabel& message() const { return *m_message; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<int> selectedIndex() const;
    int indexOf(const QUuid& id) const;
    // Makes the rows again from `m_places`; `focus` takes the keyboard into a row's name.
    void rebuild(const std::optional<QUuid>& focus = std::nullopt);
    QWidget* row(const QuickAccess& place);
    // The list's order after a drag becomes the places' order.
    void followDrag();
    void updateState();

    QList<QuickAccess> m_places;
    std::optional<QUuid> m_selection;
    QUuid m_added;
    Save m_onSave;
    QListWidget* m_list;
    QToolButton* m_up;
    QToolButton* m_down;
    QToolButton* m_remove;
    QToolButton* m_add;
    QLabel* m_message;
    QPushButton* m_save;
    bool m_rebuilding = false;
    bool m_dragFollowScheduled = false;
};

} // namespace quon
