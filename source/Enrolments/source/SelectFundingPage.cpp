#include "Enrolments/SelectFundingPage.h"

#include "Application/PageFactories.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"

namespace c = schema::column;

SelectFundingPage::Fundings::Fundings()
    : Query(schema::table::Funding), apprenticeshipContract(*this, c::Funding_apprenticeshipContract),
      enrolment(*this, c::Funding_enrolment), type(*this, c::Funding_type),
      byType(*this, com::String("{Funding.type}"), com::Atom::intern("type")), _typeTerm(byType, type.name),
      _contractTerm(byType, apprenticeshipContract)
{}

SelectFundingPage::Fundings::~Fundings() = default;

SelectFundingPage::FundingGrid::FundingGrid(SelectFundingPage& page) : RowGrid(page, com::String("{Funding}"), query)
{
    addColumn(query.type.name);
    addColumn(query.apprenticeshipContract);
}

void SelectFundingPage::FundingGrid::writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights&,
                                                bool focused, int selectionState)
{
    writeDefaultSelectLink(writer, focused, selectionState, false);
}

SelectFundingPage::SelectFundingPage(var::Identity* holder, std::int32_t enrolment)
    : SelectRowPage(com::String("Select {a Funding}"), holder), _enrolment(enrolment),
      _chosen(schema::table::ModuleEnrolment), _chosenEnrolment(_chosen, c::ModuleEnrolment_enrolment),
      _funding(_chosen, c::ModuleEnrolment_funding), _picker(*this, _funding), _grid(*this)
{
    // What is typed stays as typed: it is the grid's search.
    _picker.setFilter(true);
    _chosenEnrolment.storeIdentity(enrolment);
}

SelectFundingPage::~SelectFundingPage() = default;

SelectFundingPage* SelectFundingPage::create(var::Identity* holder, std::int32_t enrolment)
{
    if (enrolment == 0)
        throw e::Assertion("enrolment", __FILE__, __LINE__);
    return com::autorelease(new SelectFundingPage(holder, enrolment));
}

void SelectFundingPage::restrictRows(fabrication::Query&)
{
    _grid.query.addReferEquals(_grid.query.enrolment, _enrolment);
}

void registerSelectFundingPage()
{
    PageFactories::addPage(SelectFundingPage::FactoryName, [](const PageArguments& given) -> qv::Page* {
        return SelectFundingPage::create(dynamic_cast<var::Identity*>(given.object), given.number);
    });
}
