// The awards an enrolment earned but never had recorded: a certificate, a statement of attainment
// (for a completed enrolment, or for a cancelled or unsuccessful one that passed a module) or a
// statement of participation. The rules are kept once, here: the console's deferral commands
// give each such enrolment an "Award Deferred" event, and the home page's audit checks count and
// list the same enrolments, but for a completed enrolment whose only statement of attainment is
// an interim one, which the check lists and the deferral leaves alone.
//
// MissingAwardRules are the sub-queries and conditions of the rules inside an enrolment query that
// the caller owns (a member of it, built after the status and level values it is given): a
// check's query holds one and asks it for the conditions of a kind. MissingAwardQuery is the
// deferral commands' query. A query and its rules are used on one thread at a time.
#pragma once

#include <cstdint>

#include "core/comString.h"

#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ReverseValue.h"
#include "records/ScalarValues.h"
#include "records/SubQueryValue.h"

namespace com {
class Progress;
}

namespace odbc {
class Database;
}

// The award a command or check looks for, as the console numbers its commands.
enum MissingKind : int {
    // A statement of attainment for an enrolment cancelled or completed unsuccessfully that has a
    // successfully assessed module.
    MissingCancelledStatement = 0,
    MissingCertificate = 1,
    // A statement of attainment for a completed enrolment in a course of level 991 or 992.
    MissingStatement = 2,
    // A statement of participation for a completed enrolment in a course of level 912.
    MissingParticipation = 3,
};

// The award a completed enrolment earns by its course's level of education. The levels are kept
// once, here, for these rules and for the award that closes a course template's events.
namespace awardlevels {
inline constexpr const char* participation = "912";
inline constexpr const char* diploma = "991";
inline constexpr const char* advancedDiploma = "992";
inline constexpr const char* none = "999";
}  // namespace awardlevels

enum class LevelAward { Certificate, StatementOfAttainment, StatementOfParticipation, None };

// Any level but the four named ones earns a certificate.
LevelAward awardForLevel(const com::String& level);

class MissingAwardRules {
public:
    // The status and the course's level of education are values of the query (the level read
    // through its course reference).
    MissingAwardRules(fabrication::Query& enrolments, fabrication::ChoiceValue& status,
                      fabrication::ClassificationValue& levelOfEducation);

    // What an interim statement of attainment is to a completed enrolment that earns a statement
    // (MissingStatement): the home page's check lists it as not issued, while the console's
    // deferral leaves it alone as an enrolment that has its statement event.
    enum class CompletedInterim { NoAward, Award };

    // Clears the conditions of the query and of both sub-queries, then puts in those of the kind:
    // the enrolment's status and its course's level (a course without a level matches no kind),
    // no award of the kind among its events, and no "Award Deferred" event. An interim statement
    // of attainment is no award to a cancelled or unsuccessful enrolment, nor, as the interim
    // says, to a completed one: there a statement event counts when it has no statement row or
    // its row is not interim.
    void where(MissingKind kind, CompletedInterim interim = CompletedInterim::NoAward);

    // The module enrolments of the enrolment, with their status and their mark's success.
    struct Modules : fabrication::SubQuery {
        explicit Modules(fabrication::Query& enrolments);
        fabrication::ChoiceValue status;
        fabrication::ReferValue mark;
        fabrication::BooleanValue isSuccess;
    };
    // The events of the enrolment, with their type and the statement of attainment row of each.
    struct Events : fabrication::SubQuery {
        explicit Events(fabrication::Query& enrolments);
        fabrication::ChoiceValue type;
        fabrication::ReverseValue statement;
        fabrication::BooleanValue isInterim;
    };

    Modules modules;
    Events events;

private:
    fabrication::Query& _enrolments;
    fabrication::ChoiceValue& _status;
    fabrication::ClassificationValue& _level;
};

// The enrolments the deferral commands handle, with the values an "Award Deferred" event takes
// from them.
class MissingAwardQuery : public fabrication::Query {
public:
    MissingAwardQuery();
    ~MissingAwardQuery() override;

    fabrication::DateValue completionDate;
    fabrication::ReferValue course;
    fabrication::ClassificationValue levelOfEducation;
    fabrication::DateValue enrolmentDate;
    fabrication::ReferValue reportTo;
    fabrication::ChoiceValue status;
    fabrication::ReferValue student;
    fabrication::ReferValue trainer;
    MissingAwardRules rules;
};

// Gives every enrolment the kind finds an "Award Deferred" event dated its completion date (a
// completed enrolment with an interim statement alone is not found: CompletedInterim::Award), each
// saved and committed on its own on one alter command of the database, so that a failure or a stop
// keeps the events already written and a later run goes on with the rest. The progress counts
// the enrolments as items of one step; a stop request ends the run at the next enrolment with
// e::ThreadTerminated. Answers how many enrolments the kind found when the run began.
std::int32_t deferMissingAwards(MissingKind kind, odbc::Database* database, com::Progress* progress);
