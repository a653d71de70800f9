// The date-order checks as one table: each case fills the dates a check reads (a date entry
// empty, invalid or holding a day; a proposed entry with an explicit date or a duration; an event
// date or none) and gives the message the check shows, or none when it passes.

#include <gtest/gtest.h>

#include "CoursesTestSupport.h"

using namespace coursestest;

// A namespace of its own: the test files of the module compile in one batch.
namespace ordertest {

enum class Check { Start, Census, End, ProposedStart, ProposedEnd, Commencement, Completion };

struct Case {
    Check check;
    // "dd/mm/yyyy", "" for an empty entry, "bad" for a text the entry refused; a proposed entry
    // given "weeks" holds its date as a duration's.
    const char* start;
    const char* census;
    const char* end;
    // nullptr: the check is given no commencement entry.
    const char* commencement;
    const char* event;
    std::string message;
};

const char* const Fifth = "Census Date can be no earlier than 20 per cent of the way through a unit of study, ";

class DateOrderChecks : public DatesDesk {
protected:
    // A start or end date of the case: the day, nothing or a refused text.
    static void fill(fabrication::DateEntry& entry, fabrication::DateValue& value, const char* given)
    {
        value.setNull();
        entry.refresh();
        if (given == nullptr || *given == 0)
            return;
        if (std::string(given) == "bad") {
            entry.buffer().setString(com::String("31/02/2021"));
            entry.textChanged();
            return;
        }
        value.date().assign(parsed(given));
        entry.refresh();
    }
    // A proposed start or end: an explicit date, or "weeks" with a date computed from 1 March.
    static void fill(ProposedEntry& entry, fabrication::DateValue& value, const char* given)
    {
        const bool duration = given != nullptr && std::string(given) == "weeks";
        entry.statePart().setChoice(duration ? CHOICE(ProposedType, weeks) : CHOICE(ProposedType, date));
        fill(entry.datePart(), value, duration ? "01/03/2021" : given);
    }
    static odbc::Date parsed(const char* given)
    {
        if (given == nullptr || *given == 0)
            return odbc::Date();
        const std::string text(given);
        return dateOf(std::stoi(text.substr(0, 2)), std::stoi(text.substr(3, 2)), std::stoi(text.substr(6)));
    }

