#pragma once

#include "model/base/AppMode.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUuid>
#include <optional>

namespace quon {

// What the tab strip and the window's menus see of the window's tabs, and the
// changes they ask of them. The tabs model stands behind it; the strip keeps
// no state of its own.
class TabList : public QObject {
    Q_OBJECT

public:
    // One tab as the strip shows it.
    struct Tab {
        QUuid id;
        AppMode mode = AppMode::files;
        QString title;
        bool needsAttention = false; // a failure or a question waits
        bool rootMode = false; // the active panel works as root
        bool operator==(const Tab&) const = default;
    };

    using QObject::QObject;

    // In strip order; never empty.
    virtual QList<Tab> tabs() const = 0;
    virtual QUuid selectedID() const = 0;

    virtual void select(const QUuid& id) = 0;
    // Opens a tab of that mode beside the selected one; none means the selected tab's mode.
    virtual void newTab(std::optional<AppMode> mode) = 0;
    // Closes a tab, asking first when it runs something; false when it did
    // nothing (the only tab, or no such tab).
    virtual bool close(const QUuid& id, bool confirmed) = 0;
    virtual void closeOthers(const QUuid& id) = 0;
    // The close command: the selected tab, or with one tab left the window.
    virtual void closeSelected() = 0;
    // The tab `offset` places away from the selected one, wrapping around.
    virtual void selectNeighbour(int offset) = 0;
    // The next tab of that mode after the selected one, or a new one.
    virtual void showTab(AppMode mode) = 0;
    // Puts a tab at another tab's place; nothing for equal or unknown ids.
    virtual void move(const QUuid& id, const QUuid& target) = 0;
    // Files dropped on a tab: selected, then handed to it.
    virtual void dropFiles(const QStringList& paths, const QUuid& id, bool forceCopy, bool forceMove) = 0;
    // Root mode on or off in the selected tab's active panel.
    virtual void toggleRoot() = 0;
    // The application's quit request, with every check quitting makes.
    virtual void quit() = 0;

    // Derived from the above.
    std::optional<Tab> tab(const QUuid& id) const;
    std::optional<Tab> selected() const;
    qsizetype count() const { return tabs().size(); }

signals:
    // The list, the selection, or something a tab shows changed.
    void changed();
};

} // namespace quon
