// The event templates as the rest of the program sees them: one EventTemplateCache a template, in
// one process-wide set ordered by the templates' sequence (or, while the table is empty, the
// eighteen built-in defaults in their fixed order), the subjects of the built-in kinds by key, and
// the installation of missing built-in templates during a database upgrade.
//
// The set is built on first use and lives until reset (the template list page resets it on every
// draw, so that the enrolment pages read the templates afresh). One lock guards it, because a
// worker (the bulk workshop enrolling modules) asks for subjects while the GUI thread may reset it:
// all() hands out the set retained, so a reset never frees a set someone still reads, and a set
// once built is never changed. A set built while a reset happened is handed to its caller but not
// kept, so that no reader keeps templates read before the reset.
//
// A cached template retains its choice items; its mark is a reference over a record of its own.
// installBuiltins works on a set and records of its own and leaves the global set alone.
#pragma once

#include <cstdint>
#include <memory>

#include "containers/adtSet.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "records/Record.h"
#include "records/ReverseValue.h"
#include "records/ScalarValues.h"
#include "records/SequenceValue.h"
#include "records/StringValue.h"
#include "values/comClock.h"

namespace com {
class Progress;
}

namespace odbc {
class Command;
}

namespace framework {
class FrameworkApplication;
class ModelOfChoiceItem;
}  // namespace framework

class EventTemplateCache : public com::Object {
public:
    using Set = adt::Set<EventTemplateCache>;
    using Item = framework::ModelOfChoiceItem;

    // Every template row with its built-in row (absent for a user template), by sequence.
    class TemplateQuery : public fabrication::Query {
    public:
        TemplateQuery();
        ~TemplateQuery() override;

        fabrication::ReverseValue builtin;
        fabrication::BooleanValue builtinIsEnabled;
        fabrication::StringValue builtinName;
        MarkRefer mark;
        fabrication::ChoiceValue moduleType;
        fabrication::ChoiceValue modules;
        fabrication::StringValue name;
        fabrication::NumberValue proposedEndCount;
        fabrication::DateValue proposedEndDate;
        fabrication::ChoiceValue proposedEndType;
        fabrication::NumberValue proposedStartCount;
        fabrication::DateValue proposedStartDate;
        fabrication::ChoiceValue proposedStartType;
        fabrication::SequenceValue sequence;
        fabrication::StringValue subject;
        fabrication::ChoiceValue type;
        fabrication::Sort bySequence;
        fabrication::SortBy bySequenceTerm;
    };

    // Walks the set all() gives (retained for the walk's life), skipping switched-off templates.
    class Iterate {
    public:
        Iterate();
        // The next enabled template; false (and null) at the end.
        bool next(EventTemplateCache*& out);

    private:
        com::Retained<Set> _set;
        Set::Iterate _cursor;
    };

    // The global set, built when there is none. Every caller gets the same set until reset.
    static com::Retained<Set> all();
    // Drops the global set: the next all() reads the database again.
    static void reset();

    // The subject of the first template (enabled or not) whose key is the key, compared
    // case-sensitively; the key itself when no template has it.
    static com::String builtinSubject(const com::String& key);
    static com::String assessmentSubject();
    static com::String cancelledSubject();
    static com::String certificateSubject();
    static com::String completeSuccessfullySubject();
    static com::String refresherLetterSubject();
    static com::String statementOfAttainmentSubject();
    static com::String statementOfParticipationSubject();
    static com::String trainingSubject();
    static com::String trainingPlanSubject();
    static com::String trainingPlanRevisedSubject();

    // True when a built-in row is switched on, or when there is no built-in row at all.
    static bool builtinsEnabled(framework::FrameworkApplication& application);
    // Adds the built-in templates whose key no row has, each under the first free name of the
    // default's name and "%s (%d)" with 1 to 9 (a default with none free is skipped), in a
    // transaction of its own; switched off when every existing built-in is. Progress may be null.
    static void installBuiltins(framework::FrameworkApplication& application, com::Progress* progress);
    // The same on one command, which reads and writes every template: the database that the
    // command's connection is on gets them (the creation job's, which need not be the signed-in
    // one). The upgrade's installer (Application::setBuiltinEventTemplatesInstaller).
    static void installBuiltins(odbc::Command* command, com::Progress* progress);
    // A database that has no built-in row (a new one) gets them all, and the set is read afresh;
    // otherwise nothing. A database default of the application (Application::addDatabaseDefault),
    // so that the first template a user makes does not hide the defaults.
    static void installOnNewDatabase(framework::FrameworkApplication& application);

    // The eighteen built-in defaults in their order, autoreleased; they have no row and no mark.
    static Set* makeDefaults();

    void dealloc() override;

    com::String key;
    bool enabled = true;
    MarkRefer& mark() { return _markRecord->mark; }
    const MarkRefer& mark() const { return _markRecord->mark; }
    com::Retained<Item> moduleType;
    com::Retained<Item> modules;
    com::String name;
    std::int32_t proposedEndCount = 0;
    bool proposedEndCountIsNull = true;
    com::Clock proposedEndDate;
    com::Retained<Item> proposedEndType;
    std::int32_t proposedStartCount = 0;
    bool proposedStartCountIsNull = true;
    com::Clock proposedStartDate;
    com::Retained<Item> proposedStartType;
    com::String subject;
    com::Retained<Item> type;

private:
    EventTemplateCache();
    static EventTemplateCache* create();
    static EventTemplateCache* fromRow(TemplateQuery& query);
    // The set read from the database (the defaults when it has no row), autoreleased.
    static Set* load();

    // A private row of EventTemplate that holds the mark reference and the values read through it.
    struct MarkRecord : fabrication::Record {
        MarkRecord();
        MarkRefer mark;
    };
    std::unique_ptr<MarkRecord> _markRecord;
};
