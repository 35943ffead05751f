// The screenshot run of the real program, offscreen on one 1440 by 900 screen,
// over the demo folder that scripts/make-demo builds.
#include "ProgramRun.h"
#include "support/FileContents.h"
#include "support/SourceTree.h"

#include <QImageReader>

namespace quon {
namespace {

// Starts the program as a child process and judges it from outside, by its exit status, its
// printed lines and the picture files it leaves. The demo folder is built once for the suite,
// while each test gets an environment of its own from the constructor. A test changes that
// environment, calls run(), and only then reads printed, refused and pictures().
class ScreenshotRun : public test::ProgramRun {
protected:
    static void SetUpTestSuite()
    {
        // Made first, because demoFolder() reads the pointer.
        demoRoot = new test::TempDir;
        QProcess make;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"DEMO_DUMP_MB"_qs, u"1"_qs);
        make.setProcessEnvironment(environment);
        // The script's messages go into the test's own output, where a failed build can be read.
        make.setProcessChannelMode(QProcess::ForwardedChannels);
        make.start(test::sourceTreeFile(u"scripts/make-demo"_qs), {u"--no-disk"_qs, demoFolder()});
        // Two minutes at most. waitForFinished is also false when the script could not be started.
        ASSERT_TRUE(make.waitForFinished(120000) && make.exitCode() == 0);
    }
    // exchange leaves null behind, so no pointer to the deleted folder remains.
    static void TearDownTestSuite() { delete std::exchange(demoRoot, nullptr); }
    static QString demoFolder() { return demoRoot->file(u"demo"_qs); }

    ScreenshotRun()
    {
        root.write(u"screen.json"_qs,
            R"({"screens": [{"name": "one", "x": 0, "y": 0, "width": 1440, "height": 900, "logicalDpi": 96,
                "logicalBaseDpi": 96, "dpr": 1}]})");
        environment.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen:configfile="_qs + root.file(u"screen.json"_qs));
        environment.insert(u"QUON_SHOTS_OUT"_qs, output());
        environment.insert(u"QUON_SHOTS_DEMO"_qs, demoFolder());
    }

    // Only a path: the fixture does not create the folder, so one test can put a file in its
    // place.
    QString output() const { return root.file(u"shots"_qs); }

    // Runs the program until it ends by itself; its exit status, its output in `printed`.
    int run() { return run(environment); }
    // Gives -1 for a crash, a failed start or more than three minutes, which sets these apart from
    // the program's own 0, 2 and 3. printed and refused are then left as they were.
    int run(const QProcessEnvironment& with)
    {
        program.setProcessEnvironment(with);
        program.start(programFile, {});
        if (!program.waitForFinished(180000) || program.exitStatus() != QProcess::NormalExit)
            return -1;
        // Empty lines are dropped, so the newline at the end does not make last() an empty string.
        printed = QString::fromUtf8(program.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        refused = QString::fromUtf8(program.readAllStandardError());
        return program.exitCode();
    }

    // Also empty when the folder does not exist.
    QStringList pictures() const { return QDir(output()).entryList(QDir::Files, QDir::Name); }

    static inline test::TempDir* demoRoot = nullptr;
    QStringList printed;
    QString refused;
};

TEST_F(ScreenshotRun, WithoutItsOwnStateOrLanguageRefusesAndLeavesTheSettingsAlone)
{
    const QByteArray before = test::fileContents(settingsFile());
    // An empty optional takes the variable away, and a value sets it. The language becomes part of
    // a picture's name, as in hero.en.png, so "../x" has to be refused.
    for (const auto& [name, value] : {std::pair {u"QUON_STATE_DIR"_qs, std::optional<QString>()},
             std::pair {u"QUON_SHOTS_LANG"_qs, std::optional(u"../x"_qs)}}) {
        // A fresh copy for each round, so the first change does not carry into the second.
        QProcessEnvironment changed = environment;
        if (value)
            changed.insert(name, *value);
        else
            changed.remove(name);
        EXPECT_EQ(run(changed), 2) << qPrintable(name);
        EXPECT_TRUE(refused.contains(u"QUON_"_qs)) << qPrintable(refused);
        EXPECT_EQ(test::fileContents(settingsFile()), before);
        EXPECT_TRUE(pictures().isEmpty());
    }
}

TEST_F(ScreenshotRun, RunsOnlyTheListedScenesAndSaysWhichAreNotBuilt)
{
    // Spaces at the ends and an empty item between the commas: two scenes have to come out of it,
    // hero and help-git.
    environment.insert(u"QUON_SHOTS_ONLY"_qs, u" hero,,help-git "_qs);
    environment.insert(u"QUON_SHOTS_STRICT"_qs, u"1"_qs);
    ASSERT_EQ(run(), 0) << qPrintable(printed.join(u'\n'));
    EXPECT_EQ(printed.first(), u"screenshot run: language en, output "_qs + output());
    EXPECT_TRUE(printed.contains(u"scene hero"_qs)) << qPrintable(printed.join(u'\n'));
    EXPECT_TRUE(printed.contains(u"scene help-git: not built"_qs)) << qPrintable(printed.join(u'\n'));
    EXPECT_EQ(printed.filter(u"scene "_qs).size(), 2);
    // The scene that is not built counts neither as a file nor as a failure, and the status stays
    // 0.
    EXPECT_EQ(printed.last(), u"done: 1 files, 0 failed []"_qs);
    ASSERT_EQ(pictures(), QStringList {u"hero.en.png"_qs});
    EXPECT_EQ(QImageReader(output() + u"/hero.en.png"_qs).size(), QSize(1280, 800));
}

TEST_F(ScreenshotRun, AFailedSceneReachesTheSummaryAndTheExitStatus)
{
    // An output "folder" that is a file: no picture can be written.
    root.write(u"shots"_qs, "a file");
    environment.insert(u"QUON_SHOTS_ONLY"_qs, u"help-panels"_qs);
    EXPECT_EQ(run(), 3);
    EXPECT_TRUE(printed.contains(u"  FAILED: can't write "_qs + output() + u"/help-panels.en.png"_qs))
        << qPrintable(printed.join(u'\n'));
    EXPECT_EQ(printed.last(), u"done: 0 files, 1 failed [\"help-panels\"]"_qs);
}

TEST_F(ScreenshotRun, AMainWindowThatNeverComesEndsTheRunWithStatusThree)
{
    environment.insert(u"QUON_TEST_WITHHOLD_WINDOW"_qs, u"1"_qs);
    // The same status as for a failed scene; the last printed line tells the two apart.
    EXPECT_EQ(run(), 3);
    EXPECT_EQ(printed.last(), u"no main window; giving up"_qs);
    EXPECT_TRUE(pictures().isEmpty());
}

} // namespace
} // namespace quon
