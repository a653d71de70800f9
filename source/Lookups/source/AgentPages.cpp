/*
 * Builds the pages that list, pick, view, edit and delete agents, and the view of an agent group
 * with its agents. The table `agents` holds the factories, and one family made from it is what the
 * agent pages and grids pass to their bases. Each list page owns a grid with its own query and
 * narrows it by the group in its criteria record; the sort by group puts agents of the same group
 * in name order. The editor works on an identity, 0 for a new row, and may carry a context: the
 * group whose view it was opened from. The group's view is a simple type view with a grid of
 * agents below the name.
 */
#include "Lookups/AgentPages.h"

#include "Lookups/SimpleTypes.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/SectWriter.h"
#include "toolkit/qvLink.h"

namespace {

// The lambdas are needed because each `create` returns its own page type, and a pointer to such a
// function does not convert to one returning `qv::Page*`. They capture nothing, so the table can
// be a compile-time constant.
constexpr RowTable agents = {
    .table = "Agent",
    .createEdit = [](var::Identity* identity) -> qv::Page* { return EditAgentPage::create(identity); },
    .createDelete = [](var::Identity* identity) -> qv::Page* { return DeleteAgentPage::create(identity); },
    .createView = [](var::Identity* identity) -> qv::Page* { return ViewAgentPage::create(identity); },
};

const RowTableFamily agentRows(agents);

// An identity that is given comes back as the same object, so the page works on the caller's own;
// null becomes a new identity of 0, which stands for a row not yet saved.
var::Identity* orNew(var::Identity* identity) { return identity != nullptr ? identity : var::Identity::create(0); }

}  // namespace

// One family with static lifetime serves the agent pages and grids, so a reference to it stays
// good while they live.
const RowFamily& agentFamily() { return agentRows; }

// ---- The lists ----------------------------------------------------------------------------------

AgentListQuery::AgentListQuery()
    : Query(schema::table::Agent), group(*this, schema::column::Agent_group), name(*this, schema::column::Agent_name),
      byName(*this, com::String("{Agent.name}"), com::Atom::intern("name")), byNameTerm(byName, name),
      byGroup(*this, com::String("{Agent.group}"), com::Atom::intern("group")), byGroupTerm(byGroup, group.name),
      byGroupNameTerm(byGroup, name)
{}

AgentListQuery::~AgentListQuery() = default;

// `query` is handed to the base before its own constructor has run, so the base constructor may do
// no more than keep the reference. The columns wait for the body, where the query's values exist.
ManageAgentsPage::AgentGrid::AgentGrid(ManageAgentsPage& page) : FamilyGrid(page, agentFamily(), query)
{
    addColumn(query.name);
    addColumn(query.group);
}

ManageAgentsPage::ManageAgentsPage()
    : ManageRowsPage(agentFamily()), _agent(*this, _search.agent), _group(*this, _search.agentGroup), _grid(*this)
{
    // What is typed stays as typed: it is the grid's search.
    _agent.setFilter(true);
}

// The page comes back autoreleased: a caller that keeps it must retain it.
ManageAgentsPage* ManageAgentsPage::create() { return com::autorelease(new ManageAgentsPage()); }

void ManageAgentsPage::start(fabrication::EntryStart& starter) { starter.startPageInProcess(create()); }

void ManageAgentsPage::writeCriteria(fabrication::FormWriter& form) { form.writeEntry(_group); }

// The query passed in is left unused, since the condition needs the typed `group` value of the
// grid's own query. With group 7 chosen the list is held to agents whose group is 7; with none
// chosen no condition is added here.
void ManageAgentsPage::restrict(fabrication::Query&)
{
    if (!_search.agentGroup.isNull())
        _grid.query.group.whereEquals(_search.agentGroup.identity());
}

SelectAgentPage::AgentGrid::AgentGrid(SelectAgentPage& page) : FamilyPickerGrid(page, agentFamily(), query)
{
    addColumn(query.name);
    addColumn(query.group);
}

SelectAgentPage::SelectAgentPage(var::Identity* holder)
    : PickRowPage(agentFamily(), holder), _agent(*this, search.agent), _group(*this, search.agentGroup), _grid(*this)
{
    _agent.setFilter(true);
}

SelectAgentPage* SelectAgentPage::create(var::Identity* holder, const com::String& typed)
{
    SelectAgentPage* page = com::autorelease(new SelectAgentPage(holder));
    // An empty text is skipped, which leaves the search box as the constructor made it.
    if (!typed.isEmpty())
        page->_agent.setSearchText(typed);
    return page;
}

