// The work placement's rule: its commencement and completion dates replayed from its placement
// events.
#include "AffectFrame.h"
#include "definition/schemaHandles.h"
#include "recordclasses/AffectQueries.h"
#include "recordclasses/alter/EventAlter.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"

using recordclasses::AffectTriggers;

PlacementAffectQuery::PlacementAffectQuery()
    : Query(schema::table::Event), date(*this, schema::column::Event_date),
      placement(*this, schema::column::Event_placement), type(*this, schema::column::Event_type),
      byDate(*this, fabrication::Sort::Identity), _date(byDate, date)
{}

PlacementAffectQuery::~PlacementAffectQuery() = default;

bool EventAlter::PlacementAffect::recompute(odbc::Transaction& transaction)
{
    const AffectTriggers triggers{CHOICE(EventType, placementCommencement), CHOICE(EventType, placementCompletion),
                                  CHOICE(EventType, placementHours)};
    if (!recordclasses::affectRuns(triggers, owner().type, *this))
        return false;
    PlacementAffectQuery query;
    loadTarget(transaction);
    commencementDate.setNull();
    completionDate.setNull();
    recordclasses::selectTargetEvents(*this, query, query.placement, query.type, triggers, transaction);
    while (query.fetch()) {
        if (commencementDate.isNull())
            commencementDate.storage().assign(query.date.storage());
        // Only a completion that no later placement event follows completes the placement.
        if (query.type.is(CHOICE(EventType, placementCompletion)))
            completionDate.storage().assign(query.date.storage());
        else if (query.type.isOneOf(CHOICE(EventType, placementCommencement), CHOICE(EventType, placementHours)))
            completionDate.setNull();
        else
            recordclasses::unhandledEventType(__LINE__);
    }
    // The commencement date is required: a placement left without events keeps the dates it had.
    return !commencementDate.isNull();
}
