#pragma once

#include "core/base/Error.h"

#include <QString>

namespace quon {

// Why entries could not be deleted from an archive. ErrorText words it;
// reading and writing failures are ArchiveError.
class ArchiveEditError : public Error {
public:
    enum class Kind {
        unsupportedFormat, // `name`: the format name
        rarFailed, // `name`: rar's output, or "exit status N"
        rarPattern, // `name` holds * or ? and would also delete `other`
        rarMissing,
        changedMeanwhile, // `name`: the archive
        sharedArchive, // `name`: the archive, which has other hard links
        foreignArchive, // `name`: the archive, someone else's
        hardLinkTarget, // the kept hard link `name` would lose its target `other`
    };

    static ArchiveEditError unsupportedFormat(const QString& format);
    static ArchiveEditError rarFailed(const QString& text);
    static ArchiveEditError rarPattern(const QString& name, const QString& other);
    static ArchiveEditError rarMissing();
    static ArchiveEditError changedMeanwhile(const QString& archive);
    static ArchiveEditError sharedArchive(const QString& archive);
    static ArchiveEditError foreignArchive(const QString& archive);
    static ArchiveEditError hardLinkTarget(const QString& link, const QString& target);

    Kind kind() const { return m_kind; }
    const QString& name() const { return m_name; }
    const QString& other() const { return m_other; }

    friend bool operator==(const ArchiveEditError& a, const ArchiveEditError& b)
    {
        return a.m_kind == b.m_kind && a.m_name == b.m_name && a.m_other == b.m_other;
    }

private:
    ArchiveEditError(Kind kind, QString name, QString other = {});

    Kind m_kind;
    QString m_name;
    QString m_other;
};

} // namespace quon
