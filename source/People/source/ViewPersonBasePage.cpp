#include "People/ViewPersonBasePage.h"

#include <vector>

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "People/ExistingPersonPage.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/LinkNumber.h"
#include "entries/MenuWriter.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcException.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/PersonAlter.h"
#include "recordclasses/raw/RawContact.h"
#include "recordclasses/raw/RawStudent.h"
#include "recordclasses/raw/RawTrainer.h"
#include "recordclasses/raw/RawUser.h"
#include "records/Numbering.h"
#include "records/Query.h"
#include "schema/Localize.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "shell/FrameworkApplication.h"
#include "toolkit/qvLink.h"

namespace personview {

const char* const MergeStudentText = "Merge {Student} into ...";
const char* const MergeTrainerText = "Merge {Trainer} into ...";

com::String personText(const fabrication::StringValue& value)
{
    return value.isNull() ? com::String("") : value.storage().toString();
}

// The right a role's link is written by: the right to view the role.
fabrication::Right roleView(framework::ModelOfChoiceItem* entry) { return entryRight(entry, fabrication::Right::View); }

// The contact rows of one person with their employers' names, by name.
class ContactRows : public fabrication::Query {
public:
    ContactRows()
        : Query(schema::table::Contact), employer(*this, schema::column::Contact_employer),
          person(*this, schema::column::Contact_person), byName(*this), byNameTerm(byName, employer.name)
    {}

    EmployerRefer employer;
    fabrication::ReferValue person;
    fabrication::Sort byName;
    fabrication::SortBy byNameTerm;
};

// A person with the identities of its student, trainer and user rows.
class PersonRoles : public fabrication::Query {
public:
    PersonRoles()
        : Query(schema::table::Person), student(*this, schema::column::Student_person),
          trainer(*this, schema::column::Trainer_person), user(*this, schema::column::User_person)
    {}

    fabrication::ReverseValue student;
    fabrication::ReverseValue trainer;
    fabrication::ReverseValue user;
};

// The identities of a person's contact rows.
class ContactsOf : public fabrication::Query {
public:
    ContactsOf() : Query(schema::table::Contact), person(*this, schema::column::Contact_person) {}
    fabrication::ReferValue person;
};

// One statement with integer parameters, the number of rows it changed or counted aside.
void runStatement(odbc::Command& command, const com::String& sql, std::initializer_list<std::int32_t> values)
{
    std::vector<odbc::Integer> buffers(values.begin(), values.end());
    std::uint16_t number = 0;
    for (odbc::Integer& buffer : buffers)
        command.bindIntegerParameter(++number, fabrication::InputParameter, buffer);
    bool nothingChanged = false;
    command.executeDirect(sql, nothingChanged);
    command.resetParameters();
}

// The rows of a student's one-to-one table that belong to the student.
bool studentHas(odbc::Command& command, const char* table, std::int32_t student)
{
    odbc::Integer wanted(student);
    command.bindIntegerParameter(1, fabrication::InputParameter, wanted);
    command.execute(com::String::formatted("SELECT COUNT(*) FROM [%s] WHERE [student] = ?", table));
    odbc::Integer count;
    const bool read = command.fetch() && command.getInteger(1, count);
    command.reset();
    command.resetParameters();
    return read && !count.isNull() && count.value() > 0;
}

// The tables that hold at most one row of a student beside the student's own: a merged student's
// row moves to the student kept when that one has none, and is dropped when it has one.
const char* const StudentSingles[] = {"UniqueStudentIdentifier", "TaxFileNumber", "CHESSN", "Employee",
                                      "VictorianStudentNumber"};

}  // namespace personview

using namespace personview;

// ---- Values and queries ---------------------------------------------------------------------------

ViewPersonBasePage::PersonValue::PersonValue(fabrication::ValueContainer& container,
                                             framework::ModelOfTableRefer* column)
    : ReferValue(container, column), dob(this, schema::column::Person_dob), email(this, schema::column::Person_email),
      emailAlternative(this, schema::column::Person_emailAlternative), gender(this, schema::column::Person_gender),
      homePhone(this, schema::column::Person_homePhone), mobile(this, schema::column::Person_mobile),
      name(this, schema::column::Person_name), postal(this, schema::column::Person_postalAddress),
      residential(this, schema::column::Person_residentialAddress), title(this, schema::column::Person_title),
      workPhone(this, schema::column::Person_workPhone)
{}

ViewPersonBasePage::PersonValue::~PersonValue() = default;

ViewPersonBasePage::PersonFields ViewPersonBasePage::PersonValue::fields()
{
    return PersonFields{identity(), title,     name,      gender, dob,   residential,
                        postal,     homePhone, workPhone, mobile, email, emailAlternative};
}

