#pragma once

#include <QFrame>
#include <QString>

namespace quon {

// One line of text that shortens itself to the width it gets, at the end the
// caller chooses, so a path keeps the part that matters visible. Control
// characters show as their pictures, so a name with a newline stays one line.
class ElidedLabel final : public QFrame {
    Q_OBJECT
public:
    explicit ElidedLabel(Qt::TextElideMode mode, QWidget* parent = nullptr);

    void setText(const QString& text);
    const QString& text() const { return m_text; }
    // The text as drawn at the present width.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::TextElideMode m_mode;
    QString m_text;
};

} // namespace quon
