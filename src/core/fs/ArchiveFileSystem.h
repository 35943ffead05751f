#pragma once

#include "core/fs/FileSystemProvider.h"

namespace quon {

// The inside of archive files: listed through the shared index cache, copied
// out by extracting into a local folder. Read-only; holds no state.
class ArchiveFileSystem final : public FileSystemProvider {
public:
    static constexpr QStringView stagingPrefix = u".quondeck-";

    // Makes archives a place the provider choice knows.
    static void install();

    QString identity() const override;
    QFuture<QList<FileEntry>> list(const VirtualPath& folder) const override;
    QFuture<QStringList> copyOut(
        const QList<VirtualPath>& items, const QString& into, const std::optional<QStringList>& naming) const override;
    using FileSystemProvider::copyOut;

private:
    // Extracts each archive's items in one pass, straight into `into` when
    // the items keep their names, else through a hidden staging folder there.
    // A stop removes the new targets; targets that were there stay.
    static QStringList copyOutNow(
        const QList<VirtualPath>& items, const QString& into, const std::optional<QStringList>& naming);
};

} // namespace quon
