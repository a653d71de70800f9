// The student contribution fee on the event editor, on MariaDB and PostgreSQL: a new event's
// methods over its module rows, and the method a stored event comes back with.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Fees/EditEventStudentContributionFee.h"
#include "FeesServerSupport.h"

using namespace vieweventtest;
using namespace feestest;

namespace editeventcontributiontest {

class EditEventContributionServer : public FeesPagesServerTest {
protected:
    using Delegate = EditEventDelegate_studentContributionFee;

    // An enrolment of its own with module enrolments of the hours given; its identity.
    int enrolmentWith(const std::vector<int>& hours)
    {
        const int enrolment = 200 + ++_made;
        ownEnrolment(enrolment, "2024-05-" + std::to_string(10 + _made));
        int at = 0;
        for (int each : hours)
            moduleEnrolment("C" + std::to_string(enrolment) + "x" + std::to_string(++at), each, enrolment);
        return enrolment;
    }
    Delegate& opened(qv::Page* made)
    {
        editor.clear();
        show(made);
        editor = dynamic_cast<EditEventPage*>(fore());
        auto* delegate = editor ? dynamic_cast<Delegate*>(editor->delegate()) : nullptr;
        if (delegate == nullptr) {
            ADD_FAILURE() << "No contribution fee editor is fore";
            throw e::Failure("No contribution fee editor is fore");
        }
        return *delegate;
    }
    Delegate& newFee(int enrolment)
    {
        return opened(EditEventPage::createAddOfType(nullptr, var::Identity::create(enrolment),
                                                     CHOICE(EventType, studentContributionFee)));
    }
    // "method rate total | fees" of the event on the page.
    std::string state(Delegate& fee)
    {
        EventAlter& record = editor->record;
        framework::ModelOfChoiceItem* method = record.studentContributionFeeMethod.item();
        std::string text = std::string(method != nullptr ? method->name()->text() : "-") + " " +
            money(record.studentContributionFeeRate) + " " + money(record.studentContributionFeeTotal) + " |";
        // In the order of the module enrolments: the servers load the rows in an order of their own.
        std::vector<EventAlter::Module*> rows = fee.includedRows();
        std::sort(rows.begin(), rows.end(), [](EventAlter::Module* one, EventAlter::Module* other) {
            return one->moduleEnrolment.identity() < other->moduleEnrolment.identity();
        });
        for (EventAlter::Module* row : rows)
            text += " " + money(row->studentContributionFee);
        return text;
    }
    void setMethod(Delegate& fee, framework::ModelOfChoiceItem* method)
    {
        editor->record.studentContributionFeeMethod.setItem(method);
        fee.methodChanged();
    }

private:
    int _made = 0;
};

// Each method over a new event's rows, as the user's changes would run them.
TEST_P(EditEventContributionServer, ANewEventsMethods)
try {
    using Method = framework::ModelOfChoiceItem*;
    const Method ratePerHour = CHOICE(StudentContributionFeeMethod, ratePerHour);
    const Method totalPerHour = CHOICE(StudentContributionFeeMethod, totalPerHour);
    const Method ratePerModule = CHOICE(StudentContributionFeeMethod, ratePerModule);
    struct Case {
        const char* name;
        std::vector<int> hours;
        Method method;  // null: as a new event starts
        int rate;  // -1: not typed
        int total;  // -1: not typed
        Method then;  // a turn to this method afterwards, or null
        const char* expected;
    } const cases[] = {
        {"new", {10, 15, 5}, nullptr, -1, -1, nullptr, "ratePerModule 0.00 0.00 | 0.00 0.00 0.00"},
        {"50.00 a module", {10, 15, 5}, nullptr, 5000, -1, nullptr, "ratePerModule 50.00 150.00 | 50.00 50.00 50.00"},
        {"2.00 an hour", {10, 15}, ratePerHour, 200, -1, nullptr, "ratePerHour 2.00 50.00 | 20.00 30.00"},
        // The remainder on the last row with hours.
        {"100.00 over 7 and 8 hours",
         {7, 8},
         totalPerHour,
         -1,
         10000,
         nullptr,
         "totalPerHour 6.66 100.00 | 46.62 53.38"},
        {"100.00 over 25 hours, then per hour",
         {10, 15},
         totalPerHour,
         -1,
         10000,
         ratePerHour,
         "ratePerHour 4.00 100.00 | 40.00 60.00"},
        {"manual",
         {10, 15},
         CHOICE(StudentContributionFeeMethod, manual),
         -1,
         -1,
         nullptr,
         "manual 0.00 0.00 | 0.00 0.00"},
        {"per module again",
         {4, 4, 4},
         CHOICE(StudentContributionFeeMethod, totalPerModule),
         -1,
         10000,
         ratePerModule,
         "ratePerModule 33.33 99.99 | 33.33 33.33 33.33"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Delegate& fee = newFee(enrolmentWith(each.hours));
        if (each.method != nullptr)
            setMethod(fee, each.method);
        if (each.rate >= 0) {
            fee.rate.setAmount(each.rate);
            fee.spreadRate();
        }
        if (each.total >= 0) {
            fee.total.setAmount(each.total);
            fee.spreadTotal();
        }
        if (each.then != nullptr)
            setMethod(fee, each.then);
        EXPECT_EQ(state(fee), each.expected);
        editor->discard();
        pump();
    }
} catch (const com::Exception& failure) {
    FAIL() << failure.traceText().text();
}

// A stored event's method from its fees, and a total per hour saved and opened again: manual, its
// fees adding up to the total it was saved with.
TEST_P(EditEventContributionServer, AStoredEventsMethodFromItsFees)
try {
    struct Case {
        std::vector<int> hours;
        std::vector<int> fees;  // -1: empty
        const char* expected;
    } const cases[] = {
        {{10, 15, 5}, {3000, 3000, 3000}, "ratePerModule 30.00 90.00 | 30.00 30.00 30.00"},
        {{10, 15}, {2000, 3000}, "ratePerHour 2.00 50.00 | 20.00 30.00"},
        {{10, 15}, {2000, 2500}, "manual 0.00 45.00 | 20.00 25.00"},
        {{10, 15}, {2000, -1}, "manual 0.00 - | 20.00 -"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(::testing::PrintToString(each.fees));
        const int enrolment = enrolmentWith({});
        const int event = addEvent(CHOICE(EventType, studentContributionFee), {}, enrolment);
        for (std::size_t at = 0; at < each.hours.size(); ++at)
            insert(schema::table::ModuleEvent,
                   {{"event", std::to_string(event)},
                    {"moduleEnrolment",
                     std::to_string(moduleEnrolment("L" + std::to_string(event) + "x" + std::to_string(at),
                                                    each.hours[at], enrolment))},
                    {"type", item(CHOICE(ModuleEventType, referenced))},
                    {"studentContributionFee", each.fees[at] < 0 ? "null" : std::to_string(each.fees[at])}});
        Delegate& fee = opened(EditEventPage::create(var::Identity::create(event)));
        EXPECT_EQ(state(fee), each.expected);
        editor->discard();
        pump();
    }

    Delegate& fee = newFee(enrolmentWith({7, 8}));
    setMethod(fee, CHOICE(StudentContributionFeeMethod, totalPerHour));
    fee.total.setAmount(10000);
    fee.spreadTotal();
    ASSERT_TRUE(editor->save()) << [this] {
        std::string text;
        for (const std::string& line : menuLines())
            text += line + "\n";
        return text;
    }();
    const int saved = editor->record.identity();
    Delegate& again = opened(EditEventPage::create(var::Identity::create(saved)));
    EXPECT_EQ(state(again), "manual 0.00 100.00 | 46.62 53.38");
    EXPECT_EQ(
        single("select sum([studentContributionFee]) from [ModuleEvent] where [event] = " + std::to_string(saved)),
        "10000");
} catch (const com::Exception& failure) {
    FAIL() << failure.traceText().text();
}

ODBC_ON_BOTH_SERVERS(EditEventContributionServer);

}  // namespace editeventcontributiontest
