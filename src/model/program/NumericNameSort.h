#pragma once

#include <QList>

namespace quon {

class AppModel;
class AppSettings;

// The General pane's name-order switch: stores the order, which switches the
// core's name comparison, then sorts every panel of every tab again, left then
// right, each keeping its cursor on the file it was on.
void setNumericNameSort(AppSettings& settings, bool numeric, const QList<AppModel*>& tabs);

} // namespace quon
