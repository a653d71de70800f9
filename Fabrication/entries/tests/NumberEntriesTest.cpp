// The number entries as tables of typed texts: what the value holds while the user types, what
// validation shows and says, the change reports, and the year and range option menus.

#include <gtest/gtest.h>

#include "ValueEntriesTestSupport.h"
#include "entries/NumberEntries.h"
#include "toolkit/qvEdit.h"
#include "values/comCalendar.h"

using namespace entriestest;

namespace {

class NumberEntries : public ValueEntriesDesk {
protected:
    void SetUp() override
    {
        ValueEntriesDesk::SetUp();
        schema.count->setTitle("Count");
        schema.fee->setTitle("Fee");
        schema.rate->setTitle("Rate");
        schema.load->setTitle("Load");
    }

    // Types the text over the whole buffer; the edit passes the change to the entry.
    static void type(fabrication::TypedEntry& entry, const char* text) { entry.buffer().setString(com::String(text)); }

    // Types and validates: the buffer's text afterwards, or the message shown.
    std::string entered(fabrication::TypedEntry& entry, const char* typed)
    {
        root.forget();
        type(entry, typed);
        if (!entry.validate(true))
            return "! " + root.lastMessage();
        return text(entry.buffer().text());
    }

    struct Case {
        const char* typed;
        const char* shown;  // or "! " and the message
        bool null;
        int stored;
    };

    template <std::size_t N>
    void expectCases(fabrication::TypedEntry& entry, const odbc::Integer& stored, const Case (&cases)[N])
    {
        for (const Case& each : cases) {
            SCOPED_TRACE(each.typed);
            EXPECT_EQ(entered(entry, each.typed), each.shown);
            EXPECT_EQ(stored.isNull(), each.null);
            EXPECT_EQ(stored.value(), each.stored);
        }
    }

