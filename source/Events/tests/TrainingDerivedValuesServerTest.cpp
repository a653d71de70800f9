// What the saved training, cancelled, suspend and resume events leave in the enrolment and its
// module enrolments, on MariaDB and PostgreSQL. Random sequences of events (a fixed seed, so a
// failure comes back) go through the event editor as a user would make them: new events with
// rows added to the grids and their dates, marks and attendance set, and earlier events opened
// again with an earlier date. The expected statuses and dates are then worked out by the servers
// themselves: recursive queries that replay each enrolment's and each module enrolment's events
// in date order over the rows the editor saved, written here from the rules and sharing nothing
// with the program's own recalculation.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "Events/EditEventCancelled.h"
#include "Events/EditEventResumeEnrolment.h"
#include "Events/EditEventSuspendEnrolment.h"
#include "Events/EditEventTraining.h"
#include "TrainingEventsTestSupport.h"

namespace trainingeventstest {

namespace {

// Enrolments take the identities 101 to 300 and module enrolments 1000 to 1599. Helpers turn one
// into the other by arithmetic, so these constants and the 1000 in the formulas must change
// together.
const int firstEnrolment = 101;
const int sequences = 200;
const int modulesEach = 3;
const int finalMark = 7;
const int interimMark = 8;
const int rplMark = 9;

// The identity of a choice as SQL text, so that the queries compare with the same numbers the
// editor stores.
std::string n(const framework::ModelOfChoiceItem* item) { return std::to_string(item->identity()); }

}  // namespace

// SetUp writes the enrolments and their modules, step() drives the editor to save events for them,
// and the expected... and actual... methods build pairs of queries whose rows must come out equal,
// column by column and in the same order.
class TrainingDerivedValuesServer : public TrainingEventsServer {
protected:
    void SetUp() override
    {
        TrainingEventsServer::SetUp();
        // A fatal assertion leaves only the function it stands in, so a failure in the base SetUp
        // has to be asked for here before anything more is done.
        if (HasFatalFailure())
            return;
        // A suspension withdraws every module still open.
        application->takeLoginSettings(
            {{com::String("Policy"),
              com::String(
                  R"({"eventBackDated":0,"suspendActiveWithdrawn":true,"suspendRemainingDidNotStart":true})")}});
        // The script grows over several rows and is sent in batches. The marks below come first so
        // that they go with the first batch.
        std::string sql;
        sql += insertSql(
            schema::table::Mark,
            {{"_identity", id(finalMark)}, {"name", "'Competent'"}, {"type", n(CHOICE(MarkType, finalAssessment))}});
        sql += insertSql(
            schema::table::Mark,
            {{"_identity", id(interimMark)}, {"name", "'Not yet'"}, {"type", n(CHOICE(MarkType, interimAssessment))}});
        sql += insertSql(schema::table::Mark,
                         {{"_identity", id(rplMark)},
                          {"name", "'RPL under way'"},
                          {"type", n(CHOICE(MarkType, rplAssessmentUnderway))}});
        for (int k = 0; k < sequences; ++k) {
            // Each enrolment is also dated one day after the one before, from 2024-01-01 to
            // 2024-07-18 for k = 199. That is before the earliest day an event can reach, even
            // after its moves.
            const int enrolment = firstEnrolment + k;
            // Queensland and New South Wales: no completion type asked of a cancellation.
            sql += insertSql(schema::table::Enrolment,
                             {{"_identity", id(enrolment)},
                              {"student", "1"},
                              {"course", "1"},
                              {"reportTo", k % 2 ? "1" : "3"},
                              {"uuid", "'enrolment-" + id(enrolment) + "'"},
                              {"enrolmentDate", "'" + text(dayOf(dated(2024, 1, 1)) + k) + "'"}});
            for (int m = 0; m < modulesEach; ++m) {
                // One number identifies both the module and its enrolment: k = 2 and m = 1 give
                // 1007. fillTraining() repeats this formula, and the comparison reverses it to
                // find the enrolment of a failing row.
                const int module = 1000 + k * modulesEach + m;
                sql += insertSql(schema::table::Module,
                                 {{"_identity", id(module)},
                                  {"identifier", "'D" + id(module) + "'"},
                                  {"name", "'Unit " + id(module) + "'"}});
                sql += insertSql(schema::table::ModuleEnrolment,
                                 {{"_identity", id(module)},
                                  {"enrolment", id(enrolment)},
                                  {"module", id(module)},
                                  {"status", n(CHOICE(ModuleEnrolmentStatus, proposed))},
                                  {"folder", "1"},
                                  {"scheduledHours", "40"},
                                  {"uuid", "'uuid-" + id(module) + "'"}});
            }
            // The client takes its script as an argument, which the system limits.
            if (k % 20 == 19) {
                // Twenty enrolments with their modules make a batch, so the first goes at k = 19.
                // Clearing the script afterwards keeps the same rows from being inserted twice.
                other(sql);
                sql.clear();
            }
        }
        // Sends the rest when the number of sequences is not a multiple of 20. With 200 the last
        // batch has already gone at k = 199.
        other(sql);
    }

