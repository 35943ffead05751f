#pragma once

#include "model/settings/AppSettings.h"
#include "model/settings/UserDefaults.h"
#include "support/TempDir.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <memory>

namespace quon::test {

// A settings store over a private file, with a log of the keys it writes.
class SettingsStore {
public:
    // `json` is the file's initial text; empty means no file.
    explicit SettingsStore(const QByteArray& json = {})
    {
        m_path = json.isEmpty() ? m_dir.file(QStringLiteral("Quondeck.json"))
                                : m_dir.write(QStringLiteral("Quondeck.json"), json);
        m_defaults = std::make_unique<UserDefaults>(m_path);
        QObject::connect(m_defaults.get(), &UserDefaults::written, [this](const QString& key) { written << key; });
        m_settings = std::make_unique<AppSettings>(*m_defaults);
    }

    AppSettings& settings() { return *m_settings; }
    UserDefaults& defaults() { return *m_defaults; }
    QString path() const { return m_path; }

    // A fresh store over the same file, as at the next start.
    AppSettings& reload()
    {
        m_settings = std::make_unique<AppSettings>(*m_defaults);
        return *m_settings;
    }

    // The file as written, decoded.
    QJsonObject file() const
    {
        QFile f(m_path);
        return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).object() : QJsonObject();
    }

    QStringList written;

private:
    TempDir m_dir;
    QString m_path;
    std::unique_ptr<UserDefaults> m_defaults;
    std::unique_ptr<AppSettings> m_settings;
};

} // namespace quon::test
