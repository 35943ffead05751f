#include "model/preview/ClipboardCopy.h"

#include "core/base/Background.h"
#include "core/base/Deliver.h"
#include "core/fs/PathText.h"
#include "model/commands/AppCommand.h"
#include "model/preview/PreviewCopy.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>

namespace quon {

namespace {

QPointer<ClipboardCopy>& running()
{
    static QPointer<ClipboardCopy> copy;
    return copy;
}

} // namespace

ClipboardCopy::ClipboardCopy(const QStringList& paths) : QObject(QCoreApplication::instance())
{
    if (paths.size() == 1)
        //: Busy banner while a file goes to the clipboard; %1 is its name.
        m_text = tr("Copying %1 to the clipboard…").arg(PathText::lastComponent(paths.first()));
    else
        //: Busy banner while files go to the clipboard; %n is how many.
        m_text = tr("Copying %n items to the clipboard…", nullptr, int(paths.size()));
}

ClipboardCopy::~ClipboardCopy()
{
    m_stopped->store(true); // a read still running ends early
}

ClipboardCopy* ClipboardCopy::start(const QStringList& paths)
{
    if (running())
        running()->stop();
    auto* copy = new ClipboardCopy(paths);
    running() = copy;
    const std::shared_ptr<std::atomic<bool>> stopped = copy->m_stopped;
    auto read = [paths, stopped] { return PreviewCopy::read(paths, [stopped] { return stopped->load(); }); };
    deliver(inBackground(std::move(read)), copy, [copy](QFuture<std::optional<PreviewCopy::Content>> done) {
        // Always on a later turn, even when the read was done before it was asked for.
        QMetaObject::invokeMethod(
            copy,
            [copy, content = done.result()] {
                if (copy->m_ended)
                    return;
                if (content)
                    PreviewCopy::put(*content, *QGuiApplication::clipboard());
                else
                    AppCommand::beep();
                copy->end();
            },
            Qt::QueuedConnection);
    });
    return copy;
}

void ClipboardCopy::stop()
{
    m_stopped->store(true);
    end();
}

void ClipboardCopy::end()
{
    if (std::exchange(m_ended, true))
        return;
    emit ended();
    deleteLater();
}

} // namespace quon
