/*
 * Tests a tree view that shows structured text files as expandable rows of keys and values. A
 * small host puts the view in a pane, gives it a path, a language and a font size, and pumps
 * events until the rows from the background parse arrive. Content that cannot be read still
 * produces one row with a message, so the same wait ends for good and bad files alike. The tests
 * compare the visible rows as text, then check reading limits, the stopping of a superseded parse,
 * zooming and the context menu. Thread names, processor time and inotify serve to observe work
 * that the rows do not show.
 */
#include "views/preview/DataTreeView.h"

#include "model/preview/DataTreeModel.h"
#include "model/settings/Theme.h"
#include "syntax/DataTree.h"
#include "widgets/PaneEnvironment.h"

#include "support/Eventually.h"
#include "support/PrintQString.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"
#include "support/ViewInput.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>
#include <cmath>
#include <ctime>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace quon {
namespace {

using Kind = DataNode::Kind;

// The preview pane's stand-in: a pane background for the view and a size to draw at.
struct TreeHost {
    // Declared before the view because the view's constructor takes it as parent. The pane then
    // owns the view and deletes it, so the raw pointer below needs no cleanup.
    QWidget pane;
    DataTreeView* view;

    explicit TreeHost(const std::optional<QColor>& background = std::nullopt) : view(new DataTreeView(&pane))
    {
        PaneEnvironment::setPaneBackground(&pane, background);
        (new QVBoxLayout(&pane))->addWidget(view);
        pane.layout()->setContentsMargins(0, 0, 0, 0);
        pane.resize(640, 300);
    }

    void show(const QString& path, const QString& language, std::optional<double> fontSize = std::nullopt)
    {
        // Leaves the zoom callback unset; the zoom test calls setFields itself to supply one.
        view->setFields({path, language, fontSize});
    }

    // Returns false on a timeout, so callers assert on it before they touch any row.
    bool shows(const QString& path, const QString& language, std::optional<double> fontSize = std::nullopt)
    {
        show(path, language, fontSize);
        return loaded();
    }

    bool loaded()
    {
        // The rows come from another thread and reach the model through the event loop, so each
        // poll has to process events. A new path empties the model at once, which keeps old rows
        // from ending this wait early.
        return test::eventually([this] {
            QCoreApplication::processEvents();
            return view->model()->rowCount() > 0;
        });
    }

    // The rows as shown: two spaces per level, key, " | ", value.
    QStringList rows() const
    {
        QStringList lines;
        const QAbstractItemModel* model = view->model();
        // indexBelow steps through the rows as displayed and skips the children of closed
        // containers, so the result shows the expansion state as well as the data.
        for (QModelIndex row = model->index(0, 0); row.isValid(); row = view->indexBelow(row)) {
            int level = 0;
            for (QModelIndex up = row.parent(); up.isValid(); up = up.parent())
                ++level;
            lines << QString(level * 2, u' ') + row.data().toString() + u" | "
                    + row.siblingAtColumn(DataTreeModel::valueColumn).data().toString();
        }
        return lines;
    }

