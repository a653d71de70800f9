// Values the database computes from a child table's rows, beside each row of a query: their
// sub-select texts, the checks of their construction, and their figures on both servers against
// figures worked out by hand (archived children counted; over no rows a count of 0 and a null
// sum shown as "$0.00").
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ClassificationTestSupport.h"
#include "OdbcServerFixture.h"
#include "core/comCritical.h"
#include "odbc/odbcTransaction.h"
#include "records/AggregateValues.h"
#include "records/ConditionValues.h"
#include "records/SqlSelect.h"
#include "schema/ModelOfTableNumber.h"

namespace {

using namespace kindstest;

// Places, and their visits: a fee, a day, an end day that may be missing, hours and a country.
class VisitTables : public PlaceTables {
public:
    void buildVisits()
    {
        build();
        visit = makeTable("Visit", false, true);
        visitPlace = referField(visit, "place", place, true);
        fee = nullableField<framework::ModelOfTableMoney>(visit, "fee");
        day = nullableField<framework::ModelOfTableDate>(visit, "day");
        until = nullableField<framework::ModelOfTableDate>(visit, "until");
        hours = nullableField<framework::ModelOfTableNumber>(visit, "hours");
        visitCountry = classificationField("country", countries, false, visit);
    }

    framework::ModelOfTable* visit = nullptr;
    framework::ModelOfTableRefer* visitPlace = nullptr;
    framework::ModelOfTableMoney* fee = nullptr;
    framework::ModelOfTableDate* day = nullptr;
    framework::ModelOfTableDate* until = nullptr;
    framework::ModelOfTableNumber* hours = nullptr;
    framework::ModelOfTableClassification* visitCountry = nullptr;
};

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
    fabrication::DateMax2 last;
    fabrication::NumberSum hours;
    fabrication::ClassificationMin country;
    fabrication::DateMax latest;
};

// Over the whole table, without a parent field.
struct AllVisits : fabrication::Query {
    explicit AllVisits(VisitTables& t)
        : Query(t.place), first(*this, nullptr, t.day), last(*this, nullptr, t.until, t.day)
    {}
    fabrication::DateMin first;
    fabrication::DateMax2 last;
};

class DerivedValueTextTest : public ::testing::Test, public VisitTables {
protected:
    void SetUp() override { buildVisits(); }
};

TEST_F(DerivedValueTextTest, SubSelectsAndChecks)
{
    PlaceFigures figures(*this);
    EXPECT_EQ("select [Place].[_ordinal], [Place].[_identity], (select count(*) from [Visit] Counted where "
              "Counted.[place] = [Place].[_identity]), (select sum([Visit].[fee]) from [Visit] where [Visit].[place] = "
              "[Place].[_identity]), (select min([Visit].[day]) from [Visit] where [Visit].[place] = "
              "[Place].[_identity]), (select max(COALESCE([Visit].[until], [Visit].[day])) from [Visit] where "
              "[Visit].[place] = [Place].[_identity]), (select sum([Visit].[hours]) from [Visit] where "
              "[Visit].[place] = [Place].[_identity]), (select min([Visit].[country]) from [Visit] where "
              "[Visit].[place] = [Place].[_identity]), (select max([Visit].[day]) from [Visit] where "
              "[Visit].[place] = [Place].[_identity]) from [Place]",
              recordtest::selectText(figures));
    AllVisits all(*this);
    EXPECT_NE(std::string::npos,
              recordtest::selectText(all).find(", (select min([Visit].[day]) from [Visit]), (select "
                                               "max(COALESCE([Visit].[until], [Visit].[day])) from [Visit])"));

    // Fields of another table than the parent field's, and no parent where one is needed.
    fabrication::Query holder(place);
    EXPECT_EQ("parent->table()==model1->table()",
              recordtest::assertionOf([&] { fabrication::DateMax2 wrong(holder, visitPlace, countryField, day); }));
    EXPECT_EQ("model1->table()==model2->table()",
              recordtest::assertionOf([&] { fabrication::DateMax2 wrong(holder, nullptr, day, countryField); }));
    EXPECT_EQ("parent==0 || parent->table()==model->table()",
              recordtest::assertionOf([&] { fabrication::DateMin wrong(holder, visitPlace, countryField); }));
    EXPECT_EQ("parent->table()==model->table()",
              recordtest::assertionOf([&] { fabrication::NumberSum wrong(holder, visitPlace, countryField); }));
    EXPECT_EQ("parent", recordtest::assertionOf([&] { fabrication::NumberSum wrong(holder, nullptr, hours); }));
    EXPECT_EQ("parent->table()==model->table()",
              recordtest::assertionOf([&] { fabrication::ClassificationMin wrong(holder, visitPlace, countryField); }));
    EXPECT_THROW(figures.visits.setNull(), e::ShouldNotGetHere);
    EXPECT_THROW(figures.country.assign(figures.country), e::ShouldNotGetHere);
}

class DerivedValueServerTest : public OdbcServerTest, public VisitTables {
protected:
    void SetUp() override
    {
        OdbcServerTest::SetUp();
        buildVisits();
        com::AutoreleaseScope inner;
        createTable(*database->queryCommand(), isMariaDB(), place);
        createTable(*database->queryCommand(), isMariaDB(), visit);
    }
    std::int32_t savePlace()
    {
        com::AutoreleaseScope inner;
        Place row(*this);
        odbc::Transaction transaction(database->alterCommand());
        row.save(transaction);
        transaction.commit();
        return row.identity();
    }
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
    addVisit(busy, "1000, '2024-01-05', NULL, 3, '2100', NULL");
    addVisit(busy, "250, '2024-03-01', '2024-04-01', 2, '1101', '2024-05-01 10:00:00'");  // archived
    addVisit(busy, "5, '2023-12-24', NULL, NULL, NULL, NULL");

    com::AutoreleaseScope inner;
    PlaceFigures figures(*this);
    figures.selectOn(database->queryCommand());
    std::map<std::int32_t, std::string> rows;
    while (figures.fetch())
        rows[figures.identity()] = text(figures.visits.displayText()) + " " + text(figures.fees.displayText()) + " " +
            text(figures.first.displayText()) + " " + text(figures.last.displayText()) + " " +
            text(figures.hours.isNull() ? com::String("null") : figures.hours.displayText()) + " " +
            text(figures.country.displayText()) + " " + text(figures.latest.displayText()) +
            (figures.fees.isNull() ? " no-sum" : "");
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ("3 $12.55 24/12/2023 01/04/2024 5 1101 Australia 01/03/2024", rows[busy]);
    EXPECT_EQ("0 $0.00   null    no-sum", rows[quiet]);
}

ODBC_ON_BOTH_SERVERS(DerivedValueServerTest);

}  // namespace
