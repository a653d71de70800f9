/*
 * Shows the global policy as a page of editors and turns the edited values into a JSON object for
 * saving. The constructor picks an editor class by the kind of each policy value and binds it to
 * the record value of the same name. load() copies the policy into the record, and writeBody()
 * lays the editors out by the Sections table. When a tick changes, entryChangedOwn() enables or
 * greys the editors that depend on it. save() checks the page, collects a value from the editors
 * and calls Policy::save(). The key string ties policy, record, editor and section row together.
 */
#include "Lookups/ManagePolicyPage.h"

#include <cstring>
#include <initializer_list>

#include "Application/Application.h"
#include "Application/Installation.h"
#include "Application/LinkRights.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTableField.h"

namespace {

// Both shortcut codes are 16384 plus the character code of the capital letter: 16384 + 83 for S
// here, 16384 + 68 for D below.
constexpr int CtrlS = 16467;
constexpr int CtrlD = 16452;

// One row of a section: the policy's key and the text after its field, if any.
struct PolicyRow {
    // Has to match the key of an editor exactly, including case; writeBody() throws e::Assertion
    // for a row whose key finds none.
    const char* key;
    // Written straight after the row's field, so texts that continue a phrase start with their own
    // space. Null writes nothing.
    const char* trailing = nullptr;
};
// A heading and the rows under it, in the order they are written. The table decides only where a
// policy appears: a policy left out of it still gets an editor from the constructor, and is still
// loaded and stored.
struct PolicySection {
    const char* heading;
    // The list only points at its rows. They live as long as the table because Sections is
    // initialised in place at namespace scope; a list assigned from a temporary would be left
    // dangling.
    std::initializer_list<PolicyRow> rows;
    // Written only on the installations set up for programs.
    bool programsOnly = false;
};

// clang-format off
const PolicySection Sections[] = {
    {"{AcademicTranscript}", {{"academicTranscript"}, {"academicTranscriptNotSentSince"}, {"academicTranscriptNumbers"}}},
    {"{AdministrationPayment}", {{"administrationPayment"}}},
    {"{Agent}", {{"agent"}}},
    {"{Brand}", {{"brand"}}},
    {"{Certificate}", {{"certificateNotSentSince"}, {"certificateNumbers"}, {"certificatePrintDirect"},
                       {"certificatePrintOnSave"}}},
    {"Email Reports", {{"email"}}},
    {"{Employee}", {{"employee"}}},
    {"{Employer}", {{"employer", " on {Enrolment}"}, {"employerIsPlacement"}, {"currentEmployer", " on {Student}"},
                    {"employerAsDeliveryLocation", " by default"}, {"employerContact", " on {Enrolment}"},
                    {"employerEvent"}, {"employerGroup"}}},
    {"{Enrolment.employmentAgency}", {{"employmentAgency", " on {Enrolment}"}}},
    {"{Enrolment}", {{"concessionReference"}, {"reportToNCVER"}, {"enrolmentLink"}, {"enrolmentBasedOn"},
                     {"enrolmentNonAvetmiss"}, {"enrolmentSurvey"}, {"simpleDates"}}},
    {"{Event}", {{"eventBackDated", " days (disable with zero)"}}},
    {"{EventType.evidenceVerified}", {{"evidenceVerifiedSince"}}},
    {"Generate {EventType.trainingPlanRevised|s}", {{"generateTrainingPlanRevisedMonths"}}},
    {"{Industry}", {{"industry"}}},
    {"{Intake}", {{"intakeNotGroup", " by {Course} and {Intake.startDate}"},
                  {"intakeGroup", " by {IntakeGroup.identifier} and multiple {Course|s}"}}},
    {"{Invoice}", {{"invoiceNumbers"}, {"invoiceReferences"}, {"invoiceToEmployer"}, {"invoiceAutomaticPayment"},
                   {"invoiceDueDays"}, {"invoiceDueSince"}, {"receiptNumbers"}}},
    {"{Letter}", {{"letter"}, {"letterNotSent"}}},
    {"{ModuleRefresher}", {{"moduleRefresher"}}},
    {"{Placement}", {{"placement"}}},
    {"{PreEnrolment}", {{"preEnrolment"}, {"preFundingRequired"}}},
    {"{Program}", {{"program"}}, true},
    {"RAPT", {{"raptEvidenceViaInterimMark"}}},
    {"{School}", {{"school"}, {"vetInSchools"}}},
    {"SMS Reports", {{"sms"}, {"smsDomain", " after @ sign"}}},
    {"{StatementOfAttainment}", {{"statementOfAttainmentMultiple"}, {"statementOfAttainmentNotSentSince"},
                                 {"statementOfAttainmentNumbers"}}},
    {"{StatementOfAttendance}", {{"statementOfAttendance"}, {"statementOfAttendanceNotSentSince"},
                                 {"statementOfAttendanceNumbers"}}},
    {"{StatementOfParticipation}", {{"statementOfParticipation"}, {"statementOfParticipationNotSentSince"},
                                    {"statementOfParticipationNumbers"}}},
    {"{Student}", {{"studentAddressesAreMandatory"}, {"studentAvetmissNotSpecified"}, {"tfn"}}},
    {"{StudyMode}", {{"studyMode"}}},
    {"{Subcontractor}", {{"subcontractor"}}},
    {"{EventType.suspendEnrolment}", {{"suspendActiveWithdrawn"}, {"suspendRemainingDidNotStart"}}},
    {"{Task}", {{"task"}}},
    {"Traineeship/Apprenticeship", {{"apprenticeshipCentre"}, {"apprenticeshipDates"}}},
    {"{Trainer}", {{"trainerDefault"}}},
    {"{TrainingPlan}", {{"trainingPlanMethod"}}},
    {"{Enrolment.tuitionFee} (NCVER)", {{"tuitionFeeDefaultToZero"}}},
    {"{InvoiceModule.tuitionFee} (Victoria)", {{"tuitionFeeRate", " on {Enrolment}"},
                                               {"tuitionFeeRateEachYear", " or once per {Enrolment}"}}},
    {"{UniqueStudentIdentifier}", {{"usiAllowSingleDayExemption"}, {"usiToEnrol"}, {"usiToIssue"}}},
    {"{Title.vetFeeHelp}", {{"vetFeeHelp"}, {"vetFeeHelpNumber"}, {"vetFeeHelpSeparate"}}},
    {"{VictorianStudentNumber}", {{"victorianStudentNumber"}}},
};

// The ticks that grey other editors while they are clear.
struct Controlled {
    // Key of the controlling editor. It should be a boolean policy, as ManagePolicyBoolean is the
    // class here that answers controls() with the state of its tick.
    const char* tick;
    std::initializer_list<const char*> editors;
};
// An editor holds one controller, so a key belongs in one list only; a second setController() call
// would compete with the first. Both the tick and the listed keys must be policies that have an
// editor, because the constructor uses the results of editor() directly.
const Controlled ControlledEditors[] = {
    {"academicTranscript", {"academicTranscriptNotSentSince", "academicTranscriptNumbers"}},
    {"employer", {"employerAsDeliveryLocation", "employerContact", "employerEvent", "employerGroup",
                  "employerIsPlacement", "employmentAgency"}},
    {"letter", {"letterNotSent"}},
    {"statementOfAttendance", {"statementOfAttendanceNotSentSince", "statementOfAttendanceNumbers"}},
    {"statementOfParticipation", {"statementOfParticipationNotSentSince", "statementOfParticipationNumbers"}},
    {"vetFeeHelp", {"vetFeeHelpNumber", "vetFeeHelpSeparate"}},
};
// clang-format on

// The item of the choice UniqueStudentIdentifierRequired that a policy's choice names.
framework::ModelOfChoiceItem* itemOf(PolicyChoice::Item item)
{
    // Only exist and no are matched by name. Any other value, verified included, gives the
    // verified item, so a new PolicyChoice item needs its own case here to be shown as itself.
    switch (item) {
    case PolicyChoice::exist: return schema::item::UniqueStudentIdentifierRequired_exist;
    case PolicyChoice::no: return schema::item::UniqueStudentIdentifierRequired_no;
    default: return schema::item::UniqueStudentIdentifierRequired_verified;
    }
}

// The record's value named as the policy.
fabrication::Value* valueNamed(PolicyAlter& record, const char* key)
{
    // A value without a model has no name to compare and is passed over. The first match wins.
    for (fabrication::ValueContainer::Values::Iterate walk(&record); fabrication::Value* value = walk.next();)
        if (value->model() != nullptr && std::strcmp(value->model()->name()->text(), key) == 0)
            return value;
    // Not an error at this point: boundValue() turns the null into an assertion.
    return nullptr;
}

// The record's value of the policy as the kind its editor binds; e::Assertion otherwise.
template <class Kind>
Kind& boundValue(PolicyAlter& record, const char* key)
{
    // The cast gives null both when no value has this name and when the value is of another kind,
    // so the one test below covers a missing column and a mismatched one.
    auto* value = dynamic_cast<Kind*>(valueNamed(record, key));
    if (value == nullptr)
        throw e::Assertion("value", __FILE__, __LINE__);
    return *value;
}

}  // namespace

