#pragma once

#include "core/fs/BulkLister.h"
#include "model/panel/PanelModel.h"
#include "model/settings/AppSettings.h"
#include "model/settings/UserDefaults.h"
#include "support/CoreApplication.h"
#include "support/PrintQString.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QStringList>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace quon::test {

// A host that the panel tests name in places and never reach.
inline const RemoteHost exampleHost(std::nullopt, QStringLiteral("example"), std::nullopt);

// The real lister, held back on some folders until the test lets each go, so
// listings can be made to arrive in the order a test wants.
class GatedLister final : public DirectoryLister {
public:
    explicit GatedLister(const QStringList& held)
    {
        for (const QString& path : held)
            m_gates.try_emplace(path);
    }
    QList<FileEntry> list(const QString& path) const override
    {
        if (const auto gate = m_gates.find(path); gate != m_gates.end())
            gate->second.acquire();
        return BulkLister().list(path);
    }
    void release(const QString& path) const { m_gates.at(path).release(); }

private:
    mutable std::map<QString, QSemaphore> m_gates;
};

// A panel over the real local lister, with helpers that turn the event loop
// until listings land and changes are published.
class PanelFixture : public ::testing::Test {
protected:
    PanelFixture() { coreApplication(); }

    std::unique_ptr<PanelModel> makePanel(
        EntrySort sort = EntrySort::name, bool ascending = true, PanelServices services = {})
    {
        if (!services.settings)
            services.settings = &settings;
        auto panel
            = std::make_unique<PanelModel>(dir.path(), sort, ascending, std::make_shared<BulkLister>(), services);
        panel->stateChanged = [this] { ++stateChanges; };
        QObject::connect(panel.get(), &PanelModel::changed, [this](PanelModel::Changes changes) {
            published |= changes;
            ++publications;
        });
        QObject::connect(&panel->preview(), &PanelPreview::changed,
            [this](PanelPreview::Changes changes) { previewPublished |= changes; });
        return panel;
    }

    // Turns the event loop until no listing is in flight and the last change is published.
    static void settle(PanelModel& panel)
    {
        while (panel.isNavigating())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::processEvents();
    }

    void open(PanelModel& panel, const QString& folder, const std::optional<QString>& selecting = std::nullopt)
    {
        panel.navigate(folder, selecting);
        settle(panel);
    }

    static QStringList names(const QList<FileEntry>& entries)
    {
        QStringList result;
        for (const FileEntry& entry : entries)
            result.append(entry.name);
        return result;
    }

    static int rowOf(const PanelModel& panel, const QString& name) { return int(names(panel.entries()).indexOf(name)); }

    TempDir dir;
    TempDir settingsDir;
    UserDefaults defaults {settingsDir.file(QStringLiteral("Quondeck.json"))};
    AppSettings settings {defaults};
    int stateChanges = 0;
    int publications = 0;
    PanelModel::Changes published;
    PanelPreview::Changes previewPublished;
};

} // namespace quon::test
