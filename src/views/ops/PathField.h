#pragma once

#include <QLineEdit>

namespace quon {

// The destination field of the copy and move sheet. The owner pushes its text
// in with `setBoundText`; the first push takes the focus and selects the name's stem
// (or the whole text), so typing replaces the name and keeps the extension.
// Edits go back through `textEdited`; Return is `submitted` and goes no further.
class PathField final : public QLineEdit {
    Q_OBJECT

public:
    // A span of the text in UTF-16 units; length 0 is a caret.
    struct Range {
        qsizetype location = 0;
        qsizetype length = 0;
        friend bool operator==(const Range&, const Range&) = default;
    };

    // The last path component without its extension; a caret at the end when
    // the text ends in "/" or has no component.
    static Range stemRange(const QString& text);

    explicit PathField(bool selectStem, QWidget* parent = nullptr);

    // Shows the owner's text; does nothing when the field already shows it.
    void setBoundText(const QString& text);

signals:
    void submitted();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void takeFocus();

    bool m_selectStem;
    bool m_focused = false;
};

} // namespace quon
