#pragma once

#include "model/preview/PreviewZoom.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

class QStackedWidget;
class QWidget;

namespace quon {

class FileInfoPane;
class HtmlPreview;
class ImagePreview;
class MediaPreview;
class PDFPreview;
class PanelModel;

// The preview pane's viewers of files that do not show as text: the picture, the
// PDF document, the HTML page shown as a page, songs and clips, and the file-information pane that
// stands in for anything else.
// Each hands its zoom requests to the panel.
// They live in the pane's stack; `show` fills the one that fits and returns it.
// Zoom requests of a preview go to its panel, while the panel lives.
std::function<void(const PreviewZoom&)> zoomsPanel(PanelModel* panel);

class RichPreviews final {
public:
    RichPreviews(PanelModel& model, QStackedWidget& stack);

    QWidget* show(const QString& path);
    // The information pane alone, also without a file (it then shows nothing).
    QWidget* showInfo(const std::optional<QString>& path);

    ImagePreview& imageView() const { return *m_image; }
    PDFPreview& pdfView() const { return *m_pdf; }
    HtmlPreview& pageView() const { return *m_html; }
    FileInfoPane& infoView() const { return *m_info; }
    MediaPreview& mediaView() const { return *m_media; }

private:
    QPointer<PanelModel> m_model;
    ImagePreview* m_image;
    PDFPreview* m_pdf;
    HtmlPreview* m_html;
    FileInfoPane* m_info;
    MediaPreview* m_media;
};

} // namespace quon
