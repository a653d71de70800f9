/*
 * Finds enrolments that are over (did not start, cancelled, or completed either way) yet still
 * have a module enrolment in training or proposed. The check counts in two passes: a collecting
 * pass queues the count, and a later pass reads it back and writes the finding. open leads to a
 * page whose query states the same rule in another form, so a change to either set of statuses has
 * to be made in both.
 */
#include "Audit/AuditClosedEnrolmentWithActiveModules.h"

#include "Application/LinkRights.h"
#include "AuditSchema.h"
#include "toolkit/qvPage.h"

AuditClosedEnrolmentWithActiveModules::AuditClosedEnrolmentWithActiveModules(qv::Page* page)
    : Audit(page), _query(schema::table::Enrolment), _status(_query, schema::column::Enrolment_status),
      _module(_query, schema::column::ModuleEnrolment_enrolment),
      _moduleStatus(_module, schema::column::ModuleEnrolment_status)
{
    // Only enrolments that have a module enrolment take part.
    _module.outer = false;
}

AuditClosedEnrolmentWithActiveModules::~AuditClosedEnrolmentWithActiveModules() = default;

void AuditClosedEnrolmentWithActiveModules::run(AuditWriter& writer)
{
    if (writer.isCollecting()) {
        _query.clear();
        _query.addChoiceIn4(_status, CHOICE(EnrolmentStatus, didNotStart), CHOICE(EnrolmentStatus, cancelled),
                            CHOICE(EnrolmentStatus, completedUnsuccessfully),
                            CHOICE(EnrolmentStatus, completedSuccessfully));
        // Tested on the joined module row, so one matching module is enough to keep its enrolment.
        _query.addChoiceIn2(_moduleStatus, CHOICE(ModuleEnrolmentStatus, training),
                            CHOICE(ModuleEnrolmentStatus, proposed));
        // An enrolment with several such modules counts once.
        _query.writeCount(writer, true);
        return;
    }
    // readCount is evaluated before writeFinding is entered, so this check's result is taken from
    // the writer even when it is 0 and nothing gets written.
    audit::writeFinding(writer, _query.readCount(writer), Heading, "{Enrolment|s}", "1 {Enrolment}", "%d {Enrolment|s}",
                        CHOICE(Entry, enrolment));
}

void AuditClosedEnrolmentWithActiveModules::open(qv::Page* page, qv::Link*)
{
    page->pushPage(AuditClosedEnrolmentWithActiveModulesPage::create());
}

AuditClosedEnrolmentWithActiveModulesPage::EnrolmentQuery::EnrolmentQuery()
    : Query(schema::table::Enrolment), completionDate(*this, schema::column::Enrolment_completionDate),
      course(*this, schema::column::Enrolment_course), status(*this, schema::column::Enrolment_status),
      student(*this, schema::column::Enrolment_student),
      sorts(*this, completionDate, "{Enrolment.completionDate}", "completionDate", student)
{}

AuditClosedEnrolmentWithActiveModulesPage::EnrolmentQuery::~EnrolmentQuery() = default;

void AuditClosedEnrolmentWithActiveModulesPage::EnrolmentQuery::applyConditions()
{
    clear();
    addChoiceIn4(status, CHOICE(EnrolmentStatus, didNotStart), CHOICE(EnrolmentStatus, cancelled),
                 CHOICE(EnrolmentStatus, completedUnsuccessfully), CHOICE(EnrolmentStatus, completedSuccessfully));
    // The count joins module enrolments; the list asks whether one exists. An enrolment with three
    // modules in training would be three joined rows but is one row here, which agrees with the
    // count.
    addExistsChoiceIn2(schema::column::ModuleEnrolment_enrolment, schema::column::ModuleEnrolment_status,
                       CHOICE(ModuleEnrolmentStatus, training), CHOICE(ModuleEnrolmentStatus, proposed));
}

AuditClosedEnrolmentWithActiveModulesPage::EnrolmentGrid::EnrolmentGrid(fabrication::EntryContainer& page)
    : AuditEnrolmentGrid(page, query, false)
{
    addColumn(query.student);
    addColumn(query.course);
    addColumn(query.completionDate);
}

AuditClosedEnrolmentWithActiveModulesPage::AuditClosedEnrolmentWithActiveModulesPage()
    : AuditListPage(com::String(AuditClosedEnrolmentWithActiveModules::Heading)), grid(*this)
{}

AuditClosedEnrolmentWithActiveModulesPage* AuditClosedEnrolmentWithActiveModulesPage::create()
{
    return com::autorelease(new AuditClosedEnrolmentWithActiveModulesPage());
}
