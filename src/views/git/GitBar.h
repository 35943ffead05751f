#pragma once

#include "model/git/GitAction.h"
#include "widgets/BarStrip.h"

#include <QPointer>
#include <functional>

class QHBoxLayout;

namespace quon {

class PanelModel;

// The git bar of a panel, between its path header and its list: the branch,
// the trust banner or the pull, commit and push buttons, the status summary
// and the outcome of the last run; the outcome of a run that went wrong has a
// line of its own below, as wide as the panel. Outside a repository it is
// hidden and takes no room. It changes nothing itself but the run it dismisses
// or stops.
class GitBar final : public BarStrip {
    Q_OBJECT

public:
    struct Actions {
        std::function<void(GitAction)> run;
        std::function<void(bool)> trust;
    };

    GitBar(PanelModel& model, Actions actions, QWidget* parent = nullptr);

    // The tooltip of the trust banner and its button.
    static QString trustHelp();

protected:
    void restyle() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    void addSeparator();
    void addLabel(QWidget* label);
    void addRepository();
    void addBanner();
    void addButtons();
    void addRun();
    // The line under the row, and the bar's height with it.
    void showLine(bool shown);
    void placeLine();
    void showMenu(const QPoint& at);

    static constexpr int rowHeight = 26;
    static constexpr int lineHeight = 20;

    QPointer<PanelModel> m_model;
    Actions m_actions;
    QWidget* m_line; // a failed run's outcome
    QHBoxLayout* m_lineRow;
};

} // namespace quon
