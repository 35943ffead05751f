/*
 * Stores result rows compactly: each value is a 16-byte cell in row order, and short texts and
 * bytes lie in shared arena chunks, while long ones are kept as their own QString or QByteArray.
 * The add functions take the next cell through nextCell() and fill it, calling reserve() when they
 * need arena space. Reading goes the other way: at() finds the cell by its index and valueOf()
 * decodes it into an SQLValue. Copies share one Data until one of them is written to, which clones
 * the blocks and chunks.
 */
#include "core/sql/SQLRows.h"

#include "core/sql/SQLRowStorage.h"

#include <bit>
#include <cstring>
#include <memory>
#include <vector>

namespace quon {

namespace {

// Cell blocks double from 64 cells to 131,072 (2 MiB, one huge page), then
// stay at that size: a one-row answer costs a kilobyte, a million cells eight
// blocks faulted in eight times.
constexpr int firstBlockShift = 6;
constexpr int lastBlockShift = 17;
// The cells held by all the blocks before the first full-size one: 131,072 - 64 = 131,008, in
// blocks 0 to 10.
constexpr qsizetype growingBlockCells = (qsizetype(1) << lastBlockShift) - (qsizetype(1) << firstBlockShift);

// Arena chunks double from 4 KiB to 2 MiB likewise.
constexpr qsizetype firstArenaChunk = 4096;
constexpr qsizetype lastArenaChunk = SQLRowStorage::hugePage;
// A value in the arena is shorter than ownValueFrom, so it fits into one chunk, and its offset and
// length fit into 32 bits.
static_assert(SQLRows::ownValueFrom <= lastArenaChunk);

// The deleter carries the size because give() chooses by it between free() and the huge page path;
// it must be the size that take() was given.
struct GiveStorage {
    qsizetype size = 0;
    void operator()(char* bytes) const { SQLRowStorage::give(bytes, size); }
};
using Storage = std::unique_ptr<char, GiveStorage>;

// Uninitialised: pages fault in as rows fill them. Whole huge pages are asked
// for, so that a million rows fault a few hundred times, not tens of thousands.
Storage allocateStorage(qsizetype size)
{
    return Storage(SQLRowStorage::take(size), GiveStorage {size});
}

struct CellPlace {
    qsizetype block;
    qsizetype offset;
};

// Finds a cell's block by arithmetic alone. For index 200, 200 >> 6 is 3, and 3 + 1 = 4 has bit
// width 3, so the block is 2; that block starts at 256 - 64 = 192, which leaves offset 8. From
// index 131,008 on, the blocks have equal size, and a shift and a mask are enough.
CellPlace cellPlaceOf(qsizetype index)
{
    if (index < growingBlockCells) {
        const auto block = qsizetype(std::bit_width(quint64(index >> firstBlockShift) + 1)) - 1;
        const qsizetype start = (qsizetype(1) << (block + firstBlockShift)) - (qsizetype(1) << firstBlockShift);
        return {block, index - start};
    }
    const qsizetype past = index - growingBlockCells;
    return {lastBlockShift - firstBlockShift + (past >> lastBlockShift), past & ((qsizetype(1) << lastBlockShift) - 1)};
}

// By value, not by QList's shortcut that takes a shared copy as equal: a NaN
// differs from itself.
template<typename Row, typename Other> bool sameRowValues(const Row& a, const Other& b)
{
    // Works on decoded values, so a text stored as UTF-8 equals the same text stored as UTF-16.
    if (a.size() != b.size())
        return false;
    for (int column = 0; column < int(a.size()); ++column) {
        if (!(a.at(column) == b.at(column)))
            return false;
    }
    return true;
}

// Must agree with cellPlaceOf(): 64 cells for block 0, 128 for block 1, and 131,072 from block 11
// on.
qsizetype cellBlockSize(qsizetype block)
{
    return qsizetype(1) << std::min<qsizetype>(block + firstBlockShift, lastBlockShift);
}

} // namespace

// Kind says which union member is valid. Only the arena kinds set length; in the others it stays
// uninitialised and must not be read.
struct SQLRows::Cell {
    enum class Kind : quint8 { null, integer, real, boolean, utf8, utf16, bytes, ownText, ownBytes };
    Kind kind;
    quint32 length; // bytes in the arena
    union {
        qint64 integer;
        double real;
        quint64 place; // arena chunk << 32 | offset, or the index of an own value
    };
};

struct SQLRows::Data : QSharedData {
    static_assert(sizeof(Cell) == 16);

