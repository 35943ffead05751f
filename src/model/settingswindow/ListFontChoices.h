#pragma once

#include <QString>
#include <QStringList>

namespace quon::ListFontChoices {

// The family of the installed face named `fontName`; the name itself when no such face is installed.
QString currentFamily(const QString& fontName);
// The "Font:" options: the current family first when it is not among `monospaced`, then `monospaced`.
QStringList familyOptions(const QString& current, const QStringList& monospaced);
// The sample line: the look-alike characters when the font is installed, else why the lists fall back.
QString sample(const QString& fontName);
// The "Size:" stepper's ends.
constexpr int smallestSize = 8;
constexpr int largestSize = 48;

} // namespace quon::ListFontChoices
