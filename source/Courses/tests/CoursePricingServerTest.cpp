// Course pricing on MariaDB and PostgreSQL, each save read back with the server's own client: what
// each fee method stores of its rate and total, the credit transfer method read back from the
// stored rate, one child row per other fee given an amount, the delete taking the children, a
// duplicate name; the save's statements as SQL Server and Firebird receive them; the editor as
// drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Courses/CoursePricingPages.h"
#include "EditCourseTestSupport.h"
#include "HeardStatements.h"
#include "PageTextSupport.h"
#include "ToolkitTestSupport.h"
#include "odbc/odbcCommand.h"
#include "toolkit/qvField.h"
#include "toolkit/qvOptionValue.h"

namespace coursepricingtest {

using Lines = std::vector<std::string>;

using coursestest::Heard;

// Tests open an editor with adding() or editing(), change it through method() and type(), then
// save() it and read the stored columns. The helpers pump after each change so that the page has
// reacted before the next one. Amounts are typed in currency units and stored in hundredths:
// "12.50" is read back as 1250.
class CoursePricingServer : public coursestest::CourseRowsServer {
protected:
    void SetUp() override
    {
        CourseRowsServer::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so without this
        // check the inserts below would run on a fixture that is not ready.
        if (HasFatalFailure())
            return;
        // Inserted out of alphabetical order on purpose of the later checks: types[0] is Uniform,
        // types[1] Administration and types[2] Books, while the editor lists them by name.
        for (const char* name : {"Uniform", "Administration", "Books"})
            types.push_back(insert(schema::table::OtherFee, {{"name", std::string("'") + name + "'"}}));
    }

    // Opens the editor for a new pricing of the course, under identity 0 as no row exists yet, and
    // fills in just enough for it to be saved.
    EditCoursePricingPage* adding(const char* name)
    {
        leave();
        EditCoursePricingPage* page =
            EditCoursePricingPage::createIntoCourse(var::Identity::create(0), var::Identity::create(retail));
        // Holds the page so that the raw pointer returned stays valid until the next adding() or
        // editing() replaces it.
        kept = page;
        show(page);
        page->nameEntry().buffer().setString(com::String(name));
        // Manual needs neither a rate nor a total, so a test can change the one fee it is about
        // and still save. Credit transfer is not in the list because its method is worked out from
        // the stored rate.
        for (EditCoursePricingPage::Fee* fee : {&page->tuition(), &page->rpl(), &page->resource()})
            method(*fee, CHOICE(FeeMethod, manual));
        pump();
        return page;
    }
    // Opens a stored pricing. Pointers into the page opened before, such as its fee rows, must not
    // be used after this call, since `kept` then lets that page go.
    EditCoursePricingPage* editing(int pricing)
    {
        leave();
        EditCoursePricingPage* page = EditCoursePricingPage::create(var::Identity::create(pricing));
        kept = page;
        show(page);
        return page;
    }
    void method(EditCoursePricingPage::Fee& fee, framework::ModelOfChoiceItem* item)
    {
        // Selected by the choice's identity, not by its position in the list, as a fee may offer
        // fewer methods than there are.
        fee.method.options().selectByValue(static_cast<int>(item->identity()));
        pump();
    }
    void type(fabrication::MoneyEntry& entry, const char* text)
    {
        // The text goes straight into the entry's buffer. It is parsed as money by the page, so
        // "1,200.00" may carry its thousands separator.
        entry.buffer().setString(com::String(text));
        pump();
    }
    // True when saved; false with the refusal in `refused`.
    bool save(EditCoursePricingPage& page)
    {
        // Objects autoreleased during the save are let go when this call ends, and do not pile up
        // over a test that saves several times.
        com::AutoreleaseScope scope;
        const bool saved = page.save();
        pump();
        // Read after the pump, and on success too, so a message from an earlier refusal is not
        // left standing.
        refused = attention();
        return saved;
    }
    // The fee's rate and total as stored, "" for null.
    std::string stored(int pricing, const std::string& fee)
    {
        // A null reads as "-", since an amount and a missing amount must be told apart in one
        // line; the cast makes both sides of coalesce text. char(12) can pad with blanks, which
        // the caller strips with trimmed().
        const Lines got = rows("select coalesce(cast([" + fee + "FeeRate] as char(12)), '-'), coalesce(cast([" + fee +
                               "FeeTotal] as char(12)), '-') from [CoursePricing] where [_identity] = " + id(pricing));
        // "none" for a pricing that does not exist, which no stored pair can look like.
        return got.empty() ? "none" : got[0];
    }
    int pricingNamed(const std::string& name)
    {
        const std::string found = single("select [_identity] from [CoursePricing] where [name] = '" + name + "'");
        // std::stoi throws on empty text, so a name not found becomes 0 here.
        return found.empty() ? 0 : std::stoi(found);
    }
    // Stores a pricing without the editor. The rate is SQL text put in as it stands: "4500" stores
    // a number and "null" stores no rate.
    int pricingRow(const std::string& name, const std::string& creditRate)
    {
        return insert(schema::table::CoursePricing,
                      {{"course", id(retail)},
                       {"name", "'" + name + "'"},
                       {"tuitionFeeMethod", "1"},
                       {"rplFeeMethod", "1"},
                       {"resourceFeeMethod", "1"},
                       {"creditTransferFeeRate", creditRate}});
    }