void SelectAgentPage::writeCriteria(fabrication::FormWriter& form) { form.writeEntry(_group); }

void SelectAgentPage::restrict(fabrication::Query&)
{
    if (!search.agentGroup.isNull())
        _grid.query.group.whereEquals(search.agentGroup.identity());
}

// Answers for the group box alone, with the picker of agent groups; requests from other entries go
// on to the base.
qv::Page* SelectAgentPage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    if (entry != &_group)
        return PickRowPage::pageFor(entry, action, argument);
    // The text is kept in a local because its address is passed on. That pointer is good until
    // this method returns and no longer.
    const com::String typed = _group.text();
    return AgentGroup::instance()->createSelectPage(_group.selectionAnswer(), &typed);
}

// ---- The view -----------------------------------------------------------------------------------

ViewAgentPage::AgentQuery::AgentQuery()
    : ArchivedQuery(schema::table::Agent), group(*this, schema::column::Agent_group),
      name(*this, schema::column::Agent_name)
{}

ViewAgentPage::AgentQuery::~AgentQuery() = default;

ViewAgentPage::ViewAgentPage(var::Identity* row) : ViewRowPage(agentFamily(), row) {}

ViewAgentPage* ViewAgentPage::create(var::Identity* identity) { return com::autorelease(new ViewAgentPage(identity)); }

void ViewAgentPage::start(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(create(identity));
}

// The row is loaded anew at each writing, so the body shows the values stored at that moment. The
// query dies with the call; the detail text and the group's number are copied to members because
// they are used later, the number when the link is clicked.
void ViewAgentPage::writeBody(fabrication::SectWriter& section)
{
    AgentQuery query;
    query.load(shown()->identity());
    loadHeader(query);
    _detail = query.name.displayText();
    // 0 stands for no group, and the null test comes before the identity is read. Without a group
    // the label is still written, but no link follows it.
    _group = query.group.isNull() ? 0 : query.group.identity();
    fabrication::FormWriter form(section, false);
    form.writeLabelOf(query.group);
    if (_group != 0) {
        form.writeValueLink(AgentGroup::instance()->linkRights().view, query.group.name,
                            com::String("View {AgentGroup}"));
        // The cast gives null when the writer's last link is not a `qv::Link`, or there is none,
        // and then no handler is bound.
        if (auto* link = dynamic_cast<qv::Link*>(form.lastLink()))
            link->action().bind(this, &ViewAgentPage::groupClicked);
    }
    form.writeValueWithLabel(query.name);
}

void ViewAgentPage::groupClicked(qv::Link*)
{
    // The rights are asked for again at the click and checked before the view starts, as they may
    // differ from those the link was written with.
    fabrication::refuseDeniedLink(AgentGroup::instance()->linkRights(), fabrication::GridLinkRights::View,
                                  com::String("View {AgentGroup}"));
    AgentGroup::instance()->startView(*this, var::Identity::create(_group));
}

// ---- The editor ---------------------------------------------------------------------------------

EditAgentPage::EditAgentPage(var::Identity* identity)
    : EditRowPage(agentFamily(), row), nameEntry(*this, row.name), groupEntry(*this, row.group),
      addressEntry(*this, row.address, 0, true), mailingAsAboveEntry(*this, row.mailingAsAbove),
      mailingEntry(*this, row.mailingAddress, 1, false), overseasEntry(*this, row.overseasAddress, 0, false),
      phoneEntry(*this, row.phone), emailEntry(*this, row.email), commissionEntry(*this, row.commission),
      _asAbove(addressEntry, mailingAsAboveEntry, mailingEntry)
{
    // Set in the body, when the entries bound to the record have all been constructed.
    setIdentity(identity);
}

EditAgentPage* EditAgentPage::create(var::Identity* identity)
{
    return com::autorelease(new EditAgentPage(orNew(identity)));
}

void EditAgentPage::start(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(create(identity));
}

// The context has to be in place before the page loads, because `afterLoad` reads it; it is
// therefore set here, before anyone can start the page.
EditAgentPage* EditAgentPage::createWithContext(var::Identity* identity, var::Identity* context)
{
    EditAgentPage* page = create(identity);
    page->_context = context;
    return page;
}

