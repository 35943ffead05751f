#pragma once

#include <QPointer>
#include <QWidget>

namespace quon {

class AppModel;

// A terminal tab's content: nothing, its one pane, or the first two panes
// split along the tab's axis, every split starting in the middle.
class TerminalPanesView final : public QWidget {
    Q_OBJECT

public:
    explicit TerminalPanesView(AppModel& model, QWidget* parent = nullptr);

private:
    void rebuild();

    AppModel& m_model;
    QPointer<QWidget> m_content;
};

} // namespace quon