    // ---- The server's own date arithmetic -------------------------------------------------------
    std::string addDays(const std::string& date, const std::string& days) const
    {
        // The days may be an expression such as 7 * s.scount, hence the brackets and the cast
        // around the whole of it. PostgreSQL adds an integer to a date but not a bigint, which is
        // what the replay's counts are.
        return isMariaDB() ? "date_add(" + date + ", interval (" + days + ") day)"
                           : "(" + date + " + cast(" + days + " as integer))";
    }
    std::string addMonths(const std::string& date, const std::string& months) const
    {
        // PostgreSQL gives a timestamp for a date plus an interval, so the sum is cast back to a
        // date. Both servers stop at the end of a shorter month: 31 January 2025 plus one month is
        // 28 February.
        return isMariaDB() ? "date_add(" + date + ", interval (" + months + ") month)"
                           : "cast(" + date + " + make_interval(months => cast(" + months + " as integer)) as date)";
    }
    std::string sqlDay(const std::string& date) const
    {
        return isMariaDB() ? "dayofmonth(" + date + ")" : "extract(day from " + date + ")";
    }
    // In a recursive query the first select fixes the type of each column. A bare null there would
    // not have the type of the numbers that the later steps put in it.
    std::string nullNumber() const { return isMariaDB() ? "cast(null as signed)" : "cast(null as bigint)"; }
    // The starting numbers are widened for the same reason: PostgreSQL refuses a recursive query
    // whose column is an integer in the first select and a bigint after it.
    std::string number(const std::string& value) const
    {
        return isMariaDB() ? "cast(" + value + " as signed)" : "cast(" + value + " as bigint)";
    }

    // A count of the kind after the base: the start's date.
    std::string countedStart(const std::string& base, const std::string& kind, const std::string& count) const
    {
        // Two weeks from 2025-01-06 give 2025-01-20, and a count of zero gives the base itself.
        // Any kind but days and weeks falls through to months, so the caller must first check that
        // the kind is a counted one.
        return "case " + kind + " when " + n(CHOICE(ProposedType, days)) + " then " + addDays(base, count) + " when " +
            n(CHOICE(ProposedType, weeks)) + " then " + addDays(base, "7 * " + count) + " else " +
            addMonths(base, count) + " end";
    }
    // The last day of a span of the count of the kind that begins on the base.
    std::string countedEnd(const std::string& base, const std::string& kind, const std::string& count) const
    {
        // The day after a span of whole months, or the last day of a shorter month when the base's
        // day does not exist there. The two cases are told apart below.
        const std::string later = addMonths(base, count);
        // The base counts as the first day, so one day ends on the base and two weeks from
        // 2025-01-06 end on 2025-01-19. One month from 15 January ends on 14 February. From 31
        // January the sum already stopped at 28 February, a smaller day than 31, so no day is
        // taken off.
        return "case " + kind + " when " + n(CHOICE(ProposedType, days)) + " then " + addDays(base, count + " - 1") +
            " when " + n(CHOICE(ProposedType, weeks)) + " then " + addDays(base, "7 * " + count + " - 1") +
            " else case when " + sqlDay(later) + " < " + sqlDay(base) + " then " + later + " else " +
            addDays(later, "-1") + " end end";
    }