ViewPersonBasePage::DerivedQuery::DerivedQuery(framework::ModelOfTableRefer* personColumn)
    : ArchivedQuery(personColumn->table()), person(*this, personColumn)
{}

ViewPersonBasePage::DerivedQuery::~DerivedQuery() = default;

ViewPersonBasePage::DerivedByQuery::DerivedByQuery(framework::ModelOfTableRefer* personColumn)
    : ArchivedByQuery(personColumn->table()), person(*this, personColumn)
{}

ViewPersonBasePage::DerivedByQuery::~DerivedByQuery() = default;

ViewPersonBasePage::AlsoStudent::AlsoStudent(fabrication::ValueContainer& person)
    : ReverseValue(person, schema::column::Student_person), identifier(*this, schema::column::Student_identifier)
{}

ViewPersonBasePage::AlsoTrainer::AlsoTrainer(fabrication::ValueContainer& person)
    : ReverseValue(person, schema::column::Trainer_person)
{}

ViewPersonBasePage::AlsoUser::AlsoUser(fabrication::ValueContainer& person)
    : ReverseValue(person, schema::column::User_person), login(*this, schema::column::User_login)
{}

ViewPersonBasePage::AlsoContact::AlsoContact(fabrication::ValueContainer& person)
    : SubQuery(person, schema::column::Contact_person), employer(*this, schema::column::Contact_employer),
      count(*this, employer)
{}

// ---- The page ---------------------------------------------------------------------------------------

ViewPersonBasePage::ViewPersonBasePage(const com::String& title) : ViewPage(title) {}

void ViewPersonBasePage::dealloc()
{
    _shown.clear();
    ViewPage::dealloc();
}

void ViewPersonBasePage::setIdentity(var::Identity* row) { _shown = row; }

void ViewPersonBasePage::writePersonName(fabrication::FormWriter& writer, const PersonFields& person)
{
    otherRolesWritten = false;
    studentIdentity = 0;
    trainerIdentity = 0;
    userIdentity = 0;
    personName = person.name.surnameFirst();
    personIdentity = person.identity;
    writer.writeLabelOf(person.name);
    if (!personText(person.title).isEmpty()) {
        writer.writeValue(person.title);
        writer.writeText(com::String(" "));
    }
    writer.writeValue(person.name);
    writer.writeValueWithLabel(person.gender);
    writer.writeValueWithLabel(person.dob);
}

namespace personview {

void writeContactDetails(fabrication::FormWriter& writer, const ViewPersonBasePage::PersonFields& person)
{
    writer.writeValueWithLabel(person.residential);
    writer.writeValueWithLabel(person.postal);
    for (fabrication::StringValue* each :
         {&person.homePhone, &person.workPhone, &person.mobile, &person.email, &person.emailAlternative})
        writer.writeValueWithLabel(*each);
}

}  // namespace personview

using namespace personview;

void ViewPersonBasePage::writePerson(fabrication::FormWriter& writer, const PersonFields& person)
{
    writePersonName(writer, person);
    writeContactDetails(writer, person);
}

void ViewPersonBasePage::writePersonWithHeading(fabrication::FormWriter& writer, const PersonFields& person)
{
    writePersonName(writer, person);
    writer.writeHeading(com::String("Personal Details"));
    writeContactDetails(writer, person);
}

namespace personview {

// The query's facts into the page's header, then its person by the writer given.
template <class Query>
void writeDerivedWith(ViewPersonBasePage& page, fabrication::FormWriter& writer, Query& query,
                      void (ViewPersonBasePage::*write)(fabrication::FormWriter&,
                                                        const ViewPersonBasePage::PersonFields&))
{
    page.loadHeader(query);
    (page.*write)(writer, query.person.fields());
}

}  // namespace personview

using namespace personview;

void ViewPersonBasePage::writeDerived(fabrication::FormWriter& writer, DerivedQuery& query)
{
    writeDerivedWith(*this, writer, query, &ViewPersonBasePage::writePerson);
}

void ViewPersonBasePage::writeDerivedBy(fabrication::FormWriter& writer, DerivedByQuery& query)
{
    writeDerivedWith(*this, writer, query, &ViewPersonBasePage::writePerson);
}

void ViewPersonBasePage::writeDerivedWithHeading(fabrication::FormWriter& writer, DerivedQuery& query)
{
    writeDerivedWith(*this, writer, query, &ViewPersonBasePage::writePersonWithHeading);
}

