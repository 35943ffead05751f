#pragma once

#include "core/convert/ConvertError.h"
#include "support/Shell.h"

#include <QDir>
#include <QFuture>
#include <QStringList>
#include <exception>
#include <optional>
#include <variant>

namespace quon::test {

// The real tools, by their Debian paths: the tests never take another
// "convert" from the search path.
inline const QString imageMagick = QStringLiteral("/usr/bin/convert");
inline const QString ghostscript = QStringLiteral("/usr/bin/gs");

// Runs the real ImageMagick with `arguments` (already quoted for the shell)
// and fails the test when it fails: fixtures are made at test time.
inline QString magick(const QString& arguments)
{
    const ShellResult result = shell(imageMagick + u' ' + arguments);
    return result.status == 0 ? result.output : QStringLiteral("FAILED: ") + result.output;
}

// `identify -format`'s text for the file, read from standard input so that
// no part of its name is taken as a frame range or a format.
inline QString identify(const QString& format, const QString& path)
{
    return shell(u"/usr/bin/identify -format " + shellQuote(format) + u" - < " + shellQuote(path)).output.trimmed();
}

// How a batch ended: its outputs, a ConvertError, or another exception.
struct BatchEnd {
    std::optional<QStringList> outputs;
    std::optional<ConvertError> error;
    std::exception_ptr other;
};

inline BatchEnd settle(QFuture<QStringList> future)
{
    BatchEnd end;
    try {
        future.waitForFinished();
        end.outputs = future.result();
    } catch (const ConvertError& error) {
        end.error = error;
    } catch (...) {
        end.other = std::current_exception();
    }
    return end;
}

// The names in `folder`, hidden ones included, sorted.
inline QStringList namesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace quon::test
