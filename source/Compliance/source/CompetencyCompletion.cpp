/*
 * Counts a year's course and module enrolments by Australian state, and writes those counts as
 * grid cells. A calculation empties the detail, reads the training organisation, then runs the
 * course query and the module query through one shared row loop. The loop hands each Australian
 * row to the matching array, which adds it to the item of the row's identity and to the array's
 * own totals. Each of these holds one number per state and one for all states together. The
 * lookups hand out pointers into this storage, so clearing or recalculating makes earlier results
 * stale.
 */
#include "Compliance/CompetencyCompletion.h"

#include "Compliance/CompetencyCompletionQueries.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/GridWriter.h"
#include "records/IdentifierValue.h"
#include "records/Query.h"
#include "records/StringValue.h"
#include "schema/ModelOfTableAddress.h"
#include "system/comProgress.h"
#include "values/comCalendar.h"
#include "values/comMoney.h"

namespace {

// A state's value is used as an index into the numbers, so this check has to come before the
// indexing; another state could reach a wrong slot.
void assertAustralian(const com::State& forState)
{
    if (!forState.isAustralian())
        throw e::Assertion("forState.isAustralian()", __FILE__, __LINE__);
}

// The training organisation's row as the export reads it.
class CompetencyCompletionOrganisation : public fabrication::Query {
public:
    // The state is bound to the state part of the organisation's address, not to a column of its
    // own.
    CompetencyCompletionOrganisation()
        : Query(schema::table::TrainingOrganisation),
          identifier(*this, schema::column::TrainingOrganisation_identifier),
          name(*this, schema::column::TrainingOrganisation_name),
          state(*this, schema::column::TrainingOrganisation_address->state())
    {}
    fabrication::IdentifierValue identifier;
    fabrication::StringValue name;
    fabrication::StateValue state;
};

// A null column becomes an empty string, so the detail's texts need no null check.
com::String textOrEmpty(const odbc::CharT& chars) { return chars.isNull() ? com::String() : chars.toString(); }

com::Progress* orNoDisplay(com::Progress* progress)
{
    return progress != nullptr ? progress : com::ProgressBlackHole::create();
}

}  // namespace

// ---- Numbers ------------------------------------------------------------------------------------

CompetencyCompletionNumber::~CompetencyCompletionNumber() = default;

void CompetencyCompletionNumber::clear() { total = continued = successful = unsuccessful = 0; }

// The total rises on every call, whatever the flags; each flag adds to its own count
// independently. After add(true, false, false) and add(false, true, false) the total is 2,
// continued 1, successful 1 and unsuccessful 0.
void CompetencyCompletionNumber::add(bool isContinued, bool isSuccessful, bool isUnsuccessful)
{
    ++total;
    continued += isContinued ? 1 : 0;
    successful += isSuccessful ? 1 : 0;
    unsuccessful += isUnsuccessful ? 1 : 0;
}

void CompetencyCompletionNumber::addModule(bool isSuccessful)
{
    ++total;
    successful += isSuccessful ? 1 : 0;
}

void CompetencyCompletionNumber::assign(const CompetencyCompletionNumber& other)
{
    total = other.total;
    continued = other.continued;
    successful = other.successful;
    unsuccessful = other.unsuccessful;
}

CompetencyCompletionStates::~CompetencyCompletionStates() = default;

void CompetencyCompletionStates::reset(std::int32_t identity)
{
    _identity = identity;
    for (CompetencyCompletionNumber& each : _numbers)
        each.clear();
}

// One enrolment goes into two slots, its state's and the one at TotalIndex, so the overall total
// stays the sum of the states without a later pass. Three rows in one state and two in another
// give 3, 2 and 5.
void CompetencyCompletionStates::add(const com::State& forState, bool continued, bool successful, bool unsuccessful)
{
    assertAustralian(forState);
    _numbers[std::size_t(forState.value())].add(continued, successful, unsuccessful);
    _numbers[TotalIndex].add(continued, successful, unsuccessful);
}

void CompetencyCompletionStates::addModule(const com::State& forState, bool successful)
{
    assertAustralian(forState);
    _numbers[std::size_t(forState.value())].addModule(successful);
    _numbers[TotalIndex].addModule(successful);
}

// `out` is set even when the result is false; it then points to a number with a total of zero. The
// result, not the pointer, tells whether the state counted anything.
bool CompetencyCompletionStates::number(const com::State& state, const CompetencyCompletionNumber*& out) const
{
    assertAustralian(state);
    out = &_numbers[std::size_t(state.value())];
    return out->total > 0;
}

// Succeeds even when nothing was counted, unlike the lookup by state; the number is then all
// zeros.
bool CompetencyCompletionStates::total(const CompetencyCompletionNumber*& out) const
{
    out = &_numbers[TotalIndex];
    return true;
}

// ---- Arrays -------------------------------------------------------------------------------------

CompetencyCompletionArray::CompetencyCompletionArray() = default;
CompetencyCompletionArray::~CompetencyCompletionArray() = default;

// The map holds pointers into the items, so the two have to be emptied together. The totals stand
// outside the items and need their own reset; the 0 is only their identity.
void CompetencyCompletionArray::clear()
{
    _byIdentity.clear();
    _items.clear();
    _allItems.reset(0);
}

