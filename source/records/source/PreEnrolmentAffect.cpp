// The pre-enrolment's rule: its status and finish date from its latest cancellation or finish.
#include "AffectFrame.h"
#include "definition/schemaHandles.h"
#include "recordclasses/AffectQueries.h"
#include "recordclasses/alter/PreEventAlter.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"

using recordclasses::AffectTriggers;

// Orders the events by date, which recompute relies on: of several, the last row fetched settles
// the outcome.
PreEnrolmentAffectQuery::PreEnrolmentAffectQuery()
    : Query(schema::table::PreEvent), date(*this, schema::column::PreEvent_date),
      enrolment(*this, schema::column::PreEvent_enrolment), type(*this, schema::column::PreEvent_type),
      byDate(*this, fabrication::Sort::Identity), _date(byDate, date)
{}

PreEnrolmentAffectQuery::~PreEnrolmentAffectQuery() = default;

// Replays the events over a started pre-enrolment, so a cancellation on 3 May followed by a finish
// on 9 May gives finished, dated 9 May.
bool PreEventAlter::PreEnrolmentAffect::recompute(odbc::Transaction& transaction)
{
    const AffectTriggers triggers{CHOICE(PreEventType, cancelled), CHOICE(PreEventType, finished)};
    if (!recordclasses::affectRuns(triggers, owner().type, *this))
        return false;
    PreEnrolmentAffectQuery query;
    loadTarget(transaction);
    // Both fields are reset first, as the loop sets them only when there is an event to fetch.
    finishDate.setNull();
    status.setItem(CHOICE(PreEnrolmentStatus, started));
    recordclasses::selectTargetEvents(*this, query, query.enrolment, query.type, triggers, transaction);
    while (query.fetch()) {
        finishDate.storage().assign(query.date.storage());
        if (query.type.is(CHOICE(PreEventType, cancelled)))
            status.setItem(CHOICE(PreEnrolmentStatus, cancelled));
        else if (query.type.is(CHOICE(PreEventType, finished)))
            status.setItem(CHOICE(PreEnrolmentStatus, finished));
        else
            recordclasses::unhandledEventType(__LINE__);
    }
    // True even when no event was fetched: started with no finish date is a result in itself,
    // whereas a placement without events keeps its old dates.
    return true;
}
