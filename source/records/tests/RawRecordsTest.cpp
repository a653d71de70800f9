// The plain record family, class by class and part by part, against the schema the program
// builds: what each binds and in what order, where its parts hang, and how it fails without the
// schema.

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "RawCatalogue.h"
#include "RecordClassesTestSupport.h"
#include "records/RecordChildren.h"
#include "records/RecordExtend.h"
#include "records/SystemValues.h"

namespace {

using namespace recordclassestest;
using fabrication::Record;

// The columns the special choice lists and the super links bind to.
static_assert(std::is_same_v<decltype(RawReportTo::state), fabrication::AvetmissStateValue>);
// The declared type has to match exactly, so even a class derived from the expected one is
// refused, and a mismatch stops the build before a test can run.
static_assert(std::is_same_v<decltype(RawAvetmiss::release), fabrication::AvetmissReleaseValue>);
static_assert(std::is_same_v<decltype(RawAvetmiss::system), fabrication::AvetmissSystemValue>);
static_assert(std::is_same_v<decltype(RawImportOptions::avetmissSystem), fabrication::AvetmissSystemValue>);
static_assert(
    std::is_same_v<decltype(RawUniqueStudentIdentifierBirthCertificate::registrationState), fabrication::StateValue>);
static_assert(std::is_same_v<decltype(RawUniqueStudentIdentifierDriversLicence::state), fabrication::StateValue>);
static_assert(std::is_same_v<decltype(RawContact::person), fabrication::ReferValue>);
static_assert(std::is_same_v<decltype(RawStudent::person), fabrication::ReferValue>);
static_assert(std::is_same_v<decltype(RawTrainer::person), fabrication::ReferValue>);
static_assert(std::is_same_v<decltype(RawUser::person), fabrication::ReferValue>);
// Here a base class is enough, since the query is a class of its own. That it binds the same
// columns as RawModuleEnrolment is checked at run time below.
static_assert(std::is_base_of_v<fabrication::Query, RawModuleEnrolmentQuery>);

std::string className(const std::type_info& type)
{
    int status = 0;
    // Given no buffer, __cxa_demangle allocates the name with malloc, so the pointer must release
    // it with free and not with delete.
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     &std::free);
    // A status other than 0 means there is no readable name, and the mangled one is used. Either
    // text is copied into the returned string before the buffer is freed.
    return status == 0 ? name.get() : type.name();
}

std::string nameOf(framework::ModelOfTable* table) { return text(table->name()->text()); }
std::string nameOf(framework::ModelOfTableField* field) { return text(field->name()->text()); }

// One part as the schema places it: its table, whether it is a single extension or a list, the
// column that refers to its owner, and how many values it binds. The link is not among those
// values, which is why AdministrationPayment, with nothing but its link to the event, has 0.
struct Part {
    std::string table;
    char kind;  // E an extension, C a child list
    std::string link;
    size_t values;
    // Compares all four members, so a part that hangs from the right table by the wrong column
    // still counts as different.
    bool operator==(const Part&) const = default;
};

// Lets a failed comparison print a readable part, such as "Funding C enrolment 13", where
// googletest would otherwise show raw bytes.
std::ostream& operator<<(std::ostream& out, const Part& part)
{
    return out << part.table << " " << part.kind << " " << part.link << " " << part.values;
}

