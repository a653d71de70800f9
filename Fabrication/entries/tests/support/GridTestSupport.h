// The queries of the record grids' tests and benchmark over the entries' test schema: the agents
// with their names and notes, the offices, and a folder grid of the offices with their agents.
#pragma once

#include "EntriesTestSupport.h"
#include "entries/FolderGridEntry.h"
#include "records/Query.h"

namespace entriestest {

struct AgentQuery : fabrication::Query {
    explicit AgentQuery(Schema& schema) : Query(schema.agent), name(*this, schema.name), note(*this, schema.note) {}
    // Counts its count statements.
    std::int32_t countOn(odbc::Command* command, bool distinct = false) override
    {
        ++counted;
        return Query::countOn(command, distinct);
    }
    fabrication::StringValue name;
    fabrication::StringValue note;
    int counted = 0;
};

struct OfficeQuery : fabrication::Query {
    explicit OfficeQuery(Schema& schema) : Query(schema.office), name(*this, schema.officeName) {}
    fabrication::StringValue name;
};

struct OfficeAgentQuery : AgentQuery {
    explicit OfficeAgentQuery(Schema& schema) : AgentQuery(schema), office(*this, schema.agentOffice) {}
    fabrication::ReferValue office;
};

// Offices as folders, their agents as items: the office's name and the agent's name share the
// first column, the agent's note has the second.
class OfficeFolders : public fabrication::FolderGridEntry {
public:
    OfficeFolders(fabrication::EntryContainer& root, OfficeQuery& offices, OfficeAgentQuery& agents)
        : FolderGridEntry(root, com::String("{Office}"), com::String("{Agent}"), offices, agents,
                          fabrication::GridLinkRights::allLinks, 0),
          _agents(agents)
    {
        addColumn(offices.name, agents.name);
        addItemColumn(agents.note);
    }
    // Each folder row ties the item Query to its office.
    std::int32_t folderRowIdentity() override
    {
        const std::int32_t office = FolderGridEntry::folderRowIdentity();
        _agents.clear();
        _agents.addReferEquals(_agents.office, office);
        return office;
    }

private:
    OfficeAgentQuery& _agents;
};

}  // namespace entriestest
