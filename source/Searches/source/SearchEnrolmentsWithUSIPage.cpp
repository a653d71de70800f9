/*
 * Searches enrolments by whether the student has a USI and whether it is verified, and starts the
 * verification of one student or of all. The two entries fill searchRecord, restrictQuery turns
 * that into conditions on the joined identifier row, and the export repeats it as criteria. For
 * one student, verify copies the stored details into a request, starts the process and returns;
 * the completion calls verified later with the same request, which is stored if its status came
 * back Valid.
 */
#include "Searches/SearchEnrolmentsWithUSIPage.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/OutsideServices.h"
#include "SearchPageMaking.h"
#include "USI/USIPages.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/Entry.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "recordclasses/alter/StudentAlter.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoiceItem.h"
#include "toolkit/qvProcess.h"
#include "values/varVariable.h"

namespace {

// Why a link of the page cannot be followed now, beside its right.
const char* const NotWanted = "Only the enrolments whose USI is to be verified can be verified here.";

}  // namespace

namespace usisearch {

// A null value becomes an empty text, so a request or a cell is filled even where the database
// holds nothing.
com::String textOf(const fabrication::StringValue& value)
{
    return value.isNull() ? com::String("") : value.storage().toString();
}

constexpr searchmaking::Column Usi[] = {
    {.caption = "USI",
     .cell =
         [](SearchEnrolmentsBasePage::Rows& q, fabrication::TableWriter& out) {
             // The cast is unchecked: it holds because the column is added by this page alone,
             // whose rows are UsiRows.
             out.text(textOf(static_cast<SearchEnrolmentsWithUSIPage::UsiRows&>(q).identifier.usi));
         },
     .format = {10},
     .shown = fabrication::TableWriter::Workbook},
};

}  // namespace usisearch

using UsiRows = SearchEnrolmentsWithUSIPage::UsiRows;

// The identifier row refers to the student, not the other way round, so the query reaches it
// backwards through its student column. A student without such a row reads as null in usi and
// verified.
UsiRows::Identifier::Identifier(fabrication::ValueContainer& student)
    : ReverseValue(student, schema::column::UniqueStudentIdentifier_student),
      usi(*this, schema::column::UniqueStudentIdentifier_usi),
      verified(*this, schema::column::UniqueStudentIdentifier_verified)
{}

UsiRows::UsiRows() : identifier(student) {}

// ---- The grid -----------------------------------------------------------------------------------

SearchEnrolmentsWithUSIPage::Grid::Verification*
SearchEnrolmentsWithUSIPage::Grid::Verification::create(std::int32_t student, USIVerify* request)
{
    // Keeps the student's identity together with the request, since the request itself is given
    // names, a birth date and a USI but no identity to store the answer under.
    auto* made = new Verification();
    made->student = student;
    made->request = request;
    return com::autorelease(made);
}

SearchEnrolmentsWithUSIPage::Grid::Grid(SearchEnrolmentsWithUSIPage& page, UsiRows& query)
    : BaseGrid(page, query), _usiPage(page)
{
    addColumn(query.identifier.usi);
}

void SearchEnrolmentsWithUSIPage::Grid::writeLinks(fabrication::MenuWriter& writer,
                                                   const fabrication::GridLinkRights& rights, bool focused,
                                                   int selectionState)
{
    const fabrication::Right editStudents = entryRight(CHOICE(Entry, student), fabrication::Right::Edit);
    const bool wanted = _usiPage.usiWanted();
    writer.link(editStudents, com::String("Verify {UniqueStudentIdentifier}"));
    writer.linkAction().bind(this, &Grid::verify);
    // Verifying one student needs both a search for enrolments with a USI and one highlighted row;
    // the link for all, further down, needs the first alone.
    writer.setLinkEnabled({{wanted, NotWanted}, fabrication::oneRowHighlighted(true, selectionState)});
    writer.link(editStudents, com::String("Verify All {UniqueStudentIdentifier}"));
    writer.linkAction().bind(this, &Grid::verifyAll);
    writer.setLinkEnabled({{wanted, NotWanted}});
    BaseGrid::writeLinks(writer, rights, focused, selectionState);
}

void SearchEnrolmentsWithUSIPage::Grid::verify(qv::Link*)
{
    com::Object* object = nullptr;
    // The selection is read again at the click, and anything but one row with a non-zero student
    // identity ends quietly.
    if (selectionState() != 1 || !selectedObject(object))
        return;
    auto* student = dynamic_cast<var::Identity*>(object);
    if (student == nullptr || student->identity() == 0)
        return;
    StudentAlter row;
    row.load(student->identity());
    // Without a stored identifier row there is no USI to send.
    if (row.uniqueStudentIdentifier.isNew())
        return;
    USIVerify* request = USIVerify::create();
    PersonAlter& person = row.person.superRecord();
    // An unknown birth date goes out as a default Clock.
    request->dateOfBirth = person.dob.isNull() ? com::Clock() : person.dob.storage().clock();
    request->givenName = usisearch::textOf(person.name.given);
    request->surname = usisearch::textOf(person.name.family);
    request->usi = usisearch::textOf(row.uniqueStudentIdentifier.usi);
    qv::Process* process = USIVerifingPage::createProcess(request);
    // The answer names the student asked for: the selection may move before the service answers.
    process->setCompletion(qv::Page::Completion(this, &Grid::verified),
                           Verification::create(student->identity(), request));
    startProcess(process);
}

