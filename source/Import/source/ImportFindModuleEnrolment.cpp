/*
 * Finds the module enrolment of a student that best fits a date, for one module or for several.
 * Both searches share one query, whose rows become candidates ordered by start; the date decides
 * between them only where there is more than one. The picked row is copied into the object's
 * fields, and the answer is how many candidates fitted equally well: 0 for none, 1 for a clear
 * pick, more where the earlier start or the smaller identity had to settle it. The fields hold one
 * result at a time, so a caller reads them before it searches again.
 */
#include "Import/ImportFindModuleEnrolment.h"

#include <algorithm>

#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"

namespace {

// The student's module enrolments of the modules, with what a search answers of them.
class CandidateQuery : public fabrication::Query {
public:
    CandidateQuery()
        : Query(schema::table::ModuleEnrolment), actualEndDate(*this, schema::column::ModuleEnrolment_actualEndDate),
          actualStartDate(*this, schema::column::ModuleEnrolment_actualStartDate),
          enrolment(*this, schema::column::ModuleEnrolment_enrolment),
          student(enrolment, schema::column::Enrolment_student), mark(*this, schema::column::ModuleEnrolment_mark),
          module(*this, schema::column::ModuleEnrolment_module),
          proposedEndDate(*this, schema::column::ModuleEnrolment_proposedEndDate),
          proposedStartDate(*this, schema::column::ModuleEnrolment_proposedStartDate),
          status(*this, schema::column::ModuleEnrolment_status), byIdentity(*this, fabrication::Sort::Identity)
    {}

    fabrication::DateValue actualEndDate;
    fabrication::DateValue actualStartDate;
    fabrication::ReferValue enrolment;
    // Reached through `enrolment`, so it must stay declared after it: members are built in the
    // order of their declaration.
    fabrication::ReferValue student;
    fabrication::ReferValue mark;
    fabrication::ReferValue module;
    fabrication::DateValue proposedEndDate;
    fabrication::DateValue proposedStartDate;
    fabrication::ChoiceValue status;
    fabrication::Sort byIdentity;
};

// A null column becomes a null clock, which the candidate's start and end test for.
com::Clock clockOf(const fabrication::DateValue& value)
{
    return value.isNull() ? com::Clock() : value.storage().clock();
}

struct Candidate {
    std::int32_t identity;
    std::int32_t enrolment;
    std::int32_t mark;
    std::int32_t module;
    framework::ModelOfChoiceItem* status;
    com::Clock actualStart, actualEnd, proposedStart, proposedEnd;

    // An actual date outranks the proposed one. The query lets in only rows with at least one of
    // the two starts, so a candidate's start is not null.
    com::Clock start() const { return actualStart.isNull() ? proposedStart : actualStart; }
    // Null: the span never ends.
    com::Clock end() const { return actualEnd.isNull() ? proposedEnd : actualEnd; }
    // The start belongs to the span and the end does not: a span from 1 March to 30 June, both at
    // midnight, holds 1 March but not 30 June at midnight.
    bool holds(const com::Clock& date) const
    {
        const com::Clock last = end();
        return !start().isGreaterThan(date) && (last.isNull() || date.isLessThan(last));
    }
};

// Earlier start first, then the smaller identity.
bool startsBefore(const Candidate& a, const Candidate& b)
{
    if (a.start().differs(b.start()))
        return a.start().isLessThan(b.start());
    // std::sort gives equal elements no fixed order, and the picks in `run` rely on the first of
    // equal starts being the smallest identity.
    return a.identity < b.identity;
}

}  // namespace

void ImportFindModuleEnrolment::clear()
{
    _count = 0;
    enrolment = mark = moduleEnrolment = module = 0;
    status = nullptr;
    actualStart.clear();
    actualEnd.clear();
    proposedStart.clear();
    proposedEnd.clear();
}

int ImportFindModuleEnrolment::search(std::int32_t student, std::int32_t moduleIdentity, const com::Clock& date)
{
    return run(student, std::vector<std::int32_t>{moduleIdentity}, date);
}

int ImportFindModuleEnrolment::search(std::int32_t student, const std::vector<std::int32_t>& modules,
                                      const com::Clock& date)
{
    const int moduleIdentityCount = int(modules.size());
    // A list of none or one is a caller's mistake; it throws before `run` clears the fields, so an
    // earlier result is still there.
    if (!(moduleIdentityCount > 1))
        throw e::Assertion("moduleIdentityCount>1", __FILE__, __LINE__);
    return run(student, modules, date);
}

int ImportFindModuleEnrolment::run(std::int32_t student, const std::vector<std::int32_t>& modules,
                                   const com::Clock& date)
{
    clear();
    com::AutoreleaseScope scope;
    CandidateQuery query;
    query.addReferEquals(query.student, student);
    // The conditions within a group opened with false are alternatives, while the groups must all
    // hold: one of the modules, one of the two starts, and a status that passes.
    query.open(false);
    for (std::int32_t each : modules)
        query.addReferEquals(query.module, each);
    query.Where::close();
    query.open(false);
    query.addNotNull(query.actualStartDate);
    query.addNotNull(query.proposedStartDate);
    query.Where::close();
    query.open(false);
    // A comparison with NULL is not true in SQL, so without this alternative the rows with no
    // status would drop out.
    query.addNull(query.status);
    query.addChoiceNotEquals(query.status, schema::item::ModuleEnrolmentStatus_didNotStart);
    query.Where::close();

    std::vector<Candidate> candidates;
    {
        fabrication::QueryClosing closing(query);
        query.select();
        while (query.fetch())
            candidates.push_back({query.identity(), query.enrolment.identity(), query.mark.identity(),
                                  query.module.identity(), query.status.item(), clockOf(query.actualStartDate),
                                  clockOf(query.actualEndDate), clockOf(query.proposedStartDate),
                                  clockOf(query.proposedEndDate)});
    }
    if (candidates.empty())
        return 0;
    std::sort(candidates.begin(), candidates.end(), startsBefore);

    // A lone candidate is taken whatever the date, even where its span is over or has not begun.
    const Candidate* picked = &candidates.front();
    int count = 1;
    if (candidates.size() > 1) {
        // These point into `candidates`, which must not grow or be sorted again from here on.
        std::vector<const Candidate*> holding;
        for (const Candidate& each : candidates)
            if (each.holds(date))
                holding.push_back(&each);
        if (!holding.empty()) {
            // Where spans overlap, the earliest start wins, and the count tells the caller how
            // many held the date.
            picked = holding.front();
            count = int(holding.size());
        } else {
            // The latest start on or before the date, else the earliest after it; the candidates
            // are in start order, so the first of equal starts is the smallest identity.
            const Candidate* before = nullptr;
            for (const Candidate& each : candidates)
                if (!each.start().isGreaterThan(date) && (before == nullptr || each.start().differs(before->start())))
                    before = &each;
            picked = before != nullptr ? before : &candidates.front();
            // With ended spans starting 1 February (identity 7) and 1 March (9 and 12), and one
            // starting 1 June, the date 1 May picks 9 with a count of 2.
            count = int(std::count_if(candidates.begin(), candidates.end(),
                                      [&](const Candidate& each) { return each.start().equals(picked->start()); }));
        }
    }
    _count = count;
    enrolment = picked->enrolment;
    mark = picked->mark;
    moduleEnrolment = picked->identity;
    status = picked->status;
    module = picked->module;
    actualStart = picked->actualStart;
    actualEnd = picked->actualEnd;
    proposedStart = picked->proposedStart;
    proposedEnd = picked->proposedEnd;
    return _count;
}
