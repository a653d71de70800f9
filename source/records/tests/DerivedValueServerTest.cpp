// The derived-value rules of enrolments, placements, pre-enrolments and unit-of-study enrolments
// on real MariaDB and PostgreSQL servers. Each case saves dated events one by one through the
// event records, reads the target row back through the server's own client, then removes events
// in another order. Random runs hold the rules to plain SQL over the same event rows; the rest
// shows what a rule leaves alone, what a concurrent change does, and the four queries' texts as
// SQL Server and Firebird receive them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <mutex>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "EnrolmentWorld.h"
#include "OdbcServerFixture.h"
#include "RecordClassesTestSupport.h"
#include "RecordServerSupport.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcException.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/AffectQueries.h"
#include "recordclasses/alter/EventAlter.h"
#include "recordclasses/alter/PreEventAlter.h"
#include "schema/ModelOfChoiceItem.h"

namespace {

using namespace recordclassestest;

// A date read back: its day of March 2024, 0 for null, 1900 for 1 January 1900, -1 otherwise.
int dayOf(const std::string& date)
{
    // The server's client gives a null as an empty text, and oneRow() pads the fields it leaves
    // out the same way, so both read as 0 here.
    if (date.empty())
        return 0;
    // Tested before the March prefix because it has a code of its own: the unit-of-study cases
    // expect 1900 where no event gives a start day.
    if (date == "1900-01-01")
        return 1900;
    // rfind() with position 0 looks only at the start of the text, so this is a prefix test.
    // "2024-03-09" gives the two characters "09" from position 8, which std::stoi reads in base
    // ten as 9.
    if (date.rfind("2024-03-", 0) == 0)
        return std::stoi(date.substr(8, 2));
    // No case expects -1, so a date outside March 2024, such as the 2001-01-01 that new placements
    // start with, fails the comparison instead of passing for a null.
    return -1;
}

std::string id(int identity) { return std::to_string(identity); }

// An event of a case: its type, its day of March 2024 and what it names (1 or 2: the test's
// first or second trainer, box or reason; days for dates; 0 for nothing).
struct Ev {
    // The choice item's name as choose() takes it, not its number.
    const char* type;
    int day;
    int trainer = 0;
    // Goes to the event's assignTrainer, while trainer above goes to its trainer. The two weigh
    // differently in the rule: an assigned trainer replaces the one that a training event filled
    // in.
    int assign = 0;
    int box = 0;
    int start = 0;
    // Stored as the proposed completion date whatever the event's type. On a suspension the
    // enrolment shows the same day as its resume date: a suspendEnrolment with end 15 is expected
    // back as resume 15, with end 0.
    int end = 0;
    int reason = 0;
    // The item number of the completion type, not a day. 0 leaves the field unset.
    int completion = 0;
};

// The derived columns of an enrolment, with the trainer, box and reason as the test numbers them.
struct EnrolmentState {
    // The status item's name, read through a join. It is empty when the enrolment has no status.
    std::string status;
    // Days are coded as dayOf() gives them, and 0 stands for null in all of these.
    // enrolmentState() fills the struct by position, so the order of the members here must stay
    // that of its list.
    int commencement = 0, completion = 0, recent = 0, trainer = 0, box = 0, suspended = 0, resume = 0, start = 0,
        end = 0, reason = 0, completionType = 0;
    // Compares the members one by one, so a case that leaves a member out of its initialiser still
    // demands 0 or an empty text there. That is how the cases notice a column which a rule should
    // have left alone.
    bool operator==(const EnrolmentState&) const = default;
};

// GoogleTest finds this operator through the argument's namespace and prints both states with it
// when EXPECT_EQ fails. Without it the message would show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const EnrolmentState& s)
{
    return out << s.status << " commencement " << s.commencement << " completion " << s.completion << " recent "
               << s.recent << " trainer " << s.trainer << " box " << s.box << " suspended " << s.suspended << " resume "
               << s.resume << " start " << s.start << " end " << s.end << " reason " << s.reason << " completionType "
               << s.completionType;
}

// The helpers named new... and makeCast() only queue rows, so a test calls flush() before it saves
// events that refer to them. saveEvent() and removeEvent() go through the records and so set the
// rules off. The state is read by the server's own client, on another connection, which sees
// committed rows only.
class DerivedValueServer : public EnrolmentWorldTest {
protected:
    // The pending rows go in while they fit the client's command line.
    void flushSome()
    {
        // The test comes after a target's rows have been queued, so the limit can be passed by
        // what one target added. Rows below the limit stay queued, which is why the random runs
        // still call flush() after their loops.
        if (pending.size() > 60000)
            flush();
    }

    // MariaDB numbers a saved row after the highest identity of its table, which may be one the
    // tests' own counter has not given yet: the counter moves past them for the tests after.
    void TearDown() override
    {
        // Without a database there is no table to ask for its highest identity.
        if (!database)
            return;
        // The tests here both insert rows into these two tables under numbers from newIdentity()
        // and save rows into them through records, which the server numbers. The two sources could
        // otherwise give the same identity twice.
        for (const char* table : {"Event", "PreEvent"}) {
            std::string highest = oneRow("max([_identity]) from [" + std::string(table) + "]", 1).at(0);
            // Each turn takes one number and the loop ends with the first that reaches the
            // highest. With 1000500 as the highest and 1000497 as the last number given, it takes
            // 1000498, 1000499 and 1000500, and the next test starts at 1000501. An empty table
            // has a null maximum, which reads as an empty text and skips the loop.
            while (!highest.empty() && newIdentity() < std::stoi(highest)) {
            }
        }
    }

    // The rows the events name: two trainers, two archive boxes, two cancellation reasons.
    struct Cast {
        // Three places for two rows: index 0 stays unused, so that the 1 or 2 of a case indexes
        // the arrays directly and 0 can mean that nothing is named.
        int trainers[3] = {}, boxes[3] = {}, reasons[3] = {};
    };

    // Queues the rows and returns their identities at once. They are on the server only after a
    // flush, but the identities can already be written into other queued rows.
    Cast makeCast()
    {
        Cast cast;
        for (int at : {1, 2}) {
            int person = newIdentity();
            cast.trainers[at] = newIdentity();
            cast.boxes[at] = newIdentity();
            cast.reasons[at] = newIdentity();
            // The person is queued before the trainer that refers to it. The identities within the
            // surname, the box number and the reason's name keep the rows of several calls apart.
            insert("Person", person, {{"givenName", "'Tia'"}, {"surname", "'Trainer" + id(person) + "'"}});
            insert("Trainer", cast.trainers[at], {{"person", id(person)}});
            insert("ArchiveBox", cast.boxes[at], {{"name", "'Box'"}, {"number", "'B" + id(cast.boxes[at]) + "'"}});
            insert("CancellationReason", cast.reasons[at], {{"name", "'Reason " + id(cast.reasons[at]) + "'"}});
        }
        return cast;
    }

    // A day of its own for a row of the identity (an SQL literal), for the keys that hold a day.
    static std::string keyDay(int identity)
    {
        // Counts in months of 28 days and years of 336 (12 times 28), so each day exists in every
        // month, February too, and different identities give different dates. Identity 1000500
        // gives n = 500: year 1900 + 1, month 1 + 17 % 12 = 6, day 1 + 24 = 25, thus '1901-06-25'.
        // The identity must be at least 1000000, or the parts of the date go out of range.
        int n = identity - 1000000;
        char date[32];
        std::snprintf(date, sizeof date, "'%04d-%02d-%02d'", 1900 + n / 336, 1 + n / 28 % 12, 1 + n % 28);
        return date;
    }

