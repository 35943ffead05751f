/*
 * Edits the panel's FootBar value from typing and toggle clicks, and shows that value back. An
 * edit goes through edit(), which changes a copy, stores it in the panel and has the panel apply
 * it. The way back is refresh(), run on PanelModel::changed, which sets the widgets from the
 * panel's bar. The field's callbacks and the close button end in leave(), which marks by mask,
 * keeps a filter or closes the bar, then hands the keyboard to the active list.
 */
#include "views/filelist/FootBarView.h"

#include "core/match/NameFilter.h"
#include "model/panel/PanelModel.h"
#include "views/filelist/ListPane.h"
#include "widgets/BarField.h"
#include "widgets/ToolbarButton.h"
#include "widgets/ViewStyle.h"

#include <QHBoxLayout>
#include <QLabel>

namespace quon {

namespace {

// Filtering uses the contains kind, marking the mask kind. The validity check and the marking both
// build their filter here, so a pattern is judged with the same options it is used with.
// includeFolders is not part of the filter; leave() passes it to mark() separately.
NameFilter filterOf(const FootBar& bar)
{
    const NameFilter::Kind kind = bar.mode.isFilter() ? NameFilter::Kind::contains : NameFilter::Kind::mask;
    return NameFilter {bar.text, kind, bar.caseSensitive, bar.wholeWord, bar.regex};
}

QFont twelve(QFont::Weight weight = QFont::Normal)
{
    QFont font;
    font.setPointSizeF(12);
    font.setWeight(weight);
    return font;
}

} // namespace

// toggle() runs in the initialiser list, before m_status and m_close are set, so it may rely on
// the BarStrip base and its arguments but not on those members.
FootBarView::FootBarView(PanelModel& panel, QWidget* parent)
    : BarStrip(30, 4, 2, parent), m_panel(&panel), m_icon(new QLabel(this)), m_label(new QLabel(this)),
      m_field(new BarField(this)),
      m_caseSensitive(toggle(QStringLiteral("Aa"),
          /*: Tooltip of the foot bar's switch for upper and lower case. */ tr("Match case"), &FootBar::caseSensitive)),
      m_wholeWord(toggle(QStringLiteral("W"),
          /*: Tooltip of the foot bar's switch for whole words. */ tr("Whole words only"), &FootBar::wholeWord)),
      m_regex(toggle(QStringLiteral(".*"),
          /*: Tooltip of the foot bar's switch for regular expressions. */ tr("Regular expression"), &FootBar::regex)),
      m_folders(toggle(QStringLiteral("▸"),
          //: The folder toggle of select by mask; + − * are the keypad's keys.
          tr("Folders too (Shift with + − * on the keypad)"), &FootBar::includeFolders)),
      m_status(new QLabel(this)), m_close(new ToolbarButton(QStringLiteral("✕"), this))
{
    for (QLabel* label : {m_icon, m_label, m_status})
        label->setFont(twelve());
    m_field->setMinimumWidth(100);
    m_status->setContentsMargins(6, 0, 6, 0);
    // Clicking the button must not take the keyboard from the field; leave() decides where the
    // focus goes.
    m_close->setFocusPolicy(Qt::NoFocus);
    QHBoxLayout* row = this->row();
    row->addSpacing(4);
    row->addWidget(m_icon);
    row->addWidget(m_label);
    row->addSpacing(4);
    row->addWidget(m_field, 1);
    row->addSpacing(4);
    for (ToolbarButton* button : {m_caseSensitive, m_wholeWord, m_regex, m_folders})
        row->addWidget(button);
    row->addWidget(m_status);
    row->addWidget(m_close);

    m_field->commit = [this] { leave(true); };
    m_field->cancel = [this] { leave(false); };
    // Down moves from a filter into the list and leaves the filter set. For a mask it does
    // nothing, because committing there would mark entries.
    m_field->down = [this] {
        if (m_panel && m_panel->footBar() && m_panel->footBar()->mode.isFilter())
            leave(true);
    };
    // textEdited is emitted for the user's typing only, not for setText, so text set by the
    // program does not come back here as an edit.
    connect(m_field, &QLineEdit::textEdited, this, &FootBarView::textEdited);
    connect(m_close, &QAbstractButton::clicked, this, [this] { leave(false); });
    connect(&panel, &PanelModel::changed, this, &FootBarView::refresh);
    refresh();
}

// `option` points to the bool of FootBar that this button flips, so one function serves all four
// switches.
ToolbarButton* FootBarView::toggle(const QString& label, const QString& help, bool FootBar::*option)
{
    auto* button = new ToolbarButton(label, this);
    QFont font = QFont(QStringLiteral("monospace"));
    font.setPointSizeF(12);
    font.setWeight(QFont::DemiBold);
    button->setFont(font);
    button->setCheckable(true);
    button->setToolTip(help);
    button->setFocusPolicy(Qt::NoFocus);
    button->setMinimumSize(18, 18);
    // clicked, unlike toggled, is not emitted by setChecked, so refresh() can set the buttons
    // without starting another edit. The handler flips the bar's own value and ignores the
    // button's checked state; the panel's bar is what counts.
    connect(button, &QAbstractButton::clicked, this,
        [this, option] { edit([option](FootBar& bar) { bar.*option = !(bar.*option); }); });
    return button;
}

QList<ToolbarButton*> FootBarView::toggles() const
{
    return {m_caseSensitive, m_wholeWord, m_regex, m_folders};
}

// Without a bar, or once the panel is gone, the view only hides and its widgets keep their last
// contents. The checks here also make it valid to dereference m_panel further down.
void FootBarView::refresh()
{
    const std::optional<FootBar> bar = m_panel ? m_panel->footBar() : std::nullopt;
    setVisible(bar.has_value());
    if (!bar)
        return;
    const bool filter = bar->mode.isFilter();
    if (filter) {
        m_icon->setText(QStringLiteral("≡"));
        //: Foot bar: the quick filter's label
        m_label->setText(tr("Filter:"));
        //: Foot bar: close button of the quick filter
        m_close->setToolTip(tr("Clear the filter (Esc)"));
    } else {
        m_icon->setText(bar->mode.adding ? QStringLiteral("⊕") : QStringLiteral("⊖"));
        //: Foot bar: marking by mask
        m_label->setText(bar->mode.adding ? tr("Select:") : /*: Foot bar: unmarking by mask */ tr("Deselect:"));
        m_close->setToolTip(/*: Tooltip of the foot bar's close button. */ tr("Cancel (Esc)"));
    }
    m_field->update(bar->text,
        filter ? /*: Placeholder of the foot bar's field while it filters the list. */ tr("Filter")
               : QStringLiteral("*.jpg; *.png"),
        bar->focusToken, !filter);
    m_caseSensitive->setChecked(bar->caseSensitive);
    m_wholeWord->setChecked(bar->wholeWord);
    m_wholeWord->setVisible(filter);
    m_regex->setChecked(bar->regex);
    m_folders->setChecked(bar->includeFolders);
    m_folders->setVisible(!filter);
    m_status->setText(status(*m_panel, *bar));
    // Comes last because the status colour depends on whether the current pattern is valid, which
    // may have changed with the text or a switch.
    restyle();
}

void FootBarView::restyle()
{
    colour(m_icon);
    colour(m_label);
    // Asks the panel again instead of relying on refresh(), since this override can also be called
    // by the base class, when there may be no panel or no bar.
    const bool invalid = m_panel && m_panel->footBar() && isInvalid(*m_panel->footBar());
    colour(m_status, invalid ? std::optional(ViewStyle::red(palette())) : std::nullopt);
}

void FootBarView::textEdited(const QString& text)
{
    edit([&text](FootBar& bar) { bar.text = text; });
}

// setFootBar must come before applyFootBar: the latter takes no argument, so the changed copy has
// to be in the panel by then.
void FootBarView::edit(const std::function<void(FootBar&)>& change)
{
    if (!m_panel || !m_panel->footBar())
        return;
    FootBar bar = *m_panel->footBar();
    change(bar);
    m_panel->setFootBar(bar);
    m_panel->applyFootBar();
}

// Validity is tested by building the matcher and dropping it. Only NameFilter::Failure means an
// invalid pattern; any other exception passes through to the caller.
bool FootBarView::isInvalid(const FootBar& bar)
{
    try {
        filterOf(bar).matcher();
        return false;
    } catch (const NameFilter::Failure&) {
        return true;
    }
}

// The invalid text comes first and applies to masks as well as filters. The counts follow only for
// a filter with text: with 4 entries shown out of 11, each number including "..", the result is "3
// of 10".
QString FootBarView::status(const PanelModel& panel, const FootBar& bar)
{
    if (isInvalid(bar))
        //: Foot bar: the pattern typed is not a valid regular expression
        return tr("Invalid regular expression");
    if (!bar.mode.isFilter() || bar.text.isEmpty())
        return {};
    //: Quick filter: rows shown of the directory's
    return tr("%1 of %2").arg(countWithoutParent(panel.entries())).arg(countWithoutParent(panel.allEntries()));
}

qsizetype FootBarView::countWithoutParent(const QList<FileEntry>& entries)
{
    return std::count_if(entries.begin(), entries.end(), [](const FileEntry& e) { return e.name != u".."; });
}

// Committing a mask marks the entries and closes the bar if mark() accepts it; committing a filter
// leaves its bar open. Not committing closes either kind. Except after a rejected mask, the
// keyboard then goes to the active list.
void FootBarView::leave(bool commit)
{
    if (!m_panel)
        return;
    if (commit) {
        const std::optional<FootBar> bar = m_panel->footBar();
        if (bar && !bar->mode.isFilter()) {
            if (m_panel->mark(filterOf(bar.value()), bar->mode.adding, bar->includeFolders))
                m_panel->setFootBar(std::nullopt);
        }
        // Read again, because the bar may have just been removed above. A mask bar still there
        // means mark() returned false.
        const std::optional<FootBar> after = m_panel->footBar();
        if (after && !after->mode.isFilter())
            return; // a rejected mask keeps the bar and the keyboard
    } else {
        m_panel->closeFootBar();
    }
    ListPane::focusActiveList();
}

} // namespace quon
