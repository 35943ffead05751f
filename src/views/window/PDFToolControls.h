#pragma once

#include "views/window/PreviewToolGroup.h"

class QLabel;

namespace quon {

class PDFPageField;

// A PDF document's controls: zoom out and in, the two fit modes, the previous
// and next page buttons around the page field and count, and the hex switch.
class PDFToolControls final : public PreviewToolGroup {
    Q_OBJECT

public:
    explicit PDFToolControls(PanelModel& model, QWidget* parent = nullptr);

    void refresh(const PreviewKeyHints& hints) override;

    SymbolButton& zoomOutButton() const { return *m_zoomOut; }
    SymbolButton& zoomInButton() const { return *m_zoomIn; }
    SymbolButton& wholePageButton() const { return *m_wholePage; }
    SymbolButton& pageWidthButton() const { return *m_pageWidth; }
    SymbolButton& previousButton() const { return *m_previous; }
    PDFPageField& pageField() const { return *m_field; }
    QLabel& pageCount() const { return *m_count; }
    SymbolButton& nextButton() const { return *m_next; }
    PreviewTextButton& hexButton() const { return *m_hex; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void colourCount();

    SymbolButton* m_zoomOut;
    SymbolButton* m_zoomIn;
    SymbolButton* m_wholePage;
    SymbolButton* m_pageWidth;
    SymbolButton* m_previous;
    PDFPageField* m_field;
    QLabel* m_count;
    SymbolButton* m_next;
    PreviewTextButton* m_hex;
};

} // namespace quon
