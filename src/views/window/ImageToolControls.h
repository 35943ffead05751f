#pragma once

#include "views/preview/ImageInfoSheet.h"
#include "views/window/PreviewToolGroup.h"

namespace quon {

// A picture's controls: zoom out and in, fit, actual size, the two rotations,
// the image information sheet and the hex switch.
class ImageToolControls final : public PreviewToolGroup {
    Q_OBJECT

public:
    explicit ImageToolControls(PanelModel& model, QWidget* parent = nullptr);

    void refresh(const PreviewKeyHints& hints) override;

    SymbolButton& zoomOutButton() const { return *m_zoomOut; }
    SymbolButton& zoomInButton() const { return *m_zoomIn; }
    SymbolButton& fitButton() const { return *m_fit; }
    PreviewTextButton& actualSizeButton() const { return *m_actualSize; }
    SymbolButton& rotateLeftButton() const { return *m_rotateLeft; }
    SymbolButton& rotateRightButton() const { return *m_rotateRight; }
    SymbolButton& infoButton() const { return *m_info; }
    PreviewTextButton& hexButton() const { return *m_hex; }
    // The information sheet being shown; none once it closed.
    ImageInfoSheet* infoSheet() const { return m_sheet; }

private:
    void showInfo(PanelModel& model);

    SymbolButton* m_zoomOut;
    SymbolButton* m_zoomIn;
    SymbolButton* m_fit;
    PreviewTextButton* m_actualSize;
    SymbolButton* m_rotateLeft;
    SymbolButton* m_rotateRight;
    SymbolButton* m_info;
    PreviewTextButton* m_hex;
    QPointer<ImageInfoSheet> m_sheet;
};

} // namespace quon