// The policy's side of the same lookup: finds the policy by key and insists on its kind. A missing
// key and a wrong kind both end in e::Assertion, so the loadValue() methods can use the result
// without a test.
template <class Kind>
const Kind& ManagePolicyValue::policyValue(const Policy& policy, const char* key)
{
    const auto* value = dynamic_cast<const Kind*>(policy.find(key));
    if (value == nullptr)
        throw e::Assertion("value", __FILE__, __LINE__);
    return *value;
}

// The layout for editors that don't override it; ManagePolicyBoolean does, to have its label
// written by the automatic variant.
void ManagePolicyValue::writeRow(fabrication::FormWriter& form) { form.writeEntryShort(entry()); }

ManagePolicyBoolean::ManagePolicyBoolean(fabrication::EntryContainer& page, const char* key,
                                         fabrication::BooleanValue& value)
    : ManagePolicyValue(key), _value(value), _entry(page, value)
{}

void ManagePolicyBoolean::writeRow(fabrication::FormWriter& form) { form.writeEntryShortAutoLabel(_entry); }

// Tells whether the changed entry is this editor's own tick. The argument ticked is written only
// when the answer is true, so a caller must give it a starting value and read it only after a true
// result.
bool ManagePolicyBoolean::controls(fabrication::Entry* entry, bool& ticked)
{
    if (entry != &_entry)
        return false;
    // Read from the entry rather than from the record value, so the answer is what the tick shows
    // now.
    ticked = _entry.booleanValue();
    return true;
}

