#pragma once

#include <QString>
#include <QtGlobal>

namespace quon {

// The program's texts in the user's language, from the catalogues built into
// it, with Qt's own texts (standard buttons, dialogs) from Qt's catalogues.
namespace Translations {

struct Folders {
    QString ours; // where quondeck_<lang>.qm lie; the resource by default
    QString qt; // where qtbase_<lang>.qm lie; Qt's translations folder by default
};
Folders builtIn();

// Installs English, which holds the plural forms the source texts leave out, and
// the catalogues of `code` over it, replacing what an earlier call installed.
// A language whose catalogue is missing leaves the program in English.
// Returns the language now in use.
QString install(const QString& code, const Folders& folders = builtIn());
// At start: the language of `AppLanguage::atStart()`.
void install();
// The language whose catalogue is installed; "en" before any is.
QString language();

// The count that picks a plural form for a 64-bit count: Qt's forms take an int,
// and a count beyond it keeps its last six digits, which decide every form.
int pluralCount(qint64 count);

} // namespace Translations

} // namespace quon
