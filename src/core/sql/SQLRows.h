#pragma once

#include "core/sql/SQLValue.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QSharedDataPointer>
#include <QString>
#include <QStringView>
#include <initializer_list>
#include <iterator>

namespace quon {

class SQLRow;

// Position-based iterator over a container whose `at(index)` returns by value.
template<typename Container, typename Value> class SQLIndexIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Value;
    using difference_type = qsizetype;
    using pointer = void;
    using reference = Value;

    SQLIndexIterator() = default;
    SQLIndexIterator(const Container* container, qsizetype index) : m_container(container), m_index(index) { }
    Value operator*() const { return m_container->at(m_index); }
    SQLIndexIterator& operator++()
    {
        ++m_index;
        return *this;
    }
    SQLIndexIterator operator++(int)
    {
        SQLIndexIterator before = *this;
        ++m_index;
        return before;
    }
    friend bool operator==(const SQLIndexIterator& a, const SQLIndexIterator& b) { return a.m_index == b.m_index; }

private:
    const Container* m_container = nullptr;
    qsizetype m_index = 0;
};

// The rows of a result in a compact form: each cell a fixed sixteen bytes in
// large blocks, short texts and bytes in an arena of large chunks, long ones
// kept whole as they came. A million rows cost a few dozen allocations rather
// than several million. Copies share (implicitly) until one is changed.
//
// Drivers fill it cell by cell, in column order; `size()` counts whole rows.
class SQLRows {
public:
    // Texts and bytes from this size on are kept as their own value, uncopied.
    static constexpr qsizetype ownValueFrom = 64 * 1024;

    SQLRows();
    explicit SQLRows(int columnCount);
    SQLRows(const SQLRows&);
    SQLRows(SQLRows&&) noexcept;
    SQLRows& operator=(const SQLRows&);
    SQLRows& operator=(SQLRows&&) noexcept;
    ~SQLRows();
    // Rows given whole, as tests have them, as wide as the widest.
    SQLRows(const QList<QList<SQLValue>>& rows);
    SQLRows(std::initializer_list<QList<SQLValue>> rows) : SQLRows(QList<QList<SQLValue>>(rows)) { }

    int columnCount() const;
    qsizetype size() const;
    bool isEmpty() const { return size() == 0; }
    SQLRow at(qsizetype row) const;
    SQLRow operator[](qsizetype row) const;
    SQLValue at(qsizetype row, int column) const;
    QList<QList<SQLValue>> toList() const;
    // Whether both are one shared copy.
    bool isSharedWith(const SQLRows& other) const { return d == other.d; }

    using const_iterator = SQLIndexIterator<SQLRows, SQLRow>;
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    void addNull();
    void addInteger(qint64 value);
    void addReal(double value);
    void addBoolean(bool value);
    // Text as UTF-8, decoded when read as `QString::fromUtf8` would.
    void addUtf8(QByteArrayView utf8);
    void addText(QString text);
    void addBytes(QByteArrayView bytes);
    void addBytes(QByteArray bytes);
    void add(SQLValue value);
    // A whole row: a short one padded with NULL, a long one cut; the first row
    // of rows without columns gives them their width.
    void append(const QList<SQLValue>& row);

    // Value by value: a NaN cell differs even from its own copy.
    friend bool operator==(const SQLRows& a, const SQLRows& b);

private:
    struct Cell;
    struct Data;

    const Cell& cell(qsizetype index) const;
    Cell& nextCell();
    // Room in the arena for `size` bytes aligned to `align`.
    char* reserve(qsizetype size, qsizetype align, Cell& cell);
    SQLValue valueOf(const Cell& cell) const;

    QSharedDataPointer<Data> d;
};

// One row of an `SQLRows`, sharing the rows it came from (so it outlives them
// and a later change to them does not reach it). Its values are made when read.
class SQLRow {
public:
    SQLRow(SQLRows rows, qsizetype index) : m_rows(std::move(rows)), m_index(index) { }

    int size() const;
    SQLValue at(int column) const;
    SQLValue operator[](int column) const { return at(column); }
    QList<SQLValue> toList() const;

    using const_iterator = SQLIndexIterator<SQLRow, SQLValue>;
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    friend bool operator==(const SQLRow& a, const SQLRow& b);
    friend bool operator==(const SQLRow& a, const QList<SQLValue>& b);

private:
    SQLRows m_rows;
    qsizetype m_index;
};

inline SQLRow SQLRows::at(qsizetype row) const
{
    return {*this, row};
}

inline SQLRow SQLRows::operator[](qsizetype row) const
{
    return at(row);
}

} // namespace quon
