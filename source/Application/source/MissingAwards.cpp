/*
 * Finds enrolments that are due an award document but have no event recording it, and writes an
 * "Award Deferred" event for each. MissingAwardRules puts the conditions of one MissingKind on an
 * enrolment query, with the help of two subqueries, one over module enrolments and one over
 * events. MissingAwardQuery is such a query and lends its own status and level columns to the
 * rules. deferMissingAwards calls where first, then counts, then selects, and saves one event per
 * fetched row. Since where leaves out enrolments that already have a deferred event, a repeated
 * run passes over those done before.
 */
#include "Application/MissingAwards.h"

#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/alter/EventAlter.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "system/comProgress.h"

// The subquery is tied to the outer enrolment through its own enrolment column. isSuccess is a
// column of the mark and not of the module enrolment, so it is built on &mark instead of *this.
MissingAwardRules::Modules::Modules(fabrication::Query& enrolments)
    : SubQuery(enrolments, schema::column::ModuleEnrolment_enrolment),
      status(*this, schema::column::ModuleEnrolment_status), mark(*this, schema::column::ModuleEnrolment_mark),
      isSuccess(&mark, schema::column::Mark_isSuccess)
{}

// isInterim is reached through the event's statement of attainment, in the same way as isSuccess
// is reached through the mark.
MissingAwardRules::Events::Events(fabrication::Query& enrolments)
    : SubQuery(enrolments, schema::column::Event_enrolment), type(*this, schema::column::Event_type),
      statement(*this, schema::column::StatementOfAttainment_event),
      isInterim(&statement, schema::column::StatementOfAttainment_isInterim)
{}

// The rules work on the caller's own query and columns, so these must live as long as the rules
// do.
MissingAwardRules::MissingAwardRules(fabrication::Query& enrolments, fabrication::ChoiceValue& status,
                                     fabrication::ClassificationValue& levelOfEducation)
    : modules(enrolments), events(enrolments), _enrolments(enrolments), _status(status), _level(levelOfEducation)
{}

// Splits the levels just as where does for successful completions: both diploma levels earn a
// statement, participation its own statement, none nothing. Any other text, an empty or unknown
// one too, falls through to Certificate. A new level without a certificate therefore has to be
// named here and in the lists of where.
LevelAward awardForLevel(const com::String& level)
{
    if (level.equalsText(awardlevels::diploma) || level.equalsText(awardlevels::advancedDiploma))
        return LevelAward::StatementOfAttainment;
    if (level.equalsText(awardlevels::participation))
        return LevelAward::StatementOfParticipation;
    if (level.equalsText(awardlevels::none))
        return LevelAward::None;
    return LevelAward::Certificate;
}

void MissingAwardRules::where(MissingKind kind, CompletedInterim interim)
{
    // Clearing all three lets one object serve several calls with different kinds. It also drops
    // what the caller put on the enrolment query earlier, so further conditions have to be added
    // after this call.
    _enrolments.clear();
    modules.clear();
    events.clear();
    const com::String participation(awardlevels::participation), diploma(awardlevels::diploma),
        advancedDiploma(awardlevels::advancedDiploma), none(awardlevels::none);
    // Set by the cases that need the events subquery, which is then built once below the switch.
    bool statement = false;
    switch (kind) {
    case MissingCancelledStatement:
        _enrolments.addChoiceIn2(_status, CHOICE(EnrolmentStatus, cancelled),
                                 CHOICE(EnrolmentStatus, completedUnsuccessfully));
        _enrolments.addClassificationNotIn2(_level, participation, none);
        // An enrolment that ended without success still earns a statement for what was passed, so
        // at least one assessed module with a successful mark must exist. The interim argument
        // plays no part in this case.
        modules.addChoiceEquals(modules.status, CHOICE(ModuleEnrolmentStatus, assessed));
        modules.addBooleanEquals(modules.isSuccess, true);
        _enrolments.addSubQueryExists(modules);
        statement = true;
        break;
    case MissingCertificate:
        _enrolments.addChoiceEquals(_status, CHOICE(EnrolmentStatus, completedSuccessfully));
        // The certificate levels are whatever remains once the four others are taken out, which
        // matches the fall-through of awardForLevel.
        _enrolments.addClassificationNotIn4(_level, participation, diploma, advancedDiploma, none);
        _enrolments.addNotExistsChoiceEquals(schema::column::Event_enrolment, schema::column::Event_type,
                                             CHOICE(EventType, certificate));
        break;
    case MissingStatement:
        _enrolments.addChoiceEquals(_status, CHOICE(EnrolmentStatus, completedSuccessfully));
        _enrolments.addClassificationIn2(_level, diploma, advancedDiploma);
        // With Award, any statement event counts as issued, an interim one too. Otherwise only a
        // statement that is not interim counts: an enrolment whose sole statement is interim is
        // left out under Award but selected here.
        if (interim == CompletedInterim::Award)
            _enrolments.addNotExistsChoiceEquals(schema::column::Event_enrolment, schema::column::Event_type,
                                                 CHOICE(EventType, statementOfAttainment));
        else
            statement = true;
        break;
    case MissingParticipation:
        _enrolments.addChoiceEquals(_status, CHOICE(EnrolmentStatus, completedSuccessfully));
        _enrolments.addClassificationEquals(_level, participation);
        _enrolments.addNotExistsChoiceEquals(schema::column::Event_enrolment, schema::column::Event_type,
                                             CHOICE(EventType, statementOfParticipation));
        break;
    default: throw e::OutOfBounds(com::String("MissingAwardRules::where"));
    }
    if (statement) {
        // An interim statement is issued on the way to the award and does not stand for it.
        events.addChoiceEquals(events.type, CHOICE(EventType, statementOfAttainment));
        // The group accepts a null flag as well as false, so an event whose interim flag was never
        // filled in counts as a final statement.
        events.open(false);
        events.addNull(events.isInterim);
        events.addBooleanEquals(events.isInterim, false);
        events.close();
        _enrolments.addSubQueryNotExists(events);
    }
    // Applies to every kind. It is also what makes deferMissingAwards repeatable, as the event
    // written there takes the enrolment out of the next selection.
    _enrolments.addNotExistsChoiceEquals(schema::column::Event_enrolment, schema::column::Event_type,
                                         CHOICE(EventType, awardDeferred));
}

