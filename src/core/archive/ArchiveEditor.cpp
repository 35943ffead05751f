/*
 * Deletes entries by normalising the requested inner paths into a set and then choosing a route by
 * file name: a .rar ending, in any case, goes to the rar tool, everything else to rewrite. The rar
 * route reads the index first, splits the paths into files and folders, and refuses names that
 * would match too much. Only then does it run the tool, files before folders, through one wrapper
 * that turns a failing exit status into an exception.
 */
#include "core/archive/ArchiveEditor.h"

#include "core/archive/ArchiveEditError.h"
#include "core/archive/ArchiveIndex.h"
#include "core/archive/RarArchiver.h"
#include "core/base/FileName.h"
#include "core/fs/PathText.h"
#include "core/ops/Quarantine.h"
#include "core/tools/ToolRun.h"

#include <algorithm>
#include <fnmatch.h>

namespace quon {

namespace {

// rar's output is read whole; anything beyond this is noise for an error text.
constexpr qint64 outputLimit = 1 << 20;

// Every path of the archive, in order: each folder key's rows.
QStringList listedPaths(const ArchiveIndex& index)
{
    // The root's key is empty, so its rows go in by bare name: "a.txt" there, but "docs/a.txt"
    // under the key "docs".
    QStringList listed;
    for (auto it = index.children.cbegin(); it != index.children.cend(); ++it) {
        for (const FileEntry& row : it.value())
            listed.append(it.key().isEmpty() ? row.name : it.key() + u'/' + row.name);
    }
    listed.sort();
    return listed;
}

// Names rar would read as patterns taking other entries along: refused
// before anything runs.
void refusePatterns(const QStringList& files, const QStringList& folders, const QStringList& listed)
{
    for (const QString& file : files) {
        if (!RarArchiver::hasWildcard(file))
            continue;
        for (const QString& other : listed) {
            if (other != file && ArchiveEditor::matches(other, file))
                throw ArchiveEditError::rarPattern(file, other);
        }
    }
    for (const QString& folder : folders) {
        if (!RarArchiver::hasWildcard(folder))
            continue;
        for (const QString& other : listed) {
            if (other == folder || other.startsWith(folder + u'/'))
                continue;
            if (ArchiveEditor::matches(other, folder) || ArchiveEditor::matches(other, folder + QStringLiteral("/*")))
                throw ArchiveEditError::rarPattern(folder, other);
        }
    }
}

// Puts the archive's origin mark back whatever rar did to the file.
class MarkKeeper {
public:
    explicit MarkKeeper(QString archive) : m_archive(std::move(archive)), m_mark(Quarantine::mark(m_archive)) { }
    ~MarkKeeper() { Quarantine::apply(m_mark, m_archive); }
    MarkKeeper(const MarkKeeper&) = delete;
    MarkKeeper& operator=(const MarkKeeper&) = delete;

private:
    // Must stay declared before m_mark: the constructor reads the mark through this member, the
    // parameter having been moved from by then.
    QString m_archive;
    std::optional<QByteArray> m_mark;
};

} // namespace

void ArchiveEditor::deleteEntries(
    const QStringList& paths, const QString& archive, const std::optional<QString>& rarBinary)
{
    // A set, so "docs/a" and "./docs/a" count once. A path that normalises to nothing means the
    // root and is dropped.
    QSet<QString> normalized;
    for (const QString& path : paths) {
        const QString joined = ArchiveIndex::normalizedComponents(path).join(u'/');
        if (!joined.isEmpty())
            normalized.insert(joined);
    }
    if (normalized.isEmpty())
        return;
    if (PathText::lastComponent(archive).toLower().endsWith(QLatin1String(".rar")))
        deleteWithRar(normalized, archive, rarBinary);
    else
        rewrite(archive, normalized);
}

void ArchiveEditor::deleteWithRar(
    const QSet<QString>& paths, const QString& archive, const std::optional<QString>& configured)
{
    const std::optional<QString> tool = RarArchiver::locate(configured);
    if (!tool)
        throw ArchiveEditError::rarMissing();
    const MarkKeeper mark(archive);
    const ArchiveIndex index = ArchiveIndex::read(archive);
    QStringList files;
    QStringList folders;
    for (const QString& path : paths)
        (index.isDirectory(path) ? folders : files).append(path);
    // The set has no fixed order; sorting makes the command line, and the name reported by a
    // refusal, the same for the same request.
    files.sort();
    folders.sort();
    refusePatterns(files, folders, listedPaths(index));
    // "--" ends the switches, so an entry name starting with "-" stays a name, and "-@" keeps one
    // starting with "@" from being read as a list file. "-y" answers questions nobody is there to
    // answer.
    const QStringList common {QStringLiteral("-idq"), QStringLiteral("-y"), QStringLiteral("-cfg-"),
        QStringLiteral("-@"), QStringLiteral("--"), archive};
    if (!files.isEmpty())
        run(*tool, QStringList {QStringLiteral("d")} + common + files);
    for (const QString& folder : folders) {
        run(*tool, QStringList {QStringLiteral("d"), QStringLiteral("-r")} + common + QStringList {folder + u"/*"});
        // The folder's own entry, where the archive has one; none is no failure.
        try {
            run(*tool, QStringList {QStringLiteral("d")} + common + QStringList {folder});
        } catch (const ArchiveEditError&) {
        }
    }
}

bool ArchiveEditor::matches(const QString& name, const QString& pattern)
{
    QString escaped;
    escaped.reserve(pattern.size());
    for (const QChar c : pattern) {
        // fnmatch would treat these two as special as well. "a[1]*" becomes "a\[1]*" and so
        // matches "a[1]b", not "a1b".
        if (c == u'[' || c == u'\\')
            escaped.append(u'\\');
        escaped.append(c);
    }
    return ::fnmatch(FileName::encode(escaped).constData(), FileName::encode(name).constData(), FNM_CASEFOLD) == 0;
}

QString ArchiveEditor::formatName(const QString& archive)
{
    const QString name = PathText::lastComponent(archive);
    const qsizetype dot = name.lastIndexOf(u'.');
    // "x.tar.gz" gives "GZ". A leading or trailing dot starts no extension, so ".zip" and "a."
    // come back whole.
    return dot > 0 && dot + 1 < name.size() ? name.mid(dot + 1).toUpper() : name;
}

void ArchiveEditor::run(const QString& tool, const QStringList& arguments)
{
    const ToolOutput done = ToolRun::runBlocking(ToolRun::Command {tool, arguments, {}, {}}, outputLimit);
    // Status 1 is rar's warning for non-fatal trouble and passes as success.
    if (done.status == 0 || done.status == 1)
        return;
    const QString text = QString::fromUtf8(done.bytes).trimmed();
    throw ArchiveEditError::rarFailed(text.isEmpty() ? QStringLiteral("exit status %1").arg(done.status) : text);
}

} // namespace quon
