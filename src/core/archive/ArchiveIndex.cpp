/*
 * Builds a browsable folder tree from an archive's flat list of headers, and passes extraction on
 * to ArchiveExtraction. Reading fills a table of rows keyed by name within each folder, then
 * flattens it into the lists that lookups return. Extraction takes the archive's path and does not
 * use a tree read earlier.
 */
#include "core/archive/ArchiveIndex.h"

#include "core/archive/ArchiveExtraction.h"
#include "core/archive/ArchiveHandle.h"

namespace quon {

namespace {

FileEntry row(const QString& name, int64_t size, int64_t modified, FileEntry::Kind kind)
{
    return FileEntry(
        name, size, modified, kind, 0, FileEntry::unknownID, FileEntry::unknownID, false, name.startsWith(u'.'));
}

QString joined(const QString& parent, const QString& name)
{
    return parent.isEmpty() ? name : parent + u'/' + name;
}

} // namespace

ArchiveIndex ArchiveIndex::read(const QString& path)
{
    ArchiveHandle handle(path);
    QHash<QString, QHash<QString, FileEntry>> table;
    // The root gets its key up front, so an archive without entries still lists as an empty
    // folder.
    table.insert(QString(), {});
    while (const auto header = handle.nextHeader()) {
        const QStringList parts = normalizedComponents(header->path);
        // A path such as "./" names the root itself and needs no row.
        if (parts.isEmpty())
            continue;
        QString parent;
        for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
            const QString& name = parts[i];
            auto& rows = table[parent];
            // Parents may have no header of their own: "docs/img/a.png" alone creates "docs" and
            // "docs/img". A row already there is kept, as it may hold a real header's time.
            if (!rows.contains(name))
                rows.insert(name, row(name, 0, 0, FileEntry::Kind::directory));
            parent = joined(parent, name);
            table[parent];
        }
        const QString& name = parts.last();
        const bool folder = header->kind == FileEntry::Kind::directory;
        if (folder)
            table[joined(parent, name)];
        // Inserting replaces a row of the same name, so a folder's own header overrides its
        // placeholder and the last of duplicate entries wins.
        table[parent].insert(name, row(name, folder ? 0 : header->size, header->mtime, header->kind));
        handle.skipData();
    }
    ArchiveIndex index;
    index.children.reserve(table.size());
    for (auto folder = table.cbegin(); folder != table.cend(); ++folder)
        index.children.insert(folder.key(), folder.value().values());
    return index;
}

std::optional<QList<FileEntry>> ArchiveIndex::entries(const QString& inside) const
{
    const auto found = children.constFind(inside);
    // An unknown folder gives nothing, while a known empty one gives an empty list.
    if (found == children.cend())
        return std::nullopt;
    return *found;
}

QStringList ArchiveIndex::normalizedComponents(QStringView path)
{
    QStringList parts;
    for (const QStringView part : path.split(u'/', Qt::SkipEmptyParts)) {
        if (part != u"." && part != u"..")
            parts.append(part.toString());
    }
    return parts;
}

QStringList ArchiveIndex::extractAll(
    const QStringList& paths, const QString& archive, const QString& destination, FolderMetadata* deferred)
{
    return ArchiveExtraction(paths, archive, destination, deferred).run();
}

} // namespace quon
