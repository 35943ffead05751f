#pragma once

#include "core/fs/DirectorySizeState.h"
#include "core/fs/FileEntry.h"

#include <QHash>
#include <QLocale>
#include <QString>
#include <Qt>
#include <functional>
#include <optional>

namespace quon {

// The texts of the file table's cells: sizes, folder sizes, dates, permissions,
// owner and group. One per table: it remembers the user and group names it
// looked up, so the account database is asked once per number.
class FileCellText {
public:
    using DirectorySize = std::function<std::optional<DirectorySizeState>(const QString& name)>;

    // The fixed text formats of the date columns.
    static QString modifiedFormat() { return QStringLiteral("dd/MM/yyyy HH:mm:ss"); }
    static QString dateFormat() { return QStringLiteral("dd/MM/yy"); }
    static QString timeFormat() { return QStringLiteral("HH:mm:ss"); }

    // The text of `column` for `entry`. `ownerAlone` makes "owner" show the user
    // only (the table also has a group column).
    QString text(const FileEntry& entry, const QString& column, bool shortSizes, const DirectorySize& directorySize,
        bool ownerAlone);
    static Qt::Alignment alignment(const QString& column);

    // A byte count: with the locale's grouping, or short ("2 KB", "512 B").
    QString sizeText(qint64 bytes, bool shortText) const;
    // A file's size, or a folder's measured, remembered or pending total.
    QString sizeText(const FileEntry& entry, bool shortText, const DirectorySize& directorySize) const;
    QString userText(const FileEntry& entry);
    QString groupText(const FileEntry& entry);
    QString ownerText(const FileEntry& entry);
    // "rwxr-xr-x (755)"; empty for 0.
    static QString modeText(quint32 mode);
    // The widest text a fixed-format column commonly shows, for its least width.
    static QString widestSample(const QString& column);

private:
    QString nameOf(quint32 id, bool group);

    QLocale m_locale;
    QHash<quint32, QString> m_userNames;
    QHash<quint32, QString> m_groupNames;
};

} // namespace quon
