// What a refresher letter run does for each student, with no screen in it: the student's successful
// completions are recorded against the refreshers of the run's model, nine passes over the working
// data work out which refreshers fall due inside the settings' window and which of them one letter
// covers, and each letter is written as an enrolment event of type refresherLetter with its
// RefresherLetter row, a suggestion row per refresher it suggests and the module events of the
// completions it is about.
//
// Every pass visits the data in the model's order (by module name, then refresher), the same in
// each pass and each run: which of two including letters a shared include joins must not change
// from one run to the next. The passes themselves read nothing; the check for a letter that
// already suggests a refresher and the saving are the two virtual steps, which the event writer
// does over the database and a test may do by hand.
//
// One object per run, on the run's thread; it reads through the query command it is given and
// writes each letter in a transaction of its own, so letters saved before a failure or a stop stay.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "Parchments/RefresherLetterModel.h"
#include "core/comString.h"
#include "values/comClock.h"

namespace com {
class Progress;
}
namespace odbc {
class Command;
class Transaction;
}  // namespace odbc

class RefresherLetterGenerateCore;

// The working data of one refresher for the student being processed.
class RefresherLetterData {
public:
    RefresherLetterData(RefresherLetterGenerateCore& owner, RefresherLetterModule& refresher)
        : core(&owner), module(&refresher)
    {}

    // Every date, the enrolments and the join gone; the flags stay.
    void clear();
    // Cleared, and the flags as at the start of a student.
    void reset();

    bool hasCompletion() const { return !completion.isNull(); }
    bool hasExpiry() const { return !expiry.isNull(); }
    bool hasSuggested() const { return !suggested.isNull(); }

    // The latest successful completion counted for the refresher.
    com::Clock completion;
    // Completion plus the refresh interval.
    com::Clock expiry;
    // Expiry less the early interval.
    com::Clock earlyBound;
    std::int32_t enrolment = 0;
    // A completion of the refresher's own module (or of one it supersedes) was recorded.
    bool ownCompletion = false;
    // Written in this run.
    bool saved = false;
    // The data of the primary letter this one joined.
    RefresherLetterData* joinedTo = nullptr;
    bool isPrimary = true;
    // The module enrolment of the own completion.
    std::int32_t moduleEnrolment = 0;
    // The date the letter suggests.
    com::Clock suggested;
    RefresherLetterGenerateCore* core;
    RefresherLetterModule* module;
};

class RefresherLetterGenerateCore : public com::DisableCopying {
public:
    explicit RefresherLetterGenerateCore(const RefresherLetterGenerateModel& model) : _model(model) {}
    virtual ~RefresherLetterGenerateCore() = default;

    // A fresh data per refresher of the model, in the model's order.
    void buildMap();
    void resetAll();
    // The completion counts for the refresher of the module, or for the one that supersedes it
    // (one step); the latest counts, and of two on one day the one recorded first.
    void recordCompletion(std::int32_t module, std::int32_t enrolment, std::int32_t moduleEnrolment,
                          const com::Clock& date);
    virtual void processStudent() = 0;
    void releaseMap();

    // The data of the refresher (e::Assertion "_core._map->find(include, next)" for one the
    // model does not hold).
    RefresherLetterData& dataOf(const RefresherLetterModule* module) const;
    const RefresherLetterGenerateModel& model() const { return _model; }

    // Every data, in the model's order.
    class Modules {
    public:
        explicit Modules(const RefresherLetterGenerateCore& core) : _core(core) {}
        RefresherLetterData* next();

    private:
        const RefresherLetterGenerateCore& _core;
        std::size_t _at = 0;
    };

    // The data of a data's include items in item order: every item with its flag, or only the
    // required ones.
    class Includes {
    public:
        Includes(const RefresherLetterGenerateCore& core, const RefresherLetterData& data, bool requiredOnly)
            : _core(core), _walk(data.module, requiredOnly)
        {}
        bool next(RefresherLetterData*& include, bool& optional);
        RefresherLetterData* next();

