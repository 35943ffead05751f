#include "views/window/PreviewToolbar.h"

#include "model/keys/Keymap.h"
#include "model/panel/PanelModel.h"
#include "model/preview/PDFPager.h"
#include "model/preview/PreviewEditor.h"
#include "model/preview/PreviewSearch.h"
#include "model/settings/AppSettings.h"
#include "model/settings/Theme.h"
#include "views/window/DatabaseToolControls.h"
#include "views/window/ImageToolControls.h"
#include "views/window/PDFToolControls.h"
#include "views/window/PreviewDragHandle.h"
#include "views/window/TextToolControls.h"
#include "widgets/ElidedLabel.h"
#include "widgets/SymbolButton.h"
#include "widgets/ViewStyle.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <cmath>

namespace quon {

namespace {

constexpr int barHeight = 30;
constexpr int inset = 4;
constexpr int spacing = 2;
constexpr int smallestGap = 8;

// Numbers in the summary are whole, halves away from zero.
QString whole(double value)
{
    return QString::number(std::lround(value));
}

ElidedLabel* barLabel(QFont font)
{
    auto* label = new ElidedLabel(Qt::ElideMiddle);
    label->setFont(font);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return label;
}

} // namespace

PreviewToolbar::PreviewToolbar(PanelModel& model, const PreviewControls& controls, QWidget* parent)
    : BarStrip(barHeight, inset, spacing, parent), m_model(&model), m_hints(PreviewKeyHints::current()),
      m_text(new TextToolControls(model)), m_image(new ImageToolControls(model)), m_pdf(new PDFToolControls(model)),
      m_database(new DatabaseToolControls(model)), m_name(barLabel(ViewStyle::font(12, QFont::Medium))),
      m_nameEnd(PreviewToolGroup::separatorLine()), m_drag(new PreviewDragHandle),
      m_summary(barLabel(ViewStyle::font(12)))
{
    setLineAtBottom();
    QHBoxLayout* items = row();
    for (QWidget* group : {static_cast<QWidget*>(m_text), static_cast<QWidget*>(m_image), static_cast<QWidget*>(m_pdf),
             static_cast<QWidget*>(m_database)})
        items->addWidget(group);
    items->addSpacerItem(new QSpacerItem(smallestGap, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    items->addWidget(m_name);
    items->addWidget(m_nameEnd);
    items->addWidget(m_drag);
    items->addWidget(m_summary);
    items->addWidget(PreviewToolGroup::separatorLine());
    m_wholeWindow = button(Symbol::expand, controls.toggleFullWindow);
    m_otherPanel = button(Symbol::otherPanel, controls.toggleDocked);
    const QPointer<PanelModel> owner = &model;
    m_close = button(Symbol::xmark, [owner] {
        if (owner)
            owner->preview().setVisible(false);
    });
    restyle();

    connect(&model.preview(), &PanelPreview::changed, this, [this] { refresh(); });
    connect(&model.preview().pdfPager(), &PDFPager::changed, this, &PreviewToolbar::refresh);
    connect(&model.preview().search(), &PreviewSearch::requestChanged, this, &PreviewToolbar::refresh);
    AppSettings& settings = AppSettings::shared();
    for (auto signal :
        {&AppSettings::fontSizeChanged, &AppSettings::previewWrapsLinesChanged, &AppSettings::previewFullWindowChanged})
        connect(&settings, signal, this, &PreviewToolbar::refresh);
    connect(&Keymap::shared(), &Keymap::changesChanged, this, [this] {
        m_hints = PreviewKeyHints::current();
        refresh();
    });
    refresh();
}

SymbolButton* PreviewToolbar::button(Symbol symbol, std::function<void()> action)
{
    auto* made = new SymbolButton(symbol);
    connect(made, &QAbstractButton::clicked, this, [action = std::move(action)] {
        if (action)
            action();
    });
    row()->addWidget(made);
    return made;
}

QString PreviewToolbar::summary(const PanelModel& model)
{
    const auto size = [&] {
        const double points = model.preview().options().fontSize.value_or(double(AppSettings::shared().fontSize()));
        //: Preview's text size in points
        return tr("%1 pt").arg(qint64(points));
    };
    switch (model.preview().kind()) {
    case PreviewKind::text:
        if (const PreviewEditor* editor = model.preview().editor()) {
            QString state;
            if (editor->isSaving())
                //: Preview tool bar: the edit is being saved
                state = tr("saving…");
            else if (editor->isDirty())
                //: Preview tool bar: the edit has unsaved changes
                state = tr("● edited");
            else
                //: Preview tool bar: the file is open for editing, nothing changed
                state = tr("editing");
            return state + u"  " + size();
        }
        return size();
    case PreviewKind::tree:
        return size();
    case PreviewKind::image: {
        const std::optional<ImageMeasure>& measure = model.preview().imageMeasure();
        if (!measure)
            return {};
        const double zoom = model.preview().options().imageZoom.value_or(measure->fit);
        const QSizeF pixels = measure->pixels;
        //: Image size, the size it is drawn at, and the zoom
        return tr("%1 × %2 px  →  %3 × %4  (%5 %)")
            .arg(whole(pixels.width()), whole(pixels.height()), whole(zoom * pixels.width()),
                whole(zoom * pixels.height()), whole(zoom * 100));
    }
    case PreviewKind::pdf:
        //: Zoom percentage
        return tr("%1 %").arg(whole(model.preview().pdfPager().scaleFactor() * 100));
    case PreviewKind::database:
        return model.preview().editingCells()
            //: Preview tool bar: the SQLite file's cells can be edited
            ? tr("editing")
            : /*: Preview tool bar: the SQLite file's cells can't be edited */ tr("read-only");
    case PreviewKind::rendered:
        //: Preview tool bar: an HTML file shown as a web page
        return tr("page");
    case PreviewKind::other:
        break;
    }
    return {};
}

void PreviewToolbar::refresh()
{
    if (!m_model)
        return;
    const PanelModel& model = *m_model;
    const PreviewKind kind = model.preview().kind();
    m_text->refresh(m_hints);
    m_image->setVisible(kind == PreviewKind::image);
    m_pdf->setVisible(kind == PreviewKind::pdf);
    m_database->setVisible(kind == PreviewKind::database);
    for (PreviewToolGroup* group : {static_cast<PreviewToolGroup*>(m_image), static_cast<PreviewToolGroup*>(m_pdf),
             static_cast<PreviewToolGroup*>(m_database)})
        if (!group->isHidden())
            group->refresh(m_hints);

    const bool named = model.preview().placement() != PreviewPlacement::pane && model.preview().key();
    if (named)
        m_name->setText(QFileInfo(*model.preview().key()).fileName());
    m_name->setVisible(named);
    m_nameEnd->setVisible(named);
    m_drag->setPath(model.preview().path());
    m_drag->setVisible(model.preview().path().has_value());
    m_summary->setText(summary(model));
    refreshPlacement();
}

void PreviewToolbar::refreshPlacement()
{
    const PreviewPlacement placement = m_model->preview().placement();
    const bool window = placement == PreviewPlacement::window;
    const bool other = placement == PreviewPlacement::otherPanel;
    m_wholeWindow->setSymbol(window ? Symbol::collapse : Symbol::expand);
    PreviewToolGroup::present(*m_wholeWindow,
        {!other, true, window,
            window ? PreviewKeyHints::with(
                /*: Preview tool bar: the button that puts the preview back under the file list. */ tr(
                    "Back under the list"),
                QKeySequence(Qt::Key_Escape).toString(QKeySequence::NativeText))
                   : /*: Preview tool bar: the button that shows the preview over the whole window. */ tr(
                       "Over the whole window, on this file")});
    PreviewToolGroup::present(*m_otherPanel,
        {true, true, other,
            other ? /*: Preview tool bar: the button that puts the preview back under the file list. */ tr(
                "Back under the list")
                  : /*: Preview tool bar: the button that shows the preview in the other panel. */ tr(
                      "In the other panel, following this one's cursor")});
    PreviewToolGroup::present(*m_close,
        {true, true, false,
            //: Preview tool bar: the close button; the key follows in parentheses
            PreviewKeyHints::with(tr("Close the preview"), m_hints.close)});
}

void PreviewToolbar::restyle()
{
    colour(m_name, Theme::toolbarActiveText().resolve(palette()));
    colour(m_summary);
}

} // namespace quon
