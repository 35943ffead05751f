// The text file types of AppSettings: forced text extensions and grammar choices.
#include "model/settings/AppSettings.h"
#include "model/settings/PreviewChoice.h"
#include "model/settings/UserDefaults.h"

#include <QRegularExpression>
#include <algorithm>

namespace quon {

namespace {

const QString textExtensionsKey = QStringLiteral("textExtensions");
const QString textGrammarsKey = QStringLiteral("textGrammars");

// The set removes duplicates but has no stable order, hence the sort.
QStringList sortedUnique(const QSet<QString>& set)
{
    QStringList list(set.begin(), set.end());
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace

// Split once, on the first call; the reference stays valid until the program ends. Each literal
// but the last must end in a space, or the words at the join, such as json and jsonc, would fuse
// into one.
const QStringList& AppSettings::defaultTextExtensions()
{
    static const QStringList extensions = QStringLiteral(
        "1st asc bash bat cfg cmd conf config crt csr csv cue desktop diff diz eml env fish icls ics inf ini json "
        "jsonc key lock log lst m3u m3u8 markdown md me nfo patch pem pls prop properties ps1 pub reg sh sql srt "
        "sub text toml tsv txt url vcf vtt xml yaml yml zsh")
                                              .split(u' ');
    return extensions;
}

void AppSettings::loadTextTypes()
{
    const QStringList stored = m_defaults.textList(textExtensionsKey).value_or(defaultTextExtensions());
    QStringList merged = stored;
    // A missing grammar map marks the first load: the default grammars are stored and their
    // extensions join the text list. Later loads find the map and take the list as it is, so an
    // extension the user removed is not added back.
    if (const auto grammars = m_defaults.textMap(textGrammarsKey)) {
        m_textGrammars = *grammars;
    } else {
        m_textGrammars = PreviewChoice::defaultGrammars();
        m_defaults.set(textGrammarsKey, UserDefaults::fromTextMap(m_textGrammars));
        QSet<QString> all(stored.begin(), stored.end());
        for (auto it = m_textGrammars.keyBegin(); it != m_textGrammars.keyEnd(); ++it)
            all.insert(*it);
        merged = sortedUnique(all);
    }
    // An absent list compares unequal to any list, so it is written too; a list that already
    // matches is not rewritten.
    if (m_defaults.textList(textExtensionsKey) != merged)
        m_defaults.set(textExtensionsKey, merged);
    m_textExtensions = merged;
}

void AppSettings::setTextExtensions(const QStringList& extensions)
{
    assign(m_textExtensions, extensions, &AppSettings::textExtensionsChanged, textExtensionsKey);
}

// removeTextExtension and setGrammar both end here, so publishing follows either of them.
// loadTextTypes sets the member directly and does not publish.
void AppSettings::setTextGrammars(const QMap<QString, QString>& grammars)
{
    update(m_textGrammars, grammars, &AppSettings::textGrammarsChanged);
    m_defaults.set(textGrammarsKey, UserDefaults::fromTextMap(grammars));
    if (m_publishesGrammars)
        publishGrammars();
}

qint64 AppSettings::addTextExtensions(const QString& text)
{
    // The Unicode option makes \s match characters such as the no-break space, which pasted text
    // may contain.
    static const QRegularExpression separators(
        QStringLiteral("[,;\\s]+"), QRegularExpression::UseUnicodePropertiesOption);
    QSet<QString> all(m_textExtensions.begin(), m_textExtensions.end());
    // Pieces that normalize to nothing or contain a slash are dropped silently and are not
    // counted.
    for (const QString& piece : text.split(separators, Qt::SkipEmptyParts)) {
        const QString extension = PreviewChoice::normalizedExtension(piece);
        if (!extension.isEmpty() && !extension.contains(u'/'))
            all.insert(extension);
    }
    // The growth of the set is the number of new extensions: adding two to a list of 50, one of
    // them already there, gives 1. At zero the list is neither sorted again nor stored.
    const qint64 added = all.size() - m_textExtensions.size();
    if (added > 0)
        setTextExtensions(sortedUnique(all));
    return added;
}

// Drops the grammar choice along with the extension, so no entry is left behind for a type that is
// gone. The extension is matched exactly as given, without normalizing.
void AppSettings::removeTextExtension(const QString& ext)
{
    QStringList extensions = m_textExtensions;
    extensions.removeAll(ext);
    setTextExtensions(extensions);
    QMap<QString, QString> grammars = m_textGrammars;
    grammars.remove(ext);
    setTextGrammars(grammars);
}

// No value removes the choice for the extension, while an empty string is stored as a choice of
// its own. The extension list is not touched.
void AppSettings::setGrammar(const std::optional<QString>& grammar, const QString& ext)
{
    QMap<QString, QString> grammars = m_textGrammars;
    if (grammar)
        grammars.insert(ext, *grammar);
    else
        grammars.remove(ext);
    setTextGrammars(grammars);
}

} // namespace quon
