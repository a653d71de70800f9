/*
 * Reads the claims of one export through a single query class for two tables: the kind given at
 * construction picks the table and both columns, and claimedBy then filters on the export and
 * collects what each row claims.
 */
#include "AvetmissClaimRows.h"

#include "definition/schemaHandles.h"

AvetmissClaimRows::AvetmissClaimRows(Kind kind)
    : Query(kind == Enrolments ? schema::table::AvetmissEnrolment : schema::table::AvetmissFunding),
      avetmiss(*this,
               kind == Enrolments ? schema::column::AvetmissEnrolment_avetmiss
                                  : schema::column::AvetmissFunding_avetmiss),
      claimed(*this,
              kind == Enrolments ? schema::column::AvetmissEnrolment_enrolment : schema::column::AvetmissFunding_type)
{}

AvetmissClaimRows::~AvetmissClaimRows() = default;

std::vector<std::int32_t> AvetmissClaimRows::claimedBy(odbc::Command* command, std::int32_t avetmissIdentity)
{
    // Drops the condition of an earlier call, so that one object can serve several exports in
    // turn.
    Where::clear();
    avetmiss.whereEquals(avetmissIdentity);
    selectUsing(command, nullptr, nullptr, 0, 0);
    std::vector<std::int32_t> identities;
    while (fetch())
        identities.push_back(claimed.identity());
    close();
    return identities;
}