    // The enrolments replayed: status, completion, commencement, latest activity, suspension and
    // proposed resumption, proposed completion.
    std::string expectedEnrolments() const
    {
        const std::string training = n(CHOICE(EventType, training)), cancelled = n(CHOICE(EventType, cancelled)),
                          suspend = n(CHOICE(EventType, suspendEnrolment)),
                          resume = n(CHOICE(EventType, resumeEnrolment));
        const std::string enrolled = n(CHOICE(EnrolmentStatus, enrolled)),
                          inTraining = n(CHOICE(EnrolmentStatus, training)),
                          wasCancelled = n(CHOICE(EnrolmentStatus, cancelled)),
                          notStarted = n(CHOICE(EnrolmentStatus, didNotStart)),
                          suspended = n(CHOICE(EnrolmentStatus, suspended)),
                          successful = n(CHOICE(EnrolmentStatus, completedSuccessfully)),
                          unsuccessful = n(CHOICE(EnrolmentStatus, completedUnsuccessfully));
        const std::string nullDate = "cast(null as date)";
        // ev numbers each enrolment's events by date, and by identity within a day. st begins one
        // step before the first event as enrolled with no dates, then takes in one event at a time
        // by joining on n + 1. The outer select keeps the state after the highest number. Each
        // case reads the state before the event: a cancellation with no earlier commencement gives
        // did not start, although the same step sets the commencement to its date. A training
        // event on the day of an earlier numbered cancellation leaves the cancelled status alone.
        return "with recursive ev as (select e.[enrolment] as en, e.[date] as d, e.[type] as t, "
               "e.[proposedCompletionDate] as pcd, row_number() over (partition by e.[enrolment] order by e.[date], "
               "e.[_identity]) as n from [Event] e where e.[type] in (" +
            training + ", " + cancelled + ", " + suspend + ", " + resume +
            ")), "
            "st (en, n, status, commenced, completed, recent, suspended, resumes, completes) as ("
            "select en, min(n) - 1, " +
            number(enrolled) + ", " + nullDate + ", " + nullDate + ", " + nullDate + ", " + nullDate + ", " + nullDate +
            ", " + nullDate +
            " from ev group by en union all select s.en, v.n, "
            "case v.t when " +
            training + " then case when s.completed = v.d and s.status in (" + successful + ", " + unsuccessful + ", " +
            wasCancelled + ") then s.status else " + inTraining + " end when " + cancelled +
            " then case when s.commenced is null then " + notStarted + " else " + wasCancelled + " end when " +
            suspend + " then " + suspended + " else case when s.commenced is null then " + enrolled + " else " +
            inTraining +
            " end end, "
            "case when v.t in (" +
            training + ", " + cancelled +
            ") and s.commenced is null then v.d else s.commenced end, "
            "case when v.t = " +
            cancelled +
            " then v.d else s.completed end, "
            "case when s.recent is null or s.recent < v.d then v.d else s.recent end, "
            "case when v.t = " +
            suspend + " then v.d else s.suspended end, case when v.t = " + suspend +
            " then v.pcd else s.resumes end, "
            "case when v.t = " +
            resume +
            " and v.pcd is not null then v.pcd else s.completes end "
            "from st s join ev v on v.en = s.en and v.n = s.n + 1) "
            "select s.en, s.status, case when s.status in (" +
            enrolled + ", " + inTraining +
            ") then null else s.completed end, s.commenced, s.recent, "
            "case when s.status = " +
            suspended + " then s.suspended end, case when s.status = " + suspended +
            " then s.resumes end, s.completes "
            "from st s where s.n = (select max(v.n) from ev v where v.en = s.en) order by s.en";
    }
    std::string actualEnrolments() const
    {
        // The columns follow the outer select of expectedEnrolments() one for one. The identity
        // comes first because the rows are ordered by it and the comparison reads it from the
        // front of each row.
        return "select [_identity], [status], [completionDate], [commencementDate], [recentDate], [suspendedDate], "
               "[proposedResumeDate], [proposedCompletionDate] from [Enrolment] where [_identity] >= " +
            id(firstEnrolment) + " order by 1";
    }

