#pragma once

#include "core/archive/ArchiveHandle.h"
#include "core/archive/CpioLinkGroups.h"
#include "core/archive/EntryMetadata.h"
#include "core/archive/ExtractionTree.h"
#include "core/archive/SpaceGuard.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace quon {

class OperationControl;
class OverwritePolicy;

// One run of extracting chosen members of an archive into a local folder.
// Stored paths are normalised, so nothing climbs out with ".." or "/"; every
// folder is reached through descriptors without following links, so a link on
// the way (there before, or made by an earlier entry) stops the run with
// linkOnTheWay; items are created exclusively and never written through a
// link; permission bits lose set-id and sticky bits and are masked with the
// umask. Pause, stop, progress and the overwrite policy come from the running
// operation's control. Each item is made under a staging name and renamed to
// its own when complete, so a file begun and not finished never shows under
// its name; what was finished stays when the run fails.
class ArchiveExtraction {
    Q_DECLARE_TR_FUNCTIONS(ArchiveExtraction)

public:
    // With `deferred`, the folders' permissions and times go there when the
    // run ends, for the caller to apply, instead of being applied.
    ArchiveExtraction(QStringList paths, QString archive, QString destination, FolderMetadata* deferred = nullptr);
    ~ArchiveExtraction();
    ArchiveExtraction(const ArchiveExtraction&) = delete;
    ArchiveExtraction& operator=(const ArchiveExtraction&) = delete;

    // For each requested inner path that this run put something at, in order, the
    // destination joined with its last component; one left out (a device, an item
    // kept by the overwrite policy) is not named. Fails with ArchiveError, FileOperationError, the
    // policy's errors or quon::Cancelled.
    QStringList run();

private:
    using Name = CpioLinkGroups::Name;
    // An entry the overwrite policy skipped; what lies below it is skipped too.
    struct Skipped {
        QString inner;
        QString reason; // why it could not be written; empty when skipping was chosen
    };
    // Writes the data of a new file through `fd`; `target` names it in errors.
    using Fill = std::function<void(int fd, const QString& target)>;
    // Where a new item goes: its folder, open while the next item is placed,
    // its name there, and its path.
    struct Place {
        int parent;
        QByteArray leaf;
        QString target;
    };

    void extract(const ArchiveHandle::Entry& header, const QString& inner, const QString& requested,
        CpioLinkGroups::Group* group);
    void writeFifo(int parent, const QByteArray& leaf, const QString& inner, const QString& target, bool existed);
    void writeLink(int parent, const QByteArray& leaf, const QString& target, bool existed);
    void makeFolder(int parent, const QByteArray& leaf, const QString& relative, const QString& target);
    Place placeOf(const QString& relative, const QString& inner);
    void writeFile(const Name& name, const Place& place, int64_t size, const Fill& fill);
    void writeGroup(CpioLinkGroups::Group& group, int64_t size, const Fill& data, const std::optional<Name>& name);
    Fill entryData();
    Fill copyOf(const QString& relative);
    Fill linkedData(const ArchiveHandle::Entry& header, const QString& inner);
    Name nameOf(const QString& inner, const QString& relative, bool existed) const;
    void rememberFolder(const QString& relative);
    const Skipped* skippedAbove(const QString& inner) const;
    // Tells the running operation that an entry was left out, and why.
    void leaveOut(const QString& inner, const QString& reason);

    QStringList m_paths;
    QString m_archive;
    std::unique_ptr<ArchiveHandle> m_handle;
    CpioLinkGroups m_links;
    std::unique_ptr<ExtractionTree> m_tree;
    std::shared_ptr<OperationControl> m_control;
    std::shared_ptr<OverwritePolicy> m_policy;
    SpaceGuard m_space;
    QSet<QString> m_found;
    std::vector<Skipped> m_skipped;
    FolderMetadata m_ownFolders;
    FolderMetadata& m_folders; // the own ones, or the caller's
    bool m_deferring;
    QHash<QString, QString> m_written; // inner path of each file written, to its relative path
    QSet<QString> m_placed; // requested paths at or below which something was written
};

} // namespace quon
