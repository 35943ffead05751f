#pragma once

#include "core/base/UniqueFd.h"
#include "core/ops/StagingJournal.h"

#include <QByteArray>
#include <QString>
#include <sys/types.h>

namespace quon {

// One new item of an extraction, made under a hidden staging name in its
// folder and given its own name by one rename only when complete, so that a
// failure, a stop or a crash never leaves a short file under that name; the
// staging journal names it while it exists, so a start after a crash removes
// it. Every call goes through the folder's descriptor and follows no link.
class StagedItem {
public:
    // `folder` is to hold the item `leaf`; `target` is its path, for messages.
    StagedItem(int folder, QByteArray leaf, QString target);
    // Removes the staged item unless it was placed.
    ~StagedItem();
    StagedItem(const StagedItem&) = delete;
    StagedItem& operator=(const StagedItem&) = delete;

    // Makes the staged item, exclusively; each fails with ArchiveError::writeFailed.
    // A file (0644 less the umask), open for writing.
    UniqueFd makeFile();
    void makeFifo(mode_t mode);
    void makeLink(const char* text);

    // The staged item's name in the folder.
    const QByteArray& stagedLeaf() const { return m_staged; }

    // Renames the staged item to its name: over the item there when
    // `replacing`, else only when nothing is there (FileOperationError
    // destinationExists when something is).
    void place(bool replacing);

private:
    void journal();
    void made(int result);

    int m_folder;
    QByteArray m_leaf;
    QString m_target;
    QString m_stagedPath;
    QByteArray m_staged;
    StagingRecord m_record;
    bool m_exists = false;
};

} // namespace quon
