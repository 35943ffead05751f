#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QStackedLayout;
class QStackedWidget;

namespace quon {

class ActivityBanner;
class ElidedLabel;
class NoRowsBanner;
class Placeholder;
class ResultGrid;
class SQLWorkspace;
class SymbolButton;

// The content tab of the SQL workspace: the WHERE filter over the page of
// rows, the pager under it, and a placeholder while no table is on show. It
// shows what the workspace holds and hands every action to it.
class SQLContentView final : public QWidget {
    Q_OBJECT

public:
    explicit SQLContentView(SQLWorkspace& workspace, QWidget* parent = nullptr);

    QLineEdit* filterField() const { return m_filter; }
    SymbolButton* reloadButton() const { return m_reload; }
    ResultGrid* grid() const { return m_grid; }
    ActivityBanner* activityBanner() const { return m_banner; }
    NoRowsBanner* noRowsBanner() const { return m_noRows; }
    SymbolButton* firstButton() const { return m_first; }
    SymbolButton* previousButton() const { return m_previous; }
    SymbolButton* nextButton() const { return m_next; }
    SymbolButton* lastButton() const { return m_last; }
    QString pagerText() const;
    QString errorShown() const;
    QString placeholderShown() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* makeFilterBar();
    QWidget* makePager();
    void refresh();
    void restyle();

    QPointer<SQLWorkspace> m_workspace;
    QStackedLayout* m_pages;
    Placeholder* m_placeholder;
    QLineEdit* m_filter;
    QStackedWidget* m_reloadPlace;
    SymbolButton* m_reload;
    ResultGrid* m_grid;
    ActivityBanner* m_banner;
    NoRowsBanner* m_noRows;
    SymbolButton* m_first;
    SymbolButton* m_previous;
    QLabel* m_rows;
    SymbolButton* m_next;
    SymbolButton* m_last;
    ElidedLabel* m_error;
    QLabel* m_short;
};

} // namespace quon
