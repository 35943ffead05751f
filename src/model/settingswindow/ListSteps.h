#pragma once

#include <QList>

namespace quon {

// Moves the element at `index` one place per step of `step` by swapping it with
// the one there; false, and nothing moved, when either lies outside the list.
template<typename T> bool stepElement(QList<T>& list, qsizetype index, int step)
{
    const qsizetype to = index + step;
    if (index < 0 || index >= list.size() || to < 0 || to >= list.size())
        return false;
    list.swapItemsAt(index, to);
    return true;
}

} // namespace quon