MissingAwardQuery::MissingAwardQuery()
    : Query(schema::table::Enrolment), completionDate(*this, schema::column::Enrolment_completionDate),
      course(*this, schema::column::Enrolment_course),
      levelOfEducation(&course, schema::column::Course_levelOfEducation),
      enrolmentDate(*this, schema::column::Enrolment_enrolmentDate),
      reportTo(*this, schema::column::Enrolment_reportTo), status(*this, schema::column::Enrolment_status),
      student(*this, schema::column::Enrolment_student), trainer(*this, schema::column::Enrolment_trainer),
      rules(*this, status, levelOfEducation)
{}

MissingAwardQuery::~MissingAwardQuery() = default;

namespace {

struct Wording {
    const char* comment;
    const char* subject;
};

// Both statement kinds share one wording because they concern the same document. A kind outside
// the enumeration, possible after a cast from a number, reaches the throw at the end.
Wording wordingOf(MissingKind kind)
{
    switch (kind) {
    case MissingCancelledStatement:
    case MissingStatement:
        return {"This event states eligibility to receive a Statement of Attainment, records have not been checked "
                "to confirm that it was issued.",
                "Was a Statement of Attainment issued?"};
    case MissingCertificate:
        return {"This event states eligibility to receive a Certificate, records have not been checked to confirm "
                "that it was issued.",
                "Was a Certificate issued?"};
    case MissingParticipation:
        return {"This event states eligibility to receive a Statement of Participation, records have not been "
                "checked to confirm that it was issued.",
                "Was a Statement of Participation issued?"};
    }
    throw e::OutOfBounds(com::String("deferMissingAwards"));
}

}  // namespace

// Both pointers must be set. The result is the number counted before the first event is written.
std::int32_t deferMissingAwards(MissingKind kind, odbc::Database* database, com::Progress* progress)
{
    COM_ASSERT(database);
    com::AutoreleaseScope scope;
    // Looked up before any database work, so an unknown kind throws with nothing read or written.
    const Wording wording = wordingOf(kind);
    // The enrolments are read on a query command while the events go in on an alter command of
    // the whole run, a run's.
    odbc::Command* reading = database->queryCommand();
    odbc::Command* writing = database->alterCommandForRun();
    MissingAwardQuery query;
    query.rules.where(kind, MissingAwardRules::CompletedInterim::Award);
    // The count is a query of its own, run ahead of the select because the progress needs its
    // total before the first row.
    const std::int32_t found = query.countOn(reading);
    com::Progress* enrolments = progress->nextStepOfItems(com::String("Enrolment"), found);
    query.selectOn(reading);
    // Declared after query and so destroyed before it, also when the loop is left by an exception.
    fabrication::QueryClosing closing(query);
    EventAlter event;
    while (query.fetch()) {
        // A pool per row releases the temporaries of each pass, so memory does not grow with the
        // number of enrolments.
        com::AutoreleaseScope row;
        enrolments->nextItem();
        // The event is dated with the completion, which an ended enrolment normally has; one
        // without it (an import's) stops the run with its name rather than a refused insert.
        if (query.completionDate.isNull())
            throw e::Failure(com::String::formatted(
                "The enrolment #%d has no completion date: no \"Award Deferred\" event was written for it.",
                query.identity()));
        // One EventAlter serves all rows and is reset before the next values go in.
        event.reset();
        event.type.setItem(CHOICE(EventType, awardDeferred));
        event.date.assign(query.completionDate);
        event.enrolment.storeIdentity(query.identity());
        event.comment.storage().set(wording.comment);
        event.subject.set(wording.subject);
        // Each event is committed alone. If the third of five enrolments has no completion date,
        // the first two events stay, and the next run selects the remaining three.
        odbc::Transaction transaction(writing);
        event.save(transaction);
        transaction.commit();
    }
    return found;
}
