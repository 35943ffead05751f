// The git state of the listed folder: repository, trust, status and marks.
#include "app/panel/PanelModel.h"

namespace quon {

void PanelModel::refreshGitStatus()
{
    m_git.refreshGitStatus();
}

void PanelModel::repositoryTrustChanged()
{
    m_git.repositoryTrustChanged();
}

QStringList PanelModel::listedNames() const
{
    QStringList names;
    names.reserve(m_allEntries.size());
    for (const FileEntry& entry : m_allEntries)
        names.append(entry.name);
    return names;
}

void PanelModel::gitChanged()
{
    publish(repositoryChanged);
    if (!m_batching)
        bumpRevision();
}

} // namespace quon
