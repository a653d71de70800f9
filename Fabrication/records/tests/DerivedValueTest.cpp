// Values the database computes from a child table's rows, beside each row of a query: their
// sub-select texts, the checks of their construction, and their figures on both servers against
// figures worked out by hand (archived children counted; over no rows a count of 0 and a null
// sum shown as "$0.00").
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ClassificationTestSupport.h"
#include "OdbcServerFixture.h"
#include "core/comCritical.h"
#include "odbc/odbcTransaction.h"
#include "records/AggregateValues.h"
#include "records/ConditionValues.h"
#include "records/FixedPointValues.h"
#include "records/SqlSelect.h"
#include "records/TimeValue.h"
#include "schema/ModelOfTableNumber.h"

namespace derived_value_test {

using namespace kindstest;

// Builds a calendar from its parts, with the month counted from 1 as people write it: moment(2024,
// 3, 1) is shown as 01/03/2024 further down. The time parts left out are zero.
com::Calendar moment(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    com::Calendar calendar;
    calendar.setYear(year);
    calendar.setMonth(month);
    calendar.setDay(day);
    calendar.setHour(hour);
    calendar.setMinute(minute);
    calendar.setSecond(second);
    return calendar;
}

// Places, and their visits: a fee, a day, an end day that may be missing, hours and a country.
class VisitTables : public PlaceTables {
public:
    // Makes the visit table beside the places of the base class. It has to run before any query
    // below is constructed, because their constructors take these field pointers, which are null
    // until then.
    void buildVisits()
    {
        // The base tables come first: the reference field below points at place, and the country
        // field takes its values from countries.
        build();
        visit = makeTable("Visit", false, true);
        // The parent field of nearly every figure here: a sub-select belongs to a place through
        // [Visit].[place] = [Place].[_identity].
        visitPlace = referField(visit, "place", place, true);
        fee = nullableField<framework::ModelOfTableMoney>(visit, "fee");
        day = nullableField<framework::ModelOfTableDate>(visit, "day");
        until = nullableField<framework::ModelOfTableDate>(visit, "until");
        hours = nullableField<framework::ModelOfTableNumber>(visit, "hours");
        visitCountry = classificationField("country", countries, false, visit);
        seen = nullableField<framework::ModelOfTableTime>(visit, "seen");
        // This field goes on place, not on visit, so that a sum over the child rows can be
        // compared with a column of the parent row.
        budget = nullableField<framework::ModelOfTableMoney>(place, "budget");
    }

