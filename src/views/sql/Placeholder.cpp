/*
 * Sets up a label once, in its constructor, as a wrapped and centred message that grows to fill
 * its pane.
 */
#include "views/sql/Placeholder.h"

namespace quon {

namespace {

constexpr int placeholderMargin = 30;

} // namespace

Placeholder::Placeholder(const QString& text, QWidget* parent) : QLabel(parent)
{
    // Set before the text, so that an error containing something like a tag is shown literally.
    setTextFormat(Qt::PlainText);
    setText(text);
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setContentsMargins(placeholderMargin, placeholderMargin, placeholderMargin, placeholderMargin);
    setForegroundRole(QPalette::PlaceholderText);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

} // namespace quon
