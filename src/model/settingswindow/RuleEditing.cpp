/*
 * Edits the Open With rules on a copy of the stored list and derives from a rule the texts, icon
 * and suggestions shown for it. The setters for extensions and applications share update(), which
 * looks the rule up afresh on each call, so a caller holds an id and not a reference. The static
 * functions write nothing. Suggestions, the preview's default entry and the icon depend on the
 * rule's first extension alone, so reordering the extensions can change all three.
 */
#include "model/settingswindow/RuleEditing.h"

#include "model/settings/AppSettings.h"
#include "model/settings/DesktopApplications.h"
#include "model/settingswindow/DefaultAppTitle.h"
#include "model/settingswindow/ListSteps.h"

#include <QCollator>
#include <QMimeDatabase>
#include <QSet>

namespace quon {

namespace {

std::optional<QString> firstExtension(const FileTypeApps& rule)
{
    return rule.extensions.isEmpty() ? std::nullopt : std::optional(rule.extensions.first());
}

} // namespace

std::optional<FileTypeApps> RuleEditing::rule(const QUuid& id) const
{
    for (const FileTypeApps& each : m_settings.fileTypeApps())
        if (each.id == id)
            return each;
    return std::nullopt;
}

// The list is assigned back even if `change` left the rule as it was, for example when addApp()
// gets a path already listed. Returning after the first match leaves a second rule with the same
// id untouched.
void RuleEditing::update(const QUuid& id, const std::function<void(FileTypeApps&)>& change)
{
    QList<FileTypeApps> rules = m_settings.fileTypeApps();
    for (FileTypeApps& each : rules)
        if (each.id == id) {
            change(each);
            m_settings.setFileTypeApps(rules);
            return;
        }
}

QUuid RuleEditing::addRule()
{
    const FileTypeApps made;
    m_settings.setFileTypeApps(m_settings.fileTypeApps() << made);
    return made.id;
}

std::optional<OpenWithChoice> RuleEditing::removeRule(const QUuid& id)
{
    QList<FileTypeApps> rules = m_settings.fileTypeApps();
    const auto found
        = std::find_if(rules.begin(), rules.end(), [&id](const FileTypeApps& each) { return each.id == id; });
    if (found == rules.end())
        return std::nullopt;
    // The index is taken before the removal, which invalidates `found`.
    const qsizetype at = found - rules.begin();
    rules.removeAt(at);
    m_settings.setFileTypeApps(rules);
    if (rules.isEmpty())
        return OpenWithChoice::text();
    // Removing index 2 of three rules leaves two, so min(2, 1) selects the new last one; removing
    // index 0 selects the rule that was at 1.
    return OpenWithChoice::ruleWith(rules.at(std::min(at, rules.size() - 1)).id);
}

void RuleEditing::setExtensions(const QUuid& id, const QString& typed)
{
    update(id, [extensions = FileTypeApps::parse(typed)](FileTypeApps& rule) { rule.extensions = extensions; });
}

void RuleEditing::addApp(const QUuid& id, const QString& path)
{
    update(id, [&path](FileTypeApps& rule) {
        if (!rule.apps.contains(path))
            rule.apps.append(path);
    });
}

void RuleEditing::moveApp(const QUuid& id, const QString& path, int step)
{
    // For a path the rule doesn't list, indexOf() gives -1, which stepElement() turns down like a
    // step past either end.
    update(id, [&path, step](FileTypeApps& rule) { stepElement(rule.apps, rule.apps.indexOf(path), step); });
}

void RuleEditing::removeApp(const QUuid& id, const QString& path)
{
    // Takes out every entry of `path`, while moveApp() moves only the first.
    update(id, [&path](FileTypeApps& rule) { rule.apps.removeAll(path); });
}

QStringList RuleEditing::suggestions(const FileTypeApps& rule)
{
    const std::optional<QString> extension = firstExtension(rule);
    if (!extension)
        return {};
    const QString type = DesktopApplications::typeForName(u"file." + *extension);
    // The generic binary type is what unknown files get, so it says nothing about which
    // applications suit this extension.
    if (type.isEmpty() || type == u"application/octet-stream")
        return {};
    return suggestions(rule, InstalledApps::forType(type));
}

QStringList RuleEditing::suggestions(const FileTypeApps& rule, const QList<InstalledApp>& registered)
{
    QSet<QString> seen;
    QList<InstalledApp> offered;
    for (const InstalledApp& app : registered) {
        if (seen.contains(app.id))
            continue;
        // The id is marked before the rule's own list is checked: when the first entry of an id is
        // already in the rule, a later entry with that id isn't offered in its place.
        seen.insert(app.id);
        if (!rule.apps.contains(app.desktopFile))
            offered.append(app);
    }
    QCollator order;
    order.setCaseSensitivity(Qt::CaseInsensitive);
    // The stable sort keeps applications whose names compare equal, such as two differing only in
    // case, in their registered order.
    std::stable_sort(offered.begin(), offered.end(),
        [&order](const InstalledApp& a, const InstalledApp& b) { return order.compare(a.name, b.name) < 0; });
    QStringList paths;
    for (const InstalledApp& app : offered)
        paths.append(app.desktopFile);
    return paths;
}

// A rule with two applications gives six items: the default, a separator, the two names, a
// separator and the edit entry. Without applications there are three, as the first separator is
// left out too.
QStringList RuleEditing::previewItems(const FileTypeApps& rule)
{
    QStringList items {defaultAppTitle(firstExtension(rule))};
    if (!rule.apps.isEmpty()) {
        items.append(QStringLiteral("-"));
        for (const QString& app : rule.apps)
            items.append(InstalledApps::displayName(app));
    }
    //: The Open With submenu's last entry, which opens these settings
    items << QStringLiteral("-") << tr("Edit This List…");
    return items;
}

std::optional<QString> RuleEditing::title(const FileTypeApps& rule)
{
    if (rule.extensions.isEmpty())
        return std::nullopt;
    QStringList dotted;
    for (const QString& extension : rule.extensions)
        dotted.append(u'.' + extension);
    return dotted.join(u' ');
}

QString RuleEditing::subtitle(const FileTypeApps& rule)
{
    if (rule.apps.size() == 1)
        //: Under an Open With rule in the settings: it lists one application
        return tr("1 app");
    //: Under an Open With rule in the settings; %1 is how many applications it lists
    return tr("%1 apps").arg(rule.apps.size());
}

QString RuleEditing::iconName(const FileTypeApps& rule)
{
    const QString generic = QStringLiteral("application-octet-stream");
    const std::optional<QString> extension = firstExtension(rule);
    if (!extension)
        return generic;
    // Matching by extension alone never opens the file, so the made-up name needn't exist.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(u"file." + *extension, QMimeDatabase::MatchExtension);
    return type.isDefault() ? generic : type.iconName();
}

} // namespace quon
