// Deletes one export of the history (a row of Avetmiss) with its claimed enrolments, error rows
// and claimed funding types, in one transaction. An export that is no draft and has a zip is
// first archived: its stored zip is written whole into "AVETMISS Export Archive/<system title>"
// (and a year folder for the national and state systems) of the documents folder, by the
// private-file writer, so that a failed write leaves no partial archive and spoils none of the
// same name. A failed archive fails the delete: nothing is deleted and the page says "Could not
// delete %s!" with the chain.
//
// Registered as "DeleteAvetmissPage", the export's identity as the number. The page retains its
// identity; the records are members. GUI thread only.
#pragma once

#include "entries/DeletePage.h"
#include "recordclasses/alter/AvetmissAlter.h"
#include "recordclasses/alter/AvetmissEnrolmentAlter.h"
#include "recordclasses/alter/AvetmissErrorAlter.h"
#include "recordclasses/alter/AvetmissFundingAlter.h"
#include "records/RecordExtend.h"
#include "values/varVariable.h"

namespace com {
class Calendar;
}

class DeleteAvetmissPage : public fabrication::DeletePage {
public:
    fabrication::LinkRule deleteRule() override;
    static constexpr const char* FactoryName = "DeleteAvetmissPage";

    static DeleteAvetmissPage* create(var::Identity* identity);
    ~DeleteAvetmissPage() override;

    void beforeDelete(odbc::Transaction& transaction) override;
    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    AvetmissAlter avetmiss;

private:
    DeleteAvetmissPage();

    AvetmissEnrolmentAlter _enrolment;
    AvetmissErrorAlter _error;
    AvetmissFundingAlter _funding;
    fabrication::RecordDependant _enrolments;
    fabrication::RecordDependant _errors;
    fabrication::RecordDependant _fundings;
};
