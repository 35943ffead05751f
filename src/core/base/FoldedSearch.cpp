/*
 * Searches a text for a needle without regard to case by filtering on two units. The constructor
 * folds the needle and collects each unit that folds like its first or its last one. `isIn` then
 * compares blocks of the text with both sets, one block at a possible start and one at the
 * matching end, and calls `matchesAt` only where both agree. The wide, narrow and single-unit
 * loops share the position `at`, each going on where the one before stopped. Needles that don't
 * suit this go to QString's own search.
 */
#include "core/base/FoldedSearch.h"

#include <QHash>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define QUON_WIDE_SCAN 1
#endif

namespace quon {

namespace {

// Every BMP unit by its fold, made once: what folds to what never changes.
const QMultiHash<char16_t, char16_t>& unitsByFold()
{
    static const QMultiHash<char16_t, char16_t> table = [] {
        QMultiHash<char16_t, char16_t> made;
        for (char32_t unit = 0; unit <= 0xFFFF; ++unit) {
            // Surrogates have no case of their own, and needles that hold them are never scanned.
            if (QChar::isSurrogate(unit))
                continue;
            const char16_t folded = char16_t(QChar::toCaseFolded(unit));
            if (folded != unit)
                made.insert(folded, char16_t(unit));
        }
        return made;
    }();
    return table;
}

#ifdef __SSE2__
__m128i equalToAny(__m128i block, const std::array<char16_t, 4>& units, int count)
{
    __m128i any = _mm_cmpeq_epi16(block, _mm_set1_epi16(short(units[0])));
    for (int index = 1; index < count; ++index)
        any = _mm_or_si128(any, _mm_cmpeq_epi16(block, _mm_set1_epi16(short(units[index]))));
    return any;
}
#endif

#ifdef QUON_WIDE_SCAN
__attribute__((target("avx2"))) __m256i equalToAnyWide(__m256i block, const std::array<char16_t, 4>& units, int count)
{
    __m256i any = _mm256_cmpeq_epi16(block, _mm256_set1_epi16(short(units[0])));
    for (int index = 1; index < count; ++index)
        any = _mm256_or_si256(any, _mm256_cmpeq_epi16(block, _mm256_set1_epi16(short(units[index]))));
    return any;
}
#endif

} // namespace

FoldedSearch::FoldedSearch(QString needle) : m_needle(std::move(needle))
{
    m_folded.reserve(m_needle.size());
    for (QChar unit : std::as_const(m_needle))
        m_folded.append(unit.toCaseFolded());
    // The empty test must come first, since `front` and `back` need at least one unit. When either
    // set of variants fails to fit, the scan stays off and the sets are not read.
    m_scans = !m_needle.isEmpty() && variantsOf(m_needle.front().unicode(), m_first)
        && variantsOf(m_needle.back().unicode(), m_last);
    // A surrogate pair folds as one code point, which a comparison unit by unit can't do.
    for (QChar unit : std::as_const(m_needle))
        m_scans = m_scans && !unit.isSurrogate();
}

// Puts the fold itself first and then the units that fold to it: for "K" these are "k", "K" and
// the Kelvin sign U+212A. Gives false, with the set incomplete, when more than four would be
// needed.
bool FoldedSearch::variantsOf(char16_t unit, Variants& variants)
{
    const char16_t folded = char16_t(QChar::toCaseFolded(unit));
    variants.units[variants.count++] = folded;
    for (auto each = unitsByFold().constFind(folded); each != unitsByFold().constEnd() && each.key() == folded;
         ++each) {
        if (variants.count == int(variants.units.size()))
            return false;
        variants.units[variants.count++] = *each;
    }
    return true;
}

// The caller must make sure that a whole needle's length can be read from `at`. Units equal to the
// folded ones skip the costlier fold.
bool FoldedSearch::matchesAt(const char16_t* at) const
{
    const char16_t* folded = reinterpret_cast<const char16_t*>(m_folded.constData());
    for (qsizetype index = 0; index < m_folded.size(); ++index) {
        if (at[index] != folded[index] && QChar::toCaseFolded(at[index]) != folded[index])
            return false;
    }
    return true;
}

#ifdef QUON_WIDE_SCAN
// Sixteen units at a time where the processor has AVX2, up to `starts`; `at`
// is left where the narrower scan goes on.
__attribute__((target("avx2"))) bool FoldedSearch::scanWide(
    const char16_t* units, qsizetype starts, qsizetype& at) const
{
    constexpr qsizetype width = 16;
    const qsizetype lastOffset = m_needle.size() - 1;
    // This bound keeps the second load inside the text as well: with 100 units and a needle of 5
    // there are 96 starts, the last block begins at 80, and its end block covers units 84 to 99.
    for (; at + width <= starts; at += width) {
        const __m256i first = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(units + at));
        const __m256i last = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(units + at + lastOffset));
        const __m256i both = _mm256_and_si256(
            equalToAnyWide(first, m_first.units, m_first.count), equalToAnyWide(last, m_last.units, m_last.count));
        // Each round clears the lowest set bit, so candidates are tried from left to right; bit 6
        // stands for unit 3 of the block.
        for (unsigned mask = unsigned(_mm256_movemask_epi8(both)) & 0x55555555u; mask != 0; mask &= mask - 1) {
            if (matchesAt(units + at + __builtin_ctz(mask) / 2))
                return true;
        }
    }
    return false;
}
#endif

bool FoldedSearch::isIn(QStringView text) const
{
    if (!m_scans)
        return text.contains(m_needle, Qt::CaseInsensitive);
    const qsizetype length = m_needle.size();
    if (text.size() < length)
        return false;
    const char16_t* units = text.utf16();
    const qsizetype starts = text.size() - length + 1; // places a match can begin
    qsizetype at = 0;
#ifdef QUON_WIDE_SCAN
    // The check must come before the call, as `scanWide` is compiled to AVX2 instructions that
    // other processors can't run.
    static const bool wide = __builtin_cpu_supports("avx2");
    if (wide && scanWide(units, starts, at))
        return true;
#endif
#ifdef __SSE2__
    constexpr qsizetype width = 8;
    for (; at + width <= starts; at += width) {
        const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + at));
        const __m128i last = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + at + length - 1));
        const __m128i both = _mm_and_si128(
            equalToAny(first, m_first.units, m_first.count), equalToAny(last, m_last.units, m_last.count));
        // Two mask bits a unit: the even ones say which.
        for (unsigned mask = unsigned(_mm_movemask_epi8(both)) & 0x5555u; mask != 0; mask &= mask - 1) {
            if (matchesAt(units + at + __builtin_ctz(mask) / 2))
                return true;
        }
    }
#endif
    // Takes the starts too few to fill a block, or all of them in a build without SSE2.
    for (; at < starts; ++at) {
        if (matchesAt(units + at))
            return true;
    }
    return false;
}

} // namespace quon
