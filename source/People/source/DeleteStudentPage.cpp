/*
 * Asks whether to delete a student, removes the person behind it when nothing else refers to that
 * person, and lists the student's enrolments when the student is in use. The person's number is
 * noted in beforeDelete and used in afterDelete, so the two must run in that order on the same
 * page. The enrolment grid serves the in-use view, where an enrolment can be viewed or deleted
 * through pages found by name.
 */
#include "People/DeleteStudentPage.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcException.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/alter/PersonAlter.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"

// ---- The enrolment grid ---------------------------------------------------------------------------

DeleteStudentPage::EnrolmentGrid::EnrolmentQuery::EnrolmentQuery()
    : Query(schema::table::Enrolment), commencementDate(*this, schema::column::Enrolment_commencementDate),
      completionDate(*this, schema::column::Enrolment_completionDate), course(*this, schema::column::Enrolment_course),
      enrolmentDate(*this, schema::column::Enrolment_enrolmentDate), status(*this, schema::column::Enrolment_status),
      student(*this, schema::column::Enrolment_student),
      byEnrolmentDate(*this, com::String("{Enrolment.enrolmentDate}"), com::Atom::intern("enrolmentDate")),
      _dateTerm(byEnrolmentDate, enrolmentDate), _courseTerm(byEnrolmentDate, course.identifier)
{}

DeleteStudentPage::EnrolmentGrid::EnrolmentQuery::~EnrolmentQuery() = default;

DeleteStudentPage::EnrolmentGrid::EnrolmentGrid(DeleteStudentPage& page)
    : SimpleGridEntry(page, com::String("{Enrolment}"), query, fabrication::GridLinkRights::allLinks, 1, 0)
{
    addCustomColumn(date);
    addColumn(query.completionDate);
    addColumn(query.status);
    addColumn(query.course);
}

// The rights are worked out afresh on each call and kept in _rights, because a reference is
// returned; the next call overwrites what an earlier caller still holds.
const fabrication::GridLinkRights& DeleteStudentPage::EnrolmentGrid::linkRights()
{
    _rights = entryLinkRights(schema::item::Entry_enrolment);
    return _rights;
}

namespace {

// Does nothing for a null identity or number 0. It checks no right itself, so callers must call
// refuseDenied first.
void openEnrolmentPage(fabrication::SimpleGridEntry& grid, const char* name, var::Identity* identity,
                       com::Object* context)
{
    if (identity == nullptr || identity->identity() == 0)
        return;
    PageArguments arguments;
    arguments.number = identity->identity();
    arguments.object = context;
    grid.startPageForIdentity(identity, PageFactories::makePage(name, arguments));
}

}  // namespace

void DeleteStudentPage::EnrolmentGrid::viewRecord(var::Identity* identity)
{
    refuseDenied(fabrication::GridLinkRights::View);
    openEnrolmentPage(*this, "ViewEnrolmentPage", identity, pageContext());
}

void DeleteStudentPage::EnrolmentGrid::deleteRecord(var::Identity* identity)
{
    refuseDenied(fabrication::GridLinkRights::Delete);
    // Unlike the view page, the delete page is given no context.
    openEnrolmentPage(*this, "DeleteEnrolmentPage", identity, nullptr);
}

// Only View and Delete are written, although the grid is constructed with allLinks.
void DeleteStudentPage::EnrolmentGrid::writeLinks(fabrication::MenuWriter& writer,
                                                  const fabrication::GridLinkRights& rights, bool focused,
                                                  int selectionState)
{
    writeViewLink(writer, rights.view, focused, selectionState, false);
    writeDeleteLink(writer, rights.remove, focused, selectionState);
}

// The column key can be ignored because the constructor adds just one custom column.
void DeleteStudentPage::EnrolmentGrid::writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn&)
{
    writer.writeValueTitle(query.commencementDate);
}

// An enrolment with no commencement date but an enrolment date of 3 March shows 3 March, still
// under the commencement title.
void DeleteStudentPage::EnrolmentGrid::writeCustomCell(fabrication::GridWriter& writer, const CustomColumn&)
{
    writer.writeValue(query.commencementDate.isNull() ? query.enrolmentDate : query.commencementDate);
}

// ---- The page ---------------------------------------------------------------------------------------

DeleteStudentPage::DeleteStudentPage()
    : DeletePage(row, com::String("Delete {Student}?")), enrolmentGrid(*this),
      _avetmissGoes(row, avetmiss, avetmiss.student), _vsnGoes(row, vsn, vsn.student)
{}

DeleteStudentPage* DeleteStudentPage::create(var::Identity* identity)
{
    DeleteStudentPage* page = com::autorelease(new DeleteStudentPage());
    // A null identity becomes an object holding 0, so setIdentity is never handed null.
    page->_student = identity != nullptr ? identity : var::Identity::create(0);
    page->setIdentity(page->_student);
    return page;
}

void DeleteStudentPage::openFromGrid(fabrication::Entry& grid, var::Identity* identity)
{
    grid.startPage(create(identity));
}

void DeleteStudentPage::openThenBack(qv::Page* page, var::Identity* identity)
{
    if (page == nullptr)
        throw e::Assertion("page", __FILE__, __LINE__);
    page->pushPageThenPreviousStep(create(identity));
}

void DeleteStudentPage::dealloc()
{
    _student.clear();
    DeletePage::dealloc();
}

// The person is read from the row before the delete, since afterDelete has only this number to
// find it by.
void DeleteStudentPage::beforeDelete(odbc::Transaction&) { _person = row.person.superRecord().identity(); }

void DeleteStudentPage::afterDelete(odbc::Command* command)
{
    if (_person == 0)
        return;
    try {
        com::AutoreleaseScope scope;
        PersonAlter person;
        // This transaction covers the person's removal alone. If another role still refers to the
        // person, the exception leaves before commit and is swallowed, so the caller sees no
        // error.
        odbc::Transaction transaction(command);
        person.loadInTransaction(transaction, _person);
        person.remove(transaction);
        transaction.commit();
    } catch (e::StillReferenced&) {
        // The person keeps another role (trainer, user, contact): it stays.
    } catch (e::RecordNotFound&) {
        // Gone already: nothing is left to delete.
    }
}

void DeleteStudentPage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    PersonAlter& person = row.person.superRecord();
    form.writeValueWithLabel(row.identifier);
    form.writeValueWithLabel(person.name);
    form.writeValueWithLabel(person.dob);
    form.writeValueWithLabel(person.gender);
}

void DeleteStudentPage::writeInUse(fabrication::SectWriter& section, fabrication::FormWriter& form, const com::String&)
{
    writeQuestion(section, form);
    // The question's block is closed first so that the heading and grid follow it in the section.
    form.closeBlock();
    section.heading(com::String(InUseHeading));
    // Conditions from an earlier build are dropped; otherwise each rebuild would add another
    // student condition to the same query.
    enrolmentGrid.query.Where::clear();
    enrolmentGrid.query.student.whereEquals(_student ? _student->identity() : 0);
    section.writeGridEntry(enrolmentGrid);
}

fabrication::LinkRule DeleteStudentPage::deleteRule() { return entryRight("student", fabrication::Right::Delete); }
