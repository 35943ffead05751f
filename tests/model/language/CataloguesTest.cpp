#include "support/PrintQString.h"
#include "support/SourceTree.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace quon {
namespace {

using namespace Qt::StringLiterals;

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every text of the sources is in every catalogue, and no catalogue keeps a text
// the sources lost: `make translations` would change nothing.
TEST(Catalogues, AreUpToDateWithTheSources)
{
    const QDir checkedIn(test::sourceTreeFile(u"translations"_s));
    const QStringList names = checkedIn.entryList({u"quondeck_*.ts"_s}, QDir::Files, QDir::Name);
    EXPECT_EQ(names,
        (QStringList {u"quondeck_de.ts"_s, u"quondeck_en.ts"_s, u"quondeck_es.ts"_s, u"quondeck_fr.ts"_s,
            u"quondeck_hi.ts"_s, u"quondeck_it.ts"_s, u"quondeck_ja.ts"_s, u"quondeck_pt_BR.ts"_s, u"quondeck_ru.ts"_s,
            u"quondeck_zh_CN.ts"_s}));
    const test::TempDir copies;
    for (const QString& name : names)
        ASSERT_TRUE(QFile::copy(checkedIn.filePath(name), copies.file(name)));

    QProcess update;
    update.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    update.start(test::sourceTreeFile(u"scripts/update-translations"_s), {copies.path()});
    ASSERT_TRUE(update.waitForFinished(120000));
    ASSERT_EQ(update.exitCode(), 0);
    for (const QString& name : names)
        EXPECT_TRUE(contents(copies.file(name)) == contents(checkedIn.filePath(name)))
            << name.toStdString() << " is out of date with the sources: run make translations";
}

} // namespace
} // namespace quon