// The map keeps the address of the new item, so the container must not move its items when it
// grows. Nothing here looks for a duplicate: a second call with the same identity would hide the
// first item from find, so call it only after a failed lookup.
void CompetencyCompletionArray::append(std::int32_t identity, CompetencyCompletionStates*& out)
{
    out = &_items.emplace_back(identity);
    _byIdentity[identity] = out;
}

void CompetencyCompletionArray::add(const com::State& forState, std::int32_t identity, bool continued, bool successful,
                                    bool unsuccessful)
{
    // Checked before the lookup, so that a refused state does not leave an empty item behind for
    // its identity.
    assertAustralian(forState);
    CompetencyCompletionStates* item = nullptr;
    if (auto found = _byIdentity.find(identity); found != _byIdentity.end())
        item = found->second;
    else
        append(identity, item);
    item->add(forState, continued, successful, unsuccessful);
    _allItems.add(forState, continued, successful, unsuccessful);
}

// Modules share the course path; passing false for continued and unsuccessful leaves those two
// counts at zero.
void CompetencyCompletionArray::addModule(const com::State& forState, std::int32_t identity, bool successful)
{
    add(forState, identity, false, successful, false);
}

// When the identity is unknown, `out` keeps the value it came with.
bool CompetencyCompletionArray::find(std::int32_t identity, const CompetencyCompletionStates*& out) const
{
    auto found = _byIdentity.find(identity);
    if (found == _byIdentity.end())
        return false;
    out = found->second;
    return true;
}

// False has two causes: the identity was never counted, and `out` is untouched, or it has nothing
// in this state, and `out` points to a zero number.
bool CompetencyCompletionArray::number(std::int32_t identity, const com::State& state,
                                       const CompetencyCompletionNumber*& out) const
{
    assertAustralian(state);
    const CompetencyCompletionStates* item = nullptr;
    return find(identity, item) && item->number(state, out);
}

bool CompetencyCompletionArray::total(const com::State& state, const CompetencyCompletionNumber*& out) const
{
    return _allItems.number(state, out);
}

// ---- The detail ---------------------------------------------------------------------------------

CompetencyCompletionDetail::CompetencyCompletionDetail()
{
    com::Calendar today;
    today.setToday();
    // The year starts as the calendar year before the current one: on any day of 2030 it is 2029.
    _year = today.year - 1;
}

CompetencyCompletionDetail* CompetencyCompletionDetail::create()
{
    // The caller has to retain the detail to keep it beyond the current autorelease scope.
    return com::autorelease(new CompetencyCompletionDetail());
}

CompetencyCompletionDetail::~CompetencyCompletionDetail() = default;

bool CompetencyCompletionDetail::findCourse(std::int32_t identity, const CompetencyCompletionStates*& out) const
{
    return _courses.find(identity, out);
}

bool CompetencyCompletionDetail::findModule(std::int32_t identity, const CompetencyCompletionStates*& out) const
{
    return _modules.find(identity, out);
}

bool CompetencyCompletionDetail::courseNumber(std::int32_t identity, const com::State& state,
                                              const CompetencyCompletionNumber*& out) const
{
    return _courses.number(identity, state, out);
}

bool CompetencyCompletionDetail::moduleNumber(std::int32_t identity, const com::State& state,
                                              const CompetencyCompletionNumber*& out) const
{
    return _modules.number(identity, state, out);
}

bool CompetencyCompletionDetail::courseTotal(const CompetencyCompletionNumber*& number) const
{
    return _courses.allItems().total(number);
}

bool CompetencyCompletionDetail::moduleTotal(const CompetencyCompletionNumber*& number) const
{
    return _modules.allItems().total(number);
}

bool CompetencyCompletionDetail::courseTotal(const CompetencyCompletionNumber*& number, const com::State& state) const
{
    return _courses.total(state, number);
}

bool CompetencyCompletionDetail::moduleTotal(const CompetencyCompletionNumber*& number, const com::State& state) const
{
    return _modules.total(state, number);
}

// Empties only what a calculation fills; the year and the state source are its inputs and stay as
// chosen.
void CompetencyCompletionDetail::clearCounts()
{
    _courses.clear();
    _modules.clear();
    _coursesLeftOut = 0;
    _modulesLeftOut = 0;
    _organisationIdentifier = com::String();
    _organisationName = com::String();
    _organisationState.clear();
}

void CompetencyCompletionDetail::readOrganisation(com::Progress*)
{
    com::AutoreleaseScope scope;
    CompetencyCompletionOrganisation organisation;
    organisation.select();
    // Only the first row is read. Without one the whole calculation fails here, before any
    // enrolment is counted.
    if (!organisation.fetch())
        throw e::Failure("No training organisation has been entered");
    _organisationIdentifier = textOrEmpty(organisation.identifier.storage());
    _organisationName = textOrEmpty(organisation.name.storage());
    _organisationState = organisation.state.get();
    organisation.close();
}

