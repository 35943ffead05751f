#include "core/search/ContentScanner.h"

#include <cstring>

namespace quon {

ContentScanner::ContentScanner(QByteArray needle, bool foldsCase)
    : m_needle(std::move(needle)), m_foldsCase(foldsCase), m_found(m_needle.isEmpty())
{
}

void ContentScanner::foldAscii(char* bytes, qsizetype size)
{
    for (qsizetype i = 0; i < size; ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        bytes[i] = char(unsigned(c - 'A') < 26u ? c | 0x20 : c);
    }
}

bool ContentScanner::occurs(QByteArrayView haystack, QByteArrayView needle)
{
    return ::memmem(haystack.data(), size_t(haystack.size()), needle.data(), size_t(needle.size())) != nullptr;
}

bool ContentScanner::feed(QByteArrayView block)
{
    if (m_found)
        return true;
    if (block.isEmpty())
        return false;
    m_window.resize(m_carry.size() + block.size());
    std::memcpy(m_window.data(), m_carry.constData(), size_t(m_carry.size()));
    std::memcpy(m_window.data() + m_carry.size(), block.data(), size_t(block.size()));
    if (m_foldsCase)
        foldAscii(m_window.data() + m_carry.size(), block.size());
    if (occurs(m_window, m_needle)) {
        m_found = true;
        return true;
    }
    const qsizetype kept = std::min(m_window.size(), m_needle.size() - 1);
    m_carry = m_window.right(kept);
    return false;
}

} // namespace quon
