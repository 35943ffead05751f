/*
 * Builds the parts small dialogs have in common. column() prepares the dialog and returns the
 * layout to fill, and addButtons() appends the button row, so it is called after the sheet's own
 * content has been added.
 */
#include "widgets/SheetLayout.h"

#include "widgets/ViewStyle.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quon::SheetLayout {

QVBoxLayout* column(QDialog& sheet, const QString& title, int width, int spacing)
{
    sheet.setWindowModality(Qt::WindowModal);
    sheet.setWindowTitle(title);
    sheet.setFixedWidth(width);
    auto* column = new QVBoxLayout(&sheet);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(spacing);
    column->addWidget(ViewStyle::label(title, ViewStyle::font(15, QFont::DemiBold)));
    return column;
}

void addButtons(QDialog& sheet, QVBoxLayout& column, QPushButton* confirm)
{
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    //: Closes a sheet without doing what it asks.
    auto* cancel = new QPushButton(QCoreApplication::translate("SheetLayout", "Cancel"));
    // Push buttons in a dialog are auto-default by themselves; Cancel would then take over Return
    // whenever it has the focus.
    cancel->setAutoDefault(false);
    buttons->addWidget(cancel);
    buttons->addWidget(confirm);
    confirm->setDefault(true);
    column.addLayout(buttons);
    QObject::connect(cancel, &QPushButton::clicked, &sheet, &QDialog::reject);
}

} // namespace quon::SheetLayout
