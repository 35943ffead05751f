#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace quon {

class UserDefaults;

// The interface languages of the program, the one in use, and the user's choice
// of it, kept in the settings file under "AppleLanguages" as a one-element list.
// The empty text stands for "the system's language" throughout.
namespace AppLanguage {

struct Language {
    QString code; // written to the settings, e.g. "pt-BR"
    QString name; // the language's own name, never translated
};

// The ten languages the program is translated into, in the order the picker shows them.
const QList<Language>& available();
bool isAvailable(const QString& code);

// The first of the user's preferred languages that the program has, by code
// or by language alone ("de-AT" finds "de"); "en" when none is.
QString bestMatch(const QStringList& preferred);

// The stored choice: the first entry of the stored list when it is exactly one
// of the ten codes, else the empty text.
QString chosen(const UserDefaults& defaults);
QString chosenIn(const QVariant& stored);
// Stores a code as the one-element list; the empty text removes the key.
void choose(const QString& code, UserDefaults& defaults);

// The part of a catalogue's file name that stands for the language ("pt_BR" for
// "pt-BR", "zh_CN" for "zh-Hans"); none for a code that is not one of the ten.
std::optional<QString> catalogueName(const QString& code);

// The language to start in: the stored choice in the program's settings file,
// else the best match of the system's languages.
QString atStart();

// The language the running program uses: the one whose catalogue was loaded at start.
QString current();

} // namespace AppLanguage

} // namespace quon
