/*
 * Builds the display templates and the formulas of the schema in postfix order: operands are
 * pushed on a value stack, and a function, test or choice then takes them from there. Templates
 * also use a content stack, whose top is the container that receives the next piece. Working wraps
 * both stacks, the helpers above declareContents each build one template or fragment through it,
 * and the two declare functions run them in a fixed order. A test must be pushed before the
 * container that uses it, and each template or formula must leave its stacks empty for the next.
 */
#include "schemaContents.h"

#include <initializer_list>

#include "containers/comAtom.h"
#include "definition/schemaHandles.h"
#include "schema/FrameworkType.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableVariable.h"

namespace schema {

namespace {

using namespace framework;
namespace type = framework::frameworkType;

// The two working stacks and the operations every template and formula is made of. A path is
// joined from an empty working variable and pushed as a value.
class Working {
public:
    // The content stack may be null, as it is for formulas; then only the operations on values may
    // be used, since drop and end go straight through the pointer.
    Working(FrameworkBuilder& builder, FrameworkContentStack* contents, FrameworkValueStack& values)
        : _builder(builder), _contents(contents), _values(&values)
    {}

    void path(std::initializer_list<ModelOfTableField*> columns)
    {
        // Starts from null each time so that no path continues the one before. {Student_person,
        // Person_name} goes from the student to the person referred to, then to that person's
        // name.
        ModelOfTableVariable* variable = nullptr;
        for (ModelOfTableField* column : columns)
            _builder.joinVariable(variable, column);
        _values->push(variable);
    }
    void item(ModelOfChoiceItem* item) { _builder.pushChoiceItem(_values, item); }
    void number(int number) { _builder.pushNumber(_values, number); }
    void nullNumber() { _builder.pushNullNumber(_values); }
    void string(const char* text) { _builder.pushString(_values, com::String(text)); }
    // The function is named by its interned name and its operand types, so the types given must
    // fit what was pushed just before, the left operand first.
    void call(const char* name, FrameworkType const& type) { _builder.pushFunction(_values, atom(name), type); }
    void call(const char* name, FrameworkType const& first, FrameworkType const& second)
    {
        _builder.pushFunction(_values, atom(name), first, second);
    }
    // Expects the tested value, then the pairs of key and result, then the default, which is 2 *
    // pairs + 2 values. The count covers the pairs alone. The outcome is a single value, so a
    // choice can be nested as a result or default of another.
    void choose(int pairs) { _builder.pushChoice(_values, pairs); }

    // Tests: a value is present, a text is not empty, the status is that item.
    void present(std::initializer_list<ModelOfTableField*> columns)
    {
        path(columns);
        call("isNull", type::any);
        call("!", type::boolean);
    }
    void notEmpty(ModelOfTableField* column)
    {
        path({column});
        call("isEmpty", type::string);
        call("!", type::boolean);
    }
    void statusIs(ModelOfTableField* status, ModelOfChoiceItem* status_)
    {
        path({status});
        item(status_);
        call("==", type::choice, type::choice);
    }

    // Content: containers become the top until dropped; leaves go under the top.
    void root(ModelOfTableContent* column) { _builder.pushContent(_contents, column); }
    // Takes the boolean left by present, notEmpty or statusIs, so the test comes directly before
    // it.
    void ifTest() { _builder.addIf(_contents, _values); }
    void bold() { _builder.addBold(_contents); }
    void grey() { _builder.addGrey(_contents); }
    void chooseContent() { _builder.addChoose(_contents); }
    void caseTest() { _builder.addCase(_contents, _values); }
    void otherwise() { _builder.addElse(_contents); }
    void text(const char* text) { _builder.addText(_contents, text); }
    void show(std::initializer_list<ModelOfTableField*> columns)
    {
        path(columns);
        _builder.addValue(_contents, _values, 1);
    }
    void drop() { _contents->drop(); }
    // Clears the whole content stack, so containers still open at the end of a template need no
    // drop of their own.
    void end() { _contents->clear(); }

private:
    static com::Atom* atom(const char* name) { return com::Atom::intern(name); }

