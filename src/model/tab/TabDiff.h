#pragma once

#include "core/git/DiffRunner.h"

#include <QObject>
#include <functional>

namespace quon {

class FailureAlert;
class LocalCopies;
class TabPanels;

// Compares what the two panels of a tab show: the file under the active
// panel's cursor with the file of that name in the other panel, or the two
// folders. Items that are not plain local files are copied here first, after
// the tab's local-copy question. The active panel is always the left side.
class TabDiff final : public QObject {
    Q_OBJECT

public:
    // Shows a comparison.
    using Open = std::function<void(DiffRunner::Mode mode, const QString& left, const QString& right)>;

    TabDiff(TabPanels& tab, LocalCopies& copies, FailureAlert& alert, QObject* parent);

    // Installed by the tab's view: a diff window; a test puts something else.
    Open open = [](DiffRunner::Mode, const QString&, const QString&) {};

    void diff(DiffRunner::Mode mode);

    // Where a file missing on the other side is compared against: a path in the
    // private scratch folder under a folder that is never made.
    static QString missingFile(const QString& name);

private:
    void diffFile();
    void diffFolders(DiffRunner::Mode mode);

    TabPanels& m_tab;
    LocalCopies& m_copies;
    FailureAlert& m_alert;
};

} // namespace quon
