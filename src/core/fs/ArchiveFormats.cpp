/*
 * Decides by name alone whether a file can be entered as an archive: the name is lower-cased once
 * and held against a fixed list of endings.
 */
#include "core/fs/ArchiveFormats.h"

namespace quon::ArchiveFormats {

const QStringList& suffixes()
{
    static const QStringList list = {
        QStringLiteral(".tar.gz"),
        QStringLiteral(".tar.bz2"),
        QStringLiteral(".tar.xz"),
        QStringLiteral(".tar.zst"),
        QStringLiteral(".tar.lz"),
        QStringLiteral(".tar.lzma"),
        QStringLiteral(".tgz"),
        QStringLiteral(".tbz2"),
        QStringLiteral(".tbz"),
        QStringLiteral(".txz"),
        QStringLiteral(".tzst"),
        QStringLiteral(".tar"),
        QStringLiteral(".zip"),
        QStringLiteral(".jar"),
        QStringLiteral(".ipa"),
        QStringLiteral(".7z"),
        QStringLiteral(".rar"),
        QStringLiteral(".cbz"),
        QStringLiteral(".cbr"),
        QStringLiteral(".xar"),
        QStringLiteral(".cpio"),
        QStringLiteral(".iso"),
    };
    return list;
}

bool isArchive(const QString& name)
{
    // The listed endings are all lower case, so lowering the name makes the test ignore case:
    // "Photos.TAR.GZ" matches ".tar.gz", while "notes.gz" matches nothing, since a bare ".gz" is
    // not listed.
    const QString lower = name.toLower();
    for (const QString& suffix : suffixes()) {
        if (lower.endsWith(suffix))
            return true;
    }
    return false;
}

} // namespace quon::ArchiveFormats