void ViewPersonBasePage::writeDerivedByWithHeading(fabrication::FormWriter& writer, DerivedByQuery& query)
{
    writeDerivedWith(*this, writer, query, &ViewPersonBasePage::writePersonWithHeading);
}

void ViewPersonBasePage::writeDerivedName(fabrication::FormWriter& writer, DerivedQuery& query)
{
    writeDerivedWith(*this, writer, query, &ViewPersonBasePage::writePersonName);
}

void ViewPersonBasePage::writeDerivedByName(fabrication::FormWriter& writer, DerivedByQuery& query)
{
    writeDerivedWith(*this, writer, query, &ViewPersonBasePage::writePersonName);
}

// ---- Other roles ------------------------------------------------------------------------------------

void ViewPersonBasePage::writeOtherRolesHeading(fabrication::FormWriter& writer)
{
    if (otherRolesWritten)
        return;
    writer.writeSubheading(com::String("Other Roles"));
    otherRolesWritten = true;
}

namespace personview {

// The person's names as a link written by the role's right (greyed while it is denied), bound to
// the page's handler and refused in the role's view caption.
template <class Page>
qv::Link* writeNamesLink(fabrication::FormWriter& writer, const ViewPersonBasePage::PersonFields& person,
                         framework::ModelOfChoiceItem* role, const char* what, Page* page,
                         void (Page::*clicked)(qv::Link*))
{
    writer.writeValueLink(roleView(role), person.name, com::String::formatted("View {%s}", what));
    auto* link = dynamic_cast<qv::Link*>(writer.lastLink());
    if (link != nullptr)
        link->action().bind(page, clicked);
    return link;
}

}  // namespace personview

using namespace personview;

void ViewPersonBasePage::writeStudentRole(fabrication::FormWriter& writer, const PersonFields& person,
                                          AlsoStudent& also)
{
    if (also.isNull())
        return;
    writeOtherRolesHeading(writer);
    studentIdentity = also.identity();
    writer.writeFieldLabel(com::String("{Student}"), true);
    if (!also.identifier.isNull())
        writer.writeInlineValue(also.identifier);
    writeNamesLink(writer, person, schema::item::Entry_student, "Student", this, &ViewPersonBasePage::studentClicked);
}

void ViewPersonBasePage::writeTrainerRole(fabrication::FormWriter& writer, const PersonFields& person,
                                          AlsoTrainer& also)
{
    if (also.isNull())
        return;
    writeOtherRolesHeading(writer);
    trainerIdentity = also.identity();
    writer.writeFieldLabel(com::String("{Trainer}"), true);
    writeNamesLink(writer, person, schema::item::Entry_trainer, "Trainer", this, &ViewPersonBasePage::trainerClicked);
}

void ViewPersonBasePage::writeUserRole(fabrication::FormWriter& writer, const PersonFields& person, AlsoUser& also)
{
    if (also.isNull())
        return;
    writeOtherRolesHeading(writer);
    userIdentity = also.identity();
    writer.writeFieldLabel(com::String("{User}"), true);
    writeNamesLink(writer, person, schema::item::Entry_user, "User", this, &ViewPersonBasePage::userClicked);
    writer.writeText(com::String(" ("));
    writer.writeValue(also.login);
    writer.writeText(com::String(")"));
}

void ViewPersonBasePage::writeContactRoles(fabrication::FormWriter& writer, const PersonFields& person,
                                           AlsoContact& also, std::int32_t excludedContact)
{
    const std::int32_t count = also.count.isNull() ? 0 : also.count.storage().value();
    if (count <= (excludedContact != 0 ? 1 : 0))
        return;
    ContactRows contacts;
    contacts.person.whereEquals(personIdentity);
    if (excludedContact != 0)
        contacts.addIdentityNotEquals(excludedContact);
    contacts.select();
    while (contacts.fetch()) {
        writeOtherRolesHeading(writer);
        writer.writeFieldLabel(com::String("{Contact}"), true);
        if (qv::Link* link = writeNamesLink(writer, person, schema::item::Entry_employer, "Contact", this,
                                            &ViewPersonBasePage::contactClicked))
            fabrication::setLinkNumber(link, contacts.identity());
        writer.writeText(com::String(" @ "));
        writer.writeValue(contacts.employer.name);
    }
}

void ViewPersonBasePage::studentClicked(qv::Link*) { openRoleView("ViewStudentPage", studentIdentity); }

void ViewPersonBasePage::trainerClicked(qv::Link*) { openRoleView("ViewTrainerPage", trainerIdentity); }

void ViewPersonBasePage::userClicked(qv::Link*) { openRoleView("ViewUserPage", userIdentity); }

