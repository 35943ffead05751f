/*
 * Shows a panel's preview by picking one view of a stack to suit the file, the preview's kind and
 * any edit in progress. Changes to the preview, its search or the line wrapping setting, and the
 * pane being shown, all lead to refresh(). That calls showContent() first, because the focus and
 * hex editor steps after it depend on which view came out on top. The weak model pointer is
 * checked before use at the entry points, while showContent() and applyKeys() rely on refresh()
 * having done so.
 */
#include "views/window/PreviewPane.h"

#include "model/keys/KeyEvents.h"
#include "model/keys/Keymap.h"
#include "model/panel/PanelModel.h"
#include "model/preview/ClipboardCopy.h"
#include "model/preview/PreviewEditor.h"
#include "model/preview/PreviewSearch.h"
#include "model/settings/AppSettings.h"
#include "model/settings/PreviewChoice.h"
#include "model/settings/Theme.h"
#include "views/filelist/FocusProbe.h"
#include "views/preview/DataTreeView.h"
#include "views/preview/HexView.h"
#include "views/preview/PreviewSearchBar.h"
#include "views/preview/PreviewTextView.h"
#include "views/preview/RawFileView.h"
#include "views/preview/SQLitePreview.h"
#include "views/window/PreviewToolbar.h"
#include "views/window/RichPreviews.h"
#include "widgets/ActivityBanner.h"
#include "widgets/PaneEnvironment.h"

#include <QCoro/QCoroTask>
#include <QKeyEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace quon {

namespace {

constexpr int focusLineHeight = 2;

} // namespace

PreviewPane::PreviewPane(PanelModel& model, PreviewControls controls, QWidget* parent)
    : QWidget(parent), m_model(&model), m_controls(std::move(controls)),
      m_toolbar(new PreviewToolbar(model, m_controls)), m_stack(new QStackedWidget), m_empty(new QWidget),
      m_raw(new RawFileView), m_tree(new DataTreeView), m_hex(new HexView), m_database(new SQLitePreview),
      m_banner(new ActivityBanner(m_stack, Qt::AlignCenter)), m_focusLine(new QWidget(this)),
      m_probe(new FocusProbe(this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_stack);
    // The bars join after the views, so that pulling the keyboard into the pane finds the view first.
    m_findBar = new PreviewSearchBar(model.preview().search(), [this] {
        if (m_model)
            m_model->preview().closeFindBar();
    });
    // Both go in at index 0, so the later one ends on top: toolbar, find bar, then the stack.
    column->insertWidget(0, m_findBar);
    column->insertWidget(0, m_toolbar);
    // m_empty goes in first, and a stacked widget makes its first page current, so the pane starts
    // out blank.
    for (QWidget* view : {m_empty, static_cast<QWidget*>(m_raw), static_cast<QWidget*>(m_tree),
             static_cast<QWidget*>(m_hex), static_cast<QWidget*>(m_database)})
        m_stack->addWidget(view);
    m_rich = std::make_unique<RichPreviews>(model, *m_stack);
    // eventFilter() needs both edit views to see the save key before they handle it themselves.
    m_raw->textView()->installEventFilter(this);
    m_hex->installEventFilter(this);
    // Lets the line paint itself from its palette's window colour, which placeFocusLine() sets. It
    // is in no layout, so that method also gives it its geometry.
    m_focusLine->setAutoFillBackground(true);
    m_focusLine->hide();
    connect(m_probe, &FocusProbe::focusedChanged, this, [this](bool focused) {
        if (m_model)
            m_model->preview().setFocused(focused);
    });
    connect(&model.preview(), &PanelPreview::changed, this, [this] { refresh(); });
    connect(&model.preview().search(), &PreviewSearch::requestChanged, this, &PreviewPane::refresh);
    connect(&AppSettings::shared(), &AppSettings::previewWrapsLinesChanged, this, &PreviewPane::refresh);
    refresh();
}

// The views go after the pane's own part: what they hand back to the panel as they go
// (the edited text) must not reach a pane half gone.
PreviewPane::~PreviewPane()
{
    if (m_model)
        m_model->disconnect(this);
}

QWidget* PreviewPane::content() const
{
    return m_stack->currentWidget();
}

PreviewTextView& PreviewPane::editView() const
{
    return *m_raw->textView();
}

bool PreviewPane::pullingFocus() const
{
    return m_model && m_probe->pulling(m_model->preview().focusRequest());
}

void PreviewPane::refresh()
{
    if (!m_model)
        return;
    // Remembered so that the keyboard is requested on a switch of view, not on every refresh.
    QWidget* before = content();
    showContent();
    if (content() != m_hex) // the hex view lets go of an editor it no longer shows
        m_hex->editing().show(nullptr);
    // Over the whole window the preview takes the keyboard as its view appears.
    if (content() != before && content() != m_empty && isVisible()
        && m_model->preview().placement() == PreviewPlacement::window && !m_model->preview().focused())
        m_model->preview().requestFocus();
    // An open search stays hidden while the preview shows something other than text.
    m_findBar->setVisible(m_model->preview().search().isVisible() && m_model->preview().showsText());
    m_banner->setActivity(m_model->preview().activity());
    m_focusLine->setVisible(m_model->preview().focused());
    // The line overlaps the top of the pane and would otherwise be covered by its siblings.
    m_focusLine->raise();
    applyKeys();
    m_probe->update(m_model->preview().focusRequest(), m_model->preview().placement() == PreviewPlacement::window);
}