    // The module enrolments replayed: status, actual start and end, hours, mark, proposed start
    // and end, and the module date.
    std::string expectedModuleEnrolments() const
    {
        const std::string training = n(CHOICE(EventType, training)), cancelled = n(CHOICE(EventType, cancelled)),
                          suspend = n(CHOICE(EventType, suspendEnrolment)),
                          resume = n(CHOICE(EventType, resumeEnrolment));
        const std::string scheduled = n(CHOICE(ModuleEventType, scheduled)),
                          trainedRow = n(CHOICE(ModuleEventType, trained)),
                          assessedRow = n(CHOICE(ModuleEventType, assessed)),
                          withdrawnRow = n(CHOICE(ModuleEventType, withdrawn));
        const std::string proposed = n(CHOICE(ModuleEnrolmentStatus, proposed)),
                          inTraining = n(CHOICE(ModuleEnrolmentStatus, training)),
                          assessed = n(CHOICE(ModuleEnrolmentStatus, assessed)),
                          withdrawn = n(CHOICE(ModuleEnrolmentStatus, withdrawn)),
                          notStarted = n(CHOICE(ModuleEnrolmentStatus, didNotStart));
        const std::string date = n(CHOICE(ProposedType, date));
        // The kinds that need a count worked out into a date. The date kind is left out because
        // its value is taken as it was entered.
        const std::string counted = "(" + n(CHOICE(ProposedType, days)) + ", " + n(CHOICE(ProposedType, weeks)) + ", " +
            n(CHOICE(ProposedType, months)) + ")";
        const std::string final = n(CHOICE(MarkType, finalAssessment)),
                          rpl = n(CHOICE(MarkType, rplAssessmentUnderway));
        const std::string nullDate = "cast(null as date)";

        // The row's event and what it does.
        const std::string isTraining = "v.et = " + training, isResume = "v.et = " + resume,
                          isStop = "v.et in (" + cancelled + ", " + suspend + ")";
        // A comparison with null is neither true nor false in SQL, and its negation is not either.
        // Putting 0 for a null type keeps the conditions below, and the ones that negate them,
        // two-valued.
        const std::string type = "coalesce(v.rt, 0)";
        const std::string schedules = "(" + isTraining + " and " + type + " = " + scheduled + ")";
        // A training row that records something done, not only planned. Such a row gives the
        // module its actual start if it has none.
        const std::string active = "(" + isTraining + " and " + type + " <> " + scheduled + ")";
        const std::string assesses = "(" + active + " and " + type + " = " + assessedRow + ")";
        const std::string withdraws = "(" + active + " and " + type + " = " + withdrawnRow + ")";
        const std::string trains = "(" + active + " and " + type + " = " + trainedRow + ")";
        // An assessed row without a mark counts as not final, so it leaves the module in training.
        const std::string isFinal = "coalesce(v.mkt, 0) = " + final;
        // Resumptions and scheduled rows may set both the proposed start and the proposed end. The
        // rows gathered in progresses below may set only the end, which is why the two are kept
        // apart and joined again in takesEnd.
        const std::string plans = "(" + isResume + " or " + schedules + ")";
        const std::string progresses = "(" + trains + " or (" + assesses + " and not " + isFinal + "))";
        const std::string takesEnd = "(" + plans + " or " + progresses + ")";
        // A training or resumption after a stop takes the module up again.
        const std::string restarts = "(s.stopped = 1 and v.et in (" + training + ", " + resume + "))";
        // A stop gives a module that had not started its own date as the start. The sbs column is
        // 0 in that case, and the borrowed date is dropped again. Suspended on 10 March without a
        // start and resumed on 20 March, the module has no start; trained on 3 March before the
        // suspension, it keeps 3 March.
        const std::string startAfter = "case when " + restarts + " and s.sbs = 0 then null else s.astart end";
        // Only events that do not set a status themselves, such as a resumption or a scheduled
        // row, come to this value. The module returns to training if it had started before the
        // stop, otherwise to proposed.
        const std::string statusAfter = "case when " + restarts + " then case when s.sbs = 1 then " + inTraining +
            " else " + proposed + " end else s.status end";
        const std::string endAfter = "case when " + restarts + " then null else s.aend end";
        const std::string sbsAfter = "case when " + restarts + " then 0 else s.sbs end";

        // One row for each module event with its event's date and kind, numbered within the module
        // enrolment. The left join keeps rows that have no mark; an inner join would drop them and
        // leave gaps in what is replayed.
        std::string sql =
            "with recursive rw as (select me.[moduleEnrolment] as m, e.[date] as d, e.[type] as et, "
            "e.[proposedCommencementDate] as pcom, me.[type] as rt, me.[proposedStartType] as st, "
            "me.[proposedStartCount] as sc, me.[proposedStartDate] as sd, me.[proposedEndType] as xt, "
            "me.[proposedEndCount] as xc, me.[proposedEndDate] as xd, me.[mark] as mk, k.[type] as mkt, "
            "me.[attendedHours] as h, row_number() over (partition by me.[moduleEnrolment] order by e.[date], "
            "me.[_identity]) as n from [ModuleEvent] me join [Event] e on e.[_identity] = me.[event] left join "
            "[Mark] k on k.[_identity] = me.[mark] where e.[type] in (" +
            training + ", " + cancelled + ", " + suspend + ", " + resume + ")), ";
        // The columns are matched by position only, so the pieces appended below must stay in the
        // order of this list. From sbase on they are working state: what counted dates count from,
        // their kinds and counts, and the flags that decide what a later event undoes.
        sql += "st (m, n, status, astart, aend, hours, mark, pstart, pend, sbase, skind, scount, ebase, ekind, ecount, "
               "fin, stopped, sbs, lastt) as (select m, min(n) - 1, " +
            number(proposed) + ", " + nullDate + ", " + nullDate + ", " + nullNumber() + ", " + nullNumber() + ", " +
            nullDate + ", " + nullDate + ", " + nullDate + ", " + nullNumber() + ", " + number("0") + ", " + nullDate +
            ", " + nullNumber() + ", " + number("0") + ", " + number("0") + ", " + number("0") + ", " + number("0") +
            ", " + nullDate + " from rw group by m union all select s.m, v.n, ";
        // status
        sql += "case when " + assesses + " then case when " + isFinal + " then " + assessed + " else " + inTraining +
            " end when " + withdraws + " or " + isStop + " then case when v.h is not null then " + withdrawn +
            " else " + notStarted + " end when " + trains + " then " + inTraining + " else " + statusAfter + " end, ";
        // actual start and end
        sql += "case when " + active + " or " + isStop + " then coalesce(" + startAfter + ", v.d) else " + startAfter +
            " end, ";
        // The end stays in the state when a later trained row puts an assessed module back in
        // training. f1 blanks it at the end according to the last status.
        sql += "case when (" + assesses + " and " + isFinal + ") or " + withdraws + " or " + isStop +
            " then v.d else " + endAfter + " end, ";
        // hours and mark
        sql += "case when (" + withdraws + " or " + isStop + ") and v.h is not null then v.h else s.hours end, ";
        // A trained row clears the mark only when the last assessment set fin, that is with a
        // final mark or the rplAssessmentUnderway kind. After an interim mark the module is
        // trained further and keeps the mark.
        sql += "case when " + assesses + " and v.mk is not null then v.mk when " + withdraws + " or " + isStop +
            " then null when " + trains + " and s.fin = 1 then null else s.mark end, ";
        // proposed dates given as dates
        sql += "case when " + plans + " and v.st = " + date + " then v.sd else s.pstart end, ";
        // An entry left empty has a null kind, so this comparison fails and the earlier proposed
        // end stays. The other proposed values are carried on in the same way.
        sql += "case when " + takesEnd + " and v.xt = " + date + " then v.xd else s.pend end, ";
        // what counted dates count from
        sql += "case when " + isResume + " and v.pcom is not null then v.pcom else coalesce(s.sbase, v.d) end, ";
        // A later plain date replaces an earlier count here, so that f1 no longer works the start
        // out from the count. The count itself is used only while the kind is a counted one.
        sql += "case when " + plans + " and v.st is not null then v.st else s.skind end, ";
        sql += "case when " + plans + " and v.st is not null and v.st <> " + date +
            " then coalesce(v.sc, 0) else s.scount end, ";
        // For a module that has started or is making progress the span counts from this event. For
        // one only scheduled the base is left null, and f2 finds it from the start. With a start
        // of 10 March and an end of two weeks that gives 23 March; if a trained row without an end
        // then starts the module on 12 March, it gives 25 March.
        sql += "case when " + takesEnd + " and v.xt is not null and v.xt <> " + date + " then case when " + progresses +
            " or (" + startAfter + ") is not null then v.d end else s.ebase end, ";
        sql += "case when " + takesEnd + " and v.xt is not null then v.xt else s.ekind end, ";
        // A counted kind without a count is held as 0, for which f2 gives no end.
        sql += "case when " + takesEnd + " and v.xt is not null and v.xt <> " + date +
            " then coalesce(v.xc, 0) else s.ecount end, ";
        // the working state
        sql += "case when " + assesses + " then case when coalesce(v.mkt, 0) in (" + final + ", " + rpl +
            ") then 1 else 0 end when " + withdraws + " or " + trains + " or " + isStop + " then 0 else s.fin end, ";
        // Only a stop without hours can be taken up again. A stop with hours leaves the flag as it
        // was, so a module withdrawn that way stays withdrawn through a later resumption or
        // scheduled row unless an earlier stop had set it.
        sql += "case when " + isTraining + " or " + isResume + " then 0 when " + isStop +
            " and v.h is null then 1 else s.stopped end, ";
        // This looks at the start as it stood before the stop, since the same step fills an empty
        // start with the stop's own date.
        sql += "case when " + isStop + " and v.h is null and s.astart is not null then 1 else " + sbsAfter + " end, ";
        // The date of the last row that was more than a plan. The final select uses it to keep an
        // open module's proposed end from lying before work already done.
        sql += "case when " + active + " then v.d else s.lastt end ";
        // Each step finds the single row with the next number, and the recursion ends for a module
        // when there is none.
        sql += "from st s join rw v on v.m = s.m and v.n = s.n + 1), ";
        // The last state, then the final adjustments in their order.
        sql += "f1 as (select s.*, case when s.skind in " + counted + " then case when s.sbase is not null then " +
            countedStart("s.sbase", "s.skind", "s.scount") +
            " end else s.pstart end as pstart1, "
            "case when s.status = " +
            inTraining +
            " then null else s.aend end as aend1 from st s where s.n = (select max(v.n) from rw v where v.m = s.m)), ";
        // A separate step because it needs pstart1, and a select cannot use its own column
        // aliases. The order of the fallbacks matters: the base set by the event, then the actual
        // start, then the proposed start. A counted end with no base or a count of zero becomes
        // null, not the earlier plain date.
        sql += "f2 as (select f.*, case when f.ekind in " + counted + " then case when f.ecount > 0 and coalesce(" +
            "f.ebase, f.astart, f.pstart1) is not null then " +
            countedEnd("coalesce(f.ebase, f.astart, f.pstart1)", "f.ekind", "f.ecount") +
            " end else f.pend end as pend1 from f1 f) ";
        // While the module has no actual end, a proposed end of 20 March with work done on 25
        // March becomes 25 March. The last column takes the actual start, then the proposed start,
        // then 1900-01-01, so it is not null. Hours are blanked for a module back in training
        // although the state still carries them.
        sql += "select f.m, f.status, f.astart, f.aend1, case when f.status = " + inTraining +
            " then null else f.hours end, f.mark, f.pstart1, "
            "case when f.aend1 is null and f.lastt is not null and f.pend1 is not null and f.lastt > f.pend1 then "
            "f.lastt else f.pend1 end, coalesce(f.astart, f.pstart1, cast('1900-01-01' as date)) from f2 f order by "
            "f.m";
        return sql;
    }
    std::string actualModuleEnrolments() const
    {
        // Modules that no event touched have no row in the replay, so they are left out here too;
        // otherwise the two lists would differ in length.
        return "select [_identity], [status], [actualStartDate], [actualEndDate], [attendedHours], [mark], "
               "[proposedStartDate], [proposedEndDate], [moduleDate] from [ModuleEnrolment] where [_identity] in "
               "(select [moduleEnrolment] from [ModuleEvent]) order by 1";
    }

