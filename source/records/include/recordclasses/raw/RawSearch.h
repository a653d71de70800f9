// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ChoiceValues.h"
#include "records/Record.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"

// A row of Search with its values as plain as they are stored.
class RawSearch : public fabrication::Record {
public:
    // Members are built in the order declared here, after the Record base. A value whose
    // construction relied on another would need that other one declared above it.
    RawSearch();
    ~RawSearch() override;

    fabrication::BooleanValue active;
    fabrication::ReferValue agent;
    fabrication::ReferValue agentGroup;
    fabrication::ReferValue apprenticeshipCentre;
    fabrication::ReferValue archiveBox;
    fabrication::ReferValue assessmentMethod;
    fabrication::ReferValue assessor;
    fabrication::ReferValue cancellationReason;
    fabrication::ChoiceValue competencyCompletionState;
    fabrication::ReferValue contact;
    fabrication::ReferValue course;
    fabrication::ReferValue courseFolder;
    fabrication::ReferValue coursePricing;
    fabrication::ReferValue courseTemplate;
    // A single date, stored apart from the range formed by datesFrom and datesThru. Filling one
    // leaves the other as it was, so a reader has to know which of them it wants.
    fabrication::DateValue date;
    fabrication::DateValue datesFrom;
    fabrication::DateValue datesThru;
    fabrication::ChoiceValue datesType;
    fabrication::ReferValue deliveryLocation;
    fabrication::ReferValue deliveryMethod;
    // A flag with its amount and kind held in dueCount and dueType. The number means little
    // without the choice beside it, so copy or clear the three together.
    fabrication::BooleanValue due;
    fabrication::NumberValue dueCount;
    fabrication::ChoiceValue dueType;
    fabrication::ReferValue employer;
    fabrication::ReferValue employerContact;
    fabrication::BooleanValue employerCurrent;
    fabrication::ReferValue employerGroup;
    // A flag, as is employerIsPlacement, but enrolmentIs, moduleEnrolmentIs, placementIs and
    // unitOfStudyEnrolmentIs are choices. The shared ending does not tell the type.
    fabrication::BooleanValue employerIs;
    fabrication::BooleanValue employerIsPlacement;
    fabrication::ChoiceValue enrolmentIs;
    fabrication::ChoiceValue enrolmentStatus;
    fabrication::ReferValue eventReferenceType;
    fabrication::BooleanValue exportAssessor;
    fabrication::ReferValue fundingType;
    fabrication::ReferValue hearAboutUs;
    fabrication::ReferValue industry;
    fabrication::ReferValue intake;
    fabrication::ReferValue intakeGroup;
    fabrication::BooleanValue invoiceDue;
    fabrication::ReferValue letterType;
    fabrication::ReferValue mark;
    fabrication::BooleanValue mergeEnrolment;
    fabrication::ReferValue module;
    fabrication::ChoiceValue moduleEnrolmentIs;
    fabrication::ChoiceValue moduleEnrolmentStatus;
    fabrication::ReferValue moduleRefresher;
    fabrication::NumberValue months;
    // Text despite its name, unlike months and year, which are NumberValue. Compare it as a
    // string.
    fabrication::StringValue number;
    fabrication::BooleanValue onlyAssessments;
    fabrication::ReferValue otherFee;
    fabrication::ReferValue package;
    fabrication::StringValue password;
    fabrication::ReferValue paymentMethod;
    fabrication::ReferValue person;
    fabrication::ChoiceValue placementIs;
    fabrication::ChoiceValue preEnrolmentStatus;
    fabrication::ReferValue preTask;
    fabrication::ChoiceValue process;
    fabrication::ReferValue program;
    fabrication::BooleanValue queenslandEmploymentSurvey;
    fabrication::ReferValue report;
    fabrication::ReferValue reportTo;
    fabrication::ReferValue role;
    fabrication::ReferValue school;
    fabrication::BooleanValue sent;
    fabrication::BooleanValue showWithdrawn;
    fabrication::ReferValue student;
    fabrication::ReferValue studyMode;
    fabrication::ReferValue subcontractor;
    fabrication::BooleanValue successfulModules;
    fabrication::ReferValue task;
    fabrication::ReferValue trainer;
    fabrication::ReferValue unitOfStudy;
    fabrication::ChoiceValue unitOfStudyEnrolmentIs;
    // A choice, whereas mark above is a reference to another row, so a value for one can't stand
    // in for the other.
    fabrication::ChoiceValue unitOfStudyMark;
    fabrication::ReferValue user;
    fabrication::BooleanValue usiExists;
    fabrication::BooleanValue usiVerified;
    fabrication::BooleanValue vetInSchools;
    fabrication::NumberValue year;
};
