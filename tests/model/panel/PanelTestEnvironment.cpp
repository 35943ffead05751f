// For the whole panel test program: the stores a panel opens by default (git
// trust, folder sizes) live in a private state folder, archives open as the
// program opens them, and no background work outlives the last test.
#include "core/fs/ArchiveFileSystem.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <QThreadPool>
#include <gtest/gtest.h>
#include <memory>

namespace {

class PanelTestEnvironment final : public testing::Environment {
public:
    void SetUp() override
    {
        m_state = std::make_unique<quon::test::TempDir>();
        m_env = std::make_unique<quon::test::ScopedEnv>("QUON_STATE_DIR", m_state->path().toUtf8());
        quon::ArchiveFileSystem::install();
    }
    void TearDown() override
    {
        QThreadPool::globalInstance()->waitForDone();
        m_env.reset();
        m_state.reset();
    }

private:
    std::unique_ptr<quon::test::TempDir> m_state;
    std::unique_ptr<quon::test::ScopedEnv> m_env;
};

const auto* registered = testing::AddGlobalTestEnvironment(new PanelTestEnvironment);

} // namespace