    // ---- The events, as a user enters them ------------------------------------------------------
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }
    // pick(100) gives 0 to 99, so chance(20) holds for the twenty values 0 to 19.
    bool chance(int percent) { return pick(100) < percent; }
    // Dates as day numbers, as the editor's entries and the rows take them.
    static odbc::Date dateOf(int day)
    {
        odbc::Date out;
        out.setDayNumber(day);
        return out;
    }
    static com::Calendar calendarOf(int day)
    {
        com::Calendar out;
        dateOf(day).toCalendar(out);
        return out;
    }
    static int dayOf(const com::Calendar& date)
    {
        odbc::Date out;
        out.updateFromCalendar(date);
        return out.dayNumber();
    }
    static std::string text(int day) { return iso(dateOf(day)); }

    // A proposed entry given a plain date on or after the earliest day, a count, or nothing, as
    // the user chooses and types them.
    std::string propose(ProposedEntry& entry, bool start, int earliest, bool mayBeEmpty)
    {
        // Each branch returns in words what was entered, for the story that a failure prints.
        framework::ModelOfChoiceItem* const counts[] = {CHOICE(ProposedType, days), CHOICE(ProposedType, weeks),
                                                        CHOICE(ProposedType, months)};
        // The third value, 2, falls past both branches and leaves the entry untouched. It can be
        // drawn only when the entry may be empty.
        const int choice = pick(mayBeEmpty ? 3 : 2);
        if (choice == 0) {
            // From the earliest day itself to 39 days after it.
            const odbc::Date on = dateOf(earliest + pick(40));
            char typed[16];
            std::snprintf(typed, sizeof typed, "%02d/%02d/%04d", on.day(), on.month(), on.year());
            choose(entry.statePart().options(), CHOICE(ProposedType, date)->identity());
            type(entry.datePart(), typed);
            return iso(on);
        }
        if (choice == 1) {
            framework::ModelOfChoiceItem* unit = counts[pick(3)];
            // A start may be 0 units after its base, but an end is at least 1, because the replay
            // gives no end for a count of zero.
            const int many = start ? pick(6) : 1 + pick(6);
            choose(entry.statePart().options(), unit->identity());
            type(entry.countPart(), std::to_string(many));
            return std::to_string(many) + " " + unit->name()->text();
        }
        return "none";
    }

