#pragma once

#include <QWidget>

class QLabel;

namespace quon {

// The heading of an editor on the right of a settings pane: a title over an
// explanation wrapped over as many lines as it needs. Both texts come translated.
class DetailHeader final : public QWidget {
    Q_OBJECT

public:
    DetailHeader(const QString& title, const QString& text, QWidget* parent = nullptr);

    QLabel& title() const { return *m_title; }
    QLabel& text() const { return *m_text; }

private:
    QLabel* m_title;
    QLabel* m_text;
};

} // namespace quon
