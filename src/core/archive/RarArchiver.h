#pragma once

#include <QString>
#include <optional>

namespace quon {

// The rar command-line tool: where it is and the options of a new archive.
class RarArchiver {
public:
    struct Options {
        qint64 level = 5; // compression level 0 to 5
        bool solid = true;
        bool recoveryRecord = false;
        bool operator==(const Options&) const = default;
    };

    // The rar executable to use: a configured path (leading "~" expanded) when an
    // executable is there; else "rar" in each folder of `path` (by default the
    // process's PATH; relative parts skipped), then in /usr/local/bin,
    // /usr/bin, ~/bin and ~/.local/bin. Only a regular executable file counts.
    static std::optional<QString> locate(
        const std::optional<QString>& configured = std::nullopt, const std::optional<QString>& path = std::nullopt);
};

} // namespace quon
