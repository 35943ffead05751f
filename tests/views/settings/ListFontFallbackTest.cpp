// The list font's fallback on machines with other fonts than this one: each machine is a
// private fontconfig configuration over fonts unpacked from Debian's packages, read by a
// fresh run of this program, so nothing on the system changes.
#include "model/settings/SettingsStore.h"
#include "support/ChildRun.h"
#include "support/GuiApplication.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFontInfo>
#include <QProcess>
#include <QRegularExpression>
#include <cstdio>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Where scripts/install-deps keeps the font packages these cases unpack.
QString packageCache()
{
    return qEnvironmentVariable("XDG_CACHE_HOME", QDir::homePath() + u"/.cache"_s) + u"/quondeck/packages"_s;
}

// Fonts as a machine with these packages has them; `dejaVu` adds fonts-dejavu-core's,
// which scripts/install-deps installs.
class FontMachine {
public:
    FontMachine(const QStringList& packages, bool dejaVu)
    {
        QString body;
        if (dejaVu)
            body += u"  <dir>/usr/share/fonts/truetype/dejavu</dir>\n"_s;
        for (const QString& package : packages) {
            const QString root = m_dir.mkdir(package);
            if (!unpack(package, root))
                return;
            body += u"  <dir>%1/usr/share/fonts</dir>\n"_s.arg(root);
            // The packages' own rules (Hack declares itself monospace).
            for (const QString& rules : {u"/etc/fonts/conf.avail"_s, u"/usr/share/fontconfig/conf.avail"_s})
                body += u"  <include ignore_missing=\"yes\">%1%2</include>\n"_s.arg(root, rules);
        }
        body += u"  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n"_s;
        body += u"  <cachedir>%1</cachedir>\n"_s.arg(m_dir.file(u"cache"_s));
        m_config = m_dir.write(u"fonts.conf"_s,
            "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n<fontconfig>\n"
                + body.toUtf8() + "</fontconfig>\n");
    }

    QString problem() const { return m_problem; }

    // What the list font falls back to for a fresh run of this program on this machine.
    QString fallback() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"FONTCONFIG_FILE"_s, m_config);
        // No user's font settings or folders come in through the system's rules.
        for (const QString& name : {u"HOME"_s, u"XDG_CONFIG_HOME"_s, u"XDG_DATA_HOME"_s})
            environment.insert(name, m_dir.path());
        return quon::test::childReport(u"ListFontFallback.DISABLED_Print"_s, environment, u"fallback"_s);
    }

private:
    bool unpack(const QString& package, const QString& into)
    {
        const QStringList files = QDir(packageCache()).entryList({package + u"_*.deb"_s}, QDir::Files, QDir::Name);
        if (files.isEmpty()) {
            m_problem = package + u" is not in "_s + packageCache() + u": run scripts/install-deps"_s;
            return false;
        }
        QProcess dpkg;
        dpkg.setProcessChannelMode(QProcess::MergedChannels);
        dpkg.start(u"dpkg-deb"_s, {u"-x"_s, packageCache() + u'/' + files.last(), into});
        if (!dpkg.waitForFinished(60000) || dpkg.exitCode() != 0) {
            m_problem = u"dpkg-deb -x "_s + files.last() + u": "_s + QString::fromUtf8(dpkg.readAll());
            return false;
        }
        return true;
    }

    quon::test::TempDir m_dir;
    QString m_config;
    QString m_problem;
};

} // namespace

// Run by the test below in a child on a machine of its own: the fallback's family, face,
// pitch, size and slant.
TEST(ListFontFallback, DISABLED_Print)
{
    quon::test::guiApplication();
    quon::test::SettingsStore store; // "Iosevka-Term-Light" is on none of the machines
    store.settings().setFontSize(15);
    const QFontInfo font(store.settings().listFont());
    std::printf("fallback: %s, %s, %s, %d pt%s\n", qPrintable(font.family()), qPrintable(font.styleName()),
        font.fixedPitch() ? "fixed pitch" : "proportional", font.pointSize(),
        font.style() == QFont::StyleNormal ? "" : ", slanted");
}

// fontconfig's first choice for "monospace" is "Noto Sans Mono" where fonts-noto-mono is
// installed, and it does not mark that family fixed pitch: the lists take the next family that is.
TEST(ListFontFallback, TheFirstFixedPitchFamilyOfFontconfigsOrderInItsLightestUprightFace)
{
    const QStringList common {u"fonts-noto-mono"_s, u"fonts-noto-core"_s, u"fonts-liberation2"_s, u"fonts-hack"_s};
    const struct {
        const char* machine;
        QStringList packages;
        bool dejaVu;
        QString fallback;
    } machines[] = {
        {"bare", {}, true, u"DejaVu Sans Mono, Book, fixed pitch, 15 pt"_s},
        {"with the common font packages", common, true, u"DejaVu Sans Mono, Book, fixed pitch, 15 pt"_s},
        {"with them but without DejaVu", common, false, u"Hack, Regular, fixed pitch, 15 pt"_s},
        {"with only fonts-noto-mono", {u"fonts-noto-mono"_s}, false, u"Noto Mono, Regular, fixed pitch, 15 pt"_s},
    };
    for (const auto& machine : machines) {
        SCOPED_TRACE(machine.machine);
        const FontMachine fonts(machine.packages, machine.dejaVu);
        ASSERT_TRUE(fonts.problem().isEmpty()) << fonts.problem().toStdString();
        EXPECT_EQ(fonts.fallback(), machine.fallback);
    }
}
