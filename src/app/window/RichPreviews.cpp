/*
 * Puts an image viewer and an information pane into the preview stack and picks one by the file's
 * path. show() fills the chosen viewer and returns it, but does not itself turn the stack to it.
 */
#include "app/window/RichPreviews.h"

#include "app/panel/PanelModel.h"
#include "app/preview/FileInfoPane.h"
#include "app/preview/ImagePreview.h"
#include "app/preview/PreviewChoice.h"

#include <QStackedWidget>

namespace quon {

RichPreviews::RichPreviews(PanelModel& model, QStackedWidget& stack)
    : m_model(&model), m_image(new ImagePreview), m_info(new FileInfoPane)
{
    // The stack becomes the parent of both viewers and deletes them, so this class must not.
    for (QWidget* view : {static_cast<QWidget*>(m_image), static_cast<QWidget*>(m_info)})
        stack.addWidget(view);
}

QWidget* RichPreviews::show(const QString& path)
{
    // The callbacks may run after the model is gone, so each holds its own guarded pointer and
    // checks it.
    const QPointer<PanelModel> panel = m_model;
    const auto zoom = [panel](const PreviewZoom& request) {
        if (panel)
            panel->zoomPreview(request);
    };
    switch (PreviewChoice::renderer(path)) {
    case PreviewChoice::Renderer::image:
        m_image->setFields({path, m_model->previewOptions().imageZoom, m_model->previewOptions().rotation, zoom,
            [panel](const ImageMeasure& measure) {
                if (panel)
                    panel->setImageMeasure(measure);
            }});
        return m_image;
    case PreviewChoice::Renderer::media:
    case PreviewChoice::Renderer::webMedia: // the media view goes here
    default:
        return showInfo(path);
    }
}

QWidget* RichPreviews::showInfo(const QString& path)
{
    // Only the part after the last slash is passed on: "docs/a.pdf" gives "a.pdf".
    m_info->show(path, m_model->previewKey().value_or(path).section(u'/', -1));
    return m_info;
}

} // namespace quon
