/*
 * Drives a PreviewEditor over real files in temporary folders and compares the bytes that end up
 * on disk. The typing tests pair the editor with a text view, send it simulated keys, and run save
 * or reload to the end on the event loop. The editor reaches the view's current text through its
 * liveText hook, so the hook is set before any typing and cleared before the view goes away.
 * Further tests cover what opening refuses, permissions under an unprivileged user, a full disk,
 * overlapping saves, and changes made to the file from outside.
 */
#include "model/preview/PreviewEditor.h"
#include "core/ops/BoundedRead.h"
#include "core/ops/FileOperationError.h"
#include "core/ops/LocalFileWriter.h"
#include "model/preview/TextBytes.h"
#include "support/ArchiveFixtures.h"
#include "support/CoreApplication.h"
#include "support/FileContents.h"
#include "support/PrintQString.h"
#include "support/Shell.h"
#include "support/TempDir.h"
#include "support/TmpfsMount.h"
#include "support/Unprivileged.h"
#include "views/preview/PreviewTextView.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFuture>
#include <QKeyEvent>
#include <QPromise>
#include <QSemaphore>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>
#include <qcoro/qcorotask.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quon;
using namespace Qt::StringLiterals;
using quon::test::TempDir;

namespace {

// Runs a coroutine of the editor to its end on the event loop: its result, or what it failed with thrown.
PreviewEditor::SaveResult finish(QCoro::Task<Outcome<PreviewEditor::SaveResult>> task)
{
    const Outcome<PreviewEditor::SaveResult> outcome = QCoro::waitFor(std::move(task));
    // The failure is checked before the value is dereferenced below. Rethrowing it lets a test use
    // EXPECT_THROW or catch a Failure as if save were a plain call.
    if (!outcome.succeeded())
        std::rethrow_exception(outcome.failure);
    return *outcome.value;
}

// Reads and constructs in one expression: whatever is thrown on the way reaches the caller and no
// editor is left behind, which the tests of refused files rely on.
std::unique_ptr<PreviewEditor> openEditor(const QString& path, bool hex = false)
{
    return std::make_unique<PreviewEditor>(path, path, PreviewEditor::read(path, hex));
}

// An editor shown in the text view that edits it, as the preview pane pairs them.
struct EditedView {
    // Declared before the view, so it exists when the constructor fills the view from it, and is
    // destroyed after the view.
    std::unique_ptr<PreviewEditor> editor;
    PreviewTextView view;

    explicit EditedView(const QString& path) : editor(openEditor(path))
    {
        // The text goes in before textChanged is connected, so filling the view does not reach the
        // editor as an edit.
        view.setText(editor->text());
        view.setEditable(true, editor->crlf());
        // The editor gets a pointer to the view's own text, not a copy, so the hook is good only
        // while the view lives.
        editor->liveText = [this] { return &view.edited(); };
        QObject::connect(&view, &QPlainTextEdit::textChanged, [this] { editor->textChanged(); });
        view.resize(400, 300);
        view.show();
    }
    ~EditedView()
    {
        // Members go in reverse order, so the view dies first. With the hook cleared and the
        // signals cut, the editor can't follow a pointer into a dead view, and a late change in
        // the view can't call the editor.
        editor->liveText = nullptr;
        view.disconnect();
    }

