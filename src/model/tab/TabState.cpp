/*
 * Turns a tab's remembered state into JSON and back, and builds one from the older settings.
 * fromJson() reads every required field before it fills a TabState, so a bad record never yields a
 * half-filled one. toJson() writes the same keys, which keeps the two in step: a key changed in
 * one must change in the other.
 */
#include "model/tab/TabState.h"

#include "core/base/JsonFields.h"
#include "model/settings/AppSettings.h"
#include "model/settings/UserDefaults.h"

#include <QDir>

namespace quon {

namespace {

std::optional<PanelSavedState> panelOf(const std::optional<QJsonObject>& object)
{
    return object ? PanelSavedState::fromJson(*object) : std::nullopt;
}

} // namespace

QString TabState::homeFolder()
{
    return QDir::homePath();
}

TabState TabState::legacy(const AppSettings& settings, const UserDefaults& defaults)
{
    // The id is not set below, so the tab keeps the fresh random one from the default initializer.
    TabState state;
    // Missing or unrecognized mode text falls back to files here, whereas fromJson() rejects the
    // record.
    state.mode
        = appModeFromRawValue(defaults.text(QStringLiteral("appMode")).value_or(QString())).value_or(AppMode::files);
    state.activeIsLeft = settings.activeIsLeft();
    state.left = panelOf(settings.panelState(PanelSide::left));
    state.right = panelOf(settings.panelState(PanelSide::right));
    state.leftHome = settings.leftPath();
    state.rightHome = settings.rightPath();
    return state;
}

std::optional<TabState> TabState::fromJson(const QJsonValue& value)
{
    using namespace JsonFields;
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const std::optional<QUuid> id = uuid(object, QStringLiteral("id"));
    const std::optional<QString> modeText = text(object, QStringLiteral("mode"));
    // Unrecognized text leaves the mode empty, which the check below treats like a missing key.
    const std::optional<AppMode> mode = modeText ? appModeFromRawValue(*modeText) : std::nullopt;
    const std::optional<bool> activeIsLeft = flag(object, QStringLiteral("activeIsLeft"));
    const std::optional<QString> leftHome = text(object, QStringLiteral("leftHome"));
    const std::optional<QString> rightHome = text(object, QStringLiteral("rightHome"));
    if (!id || !mode || !activeIsLeft || !leftHome || !rightHome)
        return std::nullopt;
    TabState state;
    state.id = *id;
    state.mode = *mode;
    state.activeIsLeft = *activeIsLeft;
    state.leftHome = *leftHome;
    state.rightHome = *rightHome;
    // A missing key gives an undefined value here, not an error, and the panels are not part of
    // the required check above.
    state.left = PanelSavedState::fromJson(object.value(QStringLiteral("left")));
    state.right = PanelSavedState::fromJson(object.value(QStringLiteral("right")));
    return state;
}

QJsonObject TabState::toJson() const
{
    QJsonObject object {
        {QStringLiteral("id"), JsonFields::uuidText(id)},
        {QStringLiteral("mode"), rawValue(mode)},
        {QStringLiteral("activeIsLeft"), activeIsLeft},
        {QStringLiteral("leftHome"), leftHome},
        {QStringLiteral("rightHome"), rightHome},
    };
    // A side without a state leaves its key out instead of writing null.
    if (left)
        object.insert(QStringLiteral("left"), left->toJson());
    if (right)
        object.insert(QStringLiteral("right"), right->toJson());
    return object;
}

} // namespace quon