void ManagePolicyBoolean::loadValue(const Policy& policy)
{
    _value.storage().setBoolean(policyValue<PolicyBoolean>(policy, key()).value());
}

void ManagePolicyBoolean::store(json::JsonObject* object) { object->replaceBoolean(key(), _value.storage().isTrue()); }

ManagePolicyChoice::ManagePolicyChoice(fabrication::EntryContainer& page, const char* key,
                                       fabrication::ChoiceValue& value)
    : ManagePolicyValue(key), _value(value), _entry(page, value)
{}

// Translates the policy's enumerator to a schema item through itemOf(); store() goes the other way
// by writing the item's name.
void ManagePolicyChoice::loadValue(const Policy& policy)
{
    _value.setItem(itemOf(policyValue<PolicyChoice>(policy, key()).value()));
}

// Stores the name of the item's model, not a label. Without an item the key is not put into the
// object at all.
void ManagePolicyChoice::store(json::JsonObject* object)
{
    // The field may not be left empty, so a checked entry always holds an item.
    if (framework::ModelOfChoiceItem* item = _value.item())
        object->replaceString(key(), com::String(item->name()->text()));
}

ManagePolicyDate::ManagePolicyDate(fabrication::EntryContainer& page, const char* key, fabrication::DateValue& value)
    : ManagePolicyValue(key), _value(value), _entry(page, value)
{}

// Day number 0 stands for "no date" in the policy, while the record uses null for it. Loading 0
// therefore clears the field instead of showing day 0 as a date.
void ManagePolicyDate::loadValue(const Policy& policy)
{
    const std::int32_t day = policyValue<PolicyDate>(policy, key()).value();
    if (day == 0)
        _value.storage().setNull();
    else
        _value.storage().setDayNumber(day);
}

void ManagePolicyDate::store(json::JsonObject* object)
{
    // The reverse of loadValue(): null becomes 0 again before PolicyDate::text() formats it. The
    // key is written even when the field is empty, so clearing a date reaches the saved object.
    object->replaceString(key(), PolicyDate::text(_value.isNull() ? 0 : _value.storage().dayNumber()));
}

