#pragma once

#include "core/git/DiffRunner.h"

#include <QObject>
#include <functional>

namespace quon {

class AppModel;

// Compares what the two panels of a tab show: the file under the active
// panel's cursor with the file of that name in the other panel, or the two
// folders. Items that are not plain local files are copied here first, after
// the tab's local-copy question. The active panel is always the left side.
class TabDiff final : public QObject {
    Q_OBJECT

public:
    // Shows a comparison: a diff window unless a test puts something else.
    using Open = std::function<void(DiffRunner::Mode mode, const QString& left, const QString& right)>;

    explicit TabDiff(AppModel& tab);

    Open open;

    void diff(DiffRunner::Mode mode);

    // Where a file missing on the other side is compared against: a path in the
    // private scratch folder under a folder that is never made.
    static QString missingFile(const QString& name);

private:
    void diffFile();
    void diffFolders(DiffRunner::Mode mode);

    AppModel& m_tab;
};

} // namespace quon
