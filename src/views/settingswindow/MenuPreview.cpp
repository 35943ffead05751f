/*
 * Draws a still picture of a submenu from a list of names: a heading, below it the highlighted
 * parent entry and, to its right, a framed box with one line per item. Everything is built once in
 * the constructor and nothing reacts to clicks. The items are not kept, so a changed list needs a
 * new preview.
 */
#include "views/settingswindow/MenuPreview.h"

#include "widgets/ElidedLabel.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quon {

namespace {

// In pixels and for the whole label: the margins of 8 on each side leave 344 for the text.
constexpr int maximumEntryWidth = 360;

} // namespace

MenuPreview::MenuPreview(const QStringList& items, QWidget* parent) : QWidget(parent), m_box(new QFrame)
{
    //: Heading over the picture of the Open With submenu
    auto* heading = new QLabel(tr("The menu will show"));
    QFont bold = heading->font();
    bold.setPointSizeF(bold.pointSizeF() * 1.1);
    bold.setWeight(QFont::DemiBold);
    heading->setFont(bold);

    //: The file context menu's entry that the preview shows opened
    auto* parentEntry = new QLabel(tr("Open With ▸"));
    parentEntry->setContentsMargins(8, 3, 8, 3);
    // A label paints no background by default, so without this the accent set as its Window colour
    // would not show.
    parentEntry->setAutoFillBackground(true);
    QPalette highlighted = parentEntry->palette();
    QColor accent = highlighted.color(QPalette::Highlight);
    accent.setAlphaF(0.85f);
    highlighted.setColor(QPalette::Window, accent);
    highlighted.setColor(QPalette::WindowText, Qt::white);
    parentEntry->setPalette(highlighted);

    // The member is declared as a plain QWidget, but the initialiser list made it a QFrame, so the
    // cast holds.
    auto* box = static_cast<QFrame*>(m_box);
    box->setObjectName(QStringLiteral("submenu"));
    box->setFrameShape(QFrame::StyledPanel);
    box->setAutoFillBackground(true);
    box->setMinimumWidth(180);
    auto* shadow = new QGraphicsDropShadowEffect(box);
    shadow->setColor(QColor(0, 0, 0, 31));
    shadow->setBlurRadius(6);
    shadow->setOffset(0, 1);
    // The box takes ownership of the effect and deletes it with itself.
    box->setGraphicsEffect(shadow);
    auto* entries = new QVBoxLayout(box);
    entries->setContentsMargins(0, 5, 0, 5);
    entries->setSpacing(2);
    for (const QString& item : items) {
        // Only an item that is exactly one hyphen becomes a line; "--" or an empty string would be
        // an ordinary entry.
        if (item == u"-") {
            auto* divider = new QFrame;
            divider->setObjectName(QStringLiteral("divider"));
            divider->setFrameShape(QFrame::HLine);
            divider->setFrameShadow(QFrame::Sunken);
            entries->addSpacing(2);
            entries->addWidget(divider);
            entries->addSpacing(2);
            continue;
        }
        // A name of any length or with line breaks stays one line of a sane width.
        auto* entry = new ElidedLabel(Qt::ElideRight);
        entry->setText(item);
        entry->setMaximumWidth(maximumEntryWidth);
        entry->setContentsMargins(8, 1, 8, 1);
        entries->addWidget(entry);
    }

    auto* picture = new QHBoxLayout;
    picture->setSpacing(4);
    // Aligned to the top, the entry keeps its own height. Otherwise its highlight would stretch
    // down the full height of a long submenu.
    picture->addWidget(parentEntry, 0, Qt::AlignTop);
    picture->addWidget(box, 0, Qt::AlignTop);
    picture->addStretch(1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 6);
    column->setSpacing(6);
    column->addWidget(heading);
    column->addLayout(picture);
}

} // namespace quon
