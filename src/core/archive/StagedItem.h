#pragma once

#include "core/base/UniqueFd.h"
#include "core/ops/StagingJournal.h"

#include <QByteArray>
#include <QString>
#include <sys/types.h>

namespace quon {

// One new item of an extraction, given its own name only when complete, so
// that a failure, a stop or a crash never leaves a short file under that name.
// A file is made without a name where the file system can (O_TMPFILE), which
// a crash simply frees, and linked to its name at the end; otherwise, and for
// links and FIFOs, the item is made under a hidden staging name in its folder
// that the staging journal names while it exists, and renamed. Every call goes
// through the folder's descriptor and follows no link.
class StagedItem {
public:
    // `folder` is to hold the item `leaf`; `target` is its path, for messages.
    StagedItem(int folder, QByteArray leaf, QString target);
    // Removes the staged item unless it was placed.
    ~StagedItem();
    StagedItem(const StagedItem&) = delete;
    StagedItem& operator=(const StagedItem&) = delete;

    // Makes the staged item, exclusively; each fails with ArchiveError::writeFailed.
    // A file of `mode` less the umask, open for writing as the descriptor
    // returned, which the item keeps.
    int makeFile(mode_t mode);
    void makeFifo(mode_t mode);
    void makeLink(const char* text);

    // The staged item's name in the folder (not for a file without a name).
    const QByteArray& stagedLeaf() const { return m_staged; }

    // Gives the staged item its name: over the item there when `replacing`,
    // else only when nothing is there (FileOperationError destinationExists
    // when something is).
    void place(bool replacing);

private:
    void journal();
    void made(int result);
    void linkNameless(const QByteArray& name);

    int m_folder;
    QByteArray m_leaf;
    QString m_target;
    QByteArray m_staged;
    StagingRecord m_record;
    UniqueFd m_file;
    bool m_nameless = false; // the file has no name yet
    bool m_exists = false; // the staging name is taken
};

} // namespace quon
