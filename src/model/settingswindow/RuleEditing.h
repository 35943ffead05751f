#pragma once

#include "model/settings/FileTypeApps.h"
#include "model/settingswindow/InstalledApps.h"
#include "model/settingswindow/SettingsNavigation.h"

#include <QCoreApplication>
#include <functional>
#include <optional>

namespace quon {

class AppSettings;

// The Open With rules as the settings edit them: every change finds its rule
// by id in the store (the first of two with one id) and assigns the whole
// list back, so it is stored at once; a rule that has gone takes no change.
class RuleEditing {
    Q_DECLARE_TR_FUNCTIONS(RuleEditing)

public:
    explicit RuleEditing(AppSettings& settings) : m_settings(settings) { }

    std::optional<FileTypeApps> rule(const QUuid& id) const;

    // A rule without extensions or applications at the end; its id.
    QUuid addRule();
    // Removes the first rule with `id`; the entry to select then (the rule now
    // in its place, else the last, else the text editors), none when no rule had it.
    std::optional<OpenWithChoice> removeRule(const QUuid& id);

    // The extensions as typed: split, trimmed of dots, lower-cased, each once.
    void setExtensions(const QUuid& id, const QString& typed);
    // An application at the end, unless the rule lists it already.
    void addApp(const QUuid& id, const QString& path);
    // The first entry of `path` one place earlier (-1) or later (+1).
    void moveApp(const QUuid& id, const QString& path, int step);
    void removeApp(const QUuid& id, const QString& path);

    // The applications the desktop registers for the rule's first extension,
    // one per desktop id (the first listed), those the rule holds left out, by name.
    static QStringList suggestions(const FileTypeApps& rule);
    static QStringList suggestions(const FileTypeApps& rule, const QList<InstalledApp>& registered);
    // The Open With submenu a matching file gets, "-" for a separator.
    static QStringList previewItems(const FileTypeApps& rule);

    // A sidebar row: ".jpg .jpeg" or, without extensions, none; "1 app", "2 apps".
    static std::optional<QString> title(const FileTypeApps& rule);
    static QString subtitle(const FileTypeApps& rule);
    // The theme icon of the first extension's MIME type, the generic file's without one.
    static QString iconName(const FileTypeApps& rule);

private:
    void update(const QUuid& id, const std::function<void(FileTypeApps&)>& change);

    AppSettings& m_settings;
};

} // namespace quon
