/*
 * Answers questions about a copy or move from three values set at construction: the direction, the
 * sources and the resolved destination. The const methods start nothing and derive their answers
 * afresh from these values on each call. The two static functions need no plan, so a mixed
 * selection can be split by place first and a plan built for a group afterwards.
 */
#include "model/tab/TransferPlan.h"

namespace quon {

TransferPlan::TransferPlan(bool moving, QList<VirtualPath> sources, Resolution resolution)
    : m_moving(moving), m_sources(std::move(sources)), m_resolution(std::move(resolution))
{
}

QString TransferPlan::placeKey(const VirtualPath& source)
{
    // Tested before the host, so a source that is both inside an archive and remote counts as an
    // archive.
    if (source.isInsideArchive())
        return u"archive"_qs;
    if (source.remote)
        return source.remote->authority();
    return u"disk"_qs;
}

QList<QList<VirtualPath>> TransferPlan::byPlace(const QList<VirtualPath>& sources)
{
    // `keys[i]` names the place of `groups[i]`, so both lists must grow together. Sources on disk,
    // host, disk give two groups, the first holding items one and three.
    QStringList keys;
    QList<QList<VirtualPath>> groups;
    for (const VirtualPath& source : sources) {
        const QString key = placeKey(source);
        qsizetype index = keys.indexOf(key);
        if (index < 0) {
            index = keys.size();
            keys << key;
            groups.append(QList<VirtualPath> {});
        }
        groups[index] << source;
    }
    return groups;
}

std::optional<QStringList> TransferPlan::naming() const
{
    if (!m_resolution.newName)
        return std::nullopt;
    return QStringList {*m_resolution.newName};
}

std::optional<QString> TransferPlan::landingName() const
{
    if (m_resolution.newName)
        return m_resolution.newName;
    if (m_sources.size() == 1)
        return m_sources.first().leaf();
    return std::nullopt;
}

QString TransferPlan::title() const
{
    // Only a count of exactly one names the item; an empty list reads as 0 items.
    if (m_sources.size() == 1) {
        const QString name = m_sources.first().leaf();
        return m_moving
            //: Operation title; %1 is the item's name.
            ? tr("Moving %1").arg(name)
            //: Operation title; %1 is the item's name.
            : tr("Copying %1").arg(name);
    }
    return m_moving
        //: Operation title; %1 is the number of items.
        ? tr("Moving %1 items").arg(m_sources.size())
        //: Operation title; %1 is the number of items.
        : tr("Copying %1 items").arg(m_sources.size());
}

QString TransferPlan::destinationText() const
{
    if (m_resolution.newName)
        return m_resolution.directory.entering(*m_resolution.newName, false).display();
    return m_resolution.directory.display();
}

QStringList TransferPlan::measuring() const
{
    QStringList paths;
    for (const VirtualPath& source : m_sources) {
        // One source that is not local discards the paths gathered so far, so a partial list is
        // never returned.
        if (!source.isLocal())
            return {};
        paths << source.real;
    }
    return paths;
}

QList<VirtualPath> TransferPlan::landings() const
{
    QList<VirtualPath> result;
    const std::optional<QStringList> names = naming();
    for (qsizetype i = 0; i < m_sources.size(); ++i) {
        // `naming()` holds at most one name, so with several sources only the first would take it
        // and the others keep their own.
        const QString name = names && i < names->size() ? names->at(i) : m_sources[i].leaf();
        result << m_resolution.directory.entering(name, false);
    }
    return result;
}

bool TransferPlan::allLocal() const
{
    // With no sources the test on them holds, and the folder alone decides.
    return m_resolution.directory.isLocal()
        && std::all_of(m_sources.begin(), m_sources.end(), [](const VirtualPath& source) { return source.isLocal(); });
}

} // namespace quon
