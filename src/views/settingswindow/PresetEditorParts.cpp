/*
 * Builds the fields, labels and rows from which a preset editor is put together. Each field
 * function wraps its store callback in a check: the callback runs only for text without a problem,
 * and the problem is returned to the field in either case. The row functions build on each other:
 * stacked puts a control over a note, and resolutionRow and suffixRow append one more line to the
 * layout it made. The widgets come back without a parent, so the caller has to place them in a
 * layout or give them one.
 */
#include "views/settingswindow/PresetEditorParts.h"

#include "model/settingswindow/PresetValues.h"
#include "views/settingswindow/CheckedField.h"
#include "views/settingswindow/DetailColumn.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QVBoxLayout>

namespace quon::PresetEditorParts {

namespace {

// The fixed-width face at the size of `font`, so it stands level with the text around it.
QFont monospaced(const QFont& font)
{
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The system's fixed face comes with its own size, hence the copy. The size of `font` has to
    // be set in points, as pointSizeF gives -1 for one set in pixels.
    mono.setPointSizeF(font.pointSizeF());
    return mono;
}

} // namespace

CheckedField* nameField(const std::function<void(const QString&)>& store)
{
    // `store` is captured by value, because the lambda stays in use after this function has
    // returned and its reference parameter is gone.
    auto* name = new CheckedField(CheckedField::TakeOver::eachKey, [store](const QString& text) {
        const QString problem = PresetValues::nameProblem(text);
        // An empty problem means the text is accepted; refused text leaves the stored name as it
        // was.
        if (problem.isEmpty())
            store(text);
        return problem;
    });
    //: Placeholder of a preset's name
    name->field().setPlaceholderText(QCoreApplication::translate("PresetEditor", "Name in the menu"));
    name->setMaximumWidth(280);
    return name;
}

CheckedField* dpiField(const QString& placeholder, const std::function<void(qint64)>& store)
{
    // Taken over when done rather than at each key, since a number passes through others while it
    // is typed: on the way to 300 the text is 3, then 30.
    auto* dpi = new CheckedField(CheckedField::TakeOver::whenDone, [store](const QString& text) {
        const PresetValues::Entry<qint64> read = PresetValues::dpi(text);
        // The value counts only when the reading is ok; otherwise just the problem goes back to
        // the field.
        if (read.ok())
            store(read.value);
        return read.problem;
    });
    dpi->field().setPlaceholderText(placeholder);
    dpi->field().setFixedWidth(70);
    return dpi;
}

CheckedField* suffixField(const std::function<void(const QString&)>& store)
{
    auto* suffix = new CheckedField(CheckedField::TakeOver::eachKey, [store](const QString& text) {
        const QString problem = PresetValues::suffixProblem(text);
        if (problem.isEmpty())
            store(text);
        return problem;
    });
    //: Placeholder of an empty name suffix
    suffix->field().setPlaceholderText(QCoreApplication::translate("PresetEditor", "none"));
    suffix->field().setFont(monospaced(suffix->field().font()));
    suffix->field().setFixedWidth(140);
    return suffix;
}

QString dpiText(qint64 dpi)
{
    QLocale locale;
    // Without this option 1200 would read 1,200 in an English locale. It is set on a local copy,
    // so the default locale keeps its grouping.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(dpi);
}

QGridLayout* grid()
{
    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(10);
    rows->setVerticalSpacing(12);
    rows->setColumnStretch(1, 1);
    return rows;
}

void addRow(QGridLayout& grid, const QString& label, QWidget* control)
{
    auto* name = new QLabel(label);
    name->setMinimumWidth(90);
    name->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // The label sits on the control's first line of text.
    name->setContentsMargins(0, 4, 0, 0);
    // An empty QGridLayout already counts one row, so the first row added gets index 1 and the
    // next 2; row 0 holds nothing.
    const int row = grid.rowCount();
    grid.addWidget(name, row, 0, Qt::AlignRight | Qt::AlignTop);
    grid.addWidget(control, row, 1, Qt::AlignTop);
}

QLabel* secondary(const QString& text, bool small)
{
    auto* label = new QLabel(text);
    // Plain text keeps Qt from reading a "<" in the text as markup.
    label->setTextFormat(Qt::PlainText);
    label->setForegroundRole(QPalette::PlaceholderText);
    if (small) {
        QFont font = label->font();
        // Scales with the label's font instead of fixing a size: 13 points give 12, and 9.75 give
        // 9.
        font.setPointSizeF(font.pointSizeF() * 12.0 / 13.0);
        label->setFont(font);
        label->setWordWrap(true);
    }
    return label;
}

QWidget* line(std::initializer_list<QWidget*> parts, int spacing)
{
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    for (QWidget* part : parts)
        row->addWidget(part, 0, Qt::AlignVCenter);
    // The stretch takes the spare width, so the parts stay together at the leading edge instead of
    // spreading out.
    row->addStretch(1);
    return box;
}

QWidget* stacked(QWidget* control, QWidget* note, bool leading)
{
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    // An empty alignment lets the control fill the width, as the name field does up to its maximum
    // of 280; AlignLeft holds it to its own width.
    column->addWidget(control, 0, leading ? Qt::AlignLeft : Qt::Alignment());
    column->addWidget(note);
    return box;
}

QWidget* resolutionRow(CheckedField* dpi, QWidget* note)
{
    QWidget* box = stacked(line({dpi, secondary(QStringLiteral("dpi"))}, 6), dpi->takeProblem());
    // The note goes into the layout that stacked made, so it lands below the problem with the same
    // spacing of 4.
    if (note)
        box->layout()->addWidget(note);
    return box;
}

QWidget* suffixRow(CheckedField* suffix, QLabel* sample)
{
    QWidget* box = stacked(suffix, suffix->takeProblem());
    box->layout()->addWidget(sample);
    return box;
}

QSlider* qualitySlider()
{
    auto* slider = new QSlider(Qt::Horizontal);
    // PresetDetail::showQuality clamps to the same limits; change both together.
    slider->setRange(1, 100);
    slider->setSingleStep(1);
    slider->setPageStep(10);
    slider->setFixedWidth(180);
    return slider;
}

QWidget* commandBox(QLabel* command)
{
    command->setFont(monospaced(command->font()));
    command->setTextFormat(Qt::PlainText);
    command->setWordWrap(true);
    command->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    command->setContentsMargins(8, 8, 8, 8);
    command->setFrameShape(QFrame::StyledPanel);
    command->setBackgroundRole(QPalette::Base);
    // The Base role set above colours the background only when the label fills it itself.
    command->setAutoFillBackground(true);
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    //: Heading of the command line a preset gives
    column->addWidget(DetailColumn::heading(QCoreApplication::translate("PresetEditor", "Command")));
    column->addWidget(command);
    return box;
}

} // namespace quon::PresetEditorParts
