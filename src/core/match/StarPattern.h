#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace quon {

// A shell pattern of plain text and "*" only, matched on a name's text
// without the C library: the answer fnmatch gives in a UTF-8 locale, with
// case, or ignoring it for an ASCII name, where folding case is folding the
// 26 letters. Most typed patterns ("*.c", "report*") are of this kind.
class StarPattern {
public:
    // Nothing for a pattern with "?", "[" or "\", or one that is not ASCII
    // while case is ignored: those need fnmatch.
    static std::optional<StarPattern> of(QStringView pattern, bool caseSensitive);

    // Whether `name` matches; nothing when only fnmatch can tell (a name
    // that is not ASCII while case is ignored).
    std::optional<bool> matches(QStringView name) const;

private:
    QStringList m_pieces; // the text between the stars, at least one piece
    Qt::CaseSensitivity m_case = Qt::CaseSensitive;
};

} // namespace quon