    // Identities of the other fee types in the order they were inserted, not the order the editor
    // shows them in.
    std::vector<int> types;
    // The editor last opened by adding() or editing().
    com::Retained<EditCoursePricingPage> kept;
    std::string refused;
};

std::string trimmed(std::string text)
{
    // Removes blanks anywhere in the text, not just at the ends, because the padding of the first
    // amount falls before the "|".
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

TEST_P(CoursePricingServer, EachMethodStoresOnlyTheAmountItUses)
{
    // Each row gives the final method, the texts typed for rate and total, which of the two
    // entries is then enabled, and the stored pair. In the first row the 999 is typed but dropped,
    // as a rate per hour uses no total: "1250|-". Under manual both amounts are dropped.
    const struct {
        framework::ModelOfChoiceItem* method;
        const char* rate;
        const char* total;
        bool rateEnabled, totalEnabled;
        const char* stored;
    } cases[] = {
        {CHOICE(FeeMethod, ratePerHour), "12.50", "999", true, false, "1250|-"},
        {CHOICE(FeeMethod, ratePerModule), "80", "", true, false, "8000|-"},
        {CHOICE(FeeMethod, totalPerHour), "5", "1,200.00", false, true, "-|120000"},
        {CHOICE(FeeMethod, totalPerModule), "", "300", false, true, "-|30000"},
        {CHOICE(FeeMethod, manual), "12", "300", false, false, "-|-"},
    };
    int at = 0;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.method->name()->text());
        // A name must be unique within the course, so the rounds number theirs.
        const std::string name = "Pricing " + std::to_string(++at);
        EditCoursePricingPage* page = adding(name.c_str());
        // Typed before the method is chosen, as a user who changes their mind.
        method(page->tuition(), CHOICE(FeeMethod, ratePerModule));
        // The rate is typed under a method that uses it, and the total likewise under one of its
        // own. Both entries therefore hold text when the final method is chosen.
        type(page->tuition().rate, each.rate);
        method(page->tuition(), CHOICE(FeeMethod, totalPerModule));
        type(page->tuition().total, each.total);
        method(page->tuition(), each.method);
        EXPECT_EQ(page->tuition().rate.field()->isEnabled(), each.rateEnabled);
        EXPECT_EQ(page->tuition().total.field()->isEnabled(), each.totalEnabled);
        ASSERT_TRUE(save(*page)) << refused;
        // The save looks at the method and not at what the disabled entry still contains.
        EXPECT_EQ(trimmed(stored(pricingNamed(name), "tuition")), each.stored);
    }
}

TEST_P(CoursePricingServer, ARateOrTotalItsMethodUsesCannotStayEmpty)
{
    // One method that needs the rate and one that needs the total cover both entries.
    for (framework::ModelOfChoiceItem* item : {CHOICE(FeeMethod, ratePerHour), CHOICE(FeeMethod, totalPerModule)}) {
        SCOPED_TRACE(item->name()->text());
        EditCoursePricingPage* page = adding("Blank");
        // adding() left everything at manual, so the empty amount of this fee is what the refusal
        // is about.
        method(page->resource(), item);
        EXPECT_FALSE(save(*page));
        EXPECT_NE(refused.find("cannot be left blank!"), std::string::npos) << refused;
        // No row was stored, which also lets the next round use the same name again.
        EXPECT_EQ(count("CoursePricing"), "0");
        leave();
    }
}

