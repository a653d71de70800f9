#include "Avetmiss/RaptStudyReason.h"

#include "core/comException.h"

namespace raptstudyreason {

// AVETMISS code, RAPT code. "12" once mapped to "29" as well, in a row after this one that no
// look-up ever reached; it is left out.
const char* const Table[][2] = {{"@@", "@@"}, {"01", "01"}, {"02", "22"}, {"03", "23"}, {"04", "04"}, {"05", "03"},
                                {"06", "26"}, {"07", "27"}, {"08", "06"}, {"11", "08"}, {"12", "30"}};

}  // namespace raptstudyreason

bool findRaptStudyReason(const com::String& code, com::String& rapt)
{
    for (const auto& row : raptstudyreason::Table)
        if (code.equalsText(row[0])) {
            rapt.setText(row[1]);
            return true;
        }
    return false;
}

com::String raptStudyReason(const com::String& code)
{
    com::String rapt;
    if (!findRaptStudyReason(code, rapt)) {
        e::Failure failure("Cannot convert Study Reason from AVETMISS to RAPT");
        failure.add(" - Study Reason: %s", code.text());
        throw failure;
    }
    return rapt;
}