// The family's parts as their description lists them.
const std::map<std::string, Part> describedParts = {
    {"RawCourse::Supersede", {"CourseSupersede", 'C', "course", 1}},
    {"RawCoursePricing::OtherFee", {"CoursePricingOtherFee", 'C', "pricing", 2}},
    {"RawCourseTemplate::Module", {"CourseTemplateHasModule", 'C', "courseTemplate", 11}},
    {"RawCourseTemplate::UnitOfStudy", {"CourseTemplateHasUnitOfStudy", 'C', "courseTemplate", 4}},
    {"RawDeliveryLocation::IsEmployer", {"DeliveryLocationIsEmployer", 'E', "deliveryLocation", 1}},
    {"RawEnrolment::Survey", {"EnrolmentSurvey", 'E', "enrolment", 2}},
    {"RawEnrolment::Funding", {"Funding", 'C', "enrolment", 13}},
    {"RawEvent::Transcript", {"AcademicTranscript", 'E', "event", 1}},
    {"RawEvent::AdministrationPayment", {"AdministrationPayment", 'E', "event", 0}},
    {"RawEvent::Certificate", {"Certificate", 'E', "event", 1}},
    {"RawEvent::Employer", {"EmployerEvent", 'C', "event", 4}},
    {"RawEvent::Reference", {"EventReference", 'C', "event", 2}},
    {"RawEvent::Task", {"EventTask", 'E', "event", 1}},
    {"RawEvent::Invoice", {"Invoice", 'E', "event", 39}},
    {"RawEvent::Invoice::Due", {"InvoiceDue", 'C', "invoice", 12}},
    {"RawEvent::Invoice::DueAt", {"InvoiceDueAt", 'C', "invoice", 2}},
    {"RawEvent::Invoice::Installment", {"InvoiceInstallment", 'C', "invoice", 2}},
    {"RawEvent::Invoice::Number", {"InvoiceNumber", 'E', "invoice", 1}},
    {"RawEvent::Invoice::OtherFee", {"InvoiceOtherFee", 'C', "invoice", 2}},
    {"RawEvent::Letter", {"Letter", 'E', "event", 1}},
    {"RawEvent::Module", {"ModuleEvent", 'C', "event", 15}},
    {"RawEvent::Module::Invoice", {"InvoiceModule", 'E', "module", 8}},
    {"RawEvent::Module::StatementOfFees", {"StatementOfFeesModule", 'E', "module", 8}},
    {"RawEvent::PlacementHours", {"PlacementHours", 'E', "event", 2}},
    {"RawEvent::EmploymentSurvey", {"QueenslandEmploymentSurvey", 'E', "event", 4}},
    {"RawEvent::ReceivePayment", {"ReceivePayment", 'E', "event", 2}},
    {"RawEvent::ReceivePayment::Number", {"ReceiptNumber", 'E', "receivePayment", 1}},
    {"RawEvent::ReceivePayment::Installment", {"ReceivePaymentInstallment", 'C', "receivePayment", 2}},
    {"RawEvent::RefresherLetter", {"RefresherLetter", 'E', "event", 1}},
    {"RawEvent::RefresherLetter::Suggestion", {"RefresherLetterSuggestion", 'C', "letter", 4}},
    {"RawEvent::Sent", {"Sent", 'E', "event", 1}},
    {"RawEvent::Statement", {"StatementOfAttainment", 'E', "event", 2}},
    {"RawEvent::Attendance", {"StatementOfAttendance", 'E', "event", 1}},
    {"RawEvent::StatementOfFees", {"StatementOfFees", 'E', "event", 36}},
    {"RawEvent::StatementOfFees::Due", {"StatementOfFeesDue", 'C', "statementOfFees", 12}},
    {"RawEvent::StatementOfFees::DueAt", {"StatementOfFeesDueAt", 'C', "statementOfFees", 2}},
    {"RawEvent::StatementOfFees::OtherFee", {"StatementOfFeesOtherFee", 'C', "statementOfFees", 2}},
    {"RawEvent::Participation", {"StatementOfParticipation", 'E', "event", 1}},
    {"RawEvent::UnitOfStudy", {"UnitOfStudyEvent", 'C', "event", 5}},
    {"RawEvent::UnitOfStudy::VetFeeHelpIn", {"VetFeeHelpInUnitOfStudy", 'E', "unitOfStudy", 6}},
    {"RawEvent::VetFeeHelpCan", {"VetFeeHelpCan", 'E', "event", 1}},
    {"RawEvent::VetFeeHelpIn", {"VetFeeHelpIn", 'E', "event", 8}},
    {"RawEventTemplate::Builtin", {"EventTemplateBuiltin", 'E', "eventTemplate", 2}},
    {"RawFundingType::Rule", {"FundingTypeRule", 'C', "fundingType", 7}},
    {"RawIntakeGroup::Course", {"Intake", 'C', "group", 10}},
    {"RawModule::Supersede", {"ModuleSupersede", 'C', "module", 2}},
    {"RawModule::Variation", {"ModuleVariation", 'C', "module", 3}},
    {"RawModuleRefresher::Include", {"ModuleRefresherInclude", 'C', "refresher", 2}},
    {"RawPerson::Name", {"PersonNames", 'C', "person", 5}},
    {"RawPreEnrolment::Funding", {"PreFunding", 'C', "enrolment", 10}},
    {"RawPreEvent::Task", {"PreEventTask", 'E', "event", 1}},
    {"RawPrepareReport::Ask", {"PrepareReportAsk", 'C', "report", 10}},
    {"RawReport::Builtin", {"ReportBuiltin", 'E', "report", 1}},
    {"RawReportVersion::Ask", {"ReportAsk", 'C', "report", 3}},
    {"RawRole::Builtin", {"RoleBuiltin", 'E', "role", 1}},
    {"RawRole::Inherit", {"RoleInherit", 'C', "role", 1}},
    {"RawStudent::Chessn", {"CHESSN", 'E', "student", 1}},
    {"RawStudent::Employee", {"Employee", 'E', "student", 2}},
    {"RawStudent::TaxFileNumber", {"TaxFileNumber", 'E', "student", 1}},
    {"RawStudent::UniqueStudentIdentifier", {"UniqueStudentIdentifier", 'E', "student", 9}},
    {"RawStudentAvetmiss::Disability", {"StudentDisability", 'C', "studentAvetmiss", 1}},
    {"RawStudentAvetmiss::PriorEducation", {"StudentPriorEducation", 'C', "studentAvetmiss", 2}},
    {"RawVSRSubmission::Student", {"VSRStudent", 'C', "submission", 1}},
};

