#include "VSR/VSRStudentPages.h"

#include "Application/Application.h"
#include "Application/PageFactories.h"
#include "People/StudentAge.h"
#include "VSR/VSRSubmissionPages.h"
#include "definition/schemaHandles.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "toolkit/qvPage.h"
#include "values/varVariable.h"

// ---- VSROutstandingPage -------------------------------------------------------------------------

VSROutstandingPage::OutstandingGrid::OutstandingQuery::OutstandingQuery()
    : firstMonth(listed, listed.submission.month),
      bySubmission(*this, com::String("Submission"), com::Atom::intern("submission")),
      byIdentifier(*this, com::String("{Student.identifier}"), com::Atom::intern("identifier")),
      byName(*this, com::String("{Student.name}"), com::Atom::intern("name")),
      _submissionMonth(bySubmission, firstMonth), _submissionIdentifier(bySubmission, identifier),
      _identifier(byIdentifier, identifier),
      _names(byName, person.names.family, person.names.given, person.names.middle)
{}

VSROutstandingPage::OutstandingGrid::OutstandingQuery::~OutstandingQuery() = default;

VSROutstandingPage::OutstandingGrid::OutstandingGrid(VSROutstandingPage& page)
    : SimpleGridEntry(page, com::String("{Student}"), query, fabrication::GridLinkRights::viewOnly, 1, 0)
{
    addCustomColumn(firstSubmission);
    addColumn(query.identifier);
    addColumn(query.person.names);
    addCustomColumnAligned(age, 2);
    addColumn(query.vsn.status);
}

VSROutstandingPage::OutstandingGrid::~OutstandingGrid() = default;

void VSROutstandingPage::OutstandingGrid::viewRecord(var::Identity* identity)
{
    vsrViewStudent(*this, identity != nullptr ? identity->identity() : 0);
}

void VSROutstandingPage::OutstandingGrid::writeLinks(fabrication::MenuWriter& writer,
                                                     const fabrication::GridLinkRights&, bool focused,
                                                     int selectionState)
{
    writeViewLink(writer, vsrStudentRights().view != 0, focused, selectionState, false);
    writeSortMenu(writer);
    writer.tick(com::String("Show Over-age {Student|s}?"), overAge);
    writer.tickAction().bind(this, &OutstandingGrid::overAgeChanged);
}

void VSROutstandingPage::OutstandingGrid::overAgeChanged(qv::Tick*)
{
    if (qv::Page* host = page())
        host->refresh();
}

void VSROutstandingPage::OutstandingGrid::writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key)
{
    writer.writeText(com::String(&key == &firstSubmission ? "First Submission" : "Age"));
}

void VSROutstandingPage::OutstandingGrid::writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key)
{
    if (&key == &firstSubmission)
        writer.writeText(vsrMonthText(query.firstMonth.storage()));
    else if (!query.person.dob.isNull())
        writer.writeFormat("%d", studentAge(query.person.dob));
}

VSROutstandingPage::VSROutstandingPage() : EntryPage(com::String("Outstanding {Student|s}")), _grid(*this) {}

VSROutstandingPage::~VSROutstandingPage() = default;

VSROutstandingPage* VSROutstandingPage::create() { return com::autorelease(new VSROutstandingPage()); }

void VSROutstandingPage::dealloc() { EntryPage::dealloc(); }

void VSROutstandingPage::writeBody(fabrication::SectWriter& writer)
{
    _grid.query.restrict(_grid.overAge.isTicked());
    writer.writeGridEntry(_grid);
}
