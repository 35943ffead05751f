#pragma once

#include "model/base/Symbol.h"

#include <QList>
#include <QVariant>
#include <QWidget>
#include <optional>

namespace quon {

// A row of segments of which one is selected, as the SQL workspace switches
// its views. The owner keeps the selection: a click emits `chosen` with the
// segment's value, also for the segment already selected, and the owner sets
// the selection back. It never takes the keyboard focus.
class SegmentSwitch final : public QWidget {
    Q_OBJECT

public:
    struct Segment {
        QVariant value;
        QString title; // already translated
        std::optional<Symbol> icon; // none: the title alone
        QString help; // the tooltip, already translated
    };

    explicit SegmentSwitch(QList<Segment> segments, QWidget* parent = nullptr);

    const QList<Segment>& segments() const { return m_segments; }
    QVariant selection() const { return m_selection; }
    void setSelection(const QVariant& value);
    // Where segment `index` is drawn; it takes clicks over its whole rectangle.
    QRect segmentRect(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void chosen(const QVariant& value);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QFont titleFont(bool selected) const;
    int segmentWidth(int index) const;
    int segmentAt(const QPoint& point) const;

    QList<Segment> m_segments;
    QVariant m_selection;
    int m_pressed = -1;
};

} // namespace quon
