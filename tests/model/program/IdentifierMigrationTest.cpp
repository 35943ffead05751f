/*
 * Checks that settings kept under a former identifier are taken over once. `run` gets the open
 * current store and the former files in order of preference; it copies from the first that has
 * settings, and only into a store without any. A marker key in the current store then keeps later
 * runs from copying again.
 */
#include "model/program/IdentifierMigration.h"
#include "model/settings/UserDefaults.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace quon {
namespace {

struct Domains {
    test::TempDir dir;
    QString current = dir.file(QStringLiteral("current.json"));
    QString former = dir.file(QStringLiteral("former.json"));
    QString older = dir.file(QStringLiteral("older.json"));

    void fill(const QString& path, const QString& key, const QVariant& value) const
    {
        // The store lives for this statement only, so the value has to be in the file by its end
        // for the next store on that path to read it.
        UserDefaults(path).set(key, value);
    }
    QStringList formers() const { return {former, older}; }
};

TEST(IdentifierMigration, AFreshDomainInheritsTheFirstFormerOneOnce)
{
    Domains d;
    d.fill(d.older, QStringLiteral("theme"), QStringLiteral("light"));
    d.fill(d.former, QStringLiteral("fontSize"), 14);
    d.fill(d.former, QStringLiteral("confirmOperations"), false);
    {
        // The block ends this store, so the one opened below has to find the marker in the file.
        UserDefaults current(d.current);
        IdentifierMigration::run(current, d.formers());
        EXPECT_EQ(current.integerObject(QStringLiteral("fontSize")), 14);
        EXPECT_EQ(current.flagObject(QStringLiteral("confirmOperations")), false);
        EXPECT_FALSE(current.contains(QStringLiteral("theme"))); // only the first that has settings
        EXPECT_EQ(current.flagObject(QStringLiteral("migratedFromFormerIdentifier")), true);
    }
    // The former domain changes and the user clears a key: nothing comes over again.
    d.fill(d.former, QStringLiteral("fontSize"), 20);
    UserDefaults current(d.current);
    current.remove(QStringLiteral("fontSize"));
    IdentifierMigration::run(current, d.formers());
    EXPECT_FALSE(current.contains(QStringLiteral("fontSize")));
}

TEST(IdentifierMigration, ExistingSettingsStayAndGainOnlyTheMarker)
{
    Domains d;
    d.fill(d.former, QStringLiteral("fontSize"), 14);
    d.fill(d.current, QStringLiteral("fontSize"), 11);
    UserDefaults current(d.current);
    IdentifierMigration::run(current, d.formers());
    EXPECT_EQ(current.integerObject(QStringLiteral("fontSize")), 11);
    // The font size and the marker.
    EXPECT_EQ(current.keys().size(), 2);
    EXPECT_EQ(current.flagObject(QStringLiteral("migratedFromFormerIdentifier")), true);
}

TEST(IdentifierMigration, NoFormerSettingsOrTheFormerDomainItselfChangeNothingElse)
{
    Domains d;
    UserDefaults current(d.current);
    IdentifierMigration::run(current, d.formers());
    // The marker is set even when there was nothing to copy.
    EXPECT_EQ(current.keys(), QStringList {QStringLiteral("migratedFromFormerIdentifier")});
    // A store that is itself one of the former files is left as it was, without a marker.
    UserDefaults former(d.former);
    IdentifierMigration::run(former, d.formers());
    EXPECT_TRUE(former.keys().isEmpty());
}

} // namespace
} // namespace quon
