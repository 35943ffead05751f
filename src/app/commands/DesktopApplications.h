#pragma once

#include <QString>
#include <optional>
#include <utility>

namespace quon {

// The desktop's applications as its .desktop files describe them.
class DesktopApplications {
public:
    // The default application for a MIME type: its name and its desktop file's path.
    static std::optional<std::pair<QString, QString>> defaultFor(const QString& mimeType);
};

} // namespace quon
