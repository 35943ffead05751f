#pragma once

#include <QByteArrayView>
#include <QtGlobal>

namespace quon {

// The bytes of a reply not yet released. It is a mapping of its own that grows
// through mremap, which moves its pages rather than copying them: a
// QByteArray's growth copies, so a long token would take twice its size in
// memory for a moment, and fault its pages in again at every doubling.
class TDSBuffer {
public:
    TDSBuffer() = default;
    ~TDSBuffer();
    TDSBuffer(const TDSBuffer&) = delete;
    TDSBuffer& operator=(const TDSBuffer&) = delete;

    void append(QByteArrayView bytes);
    // Appends `count` bytes that `fill` writes in place; a throw from it appends nothing.
    template<typename Fill> void appendFrom(qsizetype count, Fill fill)
    {
        makeRoom(count);
        fill(m_data + m_size);
        m_size += count;
    }
    // Drops the first `count` bytes.
    void removeFront(qsizetype count);
    // Empties the buffer; `release` gives its storage back as well.
    void clear(bool release);

    QByteArrayView view() const { return {m_data, m_size}; }
    qsizetype size() const { return m_size; }
    qsizetype capacity() const { return m_capacity; }

private:
    void makeRoom(qsizetype count);

    char* m_data = nullptr;
    qsizetype m_size = 0;
    qsizetype m_capacity = 0;
};

} // namespace quon
