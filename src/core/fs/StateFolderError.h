#pragma once

#include "core/base/Error.h"

namespace quon {

// The state folder could not be made: something that is not a folder stands in
// its way, or a parent may not be written.
class StateFolderError : public Error {
public:
    enum class Kind { cannotCreate };

    StateFolderError(QString path, int code);

    Kind kind() const { return Kind::cannotCreate; }
    const QString& path() const { return m_path; }
    int code() const { return m_code; }

private:
    QString m_path;
    int m_code;
};

} // namespace quon