    // A scheduled row's start, then an end no earlier than it.
    std::string proposeSchedule(EditEventDelegate_train::Module& row, int on)
    {
        std::string said = propose(row.proposedStartEntry, true, on, true);
        // Read from the row's record once the start entry is filled, so the start has to be
        // proposed first. If the record holds no date, the event's own day is the earliest end.
        const fabrication::DateValue& start = row.child().proposedStartDate;
        return said + " end " +
            propose(row.proposedEndEntry, false, start.isNull() ? on : start.storage().dayNumber(), true);
    }

    // The withdrawn row's attendance: hours, did not start, or zero hours.
    std::string attend(EditEventDelegate_train::Module& row)
    {
        framework::ModelOfChoiceItem* const kinds[] = {
            CHOICE(AttendedType, attended), CHOICE(AttendedType, didNotStart), CHOICE(AttendedType, zeroHours)};
        framework::ModelOfChoiceItem* kind = kinds[pick(3)];
        choose(row.attendedEntry.attendancePart().options(), kind->identity());
        // Hours are typed only for the attended kind. The other two kinds say all there is to say
        // by themselves.
        if (kind != CHOICE(AttendedType, attended))
            return kind->name()->text();
        // From 1 to 40, so within the 40 scheduled hours that SetUp gives each module enrolment.
        const std::string hours = std::to_string(1 + pick(40));
        type(row.attendedEntry.hoursPart(), hours);
        return hours + "h";
    }

