#pragma once

#include "core/base/Error.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace quon {

// The one error of reading archives and extracting from them. Its description
// is the user's text: the tab shows it as it is.
class ArchiveError : public Error {
    Q_DECLARE_TR_FUNCTIONS(ArchiveError)

public:
    enum class Kind {
        cannotOpen,
        entryNotFound,
        readFailed,
        writeFailed,
        linkOnTheWay,
        forbiddenDestination,
        hardLinkOutside,
    };

    // `reason` is the library's own text, or one of the fallbacks below.
    static ArchiveError cannotOpen(const QString& path, const QString& reason);
    static ArchiveError entryNotFound(const QString& inner);
    static ArchiveError readFailed(const QString& path, const QString& reason);
    static ArchiveError writeFailed(const QString& path, int32_t code);
    // `link` is the link's path relative to the destination folder.
    static ArchiveError linkOnTheWay(const QString& entry, const QString& link);
    // `guarded` names the folders of the home that never take files from an archive, as "~/.ssh".
    static ArchiveError forbiddenDestination(const QString& shown, const QStringList& guarded);
    // A hard-link entry whose target was not written by the same extraction.
    static ArchiveError hardLinkOutside(const QString& entry, const QString& target);

    // Fallback reasons where the library gives no text.
    static QString outOfMemory();
    static QString damagedArchive();
    static QString oversizedEntry();
    static constexpr const char* unrecognizedFormat = "unrecognized archive format";
    static constexpr const char* truncatedEntry = "truncated entry";
    static constexpr const char* unknownError = "unknown error";

    Kind kind() const { return m_kind; }
    // The archive or written path, the inner path, or the shown destination.
    const QString& path() const { return m_path; }
    // The reason, or the link or hard-link target of the link cases.
    const QString& detail() const { return m_detail; }
    int32_t code() const { return m_code; }

    friend bool operator==(const ArchiveError& a, const ArchiveError& b)
    {
        return a.m_kind == b.m_kind && a.m_path == b.m_path && a.m_detail == b.m_detail && a.m_code == b.m_code;
    }

private:
    ArchiveError(Kind kind, QString description, QString path, QString detail = {}, int32_t code = 0);

    Kind m_kind;
    QString m_path;
    QString m_detail;
    int32_t m_code;
};

} // namespace quon
