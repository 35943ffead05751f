#pragma once

#include <QStringList>
#include <QUuid>
#include <Qt>
#include <optional>

class QMimeData;

namespace quon {

class TabList;

// What a drag does over one tab button. A tab is dragged as its identifier in
// plain text: entering another tab's button moves the dragged tab there at
// once, so the strip reorders while the pointer moves. Files dragged over a
// button select that tab at once, so the user may go on into one of its
// panels; dropped on the button, they go to the tab, Ctrl copying and Shift
// moving. Text that names no tab is taken and ignored.
class TabDrop {
public:
    TabDrop(TabList& tabs, QUuid target) : m_tabs(tabs), m_target(target) { }

    // The drag item of a tab button.
    static QMimeData* dragData(const QUuid& id);
    // The tab a drag carries, if its text is a tab identifier.
    static std::optional<QUuid> draggedTab(const QMimeData& data);
    // Whether a button takes the drag at all: text or file URLs.
    static bool accepts(const QMimeData& data);
    static bool carriesFiles(const QMimeData& data);

    // The drag enters the button; the proposed action.
    Qt::DropAction entered(const QMimeData& data);
    // Files are copied, tabs moved.
    static Qt::DropAction proposed(const QMimeData& data);
    // The drop; always taken.
    bool dropped(const QMimeData& data, Qt::KeyboardModifiers modifiers);

private:
    TabList& m_tabs;
    QUuid m_target;
};

} // namespace quon
