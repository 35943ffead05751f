#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace quon {

// Looks for one byte sequence in content that arrives in blocks, keeping the
// tail of what it saw so that a match across two blocks is found. With
// `foldsCase` the 26 ASCII capitals of the content count as small letters
// (the needle is folded already); nothing else is folded.
class ContentScanner {
public:
    ContentScanner(QByteArray needle, bool foldsCase);

    // True once the needle was seen in everything fed so far.
    bool feed(QByteArrayView block);
    bool found() const { return m_found; }

    // Folds "A"–"Z" of `bytes` to "a"–"z" in place.
    static void foldAscii(char* bytes, qsizetype size);
    // Whether `needle` (folded already when `foldsCase`) occurs in `haystack`,
    // whose capitals count as small letters when `foldsCase`.
    static bool occurs(QByteArrayView haystack, QByteArrayView needle, bool foldsCase);

private:
    QByteArray m_needle;
    bool m_foldsCase;
    QByteArray m_carry; // at most needle length - 1 bytes of the content's tail
    QByteArray m_window; // carry and block, reused between blocks
    bool m_found;
};

} // namespace quon
