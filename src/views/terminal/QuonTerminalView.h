#pragma once

#include "model/commands/TerminalFontSize.h"
#include "model/terminal/TerminalSelection.h"

#include <QElapsedTimer>
#include <QFont>
#include <QPoint>
#include <QRectF>
#include <QTimer>
#include <QWidget>
#include <functional>

class QInputEvent;
class QPainter;

namespace quon {

class TerminalSession;

// Draws a terminal session's screen in the terminal font and colours of the
// settings, and is its keyboard and mouse: keys and input methods' text go to
// the program unless they are a command's chord; copy and paste use the
// clipboard (a selection also fills the primary selection); the mouse selects
// by characters, words and lines, or goes to a program that asked for it
// (Shift keeps it for selecting); dropped files are typed as quoted paths.
// Repaints at most once a frame however fast the program writes.
class QuonTerminalView final : public QWidget {
    Q_OBJECT

public:
    static constexpr int minimumPointSize = TerminalFontSize::minimum;
    static constexpr int maximumPointSize = TerminalFontSize::maximum;

    explicit QuonTerminalView(TerminalSession& session, QWidget* parent = nullptr);

    TerminalSession& session() const { return m_session; }
    // Runs a command of the tab by identifier; whether one ran. Set by the pane's host.
    std::function<bool(const QString& id)> runCommand = [](const QString&) { return false; };

    // The rows and columns that fit the view.
    QSize gridSize() const;
    QSizeF cellSize() const { return m_cell; }
    // The terminal's background in the current appearance.
    const QColor& background() const { return m_background; }
    void copySelection();
    void pasteClipboard();
    QString selectedText() const;
    void applyFont();
    // Where an input method's window goes: the cursor, after any text being composed.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void applyColours();
    void scheduleFrame();
    void followSize();
    void sendKey(const QKeyEvent& event);
    void showLiveScreen();
    // The screen cell under a point; rows below 0 are scrollback.
    QPoint cellAt(QPointF point) const;
    // Whether a mouse event goes to the program rather than to the selection.
    bool forwardsMouse(const QInputEvent& event) const;
    void forwardButton(const QMouseEvent& event, bool pressed);
    void selectFrom(const QMouseEvent& event, TerminalSelection::Unit unit);
    void paintPreedit(QPainter& painter, const QRectF& cursor);
    QRectF cursorBox() const;

    TerminalSession& m_session;
    QFont m_font;
    QSizeF m_cell {8, 16};
    double m_ascent = 12;
    QColor m_background;
    QColor m_text;
    QTimer m_frame;
    QElapsedTimer m_lastPaint;
    int m_scrollback = 0; // lines scrolled back from the live screen
    double m_wheelTravel = 0;
    TerminalSelection m_selection;
    bool m_selecting = false;
    Qt::MouseButtons m_programButtons; // pressed for the program, let go for it too
    // The last double click, so that a third click there selects the line.
    quint64 m_doubleClickTime = 0;
    QPoint m_doubleClickCell {-1, -1};
    QString m_preedit; // an input method's text still being composed
};

} // namespace quon