// Each part below the record, by its class, with what it binds checked against its table.
void collectParts(Record& record, std::map<std::string, Part>& found)
{
    Record::Extensions::Iterate extensions(&record);
    while (fabrication::RecordExtend_* part = extensions.next()) {
        std::string name = className(typeid(*part));
        SCOPED_TRACE(name);
        // The part must point back to the very record whose extensions are being walked, not
        // merely to one of the same class.
        EXPECT_EQ(&record, part->record());
        EXPECT_TRUE(part->deleteWithParent());
        std::vector<std::string> bound = members(*part);
        EXPECT_EQ(boundColumns(part->model(), part->field()), bound);
        // Keyed by class, so a class met again replaces its own entry and the size of the map is
        // the number of distinct part classes.
        found[name] = {nameOf(part->model()), 'E', nameOf(part->field()), bound.size()};
        // An extension is a record itself, so the same walk goes on below it: from RawEvent to its
        // Invoice, and from there to Due. It ends at a record without parts.
        collectParts(*part, found);
    }
    Record::Children::Iterate lists(&record);
    while (fabrication::RecordChildren_* list = lists.next()) {
        std::string name = className(typeid(list->helper()));
        SCOPED_TRACE(name);
        // A new list holds no children, yet its columns have to be checked. The helper's record
        // stands in for a child and shows what one would bind.
        Record& child = list->helper().record();
        EXPECT_EQ(0, list->count());
        // A child part binds no archive time, even over a table with archived rows.
        std::vector<std::string> bound = members(child, list->referField());
        EXPECT_EQ(boundColumns(child.model(), list->referField()), bound);
        found[name] = {nameOf(child.model()), 'C', nameOf(list->referField()), bound.size()};
        collectParts(child, found);
    }
}

// The expression of the assertion the work fails, or "built".
std::string failure(const std::function<void()>& work)
{
    // Only a failed assertion is turned into text. Any other exception passes through and fails
    // the test that called.
    try {
        // Inside the try block, so the scope is closed on the way out, before the handler reads
        // the assertion.
        com::AutoreleaseScope scope;
        work();
    } catch (e::Assertion& failed) {
        // An assertion may come without an expression. It then gives an empty string, which
        // matches neither "built" nor an expected expression, and no string is made from a null
        // pointer.
        return failed.expression() ? failed.expression() : "";
    }
    return "built";
}

// A handle of the schema null, as before the schema is defined, while the object lives.
class Undefined {
public:
    // The old value is copied into the closure by the initialiser, before the body clears the
    // handle; the other way round, null would be kept. The closure also hides the model's type, so
    // one class serves tables and columns.
    template <class Model>
    explicit Undefined(Model*& handle) : _restore([&handle, kept = handle] { handle = kept; })
    {
        handle = nullptr;
    }
    // Runs at the end of the enclosing block however that block is left, so a later case or test
    // finds the schema complete again.
    ~Undefined() { _restore(); }

private:
    std::function<void()> _restore;
};

