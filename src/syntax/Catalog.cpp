/*
 * Decides which catalogue language a path, file name, "#!" line or embedded name stands for. The
 * rows are turned once into entries, encoded globs and compiled expressions, held in parallel
 * lists that every lookup reads and none changes. A path goes through the globs, then the
 * extensions, and only then the interpreter of its first line. Embedded names take a separate
 * route, by exact name and then by expression, with the answers shared between threads behind a
 * lock. Scans run in row order, so reordering the rows can change results.
 */
#include "syntax/Catalog.h"

#include "core/base/Blanks.h"
#include "core/base/FileName.h"
#include "core/match/Utf8Locale.h"
#include "syntax/CatalogEntries.h"

#include <QByteArray>
#include <QHash>
#include <QRegularExpression>
#include <fnmatch.h>
#include <mutex>
#include <shared_mutex>
#include <utility>

namespace quon {

namespace {

QStringList items(const char* text)
{
    return QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts);
}

// A name pattern ready for fnmatch: one that holds "/" is tried against the whole
// path, first after any folders ("*/" in front), then as it stands.
struct Glob {
    QByteArray pattern;
    QByteArray underAnyFolder; // empty for a pattern matched against the file name
};

Glob globOf(const QString& text)
{
    if (!text.contains(u'/'))
        return {text.toUtf8(), {}};
    QString pattern = text;
    pattern.replace(QStringLiteral("**"), QStringLiteral("*"));
    return {pattern.toUtf8(), "*/" + pattern.toUtf8()};
}

// The catalogue with what its lookups prepare once: encoded patterns and
// compiled injection expressions, index for index with the entries.
struct Prepared {
    QList<Catalog::Entry> entries;
    QList<QList<Glob>> globs;
    QList<QRegularExpression> injections; // invalid where an entry has none
};

const Prepared& prepared()
{
    // A function-local static is built by the first caller while other threads wait, so later
    // reads need no lock.
    static const Prepared catalogue = [] {
        Prepared made;
        for (const CatalogRow& row : catalogRows) {
            Catalog::Entry entry {QString::fromLatin1(row.name), items(row.extensions), items(row.globs),
                items(row.shebangs), std::nullopt};
            QList<Glob> globs;
            for (const QString& glob : std::as_const(entry.globs))
                globs.append(globOf(glob));
            QRegularExpression injection;
            // A row without an expression keeps an empty pattern. It is still appended below,
            // since lookUpInjection finds the entry by the same index and skips empty patterns.
            if (row.injection) {
                entry.injection = QString::fromLatin1(row.injection);
                // The group makes the anchors hold for every alternative: without it "js|jsx"
                // would read as "^js" or "jsx$" and accept longer names.
                injection.setPattern(u"^(?:" + *entry.injection + u")$");
                injection.optimize(); // compiled here, once, not by the first of several threads
            }
            made.entries.append(std::move(entry));
            made.globs.append(std::move(globs));
            made.injections.append(std::move(injection));
        }
        return made;
    }();
    return catalogue;
}

// Trailing slashes are dropped first, so "/usr/bin/" gives "bin". A lone "/" is kept by the size
// check and gives an empty string.
QString lastComponent(QStringView path)
{
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    const qsizetype slash = path.lastIndexOf(u'/');
    return (slash < 0 ? path : path.mid(slash + 1)).toString();
}

bool fits(const QByteArray& pattern, const QByteArray& subject)
{
    // With no flags set, "*" also matches "/", which is why globOf can fold "**" into "*".
    return fnmatch(pattern.constData(), subject.constData(), 0) == 0;
}

// Names whose injection language is kept at once.
constexpr qsizetype injectionAnswerLimit = 4096;

// All names are compared before any expression is tried, so an expression in an early row can't
// take a name that belongs to a later one. The input is lowered but the rows are not, so names and
// expressions have to be written in lower case to match.
std::optional<QString> lookUpInjection(const QString& name)
{
    const QString lowered = name.toLower();
    const Prepared& catalogue = prepared();
    for (const Catalog::Entry& entry : catalogue.entries) {
        if (entry.name == lowered)
            return entry.name;
    }
    for (qsizetype i = 0; i < catalogue.entries.size(); ++i) {
        const QRegularExpression& pattern = catalogue.injections[i];
        if (!pattern.pattern().isEmpty() && pattern.match(lowered).hasMatch())
            return catalogue.entries[i].name;
    }
    return std::nullopt;
}

std::optional<QString> languageForGlobs(const QString& path, const QString& fileName)
{
    const Prepared& catalogue = prepared();
    const QByteArray encodedPath = FileName::encode(path);
    const QByteArray encodedName = FileName::encode(fileName);
    // fnmatch decodes multibyte characters by the current locale, so this object has to stay in
    // scope for the whole loop.
    const Utf8Locale utf8;
    for (qsizetype i = 0; i < catalogue.entries.size(); ++i) {
        for (const Glob& glob : catalogue.globs[i]) {
            const bool hit = glob.underAnyFolder.isEmpty()
                ? fits(glob.pattern, encodedName)
                : fits(glob.underAnyFolder, encodedPath) || fits(glob.pattern, encodedPath);
            if (hit)
                return catalogue.entries[i].name;
        }
    }
    return std::nullopt;
}

// One pass of the extension lookup: the longest fitting extension, the earliest on a tie.
std::optional<QString> longestExtension(const QString& fileName, bool lowerCased)
{
    std::optional<QString> best;
    qsizetype bestLength = 0;
    for (const Catalog::Entry& entry : prepared().entries) {
        for (const QString& listed : entry.extensions) {
            const QString extension = lowerCased ? listed.toLower() : listed;
            // The extension must be the whole name or follow a dot: "ts" fits "a.ts" but not
            // "cats".
            const bool hit = fileName == extension
                || (fileName.endsWith(extension) && fileName.size() > extension.size()
                    && fileName[fileName.size() - extension.size() - 1] == u'.');
            // For "x.d.ts" a listed "d.ts" with length 4 beats "ts" with length 2, whichever comes
            // first. An empty extension can't win, as the best length starts at 0.
            if (hit && extension.size() > bestLength) {
                best = entry.name;
                bestLength = extension.size();
            }
        }
    }
    return best;
}

// python3.11 becomes python, lua5.1 becomes lua.
QString withoutVersion(const QString& name)
{
    return trimming(name, [](QChar c) { return c == u'.' || (c >= u'0' && c <= u'9'); }).toString();
}

std::optional<QString> languageForInterpreter(const QString& interpreter)
{
    const QString trimmed = withoutVersion(interpreter);
    for (const Catalog::Entry& entry : prepared().entries) {
        // Both spellings are tested on each entry before moving on, so an earlier entry listing
        // "python" wins "python3" over a later one that lists "python3" itself.
        if (entry.shebangs.contains(interpreter) || entry.shebangs.contains(trimmed))
            return entry.name;
    }
    return std::nullopt;
}

QStringList words(QStringView text)
{
    QStringList found;
    qsizetype start = -1;
    // The index runs one past the end, and that position counts as blank, so a word that reaches
    // the end of the text is closed too.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool blank = i == text.size() || text[i].isSpace();
        if (!blank && start < 0)
            start = i;
        if (blank && start >= 0) {
            found.append(text.mid(start, i - start).toString());
            start = -1;
        }
    }
    return found;
}

} // namespace

