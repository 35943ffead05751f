#pragma once

namespace quon {

class AppModel;
class TabModals;

// The tab's sheets of remote places: the connect sheet and the askpass questions.
namespace RemoteDialogs {

void install(TabModals& modals, AppModel& tab);

} // namespace RemoteDialogs

} // namespace quon
