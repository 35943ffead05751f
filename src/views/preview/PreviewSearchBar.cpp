/*
 * Builds a one-row strip that edits and shows the find state held in a PreviewSearch. Typing,
 * switches and step buttons call into that model, and its signals lead back to refresh(), which
 * redraws the controls from what the model then says. The controls therefore keep no find state of
 * their own. The model is held by a weak pointer, so the strip may outlive it. Tooltips that name
 * keys follow the shared keymap separately, through showKeys().
 */
#include "views/preview/PreviewSearchBar.h"

#include "model/keys/KeySequences.h"
#include "model/keys/Keymap.h"
#include "model/preview/PreviewSearch.h"
#include "model/settings/Theme.h"
#include "widgets/ElidedLabel.h"
#include "widgets/PlainButton.h"
#include "widgets/PreviewTextButton.h"
#include "widgets/SearchField.h"
#include "widgets/SymbolButton.h"

#include <QFontDatabase>
#include <QHBoxLayout>

namespace quon {

namespace {

constexpr int inset = 4;
constexpr int spacing = 2;
constexpr int searchSymbolPixels = 12;

// The keys that do what a button does, as the desktop words them: "Ctrl+G, Return".
QString keys(const QString& command, const QKeySequence& fixed)
{
    const QString bound = KeySequences::firstKeyText(Keymap::shared(), command, AppMode::files);
    const QString own = fixed.toString(QKeySequence::NativeText);
    // A command without a bound key leaves the fixed one alone, with no stray comma: just
    // "Return".
    return bound.isEmpty() ? own : bound + QStringLiteral(", ") + own;
}

} // namespace

// `close` must hold a callable: both the field and the close button run it without testing it.
PreviewSearchBar::PreviewSearchBar(PreviewSearch& search, std::function<void()> close, QWidget* parent)
    : BarStrip(barHeight, inset, spacing, parent), m_search(&search), m_closeAction(std::move(close)),
      m_field(new SearchField(this)), m_status(new ElidedLabel(Qt::ElideRight, this)),
      m_previous(new SymbolButton(Symbol::chevronUp, this)), m_next(new SymbolButton(Symbol::chevronDown, this)),
      m_close(new SymbolButton(Symbol::xmark, this))
{
    setLineAtBottom();
    row()->setContentsMargins(inset, 2, inset, 3);

    // The handlers copy this weak pointer instead of using the `search` reference, which would
    // dangle once the model is gone.
    const QPointer<PreviewSearch> model = m_search;
    m_field->setMinimumWidth(120);
    m_field->setMaximumWidth(320);
    m_field->next = [model] {
        if (model)
            model->next();
    };
    m_field->previous = [model] {
        if (model)
            model->previous();
    };
    m_field->close = [this] { m_closeAction(); };
    // Qt emits textEdited for the user's typing but not for setText(), so a query written from
    // code does not come back as a new one.
    connect(m_field, &QLineEdit::textEdited, this, [model](const QString& text) {
        if (model)
            model->setQuery(text);
    });

    //: Tooltip of the find bar's switch
    m_case
        = toggle(QStringLiteral("Aa"), tr("Match case"), [model] { model->setCaseSensitive(!model->caseSensitive()); });
    //: Tooltip of the find bar's switch
    m_word = toggle(QStringLiteral("W"), tr("Whole words only"), [model] { model->setWholeWord(!model->wholeWord()); });
    //: Tooltip of the find bar's switch
    m_regex = toggle(QStringLiteral(".*"), tr("Regular expression"), [model] { model->setRegex(!model->regex()); });

    QFont statusFont = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    statusFont.setPointSizeF(12);
    m_status->setFont(statusFont);
    m_status->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    connect(m_previous, &QAbstractButton::clicked, this, [model] {
        if (model)
            model->previous();
    });
    connect(m_next, &QAbstractButton::clicked, this, [model] {
        if (model)
            model->next();
    });
    connect(m_close, &QAbstractButton::clicked, this, [this] { m_closeAction(); });

    QHBoxLayout* line = row();
    line->addSpacing(inset);
    line->addWidget(new SymbolImage(Symbol::magnifyingglass, searchSymbolPixels, this));
    line->addSpacing(inset);
    line->addWidget(m_field);
    line->addSpacing(inset);
    for (QWidget* option : {m_case, m_word, m_regex})
        line->addWidget(option);
    line->addSpacing(6);
    line->addWidget(m_status, 0);
    line->addSpacing(6);
    // The stretch takes the spare width and keeps the step and close buttons at the right end.
    line->addStretch(1);
    for (QWidget* button : {m_previous, m_next, m_close})
        line->addWidget(button);

    connect(&search, &PreviewSearch::requestChanged, this, &PreviewSearchBar::refresh);
    connect(&search, &PreviewSearch::resultChanged, this, &PreviewSearchBar::refresh);
    // A focus request goes through refresh() too, because the field takes it together with the
    // query.
    connect(&search, &PreviewSearch::focusRequested, this, &PreviewSearchBar::refresh);
    connect(&Keymap::shared(), &Keymap::changesChanged, this, &PreviewSearchBar::showKeys);
    // The connections tell only of later changes, so the present keys and state are drawn once
    // here.
    showKeys();
    refresh();
}

// A click only asks the model to flip its option. The button's look is left to refresh(), so it
// cannot disagree with the model.
PreviewTextButton* PreviewSearchBar::toggle(const QString& label, const QString& help, std::function<void()> flip)
{
    auto* button = new PreviewTextButton(label, this);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(12);
    font.setWeight(QFont::DemiBold);
    button->setFont(font);
    button->setToolTip(help);
    // The model is tested here for all three switches, whose `flip` uses it without a test of its
    // own.
    connect(button, &QAbstractButton::clicked, this, [model = m_search, flip = std::move(flip)] {
        if (model)
            flip();
    });
    return button;
}

void PreviewSearchBar::refresh()
{
    if (!m_search)
        return;
    const PreviewSearch& search = *m_search;
    m_field->update(search.query(), search.focusRequest());
    m_case->setOn(search.caseSensitive());
    m_word->setOn(search.wholeWord());
    m_regex->setOn(search.regex());
    m_status->setText(search.status());
    // The colour depends on the error, which may have changed along with the status text.
    restyle();
    const bool found = search.count() > 0;
    m_previous->setEnabled(found);
    m_next->setEnabled(found);
}

void PreviewSearchBar::restyle()
{
    const bool failed = m_search && m_search->error();
    colour(m_status, failed ? std::optional<QColor>(QColor(Qt::red)) : std::nullopt);
}

// Return, Shift+Return and Escape are fixed here; only the two step commands are looked up in the
// keymap, so a rebinding changes those two tooltips.
void PreviewSearchBar::showKeys()
{
    //: Tooltip of the find bar's button; %1 names its keys
    m_previous->setToolTip(
        tr("Previous match (%1)")
            .arg(keys(QStringLiteral("preview.findPrevious"), QKeySequence(Qt::SHIFT | Qt::Key_Return))));
    //: Tooltip of the find bar's button; %1 names its keys
    m_next->setToolTip(
        tr("Next match (%1)").arg(keys(QStringLiteral("preview.findNext"), QKeySequence(Qt::Key_Return))));
    //: Tooltip of the find bar's button; %1 names its key
    m_close->setToolTip(
        tr("Close the find bar (%1)").arg(QKeySequence(Qt::Key_Escape).toString(QKeySequence::NativeText)));
}

} // namespace quon
