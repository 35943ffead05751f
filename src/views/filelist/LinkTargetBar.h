#pragma once

#include "model/filelist/LinkTarget.h"
#include "widgets/BarStrip.h"

#include <QPointer>
#include <optional>

class QLabel;

namespace quon {

class ElidedLabel;
class PanelModel;
class ToolbarButton;

// The bar under a panel's list that says where the symbolic link under the
// cursor points, whether that exists, and goes there. It takes no room for any
// other row. The link is read when the cursor or the rows change, never while
// painting.
class LinkTargetBar final : public BarStrip {
    Q_OBJECT

public:
    explicit LinkTargetBar(PanelModel& panel, QWidget* parent = nullptr);

    const std::optional<LinkTarget>& target() const { return m_target; }
    ElidedLabel* text() const { return m_text; }
    ElidedLabel* destination() const { return m_destination; }
    QLabel* notFound() const { return m_notFound; }
    ToolbarButton* goButton() const { return m_go; }
    // Shows the folder holding the target, with the cursor on the target.
    void goToTarget();

protected:
    void restyle() override;

private:
    void refresh();

    QPointer<PanelModel> m_panel;
    std::optional<LinkTarget> m_target;
    int m_readRow = -1;
    int m_readRevision = -1;
    QLabel* m_icon;
    QLabel* m_label;
    ElidedLabel* m_text;
    ElidedLabel* m_destination;
    QLabel* m_notFound;
    ToolbarButton* m_go;
};

} // namespace quon