// With the panel gone, the copy is started directly instead of through the model.
void PreviewPane::copyToClipboard(const QStringList& paths)
{
    if (m_model)
        m_model->copyToClipboard(paths, true);
    else
        ClipboardCopy::start(paths);
}

// The cases are tried in order and the first match wins: data tree, hex editing, raw or plain
// text, database, no file, and last the rich previews. Moving one changes what is shown; a
// database viewed raw, for example, must reach the text case before its own.
void PreviewPane::showContent()
{
    const PanelModel& model = *m_model;
    const std::optional<QString>& path = model.preview().path();
    const std::optional<double> fontSize = model.preview().options().fontSize;
    // The stack keeps its current page here; showEvent() calls refresh() again, and by then the
    // pane counts as visible.
    if (!isVisible()) // the pane fills itself when it shows; a hidden one reads nothing
        return;
    if (path && model.preview().kind() == PreviewKind::tree) {
        // The key stands in for the path when there is one. If no language is found, control falls
        // through to the later cases, so the file is still shown, as text or by a rich preview.
        const std::optional<QString> language = PreviewChoice::language(
            model.preview().key().value_or(*path), std::nullopt, PreviewChoice::Grammars::current().table());
        if (language) {
            m_tree->setFields({*path, *language, fontSize});
            m_stack->setCurrentWidget(m_tree);
            return;
        }
    }
    PreviewEditor* editor = model.preview().editor();
    // The editor may belong to a different file than the one on show, so its path must match
    // before its content is used.
    const bool edits = path && editor && editor->path() == *path && model.preview().kind() == PreviewKind::text;
    if (edits && editor->mode() == PreviewEditor::Mode::hex) {
        m_hex->setFields({editor, fontSize, zoomsPanel(m_model)});
        m_stack->setCurrentWidget(m_hex);
        return;
    }
    const PreviewSearch& search = model.preview().search();
    if (model.preview().kind() != PreviewKind::rendered && (model.preview().raw() || model.preview().asText())) {
        // A text being edited shows as text while a switch to hex waits for the question about it.
        m_raw->update({path, std::nullopt, edits ? editor : nullptr, std::nullopt, !edits && model.preview().hex(),
            fontSize, model.preview().options().lineNumbers, AppSettings::shared().previewWrapsLines(),
            zoomsPanel(m_model), &model.preview().search(), search.options(), search.step()});
        m_stack->setCurrentWidget(m_raw);
        return;
    }
    if (path && model.preview().kind() == PreviewKind::database) {
        m_database->showFile(*path, model.preview().editingCells());
        m_stack->setCurrentWidget(m_database);
        return;
    }
    if (!path) {
        m_stack->setCurrentWidget(m_empty);
        return;
    }
    // show() must return a page of m_stack, which is why RichPreviews was given the stack when it
    // was made.
    m_stack->setCurrentWidget(m_rich->show(*path));
}

// The save command's key works wherever the keyboard is in an edit view.
bool PreviewPane::eventFilter(QObject* watched, QEvent* event)
{
    // The text view counts only while editable; a read-only text leaves the key to its usual
    // handling.
    const bool edits = watched == m_hex || (watched == m_raw->textView() && m_raw->textView()->isEditable());
    // Qt sends ShortcutOverride before it looks for a matching shortcut. Accepting it makes the
    // key come back as a plain KeyPress instead, and only that one saves, so one stroke gives one
    // save. Returning true for the KeyPress keeps the view from handling it too.
    if (edits && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (KeyEvents::action(key, AppMode::files, Keymap::shared()) == u"preview.save") {
            if (event->type() == QEvent::KeyPress && m_model)
                m_model->preview().saveEdit();
            event->accept();
            return event->type() == QEvent::KeyPress;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Over the whole window, Escape toggles that mode and Return or the keypad's Enter closes the
// preview. Elsewhere only Escape is bound, and it gives up the focus. Runs at each refresh, so the
// keys follow a change of placement.
void PreviewPane::applyKeys()
{
    // The probe keeps the closure after this call, so it holds the model weakly.
    const QPointer<PanelModel> model = m_model;
    if (m_model->preview().placement() == PreviewPlacement::window) {
        const auto close = [model] {
            if (model)
                model->preview().setVisible(false);
        };
        m_probe->setKeys(
            {{Qt::Key_Escape, m_controls.toggleFullWindow}, {Qt::Key_Return, close}, {Qt::Key_Enter, close}}, true);
        return;
    }
    m_probe->setKeys({{Qt::Key_Escape, m_controls.leaveFocus}});
}

// Spans the full width at the top, so it must run again after each resize, and after a palette
// change because the colour is resolved against the pane's palette.
void PreviewPane::placeFocusLine()
{
    m_focusLine->setGeometry(0, 0, width(), focusLineHeight);
    QPalette line = m_focusLine->palette();
    line.setColor(QPalette::Window, Theme::pathActive().resolve(palette()));
    m_focusLine->setPalette(line);
}

void PreviewPane::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Must come before the test below, since the view is chosen only now that the pane is visible.
    // The test then also covers a pane shown again with the same view, where refresh() sees no
    // switch and requests nothing.
    refresh();
    if (m_model && content() != m_empty && m_model->preview().placement() == PreviewPlacement::window)
        m_model->preview().requestFocus();
}

void PreviewPane::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeFocusLine();
}

void PreviewPane::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        placeFocusLine();
}

void PreviewPane::paintEvent(QPaintEvent*)
{
    // With no background given, the pane paints nothing of its own.
    if (const std::optional<QColor> background = PaneEnvironment::paneBackground(this))
        QPainter(this).fillRect(rect(), *background);
}

} // namespace quon