void ViewPersonBasePage::contactClicked(qv::Link* link)
{
    openRoleView("ViewContactPage", fabrication::linkNumber(link));
}

void ViewPersonBasePage::openRoleView(const char* name, std::int32_t row)
{
    if (row == 0)
        return;
    PageArguments arguments;
    arguments.number = row;
    arguments.object = pageContext();
    pushPage(PageFactories::makePage(name, arguments));
}

// ---- Merge --------------------------------------------------------------------------------------------

fabrication::LinkRule ViewPersonBasePage::mergeRule(int kind)
{
    // Merging moves the role's row or deletes it after moving what refers to it: both rights on
    // the role merged away, whichever view asks.
    framework::ModelOfChoiceItem* role =
        kind == MergeTrainer ? schema::item::Entry_trainer : schema::item::Entry_student;
    return fabrication::LinkRule(entryRight(role, fabrication::Right::Edit))
        .andRight(entryRight(role, fabrication::Right::Delete));
}

void ViewPersonBasePage::writeMergeLink(fabrication::MenuWriter& writer, int kind)
{
    if (!Application::singleton()->mergingPersonsEnabled())
        return;
    writer.link(mergeRule(kind), com::String(kind == MergeTrainer ? MergeTrainerText : MergeStudentText));
    if (kind == MergeTrainer)
        writer.linkAction().bind(this, &ViewPersonBasePage::mergeTrainerClicked);
    else
        writer.linkAction().bind(this, &ViewPersonBasePage::mergeStudentClicked);
}

void ViewPersonBasePage::writeMergeStudentLink(fabrication::MenuWriter& writer)
{
    writeMergeLink(writer, MergeStudent);
}

void ViewPersonBasePage::writeMergeTrainerLink(fabrication::MenuWriter& writer)
{
    writeMergeLink(writer, MergeTrainer);
}

void ViewPersonBasePage::startMerge(int kind)
{
    // The console's switch shows the links at all; the rights grey them.
    if (!Application::singleton()->mergingPersonsEnabled())
        return;
    ExistingPerson* probe = ExistingPerson::create(0);
    {
        DerivedQuery row(kind == MergeTrainer ? schema::column::Trainer_person : schema::column::Student_person);
        row.load(shownIdentity());
        mergePersonIdentity = row.person.identity();
        probe->surname = personText(row.person.name.family);
        probe->givenName = personText(row.person.name.given);
        probe->middleNames = personText(row.person.name.middle);
        probe->setGender(row.person.gender.item());
        if (!row.person.dob.isNull())
            probe->dob = row.person.dob.storage().clock();
    }
    mergeKind = kind;
    const com::String title(kind == MergeTrainer ? MergeTrainerText : MergeStudentText);
    pushPageForAnswer(ExistingPersonPage::createForMerging(probe, mergePersonIdentity, title),
                      qv::Page::Completion(this, &ViewPersonBasePage::mergeAnswered), probe);
}

void ViewPersonBasePage::mergeAnswered(qv::Page*, com::Object* answer, bool&)
{
    auto* existing = dynamic_cast<ExistingPerson*>(answer);
    if (existing == nullptr)
        throw e::Assertion("answer->as<ExistingPerson>(existing)", __FILE__, __LINE__);
    // "Cancel": no person chosen, nothing merged.
    if (existing->identity == 0)
        return;
    mergeInto(existing->identity, mergeKind);
}

com::String ViewPersonBasePage::moveStatement(const char* table, const char* column)
{
    return com::String::formatted("UPDATE [%s] SET [%s] = ? WHERE [%s] = ?", table, column, column);
}

const ViewPersonBasePage::Move ViewPersonBasePage::studentMoves[2] = {
    {"PreEnrolment", "student"},
    {"Enrolment", "student"},
};

const ViewPersonBasePage::Move ViewPersonBasePage::trainerMoves[10] = {
    {"CourseTemplate", "assignTrainer"},
    {"CourseTemplateHasModule", "assignTrainer"},
    {"PreEnrolment", "trainer"},
    {"Enrolment", "trainer"},
    {"ModuleEnrolment", "assessor"},
    {"ModuleEnrolment", "trainer"},
    {"BulkEvent", "trainer"},
    {"Event", "trainer"},
    {"Event", "assignTrainer"},
    {"ModuleEvent", "assignTrainer"},
};