// Every test here needs the schema in place, and the assertion in SetUp keeps the body from
// running without it. The scope is a member, so it opens before SetUp and lasts for the whole
// test.
class RawRecords : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(schemadefinitiontest::builtSchema()); }
    com::AutoreleaseScope scope;
};

TEST_F(RawRecords, EveryClassBindsTheSchemasColumnsInByteOrderWithTheArchiveTimeLastOnArchivedTables)
{
    // Pins the size of the catalogue, since the loop below can check only the classes that are
    // listed in it.
    EXPECT_EQ(119u, std::size(rawClasses));
    int archived = 0;
    std::map<std::string, std::vector<std::string>> bound;
    for (const RawClass& each : rawClasses) {
        SCOPED_TRACE(each.name);
        std::unique_ptr<Record> record = each.make();
        // The catalogue points to the schema's handle and not to the table, so the table is looked
        // up now, after SetUp has built the schema.
        framework::ModelOfTable* table = *each.table;
        ASSERT_EQ(table, record->model());
        // The name follows from the table: CancellationReason gives RawCancellationReason, while
        // the query over ModuleEnrolment gives RawModuleEnrolmentQuery.
        EXPECT_EQ("Raw" + nameOf(table) + (std::string(each.name).ends_with("Query") ? "Query" : ""), each.name);
        std::vector<std::string> expected = boundColumns(table, nullptr);
        // boundColumns leaves the archive time out, so it is added here at the end, where the
        // record has to bind it.
        if (table->archivedField()) {
            expected.push_back("_archived");
            ++archived;
        }
        bound[each.name] = members(*record);
        EXPECT_EQ(expected, bound[each.name]);
        // The walk runs to the end to find the last value. With no values at all this stays null,
        // and the cast below then gives null as well, which is right for a table without an
        // archive time.
        fabrication::Value* last = nullptr;
        for (fabrication::ValueContainer::Values::Iterate walk(record.get()); fabrication::Value* value = walk.next();)
            last = value;
        // Checked in both directions: an archived table must end in an ArchivedValue, and no other
        // table may.
        EXPECT_EQ(table->archivedField() != nullptr, dynamic_cast<fabrication::ArchivedValue*>(last) != nullptr);
    }
    // Counted by class and not by table, so a record and a query over one archived table count as
    // two.
    EXPECT_EQ(36, archived);
    EXPECT_EQ(bound["RawModuleEnrolment"], bound["RawModuleEnrolmentQuery"]);

    // The counts the description gives, and the derived columns left out.
    const std::map<std::string, size_t> counts = {{"RawPolicy", 84},          {"RawSearch", 80},
                                                  {"RawModuleEnrolment", 32}, {"RawModuleEnrolmentQuery", 32},
                                                  {"RawEvent", 19},           {"RawCancellationReason", 2}};
    // A name that is not in the catalogue gets an empty list from the map and fails here with size
    // 0.
    for (const auto& [name, count] : counts)
        EXPECT_EQ(count, bound[name].size()) << name;
    EXPECT_EQ((std::vector<std::string>{"formal", "name"}), bound["RawCancellationReason"]);
    // These are members, not columns. The address is one value that writes six columns and the
    // summary writes none, so 10 members stand for the 14 columns of the insert.
    EXPECT_EQ((std::vector<std::string>{"abn", "address", "contact", "email", "facsimile", "identifier", "name",
                                        "phone", "summary", "type"}),
              bound["RawTrainingOrganisation"]);
    for (const char* derived : {"isCredit", "isFinalAssessment", "isRpl"})
        EXPECT_EQ(0, std::count(bound["RawMark"].begin(), bound["RawMark"].end(), derived)) << derived;
    for (const char* derived : {"actualHours", "markOrStatusCode", "startedHours"})
        EXPECT_EQ(0, std::count(bound["RawModuleEnrolment"].begin(), bound["RawModuleEnrolment"].end(), derived))
            << derived;
    // The first and the last value of the event. The address check and the missing-column case
    // further down rely on these two, and "type" in last place also shows that an event has no
    // archive time.
    EXPECT_EQ("archiveBox", bound["RawEvent"].front());
    EXPECT_EQ("type", bound["RawEvent"].back());
}

