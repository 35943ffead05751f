#include "views/settingswindow/RuleDetail.h"

#include "core/fs/PathText.h"
#include "model/settings/AppSettings.h"
#include "views/settingswindow/AppChooser.h"
#include "views/settingswindow/AppRow.h"
#include "views/settingswindow/BoxedList.h"
#include "views/settingswindow/DetailColumn.h"
#include "views/settingswindow/DetailHeader.h"
#include "views/settingswindow/MenuPreview.h"
#include "views/settingswindow/RowControls.h"
#include "widgets/ElidedLabel.h"
#include "widgets/Icons.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace quon {

namespace {

QVBoxLayout* block(int spacing)
{
    auto* lines = new QVBoxLayout;
    lines->setSpacing(spacing);
    return lines;
}

} // namespace

RuleDetail::RuleDetail(AppSettings& settings, const QUuid& id, QWidget* parent)
    : QWidget(parent), m_settings(settings), m_editing(settings), m_id(id), m_column(new DetailColumn),
      m_field(new QLineEdit), m_hint(new QLabel), m_add(new QToolButton), m_addMenu(new QMenu(this)),
      m_preview(new MenuPreview({}))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_column);

    //: Heading of the editor of an Open With rule
    m_column->add(new DetailHeader(tr("File Type"),
        //: Explanation under the heading of the editor of an Open With rule
        tr("Files with one of these extensions get Open With ▸ in their menu: the default app first, then the apps "
           "listed here.")));

    QVBoxLayout* extensions = block(6);
    //: Heading of a rule's extensions
    extensions->addWidget(DetailColumn::heading(tr("Extensions")));
    //: Placeholder of a rule's extensions
    m_field->setPlaceholderText(tr("e.g. jpg, jpeg"));
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSize(14);
    m_field->setFont(mono);
    m_field->setMaximumWidth(320);
    extensions->addWidget(m_field);
    m_hint->setWordWrap(true);
    m_hint->setTextFormat(Qt::PlainText);
    extensions->addWidget(m_hint);
    m_column->add(extensions);

    QVBoxLayout* apps = block(6);
    //: Heading of a rule's applications
    apps->addWidget(DetailColumn::heading(tr("Apps")));
    //: What a rule's list of applications shows while it has none
    m_apps = rowList(tr("No apps yet — add one below."), m_rows);
    apps->addWidget(m_apps);
    //: Menu button that adds an application to a rule
    m_add->setText(tr("Add App"));
    m_add->setIcon(Icons::add());
    m_add->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_add->setPopupMode(QToolButton::InstantPopup);
    m_add->setMenu(m_addMenu);
    apps->addWidget(m_add, 0, Qt::AlignLeft);
    m_column->add(apps);
    m_column->add(m_preview);

    if (const std::optional<FileTypeApps> rule = m_editing.rule(id))
        m_field->setText(rule->extensions.join(QStringLiteral(", ")));
    connect(
        m_field, &QLineEdit::textEdited, this, [this](const QString& text) { m_editing.setExtensions(m_id, text); });
    connect(m_addMenu, &QMenu::aboutToShow, this, &RuleDetail::fillAddMenu);
    connect(&m_settings, &AppSettings::fileTypeAppsChanged, this, &RuleDetail::showRule);
    showRule();
}

QList<QWidget*> RuleDetail::rows() const
{
    return rowsIn(*m_rows);
}

void RuleDetail::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A rule just added has no extension yet: typing one comes first.
    const std::optional<FileTypeApps> rule = m_editing.rule(m_id);
    if (!m_focused && rule && rule->extensions.isEmpty())
        m_field->setFocus();
    m_focused = true;
}

void RuleDetail::showRule()
{
    const std::optional<FileTypeApps> rule = m_editing.rule(m_id);
    m_column->setVisible(rule.has_value());
    if (!rule)
        return;
    if (rule->extensions.isEmpty()) {
        //: Warning under the extensions of a rule that has none
        m_hint->setText(u"⚠ " + tr("Type at least one extension: until then this file type matches nothing."));
        QPalette orange = m_hint->palette();
        orange.setColor(QPalette::WindowText, QColor(0xe0, 0x82, 0x1b));
        m_hint->setPalette(orange);
        m_hint->setForegroundRole(QPalette::WindowText);
    } else {
        //: Hint under the extensions of a rule
        m_hint->setText(tr("Separated by commas or spaces; the dot and capitals don't matter."));
        m_hint->setPalette(QPalette());
        m_hint->setForegroundRole(QPalette::PlaceholderText);
    }
    showApps(*rule);
    auto* preview = new MenuPreview(RuleEditing::previewItems(*rule));
    m_column->replace(m_preview, preview);
    m_preview = preview;
}

void RuleDetail::showApps(const FileTypeApps& rule)
{
    m_apps->setEmpty(rule.apps.isEmpty());
    if (rule.apps == m_shownApps)
        return;
    m_shownApps = rule.apps;
    clearRows(*m_rows);
    for (const QString& path : rule.apps) {
        auto* name = new ElidedLabel(Qt::ElideRight);
        name->setText(InstalledApps::displayName(path));
        const bool exists = QFileInfo::exists(path);
        ElidedLabel* where = AppRow::detailLine(
            //: Under an application of a rule whose desktop file is gone; %1 is its path
            exists ? PathText::deletingLastComponent(path) : tr("Not found: %1").arg(path), !exists);
        where->setObjectName(QStringLiteral("location"));
        const auto move = [this, path](int step) { m_editing.moveApp(m_id, path, step); };
        const auto remove = [this, path] { m_editing.removeApp(m_id, path); };
        addRow(*m_rows,
            new AppRow(appIcon(InstalledApps::iconOf(path)), name, where,
                new RowControls(path == rule.apps.first(), path == rule.apps.last(), move, remove)));
    }
}

void RuleDetail::fillAddMenu()
{
    m_addMenu->clear();
    const std::optional<FileTypeApps> rule = m_editing.rule(m_id);
    if (!rule)
        return;
    const QStringList suggested = RuleEditing::suggestions(*rule);
    if (!suggested.isEmpty()) {
        //: Section of the Add App menu; %1 is the rule's first extension
        m_addMenu->addSection(tr("Apps that open .%1").arg(rule->extensions.first()));
        for (const QString& path : suggested) {
            QAction* action = m_addMenu->addAction(appIcon(InstalledApps::iconOf(path)), QString());
            // A name with "&" shows it rather than underlining the next letter.
            action->setText(InstalledApps::displayName(path).replace(u'&', QStringLiteral("&&")));
            action->setData(path);
            connect(action, &QAction::triggered, this, [this, path] { m_editing.addApp(m_id, path); });
        }
        m_addMenu->addSeparator();
    }
    //: Last entry of the Add App menu: opens the application chooser
    QAction* other = m_addMenu->addAction(tr("Choose Another App…"));
    connect(other, &QAction::triggered, this,
        [this] { AppChooser::choose(this, false, [this](const QString& path) { m_editing.addApp(m_id, path); }); });
}

} // namespace quon
