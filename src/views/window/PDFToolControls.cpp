#include "views/window/PDFToolControls.h"

#include "model/panel/PanelModel.h"
#include "model/preview/PDFPager.h"
#include "model/settings/Theme.h"
#include "views/window/PDFPageField.h"
#include "widgets/PreviewTextButton.h"
#include "widgets/SymbolButton.h"
#include "widgets/ViewStyle.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

namespace quon {

PDFToolControls::PDFToolControls(PanelModel& model, QWidget* parent) : PreviewToolGroup(model, parent)
{
    m_zoomOut = icon(Symbol::zoomOut, [](PanelModel& panel) { panel.preview().zoom(PreviewZoom::step(-1)); });
    m_zoomIn = icon(Symbol::zoomIn, [](PanelModel& panel) { panel.preview().zoom(PreviewZoom::step(1)); });
    m_wholePage = icon(Symbol::page, [](PanelModel& panel) { panel.preview().fitPDF(PDFFit::page); });
    m_pageWidth = icon(Symbol::pageWidth, [](PanelModel& panel) { panel.preview().fitPDF(PDFFit::width); });
    separator();
    m_previous = icon(Symbol::chevronUp,
        [](PanelModel& panel) { panel.preview().pdfPager().go(panel.preview().pdfPager().current() - 1); });
    const QPointer<PanelModel> owner = &model;
    m_field = new PDFPageField(model.preview().pdfPager(), [owner] {
        if (owner)
            owner->preview().requestFocus();
    });
    row()->addWidget(m_field);
    m_count = ViewStyle::label({}, ViewStyle::font(12));
    m_count->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    row()->addWidget(m_count);
    m_next = icon(Symbol::chevronDown,
        [](PanelModel& panel) { panel.preview().pdfPager().go(panel.preview().pdfPager().current() + 1); });
    separator();
    m_hex = hexSwitch();
    colourCount();
}

void PDFToolControls::refresh(const PreviewKeyHints& hints)
{
    const PanelModel& model = *m_model;
    const PDFPager& pager = model.preview().pdfPager();
    const bool unscaled = model.preview().scale() == 1.0;
    present(*m_zoomOut,
        {true, true, false,
            PreviewKeyHints::with(
                /*: Preview tool bar: zooms the PDF out; the zoom input follows in parentheses */ tr("Zoom out"),
                hints.wheel)});
    present(*m_zoomIn,
        {true, true, false,
            PreviewKeyHints::with(
                /*: Preview tool bar: zooms the PDF in; the zoom input follows in parentheses */ tr("Zoom in"),
                hints.wheel)});
    present(*m_wholePage,
        {true, true, model.preview().pdfFit() == PDFFit::page && unscaled,
            /*: Preview tool bar: the PDF fit that shows one whole page at a time. */
            tr("One whole page in the pane, page by page")});
    present(*m_pageWidth,
        {true, true, model.preview().pdfFit() == PDFFit::width && unscaled,
            /*: Preview tool bar: the PDF fit that fills the pane's width. */
            tr("The page's width in the pane, pages scrolling on")});
    present(*m_previous,
        {true, pager.current() >= 2, false,
            /*: Preview tool bar: goes to the PDF's previous page. */ tr("Previous page")});
    present(*m_next,
        {true, pager.current() < pager.count(), false,
            /*: Preview tool bar: goes to the PDF's next page. */ tr("Next page")});
    m_field->follow();
    //: Preview tool bar: after the PDF page field, the number of pages
    const QString count = tr("of %1").arg(pager.count());
    if (m_count->text() != count)
        m_count->setText(count);
    refreshHex(*m_hex);
}

void PDFToolControls::colourCount()
{
    QPalette own = m_count->palette();
    own.setColor(QPalette::WindowText, Theme::toolbarText().resolve(palette()));
    m_count->setPalette(own);
}

void PDFToolControls::changeEvent(QEvent* event)
{
    PreviewToolGroup::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        colourCount();
}

} // namespace quon
