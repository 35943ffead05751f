/*
 * Runs picture conversions and PDF compressions for a panel as background operations. Both entry
 * points follow the same path: find the tool, filter the panel's actionable paths by name, build a
 * title, then hand a callable to start(), which registers the operation and launches the work
 * under its control. The coroutine run() then waits for the result, reports a failure or books the
 * new files' sizes, and finishes the operation. The static name tests serve both the offering of a
 * command and the filtering of its input.
 */
#include "model/tab/ConversionBatches.h"

#include "core/base/Outcome.h"
#include "core/convert/ImageConverter.h"
#include "core/convert/PDFCompressor.h"
#include "core/fs/DirectorySizeCache.h"
#include "core/fs/PathText.h"
#include "core/ops/OperationControl.h"
#include "model/base/ErrorText.h"
#include "model/ops/OperationCenter.h"
#include "model/ops/RunningOperation.h"
#include "model/panel/PanelModel.h"
#include "model/settings/AppSettings.h"
#include "model/tab/NewItemReveal.h"
#include "model/tab/TabServices.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QMimeDatabase>
#include <algorithm>

namespace quon {

namespace {

bool isPdfName(const QString& name)
{
    return name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
}

// The panel's actionable rows pass `test`, in a plain local folder.
template<typename Test> bool offers(const PanelModel& panel, Test test)
{
    if (!panel.location().isLocal())
        return false;
    const QList<FileEntry> entries = panel.actionableEntries();
    // The emptiness check is needed because all_of is true for an empty list. One directory or one
    // name that fails the test turns the whole offer down.
    return !entries.isEmpty()
        && std::ranges::all_of(entries, [&test](const FileEntry& e) { return !e.isDirectory() && test(e.name); });
}

// Unlike offers(), this does not refuse a mixed selection: paths whose names fail the test are
// dropped and the rest go on, so callers must handle an empty result.
QStringList pathsPassing(const PanelModel& panel, bool (*test)(const QString&))
{
    QStringList paths = panel.actionablePaths();
    paths.removeIf([test](const QString& path) { return !test(PathText::lastComponent(path)); });
    return paths;
}

} // namespace

ConversionBatches::ConversionBatches(
    TabPanels& tab, TabOperations& operations, FailureAlert& alert, const AppSettings& settings, QObject* parent)
    : QObject(parent), m_tab(tab), m_operations(operations), m_alert(alert), m_settings(settings)
{
}

std::optional<QString> ConversionBatches::imageTool() const
{
    return ImageConverter::locate(m_settings.magickBinary());
}

std::optional<QString> ConversionBatches::pdfTool() const
{
    return PDFCompressor::locate(m_settings.ghostscriptBinary());
}

bool ConversionBatches::isPictureName(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    // A name without a dot, or with the dot last, has no extension to match: "photo" and "photo."
    // both stop here.
    if (dot < 0 || dot == name.size() - 1)
        return false;
    static const QMimeDatabase database;
    const QMimeType type = database.mimeTypeForFile(name, QMimeDatabase::MatchExtension);
    if (type.name().startsWith(u"image/"))
        return true;
    // Some types have a name outside image/ but inherit from one inside it, so the parents count
    // too.
    const QStringList ancestors = type.allAncestors();
    return std::ranges::any_of(ancestors, [](const QString& a) { return a.startsWith(u"image/"); });
}

bool ConversionBatches::offersPictures(const PanelModel& panel)
{
    return offers(panel, isPictureName);
}

bool ConversionBatches::offersPDFs(const PanelModel& panel)
{
    return offers(panel, isPdfName);
}

void ConversionBatches::convertImages(PanelModel& panel, const ImagePreset& preset)
{
    const std::optional<QString> binary = imageTool();
    if (!binary) {
        //: "apt install imagemagick" is a command and stays as it is.
        m_alert.setFailure(tr("ImageMagick was not found. Install it with apt install imagemagick."));
        return;
    }
    const QStringList inputs = pathsPassing(panel, isPictureName);
    if (inputs.isEmpty())
        return;
    const QString format = preset.format.toUpper();
    // The two-argument arg() fills both places in one pass, so a file name that itself contains
    // "%2" stays intact. Chained calls would replace it; they are fine below, where the first
    // value is a number.
    const QString title = inputs.size() == 1
        //: Operation title; %1 is the picture's file name, %2 the format, such as JPG.
        ? tr("Converting %1 to %2").arg(PathText::lastComponent(inputs.first()), format)
        //: Operation title; %1 is the number of pictures, %2 the format, such as JPG.
        : tr("Converting %1 pictures to %2").arg(inputs.size()).arg(format);
    // Capturing by reference is sound only because start() calls the work before it returns.
    // Keeping the callable for later would leave it with dangling locals.
    start(title, panel, [&] { return ImageConverter(*binary).convert(inputs, preset); });
}

void ConversionBatches::compressPDFs(PanelModel& panel, const PDFPreset& preset)
{
    const std::optional<QString> binary = pdfTool();
    if (!binary) {
        //: "apt install ghostscript" is a command and stays as it is.
        m_alert.setFailure(tr("Ghostscript was not found. Install it with apt install ghostscript."));
        return;
    }
    const QStringList inputs = pathsPassing(panel, isPdfName);
    if (inputs.isEmpty())
        return;
    const QString title = inputs.size() == 1
        //: Operation title; %1 is the document's file name, %2 the preset's name.
        ? tr("Compressing %1 — %2").arg(PathText::lastComponent(inputs.first()), preset.name)
        //: Operation title; %1 is the number of documents, %2 the preset's name.
        : tr("Compressing %1 PDFs — %2").arg(inputs.size()).arg(preset.name);
    start(title, panel, [&] { return PDFCompressor(*binary).compress(inputs, preset); });
}

void ConversionBatches::start(
    const QString& title, const PanelModel& panel, const std::function<QFuture<QStringList>()>& work)
{
    // Registered before the work starts, since the work needs this operation's control from its
    // first moment.
    std::shared_ptr<RunningOperation> operation = m_operations.registerOperation(title, panel.location().real, {});
    QFuture<QStringList> future;
    {
        // The batch takes the operation's control from the thread that starts it.
        const OperationControl::Scope scope(operation->control());
        future = work();
    }
    // The returned task is dropped on purpose: the coroutine runs on by itself after start() has
    // returned.
    run(future, std::move(operation));
}

// Both parameters are taken by value so that the coroutine's frame owns them; references to
// start()'s locals would dangle after the first suspension.
QCoro::Task<void> ConversionBatches::run(QFuture<QStringList> work, std::shared_ptr<RunningOperation> operation)
{
    // Lives in the coroutine's frame, so it covers the waits below and ends on the early return as
    // well.
    const TabOperations::Running running(m_operations);
    auto settling = outcomeOf(work);
    const Outcome<QStringList> done = co_await settling;
    if (!done.succeeded()) {
        // A batch the user stopped ends without an alert, yet still has to be finished below.
        if (!isCancellation(done.failure))
            m_alert.setFailure(ErrorText::describe(done.failure));
        OperationCenter::shared().finish(operation);
        co_return;
    }
    const QStringList outputs = done.value.value_or(QStringList());
    DirectorySizeCache& sizes = DirectorySizeCache::shared();
    for (const QString& output : outputs) {
        // Each output is measured and then booked before the next one begins, and the operation
        // stays unfinished until the last is done.
        auto weighing = sizes.footprint(output);
        const ItemFootprint footprint = co_await weighing;
        auto booking = sizes.added(footprint, output);
        co_await booking;
    }
    // With several outputs only the first is revealed; with none the panels stay where they are.
    if (!outputs.isEmpty())
        revealNewItem(m_tab, outputs.first());
    OperationCenter::shared().finish(operation);
}

} // namespace quon