    private:
        const RefresherLetterGenerateCore& _core;
        RefresherLetterGenerateModel::Includes _walk;
    };

protected:
    const RefresherLetterGenerateModel& _model;

private:
    // In the model's order; the map only finds a refresher's data and is never walked.
    std::vector<RefresherLetterData> _data;
    std::map<const RefresherLetterModule*, std::size_t> _index;
};

// What the letter of a data writes: a suggestion row for the data, then one for each include item
// (optional ones only with a completion of their own, joined or not), the module enrolments its
// event references (the data's own completion, and those of the includes that joined it on the same
// enrolment), and the includes that joined it from another enrolment of the student, each of which
// gets a secondary letter there with its own module event.
struct RefresherLetterPlan {
    struct Suggestion {
        const RefresherLetterData* data;
        com::Clock moduleExpiry;
        com::Clock suggestedExpiry;
        bool isPrimary;
    };
    std::vector<Suggestion> suggestions;
    std::vector<std::int32_t> moduleEnrolments;
    std::vector<RefresherLetterData*> secondaries;

    bool writesNothing() const { return suggestions.empty(); }
};

class RefresherLetterGenerateLogic : public RefresherLetterGenerateCore {
public:
    RefresherLetterGenerateLogic(const RefresherLetterGenerateModel& model, const RefresherLetterSettings& settings)
        : RefresherLetterGenerateCore(model), _settings(settings)
    {}

    // The nine passes over the student's data, then the letters saved.
    void processStudent() override;
    virtual void saveLetter(RefresherLetterData& data) = 0;
    // The suggestion rows of refresherLetter events on the data's enrolment (or on a secondary
    // letter's) that name its refresher or one it supersedes.
    virtual std::int32_t countExisting(const RefresherLetterData& data) = 0;

    void propagateCompletion(RefresherLetterData& data);
    void computeDates(RefresherLetterData& data);
    void dropExpiryOutsideWindow(RefresherLetterData& data);
    void dropExisting(RefresherLetterData& data);
    void pullTogether(RefresherLetterData& data);
    void dropSuggestedOutsideWindow(RefresherLetterData& data);
    void combine(RefresherLetterData& data);
    void join(RefresherLetterData& data, RefresherLetterData* primary, RefresherLetterData* expected);
    void markNotPrimary(RefresherLetterData& data);

    // The letter of the data; nothing when it is saved already or joined another (joined data are
    // written with their primary letter).
    RefresherLetterPlan planLetter(const RefresherLetterData& data) const;

protected:
    const RefresherLetterSettings& _settings;

private:
    void markNotPrimaryBelow(RefresherLetterData& data, RefresherLetterData& primary);
};

// The letters written to the application's database, by the user given, with the subject given.
class RefresherLetterGenerateEvent : public RefresherLetterGenerateLogic {
public:
    RefresherLetterGenerateEvent(const RefresherLetterGenerateModel& model, const RefresherLetterSettings& settings)
        : RefresherLetterGenerateLogic(model, settings)
    {}

    // The user who writes the events (0 leaves them without one) and their subject.
    void setWriter(std::int32_t user, const com::String& subject)
    {
        _user = user;
        _subject = subject;
    }

    // The successful completions since the model's earliest, of the refreshers' modules (of one
    // student, or every student for 0), student by student, each processed and its letters
    // saved; the progress (may be null) counts the rows and carries the stop request. Failures
    // gain "Could not load Enrolments".
    void scanModuleEnrolments(odbc::Command* reading, std::int32_t student, com::Progress* progress);

    std::int32_t countExisting(const RefresherLetterData& data) override;
    void saveLetter(RefresherLetterData& data) override;

    // Letter events written so far, secondary ones included.
    std::int32_t eventsWritten() const { return _eventsWritten; }

private:
    odbc::Command* _counting = nullptr;
    std::int32_t _user = 0;
    com::String _subject;
    std::int32_t _eventsWritten = 0;
};
