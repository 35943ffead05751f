// The About and acknowledgements windows as the program opens them, and the
// acknowledgements the build wrote into it.
#include "WindowClicks.h"
#include "WindowOnFolders.h"
#include "model/about/Notices.h"
#include "support/BuiltProgram.h"
#include "support/PrintQString.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"
#include "views/about/AboutWindow.h"
#include "views/about/AcknowledgementsWindow.h"
#include "views/about/FindBar.h"
#include "widgets/SearchField.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace quon {
namespace {

using namespace Qt::StringLiterals;

TEST(AboutInWindow, HelpAboutOpensTheOneAboutWindow)
{
    test::TempDir dir;
    std::unique_ptr<QuondeckApp> app = test::windowOnFolders(dir.path(), dir.path());
    ASSERT_TRUE(app);
    QMenuBar& bar = *app->window().menuBar();
    ASSERT_TRUE(test::chooseFromMenuBar(bar, u"&Help"_s, u"About Quondeck"_s));
    // Kept for the whole test: the window has to survive being closed, since the second opening is
    // compared with this same pointer.
    AboutWindow* about = nullptr;
    ASSERT_TRUE(test::turnedUntil([&] {
        about = AboutWindow::window();
        return about && about->isVisible();
    }));
    about->close();

    // By the keyboard: Alt+H opens Help, whose last item is About.
    app->window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app->window()));
    // With no focused widget the key goes to the window itself, so a null is never passed on.
    QTest::keyClick(
        QApplication::focusWidget() ? QApplication::focusWidget() : &app->window(), Qt::Key_H, Qt::AltModifier);
    QMenu* help = test::openedMenu();
    ASSERT_TRUE(help);
    // Up wraps round from the top of the menu to its last item.
    QTest::keyClick(help, Qt::Key_Up);
    ASSERT_EQ(help->activeAction() ? help->activeAction()->text() : QString(), u"About Quondeck"_s);
    QTest::keyClick(help, Qt::Key_Return);
    EXPECT_TRUE(test::turnedUntil([&] { return AboutWindow::window() == about && about->isVisible(); }));

    // Its button shows the acknowledgements built in, where find reaches the last entries.
    test::clickThroughWindow(
        &about->acknowledgementsButton(), Qt::LeftButton, about->acknowledgementsButton().rect().center());
    AcknowledgementsWindow* notices = nullptr;
    // Waiting for the window to be active matters because Ctrl+F is sent to whatever widget has
    // the focus.
    ASSERT_TRUE(test::turnedUntil([&] {
        notices = AcknowledgementsWindow::window();
        return notices && notices->isActiveWindow();
    }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(notices->findBar().field().hasFocus());
    // No Return follows: the search runs while typing, and the match shows up as the text's
    // selection.
    QTest::keyClicks(&notices->findBar().field(), u"Licence text: GPL-2"_s);
    EXPECT_EQ(notices->text().textCursor().selectedText(), u"Licence text: GPL-2"_s);
    EXPECT_TRUE(test::saveScreenshots(notices, u"acknowledgements-built"_s));
    notices->close();
    about->close();
}

// What `readelf -d` lists as NEEDED by each file.
QStringList neededLibraries(const QStringList& files)
{
    // One run reads all the files. A line such as "(NEEDED) Shared library: [libQt6Core.so.6]"
    // yields the name between the brackets, and names that several files need are kept once.
    QProcess readelf;
    readelf.start(u"readelf"_s, QStringList {u"-d"_s} + files);
    EXPECT_TRUE(readelf.waitForFinished(60'000));
    const QString out = QString::fromUtf8(readelf.readAllStandardOutput());
    QStringList libraries;
    for (const QRegularExpressionMatch& match :
        QRegularExpression(uR"(\(NEEDED\)\s+Shared library: \[([^\]]+)\])"_s).globalMatch(out))
        libraries.append(match.captured(1));
    libraries.removeDuplicates();
    return libraries;
}

// Library file name -> the Debian packages holding a file of that name, in one dpkg run.
QMultiHash<QString, QString> packagesHolding(const QStringList& libraries)
{
    QStringList patterns;
    for (const QString& library : libraries)
        patterns.append(u"*/"_s + library);
    QProcess dpkg;
    dpkg.start(u"dpkg-query"_s, QStringList {u"-S"_s} + patterns);
    EXPECT_TRUE(dpkg.waitForFinished(300'000));
    QMultiHash<QString, QString> holders;
    for (const QString& line : QString::fromUtf8(dpkg.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
        // A line reads "libc6:amd64, libc6:i386: /usr/lib/libc.so.6". The first colon followed by
        // a space ends the package list, as the colon before an architecture has no space after
        // it. Lines about diversions name no package in this form and are skipped.
        const qsizetype colon = line.indexOf(u": "_s);
        if (colon < 0 || line.startsWith(u"diversion"_s))
            continue;
        const QString path = line.mid(colon + 2);
        // The architecture is cut off, so both packages in such a line are stored as libc6 under
        // the file name libc.so.6.
        for (const QString& package : line.left(colon).split(u", "_s))
            holders.insert(QFileInfo(path).fileName(), package.section(u':', 0, 0));
    }
    return holders;
}

TEST(AboutInWindow, TheAcknowledgementsNameThePackageAndLicenceOfEveryLoadedLibrary)
{
    const QString program = test::builtProgram(u"quondeck"_s);
    QStringList files {program, test::builtProgram(u"quon-askpass"_s)};
    // Grammars are libraries of their own, found relative to the program's folder; what they need
    // would not appear in the program's own NEEDED entries.
    const QDir grammars(QFileInfo(program).dir().filePath(QStringLiteral("../" QUON_GRAMMAR_INSTALL_DIR)));
    for (const QString& name : grammars.entryList({u"*.so"_s}, QDir::Files))
        files.append(grammars.filePath(name));
    // More than the two programs means at least one grammar was found. A wrong folder would give
    // an empty list and quietly shrink the test.
    ASSERT_GT(files.size(), 2);
    const QStringList libraries = neededLibraries(files);
    // Proves that readelf ran and its output was understood before the loop below relies on the
    // list.
    ASSERT_TRUE(libraries.contains(u"libQt6Core.so.6"_s)) << libraries.join(u' ').toStdString();
    const QMultiHash<QString, QString> holders = packagesHolding(libraries);

    // Per component: its details and whether a licence text follows.
    const QList<Notices::Paragraph> paragraphs = Notices::paragraphs(Notices::contents());
    // A details paragraph opens a component, and the preformatted ones up to the next details
    // paragraph belong to it. One of more than 100 characters counts as a licence text, and a
    // shorter one after it does not undo that. Preformatted text before the first component is
    // ignored.
    QList<std::pair<QString, bool>> components;
    for (const Notices::Paragraph& paragraph : paragraphs) {
        if (paragraph.kind == Notices::Kind::details)
            components.append({paragraph.text, false});
        else if (paragraph.kind == Notices::Kind::preformatted && !components.isEmpty())
            components.last().second = components.last().second || paragraph.text.size() > 100;
    }
    ASSERT_FALSE(components.isEmpty()) << Notices::contents().left(200).toStdString();
    for (const QString& library : libraries) {
        const QStringList packages = holders.values(library);
        ASSERT_FALSE(packages.isEmpty()) << library.toStdString();
        // The library has to be listed under a package that holds it, and one such package is
        // enough. In "Debian package a: x.so.1, y.so.2." the repeated group steps over x.so.1 to
        // reach y.so.2. Names are escaped because dots and the plus signs of libstdc++ mean
        // something else in a pattern.
        const auto named = std::find_if(components.begin(), components.end(), [&](const auto& component) {
            const QString& details = component.first;
            return std::any_of(packages.begin(), packages.end(), [&](const QString& package) {
                return QRegularExpression(u"Debian package "_s + QRegularExpression::escape(package) + u": ([^ ]+, )*"_s
                    + QRegularExpression::escape(library) + u"[,.]"_s)
                    .match(details)
                    .hasMatch();
            });
        });
        ASSERT_NE(named, components.end()) << library.toStdString() << " of " << packages.join(u' ').toStdString();
        EXPECT_TRUE(named->second) << library.toStdString() << ": no licence text";
    }
}

} // namespace
} // namespace quon
