/*
 * Picks the viewer for a previewed file and fills it from the panel's preview state. The viewers
 * are made once and filled again for each file; bringing the returned one to the front is left to
 * the caller. Zoom requests and the picture's measure travel back to the panel through callbacks.
 */
#include "views/window/RichPreviews.h"

#include "model/panel/PanelModel.h"
#include "model/settings/PreviewChoice.h"
#include "views/preview/FileInfoPane.h"
#include "views/preview/HtmlPreview.h"
#include "views/preview/ImagePreview.h"
#include "views/preview/MediaPreview.h"
#include "views/preview/PDFPreview.h"

#include <QStackedWidget>

namespace quon {

RichPreviews::RichPreviews(PanelModel& model, QStackedWidget& stack)
    : m_model(&model), m_image(new ImagePreview), m_pdf(new PDFPreview), m_html(new HtmlPreview),
      m_info(new FileInfoPane), m_media(new MediaPreview)
{
    // Adding a view makes the stack its parent, so the stack deletes it and the pointers here own
    // nothing.
    for (QWidget* view : std::initializer_list<QWidget*> {m_image, m_pdf, m_html, m_info, m_media})
        stack.addWidget(view);
}

std::function<void(const PreviewZoom&)> zoomsPanel(PanelModel* panel)
{
    // The view keeps this callback and may outlive the panel, hence the weak pointer.
    return [panel = QPointer<PanelModel>(panel)](const PreviewZoom& request) {
        if (panel)
            panel->preview().zoom(request);
    };
}

QWidget* RichPreviews::show(const QString& path)
{
    const PanelModel& model = *m_model;
    // Asked first because it depends on the panel's state, while the renderer below follows from
    // the path alone.
    if (model.preview().kind() == PreviewKind::rendered) {
        m_html->setFields({path, model.preview().scale(), zoomsPanel(m_model)});
        return m_html;
    }
    switch (PreviewChoice::renderer(path)) {
    case PreviewChoice::Renderer::image:
        m_image->setFields({path, model.preview().options().imageZoom, model.preview().options().rotation,
            zoomsPanel(m_model), [panel = m_model](const ImageMeasure& measure) {
                // PreviewToolbar::summary reads this measure and shows no text for a picture until
                // it is set.
                if (panel)
                    panel->preview().setImageMeasure(measure);
            }});
        return m_image;
    case PreviewChoice::Renderer::pdf:
        m_pdf->setFields({path, model.preview().scale(), model.preview().pdfFit(), &model.preview().pdfPager(),
            zoomsPanel(m_model)});
        return m_pdf;
    case PreviewChoice::Renderer::media:
    case PreviewChoice::Renderer::webMedia:
        m_media->setPath(path);
        return m_media;
    default:
        return showInfo(path);
    }
}

QWidget* RichPreviews::showInfo(const std::optional<QString>& path)
{
    // The name is what follows the last slash of the key, or of the path when there is no key:
    // "/a/b/c.bin" gives "c.bin".
    const QString name = path ? m_model->preview().key().value_or(*path).section(u'/', -1) : QString();
    m_info->setFields({path, name, m_model->preview().scale(), zoomsPanel(m_model)});
    return m_info;
}

} // namespace quon
