/*
 * Converts a study reason code between AVETMISS and RAPT by scanning one table of pairs in order,
 * forwards on the first column and backwards on the second. The two converting functions raise a
 * failure with the direction and the code when no row holds it, while the finding function returns
 * false instead.
 */
#include "Avetmiss/RaptStudyReason.h"

#include "core/comException.h"

namespace raptstudyreason {

// AVETMISS code, RAPT code; both ways take the first row that holds the code, so "12" goes to
// "30" and both "30" and "29" come back as "12".
const char* const Table[][2] = {{"@@", "@@"}, {"01", "01"}, {"02", "22"}, {"03", "23"}, {"04", "04"}, {"05", "03"},
                                {"06", "26"}, {"07", "27"}, {"08", "06"}, {"11", "08"}, {"12", "30"}, {"12", "29"}};

[[noreturn]] void fail(const char* direction, const com::String& code)
{
    e::Failure failure(direction);
    failure.add(" - Study Reason: %s", code.text());
    throw failure;
}

}  // namespace raptstudyreason

bool findRaptStudyReason(const com::String& code, com::String& rapt)
{
    for (const auto& row : raptstudyreason::Table)
        if (code.equalsText(row[0])) {
            // Written on a match alone, so a false result leaves the caller's text as it was.
            rapt.setText(row[1]);
            return true;
        }
    return false;
}

com::String raptStudyReason(const com::String& code)
{
    com::String rapt;
    if (!findRaptStudyReason(code, rapt))
        raptstudyreason::fail("Cannot convert Study Reason from AVETMISS to RAPT", code);
    return rapt;
}

void studyReasonFromRapt(com::String& avetmiss, const com::String& rapt)
{
    for (const auto& row : raptstudyreason::Table)
        if (rapt.equalsText(row[1])) {
            avetmiss.setText(row[0]);
            return;
        }
    // Reached when no row matched, with avetmiss still unchanged.
    raptstudyreason::fail("Cannot convert Study Reason from RAPT to AVETMISS", rapt);
}
