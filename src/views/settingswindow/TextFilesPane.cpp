/*
 * Shows the settings' text extensions as a scrolling list, each row with a grammar button and a
 * remove button, above a field that adds more. Control runs in a circle: a button, a menu entry or
 * the field writes to AppSettings, whose change signals call showExtensions, which drops every row
 * and builds the list again. The rows keep no state of their own, so the settings stay the one
 * source of what is shown. The constructor fills the list once itself, as no signal has come by
 * then.
 */
#include "views/settingswindow/TextFilesPane.h"

#include "model/settings/AppSettings.h"
#include "model/settingswindow/TextTypeChoices.h"
#include "widgets/Icons.h"

#include <QCursor>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace quon {

namespace {

// Shared by the header and the rows: with equal left margins of 8 as well, the column titles stand
// above their columns.
constexpr int extensionWidth = 110;

// Scales the label's own font by 12/13, so a 13-point default gives 12 points and other defaults
// shrink in proportion.
QLabel* smallLabel(const QString& text, QWidget* parent = nullptr)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 12.0 / 13.0);
    label->setFont(font);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

// The list's header: the two column titles.
QWidget* headerRow()
{
    auto* header = new QWidget;
    auto* line = new QHBoxLayout(header);
    line->setContentsMargins(8, 4, 8, 4);
    //: Column title of the Text Files pane
    QLabel* extension = smallLabel(TextFilesPane::tr("Extension"));
    //: Column title of the Text Files pane
    QLabel* grammar = smallLabel(TextFilesPane::tr("Grammar"));
    for (QLabel* label : {extension, grammar}) {
        QFont bold = label->font();
        bold.setWeight(QFont::DemiBold);
        label->setFont(bold);
    }
    extension->setFixedWidth(extensionWidth);
    line->addWidget(extension);
    line->addWidget(grammar);
    line->addStretch(1);
    return header;
}

} // namespace

TextFilesPane::TextFilesPane(AppSettings& settings, QWidget* parent)
    : QWidget(parent), m_settings(settings), m_list(new QListWidget), m_field(new QLineEdit),
      //: Button that adds the typed extensions
      m_add(new QPushButton(tr("Add"))),
      //: Button that brings back the built-in extensions and grammars
      m_restore(new QPushButton(tr("Restore Defaults")))
{
    // A list view, not a form: the rows scroll inside it and never grow the window.
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setFocusPolicy(Qt::NoFocus);
    // A bar that is always there keeps the rows' width the same whether or not they all fit.
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->setFrameShape(QFrame::NoFrame);
    auto* box = new QFrame;
    box->setFrameShape(QFrame::StyledPanel);
    box->setMinimumHeight(240);
    auto* boxColumn = new QVBoxLayout(box);
    boxColumn->setContentsMargins(1, 1, 1, 1);
    boxColumn->setSpacing(0);
    boxColumn->addWidget(headerRow());
    boxColumn->addWidget(m_list, 1);

    //: Placeholder of the field that adds extensions shown as text
    m_field->setPlaceholderText(tr("Add extensions: url, nfo, .cfg …"));
    auto* adding = new QHBoxLayout;
    adding->addWidget(m_field, 1);
    adding->addWidget(m_add);
    adding->addWidget(m_restore);

    //: Heading of the Text Files pane
    auto* heading = new QLabel(tr("Shown as text"));
    QFont bold = heading->font();
    bold.setWeight(QFont::DemiBold);
    heading->setFont(bold);
    //: Help text of the Text Files pane
    QLabel* help
        = smallLabel(tr("F3 shows these as text whatever the system calls them, coloured with the grammar "
                        "chosen here. Source code and files the system knows as text are shown as text anyway."));
    help->setWordWrap(true);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 16);
    column->setSpacing(10);
    column->addWidget(heading);
    column->addWidget(box, 1);
    column->addLayout(adding);
    column->addWidget(help);

    connect(m_field, &QLineEdit::returnPressed, this, &TextFilesPane::add);
    connect(m_add, &QPushButton::clicked, this, &TextFilesPane::add);
    // Blank text such as two spaces keeps the button off. Clearing the field in add() comes
    // through here too and turns it off again.
    connect(m_field, &QLineEdit::textChanged, this,
        [this](const QString& text) { m_add->setEnabled(!text.trimmed().isEmpty()); });
    connect(m_restore, &QPushButton::clicked, this, [this] { TextTypeChoices::restoreDefaults(m_settings); });
    // Both signals need the full rebuild: the first changes which rows there are, the second the
    // grammar title within a row.
    connect(&m_settings, &AppSettings::textExtensionsChanged, this, &TextFilesPane::showExtensions);
    connect(&m_settings, &AppSettings::textGrammarsChanged, this, &TextFilesPane::showExtensions);
    // Set by hand because textChanged does not fire for a field that starts out empty.
    m_add->setEnabled(false);
    showExtensions();
}

// Compares with the object name makeRow sets, which is the extension without its dot: "url" finds
// a row, ".url" does not unless the settings hold it that way.
QWidget* TextFilesPane::row(const QString& ext) const
{
    for (QWidget* each : rows())
        if (each->objectName() == ext)
            return each;
    return nullptr;
}

// Reads the widgets from the list at each call. The pointers are good only until the next
// showExtensions, which replaces all rows.
QList<QWidget*> TextFilesPane::rows() const
{
    QList<QWidget*> found;
    for (int i = 0; i < m_list->count(); ++i)
        found.append(m_list->itemWidget(m_list->item(i)));
    return found;
}