    // Counts displayed rows from 0 at the first root, so the number of a given node shifts when
    // something above it opens or closes. Going past the last row gives an invalid index.
    QModelIndex row(int visible) const
    {
        QModelIndex row = view->model()->index(0, 0);
        for (int i = 0; i < visible; ++i)
            row = view->indexBelow(row);
        return row;
    }
};

// Resolves the theme's colour against the widget's own palette, so the expected value follows the
// colours the view is using.
QColor colour(Style style, const QWidget* widget)
{
    return Theme::syntaxColor(style)->resolve(widget->palette());
}

TEST(DataTreeView, ShowsKeysValuesAndSizes)
{
    test::TempDir dir;
    // A file with several YAML documents gets one numbered root for each, and an alias stays as
    // written instead of being replaced by its target. In the XML case four rows sit under a, yet
    // its value is <2>: the elements b and c count, while the attribute and the text do not. A
    // line break inside a value is drawn as a symbol so that the row stays one line high.
    const struct {
        const char* name;
        const char* language;
        const char* content;
        const char* rows;
    } cases[] = {
        // Roots and their containers open; deeper rows closed.
        {"x.json", "json", R"({"a": [1, {"b": null}]})",
            " | { 1 key }\n  a | [ 2 items ]\n    [0] | 1\n    [1] | { 1 key }"},
        {"x.yaml", "yaml", "a: {b: 1}\nc: true\n---\n- *x\n- [1, 2]\n",
            "Document 1 | { 2 keys }\n  a | { 1 key }\n    b | 1\n  c | true\nDocument 2 | [ 2 items ]\n"
            "  [0] | *x\n  [1] | [ 2 items ]\n    [0] | 1\n    [1] | 2"},
        {"x.xml", "xml", R"(<a x="1">hi<b/><c><d/><d/></c></a>)",
            "a | <2>\n  @x | 1\n  #text | hi\n  b | \n  c | <2>\n    d | \n    d | "},
        {"lines.json", "json", R"(["one\ntwo"])", " | [ 1 item ]\n  [0] | one \u23CE two"},
    };
    for (const auto& c : cases) {
        TreeHost host;
        ASSERT_TRUE(host.shows(dir.write(QString::fromLatin1(c.name), c.content), QString::fromLatin1(c.language)));
        EXPECT_EQ(host.rows().join(u'\n'), QString::fromUtf8(c.rows)) << c.name;
    }

    TreeHost host;
    ASSERT_TRUE(host.shows(dir.write(u"colours.json"_qs, R"({"a": [1, {"b": 2}]})"), u"json"_qs));
    // The visible rows are 0 for the root, 1 for a, 2 for [0] and 3 for [1]. A key that is an
    // array index takes the punctuation colour, a named key the property colour.
    const QModelIndex number = host.row(2).siblingAtColumn(DataTreeModel::valueColumn);
    EXPECT_EQ(number.data(Qt::ForegroundRole).value<QColor>(), colour(Style::number, host.view));
    EXPECT_EQ(host.row(2).data(Qt::ForegroundRole).value<QColor>(), colour(Style::punctuation, host.view));
    EXPECT_EQ(host.row(1).data(Qt::ForegroundRole).value<QColor>(), colour(Style::property, host.view));
    // The object at [1] is two levels below the root and starts closed, but it must still report
    // children so that it can be opened.
    EXPECT_FALSE(host.view->isExpanded(host.row(3)));
    EXPECT_TRUE(host.view->model()->hasChildren(host.row(3)));
}

TEST(DataTreeView, OpensTheContainersUnderARootUnlessTheyHoldTooManyRows)
{
    test::TempDir dir;
    const struct {
        int containers;
        bool opened;
    } cases[] = {{5'000, true}, {5'001, false}};
    // The limit is on the rows that opening would add: 5,000 containers of two rows make 10,000
    // and open, while 5,001 make 10,002 and all stay closed.
    for (const auto& c : cases) {
        // Each container holds two rows.
        const QByteArray pairs = "[1, 2]," + QByteArray("[1, 2],").repeated(c.containers - 1);
        TreeHost host;
        // Every pair ends in a comma, so the last one is chopped off before the closing bracket to
        // keep the JSON valid.
        ASSERT_TRUE(host.shows(dir.write(u"pairs.json"_qs, '[' + pairs.chopped(1) + ']'), u"json"_qs));
        EXPECT_TRUE(host.view->isExpanded(host.row(0)));
        EXPECT_EQ(host.view->isExpanded(host.row(1)), c.opened) << c.containers;
        // Finds the second container. With the first one open its two values take rows 2 and 3, so
        // the second is at row 4; with it closed the second follows directly at row 2.
        EXPECT_EQ(host.view->isExpanded(host.row(c.opened ? 4 : 2)), c.opened) << c.containers;
    }
}

TEST(DataTreeView, CountsChildrenInTheLocalesDigits)
{
    // A default-constructed QLocale is a copy of the current default, which is put back at the
    // end.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Asks the model for the text of a node directly, with no file or view. The children are
    // default-constructed, as only their number matters for the label.
    const auto sized = [](Kind kind, qsizetype count) {
        return DataTreeModel::value(DataNode {std::nullopt, std::nullopt, kind, QList<DataNode>(count)}).text;
    };
    EXPECT_EQ(sized(Kind::object, 0), u"{ 0 keys }"_qs);
    EXPECT_EQ(sized(Kind::object, 1), u"{ 1 key }"_qs);
    EXPECT_EQ(sized(Kind::array, 1), u"[ 1 item ]"_qs);
    EXPECT_EQ(sized(Kind::array, 1'234), u"[ 1,234 items ]"_qs);
    QLocale::setDefault(before);
}

TEST(DataTreeView, ShowsLongValuesWholeInTheirToolTip)
{
    test::TempDir dir;
    const QString longText = QString(70, u'x') + u"\nend"_qs;
    TreeHost host;
    // The raw string holds a backslash and an n, which the JSON parser turns into a real line
    // break, so the tooltip is compared with the decoded value.
    ASSERT_TRUE(host.shows(
        dir.write(u"x.json"_qs, R"({"long": ")" + QString(70, u'x').toUtf8() + R"(\nend", "short": "a\nb"})"),
        u"json"_qs));
    const auto tip
        = [&](int row) { return host.row(row).siblingAtColumn(DataTreeModel::valueColumn).data(Qt::ToolTipRole); };
    EXPECT_EQ(tip(1).toString(), longText);
    // The short value contains a line break too, so a break alone does not earn a tooltip; keys
    // get none either.
    EXPECT_FALSE(tip(2).isValid());
    EXPECT_FALSE(host.row(1).data(Qt::ToolTipRole).isValid());
}

TEST(DataTreeView, ShowsOneMessageRowWhenNothingReads)
{
    test::TempDir dir;
    const QString fifo = dir.file(u"fifo.json"_qs);
    // If the pipe could not be made, its case would silently become a second test of a missing
    // file.
    ASSERT_EQ(::mkfifo(fifo.toUtf8().constData(), 0600), 0);
    // Opening a pipe for reading normally blocks until a writer comes, and none ever does here, so
    // that case also shows that the view does not hang. The PNG bytes contain zeros, so their
    // length of 16 is passed explicitly; as a C string they would end at the first zero.
    const struct {
        QString path;
        const char* language;
        const char* message;
    } cases[] = {
        {dir.write(u"empty.json"_qs), "json", "Nothing in this file reads as JSON."},
        {dir.file(u"vanished.json"_qs), "json", "Nothing in this file reads as JSON."},
        {fifo, "json", "Nothing in this file reads as JSON."},
        {dir.mkdir(u"folder.yaml"_qs), "yaml", "Nothing in this file reads as YAML."},
        {dir.write(u"x.png"_qs, QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)), "xml",
            "Nothing in this file reads as XML."},
        {dir.write(u"a.toml"_qs, "a = 1"), "toml", "Nothing in this file reads as TOML."},
    };
    for (const auto& c : cases) {
        TreeHost host;
        ASSERT_TRUE(host.shows(c.path, QString::fromLatin1(c.language))) << c.path.toStdString();
        EXPECT_EQ(host.rows(), QStringList {u"#text | "_qs + QString::fromUtf8(c.message)}) << c.path.toStdString();
        EXPECT_EQ(host.row(0).data(Qt::ForegroundRole).value<QColor>(), colour(Style::comment, host.view));
    }
}

TEST(DataTreeView, ReadsOnlyTheFirstSixteenMebibytes)
{
    test::TempDir dir;
    // One object of exactly the limit, then a second value that only a longer read sees.
    const QByteArray object = R"({"a": ")" + QByteArray(DataTreeView::readLimit - 9, 'x') + R"("})";
    // The text around the filler is 7 characters before it and 2 after it, hence the 9 subtracted
    // from the limit. The size must match exactly: one byte more would cut off the closing brace,
    // and one less would let the 7 into the read.
    ASSERT_EQ(object.size(), DataTreeView::readLimit);
    TreeHost host;
    ASSERT_TRUE(host.shows(dir.write(u"big.json"_qs, object + "7"), u"json"_qs));
    // Reading the trailing 7 as well would give a second root and a count of 2.
    EXPECT_EQ(host.view->model()->rowCount(), 1);
    EXPECT_EQ(host.rows().first(), u" | { 1 key }"_qs);
}

// Counts the live threads of this process that carry the tree parser's name, as a way to see from
// outside whether a parse is running.
int parseThreads()
{
    int count = 0;
    for (const QString& task : QDir(u"/proc/self/task"_qs).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // A thread may end between the listing and this open. The open then fails and the thread
        // is not counted, which is the right answer.
        QFile comm(u"/proc/self/task/"_qs + task + u"/comm"_qs);
        // The kernel keeps 15 bytes of a thread's name.
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "quondeck.datatr")
            ++count;
    }
    return count;
}

// Milliseconds of processor time of every thread of this process, ended ones included.
qint64 processorTimeUsed()
{
    timespec used {};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    // Whole seconds become milliseconds and the nanoseconds are cut down to them: 1 s and
    // 250,000,000 ns give 1250.
    return qint64(used.tv_sec) * 1000 + used.tv_nsec / 1'000'000;
}

TEST(DataTreeView, StopsTheParseOfAFilePassedOver)
{
    test::TempDir dir;
    const QByteArray element = R"({"k":[1,2.5,true,null,"s"]},)";
    // Repeats the element until the read limit is nearly filled, so the parse lasts long enough to
    // be interrupted. Each copy ends in a comma, and the final 0 gives the last comma an element
    // to precede.
    const QByteArray big = '[' + element.repeated((DataTreeView::readLimit - 2) / element.size()) + "0]";
    TreeHost host;
    host.show(dir.write(u"big.json"_qs, big), u"json"_qs);
    // The second file may be shown only once the first parse is really running; otherwise there
    // would be no thread to stop and the test would prove nothing.
    ASSERT_TRUE(test::eventually([] { return parseThreads() == 1; }));
    const qint64 before = processorTimeUsed();
    host.show(dir.write(u"small.json"_qs, "[1]"), u"json"_qs);
    // The old content is dropped within the call itself, before any event is processed, so
    // loaded() below can only be satisfied by the new file.
    EXPECT_EQ(host.view->model()->rowCount(), 0);
    ASSERT_TRUE(host.loaded());
    EXPECT_EQ(host.rows(), (QStringList {u" | [ 1 item ]"_qs, u"  [0] | 1"_qs}));
    EXPECT_TRUE(test::eventually([] { return parseThreads() == 0; }));
    // The passed-over parse would go on for about a second of processor time
    // (a Debug build); stopped, its thread ends at once and all this takes
    // 100-200 ms. Processor time, unlike the clock, does not grow while a
    // loaded machine keeps the thread waiting.
    EXPECT_LT(processorTimeUsed() - before, 500);
}

// Counts the times a file is opened, through inotify.
class OpenCount {
public:
    // Non-blocking, so that count() can empty the queue and return instead of waiting for the next
    // open. The file must already exist, since the watch is placed on the file itself.
    explicit OpenCount(const QString& path) : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        inotify_add_watch(m_fd, path.toUtf8().constData(), IN_OPEN);
    }
    ~OpenCount() { ::close(m_fd); }

