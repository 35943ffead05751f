#pragma once

#include <QFrame>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStackedWidget;

namespace quon {

class QueryHistory;
class QueryHistoryList;

// The history's popup: a search field and the catalog switch over the list of
// statements, their count, Clear and Copy All. Statements are copied from a
// row's button or its menu, not selected in place. Made anew each time it
// opens, so the search starts empty; it follows the history while open.
class QueryHistoryPopup final : public QFrame {
    Q_OBJECT

public:
    static constexpr QSize fixedSize {680, 460};

    explicit QueryHistoryPopup(QueryHistory& history, QWidget* parent = nullptr);

    QueryHistoryList& list() const { return *m_list; }
    QListView* view() const { return m_view; }

private:
    void showState();
    void showMenu(const QPoint& at);

    QueryHistoryList* m_list;
    QLineEdit* m_search;
    QCheckBox* m_catalog;
    QStackedWidget* m_body;
    QListView* m_view;
    QLabel* m_empty;
    QLabel* m_count;
    QPushButton* m_clear;
    QPushButton* m_copyAll;
};

} // namespace quon
