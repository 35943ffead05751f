#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// The engine journals its staging items in the state folder: these tests keep
// theirs in a folder of their own, never in the user's, and never share it
// with another test program running at the same time.
class PrivateStateFolder : public ::testing::Environment {
public:
    void SetUp() override
    {
        m_folder = std::make_unique<quon::test::TempDir>();
        m_env = std::make_unique<quon::test::ScopedEnv>("QUON_STATE_DIR", m_folder->bytes());
    }
    void TearDown() override
    {
        m_env.reset();
        m_folder.reset();
    }

private:
    std::unique_ptr<quon::test::TempDir> m_folder;
    std::unique_ptr<quon::test::ScopedEnv> m_env;
};

[[maybe_unused]] const auto* const registered = ::testing::AddGlobalTestEnvironment(new PrivateStateFolder);

} // namespace
