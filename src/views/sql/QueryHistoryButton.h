#pragma once

#include <QPointer>
#include <QToolButton>

namespace quon {

class QueryHistory;
class QueryHistoryPopup;

// "History": opens the popup of every statement sent, below the button, and
// closes it again on the next click.
class QueryHistoryButton final : public QToolButton {
    Q_OBJECT

public:
    explicit QueryHistoryButton(QueryHistory& history, QWidget* parent = nullptr);

    // The open popup, null while it is closed.
    QueryHistoryPopup* popup() const { return m_popup; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void toggle();
    void showSymbol();

    QueryHistory& m_history;
    QPointer<QueryHistoryPopup> m_popup;
};

} // namespace quon
