/*
 * Drives the image and PDF preset editors with simulated keys and clicks, then compares what the
 * shared settings hold with what the fields, the sample and the command preview show.
 * ImageEditorOn stores one preset, puts its editor on screen and restores the defaults when it
 * goes; the PDF test does this by hand. An editor is given only the settings and an id, so the
 * preset has to be stored before its editor is made. The tests share AppSettings::shared(), so
 * each one has to leave the default presets behind.
 */
#include "PaneInput.h"
#include "model/settings/AppSettings.h"
#include "support/PrintQString.h"
#include "views/settingswindow/CheckedField.h"
#include "views/settingswindow/DetailHeader.h"
#include "views/settingswindow/ImagePresetDetail.h"
#include "views/settingswindow/PDFPresetDetail.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <gtest/gtest.h>

namespace quon {
namespace {

using namespace Qt::StringLiterals;

// One image preset in the store and its editor on screen.
struct ImageEditorOn {
    // `shape` runs after the new id is set and before the preset is stored, so the editor opens on
    // the shaped values. The `preset` member is a copy and does not follow later edits; read
    // stored() for those.
    explicit ImageEditorOn(const std::function<void(ImagePreset&)>& shape = {})
    {
        preset = ImagePreset::defaults().first();
        preset.id = QUuid::createUuid();
        if (shape)
            shape(preset);
        AppSettings::shared().setImagePresets({preset});
        editor = std::make_unique<ImagePresetDetail>(AppSettings::shared(), preset.id);
        editor->resize(600, 500);
        editor->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
    }
    // The body runs before the members are destroyed, so the editor is still alive when its preset
    // leaves the store.
    ~ImageEditorOn() { AppSettings::shared().setImagePresets(ImagePreset::defaults()); }
    // value(0) gives a default-made preset when the list is empty, where first() would assert.
    ImagePreset stored() const { return AppSettings::shared().imagePresets().value(0); }

