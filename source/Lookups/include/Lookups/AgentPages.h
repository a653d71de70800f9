// The agents' pages: the list searching by name and group, the picker that the enrolment editor's
// agent entry opens, the view, the editor and the delete, and the agent group's view, which lists
// the group's agents. They are the reference family of `RowFamily.h` over the table `Agent`
// (`agentFamily`), whose rights are the user's on the "agent" entry: every grid and view link is
// greyed by them and every action asks them again.
//
// The editor's mailing address can follow the street address ("As Above?", `MailingAsAbove` of the
// shared room).
//
// Pages are made autoreleased by their create functions and own their records, entries and grids as
// members; identities, holders and contexts are retained. GUI thread only.
#pragma once

#include "Lookups/SimpleTypePages.h"
#include "Shared/MailingAsAbove.h"
#include "Shared/RowFamily.h"
#include "entries/AddressEntry.h"
#include "entries/ChoiceEntries.h"
#include "entries/TextEntries.h"
#include "pickers/Pickers.h"
#include "recordclasses/alter/AgentAlter.h"
#include "recordclasses/alter/SearchAlter.h"

class AgentGroup;

// The agents as a family: the "agent" entry's rights and the pages below.
const RowFamily& agentFamily();

// The agents with their group, by name or by group then name.
class AgentListQuery : public fabrication::Query {
public:
    AgentListQuery();
    ~AgentListQuery() override;

    AgentGroupRefer group;
    fabrication::StringValue name;
    fabrication::Sort byName;
    fabrication::SortBy byNameTerm;
    fabrication::Sort byGroup;
    fabrication::SortBy byGroupTerm;
    fabrication::SortBy byGroupNameTerm;
};

class ManageAgentsPage : public ManageRowsPage {
public:
    class AgentGrid : public FamilyGrid {
    public:
        explicit AgentGrid(ManageAgentsPage& page);
        AgentListQuery query;
    };

    static ManageAgentsPage* create();
    static void start(fabrication::EntryStart& starter);

    AgentEntry& picker() override { return _agent; }
    AgentGrid& grid() override { return _grid; }
    AgentGroupEntry& groupPicker() { return _group; }
    // The group row, and its rule.
    void writeCriteria(fabrication::FormWriter& form) override;
    void restrict(fabrication::Query& query) override;

private:
    ManageAgentsPage();

    SearchAlter _search;
    AgentEntry _agent;
    AgentGroupEntry _group;
    AgentGrid _grid;
};

class SelectAgentPage : public PickRowPage {
public:
    class AgentGrid : public FamilyPickerGrid {
    public:
        explicit AgentGrid(SelectAgentPage& page);
        AgentListQuery query;
    };

    // The holder is required (assertion "holder"); a text (not empty) is the picker's typed search.
    static SelectAgentPage* create(var::Identity* holder, const com::String& typed);

    AgentEntry& picker() override { return _agent; }
    AgentGrid& grid() override { return _grid; }
    AgentGroupEntry& groupPicker() { return _group; }
    void writeCriteria(fabrication::FormWriter& form) override;
    void restrict(fabrication::Query& query) override;
    // Accepting a group lists anew.
    bool refreshesOn(fabrication::Entry* entry) override { return entry == &_group; }
    // The group picker's page.
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;

private:
    explicit SelectAgentPage(var::Identity* holder);

    AgentEntry _agent;
    AgentGroupEntry _group;
    AgentGrid _grid;
};

class ViewAgentPage : public ViewRowPage {
public:
    class AgentQuery : public ViewPage::ArchivedQuery {
    public:
        AgentQuery();
        ~AgentQuery() override;
        AgentGroupRefer group;
        fabrication::StringValue name;
    };

    // A holder is made when none is given.
    static ViewAgentPage* create(var::Identity* identity);
    static void start(fabrication::EntryStart& starter, var::Identity* identity);

    // The group as a link to its view (greyed without the right to view agent groups), then the
    // name.
    void writeBody(fabrication::SectWriter& section) override;

private:
    explicit ViewAgentPage(var::Identity* row);
    void groupClicked(qv::Link*);

    std::int32_t _group = 0;
};

class EditAgentPage : public EditRowPage {
public:
    // An identity without a value adds an agent, and holds the new one's after the save.
    static EditAgentPage* create(var::Identity* identity);
    static void start(fabrication::EntryStart& starter, var::Identity* identity);
    // A new agent takes the group the context holds (an identity of an agent group); an existing
    // one keeps its own.
    static EditAgentPage* createWithContext(var::Identity* identity, var::Identity* context);
    static void startWithContext(fabrication::EntryStart& starter, var::Identity* identity, var::Identity* context);

    void dealloc() override;
    void afterLoad() override;
    void advanceFrom(fabrication::Entry* entry) override;
    void entryChanged(fabrication::Entry* entry, bool empty, bool valid) override;
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    AgentAlter row;
    fabrication::StringEntry nameEntry;
    AgentGroupEntry groupEntry;
    fabrication::AddressEntry addressEntry;
    fabrication::BooleanEntry mailingAsAboveEntry;
    fabrication::AddressEntry mailingEntry;
    fabrication::AddressEntry overseasEntry;
    fabrication::StringEntry phoneEntry;
    fabrication::StringEntry emailEntry;
    fabrication::StringEntry commissionEntry;

private:
    explicit EditAgentPage(var::Identity* identity);

    MailingAsAbove _asAbove;
    com::Retained<var::Identity> _context;
};

class DeleteAgentPage : public DeleteRowPage {
public:
    static DeleteAgentPage* create(var::Identity* identity);
    static void start(fabrication::EntryStart& starter, var::Identity* identity);
    // Through the starter's own way of starting a page, so that a view page steps back after the
    // delete.
    static void startFromPage(fabrication::EntryStart& starter, var::Identity* identity);

    // The name, then the group.
    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    AgentAlter row;

private:
    DeleteAgentPage();
};

// An agent group's view: its name, then "{Agent|s}" and the grid of its agents, whose add presets
// the group on the new agent.
class ViewAgentGroupPage : public ViewSimpleTypePage {
public:
    class AgentGrid : public FamilyGrid {
    public:
        explicit AgentGrid(ViewAgentGroupPage& page);
        void addRecord(var::Identity* identity) override;

        // The agents by name.
        class Agents : public fabrication::Query {
        public:
            Agents();
            ~Agents() override;
            AgentGroupRefer group;
            fabrication::StringValue name;
            fabrication::Sort byName;
            fabrication::SortBy byNameTerm;
        } query;

    private:
        ViewAgentGroupPage& _page;
    };

    // A holder is made when none is given.
    static ViewAgentGroupPage* create(var::Identity* identity);

    AgentGrid& grid() { return _grid; }
    void writeBody(fabrication::SectWriter& section) override;

private:
    explicit ViewAgentGroupPage(var::Identity* row);

    AgentGrid _grid;
};
