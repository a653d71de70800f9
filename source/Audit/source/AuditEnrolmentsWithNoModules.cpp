#include "Audit/AuditEnrolmentsWithNoModules.h"

#include "AuditSchema.h"
#include "toolkit/qvPage.h"

AuditEnrolmentsWithNoModulesQuery::AuditEnrolmentsWithNoModulesQuery()
    : Query(schema::table::Enrolment), status(*this, schema::column::Enrolment_status)
{}

AuditEnrolmentsWithNoModulesQuery::~AuditEnrolmentsWithNoModulesQuery() = default;

void AuditEnrolmentsWithNoModulesQuery::applyConditions()
{
    clear();
    addChoiceIn2(status, CHOICE(EnrolmentStatus, training), CHOICE(EnrolmentStatus, enrolled));
    addNotExists(schema::column::ModuleEnrolment_enrolment);
}

AuditEnrolmentsWithNoModules::AuditEnrolmentsWithNoModules(qv::Page* page) : Audit(page) {}

void AuditEnrolmentsWithNoModules::run(AuditWriter& writer)
{
    if (writer.isCollecting()) {
        _query.applyConditions();
        _query.writeCount(writer, false);
        return;
    }
    audit::writeFinding(writer, _query.readCount(writer), Heading, "{Enrolment|s}", "1 {Enrolment}", "%d {Enrolment|s}",
                        audit::entryRights(CHOICE(Entry, enrolment)).view);
}

void AuditEnrolmentsWithNoModules::open(qv::Page* page, qv::Link*)
{
    page->pushPage(AuditEnrolmentsWithNoModulesPage::create());
}

AuditEnrolmentsWithNoModulesPage::EnrolmentQuery::EnrolmentQuery()
    : course(*this, schema::column::Enrolment_course), enrolmentDate(*this, schema::column::Enrolment_enrolmentDate),
      student(*this, schema::column::Enrolment_student),
      byEnrolmentDate(*this, com::String("{Enrolment.enrolmentDate}"), com::Atom::intern("enrolmentDate")),
      byEnrolmentDateTerm(byEnrolmentDate, enrolmentDate),
      byIdentifier(*this, com::String("{Student.identifier}"), com::Atom::intern("identifier")),
      byIdentifierTerm(byIdentifier, student.identifier),
      byName(*this, com::String("{Student.name}"), com::Atom::intern("name")),
      byNameTerm(byName, student.person.name.family, student.person.name.given, student.person.name.middle)
{}

AuditEnrolmentsWithNoModulesPage::EnrolmentQuery::~EnrolmentQuery() = default;

AuditEnrolmentsWithNoModulesPage::EnrolmentGrid::EnrolmentGrid(fabrication::EntryContainer& page)
    : AuditEnrolmentGrid(page, query, false)
{
    addColumn(query.student);
    addColumn(query.course);
    addColumn(query.enrolmentDate);
}

AuditEnrolmentsWithNoModulesPage::AuditEnrolmentsWithNoModulesPage()
    : AuditListPage(com::String(AuditEnrolmentsWithNoModules::Heading)), grid(*this)
{}

AuditEnrolmentsWithNoModulesPage* AuditEnrolmentsWithNoModulesPage::create()
{
    return com::autorelease(new AuditEnrolmentsWithNoModulesPage());
}
