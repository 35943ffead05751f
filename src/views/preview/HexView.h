#pragma once

#include "model/preview/HexEditing.h"
#include "model/preview/PreviewZoom.h"

#include <QAbstractScrollArea>
#include <QFont>
#include <functional>
#include <optional>

class QMenu;

namespace quon {

class PreviewEditor;
class ZoomableScrollView;

// The hex editor: the bytes of a PreviewEditor as rows of sixteen with an offset,
// a hexadecimal and a character column, a caret and a selection moved by mouse and
// keyboard, and the edits of HexEditing. It scrolls by whole rows, so 32 MiB of
// bytes (two million rows) fit the scroll bar where no widget could be that tall.
class HexView final : public QAbstractScrollArea {
    Q_OBJECT

public:
    struct Fields {
        PreviewEditor* editor = nullptr;
        std::optional<double> fontSize; // points; none: the list font's own size
        std::function<void(const PreviewZoom&)> onZoom; // where zoom gestures go
    };

    // Every length of the layout is measured in characters from this margin.
    static constexpr int margin = 6;
    // The columns where each part of a row starts.
    static constexpr int hexColumn = 10;
    static constexpr int barColumn = 61;
    static constexpr int charColumn = 62;
    static constexpr int rowColumns = 79;

    explicit HexView(QWidget* parent = nullptr);
    ~HexView() override;

    // Takes the host's values: the pane background, the font and the editor to show.
    void setFields(const Fields& fields);

    HexEditing& editing() { return m_editing; }
    qreal charWidth() const { return m_charWidth; }
    qreal lineHeight() const { return m_lineHeight; }
    qsizetype topRow() const;

    // The caret position under a viewport point.
    HexEditing::Position position(const QPointF& point) const;
    // The viewport rectangle of a byte's cell in a column: one character wide, one row high.
    QRectF cell(qsizetype index, HexEditing::Column column, bool lowNibble = false) const;
    void scrollToCursor();
    // Undo, Redo, Cut, Copy, Paste and Select All, enabled as they can act now. The caller owns it.
    QMenu* editMenu();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool focusNextPrevChild(bool next) override;

private:
    void measure();
    void fitScrollBars();
    int visibleRows() const;
    // The column's first character column for byte j of a row.
    static int hexStart(int j) { return hexColumn + 3 * j + (j > 7 ? 1 : 0); }
    qreal rowTop(qsizetype row) const;
    qreal columnLeft(qreal column) const;
    void drawRow(QPainter& painter, qsizetype row, const QByteArray& bytes, const QColor& selection) const;
    void drawCaret(QPainter& painter) const;
    bool handlesKey(const QKeyEvent& event) const;
    bool editKey(const QKeyEvent& event);

    HexEditing m_editing;
    ZoomableScrollView* m_zoom;
    QFont m_font;
    qreal m_charWidth = 7;
    qreal m_lineHeight = 14;
    std::optional<std::optional<QColor>> m_background;
};

} // namespace quon
