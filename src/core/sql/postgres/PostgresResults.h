#pragma once

#include "core/sql/SQLConnection.h"
#include "core/sql/SQLResult.h"
#include "core/sql/postgres/PostgresMessages.h"

#include <QList>
#include <QStringList>

namespace quon {

// Notices of one result, kept up to a bound and then only counted.
class PostgresNotices {
public:
    static constexpr qsizetype kept = 10000;

    // A NoticeResponse body as a line: its severity, ": ", its text.
    static QString textOf(const QByteArray& body);

    void add(QString text);
    // Moves `other`'s notices behind these.
    void append(PostgresNotices&& other);
    bool isEmpty() const { return m_texts.isEmpty() && m_dropped == 0; }
    // The texts, with a last line counting those not kept.
    QStringList take();

private:
    QStringList m_texts;
    qint64 m_dropped = 0;
};

// The bounds of one execute: the rows kept per result, and the value bytes kept
// in all, past which rows are dropped as past the row limit.
struct PostgresBudget {
    qsizetype rowLimit = 0;
    qint64 bytesLeft = SQLConnection::keptValueBytes;
};

// One row set being received.
class PostgresResultBuilder {
public:
    // An empty result: no columns, no rows.
    PostgresResultBuilder() = default;
    PostgresResultBuilder(const QByteArray& rowDescription, PostgresNotices notices);

    void add(const QByteArray& dataRow, PostgresBudget& budget);
    PostgresNotices& notices() { return m_notices; }
    SQLResult result(const PostgresCommandTag& tag);

private:
    QList<SQLColumn> m_columns;
    QList<quint32> m_typeOIDs;
    QList<qint16> m_formats;
    SQLRows m_rows;
    bool m_truncated = false;
    PostgresNotices m_notices;
};

} // namespace quon