    kindstest::Sample sample{schema};
};

TEST_F(NumberEntries, ARangeNullsTheValueAtOnceAndNamesItsBounds)
{
    schema.count->setRange(1, 10, 2, com::String("10"));
    fabrication::NumberEntry entry(root, sample.count);
    written(entry);

    type(entry, "5");
    EXPECT_EQ(sample.count.storage().value(), 5);
    type(entry, "11");
    EXPECT_TRUE(sample.count.isNull());
    EXPECT_EQ(root.reports, (std::vector<Report>{{false, true}, {false, false}}));
    EXPECT_FALSE(entry.validate(false));
    EXPECT_EQ(root.lastMessage(), "Count must be between 1 and 10");
    EXPECT_EQ(entered(entry, "10"), "10");
    int number = 0;
    EXPECT_TRUE(entry.numberIfSet(number));
    EXPECT_EQ(number, 10);
    // The range is the container's: the root answers with the model's.
    std::int32_t minimum = 0, maximum = 0;
    EXPECT_TRUE(entry.range(minimum, maximum));
    EXPECT_EQ(std::make_pair(minimum, maximum), std::make_pair(1, 10));
}

TEST_F(NumberEntries, TheMinusSignIsTypedOnlyWithoutANonNegativeRange)
{
    fabrication::NumberEntry free(root, sample.count);
    written(free);
    type(free, "-5");
    EXPECT_EQ(text(free.buffer().text()), "-5");
    EXPECT_EQ(sample.count.storage().value(), -5);

    schema.count->setRange(0, 99, 2, com::String("99"));
    fabrication::NumberEntry counted(root, sample.count);
    type(counted, "-5");
    EXPECT_EQ(text(counted.buffer().text()), "5");

    // A stored -5 is shown whole, not as the 5 that saving would write: the field refuses it.
    sample.count.storage().set(-5);
    fabrication::NumberEntry stored(root, sample.count);
    written(stored);
    EXPECT_EQ(text(stored.buffer().text()), "-5");
    EXPECT_FALSE(stored.validate(false));
    EXPECT_EQ(root.lastMessage(), "Count must be between 0 and 99");
}

TEST_F(NumberEntries, WholeNumbersReadACommaAfterADigitAsAThousandsSeparator)
{
    fabrication::NumberEntry entry(root, sample.count);
    written(entry);
    const Case cases[] = {
        {"1,000", "1000", false, 1000},
        {" -12,345,678 ", "-12345678", false, -12345678},
        {"1,,000", "! Invalid format\n - String: 1,,000", true, 0},
        {",5", "! Invalid format\n - String: ,5", true, 0},
        {"99999999999", "! Invalid format\n - String: 99999999999", true, 0},
    };
    expectCases(entry, sample.count.storage(), cases);
}

TEST_F(NumberEntries, MoneyIsReadInCentsAndShownWithTwoDecimals)
{
    fabrication::MoneyEntry entry(root, sample.fee);
    written(entry);
    const Case cases[] = {
        {"$1,234.5", "$1,234.50", false, 123450},
        {"(12.00)", "-$12.00", false, -1200},
        {"-$5", "-$5.00", false, -500},
        {"$-5", "-$5.00", false, -500},
        {"1.239", "$1.23", false, 123},
        {"0", "$0.00", false, 0},
        {"1.", "! Invalid format\n - String: 1.", true, 0},
        {"5)", "! Invalid format\n - String: 5)", true, 0},
    };
    expectCases(entry, sample.fee.storage(), cases);
}

TEST_F(NumberEntries, PercentagesAreReadInHundredthsAndNeverTypedNegative)
{
    fabrication::PercentEntry entry(root, sample.rate);
    written(entry);
    const Case cases[] = {
        {"12.5%", "12.50%", false, 1250},
        {"0", "0.00%", false, 0},
        {"1,000.125", "1,000.12%", false, 100012},
        {"-(5)", "5.00%", false, 500},
        {"5%%", "! Invalid format\n - String: 5%%", true, 0},
    };
    expectCases(entry, sample.rate.storage(), cases);
}

TEST_F(NumberEntries, EFTSLLoadsAreAtMostOneFullLoad)
{
    fabrication::EFTSLEntry entry(root, sample.load);
    written(entry);
    const Case cases[] = {
        {"1", "1.000000000", false, 1000000000},
        {".25", "0.250000000", false, 250000000},
        {"0.1234567891", "0.123456789", false, 123456789},
        {"1.000000001", "! Load must be between 0.0 and 1.0", true, 0},
        {"2.5", "! Load must be between 0.0 and 1.0", true, 0},
        {"12", "! Invalid format\n - String: 12", true, 0},
    };
    expectCases(entry, sample.load.storage(), cases);
    // Typing above one full load reports the loss of a valid content once.
    entered(entry, "1");
    root.forget();
    type(entry, "1.5");
    type(entry, "1.6");
    EXPECT_EQ(root.reports, (std::vector<Report>{{false, false}}));
    EXPECT_FALSE(entry.holdsEFTSL(1000000000));
}

TEST_F(NumberEntries, EmptyTextIsNullWhereAllowedAndBlankWhereNot)
{
    fabrication::MoneyEntry entry(root, sample.fee);
    written(entry);
    EXPECT_EQ(entered(entry, "  "), "");
    EXPECT_TRUE(sample.fee.isNull());
    EXPECT_TRUE(entry.isValid());

    root.allowsEmpty = 0;
    type(entry, "5");
    root.forget();
    type(entry, "");
    EXPECT_EQ(root.reports, (std::vector<Report>{{true, false}}));
    EXPECT_EQ(entered(entry, ""), "! Fee cannot be left blank!");
    EXPECT_TRUE(sample.fee.isNull());
}

TEST_F(NumberEntries, SettersShowTheNumberAndReportOnlyWhereTheyShould)
{
    fabrication::MoneyEntry money(root, sample.fee);
    fabrication::EFTSLEntry load(root, sample.load);
    written(money);
    written(load);
    money.setAmount(150);
    load.setEFTSL(500000000);
    EXPECT_EQ(text(money.buffer().text()), "$1.50");
    EXPECT_EQ(text(load.buffer().text()), "0.500000000");
    // Only the EFTSL setter reports; setting what is held does nothing.
    EXPECT_EQ(root.reports, (std::vector<Report>{{false, true}}));
    load.setEFTSL(500000000);
    EXPECT_EQ(root.reports.size(), 1u);

    kindstest::Sample other(schema);
    fabrication::MoneyEntry copy(root, other.fee);
    copy.copyFrom(money);
    EXPECT_EQ(text(copy.buffer().text()), "$1.50");
    EXPECT_EQ(other.fee.storage().value(), 150);

    money.clear();
    EXPECT_TRUE(sample.fee.isNull());
    EXPECT_TRUE(money.buffer().isEmpty());
    load.clear();
    EXPECT_EQ(root.reports.back(), Report(true, true));
}

TEST_F(NumberEntries, AFieldThatOutlivesItsEntryNoLongerCallsIt)
{
    com::Retained<qv::Edit> edit;
    {
        fabrication::MoneyEntry entry(root, sample.fee);
        written(entry);
        edit = static_cast<qv::Edit*>(entry.field());
    }
    edit->text().setString(com::String("5"));
    EXPECT_TRUE(sample.fee.isNull());
    EXPECT_TRUE(root.reports.empty());
}

TEST_F(NumberEntries, TheYearMenuOffersTheLastTenYears)
{
    fabrication::NumberEntryAsYear entry(root, sample.count);
    entry.setThisYear(2024);
    sample.count.storage().set(2020);
    written(entry);
    EXPECT_EQ(itemsOf(entry.options()),
              (std::vector<std::string>{"Any", "2015", "2016", "2017", "2018", "2019", "*2020", "2021", "2022", "2023",
                                        "2024"}));
    // A year outside the span leaves the selection.
    sample.count.storage().set(1999);
    entry.refresh();
    EXPECT_EQ(entry.options().selectedValue(), 2020);

    // This year by default; "Any" chosen stores null and reports a selection.
    fabrication::NumberEntryAsYear current(root, sample.count);
    written(current);
    com::Calendar today;
    today.setToday();
    EXPECT_EQ(numbersOf(current.options()).back(), today.year);
    current.options().select(0);
    EXPECT_TRUE(sample.count.isNull());
    EXPECT_EQ(root.reports, (std::vector<Report>{{false, true}}));
}

TEST_F(NumberEntries, TheRangeMenuOffersEveryNumberAndZeroIsNull)
{
    EXPECT_NE(
        failureOf([&] { fabrication::NumberEntryAsOption entry(root, sample.count); }).find("_value.model()->range()"),
        std::string::npos);

    schema.count->setRange(0, 3, 1, com::String("3"));
    schema.count->setNullable(false);
    fabrication::NumberEntryAsOption entry(root, sample.count);
    sample.count.storage().set(2);
    written(entry);
    EXPECT_EQ(itemsOf(entry.options()), (std::vector<std::string>{"0", "1", "*2", "3"}));
    entry.options().select(0);
    EXPECT_TRUE(sample.count.isNull());
    entry.options().selectNothing();
    EXPECT_EQ(root.reports, (std::vector<Report>{{false, true}, {false, false}}));
    EXPECT_FALSE(entry.validate(true));
    EXPECT_EQ(root.lastMessage(), "Count cannot be left blank!");

    schema.count->setNullable(true);
    fabrication::NumberEntryAsOption optional(root, sample.count, com::String("None"));
    written(optional);
    EXPECT_EQ(itemsOf(optional.options()).front(), "*None");
}

}  // namespace