    int count()
    {
        // The kernel writes inotify_event records into this buffer, so it is aligned for them.
        alignas(inotify_event) char buffer[4096];
        ssize_t got;
        // Reads until nothing is queued. Events for a watched file, unlike those for a watched
        // folder, carry no name, so each takes exactly sizeof(inotify_event) bytes and the
        // division gives their number.
        while ((got = ::read(m_fd, buffer, sizeof buffer)) > 0)
            m_count += int(got / sizeof(inotify_event));
        // A running total since construction, not the number since the last call.
        return m_count;
    }

private:
    int m_fd;
    int m_count = 0;
};

TEST(DataTreeView, ChangesTheTextSizeWithoutReadingAgain)
{
    test::TempDir dir;
    const QString file = dir.write(u"x.json"_qs, R"({"a": {"b": {"c": 1}}})");
    // Created after the file is written, so the open done for writing is not counted.
    OpenCount opens(file);
    TreeHost host;
    host.pane.show();
    ASSERT_TRUE(host.shows(file, u"json"_qs, 10));
    // The root and a are open from the start and b is closed. Opening b by hand gives four rows, a
    // state that a reload would lose.
    host.view->expand(host.row(2));
    const int rowsShown = int(host.rows().size());
    EXPECT_EQ(opens.count(), 1);
    for (const double size : {24.0, 8.0}) {
        host.show(file, u"json"_qs, size);
        QCoreApplication::processEvents();
        QFont font = host.row(0).data(Qt::FontRole).value<QFont>();
        EXPECT_EQ(font.pointSizeF(), size);
        const QFontMetricsF metrics(font);
        // The row height has to follow the font in both directions, which is why the sizes go up
        // to 24 and then down to 8. It is the line height rounded up, plus 4 pixels.
        EXPECT_EQ(host.view->visualRect(host.row(1)).height(),
            int(std::ceil(metrics.ascent() + metrics.descent() + metrics.leading())) + 4);
        // The rows keep their expansion.
        EXPECT_EQ(host.rows().size(), rowsShown);
    }
    // Another language for the same path reads nothing either.
    host.show(file, u"yaml"_qs, 8);
    QCoreApplication::processEvents();
    EXPECT_EQ(opens.count(), 1);
}

