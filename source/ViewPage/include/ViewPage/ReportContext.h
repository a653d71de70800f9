// What a user report is run for: the context name (a table name such as "Employer"), the kind
// (null, or a choice item such as the viewed event's type) and the identity of the record. A print
// link carries it as its parameter object, and the report run page receives it.
#pragma once

#include <cstdint>
#include <vector>

#include "core/comObject.h"
#include "core/comString.h"
#include "toolkit/qvElect.h"

namespace fabrication {
class EntryStart;
}
namespace framework {
class ModelOfChoiceItem;
}
namespace qv {
class Link;
}

class ReportContext : public com::Object {
public:
    // New, autoreleased; a null identity fails the assertion "identity".
    static ReportContext* createFor(const com::String& contextName, std::int32_t identity);
    static ReportContext* createFor(const com::String& contextName, framework::ModelOfChoiceItem* kind,
                                    std::int32_t identity);
    // The context of a list (no record), with or without a subtype; autoreleased.
    static ReportContext* create(const com::String& table);
    static ReportContext* createTyped(const com::String& table, framework::ModelOfChoiceItem* typed);
    // The context of one record; a null identity fails the assertion "identity".
    static ReportContext* createForIdentity(const com::String& table, std::int32_t identity);
    static ReportContext* createTypedForIdentity(const com::String& table, framework::ModelOfChoiceItem* typed,
                                                 std::int32_t identity);

    const com::String& contextName() const { return _contextName; }
    framework::ModelOfChoiceItem* kind() const { return _kind; }
    std::int32_t identity() const { return _identity; }

private:
    ReportContext(const com::String& contextName, framework::ModelOfChoiceItem* kind, std::int32_t identity)
        : _contextName(contextName), _kind(kind), _identity(identity)
    {}

    com::String _contextName;
    framework::ModelOfChoiceItem* _kind;
    std::int32_t _identity;
};

// A report to run for one record, named by a page of a module that cannot see the run page: the
// steps of one print process share it, so a step may choose the report after the run pages after
// it were made; a run page reads it when it is first shown, and one left without a report runs
// nothing.
class ReportRequest : public com::Object {
public:
    // No report, no context; autoreleased.
    static ReportRequest* create();

    std::int32_t report = 0;
    com::String contextName;
    std::int32_t contextIdentity = 0;

private:
    ReportRequest() = default;
};

// A report a page may offer: its row, its current version and what the list needs to decide.
struct ReportRow {
    std::int32_t identity;
    std::int32_t version;
    com::String name;
    bool bulkOnly;
    bool rtf;
    framework::ModelOfChoiceItem* type = nullptr;
};

// The reports, by name, that are not archived and whose current version asks for a value of the
// type; with a kind, only the questions that name no kind or that kind count. Read through the
// application's database.
std::vector<ReportRow> reportsAsking(const com::String& type, framework::ModelOfChoiceItem* kind);

// The menu of the reports that fit the context, shown at the sender: by name, at most twenty, each
// with its current version as the value and the context as the object, the chosen action run for
// the item picked. Only reports of the type when one is given; bulk-only reports only in a bulk
// menu; never a report the user may not run. Nothing listed gives the disabled "No reports found!".
void writeReportsForContext(fabrication::EntryStart& start, qv::Link* sender, ReportContext* context,
                            framework::ModelOfChoiceItem* typeFilter, const qv::Elect::Action& chosen, bool bulk);
