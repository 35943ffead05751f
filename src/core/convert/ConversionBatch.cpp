/*
 * Takes a list of inputs through an external converter, one by one, and returns the paths of the
 * results. run() checks the settings that would fail the whole batch, then convertOne() sniffs the
 * input, links it into a private folder, runs the tool there and has placeBeside() move the result
 * out. The hooks in the struct supply what differs between tools. The first failure throws and
 * ends the batch.
 */
#include "core/convert/ConversionBatch.h"

#include "core/base/Error.h"
#include "core/base/FileName.h"
#include "core/convert/ConverterRun.h"
#include "core/convert/InputSniff.h"
#include "core/convert/PrivateFolder.h"
#include "core/fs/PathProbe.h"
#include "core/fs/PathText.h"
#include "core/ops/OperationControl.h"
#include "core/ops/RenameNoReplace.h"
#include "core/tools/ExecutableSearch.h"
#include "core/tools/ToolRun.h"

#include <QDir>
#include <QSet>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace quon {

namespace {

// Serves the progress total only: a file that cannot be examined counts as 0 here and fails later,
// in convertOne().
qint64 sizeOf(const QString& path)
{
    struct stat info { };
    return ::stat(FileName::encode(path).constData(), &info) == 0 ? qint64(info.st_size) : 0;
}

QString systemMessage(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// The link made in the private folder needs this, because a relative target would be looked up
// from that folder and not from the current directory.
QString absolute(const QString& path)
{
    return path.startsWith(u'/') ? path : PathText::appendingComponent(QDir::currentPath(), path);
}

// A copy of this process's environment without ImageMagick's own variables:
// an inherited one could point the tool at another policy or coder folder.
Environment cleanEnvironment()
{
    Environment environment = Subprocess::currentEnvironment();
    for (auto entry = environment.begin(); entry != environment.end();)
        entry = entry.key().startsWith(u"MAGICK_") ? environment.erase(entry) : std::next(entry);
    return environment;
}

} // namespace

QString besideInput(const QString& input, const QString& suffix, const QString& extension,
    const std::function<bool(const QString&)>& exists)
{
    const QString folder = PathText::deletingLastComponent(input);
    const QString leaf = PathText::lastComponent(input);
    const qsizetype dot = leaf.lastIndexOf(u'.');
    // With suffix "-small" and extension "jpg", "a.b.png" becomes "a.b-small.jpg". A dot at
    // position 0 starts a hidden name and no extension, so ".photo" becomes ".photo-small.jpg".
    const QString base = (dot > 0 ? leaf.left(dot) : leaf) + suffix;
    QString candidate = PathText::appendingComponent(folder, base + u'.' + extension);
    for (qint64 n = 2; exists(candidate); ++n)
        candidate = PathText::appendingComponent(folder, base + u' ' + QString::number(n) + u'.' + extension);
    return candidate;
}

QFuture<QStringList> ConversionBatch::start(const QStringList& inputs) const
{
    // The job holds its own copy of the batch, so the caller's may go away before the job runs.
    return ToolRun::inBackground(OperationControl::carried([batch = *this, inputs] { return batch.run(inputs); }));
}

QStringList ConversionBatch::run(const QStringList& inputs) const
{
    if (!ExecutableSearch::isProgram(binary))
        throw ConvertError::binaryMissing(tool, binary);
    if (refusal)
        throw *refusal;
    // The suffix becomes part of a file name: a slash would lead into another folder, and a NUL
    // would cut the name short in system calls.
    if (suffix.contains(u'/') || suffix.contains(QChar(0)))
        throw ConvertError::badSuffix(tool, suffix);
    const std::shared_ptr<OperationControl> control = OperationControl::current();
    if (control) {
        qint64 bytes = 0;
        for (const QString& input : inputs)
            bytes += sizeOf(input);
        control->setTotals(inputs.size(), bytes);
    }
    const Environment environment = cleanEnvironment();
    QStringList outputs;
    for (const QString& input : inputs) {
        if (control) {
            // Comes before the input is announced and started, so a stop requested between two
            // files leaves the next one untouched.
            control->checkpoint();
            control->begin(input);
        }
        outputs.append(convertOne(input, environment, control.get()));
        if (control)
            control->finishFile();
    }
    return outputs;
}

QString ConversionBatch::convertOne(
    const QString& input, const Environment& environment, OperationControl* control) const
{
    const InputSniff::Head head = InputSniff::read(input);
    // EINVAL is let through here and ends as a refusal below, while other read errors are reported
    // with the system's text.
    if (head.error != 0 && head.error != EINVAL)
        throw ConvertError::failed(tool, input, systemMessage(head.error));
    const std::optional<Staging> staging = head.error == 0 ? stage(head.bytes) : std::nullopt;
    if (!staging)
        throw ConvertError::refused(tool, input);
    // Lies in the input's own folder, where the result is to end up too.
    const PrivateFolder folder(PathText::deletingLastComponent(absolute(input)));
    if (folder.error() != 0)
        throw ConvertError::failed(tool, input, systemMessage(folder.error()));
    // The tool sees only the plain name chosen by the stage hook, so odd characters in the real
    // name never reach its command line.
    if (::symlink(
            FileName::encode(absolute(input)).constData(), FileName::encode(folder.file(staging->link)).constData())
        != 0)
        throw ConvertError::failed(tool, input, systemMessage(errno));
    Subprocess::Options options;
    options.program = binary;
    options.arguments = arguments(*staging);
    options.directory = folder.path();
    options.environment = environment;
    // Changes the copy of the environment in the options, so what is set for one input does not
    // carry over to the next.
    if (const int failed = prepare(folder.path(), *options.environment))
        throw ConvertError::failed(tool, input, systemMessage(failed));
    const ConverterRun::Result ran = ConverterRun::run(options, control);
    // No status means the operation was stopped, which must not be reported as a failed
    // conversion.
    if (!ran.status)
        throw Cancelled();
    const QString written = folder.file(staging->outputFile);
    // An exit status of 0 is not enough: the expected file must exist and the messages must not
    // tell of damage.
    if (*ran.status != 0 || !PathProbe::isRegularFile(written) || damaged(ran.output))
        throw ConvertError::failed(tool, input, ran.output);
    return placeBeside(written, input);
}

QString ConversionBatch::placeBeside(const QString& written, const QString& input) const
{
    // Names taken meanwhile by someone else are passed over, never replaced.
    QSet<QString> taken;
    for (;;) {
        const QString target = outputPath(
            input, [&taken](const QString& path) { return taken.contains(path) || PathProbe::occupied(path); });
        // Another program may create the target between the probe and this move. If "a.jpg"
        // appears then, the move gives EEXIST, the name goes into the taken set and the next round
        // tries "a 2.jpg".
        const int moved = moveNoReplace(FileName::encode(written), FileName::encode(target));
        if (moved == 0)
            return target;
        if (moved != EEXIST)
            throw ConvertError::failed(tool, input, systemMessage(moved));
        // Remembering the name makes the next round choose another, even if the probe does not see
        // what blocked this one.
        taken.insert(target);
    }
}

} // namespace quon
