// The context line a worker's step puts in front of a failure, so that its page shows what the
// run was doing: "Could not collect outcomes", then the database's own lines. A stop request
// passes as it is, as the page does not show it.
#pragma once

#include "core/comException.h"

namespace events {

template <class Work>
decltype(auto) withContext(const char* line, Work&& work)
{
    try {
        return work();
    } catch (const e::ThreadTerminated&) {
        throw;
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("%s", line);
        throw;
    }
}

}  // namespace events
