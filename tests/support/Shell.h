#pragma once

#include <QString>

namespace quon::test {

struct ShellResult {
    int status = -1; // the exit status; -1 when the shell could not run
    QString output; // standard output and standard error, merged
};

// Runs `command` through /bin/sh -c and waits for it.
ShellResult shell(const QString& command);

// Quotes `text` as one word for /bin/sh.
QString shellQuote(const QString& text);

} // namespace quon::test
