#pragma once

#include "core/archive/RarArchiver.h"
#include "core/convert/ImagePreset.h"
#include "core/convert/PDFPreset.h"
#include "core/fs/EntrySort.h"
#include "core/search/FileSearchQuery.h"
#include "model/settings/ExternalEditor.h"
#include "model/settings/FileTypeApps.h"
#include "model/settings/PanelLayout.h"
#include "model/settings/PanelSide.h"
#include "model/settings/QuickAccess.h"
#include "model/settings/UserDefaults.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <functional>
#include <optional>

namespace quon {

// The single store of the user's preferences over the user defaults. Confined to
// the main thread: every property emits its change signal only when the value
// really changes, and writes its key at once, as each setter says.
class AppSettings : public QObject {
    Q_OBJECT

public:
    enum class Theme { system, light, dark };
    enum class TerminalColor { darkBackground, darkText, lightBackground, lightText };
    enum class PaneKind { filesLeft, filesRight, previewLeft, previewRight, sqlNavigator, sqlResults, sqlEditor };

    struct TerminalPreset {
        QString name;
        QColor background;
        QColor text;
        QString title() const;
        bool operator==(const TerminalPreset&) const = default;
    };

    struct PaneColour {
        QString name;
        QColor color;
        QString title() const;
    };

    struct FontFace {
        QString postScriptName;
        QString style;
        int weight = 5; // 0 to 15, 5 regular
        bool operator==(const FontFace&) const = default;
    };

    // A font family member as the font service lists it, before the upright filter.
    struct FontMember {
        QString postScriptName;
        QString style;
        int weight = 5;
        bool italic = false;
    };

    // Makes a store over `defaults` and loads every key. Such a store publishes
    // nothing into process-wide places; only `shared()` does.
    explicit AppSettings(UserDefaults& defaults, QObject* parent = nullptr);
    ~AppSettings() override;

    // The program's store over the standard user defaults, made on first use.
    static AppSettings& shared();

    UserDefaults& defaults() const { return m_defaults; }

    // List and terminal fonts.
    QString fontName() const { return m_fontName; }
    void setFontName(const QString& name);
    qint64 fontSize() const { return m_fontSize; }
    void setFontSize(qint64 size);
    qint64 terminalFontSize() const { return m_terminalFontSize; }
    void setTerminalFontSize(qint64 size);
    // The font named `fontName` at `fontSize`, else the light monospaced system font.
    QFont listFont() const;
    // `terminalFontSize`, or when 0 `fontSize` but never below 12.
    qint64 terminalPointSize() const;
    // The upright faces of a family, lightest first.
    static QList<FontFace> faces(const QString& family);
    // The face of `family` nearest in weight to the font named `current`.
    static QString face(const QString& family, const QString& current);
    // The two rules behind those, over members already listed.
    static QList<FontFace> uprightFaces(const QList<FontMember>& members);
    static QString nearestFace(const QString& family, const QList<FontFace>& faces, int weight);

    // Paths and panel layouts.
    QString leftPath() const { return m_leftPath; }
    void setLeftPath(const QString& path);
    QString rightPath() const { return m_rightPath; }
    void setRightPath(const QString& path);
    PanelLayout layout(PanelSide side) const;
    // Remembers the sort of a side as the id of the first file-list column that sorts by it.
    void rememberSort(EntrySort sort, bool ascending, PanelSide side);
    void rememberColumnWidths(const QMap<QString, double>& widths, PanelSide side);
    QSet<QString> hiddenColumns() const { return m_hiddenColumns; }
    void setHiddenColumns(const QSet<QString>& columns);
    void toggleColumn(const QString& id);
    bool shortSizes() const;
    void setShortSizes(bool shortSizes);

    // General preferences.
    bool numericNameSort() const { return m_numericNameSort; }
    void setNumericNameSort(bool numeric);
    bool confirmOperations() const { return m_confirmOperations; }
    void setConfirmOperations(bool confirm);
    qint64 thumbnailSize() const { return m_thumbnailSize; }
    void setThumbnailSize(qint64 size);
    bool checkForUpdatesAtLaunch() const { return m_checkForUpdatesAtLaunch; }
    void setCheckForUpdatesAtLaunch(bool check);
    bool previewFullWindow() const { return m_previewFullWindow; }
    void setPreviewFullWindow(bool fullWindow);
    bool previewWrapsLines() const { return m_previewWrapsLines; }
    void setPreviewWrapsLines(bool wraps);

