#pragma once

#include "views/window/PreviewPane.h"
#include "views/window/PreviewToolGroup.h"
#include "widgets/BarStrip.h"

#include <QPointer>

namespace quon {

class DatabaseToolControls;
class ElidedLabel;
class ImageToolControls;
class PDFToolControls;
class PreviewDragHandle;
class TextToolControls;

// The bar above every preview: the controls of the preview's kind, the file's
// name when the preview is away from its list, a handle that drags the file
// out, a one-line summary of the preview's state, the placement switches and
// close. Made once; every control changes in place as the panel changes.
class PreviewToolbar final : public BarStrip {
    Q_OBJECT

public:
    PreviewToolbar(PanelModel& model, const PreviewControls& controls, QWidget* parent = nullptr);

    // The summary of the preview's state, by its kind.
    static QString summary(const PanelModel& model);

    TextToolControls& textControls() const { return *m_text; }
    ImageToolControls& imageControls() const { return *m_image; }
    PDFToolControls& pdfControls() const { return *m_pdf; }
    DatabaseToolControls& databaseControls() const { return *m_database; }
    ElidedLabel& nameLabel() const { return *m_name; }
    PreviewDragHandle& dragHandle() const { return *m_drag; }
    ElidedLabel& summaryLabel() const { return *m_summary; }
    SymbolButton& wholeWindowButton() const { return *m_wholeWindow; }
    SymbolButton& otherPanelButton() const { return *m_otherPanel; }
    SymbolButton& closeButton() const { return *m_close; }

    // Brings every control to the panel's present state.
    void refresh();

protected:
    void restyle() override;

private:
    SymbolButton* button(Symbol symbol, std::function<void()> action);
    void refreshPlacement();

    QPointer<PanelModel> m_model;
    PreviewKeyHints m_hints;
    TextToolControls* m_text;
    ImageToolControls* m_image;
    PDFToolControls* m_pdf;
    DatabaseToolControls* m_database;
    ElidedLabel* m_name;
    QWidget* m_nameEnd;
    PreviewDragHandle* m_drag;
    ElidedLabel* m_summary;
    SymbolButton* m_wholeWindow;
    SymbolButton* m_otherPanel;
    SymbolButton* m_close;
};

} // namespace quon
