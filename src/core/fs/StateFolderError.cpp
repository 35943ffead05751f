#include "core/fs/StateFolderError.h"

#include <QCoreApplication>
#include <cstring>

namespace quon {

StateFolderError::StateFolderError(QString path, int code)
    : Error(/*: Shown when the program can't make its state folder; %1 is the folder, %2 the system's reason. */
        QCoreApplication::translate("StateFolder",
            //: %1 is a folder path, %2 the system's reason (such as "Not a directory").
            "The folder for the program's state “%1” cannot be made: %2")
            .arg(path, QString::fromLocal8Bit(std::strerror(code)))),
      m_path(std::move(path)), m_code(code)
{
}

} // namespace quon
