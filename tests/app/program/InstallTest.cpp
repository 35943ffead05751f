// `cmake --install` of this build into a scratch prefix, and the installed program run from there.
#include "ProgramRun.h"
#include "model/settings/Theme.h"
#include "support/ScreenshotFolder.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QImage>

using namespace Qt::StringLiterals;

namespace quon {
namespace {

class InstalledProgram : public test::ProgramRun {
protected:
    // Installs the build this test program belongs to (it lies in <build>/tests); its output.
    QString install()
    {
        QProcess cmake;
        cmake.setProcessChannelMode(QProcess::MergedChannels);
        cmake.start(
            u"cmake"_s, {u"--install"_s, QCoreApplication::applicationDirPath() + u"/.."_s, u"--prefix"_s, prefix});
        const bool done
            = cmake.waitForFinished(120000) && cmake.exitStatus() == QProcess::NormalExit && cmake.exitCode() == 0;
        const QString output = QString::fromUtf8(cmake.readAll());
        return done ? QString() : output.isEmpty() ? u"cmake --install did not finish"_s : output;
    }

    // The file of the running program's mapping whose name ends in `name`.
    QString mapped(const QString& name) const
    {
        QFile maps(u"/proc/%1/maps"_s.arg(program.processId()));
        if (!maps.open(QIODevice::ReadOnly))
            return {};
        for (const QByteArray& line : maps.readAll().split('\n')) {
            const QString path = QString::fromUtf8(line.mid(line.indexOf('/')));
            if (line.contains('/') && path.endsWith(u'/' + name))
                return path;
        }
        return {};
    }

    // The whole screen of the test's X server.
    QImage screenshot() const
    {
        const QString file = test::screenshotPath(u"installed-program-c-preview"_s);
        QProcess import;
        import.start(u"import"_s, {u"-display"_s, display.name(), u"-window"_s, u"root"_s, file});
        if (!import.waitForFinished(30000) || import.exitCode() != 0)
            return {};
        return QImage(file).convertToFormat(QImage::Format_RGB32);
    }

    static int pixels(const QImage& image, const QColor& colour)
    {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                count += (row[x] & RGB_MASK) == (colour.rgb() & RGB_MASK);
        }
        return count;
    }

    const QString prefix = root.file(u"prefix"_s);
};

TEST_F(InstalledProgram, LaysOutItsFilesAndColoursACFileWithTheGrammarModulesInstalledBesideIt)
{
    const QString problem = install();
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    for (const QString& file : {u"bin/quondeck"_s, u"bin/quon-askpass"_s, u"share/applications/quondeck.desktop"_s,
             u"share/icons/hicolor/scalable/apps/quondeck.svg"_s})
        EXPECT_TRUE(QFileInfo(prefix + u'/' + file).isFile()) << file.toStdString();
    QDirIterator modules(prefix, {u"libtree-sitter-*.so"_s}, QDir::Files, QDirIterator::Subdirectories);
    QStringList folders;
    while (modules.hasNext())
        folders.append(QFileInfo(modules.next()).path());
    folders.removeDuplicates();
    const QString grammars = prefix + u'/' + QStringLiteral(QUON_GRAMMAR_INSTALL_DIR);
    EXPECT_EQ(folders, QStringList {grammars});

    // The C file under the cursor, its preview in the other panel's place, in large type.
    const QString code = root.mkdir(u"code"_s);
    root.write(u"code/hello.c"_s, "int main(void)\n{\n    return puts(\"hello, world\");\n}\n");
    TabState tab;
    tab.left = PanelSavedState {code, std::nullopt, u"hello.c"_s, {}, true};
    tab.activeIsLeft = true;
    saveTabs({tab});
    UserDefaults(settingsFile()).set(u"listFontSize"_s, 28);
    programFile = prefix + u"/bin/quondeck"_s;
    environment.remove(u"QUON_GRAMMAR_DIR"_s); // the modules beside the program, not a folder named here
    ASSERT_TRUE(start());

    // The C grammar comes from the prefix, not from the build folder.
    EXPECT_TRUE(test::eventually([&] { return !mapped(u"libtree-sitter-c.so"_s).isEmpty(); }));
    EXPECT_EQ(mapped(u"libtree-sitter-c.so"_s), grammars + u"/libtree-sitter-c.so"_s);
    // "return" in the keyword colour, the string in its own (the dark theme is the default).
    const QColor keyword = Theme::syntaxColor(Style::keyword)->dark;
    const QColor string = Theme::syntaxColor(Style::string)->dark;
    QImage screen;
    EXPECT_TRUE(test::eventually([&] {
        screen = screenshot();
        return pixels(screen, keyword) > 20 && pixels(screen, string) > 20;
    })) << pixels(screen, keyword)
        << " keyword and " << pixels(screen, string) << " string pixels";
    EXPECT_TRUE(terminate());
}

} // namespace
} // namespace quon
