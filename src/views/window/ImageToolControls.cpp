#include "views/window/ImageToolControls.h"

#include "model/panel/PanelModel.h"
#include "views/preview/ImageInfoSheet.h"
#include "widgets/PreviewTextButton.h"
#include "widgets/SymbolButton.h"

namespace quon {

ImageToolControls::ImageToolControls(PanelModel& model, QWidget* parent) : PreviewToolGroup(model, parent)
{
    m_zoomOut = icon(Symbol::zoomOut, [](PanelModel& panel) { panel.preview().zoom(PreviewZoom::step(-1)); });
    m_zoomIn = icon(Symbol::zoomIn, [](PanelModel& panel) { panel.preview().zoom(PreviewZoom::step(1)); });
    m_fit = icon(Symbol::zoomFit, [](PanelModel& panel) { panel.preview().zoom(PreviewZoom::reset()); });
    // The same in every language.
    m_actualSize = label(QStringLiteral("1:1"), [](PanelModel& panel) { panel.preview().zoom(PreviewZoom::set(1.0)); });
    separator();
    m_rotateLeft = icon(Symbol::rotateLeft, [](PanelModel& panel) { panel.preview().rotateImage(false); });
    m_rotateRight = icon(Symbol::rotateRight, [](PanelModel& panel) { panel.preview().rotateImage(true); });
    separator();
    m_info = icon(Symbol::infoCircle, [this](PanelModel& panel) { showInfo(panel); });
    m_hex = hexSwitch();
}

void ImageToolControls::refresh(const PreviewKeyHints& hints)
{
    const std::optional<double> zoom = m_model->preview().options().imageZoom;
    //: Preview tool bar: zooms the picture or PDF out; the zoom input follows in parentheses
    present(*m_zoomOut, {true, true, false, PreviewKeyHints::with(tr("Zoom out"), hints.wheel)});
    //: Preview tool bar: zooms the picture or PDF in; the zoom input follows in parentheses
    present(*m_zoomIn, {true, true, false, PreviewKeyHints::with(tr("Zoom in"), hints.wheel)});
    present(*m_fit,
        {true, true, !zoom,
            PreviewKeyHints::with(
                /*: Preview tool bar: fits the picture in the pane; the zoom input follows in parentheses */ tr(
                    "Fit in the pane"),
                hints.reset)});
    present(*m_actualSize,
        {true, true, zoom == 1.0,
            /*: Preview tool bar: shows the picture at its own size. */ tr("Actual size: one image pixel per point")});
    present(*m_rotateLeft,
        {true, true, false,
            /*: Preview tool bar: turns the picture on screen only. */ tr("Rotate left (the file is not changed)")});
    present(*m_rotateRight,
        {true, true, false,
            /*: Preview tool bar: turns the picture on screen only. */ tr("Rotate right (the file is not changed)")});
    present(*m_info,
        {true, true, false,
            /*: Preview tool bar: opens the picture's information sheet. */ tr("Image information and metadata")});
    refreshHex(*m_hex);
}

void ImageToolControls::showInfo(PanelModel& model)
{
    const std::optional<QString>& path = model.preview().path();
    if (!path || m_sheet)
        return;
    m_sheet = ImageInfoSheet::open(*path, model.preview().key().value_or(*path), window());
}

} // namespace quon
