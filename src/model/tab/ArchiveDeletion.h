#pragma once

#include "core/fs/VirtualPath.h"

#include <QList>
#include <QObject>
#include <memory>
#include <optional>

namespace QCoro {
template<typename T> class Task;
}

namespace quon {

class AppSettings;
class FailureAlert;
class PanelModel;
class RunningOperation;
class TabOperations;

// Deletes a tab's items inside an archive: the archive is rewritten without
// them, or the rar tool deletes them, as an operation of its own; then the
// archive's cached index is dropped and both panels list again, whatever the
// outcome. The tab counts it as a running operation.
class ArchiveDeletion final : public QObject {
    Q_OBJECT

public:
    ArchiveDeletion(TabOperations& operations, FailureAlert& alert, const AppSettings& settings, QObject* parent);

    // Why `items` of `panel` (some inside an archive) cannot be deleted; nothing when they can.
    static std::optional<QString> refused(const QList<VirtualPath>& items, const PanelModel& panel);
    // Returns at once; does nothing unless the first source lies inside an archive.
    void deleteInArchive(const QList<VirtualPath>& sources);

private:
    QCoro::Task<void> run(QList<VirtualPath> sources, std::shared_ptr<RunningOperation> operation);

    TabOperations& m_operations;
    FailureAlert& m_alert;
    const AppSettings& m_settings;
};

} // namespace quon
