#include "Analyses/ExportEduPointSheets.h"

#include "Analyses/ExportEduPointColumns.h"
#include "definition/schemaHandles.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "spreadsheets/ExcelWriter.h"

namespace edupoint {

// Hidden reference columns stand where the layout names them: the columns after them read
// through them.

void writeModuleSheet(excel::ExcelWriter& book, com::Progress* progress)
{
    ExportEduPointSheet sheet;
    ExportEduPointColumnQuery query(sheet, schema::table::Module);
    ExportEduPointColumnString colB(query, "Code", "Code", schema::column::Module_identifier);
    ExportEduPointColumnString colC(query, "Name", "Name", schema::column::Module_name);
    ExportEduPointColumnEmpty colD(sheet, "Department", "Faculty");
    ExportEduPointColumnEmpty colE(sheet, "Module Category", "Type");
    ExportEduPointColumnInteger colF(query, "Submodules?", "SubModules", 0);
    ExportEduPointColumnInteger colG(query, "Mapped", "Mapped", 1);
    ExportEduPointColumnArchived colH(query, "Active", "Active", schema::table::Module);
    ExportEduPointColumnAscii colI(query, "Result Type", "ResultType", "ResComp");
    ExportEduPointColumnEmpty colJ(sheet, "Total Marks", "TotalMarks");
    ExportEduPointColumnEmpty colK(sheet, "Total Supervised Hours", "SupervisedHours");
    ExportEduPointColumnEmpty colL(sheet, "Cost Per Hour", "CostPerHour");
    ExportEduPointColumnEmpty colM(sheet, "Unit of Study Code", "CodeHE");
    ExportEduPointColumnEmpty colN(sheet, "Discipline Group", "DisciplineGrp");
    ExportEduPointColumnEmpty colO(sheet, "Notes", "Notes");
    ExportEduPointColumnClassification colP(query, "Module/Unit of Competency Flag", "AVET_ModUnFlag",
                                            schema::column::Module_type);
    ExportEduPointColumnAlias colQ(query, "Module/Unit of Competency Identifier", "AVET_ModUnComID", colB);
    ExportEduPointColumnAlias colR(query, "Module/Unit of Competency Name", "AVET_ModUnComName", colC);
    ExportEduPointColumnClassification colS(query, "Module/Unit of Competency Field of Education ID",
                                            "AVET_ModUnCompEdID", schema::column::Module_fieldOfEducation);
    ExportEduPointColumnYesNo colT(query, "VET Flag", "AVET_VET", schema::column::Module_isVet);
    ExportEduPointColumnNumber colU(query, "Nominal Hours", "AVET_NomHrs", schema::column::Module_nominalHours);
    ExportEduPointColumnEmpty colV(sheet, "Delivery Strategy", "code");
    ExportEduPointColumnEmpty colW(sheet, "Delivery Type Identifier", "AVET_DeliveryType");
    ExportEduPointColumnEmpty colX(sheet, "Funding Source - National", "AVET_FundSourceNat");
    ExportEduPointColumnEmpty colY(sheet, "Funding Source - State Training Authority", "AVET_FundSourceState");
    ExportEduPointColumnEmpty colZ(sheet, "ACFE Program Category Code", "AVET_ACFEProgCatCode");
    ExportEduPointColumnEmpty colAA(sheet, "Instruction Mode", "InstructionMode");
    ExportEduPointColumnEmpty colAB(sheet, "HEPModuleType", "HEPModuleType");
    ExportEduPointColumnEmpty colAC(sheet, "Weight", "Weight");
    ExportEduPointColumnEmpty colAD(sheet, "Must Pass", "MustPass");
    ExportEduPointColumnEmpty colAE(sheet, "Competency Text", "CompetencyText");
    sheet.write(book, query.query, com::String("1. Module"), progress);
}

void writeEnrolmentSheet(excel::ExcelWriter& book, com::Progress* progress)
{
    ExportEduPointSheet sheet;
    ExportEduPointColumnQuery query(sheet, schema::table::Enrolment);
    ExportEduPointColumnIdentity colB(query, "Enrolment ID", "EnrolmentID");
    ExportEduPointColumnRefer student(query, schema::column::Enrolment_student);
    ExportEduPointColumnString colC(student, "Student Number", "Student", schema::column::Student_identifier);
    ExportEduPointColumnRefer course(query, schema::column::Enrolment_course);
    ExportEduPointColumnString colD(course, "Course", "Course", schema::column::Course_identifier);
    ExportEduPointColumnRefer defaultDeliveryLocation(query, schema::column::Enrolment_defaultDeliveryLocation);
    ExportEduPointColumnString colE(defaultDeliveryLocation, "Campus", "Campus",
                                    schema::column::DeliveryLocation_identifier);
    ExportEduPointColumnDate colF(query, "Start Date", "StartDate", schema::column::Enrolment_commencementDate);
    ExportEduPointColumnDate colG(query, "End Date", "EndDate", schema::column::Enrolment_completionDate);
    ExportEduPointColumnDate colH(query, "Enrolment Process Date", "EnrolDate",
                                  schema::column::Enrolment_enrolmentDate);
    ExportEduPointColumnEmpty colI(sheet, "Duration", "Duration");
    ExportEduPointColumnEmpty colJ(sheet, "Study Period", "StudyPeriod");
    ExportEduPointColumnChoice status(query, nullptr, nullptr, schema::column::Enrolment_status, 2);
    const framework::ModelOfChoiceItem* const colKItems[] = {
        schema::item::EnrolmentStatus_training, schema::item::EnrolmentStatus_suspended,
        schema::item::EnrolmentStatus_completedSuccessfully, schema::item::EnrolmentStatus_completedUnsuccessfully,
        schema::item::EnrolmentStatus_cancelled};
    ExportEduPointColumnChoiceIn colK(query, "Started", "Started", status, colKItems, 5);
    const framework::ModelOfChoiceItem* const colLItems[] = {schema::item::EnrolmentStatus_completedSuccessfully,
                                                             schema::item::EnrolmentStatus_completedUnsuccessfully,
                                                             schema::item::EnrolmentStatus_cancelled};
    ExportEduPointColumnChoiceIn colL(query, "Finished", "Finished", status, colLItems, 3);
    ExportEduPointColumnEmpty colM(sheet, "Currency", "Currency");
    ExportEduPointColumnAlias colN(query, "Enrolment Status", "EnrolStatus", status, 2);
    ExportEduPointColumnEmpty colO(sheet, "Enrolment Category", "EnrolCategory");
    ExportEduPointColumnEmpty colP(sheet, "FTE", "FTE");
    ExportEduPointColumnEmpty colQ(sheet, "Agent", "Agent");
    ExportEduPointColumnEmpty colR(sheet, "Agent Commission Type", "AgentCommType");
    ExportEduPointColumnEmpty colS(sheet, "Agent Commission Rate", "AgentCommRate");
    ExportEduPointColumnEmpty colT(sheet, "Agent GST Type", "AgentGSTType");
    ExportEduPointColumnEmpty colU(sheet, "Invoice Agent?", "InvoiceAgent");
    ExportEduPointColumnEmpty colV(sheet, "Result Issued", "ResultIssued");
    ExportEduPointColumnEmpty colW(sheet, "Year", "Year");
    ExportEduPointColumnEmpty colX(sheet, "Term", "Term");
    ExportEduPointColumnEmpty colY(sheet, "Enrolment Outcome", "enroloutcome");
    ExportEduPointColumnEmpty colZ(sheet, "Comment", "Comment");
    ExportEduPointColumnEmpty colAA(sheet, "Visa Type", "VisaType");
    ExportEduPointColumnEmpty colAB(sheet, "Visa Number", "VisaNo");
    ExportEduPointColumnEmpty colAC(sheet, "Visa Expiry Date", "VisaExDate");
    ExportEduPointColumnEmpty colAD(sheet, "Health Care Provider", "HCProvider");
    ExportEduPointColumnEmpty colAE(sheet, "Health Care Fee", "HCFee");
    ExportEduPointColumnEmpty colAF(sheet, "Health Care Fee Amount", "HCFeeAmount");
    ExportEduPointColumnEmpty colAG(sheet, "Health Care Fee Amount Provider", "HCFeeAmntProvider");
    ExportEduPointColumnEmpty colAH(sheet, "Health Care Expiry Date", "HCExDate");
    ExportEduPointColumnEmpty colAI(sheet, "Health Care Number", "HCNo");
    ExportEduPointColumnEmpty colAJ(sheet, "Session Group", "SessionGroup");
    ExportEduPointColumnEmpty colAK(sheet, "Course Offering Specification", "FK_COSpecName");
    ExportEduPointColumnEmpty colAL(sheet, "Confirmed or Waitlisted", "CoSpecStatus");
    ExportEduPointColumnRefer defaultFunding(query, schema::column::Enrolment_defaultFunding);
    ExportEduPointColumnRefer type(defaultFunding, schema::column::Funding_type);
    ExportEduPointColumnYesNo colAM(query, "Vet in Schools Flag", "AVET_VETinSchools",
                                    schema::column::Enrolment_vetInSchools);
    ExportEduPointColumnString colAN(defaultFunding, "AVET_AppClientID", "AVET_AppClientID",
                                     schema::column::Funding_apprenticeshipStudent);
    ExportEduPointColumnString colAO(defaultFunding, "AVET_AppContractID", "AVET_AppContractID",
                                     schema::column::Funding_apprenticeshipContract);
    ExportEduPointColumnString colAP(defaultFunding, "AVET_ATTPBookingID", "AVET_ATTPBookingID",
                                     schema::column::Funding_bookingId);
    ExportEduPointColumnString colAQ(type, "AVET_BookingID", "AVET_BookingID", schema::column::FundingType_bookingId);
    ExportEduPointColumnEmpty colAR(sheet, "AVET_ClaimStatus", "AVET_ClaimStatus");
    ExportEduPointColumnClassification colAS(query, "AVET_ConcessionType", "AVET_ConcessionType",
                                             schema::column::Enrolment_defaultConcessionType);
    ExportEduPointColumnClassification colAT(query, "AVET_EligibilityExemptionIndicator",
                                             "AVET_EligibilityExemptionIndicator",
                                             schema::column::Enrolment_eligibilityExemption);
    ExportEduPointColumnEmpty colAU(sheet, "AVET_Enrolment", "AVET_Enrolment");
    ExportEduPointColumnClassification colAV(defaultFunding, "AVET_IndustryCode_ANZSIC", "AVET_IndustryCode_ANZSIC",
                                             schema::column::Funding_industryCode);
    ExportEduPointColumnString colAW(type, "AVET_IntakeNumber", "AVET_IntakeNumber",
                                     schema::column::FundingType_intakeNumber);
    ExportEduPointColumnClassification colAX(query, "AVET_StudyReason", "AVET_StudyReason",
                                             schema::column::Enrolment_studyReason);
    ExportEduPointColumnEmpty colAY(sheet, "AVET_TrainLocationID", "AVET_TrainLocationID");
    ExportEduPointColumnEmpty colAZ(sheet, "AVET_TrainStatus", "AVET_TrainStatus");
    ExportEduPointColumnYesNo colBA(query, "AVET_VetFeeHelp_IncomeContingentLoanIndicator",
                                    "AVET_VetFeeHelp_IncomeContingentLoanIndicator",
                                    schema::column::Enrolment_vetFeeHelp);
    sheet.write(book, query.query, com::String("6. Enrolment"), progress);
}

void writeCourseSheet(excel::ExcelWriter& book, com::Progress* progress)
{
    ExportEduPointSheet sheet;
    ExportEduPointColumnQuery query(sheet, schema::table::Course);
    ExportEduPointColumnString colB(query, "Code", "Code", schema::column::Course_identifier);
    ExportEduPointColumnString colC(query, "Name", "Name", schema::column::Course_name);
    ExportEduPointColumnArchived colD(query, "Active", "Active", schema::table::Course);
    ExportEduPointColumnClassification colE(query, "Recognition", "Recognition", schema::column::Course_recognition);
    ExportEduPointColumnClassification colF(query, "Level of Education", "LevelOfEducation",
                                            schema::column::Course_levelOfEducation);
    ExportEduPointColumnClassification colG(query, "Field of Education", "FieldOfEducation",
                                            schema::column::Course_fieldOfEducation);
    ExportEduPointColumnClassification colH(query, "ANZSCO", "ANZSCO", schema::column::Course_anzsco);
    ExportEduPointColumnYesNo colI(query, "VET Flag", "VETFLag", schema::column::Course_isVet);
    ExportEduPointColumnNumber colJ(query, "Nominal Hours", "NominalHours", schema::column::Course_nominalHours);
    sheet.write(book, query.query, com::String("A. Course"), progress);
}

void writeModuleEnrolmentSheet(excel::ExcelWriter& book, com::Progress* progress)
{
    ExportEduPointSheet sheet;
    ExportEduPointColumnQuery query(sheet, schema::table::ModuleEnrolment);
    ExportEduPointColumnRefer enrolment(query, schema::column::ModuleEnrolment_enrolment);
    ExportEduPointColumnIdentity colB(enrolment, "Enrolment ID", "EnrolmentID");
    ExportEduPointColumnRefer student(enrolment, schema::column::Enrolment_student);
    ExportEduPointColumnString colC(student, "Student Number", "Student", schema::column::Student_identifier);
    ExportEduPointColumnRefer course(enrolment, schema::column::Enrolment_course);
    ExportEduPointColumnString colD(course, "Course", "Course", schema::column::Course_identifier);
    ExportEduPointColumnRefer module(query, schema::column::ModuleEnrolment_module);
    ExportEduPointColumnString colE(module, "Module", "Module", schema::column::Module_identifier);
    ExportEduPointColumnRefer deliveryLocation(query, schema::column::ModuleEnrolment_deliveryLocation);
    ExportEduPointColumnString colF(deliveryLocation, "Campus", "Campus", schema::column::DeliveryLocation_identifier);
    ExportEduPointColumnRefer funding(query, schema::column::ModuleEnrolment_funding);
    ExportEduPointColumnRefer type(funding, schema::column::Funding_type);
    ExportEduPointColumnString colG(funding, "AVET_AppClientID", "AVET_AppClientID",
                                    schema::column::Funding_apprenticeshipStudent);
    ExportEduPointColumnString colH(funding, "AVET_AppContractID", "AVET_AppContractID",
                                    schema::column::Funding_apprenticeshipContract);
    ExportEduPointColumnString colI(funding, "AVET_ATTPBookingID", "AVET_ATTPBookingID",
                                    schema::column::Funding_bookingId);
    ExportEduPointColumnString colJ(type, "AVET_BookingID", "AVET_BookingID", schema::column::FundingType_bookingId);
    ExportEduPointColumnClassification colK(funding, "AVET_IndustryCode_ANZSIC", "AVET_IndustryCode_ANZSIC",
                                            schema::column::Funding_industryCode);
    ExportEduPointColumnString colL(type, "AVET_IntakeNumber", "AVET_IntakeNumber",
                                    schema::column::FundingType_intakeNumber);
    ExportEduPointColumnClassification colM(query, "Concession Type", "ConcessionType",
                                            schema::column::ModuleEnrolment_concessionType);
    ExportEduPointColumnRefer deliveryMethod(query, schema::column::ModuleEnrolment_deliveryMethod);
    ExportEduPointColumnClassification colN(deliveryMethod, "Delivery Mode", "DeliveryMode",
                                            schema::column::DeliveryMethod_avetmiss7);
    ExportEduPointColumnNumber colO(query, "Scheduled Hours", "ScheduledHours",
                                    schema::column::ModuleEnrolment_scheduledHours);
    ExportEduPointColumnDate colP(query, "Proposed Start Date", "ProposedStartDate",
                                  schema::column::ModuleEnrolment_proposedStartDate);
    ExportEduPointColumnDate colQ(query, "Proposed End Date", "ProposedEndDate",
                                  schema::column::ModuleEnrolment_proposedEndDate);
    ExportEduPointColumnDate colR(query, "Actual Start Date", "ActualStartDate",
                                  schema::column::ModuleEnrolment_actualStartDate);
    ExportEduPointColumnDate colS(query, "Actual End Date", "ActualEndDate",
                                  schema::column::ModuleEnrolment_actualEndDate);
    ExportEduPointColumnRefer mark(query, schema::column::ModuleEnrolment_mark);
    ExportEduPointColumnString colT(mark, "Outcome", "Outcome", schema::column::Mark_code);
    ExportEduPointColumnClassification colU(mark, "Outcome (National)", "OutcomeNational",
                                            schema::column::Mark_outcome);
    ExportEduPointColumnNumber colV(query, "Attended Hours", "AttendedHours",
                                    schema::column::ModuleEnrolment_attendedHours);
    sheet.write(book, query.query, com::String("B. Module Enrolment"), progress);
}

}  // namespace edupoint
