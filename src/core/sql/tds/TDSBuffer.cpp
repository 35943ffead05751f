#include "core/sql/tds/TDSBuffer.h"

#include <cstring>
#include <new>
#include <sys/mman.h>

namespace quon {

namespace {

constexpr qsizetype pageSize = 4096;

qsizetype wholePages(qsizetype size)
{
    return (size + pageSize - 1) / pageSize * pageSize;
}

} // namespace

TDSBuffer::~TDSBuffer()
{
    clear(true);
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
    const qsizetype capacity = wholePages(std::max(m_size + count, 2 * m_capacity));
    void* grown = nullptr;
    if (m_data) {
        grown = ::mremap(m_data, size_t(m_capacity), size_t(capacity), MREMAP_MAYMOVE);
    } else {
        grown = ::mmap(nullptr, size_t(capacity), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        // The whole mapping, not a part of it: a part would split it, and the
        // kernel refuses to mremap across the split, so that every growth
        // would copy the buffer into fresh pages. A long value fills tens or
        // hundreds of MiB; its pages fault in 2 MiB at a time.
        if (grown != MAP_FAILED)
            ::madvise(grown, size_t(capacity), MADV_HUGEPAGE);
    }
    if (grown == MAP_FAILED)
        throw std::bad_alloc();
    m_data = static_cast<char*>(grown);
    m_capacity = capacity;
}

void TDSBuffer::removeFront(qsizetype count)
{
    std::memmove(m_data, m_data + count, size_t(m_size - count));
    m_size -= count;
}

void TDSBuffer::clear(bool release)
{
    m_size = 0;
    if (release && m_data) {
        ::munmap(m_data, size_t(m_capacity));
        m_data = nullptr;
        m_capacity = 0;
    }
}

} // namespace quon
