#pragma once

#include <QPointer>
#include <QWidget>

class QStackedWidget;

namespace quon {

class BarStrip;
class ElidedLabel;
class SQLContentView;
class SQLWorkspace;
class SegmentSwitch;

// The right-hand pane of the SQL mode: a header with the tab switch and the
// workspace's title over the view of the tab in front. It holds no state; the
// only thing it writes is the workspace's tab.
class SQLWorkspaceView final : public QWidget {
    Q_OBJECT

public:
    explicit SQLWorkspaceView(SQLWorkspace& workspace, QWidget* parent = nullptr);

    SegmentSwitch* tabSwitch() const { return m_switch; }
    ElidedLabel* titleLabel() const { return m_title; }
    SQLContentView* content() const { return m_content; }
    QStackedWidget* tabs() const { return m_tabs; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BarStrip* makeHeader();
    void refresh();

    QPointer<SQLWorkspace> m_workspace;
    SegmentSwitch* m_switch;
    ElidedLabel* m_title;
    QStackedWidget* m_tabs;
    SQLContentView* m_content;
};

} // namespace quon
