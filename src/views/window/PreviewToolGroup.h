#pragma once

#include "model/base/Symbol.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QAbstractButton;
class QHBoxLayout;

namespace quon {

class PanelModel;
class HoverButton;
class PreviewTextButton;
class SymbolButton;

// The keys the tool bars' tooltips name, as Linux shows them: the keymap's
// current strokes, and the zoom input's wheel and reset key.
struct PreviewKeyHints {
    QString save; // preview.save
    QString find; // files.find
    QString close; // ui.preview
    QString wheel;
    QString reset;

    static PreviewKeyHints current();
    // `help`, then the keys in parentheses when there are any.
    static QString with(const QString& help, const QString& keys);
};

// What a control shows now. Controls change in place, never by building the row again.
struct ToolState {
    bool visible = true;
    bool enabled = true;
    bool on = false;
    QString help;
};

// One group of a preview tool bar's controls: a row of buttons made once over a
// panel, which `refresh` brings to the panel's present state.
class PreviewToolGroup : public QWidget {
    Q_OBJECT

public:
    PreviewToolGroup(PanelModel& model, QWidget* parent = nullptr);

    virtual void refresh(const PreviewKeyHints& hints) = 0;

    static void present(HoverButton& button, const ToolState& state);
    // The bar's 1 by 16 point line, 4 points clear on either side.
    static QWidget* separatorLine();

protected:
    using Action = std::function<void(PanelModel&)>;

    // An icon or text button appended to the row, running `action` on the panel when clicked.
    SymbolButton* icon(Symbol symbol, Action action);
    PreviewTextButton* label(const QString& title, Action action);
    // A separator line appended to the row.
    QWidget* separator();
    // The switch to the hex view and back.
    PreviewTextButton* hexSwitch();
    void refreshHex(PreviewTextButton& hex);

    QHBoxLayout* row() const { return m_row; }

    QPointer<PanelModel> m_model;

private:
    void connectAction(QAbstractButton& button, Action action);

    QHBoxLayout* m_row;
};

} // namespace quon
