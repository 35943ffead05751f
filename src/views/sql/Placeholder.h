#pragma once

#include <QLabel>

namespace quon {

// The quiet message in place of a pane that has nothing to show: centred lines in
// the placeholder colour, selectable so that an error can be copied. The text is
// shown as given, already translated by the caller.
class Placeholder final : public QLabel {
public:
    explicit Placeholder(const QString& text = {}, QWidget* parent = nullptr);
};

} // namespace quon
