#pragma once

#include <QList>
#include <QString>

namespace quon::UpdateCheck {

// The numbers of a version text: its pieces between dots, each read from its
// leading numerals; a piece without an ASCII-decimal number that fits 64 bits is 0.
QList<qint64> numbers(const QString& version);

// Whether `candidate` is a later release than `current`. Year-numbered versions
// (2024.3) rank below short ones (1.2), which rank below long ones (1.2.0);
// within a rank the numbers decide, a missing one counting as 0.
bool isNewer(const QString& candidate, const QString& current);

} // namespace quon::UpdateCheck
