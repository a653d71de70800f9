// The RAPT code of an AVETMISS study reason. The look-up answers false for a code without one;
// the conversion fails with "Cannot convert Study Reason from AVETMISS to RAPT" for it, for the
// callers that treat such a code as a fault of the program rather than of the data.
#pragma once

#include "core/comString.h"

bool findRaptStudyReason(const com::String& code, com::String& rapt);
com::String raptStudyReason(const com::String& code);
