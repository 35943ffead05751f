#include "core/match/BoundedRegex.h"

namespace quon {

namespace {

// PCRE2 refuses subjects that are not valid UTF-16, and names of undecodable
// bytes hold lone surrogates. A copy with U+FFFD in their place, one unit as
// well so that every location stays; null when there is none.
QString withoutLoneSurrogates(QStringView text)
{
    QString result;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (!c.isSurrogate())
            continue;
        if (c.isHighSurrogate() && i + 1 < size && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        if (result.isNull())
            result = text.toString();
        result[i] = QChar::ReplacementCharacter;
    }
    return result;
}

// A valid expression gives an invalid match only when PCRE2 stopped with an
// error, which for valid UTF-16 means a limit was reached.
QRegularExpressionMatch checked(QRegularExpressionMatch match)
{
    if (!match.isValid())
        throw BoundedRegex::LimitExceeded();
    return match;
}

} // namespace

std::optional<BoundedRegex> BoundedRegex::compile(
    const QString& pattern, bool caseSensitive, bool wholeWord, int stepLimit)
{
    QString body = wholeWord
        ? QStringLiteral("(?<![\\p{L}\\p{N}_])(?:") + pattern + QStringLiteral(")(?![\\p{L}\\p{N}_])")
        : pattern;
    // Start-of-pattern settings: a pattern can only lower these limits further.
    // The heap limit is in KiB and bounds the interpreter when no JIT is at hand.
    const QString prefix = QStringLiteral("(*LIMIT_MATCH=%1)(*LIMIT_HEAP=65536)(*ANY)").arg(stepLimit);
    QRegularExpression::PatternOptions options
        = QRegularExpression::MultilineOption | QRegularExpression::UseUnicodePropertiesOption;
    if (!caseSensitive)
        options |= QRegularExpression::CaseInsensitiveOption;
    QRegularExpression expression(prefix + body, options);
    if (!expression.isValid())
        return std::nullopt;
    return BoundedRegex(std::move(expression));
}

QString BoundedRegex::problem(const QString& pattern)
{
    const QRegularExpression expression(pattern);
    return expression.isValid() ? QString() : expression.errorString();
}

bool BoundedRegex::matchesAnywhere(QStringView subject) const
{
    // Most subjects are valid as they are and are matched without a copy.
    const QString repaired = withoutLoneSurrogates(subject);
    return checked(repaired.isNull() ? m_expression.match(subject) : m_expression.match(repaired)).hasMatch();
}

// One iteration over all matches: a match call of its own per match would check the
// whole subject's encoding every time. The iteration ends alike at the last match
// and at a limit, so where it ended is asked once more to tell the two apart.
void BoundedRegex::forEachMatch(const QString& subject, const std::function<bool(qsizetype, qsizetype)>& found) const
{
    const QString repaired = withoutLoneSurrogates(subject);
    const QString& text = repaired.isNull() ? subject : repaired;
    qsizetype end = 0;
    for (QRegularExpressionMatchIterator matches = m_expression.globalMatch(text); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        end = match.capturedEnd();
        if (!found(match.capturedStart(), end - match.capturedStart()))
            return;
    }
    if (end < text.size())
        checked(m_expression.match(text, end));
}

} // namespace quon