TEST_F(RawRecords, EveryDependentTableIsAPartOfItsOwnerOverItsLink)
{
    std::map<std::string, Part> found;
    for (const RawClass& each : rawClasses) {
        SCOPED_TRACE(each.name);
        std::unique_ptr<Record> record = each.make();
        collectParts(*record, found);
    }
    // The sizes catch a part that nobody described, and the loop catches one that is missing or
    // differs: a missing name gets an empty part from the map, which equals no description.
    EXPECT_EQ(describedParts.size(), found.size());
    for (const auto& [name, described] : describedParts)
        EXPECT_EQ(described, found[name]) << name;
    int extensions = 0;
    for (const auto& [name, part] : found)
        extensions += part.kind == 'E';
    // The comparison adds 1 for each extension. 32 extensions and 31 lists make up the 63 parts
    // described.
    EXPECT_EQ(32, extensions);
    EXPECT_EQ(31u, found.size() - extensions);

    // The two preloaded lists are keyed by their own classification; no other list is.
    RawStudentAvetmiss avetmiss;
    // Compares the schema's own column objects, so the list must be keyed by exactly this column
    // and not by one with the same name elsewhere.
    EXPECT_EQ(schema::column::StudentDisability_disability, avetmiss.disability.preloadField());
    EXPECT_EQ(schema::column::StudentPriorEducation_priorEducation, avetmiss.priorEducation.preloadField());
    RawEnrolment enrolment;
    EXPECT_EQ(nullptr, enrolment.funding.preloadField());
}

// Parts come first, in their tables' order, then the values: the address of each member tells.
TEST_F(RawRecords, PartsAreBuiltInTheirTablesOrderBeforeTheValues)
{
    // std::less orders any two pointers, where a plain < between unrelated objects has no
    // specified result. Only a step downwards fails.
    auto increasing = [](const std::vector<const void*>& members) {
        for (size_t at = 1; at < members.size(); ++at)
            if (std::less<const void*>()(members[at], members[at - 1]))
                return false;
        return true;
    };
    // Members are built in the order they are declared, and later ones lie at higher addresses, so
    // the addresses show the order of building without any hook in the constructors.
    RawEvent event;
    EXPECT_TRUE(increasing({&event.transcript,
                            &event.administrationPayment,
                            &event.certificate,
                            &event.employer,
                            &event.reference,
                            &event.task,
                            &event.invoice,
                            &event.letter,
                            &event.module,
                            &event.placementHours,
                            &event.employmentSurvey,
                            &event.receivePayment,
                            &event.refresherLetter,
                            &event.sent,
                            &event.statement,
                            &event.attendance,
                            &event.statementOfFees,
                            &event.participation,
                            &event.unitOfStudy,
                            &event.vetFeeHelpCan,
                            &event.vetFeeHelpIn,
                            &event.archiveBox,
                            &event.type}));
    // The same order seen from the record's own list of extensions. It has 17 names and not 21,
    // because employer, reference, module and unitOfStudy are child lists.
    std::vector<std::string> extensions;
    Record::Extensions::Iterate walk(&event);
    while (fabrication::RecordExtend_* part = walk.next())
        extensions.push_back(nameOf(part->model()));
    EXPECT_EQ(
        (std::vector<std::string>{"AcademicTranscript", "AdministrationPayment", "Certificate", "EventTask", "Invoice",
                                  "Letter", "PlacementHours", "QueenslandEmploymentSurvey", "ReceivePayment",
                                  "RefresherLetter", "Sent", "StatementOfAttainment", "StatementOfAttendance",
                                  "StatementOfFees", "StatementOfParticipation", "VetFeeHelpCan", "VetFeeHelpIn"}),
        extensions);
    // The table's name decides, not the member's: ReceiptNumber comes before
    // ReceivePaymentInstallment, so number stands ahead of installment. The value method follows
    // both.
    EXPECT_TRUE(
        increasing({&event.receivePayment.number, &event.receivePayment.installment, &event.receivePayment.method}));
    RawStudent student;
    EXPECT_TRUE(increasing({&student.chessn, &student.employee, &student.taxFileNumber,
                            &student.uniqueStudentIdentifier, &student.identifier}));
    EXPECT_EQ(nameOf(schema::table::CHESSN), nameOf(student.chessn.model()));
}

