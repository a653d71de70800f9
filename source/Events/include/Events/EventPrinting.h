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
class ModelOfTable;
class ModelOfTableBoolean;
class ModelOfTableDate;
class ModelOfTableIdentifier;
class ModelOfTableRefer;
class ModelOfTableString;
}  // namespace framework
class Policy;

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

// A document kind: one shared instance per kind, made on first use (after the schema is defined)
// and kept for the program's life. It holds the schema models of its tables, read by the pages
// that serve every kind alike; the kinds with a type table (letters, with their letter types)
// override the operations that answer differently.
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

    // A model of the application schema, reached through its handle: the schema is defined anew
    // when a session (or a test) starts, and the kind outlives every one of them.
    template <class Model>
    class SchemaModel {
    public:
        constexpr SchemaModel(Model* const* handle = nullptr) : _handle(handle) {}
        Model* get() const { return _handle == nullptr ? nullptr : *_handle; }
        operator Model*() const { return get(); }
        Model* operator->() const { return get(); }

    private:
        Model* const* _handle;
    };

    // The eight fields every rule table has: its conditions and its three report slots.
    struct RuleFields {
        SchemaModel<framework::ModelOfTableRefer> brand;
        SchemaModel<framework::ModelOfTableRefer> course;
        SchemaModel<framework::ModelOfTableBoolean> isApprenticeship;
        SchemaModel<framework::ModelOfTableBoolean> isDisclosed;
        SchemaModel<framework::ModelOfTableRefer> report;
        SchemaModel<framework::ModelOfTableRefer> report2;
        SchemaModel<framework::ModelOfTableRefer> report3;
        SchemaModel<framework::ModelOfTableRefer> reportTo;
    };

    // The kind of the type; null for a type without one.
    static const Parchment* forEventType(framework::ModelOfChoiceItem* type);
    // The kind of the number the home and management pages pass; null for a number out of range.
    static const Parchment* forKind(int number);

    // The kind's table name, as "Print {%s}" names its process.
    const char* tableName() const { return _tableName; }
    Kind kind() const { return _kind; }
    // Whether its report pages print straight to the printer.
    virtual bool printsDirect() const { return false; }
    // Whether saving a new event of the kind prints it.
    virtual bool printsOnSave() const { return true; }
    // Whether the kind keeps a list of parchments held back because the award is deferred.
    virtual bool isDeferrable() const { return false; }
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
    // The kind's not-sent-since date as a day number, true when the policy sets it (false and 0
    // while it is empty); false for a kind whose types carry their own dates.
    virtual bool notSentSince(std::int32_t& day) const;
    // A kind is typed exactly when its rule table has a type field.
    bool hasTypeTable() const { return R_type != nullptr; }
    // Whether the policy numbers the kind's parchments ("Numbered?"); never for a typed kind.
    bool isNumbered() const;
    bool isNumbered(const Policy& policy) const;
    // Why a parchment of the kind whose row holds the number may not be printed, in words; empty
    // where it may. A kind the policy numbers is printed only with its number, where its templates
    // would print "Certificate number , issued on ..." without a word (an award imported without
    // its parchment number has none): every way of printing one asks this, through the report run.
    com::String refusalToPrint(const com::String& number, const Policy& policy) const;
    // The same for an event: its kind found by its type, its number read from its parchment row;
    // empty for an event of no numbered kind. Read through the application's database, on the
    // thread that asks, with the policy that thread reads (Policy::global() on the GUI thread, a
    // snapshot on a worker).
    static com::String refusalToPrintEvent(std::int32_t event, const Policy& policy);

    virtual ~Parchment() = default;
    Parchment(const Parchment&) = delete;
    Parchment& operator=(const Parchment&) = delete;

    // The schema models of the kind; the typed ones are null for a plain kind,
    // and P_number is null for a typed one.
    const SchemaModel<framework::ModelOfChoiceItem> Entry_rule;
    const SchemaModel<framework::ModelOfChoiceItem> EventType_parchment;
    const SchemaModel<framework::ModelOfTable> P_;
    const SchemaModel<framework::ModelOfTableRefer> P_event;
    const SchemaModel<framework::ModelOfTableIdentifier> P_number;
    const SchemaModel<framework::ModelOfTableRefer> P_type;
    const SchemaModel<framework::ModelOfTable> R_;
    const SchemaModel<framework::ModelOfTableRefer> R_type;
    const RuleFields R;
    const SchemaModel<framework::ModelOfTableRefer> S_type;
    const SchemaModel<framework::ModelOfTable> T_;
    const SchemaModel<framework::ModelOfTableString> T_name;
    const SchemaModel<framework::ModelOfTableDate> Type_notSentSince;

protected:
    // The constructors take the schema's handles (schemaHandles.h) of the kind's models.
    // A plain kind: a number per parchment, the policy switch (a Policy::Switch) that numbers it and
    // the policy date (a Policy::Date) of its not-sent list.
    Parchment(const char* tableName, Kind kind, int numbers, int notSentSince,
              framework::ModelOfChoiceItem* const* entry, framework::ModelOfChoiceItem* const* eventType,
              framework::ModelOfTable* const* parchments, framework::ModelOfTableRefer* const* event,
              framework::ModelOfTableIdentifier* const* number, framework::ModelOfTable* const* rules,
              const RuleFields& fields);
    // A typed kind: a type per parchment and per rule, and the type table with its dates.
    Parchment(const char* tableName, Kind kind, framework::ModelOfChoiceItem* const* entry,
              framework::ModelOfChoiceItem* const* eventType, framework::ModelOfTable* const* parchments,
              framework::ModelOfTableRefer* const* event, framework::ModelOfTableRefer* const* type,
              framework::ModelOfTable* const* rules, framework::ModelOfTableRefer* const* ruleType,
              const RuleFields& fields, framework::ModelOfTableRefer* const* searchType,
              framework::ModelOfTable* const* types, framework::ModelOfTableString* const* typeName,
              framework::ModelOfTableDate* const* typeNotSentSince);

private:
    const char* _tableName;
    Kind _kind;
    int _numbers;
    int _notSentSince;
};

// The two shortcuts of each kind, forwarding to its shared instance.
template <class Derived>
class ParchmentShortcuts {
public:
    // The rule page of the shared instance.
    static qv::Page* createRulePage(ExecuteReports* runs, std::int32_t event)
    {
        return Derived::instance().createExecuteRulePage(runs, event);
    }
    // The shared instance's rule management page.
    static void manageRules(qv::Page& page) { Derived::instance().pushRulesPage(page); }
};

// Prints the event through its type's kind, the process given the completion and answer; nothing
// for a type without a kind.
void printEventWithKind(fabrication::EntryStart& starter, std::int32_t event, framework::ModelOfChoiceItem* type,
                        const qv::Page::Completion& completion, com::Object* answer);
void printEventByKind(fabrication::EntryStart& starter, std::int32_t event, framework::ModelOfChoiceItem* type);
// The print step after a new event was saved. A failure looking for the report passes on.
void printEventAfterSave(fabrication::EntryStart& starter, std::int32_t event, framework::ModelOfChoiceItem* type);
