#pragma once

#include "core/base/UniqueFd.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <mutex>

namespace quon {

class StagingJournal;

// One staging item in the journal; forgets it on done() or when it goes. Gone
// without done() while its item is still there, it stays for the next sweep.
class [[nodiscard]] StagingRecord {
public:
    StagingRecord() = default;
    ~StagingRecord() { release(false); }
    StagingRecord(StagingRecord&& other) noexcept;
    StagingRecord& operator=(StagingRecord&& other) noexcept;
    StagingRecord(const StagingRecord&) = delete;
    StagingRecord& operator=(const StagingRecord&) = delete;

    // The item was renamed into place or removed.
    void done() { release(true); }

private:
    void release(bool itemGone);

    friend class StagingJournal;
    StagingRecord(StagingJournal* journal, QByteArray path) : m_journal(journal), m_path(std::move(path)) { }

    StagingJournal* m_journal = nullptr;
    QByteArray m_path;
};

// Remembers the hidden ".quondeck-<UUID>" items the engines make beside their
// targets (and the staging copies of edited files), so that those a crash
// leaves behind are removed at the next start. A record is written before its
// item is made and reaches the file with one write(2), which outlives a kill
// of the process. The journal never fails a copy: when it cannot be written,
// the copy goes on unrecorded. Thread-safe.
class StagingJournal {
public:
    // The program's journal, "staging.journal" in the state folder.
    static StagingJournal& shared();
    explicit StagingJournal(QString file);
    StagingJournal(const StagingJournal&) = delete;
    StagingJournal& operator=(const StagingJournal&) = delete;

    // Call before the staging item at `stagingPath` is made.
    StagingRecord record(const QString& stagingPath);

    // Removes the items the journal names that no record of this process holds,
    // each only while it still is a staging item of ours (the name, our owner,
    // a file, folder, link or FIFO; links are never followed), then empties the
    // journal down to the records held and those whose folder is missing (on a
    // disk not mounted now). A journal that does not read is set aside as
    // "<file>.bad". The number of items removed.
    int sweep();

    // Whether `path` is the path of a staging name: absolute, no ".."
    // component, a last component of ".quondeck-" and an upper-case UUID, or
    // of an edited file's staging copy ("." + name + ".quon-" + eight
    // upper-case hexadecimal digits).
    static bool isStagingName(const QString& path);

private:
    friend class StagingRecord;
    void forget(const QByteArray& path, bool itemGone);
    // Writes the forgotten records' lines and `lines` in one write(2), which
    // O_APPEND lands whole; lock held.
    bool append(const QByteArray& lines);
    void rewrite(); // lock held
    bool openForAppending(); // lock held

    const QString m_file;
    std::mutex m_mutex;
    UniqueFd m_fd;
    bool m_unwritable = false;
    qint64 m_size = 0; // bytes written since the file was last rewritten
    QSet<QByteArray> m_held; // records of this process in use
    QSet<QByteArray> m_stranded; // not held, but their items may still be there
    QByteArray m_forgotten; // "-" lines not written yet
};

} // namespace quon
