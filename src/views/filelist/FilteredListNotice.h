#pragma once

#include <QPointer>
#include <QWidget>

class QPushButton;

namespace quon {

class ElidedLabel;
class PanelModel;

// The notice above a panel's list while its quick filter is set: how many rows
// remain of how many, for which text, and a button that shows all rows again.
class FilteredListNotice final : public QWidget {
    Q_OBJECT

public:
    explicit FilteredListNotice(PanelModel& panel, QWidget* parent = nullptr);

    QString text() const;
    QPushButton* showAll() const { return m_showAll; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyInk();
    void refresh();

    QPointer<PanelModel> m_panel;
    ElidedLabel* m_text;
    QPushButton* m_showAll;
};

} // namespace quon
