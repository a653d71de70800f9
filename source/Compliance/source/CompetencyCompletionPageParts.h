// What the result pages, files and reports of the competency completion export share: the rows of
// the course or the module table with their identifier and name (by name, or by identifier), the
// form above the pages' grids and the grids' one row.
#pragma once

#include "records/IdentifierValue.h"
#include "records/Query.h"
#include "records/StringValue.h"

class CompetencyCompletionCodes : public fabrication::Query {
public:
    explicit CompetencyCompletionCodes(bool modules);
    ~CompetencyCompletionCodes() override;

    fabrication::IdentifierValue identifier;
    fabrication::StringValue name;
    fabrication::Sort byName;
    fabrication::Sort byIdentifier;

private:
    fabrication::SortBy _nameTerm;
    fabrication::SortBy _identifierTerm;
};

class CompetencyCompletionDetail;
namespace com {
class State;
}
namespace fabrication {
class FormWriter;
class GridEntry;
}  // namespace fabrication

// The form above the result pages' grids: the organisation, the year, the state source and the
// state (the state before the source when asked).
void writeCompetencyCompletionForm(fabrication::FormWriter& rows, const CompetencyCompletionDetail& detail,
                                   const com::State& state, bool stateFirst);

// The identity of the grid's one record row, when it has exactly one: a page's view opens it
// without a choice.
bool onlyGridRow(const fabrication::GridEntry& grid, int& identity);