namespace personview {

// Joins the merged student SP into the student ST kept, in the transaction: what refers to SP
// refers to ST, SP's one-to-one rows go to ST where ST has none (a verified USI is not lost), and SP
// goes with its AVETMISS details.
void joinStudents(odbc::Transaction& transaction, std::int32_t kept, std::int32_t merged)
{
    odbc::Command& command = *transaction.command();
    for (const ViewPersonBasePage::Move& move : ViewPersonBasePage::studentMoves)
        runStatement(command, ViewPersonBasePage::moveStatement(move.table, move.column), {kept, merged});
    for (const char* table : StudentSingles) {
        if (studentHas(command, table, kept)) {
            runStatement(command, com::String::formatted("DELETE FROM [%s] WHERE [student] = ?", table), {merged});
            continue;
        }
        runStatement(command,
                     com::String::formatted(
                         "UPDATE [%s] SET [student] = ?, [_ordinal] = [_ordinal] + 1 WHERE [student] = ?", table),
                     {kept, merged});
    }
    // A number not supplied is unique by its student's identity.
    runStatement(command,
                 com::String("UPDATE [VictorianStudentNumber] SET [unique] = ? WHERE [student] = ? AND [unique] <> 0"),
                 {kept, kept});
    for (const char* children : {"StudentDisability", "StudentPriorEducation"})
        runStatement(command,
                     com::String::formatted("DELETE FROM [%s] WHERE [studentAvetmiss] IN (SELECT [_identity] FROM "
                                            "[StudentAvetmiss] WHERE [student] = ?)",
                                            children),
                     {merged});
    runStatement(command, com::String("DELETE FROM [StudentAvetmiss] WHERE [student] = ?"), {merged});
    RawStudent row;
    row.loadInTransaction(transaction, merged);
    row.remove(transaction);
}

// Gives a role row another person: the column is immutable, so the row is saved whole.
template <class Row>
void movePerson(odbc::Transaction& transaction, std::int32_t identity, std::int32_t person)
{
    Row row;
    row.loadInTransaction(transaction, identity);
    row.person.setIdentity(person);
    row.saveAll(transaction);
}

}  // namespace personview

using namespace personview;

void ViewPersonBasePage::mergeInto(std::int32_t target, int kind)
{
    const std::int32_t merged = mergePersonIdentity;
    if (merged == 0 || target == merged)
        throw e::Assertion("target!=mergePersonIdentity", __FILE__, __LINE__);
    // Reached past the link, at the end of the pages that chose the target: its right again.
    refuseRight(mergeRule(kind), "Merge {Person|s}");
    {
        com::AutoreleaseScope scope;
        odbc::Transaction transaction(framework::FrameworkApplication::singleton()->alterCommand());
        PersonRoles from;
        from.loadInTransaction(transaction, merged);
        PersonRoles into;
        into.loadInTransaction(transaction, target);

        std::vector<std::int32_t> contacts;
        {
            ContactsOf rows;
            rows.person.whereEquals(merged);
            rows.selectInTransaction(transaction);
            while (rows.fetch())
                contacts.push_back(rows.identity());
        }
        for (std::int32_t contact : contacts)
            movePerson<RawContact>(transaction, contact, target);

        if (const std::int32_t student = from.student.identity(); student != 0) {
            if (into.student.identity() == 0)
                movePerson<RawStudent>(transaction, student, target);
            else if (kind == MergeTrainer)
                throw e::Failure(framework::localize(com::String("Cannot merge two {Student|s}")));
            else
                joinStudents(transaction, into.student.identity(), student);
        }
        if (const std::int32_t trainer = from.trainer.identity(); trainer != 0) {
            if (into.trainer.identity() == 0) {
                movePerson<RawTrainer>(transaction, trainer, target);
            } else if (kind == MergeStudent) {
                throw e::Failure(framework::localize(com::String("Cannot merge two {Trainer|s}")));
            } else {
                for (const Move& move : trainerMoves)
                    runStatement(*transaction.command(), moveStatement(move.table, move.column),
                                 {into.trainer.identity(), trainer});
                RawTrainer row;
                row.loadInTransaction(transaction, trainer);
                row.remove(transaction);
            }
        }
        if (const std::int32_t user = from.user.identity(); user != 0) {
            if (into.user.identity() != 0)
                throw e::Failure(framework::localize(com::String("Cannot merge two {User|s}")));
            movePerson<RawUser>(transaction, user, target);
        }
        transaction.commit();
    }
    try {
        com::AutoreleaseScope scope;
        odbc::Transaction transaction(framework::FrameworkApplication::singleton()->alterCommand());
        PersonAlter person;
        person.loadInTransaction(transaction, merged);
        person.remove(transaction);
        transaction.commit();
    } catch (const e::StillReferenced&) {
        // Other rows still name the person: it stays, without roles.
    }
    mergePersonIdentity = 0;
    nextStep();
}
