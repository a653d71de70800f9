// The finder of the enrolment event that records an item the e-learning import brings: the module
// enrolment that the core's search found (its enrolment, mark, module enrolment and status), the
// subject and its contact variant that the job sets, and the event the last search found.
//
// The import thread holds one for the run; the core and the log it is given are the thread's and
// outlive it.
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

    // Set by the core's module enrolment search (ImportPellamCore::findModuleEnrolment).
    std::int32_t enrolment = 0;
    std::int32_t mark = 0;
    std::int32_t moduleEnrolment = 0;
    framework::ModelOfChoiceItem* status = nullptr;
    // Set by the job before it asks for a decision.
    com::String _subject;
    com::String _subjectAlternative;

private:
    ImportPellamCore* _core;
    std::int32_t _found = 0;
    ImportPellamLog* _log;
};