    // The message the check showed, "" when it passed; a check that passes answers true and one
    // that shows a message answers false.
    std::string run(const Case& each)
    {
        entriestest::RootEntries root;
        DatesSample unit(*table);
        DatesSample module(*table);
        fabrication::DateEntry start(root, unit.startDate);
        fabrication::DateEntry census(root, unit.censusDate);
        fabrication::DateEntry end(root, unit.endDate);
        fabrication::DateEntry commencement(root, unit.commencementDate);
        fabrication::DateEntry completion(root, unit.completionDate);
        ProposedEntry proposedStart(root, module.startType, module.startCount, module.startDate);
        ProposedEntry proposedEnd(root, module.endType, module.endCount, module.endDate);
        fill(census, unit.censusDate, each.census);
        fill(commencement, unit.commencementDate, each.commencement);
        const odbc::Date event = parsed(each.event);
        const fabrication::DateEntry* given = each.commencement != nullptr ? &commencement : nullptr;
        bool passed = false;
        switch (each.check) {
        case Check::Start:
            fill(start, unit.startDate, each.start);
            passed = checkStartDate(root, event, given, start);
            break;
        case Check::Census:
        case Check::End:
            fill(start, unit.startDate, each.start);
            fill(end, unit.endDate, each.end);
            passed = each.check == Check::Census ? checkCensusDate(root, start, census, end)
                                                 : checkEndDate(root, start, census, end);
            break;
        case Check::ProposedStart:
            fill(proposedStart, module.startDate, each.start);
            passed = checkProposedStartDate(root, event, given, proposedStart);
            break;
        case Check::ProposedEnd:
            fill(proposedStart, module.startDate, each.start);
            fill(proposedEnd, module.endDate, each.end);
            passed = checkProposedEndDate(root, proposedStart, proposedEnd);
            break;
        case Check::Commencement: passed = checkProposedCommencementDate(root, event, commencement); break;
        case Check::Completion:
            fill(completion, unit.completionDate, each.end);
            passed = checkProposedCompletionDate(root, commencement, completion);
            break;
        }
        EXPECT_EQ(passed, root.messages.empty());
        EXPECT_LE(root.messages.size(), 1u);
        return root.messages.empty() ? "" : root.messages.front();
    }
};

TEST_F(DateOrderChecks, EachCheckShowsItsMessageOnlyForAWrongOrder)
{
    const std::string fifth = Fifth;
    const Case cases[] = {
        // The census: a fifth of the unit's days, rounded up, must have begun.
        {Check::Census, "01/02/2021", "05/02/2021", "28/02/2021", nullptr, "", fifth + "06/02/2021"},
        {Check::Census, "01/02/2021", "06/02/2021", "28/02/2021", nullptr, "", ""},
        {Check::Census, "01/03/2021", "01/03/2021", "10/03/2021", nullptr, "", fifth + "02/03/2021"},
        {Check::Census, "01/03/2021", "01/03/2021", "05/03/2021", nullptr, "", ""},
        {Check::Census, "01/03/2021", "01/03/2021", "01/03/2021", nullptr, "", ""},
        {Check::Census, "01/03/2021", "06/03/2021", "31/03/2021", nullptr, "", fifth + "07/03/2021"},
        {Check::Census, "01/03/2021", "07/03/2021", "31/03/2021", nullptr, "", ""},
        {Check::Census, "10/03/2021", "09/03/2021", "31/03/2021", nullptr, "",
         "Census Date must be on or after Start Date"},
        // An end before the start leaves nothing for the census rule to refuse.
        {Check::Census, "10/03/2021", "10/03/2021", "01/03/2021", nullptr, "", ""},
        {Check::Census, "01/03/2021", "01/03/2021", "", nullptr, "", ""},
        {Check::Census, "", "01/01/2021", "31/03/2021", nullptr, "", ""},
        {Check::Census, "01/03/2021", "bad", "31/03/2021", nullptr, "", ""},
        {Check::Census, "bad", "01/01/2021", "31/03/2021", nullptr, "", ""},
        // The end: against the census when there is one, even with a later start.
        {Check::End, "01/03/2021", "20/03/2021", "15/03/2021", nullptr, "", "End Date must be on or after Census Date"},
        {Check::End, "20/03/2021", "10/03/2021", "15/03/2021", nullptr, "", ""},
        {Check::End, "20/03/2021", "", "15/03/2021", nullptr, "", "End Date must be on or after Start Date"},
        {Check::End, "20/03/2021", "bad", "15/03/2021", nullptr, "", "End Date must be on or after Start Date"},
        {Check::End, "15/03/2021", "15/03/2021", "15/03/2021", nullptr, "", ""},
        {Check::End, "15/03/2021", "", "15/03/2021", nullptr, "", ""},
        {Check::End, "20/03/2021", "", "", nullptr, "", ""},
        // The start: against the commencement when its entry holds one, else the event date.
        {Check::Start, "01/03/2021", "", "", "05/03/2021", "",
         "Start Date must be on or after Proposed Commencement Date"},
        {Check::Start, "05/03/2021", "", "", "05/03/2021", "10/03/2021", ""},
        {Check::Start, "05/03/2021", "", "", "", "10/03/2021", "Start Date must be on or after Event Date"},
        {Check::Start, "05/03/2021", "", "", nullptr, "10/03/2021", "Start Date must be on or after Event Date"},
        {Check::Start, "10/03/2021", "", "", nullptr, "10/03/2021", ""},
        {Check::Start, "05/03/2021", "", "", "", "", ""},
        {Check::Start, "bad", "", "", "05/03/2021", "10/03/2021", ""},
        {Check::ProposedStart, "01/03/2021", "", "", "05/03/2021", "",
         "Start Date must be on or after Proposed Commencement Date"},
        {Check::ProposedStart, "05/03/2021", "", "", nullptr, "10/03/2021",
         "Start Date must be on or after Event Date"},
        {Check::ProposedStart, "05/03/2021", "", "", "05/03/2021", "", ""},
        // A start given as a duration is never compared.
        {Check::ProposedStart, "weeks", "", "", "05/03/2021", "10/03/2021", ""},
        {Check::ProposedEnd, "10/03/2021", "", "09/03/2021", nullptr, "", "End Date must be on or after Start Date"},
        {Check::ProposedEnd, "10/03/2021", "", "10/03/2021", nullptr, "", ""},
        {Check::ProposedEnd, "weeks", "", "28/02/2021", nullptr, "", ""},
        {Check::ProposedEnd, "10/03/2021", "", "weeks", nullptr, "", ""},
        {Check::ProposedEnd, "10/03/2021", "", "bad", nullptr, "", ""},
        {Check::Commencement, "", "", "", "01/03/2021", "02/03/2021",
         "Proposed Commencement Date must be on or after Event Date"},
        {Check::Commencement, "", "", "", "02/03/2021", "02/03/2021", ""},
        {Check::Commencement, "", "", "", "01/03/2021", "", ""},
        {Check::Completion, "", "", "01/03/2021", "02/03/2021", "",
         "Proposed Completion Date must be on or after Proposed Commencement Date"},
        {Check::Completion, "", "", "02/03/2021", "02/03/2021", "", ""},
        {Check::Completion, "", "", "01/03/2021", "", "", ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::to_string(int(each.check)) + " start " + each.start + " census " + each.census + " end " +
                     each.end + " commencement " + (each.commencement ? each.commencement : "none") + " event " +
                     each.event);
        EXPECT_EQ(run(each), each.message);
    }
}

// A proposed entry's date part asks its row whether it may be accepted once its own validation
// passed: the row's check refuses it with the message in the page's Attention panel.
TEST_F(DateOrderChecks, ARowRefusesADateOutOfOrder)
{
    DatesPage& shownPage = showPage();
    shownPage.eventDate.assign(dateOf(5, 3, 2021));
    choose(shownPage.start.statePart(), CHOICE(ProposedType, date));
    type(shownPage.start.datePart(), "4/3/2021");
    EXPECT_FALSE(shownPage.start.datePart().validate(true));
    type(shownPage.start.datePart(), "5/3/2021");
    EXPECT_TRUE(shownPage.start.datePart().validate(true));
    choose(shownPage.end.statePart(), CHOICE(ProposedType, date));
    type(shownPage.end.datePart(), "1/3/2021");
    EXPECT_FALSE(shownPage.check());
    EXPECT_EQ(shownPage.attention,
              (std::vector<std::string>{"Start Date must be on or after Event Date",
                                        "End Date must be on or after Start Date"}));
}

}  // namespace ordertest
