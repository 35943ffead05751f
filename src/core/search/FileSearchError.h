#pragma once

#include "core/base/Error.h"

namespace quon {

// A query that cannot run: its name pattern or its hex bytes do not compile.
// The description is the user's text.
class FileSearchError : public Error {
public:
    enum class Kind { badRegex, badHex };

    // `engineText` is the regular-expression engine's own description.
    static FileSearchError badRegex(const QString& engineText);
    static FileSearchError badHex();

    Kind kind() const { return m_kind; }
    const QString& engineText() const { return m_engineText; }

    friend bool operator==(const FileSearchError& a, const FileSearchError& b)
    {
        return a.m_kind == b.m_kind && a.m_engineText == b.m_engineText;
    }

private:
    FileSearchError(Kind kind, QString description, QString engineText)
        : Error(std::move(description)), m_kind(kind), m_engineText(std::move(engineText))
    {
    }

    Kind m_kind;
    QString m_engineText;
};

} // namespace quon
