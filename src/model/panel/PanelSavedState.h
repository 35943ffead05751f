#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>

namespace quon {

// What a tab remembers of one panel: the place, the cursor file, a
// multi-row selection and the preview flags.
struct PanelSavedState {
    QString path; // the local path; the archive file inside an archive
    std::optional<QString> inside;
    std::optional<QString> cursor;
    QStringList selected; // empty unless two or more rows were selected
    bool previewVisible = false;
    bool previewDocked = false;
    bool previewRaw = false;
    bool previewHex = false;
    std::optional<bool> thumbnails; // written only when on

    bool operator==(const PanelSavedState&) const = default;

    // Nothing for a record with a required key missing or a value of the wrong type.
    static std::optional<PanelSavedState> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

} // namespace quon
