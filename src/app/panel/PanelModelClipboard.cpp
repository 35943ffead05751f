// Copies to the clipboard, shown by the panel's busy banners while they run.
#include "app/panel/PanelModel.h"
#include "app/preview/ClipboardCopy.h"

namespace quon {

void PanelModel::copyToClipboard(const QStringList& paths, bool inPreview)
{
    ClipboardCopy* copy = ClipboardCopy::start(paths);
    // The guarded pointer lets a banner's stop button outlive the copy object; pressed after that,
    // it does nothing.
    std::function<void()> stop = [copy = QPointer(copy)] {
        if (copy)
            copy->stop();
    };
    if (!inPreview) {
        connect(copy, &ClipboardCopy::ended, this,
            [this, banner = begin(copy->text(), std::move(stop))] { finish(banner); });
        return;
    }
    const QUuid banner = QUuid::createUuid();
    setPreviewActivity(Activity {banner, copy->text(), QDateTime::currentDateTime(), std::move(stop)});
    // A newer activity may have replaced this one by the time the copy ends, so the id is compared
    // and only its own banner is cleared.
    connect(copy, &ClipboardCopy::ended, this, [this, banner] {
        if (m_previewActivity && m_previewActivity->id == banner)
            setPreviewActivity(std::nullopt);
    });
}

} // namespace quon
