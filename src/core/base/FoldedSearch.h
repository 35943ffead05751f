#pragma once

#include <QString>
#include <QStringView>
#include <array>

namespace quon {

// Whether a text contains a needle, letters compared without regard to case
// exactly as QString's case-insensitive search does, but fast over long texts:
// the text is scanned eight units at a time (sixteen with AVX2) for the
// needle's first and last units in any case, and only those places are
// compared in full. Made once for a needle and used for many texts.
class FoldedSearch {
public:
    explicit FoldedSearch(QString needle);

    bool isIn(QStringView text) const;

private:
    // The units that fold to the same as one unit of the needle.
    struct Variants {
        std::array<char16_t, 4> units {};
        int count = 0;
    };
    static bool variantsOf(char16_t unit, Variants& variants);
    bool matchesAt(const char16_t* at) const;
    bool scanWide(const char16_t* units, qsizetype starts, qsizetype& at) const;

    QString m_needle;
    QString m_folded; // the needle folded unit by unit
    Variants m_first;
    Variants m_last;
    // False for a needle the scan cannot serve (surrogates, a unit with many
    // variants): QString's own search then.
    bool m_scans = false;
};

} // namespace quon
