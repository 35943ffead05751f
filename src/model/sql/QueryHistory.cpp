#include "model/sql/QueryHistory.h"

#include "core/sql/TableHistory.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMutex>
#include <QPointer>
#include <QTextBoundaryFinder>

namespace quon {

// Where the sink posts to: the history while it lives. The sink runs on pool
// threads and may outlive the history and the application (a statement still
// running at exit), so it posts only under the lock the history's destructor
// takes to close the box.
struct QueryHistory::Mailbox {
    QMutex lock;
    QueryHistory* history = nullptr;
};

namespace {

// The first lines of a statement up to the limit; a row shows no more.
int countShownLines(const QString& sql)
{
    int lines = 1;
    for (qsizetype from = 0; lines < QueryHistory::shownLineLimit; ++lines) {
        from = sql.indexOf(u'\n', from);
        if (from < 0)
            break;
        ++from;
    }
    return lines;
}

// The first `count` user-perceived characters, for a cut that would split a pair.
QString firstCharacters(const QString& text, qsizetype count)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (qsizetype taken = 0; taken < count; ++taken) {
        end = finder.toNextBoundary();
        if (end < 0)
            return text;
    }
    return text.left(end);
}

} // namespace

QueryHistory::QueryHistory(QObject* parent) : QObject(parent), m_mailbox(std::make_shared<Mailbox>())
{
    m_mailbox->history = this;
}

QueryHistory::~QueryHistory()
{
    const QMutexLocker locker(&m_mailbox->lock);
    m_mailbox->history = nullptr;
}

QueryHistory& QueryHistory::shared()
{
    static QPointer<QueryHistory> history;
    if (!history)
        history = new QueryHistory(QCoreApplication::instance());
    return *history;
}

void QueryHistory::install()
{
    if (!SQLLog::sink())
        SQLLog::setSink(shared().sink());
}

SQLLog::Sink QueryHistory::sink()
{
    return [mailbox = m_mailbox](const SQLLogEntry& entry) {
        const QMutexLocker locker(&mailbox->lock);
        if (QueryHistory* history = mailbox->history)
            QMetaObject::invokeMethod(
                history, [history, entry] { history->append(entry); }, Qt::QueuedConnection);
    };
}

qsizetype QueryHistory::indexOf(quint64 serial) const
{
    if (serial >= m_appended || m_appended - 1 - serial >= quint64(m_entries.size()))
        return -1;
    return qsizetype(m_appended - 1 - serial);
}

void QueryHistory::append(const SQLLogEntry& entry)
{
    // Cut first: a long script is then looked through for passwords only as far as it is kept.
    SQLLogEntry kept = withoutSecrets(trimmed(entry));
    const int lines = countShownLines(kept.sql);
    m_entries.prepend(Kept {std::move(kept), lines});
    ++m_appended;
    while (m_entries.size() > entryLimit)
        m_entries.removeLast();
    emit appended();
}

void QueryHistory::clear()
{
    m_entries.clear();
    m_appended = 0;
    emit cleared();
}

SQLLogEntry QueryHistory::trimmed(const SQLLogEntry& entry)
{
    const QString& sql = entry.sql;
    if (sql.size() <= textLimit)
        return entry;
    const bool splitsPair = sql.at(textLimit - 1).isHighSurrogate() && sql.at(textLimit).isLowSurrogate();
    //: Ends a statement in the query history that was too long to keep whole; %1 is the
    //: number of characters left out, with the locale's grouping ("12,345").
    const QString note = QCoreApplication::translate("QueryHistory", "-- … %1 more characters, not kept in the history")
                             .arg(QLocale().toString(sql.size() - textLimit));
    SQLLogEntry cut = entry;
    cut.id = QUuid::createUuid();
    cut.sql = (splitsPair ? firstCharacters(sql, textLimit) : sql.left(textLimit)) + u'\n' + note;
    return cut;
}

SQLLogEntry QueryHistory::withoutSecrets(const SQLLogEntry& entry)
{
    if (!TableHistory::mayHoldPassword(entry.sql))
        return entry;
    // Letters only: a statement without blanks could carry the secret in its first "word".
    const QString statement = entry.sql.trimmed();
    qsizetype letters = 0;
    while (letters < statement.size() && statement.at(letters).isLetter())
        ++letters;
    //: Stands in the query history for a statement that may hold a password, after its first word.
    const QString note = QCoreApplication::translate("QueryHistory", "-- password statement not kept");
    SQLLogEntry kept = entry;
    kept.sql = letters > 0 ? statement.left(letters) + u'\n' + note : note;
    return kept;
}

QString QueryHistory::script(const QList<SQLLogEntry>& entries)
{
    QStringList pieces;
    pieces.reserve(entries.size());
    for (auto entry = entries.crbegin(); entry != entries.crend(); ++entry) {
        QString piece = entry->sql.trimmed();
        if (!piece.endsWith(u';'))
            piece += u';';
        pieces.append(piece);
    }
    return pieces.join(u"\n\n");
}

} // namespace quon
