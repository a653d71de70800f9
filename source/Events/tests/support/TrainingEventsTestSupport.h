// The fixture of the training family's tests: an enrolment's module enrolments and events written
// through the server's own client, the event editor shown on them, and its training delegate and
// rows found by module enrolment.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "EnvironmentScope.h"
#include "Events/EditEventPage.h"
#include "Events/EditEventTrain.h"
#include "Events/EventsPages.h"
#include "ToolkitTestSupport.h"
#include "ViewEventTestSupport.h"
#include "containers/adtSet.h"
#include "values/comClock.h"

namespace trainingeventstest {

using namespace vieweventtest;

// Each part is narrowed to 16 bits, so a value outside 0 to 65535 would wrap without a warning.
inline com::Calendar dated(int year, int month, int day)
{
    com::Calendar date;
    date.year = std::uint16_t(year);
    date.month = std::uint16_t(month);
    date.day = std::uint16_t(day);
    return date;
}

// Zero-padded text for comparing in tests: 4 March 2025 gives "2025-03-04", a null date the empty
// string.
inline std::string iso(const odbc::Date& date)
{
    if (date.isNull())
        return "";
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year(), date.month(), date.day());
    return text;
}

// Builds on the course and three enrolments that ViewEventServerTest writes. A test adds rows with
// moduleEnrolment() and moduleEvent(), opens one page over them, then reads or changes it through
// train(), row(), form() and the input helpers. One page is held at a time, in editor, and those
// helpers work on it, so a page must be open first.
class TrainingEventsServer : public ViewEventServerTest {
protected:
    // The dates of the fixtures are Melbourne's, whatever the machine's zone; restored after.
    testing_support::EnvironmentScope zone;
    void SetUp() override
    {
        // Set before the base set-up, so that its work already runs in this zone.
        zone.set("TZ", "Australia/Melbourne");
        ViewEventServerTest::SetUp();
        // A fatal assertion in the base only returns from the base's own function, so the failure
        // has to be checked here.
        if (HasFatalFailure())
            return;
        registerEventsPages();
        // Identity 50 keeps clear of the base's person 1, and the person is written before the
        // user row that names it.
        insert(schema::table::Person, {{"_identity", "50"}, {"surname", "'Clerk'"}, {"givenName", "'Carol'"}});
        application->setLoginIdentity(
            insert(schema::table::User, {{"_identity", "50"}, {"login", "'clerk'"}, {"person", "50"}}));
        // Loaded once the login identity is set.
        application->loadPreferences(application->queryCommand());
        insert(schema::table::DeliveryLocation, {{"_identity", "1"}, {"name", "'Campus'"}});
        insert(schema::table::DeliveryMethod, {{"_identity", "1"}, {"name", "'Classroom'"}});
        insert(schema::table::CourseFolder, {{"_identity", "1"}, {"course", "1"}, {"name", "'Core'"}});
        insert(schema::table::FundingType, {{"_identity", "1"}, {"name", "'Fee for service'"}});
        // Enrolment 1 alone gets funding; 2 and 3 have none.
        insert(schema::table::Funding, {{"_identity", "1"}, {"enrolment", "1"}, {"type", "1"}});
        // Ten hours past the clock value of 15 June 2025, so the default event date of addEvent(),
        // 4 March 2025, lies in the past.
        com::pinLocalNow(com::Clock(dated(2025, 6, 15)).value() + 10 * com::Clock::Hour);
        application->takeLoginSettings({{com::String("Policy"), com::String(R"({"eventBackDated":0})")}});
    }
    void TearDown() override
    {
        // The pin is set through a free function and not held by the fixture, so it has to be
        // undone here.
        com::pinLocalNow(0);
        // Released before the base tears down; left to the member's destructor, the page would
        // outlive that step.
        editor.clear();
        ViewEventServerTest::TearDown();
    }

