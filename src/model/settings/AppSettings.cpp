/*
 * Holds the user's settings in memory in front of a UserDefaults store. The constructor fills the
 * fields through load, which puts a default or a clamped value where the stored one is missing or
 * out of range. Afterwards a setter hands the field, the new value, the change signal and the
 * storage key to a shared helper, so load and the setter must agree on the key. Panel states and
 * the active side are read from the store at each call instead. Name sorting and preview grammars
 * are also published outside the object, by a store whose publishing flag is on.
 */
#include "model/settings/AppSettings.h"

#include "core/base/JsonFields.h"
#include "model/settings/DesktopApplications.h"
#include "model/settings/PreviewChoice.h"
#include "model/settings/UserDefaults.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace quon {

namespace {

// These names are what the stored values are found by. Renaming one makes load miss the value
// already saved and fall back to its default.
const QString listFontNameKey = QStringLiteral("listFontName");
const QString listFontSizeKey = QStringLiteral("listFontSize");
const QString terminalFontSizeKey = QStringLiteral("terminalFontSize");
const QString leftPathKey = QStringLiteral("leftPath");
const QString rightPathKey = QStringLiteral("rightPath");
const QString confirmOperationsKey = QStringLiteral("confirmOperations");
const QString checkForUpdatesKey = QStringLiteral("checkForUpdatesAtLaunch");
const QString thumbnailSizeKey = QStringLiteral("thumbnailSize");
const QString previewFullWindowKey = QStringLiteral("previewFullWindow");
const QString previewWrapsLinesKey = QStringLiteral("previewWrapsLines");
const QString numericNameSortKey = QStringLiteral("numericNameSort");
const QString editorAppKey = QStringLiteral("editorApp");
const QString terminalAppKey = QStringLiteral("terminalApp");
const QString rarBinaryKey = QStringLiteral("rarBinary");
const QString rarLevelKey = QStringLiteral("rarLevel");
const QString rarSolidKey = QStringLiteral("rarSolid");
const QString rarRecoveryRecordKey = QStringLiteral("rarRecoveryRecord");
const QString recentRemotesKey = QStringLiteral("recentRemotes");
const QString magickBinaryKey = QStringLiteral("magickBinary");
const QString ghostscriptBinaryKey = QStringLiteral("ghostscriptBinary");
const QString imagePresetsKey = QStringLiteral("imagePresets");
const QString pdfPresetsKey = QStringLiteral("pdfPresets");
const QString lastFileSearchKey = QStringLiteral("lastFileSearch");
const QString quickAccessKey = QStringLiteral("quickAccess");
const QString fileTypeAppsKey = QStringLiteral("fileTypeApps");
const QString editorsKey = QStringLiteral("editors");
const QString activeIsLeftKey = QStringLiteral("activeIsLeft");

// The list is cut to this length in rememberRemote, not when it is loaded or set directly.
constexpr qint64 recentRemotesLimit = 8;

// A font size read back: 0 keeps `zero`, anything else comes into 8...48.
qint64 fontSizeRead(qint64 stored, qint64 zero)
{
    // A stored 60 reads as 48 and a stored 3 as 8. `zero` itself is not clamped, which lets the
    // terminal size stay at 0.
    return stored == 0 ? zero : std::clamp<qint64>(stored, 8, 48);
}

template<typename T> QList<T> decodedOr(const std::optional<QJsonValue>& json, const QList<T>& fallback)
{
    // The fallback serves two cases: nothing stored, and a stored value that does not decode as a
    // list of T.
    if (!json)
        return fallback;
    return JsonFields::decodeList<T>(*json).value_or(fallback);
}

} // namespace

AppSettings::AppSettings(UserDefaults& defaults, QObject* parent) : QObject(parent), m_defaults(defaults)
{
    // Publishing is switched on after construction, in shared(), so that the values loaded here
    // are the ones published.
    load();
}

AppSettings::~AppSettings() = default;

AppSettings& AppSettings::shared()
{
    // Built on the first call and never deleted, so references to it stay valid until the program
    // ends. Both publishing flags are turned on here; a store made elsewhere has to ask for them
    // itself.
    static AppSettings* store = [] {
        auto* settings = new AppSettings(UserDefaults::standard());
        settings->setPublishesGrammars(true);
        settings->setPublishesNameSort(true);
        return settings;
    }();
    return *store;
}

template<typename T>
void AppSettings::updateList(QList<T>& field, const QList<T>& value, const QString& key, void (AppSettings::*changed)())
{
    // The list is encoded and written only when `update` returns true.
    if (update(field, value, changed))
        m_defaults.setJson(key, JsonFields::encodeList(value));
}

