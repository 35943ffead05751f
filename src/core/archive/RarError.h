#pragma once

#include "core/base/Error.h"

#include <QString>
#include <cstdint>

namespace quon {

// What goes wrong when the rar tool makes an archive. ErrorText words it.
class RarError : public Error {
public:
    enum class Kind { binaryMissing, archiveExists, pattern, failed, mixedDirectories };

    // No executable rar tool at the configured path.
    static RarError binaryMissing(const QString& configured);
    static RarError archiveExists(const QString& archive);
    // `name` holds "*" or "?", which rar would read as a pattern also taking `other`.
    static RarError pattern(const QString& name, const QString& other);
    static RarError failed(int32_t status, const QString& output);
    static RarError mixedDirectories();

    Kind kind() const { return m_kind; }
    // The configured tool path or the archive path; the pattern's name.
    const QString& path() const { return m_path; }
    const QString& other() const { return m_other; }
    int32_t status() const { return m_status; }
    const QString& output() const { return m_other; }

    friend bool operator==(const RarError& a, const RarError& b)
    {
        return a.m_kind == b.m_kind && a.m_path == b.m_path && a.m_other == b.m_other && a.m_status == b.m_status;
    }

private:
    RarError(Kind kind, QString path, QString other = {}, int32_t status = 0);

    Kind m_kind;
    QString m_path;
    QString m_other; // the other name of a pattern, or the tool's output
    int32_t m_status;
};

} // namespace quon
