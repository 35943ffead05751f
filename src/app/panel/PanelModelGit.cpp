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

void PanelModel::gitChanged()
{
    publish(repositoryChanged);
    if (!m_batching)
        bumpRevision();
}

} // namespace quon
