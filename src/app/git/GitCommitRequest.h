#pragma once

#include "core/git/GitRepository.h"
#include "core/git/GitStatus.h"

#include <QPointer>
#include <QUuid>

namespace quon {

class PanelModel;

// The commit sheet's question: the changes of `status`, read for the
// repository of `panel`; a new `id` shows a new sheet.
struct GitCommitRequest {
    QUuid id;
    QPointer<PanelModel> panel;
    GitRepository repository;
    GitStatus status;
};

} // namespace quon
