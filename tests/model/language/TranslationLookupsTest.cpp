// The program finds its translations where lupdate files them: with every text of
// the German catalogue translated as itself behind a mark, the texts of code that
// names its context itself (a namespace's tr(), a helper outside a QObject, the
// command table's macros) come out marked. A text looked up under another context
// than lupdate's, or never given to lupdate, stays English.
#include "CatalogueFile.h"
#include "core/archive/ArchiveError.h"
#include "model/base/EntryCounts.h"
#include "model/base/ErrorText.h"
#include "model/git/GitAction.h"
#include "model/git/GitRun.h"
#include "model/keys/KeyAction.h"
#include "model/language/Translations.h"
#include "model/preview/PreviewEditor.h"
#include "model/settings/FileTableColumns.h"
#include "model/update/Alert.h"
#include "model/update/UpdateError.h"
#include "support/PrintQString.h"
#include "support/SourceTree.h"
#include "support/TempDir.h"

#include <QFile>
#include <gtest/gtest.h>

namespace quon {
namespace {

using namespace Qt::StringLiterals;

const QString mark = u"‹de›"_s;

class TranslationLookups : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder = std::make_unique<test::TempDir>();
        QFile german(test::sourceTreeFile(u"translations/quondeck_de.ts"_s));
        ASSERT_TRUE(german.open(QIODevice::ReadOnly));
        std::optional<test::CatalogueFile> marked = test::CatalogueFile::parse(german.readAll());
        ASSERT_TRUE(marked);
        for (test::CatalogueMessage& message : marked->messages) {
            message.unfinished = false;
            message.forms = QStringList(message.plural ? 2 : 1, mark + message.source);
        }
        ASSERT_TRUE(folder->write(u"quondeck_de.ts"_s, marked->toXml()).size());
        ASSERT_TRUE(test::compileCatalogue(folder->file(u"quondeck_de.ts"_s), folder->file(u"quondeck_de.qm"_s)));
        ASSERT_TRUE(test::compileCatalogue(
            test::sourceTreeFile(u"translations/quondeck_en.ts"_s), folder->file(u"quondeck_en.qm"_s)));
        ASSERT_EQ(Translations::install(u"de"_s, {folder->path(), folder->path()}), u"de"_s);
    }

    static void TearDownTestSuite()
    {
        Translations::install();
        folder.reset();
    }

    static inline std::unique_ptr<test::TempDir> folder;
};

TEST_F(TranslationLookups, TextsOfEveryKindOfContextComeOutTranslated)
{
    const FileEntry file = FileEntry::withoutStatus(u"a.txt"_s, FileEntry::Kind::file);
    const struct {
        const char* where;
        QString text;
    } texts[] = {
        {"a namespace's tr()", ErrorText::describe(std::make_exception_ptr(42))},
        {"a namespace's tr(), another folder", GitActions::title(GitAction::pull)},
        {"a struct's declared tr()", GitRun::couldNotRun(u"git"_s, u"gone"_s)},
        {"an error's declared tr()", ArchiveError::entryNotFound(u"a"_s).description()},
        {"an error in a namespace", UpdateCheck::UpdateError(UpdateCheck::UpdateError::Kind::timedOut, {}).userText()},
        {"an aggregate's declared tr()", UpdateCheck::Alert::failure(u"r"_s).message},
        {"a static member of an aggregate", EntryCounts::of({file}).text},
        {"a helper outside the QObject it speaks for",
            PreviewEditor::Failure(PreviewEditor::Failure::Kind::notRegular).description()},
        {"a disambiguated column title", FileTableColumns::columns().first().title},
        {"a command's name from the command table", KeyAction::byID().value(u"ui.preview"_s)->title()},
    };
    for (const auto& each : texts)
        EXPECT_TRUE(each.text.startsWith(mark)) << each.where << ": " << each.text.toStdString();
}

} // namespace
} // namespace quon
