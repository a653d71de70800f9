// The finder of the enrolment event that records an item the e-learning import brings, and its
// decisions: whether an event that records the item exists (nothing is written), whether an event
// of the day, enrolment, subject and trainer that other modules share takes one more module row,
// or whether a new event with one module row is made; and whether the item is training, an
// assessment, an extension granted or a contact. An item dated before the module enrolment's
// actual start, or on or after its actual end, becomes a contact under the job's second subject,
// or is refused. Each decision writes one row of the log: a success (true) or a problem (false,
// which stops the run after the current job).
//
// The module enrolment is the one the core's search found (its enrolment, mark, module enrolment
// and status); the job sets the two subjects before each decision. Each write is one transaction
// on the core's change command, rolled back and passed on when it fails. The import thread holds
// one for the run; the core and the log it is given are the thread's and outlive it.
#pragma once

#include <cstdint>

#include "core/comObject.h"
#include "core/comString.h"

namespace framework {
class ModelOfChoiceItem;
}

class ImportPellamCore;
class ImportPellamLog;

class ImportPellamEvent : public com::DisableCopying {
public:
    ImportPellamEvent(ImportPellamCore* core, ImportPellamLog* log) : _core(core), _log(log) {}
    ~ImportPellamEvent() { dispose(); }

    void dispose() { status = nullptr; }

    ImportPellamCore* core() const { return _core; }
    ImportPellamLog* log() const { return _log; }

    // The decisions (preconditions are assertions: "!_subject.isEmpty()", and for addContact
    // "_subjectAlternative.isEmpty()"); early lets an item dated before a module started be an
    // early contact.
    bool addTraining(bool early);
    bool addAssessment();
    bool grantExtension();
    bool addContact();
    bool addContactBefore();
    bool addContactAfter();
    bool addContactEarly();

    // The kinds an item is recorded as, and the searches of the events that record it.
    enum class Kind { Assessment, Extension, Training, Contact };

    // Set by the core's module enrolment search (ImportPellamCore::findModuleEnrolment).
    std::int32_t enrolment = 0;
    std::int32_t mark = 0;
    std::int32_t moduleEnrolment = 0;
    framework::ModelOfChoiceItem* status = nullptr;
    // Set by the job before it asks for a decision.
    com::String _subject;
    com::String _subjectAlternative;

private:
    // The event of the item, in _found (0 when none); false, after the problem row of the
    // message, when a second row matches.
    bool search(Kind kind, bool shared);
    // A new event of the kind with one module row, or one more module row on the event found.
    void create(Kind kind);
    void share(Kind kind);
    bool beforeStart() const;
    bool afterEnd() const;
    // The contact under the second subject, its messages naming the word in brackets.
    bool contactAs(const char* word);
    bool contactWith(const char* word);

    ImportPellamCore* _core;
    std::int32_t _found = 0;
    ImportPellamLog* _log;
};