const QList<Catalog::Entry>& Catalog::entries()
{
    return prepared().entries;
}

QStringList Catalog::allLanguages()
{
    QStringList names;
    for (const Entry& entry : entries())
        names.append(entry.name);
    return names;
}

std::optional<QString> Catalog::languageForPath(const QString& path, const std::optional<QString>& firstLine)
{
    const QString fileName = lastComponent(path);
    if (auto byPattern = languageForGlobs(path, fileName))
        return byPattern;
    if (auto byExtension = languageForFileName(fileName))
        return byExtension;
    if (!firstLine)
        return std::nullopt;
    const std::optional<QString> name = interpreter(*firstLine);
    return name ? languageForInterpreter(*name) : std::nullopt;
}

std::optional<QString> Catalog::languageForFileName(const QString& fileName)
{
    // Case is respected first, so extensions that differ only in case can belong to different
    // languages. The second pass lowers both sides, which lets "A.PY" find "py".
    if (auto exact = longestExtension(fileName, false))
        return exact;
    return longestExtension(fileName.toLower(), true);
}

std::optional<QString> Catalog::interpreter(const QString& line)
{
    if (!line.startsWith(u"#!"))
        return std::nullopt;
    QStringList found = words(QStringView(line).mid(2));
    if (!found.isEmpty() && lastComponent(found.first()) == u"env") {
        found.removeFirst();
        // Options and assignments are dropped wherever they stand: "#!/usr/bin/env -S A=1 python3
        // -u" leaves just "python3".
        found.removeIf([](const QString& word) { return word.startsWith(u'-') || word.contains(u'='); });
    }
    if (found.isEmpty())
        return std::nullopt;
    return lastComponent(found.first());
}

std::optional<QString> Catalog::languageForInjection(const QString& name)
{
    // A name the catalogue lacks runs through every row's pattern, and documents write
    // the same few names over and over: each answer is kept, for all threads.
    static std::shared_mutex lock;
    // Names without a language are stored as well, so an unknown name doesn't repeat the full
    // scan.
    static QHash<QString, std::optional<QString>> answers;
    {
        const std::shared_lock reading(lock);
        const auto found = answers.constFind(name);
        if (found != answers.cend())
            return *found;
    }
    // The scan runs with no lock held, so readers aren't blocked by it. Two threads may work out
    // the same name at once, which is harmless because both insert the same answer.
    std::optional<QString> answer = lookUpInjection(name);
    const std::scoped_lock writing(lock);
    // A hostile document may write endless different names.
    if (answers.size() >= injectionAnswerLimit)
        answers.clear();
    answers.insert(name, answer);
    return answer;
}

} // namespace quon
