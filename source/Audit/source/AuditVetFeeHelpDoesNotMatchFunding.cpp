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

void AuditVetFeeHelpDoesNotMatchFundingQuery::applyConditions()
{
    clear();
    // The brackets are the Where's: a query's own close ends its selection.
    Where::open(false);
    Where::open(true);
    addBooleanEquals(vetFeeHelp, true);
    addBooleanEquals(fundingTypeVetFeeHelp, false);
    Where::close();
    Where::open(true);
    addBooleanEquals(vetFeeHelp, false);
    addBooleanEquals(fundingTypeVetFeeHelp, true);
    Where::close();
    Where::close();
}

AuditVetFeeHelpDoesNotMatchFunding::AuditVetFeeHelpDoesNotMatchFunding(qv::Page* page) : Audit(page) {}

void AuditVetFeeHelpDoesNotMatchFunding::run(AuditWriter& writer)
{
    if (writer.isCollecting()) {
        _query.applyConditions();
        _query.writeCount(writer, false);
        return;
    }
    audit::writeFinding(writer, _query.readCount(writer), Heading, "{Enrolment|s}", "1 {Enrolment}", "%d {Enrolment|s}",
                        audit::entryRights(CHOICE(Entry, enrolment)).view);
}

void AuditVetFeeHelpDoesNotMatchFunding::open(qv::Page* page, qv::Link*)
{
    page->pushPage(AuditVetFeeHelpDoesNotMatchFundingPage::create());
}

AuditVetFeeHelpDoesNotMatchFundingPage::EnrolmentQuery::EnrolmentQuery()
    : course(*this, schema::column::Enrolment_course), enrolmentDate(*this, schema::column::Enrolment_enrolmentDate),
      student(*this, schema::column::Enrolment_student),
      byEnrolmentDate(*this, com::String("{Enrolment.enrolmentDate}"), com::Atom::intern("enrolmentDate")),
      byEnrolmentDateTerm(byEnrolmentDate, enrolmentDate),
      byIdentifier(*this, com::String("{Student.identifier}"), com::Atom::intern("identifier")),
      byIdentifierTerm(byIdentifier, student.identifier),
      byName(*this, com::String("{Student.name}"), com::Atom::intern("name")),
      byNameTerm(byName, student.person.name.family, student.person.name.given, student.person.name.middle)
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
