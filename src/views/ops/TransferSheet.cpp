/*
 * Turns the text of a path field into a checked destination before it lets the user confirm.
 * Typing, browsing and the initial text all enter through setText, which counts up the generation
 * and has resolveNow ask TransferDestination, at once or after a pause. The answer counts only if
 * the generation is still the same, and leaves either a resolution or a problem text. showState
 * then brings the widgets in line, and confirm emits the resolution only while it belongs to the
 * current text.
 */
#include "views/ops/TransferSheet.h"

#include "core/base/Deliver.h"
#include "core/fs/PathText.h"
#include "model/base/ErrorText.h"
#include "views/ops/PathField.h"
#include "widgets/ElidedLabel.h"
#include "widgets/EntryList.h"
#include "widgets/ViewStyle.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace quon {

namespace {

constexpr int transferSheetWidth = 520;
constexpr std::chrono::milliseconds typingPause {150};

// Line breaks stay, unlike with QString::trimmed. A text of blanks only gives an empty one: the
// first loop runs start up to end, and the second then stops at once.
QString trimmedSpacesAndTabs(const QString& text)
{
    qsizetype start = 0, end = text.size();
    while (start < end && (text[start] == u' ' || text[start] == u'\t'))
        ++start;
    while (end > start && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
        --end;
    return text.mid(start, end - start);
}

} // namespace

// m_request is declared first and so filled first; the other initialisers must read it and not
// request, which has been moved from.
TransferSheet::TransferSheet(TransferRequest request, TransferDestination::Probe kind, QWidget* parent)
    : QDialog(parent), m_request(std::move(request)), m_kind(std::move(kind)),
      m_field(new PathField(m_request.sources.size() == 1))
      //: Button of the copy or move sheet that picks the destination folder in a dialog.
      ,
      m_browse(new QPushButton(tr("Browse…"))),
      m_problemLine(ViewStyle::label(QStringLiteral(" "), ViewStyle::font(13), false, true)),
      m_confirm(new QPushButton(m_request.verb()))
{
    setWindowModality(Qt::WindowModal);
    setWindowTitle(m_request.verb());
    setFont(ViewStyle::font(14));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);
    column->setSizeConstraint(QLayout::SetFixedSize);

    auto* headline = new ElidedLabel(Qt::ElideMiddle);
    headline->setFont(ViewStyle::font(15, QFont::DemiBold));
    headline->setText(m_request.headline());
    // The sheet takes its size from its contents, so this sets its least width: 520 less the two
    // side margins of 16 leaves 488.
    headline->setMinimumWidth(transferSheetWidth - 32);
    column->addWidget(headline);

    const bool single = m_request.sources.size() == 1;
    if (m_request.sources.size() >= 2)
        column->addWidget(entryList(m_request.entries, 140));

    QString label;
    if (!single)
        //: Label above the destination of a copy or move
        label = tr("To:");
    else if (m_request.action == FileAction::move)
        //: Label above the destination of a move of one item.
        label = tr("To (edit the name to rename, or type just a name to rename in place):");
    else
        //: Label above the destination of a copy of one item.
        label = tr("To (edit the name to rename, or type just a name to duplicate in place):");
    column->addWidget(ViewStyle::label(label, ViewStyle::font(13), true, true));

    auto* fieldRow = new QHBoxLayout;
    fieldRow->setSpacing(6);
    m_field->setFont(ViewStyle::monospace(12));
    m_field->setFixedHeight(22);
    fieldRow->addWidget(m_field, 1);
    m_browse->setAutoDefault(false);
    fieldRow->addWidget(m_browse);
    column->addLayout(fieldRow);

    ViewStyle::setTextColour(m_problemLine, ViewStyle::red(palette()));
    m_problemLine->setMaximumHeight(2 * m_problemLine->fontMetrics().lineSpacing());
    column->addWidget(m_problemLine);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    //: Button of the copy or move sheet that closes it without transferring.
    auto* cancel = new QPushButton(tr("Cancel"));
    cancel->setAutoDefault(false);
    buttons->addWidget(cancel);
    m_confirm->setDefault(true);
    buttons->addWidget(m_confirm);
    column->addLayout(buttons);

