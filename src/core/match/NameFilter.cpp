#include "core/match/NameFilter.h"

#include "core/base/Blanks.h"
#include "core/base/FileName.h"
#include "core/match/BoundedRegex.h"
#include "core/match/Utf8Locale.h"

#include <QList>
#include <QRegularExpression>
#include <algorithm>
#include <fnmatch.h>
#include <memory>
#include <string>

namespace quon {

namespace {

// Names are short, so a sane pattern never needs more; a low limit keeps a
// runaway one from stalling a pass over a large folder.
constexpr int nameStepLimit = 100'000;

char16_t highestUnit(QStringView text)
{
    char16_t highest = 0;
    for (const QChar c : text)
        highest = std::max(highest, c.unicode());
    return highest;
}

// Below the combining marks, which begin at U+0300, every text is in NFC already.
constexpr char16_t firstCombining = 0x300;

// Names and typed texts match by canonical equivalence: an "é" typed as one
// letter finds a name spelled with a combining accent, and the other way.
QString comparable(const QString& text)
{
    return highestUnit(text) < firstCombining ? text : text.normalized(QString::NormalizationForm_C);
}

char16_t asciiLower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

// A piece of the name, ignoring case or not. Between an ASCII name and an
// ASCII piece, folding case is folding the 26 letters, so that pass goes
// without the Unicode case tables; every other name takes the general one.
class ContainsTest {
public:
    ContainsTest(const QString& piece, Qt::CaseSensitivity sensitivity)
        : m_piece(comparable(piece)), m_sensitivity(sensitivity)
    {
        if (sensitivity == Qt::CaseInsensitive && highestUnit(m_piece) < 0x80)
            for (const QChar c : std::as_const(m_piece))
                m_folded.push_back(asciiLower(c.unicode()));
    }

    bool operator()(const QString& name) const
    {
        const char16_t highest = highestUnit(name);
        if (highest < 0x80 && !m_folded.empty())
            return containsFolded(name);
        if (highest < firstCombining)
            return QStringView(name).contains(m_piece, m_sensitivity);
        return name.normalized(QString::NormalizationForm_C).contains(m_piece, m_sensitivity);
    }

private:
    bool containsFolded(QStringView name) const
    {
        const qsizetype length = qsizetype(m_folded.size());
        const char16_t* units = name.utf16();
        for (qsizetype start = 0; start + length <= name.size(); ++start) {
            qsizetype i = 0;
            while (i < length && asciiLower(units[start + i]) == m_folded[i])
                ++i;
            if (i == length)
                return true;
        }
        return false;
    }

    QString m_piece;
    Qt::CaseSensitivity m_sensitivity;
    std::u16string m_folded; // the piece in lower case, when it is ASCII and case is ignored
};

struct Mask {
    QString text;
    QByteArray pattern; // encoded shell-style pattern; empty for a literal
};

QList<Mask> masksOf(const QString& text)
{
    QList<Mask> masks;
    static const QRegularExpression separators(QStringLiteral("[;,]"));
    for (const QString& piece : text.split(separators, Qt::SkipEmptyParts)) {
        const QStringView trimmed = trimmingBlanks(piece);
        if (trimmed.isEmpty())
            continue;
        const QString mask = comparable(trimmed.toString());
        const bool shellStyle = mask.contains(u'*') || mask.contains(u'?') || mask.contains(u'[');
        masks.append({mask, shellStyle ? FileName::encode(mask) : QByteArray()});
    }
    return masks;
}

NameFilter::Predicate regexMatcher(const QString& pattern, bool caseSensitive, bool wholeWord)
{
    auto compiled = BoundedRegex::compile(comparable(pattern), caseSensitive, wholeWord, nameStepLimit);
    if (!compiled)
        throw NameFilter::Failure(NameFilter::Failure::Kind::badPattern);
    return [expression = std::move(*compiled)](const QString& name) {
        try {
            return expression.matchesAnywhere(comparable(name));
        } catch (const BoundedRegex::LimitExceeded&) {
            return false;
        }
    };
}

} // namespace

NameFilter::Predicate NameFilter::matcher() const
{
    if (text.isEmpty())
        return [](const QString&) { return true; };
    if (regex)
        return regexMatcher(text, caseSensitive, wholeWord);
    const Qt::CaseSensitivity sensitivity = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (kind == Kind::mask) {
        return [masks = masksOf(text), sensitivity, wholeWord = wholeWord](const QString& name) {
            const QString subject = comparable(name);
            QByteArray encoded;
            for (const Mask& mask : masks) {
                if (mask.pattern.isEmpty()) {
                    const bool hit = wholeWord ? subject.compare(mask.text, sensitivity) == 0
                                               : subject.contains(mask.text, sensitivity);
                    if (hit)
                        return true;
                    continue;
                }
                if (encoded.isNull())
                    encoded = FileName::encode(subject);
                const Utf8Locale utf8;
                const int flags = sensitivity == Qt::CaseInsensitive ? FNM_CASEFOLD : 0;
                if (fnmatch(mask.pattern.constData(), encoded.constData(), flags) == 0)
                    return true;
            }
            return false;
        };
    }
    if (wholeWord)
        return regexMatcher(BoundedRegex::escaped(comparable(text)), caseSensitive, true);
    return ContainsTest(text, sensitivity);
}

QString NameFilter::suggestedMask(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot <= 0 || dot == name.size() - 1)
        return QStringLiteral("*");
    return QStringLiteral("*.") + name.mid(dot + 1);
}

} // namespace quon
