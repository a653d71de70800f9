// Classification codes through MariaDB and PostgreSQL: stored as the code's text, read back with
// the title looked up through the state read in the same row.
#include <gtest/gtest.h>

#include <string>

#include "ClassificationTestSupport.h"
#include "OdbcServerFixture.h"
#include "odbc/odbcTransaction.h"

namespace classification_server_test {

using namespace kindstest;

class ClassificationServerTest : public OdbcServerTest, public PlaceTables {
protected:
    void SetUp() override
    {
        OdbcServerTest::SetUp();
        build();
        com::AutoreleaseScope inner;
        createTable(*database->queryCommand(), isMariaDB(), place);
    }
};

TEST_P(ClassificationServerTest, CodesRoundTripWithTheirTitles)
{
    std::int32_t identity = 0;
    {
        com::AutoreleaseScope inner;
        Place row(*this);
        row.state.set(avetmiss::AvetmissState(avetmiss::AvetmissState::NSW));
        row.country.setAustralia();
        row.funding.set("01");
        odbc::Transaction transaction(database->alterCommand());
        row.save(transaction);
        transaction.commit();
        identity = row.identity();
    }
    EXPECT_EQ("1101", recordtest::firstColumn(database, "select [country] from [Place]"));

    com::AutoreleaseScope inner;
    Place read(*this);
    read.loadUsing(database->queryCommand(), identity);
    EXPECT_EQ("1101 Australia", text(read.country.displayText()));
    EXPECT_TRUE(read.country.isAustralian());
    EXPECT_EQ("01 New South Wales only", text(read.funding.displayText()));

    // An empty code is not null, and stays so; a null code reads null.
    read.funding.setEmpty();
    read.country.setNull();
    odbc::Transaction transaction(database->alterCommand());
    read.save(transaction);
    transaction.commit();
    Place again(*this);
    again.loadUsing(database->queryCommand(), identity);
    EXPECT_TRUE(again.country.isNull());
    EXPECT_FALSE(again.funding.isNull());
    EXPECT_EQ("", text(again.funding.code()));
}

ODBC_ON_BOTH_SERVERS(ClassificationServerTest);

}  // namespace classification_server_test
