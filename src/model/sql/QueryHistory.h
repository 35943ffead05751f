#pragma once

#include "core/sql/SQLLog.h"
#include "core/sql/SQLLogEntry.h"

#include <QList>
#include <QObject>
#include <QString>
#include <memory>

namespace quon {

// Every statement the program sent to a database during this run, newest
// first, shared by all windows and tabs and never written to disk. Its size is
// bounded whatever scripts run: so many entries, so much text in each.
// Lives on the main thread.
class QueryHistory final : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype entryLimit = 2000;
    static constexpr qsizetype textLimit = 100000; // UTF-16 units of one statement
    static constexpr int shownLineLimit = 6; // lines of a statement a row shows

    explicit QueryHistory(QObject* parent = nullptr);
    ~QueryHistory() override;

    // The program's one history, made on first use and gone with the application.
    static QueryHistory& shared();
    // Makes the shared history the statement log's sink, unless a sink is set.
    static void install();
    // A sink that may be called on any thread, before or after this history is
    // gone: it only posts the entry to the main thread while the history lives.
    SQLLog::Sink sink();

    qsizetype size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    const SQLLogEntry& entry(qsizetype index) const { return m_entries.at(index).entry; }
    // How many lines of the entry's statement a row shows (1 to shownLineLimit).
    int shownLines(qsizetype index) const { return m_entries.at(index).shownLines; }
    // Counts entries from the first one appended since the history was last
    // emptied, so a listing can hold on to rows while newer ones arrive.
    quint64 serial(qsizetype index) const { return m_appended - 1 - quint64(index); }
    // The index of a serial number, -1 once its entry has been dropped.
    qsizetype indexOf(quint64 serial) const;

    // Keeps the entry at the front, its statement made safe and cut to the
    // limit, dropping the oldest beyond the entry limit.
    void append(const SQLLogEntry& entry);
    void clear();

    // The entry with its statement cut to textLimit units and a note of how
    // much was left out; unchanged when it is short enough.
    static SQLLogEntry trimmed(const SQLLogEntry& entry);
    // The entry with only the first word of a statement that may carry a
    // password, as the tables' statement history refuses to keep those.
    static SQLLogEntry withoutSecrets(const SQLLogEntry& entry);
    // The text of Copy All for entries listed newest first: oldest first, each
    // ending in ";", an empty line between them.
    static QString script(const QList<SQLLogEntry>& entries);

signals:
    // One entry went in at the front, and the oldest left when there were too many.
    void appended();
    void cleared();

private:
    struct Kept {
        SQLLogEntry entry;
        int shownLines;
    };
    struct Mailbox;

    QList<Kept> m_entries;
    quint64 m_appended = 0;
    std::shared_ptr<Mailbox> m_mailbox;
};

} // namespace quon
