// The event queries of the derived-value rules: each reads, over the events of one row, only the
// columns its rule replays, oldest first (by date, then by identity), so that events of the same
// day replay in the order they were made. A rule builds its query afresh for each run and sets
// its conditions (the target row and the rule's event types) itself; the query's one sort is its
// first.
#pragma once

#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"

// The events of an enrolment that set its status, dates, trainer and archive box.
class EnrolmentAffectQuery : public fabrication::Query {
public:
    EnrolmentAffectQuery();
    ~EnrolmentAffectQuery() override;

    ArchiveBoxRefer archiveBox;
    TrainerRefer assignTrainer;
    CancellationReasonRefer cancellationReason;
    fabrication::ChoiceValue completionType;
    fabrication::DateValue date;
    fabrication::ReferValue enrolment;
    fabrication::DateValue proposedCommencementDate;
    fabrication::DateValue proposedCompletionDate;
    TrainerRefer trainer;
    fabrication::ChoiceValue type;

    fabrication::Sort byDate;

private:
    fabrication::SortBy _date;
};

// The placement events of a work placement.
class PlacementAffectQuery : public fabrication::Query {
public:
    PlacementAffectQuery();
    ~PlacementAffectQuery() override;

    fabrication::DateValue date;
    fabrication::ReferValue placement;
    fabrication::ChoiceValue type;

    fabrication::Sort byDate;

private:
    fabrication::SortBy _date;
};

// The cancellations and finishes of a pre-enrolment.
class PreEnrolmentAffectQuery : public fabrication::Query {
public:
    PreEnrolmentAffectQuery();
    ~PreEnrolmentAffectQuery() override;

    fabrication::DateValue date;
    fabrication::ReferValue enrolment;
    fabrication::ChoiceValue type;

    fabrication::Sort byDate;

private:
    fabrication::SortBy _date;
};

// The unit-of-study rows of a unit-of-study enrolment, each with its event's date and type read
// through the event's join.
class UnitOfStudyEnrolmentAffectQuery : public fabrication::Query {
public:
    UnitOfStudyEnrolmentAffectQuery();
    ~UnitOfStudyEnrolmentAffectQuery() override;

    fabrication::DateValue censusDate;
    fabrication::ReferValue event;
    // Event.date and Event.type, held inside event.
    fabrication::DateValue date;
    fabrication::ChoiceValue type;
    fabrication::ChoiceValue mark;
    fabrication::DateValue proposedEndDate;
    fabrication::DateValue proposedStartDate;
    fabrication::ReferValue unitOfStudyEnrolment;

    fabrication::Sort byDate;

private:
    fabrication::SortBy _date;
};
