/*
 * Decides which language the program shows, from a stored choice or else from the system's
 * preferred languages. One table ties language codes to catalogue names, and the checks for
 * availability go through it. A stored value that cannot be used counts as no choice, shown by an
 * empty string, and `atStart` then falls back to matching the system's list.
 */
#include "model/language/AppLanguage.h"

#include "model/language/Translations.h"
#include "model/settings/JsonSettingsFormat.h"
#include "model/settings/UserDefaults.h"

#include <QFile>
#include <QLocale>
#include <algorithm>

namespace quon::AppLanguage {

namespace {

const QString storedKey = QStringLiteral("AppleLanguages");

// The two names can differ: the code "zh-Hans" belongs to the catalogue "zh_CN".
struct Entry {
    Language language;
    QString catalogue;
};

const QList<Entry>& table()
{
    static const QList<Entry> entries {
        {{QStringLiteral("de"), QStringLiteral("Deutsch")}, QStringLiteral("de")},
        {{QStringLiteral("en"), QStringLiteral("English")}, QStringLiteral("en")},
        {{QStringLiteral("es"), QStringLiteral("Español")}, QStringLiteral("es")},
        {{QStringLiteral("fr"), QStringLiteral("Français")}, QStringLiteral("fr")},
        {{QStringLiteral("it"), QStringLiteral("Italiano")}, QStringLiteral("it")},
        {{QStringLiteral("pt-BR"), QStringLiteral("Português (Brasil)")}, QStringLiteral("pt_BR")},
        {{QStringLiteral("ru"), QStringLiteral("Русский")}, QStringLiteral("ru")},
        {{QStringLiteral("hi"), QStringLiteral("हिन्दी")}, QStringLiteral("hi")},
        {{QStringLiteral("ja"), QStringLiteral("日本語")}, QStringLiteral("ja")},
        {{QStringLiteral("zh-Hans"), QStringLiteral("简体中文")}, QStringLiteral("zh_CN")},
    };
    return entries;
}

// The stored value of the settings file as it is on disk, read without making the
// program's settings store: a test program reads this before it picks its own file.
QVariant storedInSettingsFile()
{
    QFile file(UserDefaults::standardPath());
    // A file that cannot be opened gives an invalid value, which `chosenIn` reads as no choice.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return JsonSettingsFormat::parse(file.readAll()).values.value(storedKey);
}

} // namespace

const QList<Language>& available()
{
    static const QList<Language> languages = [] {
        QList<Language> list;
        for (const Entry& entry : table())
            list.append(entry.language);
        return list;
    }();
    return languages;
}

bool isAvailable(const QString& code)
{
    return catalogueName(code).has_value();
}

// Goes through the list in order of preference and tries the full code, then its language alone:
// "de_AT" becomes "de-AT", which is not in the table, and then "de". An entry with no match passes
// to the next, and English is the answer when none is left.
QString bestMatch(const QStringList& preferred)
{
    for (QString code : preferred) {
        code.replace(u'_', u'-');
        if (isAvailable(code))
            return code;
        const QString language = code.section(u'-', 0, 0);
        if (language == u"zh") {
            // Traditional script readers get no simplified text.
            if (code.contains(u"Hant") || code.endsWith(u"-TW") || code.endsWith(u"-HK") || code.endsWith(u"-MO"))
                continue;
            // The bare "zh" is not in the table, so other Chinese codes such as "zh-SG" are mapped
            // by hand; the same goes for "pt" below, where "pt-PT" gives "pt-BR".
            return QStringLiteral("zh-Hans");
        }
        if (language == u"pt")
            return QStringLiteral("pt-BR");
        if (isAvailable(language))
            return language;
    }
    return QStringLiteral("en");
}

QString chosen(const UserDefaults& defaults)
{
    return chosenIn(defaults.object(storedKey));
}

// Only the first item counts: if it is not available the result is empty, even when a later one
// is. Any item that is not text voids the whole list.
QString chosenIn(const QVariant& stored)
{
    if (stored.typeId() != QMetaType::QVariantList && stored.typeId() != QMetaType::QStringList)
        return {};
    const QVariantList list = stored.toList();
    const bool texts = std::all_of(
        list.begin(), list.end(), [](const QVariant& item) { return item.typeId() == QMetaType::QString; });
    // `all_of` is true for an empty list, so emptiness is tested separately before `first()` is
    // called.
    if (list.isEmpty() || !texts)
        return {};
    const QString first = list.first().toString();
    return isAvailable(first) ? first : QString();
}

// An empty code clears the choice. Others are stored as a list of one, the form `chosenIn` reads,
// without a check here; a code not in the table would read back as no choice.
void choose(const QString& code, UserDefaults& defaults)
{
    if (code.isEmpty())
        defaults.remove(storedKey);
    else
        defaults.set(storedKey, QStringList {code});
}

// The code must match exactly, hyphen and case included: "pt-BR" is found, "pt_BR" is not, which
// is why `bestMatch` replaces underscores first.
std::optional<QString> catalogueName(const QString& code)
{
    const auto found = std::find_if(
        table().begin(), table().end(), [&code](const Entry& entry) { return entry.language.code == code; });
    if (found == table().end())
        return std::nullopt;
    return found->catalogue;
}

QString atStart()
{
    const QString stored = chosenIn(storedInSettingsFile());
    return stored.isEmpty() ? bestMatch(QLocale::system().uiLanguages()) : stored;
}

// Reports the language that `Translations` holds, not the stored choice; `choose` itself only
// writes the setting.
QString current()
{
    return Translations::language();
}

} // namespace quon::AppLanguage
