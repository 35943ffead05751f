#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

namespace quon {

// The page state of a panel's PDF preview, shared by the view and the toolbar: the
// page shown (from 1; 0 without pages), the page count and the view's scale factor.
// One per panel; the view that shows the pages follows it, and turns the pages
// it is asked for, without being kept alive by it.
class PDFPager final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    int current() const { return m_current; }
    int count() const { return m_count; }
    double scaleFactor() const { return m_scaleFactor; }

    // Makes `view` the one that shows the pages: `turn` shows a page from 1 there.
    void follow(QObject* view, std::function<void(int page)> turn);
    bool follows(const QObject* view) const { return view && m_view == view; }

    // Shows `page`, kept within the document by the view; nothing without a view.
    void go(int page);
    // What the followed view shows now.
    void update(int count, int current, double scaleFactor);

signals:
    void changed();

private:
    int m_current = 0;
    int m_count = 0;
    double m_scaleFactor = 1;
    QPointer<QObject> m_view;
    std::function<void(int page)> m_turn;
};

} // namespace quon