namespace {

// Runs the query over the year, showing the rows done of its count, and hands each row to `add`
// when its state is Australian; the others are left out and counted in `leftOut`.
template <class Query, class Add>
void countRows(Query& query, com::Progress* progress, std::int32_t& leftOut, Add add)
{
    // The calculate methods pass their progress on unchecked, so null is replaced here too.
    progress = orNoDisplay(progress);
    progress->clearPercent();
    std::int32_t count = 0;
    // The number of rows is known only once the query has run, which is why the percentage is
    // cleared first and given its range afterwards.
    query.select(count);
    progress->setPercent(0, count);
    std::int32_t done = 0;
    while (query.next()) {
        // This test also keeps the arrays' assertion from ending the run on a row with a foreign
        // or unknown state.
        if (query.state.isAustralian())
            add();
        else
            ++leftOut;
        // Rows left out count as done too: with 200 rows of which 3 are left out, `add` runs 197
        // times and the progress still reaches 200.
        progress->setPercent(++done, count);
    }
}

}  // namespace

void CompetencyCompletionDetail::calculateCourses(com::Progress* progress)
{
    com::AutoreleaseScope scope;
    CompetencyCompletionQueryCourseCalculate query(std::int16_t(_year), _stateSource);
    // The lambda captures by reference and so reads the fields of the row just fetched. The
    // identity counted is the query's countedIdentity, which decides the course a row falls under.
    countRows(query, progress, _coursesLeftOut, [&] {
        _courses.add(query.state, query.countedIdentity, query.continued, query.successful, query.unsuccessful);
    });
}

void CompetencyCompletionDetail::calculateModules(com::Progress* progress)
{
    com::AutoreleaseScope scope;
    CompetencyCompletionQueryModuleCalculate query(std::int16_t(_year), _stateSource);
    countRows(query, progress, _modulesLeftOut,
              [&] { _modules.addModule(query.state, query.countedIdentity, query.isSuccessful()); });
}

void CompetencyCompletionDetail::calculate(com::Progress* progress)
{
    // The counts only ever add up, so without this a second run would double them. A run that
    // fails part-way keeps what its finished steps stored until the next run clears it.
    clearCounts();
    progress = orNoDisplay(progress);
    try {
        readOrganisation(progress->nextStep());
        calculateCourses(progress->nextStep());
        calculateModules(progress->nextStep());
    } catch (e::ThreadTerminated&) {
        throw;
    } catch (com::Exception& failure) {
        // The context is added to the exception in flight, and the bare throw passes on that same
        // object with its original type and message.
        failure.beginContext();
        failure.add("Failed to calculate the Competency Completion Export");
        throw;
    }
}

// ---- Grid cells ---------------------------------------------------------------------------------

namespace {

void competencyCell(fabrication::GridWriter& grid, const char* text)
{
    grid.newCellAligned(qv::Para::Right);
    grid.writeText(com::String(text));
}

void competencyCountCell(fabrication::GridWriter& grid, std::int32_t count)
{
    grid.newCellAligned(qv::Para::Right);
    grid.writeText(com::String::formatted("%i", count));
}

void assertNumber(const CompetencyCompletionNumber* number)
{
    if (number == nullptr)
        throw e::Assertion("number", __FILE__, __LINE__);
}

}  // namespace

// Each heading spans three of the six columns that writeCourseColumnHeadings names, and the line
// is ended here so that those names start the next one.
void writeCourseGroupHeadings(fabrication::GridWriter& grid)
{
    grid.newCellSpan(3, 1);
    grid.writeText(com::String("Enrolments"));
    grid.newCellSpan(3, 1);
    grid.writeText(com::String("Completions"));
    grid.nextLine();
}

void writeCourseColumnHeadings(fabrication::GridWriter& grid)
{
    for (const char* heading : {"Continued", "New", "Total", "Successful", "Unsuccessful", "Continuing"})
        competencyCell(grid, heading);
}

// The order of the cells has to match writeCourseColumnHeadings, as nothing else ties a count to
// its heading.
void writeCourseNumberCells(fabrication::GridWriter& grid, const CompetencyCompletionNumber* number)
{
    assertNumber(number);
    competencyCountCell(grid, number->continued);
    competencyCountCell(grid, number->fresh());
    competencyCountCell(grid, number->total);
    competencyCountCell(grid, number->successful);
    competencyCountCell(grid, number->unsuccessful);
    competencyCountCell(grid, number->continuing());
}

void writeModuleColumnHeadings(fabrication::GridWriter& grid)
{
    for (const char* heading : {"Enrolments", "Completions", "Rate"})
        competencyCell(grid, heading);
}

void writeModuleNumberCells(fabrication::GridWriter& grid, const CompetencyCompletionNumber* number)
{
    assertNumber(number);
    competencyCountCell(grid, number->total);
    competencyCountCell(grid, number->successful);
    // The rate's cell is opened even without enrolments, so the row keeps its three cells; it
    // stays blank because there is no total to divide by. With 6 completions of 8 enrolments the
    // rate is 75 percent.
    grid.newCellAligned(qv::Para::Right);
    if (number->total > 0)
        grid.writeText(com::String(com::formatPercent(com::percentOf(number->successful, number->total))));
}
