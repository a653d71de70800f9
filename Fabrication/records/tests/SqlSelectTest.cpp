#include <gtest/gtest.h>

#include "RecordTestSupport.h"
#include "records/SqlSelect.h"

namespace sql_select_test {

using fabrication::SqlSelect;
using recordtest::text;

// Head columns, trailing columns, the from table and the joins land in that order whatever the
// order they were added in; only the trailing mode decides where a trailing column goes.
TEST(SqlSelect, OrdersTheStatementAtTheFromClause)
{
    com::AutoreleaseScope scope;
    struct Case {
        bool trailing;
        const char* expected;
        int columns;
    } cases[] = {
        {true,
         "select [P].[_ordinal], [P].[_identity], [P].[a], [P].[c], [P].[memo] from [P] [P1] join x join y where 1", 4},
        {false,
         "select [P].[_ordinal], [P].[_identity], [P].[a], [P].[memo], [P].[c] from [P] [P1] join x join y where 1", 5},
    };
    for (const Case& each : cases) {
        SqlSelect select(each.trailing);
        select.addJoin(" join x");
        select.setHeadFormat(2, "select [%s].[_ordinal], [%s].[_identity]", "P", "P");
        select.addColumn(", [P].[a]");
        select.addTrailingColumn(", [P].[memo]");
        select.addJoin(" join y");
        select.addColumn(", [P].[c]");
        select.fromAliased(com::Atom::intern("P"), com::Atom::intern("P1"));
        select.appendText(" where %d", 1);
        EXPECT_EQ(each.expected, text(select.text())) << each.trailing;
        EXPECT_EQ(each.columns, select.columnCount()) << each.trailing;
    }
    SqlSelect count(true);
    count.setHead(1, "select count(*)");
    count.from(com::Atom::intern("P"));
    EXPECT_EQ("select count(*) from [P]", text(count.text()));
    EXPECT_EQ(1, count.columnCount());
}

// A counter at its last number refuses to count on instead of wrapping to 0 and binding a later
// value under an earlier value's number.
TEST(SqlSelect, CountersRefuseToWrap)
{
    std::uint16_t counter = 65534;
    EXPECT_EQ(65535, fabrication::nextNumber(counter));
    EXPECT_THROW(fabrication::nextNumber(counter), e::Assertion);
    EXPECT_EQ(65535, counter);

    com::AutoreleaseScope scope;
    SqlSelect select(false);
    select.setHead(65535, "select x");
    EXPECT_THROW(select.addColumn(", y"), e::Assertion);
}

}  // namespace sql_select_test
