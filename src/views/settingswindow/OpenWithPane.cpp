/*
 * Pairs a sidebar of choices with the editor of the chosen one. m_selection is the state that both
 * halves are drawn from: a click reaches it through followList(), a button or a request from the
 * navigation through select(). showRules() rebuilds the list from the settings and marks the
 * selection, and showDetail() swaps the editor when another one is needed. A change of the stored
 * rules runs both again, so the pane also follows edits made elsewhere.
 */
#include "views/settingswindow/OpenWithPane.h"

#include "model/settings/AppSettings.h"
#include "views/settingswindow/RuleDetail.h"
#include "views/settingswindow/SidebarBar.h"
#include "views/settingswindow/TextEditorsDetail.h"
#include "widgets/ElidedLabel.h"
#include "widgets/Icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace quon {

namespace {

// Each selectable item carries its OpenWithChoice under this role, which is how followList() gets
// from a row back to what it stands for.
constexpr int choiceRole = Qt::UserRole;

// A sidebar row of one rule: its type's icon beside its extensions over its count of applications.
QWidget* ruleLabel(const FileTypeApps& rule)
{
    auto* label = new QWidget;
    auto* row = new QHBoxLayout(label);
    row->setContentsMargins(4, 3, 4, 3);
    row->setSpacing(6);
    auto* icon = new QLabel;
    // The second icon is the fallback for a theme that has none for this type.
    icon->setPixmap(QIcon::fromTheme(RuleEditing::iconName(rule), QIcon::fromTheme(QStringLiteral("text-x-generic")))
                        .pixmap(16, 16));
    row->addWidget(icon);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(0);
    const std::optional<QString> title = RuleEditing::title(rule);
    auto* heading = new ElidedLabel(Qt::ElideRight);
    //: Sidebar title of an Open With rule that has no extension yet
    heading->setText(title.value_or(OpenWithPane::tr("New File Type")));
    heading->setObjectName(QStringLiteral("title"));
    if (!title)
        heading->setForegroundRole(QPalette::PlaceholderText);
    auto* count = new QLabel(RuleEditing::subtitle(rule));
    count->setObjectName(QStringLiteral("subtitle"));
    count->setForegroundRole(QPalette::PlaceholderText);
    QFont small = count->font();
    // Scales in proportion to the system's font: 13 points give 12.
    small.setPointSizeF(small.pointSizeF() * 12.0 / 13.0);
    count->setFont(small);
    lines->addWidget(heading);
    lines->addWidget(count);
    row->addLayout(lines, 1);
    return label;
}

QListWidgetItem* sectionItem(const QString& title, QListWidget* list)
{
    auto* item = new QListWidgetItem(title, list);
    // Without flags a heading can't be selected. followList() depends on that, as headings carry
    // no choice.
    item->setFlags(Qt::NoItemFlags);
    QFont bold = list->font();
    bold.setWeight(QFont::DemiBold);
    bold.setPointSizeF(bold.pointSizeF() * 0.9);
    item->setFont(bold);
    return item;
}

} // namespace

OpenWithPane::OpenWithPane(AppSettings& settings, QWidget* parent)
    : QWidget(parent), m_settings(settings), m_editing(settings), m_list(new QListWidget),
      //: Tooltip of the button that adds an Open With rule
      m_add(SidebarBar::button(Icons::add(), tr("Add a file type"))),
      //: Tooltip of the button that removes the selected Open With rule
      m_remove(SidebarBar::button(
          QIcon::fromTheme(QStringLiteral("list-remove"), Icons::remove()), tr("Remove the selected file type"))),
      m_detailArea(new QVBoxLayout)
{
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* bar = new QWidget;
    auto* buttons = new QHBoxLayout(bar);
    buttons->setContentsMargins(4, 3, 4, 3);
    buttons->setSpacing(0);
    buttons->addWidget(m_add);
    buttons->addWidget(SidebarBar::divider());
    buttons->addWidget(m_remove);
    buttons->addStretch(1);
    auto* sidebar = new QFrame;
    sidebar->setFrameShape(QFrame::StyledPanel);
    sidebar->setFixedWidth(200);
    auto* column = new QVBoxLayout(sidebar);
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);
    column->addWidget(m_list, 1);
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    column->addWidget(line);
    column->addWidget(bar);

    m_detailArea->setContentsMargins(0, 0, 0, 0);
    auto* halves = new QHBoxLayout(this);
    halves->setContentsMargins(20, 20, 20, 20);
    halves->setSpacing(16);
    halves->addWidget(sidebar);
    halves->addLayout(m_detailArea, 1);

    connect(m_list, &QListWidget::itemSelectionChanged, this, &OpenWithPane::followList);
    // addRule() returns the new rule's id, so the new rule is selected at once and its editor
    // opens.
    connect(m_add, &QToolButton::clicked, this, [this] { select(OpenWithChoice::ruleWith(m_editing.addRule())); });
    // removeRule() names the entry to select next. When it returns nothing, the selection is left
    // as it is.
    connect(m_remove, &QToolButton::clicked, this, [this] {
        if (m_selection && m_selection->kind == OpenWithChoice::Kind::rule)
            if (const std::optional<OpenWithChoice> next = m_editing.removeRule(m_selection->rule))
                select(next);
    });
    connect(&m_settings, &AppSettings::fileTypeAppsChanged, this, [this] {
        showRules();
        showDetail();
    });
    connect(&SettingsNavigation::shared(), &SettingsNavigation::openWithChanged, this, &OpenWithPane::takeRequest);
    showRules();
    // A request may have been left before the pane existed, and no signal will come for it any
    // more. If one is taken here, the showDetail() below finds the right editor in place and
    // returns.
    takeRequest();
    showDetail();
}