    // Writes a module of its own for each call and returns the identity of the module enrolment,
    // not of the module. Code "A1" gives module 'A1', named 'Unit A1', and uuid 'uuid-A1'. The
    // code goes into quoted SQL as it is, so it must hold no apostrophe.
    int moduleEnrolment(const std::string& code, framework::ModelOfChoiceItem* status, int enrolment = 1)
    {
        const int row =
            insert(schema::table::Module, {{"identifier", "'" + code + "'"}, {"name", "'Unit " + code + "'"}});
        return insert(schema::table::ModuleEnrolment,
                      {{"enrolment", std::to_string(enrolment)},
                       {"module", std::to_string(row)},
                       {"status", item(status)},
                       {"folder", "1"},
                       {"uuid", "'uuid-" + code + "'"}});
    }
    int moduleEvent(int event, int enrolled, framework::ModelOfChoiceItem* type,
                    std::vector<std::pair<std::string, std::string>> values = {})
    {
        // The caller's values are SQL text with their own quotes, and must not name these three
        // columns again.
        values.emplace_back("event", std::to_string(event));
        values.emplace_back("moduleEnrolment", std::to_string(enrolled));
        values.emplace_back("type", item(type));
        return insert(schema::table::ModuleEvent, std::move(values));
    }
    // The reference is good while editor holds the page, that is until the next one is opened.
    EditEventPage& open(int event) { return shown(EditEventPage::create(var::Identity::create(event))); }
    EditEventPage& openNew(framework::ModelOfChoiceItem* type, int enrolment = 1)
    {
        return shown(EditEventPage::createAddOfType(nullptr, var::Identity::create(enrolment), type));
    }
    // The page shown, the changes of the one before discarded.
    EditEventPage& shown(EditEventPage* made)
    {
        try {
            return showing(made);
        } catch (const com::Exception& failure) {
            // GoogleTest prints what() of a std::exception, so the trace text reaches the test's
            // report.
            throw std::runtime_error(failure.traceText().text());
        }
    }
    EditEventPage& showing(EditEventPage* made)
    {
        // The page before goes without asking to save what the test changed on it.
        if (editor) {
            // Discarded and pumped while editor still holds the old page, before the assignment
            // below lets go of it.
            editor->discard();
            pump();
        }
        editor = made;
        show(editor);
        return *editor;
    }
    EditEventDelegate_train& train() const
    {
        auto* found = dynamic_cast<EditEventDelegate_train*>(editor->delegate());
        // Throws instead of giving null, so callers use the reference unchecked; the message
        // carries the page's text.
        if (found == nullptr)
            throw std::runtime_error("No training delegate: " + form());
        return *found;
    }
    // Finds by the module enrolment's identity, as moduleEnrolment() returns it; the first match
    // wins, and null means no row.
    EditEventDelegate_train::Module* row(int moduleEnrolment) const
    {
        for (EditEventDelegate_train::Module* each : train().rows())
            if (each->child().moduleEnrolment.identity() == moduleEnrolment)
                return each;
        return nullptr;
    }
    std::string form() const
    {
        std::string out;
        for (const std::string& line : document())
            out += line + "\n";
        return out;
    }
    std::string attention() const
    {
        std::string shown;
        for (const std::string& line : menuLines())
            shown += line + "\n";
        return shown;
    }

    // The module enrolments join the grid as the picker's answer to its Add would bring them.
    void add(EditEventDelegate::ModuleGrid& grid, const std::vector<int>& moduleEnrolments)
    {
        com::Retained<adt::Set<unsigned int>> chosen;
        chosen.adopt(new adt::Set<unsigned int>);
        for (int each : moduleEnrolments)
            chosen->insert(static_cast<unsigned int>(each));
        // Calls the grid's handler directly, with no picker opened.
        grid.modulesChosen(*chosen);
        pump();
    }
    // The user's choice in a written option menu, and typing into a written field.
    void choose(qv::OptionValue& options, int value)
    {
        options.selectByValue(value);
        pump();
    }
    void type(fabrication::TypedEntry& part, const std::string& typed)
    {
        // A failed assertion leaves this helper only; the calling test runs on unless it checks
        // for the failure.
        ASSERT_NE(nullptr, part.field());
        // Replaces the whole text of the field and does not append to it.
        part.buffer().setString(com::String(typed.c_str()));
        pump();
    }

    com::Retained<EditEventPage> editor;
};

}  // namespace trainingeventstest