TEST_P(CoursePricingServer, TheCreditTransferMethodOpensByTheStoredRate)
{
    const int withRate = pricingRow("With rate", "4500");
    const int without = pricingRow("Without", "null");
    // No method is passed in for credit transfer, just a rate or null, so the editor has to derive
    // it: 4500 opens as rate per module, null as manual.
    for (const auto& [pricing, shown] : {std::pair{withRate, "Rate Per Module"}, std::pair{without, "Manual"}}) {
        EditCoursePricingPage* page = editing(pricing);
        qv::OptionValue& options = page->creditTransfer().method.options();
        EXPECT_EQ(coursestest::textOf(options.selectedText()), shown);
        Lines offered;
        qv::OptionItem* item = nullptr;
        // itemAt returns false past the last item, which ends the loop without a count.
        for (int i = 0; options.itemAt(i, item); ++i)
            offered.push_back(item->text().text());
        EXPECT_EQ(offered, (Lines{"Manual", "Rate Per Module"}));
    }
    // Saved as it opened; the rate only under rate per module (the database keeps no total).
    EditCoursePricingPage* page = editing(withRate);
    // The method is left as it opened; a new rate alone must be enough to save 5000.
    type(page->creditTransfer().rate, "50");
    ASSERT_TRUE(save(*page)) << refused;
    EXPECT_EQ(single("select [creditTransferFeeRate] from [CoursePricing] where [_identity] = " + id(withRate)),
              "5000");
    page = editing(withRate);
    // Going to manual must clear the stored 5000, or the pricing would open as rate per module
    // again.
    method(page->creditTransfer(), CHOICE(FeeMethod, manual));
    ASSERT_TRUE(save(*page)) << refused;
    EXPECT_EQ(single("select [creditTransferFeeRate] from [CoursePricing] where [_identity] = " + id(withRate)), "");
}

TEST_P(CoursePricingServer, OneOtherFeeRowPerAmountGivenAndNoneForAnEmptyOne)
{
    EditCoursePricingPage* page = adding("Other fees");
    const Lines shown = document();
    ASSERT_EQ(shown.size(), 2u);
    // Alphabetical, although Uniform was inserted first. The checks below rely on this order when
    // they index the rows.
    EXPECT_NE(shown[1].find("|Administration|Amount:||Books|Amount:||Uniform|Amount:|"), std::string::npos) << shown[1];

    fabrication::EntryRecords_::Rows::Iterate rows(&page->otherFees());
    std::vector<EditCoursePricingPage::OtherFee*> amounts;
    // The list hands out its rows by their base class; in this editor they are OtherFee rows.
    while (fabrication::EntryRecord_* row = rows.next())
        amounts.push_back(static_cast<EditCoursePricingPage::OtherFee*>(row));
    ASSERT_EQ(amounts.size(), 3u);
    // The second row shown is Books, which is types[2]. Two rows stay empty and must leave nothing
    // in the table.
    type(amounts[1]->amount, "45.50");
    ASSERT_TRUE(save(*page)) << refused;
    const int pricing = pricingNamed("Other fees");
    // `this->` is needed because the local iterator named rows hides the fixture's method.
    EXPECT_EQ(this->rows("select [pricing], [type], [amount] from [CoursePricingOtherFee]"),
              (Lines{id(pricing) + "|" + id(types[2]) + "|4550"}));

    // Cleared again: the row goes; another amount makes its own.
    page = editing(pricing);
    fabrication::EntryRecords_::Rows::Iterate again(&page->otherFees());
    // The pointers belong to the page just replaced, so the list is rebuilt from the new one.
    amounts.clear();
    while (fabrication::EntryRecord_* row = again.next())
        amounts.push_back(static_cast<EditCoursePricingPage::OtherFee*>(row));
    ASSERT_EQ(amounts.size(), 3u);
    // Books has a stored child row to update or delete, Administration has none.
    EXPECT_TRUE(amounts[1]->child().record().isPresent());
    EXPECT_FALSE(amounts[0]->child().record().isPresent());
    // One save both deletes the child of Books and inserts one for Uniform, types[0], with 20
    // stored as 2000.
    type(amounts[1]->amount, "");
    type(amounts[2]->amount, "20");
    ASSERT_TRUE(save(*page)) << refused;
    EXPECT_EQ(this->rows("select [pricing], [type], [amount] from [CoursePricingOtherFee]"),
              (Lines{id(pricing) + "|" + id(types[0]) + "|2000"}));
}

