#pragma once

#include "core/git/GitRepository.h"
#include "core/git/GitStatus.h"

#include <QPointer>
#include <QUuid>

namespace quon {

class PanelModel;

// The commit sheet's question: the changes of `status`, read for the
// repository of `panel`, and the message the sheet starts with (one whose
// commit did not go through); a new `id` shows a new sheet.
struct GitCommitRequest {
    QUuid id;
    QPointer<PanelModel> panel;
    GitRepository repository;
    GitStatus status;
    QString message;
};

} // namespace quon
