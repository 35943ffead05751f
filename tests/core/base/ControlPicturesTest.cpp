/*
 * Checks that control characters and line separators turn into visible symbols, while other text
 * comes back unchanged and without a copy.
 */
#include "core/base/ControlPictures.h"
#include "support/PrintQString.h"

#include <gtest/gtest.h>

namespace quon {
namespace {

TEST(ControlPictures, EveryControlCharacterGetsAVisibleStandIn)
{
    // The lone surrogate is added as a QChar because a string literal may not name one.
    const QString notUtf8 = QStringLiteral(u"caf\u00E9 ") + QChar(0xDC80) + QStringLiteral(u" \u65E5");
    // The literals are cut after each \x escape, which would otherwise take in the hex digits that
    // follow, such as the "e" of "esc". Newline, U+0085, U+2028 and U+2029 share one symbol.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("plain name.txt"), QStringLiteral("plain name.txt")},
        {QStringLiteral("two\nlines"), QStringLiteral("two\u2424lines")},
        {QStringLiteral("a\tb\rc"), QStringLiteral("a\u2409b\u240Dc")},
        {QStringLiteral(u"nul\x00"
                        u"esc\x1B"
                        u"del\x7F"),
            QStringLiteral(u"nul\u2400esc\u241Bdel\u2421")},
        {QStringLiteral(u"next\x85"
                        u"line\u2028sep\u2029"),
            QStringLiteral(u"next\u2424line\u2424sep\u2424")},
        // Bytes that are not UTF-8 (kept as lone surrogates) and other scripts stay as they are.
        {notUtf8, notUtf8},
        {QString(), QString()},
    };
    for (const auto& [name, shown] : cases)
        EXPECT_EQ(ControlPictures::shown(name), shown);
}

TEST(ControlPictures, TextWithoutControlsIsSharedNotCopied)
{
    const QString name = QString::fromUtf8("report.txt");
    // Equal addresses mean both strings use one buffer.
    EXPECT_EQ(ControlPictures::shown(name).constData(), name.constData());
}

} // namespace
} // namespace quon
