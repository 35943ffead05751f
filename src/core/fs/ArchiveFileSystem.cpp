/*
 * Lists folders inside archives and copies items out of them to a real folder. Listing goes to the
 * shared ArchiveCache; copying runs away from the calling thread in copyOutNow. When the items
 * keep their names they are extracted straight into the destination. When some are renamed they go
 * first into a staging folder there, are renamed into place one by one, and folder metadata is
 * applied last.
 */
#include "core/fs/ArchiveFileSystem.h"

#include "core/archive/ArchiveCache.h"
#include "core/archive/ArchiveIndex.h"
#include "core/archive/EntryMetadata.h"
#include "core/archive/ExtractionTree.h"
#include "core/base/Error.h"
#include "core/base/FileName.h"
#include "core/fs/FileSystems.h"
#include "core/fs/PathText.h"
#include "core/fs/Scratch.h"
#include "core/fs/TreeRemoval.h"
#include "core/ops/FileOperationError.h"
#include "core/ops/FileOperator.h"
#include "core/ops/OverwritePolicy.h"
#include "core/ops/StagingJournal.h"

#include <QMap>
#include <QSet>
#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

namespace quon {

namespace {

// An item without an inner path is the archive itself, so its own file name is used: "docs/a.txt"
// inside gives "a.txt", a whole "/x/pack.zip" gives "pack.zip".
QString leafOf(const VirtualPath& item)
{
    return PathText::lastComponent(item.inside.value_or(item.real));
}

// Looks at the link itself, so a dangling link counts as taking the name.
bool existsNoFollow(const QString& path)
{
    struct stat info { };
    return ::lstat(FileName::encode(path).constData(), &info) == 0;
}

// `path` relative to `folder`, which holds it.
QString below(const QString& path, const QString& folder)
{
    // The separator is skipped unless the folder brings its own: "/out/a" below "/out" and "/a"
    // below "/" both give "a".
    return path.mid(folder.size() + (folder.endsWith(u'/') ? 0 : 1));
}

// Follows links, so a link to a folder will do as a destination.
bool isFolder(const QString& path)
{
    struct stat info { };
    return ::stat(FileName::encode(path).constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Removes the staging folder on every way out of a copy.
class Staging {
public:
    Staging(const QString& into, bool needed)
    {
        if (!needed)
            return;
        // Lying inside the destination folder, the staged items can normally be moved into place
        // by a plain rename.
        m_path = Scratch::path(ArchiveFileSystem::stagingPrefix.toString(), into);
        // Recorded before the folder is made, so that it never exists without a record.
        m_record = StagingJournal::shared().record(m_path);
        if (::mkdir(FileName::encode(m_path).constData(), 0777) != 0)
            throw FileOperationError::failed(m_path, errno);
        m_into = into;
    }
    ~Staging()
    {
        if (!m_path.isEmpty())
            Scratch::remove(m_path, ArchiveFileSystem::stagingPrefix.toString(), m_into);
    }
    // A copy would remove the same folder a second time.
    Staging(const Staging&) = delete;
    Staging& operator=(const Staging&) = delete;

    bool used() const { return !m_path.isEmpty(); }
    const QString& path() const { return m_path; }

private:
    QString m_path;
    QString m_into;
    StagingRecord m_record; // forgets after the destructor removed the folder
};

} // namespace

void ArchiveFileSystem::install()
{
    FileSystems::installArchive([] { return std::make_shared<const ArchiveFileSystem>(); });
}

QString ArchiveFileSystem::identity() const
{
    return QStringLiteral("archive");
}

QFuture<QList<FileEntry>> ArchiveFileSystem::list(const VirtualPath& folder) const
{
    return ArchiveCache::shared().entries(folder.real, folder.inside.value_or(QString()));
}

QFuture<QStringList> ArchiveFileSystem::copyOut(
    const QList<VirtualPath>& items, const QString& into, const std::optional<QStringList>& naming) const
{
    // The arguments are captured by value because the work may outlast the caller's own.
    return offCaller([items, into, naming] { return copyOutNow(items, into, naming); });
}

// Checks the destination, names and conflicts before it extracts anything, so a refusal there
// leaves the folder untouched.
QStringList ArchiveFileSystem::copyOutNow(
    const QList<VirtualPath>& items, const QString& into, const std::optional<QStringList>& naming)
{
    if (!isFolder(into))
        throw FileOperationError::sourceMissing(into);
    QStringList leaves;
    for (const VirtualPath& item : items)
        leaves.append(leafOf(item));
    QStringList names = leaves;
    if (naming) {
        // Names and items are paired by index, so their counts must agree.
        if (naming->size() != items.size())
            throw FileOperationError::invalidName(naming->join(u", "));
        names.clear();
        for (const QString& name : *naming)
            names.append(FileOperator::validLeaf(name));
    }
    const auto policy = OverwritePolicy::current();
    QSet<QString> existed;
    for (const QString& name : std::as_const(names)) {
        const QString target = PathText::appendingComponent(into, name);
        if (!existsNoFollow(target))
            continue;
        if (policy->refuses())
            throw FileOperationError::destinationExists(target);
        // Remembers what was there before extraction; the clean-up after a cancel must spare it.
        existed.insert(target);
    }

    // Staging is needed only if a name changes, as extraction uses the items' own names. Given
    // names equal to those take the direct way too.
    Staging staging(into, names != leaves);
    const QString folder = staging.used() ? staging.path() : into;
    QMap<QString, QStringList> groups; // ordered by archive path, plain comparison
    for (const VirtualPath& item : items) {
        // The lookup creates the group even when nothing is appended, so a whole archive is
        // extracted with an empty list. Two items from one archive and one from another make two
        // extractions.
        QStringList& inner = groups[item.real];
        if (item.inside)
            inner.append(*item.inside);
    }
    QStringList extracted;
    // Collects folder metadata during a staged extraction so that it can be applied after the
    // renames.
    FolderMetadata folders;
    try {
        for (auto group = groups.cbegin(); group != groups.cend(); ++group)
            extracted
                += ArchiveIndex::extractAll(group.value(), group.key(), folder, staging.used() ? &folders : nullptr);
    } catch (const Cancelled&) {
        // On the direct way, what this copy began is removed here, except targets that existed
        // before. With staging, nothing has reached the destination yet and the staging folder's
        // destructor clears up.
        if (!staging.used()) {
            for (const QString& leaf : std::as_const(leaves)) {
                const QString target = PathText::appendingComponent(into, leaf);
                if (!existed.contains(target))
                    removeTree(target);
            }
        }
        throw Cancelled();
    }
    // Extracted directly, the items already lie in place; this list follows the order of archive
    // paths, while the staged way below returns the order of the items.
    if (!staging.used())
        return extracted;

    // Items left out (a device) have nothing staged to place.
    const QSet<QString> staged(extracted.cbegin(), extracted.cend());
    QStringList targets;
    std::vector<std::pair<QString, QString>> renamed;
    const auto renameOnto = [&](const QString& source, const QString& target, bool) {
        if (::rename(FileName::encode(source).constData(), FileName::encode(target).constData()) != 0)
            throw FileOperationError::failed(target, errno);
        // Noted only after the rename succeeded, with both paths relative to their roots: staged
        // "a" placed as "b" is noted as "a" to "b".
        renamed.emplace_back(below(source, staging.path()), below(target, into));
    };
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QString source = PathText::appendingComponent(staging.path(), leaves[i]);
        if (!staged.contains(source))
            continue;
        const QString target = PathText::appendingComponent(into, names[i]);
        FileOperator::place(source, target, policy, nullptr, true, renameOnto);
        targets.append(target);
    }
    // Only now: a folder renamed to another parent needs write permission on itself.
    folders.moved(renamed);
    // Rooted at the destination, to match the relative target paths noted above.
    folders.apply(ExtractionTree(into, std::nullopt));
    return targets;
}

} // namespace quon
