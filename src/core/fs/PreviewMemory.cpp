/*
 * Remembers the preview settings of each file in an SQLite table and writes changes in the
 * background. remember() puts values in a waiting map and queues one store job, which gathers
 * further changes for a while and then writes them in one transaction. remembered() reads the
 * table and lays the waiting values over it, so a change is visible before it is written. One
 * mutex guards the waiting map and its flags, another the statements of reads and stores; neither
 * is taken while the other is held.
 */
#include "core/fs/PreviewMemory.h"

#include "core/base/SqliteStatement.h"
#include "core/fs/StateDatabase.h"
#include "core/fs/StateFolder.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <future>

namespace quon {

namespace {

// The position is the Field value, the index into Values and the column number in the SELECT of
// remembered(). All of these must change together.
constexpr const char* columns[] = {"font_size", "line_numbers", "image_zoom", "rotation", "alternate_view"};

double secondsNow()
{
    return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
}

// Puts a stored value into its field; a rotation that is not a whole number in
// range reads as not remembered.
void put(PreviewMemory::Remembered& remembered, PreviewMemory::Field field, double value)
{
    using Field = PreviewMemory::Field;
    switch (field) {
    case Field::fontSize:
        remembered.fontSize = value;
        break;
    case Field::lineNumbers:
        remembered.lineNumbers = value != 0;
        break;
    case Field::imageZoom:
        remembered.imageZoom = value;
        break;
    case Field::rotation:
        // Converting a double outside the qint64 range is undefined, so the value must be finite
        // and below 9.2e18, just under 2^63. A fraction is cut off: 90.7 gives 90.
        if (std::isfinite(value) && std::abs(value) < 9.2e18)
            remembered.rotation = qint64(std::trunc(value));
        else
            remembered.rotation.reset();
        break;
    case Field::alternateView:
        remembered.alternateView = value != 0;
        break;
    }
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

PreviewMemory::PreviewMemory(const QString& path, std::chrono::milliseconds gathering)
    : m_db(StateDatabase::open(path, lockWait)), m_gathering(gathering)
{
    if (!m_db.isOpen())
        return;
    // This creates the table without alternate_view; the ALTER below adds that column to new and
    // old tables alike.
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

PreviewMemory::~PreviewMemory()
{
    // Values still waiting are written before the members they need are destroyed.
    flush();
}

std::optional<PreviewMemory::Remembered> PreviewMemory::remembered(const QString& path)
{
    // What waits first: a store finishing in between is then read from the table.
    std::optional<Values> waiting;
    {
        std::lock_guard guard(m_lock);
        if (const auto found = m_waiting.constFind(path); found != m_waiting.cend())
            waiting = *found;
    }
    std::optional<Remembered> remembered;
    {
        std::lock_guard guard(m_dbLock);
        SqliteStatement select(m_db.handle(),
            "SELECT font_size, line_numbers, image_zoom, rotation, alternate_view\n"
            "FROM preview_options WHERE path = ?");
        if (!select.ok())
            return std::nullopt;
        select.bindPath(1, path);
        if (select.step()) {
            remembered.emplace();
            for (int column = 0; column < int(std::size(columns)); ++column) {
                // A NULL column was never set for this path, so its field stays empty instead of
                // reading as 0.
                if (!select.isNull(column))
                    put(*remembered, Field(column), select.doubleAt(column));
            }
        }
    }
    // Waiting values are newer than the row and replace it field by field; a path with no row yet
    // gets its result from them alone.
    if (waiting) {
        if (!remembered)
            remembered.emplace();
        for (int field = 0; field < int(waiting->size()); ++field) {
            if (const std::optional<double> value = waiting->at(field))
                put(*remembered, Field(field), *value);
        }
    }
    return remembered;
}

QFuture<std::optional<PreviewMemory::Remembered>> PreviewMemory::recall(const QString& path)
{
    return m_reader.run([this, path] { return remembered(path); });
}

void PreviewMemory::remember(Field field, double value, const QString& path)
{
    // Without a database nothing would ever be written, so nothing is collected.
    if (!m_db.isOpen())
        return;
    std::lock_guard guard(m_lock);
    // A second change of the same field replaces the first, so only the latest value is written.
    m_waiting[path][int(field)] = value;
    // The flag stays set until the queued job takes its batch, so a burst of changes shares one
    // job.
    if (std::exchange(m_storeQueued, true))
        return;
    m_worker.run([this] { storeWaiting(); });
}

void PreviewMemory::flush()
{
    {
        // The flag is set under the lock, so a store job about to wait cannot miss it.
        std::lock_guard guard(m_lock);
        m_hurrying = true;
    }
    m_hurry.notify_all();
    // Not a QFuture wait: at exit Qt's global thread pool that one looks at is gone.
    std::promise<void> reached;
    // This job marks the end of the queue: it relies on the worker running jobs in order, so that
    // the stores queued before it are done once it runs. Capturing `reached` by reference works
    // because this function waits for it.
    m_worker.run([&reached] { reached.set_value(); });
    reached.get_future().wait();
    std::lock_guard guard(m_lock);
    m_hurrying = false;
}

void PreviewMemory::storeWaiting()
{
    QMap<QString, Values> batch;
    {
        std::unique_lock guard(m_lock);
        // The wait gives up the lock, so remember() can add values meanwhile. It ends after the
        // gathering time, or at once when flush() hurries.
        m_hurry.wait_for(guard, m_gathering, [this] { return m_hurrying; });
        // Clearing the flag and taking the batch happen under one lock: a value that comes later
        // misses this batch but queues a job of its own.
        m_storeQueued = false;
        // A copy, so that remembered() still finds these values while they are being written.
        batch = m_waiting;
    }
    // Runs without m_lock, so remember() does not wait for the disk.
    store(batch);
    // Written values stop waiting; one changed again meanwhile waits for the next store.
    std::lock_guard guard(m_lock);
    for (auto stored = batch.cbegin(); stored != batch.cend(); ++stored) {
        const auto waiting = m_waiting.find(stored.key());
        if (waiting == m_waiting.end())
            continue;
        for (int field = 0; field < int(waiting->size()); ++field) {
            // If 12 was written and the field has become 14 in the meantime, the two differ and 14
            // goes on waiting.
            if ((*waiting)[field] == stored.value()[field])
                (*waiting)[field].reset();
        }
        if (std::none_of(waiting->cbegin(), waiting->cend(), [](const auto& value) { return value.has_value(); }))
            m_waiting.erase(waiting);
    }
}

void PreviewMemory::store(const QMap<QString, Values>& batch)
{
    std::lock_guard guard(m_dbLock);
    const double now = secondsNow();
    // One transaction for the whole batch spares a separate commit for each value.
    m_db.exec("BEGIN");
    for (auto row = batch.cbegin(); row != batch.cend(); ++row) {
        for (int field = 0; field < int(row.value().size()); ++field) {
            if (!row.value()[field])
                continue;
            // A column name cannot be a bound parameter, so it is put into the text; it comes from
            // the fixed list above, while path and value are bound.
            const QByteArray c = columns[field];
            // Each statement sets one column, so settings of the same path that are not in the
            // batch keep their stored values.
            const QByteArray sql = "INSERT INTO preview_options (path, " + c + ", updated) VALUES (?, ?, ?)\n"
                + "ON CONFLICT(path) DO UPDATE SET " + c + " = excluded." + c + ",\n"
                + "                                updated = excluded.updated";
            SqliteStatement upsert(m_db.handle(), sql.constData());
            if (!upsert.ok())
                continue;
            upsert.bindPath(1, row.key());
            upsert.bind(2, *row.value()[field]);
            upsert.bind(3, now);
            upsert.step();
        }
    }
    m_db.exec("COMMIT");
}

} // namespace quon
