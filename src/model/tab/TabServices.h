#pragma once

#include "core/fs/VirtualPath.h"
#include "model/base/AppMode.h"
#include "model/ops/LocalCopyRequest.h"
#include "model/settings/PanelSide.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace QCoro {
template<typename T> class Task;
}

namespace quon {

class AppSettings;
class FileSearchEntry;
class PanelModel;
class RunningOperation;
struct TerminalLaunch;

// The services a tab gives the features it owns, each feature taking only the
// ones it uses. The tab implements them all; a test may fake one.

// The tab's mode, its two panels and which of them is active.
class TabPanels {
public:
    virtual AppMode mode() const = 0;
    virtual PanelModel& left() const = 0;
    virtual PanelModel& right() const = 0;
    virtual bool activeIsLeft() const = 0;
    virtual void setActiveIsLeft(bool activeIsLeft) = 0;
    // Each side's last local folder.
    virtual const QHash<PanelSide, QString>& home() const = 0;

    PanelModel& activePanel() const { return activeIsLeft() ? left() : right(); }
    PanelModel& otherPanel() const { return activeIsLeft() ? right() : left(); }
    // The panel beside `panel`.
    PanelModel& opposite(const PanelModel& panel) const { return &panel == &left() ? right() : left(); }
    PanelSide side(const PanelModel& panel) const { return &panel == &left() ? PanelSide::left : PanelSide::right; }

protected:
    ~TabPanels() = default;
};

// The tab's "Operation failed" alert.
class FailureAlert {
public:
    virtual void setFailure(const std::optional<QString>& failure) = 0;

protected:
    ~FailureAlert() = default;
};

// Operations a feature runs for the tab: each is shown in the operations
// window, and counted while it runs, so that the tab is deleted only after its
// bookkeeping.
class TabOperations {
public:
    // The cursor row a refresh asks for in a panel; nothing keeps the cursor.
    using Selection = std::function<std::optional<QString>(const PanelModel&)>;

    // An operation in the operations window whose stop also answers its questions.
    virtual std::shared_ptr<RunningOperation> registerOperation(
        const QString& title, const QString& destination, const QStringList& measuring)
        = 0;
    virtual void unmarkEverywhere(const QList<VirtualPath>& items) = 0;
    // Brings both panels up to date after an operation.
    virtual QCoro::Task<void> refreshPanels(
        QList<VirtualPath> removed, QList<VirtualPath> added, QList<VirtualPath> unsure, Selection selecting)
        = 0;

    // Counts a running operation for as long as it lives; one per operation's
    // coroutine, whether the tab or one of its features runs it.
    class Running {
    public:
        explicit Running(TabOperations& operations);
        ~Running();
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;

    private:
        TabOperations* m_operations;
    };

protected:
    ~TabOperations() = default;
    virtual void operationStarted() = 0;
    virtual void operationEnded() = 0;
};

// Remote and archived items copied here before a local program gets them,
// after the tab's local-copy question.
class LocalCopies {
public:
    virtual LocalCopyRequest::Group copyGroup(const QList<VirtualPath>& items, const PanelModel& panel) const = 0;
    virtual void withLocalCopies(
        const QString& verb, const QList<LocalCopyRequest::Group>& groups, const LocalCopyRequest::Then& then)
        = 0;
    // Hands `then` the local paths of the items: the others copied here after
    // the local-copy question, then the local ones as they are; nothing on cancel.
    virtual void withLocalFiles(const QList<VirtualPath>& items, const PanelModel& panel, const QString& verb,
        const std::function<void(const QStringList& paths)>& then)
        = 0;

protected:
    ~LocalCopies() = default;
};

// Opening files with the user's applications and editors.
class FileLaunching : public LocalCopies {
public:
    virtual AppSettings& settings() const = 0;
    // Opens the active panel's items, each with its default application.
    virtual void openSelection() = 0;
    // Hands local paths to an application's desktop file, or else each to its
    // default; a failed launch shows in the failure alert.
    virtual void launch(const QStringList& paths, const QString& editorApp) = 0;
    virtual void openTerminalTab(const TerminalLaunch& launch) = 0;

protected:
    ~FileLaunching() = default;
};

// Where Find goes in a tab: Find Files, or the find bar of a panel's preview.
class FindTargets {
public:
    virtual FileSearchEntry& fileSearch() const = 0;
    // The panel whose text preview shows its find bar.
    virtual PanelModel* searchedPanel() const = 0;
    // The panel whose visible preview shows text that can be searched.
    virtual PanelModel* searchablePanel() const = 0;

protected:
    ~FindTargets() = default;
};

} // namespace quon
