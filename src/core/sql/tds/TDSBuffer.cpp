#include "core/sql/tds/TDSBuffer.h"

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
    if (m_size + bytes.size() > m_capacity) {
        const qsizetype capacity = std::max(m_size + bytes.size(), 2 * m_capacity);
        auto* grown = static_cast<char*>(std::realloc(m_data, size_t(capacity)));
        if (!grown)
            throw std::bad_alloc();
        m_data = grown;
        m_capacity = capacity;
    }
    std::memcpy(m_data + m_size, bytes.data(), size_t(bytes.size()));
    m_size += bytes.size();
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
