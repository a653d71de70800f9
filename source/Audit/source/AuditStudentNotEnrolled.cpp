/*
 * Finds students without any enrolment or pre-enrolment, reports their number and lists them. The
 * check leaves archived students out of its count, while the page can show them on request. It
 * therefore writes its count query itself and leaves only the wording of the finding to
 * audit::writeFinding. Following the line pushes the page, and a row there opens the student's own
 * page.
 */
#include "Audit/AuditStudentNotEnrolled.h"

#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "AuditSchema.h"
#include "entries/MenuWriter.h"
#include "toolkit/qvPage.h"
#include "values/varVariable.h"

// Birth date and gender are read through the person the student refers to, as are the three name
// parts of the second sort.
AuditStudentNotEnrolledQuery::AuditStudentNotEnrolledQuery()
    : Query(schema::table::Student), person(*this, schema::column::Student_person),
      dob(person, schema::column::Person_dob), identifier(*this, schema::column::Student_identifier),
      gender(person, schema::column::Person_gender),
      byIdentifier(*this, com::String("{Student.identifier}"), com::Atom::intern("identifier")),
      byIdentifierTerm(byIdentifier, identifier),
      byName(*this, com::String("{Student.name}"), com::Atom::intern("name")),
      byNameTerm(byName, person.name.family, person.name.given, person.name.middle)
{}

AuditStudentNotEnrolledQuery::~AuditStudentNotEnrolledQuery() = default;

// Either kind of row is enough to leave a student out, so one with just a pre-enrolment is not
// reported. Archived students are still included at this point.
void AuditStudentNotEnrolledQuery::applyConditions()
{
    clear();
    addNotExists(schema::column::Enrolment_student);
    addNotExists(schema::column::PreEnrolment_student);
}

AuditStudentNotEnrolled::AuditStudentNotEnrolled(qv::Page* page) : Audit(page) {}

void AuditStudentNotEnrolled::run(AuditWriter& writer)
{
    if (writer.isCollecting()) {
        // This has to run before the archive condition is added, because its clear would remove it
        // again. Of two students without enrolments, one of them archived, the count is 1.
        _query.applyConditions();
        // Archived students are not counted; the list offers them behind its "Show Archived?".
        _query.addNotArchived();
        _query.writeCount(writer, false);
        return;
    }
    // The collecting pass returned earlier, so this reads the number for the query written there.
    audit::writeFinding(writer, _query.readCount(writer), Heading, "{Student|s}", "1 {Student}", "%d {Student|s}",
                        CHOICE(Entry, student));
}

void AuditStudentNotEnrolled::open(qv::Page* page, qv::Link*) { page->pushPage(AuditStudentNotEnrolledPage::create()); }

AuditStudentNotEnrolledPage::StudentGrid::StudentGrid(fabrication::EntryContainer& page)
    : SimpleGridEntry(page, com::String("{Student}"), query, audit::gridRights(CHOICE(Entry, student)), 1, 0)
{
    addColumn(query.identifier);
    addColumn(query.person);
    addColumn(query.dob);
    addColumn(query.gender);
}

void AuditStudentNotEnrolledPage::StudentGrid::writeLinks(fabrication::MenuWriter& writer,
                                                          const fabrication::GridLinkRights& rights, bool focused,
                                                          int selectionState)
{
    writeViewLink(writer, rights.view, focused, selectionState, false);
    writeSortMenu(writer);
}

void AuditStudentNotEnrolledPage::StudentGrid::viewRecord(var::Identity* identity)
{
    // Reached only past the grid's refusal of its view link, whose right is the students'.
    PageArguments arguments;
    arguments.number = identity->identity();
    startPageForIdentity(identity, PageFactories::makePage("ViewStudentPage", arguments));
}

AuditStudentNotEnrolledPage::AuditStudentNotEnrolledPage()
    : AuditListPage(com::String(AuditStudentNotEnrolled::Heading)), grid(*this)
{}

AuditStudentNotEnrolledPage* AuditStudentNotEnrolledPage::create()
{
    return com::autorelease(new AuditStudentNotEnrolledPage());
}