void SearchEnrolmentsWithUSIPage::Grid::verifyAll(qv::Link*) { startProcess(USIVerifingPage::createProcessForAll()); }

void SearchEnrolmentsWithUSIPage::Grid::verified(qv::Page*, com::Object* answer, bool&)
{
    // A result of another type, or a status other than Valid, leaves the stored row as it was.
    auto* verification = dynamic_cast<Verification*>(answer);
    if (verification == nullptr || verification->student == 0 || verification->request.get() == nullptr ||
        verification->request->status != USIVerify::Valid)
        return;
    // An identifier row gone meanwhile is not made again by the store.
    StudentAlter row;
    try {
        // The student is loaded afresh because time has passed since verify: a deleted student
        // throws and is passed over, and a deleted identifier row shows as new.
        row.load(verification->student);
    } catch (const e::RecordNotFound&) {
        return;
    }
    if (row.uniqueStudentIdentifier.isNew())
        return;
    storeVerification(verification->student, *verification->request, Application::singleton()->loginIdentity());
}

// ---- The page -----------------------------------------------------------------------------------

SearchEnrolmentsWithUSIPage::SearchEnrolmentsWithUSIPage()
    : SearchEnrolmentsBasePage(_grid, com::String(Title)), usiExistsEntry(*this, searchRecord.usiExists),
      usiVerifiedEntry(*this, searchRecord.usiVerified), _grid(*this, _rows)
{
    addColumns(Place::Last, usisearch::Usi);
    searchRecord.enrolmentIs.setItem(CHOICE(EnrolmentIs, active));
    // With 1 the search takes verified and unverified USIs alike; a No narrows it to those still
    // to be verified.
    searchRecord.usiVerified.storage().set(1);
    prepareEntries();
}

SearchEnrolmentsWithUSIPage::~SearchEnrolmentsWithUSIPage() = default;

SearchEnrolmentsWithUSIPage* SearchEnrolmentsWithUSIPage::create()
{
    return searchmaking::made(new SearchEnrolmentsWithUSIPage());
}

void SearchEnrolmentsWithUSIPage::start(fabrication::EntryStart& start) { start.startPageInProcess(create()); }

// An empty usiExists gives false just as No does, so restrictQuery and writeExcelCriteria test for
// null first.
bool SearchEnrolmentsWithUSIPage::usiWanted() const { return searchmaking::isYes(searchRecord.usiExists); }

void SearchEnrolmentsWithUSIPage::updateVerifiedEntry() { usiVerifiedEntry.setEnabled(usiWanted()); }

void SearchEnrolmentsWithUSIPage::entryChanged(fabrication::Entry* entry, bool empty, bool valid)
{
    if (entry == &usiExistsEntry) {
        // The verified choice has meaning beside a wanted USI alone, so it is switched on or off
        // before the page is drawn again.
        updateVerifiedEntry();
        refresh();
        return;
    }
    if (entry == &usiVerifiedEntry) {
        refresh();
        return;
    }
    SearchEnrolmentsBasePage::entryChanged(entry, empty, valid);
}

void SearchEnrolmentsWithUSIPage::advanceFrom(fabrication::Entry* after)
{
    if (after == &usiExistsEntry) {
        refresh();
        return;
    }
    SearchEnrolmentsBasePage::advanceFrom(after);
}

void SearchEnrolmentsWithUSIPage::writeCriteria(fabrication::FormWriter& form)
{
    form.writeEntryAutoLabel(usiExistsEntry);
    form.writeEntryAutoLabel(usiVerifiedEntry);
    SearchEnrolmentsBasePage::writeCriteria(form);
    // entryChanged covers later changes; this sets the entry right for the criteria the form is
    // first written with.
    updateVerifiedEntry();
}

void SearchEnrolmentsWithUSIPage::restrictQuery()
{
    UsiRows::Identifier& identifier = _rows.identifier;
    if (!searchRecord.usiExists.isNull()) {
        if (usiWanted()) {
            _rows.addNotNull(identifier.usi);
            // An empty text counts as no USI, as in the other branch.
            _rows.addStringNotEquals(identifier.usi, com::String(""));
            if (!searchmaking::isYes(searchRecord.usiVerified))
                _rows.addNull(identifier.verified);
        } else {
            // No row, or a row without an identifier.
            _rows.Where::open(false);
            // Either test is enough: a student without the row has a null usi, and a row saved
            // empty holds an empty text.
            _rows.addNull(identifier.usi);
            _rows.addStringEquals(identifier.usi, com::String(""));
            _rows.Where::close();
        }
    }
    // The base adds its own conditions to these, so a row has to meet both.
    SearchEnrolmentsBasePage::restrictQuery();
}

void SearchEnrolmentsWithUSIPage::writeExcelCriteria(fabrication::TableWriter& writer)
{
    if (!searchRecord.usiExists.isNull()) {
        writer.criterion(framework::localize(com::String("USI:")), com::String(usiWanted() ? "Yes" : "No"));
        // The criterion's own text: "Either" lists the verified ones too.
        if (usiWanted() && !searchRecord.usiVerified.isNull())
            writer.criterion(
                framework::localize(com::String("USI Verified:")),
                com::String(searchmaking::isYes(searchRecord.usiVerified) ? "Either" : "Not yet verified"));
    }
    SearchEnrolmentsBasePage::writeExcelCriteria(writer);
}

void registerSearchesUSIPage() { searchmaking::addPage<SearchEnrolmentsWithUSIPage>(); }