ManagePolicyNumber::ManagePolicyNumber(fabrication::EntryContainer& page, const char* key,
                                       fabrication::NumberValue& value)
    : ManagePolicyValue(key), _value(value), _entry(page, value)
{}

void ManagePolicyNumber::loadValue(const Policy& policy)
{
    _value.storage().set(policyValue<PolicyNumber>(policy, key()).value());
}

void ManagePolicyNumber::store(json::JsonObject* object)
{
    // The number comes from the entry, not from the record value. When the entry reports none, the
    // key is left out rather than stored as 0, which would look like a number that was typed.
    if (std::int32_t number = 0; _entry.numberIfSet(number))
        object->replaceNumber(key(), number);
}

ManagePolicyString::ManagePolicyString(fabrication::EntryContainer& page, const char* key,
                                       fabrication::StringValue& value)
    : ManagePolicyValue(key), _value(value), _entry(page, value)
{}

// An empty policy text and a null record value mean the same here. loadValue() turns empty into
// null and store() turns null back into an empty string, so an emptied field is saved as empty and
// not skipped.
void ManagePolicyString::loadValue(const Policy& policy)
{
    const com::String& text = policyValue<PolicyString>(policy, key()).value();
    if (text.isEmpty())
        _value.setNull();
    else
        _value.set(text);
}

void ManagePolicyString::store(json::JsonObject* object)
{
    object->replaceString(key(), _value.isNull() ? com::String() : _value.displayText());
}

ManagePolicyPage::ManagePolicyPage() : EntryPage(com::String("Policy"))
{
    // One editor a policy, in the policy's order, each of the kind of its record value.
    for (const PolicyValue* each = Policy::global().first(); each; each = each->next()) {
        // The same pointer serves as the editor's key and as the name looked up in the record, so
        // each policy needs a record value of that name and of the matching kind; otherwise
        // boundValue() throws and the page isn't created. Kinds not tested below are treated as
        // strings.
        const char* key = each->key();
        if (dynamic_cast<const PolicyBoolean*>(each))
            Editors::add(new ManagePolicyBoolean(*this, key, boundValue<fabrication::BooleanValue>(_record, key)));
        else if (dynamic_cast<const PolicyChoice*>(each))
            Editors::add(new ManagePolicyChoice(*this, key, boundValue<fabrication::ChoiceValue>(_record, key)));
        else if (dynamic_cast<const PolicyDate*>(each))
            Editors::add(new ManagePolicyDate(*this, key, boundValue<fabrication::DateValue>(_record, key)));
        else if (dynamic_cast<const PolicyNumber*>(each))
            Editors::add(new ManagePolicyNumber(*this, key, boundValue<fabrication::NumberValue>(_record, key)));
        else
            Editors::add(new ManagePolicyString(*this, key, boundValue<fabrication::StringValue>(_record, key)));
    }
    // A second pass, since a tick and the editors it controls can stand anywhere in the policy's
    // order and editor() finds only those already added.
    for (const Controlled& each : ControlledEditors)
        for (const char* key : each.editors)
            editor(key)->setController(editor(each.tick));
}

ManagePolicyPage::~ManagePolicyPage()
{
    // Each editor unlinks itself; its entry leaves the page with it, before the record goes.
    while (ManagePolicyValue* each = Editors::first())
        delete each;
}

ManagePolicyPage* ManagePolicyPage::create() { return com::autorelease(new ManagePolicyPage()); }

// Pushes a new page on top of the given one. There must be a page to push from: null throws
// e::Assertion before anything is created.
void ManagePolicyPage::open(qv::Page* from)
{
    if (from == nullptr)
        throw e::Assertion("from", __FILE__, __LINE__);
    from->pushPage(create());
}

// Searches the editors one by one and compares the text of the keys, not their pointers. Gives
// null for an unknown key; writeBody() tests for that.
ManagePolicyValue* ManagePolicyPage::editor(const char* key) const
{
    for (Editors::Iterate walk(this); ManagePolicyValue* each = walk.next();)
        if (std::strcmp(each->key(), key) == 0)
            return each;
    return nullptr;
}

// The page is governed by the user entry of the schema: viewing needs the View right on it, while
// changing is decided by editDenied() and by the right on the save link.
fabrication::Right ManagePolicyPage::pageRight()
{
    return entryRight(schema::item::Entry_user, fabrication::Right::View);
}

