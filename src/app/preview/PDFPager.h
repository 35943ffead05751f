#pragma once

#include <QObject>
#include <QPdfView>
#include <QPointer>

namespace quon {

// The page state of a panel's PDF preview, shared by the view and the toolbar: the
// page shown (from 1; 0 without pages), the page count and the view's scale factor.
// One per panel; it follows the view it is handed and never keeps it alive.
class PDFPager final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    int current() const { return m_current; }
    int count() const { return m_count; }
    double scaleFactor() const { return m_scaleFactor; }
    QPdfView* view() const { return m_view; }
    void setView(QPdfView* view) { m_view = view; }

    // Shows `page`, kept within the document; nothing without pages.
    void go(int page);
    // Copies the view's page count, page and scale.
    void update(QPdfView& view);

signals:
    void changed();

private:
    int m_current = 0;
    int m_count = 0;
    double m_scaleFactor = 1;
    QPointer<QPdfView> m_view;
};

} // namespace quon
