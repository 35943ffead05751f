/*
 * Orders two names by code point after composing both, so canonically equivalent spellings compare
 * equal.
 */
#include "core/ops/PlainTextOrder.h"

#include <QList>

namespace quon {

bool plainTextLess(const QString& a, const QString& b)
{
    // UTF-16 units would misplace U+1F600 (starting D83D) before U+FF5E.
    const QList<uint> left = a.normalized(QString::NormalizationForm_C).toUcs4();
    const QList<uint> right = b.normalized(QString::NormalizationForm_C).toUcs4();
    return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end());
}

} // namespace quon
