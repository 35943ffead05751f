/*
 * Builds a row of tool bar buttons over one panel and holds what such rows share. A derived group
 * appends its controls once, in the order they are to stand, and its refresh then hands each one's
 * state to present. Clicks run the other way: a button runs its action on the panel model and
 * leaves its own look to the next refresh.
 */
#include "views/window/PreviewToolGroup.h"

#include "model/keys/KeySequences.h"
#include "model/keys/Keymap.h"
#include "model/panel/PanelModel.h"
#include "model/preview/PreviewZoomGesture.h"
#include "model/settings/Theme.h"
#include "widgets/PreviewTextButton.h"
#include "widgets/SymbolButton.h"

#include <QHBoxLayout>
#include <QPainter>

namespace quon {

namespace {

class Separator final : public QWidget {
public:
    Separator() { setFixedSize(9, 16); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The colour is resolved at each paint, so after a palette change a repaint is enough.
        QPainter(this).fillRect(4, 0, 1, height(), Theme::toolbarBorder().resolve(palette()));
    }
};

} // namespace

PreviewKeyHints PreviewKeyHints::current()
{
    // The result is a snapshot. Whoever keeps it must ask again when the keymap changes, as
    // PreviewToolbar does.
    const Keymap& keymap = Keymap::shared();
    return {KeySequences::firstKeyText(keymap, QStringLiteral("preview.save"), AppMode::files),
        KeySequences::firstKeyText(keymap, QStringLiteral("files.find"), AppMode::files),
        KeySequences::firstKeyText(keymap, QStringLiteral("ui.preview"), AppMode::files),
        PreviewZoomGesture::wheelHint(), PreviewZoomGesture::resetHint()};
}

QString PreviewKeyHints::with(const QString& help, const QString& keys)
{
    return keys.isEmpty() ? help : help + u" (" + keys + u')';
}

PreviewToolGroup::PreviewToolGroup(PanelModel& model, QWidget* parent)
    : QWidget(parent), m_model(&model), m_row(new QHBoxLayout(this))
{
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(2);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PreviewToolGroup::present(HoverButton& button, const ToolState& state)
{
    button.setVisible(state.visible);
    button.setEnabled(state.enabled);
    button.setOn(state.on);
    // Qt sends a ToolTipChange event even for an equal text, so an unchanged tooltip is left
    // alone.
    if (button.toolTip() != state.help)
        button.setToolTip(state.help);
}

void PreviewToolGroup::connectAction(QAbstractButton& button, Action action)
{
    // The group is the connection's context, so the connection ends with it. The panel may go
    // first; a click then does nothing.
    connect(&button, &QAbstractButton::clicked, this, [this, action = std::move(action)] {
        if (m_model)
            action(*m_model);
    });
}

SymbolButton* PreviewToolGroup::icon(Symbol symbol, Action action)
{
    auto* button = new SymbolButton(symbol, this);
    connectAction(*button, std::move(action));
    m_row->addWidget(button);
    return button;
}

PreviewTextButton* PreviewToolGroup::label(const QString& title, Action action)
{
    auto* button = new PreviewTextButton(title, this);
    connectAction(*button, std::move(action));
    m_row->addWidget(button);
    return button;
}

QWidget* PreviewToolGroup::separatorLine()
{
    // Made without a parent: it belongs to the caller until it is added to a widget's layout.
    return new Separator;
}

QWidget* PreviewToolGroup::separator()
{
    QWidget* line = separatorLine();
    m_row->addWidget(line);
    return line;
}

PreviewTextButton* PreviewToolGroup::hexSwitch()
{
    // The same in every language.
    return label(QStringLiteral("HEX"), [](PanelModel& model) { model.preview().toggleHex(); });
}

void PreviewToolGroup::refreshHex(PreviewTextButton& hex)
{
    // The panel is read unchecked here; PreviewToolbar::refresh returns before reaching its groups
    // once the panel is gone.
    const bool on = m_model->preview().hex();
    present(hex,
        {true, true, on,
            //: Preview tool bar: the hex switch while the hex view shows
            on ? tr("Back to the normal view")
               : /*: Preview tool bar: the hex switch while the normal view shows */ tr(
                   "Show the bytes as a hex dump")});
}

} // namespace quon
