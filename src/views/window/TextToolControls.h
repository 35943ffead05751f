#pragma once

#include "views/window/PreviewToolGroup.h"

namespace quon {

class EditToolControls;

// The controls of previews made of text: the text size, the switch to the
// alternate view (a data tree or a web page), line numbers and wrapping, the
// hex switch, find and the edit controls. Text shows them all, a data tree its
// size, alternate and hex switches, a web page its alternate and hex switches,
// any other file the hex switch alone.
class TextToolControls final : public PreviewToolGroup {
    Q_OBJECT

public:
    explicit TextToolControls(PanelModel& model, QWidget* parent = nullptr);

    void refresh(const PreviewKeyHints& hints) override;

    SymbolButton& smallerButton() const { return *m_smaller; }
    SymbolButton& largerButton() const { return *m_larger; }
    SymbolButton& listSizeButton() const { return *m_listSize; }
    SymbolButton& alternateButton() const { return *m_alternate; }
    SymbolButton& lineNumbersButton() const { return *m_lineNumbers; }
    SymbolButton& wrapButton() const { return *m_wrap; }
    PreviewTextButton& hexButton() const { return *m_hex; }
    SymbolButton& findButton() const { return *m_find; }
    EditToolControls& editControls() const { return *m_edit; }

private:
    void refreshSize(bool visible, const PreviewKeyHints& hints);
    void refreshAlternate(bool visible);

    SymbolButton* m_smaller;
    SymbolButton* m_larger;
    SymbolButton* m_listSize;
    QWidget* m_sizeEnd;
    SymbolButton* m_alternate;
    QWidget* m_alternateEnd;
    SymbolButton* m_lineNumbers;
    SymbolButton* m_wrap;
    PreviewTextButton* m_hex;
    QWidget* m_findStart;
    SymbolButton* m_find;
    EditToolControls* m_edit;
};

} // namespace quon
