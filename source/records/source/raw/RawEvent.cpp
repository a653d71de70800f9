// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/raw/RawEvent.h"

#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableAddress.h"
#include "schema/ModelOfTableAlias.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableFormula.h"
#include "schema/ModelOfTableIdentifier.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"

RawEvent::RawEvent()
    : Record(schema::table::Event),
      transcript(this),
      administrationPayment(this),
      certificate(this),
      employer(*this, [this] { return new Employer(this); }),
      reference(*this, [this] { return new Reference(this); }),
      task(this),
      invoice(this),
      letter(this),
      module(*this, [this] { return new Module(this); }),
      placementHours(this),
      employmentSurvey(this),
      receivePayment(this),
      refresherLetter(this),
      sent(this),
      statement(this),
      attendance(this),
      statementOfFees(this),
      participation(this),
      unitOfStudy(*this, [this] { return new UnitOfStudy(this); }),
      vetFeeHelpCan(this),
      vetFeeHelpIn(this),
      archiveBox(*this, schema::column::Event_archiveBox),
      assignTrainer(*this, schema::column::Event_assignTrainer),
      bulk(*this, schema::column::Event_bulk),
      cancellationReason(*this, schema::column::Event_cancellationReason),
      comment(*this, schema::column::Event_comment),
      completionType(*this, schema::column::Event_completionType),
      createdBy(*this, schema::column::Event_createdBy),
      date(*this, schema::column::Event_date),
      enrolment(*this, schema::column::Event_enrolment),
      modifiedBy(*this, schema::column::Event_modifiedBy),
      placement(*this, schema::column::Event_placement),
      proposedCommencementDate(*this, schema::column::Event_proposedCommencementDate),
      proposedCompletionDate(*this, schema::column::Event_proposedCompletionDate),
      studentContributionFeeMethod(*this, schema::column::Event_studentContributionFeeMethod),
      studentContributionFeeRate(*this, schema::column::Event_studentContributionFeeRate),
      studentContributionFeeTotal(*this, schema::column::Event_studentContributionFeeTotal),
      subject(*this, schema::column::Event_subject),
      trainer(*this, schema::column::Event_trainer),
      type(*this, schema::column::Event_type)
{
}

RawEvent::~RawEvent() = default;
