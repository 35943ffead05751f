#pragma once

#include <QColor>
#include <QColorDialog>
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

namespace quon {

// Connects the one shared colour dialog to whichever choice opened it last: every
// change in the dialog reaches that choice at once, also after its menu closed.
class ColourPanelTarget : public QObject {
    Q_OBJECT

public:
    using Set = std::function<void(const std::optional<QColor>&)>;

    static ColourPanelTarget& shared();

    void open(const QColor& colour, Set set);
    // The dialog, once opened; none before.
    QColorDialog* panel() const { return m_panel; }

private:
    void changed(const QColor& colour);

    Set m_set = [](const std::optional<QColor>&) {};
    QPointer<QColorDialog> m_panel;
};

} // namespace quon