    std::string markRow(EditEventDelegate_train::Module& row)
    {
        // The three marks take different ways through the replay: the final one ends the module,
        // the interim one leaves it in training, and the third also leaves it in training but is
        // cleared by a later trained row as a final mark is.
        static const int marks[] = {finalMark, interimMark, rplMark};
        const int mark = marks[pick(3)];
        row.markEntry.options().selectByValue(mark);
        // The caller reads the mark back from the row's record to decide about a proposed end, so
        // pending messages are handled before returning.
        pump();
        return "mark " + std::to_string(mark);
    }

    // The row of each listed module of a new training event, in a grid of a random type.
    std::string fillTraining(EditEventDelegate_training& training, int enrolment, int on)
    {
        std::string said;
        EditEventDelegate_train::TrainGrid* const grids[] = {&training.scheduledGrid, &training.trainedGrid,
                                                             &training.assessedGrid, &training.withdrawnGrid};
        // This module is put in a grid whatever the chances below say, so the event has at least
        // one row.
        const int first = pick(modulesEach);
        for (int m = 0; m < modulesEach; ++m) {
            if (m != first && !chance(50))
                continue;
            // The formula of SetUp turned to this enrolment: 103 and m = 1 give 1007.
            const int moduleEnrolment = 1000 + (enrolment - firstEnrolment) * modulesEach + m;
            EditEventDelegate_train::TrainGrid& grid = *grids[pick(4)];
            add(grid, {moduleEnrolment});
            EditEventDelegate_train::Module& added = *row(moduleEnrolment);
            said += " " + std::to_string(moduleEnrolment) + " " + grid.type()->name()->text();
            if (&grid == &training.scheduledGrid) {
                said += " start " + proposeSchedule(added, on);
            } else if (&grid == &training.trainedGrid) {
                said += " end " + propose(added.proposedEndEntry, false, on, true);
            } else if (&grid == &training.assessedGrid) {
                said += " " + markRow(added);
                // Only an assessed row without a final mark may move the proposed end, as in the
                // replay's takesEnd, so none is entered beside a final one.
                if (added.child().mark.identity() != finalMark && chance(50))
                    said += " end " + propose(added.proposedEndEntry, false, on, true);
            } else {
                said += " " + attend(added);
            }
        }
        return said;
    }

    // The fill's rows of a new cancelled, suspend or resume event, given their values.
    std::string fillOthers(EditEventDelegate_train& train, int on)
    {
        std::string said;
        // These rows are already there when the event opens; none is added here. Withdrawn ones
        // are given attendance, and half of the others a new schedule.
        for (EditEventDelegate_train::Module* each : train.rows()) {
            said += " " + std::to_string(each->child().moduleEnrolment.identity());
            if (each->child().type.is(CHOICE(ModuleEventType, withdrawn)))
                said += " " + attend(*each);
            else if (chance(50))
                said += " start " + proposeSchedule(*each, on);
        }
        return said;
    }

    // Saved, every date warning acknowledged once it was raised.
    bool saveAcknowledged()
    {
        if (editor->save())
            return true;
        // Only warnings that the first save raised are acknowledged. The second save's answer is
        // the result, so anything else that stops the event still counts as a failure.
        for (int warning = 0; warning < EditEventPage::WarningCount; ++warning)
            if (editor->warningRaised(EditEventPage::Warning(warning)))
                editor->acknowledge(EditEventPage::Warning(warning));
        pump();
        return editor->save();
    }

    void setDate(int on)
    {
        editor->dateEntry.setDate(calendarOf(on));
        // The date was set by code, so the editor is told of the change explicitly.
        editor->entryChangedOwn(&editor->dateEntry, false, true);
    }