// A class built before the schema exists, or a part without its owner, is a programming error:
// it fails on the first missing model, and what was built of it is taken down again.
TEST_F(RawRecords, WithoutItsModelOrOwnerAClassFailsAndLeavesNothingBehind)
{
    // Handles of a schema not yet defined are null.
    {
        // Each case has a block of its own, so the handle is back before the next one starts and
        // only one model is missing at a time.
        Undefined table(schema::table::CancellationReason);
        EXPECT_EQ("model", failure([] { RawCancellationReason reason; }));
    }
    {
        // The last value: all 21 parts and the other values are built when it fails.
        Undefined column(schema::column::Event_type);
        EXPECT_EQ("model", failure([] { RawEvent event; }));
    }
    {
        // The missing column belongs to a child of a part, and no child is ever added. The event
        // still fails, because a list builds its helper's record together with its owner.
        Undefined column(schema::column::InvoiceDue_sequence);
        EXPECT_EQ("model", failure([] { RawEvent event; }));
    }
    // The schema is complete again here, so the missing owner is the only thing left to fail on.
    EXPECT_EQ("container", failure([] { RawEvent::Invoice invoice(nullptr); }));
    EXPECT_EQ("container", failure([] {
                  com::Retained<RawEnrolment::Funding> funding;
                  // The constructor throws inside the new expression, so the language releases the
                  // memory itself and adopt is never called.
                  funding.adopt(new RawEnrolment::Funding(nullptr));
              }));
    // After all the failures an event builds normally, which shows that the handles were restored
    // and that the aborted attempts do not get in the way.
    EXPECT_EQ("built", failure([] { RawEvent event; }));
}

// A list makes its children for its owner, present and held by the list alone; a child belongs
// to one list, and the owner's reset empties it.
TEST_F(RawRecords, AListAddsNewChildrenPresentAndTheOwnersResetEmptiesIt)
{
    RawEnrolment enrolment;
    RawEnrolment::Funding* funding = nullptr;
    ASSERT_TRUE(enrolment.funding.addNew(funding));
    ASSERT_TRUE(funding);
    EXPECT_TRUE(funding->record().isPresent());
    EXPECT_EQ(&enrolment, &funding->owner());
    // The single reference is the list's. The pointer filled in by addNew owns nothing and must
    // not be used once the list lets go of the child.
    EXPECT_EQ(1, funding->retainCount());
    RawEnrolment::Funding* second = nullptr;
    enrolment.funding.addNew(second);
    std::vector<RawEnrolment::Funding*> walked;
    fabrication::RecordChildren<RawEnrolment, RawEnrolment::Funding>::Iterate walk(enrolment.funding);
    while (RawEnrolment::Funding* each = walk.next())
        walked.push_back(each);
    // The walk gives the children in the order they were added.
    EXPECT_EQ((std::vector<RawEnrolment::Funding*>{funding, second}), walked);

    RawEnrolment other;
    try {
        other.funding.add(funding);
        // Reached only if the second list accepts the child, since a refusal leaves the block by
        // exception.
        ADD_FAILURE() << "a child joined a second list";
    } catch (e::Assertion& failed) {
        EXPECT_STREQ("item->_parent==0", failed.expression());
    }
    // The refusal comes before the list changes, so it stays empty and the child remains with its
    // first owner.
    EXPECT_EQ(0, other.funding.count());

    // Presence and an identity are given so that the reset has something to undo. An untouched
    // survey would pass the last two checks even if reset never reached the extensions.
    enrolment.survey.setPresent(true);
    enrolment.survey.identityBuffer().set(7);
    enrolment.reset();
    // From here on funding and second must not be followed: the list held the only reference to
    // each.
    EXPECT_EQ(0, enrolment.funding.count());
    EXPECT_FALSE(enrolment.survey.isPresent());
    EXPECT_TRUE(enrolment.survey.isNew());
}

}  // namespace