TEST_P(CoursePricingServer, TheDeleteTakesTheOtherFeesAndANameIsUniqueInACourse)
{
    const int pricing = pricingRow("Standard", "null");
    // Two children, so that the delete has to take more than one row with it.
    insert(schema::table::CoursePricingOtherFee, {{"pricing", id(pricing)}, {"type", id(types[0])}, {"amount", "100"}});
    insert(schema::table::CoursePricingOtherFee, {{"pricing", id(pricing)}, {"type", id(types[1])}, {"amount", "200"}});

    EditCoursePricingPage* page = adding("Standard");
    EXPECT_FALSE(save(*page));
    // The name clash is answered by a page of its own in front, and save() returns false without
    // adding a row.
    EXPECT_NE(dynamic_cast<fabrication::DuplicatePage*>(fore()), nullptr);
    EXPECT_EQ(count("CoursePricing"), "1");
    leave();

    com::Retained<ViewCoursePricingPage> view = ViewCoursePricingPage::create(var::Identity::create(pricing));
    show(view);
    com::String detail;
    view->detail(detail);
    EXPECT_EQ(coursestest::textOf(detail), "Standard");

    com::Retained<DeleteCoursePricingPage> deleting = DeleteCoursePricingPage::create(var::Identity::create(pricing));
    show(deleting);
    // Title and name are the whole page; the other fees that will go too are not mentioned.
    EXPECT_EQ(document(), (Lines{"Delete Course Pricing?", "Name:|Standard"})) << ::testing::PrintToString(document());
    deleting->confirmDelete();
    pump();
    EXPECT_EQ(count("CoursePricing"), "0");
    // Counted separately, as the pricing's row being gone does not by itself prove that its
    // children went.
    EXPECT_EQ(count("CoursePricingOtherFee"), "0");

    PageArguments arguments;
    arguments.number = retail;
    EXPECT_NE(dynamic_cast<EditCoursePricingPage*>(
                  PageFactories::makePage("EditCoursePricingPage.createIntoCourse", arguments)),
              nullptr);
    for (const char* name : {"EditCoursePricingPage", "ViewCoursePricingPage", "DeleteCoursePricingPage"})
        EXPECT_NE(PageFactories::makePage(name, arguments), nullptr) << name;
}

// The pricing's insert and its other fee's, as the two products without a server here receive them.
TEST_P(CoursePricingServer, TheSaveWithItsChildrenInTheOtherDialects)
{
    EditCoursePricingPage* page = adding("Dialects");
    // Under this test the first row, Administration, gets an amount and the other two stay empty,
    // so one child insert is expected.
    fabrication::EntryRecords_::Rows::Iterate rows(&page->otherFees());
    type(static_cast<EditCoursePricingPage::OtherFee*>(rows.next())->amount, "10");
    Lines written;
    {
        // Limited to the save by the block, so the statements of opening the editor are not among
        // those heard.
        Heard heard;
        ASSERT_TRUE(save(*page)) << refused;
        written = heard.writes();
    }
    ASSERT_EQ(written.size(), 2u) << ::testing::PrintToString(written);
    // rfind at position 0 tests for a prefix. The parent comes first because the child's row
    // refers to it.
    EXPECT_EQ(written[0].rfind("insert into [CoursePricing] (", 0), 0u) << written[0];
    EXPECT_EQ(written[1].rfind("insert into [CoursePricingOtherFee] (", 0), 0u) << written[1];
    EXPECT_NE(written[1].find("[pricing]"), std::string::npos) << written[1];
    for (const std::string& sql : written) {
        // SQL Server receives the bracketed names unchanged, while for Firebird the same statement
        // must come out with its names quoted.
        EXPECT_EQ(coursestest::inDialect(odbc::SqlServer, sql), sql);
        EXPECT_EQ(coursestest::inDialect(odbc::Firebird, sql), coursestest::quoted(sql));
    }
}

TEST_P(CoursePricingServer, TheEditorAsDrawn)
{
    EditCoursePricingPage* page = adding("Standard");
    // With tuition on a rate, resource on a total and rpl left at manual by adding(), the picture
    // shows an enabled rate, an enabled total and a fee with neither.
    method(page->tuition(), CHOICE(FeeMethod, ratePerHour));
    type(page->tuition().rate, "12.50");
    method(page->resource(), CHOICE(FeeMethod, totalPerModule));
    // "ok\n" is the answer for a match; any other text appears in the failure message.
    EXPECT_EQ("ok\n",
              testing_support::clientMatchesGolden(window(), win::Rect(), "edit-course-pricing.png",
                                                   "source/Courses/tests/data"));
}

// Runs the tests above once for each of the two servers.
ODBC_ON_BOTH_SERVERS(CoursePricingServer);

}  // namespace coursepricingtest
