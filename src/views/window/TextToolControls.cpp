#include "views/window/TextToolControls.h"

#include "model/panel/PanelModel.h"
#include "model/preview/PreviewSearch.h"
#include "model/settings/AppSettings.h"
#include "views/window/EditToolControls.h"
#include "widgets/PreviewTextButton.h"
#include "widgets/SymbolButton.h"

#include <QHBoxLayout>

namespace quon {

namespace {

constexpr double smallestText = 6;
constexpr double largestText = 72;

} // namespace

TextToolControls::TextToolControls(PanelModel& model, QWidget* parent) : PreviewToolGroup(model, parent)
{
    m_smaller = icon(Symbol::textSmaller, [](PanelModel& panel) { panel.preview().zoom(PreviewZoom::step(-1)); });
    m_larger = icon(Symbol::textLarger, [](PanelModel& panel) { panel.preview().zoom(PreviewZoom::step(1)); });
    m_listSize
        = icon(Symbol::arrowCounterclockwise, [](PanelModel& panel) { panel.preview().zoom(PreviewZoom::reset()); });
    m_sizeEnd = separator();
    m_alternate = icon(Symbol::listIndent, [](PanelModel& panel) { panel.preview().toggleAlternateView(); });
    m_alternateEnd = separator();
    m_lineNumbers = icon(Symbol::listNumber, [](PanelModel& panel) { panel.preview().toggleLineNumbers(); });
    m_wrap = icon(Symbol::wrap, [](PanelModel&) {
        AppSettings& settings = AppSettings::shared();
        settings.setPreviewWrapsLines(!settings.previewWrapsLines());
    });
    m_hex = hexSwitch();
    m_findStart = separator();
    m_find = icon(Symbol::magnifyingglass, [](PanelModel& panel) { panel.preview().toggleFindBar(); });
    m_edit = new EditToolControls(model, this);
    row()->addWidget(m_edit);
}

void TextToolControls::refresh(const PreviewKeyHints& hints)
{
    const PanelModel& model = *m_model;
    const PreviewKind kind = model.preview().kind();
    const bool text = kind == PreviewKind::text;
    const bool textual = text || kind == PreviewKind::tree || kind == PreviewKind::rendered;
    setVisible(textual || (kind == PreviewKind::other && model.preview().path()));
    if (isHidden())
        return;
    refreshSize(text || kind == PreviewKind::tree, hints);
    refreshAlternate(textual);
    const bool lines = text && !model.preview().hex();
    present(*m_lineNumbers,
        {lines, true, model.preview().options().lineNumbers,
            //: Preview tool bar: shows or hides the line numbers
            tr("Line numbers")});
    const bool wraps = AppSettings::shared().previewWrapsLines();
    present(*m_wrap,
        {lines, true, wraps,
            wraps ? /*: Preview tool bar: the wrap button while long lines wrap. */ tr("Don't wrap long lines")
                  : /*: Preview tool bar: the wrap button while long lines don't wrap. */ tr("Wrap long lines")});
    refreshHex(*m_hex);
    m_findStart->setVisible(text);
    const bool finding = model.preview().search().isVisible();
    present(*m_find,
        {text && model.preview().showsText(), true, finding,
            finding
                ? /*: Preview tool bar: the find button while the find bar shows. */ tr("Close the find bar")
                : PreviewKeyHints::with(
                    /*: Preview tool bar: the find button; the key follows in parentheses. */ tr("Find in the text"),
                    hints.find)});
    m_edit->setVisible(text);
    if (text)
        m_edit->refresh(hints);
}

void TextToolControls::refreshSize(bool visible, const PreviewKeyHints& hints)
{
    const PanelModel& model = *m_model;
    const std::optional<double> own = model.preview().options().fontSize;
    const double size = own.value_or(double(AppSettings::shared().fontSize()));
    present(*m_smaller,
        {visible, size > smallestText, false,
            //: Preview tool bar: the text size button; the zoom input follows in parentheses
            PreviewKeyHints::with(tr("Smaller text"), hints.wheel)});
    present(*m_larger,
        {visible, size < largestText, false,
            PreviewKeyHints::with(
                /*: Preview tool bar: the text size button; the zoom input follows in parentheses */ tr("Larger text"),
                hints.wheel)});
    present(*m_listSize,
        {visible, own.has_value(), false,
            //: Preview tool bar: back to the text size of the file lists
            PreviewKeyHints::with(tr("Text size of the list"), hints.reset)});
    m_sizeEnd->setVisible(visible);
}

void TextToolControls::refreshAlternate(bool visible)
{
    const PanelModel& model = *m_model;
    const std::optional<AlternateView> alternate = visible ? model.preview().alternateView() : std::nullopt;
    const bool on = model.preview().options().alternateView;
    m_alternateEnd->setVisible(alternate.has_value());
    if (!alternate) {
        m_alternate->hide();
        return;
    }
    const bool tree = *alternate == AlternateView::tree;
    m_alternate->setSymbol(tree ? Symbol::listIndent : Symbol::globe);
    QString help;
    if (tree)
        help = on
            ? /*: Preview tool bar: the switch back from the tree to the text. */ tr("Back to the text")
            : /*: Preview tool bar: the switch from the text to a tree of the data. */ tr("Show the data as a tree");
    else
        help = on
            ? /*: Preview tool bar: the switch back from the drawn page to its HTML. */ tr("Back to the HTML source")
            : /*: Preview tool bar: the switch from the HTML source to the drawn page. */ tr(
                "Show the page as a browser draws it");
    present(*m_alternate, {true, true, on, help});
}

} // namespace quon
