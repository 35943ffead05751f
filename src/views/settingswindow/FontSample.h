#pragma once

#include <QWidget>

namespace quon {

// One line of text in a given font on the file lists' own background, border
// and text colours, on one line however narrow.
class FontSample final : public QWidget {
    Q_OBJECT

public:
    explicit FontSample(QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void show(const QString& text, const QFont& font);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
};

} // namespace quon
