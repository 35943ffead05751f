#include "core/match/NameFilter.h"

#include "core/base/Blanks.h"
#include "core/base/FileName.h"
#include "core/match/BoundedRegex.h"

#include <QList>
#include <QRegularExpression>
#include <fnmatch.h>
#include <locale.h>
#include <memory>

namespace quon {

namespace {

// Names are short, so a sane pattern never needs more; a low limit keeps a
// runaway one from stalling a pass over a large folder.
constexpr int nameStepLimit = 100'000;

// Names and typed texts match by canonical equivalence: an "é" typed as one
// letter finds a name spelled with a combining accent, and the other way.
QString comparable(const QString& text)
{
    return text.normalized(QString::NormalizationForm_C);
}

// fnmatch reads the thread's locale: under UTF-8 "?" is one character and
// case folding covers every script, whatever locale the program runs in.
class Utf8Locale {
public:
    Utf8Locale() : m_previous(uselocale(handle())) { }
    ~Utf8Locale() { uselocale(m_previous); }
    Utf8Locale(const Utf8Locale&) = delete;
    Utf8Locale& operator=(const Utf8Locale&) = delete;

private:
    static locale_t handle()
    {
        static const locale_t utf8 = newlocale(LC_ALL_MASK, "C.UTF-8", locale_t(nullptr));
        return utf8 ? utf8 : LC_GLOBAL_LOCALE;
    }
    locale_t m_previous;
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
    return [needle = comparable(text), sensitivity](
               const QString& name) { return comparable(name).contains(needle, sensitivity); };
}

QString NameFilter::suggestedMask(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot <= 0 || dot == name.size() - 1)
        return QStringLiteral("*");
    return QStringLiteral("*.") + name.mid(dot + 1);
}

} // namespace quon