    m_pause.setSingleShot(true);
    m_pause.setInterval(typingPause);
    connect(&m_pause, &QTimer::timeout, this, &TransferSheet::resolveNow);
    // textEdited reports only the user's edits, so the text that setText pushes into the field
    // does not come back here.
    connect(m_field, &QLineEdit::textEdited, this, &TransferSheet::setText);
    connect(m_field, &PathField::submitted, this, &TransferSheet::confirm);
    connect(m_confirm, &QPushButton::clicked, this, &TransferSheet::confirm);
    connect(m_browse, &QPushButton::clicked, this, &TransferSheet::browse);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    setText(m_request.initialText());
}

bool TransferSheet::isRemoteText() const
{
    return trimmedSpacesAndTabs(m_text).toLower().startsWith(VirtualPath::sftpScheme);
}

// Every change of the text starts a new resolution and drops the one under way.
void TransferSheet::setText(const QString& text)
{
    // The first call has to pass even when the initial text is empty and so equals m_text; nothing
    // would be resolved otherwise.
    if (text == m_text && m_generation > 0)
        return;
    m_text = text;
    ++m_generation;
    m_field->setBoundText(text);
    if (text == m_request.initialText()) {
        // A wait left from earlier typing would resolve the same text a second time.
        m_pause.stop();
        resolveNow();
    } else {
        m_pause.start();
    }
    // The last resolution stays until the next answer: going from a resolved "/a" to "/ab"
    // disables the confirm button, and going back before "/ab" is answered enables it at once, as
    // m_resolvedText matches again.
    showState();
}

void TransferSheet::resolveNow()
{
    const quint64 generation = m_generation;
    const QString text = m_text;
    QFuture<Resolution> resolving
        = TransferDestination::resolve(text, m_request.sources.size(), m_request.sourceDirectory, m_kind);
    deliver(resolving, this, [this, generation, text](QFuture<Resolution> done) {
        // If the text moves from generation 4 to 5 while 4 is resolving, the answer to 4 ends
        // here.
        if (generation != m_generation)
            return;
        try {
            // result throws again what the resolution failed with, so failures arrive in the
            // handlers below.
            m_resolution = done.result();
            m_resolvedText = text;
            m_problem.clear();
        } catch (const TransferDestination::Problem& problem) {
            m_resolution.reset();
            m_problem = problem.message();
        } catch (const std::exception& error) {
            // A failing probe (a host that does not answer) says why in the same line.
            m_resolution.reset();
            m_problem = ErrorText::describe(error);
        }
        showState();
    });
}

void TransferSheet::showState()
{
    m_confirm->setEnabled(ready());
    m_browse->setEnabled(!isRemoteText());
    // A space still takes up a line's height, so the buttons below stay put when a one-line
    // problem appears.
    m_problemLine->setText(m_problem.isEmpty() ? QStringLiteral(" ") : m_problem);
}

void TransferSheet::confirm()
{
    // Return in the field calls this even while the confirm button is disabled.
    if (!ready())
        return;
    const Resolution resolution = *m_resolution;
    emit confirmed(resolution);
    accept();
}

void TransferSheet::browse()
{
    const QString typed = PathText::expandingTilde(trimmedSpacesAndTabs(m_text));
    const bool isFolder = QFileInfo(typed).isDir();
    QString start = typed;
    QString carried;
    // With one source and "/a/b/new.txt", not a folder, the dialog starts in "/a/b" and "new.txt"
    // is carried over: choosing "/c" gives "/c/new.txt". An existing folder, or several sources,
    // carries no name, and the choice replaces the whole text.
    if (m_request.sources.size() == 1 && !isFolder) {
        start = PathText::deletingLastComponent(typed);
        carried = PathText::lastComponent(typed);
    }
    const std::optional<QString> chosen = m_chooseFolder(this, start);
    if (!chosen)
        return;
    setText(carried.isEmpty() ? *chosen : PathText::appendingComponent(*chosen, carried));
}

std::optional<QString> TransferSheet::chooseFolderInDialog(QWidget* parent, const QString& start)
{
    QFileDialog dialog(parent);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    //: Button of the folder dialog opened from the copy or move sheet.
    dialog.setLabelText(QFileDialog::Accept, tr("Choose"));
    // With no start given, the dialog keeps its own choice of folder.
    if (!start.isEmpty())
        dialog.setDirectory(start);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

} // namespace quon
