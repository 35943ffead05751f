/*
 * Turns one panel's saved state into a JSON object and back. Reading checks each value's type and
 * gives no state at all when one check fails, so a caller never gets a half-filled record. Writing
 * uses the same key names, so a key changed on one side must be changed on the other or saved
 * records stop loading.
 */
#include "model/panel/PanelSavedState.h"

#include "core/base/JsonFields.h"

namespace quon {

std::optional<PanelSavedState> PanelSavedState::fromJson(const QJsonValue& value)
{
    using namespace JsonFields;
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    PanelSavedState state;
    const std::optional<QString> path = text(object, QStringLiteral("path"));
    const std::optional<QStringList> selected = texts(object, QStringLiteral("selected"));
    const std::optional<bool> visible = flag(object, QStringLiteral("previewVisible"));
    const std::optional<bool> docked = flag(object, QStringLiteral("previewDocked"));
    const std::optional<bool> raw = flag(object, QStringLiteral("previewRaw"));
    const std::optional<bool> hex = flag(object, QStringLiteral("previewHex"));
    // These six are required, so a record with only five of them is rejected whole. Checking them
    // together also makes the dereferences below valid.
    if (!path || !selected || !visible || !docked || !raw || !hex)
        return std::nullopt;
    state.path = *path;
    state.selected = *selected;
    state.previewVisible = *visible;
    state.previewDocked = *docked;
    state.previewRaw = *raw;
    state.previewHex = *hex;

    // Optional keys may be missing, but a present one must have its type.
    if (!absent(object, QStringLiteral("inside")) && !(state.inside = text(object, QStringLiteral("inside"))))
        return std::nullopt;
    if (!absent(object, QStringLiteral("cursor")) && !(state.cursor = text(object, QStringLiteral("cursor"))))
        return std::nullopt;
    // The negation asks whether a flag was read, not whether it is on: a stored false passes and
    // stays distinct from a missing key.
    if (!absent(object, QStringLiteral("thumbnails"))
        && !(state.thumbnails = flag(object, QStringLiteral("thumbnails"))))
        return std::nullopt;
    return state;
}

QJsonObject PanelSavedState::toJson() const
{
    QJsonObject object {
        {QStringLiteral("path"), path},
        {QStringLiteral("selected"), QJsonArray::fromStringList(selected)},
        {QStringLiteral("previewVisible"), previewVisible},
        {QStringLiteral("previewDocked"), previewDocked},
        {QStringLiteral("previewRaw"), previewRaw},
        {QStringLiteral("previewHex"), previewHex},
    };
    // An unset optional leaves its key out, which fromJson reads back as unset.
    if (inside)
        object.insert(QStringLiteral("inside"), *inside);
    if (cursor)
        object.insert(QStringLiteral("cursor"), *cursor);
    if (thumbnails)
        object.insert(QStringLiteral("thumbnails"), *thumbnails);
    return object;
}

} // namespace quon