void EditAgentPage::startWithContext(fabrication::EntryStart& starter, var::Identity* identity, var::Identity* context)
{
    starter.startPageInProcess(createWithContext(identity, context));
}

// Lets go of the context first and calls the base last, since the page must not be used after the
// base has torn it down.
void EditAgentPage::dealloc()
{
    _context.clear();
    EditRowPage::dealloc();
}

void EditAgentPage::afterLoad()
{
    EditRowPage::afterLoad();
    // The context fills in the group of a new agent only. Adding from the view of group 12 loads
    // group 12 into the row; editing an existing agent there keeps its stored group, and a null or
    // 0 context changes nothing.
    if (isAdding() && _context && _context->identity() != 0)
        row.group.loadReferred(_context->identity());
    // Runs after the base, when the row holds its loaded `mailingAsAbove`, from which the helper
    // sets up the address entries.
    _asAbove.afterLoad(row.mailingAsAbove);
}

void EditAgentPage::advanceFrom(fabrication::Entry* entry)
{
    // The helper goes first, so the base moves on from the entries as the helper left them.
    // `entryChanged` keeps the same order.
    _asAbove.advanceFrom(entry);
    EditRowPage::advanceFrom(entry);
}

void EditAgentPage::entryChanged(fabrication::Entry* entry, bool empty, bool valid)
{
    _asAbove.entryChanged(entry);
    EditRowPage::entryChanged(entry, empty, valid);
}

void EditAgentPage::writeForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeEntry(nameEntry);
    form.writeEntry(groupEntry);
    form.writeContainer(addressEntry);
    // The helper holds both the `mailingAsAboveEntry` and the `mailingEntry`, so neither is
    // written here by name.
    _asAbove.writeMailing(form);
    form.writeContainer(overseasEntry);
    form.writeEntry(phoneEntry);
    form.writeEntry(emailEntry);
    form.writeEntry(commissionEntry);
}

// ---- The delete page ----------------------------------------------------------------------------

DeleteAgentPage::DeleteAgentPage() : DeleteRowPage(agentFamily(), row) {}

DeleteAgentPage* DeleteAgentPage::create(var::Identity* identity)
{
    DeleteAgentPage* page = com::autorelease(new DeleteAgentPage());
    // A null identity is replaced here too, so the page has an identity object in either case.
    page->setIdentity(orNew(identity));
    return page;
}

void DeleteAgentPage::start(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(create(identity));
}

void DeleteAgentPage::startFromPage(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPage(create(identity));
}

void DeleteAgentPage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeValueWithLabel(row.name);
    form.writeReferValueWithLabel(row.group);
}

// ---- The agent group's view ---------------------------------------------------------------------

ViewAgentGroupPage::AgentGrid::Agents::Agents()
    : Query(schema::table::Agent), group(*this, schema::column::Agent_group), name(*this, schema::column::Agent_name),
      byName(*this, com::String("{Agent.name}"), com::Atom::intern("name")), byNameTerm(byName, name)
{}

ViewAgentGroupPage::AgentGrid::Agents::~Agents() = default;

// The page is kept for `addRecord`, which needs the group on view. There is no group column, as
// the rows listed all belong to that one group.
ViewAgentGroupPage::AgentGrid::AgentGrid(ViewAgentGroupPage& page) : FamilyGrid(page, agentFamily(), query), _page(page)
{
    addColumn(query.name);
}

// Passes the group on view as the editor's context, so a new agent starts out in this group.
void ViewAgentGroupPage::AgentGrid::addRecord(var::Identity* identity)
{
    EditAgentPage::startWithContext(*this, identity, _page.shown());
}

ViewAgentGroupPage::ViewAgentGroupPage(var::Identity* row)
    : ViewSimpleTypePage(*AgentGroup::instance(), row), _grid(*this)
{}

ViewAgentGroupPage* ViewAgentGroupPage::create(var::Identity* identity)
{
    return com::autorelease(new ViewAgentGroupPage(identity));
}

void ViewAgentGroupPage::writeBody(fabrication::SectWriter& section)
{
    ViewSimpleTypePage::writeBody(section);
    section.heading(com::String("{Agent|s}"));
    // The grid outlives one writing of the body, so the condition of the previous writing is
    // cleared first; otherwise the conditions would pile up. The qualified call reaches the
    // `Where` part of the query and leaves its values and sorts in place.
    _grid.query.Where::clear();
    _grid.query.group.whereEquals(shown()->identity());
    section.writeGridEntry(_grid);
}