// Zoom gestures go to the host, whose new size comes back with the next fields.
TEST(DataTreeView, ZoomsThroughItsHostAndOffersTheCopyAndThePaneColour)
{
    test::TempDir dir;
    TreeHost host;
    // The pane needs a kind for this test's menu, whose last entry concerns the pane's background.
    PaneEnvironment::setPaneKind(&host.pane, AppSettings::PaneKind::previewRight);
    DataTreeView::Fields fields {dir.write(u"x.json"_qs, R"({"a": 1})"), u"json"_qs, 12, {}};
    // Plays the host's part: the view only reports the gesture, and the size changes when the
    // fields are set again. A step is added to the current size and any other kind of zoom returns
    // to 12, so the checks below go 12, 13, 14, 12.
    fields.onZoom = [&](const PreviewZoom& zoom) {
        fields.fontSize = zoom.kind == PreviewZoom::Kind::step ? *fields.fontSize + zoom.steps : 12;
        host.view->setFields(fields);
    };
    host.view->setFields(fields);
    host.pane.show();
    ASSERT_TRUE(host.loaded());
    const auto fontSize = [&] { return host.row(1).data(Qt::FontRole).value<QFont>().pointSizeF(); };
    EXPECT_EQ(fontSize(), 12);
    QTest::keyClick(host.view, Qt::Key_Equal, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(fontSize(), 13);
    QWidget* viewport = host.view->viewport();
    test::turnWheel(viewport, 2, Qt::ControlModifier);
    EXPECT_EQ(fontSize(), 14);
    QTest::keyClick(host.view, Qt::Key_0, Qt::MetaModifier);
    EXPECT_EQ(fontSize(), 12);

    QContextMenuEvent click(QContextMenuEvent::Mouse, {5, 5}, viewport->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(viewport, &click);
    // The menu opens without blocking sendEvent, so it can be found here as the active popup. The
    // assertions on it and on its size come first because the lines below dereference its entries.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->actions().size(), 3);
    EXPECT_EQ(menu->actions().first()->text(), u"Copy File"_qs);
    EXPECT_TRUE(menu->actions().at(1)->isSeparator());
    EXPECT_EQ(menu->actions().last()->text(), u"Background Colour"_qs);
    menu->close();
}

TEST(DataTreeView, Screenshots)
{
    test::TempDir dir;
    const struct {
        const char* name;
        const char* language;
        const char* content;
    } files[] = {
        {"nested.json", "json",
            R"({"name": "quondeck", "version": 3, "private": true, "license": null,
                "scripts": {"build": "cmake --build build", "test": "ctest"},
                "keywords": ["files", "panels", {"nested": [1, 2, 3]}],
                "description": "A long description that runs past the value column so that it ends in an ellipsis.\nSecond line."})"},
        {"documents.yaml", "yaml",
            "services:\n  web:\n    image: &img nginx:1.25\n    ports: [\"80:80\", 443]\n  cache:\n    image: *img\n"
            "    restart: always\n---\n- plain\n- |\n  block\n  text\n- ~\n"},
        {"catalog.xml", "xml",
            "<?xml version=\"1.0\"?>\n<catalog xmlns:p=\"urn:p\" lang=\"en\">\n  Shelf <![CDATA[<raw & kept>]]> list\n "
            " <book id=\"1\" p:shelf=\"B\">\n    <title>Dune</title>\n"
            "    <note>before <![CDATA[<raw & kept>]]> after</note>\n  </book>\n  <book id=\"2\"/>\n</catalog>\n"},
        {"nothing.json", "json", ""},
    };
    const struct {
        const char* name;
        QColor background;
    } panes[] = {{"light", QColor(0xfa, 0xf7, 0xee)}, {"dark", QColor(0x1f, 0x24, 0x30)}};
    // Four files on two backgrounds give eight pictures, each from a fresh host. The dot in the
    // file name becomes a hyphen, as in datatree-nested-json-light.
    for (const auto& file : files) {
        const QString path = dir.write(QString::fromLatin1(file.name), file.content);
        for (const auto& pane : panes) {
            TreeHost host(pane.background);
            ASSERT_TRUE(host.shows(path, QString::fromLatin1(file.language)));
            QCoreApplication::processEvents();
            const QString name = u"datatree-"_qs + QString::fromLatin1(file.name).replace(u'.', u'-') + u'-'
                + QString::fromLatin1(pane.name);
            // Grabs the pane and not just the view, so the background set on the pane is in the
            // picture. grab() renders a widget that was never shown.
            EXPECT_TRUE(host.pane.grab().save(test::screenshotPath(name))) << name.toStdString();
        }
    }
}

} // namespace
} // namespace quon
