// The shape of every step of the AVETMISS import, shared by the files that hold its steps.
#pragma once

#include "Import/ImportBaseThread.h"
#include "core/comException.h"
#include "core/comObject.h"

namespace avetmissstep {

// The step in its own autorelease scope; a failure outside its record handlers is recorded under
// the step's line or, for the steps the later ones cannot do without, thrown on to the run.
template <class Body>
void runStep(ImportBaseThread& thread, const char* line, bool endsTheRun, Body&& body)
{
    com::AutoreleaseScope scope;
    try {
        body();
    } catch (e::ThreadTerminated&) {
        throw;
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("%s", line);
        if (endsTheRun)
            throw;
        thread.addError(failure);
    }
}

}  // namespace avetmissstep
