#include "core/fs/PreviewMemory.h"

#include "core/base/SqliteStatement.h"
#include "core/fs/StateFolder.h"

#include <QDateTime>
#include <cmath>

namespace quon {

namespace {

constexpr const char* columns[] = {"font_size", "line_numbers", "image_zoom", "rotation", "alternate_view"};

double secondsNow()
{
    return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
}

std::optional<double> realAt(const SqliteStatement& row, int column)
{
    return row.isNull(column) ? std::nullopt : std::optional(row.doubleAt(column));
}

std::optional<bool> flagAt(const SqliteStatement& row, int column)
{
    return row.isNull(column) ? std::nullopt : std::optional(row.doubleAt(column) != 0);
}

// A rotation that is not a whole number in range reads as not remembered.
std::optional<qint64> wholeAt(const SqliteStatement& row, int column)
{
    const auto value = realAt(row, column);
    if (!value || !std::isfinite(*value) || std::abs(*value) >= 9.2e18)
        return std::nullopt;
    return qint64(std::trunc(*value));
}

} // namespace

QString PreviewMemory::column(Field field)
{
    return QString::fromLatin1(columns[int(field)]);
}

std::optional<PreviewMemory::Field> PreviewMemory::field(const QString& column)
{
    for (int i = 0; i < int(std::size(columns)); ++i) {
        if (column == QLatin1String(columns[i]))
            return Field(i);
    }
    return std::nullopt;
}

PreviewMemory& PreviewMemory::shared()
{
    static PreviewMemory memory(StateFolder::database());
    return memory;
}

PreviewMemory::PreviewMemory(const QString& path) : m_db(SqliteDatabase::open(path))
{
    if (!m_db.isOpen())
        return;
    m_db.exec("CREATE TABLE IF NOT EXISTS preview_options (\n"
              "    path TEXT PRIMARY KEY,\n"
              "    font_size REAL,\n"
              "    line_numbers INTEGER,\n"
              "    image_zoom REAL,\n"
              "    rotation INTEGER,\n"
              "    updated REAL NOT NULL\n"
              ")");
    // Fails harmlessly once the column exists; adds it to older databases.
    m_db.exec("ALTER TABLE preview_options ADD COLUMN alternate_view INTEGER");
}

std::optional<PreviewMemory::Remembered> PreviewMemory::remembered(const QString& path)
{
    std::lock_guard guard(m_lock);
    SqliteStatement select(m_db.handle(),
        "SELECT font_size, line_numbers, image_zoom, rotation, alternate_view\n"
        "FROM preview_options WHERE path = ?");
    if (!select.ok())
        return std::nullopt;
    select.bindPath(1, path);
    if (!select.step())
        return std::nullopt;
    return Remembered {realAt(select, 0), flagAt(select, 1), realAt(select, 2), wholeAt(select, 3), flagAt(select, 4)};
}

void PreviewMemory::remember(Field field, double value, const QString& path)
{
    std::lock_guard guard(m_lock);
    const QByteArray c = columns[int(field)];
    const QByteArray sql = "INSERT INTO preview_options (path, " + c + ", updated) VALUES (?, ?, ?)\n"
        + "ON CONFLICT(path) DO UPDATE SET " + c + " = excluded." + c + ",\n"
        + "                                updated = excluded.updated";
    SqliteStatement upsert(m_db.handle(), sql.constData());
    if (!upsert.ok())
        return;
    upsert.bindPath(1, path);
    upsert.bind(2, value);
    upsert.bind(3, secondsNow());
    upsert.step();
}

} // namespace quon