    // Programs.
    QString editorApp() const { return m_editorApp; }
    void setEditorApp(const QString& path);
    QString terminalApp() const { return m_terminalApp; }
    void setTerminalApp(const QString& path);
    QString rarBinary() const { return m_rarBinary; }
    void setRarBinary(const QString& path);
    QString magickBinary() const { return m_magickBinary; }
    void setMagickBinary(const QString& path);
    QString ghostscriptBinary() const { return m_ghostscriptBinary; }
    void setGhostscriptBinary(const QString& path);
    RarArchiver::Options rarOptions() const { return m_rarOptions; }
    void setRarOptions(const RarArchiver::Options& options);

    // Structured preferences, stored as JSON and written only when they change.
    QList<ExternalEditor> editors() const { return m_editors; }
    void setEditors(const QList<ExternalEditor>& editors);
    QList<QuickAccess> quickAccess() const { return m_quickAccess; }
    void setQuickAccess(const QList<QuickAccess>& places);
    FileSearchQuery lastFileSearch() const { return m_lastFileSearch; }
    void setLastFileSearch(const FileSearchQuery& query);
    QList<FileTypeApps> fileTypeApps() const { return m_fileTypeApps; }
    void setFileTypeApps(const QList<FileTypeApps>& rules);
    QList<ImagePreset> imagePresets() const { return m_imagePresets; }
    void setImagePresets(const QList<ImagePreset>& presets);
    QList<PDFPreset> pdfPresets() const { return m_pdfPresets; }
    void setPdfPresets(const QList<PDFPreset>& presets);
    // The default editors: the desktop's default application for plain text,
    // Vim, Neovim when installed, and the editors of a fixed list found installed.
    // `exists` tests a path; `textDefault` is the default application, if any.
    static QList<ExternalEditor> defaultEditors(const std::function<bool(const QString&)>& exists,
        const std::optional<std::pair<QString, QString>>& textDefault);

    // Remote hosts.
    QStringList recentRemotes() const { return m_recentRemotes; }
    void setRecentRemotes(const QStringList& remotes);
    void rememberRemote(const QString& address);

    // The older single-window form: a side's saved panel state (the JSON object
    // the panel model decodes) and the active side. Never written by the store.
    std::optional<QJsonObject> panelState(PanelSide side) const;
    bool activeIsLeft() const;

    // Text file types.
    static const QStringList& defaultTextExtensions();
    QStringList textExtensions() const { return m_textExtensions; }
    void setTextExtensions(const QStringList& extensions);
    QMap<QString, QString> textGrammars() const { return m_textGrammars; }
    void setTextGrammars(const QMap<QString, QString>& grammars);
    qint64 addTextExtensions(const QString& text);
    void removeTextExtension(const QString& ext);
    void setGrammar(const std::optional<QString>& grammar, const QString& ext);

    // Appearance.
    Theme theme() const { return m_theme; }
    void setTheme(Theme theme);
    static QString rawValue(Theme theme);
    static QString title(Theme theme);
    static QList<Theme> allThemes() { return {Theme::system, Theme::light, Theme::dark}; }
    bool appearanceIsDark() const { return m_appearanceIsDark; }
    // Whether the appearance in force is dark: by the theme, or the system's when it follows it.
    bool currentAppearanceIsDark() const;
    void applyTheme();

    // Terminal colours.
    static QString rawValue(TerminalColor slot);
    static const QList<TerminalPreset>& terminalPresets();
    QMap<QString, QString> terminalColors() const { return m_terminalColors; }
    void setTerminalColors(const QMap<QString, QString>& colors);
    QColor terminalColor(TerminalColor slot) const;
    void setTerminalColor(TerminalColor slot, const std::optional<QColor>& color);
    void setTerminalBackground(const QColor& color);
    void applyTerminalPreset(const TerminalPreset& preset);
    std::optional<TerminalPreset> currentTerminalPreset() const;
    void resetTerminalColorsOfTheme();
    bool terminalColoursChanged() const;

