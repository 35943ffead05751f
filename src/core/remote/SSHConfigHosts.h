#pragma once

#include <QString>
#include <QStringList>

// The host names of an OpenSSH client configuration, for choosing a host.
namespace quon::SSHConfigHosts {

// The names after each "Host" keyword, each once, in order of first
// appearance; patterns, negations and comments are left out.
QStringList parse(const QString& text);

// The text of a config file; "" when it cannot be read or is not UTF-8.
QString read(const QString& path);
// "~/.ssh/config" of the user's passwd home, as ssh reads it; "" when it cannot be read.
QString userConfig();

} // namespace quon::SSHConfigHosts