void AppSettings::load()
{
    const UserDefaults& d = m_defaults;
    m_fontSize = fontSizeRead(d.integer(listFontSizeKey), 12);
    m_fontName = d.text(listFontNameKey).value_or(QStringLiteral("Iosevka-Term-Light"));
    // 0 stays 0 here and means that the terminal follows the list font; terminalPointSize()
    // resolves it.
    m_terminalFontSize = fontSizeRead(d.integer(terminalFontSizeKey), 0);
    loadTerminalColors();
    loadPaneBackgrounds();
    m_leftPath = d.text(leftPathKey).value_or(QDir::homePath());
    m_rightPath = d.text(rightPathKey).value_or(QDir::homePath());
    loadLayouts();
    const std::optional<QString> theme = d.text(QStringLiteral("theme"));
    // Dark is set first, so a missing or unknown theme name leaves it in place; an absent optional
    // equals no candidate.
    m_theme = Theme::dark;
    for (Theme candidate : allThemes()) {
        if (theme == rawValue(candidate))
            m_theme = candidate;
    }
    // flagObject tells a missing value from a stored false, so a setting can default to true and
    // still be switched off for good.
    m_confirmOperations = d.flagObject(confirmOperationsKey).value_or(true);
    m_checkForUpdatesAtLaunch = d.flagObject(checkForUpdatesKey).value_or(true);
    // Nothing stored gives 128; a stored 500 reads as 320 and a stored 10 as 48.
    m_thumbnailSize = std::clamp<qint64>(d.integerObject(thumbnailSizeKey).value_or(128), 48, 320);
    m_previewFullWindow = d.flag(previewFullWindowKey);
    loadHiddenColumns();
    m_previewWrapsLines = d.flag(previewWrapsLinesKey);
    m_numericNameSort = d.flagObject(numericNameSortKey).value_or(true);
    m_editorApp = d.text(editorAppKey).value_or(QString());
    // The system's terminal chooser stands where another system names its terminal application.
    m_terminalApp = d.text(terminalAppKey).value_or(QStringLiteral("x-terminal-emulator"));
    // A stored path wins without a check that the tool is still there. The search runs only when
    // none is stored, and its result is not saved here, so the next load searches again.
    if (const std::optional<QString> rar = d.text(rarBinaryKey))
        m_rarBinary = *rar;
    else
        m_rarBinary = RarArchiver::locate().value_or(QStringLiteral("/usr/local/bin/rar"));
    // Compression level, 5 when nothing is stored; a stored 9 also reads as 5.
    m_rarOptions.level = std::clamp<qint64>(d.integerObject(rarLevelKey).value_or(5), 0, 5);
    m_rarOptions.solid = d.flagObject(rarSolidKey).value_or(true);
    m_rarOptions.recoveryRecord = d.flag(rarRecoveryRecordKey);
    m_recentRemotes = d.textList(recentRemotesKey).value_or(QStringList());
    loadTextTypes();
    m_magickBinary = d.text(magickBinaryKey).value_or(QString());
    m_imagePresets = decodedOr(d.json(imagePresetsKey), ImagePreset::defaults());
    m_ghostscriptBinary = d.text(ghostscriptBinaryKey).value_or(QString());
    m_pdfPresets = decodedOr(d.json(pdfPresetsKey), PDFPreset::defaults());
    const std::optional<QJsonValue> search = d.json(lastFileSearchKey);
    // An empty query stands in both when no search was stored and when the stored one cannot be
    // read.
    m_lastFileSearch = search ? FileSearchQuery::fromJson(*search).value_or(FileSearchQuery()) : FileSearchQuery();
    m_quickAccess = decodedOr(d.json(quickAccessKey), QList<QuickAccess>());
    m_fileTypeApps = decodedOr(d.json(fileTypeAppsKey), QList<FileTypeApps>());
    loadEditors();
}

// Takes the stored editors if they decode; otherwise builds the default list and saves it at once.
// An unreadable stored list is thereby replaced.
void AppSettings::loadEditors()
{
    const std::optional<QJsonValue> stored = m_defaults.json(editorsKey);
    if (stored) {
        if (const auto editors = JsonFields::decodeList<ExternalEditor>(*stored)) {
            m_editors = *editors;
            return;
        }
    }
    // The file check is passed in as a function, so defaultEditors touches no disk of its own and
    // can be run with made-up answers.
    const auto exists = [](const QString& path) { return QFileInfo::exists(path); };
    m_editors = defaultEditors(exists, DesktopApplications::defaultFor(QStringLiteral("text/plain")));
    // The defaults get fresh random identifiers each time they are built. Saving them now keeps
    // the same identifiers on the next start.
    m_defaults.setJson(editorsKey, JsonFields::encodeList(m_editors));
}

