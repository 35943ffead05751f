#pragma once

#include <QStringList>
#include <QStringView>

namespace quon {

class UserDefaults;

// Carries the settings of a former name of the program over, once: a user
// whose settings file is still empty starts with those of the first former
// file that has any; a user who has settings keeps them. Either way the marker
// is set, and the copy never runs again.
namespace IdentifierMigration {

inline constexpr QStringView marker = u"migratedFromFormerIdentifier";

// The settings files of the program's former names, in the order they are tried.
QStringList formerDomains();

void run(UserDefaults& into, const QStringList& formerPaths);

} // namespace IdentifierMigration
} // namespace quon
