/*
 * Finds enrolments whose fee help flag disagrees with the flag of their funding type, and counts
 * and lists them. The query starts from the enrolment and joins its funding rows, so both the
 * count and the list go by funding row. The check leaves the counting to audit::runCount, and its
 * line opens the page.
 */
#include "Audit/AuditVetFeeHelpDoesNotMatchFunding.h"

#include "AuditSchema.h"
#include "toolkit/qvPage.h"

AuditVetFeeHelpDoesNotMatchFundingQuery::AuditVetFeeHelpDoesNotMatchFundingQuery()
    : Query(schema::table::Enrolment), funding(*this, schema::column::Funding_enrolment),
      fundingType(funding, schema::column::Funding_type),
      fundingTypeVetFeeHelp(fundingType, schema::column::FundingType_vetFeeHelp),
      vetFeeHelp(*this, schema::column::Enrolment_vetFeeHelp)
{
    // One row for each funding row: an enrolment without one never matches.
    funding.outer = false;
}

AuditVetFeeHelpDoesNotMatchFundingQuery::~AuditVetFeeHelpDoesNotMatchFundingQuery() = default;

// Keeps a row when exactly one of the two flags is set. A flagged enrolment with an unflagged type
// matches the first group, the reverse matches the second, and equal flags match neither.
void AuditVetFeeHelpDoesNotMatchFundingQuery::applyConditions()
{
    clear();
    // The brackets are the Where's: a query's own close ends its selection.
    Where::open(false);
    Where::open(true);
    addBooleanEquals(vetFeeHelp, true);
    addBooleanEquals(fundingTypeVetFeeHelp, false);
    Where::close();
    // This group is an alternative to the first; no row could meet both at once. The outer
    // brackets hold the pair together as one condition.
    Where::open(true);
    addBooleanEquals(vetFeeHelp, false);
    addBooleanEquals(fundingTypeVetFeeHelp, true);
    Where::close();
    Where::close();
}

AuditVetFeeHelpDoesNotMatchFunding::AuditVetFeeHelpDoesNotMatchFunding(qv::Page* page) : Audit(page) {}

void AuditVetFeeHelpDoesNotMatchFunding::run(AuditWriter& writer)
{
    // The number is of disagreeing funding rows: one enrolment with two of them adds 2, and its
    // page shows it twice.
    audit::runCount(writer, _query, Heading, "{Enrolment|s}", "1 {Enrolment}", "%d {Enrolment|s}",
                    CHOICE(Entry, enrolment));
}

void AuditVetFeeHelpDoesNotMatchFunding::open(qv::Page* page, qv::Link*)
{
    page->pushPage(AuditVetFeeHelpDoesNotMatchFundingPage::create());
}

// The list's own query adds the course, date and student, and offers a sort on the enrolment date
// with the student passed along.
AuditVetFeeHelpDoesNotMatchFundingPage::EnrolmentQuery::EnrolmentQuery()
    : course(*this, schema::column::Enrolment_course), enrolmentDate(*this, schema::column::Enrolment_enrolmentDate),
      student(*this, schema::column::Enrolment_student),
      sorts(*this, enrolmentDate, "{Enrolment.enrolmentDate}", "enrolmentDate", student)
{}

AuditVetFeeHelpDoesNotMatchFundingPage::EnrolmentQuery::~EnrolmentQuery() = default;

AuditVetFeeHelpDoesNotMatchFundingPage::EnrolmentGrid::EnrolmentGrid(fabrication::EntryContainer& page)
    : AuditEnrolmentGrid(page, query, false)
{
    addColumn(query.student);
    addColumn(query.course);
    addColumn(query.enrolmentDate);
}

AuditVetFeeHelpDoesNotMatchFundingPage::AuditVetFeeHelpDoesNotMatchFundingPage()
    : AuditListPage(com::String(AuditVetFeeHelpDoesNotMatchFunding::Heading)), grid(*this)
{}

AuditVetFeeHelpDoesNotMatchFundingPage* AuditVetFeeHelpDoesNotMatchFundingPage::create()
{
    return com::autorelease(new AuditVetFeeHelpDoesNotMatchFundingPage());
}