// Hands over the text as typed, then empties the field whatever the settings made of it. The list
// is not touched here: it follows from textExtensionsChanged.
void TextFilesPane::add()
{
    m_settings.addTextExtensions(m_field->text());
    m_field->clear();
}

void TextFilesPane::showExtensions()
{
    // The view lets go of its rows once the click that changed them is over.
    m_list->clear();
    const QStringList extensions = m_settings.textExtensions();
    for (int i = 0; i < extensions.size(); ++i) {
        auto* item = new QListWidgetItem(m_list);
        QWidget* row = makeRow(extensions.at(i), i);
        // The view does not measure a widget set on an item, so without this hint the item would
        // get the height of an empty line of text and squeeze the buttons.
        item->setSizeHint(row->sizeHint());
        m_list->setItemWidget(item, row);
    }
    m_restore->setEnabled(!TextTypeChoices::areDefaults(m_settings));
}

// Builds one row from the settings as they are now. The index serves only the striping; the object
// names let the row and its buttons be found from outside.
QWidget* TextFilesPane::makeRow(const QString& ext, int index)
{
    auto* row = new QWidget;
    row->setObjectName(ext);
    // Rows 0, 2, 4 and so on are shaded, the others let the list's background through. A plain
    // child widget paints its background role only with auto fill on.
    if (index % 2 == 0) {
        row->setAutoFillBackground(true);
        row->setBackgroundRole(QPalette::AlternateBase);
    }
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(8, 2, 8, 2);
    auto* name = new QLabel(u'.' + ext);
    name->setTextFormat(Qt::PlainText);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSize(14);
    name->setFont(mono);
    name->setFixedWidth(extensionWidth);
    line->addWidget(name);

    // Asks contains() first because value() gives an empty string for a missing key, which would
    // look the same as a stored empty grammar. None means that the default applies.
    const std::optional<QString> chosen
        = m_settings.textGrammars().contains(ext) ? std::optional(m_settings.textGrammars().value(ext)) : std::nullopt;
    // The name on the left, in the secondary colour while the default applies, a chevron on the right.
    auto* grammar = new QPushButton;
    grammar->setObjectName(QStringLiteral("grammar"));
    grammar->setFixedWidth(200);
    auto* title = new QLabel(chosen.value_or(TextTypeChoices::defaultLabel(ext)));
    title->setTextFormat(Qt::PlainText);
    title->setForegroundRole(chosen ? QPalette::ButtonText : QPalette::PlaceholderText);
    // The button's own text is empty, since the title is a label laid inside it, so a screen
    // reader needs the name given here.
    grammar->setAccessibleName(title->text());
    auto* inside = new QHBoxLayout(grammar);
    inside->setContentsMargins(8, 0, 8, 0);
    inside->addWidget(title);
    inside->addStretch(1);
    inside->addWidget(new QLabel(QStringLiteral("⌄")));
    //: Tooltip of an extension's grammar button; %1 is the extension
    grammar->setToolTip(tr("The grammar that colours .%1").arg(ext));
    // The extension is captured by copy: the parameter refers to a string in a list that is gone
    // by the time of the click. The button pointer is good because the connection ends with the
    // button.
    connect(grammar, &QPushButton::clicked, this, [this, ext, grammar] { chooseGrammar(ext, *grammar); });
    line->addWidget(grammar);
    line->addStretch(1);

    auto* remove = new QToolButton;
    remove->setObjectName(QStringLiteral("remove"));
    remove->setIcon(Icons::remove());
    remove->setAutoRaise(true);
    //: Tooltip of an extension's remove button; %1 is the extension
    remove->setToolTip(tr("Stop forcing .%1 as text").arg(ext));
    connect(remove, &QToolButton::clicked, this, [this, ext] { m_settings.removeTextExtension(ext); });
    line->addWidget(remove);
    return row;
}

// Offers the default first, then each language, with the current choice checked. popup() returns
// at once, so the choice arrives later through the action's triggered signal.
void TextFilesPane::chooseGrammar(const QString& ext, QPushButton& button)
{
    const std::optional<QString> current
        = m_settings.textGrammars().contains(ext) ? std::optional(m_settings.textGrammars().value(ext)) : std::nullopt;
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* under = nullptr;
    // This lambda may capture by reference as it runs only within this call. The one connected
    // inside runs after the call has returned and so copies the grammar and the extension.
    const auto offer = [&](const QString& title, const std::optional<QString>& grammar) {
        // A single & in a menu title marks a shortcut letter and is not drawn; doubled, it shows
        // as itself.
        QAction* action = menu->addAction(QString(title).replace(u'&', QStringLiteral("&&")));
        action->setCheckable(true);
        // None equals only none, so the default entry is checked just when no grammar is stored
        // for the extension.
        action->setChecked(grammar == current);
        action->setData(grammar.value_or(QString()));
        // Keeps the checked action for popup(), which places the menu with that entry at the given
        // point. A stored grammar that is not among the languages leaves it null, and the menu
        // then opens with its top there.
        if (action->isChecked() && !under)
            under = action;
        connect(action, &QAction::triggered, this, [this, grammar, ext] { m_settings.setGrammar(grammar, ext); });
    };
    offer(TextTypeChoices::defaultLabel(ext), std::nullopt);
    menu->addSeparator();
    for (const QString& language : TextTypeChoices::languages())
        offer(language, language);
    // At the pointer when it is over the button (a click); else over the button's middle.
    const QPoint pointer = QCursor::pos();
    const bool overButton = button.rect().contains(button.mapFromGlobal(pointer));
    // A QPointer, so it turns null by itself when the closed menu is deleted.
    m_menu = menu;
    menu->popup(overButton ? pointer : button.mapToGlobal(button.rect().center()), under);
}

} // namespace quon
