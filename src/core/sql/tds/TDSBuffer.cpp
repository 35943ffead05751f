#include "core/sql/tds/TDSBuffer.h"

#include "core/base/HugePages.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace quon {

TDSBuffer::~TDSBuffer()
{
    std::free(m_data);
}

void TDSBuffer::append(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return;
    appendFrom(bytes.size(), [&bytes](char* to) { std::memcpy(to, bytes.data(), size_t(bytes.size())); });
}

void TDSBuffer::makeRoom(qsizetype count)
{
    if (m_size + count <= m_capacity)
        return;
    const qsizetype capacity = std::max(m_size + count, 2 * m_capacity);
    auto* grown = static_cast<char*>(std::realloc(m_data, size_t(capacity)));
    if (!grown)
        throw std::bad_alloc();
    m_data = grown;
    m_capacity = capacity;
    // A long value fills tens or hundreds of MiB: its pages fault in 2 MiB at a time.
    adviseHugePages(m_data, size_t(m_capacity));
}

void TDSBuffer::removeFront(qsizetype count)
{
    std::memmove(m_data, m_data + count, size_t(m_size - count));
    m_size -= count;
}

void TDSBuffer::clear(bool release)
{
    m_size = 0;
    if (release) {
        std::free(m_data);
        m_data = nullptr;
        m_capacity = 0;
    }
}

} // namespace quon
