#pragma once

#include <QLineEdit>
#include <QPointer>
#include <functional>
#include <optional>

namespace quon {

class PDFPager;

// The page number field of a PDF preview's tool bar. It follows the pager while
// it has no focus; Return goes to the page typed (only its digits count) and
// shows the page actually reached, then runs `done`; leaving it drops what was
// typed and not entered.
class PDFPageField final : public QLineEdit {
    Q_OBJECT

public:
    PDFPageField(PDFPager& pager, std::function<void()> done, QWidget* parent = nullptr);

    // The page a typed text asks for: its number characters, in order, read as
    // a decimal whole number; none when that leaves nothing or no such number.
    static std::optional<int> page(const QString& typed);

    // The pager moved: shows its page unless the user is typing.
    void follow();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void enter();
    void showCurrent();

    QPointer<PDFPager> m_pager;
    std::function<void()> m_done;
};

} // namespace quon