    // One step of an enrolment's sequence: a new event of a random kind, or now and then an
    // earlier event of the sequence opened again and moved to an earlier date.
    void step(int enrolment, std::vector<int>& saved, std::string& story)
    {
        // The first step of a sequence has nothing to reopen and makes a new event. The test for
        // empty comes first, so that pick() is not asked for one of zero choices.
        if (!saved.empty() && chance(20)) {
            const int event = saved[pick(int(saved.size()))];
            open(event);
            // One to twenty days before the date the event has now, so a move can carry it past
            // others of its enrolment and change what they lead to.
            const int on = editor->record.date.storage().dayNumber() - 1 - pick(20);
            setDate(on);
            // Added before the save, so that a failed save already shows the step that caused it.
            story += "\n  event " + std::to_string(event) + " moved to " + text(on);
            if (!saveAcknowledged())
                ADD_FAILURE() << story << "\n" << attention() << form();
            return;
        }
        // Training stands twice and so is drawn two times in five, the others once each.
        framework::ModelOfChoiceItem* const kinds[] = {
            CHOICE(EventType, training), CHOICE(EventType, training), CHOICE(EventType, cancelled),
            CHOICE(EventType, suspendEnrolment), CHOICE(EventType, resumeEnrolment)};
        framework::ModelOfChoiceItem* kind = kinds[pick(5)];
        // One of 31 days, five apart, from 2025-01-06 to 2025-06-05. So few days let events of one
        // enrolment fall on the same date, where the identity decides the order and a training
        // event can meet a cancellation of that day.
        const int on = dayOf(dated(2025, 1, 6)) + 5 * pick(31);
        openNew(kind, enrolment);
        setDate(on);
        std::string said;
        if (auto* training = dynamic_cast<EditEventDelegate_training*>(editor->delegate())) {
            said = fillTraining(*training, enrolment, on);
        } else {
            said = fillOthers(train(), on);
            // Ten to 69 days after the event. Leaving the date out three times in ten tries the
            // empty case: a suspension then proposes no resumption, and a resumption keeps the
            // proposed completion there was.
            const int until = on + 10 + pick(60);
            if (auto* resume = dynamic_cast<EditEventDelegate_resumeEnrolment*>(editor->delegate())) {
                if (chance(70)) {
                    resume->proposedCompletionEntry.setDate(calendarOf(until));
                    said += " completes " + text(until);
                }
            } else if (auto* suspend = dynamic_cast<EditEventDelegate_suspendEnrolment*>(editor->delegate())) {
                if (chance(70)) {
                    suspend->proposedResumeEntry.setDate(calendarOf(until));
                    said += " resumes " + text(until);
                }
            }
        }
        story += "\n  " + std::string(kind->name()->text()) + " " + text(on) + ":" + said;
        if (!saveAcknowledged()) {
            ADD_FAILURE() << story << "\n" << attention() << form();
            return;
        }
        // Only events that were saved are remembered, since a later step opens them again by
        // identity.
        saved.push_back(editor->record.identity());
    }

    // Each test instance starts from this seed, so both servers begin with the same draws. Adding,
    // removing or reordering a draw changes all that follow it, and the stories with them.
    std::mt19937 random{20251220};
};

// Whatever order the events come in, the enrolment and module enrolment rows hold what the
// replay of their events gives.
TEST_P(TrainingDerivedValuesServer, RandomSequencesLeaveWhatTheirEventsImply)
{
    std::map<int, std::string> stories;
    for (int k = 0; k < sequences; ++k) {
        const int enrolment = firstEnrolment + k;
        std::vector<int> saved;
        // A reference into a map stays valid while other entries are added, so step() can write
        // straight into the stored story.
        std::string& story = stories[enrolment];
        const int steps = 1 + pick(4);
        for (int each = 0; each < steps; ++each)
            step(enrolment, saved, story);
    }
    // ASSERT_EQ leaves the enclosing function with a plain return, so the lambda must return
    // nothing. It ends only this comparison, and the test goes on.
    auto compare = [&](const std::vector<std::string>& expected, const std::vector<std::string>& actual, bool modules) {
        // The rows are compared by position, which means nothing once the lists differ in length.
        ASSERT_EQ(expected.size(), actual.size());
        // At most ten differing rows are reported for each comparison, since each prints a whole
        // story.
        int shown = 0;
        for (size_t i = 0; i < expected.size() && shown < 10; ++i) {
            if (expected[i] == actual[i])
                continue;
            ++shown;
            // stoi reads the digits of the identity at the front of the row and stops at the first
            // other character.
            const int row = std::stoi(expected[i]);
            // Whole division brings a module back to its enrolment: row 1007 gives 101 + 7 / 3 =
            // 103.
            const int enrolment = modules ? firstEnrolment + (row - 1000) / modulesEach : row;
            ADD_FAILURE() << "expected " << expected[i] << "\nactual   " << actual[i] << "\nenrolment " << enrolment
                          << ":" << stories[enrolment];
        }
    };
    const std::vector<std::string> enrolments = rows(expectedEnrolments());
    // Each sequence has at least one step, so a smaller number means that some enrolment was left
    // without an event.
    EXPECT_EQ(size_t(sequences), enrolments.size());
    compare(enrolments, rows(actualEnrolments()), false);
    const std::vector<std::string> modules = rows(expectedModuleEnrolments());
    // More than 400 of the 600 module enrolments must have been touched, so the comparison below
    // cannot pass on a nearly empty list.
    EXPECT_GT(modules.size(), size_t(sequences * 2));
    compare(modules, rows(actualModuleEnrolments()), true);
}

ODBC_ON_BOTH_SERVERS(TrainingDerivedValuesServer);

}  // namespace trainingeventstest
