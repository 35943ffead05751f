#pragma once

#include "model/filelist/FileTable.h"

namespace quon {

class AppSettings;
class SQLModel;

// The SQL navigator as a file table: the model's rows, titles, texts and
// icons, and the list actions that walk the model. The view adds what needs
// it: the context menu, the palette and the tab's commands.
namespace NavigatorTable {

FileTable of(SQLModel& model, const AppSettings& settings);

// The icon of a row: the theme's, with a green dot while its connection is open.
QIcon icon(const QString& themeName, bool connected);

} // namespace NavigatorTable

} // namespace quon
