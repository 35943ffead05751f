#pragma once

#include "core/convert/ConvertError.h"
#include "core/tools/Subprocess.h"

#include <QByteArrayView>
#include <QFuture>
#include <QStringList>
#include <functional>
#include <optional>

namespace quon {

class OperationControl;

// The loop both converters share: one input after another, each in a private
// folder beside it, its result moved into place under a name that replaces
// nothing, with progress, pause and stop through the operation's control.
struct ConversionBatch {
    // How one input meets the tool, in its private folder.
    struct Staging {
        QString link; // the plain name the input gets there
        QString input; // the input as the tool's argument
        QString outputFile; // the name the tool writes
        QString output; // the output as the tool's argument
    };

    ConvertError::Tool tool = ConvertError::Tool::imageMagick;
    QString binary;
    // From the input's first bytes; none refuses it unread by the tool.
    std::function<std::optional<Staging>(QByteArrayView head)> stage;
    std::function<QStringList(const Staging&)> arguments;
    // The name beside the input, avoiding what `exists` reports.
    std::function<QString(const QString& input, const std::function<bool(const QString&)>& exists)> outputPath;
    // Checked before the first run: a suffix holding "/" or NUL fails the batch.
    QString suffix;
    // A reason known beforehand to fail the whole batch, after the tool's check.
    std::optional<ConvertError> refusal;
    // Whether the tool's messages tell of a damaged result although it
    // succeeded: ImageMagick fills a cut-off JPEG with grey and exits 0.
    std::function<bool(const QString& output)> damaged = [](const QString&) { return false; };
    // Writes what the tool needs in the private folder and sets its
    // environment; 0, or the error number that fails the input unrun.
    std::function<int(const QString& folder, Environment& environment)> prepare
        = [](const QString&, Environment&) { return 0; };

    // Runs on the tool pool with the calling thread's control; the future
    // carries the outputs in input order, or ConvertError, SpawnError or
    // quon::Cancelled. Outputs made before a failure stay; nothing partial does.
    QFuture<QStringList> start(const QStringList& inputs) const;
    // The same on the calling thread.
    QStringList run(const QStringList& inputs) const;

private:
    // The output of one input, or a throw; its private folder goes in every outcome.
    QString convertOne(const QString& input, const Environment& environment, OperationControl* control) const;
    // Moves the tool's result beside `input` under a name that replaces nothing.
    QString placeBeside(const QString& written, const QString& input) const;
};

// The file name beside `input`: stem + `base suffix` + "." + `extension`, then
// " 2", " 3"… before the extension while `exists` reports the name taken.
QString besideInput(const QString& input, const QString& suffix, const QString& extension,
    const std::function<bool(const QString&)>& exists);

} // namespace quon