    // One more enrolment of the world's student in its course, on a day of its own; pending.
    int newEnrolment(const World& w)
    {
        // The day made from the identity lets many enrolments of one student in one course stand
        // side by side. The tests give each case an enrolment of its own, so that its events are
        // the only ones the rule replays for it.
        int identity = newIdentity();
        insertEnrolment(w, identity, keyDay(identity), "'d-" + id(identity) + "'");
        return identity;
    }

    // A placement of the world's enrolment with an employer of its own, so that its derived
    // commencement never meets another's under their key; pending.
    int newPlacement(const World& w)
    {
        // The commencement of 2001-01-01 is only a start value. dayOf() turns it into -1, so a
        // placement whose dates the rule never wrote cannot match an expected day.
        int identity = newIdentity();
        insert("Placement", identity,
               {{"enrolment", id(w.enrolment)}, {"at", id(newIdentity())}, {"commencementDate", "'2001-01-01'"}});
        return identity;
    }

    int newPreEnrolment(const World& w)
    {
        // Student, course, brand and the row it reports to are the world's for all pre-enrolments;
        // the start date made from the identity is what tells them apart.
        int identity = newIdentity();
        insert("PreEnrolment", identity,
               {{"student", id(w.student)},
                {"course", id(w.course)},
                {"brand", id(w.brand)},
                {"reportTo", id(w.reportTo)},
                {"startDate", keyDay(identity)}});
        return identity;
    }

    int newUnitOfStudyEnrolment(const World& w)
    {
        // Each row gets a unit of its own, so several can hang on the world's one enrolment. The
        // date of 2001-01-01 is a start value that no case expects: with no start day given, the
        // rule is expected to leave 1 January 1900.
        int identity = newIdentity(), unit = newIdentity();
        insert("UnitOfStudy", unit, {{"identifier", "'U" + id(unit) + "'"}});
        insert("UnitOfStudyEnrolment", identity,
               {{"enrolment", id(w.enrolment)}, {"unitOfStudy", id(unit)}, {"unitOfStudyDate", "'2001-01-01'"}});
        return identity;
    }

    // Fills the event as the case gives it.
    void describe(EventAlter& event, const Ev& ev, const Cast& cast)
    {
        // A 0 in the case leaves the field untouched, hence null in a new event. The cases rely on
        // this: a later plan must keep the dates it does not set, while an archive box event
        // without a box must empty the enrolment's box.
        choose(event.type, ev.type);
        day(event.date, 2024, 3, ev.day);
        if (ev.trainer)
            event.trainer.storeIdentity(cast.trainers[ev.trainer]);
        if (ev.assign)
            event.assignTrainer.storeIdentity(cast.trainers[ev.assign]);
        if (ev.box)
            event.archiveBox.storeIdentity(cast.boxes[ev.box]);
        if (ev.reason)
            event.cancellationReason.storeIdentity(cast.reasons[ev.reason]);
        if (ev.start)
            day(event.proposedCommencementDate, 2024, 3, ev.start);
        if (ev.end)
            day(event.proposedCompletionDate, 2024, 3, ev.end);
        if (ev.completion)
            event.completionType.setItemNumber(ev.completion);
        // Comes last, when the values the case gives are already in the event.
        completeRequired(event);
    }

    // Saves one event and returns its identity, which removeEvent() needs later. The rule runs
    // inside save(), so the enrolment or placement can be read as soon as this returns. A
    // placement of 0 saves the event without one.
    int saveEvent(int enrolment, const Ev& ev, const Cast& cast, int placement = 0)
    {
        // Each save's connection goes back to the database's pool with its scope.
        com::AutoreleaseScope scope;
        EventAlter event;
        event.enrolment.storeIdentity(enrolment);
        if (placement)
            event.placement.storeIdentity(placement);
        describe(event, ev, cast);
        save(event);
        return event.identity();
    }

    // Loads the event, with its rows, and removes it in a transaction of its own.
    template <class Alter = EventAlter>
    void removeEvent(int identity)
    {
        // The record is loaded first because remove() works on a loaded record, and the target it
        // names is what the rule recomputes. The commit is needed: a transaction that leaves its
        // scope without one is rolled back, as RemovingAnEventRecomputesWithinItsTransaction
        // relies on.
        com::AutoreleaseScope scope;
        Alter event;
        event.loadUsing(database->queryCommand(), identity);
        odbc::Transaction transaction(database->alterCommand());
        event.remove(transaction);
        transaction.commit();
    }

    // The one row a select gives, its fields given by count: the server's client leaves out
    // trailing nulls (PostgreSQL), so a constant leads the row and the rest are padded.
    std::vector<std::string> oneRow(const std::string& fieldsAndFrom, size_t count)
    {
        // The argument is the field list with its from clause and without the word select. If both
        // of two fields are null, the client may give just "row": the first field is dropped and
        // resize() puts two empty texts in its place.
        auto r = rows(clientSql("select 'row', " + fieldsAndFrom));
        EXPECT_EQ(1u, r.size()) << fieldsAndFrom;
        // EXPECT_EQ does not end the method, so the wrong number of rows is handled here. The
        // placeholders keep the promised count, so callers can still index the fields.
        if (r.size() != 1)
            return std::vector<std::string>(count, "(no row)");
        std::vector<std::string> f(r[0].begin() + 1, r[0].end());
        f.resize(count);
        return f;
    }

    // Reads the twelve derived columns in one select. The left join keeps the row when the status
    // is null; an inner join would lose the enrolment altogether.
    EnrolmentState enrolmentState(int enrolment, const Cast& cast)
    {
        const std::vector<std::string> f = oneRow(
            "s.[name], e.[commencementDate], e.[completionDate], e.[recentDate], e.[trainer], e.[archiveBox], "
            "e.[suspendedDate], e.[proposedResumeDate], e.[proposedCommencementDate], e.[proposedCompletionDate], "
            "e.[cancellationReason], e.[completionType] from [Enrolment] e left join [EnrolmentStatus] s on "
            "s.[_identity] = e.[status] where e.[_identity] = " +
                id(enrolment),
            12);
        // Turns an identity back into the 1 or 2 that the cases use. Null gives 0, and a row that
        // is not of this cast gives -1, which no case expects, so a wrong reference shows as a
        // difference.
        auto index = [](const int(&known)[3], const std::string& value) {
            for (int at : {1, 2})
                if (value == id(known[at]))
                    return at;
            return value.empty() ? 0 : -1;
        };
        // Filled by position: the select list, these indexes and the members of EnrolmentState
        // share one order. A column added to one of them must go into the other two at the same
        // place, and the count of 12 must follow.
        return {f[0],
                dayOf(f[1]),
                dayOf(f[2]),
                dayOf(f[3]),
                index(cast.trainers, f[4]),
                index(cast.boxes, f[5]),
                dayOf(f[6]),
                dayOf(f[7]),
                dayOf(f[8]),
                dayOf(f[9]),
                index(cast.reasons, f[10]),
                f[11].empty() ? 0 : std::stoi(f[11])};
    }

