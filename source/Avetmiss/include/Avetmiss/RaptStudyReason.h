// The RAPT code of an AVETMISS study reason, and back. The look-up answers false for a code
// without one; the conversions fail with "Cannot convert Study Reason from AVETMISS to RAPT" (or
// "from RAPT to AVETMISS") for it, for the callers that treat such a code as a fault of the
// program rather than of the data.
#pragma once

#include "core/comString.h"

bool findRaptStudyReason(const com::String& code, com::String& rapt);
com::String raptStudyReason(const com::String& code);
// Sets `avetmiss` to the AVETMISS code of a RAPT study reason; left alone when the code fails.
void studyReasonFromRapt(com::String& avetmiss, const com::String& rapt);
