#pragma once

#include <QString>

class QDialog;
class QPushButton;
class QVBoxLayout;

// The frame every small sheet shares: a window-modal dialog of a fixed width
// with its title on top, and Cancel beside the default button at the bottom.
namespace quon::SheetLayout {

// Makes `sheet` window-modal, `width` wide and titled; returns its column with the title in it.
QVBoxLayout* column(QDialog& sheet, const QString& title, int width, int spacing);
// Adds Cancel (it rejects) and `confirm` (the default button) at the column's trailing edge.
void addButtons(QDialog& sheet, QVBoxLayout& column, QPushButton* confirm);

} // namespace quon::SheetLayout
