// Which event types a user may add to an enrolment by hand, and how the documents of a new event
// are printed: through the document kind of its type (certificates, letters, statements and
// academic transcripts), or, for the two VET student loan notice types, through the one user report
// that asks for such an event.
//
// The print processes are made of pages that other modules build, opened by name through
// PageFactories: the kind's rule page "ExecuteParchmentRulePage" (number: the event; text: the
// kind's table name; object: the three report requests it fills) and "ExecuteReportPage" (number:
// the request's report, 0 while the rule page has not filled it; object: the request; text
// "direct" when it prints straight to the printer). The report page reads the request when it is
// shown, after the rule page has filled it. GUI thread only.
#pragma once

#include <cstdint>

#include "Application/PageFactories.h"
#include "ViewPage/ReportContext.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "toolkit/qvPage.h"

namespace fabrication {
class EntryStart;
}
namespace framework {
class ModelOfChoiceItem;
}

// True when the type is not offered for adding by hand to an enrolment reported to the state
// (only the state is read; the VET student loan flag rides along for the callers). A type the
// event editor has no form for (no delegate factory) is never offered either.
bool isEventTypeWithheld(framework::ModelOfChoiceItem* type, int reportToState, bool vetFeeHelp);

// The three runs a kind's rule page fills, shared with the report pages after it.
class ExecuteReports : public com::Object {
public:
    static ExecuteReports* create();
    void dealloc() override;

    com::Retained<ReportRequest> runs[3];
};

// A document kind: one shared instance per kind. The kinds with a type table (letters, with their
// letter types) override the operations that answer differently.
class Parchment {
public:
    // The kind's number, as the rule pages take it.
    enum Kind {
        CertificateKind,
        StatementOfAttainmentKind,
        StatementOfAttendanceKind,
        StatementOfParticipationKind,
        AcademicTranscriptKind,
        LetterKind
    };

    // The kind of the type; null for a type without one.
    static const Parchment* forEventType(framework::ModelOfChoiceItem* type);

    // The kind's table name, as "Print {%s}" names its process.
    const char* tableName() const { return _tableName; }
    Kind kind() const { return _kind; }
    // Whether its report pages print straight to the printer.
    bool printsDirect() const;
    // Whether saving a new event of the kind prints it.
    bool printsOnSave() const;
    // The rule page that fills the three runs for the event; autoreleased.
    qv::Page* createExecuteRulePage(ExecuteReports* runs, std::int32_t event) const;
    // Pushes the kind's rule management page on the page: the one with a type column for a kind
    // with a type table.
    void pushRulesPage(qv::Page& page) const;

    // The select page of a document type for the request; a kind without a type table has none
    // (e::ShouldNotGetHere).
    virtual qv::Page* createSelectTypePage(const PageArguments& request) const;
    // Whether the not-sent list applies: the kind's not-sent-since date is set.
    virtual bool listsNotSent() const;
    // The kind's not-sent-since date as a day number (0 while the policy leaves it unset); false
    // for a kind whose types carry their own dates.
    virtual bool notSentSince(std::int32_t& day) const;
    virtual bool hasTypeTable() const { return false; }

    // A kind without a not-sent-since date of its own passes the policy date -1.
    constexpr Parchment(const char* tableName, Kind kind, int notSentSince)
        : _tableName(tableName), _kind(kind), _notSentSince(notSentSince)
    {}
    virtual ~Parchment() = default;

private:
    const char* _tableName;
    Kind _kind;
    int _notSentSince;
};

// Prints the event through its type's kind, the process given the completion and answer; nothing
// for a type without a kind.
void printEventWithKind(fabrication::EntryStart& starter, std::int32_t event, framework::ModelOfChoiceItem* type,
                        const qv::Page::Completion& completion, com::Object* answer);
void printEventByKind(fabrication::EntryStart& starter, std::int32_t event, framework::ModelOfChoiceItem* type);
// The print step after a new event was saved. A failure looking for the report passes on.
void printEventAfterSave(fabrication::EntryStart& starter, std::int32_t event, framework::ModelOfChoiceItem* type);