void OpenWithPane::takeRequest()
{
    SettingsNavigation& navigation = SettingsNavigation::shared();
    const std::optional<OpenWithChoice> request = navigation.openWith();
    if (!request)
        return;
    // The request is a copy, so it survives the emptying of the slot. Should the emptying signal a
    // change, the nested call finds no request and returns.
    navigation.setOpenWith(std::nullopt);
    select(request);
}

void OpenWithPane::select(const std::optional<OpenWithChoice>& choice)
{
    // Set first, because both calls below read it. Without a choice no entry is marked and the
    // text editors are shown.
    m_selection = choice;
    showRules();
    showDetail();
}

void OpenWithPane::followList()
{
    // Rebuilding the list changes its selection as well. Taken for a click, that could overwrite
    // m_selection while showRules() is still comparing the rules with it.
    if (m_showing)
        return;
    const QList<QListWidgetItem*> chosen = m_list->selectedItems();
    m_selection
        = chosen.isEmpty() ? std::nullopt : std::optional(chosen.first()->data(choiceRole).value<OpenWithChoice>());
    m_remove->setEnabled(m_selection && m_selection->kind == OpenWithChoice::Kind::rule);
    showDetail();
}

void OpenWithPane::showRules()
{
    // Stays set until the list is complete, which keeps followList() out while items are cleared
    // and marked.
    m_showing = true;
    m_list->clear();
    //: Sidebar section of the Open With pane: what every text file gets
    sectionItem(tr("Always"), m_list);
    //: Sidebar entry of the Open With pane: the text editors
    auto* text = new QListWidgetItem(QIcon::fromTheme(QStringLiteral("text-x-generic")), tr("Text Files"), m_list);
    text->setData(choiceRole, QVariant::fromValue(OpenWithChoice::text()));
    if (m_selection == OpenWithChoice::text())
        text->setSelected(true);
    //: Sidebar section of the Open With pane: the rules by file extension
    sectionItem(tr("By extension"), m_list);
    bool marked = false;
    for (const FileTypeApps& rule : m_settings.fileTypeApps()) {
        auto* item = new QListWidgetItem(m_list);
        const OpenWithChoice choice = OpenWithChoice::ruleWith(rule.id);
        item->setData(choiceRole, QVariant::fromValue(choice));
        QWidget* label = ruleLabel(rule);
        // The list measures a row by its item, not by the widget laid over it. This item has no
        // text or icon of its own, so it needs the label's size.
        item->setSizeHint(label->sizeHint());
        m_list->setItemWidget(item, label);
        // Of two rules with one id, the first is the one every edit reaches.
        if (m_selection == choice && !marked) {
            item->setSelected(true);
            // In single selection, marking a second item would unmark the first.
            marked = true;
        }
    }
    // followList() does nothing during the rebuild, so the button is brought up to date here.
    m_remove->setEnabled(m_selection && m_selection->kind == OpenWithChoice::Kind::rule);
    m_showing = false;
}

void OpenWithPane::showDetail()
{
    // True only if the selected rule still exists. A rule that is gone falls back to the editor of
    // the text files.
    const bool rule = m_selection && m_selection->kind == OpenWithChoice::Kind::rule
        && m_editing.rule(m_selection->rule).has_value();
    // A change of the rules leads here too, possibly from the very editor that is shown. Keeping
    // it for the same id saves its focus and cursor, and avoids deleting a widget that may still
    // be handling its signal.
    if (auto* shown = qobject_cast<RuleDetail*>(m_detail); rule && shown && shown->id() == m_selection->rule)
        return;
    if (!rule && qobject_cast<TextEditorsDetail*>(m_detail))
        return;
    // Deleting a widget also takes it out of its layout, so the area holds one editor at a time.
    // On the first call the pointer is null, and delete does nothing.
    delete m_detail;
    m_detail = rule ? static_cast<QWidget*>(new RuleDetail(m_settings, m_selection->rule))
                    : new TextEditorsDetail(m_settings);
    m_detailArea->addWidget(m_detail);
}

} // namespace quon
