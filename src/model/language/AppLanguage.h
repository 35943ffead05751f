#pragma once

#include <QString>
#include <QStringList>

namespace quon {

// The interface languages of the program and the one in use.
namespace AppLanguage {

// The codes of the languages the program is translated into.
const QStringList& available();
// The first of the user's preferred languages that the program has, by code
// or by language alone ("de-AT" finds "de"); "en" when none is.
QString current();
QString bestMatch(const QStringList& preferred);

} // namespace AppLanguage

} // namespace quon
