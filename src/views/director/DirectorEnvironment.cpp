/*
 * Answers what a screenshot run may do and where it writes, from a snapshot of environment
 * variables. value() tells an absent variable from an empty one, and the other lookups build on
 * it, each choosing its own default. refusal() is the gate: it checks the folders and the language
 * label that picturePath() later puts into file names, so it belongs before the first picture.
 */
#include "views/director/DirectorEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>

namespace quon {

namespace {

// Symbolic links and "..": two spellings of one folder are one folder.
QString sameFolderForm(const QString& path)
{
    // The canonical path is empty when nothing exists there, so a folder not yet created is
    // compared by its cleaned text instead.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
}

} // namespace

DirectorEnvironment::DirectorEnvironment(QHash<QString, QString> variables) : m_variables(std::move(variables)) { }

DirectorEnvironment DirectorEnvironment::ofProcess()
{
    const QProcessEnvironment process = QProcessEnvironment::systemEnvironment();
    QHash<QString, QString> variables;
    for (const QString& name : process.keys())
        variables.insert(name, process.value(name));
    return DirectorEnvironment(std::move(variables));
}

std::optional<QString> DirectorEnvironment::value(const QString& name) const
{
    const auto found = m_variables.constFind(name);
    return found == m_variables.cend() ? std::nullopt : std::optional(*found);
}

std::optional<QString> DirectorEnvironment::outputFolder() const
{
    const auto folder = value(QStringLiteral("QUON_SHOTS_OUT"));
    return folder && !folder->isEmpty() ? folder : std::nullopt;
}

QString DirectorEnvironment::language() const
{
    // A variable that is set but empty stays empty here, and refusal() then turns it down.
    return value(QStringLiteral("QUON_SHOTS_LANG")).value_or(QStringLiteral("en"));
}

std::optional<QSet<QString>> DirectorEnvironment::only() const
{
    const auto listed = value(QStringLiteral("QUON_SHOTS_ONLY"));
    if (!listed)
        return std::nullopt;
    QSet<QString> names;
    // Spaces and tabs at either end are dropped, inner ones kept: " a b ,,c" gives "a b" and "c".
    for (const QString& piece : listed->split(u',', Qt::SkipEmptyParts)) {
        static const QRegularExpression padding(QStringLiteral("^[ \\t]+|[ \\t]+$"));
        const QString name = QString(piece).remove(padding);
        if (!name.isEmpty())
            names.insert(name);
    }
    // A list with no names left, such as " , ", counts as no filter and lets every scene pass
    // rather than none.
    return names.isEmpty() ? std::nullopt : std::optional(names);
}

bool DirectorEnvironment::passes(const QStringList& slotNames) const
{
    // One listed slot is enough: a scene that makes several pictures then passes as a whole.
    const auto names = only();
    return !names
        || std::any_of(slotNames.begin(), slotNames.end(), [&](const QString& slot) { return names->contains(slot); });
}

bool DirectorEnvironment::strict() const
{
    // An absent variable equals no string, so only exactly "1" turns this on.
    return value(QStringLiteral("QUON_SHOTS_STRICT")) == QStringLiteral("1");
}

bool DirectorEnvironment::sftpAllowed() const
{
    return value(QStringLiteral("QUON_SHOTS_SFTP")) == QStringLiteral("1");
}

QString DirectorEnvironment::demo(const QString& stateFolder) const
{
    return value(QStringLiteral("QUON_SHOTS_DEMO")).value_or(stateFolder + QStringLiteral("/Quondeck Demo"));
}

std::optional<QString> DirectorEnvironment::refusal(const QString& home) const
{
    const QString state = value(QStringLiteral("QUON_STATE_DIR")).value_or(QString());
    const QString config = value(QStringLiteral("XDG_CONFIG_HOME")).value_or(QString());
    // A relative value is no value: the settings then fall back to the user's own folder.
    if (state.isEmpty() || config.isEmpty() || !QDir::isAbsolutePath(config)
        || sameFolderForm(config) == sameFolderForm(home + QStringLiteral("/.config")))
        return QStringLiteral("screenshot run needs QUON_STATE_DIR and its own XDG_CONFIG_HOME");
    // The label becomes part of file names: nothing that could leave the output folder.
    static const QRegularExpression label(QStringLiteral("^[A-Za-z0-9_-]{1,16}$"));
    if (!label.match(language()).hasMatch())
        return QStringLiteral("QUON_SHOTS_LANG must be 1 to 16 letters, digits, \"-\" or \"_\"");
    return std::nullopt;
}

QString DirectorEnvironment::picturePath(const QString& folder, const QString& slot) const
{
    return folder + u'/' + slot + u'.' + language() + QStringLiteral(".png");
}

QString summaryLine(qsizetype written, const QStringList& failed)
{
    QStringList quoted;
    for (const QString& slot : failed)
        quoted.append(u'"' + slot + u'"');
    // The names go in last, so a percent sign in one is not taken for a place marker.
    return QStringLiteral("done: %1 files, %2 failed [%3]")
        .arg(written)
        .arg(failed.size())
        .arg(quoted.join(QStringLiteral(", ")));
}

} // namespace quon
