#pragma once

#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <memory>

namespace quon::test {

// The engines journal their staging items in the state folder: a test program
// that includes this keeps them in a folder of its own, never in the user's,
// and never shares it with another test program running at the same time.
class PrivateStateFolder : public ::testing::Environment {
public:
    void SetUp() override
    {
        m_folder = std::make_unique<TempDir>();
        m_env = std::make_unique<ScopedEnv>("QUON_STATE_DIR", m_folder->bytes());
    }
    void TearDown() override
    {
        m_env.reset();
        m_folder.reset();
    }

private:
    std::unique_ptr<TempDir> m_folder;
    std::unique_ptr<ScopedEnv> m_env;
};

// Registered once per program, however many files include this.
inline const auto* const privateStateFolder = ::testing::AddGlobalTestEnvironment(new PrivateStateFolder);

} // namespace quon::test
