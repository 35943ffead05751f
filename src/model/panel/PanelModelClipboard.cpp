// Copies to the clipboard, shown by the panel's busy banners while they run.
#include "model/panel/PanelModel.h"
#include "model/preview/ClipboardCopy.h"

namespace quon {

void PanelModel::copyToClipboard(const QStringList& paths, bool inPreview)
{
    ClipboardCopy* copy = ClipboardCopy::start(paths);
    std::function<void()> stop = [copy = QPointer(copy)] {
        if (copy)
            copy->stop();
    };
    if (!inPreview) {
        connect(copy, &ClipboardCopy::ended, this,
            [this, banner = begin(copy->text(), std::move(stop))] { finish(banner); });
        return;
    }
    connect(copy, &ClipboardCopy::ended, m_preview.get(),
        [preview = m_preview.get(), banner = m_preview->begin(copy->text(), std::move(stop))] {
            preview->finish(banner);
        });
}

} // namespace quon
