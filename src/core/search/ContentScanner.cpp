/*
 * Finds a byte sequence in memory, either in one buffer or in content that arrives piece by piece.
 * The static search filters start positions by the needle's first and last bytes, sixteen at a
 * time under SSE2, and compares the survivors in full. Feeding joins the kept tail to the new
 * block and runs that same search over the result. A folding search folds only the content, so the
 * needle must arrive folded.
 */
#include "core/search/ContentScanner.h"

#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quon {

namespace {

bool isSmallLetter(char c)
{
    return c >= 'a' && c <= 'z';
}

char folded(char c)
{
    // Bytes below 'A' wrap to huge unsigned values, so one comparison checks both ends of the
    // range: 'G' (0x47) becomes 'g' (0x67), while '[' lies exactly 26 past 'A' and stays.
    return unsigned(static_cast<unsigned char>(c) - 'A') < 26u ? char(c | 0x20) : c;
}

// Whether the needle sits at `at`, comparing folded bytes when `foldsCase`.
bool matchesAt(const char* at, QByteArrayView needle, bool foldsCase)
{
    if (!foldsCase)
        return std::memcmp(at, needle.data(), size_t(needle.size())) == 0;
    for (qsizetype i = 0; i < needle.size(); ++i)
        if (folded(at[i]) != needle[i])
            return false;
    return true;
}

} // namespace

// An empty needle counts as found from the start, which also keeps the tail length in feed() from
// becoming negative.
ContentScanner::ContentScanner(QByteArray needle, bool foldsCase)
    : m_needle(std::move(needle)), m_foldsCase(foldsCase), m_found(m_needle.isEmpty())
{
}

void ContentScanner::foldAscii(char* bytes, qsizetype size)
{
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = folded(bytes[i]);
}

bool ContentScanner::occurs(QByteArrayView haystack, QByteArrayView needle, bool foldsCase)
{
    const qsizetype n = needle.size();
    if (n == 0)
        return true;
    if (haystack.size() < n)
        return false;
    const char* const data = haystack.data();
    const qsizetype last = haystack.size() - n; // the last place the needle can start
    // Places where the needle's first and last bytes both fit are rare; only
    // they are compared in full. A letter of a folding search matches either case.
    const char firstByte = needle[0];
    const char lastByte = needle[n - 1];
    qsizetype at = 0;
#if defined(__SSE2__)
    const __m128i firstWanted = _mm_set1_epi8(firstByte);
    const __m128i lastWanted = _mm_set1_epi8(lastByte);
    // The 0x20 bit is forced on only for a wanted letter. With '[' (0x5B) wanted, forcing it would
    // turn the content's '[' into 0x7B and lose the match.
    const __m128i firstFold = _mm_set1_epi8(foldsCase && isSmallLetter(firstByte) ? 0x20 : 0);
    const __m128i lastFold = _mm_set1_epi8(foldsCase && isSmallLetter(lastByte) ? 0x20 : 0);
    // All sixteen starts must be at most `last`, which also keeps the load at the needle's end
    // inside the haystack. With 20 bytes and a needle of 5, `last` is 15 and one round covers
    // everything.
    for (; at + 16 <= last + 1; at += 16) {
        const __m128i starts = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
        const __m128i ends = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at + n - 1));
        unsigned mask
            = unsigned(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(_mm_or_si128(starts, firstFold), firstWanted),
                _mm_cmpeq_epi8(_mm_or_si128(ends, lastFold), lastWanted))));
        while (mask != 0) {
            const int bit = __builtin_ctz(mask);
            if (matchesAt(data + at + bit, needle, foldsCase))
                return true;
            // Clears the lowest set bit, so candidates are tried from left to right: 0b1010 gives
            // offset 1, then 3.
            mask &= mask - 1;
        }
    }
#endif
    // Takes the starts left over from the vector rounds, or all of them without SSE2.
    for (; at <= last; ++at)
        if ((foldsCase ? folded(data[at]) : data[at]) == firstByte && matchesAt(data + at, needle, foldsCase))
            return true;
    return false;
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
    if (occurs(m_window, m_needle, m_foldsCase)) {
        m_found = true;
        return true;
    }
    // One byte less than the needle cannot hold a whole match, yet keeps any beginning of one. For
    // a needle of 5, the last 4 bytes stay; a shorter window is kept whole, so tiny blocks add up.
    const qsizetype kept = std::min(m_window.size(), m_needle.size() - 1);
    m_carry = m_window.right(kept);
    return false;
}

} // namespace quon