    FrameworkBuilder& _builder;
    FrameworkContentStack* _contents;
    FrameworkValueStack* _values;
};

// When the test column has a value: the first shown in bold, one blank, then the second path.
void boldThenName(Working& w, ModelOfTableContent* column, ModelOfTableField* test, ModelOfTableField* first,
                  std::initializer_list<ModelOfTableField*> second)
{
    w.root(column);
    w.present({test});
    // The test column need not be one that is shown first: an intake with identifier "I1" but no
    // name shows nothing, while "I1" and "Night" give a bold I1, a blank and a plain Night.
    w.ifTest();
    w.bold();
    w.show({first});
    // Closes the bold part only; the blank and the second path still belong to the test.
    w.drop();
    w.text(" ");
    w.show(second);
    w.end();
}

// A module enrolment's date: nothing for one that did not start, the proposed date in grey until
// the actual one is known.
void datePair(Working& w, ModelOfTableContent* column, ModelOfTableField* actual, ModelOfTableField* proposed)
{
    using namespace column;
    w.root(column);
    w.chooseContent();
    w.statusIs(ModuleEnrolment_status, CHOICE(ModuleEnrolmentStatus, didNotStart));
    w.caseTest();
    // The case is closed with nothing in it, which is how a row that did not start shows no date.
    // It has to come first, or a row with an actual date would show it whatever its status.
    w.drop();
    w.path({actual});
    w.call("isNull", type::any);
    w.caseTest();
    w.grey();
    w.show({proposed});
    w.drop();
    // The first drop closes the grey part and this one the case, so that the choice is on top
    // again when the default branch is added.
    w.drop();
    w.otherwise();
    w.show({actual});
    w.end();
}

void moduleEnrolmentMarkOrStatus(Working& w)
{
    using namespace column;
    w.root(ModuleEnrolment_markOrStatus);
    w.chooseContent();
    // Not redundant beside the last branch, which shows the same path: an assessed row without a
    // mark stops here and does not fall through to its status.
    w.statusIs(ModuleEnrolment_status, CHOICE(ModuleEnrolmentStatus, assessed));
    w.caseTest();
    w.show({ModuleEnrolment_mark, Mark_name});
    w.drop();
    w.path({ModuleEnrolment_mark});
    w.call("isNull", type::any);
    w.caseTest();
    w.show({ModuleEnrolment_status});
    w.drop();
    w.otherwise();
    w.show({ModuleEnrolment_mark, Mark_name});
    w.end();
}

void moduleEnrolmentTrainerOrAssessor(Working& w)
{
    using namespace column;
    w.root(ModuleEnrolment_trainerOrAssessor);
    w.chooseContent();
    w.statusIs(ModuleEnrolment_status, CHOICE(ModuleEnrolmentStatus, assessed));
    w.caseTest();
    w.show({ModuleEnrolment_assessor, Trainer_person, Person_name});
    w.drop();
    w.otherwise();
    w.show({ModuleEnrolment_trainer, Trainer_person, Person_name});
    w.end();
}

// The given name, then one blank and the middle names when they are not empty.
void givenAndMiddleNames(Working& w)
{
    using namespace column;
    // Needs a container already open on the content stack and leaves that same one on top. "John",
    // "Paul" gives "John Paul"; with empty middle names the blank is left out too.
    w.show({Person_givenName});
    w.notEmpty(Person_middleNames);
    w.ifTest();
    w.text(" ");
    w.show({Person_middleNames});
    // Without this drop, the surname that personFullName adds next would fall inside the test and
    // vanish for a person with no middle names.
    w.drop();
}

void personFullName(Working& w)
{
    using namespace column;
    w.root(Person_fullName);
    // The surname decides for the whole name: without it not even the given name is shown.
    // personGivenNames tests the given name instead and so does without a surname.
    w.present({Person_surname});
    w.ifTest();
    givenAndMiddleNames(w);
    w.text(" ");
    w.show({Person_surname});
    w.end();
}

void personGivenNames(Working& w)
{
    using namespace column;
    w.root(Person_givenNames);
    w.present({Person_givenName});
    w.ifTest();
    givenAndMiddleNames(w);
    w.end();
}

void personShortName(Working& w)
{
    using namespace column;
    w.root(Person_shortName);
    w.present({Person_surname});
    w.ifTest();
    w.show({Person_givenName});
    w.text(" ");
    w.show({Person_surname});
    w.end();
}

// The hours of an assessed row: none for a credit transfer (outcome "60"), else the scheduled.
void hoursByOutcome(Working& w)
{
    using namespace column;
    // Leaves exactly one value on the stack, which lets the formulas below use it as an operand.
    // An outcome of "60" gives 0, any other the scheduled hours.
    w.path({ModuleEnrolment_mark, Mark_outcome});
    w.string("60");
    w.number(0);
    w.path({ModuleEnrolment_scheduledHours});
    w.choose(1);
}

}  // namespace

void declareContents(FrameworkBuilder& builder, FrameworkContentStack& contents, FrameworkValueStack& values)
{
    using namespace column;
    Working w(builder, &contents, values);
    boldThenName(w, ArchiveBox_summary, ArchiveBox_number, ArchiveBox_number, {ArchiveBox_name});
    boldThenName(w, Course_summary, Course_identifier, Course_identifier, {Course_name});
    boldThenName(w, DeliveryLocation_summary, DeliveryLocation_identifier, DeliveryLocation_identifier,
                 {DeliveryLocation_name});
    // From here the tested column often differs from the first one shown: intakes, groups, modules
    // and units of study depend on their name, the others on their identifier, number or login.
    boldThenName(w, Intake_summary, Intake_name, Intake_identifier, {Intake_name});
    boldThenName(w, IntakeGroup_summary, IntakeGroup_name, IntakeGroup_identifier, {IntakeGroup_name});
    boldThenName(w, Module_summary, Module_name, Module_identifier, {Module_name});
    datePair(w, ModuleEnrolment_endDate, ModuleEnrolment_actualEndDate, ModuleEnrolment_proposedEndDate);
    moduleEnrolmentMarkOrStatus(w);
    datePair(w, ModuleEnrolment_startDate, ModuleEnrolment_actualStartDate, ModuleEnrolment_proposedStartDate);
    moduleEnrolmentTrainerOrAssessor(w);
    boldThenName(w, Package_summary, Package_identifier, Package_identifier, {Package_name});
    personFullName(w);
    personGivenNames(w);
    personShortName(w);
    boldThenName(w, Student_summary, Student_identifier, Student_identifier, {Student_person, Person_name});
    boldThenName(w, TrainingOrganisation_summary, TrainingOrganisation_identifier, TrainingOrganisation_identifier,
                 {TrainingOrganisation_name});
    boldThenName(w, UnitOfStudy_summary, UnitOfStudy_name, UnitOfStudy_identifier, {UnitOfStudy_name});
    boldThenName(w, User_summary, User_login, User_login, {User_person, Person_name});
}

void declareFormulas(FrameworkBuilder& builder, FrameworkValueStack& values)
{
    using namespace column;
    // No content stack is needed, because a formula is a single value that setFormula takes from
    // the value stack.
    Working w(builder, nullptr, values);

    // True unless the national funding code of the enrolment's default funding is 11.
    w.path({Enrolment_defaultFunding, Funding_type, FundingType_codeNational});
    w.string("11");
    w.call("!=", type::classification, type::string);
    builder.setFormula(&values, Enrolment_loanFeeApplicable);

    w.path({Mark_outcome});
    w.string("60");
    w.call("==", type::classification, type::string);
    builder.setFormula(&values, Mark_isCredit);

    w.path({Mark_type});
    // The type is a choice column, so it is compared with an item; the outcomes are
    // classifications and are compared with their code as a string.
    w.item(CHOICE(MarkType, finalAssessment));
    w.call("==", type::choice, type::choice);
    builder.setFormula(&values, Mark_isFinalAssessment);

    w.path({Mark_outcome});
    w.string("51");
    w.call("==", type::classification, type::string);
    builder.setFormula(&values, Mark_isRpl);

    // By status: none for didNotStart, the attended hours when withdrawn, else by the outcome.
    w.path({ModuleEnrolment_status});
    w.item(CHOICE(ModuleEnrolmentStatus, didNotStart));
    // Null and not 0, so that a row that did not start differs from an "60" outcome, whose hours
    // are 0.
    w.nullNumber();
    w.item(CHOICE(ModuleEnrolmentStatus, withdrawn));
    w.path({ModuleEnrolment_attendedHours});
    // Serves as the default, so a row still in training is also judged by its outcome here, unlike
    // in the started hours below.
    hoursByOutcome(w);
    w.choose(2);
    builder.setFormula(&values, ModuleEnrolment_actualHours);

    w.path({ModuleEnrolment_status});
    w.item(CHOICE(ModuleEnrolmentStatus, didNotStart));
    w.string("DNS");
    w.item(CHOICE(ModuleEnrolmentStatus, withdrawn));
    w.string("W");
    w.path({ModuleEnrolment_mark, Mark_code});
    // Two pairs and a default: "DNS", "W", or the code of the mark for the remaining statuses.
    w.choose(2);
    builder.setFormula(&values, ModuleEnrolment_markOrStatusCode);

    // By status: the scheduled hours in training, by the outcome when assessed, the attended hours
    // when withdrawn, none otherwise.
    w.path({ModuleEnrolment_status});
    w.item(CHOICE(ModuleEnrolmentStatus, training));
    w.path({ModuleEnrolment_scheduledHours});
    w.item(CHOICE(ModuleEnrolmentStatus, assessed));
    // Here the nested choice is the result of the assessed pair and must sit between that item and
    // the next one.
    hoursByOutcome(w);
    w.item(CHOICE(ModuleEnrolmentStatus, withdrawn));
    w.path({ModuleEnrolment_attendedHours});
    w.nullNumber();
    // Eight operands for three pairs: the status, three items each with its hours, and the null
    // default, which is what a row that did not start gets.
    w.choose(3);
    builder.setFormula(&values, ModuleEnrolment_startedHours);
}

}  // namespace schema
