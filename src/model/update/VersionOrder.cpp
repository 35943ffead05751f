/*
 * Orders version texts by turning each into a list of numbers, comparing the lists' numbering
 * schemes first and their numbers only when the schemes match.
 */
#include "model/update/VersionOrder.h"

#include <QChar>
#include <QStringView>
#include <algorithm>

namespace quon::UpdateCheck {

namespace {

// The leading run of numerals, by code point, as a number.
qint64 leadingNumber(QStringView piece)
{
    // "3rc1" reads as 3 and "rc3" as 0. The run takes in every numeral, so "3²" is a run of two
    // and reads as 0, not 3.
    qsizetype end = 0;
    while (end < piece.size()) {
        char32_t point = piece[end].unicode();
        qsizetype width = 1;
        if (QChar::isHighSurrogate(point) && end + 1 < piece.size() && piece[end + 1].isLowSurrogate()) {
            point = QChar::surrogateToUcs4(piece[end], piece[end + 1]);
            width = 2;
        }
        if (!QChar::isNumber(point))
            break;
        end += width;
    }
    const QStringView run = piece.first(end);
    // Numerals of other scripts, fractions and Roman numerals do not read as a number.
    if (run.isEmpty() || !std::all_of(run.begin(), run.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return 0;
    bool ok = false;
    const qint64 value = run.toLongLong(&ok);
    return ok ? value : 0;
}

// The scheme outweighs the numbers: 1.0.0 ranks 2 and so is newer than 1.9, which ranks 1. An
// empty list ranks 1.
int schemeRank(const QList<qint64>& numbers)
{
    if (!numbers.isEmpty() && numbers.first() >= 2000)
        return 0;
    return numbers.size() < 3 ? 1 : 2;
}

} // namespace

QList<qint64> numbers(const QString& version)
{
    QList<qint64> out;
    for (QStringView piece : QStringView(version).split(u'.', Qt::SkipEmptyParts))
        out.append(leadingNumber(piece));
    return out;
}

bool isNewer(const QString& candidate, const QString& current)
{
    const QList<qint64> a = numbers(candidate);
    const QList<qint64> b = numbers(current);
    const int rankA = schemeRank(a);
    const int rankB = schemeRank(b);
    if (rankA != rankB)
        return rankA > rankB;
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const qint64 x = a.value(i);
        const qint64 y = b.value(i);
        if (x != y)
            return x > y;
    }
    return false;
}

} // namespace quon::UpdateCheck
