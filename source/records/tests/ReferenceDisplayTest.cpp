// What the typed references show: their one-line display text (the runs written into a display)
// and their summary's steps, as one table of cases.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ClassCatalogue.h"
#include "RecordClassesTestSupport.h"
#include "recordclasses/References.h"

namespace {

using namespace recordclassestest;
using Runs = std::vector<std::string>;

// Each case goes through the same steps: the loop makes a null reference of the class registered
// for the table, lets fill set its members, then compares the runs written into a display and the
// steps written into a summary with the two lists held here.
struct Case {
    const char* what;
    // The address of the schema's table pointer, read when the loop builds the owner. The entries
    // of referenceClasses are matched by comparing the pointers behind such addresses.
    framework::ModelOfTable* const* table;
    // Fills the reference; the null display text its column is given for the case.
    std::function<void(fabrication::ReferValue&)> fill;
    const char* nullDisplay;
    // One string a run, in the order written. A run in bold is prefixed with "bold ", and a blank
    // between two texts belongs to the run that holds it, as in " Certificate IV".
    Runs display;
    std::vector<std::string> summary;
};

class ReferenceDisplay : public ::testing::Test {
protected:
    // The cases read the schema's table pointers, so the schema has to be built first. A fatal
    // failure in SetUp keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(schemadefinitiontest::builtSchema()); }

