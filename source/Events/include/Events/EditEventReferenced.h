// The events whose module rows only say which units the event is about (EditEventDelegate.h): a
// certificate lists the units it certifies, a comment or contact the units it concerns. Every
// module row of such an event is a referenced module event, shown in one grid with the base
// grid's columns and menus. The documents' kinds and the comment, contact and evidence kinds
// derive from EditEventDelegate_referenced and add their own fields and checks.
//
// The class also holds the issue check: whether an award may be issued to the enrolment's
// student under the organisation's student identifier policy. Its answer is worked out once per
// delegate, on the first form written, and kept for the page's life: the student's identifier
// fixed in another window changes nothing until the page makes a new delegate. A refused check
// writes why, with a link to the policy that decides it.
//
// The delegate owns its rows and grid; the page retains the delegate. GUI thread only.
#pragma once

#include <cstdint>

#include "Events/EditEventModules.h"
#include "records/NamesValue.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ReverseValue.h"
#include "records/TimeValue.h"

namespace qv {
class Link;
}

// The student an award is issued to: the country of the postal address and the student
// identifier with its verification time (no identifier: identity 0).
class EditEventIssueStudent : public fabrication::Query {
public:
    EditEventIssueStudent();
    ~EditEventIssueStudent() override;

    fabrication::ReferValue person;
    fabrication::AddressValue postal;
    fabrication::ReverseValue identifier;
    fabrication::TimeValue verified;
};

class EditEventDelegate_referenced : public EditEventDelegate {
public:
    class Module : public EditEventDelegate::Module {
    public:
        using EditEventDelegate::Module::Module;
    };

    // The grid of the referenced rows: the base grid's columns and nothing of its own.
    class ModuleGrid : public EditEventDelegate::ModuleGrid {
    public:
        explicit ModuleGrid(EditEventDelegate_referenced& delegate);
        void writeHeaders(fabrication::GridWriter&) override {}
        void writeCells(fabrication::GridWriter& writer, EditEventDelegate::Module& row, bool present) override
        {
            row.writeCellsReferenced(writer, present);
        }
    };

    using ModuleRows = fabrication::EntryRecords<EditEventPage, Module, EventAlter, EventAlter::Module>;

    // For the kinds' constructors only: no factory makes one alone.
    EditEventDelegate_referenced(EditEventPage& page, Item* type);
    void dealloc() override;

    // The module grid's section, the last thing a kind's form writes.
    void writeModuleGrid(fabrication::SectWriter& section);
    // The issue check for the document table named (its schema name, "Certificate"): true when
    // the award may be issued; otherwise why not, written into the form.
    bool checkIssue(fabrication::FormWriter& form, const char* documentName);
    // The check's answer; false until it ran.
    bool issueAllowed() const { return _issueAllowed; }
    bool issueChecked() const { return _issueChecked; }
    // After a refusal: no identifier at all, rather than one not verified.
    bool identifierMissing() const { return _identifierMissing; }
    // "Manage Policy": the policy page on the fore page, while the user may manage users.
    void openPolicy(qv::Link* link);

    com::Retained<Folder::List> folders;
    ModuleRows moduleRows;
    ModuleGrid moduleGrid;

private:
    // The answer from the enrolment, the student and the policy; the reads may fail, leaving the
    // check to run again.
    bool decideIssue();

    bool _issueAllowed = false;
    bool _issueChecked = false;
    bool _identifierMissing = false;
    // The policy the answer was drawn from: a policy saved since, from the refusal's own link or
    // another window, is asked again.
    std::uint64_t _issuePolicy = 0;
};
