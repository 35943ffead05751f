#pragma once

#include <QStringList>
#include <QWidget>

namespace quon {

// A picture of the Open With submenu: "Open With ▸" highlighted beside a box of
// its entries in order, where an entry "-" is a separator.
class MenuPreview final : public QWidget {
    Q_OBJECT

public:
    explicit MenuPreview(const QStringList& items, QWidget* parent = nullptr);

    // The submenu's box, never narrower than 180 pixels.
    QWidget& box() const { return *m_box; }

private:
    QWidget* m_box;
};

} // namespace quon
