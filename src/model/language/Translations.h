#pragma once

#include <QtGlobal>

namespace quon {

// The program's texts in the user's language, from the translation files built into it.
namespace Translations {

// Installs English, which holds the plural forms the source texts leave out,
// and the user's language over it when the program has it.
void install();

// The count that picks a plural form for a 64-bit count: Qt's forms take an int,
// and a count beyond it keeps its last six digits, which decide every form.
int pluralCount(qint64 count);

} // namespace Translations

} // namespace quon