    // The name of a choice's item that a column holds, through the choice's own table; "-" for none.
    std::string itemName(const std::string& table, const std::string& column, const std::string& choice, int identity)
    {
        // The choice tables hold the item names, so the expected texts need no item numbers. The
        // left join gives a null name when the column is null, which becomes "-".
        std::string name = oneRow("c.[name] from [" + table + "] t left join [" + choice +
                                      "] c on c.[_identity] = t.[" + column + "] where t.[_identity] = " + id(identity),
                                  1)
                               .at(0);
        return name.empty() ? "-" : name;
    }

    std::vector<std::string> columns(const std::string& table, const std::string& names, int identity)
    {
        // The number of fields is taken from the commas: "[commencementDate], [completionDate]"
        // has one and gives 2. The names must therefore be plain columns, since a function call
        // with a comma in it would be counted as two.
        return oneRow(names + " from [" + table + "] where [_identity] = " + id(identity),
                      size_t(std::count(names.begin(), names.end(), ',') + 1));
    }
};

// A case of the enrolment rule: its events saved in order, the enrolment then; the events of
// removeFirst removed in that order, the enrolment then; then the others, last to first, which
// leaves it as a new enrolment.
struct EnrolmentCase {
    const char* name;
    std::vector<Ev> events;
    EnrolmentState want;
    // Positions in events, counted from 0, not days or identities. They are removed in the order
    // written here.
    std::vector<int> removeFirst = {};
    // Compared only when removeFirst names something; otherwise it keeps its defaults and is not
    // looked at.
    EnrolmentState afterRemoval = {};
};

TEST_P(DerivedValueServer, AnEnrolmentFollowsItsEventsAsTheyAreSavedAndRemoved)
{
    // Some cases save events out of date order, because the result must follow the dates, and the
    // saving order only within one day. In the last case trainings on day 5 and day 3 give
    // commencement 3 and recent 5, and the plan of day 1 assigns trainer 2. Removing that plan,
    // index 2, brings back trainer 1, who comes from the training on day 3, although the one on
    // day 5 names trainer 2.
    const EnrolmentCase cases[] = {
        {"a plan alone proposes",
         {{.type = "trainingPlan", .day = 1, .assign = 1, .start = 10, .end = 20}},
         {.status = "enrolled", .trainer = 1, .start = 10, .end = 20}},
        {"a later plan replaces only the dates it sets",
         {{.type = "trainingPlan", .day = 1, .assign = 1, .start = 10, .end = 20},
          {.type = "trainingPlanRevised", .day = 2, .end = 25}},
         {.status = "enrolled", .trainer = 1, .start = 10, .end = 25},
         {1},
         {.status = "enrolled", .trainer = 1, .start = 10, .end = 20}},
        {"cancelled before training",
         {{.type = "cancelled", .day = 5, .reason = 1, .completion = 1}},
         {.status = "didNotStart", .commencement = 5, .completion = 5, .recent = 5, .reason = 1, .completionType = 1}},
        {"cancelled after training",
         {{.type = "training", .day = 3, .trainer = 1}, {.type = "cancelled", .day = 8, .reason = 2, .completion = 1}},
         {.status = "cancelled",
          .commencement = 3,
          .completion = 8,
          .recent = 8,
          .trainer = 1,
          .reason = 2,
          .completionType = 1}},
        {"removing the only completion returns to training",
         {{.type = "training", .day = 3}, {.type = "completeSuccessfully", .day = 9, .completion = 1}},
         {.status = "completedSuccessfully", .commencement = 3, .completion = 9, .recent = 9, .completionType = 1},
         {1},
         {.status = "training", .commencement = 3, .recent = 3}},
        {"training after a suspension clears it",
         {{.type = "training", .day = 2},
          {.type = "suspendEnrolment", .day = 4, .end = 15},
          {.type = "training", .day = 6}},
         {.status = "training", .commencement = 2, .recent = 6},
         {2},
         {.status = "suspended", .commencement = 2, .recent = 4, .suspended = 4, .resume = 15}},
        {"resuming without commencement",
         {{.type = "suspendEnrolment", .day = 2, .end = 9},
          {.type = "resumeEnrolment", .day = 4, .assign = 2, .end = 30}},
         {.status = "enrolled", .recent = 4, .trainer = 2, .end = 30}},
        {"the later archive box wins",
         {{.type = "archiveBox", .day = 5, .box = 1}, {.type = "archiveBox", .day = 3, .box = 2}},
         {.status = "enrolled", .box = 1},
         {0},
         {.status = "enrolled", .box = 2}},
        {"a later empty archive box empties it",
         {{.type = "archiveBox", .day = 3, .box = 1}, {.type = "archiveBox", .day = 5}},
         {.status = "enrolled"},
         {1},
         {.status = "enrolled", .box = 1}},
        {"same day: cancellation, then training",
         {{.type = "cancelled", .day = 5, .reason = 1}, {.type = "training", .day = 5}},
         {.status = "training", .commencement = 5, .recent = 5}},
        {"same day: training, then cancellation",
         {{.type = "training", .day = 5}, {.type = "cancelled", .day = 5, .reason = 1}},
         {.status = "cancelled", .commencement = 5, .completion = 5, .recent = 5, .reason = 1}},
        {"training on the completion day does not reopen, later training does",
         {{.type = "training", .day = 2},
          {.type = "completeUnsuccessfully", .day = 7},
          {.type = "training", .day = 7},
          {.type = "training", .day = 8}},
         {.status = "training", .commencement = 2, .recent = 8},
         {3},
         {.status = "completedUnsuccessfully", .commencement = 2, .completion = 7, .recent = 7}},
        {"the oldest trainer fills, an assigned one replaces",
         {{.type = "training", .day = 5, .trainer = 2},
          {.type = "training", .day = 3, .trainer = 1},
          {.type = "trainingPlan", .day = 1, .assign = 2}},
         {.status = "training", .commencement = 3, .recent = 5, .trainer = 2},
         {2},
         {.status = "training", .commencement = 3, .recent = 5, .trainer = 1}},
    };
    traced([&] {
        World world = makeWorld();
        Cast cast = makeCast();
        std::vector<int> enrolments;
        // One enrolment for each case, made before the loop that uses them, so a single flush puts
        // them all on the server and no case sees the events of another.
        for (size_t at = 0; at < std::size(cases); ++at)
            enrolments.push_back(newEnrolment(world));
        flush();
        com::AutoreleaseScope scope;
        for (size_t at = 0; at < std::size(cases); ++at) {
            const EnrolmentCase& c = cases[at];
            SCOPED_TRACE(c.name);
            std::vector<int> events;
            // Saved one at a time: each save replays the events stored so far, and the later ones
            // must correct what the earlier ones left. The expected state is compared after the
            // last.
            for (const Ev& ev : c.events)
                events.push_back(saveEvent(enrolments[at], ev, cast));
            EXPECT_EQ(c.want, enrolmentState(enrolments[at], cast));
            if (!c.removeFirst.empty()) {
                for (int index : c.removeFirst) {
                    removeEvent(events[index]);
                    // Marks the event as removed, so that the clearing loop below does not try to
                    // load a row that is gone.
                    events[index] = 0;
                }
                EXPECT_EQ(c.afterRemoval, enrolmentState(enrolments[at], cast));
            }
            // Takes away the newest saved event first, so each removal must restore what the older
            // events alone would give.
            for (auto event = events.rbegin(); event != events.rend(); ++event)
                if (*event)
                    removeEvent(*event);
            // With no event left, the status is enrolled and the other members are 0. This catches
            // a rule that returns early on an empty list and leaves old dates behind.
            EXPECT_EQ(EnrolmentState{.status = "enrolled"}, enrolmentState(enrolments[at], cast));
        }
    });
}

TEST_P(DerivedValueServer, AnEventOfAnotherTypeLeavesItsEnrolmentUnread)
{
    traced([&] {
        World world = makeWorld();
        Cast cast = makeCast();
        // A value that the events of this test cannot give. If it is still there after the four
        // saves, none of them wrote the column.
        run("update [Enrolment] set [recentDate] = '1999-12-31' where [_identity] = " + id(world.enrolment));
        com::AutoreleaseScope scope;
        for (const char* type : {"comment", "contact", "invoice", "placementHours"}) {
            SCOPED_TRACE(type);
            // A new collector for each type, so a statement found below belongs to this one save.
            Statements statements;
            saveEvent(world.enrolment, {.type = type, .day = 4}, cast);
            // Stronger than an unchanged row: no statement may even name the table, so a save of
            // these types neither loads the enrolment nor writes it.
            EXPECT_EQ((std::vector<std::string>{}), statements.holding("[Enrolment]"));
            // A placement event without a placement has no placement to read events for.
            EXPECT_EQ((std::vector<std::string>{}), statements.holding("where [Event].[placement]"));
        }
        EXPECT_EQ((std::vector<std::string>{"1999-12-31"}), columns("Enrolment", "[recentDate]", world.enrolment));
        // A trigger type reads and writes it, within the save's transaction.
        Statements statements;
        // The counterpart, which shows that the check above can fail. A training must update the
        // enrolment exactly once, and its day replaces the planted 1999-12-31.
        saveEvent(world.enrolment, {.type = "training", .day = 4}, cast);
        EXPECT_EQ(1u, statements.holding("update [Enrolment]").size());
        EXPECT_EQ((std::vector<std::string>{"2024-03-04"}), columns("Enrolment", "[recentDate]", world.enrolment));
    });
}

TEST_P(DerivedValueServer, AnEnrolmentChangedMeanwhileFailsTheSaveAndKeepsTheEvent)
{
    traced([&] {
        World world = makeWorld();
        Cast cast = makeCast();
        com::AutoreleaseScope scope;
        int event = saveEvent(world.enrolment, {.type = "training", .day = 3}, cast);
        // The event is loaded and changed before the hook is set, so the statements the hook sees
        // come from the save itself.
        EventAlter changed;
        changed.loadUsing(database->queryCommand(), event);
        day(changed.date, 2024, 3, 9);
        {
            // Another connection changes the enrolment after the rule has loaded it, while it
            // reads the events.
            Statements statements;
            bool done = false;
            // Called with each statement as it is sent. The rule's read of the events is
            // recognised by its from clause together with its order by; at that moment the
            // enrolment has been loaded but not yet written, which is the gap this test aims at.
            Statements::onEach() = [&](const std::string& sql) {
                if (!done && sql.find("from [Event]") != std::string::npos &&
                    sql.find("order by") != std::string::npos) {
                    // Set before the other client runs, so the change is made once even if a
                    // further statement matches.
                    done = true;
                    // Runs through the server's client, outside the transaction of the save, and
                    // is committed at once. Raising _ordinal is what makes the enrolment loaded by
                    // the rule stale; the date is a mark to recognise afterwards.
                    testsupport::runSql(GetParam(), databaseName,
                                        clientSql("update [Enrolment] set [_ordinal] = [_ordinal] + 1, [recentDate] = "
                                                  "'2000-01-01' where [_identity] = " +
                                                  id(world.enrolment)));
                }
            };
            com::AutoreleaseScope inner;
            odbc::Transaction transaction(database->alterCommand());
            EXPECT_THROW(changed.save(transaction), e::RecordHasChanged);
            // Shows that the refusal came after the planted change. Without this, a save that
            // failed earlier for the same kind of reason would pass the test.
            EXPECT_TRUE(done);
        }
        // The changed event had been part of the same transaction, which was never committed, so
        // its day is still 3 and not 9. The next line shows that the other connection's value was
        // not overwritten.
        EXPECT_EQ((std::vector<std::string>{"2024-03-03"}), columns("Event", "[date]", event));
        EXPECT_EQ((std::vector<std::string>{"2000-01-01"}), columns("Enrolment", "[recentDate]", world.enrolment));
    });
}

TEST_P(DerivedValueServer, RemovingAnEventRecomputesWithinItsTransaction)
{
    traced([&] {
        World world = makeWorld();
        Cast cast = makeCast();
        com::AutoreleaseScope scope;
        saveEvent(world.enrolment, {.type = "training", .day = 3}, cast);
        int completion = saveEvent(world.enrolment, {.type = "completeSuccessfully", .day = 6}, cast);
        // Loaded into a record that outlives the block below, since removeEvent() commits and
        // could not show the rollback.
        EventAlter loaded;
        loaded.loadUsing(database->queryCommand(), completion);
        {
            com::AutoreleaseScope inner;
            // Ends its scope without a commit, so the removal and the enrolment update that the
            // rule made with it are both undone.
            odbc::Transaction transaction(database->alterCommand());
            loaded.remove(transaction);
            // Rolled back with the removal.
        }
        // Were the rule to write outside the transaction, the status would already read training
        // here, while the completion event is still stored.
        EXPECT_EQ("completedSuccessfully", itemName("Enrolment", "status", "EnrolmentStatus", world.enrolment));
        removeEvent(completion);
        EXPECT_EQ("training", itemName("Enrolment", "status", "EnrolmentStatus", world.enrolment));
    });
}

// A case of the placement rule: events saved, the dates then; then the events of remove removed,
// the dates then.
struct PlacementCase {
    const char* name;
    std::vector<Ev> events;
    // Two days in this order: commencement, then completion, with 0 for null.
    std::vector<int> want;
    std::vector<int> remove = {};
    std::vector<int> afterRemoval = {};
};

TEST_P(DerivedValueServer, APlacementTakesItsDatesFromItsPlacementEvents)
{
    // The commencement is the earliest day among the placement's events, and the completion stands
    // only while the latest of them is a completion. With days 2, 6 and 8, the hours of day 8 give
    // {2, 0}, and removing them gives {2, 6}. A lone completion on day 4 gives both dates, and
    // they stay when it is removed, unlike an enrolment's, which are cleared.
    const PlacementCase cases[] = {
        {"hours before the commencement",
         {{.type = "placementCommencement", .day = 5}, {.type = "placementHours", .day = 3}},
         {3, 0},
         {1},
         {5, 0}},
        {"hours after a completion reopen it",
         {{.type = "placementCommencement", .day = 2},
          {.type = "placementCompletion", .day = 6},
          {.type = "placementHours", .day = 8}},
         {2, 0},
         {2},
         {2, 6}},
        {"removing the only event keeps the dates", {{.type = "placementCompletion", .day = 4}}, {4, 4}, {0}, {4, 4}},
        {"another type is no placement event",
         {{.type = "placementHours", .day = 6}, {.type = "training", .day = 2}},
         {6, 0}},
    };
    traced([&] {
        World world = makeWorld();
        Cast cast = makeCast();
        std::vector<int> placements;
        for (size_t at = 0; at < std::size(cases); ++at)
            placements.push_back(newPlacement(world));
        flush();
        com::AutoreleaseScope scope;
        // Built in the order of PlacementCase's lists, so the vectors compare directly.
        auto dates = [&](int placement) {
            std::vector<int> days;
            for (const std::string& date : columns("Placement", "[commencementDate], [completionDate]", placement))
                days.push_back(dayOf(date));
            return days;
        };
        for (size_t at = 0; at < std::size(cases); ++at) {
            const PlacementCase& c = cases[at];
            SCOPED_TRACE(c.name);
            std::vector<int> events;
            // The cases share one enrolment, and the events are told apart by their placement
            // alone. In the last case a training on day 2 names the placement too, yet the
            // commencement stays 6.
            for (const Ev& ev : c.events)
                events.push_back(saveEvent(world.enrolment, ev, cast, placements[at]));
            EXPECT_EQ(c.want, dates(placements[at]));
            // A case without removals has no second expectation; its empty afterRemoval would
            // never equal the two days read back.
            if (c.remove.empty())
                continue;
            for (int index : c.remove)
                removeEvent(events[index]);
            EXPECT_EQ(c.afterRemoval, dates(placements[at]));
        }
    });
}

TEST_P(DerivedValueServer, APreEnrolmentTakesItsStatusFromItsNewestCancellationOrFinish)
{
    traced([&] {
        World world = makeWorld();
        int preEnrolment = newPreEnrolment(world);
        flush();
        com::AutoreleaseScope scope;
        // Saves one pre-enrolment event and returns its identity for removal. The event's field is
        // called enrolment, but it holds the pre-enrolment.
        auto savePreEvent = [&](const char* type, int dayOfMarch) {
            com::AutoreleaseScope saving;
            PreEventAlter event;
            event.enrolment.storeIdentity(preEnrolment);
            choose(event.type, type);
            day(event.date, 2024, 3, dayOfMarch);
            completeRequired(event);
            save(event);
            return event.identity();
        };
        // Status name and finish day in one text, such as "cancelled 6", so that a status from one
        // event with the date of another cannot pass.
        auto state = [&] {
            return itemName("PreEnrolment", "status", "PreEnrolmentStatus", preEnrolment) + " " +
                std::to_string(dayOf(columns("PreEnrolment", "[finishDate]", preEnrolment).at(0)));
        };
        int finished = savePreEvent("finished", 3);
        EXPECT_EQ("finished 3", state());
        int cancelled = savePreEvent("cancelled", 6);
        EXPECT_EQ("cancelled 6", state());
        // A comment is not one of its events; a finish on the same day after the cancellation is.
        savePreEvent("comment", 9);
        // The comment of day 9 is newer than the cancellation of day 6 and still changes neither
        // status nor date.
        EXPECT_EQ("cancelled 6", state());
        // Both events are on day 6, so the date does not decide: the one saved later has the
        // higher identity and wins.
        int sameDay = savePreEvent("finished", 6);
        EXPECT_EQ("finished 6", state());
        removeEvent<PreEventAlter>(sameDay);
        removeEvent<PreEventAlter>(cancelled);
        // With both events of day 6 gone, the finish of day 3 is the newest that counts and must
        // be found again.
        EXPECT_EQ("finished 3", state());
        removeEvent<PreEventAlter>(finished);
        // The comment is still stored, but nothing that counts is left: the status returns to
        // started and the finish date to null.
        EXPECT_EQ("started 0", state());
    });
}

// A unit-of-study row of an event: its event's type and day, and what the row gives.
struct UnitRow {
    // The type of the event that carries the row. Each UnitRow becomes an event of its own with
    // one unit-of-study row in it.
    const char* type;
    int day;
    int census = 0, start = 0, end = 0;
    // A null pointer leaves the row's mark empty, which is a case of its own: a mark event without
    // a mark takes an earlier mark back.
    const char* mark = nullptr;
};

struct UnitCase {
    const char* name;
    std::vector<UnitRow> rows;
    // Status, mark, census day, actual end day, unit-of-study date's day (1900 for the minimum).
    std::string want;
};

TEST_P(DerivedValueServer, AUnitOfStudyEnrolmentFollowsPlansNoticesAndMarks)
{
    // The census day splits the withdrawals: with census 10, a mark on day 9 gives didNotStart and
    // one on day 10 gives assessed. The end day is that of the mark, so the proposed end of 20 in
    // the first case never appears. Among notices the latest decides, and without a census day the
    // unit stays enrolled. In the last case the empty mark of day 12 undoes the failed one of day
    // 11, and the status falls back to invoiced.
    const UnitCase cases[] = {
        {"a notice of charge, then an invoice notice",
         {{.type = "trainingPlan", .day = 1, .census = 10, .start = 4, .end = 20},
          {.type = "vetFeeHelpCan", .day = 2},
          {.type = "vetFeeHelpIn", .day = 3}},
         "invoiced - census 10 end 0 date 4"},
        {"an invoice notice, then a notice of charge",
         {{.type = "trainingPlan", .day = 1, .census = 10, .start = 4},
          {.type = "vetFeeHelpIn", .day = 2},
          {.type = "vetFeeHelpCan", .day = 3}},
         "charged - census 10 end 0 date 4"},
        {"withdrawn before the census",
         {{.type = "trainingPlan", .day = 1, .census = 10}, {.type = "vetFeeHelpMark", .day = 9, .mark = "withdrawn"}},
         "didNotStart withdrawn census 10 end 9 date 1900"},
        {"withdrawn on the census day",
         {{.type = "trainingPlan", .day = 1, .census = 10}, {.type = "vetFeeHelpMark", .day = 10, .mark = "withdrawn"}},
         "assessed withdrawn census 10 end 10 date 1900"},
        {"another mark before the census",
         {{.type = "trainingPlan", .day = 1, .census = 10}, {.type = "vetFeeHelpMark", .day = 5, .mark = "successful"}},
         "assessed successful census 10 end 5 date 1900"},
        {"a later plan keeps the census it leaves empty",
         {{.type = "trainingPlan", .day = 1, .census = 10, .start = 3},
          {.type = "trainingPlanRevised", .day = 2, .start = 5}},
         "enrolled - census 10 end 0 date 5"},
        {"no census date: enrolled whatever it has",
         {{.type = "trainingPlan", .day = 1},
          {.type = "vetFeeHelpIn", .day = 2},
          {.type = "vetFeeHelpMark", .day = 3, .mark = "successful"}},
         "enrolled - census 0 end 0 date 1900"},
        {"a mark row without a mark clears the mark",
         {{.type = "trainingPlan", .day = 1, .census = 10},
          {.type = "vetFeeHelpIn", .day = 2},
          {.type = "vetFeeHelpMark", .day = 11, .mark = "failed"},
          {.type = "vetFeeHelpMark", .day = 12}},
         "invoiced - census 10 end 0 date 1900"},
    };
    traced([&] {
        World world = makeWorld();
        std::vector<int> units;
        for (size_t at = 0; at < std::size(cases); ++at)
            units.push_back(newUnitOfStudyEnrolment(world));
        flush();
        com::AutoreleaseScope scope;
        // Puts the five values into the one text that UnitCase::want spells out, so a failure
        // shows them all at once. Changing the wording here means changing each expected text.
        auto state = [&](int unit) {
            std::vector<std::string> f =
                columns("UnitOfStudyEnrolment", "[censusDate], [actualEndDate], [unitOfStudyDate]", unit);
            std::string mark = itemName("UnitOfStudyEnrolment", "mark", "UnitOfStudyMark", unit);
            return itemName("UnitOfStudyEnrolment", "status", "UnitOfStudyEnrolmentStatus", unit) + " " +
                (mark.empty() ? "-" : mark) + " census " + std::to_string(dayOf(f.at(0))) + " end " +
                std::to_string(dayOf(f.at(1))) + " date " + std::to_string(dayOf(f.at(2)));
        };
        for (size_t at = 0; at < std::size(cases); ++at) {
            const UnitCase& c = cases[at];
            SCOPED_TRACE(c.name);
            std::vector<int> events;
            // The units of all cases belong to the world's one enrolment, so the unit named in the
            // row below is what ties an event to its case.
            for (const UnitRow& row : c.rows) {
                com::AutoreleaseScope saving;
                EventAlter event;
                event.enrolment.storeIdentity(world.enrolment);
                choose(event.type, row.type);
                day(event.date, 2024, 3, row.day);
                completeRequired(event);
                // The row joins the event before the save, so event and row are stored together
                // and the rule for the unit runs within that save.
                EventAlter::UnitOfStudy& unit = addRow(event.unitsOfStudy);
                unit.unitOfStudyEnrolment.storeIdentity(units[at]);
                // Skipped when 0, so the column stays null. The case with a later plan depends on
                // it: the plan without a census must leave the census of day 10 in place.
                if (row.census)
                    day(unit.censusDate, 2024, 3, row.census);
                if (row.start)
                    day(unit.proposedStartDate, 2024, 3, row.start);
                if (row.end)
                    day(unit.proposedEndDate, 2024, 3, row.end);
                if (row.mark)
                    choose(unit.mark, row.mark);
                save(event);
                events.push_back(event.identity());
            }
            EXPECT_EQ(c.want, state(units[at]));
            // Removing the events, newest first, takes their rows and everything they gave.
            for (auto event = events.rbegin(); event != events.rend(); ++event)
                removeEvent(*event);
            // The date is 1 January 1900 and not the 2001-01-01 the row was inserted with: the
            // rule writes its minimum when no start day is left.
            EXPECT_EQ("enrolled - census 0 end 0 date 1900", state(units[at]));
        }
    });
}

// Random runs: for each of 500 targets a rule's events, of random types (others among them) on
// a few days (so that days repeat), go in as plain rows, and one more of a type of the rule is
// saved through its record, whose rule replays them all. The targets then hold what plain SQL
// over the same rows gives: a minimum, a maximum, or the value of the latest row by day, then by
// identity.
constexpr int randomTargets = 500;

// The items' identities, as SQL lists them.
std::string identities(std::initializer_list<framework::ModelOfChoiceItem*> items)
{
    // Gives text such as "39, 40" for an SQL in list. At least one item is needed, because an
    // empty list would leave "in ()", which the servers refuse.
    std::string list;
    for (framework::ModelOfChoiceItem* item : items)
        list += (list.empty() ? "" : ", ") + std::to_string(item->identity());
    return list;
}

// The same list for plain numbers. The random runs pass their 500 targets, so it is not empty
// there.
std::string inList(const std::vector<int>& identities)
{
    std::string list;
    for (int identity : identities)
        list += (list.empty() ? "" : ", ") + std::to_string(identity);
    return list;
}

// The latest row of the types for the same target as the row b, by day, then identity: none later.
std::string noLaterRow(const std::string& table, const std::string& target, const std::string& types)
{
    // Works only inside a select that calls its table b. Of two rows on day 3 with identities 10
    // and 11, the first is dropped because 11 is later, and the second stays. Identities differ,
    // so at most one row for each target is left, as a subselect used as a value requires.
    return "not exists (select 1 from [" + table + "] l where l.[" + target + "] = b.[" + target +
        "] and l.[type] in (" + types +
        ") and (l.[date] > b.[date] or (l.[date] = b.[date] and l.[_identity] > b.[_identity])))";
}

TEST_P(DerivedValueServer, RandomEnrolmentRunsAgreeWithPlainSql)
{
    traced([&] {
        World world = makeWorld();
        Cast cast = makeCast();
        // A fixed seed: the generator's sequence is laid down by the C++ standard, so each run and
        // both servers get the same events and a failure can be repeated.
        std::mt19937 random(80);
        // Gives each type's identity.
        EventAlter probe;
        // The order matters: the types the rule reacts to come first and the one it ignores comes
        // last.
        const char* types[] = {
            "archiveBox",       "cancelled", "completeSuccessfully", "completeUnsuccessfully", "resumeEnrolment",
            "suspendEnrolment", "training",  "trainingPlan",         "trainingPlanRevised",    "comment"};
        // How many types at the start of the list set the rule off. The event saved through the
        // record is drawn from these alone, as a comment would leave the enrolment untouched and
        // there would be nothing to compare.
        const int triggers = 9;
        std::vector<int> enrolments;
        std::vector<Ev> last;
        for (int at = 0; at < randomTargets; ++at) {
            int enrolment = newEnrolment(world);
            enrolments.push_back(enrolment);
            // 0 to 4 earlier events, so some enrolments have only the one saved later.
            int count = int(random() % 5);
            for (int event = 0; event < count; ++event) {
                const char* name = types[random() % std::size(types)];
                int box = int(random() % 3), trainer = int(random() % 3);
                choose(probe.type, name);
                // A plain insert bypasses the record and its rule, so the enrolment knows nothing
                // of this event until the later save replays it. Days run from 1 to 4, one digit,
                // which the "0" before them relies on. Box and trainer are given to events of any
                // type, so a rule that read the box from the wrong type would be caught.
                insert("Event", newIdentity(),
                       {{"enrolment", id(enrolment)},
                        {"type", id(probe.type.itemNumber())},
                        {"date", "'2024-03-0" + id(1 + int(random() % 4)) + "'"},
                        {"archiveBox", box ? id(cast.boxes[box]) : "null"},
                        {"trainer", trainer ? id(cast.trainers[trainer]) : "null"}});
            }
            flushSome();
            // Kept for later, because all plain rows must be on the server before the first rule
            // runs. Drawing it here keeps it part of the same random sequence.
            last.push_back({.type = types[random() % triggers],
                            .day = 1 + int(random() % 4),
                            .trainer = int(random() % 3),
                            .box = int(random() % 3)});
        }
        flush();
        // One save for each target is enough: the rule reads all events of the enrolment, not just
        // the new one. Wherever the new identity falls among events of the same day, the SQL below
        // orders by the same identities.
        for (int at = 0; at < randomTargets; ++at)
            saveEvent(enrolments[at], last[at], cast);
        // The types whose earliest day is the commencement. A cancellation or completion counts as
        // well, so an enrolment cancelled before any training commences on the day it was
        // cancelled.
        std::string started =
            identities({CHOICE(EventType, training), CHOICE(EventType, cancelled),
                        CHOICE(EventType, completeSuccessfully), CHOICE(EventType, completeUnsuccessfully)});
        // The types whose latest day is the recent date: those above with suspending and resuming.
        // Plans and archive boxes are in neither list.
        std::string active =
            started + ", " + identities({CHOICE(EventType, suspendEnrolment), CHOICE(EventType, resumeEnrolment)});
        std::string box = identities({CHOICE(EventType, archiveBox)});
        // Fields 2 to 4 are what the rule stored, and 5 to 7 are the same values worked out from
        // the events. The archive box comes from the latest event of its type even when that one
        // has no box, so a null there must match an emptied column.
        auto found = rows(clientSql(
            "select 'row', e.[_identity], e.[commencementDate], e.[recentDate], e.[archiveBox], "
            "(select min(v.[date]) from [Event] v where v.[enrolment] = e.[_identity] and v.[type] in (" +
            started + ")), (select max(v.[date]) from [Event] v where v.[enrolment] = e.[_identity] and v.[type] in (" +
            active + ")), (select b.[archiveBox] from [Event] b where b.[enrolment] = e.[_identity] and b.[type] = " +
            box + " and " + noLaterRow("Event", "enrolment", box) + ") from [Enrolment] e where e.[_identity] in (" +
            inList(enrolments) + ")"));
        // A missing enrolment would otherwise go unnoticed, since the loop looks only at rows that
        // came back.
        ASSERT_EQ(size_t(randomTargets), found.size());
        int differing = 0;
        // Taken by value because the row is lengthened: the client may leave out trailing nulls,
        // and resize() restores them as empty texts, which then equal a null in the compared
        // column.
        for (std::vector<std::string> row : found) {
            row.resize(8);
            bool same = row[2] == row[5] && row[3] == row[6] && row[4] == row[7];
            // The count goes up for each difference, but only the first five are printed. The
            // order of the two conditions matters, as the increment must not run for a row that
            // agrees.
            if (!same && ++differing <= 5)
                ADD_FAILURE() << "enrolment " << row[1] << ": commencement " << row[2] << " / " << row[5] << ", recent "
                              << row[3] << " / " << row[6] << ", box " << row[4] << " / " << row[7];
        }
        EXPECT_EQ(0, differing);
    });
}

TEST_P(DerivedValueServer, RandomPlacementRunsAgreeWithPlainSql)
{
    traced([&] {
        World world = makeWorld();
        Cast cast = makeCast();
        std::mt19937 random(81);
        EventAlter probe;
        const char* types[] = {"placementCommencement", "placementCompletion", "placementHours", "comment"};
        // The three placement types lead the list, so the saved event is never a comment.
        const int triggers = 3;
        std::vector<int> placements;
        std::vector<Ev> last;
        for (int at = 0; at < randomTargets; ++at) {
            // All placements share the world's enrolment; the rule and the SQL must keep their
            // events apart by the placement.
            int placement = newPlacement(world);
            placements.push_back(placement);
            int count = int(random() % 5);
            for (int event = 0; event < count; ++event) {
                choose(probe.type, types[random() % std::size(types)]);
                insert("Event", newIdentity(),
                       {{"enrolment", id(world.enrolment)},
                        {"placement", id(placement)},
                        {"type", id(probe.type.itemNumber())},
                        {"date", "'2024-03-0" + id(1 + int(random() % 4)) + "'"}});
            }
            flushSome();
            // Each placement gets at least this one event that counts, so the minimum below is
            // never null and the case where dates stay after the last removal does not come up.
            last.push_back({.type = types[random() % triggers], .day = 1 + int(random() % 4)});
        }
        flush();
        for (int at = 0; at < randomTargets; ++at)
            saveEvent(world.enrolment, last[at], cast, placements[at]);
        std::string placed = identities({CHOICE(EventType, placementCommencement),
                                         CHOICE(EventType, placementCompletion), CHOICE(EventType, placementHours)});
        // The test for a completion stands beside the test for the latest row, not within it. With
        // a completion on day 2 and hours on day 3, the completion has a later row and the hours
        // are no completion, so the result is null. Looking for the latest among completions alone
        // would wrongly give day 2.
        auto found = rows(clientSql(
            "select 'row', p.[_identity], p.[commencementDate], p.[completionDate], "
            "(select min(v.[date]) from [Event] v where v.[placement] = p.[_identity] and v.[type] in (" +
            placed + ")), (select b.[date] from [Event] b where b.[placement] = p.[_identity] and b.[type] in (" +
            placed + ") and " + noLaterRow("Event", "placement", placed) +
            " and b.[type] = " + identities({CHOICE(EventType, placementCompletion)}) +
            ") from [Placement] p where p.[_identity] in (" + inList(placements) + ")"));
        ASSERT_EQ(size_t(randomTargets), found.size());
        int differing = 0;
        for (std::vector<std::string> row : found) {
            row.resize(6);
            // Field 2 is held against 4 for the commencement and 3 against 5 for the completion.
            // The inner parentheses let either difference count before the counter is raised.
            if ((row[2] != row[4] || row[3] != row[5]) && ++differing <= 5)
                ADD_FAILURE() << "placement " << row[1] << ": commencement " << row[2] << " / " << row[4]
                              << ", completion " << row[3] << " / " << row[5];
        }
        EXPECT_EQ(0, differing);
    });
}

TEST_P(DerivedValueServer, RandomPreEnrolmentRunsAgreeWithPlainSql)
{
    traced([&] {
        World world = makeWorld();
        std::mt19937 random(82);
        PreEventAlter probe;
        const char* types[] = {"cancelled", "finished", "comment", "contact"};
        // Only the first two types end a pre-enrolment; comment and contact are there to be
        // ignored.
        const int triggers = 2;
        std::vector<int> preEnrolments;
        // Type and day of the event to save. The names point at string literals, so the pointers
        // stay valid.
        std::vector<std::pair<const char*, int>> last;
        for (int at = 0; at < randomTargets; ++at) {
            int preEnrolment = newPreEnrolment(world);
            preEnrolments.push_back(preEnrolment);
            int count = int(random() % 5);
            for (int event = 0; event < count; ++event) {
                choose(probe.type, types[random() % std::size(types)]);
                insert("PreEvent", newIdentity(),
                       {{"enrolment", id(preEnrolment)},
                        {"type", id(probe.type.itemNumber())},
                        {"date", "'2024-03-0" + id(1 + int(random() % 4)) + "'"}});
            }
            flushSome();
            last.emplace_back(types[random() % triggers], 1 + int(random() % 4));
        }
        flush();
        for (int at = 0; at < randomTargets; ++at) {
            // A scope for each of the 500 saves, so that what one save holds is given back before
            // the next.
            com::AutoreleaseScope scope;
            PreEventAlter event;
            event.enrolment.storeIdentity(preEnrolments[at]);
            choose(event.type, last[at].first);
            day(event.date, 2024, 3, last[at].second);
            completeRequired(event);
            save(event);
        }
        std::string ended = identities({CHOICE(PreEventType, cancelled), CHOICE(PreEventType, finished)});
        // Used twice below, once for the type's name and once for the date, so both come from the
        // same event. It relies on the aliases b for the event and p for the pre-enrolment.
        std::string latest = " where b.[enrolment] = p.[_identity] and b.[type] in (" + ended + ") and " +
            noLaterRow("PreEvent", "enrolment", ended);
        // A status and the pre-event type that gives it have the same name.
        auto found = rows(clientSql(
            "select 'row', p.[_identity], s.[name], p.[finishDate], coalesce((select t.[name] from [PreEvent] b join "
            "[PreEventType] t on t.[_identity] = b.[type]" +
            latest + "), 'started'), (select b.[date] from [PreEvent] b" + latest +
            ") from [PreEnrolment] p left join [PreEnrolmentStatus] s on s.[_identity] = p.[status] where "
            "p.[_identity] in (" +
            inList(preEnrolments) + ")"));
        ASSERT_EQ(size_t(randomTargets), found.size());
        int differing = 0;
        for (std::vector<std::string> row : found) {
            // The stored status and finish date are fields 2 and 3, the expected ones 4 and 5.
            row.resize(6);
            if ((row[2] != row[4] || row[3] != row[5]) && ++differing <= 5)
                ADD_FAILURE() << "pre-enrolment " << row[1] << ": status " << row[2] << " / " << row[4] << ", finish "
                              << row[3] << " / " << row[5];
        }
        EXPECT_EQ(0, differing);
    });
}

// The four queries as the rules run them, and as SQL Server and Firebird would receive them: one
// select each of the columns the rule reads, its target and types as conditions, oldest first.
TEST_P(DerivedValueServer, TheRulesQueriesInEveryDialect)
{
    traced([&] {
        World world = makeWorld();
        Cast cast = makeCast();
        // One target for each rule beside the world's own enrolment, made before the statements
        // are collected so that their inserts are not among them.
        int placement = newPlacement(world), preEnrolment = newPreEnrolment(world),
            unit = newUnitOfStudyEnrolment(world);
        flush();
        com::AutoreleaseScope scope;
        Statements statements;
        saveEvent(world.enrolment, {.type = "training", .day = 2}, cast);
        // Adds one query, not two: placement hours are no type of the enrolment's rule, so only
        // the placement's events are read.
        saveEvent(world.enrolment, {.type = "placementHours", .day = 2}, cast, placement);
        {
            com::AutoreleaseScope saving;
            PreEventAlter event;
            event.enrolment.storeIdentity(preEnrolment);
            choose(event.type, "finished");
            day(event.date, 2024, 3, 2);
            completeRequired(event);
            save(event);
        }
        {
            com::AutoreleaseScope saving;
            EventAlter event;
            event.enrolment.storeIdentity(world.enrolment);
            choose(event.type, "trainingPlan");
            day(event.date, 2024, 3, 2);
            completeRequired(event);
            // The row makes the unit's rule run as well, so this one save gives two ordered
            // queries.
            addRow(event.unitsOfStudy).unitOfStudyEnrolment.storeIdentity(unit);
            save(event);
        }
        // The enrolment's rule also runs for the plan, after the unit of study's.
        std::vector<std::string> queries = statements.holding(" order by ");
        // Training, placement hours and the finish give one each, and the plan gives two.
        // ASSERT_EQ stops here if that changes, as the lines below index the list.
        ASSERT_EQ(5u, queries.size());
        // The last is the enrolment's query again, the same as the first, so it needs no text of
        // its own.
        queries.pop_back();
        // In the order of the saves above: enrolment, placement, pre-enrolment, unit of study. An
        // event refers to two trainers, so the second join of Trainer and Person takes the aliases
        // Trainer1 and Person1. The type numbers are written out, so a change to the choice items,
        // to the columns a rule reads or to its types must be made here too.
        const std::vector<std::string> written = {
            "select [Event].[_ordinal], [Event].[_identity], [Event].[archiveBox], [ArchiveBox].[name], "
            "[ArchiveBox].[number], [Event].[assignTrainer], [Trainer].[person], [Person].[givenName], "
            "[Person].[middleNames], [Person].[surname], [Event].[cancellationReason], "
            "[CancellationReason].[name], [Event].[completionType], [Event].[date], [Event].[enrolment], "
            "[Event].[proposedCommencementDate], [Event].[proposedCompletionDate], [Event].[trainer], "
            "[Trainer1].[person], [Person1].[givenName], [Person1].[middleNames], [Person1].[surname], "
            "[Event].[type] from [Event] left join [ArchiveBox] on [ArchiveBox].[_identity] = "
            "[Event].[archiveBox] left join [Trainer] on [Trainer].[_identity] = [Event].[assignTrainer] left "
            "join [Person] on [Person].[_identity] = [Trainer].[person] left join [CancellationReason] on "
            "[CancellationReason].[_identity] = [Event].[cancellationReason] left join [Trainer] [Trainer1] "
            "on [Trainer1].[_identity] = [Event].[trainer] left join [Person] [Person1] on "
            "[Person1].[_identity] = [Trainer1].[person] where [Event].[enrolment] = ? and [Event].[type] + 0 "
            "in (2, 5, 9, 10, 28, 36, 38, 39, 40) order by [Event].[date], [Event].[_identity]",
            "select [Event].[_ordinal], [Event].[_identity], [Event].[date], [Event].[placement], "
            "[Event].[type] from [Event] where [Event].[placement] = ? and [Event].[type] + 0 in (20, 22, 23) "
            "order by [Event].[date], [Event].[_identity]",
            "select [PreEvent].[_ordinal], [PreEvent].[_identity], [PreEvent].[date], [PreEvent].[enrolment], "
            "[PreEvent].[type] from [PreEvent] where [PreEvent].[enrolment] = ? and [PreEvent].[type] + 0 in (1, "
            "4) order by [PreEvent].[date], [PreEvent].[_identity]",
            "select [UnitOfStudyEvent].[_ordinal], [UnitOfStudyEvent].[_identity], "
            "[UnitOfStudyEvent].[censusDate], [UnitOfStudyEvent].[event], [Event].[date], [Event].[type], "
            "[UnitOfStudyEvent].[mark], [UnitOfStudyEvent].[proposedEndDate], "
            "[UnitOfStudyEvent].[proposedStartDate], [UnitOfStudyEvent].[unitOfStudyEnrolment] from "
            "[UnitOfStudyEvent] inner join [Event] on [Event].[_identity] = [UnitOfStudyEvent].[event] where "
            "[UnitOfStudyEvent].[unitOfStudyEnrolment] = ? and [Event].[type] + 0 in (39, 40, 8, 16, 41) order by "
            "[Event].[date], [UnitOfStudyEvent].[_identity]"};
        com::Critical critical;
        com::Retained<odbc::Command> command;
        // This command is made only to ask for the text in a dialect; it runs nothing, so no SQL
        // Server or Firebird is needed.
        command.adopt(new odbc::Command(&critical));
        for (size_t at = 0; at < written.size(); ++at) {
            EXPECT_EQ(written[at], queries[at]);
            std::string firebird = written[at];
            // Firebird puts names in double quotes where the common text has brackets. Replacing
            // each bracket is enough, because these queries use brackets around names only.
            std::replace(firebird.begin(), firebird.end(), '[', '"');
            std::replace(firebird.begin(), firebird.end(), ']', '"');
            int length = 0;
            // SQL Server takes names in brackets as they are, so its text must come out unchanged.
            EXPECT_EQ(written[at], command->dialectText(odbc::SqlServer, written[at].c_str(), length));
            EXPECT_EQ(firebird, command->dialectText(odbc::Firebird, written[at].c_str(), length));
        }
    });
}

// TEST_P only describes the tests; they run once the suite is given its parameters here. The
// server a test runs on is what GetParam() gives within it.
ODBC_ON_BOTH_SERVERS(DerivedValueServer);

}  // namespace
