#pragma once

#include <QString>
#include <ostream>

// Texts in the messages of failed expectations (<< name) read as texts.
inline std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}
