#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace quon {

// The emulated screen of one terminal pane over libvterm (its 0.1 API): takes
// the program's output, keeps up to `scrollbackLimit` lines that scrolled off,
// turns keys and pastes into the bytes the program reads, and tells its
// owner about titles and changes. Main thread only.
class TerminalScreen {
public:
    static constexpr qsizetype scrollbackLimit = 10'000;
    // libvterm writes a wide character past a row narrower than two columns, and a
    // double-width line is half as wide.
    static constexpr int minimumColumns = 4;

    struct Cell {
        QString text; // empty for a blank, and for the right half of a wide character
        QColor foreground;
        QColor background;
        bool defaultBackground = true;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool strike = false;
        int width = 1;
    };

    TerminalScreen(int rows, int columns);
    ~TerminalScreen();
    TerminalScreen(const TerminalScreen&) = delete;
    TerminalScreen& operator=(const TerminalScreen&) = delete;

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    void resize(int rows, int columns);
    void setDefaultColours(const QColor& foreground, const QColor& background);

    void feed(const QByteArray& bytes);
    // Keys and text typed into the pane; the bytes go to `output`.
    void typeKey(int vtermKey, int vtermModifiers);
    void typeCharacter(char32_t character, int vtermModifiers);
    // A paste, bracketed when the program asked for it; an embedded bracket end is dropped.
    void paste(const QString& text);
    // Whether the program asked for mouse reports.
    bool reportsMouse() const { return m_mouseMode != 0; }
    // The pointer over a screen cell, and a button (1 to 3, 4 and 5 the wheel) pressed or let go
    // there: reported to the program as far as the mode it asked for takes them.
    void mouseMove(int row, int column, int vtermModifiers);
    void mouseButton(int button, bool pressed, int vtermModifiers);

    // Row 0 is the top of the screen; rows below 0 are scrollback, -1 the latest.
    Cell cell(int row, int column) const;
    qsizetype scrollbackLines() const;
    // The text of a row, trailing blanks dropped.
    QString rowText(int row) const;
    int cursorRow() const { return m_cursorRow; }
    int cursorColumn() const { return m_cursorColumn; }
    bool cursorVisible() const { return m_cursorVisible; }

    std::function<void(const QByteArray&)> output = [](const QByteArray&) {};
    std::function<void(const QString&)> titleChanged = [](const QString&) {};
    std::function<void()> changed = [] {};

private:
    struct State;
    friend struct State;

    void feedWhole(QByteArrayView bytes);
    void write(QByteArrayView bytes);
    void moveCursor(int row, int column);
    void keepCursorInside();
    void repeat(long count);

    std::unique_ptr<State> m_state;
    int m_rows;
    int m_columns;
    int m_cursorRow = 0;
    int m_cursorColumn = 0;
    bool m_cursorVisible = true;
    int m_mouseMode = 0;
};

} // namespace quon