    struct Chunk {
        Storage bytes;
        qsizetype capacity = 0;
        qsizetype used = 0;
    };

    Data() = default;
    // Runs when a shared copy is about to be written. Blocks and chunks keep their order and
    // capacity, so the places stored in the cells hold in the clone too.
    Data(const Data& other)
        : QSharedData(other), columns(other.columns), cells(other.cells), texts(other.texts), blobs(other.blobs)
    {
        const CellPlace end = cellPlaceOf(cells);
        for (qsizetype block = 0; block < qsizetype(other.blocks.size()); ++block) {
            blocks.push_back(allocateStorage(cellBlockSize(block) * qsizetype(sizeof(Cell))));
            // Only filled cells are copied. With exactly 64 cells the end is block 1, offset 0, so
            // block 0 counts as full.
            const qsizetype used = block < end.block ? cellBlockSize(block) : end.offset;
            std::memcpy(blocks.back().get(), other.blocks[block].get(), used * sizeof(Cell));
        }
        for (const Chunk& chunk : other.chunks) {
            chunks.push_back({allocateStorage(chunk.capacity), chunk.capacity, chunk.used});
            std::memcpy(chunks.back().bytes.get(), chunk.bytes.get(), chunk.used);
        }
    }

    int columns = 0;
    qsizetype cells = 0;
    std::vector<Storage> blocks; // of cells

