#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace quon {

// Where files from an archive may be extracted by the user's copies: only into
// the home folder or below it, and never into the folders that hold keys or
// start programs (~/.ssh, ~/.gnupg, ~/.config/autostart), however reached.
class ExtractionDestination {
public:
    // Binds another bounding folder for the current thread during the scope.
    class Scope {
    public:
        explicit Scope(QString home);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        std::optional<QString> m_previous;
    };

    ExtractionDestination() = delete;

    // The folder bounding extraction on this thread: the user's home unless bound.
    static QString home();

    static bool allows(const QString& target, const QString& home);
    // The folders below the home that are refused however reached, relative to it.
    static const QStringList& guardedFolders();
    // The refusal shown for a destination, by its display text.
    static QString refusal(const QString& shown);

    // The path with "~" expanded and every link and ".." resolved as far as the
    // path exists (realpath of the longest existing part); what does not
    // exist is joined back as written, its ".." taken textually.
    static QString resolved(const QString& path);
};

} // namespace quon
