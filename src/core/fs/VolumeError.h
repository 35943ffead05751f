#pragma once

#include "core/base/Error.h"

namespace quon {

// Ejecting a volume failed. The description is the sentence shown to the
// user, ending with the system tool's own message when there is one.
class VolumeError : public Error {
public:
    enum class Kind {
        notEjectable, // not the root of a volume the user may eject
        noTool, // no program on this system can unmount it
        failed, // the unmount or power-off tool refused (a busy volume, no permission)
    };

    VolumeError(Kind kind, QString path, QString detail = {});

    Kind kind() const { return m_kind; }
    const QString& path() const { return m_path; }
    // The tool's message ("target is busy"), or empty.
    const QString& detail() const { return m_detail; }

private:
    Kind m_kind;
    QString m_path;
    QString m_detail;
};

} // namespace quon
