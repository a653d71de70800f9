/*
 * Binds the columns the module enrolment rule replays: rows of ModuleEvent with the event and mark
 * they refer to. The rule hands this one object to every step, fetch after fetch.
 */
#include "recordclasses/ModuleEnrolmentAffectQuery.h"

#include "definition/schemaHandles.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"

using namespace schema::column;

// The event's assignTrainer yields to the row's own, which the rule tests first.
ModuleEnrolmentAffectQuery::Event::Event(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column), assignTrainer(*this, Event_assignTrainer), date(*this, Event_date),
      proposedCommencementDate(*this, Event_proposedCommencementDate), trainer(*this, Event_trainer),
      type(*this, Event_type)
{}

ModuleEnrolmentAffectQuery::Event::~Event() = default;

// Only the type is bound here; the rule uses it to tell a final assessment from others, and keeps
// the mark itself by identity.
ModuleEnrolmentAffectQuery::Mark::Mark(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column), type(*this, Mark_type)
{}

ModuleEnrolmentAffectQuery::Mark::~Mark() = default;

// byDateTerm uses byDate and event.date, so the class must declare byDate and event before it:
// declaration order decides construction, not this list. Date order matters to the replay:
// withdrawn with hours, then trained, ends as training; the reverse ends as withdrawn.
ModuleEnrolmentAffectQuery::ModuleEnrolmentAffectQuery()
    : Query(schema::table::ModuleEvent), assignTrainer(*this, ModuleEvent_assignTrainer),
      attendedHours(*this, ModuleEvent_attendedHours), event(*this, ModuleEvent_event), mark(*this, ModuleEvent_mark),
      moduleEnrolment(*this, ModuleEvent_moduleEnrolment), proposedEndCount(*this, ModuleEvent_proposedEndCount),
      proposedEndDate(*this, ModuleEvent_proposedEndDate), proposedEndType(*this, ModuleEvent_proposedEndType),
      proposedStartCount(*this, ModuleEvent_proposedStartCount),
      proposedStartDate(*this, ModuleEvent_proposedStartDate), proposedStartType(*this, ModuleEvent_proposedStartType),
      type(*this, ModuleEvent_type), unitOfStudyEnrolment(*this, ModuleEvent_unitOfStudyEnrolment),
      byDate(*this, fabrication::Sort::Identity), byDateTerm(byDate, event.date)
{}

ModuleEnrolmentAffectQuery::~ModuleEnrolmentAffectQuery() = default;
