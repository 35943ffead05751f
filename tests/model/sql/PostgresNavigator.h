#pragma once

#include "NavigatorFixture.h"
#include "support/PostgresFixture.h"

namespace quon::test {

// The navigator's fixture with the PostgreSQL servers, started once per suite.
class PostgresNavigator : public NavigatorFixture {
protected:
    static void SetUpTestSuite() { s_postgres = new PostgresFixture; }
    static void TearDownTestSuite()
    {
        delete s_postgres;
        s_postgres = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(postgres().problem().isEmpty()) << postgres().problem().toStdString(); }

    static const PostgresFixture& postgres() { return *s_postgres; }

private:
    static inline PostgresFixture* s_postgres = nullptr;
};

} // namespace quon::test