    // Lives as long as the fixture object and so spans SetUp and the whole body. The loops open a
    // shorter pool inside it for each turn.
    com::AutoreleaseScope scope;
};

// Turns a filler written for one reference class into the signature that Case::fill needs. Refer
// has to be named at the call, since it cannot be deduced from a lambda. If the table's registered
// class is not a Refer, the cast to a reference throws std::bad_cast, which fails the test.
template <class Refer>
std::function<void(fabrication::ReferValue&)> as(std::function<void(Refer&)> fill)
{
    // The filler is captured by value: the argument is gone long before the loop calls the result.
    return [fill](fabrication::ReferValue& refer) { fill(dynamic_cast<Refer&>(refer)); };
}

TEST_F(ReferenceDisplay, DisplayTextAndSummary)
{
    // The enrolment's summary: report-to body (null here, so nothing), labelled student with
    // its identifier and labelled person, labelled course, labelled date, labelled trainer.
    const std::vector<std::string> enrolmentSteps = {"label student",
                                                     "value S0001",
                                                     "label person",
                                                     "value Smith, Ann",
                                                     "label course",
                                                     "inline BSB40215",
                                                     "value Certificate IV in Business",
                                                     "label enrolmentDate",
                                                     "value "};
    std::vector<std::string> withTrainer = enrolmentSteps;
    // Both lists start from the same nine steps. With a trainer there are eleven, the label and
    // the name; without one there are ten, ending at the label.
    withTrainer.insert(withTrainer.end(), {"label trainer", "value Jones, Bob"});
    std::vector<std::string> withoutTrainer = enrolmentSteps;
    withoutTrainer.push_back("label trainer");
    // Null, its summary is the labels of its members.
    const std::vector<std::string> nullEnrolment = {"label student", "label course", "label enrolmentDate", "value ",
                                                    "label trainer"};

    const Case cases[] = {
        {"a null name reference shows nothing, whatever its column shows for null",
         &schema::table::Agent,
         [](fabrication::ReferValue&) {},
         "No agent",
         {},
         {"value "}},
        {"a null enrolment shows its column's text for null",
         &schema::table::Enrolment,
         [](fabrication::ReferValue&) {},
         "No enrolment",
         {"No enrolment"},
         nullEnrolment},
        {"or nothing when the column has none",
         &schema::table::Enrolment,
         [](fabrication::ReferValue&) {},
         "",
         {},
         nullEnrolment},
        {"an enrolment shows its identity, its summary the members",
         &schema::table::Enrolment,
         as<EnrolmentRefer>([](EnrolmentRefer& refer) { enrolment(refer, true); }),
         "",
         {"#42"},
         withTrainer},
        {"without a trainer the summary ends with the trainer's label",
         &schema::table::Enrolment,
         as<EnrolmentRefer>([](EnrolmentRefer& refer) { enrolment(refer, false); }),
         "",
         {"#42"},
         withoutTrainer},
        {"a course without identifier: the name alone, no blank before it",
         &schema::table::Course,
         as<CourseRefer>([](CourseRefer& refer) {
             // The identity is 3 here and in the next case, so only the identifier tells them
             // apart. Both the blank before the name and the summary's inline step must go with
             // it.
             refer.storeIdentity(3);
             refer.identifier.set("");
             refer.name.set("Short Course");
         }),
         "",
         {"Short Course"},
         {"value Short Course"}},
        {"a course's identifier in bold, then a blank and the name",
         &schema::table::Course,
         as<CourseRefer>([](CourseRefer& refer) {
             // The blank is part of the name's run in the display. The summary has none, because
             // there the identifier is an inline step of its own.
             refer.storeIdentity(3);
             refer.identifier.set("BSB40215");
             refer.name.set("Certificate IV");
         }),
         "",
         {"bold BSB40215", " Certificate IV"},
         {"inline BSB40215", "value Certificate IV"}},
        {"an invoice shows its identity in both, though it holds its event",
         &schema::table::Invoice,
         as<InvoiceRefer>([](InvoiceRefer& refer) {
             // The two identities differ so that a mix-up shows: 7 is the invoice's and 70 the
             // event's, and "#70" must not appear in either list.
             refer.storeIdentity(7);
             refer.event.storeIdentity(70);
         }),
         "",
         {"#7"},
         {"value #7"}},
        {"a course's study mode shows the study mode's name",
         &schema::table::CourseStudyMode,
         as<CourseStudyModeRefer>([](CourseStudyModeRefer& refer) {
             // The reference has a name of its own besides its study mode's. Both hold the same
             // text, so the case proves that it is written once, not which of the two it is taken
             // from.
             refer.storeIdentity(4);
             refer.studyMode.storeIdentity(2);
             refer.studyMode.name.set("Full time");
             refer.name.set("Full time");
         }),
         "",
         {"Full time"},
         {"value Full time"}},
        {"a user: the login in bold, then the person's names",
         &schema::table::User,
         as<UserRefer>([](UserRefer& refer) {
             // Unlike the course's, the blank after the login is a run of its own, because the
             // names value writes its runs separately. The summary joins the names into the one
             // text "Smith, Ann".
             refer.storeIdentity(11);
             refer.login.set("ann");
             refer.person.storeIdentity(6);
             names(refer.person.name, "Ann", "Smith");
         }),
         // The person's names as the names value writes them: the surname in bold.
         "",
         {"bold ann", " ", "bold Smith", ", Ann"},
         {"value ann", "label person", "value Smith, Ann"}},
        {"a module refresher: the module's identifier inline, then its name",
         &schema::table::ModuleRefresher,
         as<ModuleRefresherRefer>([](ModuleRefresherRefer& refer) {
             // Only the module's texts are expected: neither the refresher's identity 12 nor the
             // module's 13 may show.
             refer.storeIdentity(12);
             refer.module.storeIdentity(13);
             refer.module.identifier.set("BSBWHS201");
             refer.module.name.set("Contribute to health and safety");
         }),
         "",
         {"bold BSBWHS201", " Contribute to health and safety"},
         {"inline BSBWHS201", "value Contribute to health and safety"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Declared before the owner and the reference, so it is destroyed after them, and what a
        // case autoreleases goes at the end of its turn instead of piling up in the fixture's
        // scope.
        com::AutoreleaseScope pool;
        Owner owner(*each.table);
        // Kept so that the end of the turn can put the column's own text back after the case has
        // replaced it.
        com::String before = owner.column->nullDisplay();
        owner.column->setNullDisplay(each.nullDisplay);
        std::unique_ptr<fabrication::ReferValue> refer;
        // Looks for the class registered for the table. With no match the pointer stays null, and
        // the fatal assertion below stops the test before it is dereferenced.
        for (const ReferenceClass& kind : referenceClasses)
            if (*kind.table == *each.table)
                refer = kind.make(owner.record, owner.column);
        ASSERT_TRUE(refer);
        each.fill(*refer);
        EXPECT_EQ(each.display, shown(*refer));
        // Records each call of the writer as text, its kind and then what was written, so the
        // order of the steps is compared as well as their content.
        RecordingSummary summary;
        refer->writeSummary(summary);
        EXPECT_EQ(each.summary, summary.steps);
        owner.column->setNullDisplay(before);
    }
}

// Null, the classes whose display is the reference's own show the column's text for null, the
// others, whose display is their members', nothing.
TEST_F(ReferenceDisplay, EveryNullReferenceShowsAsItsKindSays)
{
    // The nine classes expected to show the column's text. The count in a set is 1 or 0, so
    // InvoiceRefer is expected to show "Nobody" and StudentRefer nothing. A class added to
    // referenceClasses that shows its own identity must be named here too.
    const std::set<std::string> showingIdentity = {
        "EnrolmentRefer",    "EventRefer",    "InvoiceRefer",         "ModuleEnrolmentRefer",     "PlacementRefer",
        "PreEnrolmentRefer", "PreEventRefer", "StatementOfFeesRefer", "UnitOfStudyEnrolmentRefer"};
    for (const ReferenceClass& each : referenceClasses) {
        SCOPED_TRACE(each.name);
        com::AutoreleaseScope pool;
        Owner owner(*each.table);
        std::unique_ptr<fabrication::ReferValue> refer = each.make(owner.record, owner.column);
        com::String before = owner.column->nullDisplay();
        // Set after the reference was made, so the expectation holds only if the display reads the
        // column's text when it is shown.
        owner.column->setNullDisplay("Nobody");
        EXPECT_EQ(showingIdentity.count(each.name) ? "Nobody" : "", shownText(*refer));
        owner.column->setNullDisplay(before);
    }
}

// Through a summary writer a null reference writes nothing, labelled or not but for the label.
TEST_F(ReferenceDisplay, ANullReferenceInASummaryWritesNothingButItsLabel)
{
    Owner owner(schema::table::Student);
    StudentRefer student(owner.record, owner.column);
    RecordingSummary summary;
    // One list of steps checks both calls: this one must add nothing and the labelled one only its
    // label, so exactly one step is left.
    summary.writeReferValue(student);
    summary.writeReferValueWithLabel(student);
    EXPECT_EQ((std::vector<std::string>{"label " + text(owner.column->name()->text())}), summary.steps);
}

}  // namespace
