#pragma once

#include <QCoreApplication>
#include <QString>
#include <variant>

namespace quon {

// The check of the RAR sheet's answers: the folder and the name as typed.
class RarDestination {
    Q_DECLARE_TR_FUNCTIONS(RarDestination)

public:
    // What is wrong; an empty message is a problem not shown (a blank name).
    struct Problem {
        QString message;
        friend bool operator==(const Problem&, const Problem&) = default;
    };

    // The archive's absolute path, or the problem. Reads the file system.
    static std::variant<QString, Problem> archivePath(const QString& directory, const QString& name);
};

} // namespace quon