    // Pane backgrounds.
    static QString rawValue(PaneKind kind);
    static QString title(PaneKind kind);
    static QList<PaneKind> allPaneKinds();
    static const QList<PaneColour>& paneColours();
    static QString paneKey(PaneKind kind, bool dark);
    QMap<QString, QString> paneBackgrounds() const { return m_paneBackgrounds; }
    void setPaneBackgrounds(const QMap<QString, QString>& backgrounds);
    std::optional<QColor> paneBackground(PaneKind kind, std::optional<bool> dark = std::nullopt) const;
    void setPaneBackground(PaneKind kind, const std::optional<QColor>& color);
    bool paneColoursChanged() const;
    static QMap<QString, QString> migratingPaneBackgrounds(const QMap<QString, QString>& old);

signals:
    void fontNameChanged();
    void fontSizeChanged();
    void terminalFontSizeChanged();
    void leftPathChanged();
    void rightPathChanged();
    void layoutsChanged();
    void hiddenColumnsChanged();
    void numericNameSortChanged();
    void confirmOperationsChanged();
    void thumbnailSizeChanged();
    void checkForUpdatesAtLaunchChanged();
    void previewFullWindowChanged();
    void previewWrapsLinesChanged();
    void editorAppChanged();
    void terminalAppChanged();
    void rarBinaryChanged();
    void magickBinaryChanged();
    void ghostscriptBinaryChanged();
    void rarOptionsChanged();
    void editorsChanged();
    void quickAccessChanged();
    void lastFileSearchChanged();
    void fileTypeAppsChanged();
    void imagePresetsChanged();
    void pdfPresetsChanged();
    void recentRemotesChanged();
    void textExtensionsChanged();
    void textGrammarsChanged();
    void themeChanged();
    void appearanceIsDarkChanged();
    void terminalColorsChanged();
    void paneBackgroundsChanged();

private:
    void load();
    void loadLayouts();
    void loadHiddenColumns();
    void loadTextTypes();
    void loadTerminalColors();
    void loadPaneBackgrounds();
    void loadEditors();

    void setPublishesGrammars(bool publishes);
    void setPublishesNameSort(bool publishes);
    void publishGrammars() const;
    void publishNameSort() const;
    void setAppearanceIsDark(bool dark);

    // Stores `value` in `field` and emits `changed` when they differ; tells which.
    template<typename T> bool update(T& field, const T& value, void (AppSettings::*changed)());
    // Assigns and writes the key, changed or not.
    template<typename T> void assign(T& field, const T& value, void (AppSettings::*changed)(), const QString& key);
    // The JSON values: assigned, and written only when they differ.
    template<typename T>
    void updateList(QList<T>& field, const QList<T>& value, const QString& key, void (AppSettings::*changed)());

    UserDefaults& m_defaults;
    bool m_trackingAppearance = false;
    bool m_appearanceIsDark = true;
    QString m_fontName;
    qint64 m_fontSize = 12;
    qint64 m_terminalFontSize = 0;
    QMap<QString, QString> m_terminalColors;
    QMap<QString, QString> m_paneBackgrounds;
    QString m_leftPath;
    QString m_rightPath;
    QHash<PanelSide, PanelLayout> m_layouts;
    bool m_numericNameSort = true;
    bool m_publishesNameSort = false;
    bool m_confirmOperations = true;
    qint64 m_thumbnailSize = 128;
    bool m_checkForUpdatesAtLaunch = true;
    QString m_editorApp;
    QList<ExternalEditor> m_editors;
    QList<QuickAccess> m_quickAccess;
    FileSearchQuery m_lastFileSearch;
    QList<FileTypeApps> m_fileTypeApps;
    QString m_terminalApp;
    QString m_rarBinary;
    QString m_magickBinary;
    QList<ImagePreset> m_imagePresets;
    QString m_ghostscriptBinary;
    QList<PDFPreset> m_pdfPresets;
    RarArchiver::Options m_rarOptions;
    QStringList m_recentRemotes;
    Theme m_theme = Theme::dark;
    bool m_previewFullWindow = false;
    QSet<QString> m_hiddenColumns;
    bool m_previewWrapsLines = false;
    QStringList m_textExtensions;
    QMap<QString, QString> m_textGrammars;
    bool m_publishesGrammars = false;
};

template<typename T> inline bool AppSettings::update(T& field, const T& value, void (AppSettings::*changed)())
{
    if (field == value)
        return false;
    field = value;
    emit(this->*changed)();
    return true;
}

template<typename T>
inline void AppSettings::assign(T& field, const T& value, void (AppSettings::*changed)(), const QString& key)
{
    update(field, value, changed);
    m_defaults.set(key, QVariant::fromValue(value));
}

} // namespace quon
