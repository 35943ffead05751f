#pragma once

#include <QWidget>

class QLabel;

namespace quon {

class AppSettings;
class ApplicationPicker;
class ToolPathField;

// The Applications pane: the editor and terminal applications, and the paths
// of the rar, ImageMagick and Ghostscript tools. Each control writes its
// setting as it changes; the converters' status and note follow a fresh
// look-up of the tool at every change.
class ApplicationsPane final : public QWidget {
    Q_OBJECT

public:
    explicit ApplicationsPane(AppSettings& settings, QWidget* parent = nullptr);

    ApplicationPicker& editor() const { return *m_editor; }
    ApplicationPicker& terminal() const { return *m_terminal; }
    ToolPathField& rar() const { return *m_rar; }
    ToolPathField& magick() const { return *m_magick; }
    ToolPathField& ghostscript() const { return *m_ghostscript; }
    QLabel& magickNote() const { return *m_magickNote; }
    QLabel& ghostscriptNote() const { return *m_ghostscriptNote; }

private:
    void showSettings();

    AppSettings& m_settings;
    ApplicationPicker* m_editor;
    ApplicationPicker* m_terminal;
    ToolPathField* m_rar;
    ToolPathField* m_magick;
    ToolPathField* m_ghostscript;
    QLabel* m_magickNote;
    QLabel* m_ghostscriptNote;
};

} // namespace quon
