#include "views/settingswindow/ApplicationsPane.h"

#include "core/convert/ImageConverter.h"
#include "core/convert/PDFCompressor.h"
#include "model/keys/KeySequences.h"
#include "model/keys/Keymap.h"
#include "model/settings/AppSettings.h"
#include "model/settingswindow/ToolPathStatus.h"
#include "views/settingswindow/ApplicationPicker.h"
#include "views/settingswindow/SettingsForm.h"
#include "views/settingswindow/ToolPathField.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quon {

namespace {

// "Editor (F4):", or "Editor:" while the command has no key.
QString labelWithKey(const QString& name, const QString& command)
{
    const QString key = KeySequences::firstKeyText(Keymap::shared(), command, AppMode::files);
    return key.isEmpty() ? name + u':' : QStringLiteral("%1 (%2):").arg(name, key);
}

// A tool's field with the note under it.
QWidget* column(ToolPathField* field, QLabel* note)
{
    auto* box = new QWidget;
    auto* rows = new QVBoxLayout(box);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(6);
    rows->addWidget(field);
    rows->addWidget(note);
    return box;
}

// The field's look-up shown: the tool found as placeholder, and the note only without one.
void showLookup(ToolPathField& field, QLabel& note, const std::optional<QString>& found)
{
    //: Placeholder of a tool's path while the program looks the tool up itself
    field.setPlaceholder(found.value_or(ApplicationsPane::tr("Found automatically")));
    field.setFoundAlone(found.has_value());
    note.setVisible(!found);
}

} // namespace

ApplicationsPane::ApplicationsPane(AppSettings& settings, QWidget* parent) : QWidget(parent), m_settings(settings)
{
    auto* form = new SettingsForm(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(form);

    //: Section of the Applications settings pane
    QFormLayout* rows = form->section(tr("Applications"));
    //: What the editor row shows while no application is chosen
    m_editor = new ApplicationPicker(tr("The system default for each file"), false);
    m_editor->setObjectName(QStringLiteral("editorApp"));
    //: Label of the editor application's row; a key follows in brackets
    rows->addRow(labelWithKey(tr("Editor"), QStringLiteral("editor.open")), m_editor);
    // The program the terminal command starts when nothing is chosen.
    m_terminal = new ApplicationPicker(QStringLiteral("x-terminal-emulator"), true);
    m_terminal->setObjectName(QStringLiteral("terminalApp"));
    //: Label of the terminal application's row; a key follows in brackets
    rows->addRow(labelWithKey(tr("Terminal"), QStringLiteral("terminal.open")), m_terminal);

    m_rar = new ToolPathField(QStringLiteral("/usr/local/bin/rar"));
    //: Note under the rar tool's path
    auto* rarNote = SettingsForm::note(tr("\"Add to RAR Archive…\" in the context menu runs it, and so does deleting "
                                          "inside a .rar; the first rar along the PATH when there is none here. "
                                          "Without one, \"Add to RAR Archive…\" isn't shown."));
    //: Label of the rar tool's path
    rows->addRow(tr("rar tool:"), column(m_rar, rarNote));
    m_magick = new ToolPathField(QString());
    //: Note under ImageMagick's path when no magick or convert is found
    m_magickNote = SettingsForm::note(tr("Not found. Install it with apt install imagemagick, or set the path above."));
    //: Label of ImageMagick's path
    rows->addRow(tr("ImageMagick:"), column(m_magick, m_magickNote));
    m_ghostscript = new ToolPathField(QString());
    //: Note under Ghostscript's path when no gs is found
    m_ghostscriptNote
        = SettingsForm::note(tr("Not found. Install it with apt install ghostscript, or set the path above."));
    //: Label of Ghostscript's path
    rows->addRow(tr("Ghostscript:"), column(m_ghostscript, m_ghostscriptNote));
    form->alignLabels();

    connect(m_editor, &ApplicationPicker::pathChosen, &m_settings, &AppSettings::setEditorApp);
    connect(m_terminal, &ApplicationPicker::pathChosen, &m_settings, &AppSettings::setTerminalApp);
    connect(m_rar, &ToolPathField::pathEdited, &m_settings, &AppSettings::setRarBinary);
    connect(m_magick, &ToolPathField::pathEdited, &m_settings, &AppSettings::setMagickBinary);
    connect(m_ghostscript, &ToolPathField::pathEdited, &m_settings, &AppSettings::setGhostscriptBinary);
    for (auto changed : {&AppSettings::editorAppChanged, &AppSettings::terminalAppChanged,
             &AppSettings::rarBinaryChanged, &AppSettings::magickBinaryChanged, &AppSettings::ghostscriptBinaryChanged})
        connect(&m_settings, changed, this, &ApplicationsPane::showSettings);
    showSettings();
}

void ApplicationsPane::showSettings()
{
    m_editor->setPath(m_settings.editorApp());
    m_terminal->setPath(m_settings.terminalApp());
    m_rar->setPath(m_settings.rarBinary());
    m_magick->setPath(m_settings.magickBinary());
    m_ghostscript->setPath(m_settings.ghostscriptBinary());
    showLookup(
        *m_magick, *m_magickNote, ImageConverter::locate(m_settings.magickBinary(), ToolPathStatus::searchPath()));
    showLookup(*m_ghostscript, *m_ghostscriptNote,
        PDFCompressor::locate(m_settings.ghostscriptBinary(), ToolPathStatus::searchPath()));
}

} // namespace quon
