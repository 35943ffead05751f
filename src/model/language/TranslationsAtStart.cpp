// Compiled into every program over the application library (quondeck and the
// test programs), so each reads its texts through the translations from the
// moment its application object exists.
#include "model/language/Translations.h"

#include <QCoreApplication>

namespace {

void installTranslations()
{
    quon::Translations::install();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installTranslations)
