// The counts of one competency completion export: for one calendar year, the enrolments and
// completions of each course and the module enrolments and completions of each module, per
// Australian state. The export thread fills the detail once (calculate); its files, pages and
// reports only read it afterwards, on the GUI thread, so the detail has no lock.
//
// The arrays grow as the year needs: every distinct course or module counted gets an item, kept in
// the order its identity was first added (the files and pages walk them so), with an index by
// identity beside them. A row whose state is not one of the eight Australian states is not
// counted; the detail keeps how many course and module rows were left out so, for the pages to
// tell the user.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <unordered_map>

#include "core/comObject.h"
#include "core/comString.h"
#include "values/comState.h"

namespace com {
class Progress;
}
namespace fabrication {
class GridWriter;
}
namespace framework {
class ModelOfChoiceItem;
}

// Four counts of a course or a module in one state (or over all of them).
class CompetencyCompletionNumber : public com::DisableCopying {
public:
    ~CompetencyCompletionNumber() override;

    void clear();
    void add(bool continued, bool successful, bool unsuccessful);
    void addModule(bool successful);
    void assign(const CompetencyCompletionNumber& other);

    // Enrolments that began in the year.
    std::int32_t fresh() const { return total - continued; }
    // Enrolments neither completed successfully nor unsuccessfully in the year.
    std::int32_t continuing() const { return total - successful - unsuccessful; }

    std::int32_t total = 0;
    std::int32_t continued = 0;
    std::int32_t successful = 0;
    std::int32_t unsuccessful = 0;
};

// The counts of one course or module by state: 1 to 8 the Australian states, 9 their total.
class CompetencyCompletionStates : public com::DisableCopying {
public:
    static constexpr int TotalIndex = 9;

    CompetencyCompletionStates() = default;
    explicit CompetencyCompletionStates(std::int32_t identity) { reset(identity); }
    ~CompetencyCompletionStates() override;

    void reset(std::int32_t identity);
    // The state must be Australian (assertion "forState.isAustralian()").
    void add(const com::State& forState, bool continued, bool successful, bool unsuccessful);
    void addModule(const com::State& forState, bool successful);
    // The state's number; true when its total is above 0.
    bool number(const com::State& state, const CompetencyCompletionNumber*& out) const;
    // The total over the states; always true.
    bool total(const CompetencyCompletionNumber*& out) const;

    std::int32_t identity() const { return _identity; }

private:
    std::int32_t _identity = 0;
    std::array<CompetencyCompletionNumber, 10> _numbers;
};

// The items of one kind (courses or modules) with the total over all of them.
class CompetencyCompletionArray : public com::DisableCopying {
public:
    CompetencyCompletionArray();
    ~CompetencyCompletionArray() override;

    // No items, the all-items total 0.
    void clear();
    // A new item of the identity at the end; `out` is it.
    void append(std::int32_t identity, CompetencyCompletionStates*& out);
    // The state must be Australian (assertion "forState.isAustralian()"): the calculation
    // leaves other rows out before it adds.
    void add(const com::State& forState, std::int32_t identity, bool continued, bool successful, bool unsuccessful);
    void addModule(const com::State& forState, std::int32_t identity, bool successful);
    bool find(std::int32_t identity, const CompetencyCompletionStates*& out) const;
    // False when no item has the identity; otherwise whether the state's total is above 0.
    bool number(std::int32_t identity, const com::State& state, const CompetencyCompletionNumber*& out) const;
    bool total(const com::State& state, const CompetencyCompletionNumber*& out) const;
    const CompetencyCompletionStates& allItems() const { return _allItems; }

    std::int32_t count() const { return std::int32_t(_items.size()); }
    // The items in the order their identities were first added.
    const CompetencyCompletionStates& item(std::int32_t index) const { return _items.at(std::size_t(index)); }

private:
    std::deque<CompetencyCompletionStates> _items;
    std::unordered_map<std::int32_t, CompetencyCompletionStates*> _byIdentity;
    CompetencyCompletionStates _allItems;
};

// The result of one export, carried by the export's pages from setup to the last report.
class CompetencyCompletionDetail : public com::Object {
public:
    // The year before today's, no state source yet; autoreleased.
    static CompetencyCompletionDetail* create();
    ~CompetencyCompletionDetail() override;

    std::int32_t year() const { return _year; }
    void setYear(std::int32_t year) { _year = year; }
    // An item of the choice CompetencyCompletionState; null until the setup page sets it.
    const framework::ModelOfChoiceItem* stateSource() const { return _stateSource; }
    void setStateSource(const framework::ModelOfChoiceItem* source) { _stateSource = source; }

    const com::String& organisationIdentifier() const { return _organisationIdentifier; }
    const com::String& organisationName() const { return _organisationName; }
    const com::State& organisationState() const { return _organisationState; }

    const CompetencyCompletionArray& courses() const { return _courses; }
    const CompetencyCompletionArray& modules() const { return _modules; }
    // The rows left out as their state is not an Australian state.
    std::int32_t coursesLeftOut() const { return _coursesLeftOut; }
    std::int32_t modulesLeftOut() const { return _modulesLeftOut; }

    bool findCourse(std::int32_t identity, const CompetencyCompletionStates*& out) const;
    bool findModule(std::int32_t identity, const CompetencyCompletionStates*& out) const;
    bool courseNumber(std::int32_t identity, const com::State& state, const CompetencyCompletionNumber*& out) const;
    bool moduleNumber(std::int32_t identity, const com::State& state, const CompetencyCompletionNumber*& out) const;
    // Over all items and states; always true.
    bool courseTotal(const CompetencyCompletionNumber*& number) const;
    bool moduleTotal(const CompetencyCompletionNumber*& number) const;
    bool courseTotal(const CompetencyCompletionNumber*& number, const com::State& state) const;
    bool moduleTotal(const CompetencyCompletionNumber*& number, const com::State& state) const;

    // The steps of the calculation, each in its own progress step (null: no progress shown).
    void readOrganisation(com::Progress* progress);
    void calculateCourses(com::Progress* progress);
    void calculateModules(com::Progress* progress);
    // Empties the counts and the organisation, then runs the three steps in the next three steps
    // of the progress; a failure gets "Failed to calculate the Competency Completion Export".
    void calculate(com::Progress* progress);

private:
    CompetencyCompletionDetail();
    void clearCounts();

    std::int32_t _year = 0;
    const framework::ModelOfChoiceItem* _stateSource = nullptr;
    CompetencyCompletionArray _courses;
    CompetencyCompletionArray _modules;
    std::int32_t _coursesLeftOut = 0;
    std::int32_t _modulesLeftOut = 0;
    com::String _organisationIdentifier;
    com::String _organisationName;
    com::State _organisationState;
};

// The cells of a count record in the result pages' grids, right-aligned.
void writeCourseGroupHeadings(fabrication::GridWriter& grid);
void writeCourseColumnHeadings(fabrication::GridWriter& grid);
// Continued, new, total, successful, unsuccessful, continuing (assertion "number").
void writeCourseNumberCells(fabrication::GridWriter& grid, const CompetencyCompletionNumber* number);
void writeModuleColumnHeadings(fabrication::GridWriter& grid);
// Total, successful and the rate (the rate cell empty when the total is 0; assertion "number").
void writeModuleNumberCells(fabrication::GridWriter& grid, const CompetencyCompletionNumber* number);