    ImagePreset preset;
    std::unique_ptr<ImagePresetDetail> editor;
};

// Types `text` over the field's own, or pastes it when keys cannot type it.
void replaceText(QLineEdit& field, const QString& text, bool paste = false)
{
    // Pasting swaps the selected text in one edit, so the editor judges the whole text once.
    // Typing sends Delete and then one key at a time, so the store may take the emptied field and
    // each accepted prefix on the way. With an empty `text` only the Delete counts.
    field.setFocus();
    field.selectAll();
    if (paste) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClick(&field, Qt::Key_Delete);
        QTest::keyClicks(&field, text);
    }
}

// A refused text stays in its field with the reason, and the store keeps the last good value.
TEST(PresetEditor, BadNamesAndSuffixesAreShownWithWhyAndNotStored)
{
    // The cases run in order on one editor and build on each other: the three refused names still
    // expect "&Tab x", which the first case stored.
    ImageEditorOn on;
    ImagePresetDetail& editor = *on.editor;
    // Typed, each key is handed over: the emptied suffix is stored, then "/" is refused.
    struct Case {
        // Also decides which stored member is compared: the name for the name field, the suffix
        // otherwise.
        CheckedField* field;
        QString text;
        bool paste;
        // What the store holds afterwards, which for a refused text is the last value that was
        // accepted.
        QString stored;
        bool refused;
    } const cases[] = {
        {&editor.name(), u"&Tab x"_s, false, u"&Tab x"_s, false},
        {&editor.name(), u"&Tab\tx"_s, true, u"&Tab x"_s, true},
        {&editor.name(), u"one\ntwo"_s, true, u"&Tab x"_s, true},
        {&editor.name(), QString(10000, u'n'), true, u"&Tab x"_s, true},
        {&editor.suffix(), u"_a"_s + QChar(0) + u"b"_s, true, u"_2048"_s, true},
        {&editor.suffix(), u"/../x"_s, false, {}, true},
        {&editor.suffix(), u"_web"_s, false, u"_web"_s, false},
    };
    for (const Case& c : cases) {
        // Cut to 12 characters because one case is 10000 long.
        SCOPED_TRACE(c.text.left(12).toStdString());
        replaceText(c.field->field(), c.text, c.paste);
        EXPECT_EQ(c.field->problem().isVisible(), c.refused) << c.field->problem().text().toStdString();
        EXPECT_EQ(c.field->field().text(), c.text); // nothing typed is lost
        const ImagePreset stored = on.stored();
        EXPECT_EQ(c.field == &editor.name() ? stored.name : stored.suffix, c.stored);
    }
    // The title follows the stored name, so the refused names have left no trace in it.
    EXPECT_EQ(editor.header().title().text(), u"&Tab x"_s);
    EXPECT_EQ(editor.sample().text(), u"photo.png → photo_web.jpg"_s);
    EXPECT_TRUE(editor.command().text().endsWith(u" photo_web.jpg"_s));
    // Emptied, the name shows as Untitled and is stored empty.
    replaceText(editor.name().field(), {});
    EXPECT_TRUE(on.stored().name.isEmpty());
    EXPECT_EQ(editor.header().title().text(), u"Untitled"_s);
    EXPECT_EQ(editor.name().field().placeholderText(), u"Name in the menu"_s);
}

TEST(PresetEditor, SizeFieldsKeepTheirDigitsAndShowWhatIsStored)
{
    // Unlike a name, a size is reduced to its digits instead of refused: "-5" loses its sign and
    // becomes 5, "1e12" loses the "e" and becomes 112.
    ImageEditorOn on;
    ImagePresetDetail& editor = *on.editor;
    struct Case {
        QString typed;
        // nullopt means no width is set. "0" ends there too, as do the Arabic-Indic digits, which
        // are dropped and leave nothing; the field is then empty.
        std::optional<qint64> stored;
        QString shown;
    } const cases[] = {
        {u"12px"_s, 12, u"12"_s},
        {u"-5"_s, 5, u"5"_s},
        {u"0"_s, std::nullopt, {}},
        {u"1 200"_s, 1200, u"1200"_s},
        {u"١٢"_s, std::nullopt, {}},
        {u"1e12"_s, 112, u"112"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        replaceText(editor.width().field(), c.typed, true);
        EXPECT_EQ(on.stored().width, c.stored);
        EXPECT_EQ(editor.width().field().text(), c.shown);
    }
    // Too large for any picture: the key that makes it so is refused, the typed digits kept.
    replaceText(editor.width().field(), u"99999"_s);
    // Typed key by key, 9, 99, 999 and 9999 are each stored; the fifth 9 is refused, so field and
    // store differ here.
    EXPECT_EQ(on.stored().width, 9999);
    EXPECT_EQ(editor.width().field().text(), u"99999"_s);
    EXPECT_TRUE(editor.width().problem().isVisible());

    // An accepted number also takes away the problem left by 99999.
    replaceText(editor.width().field(), u"800"_s);
    replaceText(editor.height().field(), u"600"_s);
    EXPECT_TRUE(editor.width().problem().isHidden());
    EXPECT_EQ(editor.sizeHintText().text(), u"Fits inside 800 × 600, proportions kept."_s);
    EXPECT_TRUE(editor.command().text().contains(u"-resize 800x600"_s));
}

TEST(PresetEditor, TheResolutionTakesOnlyAWholeNumberWhenTypingEnds)
{
    // Here the check waits for Return. Typing "1000000000000" passes through 1, 10 and 100, and if
    // any of those were stored the 72 expected below would be lost.
    ImageEditorOn on;
    CheckedField& dpi = on.editor->dpi();
    EXPECT_EQ(dpi.field().text(), u"72"_s);
    for (const QString& bad : {u"1e12"_s, u"1000000000000"_s, u"0"_s, u"7.5"_s, QString()}) {
        replaceText(dpi.field(), bad);
        QTest::keyClick(&dpi.field(), Qt::Key_Return);
        EXPECT_EQ(on.stored().dpi, 72) << bad.toStdString();
        EXPECT_TRUE(dpi.problem().isVisible()) << bad.toStdString();
        // The refused text stays as typed, even when it is empty, so it can be corrected in place.
        EXPECT_EQ(dpi.field().text(), bad);
    }
    // An accepted number is written back in plain form: "0150" is stored as 150 and the field then
    // reads "150".
    replaceText(dpi.field(), u"0150"_s);
    QTest::keyClick(&dpi.field(), Qt::Key_Return);
    EXPECT_EQ(on.stored().dpi, 150);
    EXPECT_TRUE(dpi.problem().isHidden());
    EXPECT_EQ(dpi.field().text(), u"150"_s);
    EXPECT_TRUE(on.editor->command().text().contains(u"-density 150"_s));
}

TEST(PresetEditor, QualityIsOnlyEverAStepOfTheSlider)
{
    // Starting without a quality covers both directions: ticking the box has to bring the slider
    // and a value of 85, unticking has to take the value away again.
    ImageEditorOn on([](ImagePreset& p) { p.quality.reset(); });
    ImagePresetDetail& editor = *on.editor;
    EXPECT_TRUE(editor.quality().isHidden());
    EXPECT_FALSE(editor.command().text().contains(u"-quality"_s));
    test::tick(editor.qualityOn());
    EXPECT_EQ(on.stored().quality, 85);
    EXPECT_TRUE(editor.quality().isVisible());
    EXPECT_EQ(editor.quality().value(), 85);
    EXPECT_EQ(editor.qualityText().text(), u"85"_s);
    // Typed at the slider, a number is no step; its ends are 1 and 100.
    editor.quality().setFocus();
    // The slider has focus but ignores these characters, so the value stays at 85.
    QTest::keyClicks(&editor.quality(), u"1e12"_s);
    EXPECT_EQ(on.stored().quality, 85);
    QTest::keyClick(&editor.quality(), Qt::Key_End);
    EXPECT_EQ(on.stored().quality, 100);
    QTest::keyClick(&editor.quality(), Qt::Key_Home);
    EXPECT_EQ(on.stored().quality, 1);
    EXPECT_EQ(editor.qualityText().text(), u"1"_s);
    test::tick(editor.qualityOn());
    // Tests that the optional is empty, not that its number is zero.
    EXPECT_FALSE(on.stored().quality);
    EXPECT_FALSE(editor.command().text().contains(u"-quality"_s));
}

TEST(PresetEditor, TheFormatPickerOffersOnlyFormatsImageMagickWrites)
{
    // Starting on "jpeg" fixes where the three Down presses below begin. The entries are shown in
    // capitals but stored in lower case.
    ImageEditorOn on([](ImagePreset& p) { p.format = u"jpeg"_s; });
    QComboBox& format = on.editor->format();
    EXPECT_EQ(test::entries(format).mid(0, 3), QStringList({u"JPEG"_s, u"JPG"_s, u"PNG"_s}));
    EXPECT_TRUE(on.editor->formatProblem().isHidden());
    format.setFocus();
    for (int step = 0; step < 3; ++step) // JPEG, JPG, PNG, WEBP
        QTest::keyClick(&format, Qt::Key_Down);
    EXPECT_EQ(on.stored().format, u"webp"_s);
    // The same count as the list of formats shows that "jpeg" got no extra entry of its own.
    EXPECT_EQ(format.count(), ImagePreset::formats().size());

    // A format stored elsewhere that ImageMagick won't write: shown, flagged,
    // and typing at the picker only ever picks one of the list.
    AppSettings::shared().setImagePresets({ImagePreset {on.preset.id, u"odd"_s, u"../png"_s}});
    // The new preset keeps the old id, so the open editor takes it up, and the foreign format is
    // put in front of the list.
    EXPECT_EQ(format.itemText(0), u"../PNG"_s);
    EXPECT_TRUE(on.editor->formatProblem().isVisible());
    for (const QString& typed : {u"msl"_s, u"x"_s, u"../png"_s}) {
        format.setFocus();
        QTest::keyClicks(&format, typed);
        const QString stored = on.stored().format;
        // Which entry a key picks is left open; what matters is that the store holds either the
        // old value or a listed format, and not the typed text.
        EXPECT_TRUE(stored == u"../png"_s || ImagePreset::formats().contains(stored))
            << typed.toStdString() << " " << stored.toStdString();
    }
}

TEST(PresetEditor, AnEditorWhosePresetLeftShowsNothingAndStoresNothing)
{
    // The editor outlives its preset here, so the reference to its name field stays usable after
    // the store is emptied.
    ImageEditorOn on;
    CheckedField& name = on.editor->name();
    AppSettings::shared().setImagePresets({});
    EXPECT_FALSE(name.isVisible());
    // The keys go straight to the hidden field; an edit there must not put the preset back.
    QTest::keyClicks(&name.field(), u"x"_s);
    EXPECT_TRUE(AppSettings::shared().imagePresets().isEmpty());
}

TEST(PdfPresetEditor, TheControlsChangeThePreviewAtOnce)
{
    // The name is emptied before storing, so the title has to fall back to Untitled.
    PDFPreset preset;
    preset.name.clear();
    AppSettings::shared().setPdfPresets({preset});
    PDFPresetDetail editor(AppSettings::shared(), preset.id);
    editor.resize(640, 700);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    // Reads the store anew on each call, so every check sees the latest edit.
    const auto stored = [] { return AppSettings::shared().pdfPresets().value(0); };
    EXPECT_EQ(editor.header().title().text(), u"Untitled"_s);
    EXPECT_EQ(editor.sample().text(), u"report.pdf → report 2.pdf"_s);
    // The space in "report 2.pdf" makes the preview quote the whole argument; with the suffix
    // "_q65" further down it stands unquoted.
    EXPECT_TRUE(editor.command().text().contains(u"'-sOutputFile=report 2.pdf'"_s));

    test::tick(editor.grayscale());
    EXPECT_TRUE(stored().grayscale);
    EXPECT_TRUE(editor.command().text().contains(u"-sColorConversionStrategy=Gray"_s));
    EXPECT_TRUE(editor.command().text().contains(u"-dPassThroughJPEGImages=false"_s));
    // Keeping JPEGs removes the pass-through switch that the greyscale preview was showing.
    test::tick(editor.keepJPEGs());
    EXPECT_TRUE(stored().keepJPEGs);
    EXPECT_FALSE(editor.command().text().contains(u"-dPassThroughJPEGImages=false"_s));

    editor.quality().setFocus();
    QTest::keyClick(&editor.quality(), Qt::Key_Home);
    EXPECT_EQ(stored().quality, 1);
    EXPECT_EQ(editor.qualityText().text(), u"1"_s);
    QTest::keyClick(&editor.quality(), Qt::Key_End);
    EXPECT_EQ(stored().quality, 100);

    replaceText(editor.suffix().field(), u"_q65"_s);
    EXPECT_EQ(editor.sample().text(), u"report.pdf → report_q65.pdf"_s);
    EXPECT_TRUE(editor.command().text().contains(u" -sOutputFile=report_q65.pdf "_s));
    // Pasted on purpose: typed, the Delete would first store an empty suffix and "_q65" would be
    // gone before the "/" was refused.
    replaceText(editor.suffix().field(), u"/../x"_s, true);
    EXPECT_EQ(stored().suffix, u"_q65"_s);
    EXPECT_TRUE(editor.suffix().problem().isVisible());
    replaceText(editor.dpi().field(), u"1e12"_s);
    QTest::keyClick(&editor.dpi().field(), Qt::Key_Return);
    EXPECT_EQ(stored().dpi, 110);
    // No fixture guards the PDF presets, so the defaults are put back here.
    AppSettings::shared().setPdfPresets(PDFPreset::defaults());
}

} // namespace
} // namespace quon
