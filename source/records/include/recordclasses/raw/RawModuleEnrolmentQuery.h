// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/ContentValue.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"

// A selection of rows of ModuleEnrolment into its values as plain as they are stored.
class RawModuleEnrolmentQuery : public fabrication::Query {
public:
    // The values below have no initialisers here, so whatever they need at construction comes from
    // this constructor's definition. They are built after the Query base and in the order
    // declared, whatever order an initialiser list uses.
    RawModuleEnrolmentQuery();
    ~RawModuleEnrolmentQuery() override;

    fabrication::DateValue actualEndDate;
    fabrication::DateValue actualStartDate;
    fabrication::ReferValue assessmentMethod;
    // A value of its own beside assessmentMethod, so a selection that needs both has to read both.
    // concessionType, deliveryLocation, deliveryMethod and funding are paired with a flag in the
    // same way; assessor, trainer and subcontractor are not.
    fabrication::BooleanValue assessmentMethodIsDefault;
    fabrication::ReferValue assessor;
    fabrication::NumberValue attendedHours;
    fabrication::ClassificationValue concessionType;
    fabrication::BooleanValue concessionTypeIsDefault;
    fabrication::ReferValue deliveryLocation;
    fabrication::BooleanValue deliveryLocationIsDefault;
    fabrication::ReferValue deliveryMethod;
    fabrication::BooleanValue deliveryMethodIsDefault;
    // Declared as ContentValue where actualEndDate and proposedEndDate are DateValue, so the three
    // are not handled alike. startDate differs from its actual and proposed dates in the same way.
    fabrication::ContentValue endDate;
    fabrication::ReferValue enrolment;
    fabrication::ReferValue folder;
    fabrication::ReferValue funding;
    fabrication::BooleanValue fundingIsDefault;
    fabrication::ReferValue internalTransfer;
    fabrication::ReferValue mark;
    fabrication::ContentValue markOrStatus;
    fabrication::ReferValue module;
    fabrication::DateValue moduleDate;
    fabrication::DateValue proposedEndDate;
    fabrication::DateValue proposedStartDate;
    fabrication::NumberValue scheduledHours;
    fabrication::ContentValue startDate;
    fabrication::ChoiceValue status;
    fabrication::ReferValue subcontractor;
    fabrication::ReferValue trainer;
    fabrication::ContentValue trainerOrAssessor;
    fabrication::ReferValue unitOfStudyEnrolment;
    fabrication::StringValue uuid;
};
