#include "core/ops/TransferDestination.h"

#include "core/base/Blanks.h"
#include "core/base/Deliver.h"
#include "core/base/Settle.h"
#include "core/ops/FileOperationError.h"
#include "core/ops/FileOperator.h"

#include <QCoreApplication>
#include <QObject>
#include <memory>

namespace quon {

namespace {

using Resolution = TransferDestination::Resolution;
using Problem = TransferDestination::Problem;
using Kind = std::optional<FileEntry::Kind>;

Problem mustBeDirectory()
{
    //: Problem under the copy/move destination field when several items meet a name or a non-folder.
    return Problem(QCoreApplication::translate("TransferDestination", "Destination must be an existing directory."));
}

// Keeps the probe's continuations on the calling thread. Deleted through
// that thread's event loop, whichever thread drops the last reference.
using Context = std::shared_ptr<QObject>;

Context contextHere()
{
    return Context(new QObject, [](QObject* object) { object->deleteLater(); });
}

// Runs `then` with the probe's answer for `place` on the context's thread;
// the future ends as the one `then` gives does. A probe cancelled without an
// error cancels it.
template<typename F>
QFuture<Resolution> afterProbe(
    const TransferDestination::Probe& kind, const VirtualPath& place, const Context& context, F then)
{
    auto promise = std::make_shared<QPromise<Resolution>>();
    promise->start();
    QFuture<Resolution> resolution = promise->future();
    deliver(kind(place), context.get(), [promise, context, then = std::move(then)](QFuture<Kind> probed) {
        QFuture<Resolution> next;
        try {
            next = then(probed.result());
        } catch (...) { // the probe's own error
            next = QtFuture::makeExceptionalFuture<Resolution>(std::current_exception());
        }
        deliver(next, context.get(), [promise](QFuture<Resolution> settled) {
            auto passOn = [&settled] { return settled.result(); };
            settle(*promise, passOn);
        });
    });
    return resolution;
}

QFuture<Resolution> resolved(Resolution resolution)
{
    return QtFuture::makeReadyFuture(std::move(resolution));
}

QFuture<Resolution> failing(const Problem& problem)
{
    return QtFuture::makeExceptionalFuture<Resolution>(std::make_exception_ptr(problem));
}

// One item, `place` not a folder: a new name in the place's parent.
QFuture<Resolution> asNewName(const VirtualPath& place, const TransferDestination::Probe& kind, const Context& context)
{
    const VirtualPath parent = place.parent();
    if (parent == place || place.isFilesystemRoot())
        //: Problem under the copy/move destination field when the typed place is a root.
        return failing(
            Problem(QCoreApplication::translate("TransferDestination", "Missing file name in destination.")));
    return afterProbe(kind, parent, context, [place, parent](const Kind& found) {
        if (found == FileEntry::Kind::directory)
            return resolved({parent, place.leaf()});
        //: Problem under the copy/move destination field; %1 is the missing folder.
        return failing(Problem(QCoreApplication::translate("TransferDestination", "Parent directory does not exist: %1")
                                   .arg(parent.display())));
    });
}

QFuture<Resolution> inPlace(const QString& text, qsizetype sourceCount, const VirtualPath& sourceDirectory,
    const TransferDestination::Probe& kind, const Context& context)
{
    const std::optional<VirtualPath> place = VirtualPath::parse(text, sourceDirectory);
    if (!place)
        //: Problem under the copy/move destination field; %1 is the typed text.
        return failing(Problem(QCoreApplication::translate("TransferDestination", "Not a place: %1").arg(text)));
    return afterProbe(kind, *place, context, [place = *place, sourceCount, kind, context](const Kind& found) {
        if (found == FileEntry::Kind::directory)
            return resolved({place, std::nullopt});
        if (sourceCount > 1)
            return failing(mustBeDirectory());
        return asNewName(place, kind, context);
    });
}

} // namespace

TransferDestination::Problem::Problem(QString message) : Error(std::move(message)) { }

QFuture<Resolution> TransferDestination::resolve(
    const QString& text, qsizetype sourceCount, const VirtualPath& sourceDirectory, const Probe& kind)
{
    const QString trimmed = trimmingBlanks(text).toString();
    if (trimmed.isEmpty())
        return failing(Problem(QString()));
    if (trimmed.contains(u'/') || trimmed.startsWith(u'~'))
        return inPlace(trimmed, sourceCount, sourceDirectory, kind, contextHere());
    // A bare name stays in the source folder, even where a folder of that name exists.
    if (sourceCount > 1)
        return failing(mustBeDirectory());
    try {
        // The engine's own rule, so the sheet never accepts a name the copy refuses.
        return resolved({sourceDirectory, FileOperator::validLeaf(trimmed)});
    } catch (const FileOperationError&) {
        //: Problem under the copy/move destination field; %1 is the typed name.
        return failing(
            Problem(QCoreApplication::translate("TransferDestination", "Not a usable name: %1").arg(trimmed)));
    }
}

} // namespace quon
