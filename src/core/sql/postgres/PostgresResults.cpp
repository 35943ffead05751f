/*
 * Turns the messages of one statement into an SQLResult. The builder takes its columns from a
 * RowDescription, adds DataRows within a budget the caller shares between row sets, and hands
 * everything over in `result`. Notices travel alongside in a bounded list, which can be moved from
 * one holder to another without losing count of those dropped.
 */
#include "core/sql/postgres/PostgresResults.h"

#include "core/sql/SQLError.h"
#include "core/sql/postgres/PostgresType.h"

#include <QVarLengthArray>

namespace quon {

namespace {

// A count of rows only for changes, and for a SELECT that made a table.
bool countsRows(const QString& command, bool hasColumns)
{
    if (command == u"INSERT" || command == u"UPDATE" || command == u"DELETE" || command == u"MERGE")
        return true;
    // CREATE TABLE AS ends with a tag such as "SELECT 5" but sends no columns, so 5 counts as
    // affected rows.
    return command == u"SELECT" && !hasColumns;
}

} // namespace

QString PostgresNotices::textOf(const QByteArray& body)
{
    const PostgresNoticeFields fields(body, 'N');
    // 'V' is the severity in unlocalized form, 'S' the one in the server's language, so 'V' is
    // preferred.
    const QString severity = fields['V'].value_or(fields['S'].value_or(QStringLiteral("ERROR")));
    return severity + u": " + fields.text();
}

void PostgresNotices::add(QString text)
{
    if (m_texts.size() < kept)
        m_texts.append(std::move(text));
    else
        ++m_dropped;
}

void PostgresNotices::append(PostgresNotices&& other)
{
    for (QString& text : other.m_texts)
        add(std::move(text));
    // With 9,999 texts here, appending 3 more whose list had dropped 2 keeps one, counts two in
    // `add`, and ends with 4 dropped.
    m_dropped += other.m_dropped;
    other = {};
}

QStringList PostgresNotices::take()
{
    QStringList out = std::move(m_texts);
    if (m_dropped > 0)
        out.append(QStringLiteral("%1 more notices not kept").arg(m_dropped));
    *this = {};
    return out;
}

PostgresResultBuilder::PostgresResultBuilder(const QByteArray& rowDescription, PostgresNotices notices)
    : m_notices(std::move(notices))
{
    PostgresReader reader(rowDescription, 'T');
    const qint16 count = reader.int16();
    if (count < 0)
        throw SQLError::protocolViolation(u"RowDescription with " + QString::number(count) + u" columns");
    for (qint16 i = 0; i < count; ++i) {
        const QString name = QString::fromUtf8(reader.cString());
        // Fields that are not kept must still be read, in wire order, to reach the next column.
        reader.int32(); // table OID
        reader.int16(); // column number
        const quint32 type = quint32(reader.int32());
        reader.int16(); // type size
        reader.int32(); // type modifier
        const qint16 format = reader.int16();
        m_columns.append(SQLColumn {name, PostgresType::name(type)});
        m_typeOIDs.append(type);
        m_formats.append(format);
    }
    m_rows = SQLRows(count);
}

void PostgresResultBuilder::add(const QByteArray& dataRow, PostgresBudget& budget)
{
    // Rows past a bound are not even parsed, but the caller goes on reading them to reach the end
    // of the reply.
    if (m_rows.size() >= budget.rowLimit || budget.bytesLeft <= 0) {
        m_truncated = true;
        return;
    }
    PostgresReader reader(dataRow, 'D');
    const qint16 count = reader.int16();
    if (count != m_columns.size())
        throw SQLError::protocolViolation(u"DataRow has " + QString::number(count) + u" columns, RowDescription "
            + QString::number(m_columns.size()));
    // The row's values are found first: a row that would pass the byte budget is dropped whole, undecoded.
    QVarLengthArray<std::optional<QByteArrayView>, 16> cells;
    qint64 size = 0;
    for (qint16 i = 0; i < count; ++i) {
        const qint32 length = reader.int32();
        // -1 alone is NULL: another negative length is a broken row, not a NULL to show.
        if (length == -1) {
            cells.append(std::nullopt);
            continue;
        }
        if (length < 0)
            throw SQLError::protocolViolation(u"DataRow has a value of length " + QString::number(length));
        cells.append(reader.view(length));
        size += length;
    }
    if (size > budget.bytesLeft) {
        // Spending the whole budget keeps a later, smaller row from slipping in behind a gap: with
        // 100 bytes left, a row of 150 is dropped and so is everything after it.
        budget.bytesLeft = 0;
        m_truncated = true;
        return;
    }
    budget.bytesLeft -= size;
    for (qint16 i = 0; i < count; ++i) {
        if (!cells[i])
            m_rows.addNull();
        else if (m_formats[i] == 1)
            m_rows.addBytes(*cells[i]);
        else
            PostgresType::add(m_rows, *cells[i], m_typeOIDs[i]);
    }
}

// Moves the columns, rows and notices out, so it is called once per builder.
SQLResult PostgresResultBuilder::result(const PostgresCommandTag& tag)
{
    SQLResult out;
    out.columns = std::move(m_columns);
    out.rows = std::move(m_rows);
    out.truncated = m_truncated;
    out.messages = m_notices.take();
    if (countsRows(tag.command, out.hasRows()))
        out.affectedRows = tag.rows;
    return out;
}

} // namespace quon
