#pragma once

#include "core/fs/DirectorySizeState.h"
#include "core/fs/FileEntry.h"
#include "core/fs/VirtualPath.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace quon {

// What the row menu's copy items put on the clipboard about the chosen items:
// one line per item, in order.
class CopyField {
    Q_DECLARE_TR_FUNCTIONS(CopyField)

public:
    enum Field { path, name, size, date };
    static constexpr Field all[] = {path, name, size, date};

    static QString title(Field field);
    // Nothing when no item gives a line: a folder never measured has no size,
    // an item with no modification time no date.
    static std::optional<QString> text(Field field, const QList<FileEntry>& entries, const VirtualPath& location,
        const QHash<QString, DirectorySizeState>& sizes,
        const std::function<VirtualPath(const QString& name)>& locate = {});
    // Whether `text` would give anything, without making it.
    static bool gives(Field field, const QList<FileEntry>& entries, const QHash<QString, DirectorySizeState>& sizes);

private:
    static std::optional<qint64> sizeOf(const FileEntry& entry, const QHash<QString, DirectorySizeState>& sizes);
};

} // namespace quon
