// What the data audit checks share: the signed-in user's rights that grey their count lines and
// their list pages' links, the one finding most checks write, and the grids and pages that list
// what a check counted.
//
// A list page owns its grid and the grid owns nothing but its columns: the grid's query is a
// member of the grid, built before the columns are added. The pages open the view and event pages
// of other modules through the application's page factories, by class name, so that this module
// does not depend on theirs. GUI thread only.
#pragma once

#include <cstdint>

#include "Application/LinkRights.h"
#include "Application/Permissions.h"
#include "Audit/Audit.h"
#include "core/comString.h"
#include "entries/EntryPage.h"
#include "entries/GridLinkRights.h"
#include "entries/SimpleGridEntry.h"
#include "recordclasses/References.h"
#include "records/Query.h"
#include "values/comClock.h"

namespace framework {
class ModelOfChoiceItem;
}
namespace fabrication {
class MenuWriter;
class Query;
}  // namespace fabrication
namespace var {
class Identity;
}

namespace audit {

// The signed-in user's rights on an event type.
const PermissionEntry& eventRights(framework::ModelOfChoiceItem* eventType);
// The rights of a list grid over that entry kind, read again as they are now where the grid keeps
// them.
fabrication::GridLinkRights gridRights(framework::ModelOfChoiceItem* entry);
fabrication::GridLinkRights gridRights(const PermissionEntry& rights);

// The common second pass: nothing for a count of 0 or less; else the heading, the label and the
// line, the singular text for a count of 1 when there is one, else the plural format with the count.
void writeFinding(AuditWriter& writer, std::int32_t count, const char* heading, const char* label, const char* singular,
                  const char* plural, framework::ModelOfChoiceItem* viewEntry);

// The run of a check with one count over its query, the common form: its conditions and its count
// in the first pass, its finding in the second, greyed by the view right of the entry.
template <class CountQuery>
void runCount(AuditWriter& writer, CountQuery& query, const char* heading, const char* label, const char* singular,
              const char* plural, framework::ModelOfChoiceItem* entry)
{
    if (writer.isCollecting()) {
        query.applyConditions();
        query.writeCount(writer, false);
        return;
    }
    writeFinding(writer, query.readCount(writer), heading, label, singular, plural, entry);
}

// Today's local date at midnight, as a clock.
com::Clock today();

}  // namespace audit

// The orders of an audit's enrolment list, in the order of its "Sort by" menu: by a date (the
// default), by the student's identifier, by the student's names. Members of the list's query,
// built after the values they sort by.
struct AuditEnrolmentSorts {
    AuditEnrolmentSorts(fabrication::Query& query, fabrication::Value& date, const char* dateTitle, const char* dateKey,
                        StudentRefer& student);

    fabrication::Sort byDate;
    fabrication::SortBy byDateTerm;
    fabrication::Sort byIdentifier;
    fabrication::SortBy byIdentifierTerm;
    fabrication::Sort byName;
    fabrication::SortByNames byNameTerm;
};

// A grid of enrolments on an audit list page: "View {Enrolment}" (the enrolment's view page),
// optionally "Add Deferred Event" (the event add page with the type preset to Award Deferred,
// greyed without the right to add such events), then the sort menu.
class AuditEnrolmentGrid : public fabrication::SimpleGridEntry {
public:
    AuditEnrolmentGrid(fabrication::EntryContainer& page, fabrication::Query& query, bool deferredLink);

    void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                    int selectionState) override;
    void viewRecord(var::Identity* identity) override;

    // Opens the event add page for the one selected enrolment; nothing for none or several.
    void addDeferredClicked(qv::Link* link);

private:
    bool _deferredLink;
};

// A list page: its title, an optional section heading, then the grid with the conditions of the
// check applied again, so that a refresh shows the rows as they are now.
class AuditListPage : public fabrication::EntryPage {
public:
    explicit AuditListPage(const com::String& title) : EntryPage(title) {}

    void writeBody(fabrication::SectWriter& writer) override;

protected:
    // An empty text writes no heading.
    virtual com::String sectionHeading() { return com::String(); }
    virtual void applyConditions() = 0;
    virtual fabrication::GridEntry& listGrid() = 0;
};