    std::vector<Chunk> chunks;
    QList<QString> texts;
    QList<QByteArray> blobs;
};

SQLRows::SQLRows() : d(new Data) { }

SQLRows::SQLRows(int columnCount) : d(new Data)
{
    d->columns = std::max(columnCount, 0);
}

SQLRows::SQLRows(const SQLRows&) = default;
SQLRows::SQLRows(SQLRows&&) noexcept = default;
SQLRows& SQLRows::operator=(const SQLRows&) = default;
SQLRows& SQLRows::operator=(SQLRows&&) noexcept = default;
SQLRows::~SQLRows() = default;

// The widest row sets the width before anything is added; append() then pads the shorter rows with
// NULL.
SQLRows::SQLRows(const QList<QList<SQLValue>>& rows) : d(new Data)
{
    for (const QList<SQLValue>& row : rows)
        d->columns = std::max(d->columns, int(row.size()));
    for (const QList<SQLValue>& row : rows)
        append(row);
}

int SQLRows::columnCount() const
{
    return d->columns;
}

qsizetype SQLRows::size() const
{
    // A row counts only once its last cell is in: with 3 columns, 7 cells make 2 rows. The check
    // for zero columns avoids a division by zero.
    return d->columns == 0 ? 0 : d->cells / d->columns;
}

SQLValue SQLRows::at(qsizetype row, int column) const
{
    Q_ASSERT(row >= 0 && row < size() && column >= 0 && column < d->columns);
    return valueOf(cell(row * d->columns + column));
}

QList<QList<SQLValue>> SQLRows::toList() const
{
    QList<QList<SQLValue>> out;
    out.reserve(size());
    for (const SQLRow row : *this)
        out.append(row.toList());
    return out;
}

const SQLRows::Cell& SQLRows::cell(qsizetype index) const
{
    // Read through the const data: a read never detaches a shared copy.
    const CellPlace place = cellPlaceOf(index);
    return reinterpret_cast<const Cell*>(d.constData()->blocks[place.block].get())[place.offset];
}

// Detaches from shared copies and returns the next cell uninitialised but already counted, so the
// caller must set its kind and value. The reference stays valid as blocks are added, because they
// never move. The width must be set beforehand.
SQLRows::Cell& SQLRows::nextCell()
{
    Data& data = *d;
    Q_ASSERT(data.columns > 0);
    const CellPlace place = cellPlaceOf(data.cells);
    if (place.block == qsizetype(data.blocks.size()))
        data.blocks.push_back(allocateStorage(cellBlockSize(place.block) * qsizetype(sizeof(Cell))));
    ++data.cells;
    return reinterpret_cast<Cell*>(data.blocks[place.block].get())[place.offset];
}

// Finds room for size bytes in the last chunk and records the length and place in the cell; the
// caller then copies the bytes in.
char* SQLRows::reserve(qsizetype size, qsizetype align, Cell& cell)
{
    Data& data = *d;
    // Rounds up to the alignment: with 5 bytes used and an alignment of 2, the value starts at 6.
    // UTF-16 text needs this because it is read back in place as QChar.
    qsizetype start = data.chunks.empty() ? 0 : (data.chunks.back().used + align - 1) / align * align;
    if (data.chunks.empty() || start + size > data.chunks.back().capacity) {
        // A new chunk; the rest of the last one is left unused.
        // Arena values are shorter than the largest chunk, not than the next one.
        const qsizetype grown
            = data.chunks.empty() ? firstArenaChunk : std::min(data.chunks.back().capacity * 2, lastArenaChunk);
        // Doubling may not be enough for one value: 5,000 bytes on an empty arena exceed the first
        // 4,096, so the chunk gets 8,192.
        const qsizetype capacity = std::max(grown, qsizetype(std::bit_ceil(quint64(size))));
        data.chunks.push_back({allocateStorage(capacity), capacity, 0});
        start = 0;
    }
    Data::Chunk& chunk = data.chunks.back();
    chunk.used = start + size;
    cell.length = quint32(size);
    // Chunk 1 at offset 6 is stored as 4,294,967,302; valueOf() splits it again with a shift and a
    // mask.
    cell.place = quint64(data.chunks.size() - 1) << 32 | quint64(start);
    return chunk.bytes.get() + start;
}

// Texts and bytes from the arena are copied out on each call, so the value returned does not
// depend on these rows staying alive.
SQLValue SQLRows::valueOf(const Cell& cell) const
{
    const Data& data = *d.constData();
    const auto arena
        = [&] { return data.chunks[qsizetype(cell.place >> 32)].bytes.get() + (cell.place & 0xFFFFFFFFu); };
    switch (cell.kind) {
    case Cell::Kind::null:
        return SQLValue();
    case Cell::Kind::integer:
        return SQLValue::integer(cell.integer);
    case Cell::Kind::real:
        return SQLValue::real(cell.real);
    case Cell::Kind::boolean:
        return SQLValue::boolean(cell.integer != 0);
    case Cell::Kind::utf8:
        return SQLValue::text(QString::fromUtf8(arena(), cell.length));
    case Cell::Kind::utf16:
        return SQLValue::text(QString(reinterpret_cast<const QChar*>(arena()), cell.length / sizeof(QChar)));
    case Cell::Kind::bytes:
        return SQLValue::bytes(QByteArray(arena(), cell.length));
    case Cell::Kind::ownText:
        return SQLValue::text(data.texts.at(qsizetype(cell.place)));
    case Cell::Kind::ownBytes:
        return SQLValue::bytes(data.blobs.at(qsizetype(cell.place)));
    }
    Q_UNREACHABLE();
    return SQLValue();
}

void SQLRows::addNull()
{
    nextCell().kind = Cell::Kind::null;
}

void SQLRows::addInteger(qint64 value)
{
    Cell& cell = nextCell();
    cell.kind = Cell::Kind::integer;
    cell.integer = value;
}

void SQLRows::addReal(double value)
{
    Cell& cell = nextCell();
    cell.kind = Cell::Kind::real;
    cell.real = value;
}

void SQLRows::addBoolean(bool value)
{
    Cell& cell = nextCell();
    cell.kind = Cell::Kind::boolean;
    cell.integer = value;
}

// An empty text takes no arena bytes but keeps its own kind, so it stays distinct from NULL.
void SQLRows::addUtf8(QByteArrayView utf8)
{
    if (utf8.size() >= ownValueFrom) {
        // Decoded once here rather than on every read of a long value.
        addText(QString::fromUtf8(utf8));
        return;
    }
    Cell& cell = nextCell();
    cell.kind = Cell::Kind::utf8;
    std::memcpy(reserve(utf8.size(), 1, cell), utf8.data(), utf8.size());
}

void SQLRows::addText(QString text)
{
    Cell& cell = nextCell();
    if (text.size() * qsizetype(sizeof(QChar)) >= ownValueFrom) {
        cell.kind = Cell::Kind::ownText;
        // The index is the list's size before the append. The cell reference is still good, as
        // nextCell() has already detached the data.
        cell.place = quint64(d->texts.size());
        d->texts.append(std::move(text));
        return;
    }
    cell.kind = Cell::Kind::utf16;
    const qsizetype size = text.size() * qsizetype(sizeof(QChar));
    std::memcpy(reserve(size, alignof(QChar), cell), text.constData(), size);
}

// The two overloads pass values to each other from opposite sides of the limit, so a call is
// handed on at most once: long views are copied into an array of their own, short arrays go to the
// arena.
void SQLRows::addBytes(QByteArrayView bytes)
{
    if (bytes.size() >= ownValueFrom) {
        addBytes(bytes.toByteArray());
        return;
    }
    Cell& cell = nextCell();
    cell.kind = Cell::Kind::bytes;
    std::memcpy(reserve(bytes.size(), 1, cell), bytes.data(), bytes.size());
}

void SQLRows::addBytes(QByteArray bytes)
{
    if (bytes.size() < ownValueFrom) {
        addBytes(QByteArrayView(bytes));
        return;
    }
    Cell& cell = nextCell();
    cell.kind = Cell::Kind::ownBytes;
    cell.place = quint64(d->blobs.size());
    d->blobs.append(std::move(bytes));
}

void SQLRows::add(SQLValue value)
{
    // Each case must name the payload type that belongs to its kind, since std::get throws on a
    // mismatch.
    switch (value.kind()) {
    case SQLValue::Kind::null:
        addNull();
        break;
    case SQLValue::Kind::integer:
        addInteger(std::get<qint64>(value.payload()));
        break;
    case SQLValue::Kind::real:
        addReal(std::get<double>(value.payload()));
        break;
    case SQLValue::Kind::text:
        addText(std::get<QString>(std::move(value).payload()));
        break;
    case SQLValue::Kind::bytes:
        addBytes(std::get<QByteArray>(std::move(value).payload()));
        break;
    case SQLValue::Kind::boolean:
        addBoolean(std::get<bool>(value.payload()));
        break;
    }
}

// The first row sets the width if none was given. Later rows are fitted to it: missing cells
// become NULL and surplus ones are dropped.
void SQLRows::append(const QList<SQLValue>& row)
{
    if (d->columns == 0)
        d->columns = int(row.size());
    for (int column = 0; column < d->columns; ++column)
        add(column < row.size() ? row.at(column) : SQLValue());
}

bool operator==(const SQLRows& a, const SQLRows& b)
{
    // Two empty row sets are equal whatever their width.
    if (a.size() != b.size() || (!a.isEmpty() && a.columnCount() != b.columnCount()))
        return false;
    // Only complete rows are compared, as size() leaves out one that is still being filled.
    for (qsizetype row = 0; row < a.size(); ++row) {
        if (!(a.at(row) == b.at(row)))
            return false;
    }
    return true;
}

int SQLRow::size() const
{
    return m_rows.columnCount();
}

// Decodes the cell anew on each call, so keep the value when it is needed more than once.
SQLValue SQLRow::at(int column) const
{
    return m_rows.at(m_index, column);
}

QList<SQLValue> SQLRow::toList() const
{
    QList<SQLValue> out;
    out.reserve(size());
    for (const SQLValue& value : *this)
        out.append(value);
    return out;
}

bool operator==(const SQLRow& a, const SQLRow& b)
{
    return sameRowValues(a, b);
}

bool operator==(const SQLRow& a, const QList<SQLValue>& b)
{
    return sameRowValues(a, b);
}

} // namespace quon
