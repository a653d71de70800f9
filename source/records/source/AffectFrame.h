// What every derived-value rule does around its own steps: it runs only for the event types it
// replays, and then reads all the events of its target row of those types, oldest first, inside
// the saving transaction, so that it sees what that transaction has written and nothing else
// decides the result. The target is loaded on the transaction's command without a lock: the
// update's row-version check refuses a save that raced another one on the same row.
#pragma once

#include <initializer_list>
#include <vector>

#include "core/comException.h"
#include "odbc/odbcTransaction.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "records/RecordExtend.h"
#include "records/ReferValue.h"

namespace recordclasses {

// The event types a rule replays; an event of any other type leaves its target alone.
class AffectTriggers {
public:
    AffectTriggers(std::initializer_list<framework::ModelOfChoiceItem*> items) : _items(items.begin(), items.end()) {}

    bool include(const fabrication::ChoiceValue& type) const
    {
        return type.isOneOfArray(_items.data(), int(_items.size()));
    }
    // The target's reference finds its few events; the types only sort them out. Were the type
    // test able to lead, PostgreSQL would start from the type's index whenever its statistics
    // hold few events of these types (analyzed before the first of them was entered), and every
    // save would walk all such events saved so far.
    void restrict(fabrication::Query& query, fabrication::ChoiceValue& type) const
    {
        query.addChoiceFilterInArray(type, _items.data(), int(_items.size()));
    }

private:
    std::vector<const framework::ModelOfChoiceItem*> _items;
};

// Whether the rule runs for the event being saved or removed: an event of its types that refers
// to a row. An event without one (a placement-less event) has no row to recompute: nothing is
// read, and the blank target is never written back, which would insert it.
inline bool affectRuns(const AffectTriggers& triggers, const fabrication::ChoiceValue& type,
                       const fabrication::RecordAffect_& affect)
{
    return triggers.include(type) && !affect.refer().isNull();
}

// Selects the target's events of the rule's types in the query's order, after the target has
// been loaded.
inline void selectTargetEvents(fabrication::RecordAffect_& affect, fabrication::Query& query,
                               fabrication::ReferValue& target, fabrication::ChoiceValue& type,
                               const AffectTriggers& triggers, odbc::Transaction& transaction)
{
    query.Where::clear();
    query.addReferEquals(target, affect.identity());
    triggers.restrict(query, type);
    // Once for every row a save writes: planned once a connection.
    query.selectRepeatedInTransaction(transaction);
}

// A fetched event of a type the rule does not replay: the query selects none, so this is a
// fault of the rule's own.
[[noreturn]] inline void unhandledEventType(int line) { throw e::ShouldNotGetHere("CompiledLocal", line); }

}  // namespace recordclasses