// The order is the order of the list: the default text application, Vim, Neovim, then the
// graphical editors found. With no text default and only nvim and Zed present, the result is Vim,
// Neovim, Zed.
QList<ExternalEditor> AppSettings::defaultEditors(
    const std::function<bool(const QString&)>& exists, const std::optional<std::pair<QString, QString>>& textDefault)
{
    QList<ExternalEditor> editors;
    if (textDefault)
        editors.append({QUuid::createUuid(), textDefault->first, ExternalEditor::Kind::app, textDefault->second});
    // Added without looking for it, so the default list is never empty.
    editors.append({QUuid::createUuid(), QStringLiteral("Vim"), ExternalEditor::Kind::terminal, QStringLiteral("vim")});
    if (exists(QStringLiteral("/usr/bin/nvim")) || exists(QStringLiteral("/usr/local/bin/nvim"))) {
        editors.append(
            {QUuid::createUuid(), QStringLiteral("Neovim"), ExternalEditor::Kind::terminal, QStringLiteral("nvim")});
    }
    // The graphical editors of the fixed list, by their desktop files.
    const std::pair<const char*, const char*> installed[] = {
        {"Visual Studio Code", "code.desktop"},
        {"Cursor", "cursor.desktop"},
        {"Zed", "dev.zed.Zed.desktop"},
        {"Sublime Text", "sublime_text.desktop"},
    };
    for (const auto& [name, desktopFile] : installed) {
        const QString path = QStringLiteral("/usr/share/applications/") + QString::fromUtf8(desktopFile);
        // The desktop file decides, not the program's binary, and its path is what the editor
        // entry keeps. Only the system-wide applications folder is looked in.
        if (exists(path))
            editors.append({QUuid::createUuid(), QString::fromUtf8(name), ExternalEditor::Kind::app, path});
    }
    return editors;
}

// Switching on publishes the current value at once, without waiting for the next change. Switching
// off leaves what was published as it is.
void AppSettings::setPublishesNameSort(bool publishes)
{
    m_publishesNameSort = publishes;
    if (publishes)
        publishNameSort();
}

// Works like setPublishesNameSort: on publishes the loaded grammars straight away, off withdraws
// nothing.
void AppSettings::setPublishesGrammars(bool publishes)
{
    m_publishesGrammars = publishes;
    if (publishes)
        publishGrammars();
}

void AppSettings::publishNameSort() const
{
    // This setting lives outside the object, so two stores that both publish would overwrite each
    // other; the flag keeps a separate store from doing so.
    EntrySort::setNumericNames(m_numericNameSort);
}

void AppSettings::publishGrammars() const
{
    // Replaces the whole current set, so a grammar no longer in m_textGrammars does not linger
    // from an earlier call.
    PreviewChoice::Grammars::current().replace(m_textGrammars);
}

void AppSettings::setFontName(const QString& name)
{
    assign(m_fontName, name, &AppSettings::fontNameChanged, listFontNameKey);
}

// The 8...48 range is applied in load, not here, so callers should pass a size within it.
void AppSettings::setFontSize(qint64 size)
{
    assign(m_fontSize, size, &AppSettings::fontSizeChanged, listFontSizeKey);
}

void AppSettings::setTerminalFontSize(qint64 size)
{
    assign(m_terminalFontSize, size, &AppSettings::terminalFontSizeChanged, terminalFontSizeKey);
}

// A size of its own is used as it is; 0 takes the list font's size but not below 12. With 0, a
// list size of 10 gives 12 and 15 gives 15; a terminal size of 9 stays 9.
qint64 AppSettings::terminalPointSize() const
{
    return m_terminalFontSize != 0 ? m_terminalFontSize : std::max<qint64>(m_fontSize, 12);
}

void AppSettings::setLeftPath(const QString& path)
{
    assign(m_leftPath, path, &AppSettings::leftPathChanged, leftPathKey);
}

void AppSettings::setRightPath(const QString& path)
{
    assign(m_rightPath, path, &AppSettings::rightPathChanged, rightPathKey);
}

void AppSettings::setNumericNameSort(bool numeric)
{
    assign(m_numericNameSort, numeric, &AppSettings::numericNameSortChanged, numericNameSortKey);
    // Must come after the assignment, because publishNameSort reads the field.
    if (m_publishesNameSort)
        publishNameSort();
}

void AppSettings::setConfirmOperations(bool confirm)
{
    assign(m_confirmOperations, confirm, &AppSettings::confirmOperationsChanged, confirmOperationsKey);
}

void AppSettings::setThumbnailSize(qint64 size)
{
    // Not clamped here; load brings a stored size into 48...320.
    assign(m_thumbnailSize, size, &AppSettings::thumbnailSizeChanged, thumbnailSizeKey);
}

