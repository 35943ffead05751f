#pragma once

#include <QtGlobal>
#include <functional>
#include <initializer_list>

class QGridLayout;
class QLabel;
class QSlider;
class QString;
class QWidget;

namespace quon {
class CheckedField;
}

namespace quon::PresetEditorParts {

// The fields both kinds of preset have, each handing `store` only what passes its check.
CheckedField* nameField(const std::function<void(const QString&)>& store);
CheckedField* dpiField(const QString& placeholder, const std::function<void(qint64)>& store);
CheckedField* suffixField(const std::function<void(const QString&)>& store);
// The stored resolution as the field shows it: the current locale's digits, not grouped.
QString dpiText(qint64 dpi);

// The grid of a preset editor: labels right-aligned in their column, 10 and 12 pixels apart.
QGridLayout* grid();
// Adds a row: its label and, under the control, the lines that explain it.
void addRow(QGridLayout& grid, const QString& label, QWidget* control);
// A text in the secondary colour; `small` in the caption size, wrapped.
QLabel* secondary(const QString& text, bool small = false);
// A row of `parts`, 6 or 8 pixels apart, centred on their height, leading.
QWidget* line(std::initializer_list<QWidget*> parts, int spacing);
// `control` over `note`, 4 pixels apart; the control at its own width when `leading`, else as wide as the note.
QWidget* stacked(QWidget* control, QWidget* note, bool leading = true);
// The resolution field and "dpi", then its reason, then `note` when there is one.
QWidget* resolutionRow(CheckedField* dpi, QWidget* note = nullptr);
// The suffix field, its reason, then the sample names.
QWidget* suffixRow(CheckedField* suffix, QLabel* sample);
// The quality slider, 1 to 100.
QSlider* qualitySlider();
// The command box: the heading "Command" over `command` in a framed,
// selectable, wrapping monospaced block.
QWidget* commandBox(QLabel* command);

} // namespace quon::PresetEditorParts
