// The module rows of one module enrolment as its rule replays them: each row with the columns of
// its event and of its mark that the rule reads, read through those references' joins, oldest
// event first and rows of the same date in the order of their identities. A rule makes one for
// each run and drops it at the end of the run.
#pragma once

#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"

class ModuleEnrolmentAffectQuery : public fabrication::Query {
public:
    // The event a module row belongs to, with what the rule reads of it.
    class Event : public fabrication::ReferValue {
    public:
        Event(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
        ~Event() override;

        TrainerRefer assignTrainer;
        fabrication::DateValue date;
        fabrication::DateValue proposedCommencementDate;
        TrainerRefer trainer;
        fabrication::ChoiceValue type;
    };

    // The mark of an assessed row, with its type.
    class Mark : public fabrication::ReferValue {
    public:
        Mark(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
        ~Mark() override;

        fabrication::ChoiceValue type;
    };

    ModuleEnrolmentAffectQuery();
    ~ModuleEnrolmentAffectQuery() override;

    TrainerRefer assignTrainer;
    fabrication::NumberValue attendedHours;
    Event event;
    Mark mark;
    fabrication::ReferValue moduleEnrolment;
    fabrication::NumberValue proposedEndCount;
    fabrication::DateValue proposedEndDate;
    fabrication::ChoiceValue proposedEndType;
    fabrication::NumberValue proposedStartCount;
    fabrication::DateValue proposedStartDate;
    fabrication::ChoiceValue proposedStartType;
    fabrication::ChoiceValue type;
    fabrication::ReferValue unitOfStudyEnrolment;
    fabrication::Sort byDate;
    fabrication::SortBy byDateTerm;
};