    // Types at the start of the second line (the first line when there is one).
    void typeOnSecondLine(const QString& typed, int key = 0)
    {
        // A new cursor stands at position 0, and NextBlock leaves it there when the document has a
        // single block. That is how the empty file gets its character.
        QTextCursor cursor(view.document());
        cursor.movePosition(QTextCursor::NextBlock);
        view.setTextCursor(cursor);
        // A nonzero key is sent instead of the text, and typed is then ignored.
        if (key)
            QTest::keyClick(&view, Qt::Key(key));
        else
            QTest::keyClicks(&view, typed);
    }
};

// The name becomes part of the test's name, so it must be unique and alphanumeric. The flag is
// what the editor should report for the file as a whole: the mixed file holds one \r\n and still
// expects false.
struct FileCase {
    const char* name;
    QByteArray bytes;
    bool crlf;
};

// One character typed and saved changes only the bytes of that character.
class TypedAndSaved : public testing::TestWithParam<FileCase> { };

TEST_P(TypedAndSaved, OnlyTheTypedBytesDiffer)
{
    TempDir dir;
    const QString path = dir.write(u"file"_s, GetParam().bytes);
    EditedView edited(path);
    EXPECT_EQ(edited.editor->mode(), PreviewEditor::Mode::text);
    EXPECT_EQ(edited.editor->crlf(), GetParam().crlf);
    EXPECT_FALSE(edited.editor->isDirty());
    edited.typeOnSecondLine(u"X"_s);
    EXPECT_TRUE(edited.editor->isDirty());
    EXPECT_EQ(finish(edited.editor->save(false)), PreviewEditor::SaveResult::saved);
    EXPECT_FALSE(edited.editor->isDirty());
    // The expectation, made apart from the program: "X" after the first line break.
    const QString expected = dir.file(u"expected"_s);
    // The pattern tries \r\n before a lone \r, so a pair counts as one break: in "one\r\ntwo" the
    // match ends at 5 and X lands before "two". With no break the offset is 0, which agrees with
    // typeOnSecondLine.
    test::python(u"import re, sys\n"
                 "data = open(sys.argv[1], 'rb').read()\n"
                 "m = re.search(rb'\\r\\n|\\r|\\n', data)\n"
                 "i = m.end() if m else 0\n"
                 "open(sys.argv[2], 'wb').write(data[:i] + b'X' + data[i:])\n"_s,
        {dir.write(u"original"_s, GetParam().bytes), expected});
    EXPECT_EQ(test::fileContents(path), test::fileContents(expected));
}

// The literals are split where a hex escape would otherwise swallow the next letter, as in \xBF
// followed by the f of "first". The mixed file passes its length because it contains a NUL, at
// which a plain conversion would stop. It also holds a no-break space and the U+2028 and U+2029
// separators, which Qt's toPlainText replaces with ordinary spaces and newlines, so a save made
// from that text would change bytes nobody typed.
INSTANTIATE_TEST_SUITE_P(Files, TypedAndSaved,
    testing::Values(FileCase {"utf8", "h\xC3\xA9llo\nw\xC3\xB6rld\n", false},
        FileCase {"bom",
            "\xEF\xBB\xBF"
            "first\nsecond\n",
            false},
        FileCase {"crlf", "one\r\ntwo\r\nthree\r\n", true},
        FileCase {"mixed",
            QByteArray("a\xC2\xA0"
                       "b\r\nc\rd\ne\xE2\x80\xA8"
                       "f\xE2\x80\xA9g\0h\n",
                20),
            false},
        FileCase {"latin1", "caf\xE9\nna\xEFve\n", false}, FileCase {"empty", "", false}),
    [](const testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

TEST(PreviewEditor, ATypedBreakFollowsTheFileAndLatin1RefusesWhatItCannotHold)
{
    TempDir dir;
    const QString crlf = dir.write(u"crlf.txt"_s, "one\r\ntwo\r\n");
    EditedView edited(crlf);
    edited.typeOnSecondLine({}, Qt::Key_Return);
    // Return in front of "two" adds \r\n, not a lone \n, because the view was told that the file
    // uses CRLF.
    EXPECT_EQ(edited.editor->contents(), "one\r\n\r\ntwo\r\n");

    const QString latin = dir.write(u"latin.txt"_s, "caf\xE9\n");
    EditedView euro(latin);
    EXPECT_EQ(euro.editor->encoding(), QStringConverter::Latin1);
    // The key event is built by hand because QTest::keyClicks sends its characters as Latin-1,
    // which has no euro sign. The key code stays 0 and only the text counts.
    QKeyEvent euroKey(QEvent::KeyPress, 0, Qt::NoModifier, u"€"_s);
    QApplication::sendEvent(&euro.view, &euroKey);
    try {
        finish(euro.editor->save(false));
        ADD_FAILURE() << "saved a text Latin-1 cannot hold";
    } catch (const PreviewEditor::Failure& failure) {
        EXPECT_EQ(failure.kind(), PreviewEditor::Failure::Kind::unwritable);
        EXPECT_EQ(failure.description(), u"Some of the text can't be written as Latin-1, the file's encoding."_s);
    }
    // A refused save leaves the file's bytes alone, keeps the edit, and ends the saving state, so
    // another save can follow.
    EXPECT_EQ(test::fileContents(latin), "caf\xE9\n");
    EXPECT_TRUE(euro.editor->isDirty());
    EXPECT_FALSE(euro.editor->isSaving());

    // Typing a character and deleting it again leaves the buffer clean.
    QTest::keyClick(&euro.view, Qt::Key_Backspace);
    EXPECT_FALSE(euro.editor->isDirty());
}

TEST(PreviewEditor, OpeningKeepsToTheLimitsAndReadsOnlyRegularFiles)
{
    TempDir dir;
    const QString whole = dir.write(u"whole.txt"_s);
    // The limit is inclusive: a file of exactly that size opens. Growing it with truncate fills it
    // with zero bytes without writing them.
    ASSERT_EQ(::truncate(whole.toUtf8().constData(), PreviewEditor::limit), 0);
    EXPECT_EQ(openEditor(whole, true)->bytes().size(), PreviewEditor::limit);
    const QString sparse = dir.write(u"sparse.bin"_s);
    // The 2ll keeps the product in 64 bits; as int, 2 * 1024 * 1024 * 1024 would be one more than
    // the largest value. The file is sparse, so it takes almost no disk space.
    ASSERT_EQ(::truncate(sparse.toUtf8().constData(), 2ll * 1024 * 1024 * 1024), 0);
    try {
        openEditor(sparse);
        ADD_FAILURE() << "opened a file over the limit";
    } catch (const PreviewEditor::Failure& failure) {
        EXPECT_EQ(failure.kind(), PreviewEditor::Failure::Kind::tooLarge);
        EXPECT_EQ(failure.description(), u"Files over 32.0 MB can't be edited in the preview."_s);
    }

    // Links to a FIFO, a device and a folder are refused without a read that would never end.
    ASSERT_EQ(::mkfifo(dir.file(u"fifo"_s).toUtf8().constData(), 0600), 0);
    // Each target is reached through a symbolic link, so the check has to judge the target and not
    // the link. Merely opening a FIFO for reading blocks until a writer appears.
    for (const auto& [link, target] : {std::pair {u"to-fifo"_s, dir.file(u"fifo"_s)},
             std::pair {u"to-zero"_s, u"/dev/zero"_s}, std::pair {u"to-folder"_s, dir.path()}}) {
        ASSERT_TRUE(QFile::link(target, dir.file(link)));
        try {
            openEditor(dir.file(link));
            ADD_FAILURE() << link.toStdString();
        } catch (const PreviewEditor::Failure& failure) {
            EXPECT_EQ(failure.kind(), PreviewEditor::Failure::Kind::notRegular) << link.toStdString();
        }
    }

    // A line too long for text opens as hex; a file that is not text opens as hex, not as text.
    const QString longLine = dir.write(u"long.txt"_s, QByteArray(20001, 'a'));
    // The boundary lies between 20,000 and 20,001 characters in a line. Asking for hex opens the
    // same file that is refused as text.
    EXPECT_THROW(openEditor(longLine), PreviewEditor::Failure);
    EXPECT_EQ(openEditor(longLine, true)->mode(), PreviewEditor::Mode::hex);
    EXPECT_EQ(openEditor(dir.write(u"line.txt"_s, QByteArray(20000, 'a')))->mode(), PreviewEditor::Mode::text);
    // The length is passed because the first byte is NUL. Hex was not asked for here; the editor
    // picks it from the content.
    const auto binary = openEditor(dir.write(u"binary"_s, QByteArray("\x00\x01\x02\xff", 4)));
    EXPECT_EQ(binary->mode(), PreviewEditor::Mode::hex);
    EXPECT_FALSE(binary->readsAsText());
}

TEST(PreviewEditor, AsAnUnprivilegedUserLockedFilesStayWholeAndAnOwnFileTakesATextInSlices)
{
    // Giving files to another user and then running as that user takes root.
    if (!test::isRoot())
        GTEST_SKIP() << "the unprivileged user is needed";
    TempDir dir;
    const QString secret = dir.write(u"secret.txt"_s, "secret\n");
    ASSERT_EQ(::chmod(secret.toUtf8().constData(), 0600), 0);
    const QString locked = dir.mkdir(u"locked"_s);
    // Others may read this file, but they can neither write to it nor put a new file in its place,
    // since the folder is closed to writing too.
    const QString kept = dir.write(u"locked/kept.txt"_s, "kept\n");
    ASSERT_EQ(::chmod(kept.toUtf8().constData(), 0444), 0);
    ASSERT_EQ(::chmod(locked.toUtf8().constData(), 0555), 0);
    // The temporary folder has to be passable for other users, or every path below it would fail
    // and the refusals would prove nothing about the files themselves.
    ASSERT_EQ(::chmod(dir.path().toUtf8().constData(), 0755), 0);
    // The user's own file in a folder of their own, which a long text reaches a slice at a time.
    const QString own = dir.mkdir(u"own"_s);
    const QString mine = dir.write(u"own/mine.txt"_s, "old\n");
    ASSERT_EQ(::chmod(mine.toUtf8().constData(), 0640), 0);
    // 65534 is the owner that the check of st_uid below expects to find again after the write.
    ASSERT_EQ(::chown(own.toUtf8().constData(), 65534, 65534), 0);
    ASSERT_EQ(::chown(mine.toUtf8().constData(), 65534, 65534), 0);
    // 3 << 20 is 3,145,728 characters; with é and the newline there are 3,145,730 UTF-16 units but
    // 3,145,731 UTF-8 bytes, as é takes two. A size counted in characters would be one short.
    const QString text = QString(3 << 20, u'x') + u"\u00e9\n"_s;
    // Shared, because both callbacks below use it and it must live as long as either of them.
    const auto sliced = std::make_shared<TextBytes>(EditedText::Units::of(text), QStringConverter::Utf8, false);
    const LocalFileWriter::Contents slices(
        [sliced](const LocalFileWriter::Contents::Sink& sink) { sliced->pieces(sink); },
        [sliced] { return sliced->size(); });
    // The returned number tells where the run stopped: 1 if the secret could be read, 2 if a write
    // to the locked file went through, 3 if mode or owner changed, 4 if the bytes differ, 0 if all
    // held.
    const int status = test::runUnprivileged([&] {
        try {
            PreviewEditor::read(secret, false);
            return 1;
        } catch (const FileOperationError&) {
        }
        // Contents held whole and contents delivered in slices must both be refused.
        for (const LocalFileWriter::Contents& contents : {LocalFileWriter::Contents("changed\n"), slices}) {
            try {
                BoundedRead::file(kept, PreviewEditor::limit);
                LocalFileWriter::write(contents, kept);
                return 2;
            } catch (const FileOperationError&) {
            }
        }
        LocalFileWriter::write(slices, mine);
        struct stat st { };
        // The mask drops the file type bits and leaves the permissions, so the write must have
        // kept 0640 and the owner.
        if (::lstat(mine.toUtf8().constData(), &st) != 0 || (st.st_mode & 0777) != 0640 || st.st_uid != 65534)
            return 3;
        return test::fileContents(mine) == text.toUtf8() ? 0 : 4;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(test::fileContents(kept), "kept\n");
    // Hidden entries are listed too, so a temporary file left beside the target would show up.
    EXPECT_EQ(QDir(own).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList {u"mine.txt"_s});
}

TEST(PreviewEditor, AFullDiskFailsTheSaveAndKeepsTheFileAndTheBuffer)
{
    test::TmpfsMount disk("tmpfs", "size=256k");
    ASSERT_TRUE(disk.mounted()) << disk.error().toStdString();
    const QString path = disk.file(u"notes.txt"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("notes\n");
    file.close();
    EditedView edited(path);
    // The disk is filled only after the file is written and opened, so the save is the first step
    // to run out of space.
    disk.fill();
    // The edit lives in memory alone: 65,536 characters in front of the 6 already there, far more
    // than the file held.
    edited.view.insertPlainText(QString(64 * 1024, u'y'));
    EXPECT_THROW(finish(edited.editor->save(false)), FileOperationError);
    EXPECT_EQ(test::fileContents(path), "notes\n");
    EXPECT_TRUE(edited.editor->isDirty());
    EXPECT_FALSE(edited.editor->isSaving());
}

TEST(PreviewEditor, APipePutInTheFilesPlaceFailsSaveAnywayInsteadOfHangingIt)
{
    TempDir dir;
    const QString path = dir.write(u"notes.txt"_s, "notes\n");
    EditedView edited(path);
    QTest::keyClicks(&edited.view, u"mine "_s);
    ASSERT_EQ(::unlink(path.toUtf8().constData()), 0);
    ASSERT_EQ(::mkfifo(path.toUtf8().constData(), 0600), 0);
    EXPECT_EQ(finish(edited.editor->save(false)), PreviewEditor::SaveResult::conflict);
    // Forcing the save skips the conflict but still must not open the pipe for writing, which
    // would block for want of a reader.
    EXPECT_THROW(finish(edited.editor->save(true)), FileOperationError);
    struct stat st { };
    // lstat looks at the entry without opening it, since reading a FIFO here would hang the test.
    // Finding the pipe still there shows that the save did not replace it.
    ASSERT_EQ(::lstat(path.toUtf8().constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_TRUE(edited.editor->isDirty());
    EXPECT_FALSE(edited.editor->isSaving());
}

TEST(PreviewEditor, ASaveDuringASaveWaitsAndWritesWhatTheFirstDidNot)
{
    TempDir dir;
    const QString path = dir.write(u"notes.txt"_s, "start\n");
    EditedView edited(path);
    // Starts with no permits, so the first write blocks until the test releases it.
    auto gate = std::make_shared<QSemaphore>();
    QList<QByteArray> writes; // by one worker at a time, read when both saves are done
    const auto plain = edited.editor->writer;
    edited.editor->writer = [&, gate, plain](const LocalFileWriter::Contents& contents, const QString& target) {
        gate->acquire();
        // The bytes are taken after the gate opens, when B has already been typed. A first save
        // that followed the live text would show up here as "Astart\nB".
        writes.append(contents.all());
        plain(contents, target);
    };
    QTest::keyClicks(&edited.view, u"A"_s);
    auto first = edited.editor->save(false);
    EXPECT_TRUE(edited.editor->isSaving());
    // Typed elsewhere while the first save holds the text, which moves the units it
    // shares: the first save writes the text as it was.
    edited.view.moveCursor(QTextCursor::End);
    QTest::keyClicks(&edited.view, u"B"_s);
    auto second = edited.editor->save(false);
    // One permit for each of the two writes; with a single one the second save would never end.
    gate->release(2);
    EXPECT_EQ(finish(std::move(first)), PreviewEditor::SaveResult::saved);
    EXPECT_EQ(finish(std::move(second)), PreviewEditor::SaveResult::saved);
    EXPECT_EQ(writes, QList<QByteArray>({"Astart\n", "Astart\nB"}));
    EXPECT_EQ(test::fileContents(path), "Astart\nB");
    EXPECT_FALSE(edited.editor->isDirty());
}

TEST(PreviewEditor, TheWatchReloadsACleanBufferAndMarksADirtyOne)
{
    TempDir dir;
    const QString path = dir.write(u"notes.txt"_s, "one\n");
    EditedView edited(path);
    // Does the view's share of a reload: it shows the editor's new text and hands over the hook
    // again.
    QObject::connect(edited.editor.get(), &PreviewEditor::reloaded, &edited.view, [&] {
        edited.view.setText(edited.editor->text());
        edited.editor->liveText = [&] { return &edited.view.edited(); };
    });
    // The shell writes from another process, so the editor can learn of the change only by
    // watching the file.
    ASSERT_EQ(test::shell(u"printf 'two\\n' > "_s + test::shellQuote(path)).status, 0);
    ASSERT_TRUE(test::turnedUntil([&] { return edited.editor->generation() == 1; }, std::chrono::milliseconds(5000)));
    EXPECT_EQ(edited.view.text(), u"two\n"_s);
    EXPECT_FALSE(edited.editor->isDirty());

    QTest::keyClicks(&edited.view, u"my "_s);
    ASSERT_EQ(test::shell(u"printf 'three\\n' > "_s + test::shellQuote(path)).status, 0);
    ASSERT_TRUE(test::turnedUntil([&] { return edited.editor->changedOnDisk(); }, std::chrono::milliseconds(5000)));
    // The unsaved typing holds the reload back: the generation stays at 1 and only the mark is
    // set.
    EXPECT_EQ(edited.editor->generation(), 1);
    // With false, a file changed on disk stops the save and keeps its new content; with true, the
    // buffer is written over it.
    EXPECT_EQ(finish(edited.editor->save(false)), PreviewEditor::SaveResult::conflict);
    EXPECT_EQ(test::fileContents(path), "three\n");
    EXPECT_EQ(finish(edited.editor->save(true)), PreviewEditor::SaveResult::saved);
    EXPECT_EQ(test::fileContents(path), "my two\n");

    // A file that no longer reads as UTF-8 is not taken in: the buffer stays, nothing is made up.
    ASSERT_EQ(test::shell(u"printf 'bad \\377\\n' > "_s + test::shellQuote(path)).status, 0);
    ASSERT_TRUE(test::turnedUntil([&] { return edited.editor->changedOnDisk(); }, std::chrono::milliseconds(5000)));
    // The octal escape \377 is the byte 0xFF, which never occurs in valid UTF-8. The explicit
    // reload hands its failure back in the outcome, and the text and the generation stay as they
    // were.
    const Outcome<void> reloaded = QCoro::waitFor(edited.editor->reload());
    ASSERT_FALSE(reloaded.succeeded());
    try {
        std::rethrow_exception(reloaded.failure);
    } catch (const PreviewEditor::Failure& failure) {
        EXPECT_EQ(failure.description(), u"The file no longer reads as UTF-8; HEX can edit it."_s);
    }
    EXPECT_EQ(edited.editor->text(), u"my two\n"_s);
    EXPECT_EQ(edited.editor->generation(), 1);
}

} // namespace