void AppSettings::setCheckForUpdatesAtLaunch(bool check)
{
    assign(m_checkForUpdatesAtLaunch, check, &AppSettings::checkForUpdatesAtLaunchChanged, checkForUpdatesKey);
}

void AppSettings::setPreviewFullWindow(bool fullWindow)
{
    assign(m_previewFullWindow, fullWindow, &AppSettings::previewFullWindowChanged, previewFullWindowKey);
}

void AppSettings::setPreviewWrapsLines(bool wraps)
{
    assign(m_previewWrapsLines, wraps, &AppSettings::previewWrapsLinesChanged, previewWrapsLinesKey);
}

void AppSettings::setEditorApp(const QString& path)
{
    assign(m_editorApp, path, &AppSettings::editorAppChanged, editorAppKey);
}

void AppSettings::setTerminalApp(const QString& path)
{
    assign(m_terminalApp, path, &AppSettings::terminalAppChanged, terminalAppKey);
}

void AppSettings::setRarBinary(const QString& path)
{
    assign(m_rarBinary, path, &AppSettings::rarBinaryChanged, rarBinaryKey);
}

void AppSettings::setMagickBinary(const QString& path)
{
    assign(m_magickBinary, path, &AppSettings::magickBinaryChanged, magickBinaryKey);
}

void AppSettings::setGhostscriptBinary(const QString& path)
{
    assign(m_ghostscriptBinary, path, &AppSettings::ghostscriptBinaryChanged, ghostscriptBinaryKey);
}

// The options are one field in memory but three keys in the store, matching the three reads in
// load. They are written whatever `update` returns.
void AppSettings::setRarOptions(const RarArchiver::Options& options)
{
    update(m_rarOptions, options, &AppSettings::rarOptionsChanged);
    m_defaults.set(rarLevelKey, options.level);
    m_defaults.set(rarSolidKey, options.solid);
    m_defaults.set(rarRecoveryRecordKey, options.recoveryRecord);
}

void AppSettings::setEditors(const QList<ExternalEditor>& editors)
{
    updateList(m_editors, editors, editorsKey, &AppSettings::editorsChanged);
}

void AppSettings::setQuickAccess(const QList<QuickAccess>& places)
{
    updateList(m_quickAccess, places, quickAccessKey, &AppSettings::quickAccessChanged);
}

void AppSettings::setFileTypeApps(const QList<FileTypeApps>& rules)
{
    updateList(m_fileTypeApps, rules, fileTypeAppsKey, &AppSettings::fileTypeAppsChanged);
}

void AppSettings::setImagePresets(const QList<ImagePreset>& presets)
{
    updateList(m_imagePresets, presets, imagePresetsKey, &AppSettings::imagePresetsChanged);
}

void AppSettings::setPdfPresets(const QList<PDFPreset>& presets)
{
    updateList(m_pdfPresets, presets, pdfPresetsKey, &AppSettings::pdfPresetsChanged);
}

void AppSettings::setLastFileSearch(const FileSearchQuery& query)
{
    // A single object rather than a list, so updateList does not fit; the rule is the same,
    // written only when `update` returns true.
    if (update(m_lastFileSearch, query, &AppSettings::lastFileSearchChanged))
        m_defaults.setJson(lastFileSearchKey, query.toJson());
}

void AppSettings::setRecentRemotes(const QStringList& remotes)
{
    assign(m_recentRemotes, remotes, &AppSettings::recentRemotesChanged, recentRemotesKey);
}

// Puts the address first and drops its earlier entry, so it appears once: remembering b in a, b, c
// gives b, a, c. Addresses match only as identical text.
void AppSettings::rememberRemote(const QString& address)
{
    QStringList remotes {address};
    for (const QString& remote : std::as_const(m_recentRemotes)) {
        if (remote != address)
            remotes.append(remote);
    }
    // With eight remembered, a new address makes nine and the last, least recently used one falls
    // off; an address already listed only moves to the front.
    setRecentRemotes(remotes.mid(0, recentRemotesLimit));
}

std::optional<QJsonObject> AppSettings::panelState(PanelSide side) const
{
    // Each side has its own key, made from its raw value and this suffix, so changing those raw
    // values would orphan the saved states.
    const std::optional<QJsonValue> state = m_defaults.json(quon::rawValue(side) + QStringLiteral(".state"));
    // Stored JSON of another kind, such as an array, counts as no state.
    if (!state || !state->isObject())
        return std::nullopt;
    return state->toObject();
}

bool AppSettings::activeIsLeft() const
{
    // The left panel is the active one until a value has been stored.
    return m_defaults.flagObject(activeIsLeftKey).value_or(true);
}

} // namespace quon