// A non-zero edit field of the permission counts as denied, and zero as allowed.
bool ManagePolicyPage::editDenied() { return entryPermission(schema::item::Entry_user).edit != 0; }

// Fills the record from the policy in use, policy by policy. Only the record's values are changed
// here; the global policy is taken as const.
void ManagePolicyPage::load()
{
    const Policy& policy = Policy::global();
    for (Editors::Iterate walk(this); ManagePolicyValue* each = walk.next();)
        each->loadValue(policy);
}

void ManagePolicyPage::writeBody(fabrication::SectWriter& writer)
{
    Application* application = Application::singleton();
    // Without an application there is no organisation to ask about, so programs stays false and
    // the {Program} section is left out.
    const bool programs =
        application != nullptr && Installation::isProgramOrganisation(application->trainingOrganisationIdentifier());
    fabrication::FormWriter form(writer, false);
    for (const PolicySection& section : Sections) {
        // Leaves out the heading and rows only. The section's editors still exist, so save() calls
        // their store() as well.
        if (section.programsOnly && !programs)
            continue;
        form.writeHeading(com::String(section.heading));
        for (const PolicyRow& row : section.rows) {
            ManagePolicyValue* shown = editor(row.key);
            if (shown == nullptr)
                throw e::Assertion("shown", __FILE__, __LINE__);
            shown->writeRow(form);
            if (row.trailing != nullptr)
                form.writeText(com::String(row.trailing));
        }
    }
    // Asked once for the whole page, then applied to the editors. This loop only switches off: an
    // editor is greyed when editing is denied or when its controller is off. With "letter" clear,
    // for example, "letterNotSent" starts greyed, and entryChangedOwn() enables it once the tick
    // is set.
    const bool denied = editDenied();
    for (Editors::Iterate walk(this); ManagePolicyValue* each = walk.next();)
        if (denied || (each->controller() != nullptr && each->controller()->isOff()))
            each->setEnabled(false);
}

// The shortcut and the action are set right after the link they belong to, so each group of three
// calls has to stay together. Saving asks for the Edit right on the user entry; discarding asks
// for none, so a user who may only view can still leave that way.
void ManagePolicyPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(entryRight(schema::item::Entry_user, fabrication::Right::Edit), com::String("Save Changes"));
    writer.setShortcut(CtrlS);
    writer.linkAction().bind(this, &ManagePolicyPage::save);
    writer.link(fabrication::noRight(), com::String("Discard Changes"));
    writer.setShortcut(CtrlD);
    writer.linkAction().bind(this, &ManagePolicyPage::discard);
}

// Passes the changed entry to the controller of each editor; only editors whose controller owns
// that entry react. Setting the "employer" tick enables its six dependents, and clearing it greys
// them again. The permission is tested here too, or a tick could enable a field that writeBody()
// had disabled.
void ManagePolicyPage::entryChangedOwn(fabrication::Entry* entry, bool, bool)
{
    for (Editors::Iterate walk(this); ManagePolicyValue* each = walk.next();)
        if (bool ticked = false; each->controller() != nullptr && each->controller()->controls(entry, ticked))
            each->setEnabled(ticked && !editDenied());
}

void ManagePolicyPage::save(qv::Link*)
{
    // A page that fails its check is neither stored nor left.
    if (!EntryPage::check())
        return;
    {
        // Objects autoreleased while saving go when this block ends, before nextStep() moves on.
        com::AutoreleaseScope scope;
        // Has to come before the loop: most editors' store() methods read the record's values, not
        // their entries.
        storeAll();
        json::JsonObject* object = json::JsonObject::create();
        for (Editors::Iterate walk(this); ManagePolicyValue* each = walk.next();)
            each->store(object);
        try {
            Policy::save(object);
        } catch (const com::Exception& failure) {
            // Nothing was installed: the policy in use stays, and so does the page.
            showAttentionForException(failure);
            // Skips nextStep(), so what the user typed is still there for another try.
            return;
        }
    }
    nextStep();
}

// Leaves without calling Policy::save(). The edits exist only in the page's entries and record, so
// the global policy keeps its values.
void ManagePolicyPage::discard(qv::Link*) { previousStep(); }