    framework::ModelOfTable* visit = nullptr;
    framework::ModelOfTableRefer* visitPlace = nullptr;
    framework::ModelOfTableMoney* fee = nullptr;
    framework::ModelOfTableDate* day = nullptr;
    framework::ModelOfTableDate* until = nullptr;
    framework::ModelOfTableNumber* hours = nullptr;
    framework::ModelOfTableClassification* visitCountry = nullptr;
    framework::ModelOfTableTime* seen = nullptr;
    framework::ModelOfTableMoney* budget = nullptr;
};

// Each figure is constructed with the query as its holder and becomes a column of it. C++
// constructs members in the order of their declaration, not of the initialiser list, so moving a
// member below moves its column in the expected text.
struct PlaceFigures : fabrication::Query {
    explicit PlaceFigures(VisitTables& t)
        : Query(t.place), visits(*this, t.visitPlace), fees(*this, t.visitPlace, t.fee),
          first(*this, t.visitPlace, t.day), last(*this, t.visitPlace, t.until, t.day),
          hours(*this, t.visitPlace, t.hours), country(*this, t.visitPlace, t.visitCountry),
          latest(*this, t.visitPlace, t.day)
    {}
    fabrication::CountValue visits;
    fabrication::MoneySum fees;
    fabrication::DateMin first;
    // Takes two fields and reads the second where the first is null: a visit without an end day
    // counts with its own day, as COALESCE([until], [day]).
    fabrication::DateMax2 last;
    fabrication::NumberSum hours;
    fabrication::ClassificationMin country;
    fabrication::DateMax latest;
};

// Over the whole table, without a parent field.
struct AllVisits : fabrication::Query {
    // With nullptr as the parent field the sub-select has no correlation, so each place would show
    // the same figure, taken over the visits of all places.
    explicit AllVisits(VisitTables& t)
        : Query(t.place), first(*this, nullptr, t.day), last(*this, nullptr, t.until, t.day)
    {}
    fabrication::DateMin first;
    fabrication::DateMax2 last;
};

// A latest day restricted by values of the visits constructed inside it; sums that skip the visits
// of 3 hours, and one whose skip number 0 skips nothing.
struct RestrictedFigures : fabrication::Query {
    // openUntil, recentUntil and recentDay take an aggregate as their holder, not the query. They
    // serve only as operands of its conditions and add no column, and the aggregate must be
    // declared before them.
    explicit RestrictedFigures(VisitTables& t)
        : Query(t.place), open(*this, nullptr, t.day), openUntil(open, t.until), recent(*this, t.visitPlace, t.day),
          recentUntil(recent, t.until), recentDay(recent, t.day), skipped(*this, t.visitPlace, t.fee, t.hours, 3),
          unskipped(*this, t.visitPlace, t.fee, t.hours, 0)
    {
        // Added to the aggregate itself, the condition lands inside its sub-select and limits the
        // visits it reads. It does not limit the places that the query returns.
        open.addNull(openUntil);
        recent.addNull(recentUntil);
        recent.addNotNull(recentDay);
    }
    fabrication::DateMax open;
    fabrication::DateValue openUntil;
    fabrication::DateMax recent;
    fabrication::DateValue recentUntil, recentDay;
    // The two sums differ only in the skip number: 3 adds "and [hours] <> 3" to the sub-select, 0
    // adds nothing.
    fabrication::MoneySum skipped, unskipped;
};

// A list of places with their own budget and the counts and sums over their visits, in the
// correlated form or, for a list of many places, the grouped one.
struct ListFigures : fabrication::Query {
    // The flag changes how the figures are computed, not which ones there are, so a test can build
    // the same list twice and compare the two.
    ListFigures(VisitTables& t, bool grouped)
        : Query(t.place), country(*this, t.countryField), budget(*this, t.budget), visits(*this, t.visitPlace),
          fees(*this, t.visitPlace, t.fee), notThree(*this, t.visitPlace, t.fee, t.hours, 3),
          hours(*this, t.visitPlace, t.hours)
    {
        if (!grouped)
            return;
        // The switch is made for each figure separately and before the select text is built. A
        // figure left out here would keep its correlated sub-select beside the joined ones.
        visits.joinGrouped();
        fees.joinGrouped();
        notThree.joinGrouped();
        hours.joinGrouped();
    }
    fabrication::ClassificationValue country;
    fabrication::MoneyValue budget;
    fabrication::CountValue visits;
    fabrication::MoneySum fees, notThree;
    fabrication::NumberSum hours;
};

// The sub-query kinds over the visits of each place.
struct VisitsOf : fabrication::Query {
    // The five fields are held by the sub-query visits and are not selected themselves. Only the
    // seven aggregates, held by the query, become columns, each taking the sub-query it reads and
    // the field it works on. visits is declared first because all the others refer to it.
    explicit VisitsOf(VisitTables& t)
        : Query(t.place), visits(*this, t.visitPlace), day(visits, t.day), until(visits, t.until), fee(visits, t.fee),
          hours(visits, t.hours), seen(visits, t.seen), counted(visits, day), open(visits, until), last(visits, day),
          first(visits, day), fees(visits, fee), hoursOf(visits, hours), lastSeen(visits, seen)
    {}
    fabrication::SubQuery visits;
    fabrication::DateValue day, until;
    fabrication::MoneyValue fee;
    fabrication::NumberValue hours;
    fabrication::TimeValue seen;
    fabrication::CountOf counted;
    // Counts the visits whose field is null, as count(*) minus count(field): three visits of which
    // one has an end day give 3 - 1 = 2.
    fabrication::CountOfNull open;
    fabrication::DateMaxOf last;
    fabrication::DateMinOf first;
    fabrication::MoneySumOf fees;
    fabrication::NumberSumOf hoursOf;
    fabrication::TimeMaxOf lastSeen;
};

// Compares generated text and values held in memory, and runs no query. The fixture is itself the
// set of tables, so the tests pass *this to the query structs.
class DerivedValueTextTest : public ::testing::Test, public VisitTables {
protected:
    void SetUp() override { buildVisits(); }
};

TEST_F(DerivedValueTextTest, SubSelectsAndChecks)
{
    PlaceFigures figures(*this);
    // The columns follow the members of PlaceFigures after the ordinal and identity of the place.
    // The count reads the table under the alias Counted, while the other aggregates use the
    // table's own name.
    EXPECT_EQ("select [Place].[_ordinal], [Place].[_identity], (select count(*) from [Visit] Counted where "
              "Counted.[place] = [Place].[_identity]), (select sum([Visit].[fee]) from [Visit] where [Visit].[place] = "
              "[Place].[_identity]), (select min([Visit].[day]) from [Visit] where [Visit].[place] = "
              "[Place].[_identity]), (select max(COALESCE([Visit].[until], [Visit].[day])) from [Visit] where "
              "[Visit].[place] = [Place].[_identity]), (select sum([Visit].[hours]) from [Visit] where "
              "[Visit].[place] = [Place].[_identity]), (select min([Visit].[country]) from [Visit] where "
              "[Visit].[place] = [Place].[_identity]), (select max([Visit].[day]) from [Visit] where "
              "[Visit].[place] = [Place].[_identity]) from [Place]",
              recordtest::selectText(figures));
    // Without a parent field the sub-select ends after the table name. The closing bracket right
    // behind [Visit] in the searched text proves that no where clause follows.
    AllVisits all(*this);
    EXPECT_NE(std::string::npos,
              recordtest::selectText(all).find(", (select min([Visit].[day]) from [Visit]), (select "
                                               "max(COALESCE([Visit].[until], [Visit].[day])) from [Visit])"));

    // Fields of another table than the parent field's, and no parent where one is needed.
    fabrication::Query holder(place);
    // countryField belongs to place while visitPlace belongs to visit, so the constructor has to
    // refuse the pair. The expected string is the text of the failed assertion, so rewording a
    // check in the class changes this test too.
    EXPECT_EQ("parent->table()==model1->table()",
              recordtest::assertionOf([&] { fabrication::DateMax2 wrong(holder, visitPlace, countryField, day); }));
    // With no parent field to compare with, the two date fields are checked against each other
    // instead.
    EXPECT_EQ("model1->table()==model2->table()",
              recordtest::assertionOf([&] { fabrication::DateMax2 wrong(holder, nullptr, day, countryField); }));
    // The date minimum accepts a missing parent, hence the "parent==0 ||" in its check. The number
    // sum below has no such exception and fails on a null parent.
    EXPECT_EQ("parent==0 || parent->table()==model->table()",
              recordtest::assertionOf([&] { fabrication::DateMin wrong(holder, visitPlace, countryField); }));
    EXPECT_EQ("parent->table()==model->table()",
              recordtest::assertionOf([&] { fabrication::NumberSum wrong(holder, visitPlace, countryField); }));
    EXPECT_EQ("parent", recordtest::assertionOf([&] { fabrication::NumberSum wrong(holder, nullptr, hours); }));
    EXPECT_EQ("parent->table()==model->table()",
              recordtest::assertionOf([&] { fabrication::ClassificationMin wrong(holder, visitPlace, countryField); }));
    // A figure worked out by the database cannot be set from the program: clearing it or assigning
    // to it throws.
    EXPECT_THROW(figures.visits.setNull(), e::ShouldNotGetHere);
    EXPECT_THROW(figures.country.assign(figures.country), e::ShouldNotGetHere);
}

TEST_F(DerivedValueTextTest, OwnRulesSkipClauseAndStarForms)
{
    RestrictedFigures figures(*this);
    // Conditions added to an aggregate follow the correlation, joined by "and", in the order they
    // were added. For open, which has no parent field, its own condition starts the where clause.
    EXPECT_EQ("select [Place].[_ordinal], [Place].[_identity], (select max([Visit].[day]) from [Visit] where "
              "[Visit].[until] is null), (select max([Visit].[day]) from [Visit] where [Visit].[place] = "
              "[Place].[_identity] and [Visit].[until] is null and [Visit].[day] is not null), (select "
              "sum([Visit].[fee]) from [Visit] where [Visit].[place] = [Place].[_identity] and [Visit].[hours] <> 3), "
              "(select sum([Visit].[fee]) from [Visit] where [Visit].[place] = [Place].[_identity]) from [Place]",
              recordtest::selectText(figures));

    // The star forms under "exists", in the holder's own conditions.
    RestrictedFigures exists(*this);
    // The existence test reuses the aggregate's from and where parts under "select *". As open has
    // no parent field, this condition asks about the visits of all places and gives the same
    // answer for each place.
    exists.addDateMaxNotExists(exists.open);
    // The skip rule goes along into the existence test: only a visit whose hours differ from 3
    // makes it true.
    exists.skipped.whereExists();
    std::string text = recordtest::selectText(exists);
    EXPECT_NE(std::string::npos,
              text.find(" where not exists (select * from [Visit] where [Visit].[until] is null) and exists "
                        "(select * from [Visit] where [Visit].[place] = [Place].[_identity] and [Visit].[hours] <> 3)"))
        << text;

    // The child rows' container answers only what a select needs of it.
    EXPECT_TRUE(figures.open.containsValue(&figures.openUntil));
    // recentDay is a value of the same table but was constructed inside recent, so open does not
    // count it as its own. Membership goes by the holder, not by the table.
    EXPECT_FALSE(figures.open.containsValue(&figures.recentDay));
    // Calls that a select never makes on the child rows' container throw instead of returning a
    // made-up answer.
    EXPECT_THROW(figures.open.identity(), e::NotWrittenYet);
    fabrication::ValueContainer* found = nullptr;
    EXPECT_THROW(figures.open.findContainerOfTable(found, visit), e::NotWrittenYet);
    // A condition on a value of another DateMax is refused.
    EXPECT_EQ("whereValueIsValid(value)", recordtest::assertionOf([&] { figures.open.addNull(figures.recentDay); }));

    fabrication::Query holder(place);
    EXPECT_EQ("parent==0 || parent->table()==model->table()",
              recordtest::assertionOf([&] { fabrication::DateMax wrong(holder, visitPlace, countryField); }));
    EXPECT_EQ("parent->table()==model->table()",
              recordtest::assertionOf([&] { fabrication::MoneySum wrong(holder, visitPlace, countryField); }));
    // The field compared with the skip number must lie in the summed table, because its clause is
    // written inside that sub-select.
    EXPECT_EQ("skip->table()==model->table()",
              recordtest::assertionOf([&] { fabrication::MoneySum wrong(holder, visitPlace, fee, countryField, 3); }));
}

// Grouped, each figure is one left-joined sub-select grouped by the parent field, which the column,
// the sort and the holder's conditions name; a count reads 0 where no row joins, and the existence
// test stays correlated. Correlated, a sort by a figure orders by its sub-select.
TEST_F(DerivedValueTextTest, GroupedCountsAndSumsAreJoinedOnce)
{
    // Left without its closing bracket, so that the existence test at the end can append the skip
    // clause before closing it.
    const std::string correlation = " from [Visit] where [Visit].[place] = [Place].[_identity]";
    {
        ListFigures figures(*this, false);
        fabrication::Sort byCount(figures);
        // The last argument asks for descending order. Left out, as for the hours below, the text
        // carries no direction and the server sorts ascending.
        fabrication::SortBy mostVisits(byCount, figures.visits, true);
        fabrication::SortBy thenHours(byCount, figures.hours);
        std::string text = recordtest::selectText(figures, &byCount);
        EXPECT_NE(std::string::npos,
                  text.find(" from [Place] order by (select count(*) from [Visit] Counted where Counted.[place] = "
                            "[Place].[_identity]) DESC, (select sum([Visit].[hours])" +
                            correlation + ")"))
            << text;
    }
    ListFigures figures(*this, true);
    // Comparison number 1 is written as ">" in the expected text. With the sum joined, the
    // condition names the joined column and does not repeat the sub-select.
    figures.fees.whereCompareValue(1, figures.budget);
    // The same figure is now used in two ways: its column reads the join, while its existence test
    // is still a correlated sub-select.
    figures.notThree.whereExists();
    fabrication::Sort byCount(figures);
    fabrication::SortBy mostVisits(byCount, figures.visits, true);
    fabrication::SortBy thenFees(byCount, figures.fees);
    // Each joined name is put together from the table, the function, the fields and, if there is
    // one, the skip rule. That keeps the two fee sums apart: without the "_hours_not_3" ending
    // both joins would have the same name. The skip clause stands before "group by", so it leaves
    // out single visits, not whole groups.
    const std::string joins =
        " from [Place] left join (select [Visit].[place] as [_parent], count(*) as [_value] from [Visit] group by "
        "[Visit].[place]) [Visit_count_place] on [Visit_count_place].[_parent] = [Place].[_identity] left join "
        "(select [Visit].[place] as [_parent], sum([Visit].[fee]) as [_value] from [Visit] group by [Visit].[place]) "
        "[Visit_sum_fee_place] on [Visit_sum_fee_place].[_parent] = [Place].[_identity] left join (select "
        "[Visit].[place] as [_parent], sum([Visit].[fee]) as [_value] from [Visit] where [Visit].[hours] <> 3 group "
        "by [Visit].[place]) [Visit_sum_fee_place_hours_not_3] on [Visit_sum_fee_place_hours_not_3].[_parent] = "
        "[Place].[_identity] left join (select [Visit].[place] as [_parent], sum([Visit].[hours]) as [_value] from "
        "[Visit] group by [Visit].[place]) [Visit_sum_hours_place] on [Visit_sum_hours_place].[_parent] = "
        "[Place].[_identity]";
    // Only the count is wrapped in coalesce. A place without visits finds no joined row, so its
    // count reads 0 while its sums stay null, and a null sum fails the comparison with the budget.
    EXPECT_EQ("select [Place].[_ordinal], [Place].[_identity], [Place].[country], [Place].[budget], "
              "coalesce([Visit_count_place].[_value], 0), [Visit_sum_fee_place].[_value], "
              "[Visit_sum_fee_place_hours_not_3].[_value], [Visit_sum_hours_place].[_value]" +
                  joins + " where [Visit_sum_fee_place].[_value] > [Place].[budget] and exists (select *" +
                  correlation +
                  " and [Visit].[hours] <> 3) order by coalesce([Visit_count_place].[_value], 0) DESC, "
                  "[Visit_sum_fee_place].[_value]",
              recordtest::selectText(figures, &byCount));
}

TEST_F(DerivedValueTextTest, SubQueryKindsShowTheirFiguresAndRestrictByCount)
{
    VisitsOf figures(*this);
    // Here the closing bracket is part of the string, because no sub-select in this test has a
    // further condition after the correlation.
    const std::string correlation = " from [Visit] where [Visit].[place] = [Place].[_identity])";
    // None of the five fields held by the sub-query appears as a column of its own. The first
    // figure counts a field, so it would leave out a visit without a day, unlike the count(*) of
    // CountValue.
    EXPECT_EQ("select [Place].[_ordinal], [Place].[_identity], (select count([Visit].[day])" + correlation +
                  ", (select count(*)-count([Visit].[until])" + correlation + ", (select max([Visit].[day])" +
                  correlation + ", (select min([Visit].[day])" + correlation + ", (select sum([Visit].[fee])" +
                  correlation + ", (select sum([Visit].[hours])" + correlation + ", (select max([Visit].[seen])" +
                  correlation + " from [Place]",
              recordtest::selectText(figures));

    // Over no rows: counts 0, sums null ("$0.00" for money), dates and times nothing.
    struct Case {
        // A pointer to the common base lets one loop check figures of different types.
        fabrication::Value* value;
        const char* shown;
    } cases[] = {{&figures.counted, "0"}, {&figures.fees, "$0.00"}, {&figures.hoursOf, "0"},
                 {&figures.last, ""},     {&figures.first, ""},     {&figures.lastSeen, ""}};
    // Nothing has been fetched yet, so these are the texts of values still empty. The expected
    // text is printed on failure to tell the cases apart.
    for (const Case& each : cases)
        EXPECT_EQ(each.shown, recordtest::text(each.value->displayText())) << each.shown;
    // Values are written straight into the storage, past the refused setters, to check the display
    // without a server. Money is held in cents: 123456 is shown as $1,234.56.
    figures.counted.storage().set(12);
    figures.fees.storage().set(123456);
    figures.last.date().setClock(com::Clock(moment(2024, 3, 1)));
    figures.lastSeen.time().setCalendar(moment(2024, 5, 1, 10, 0, 7));
    EXPECT_EQ("12", recordtest::text(figures.counted.displayText()));
    EXPECT_EQ("$1,234.56", recordtest::text(figures.fees.displayText()));
    EXPECT_EQ("01/03/2024", recordtest::text(figures.last.displayText()));
    EXPECT_EQ("01/05/2024 10:00:07", recordtest::text(figures.lastSeen.displayText()));
    EXPECT_TRUE(figures.last.isAfterDate(com::Clock(moment(2024, 2, 28))));

    // A count compared with a number in the holder's conditions; sorting by a sub-query value
    // orders by its bracketed sub-select.
    VisitsOf counted(*this);
    // A condition on a sub-query figure belongs to the holder: it repeats the whole sub-select in
    // the where clause of the places and compares the result with the number.
    counted.counted.whereEquals(3);
    counted.open.whereNotEquals(0);
    fabrication::Sort byLast(counted);
    fabrication::SortBy latestFirst(byLast, counted.last, true);
    std::string text = recordtest::selectText(counted, &byLast);
    EXPECT_NE(std::string::npos,
              text.find(" from [Place] where (select count([Visit].[day])" + correlation +
                        " = 3 and (select count(*)-count([Visit].[until])" + correlation +
                        " <> 0 order by (select max([Visit].[day])" + correlation + " DESC"))
        << text;
    EXPECT_THROW(figures.last.setNull(), e::ShouldNotGetHere);
    EXPECT_THROW(figures.lastSeen.assign(figures.lastSeen), e::ShouldNotGetHere);

    // Grouped, the latest date is one joined sub-select that the column and the sort name.
    VisitsOf grouped(*this);
    // Only this figure moves to a join. The others stay correlated, so the text below must hold
    // both kinds side by side, including a where condition on a figure that was not joined.
    grouped.last.joinGrouped();
    grouped.counted.whereNotEquals(0);
    fabrication::Sort byGrouped(grouped);
    fabrication::SortBy groupedFirst(byGrouped, grouped.last, true);
    text = recordtest::selectText(grouped, &byGrouped);
    // The column names the joined value in brackets, and the figure after it is still an ordinary
    // sub-select.
    EXPECT_NE(std::string::npos,
              text.find(", ([Visit_max].[_value]), (select min([Visit].[day])" + correlation +
                        ", (select sum([Visit].[fee])"))
        << text;
    EXPECT_NE(std::string::npos,
              text.find(" from [Place] left join (select [Visit].[place] as [_parent], max([Visit].[day]) as [_value] "
                        "from [Visit] group by [Visit].[place]) [Visit_max] on [Visit_max].[_parent] = "
                        "[Place].[_identity] where (select count([Visit].[day])" +
                        correlation + " <> 0 order by ([Visit_max].[_value]) DESC"))
        << text;
    // The count of nulls has no grouped form, as it is a difference of two counts, and asking for
    // one fails an assertion.
    EXPECT_EQ("groupedFunction()", recordtest::assertionOf([&] { grouped.open.joinGrouped(); }));
}

class DerivedValueServerTest : public OdbcServerTest, public VisitTables {
protected:
    void SetUp() override
    {
        // The base class goes first, since the statements below need its database. The fields must
        // also be built before createTable, so that the budget added to place becomes a column.
        OdbcServerTest::SetUp();
        buildVisits();
        com::AutoreleaseScope inner;
        createTable(*database->queryCommand(), isMariaDB(), place);
        createTable(*database->queryCommand(), isMariaDB(), visit);
        // As the schema writer indexes every reference column: each sub-select runs once per row.
        run("create index [Visit_place] on [Visit] ([place])");
    }
    // Stores a place with nothing filled in and returns its identity. The commit comes before the
    // return, so the visits inserted later refer to a stored row.
    std::int32_t savePlace()
    {
        com::AutoreleaseScope inner;
        Place row(*this);
        odbc::Transaction transaction(database->alterCommand());
        row.save(transaction);
        transaction.commit();
        return row.identity();
    }
    // rest is SQL text for fee, day, until, hours, country and _archived, in that order, with
    // quotes where a value needs them. Fees are in cents, so 250 is $2.50. The column seen is not
    // written and stays null until a test updates it.
    void addVisit(std::int32_t visited, const char* rest)
    {
        run(("insert into [Visit] ([_ordinal], [place], [fee], [day], [until], [hours], [country], [_archived]) "
             "values (1, " +
             std::to_string(visited) + ", " + rest + ")")
                .c_str());
    }
};

TEST_P(DerivedValueServerTest, FiguresOverTheChildRows)
{
    std::int32_t busy = savePlace();
    std::int32_t quiet = savePlace();
    // By hand for the three visits: 1000 + 250 + 5 = 1255 cents, hours 3 + 2 = 5 with the null
    // left out, earliest day 24/12/2023, latest day 01/03/2024. Of the end days, or days where the
    // end is missing, the latest is 01/04/2024, and the lowest country code is 1101.
    addVisit(busy, "1000, '2024-01-05', NULL, 3, '2100', NULL");
    addVisit(busy, "250, '2024-03-01', '2024-04-01', 2, '1101', '2024-05-01 10:00:00'");  // archived
    addVisit(busy, "5, '2023-12-24', NULL, NULL, NULL, NULL");

    com::AutoreleaseScope inner;
    PlaceFigures figures(*this);
    figures.selectOn(database->queryCommand());
    // The select has no sort, so the rows are kept by identity and the test does not depend on
    // their order.
    std::map<std::int32_t, std::string> rows;
    while (figures.fetch())
        rows[figures.identity()] = text(figures.visits.displayText()) + " " + text(figures.fees.displayText()) + " " +
            text(figures.first.displayText()) + " " + text(figures.last.displayText()) + " " +
            text(figures.hours.isNull() ? com::String("null") : figures.hours.displayText()) + " " +
            text(figures.country.displayText()) + " " + text(figures.latest.displayText()) +
            (figures.fees.isNull() ? " no-sum" : "");
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ("3 $12.55 24/12/2023 01/04/2024 5 1101 Australia 01/03/2024", rows[busy]);
    // The spacing is part of the expectation: dates without rows show nothing and leave only the
    // separators. "no-sum" proves that the fee sum is really null although it is shown as $0.00.
    EXPECT_EQ("0 $0.00   null    no-sum", rows[quiet]);
}

// The restricted and skipping aggregates, the sub-query kinds and their count conditions, against
// figures worked out by hand; archived visits count like the others.
TEST_P(DerivedValueServerTest, RestrictedFiguresAndSubQueryKinds)
{
    std::int32_t busy = savePlace();
    std::int32_t quiet = savePlace();
    addVisit(busy, "1000, '2024-01-05', NULL, 3, '2100', NULL");
    addVisit(busy, "250, '2024-03-01', '2024-04-01', 2, '1101', '2024-05-01 10:00:00'");  // archived
    addVisit(busy, "5, '2023-12-24', NULL, NULL, NULL, NULL");
    // The fee picks the visit here, as each of the three has a different one. The two times lie
    // one second apart, so the maximum is right only if seconds are kept, and the third visit
    // keeps a null.
    run("update [Visit] set [seen] = '2024-02-03 04:05:06' where [fee] = 1000");
    run("update [Visit] set [seen] = '2024-02-03 04:05:07' where [fee] = 250");

    com::AutoreleaseScope inner;
    {
        // Two visits of busy have no end day, of 05/01/2024 and 24/12/2023, and the March visit is
        // left out because it has one. Of the fees, only the 250 cents with 2 hours pass the skip:
        // for null hours, "<> 3" is unknown in SQL and the row is dropped.
        RestrictedFigures figures(*this);
        figures.selectOn(database->queryCommand());
        std::map<std::int32_t, std::string> rows;
        while (figures.fetch())
            rows[figures.identity()] = text(figures.open.displayText()) + " " + text(figures.recent.displayText()) +
                " " + text(figures.skipped.displayText()) + " " + text(figures.unskipped.displayText());
        // The latest visit without an end date of all places, of this place; the visits of other
        // than 3 hours (a visit without hours is skipped too), and all of them.
        EXPECT_EQ("05/01/2024 05/01/2024 $2.50 $12.55", rows[busy]);
        // quiet has no visits, yet its first figure is filled, because that sub-select has no
        // parent field and reads the visits of busy. Its own latest day is empty.
        EXPECT_EQ("05/01/2024  $0.00 $0.00", rows[quiet]);
    }
    {
        VisitsOf figures(*this);
        figures.selectOn(database->queryCommand());
        std::map<std::int32_t, std::string> rows;
        while (figures.fetch())
            rows[figures.identity()] = text(figures.counted.displayText()) + " " + text(figures.open.displayText()) +
                " " + text(figures.last.displayText()) + " " + text(figures.first.displayText()) + " " +
                text(figures.fees.displayText()) + " " + text(figures.hoursOf.displayText()) + " " +
                text(figures.lastSeen.displayText());
        // Three visits have a day and one of them has an end day, so the count of missing end days
        // is 3 - 1 = 2.
        EXPECT_EQ("3 2 01/03/2024 24/12/2023 $12.55 5 03/02/2024 04:05:07", rows[busy]);
        EXPECT_EQ("0 0   $0.00 0 ", rows[quiet]);
    }
    // Runs the list with one condition and returns the identities found. Each call builds a new
    // query, so conditions do not pile up. There is no sort, so an expectation of more than one
    // place could not rely on the order.
    auto placesWhere = [&](auto restrict) {
        VisitsOf figures(*this);
        restrict(figures);
        figures.selectOn(database->queryCommand());
        std::vector<std::int32_t> found;
        while (figures.fetch())
            found.push_back(figures.identity());
        return found;
    };
    using Places = std::vector<std::int32_t>;
    EXPECT_EQ(Places{busy}, placesWhere([](VisitsOf& q) { q.counted.whereEquals(3); }));
    // quiet is found because a count over no rows is 0, and 0 <> 3 is true. If the count were
    // null, the comparison would be unknown and the place would be missing.
    EXPECT_EQ(Places{quiet}, placesWhere([](VisitsOf& q) { q.counted.whereNotEquals(3); }));
    EXPECT_EQ(Places{busy}, placesWhere([](VisitsOf& q) { q.open.whereEquals(2); }));
    EXPECT_EQ(Places{quiet}, placesWhere([](VisitsOf& q) { q.open.whereNotEquals(2); }));
}

// The grouped form of a latest date, a sum and a count gives the rows, figures, order and count of
// the correlated form, with parameters before it (in the other columns' sub-selects), inside it (the
// visits' own condition), after it (the holder's conditions) and in the sort.
TEST_P(DerivedValueServerTest, TheGroupedFormGivesTheCorrelatedRows)
{
    std::vector<std::int32_t> places;
    for (int n = 0; n < 6; ++n)
        places.push_back(savePlace());
    const char* visits[] = {"1000, '2024-01-05', NULL, 3, '2100', NULL",
                            "250, '2024-03-01', '2024-04-01', 2, NULL, NULL", "5, '2023-12-24', NULL, NULL, NULL, NULL",
                            "300, '2024-02-10', NULL, 1, NULL, NULL"};
    // Place n gets n % 4 + 1 visits, starting at visit n % 4 of the list: 1, 2, 3, 4 and 1 of
    // them, and the sixth place none. Places 0 and 4 both get just the first visit, so they tie on
    // every figure, which the comparison of orders and pages needs.
    for (int n = 0; n < 5; ++n)
        for (int v = 0; v <= n % 4; ++v)
            addVisit(places[n], visits[(n + v) % 4]);

    com::AutoreleaseScope inner;
    struct Outcome {
        std::vector<std::string> rows;
        std::int32_t count = 0;
    };
    // Runs the list in one form with one of the numbered conditions, where 0 adds none. Inside
    // this test the lambda hides the fixture's run(), so plain SQL has to be run before this line.
    auto run = [&](bool grouped, int condition, int limit = 0, int skip = 0) {
        com::AutoreleaseScope each;
        odbc::Command* command = database->queryCommand();
        VisitsOf figures(*this);
        // Added to the sub-query, this applies to each figure read from it, joined or not. The
        // visit of 5 cents drops out everywhere: the second place keeps one visit of its two.
        figures.visits.addMoneyCompare(figures.fee, 1, 100);  // over $1.00
        if (grouped) {
            // first is left correlated in both forms on purpose of the comparison: its sub-select
            // carries the fee parameter in the column list, ahead of those in the joins, so a
            // wrong order of parameters would change the figures.
            figures.last.joinGrouped();
            figures.fees.joinGrouped();
            figures.counted.joinGrouped();
        }
        // The condition is on the aggregated date, so it selects places, not visits. A place
        // without visits has a null date and fails it.
        if (condition == 1)
            figures.addDateMaxOfCompare(figures.last, 1, com::Clock(moment(2024, 1, 1)));
        if (condition == 2) {
            figures.counted.whereNotEquals(1);
            figures.addDateMaxOfCompare(figures.last, 3, com::Clock(moment(2024, 3, 1)));
        }
        // The places without a visit over $1.00 count 0, not null.
        if (condition == 3)
            figures.counted.whereEquals(0);
        fabrication::Sort byLast(figures);
        fabrication::SortBy latestFirst(byLast, figures.last, true);
        fabrication::SortBy thenFees(byLast, figures.fees);
        Outcome outcome;
        // A limit of 0 returns the whole list, as the runs without paging rely on.
        figures.selectUsing(command, &byLast, nullptr, limit, skip);
        while (figures.fetch())
            outcome.rows.push_back(std::to_string(figures.identity()) + " " + text(figures.counted.displayText()) +
                                   " " + text(figures.last.displayText()) + " " + text(figures.first.displayText()) +
                                   " " + text(figures.fees.displayText()));
        // The select is closed before the same command is used again for the count.
        figures.close();
        // Counts the places that meet the conditions, whatever the limit and skip were. The paging
        // check below compares it with the count of the unpaged list.
        outcome.count = figures.countOn(command);
        return outcome;
    };
    // Rows that tie on the sort may come in either order: the order is compared by the sort's keys.
    auto keys = [](const Outcome& outcome) {
        std::vector<std::string> keyed;
        // Cuts the row at its second space, dropping the identity and the count: "4 1 05/01/2024
        // 05/01/2024 $10.00" becomes " 05/01/2024 05/01/2024 $10.00". The first day stays in
        // although it is no sort key; the tied places have equal visits, so it is equal too.
        for (const std::string& row : outcome.rows)
            keyed.push_back(row.substr(row.find(' ', row.find(' ') + 1)));
        return keyed;
    };
    for (int condition : {0, 1, 2, 3}) {
        Outcome correlated = run(false, condition);
        Outcome grouped = run(true, condition);
        // Two empty lists would agree with each other, so each condition must leave at least one
        // place.
        EXPECT_FALSE(correlated.rows.empty()) << condition;
        EXPECT_EQ(static_cast<std::int32_t>(correlated.rows.size()), correlated.count) << condition;
        EXPECT_EQ(correlated.count, grouped.count) << condition;
        // The order has to be compared before the rows are sorted below, as sorting destroys it.
        // The sorted rows then show that the identities and counts agree as well.
        EXPECT_EQ(keys(correlated), keys(grouped)) << condition;
        std::sort(correlated.rows.begin(), correlated.rows.end());
        std::sort(grouped.rows.begin(), grouped.rows.end());
        EXPECT_EQ(correlated.rows, grouped.rows) << condition;
    }
    // Pages of two of either form (the correlated one chosen by identity first): together the
    // unpaged rows with the ties of the sort (the latest day and the fees) by identity, and the
    // count of the list.
    auto sortKey = [](const std::string& row) {
        std::vector<std::string> fields;
        // Splits at each space and keeps empty fields, so a place without visits, "6 0   $0.00",
        // still has five. Field 2 is the latest day and field 4 the fee sum. The loop stops after
        // the last field, when find gives npos.
        for (size_t from = 0, to = 0; to != std::string::npos; from = to + 1)
            fields.push_back(row.substr(from, (to = row.find(' ', from)) - from));
        return fields.at(2) + "|" + fields.at(4);
    };
    for (bool grouped : {false, true})
        for (int condition : {0, 1, 2}) {
            Outcome whole = run(grouped, condition);
            // Walks over the runs of rows with equal sort keys: from is the start of a run and to
            // the first row behind it. Runs keep their places, and only the rows inside one are
            // put in order.
            for (size_t from = 0, to = 0; from < whole.rows.size(); from = to) {
                for (to = from; to < whole.rows.size() && sortKey(whole.rows[to]) == sortKey(whole.rows[from]);)
                    ++to;
                // stoi reads the number up to the first space, so identities compare as numbers.
                // Compared as text, 10 would come before 9.
                std::sort(whole.rows.begin() + long(from), whole.rows.begin() + long(to),
                          [](const std::string& a, const std::string& b) { return std::stoi(a) < std::stoi(b); });
            }
            std::vector<std::string> paged;
            // Six places fill three pages of two. The fourth, at skip 6, lies behind the end and
            // must add no row.
            for (int skip = 0; skip <= 6; skip += 2) {
                Outcome page = run(grouped, condition, 2, skip);
                EXPECT_EQ(whole.count, page.count);
                paged.insert(paged.end(), page.rows.begin(), page.rows.end());
            }
            // Joined together, the pages must equal the whole list. Without a fixed order among
            // ties, a place could appear on two pages or on none.
            EXPECT_EQ(whole.rows, paged) << grouped << " " << condition;
        }
}

// The grouped counts and sums read what the correlated ones read: 0 and null over no visits, null
// over visits without fees, the skip leaving out visits without hours; and the lists filtered by
// the places' own column, by a grouped sum and by the existence of skipping visits, sorted by the
// figures, give the same rows in the same order and the same count.
TEST_P(DerivedValueServerTest, GroupedCountsAndSumsReadTheCorrelatedFigures)
{
    std::int32_t busy = savePlace();
    std::int32_t unpaid = savePlace();
    std::int32_t quiet = savePlace();
    std::int32_t abroad = savePlace();
    // busy: fees of 1255 cents and 5 hours. Leaving out the visit of 3 hours and the one without
    // hours leaves 250 cents.
    addVisit(busy, "1000, '2024-01-05', NULL, 3, '2100', NULL");
    addVisit(busy, "250, '2024-03-01', NULL, 2, NULL, NULL");
    addVisit(busy, "5, '2023-12-24', NULL, NULL, NULL, NULL");
    // Two visits without a fee: the count is 2 but the sum is null, a different case from a place
    // without visits. One of them has 1 hour, so a visit other than 3 hours does exist here.
    addVisit(unpaid, "NULL, '2024-01-05', NULL, 1, NULL, NULL");
    addVisit(unpaid, "NULL, '2024-01-06', NULL, NULL, NULL, NULL");
    // The only visit has 3 hours, so the skipping sum has no rows left and is null, while the
    // plain sum is $7.00.
    addVisit(abroad, "700, '2024-02-01', NULL, 3, NULL, NULL");
    // unpaid is in neither update and keeps no country and no budget. With 600 cents busy is over
    // its budget (1255), and with 900 below abroad is under it (700).
    run(("update [Place] set [country] = '1101', [budget] = 600 where [_identity] in (" + std::to_string(busy) + ", " +
         std::to_string(quiet) + ")")
            .c_str());
    run(("update [Place] set [country] = '2100', [budget] = 900 where [_identity] = " + std::to_string(abroad))
            .c_str());

    com::AutoreleaseScope inner;
    auto list = [&](bool grouped, int condition, std::int32_t& counted) {
        com::AutoreleaseScope each;
        odbc::Command* command = database->queryCommand();
        ListFigures figures(*this, grouped);
        if (condition == 1)
            figures.addClassificationEquals(figures.country, "1101");
        if (condition == 2)
            figures.fees.whereCompareValue(1, figures.budget);
        if (condition == 3)
            figures.notThree.whereNotExists();
        // The counts are 3, 2, 1 and 0, so the first key alone settles the order of the places,
        // and the expected rows can be compared as they come.
        fabrication::Sort bySums(figures, fabrication::Sort::Identity);
        fabrication::SortBy mostVisits(bySums, figures.visits, true);
        fabrication::SortBy thenFees(bySums, figures.fees);
        fabrication::SortBy thenSkipped(bySums, figures.notThree, true);
        std::vector<std::string> rows;
        figures.selectUsing(command, &bySums, nullptr, 0, 0);
        while (figures.fetch()) {
            std::string row = std::to_string(figures.identity());
            const fabrication::IntegerAggregate* shown[] = {&figures.visits, &figures.fees, &figures.notThree,
                                                            &figures.hours};
            // Null is written as a word because displayText would show a null sum of fees as
            // "$0.00", and the two cases could not be told apart.
            for (const fabrication::IntegerAggregate* figure : shown)
                row += " " + (figure->isNull() ? std::string("null") : text(figure->displayText()));
            rows.push_back(row);
        }
        figures.close();
        counted = figures.countOn(command);
        return rows;
    };
    using Rows = std::vector<std::string>;
    const std::string b = std::to_string(busy), u = std::to_string(unpaid), q = std::to_string(quiet),
                      a = std::to_string(abroad);
    // Indexed by condition. Country 1101 leaves busy and quiet. A sum over the budget leaves busy,
    // since null sums fail the comparison. No visit other than 3 hours leaves abroad and quiet, as
    // busy has a visit of 2 hours and unpaid one of 1.
    const Rows expected[] = {
        {b + " 3 $12.55 $2.50 5", u + " 2 null null 1", a + " 1 $7.00 null 3", q + " 0 null null null"},
        {b + " 3 $12.55 $2.50 5", q + " 0 null null null"},
        {b + " 3 $12.55 $2.50 5"},
        {a + " 1 $7.00 null 3", q + " 0 null null null"},
    };
    for (int condition : {0, 1, 2, 3}) {
        std::int32_t correlatedCount = 0, groupedCount = 0;
        // Each form is checked against the figures worked out by hand, not only against the other,
        // so an error common to both is noticed too.
        EXPECT_EQ(expected[condition], list(false, condition, correlatedCount)) << condition;
        EXPECT_EQ(expected[condition], list(true, condition, groupedCount)) << condition;
        EXPECT_EQ(static_cast<std::int32_t>(expected[condition].size()), correlatedCount) << condition;
        EXPECT_EQ(correlatedCount, groupedCount) << condition;
    }
    // Counted by country, a condition on a grouped sum still has its join.
    for (bool grouped : {false, true}) {
        com::AutoreleaseScope each;
        ListFigures figures(*this, grouped);
        figures.fees.whereCompareValue(1, figures.budget);
        // Turns the list into one row for each country with the number of its places. The fee sum
        // is then no longer a selected column, and only the condition still needs its join.
        figures.selectValue(figures.country);
        figures.selectOn(database->queryCommand());
        Rows groups;
        while (figures.fetch())
            groups.push_back(text(figures.country.displayText()) + " " + std::to_string(figures.groupCount().value()));
        // quiet has the same country, but its null sum fails the condition, so the group holds
        // busy alone.
        EXPECT_EQ(Rows{"1101 Australia 1"}, groups) << grouped;
    }
}

// Tests written with TEST_P run only when their fixture is instantiated with parameters. This line
// does so for the server fixture, and the text tests above do not need it.
ODBC_ON_BOTH_SERVERS(DerivedValueServerTest);

}  // namespace derived_value_test
