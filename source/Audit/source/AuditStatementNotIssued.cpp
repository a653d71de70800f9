/*
 * Counts enrolments that lack a statement, in a completed and a cancelled variant, under one
 * heading. Each variant has its own query and its own line, and the line carries a number that
 * tells open which list to push. The page keeps that choice as a flag, which also selects its
 * section heading.
 */
#include "Audit/AuditStatementNotIssued.h"

#include "Application/LinkRights.h"
#include "AuditSchema.h"
#include "entries/LinkNumber.h"
#include "schema/Localize.h"
#include "toolkit/qvPage.h"

AuditStatementNotIssuedQuery::AuditStatementNotIssuedQuery()
    : Query(schema::table::Enrolment), course(*this, schema::column::Enrolment_course),
      levelOfEducation(course, schema::column::Course_levelOfEducation),
      status(*this, schema::column::Enrolment_status), rules(*this, status, levelOfEducation)
{}

AuditStatementNotIssuedQuery::~AuditStatementNotIssuedQuery() = default;

// Picks one of two rules; the rules look at the enrolment's status and the level of education
// reached through its course.
void AuditStatementNotIssuedQuery::applyConditions(bool completed)
{
    rules.where(completed ? MissingStatement : MissingCancelledStatement);
}

AuditStatementNotIssued::AuditStatementNotIssued(qv::Page* page) : Audit(page) {}

void AuditStatementNotIssued::run(AuditWriter& writer)
{
    if (writer.isCollecting()) {
        _completed.applyConditions(true);
        _completed.writeCount(writer, false);
        // A second query object is needed because both counts are written before either is read.
        // The reporting pass reads them in this same order.
        _cancelled.applyConditions(false);
        _cancelled.writeCount(writer, false);
        return;
    }
    std::int32_t completed = _completed.readCount(writer);
    std::int32_t cancelled = _cancelled.readCount(writer);
    // The heading is shared, so it is left out only when both counts are empty. With 0 completed
    // and 1 cancelled, the heading and the cancelled line appear.
    if (completed <= 0 && cancelled <= 0)
        return;
    framework::ModelOfChoiceItem* const enrolments = CHOICE(Entry, enrolment);
    writer.heading(com::String(Heading));
    if (completed > 0) {
        writer.label(com::String("{Enrolment|s}"));
        writer.lineFormat(enrolments, "%d {EnrolmentStatus.completedSuccessfully}", completed);
        // The number goes with the line just written: 1 here makes open pass true, and the 0 below
        // makes it pass false.
        writer.setLinkInteger(1);
    }
    if (cancelled > 0) {
        writer.label(com::String("{Enrolment|s}"));
        writer.lineFormat(enrolments, "%d {EnrolmentStatus.cancelled}", cancelled);
        writer.setLinkInteger(0);
    }
}

void AuditStatementNotIssued::open(qv::Page* page, qv::Link* link)
{
    page->pushPage(AuditStatementNotIssuedPage::create(fabrication::linkNumber(link) != 0));
}

AuditStatementNotIssuedPage::AuditStatementNotIssuedPage(bool completed)
    : AuditListPage(com::String(AuditStatementNotIssued::Heading)), grid(*this), _completed(completed)
{}

AuditStatementNotIssuedPage* AuditStatementNotIssuedPage::create(bool completed)
{
    return com::autorelease(new AuditStatementNotIssuedPage(completed));
}

com::String AuditStatementNotIssuedPage::sectionHeading()
{
    return com::String(_completed ? "{Enrolment|s} that have {EnrolmentStatus.completedSuccessfully}"
                                  : "{Enrolment|s} that have {EnrolmentStatus.cancelled}");
}
