/*
 * Passes copy events on to the operation's control and gives the control's answer back to the
 * copier, which waits there during a pause.
 */
#include "core/ops/CopyProgress.h"

#include "core/ops/OperationControl.h"

#include <cerrno>

namespace quon {

bool copyfileProgress(const CopyEvent& event, OperationControl* control)
{
    if (!control)
        return event.kind != CopyEvent::Kind::error;
    switch (event.kind) {
    case CopyEvent::Kind::attributeError:
        return true;
    case CopyEvent::Kind::error:
        // An error event without a code is recorded as EIO, so that the failure never carries 0,
        // which would read as success.
        control->recordCopyFailure(event.source, event.code != 0 ? event.code : EIO);
        return false;
    case CopyEvent::Kind::progress:
        control->progress(event.bytes);
        break;
    case CopyEvent::Kind::folderStart:
        control->working(event.source);
        break;
    case CopyEvent::Kind::fileFinish:
        control->finishFile(event.bytes);
        break;
    case CopyEvent::Kind::fileStart:
        control->begin(event.source);
        break;
    }
    return control->waitUnlessStopped();
}

} // namespace quon
