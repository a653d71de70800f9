// Made by tools/schema-generate from data/schema.tsv; edit those, not this file.
// clang-format off
#include "definition/schemaHandles.h"
#include "schema/FrameworkType.h"
#include "schemaRows.h"

namespace schema {

framework::ModelOfChoice* AttendedType_ = nullptr;
framework::ModelOfChoice* AvetmissErrorType_ = nullptr;
framework::ModelOfChoice* AvetmissRelease_ = nullptr;
framework::ModelOfChoice* AvetmissSetupAsOf_ = nullptr;
framework::ModelOfChoice* AvetmissSetupInclude_ = nullptr;
framework::ModelOfChoice* AvetmissState_ = nullptr;
framework::ModelOfChoice* AvetmissSystem_ = nullptr;
framework::ModelOfChoice* CompetencyCompletionState_ = nullptr;
framework::ModelOfChoice* CompletionType_ = nullptr;
framework::ModelOfChoice* CourseCountAs_ = nullptr;
framework::ModelOfChoice* CourseReportAs_ = nullptr;
framework::ModelOfChoice* CourseTemplateBehaviour_ = nullptr;
framework::ModelOfChoice* DatesType_ = nullptr;
framework::ModelOfChoice* DueType_ = nullptr;
framework::ModelOfChoice* EnrolmentIs_ = nullptr;
framework::ModelOfChoice* EnrolmentStatus_ = nullptr;
framework::ModelOfChoice* Entry_ = nullptr;
framework::ModelOfChoice* EventTemplateModules_ = nullptr;
framework::ModelOfChoice* EventType_ = nullptr;
framework::ModelOfChoice* Feature_ = nullptr;
framework::ModelOfChoice* FeeMethod_ = nullptr;
framework::ModelOfChoice* FeeModuleType_ = nullptr;
framework::ModelOfChoice* FundingTypeRuleType_ = nullptr;
framework::ModelOfChoice* Gender_ = nullptr;
framework::ModelOfChoice* MarkType_ = nullptr;
framework::ModelOfChoice* ModuleCountAs_ = nullptr;
framework::ModelOfChoice* ModuleEnrolmentIs_ = nullptr;
framework::ModelOfChoice* ModuleEnrolmentStatus_ = nullptr;
framework::ModelOfChoice* ModuleEventType_ = nullptr;
framework::ModelOfChoice* ModuleReportAs_ = nullptr;
framework::ModelOfChoice* Permission_ = nullptr;
framework::ModelOfChoice* PlacementIs_ = nullptr;
framework::ModelOfChoice* PreEnrolmentStatus_ = nullptr;
framework::ModelOfChoice* PreEventType_ = nullptr;
framework::ModelOfChoice* Process_ = nullptr;
framework::ModelOfChoice* ProposedType_ = nullptr;
framework::ModelOfChoice* QueenslandEmploymentSurveyQuestion1_ = nullptr;
framework::ModelOfChoice* QueenslandEmploymentSurveyQuestion2_ = nullptr;
framework::ModelOfChoice* QueenslandEmploymentSurveyQuestion3_ = nullptr;
framework::ModelOfChoice* QueenslandEmploymentSurveyQuestion4_ = nullptr;
framework::ModelOfChoice* RepeatType_ = nullptr;
framework::ModelOfChoice* ReportType_ = nullptr;
framework::ModelOfChoice* ScheduleType_ = nullptr;
framework::ModelOfChoice* State_ = nullptr;
framework::ModelOfChoice* StudentContributionFeeMethod_ = nullptr;
framework::ModelOfChoice* UniqueStudentIdentifierDocument_ = nullptr;
framework::ModelOfChoice* UniqueStudentIdentifierMedicareColour_ = nullptr;
framework::ModelOfChoice* UniqueStudentIdentifierRequired_ = nullptr;
framework::ModelOfChoice* UnitOfStudyEnrolmentIs_ = nullptr;
framework::ModelOfChoice* UnitOfStudyEnrolmentStatus_ = nullptr;
framework::ModelOfChoice* UnitOfStudyMark_ = nullptr;
framework::ModelOfChoice* UserType_ = nullptr;
framework::ModelOfChoice* VictorianStudentNumberIs_ = nullptr;
framework::ModelOfClassification* Anzsco_ = nullptr;
framework::ModelOfClassification* Anzsic2_ = nullptr;
framework::ModelOfClassification* Attendance_ = nullptr;
framework::ModelOfClassification* Citizenship_ = nullptr;
framework::ModelOfClassification* CommencingCourse_ = nullptr;
framework::ModelOfClassification* ConcessionType_ = nullptr;
framework::ModelOfClassification* Country_ = nullptr;
framework::ModelOfClassification* DeliveryMode_ = nullptr;
framework::ModelOfClassification* DeliveryMode7_ = nullptr;
framework::ModelOfClassification* DeliveryModeCombination_ = nullptr;
framework::ModelOfClassification* DeliveryModeNational_ = nullptr;
framework::ModelOfClassification* DeliveryModePredominant_ = nullptr;
framework::ModelOfClassification* Disability_ = nullptr;
framework::ModelOfClassification* EligibilityExemption_ = nullptr;
framework::ModelOfClassification* EmploymentStatus_ = nullptr;
framework::ModelOfClassification* EnrolmentCategory_ = nullptr;
framework::ModelOfClassification* FieldOfEducation4_ = nullptr;
framework::ModelOfClassification* FieldOfEducation6_ = nullptr;
framework::ModelOfClassification* FundingSource_ = nullptr;
framework::ModelOfClassification* FundingSourceNational_ = nullptr;
framework::ModelOfClassification* GenderCode_ = nullptr;
framework::ModelOfClassification* HELPModeOfAttendance_ = nullptr;
framework::ModelOfClassification* HighestSchoolLevelCompleted_ = nullptr;
framework::ModelOfClassification* IndigenousStatus_ = nullptr;
framework::ModelOfClassification* Language_ = nullptr;
framework::ModelOfClassification* LevelOfEducation_ = nullptr;
framework::ModelOfClassification* ModuleType_ = nullptr;
framework::ModelOfClassification* Outcome_ = nullptr;
framework::ModelOfClassification* OutcomeNational_ = nullptr;
framework::ModelOfClassification* PriorEducation_ = nullptr;
framework::ModelOfClassification* PriorEducationRecognition_ = nullptr;
framework::ModelOfClassification* ProficiencyInSpokenEnglish_ = nullptr;
framework::ModelOfClassification* RAPTDeliveryMode_ = nullptr;
framework::ModelOfClassification* RAPTDeliveryStrategy_ = nullptr;
framework::ModelOfClassification* Recognition_ = nullptr;
framework::ModelOfClassification* SchoolType_ = nullptr;
framework::ModelOfClassification* SpecificFunding_ = nullptr;
framework::ModelOfClassification* StudyReason_ = nullptr;
framework::ModelOfClassification* SurveyContactStatus_ = nullptr;
framework::ModelOfClassification* TrainingOrganisationType_ = nullptr;
framework::ModelOfClassification* TrainingPlanDeveloped_ = nullptr;
framework::ModelOfClassification* TrainingType_ = nullptr;
framework::ModelOfClassification* VetFeeHelp_ = nullptr;
framework::ModelOfClassification* VicEnrolmentStatus_ = nullptr;
framework::ModelOfClassification* VicIndustryOfEmployment_ = nullptr;
framework::ModelOfClassification* VicOccupation_ = nullptr;
framework::ModelOfClassification* WaOutcome_ = nullptr;
framework::ModelOfClassification* YesNoNotSpecified_ = nullptr;

namespace item {
framework::ModelOfChoiceItem* AttendedType_attended = nullptr;
framework::ModelOfChoiceItem* AttendedType_didNotStart = nullptr;
framework::ModelOfChoiceItem* AttendedType_zeroHours = nullptr;
framework::ModelOfChoiceItem* AvetmissErrorType_course = nullptr;
framework::ModelOfChoiceItem* AvetmissErrorType_deliveryLocation = nullptr;
framework::ModelOfChoiceItem* AvetmissErrorType_enrolment = nullptr;
framework::ModelOfChoiceItem* AvetmissErrorType_module = nullptr;
framework::ModelOfChoiceItem* AvetmissErrorType_moduleEnrolment = nullptr;
framework::ModelOfChoiceItem* AvetmissErrorType_student = nullptr;
framework::ModelOfChoiceItem* AvetmissErrorType_trainingOrganisation = nullptr;
framework::ModelOfChoiceItem* AvetmissSetupAsOf_quarter2 = nullptr;
framework::ModelOfChoiceItem* AvetmissSetupAsOf_quarter3 = nullptr;
framework::ModelOfChoiceItem* AvetmissSetupAsOf_quarter1 = nullptr;
framework::ModelOfChoiceItem* AvetmissSetupAsOf_endOfYear = nullptr;
framework::ModelOfChoiceItem* AvetmissSetupAsOf_today = nullptr;
framework::ModelOfChoiceItem* AvetmissSetupInclude_everything = nullptr;
framework::ModelOfChoiceItem* AvetmissSetupInclude_nonClaims = nullptr;
framework::ModelOfChoiceItem* AvetmissSetupInclude_nothing = nullptr;
framework::ModelOfChoiceItem* CompetencyCompletionState_deliveryLocationAddress = nullptr;
framework::ModelOfChoiceItem* CompetencyCompletionState_enrolmentReportTo = nullptr;
framework::ModelOfChoiceItem* CompetencyCompletionState_studentResidentialAddress = nullptr;
framework::ModelOfChoiceItem* CompletionType_completedAdditionalStream = nullptr;
framework::ModelOfChoiceItem* CompletionType_completedNested = nullptr;
framework::ModelOfChoiceItem* CompletionType_withdrawnLowerLevel = nullptr;
framework::ModelOfChoiceItem* CompletionType_completedLocalSkillSet = nullptr;
framework::ModelOfChoiceItem* CompletionType_completed = nullptr;
framework::ModelOfChoiceItem* CompletionType_withdrawnApparent = nullptr;
framework::ModelOfChoiceItem* CompletionType_withdrawnDeferred = nullptr;
framework::ModelOfChoiceItem* CompletionType_withdrawnOfficial = nullptr;
framework::ModelOfChoiceItem* CompletionType_withdrawnSuperseded = nullptr;
framework::ModelOfChoiceItem* CourseCountAs_self = nullptr;
framework::ModelOfChoiceItem* CourseCountAs_basedOn = nullptr;
framework::ModelOfChoiceItem* CourseCountAs_nothing = nullptr;
framework::ModelOfChoiceItem* CourseReportAs_self = nullptr;
framework::ModelOfChoiceItem* CourseReportAs_basedOn = nullptr;
framework::ModelOfChoiceItem* CourseReportAs_basedOnNoCompletion = nullptr;
framework::ModelOfChoiceItem* CourseReportAs_blank = nullptr;
framework::ModelOfChoiceItem* CourseTemplateBehaviour_trainingPlan = nullptr;
framework::ModelOfChoiceItem* CourseTemplateBehaviour_commencement = nullptr;
framework::ModelOfChoiceItem* CourseTemplateBehaviour_completion = nullptr;
framework::ModelOfChoiceItem* CourseTemplateBehaviour_noDates = nullptr;
framework::ModelOfChoiceItem* DatesType_custom = nullptr;
framework::ModelOfChoiceItem* DatesType_lastMonth = nullptr;
framework::ModelOfChoiceItem* DatesType_thisMonth = nullptr;
framework::ModelOfChoiceItem* DatesType_lastYear = nullptr;
framework::ModelOfChoiceItem* DatesType_thisYear = nullptr;
framework::ModelOfChoiceItem* DueType_days = nullptr;
framework::ModelOfChoiceItem* DueType_weeks = nullptr;
framework::ModelOfChoiceItem* DueType_months = nullptr;
framework::ModelOfChoiceItem* DueType_years = nullptr;
framework::ModelOfChoiceItem* EnrolmentIs_active = nullptr;
framework::ModelOfChoiceItem* EnrolmentIs_all = nullptr;
framework::ModelOfChoiceItem* EnrolmentIs_cancelled = nullptr;
framework::ModelOfChoiceItem* EnrolmentIs_commenced = nullptr;
framework::ModelOfChoiceItem* EnrolmentIs_completed = nullptr;
framework::ModelOfChoiceItem* EnrolmentIs_completedSuccessfully = nullptr;
framework::ModelOfChoiceItem* EnrolmentIs_completedUnsuccessfully = nullptr;
framework::ModelOfChoiceItem* EnrolmentIs_continuingFrom = nullptr;
framework::ModelOfChoiceItem* EnrolmentIs_continuingThru = nullptr;
framework::ModelOfChoiceItem* EnrolmentIs_didNotStart = nullptr;
framework::ModelOfChoiceItem* EnrolmentIs_dueToCommence = nullptr;
framework::ModelOfChoiceItem* EnrolmentIs_dueToComplete = nullptr;
framework::ModelOfChoiceItem* EnrolmentIs_dueToResume = nullptr;
framework::ModelOfChoiceItem* EnrolmentIs_enrolled = nullptr;
framework::ModelOfChoiceItem* EnrolmentIs_suspended = nullptr;
framework::ModelOfChoiceItem* EnrolmentIs_training = nullptr;
framework::ModelOfChoiceItem* EnrolmentStatus_cancelled = nullptr;
framework::ModelOfChoiceItem* EnrolmentStatus_completedSuccessfully = nullptr;
framework::ModelOfChoiceItem* EnrolmentStatus_completedUnsuccessfully = nullptr;
framework::ModelOfChoiceItem* EnrolmentStatus_didNotStart = nullptr;
framework::ModelOfChoiceItem* EnrolmentStatus_enrolled = nullptr;
framework::ModelOfChoiceItem* EnrolmentStatus_entering = nullptr;
framework::ModelOfChoiceItem* EnrolmentStatus_suspended = nullptr;
framework::ModelOfChoiceItem* EnrolmentStatus_training = nullptr;
framework::ModelOfChoiceItem* Entry_avetmiss = nullptr;
framework::ModelOfChoiceItem* Entry_academicTranscriptRule = nullptr;
framework::ModelOfChoiceItem* Entry_agent = nullptr;
framework::ModelOfChoiceItem* Entry_apprenticeshipCentre = nullptr;
framework::ModelOfChoiceItem* Entry_archiveBox = nullptr;
framework::ModelOfChoiceItem* Entry_autoIdentifiers = nullptr;
framework::ModelOfChoiceItem* Entry_certificateRule = nullptr;
framework::ModelOfChoiceItem* Entry_course = nullptr;
framework::ModelOfChoiceItem* Entry_courseTemplate = nullptr;
framework::ModelOfChoiceItem* Entry_deliveryLocation = nullptr;
framework::ModelOfChoiceItem* Entry_employer = nullptr;
framework::ModelOfChoiceItem* Entry_enrolment = nullptr;
framework::ModelOfChoiceItem* Entry_eventReferenceType = nullptr;
framework::ModelOfChoiceItem* Entry_eventTemplate = nullptr;
framework::ModelOfChoiceItem* Entry_fundingType = nullptr;
framework::ModelOfChoiceItem* Entry_intake = nullptr;
framework::ModelOfChoiceItem* Entry_letterRule = nullptr;
framework::ModelOfChoiceItem* Entry_letterType = nullptr;
framework::ModelOfChoiceItem* Entry_mark = nullptr;
framework::ModelOfChoiceItem* Entry_module = nullptr;
framework::ModelOfChoiceItem* Entry_moduleEnrolment = nullptr;
framework::ModelOfChoiceItem* Entry_package = nullptr;
framework::ModelOfChoiceItem* Entry_preEnrolment = nullptr;
framework::ModelOfChoiceItem* Entry_preTask = nullptr;
framework::ModelOfChoiceItem* Entry_trainingOrganisation = nullptr;
framework::ModelOfChoiceItem* Entry_report = nullptr;
framework::ModelOfChoiceItem* Entry_role = nullptr;
framework::ModelOfChoiceItem* Entry_school = nullptr;
framework::ModelOfChoiceItem* Entry_statementOfAttainmentRule = nullptr;
framework::ModelOfChoiceItem* Entry_statementOfAttendanceRule = nullptr;
framework::ModelOfChoiceItem* Entry_student = nullptr;
framework::ModelOfChoiceItem* Entry_task = nullptr;
framework::ModelOfChoiceItem* Entry_trainer = nullptr;
framework::ModelOfChoiceItem* Entry_unitOfStudy = nullptr;
framework::ModelOfChoiceItem* Entry_user = nullptr;
framework::ModelOfChoiceItem* Entry_vsrSettings = nullptr;
framework::ModelOfChoiceItem* Entry_vsrSubmission = nullptr;
framework::ModelOfChoiceItem* Entry_statementOfParticipationRule = nullptr;
framework::ModelOfChoiceItem* Entry_vetFeeHelp = nullptr;
framework::ModelOfChoiceItem* EventTemplateModules_all = nullptr;
framework::ModelOfChoiceItem* EventTemplateModules_default = nullptr;
framework::ModelOfChoiceItem* EventTemplateModules_none = nullptr;
framework::ModelOfChoiceItem* EventTemplateModules_selected = nullptr;
framework::ModelOfChoiceItem* EventType_academicTranscript = nullptr;
framework::ModelOfChoiceItem* EventType_archiveBox = nullptr;
framework::ModelOfChoiceItem* EventType_attendance = nullptr;
framework::ModelOfChoiceItem* EventType_awardDeferred = nullptr;
framework::ModelOfChoiceItem* EventType_cancelled = nullptr;
framework::ModelOfChoiceItem* EventType_certificate = nullptr;
framework::ModelOfChoiceItem* EventType_comment = nullptr;
framework::ModelOfChoiceItem* EventType_vetFeeHelpCan = nullptr;
framework::ModelOfChoiceItem* EventType_completeSuccessfully = nullptr;
framework::ModelOfChoiceItem* EventType_completeUnsuccessfully = nullptr;
framework::ModelOfChoiceItem* EventType_contact = nullptr;
framework::ModelOfChoiceItem* EventType_employerComment = nullptr;
framework::ModelOfChoiceItem* EventType_evidenceVerified = nullptr;
framework::ModelOfChoiceItem* EventType_internalTransfer = nullptr;
framework::ModelOfChoiceItem* EventType_invoice = nullptr;
framework::ModelOfChoiceItem* EventType_vetFeeHelpIn = nullptr;
framework::ModelOfChoiceItem* EventType_letter = nullptr;
framework::ModelOfChoiceItem* EventType_licenceReminderSent = nullptr;
framework::ModelOfChoiceItem* EventType_vetFeeHelpLink = nullptr;
framework::ModelOfChoiceItem* EventType_placementCommencement = nullptr;
framework::ModelOfChoiceItem* EventType_placementComment = nullptr;
framework::ModelOfChoiceItem* EventType_placementCompletion = nullptr;
framework::ModelOfChoiceItem* EventType_placementHours = nullptr;
framework::ModelOfChoiceItem* EventType_prepareForTraining = nullptr;
framework::ModelOfChoiceItem* EventType_queenslandEmploymentSurvey = nullptr;
framework::ModelOfChoiceItem* EventType_receivePayment = nullptr;
framework::ModelOfChoiceItem* EventType_refresherLetter = nullptr;
framework::ModelOfChoiceItem* EventType_resumeEnrolment = nullptr;
framework::ModelOfChoiceItem* EventType_sent = nullptr;
framework::ModelOfChoiceItem* EventType_statementOfFees = nullptr;
framework::ModelOfChoiceItem* EventType_statementOfAttainment = nullptr;
framework::ModelOfChoiceItem* EventType_statementOfAttendance = nullptr;
framework::ModelOfChoiceItem* EventType_statementOfParticipation = nullptr;
framework::ModelOfChoiceItem* EventType_statementOfResults = nullptr;
framework::ModelOfChoiceItem* EventType_studentContributionFee = nullptr;
framework::ModelOfChoiceItem* EventType_suspendEnrolment = nullptr;
framework::ModelOfChoiceItem* EventType_taskComplete = nullptr;
framework::ModelOfChoiceItem* EventType_training = nullptr;
framework::ModelOfChoiceItem* EventType_trainingPlan = nullptr;
framework::ModelOfChoiceItem* EventType_trainingPlanRevised = nullptr;
framework::ModelOfChoiceItem* EventType_vetFeeHelpMark = nullptr;
framework::ModelOfChoiceItem* Feature_backupLocalDB = nullptr;
framework::ModelOfChoiceItem* FeeMethod_manual = nullptr;
framework::ModelOfChoiceItem* FeeMethod_ratePerHour = nullptr;
framework::ModelOfChoiceItem* FeeMethod_ratePerModule = nullptr;
framework::ModelOfChoiceItem* FeeMethod_totalPerHour = nullptr;
framework::ModelOfChoiceItem* FeeMethod_totalPerModule = nullptr;
framework::ModelOfChoiceItem* FeeModuleType_creditTransfer = nullptr;
framework::ModelOfChoiceItem* FeeModuleType_normal = nullptr;
framework::ModelOfChoiceItem* FeeModuleType_rpl = nullptr;
framework::ModelOfChoiceItem* FundingTypeRuleType_assessment = nullptr;
framework::ModelOfChoiceItem* FundingTypeRuleType_rplAssessment = nullptr;
framework::ModelOfChoiceItem* Gender_female = nullptr;
framework::ModelOfChoiceItem* Gender_male = nullptr;
framework::ModelOfChoiceItem* Gender_notSpecified = nullptr;
framework::ModelOfChoiceItem* Gender_other = nullptr;
framework::ModelOfChoiceItem* MarkType_finalAssessment = nullptr;
framework::ModelOfChoiceItem* MarkType_interimAssessment = nullptr;
framework::ModelOfChoiceItem* MarkType_rplAssessmentUnderway = nullptr;
framework::ModelOfChoiceItem* ModuleCountAs_self = nullptr;
framework::ModelOfChoiceItem* ModuleCountAs_basedOn = nullptr;
framework::ModelOfChoiceItem* ModuleCountAs_nothing = nullptr;
framework::ModelOfChoiceItem* ModuleEnrolmentIs_active = nullptr;
framework::ModelOfChoiceItem* ModuleEnrolmentIs_assessed = nullptr;
framework::ModelOfChoiceItem* ModuleEnrolmentIs_didNotStart = nullptr;
framework::ModelOfChoiceItem* ModuleEnrolmentIs_dueToEnd = nullptr;
framework::ModelOfChoiceItem* ModuleEnrolmentIs_dueToStart = nullptr;
framework::ModelOfChoiceItem* ModuleEnrolmentIs_ended = nullptr;
framework::ModelOfChoiceItem* ModuleEnrolmentIs_enrolled = nullptr;
framework::ModelOfChoiceItem* ModuleEnrolmentIs_proposed = nullptr;
framework::ModelOfChoiceItem* ModuleEnrolmentIs_started = nullptr;
framework::ModelOfChoiceItem* ModuleEnrolmentIs_starting = nullptr;
framework::ModelOfChoiceItem* ModuleEnrolmentIs_trained = nullptr;
framework::ModelOfChoiceItem* ModuleEnrolmentIs_training = nullptr;
framework::ModelOfChoiceItem* ModuleEnrolmentIs_withdrawn = nullptr;
framework::ModelOfChoiceItem* ModuleEnrolmentStatus_assessed = nullptr;
framework::ModelOfChoiceItem* ModuleEnrolmentStatus_didNotStart = nullptr;
framework::ModelOfChoiceItem* ModuleEnrolmentStatus_internalTransfer = nullptr;
framework::ModelOfChoiceItem* ModuleEnrolmentStatus_proposed = nullptr;
framework::ModelOfChoiceItem* ModuleEnrolmentStatus_training = nullptr;
framework::ModelOfChoiceItem* ModuleEnrolmentStatus_withdrawn = nullptr;
framework::ModelOfChoiceItem* ModuleEventType_assessed = nullptr;
framework::ModelOfChoiceItem* ModuleEventType_referenced = nullptr;
framework::ModelOfChoiceItem* ModuleEventType_scheduled = nullptr;
framework::ModelOfChoiceItem* ModuleEventType_trained = nullptr;
framework::ModelOfChoiceItem* ModuleEventType_withdrawn = nullptr;
framework::ModelOfChoiceItem* ModuleReportAs_self = nullptr;
framework::ModelOfChoiceItem* ModuleReportAs_basedOn = nullptr;
framework::ModelOfChoiceItem* ModuleReportAs_nothing = nullptr;
framework::ModelOfChoiceItem* Permission_allow = nullptr;
framework::ModelOfChoiceItem* Permission_deny = nullptr;
framework::ModelOfChoiceItem* Permission_skip = nullptr;
framework::ModelOfChoiceItem* PlacementIs_active = nullptr;
framework::ModelOfChoiceItem* PlacementIs_commenced = nullptr;
framework::ModelOfChoiceItem* PlacementIs_completed = nullptr;
framework::ModelOfChoiceItem* PreEnrolmentStatus_cancelled = nullptr;
framework::ModelOfChoiceItem* PreEnrolmentStatus_finished = nullptr;
framework::ModelOfChoiceItem* PreEnrolmentStatus_started = nullptr;
framework::ModelOfChoiceItem* PreEventType_cancelled = nullptr;
framework::ModelOfChoiceItem* PreEventType_comment = nullptr;
framework::ModelOfChoiceItem* PreEventType_contact = nullptr;
framework::ModelOfChoiceItem* PreEventType_finished = nullptr;
framework::ModelOfChoiceItem* PreEventType_taskComplete = nullptr;
framework::ModelOfChoiceItem* Process_cancellation = nullptr;
framework::ModelOfChoiceItem* Process_commencement = nullptr;
framework::ModelOfChoiceItem* Process_enrolment = nullptr;
framework::ModelOfChoiceItem* Process_successfulCompletion = nullptr;
framework::ModelOfChoiceItem* Process_unsuccessfulCompletion = nullptr;
framework::ModelOfChoiceItem* ProposedType_date = nullptr;
framework::ModelOfChoiceItem* ProposedType_days = nullptr;
framework::ModelOfChoiceItem* ProposedType_months = nullptr;
framework::ModelOfChoiceItem* ProposedType_weeks = nullptr;
framework::ModelOfChoiceItem* QueenslandEmploymentSurveyQuestion1_answer1 = nullptr;
framework::ModelOfChoiceItem* QueenslandEmploymentSurveyQuestion1_answer2 = nullptr;
framework::ModelOfChoiceItem* QueenslandEmploymentSurveyQuestion1_answer3 = nullptr;
framework::ModelOfChoiceItem* QueenslandEmploymentSurveyQuestion1_answer4 = nullptr;
framework::ModelOfChoiceItem* QueenslandEmploymentSurveyQuestion2_answer1 = nullptr;
framework::ModelOfChoiceItem* QueenslandEmploymentSurveyQuestion2_answer2 = nullptr;
framework::ModelOfChoiceItem* QueenslandEmploymentSurveyQuestion2_answer3 = nullptr;
framework::ModelOfChoiceItem* QueenslandEmploymentSurveyQuestion2_answer4 = nullptr;
framework::ModelOfChoiceItem* QueenslandEmploymentSurveyQuestion3_answer1 = nullptr;
framework::ModelOfChoiceItem* QueenslandEmploymentSurveyQuestion3_answer2 = nullptr;
framework::ModelOfChoiceItem* QueenslandEmploymentSurveyQuestion3_answer3 = nullptr;
framework::ModelOfChoiceItem* QueenslandEmploymentSurveyQuestion3_answer4 = nullptr;
framework::ModelOfChoiceItem* QueenslandEmploymentSurveyQuestion3_answer5 = nullptr;
framework::ModelOfChoiceItem* QueenslandEmploymentSurveyQuestion4_answer1 = nullptr;
framework::ModelOfChoiceItem* QueenslandEmploymentSurveyQuestion4_answer2 = nullptr;
framework::ModelOfChoiceItem* QueenslandEmploymentSurveyQuestion4_answer3 = nullptr;
framework::ModelOfChoiceItem* QueenslandEmploymentSurveyQuestion4_answer4 = nullptr;
framework::ModelOfChoiceItem* QueenslandEmploymentSurveyQuestion4_answer5 = nullptr;
framework::ModelOfChoiceItem* QueenslandEmploymentSurveyQuestion4_answer6 = nullptr;
framework::ModelOfChoiceItem* RepeatType_once = nullptr;
framework::ModelOfChoiceItem* RepeatType_rateAcross = nullptr;
framework::ModelOfChoiceItem* RepeatType_totalAcross = nullptr;
framework::ModelOfChoiceItem* RepeatType_totalAtRate = nullptr;
framework::ModelOfChoiceItem* ReportType_email = nullptr;
framework::ModelOfChoiceItem* ReportType_rtf = nullptr;
framework::ModelOfChoiceItem* ReportType_sms = nullptr;
framework::ModelOfChoiceItem* ScheduleType_once = nullptr;
framework::ModelOfChoiceItem* ScheduleType_weekly = nullptr;
framework::ModelOfChoiceItem* ScheduleType_fortnightly = nullptr;
framework::ModelOfChoiceItem* ScheduleType_monthly = nullptr;
framework::ModelOfChoiceItem* StudentContributionFeeMethod_manual = nullptr;
framework::ModelOfChoiceItem* StudentContributionFeeMethod_ratePerHour = nullptr;
framework::ModelOfChoiceItem* StudentContributionFeeMethod_ratePerModule = nullptr;
framework::ModelOfChoiceItem* StudentContributionFeeMethod_totalPerHour = nullptr;
framework::ModelOfChoiceItem* StudentContributionFeeMethod_totalPerModule = nullptr;
framework::ModelOfChoiceItem* UniqueStudentIdentifierDocument_birthCertificate = nullptr;
framework::ModelOfChoiceItem* UniqueStudentIdentifierDocument_driversLicence = nullptr;
framework::ModelOfChoiceItem* UniqueStudentIdentifierDocument_medicare = nullptr;
framework::ModelOfChoiceItem* UniqueStudentIdentifierDocument_passport = nullptr;
framework::ModelOfChoiceItem* UniqueStudentIdentifierDocument_visa = nullptr;
framework::ModelOfChoiceItem* UniqueStudentIdentifierMedicareColour_blue = nullptr;
framework::ModelOfChoiceItem* UniqueStudentIdentifierMedicareColour_green = nullptr;
framework::ModelOfChoiceItem* UniqueStudentIdentifierMedicareColour_yellow = nullptr;
framework::ModelOfChoiceItem* UniqueStudentIdentifierRequired_verified = nullptr;
framework::ModelOfChoiceItem* UniqueStudentIdentifierRequired_exist = nullptr;
framework::ModelOfChoiceItem* UniqueStudentIdentifierRequired_no = nullptr;
framework::ModelOfChoiceItem* UnitOfStudyEnrolmentIs_active = nullptr;
framework::ModelOfChoiceItem* UnitOfStudyEnrolmentIs_assessed = nullptr;
framework::ModelOfChoiceItem* UnitOfStudyEnrolmentIs_charged = nullptr;
framework::ModelOfChoiceItem* UnitOfStudyEnrolmentIs_dueToEnd = nullptr;
framework::ModelOfChoiceItem* UnitOfStudyEnrolmentIs_dueToInvoice = nullptr;
framework::ModelOfChoiceItem* UnitOfStudyEnrolmentIs_dueToCharge = nullptr;
framework::ModelOfChoiceItem* UnitOfStudyEnrolmentIs_enrolled = nullptr;
framework::ModelOfChoiceItem* UnitOfStudyEnrolmentIs_invoiced = nullptr;
framework::ModelOfChoiceItem* UnitOfStudyEnrolmentStatus_assessed = nullptr;
framework::ModelOfChoiceItem* UnitOfStudyEnrolmentStatus_charged = nullptr;
framework::ModelOfChoiceItem* UnitOfStudyEnrolmentStatus_didNotStart = nullptr;
framework::ModelOfChoiceItem* UnitOfStudyEnrolmentStatus_enrolled = nullptr;
framework::ModelOfChoiceItem* UnitOfStudyEnrolmentStatus_invoiced = nullptr;
framework::ModelOfChoiceItem* UnitOfStudyMark_creditTransfer = nullptr;
framework::ModelOfChoiceItem* UnitOfStudyMark_failed = nullptr;
framework::ModelOfChoiceItem* UnitOfStudyMark_successful = nullptr;
framework::ModelOfChoiceItem* UnitOfStudyMark_withdrawn = nullptr;
framework::ModelOfChoiceItem* UserType_browse = nullptr;
framework::ModelOfChoiceItem* UserType_normal = nullptr;
framework::ModelOfChoiceItem* VictorianStudentNumberIs_new = nullptr;
framework::ModelOfChoiceItem* VictorianStudentNumberIs_supplied = nullptr;
framework::ModelOfChoiceItem* VictorianStudentNumberIs_unknown = nullptr;
framework::ModelOfChoiceItem* AvetmissRelease_release61 = nullptr;
framework::ModelOfChoiceItem* AvetmissRelease_release70 = nullptr;
framework::ModelOfChoiceItem* AvetmissRelease_release80 = nullptr;
framework::ModelOfChoiceItem* AvetmissState_newSouthWales = nullptr;
framework::ModelOfChoiceItem* AvetmissState_victoria = nullptr;
framework::ModelOfChoiceItem* AvetmissState_queensland = nullptr;
framework::ModelOfChoiceItem* AvetmissState_southAustralia = nullptr;
framework::ModelOfChoiceItem* AvetmissState_westernAustralia = nullptr;
framework::ModelOfChoiceItem* AvetmissState_tasmania = nullptr;
framework::ModelOfChoiceItem* AvetmissState_northernTerritory = nullptr;
framework::ModelOfChoiceItem* AvetmissState_australianCapitalTerritory = nullptr;
framework::ModelOfChoiceItem* AvetmissState_ncver = nullptr;
framework::ModelOfChoiceItem* AvetmissSystem_newSouthWales = nullptr;
framework::ModelOfChoiceItem* AvetmissSystem_victoria = nullptr;
framework::ModelOfChoiceItem* AvetmissSystem_queensland = nullptr;
framework::ModelOfChoiceItem* AvetmissSystem_southAustralia = nullptr;
framework::ModelOfChoiceItem* AvetmissSystem_westernAustralia = nullptr;
framework::ModelOfChoiceItem* AvetmissSystem_tasmania = nullptr;
framework::ModelOfChoiceItem* AvetmissSystem_northernTerritory = nullptr;
framework::ModelOfChoiceItem* AvetmissSystem_australianCapitalTerritory = nullptr;
framework::ModelOfChoiceItem* AvetmissSystem_NCVER = nullptr;
framework::ModelOfChoiceItem* AvetmissSystem_APL = nullptr;
framework::ModelOfChoiceItem* AvetmissSystem_CSQ = nullptr;
framework::ModelOfChoiceItem* AvetmissSystem_RAPT = nullptr;
framework::ModelOfChoiceItem* AvetmissSystem_BERT = nullptr;
framework::ModelOfChoiceItem* AvetmissSystem_eReporting = nullptr;
framework::ModelOfChoiceItem* State_newSouthWales = nullptr;
framework::ModelOfChoiceItem* State_victoria = nullptr;
framework::ModelOfChoiceItem* State_queensland = nullptr;
framework::ModelOfChoiceItem* State_southAustralia = nullptr;
framework::ModelOfChoiceItem* State_westernAustralia = nullptr;
framework::ModelOfChoiceItem* State_tasmania = nullptr;
framework::ModelOfChoiceItem* State_northernTerritory = nullptr;
framework::ModelOfChoiceItem* State_australianCapitalTerritory = nullptr;
framework::ModelOfChoiceItem* State_other = nullptr;
framework::ModelOfChoiceItem* State_overseas = nullptr;
}  // namespace item

namespace table {
framework::ModelOfTable* AcademicTranscript = nullptr;
framework::ModelOfTable* AcademicTranscriptRule = nullptr;
framework::ModelOfTable* AdministrationPayment = nullptr;
framework::ModelOfTable* Agent = nullptr;
framework::ModelOfTable* AgentGroup = nullptr;
framework::ModelOfTable* ApprenticeshipCentre = nullptr;
framework::ModelOfTable* ArchiveBox = nullptr;
framework::ModelOfTable* AssessmentMethod = nullptr;
framework::ModelOfTable* Locadex = nullptr;
framework::ModelOfTable* Avetmiss = nullptr;
framework::ModelOfTable* AvetmissEnrolment = nullptr;
framework::ModelOfTable* AvetmissError = nullptr;
framework::ModelOfTable* AvetmissFunding = nullptr;
framework::ModelOfTable* AvetmissSetup = nullptr;
framework::ModelOfTable* Brand = nullptr;
framework::ModelOfTable* BulkEvent = nullptr;
framework::ModelOfTable* BulkEventBulk = nullptr;
framework::ModelOfTable* CHESSN = nullptr;
framework::ModelOfTable* CancellationReason = nullptr;
framework::ModelOfTable* Certificate = nullptr;
framework::ModelOfTable* CertificateRule = nullptr;
framework::ModelOfTable* Contact = nullptr;
framework::ModelOfTable* Course = nullptr;
framework::ModelOfTable* CourseFolder = nullptr;
framework::ModelOfTable* CourseFolderHasModule = nullptr;
framework::ModelOfTable* CourseHasUnitOfStudy = nullptr;
framework::ModelOfTable* CoursePricing = nullptr;
framework::ModelOfTable* CoursePricingOtherFee = nullptr;
framework::ModelOfTable* CourseStudyMode = nullptr;
framework::ModelOfTable* CourseSupersede = nullptr;
framework::ModelOfTable* CourseTemplate = nullptr;
framework::ModelOfTable* CourseTemplateBulk = nullptr;
framework::ModelOfTable* CourseTemplateHasModule = nullptr;
framework::ModelOfTable* CourseTemplateHasUnitOfStudy = nullptr;
framework::ModelOfTable* DefaultEntryPermission = nullptr;
framework::ModelOfTable* DefaultEventPermission = nullptr;
framework::ModelOfTable* DefaultFeaturePermission = nullptr;
framework::ModelOfTable* DefaultReportPermission = nullptr;
framework::ModelOfTable* DeliveryLocation = nullptr;
framework::ModelOfTable* DeliveryLocationIsEmployer = nullptr;
framework::ModelOfTable* DeliveryMethod = nullptr;
framework::ModelOfTable* EmailSettings = nullptr;
framework::ModelOfTable* Employee = nullptr;
framework::ModelOfTable* Employer = nullptr;
framework::ModelOfTable* EmployerEvent = nullptr;
framework::ModelOfTable* EmployerGroup = nullptr;
framework::ModelOfTable* Enrolment = nullptr;
framework::ModelOfTable* EnrolmentSurvey = nullptr;
framework::ModelOfTable* EntryPermission = nullptr;
framework::ModelOfTable* Event = nullptr;
framework::ModelOfTable* EventPermission = nullptr;
framework::ModelOfTable* EventReference = nullptr;
framework::ModelOfTable* EventReferenceBook = nullptr;
framework::ModelOfTable* EventReferenceType = nullptr;
framework::ModelOfTable* EventTask = nullptr;
framework::ModelOfTable* EventTemplate = nullptr;
framework::ModelOfTable* EventTemplateBuiltin = nullptr;
framework::ModelOfTable* FeaturePermission = nullptr;
framework::ModelOfTable* Funding = nullptr;
framework::ModelOfTable* FundingType = nullptr;
framework::ModelOfTable* FundingTypeRule = nullptr;
framework::ModelOfTable* HearAboutUs = nullptr;
framework::ModelOfTable* ImportOptions = nullptr;
framework::ModelOfTable* Industry = nullptr;
framework::ModelOfTable* Intake = nullptr;
framework::ModelOfTable* IntakeGroup = nullptr;
framework::ModelOfTable* Invoice = nullptr;
framework::ModelOfTable* InvoiceDue = nullptr;
framework::ModelOfTable* InvoiceDueAt = nullptr;
framework::ModelOfTable* InvoiceInstallment = nullptr;
framework::ModelOfTable* InvoiceModule = nullptr;
framework::ModelOfTable* InvoiceNumber = nullptr;
framework::ModelOfTable* InvoiceOtherFee = nullptr;
framework::ModelOfTable* Letter = nullptr;
framework::ModelOfTable* LetterRule = nullptr;
framework::ModelOfTable* LetterType = nullptr;
framework::ModelOfTable* Mark = nullptr;
framework::ModelOfTable* Modified = nullptr;
framework::ModelOfTable* Module = nullptr;
framework::ModelOfTable* ModuleEnrolment = nullptr;
framework::ModelOfTable* ModuleEvent = nullptr;
framework::ModelOfTable* ModuleEventBulk = nullptr;
framework::ModelOfTable* ModuleRefresher = nullptr;
framework::ModelOfTable* ModuleRefresherInclude = nullptr;
framework::ModelOfTable* ModuleSupersede = nullptr;
framework::ModelOfTable* ModuleVariation = nullptr;
framework::ModelOfTable* OtherFee = nullptr;
framework::ModelOfTable* Package = nullptr;
framework::ModelOfTable* Password = nullptr;
framework::ModelOfTable* PaymentMethod = nullptr;
framework::ModelOfTable* Person = nullptr;
framework::ModelOfTable* PersonNames = nullptr;
framework::ModelOfTable* Placement = nullptr;
framework::ModelOfTable* PlacementHours = nullptr;
framework::ModelOfTable* Policy = nullptr;
framework::ModelOfTable* PreEnrolment = nullptr;
framework::ModelOfTable* PreEvent = nullptr;
framework::ModelOfTable* PreEventTask = nullptr;
framework::ModelOfTable* PreFunding = nullptr;
framework::ModelOfTable* PreTask = nullptr;
framework::ModelOfTable* Preference = nullptr;
framework::ModelOfTable* PrepareReport = nullptr;
framework::ModelOfTable* PrepareReportAsk = nullptr;
framework::ModelOfTable* Program = nullptr;
framework::ModelOfTable* QueenslandEmploymentSurvey = nullptr;
framework::ModelOfTable* ReceiptNumber = nullptr;
framework::ModelOfTable* ReceivePayment = nullptr;
framework::ModelOfTable* ReceivePaymentInstallment = nullptr;
framework::ModelOfTable* RefresherLetter = nullptr;
framework::ModelOfTable* RefresherLetterSettings = nullptr;
framework::ModelOfTable* RefresherLetterSuggestion = nullptr;
framework::ModelOfTable* Report = nullptr;
framework::ModelOfTable* ReportAsk = nullptr;
framework::ModelOfTable* ReportBuiltin = nullptr;
framework::ModelOfTable* ReportPermission = nullptr;
framework::ModelOfTable* ReportTo = nullptr;
framework::ModelOfTable* ReportVersion = nullptr;
framework::ModelOfTable* Role = nullptr;
framework::ModelOfTable* RoleBuiltin = nullptr;
framework::ModelOfTable* RoleInherit = nullptr;
framework::ModelOfTable* SMSSettings = nullptr;
framework::ModelOfTable* School = nullptr;
framework::ModelOfTable* Search = nullptr;
framework::ModelOfTable* Sent = nullptr;
framework::ModelOfTable* Session = nullptr;
framework::ModelOfTable* Setting = nullptr;
framework::ModelOfTable* StatementOfAttainment = nullptr;
framework::ModelOfTable* StatementOfAttainmentRule = nullptr;
framework::ModelOfTable* StatementOfAttendance = nullptr;
framework::ModelOfTable* StatementOfAttendanceRule = nullptr;
framework::ModelOfTable* StatementOfFees = nullptr;
framework::ModelOfTable* StatementOfFeesDue = nullptr;
framework::ModelOfTable* StatementOfFeesDueAt = nullptr;
framework::ModelOfTable* StatementOfFeesModule = nullptr;
framework::ModelOfTable* StatementOfFeesOtherFee = nullptr;
framework::ModelOfTable* StatementOfParticipation = nullptr;
framework::ModelOfTable* StatementOfParticipationRule = nullptr;
framework::ModelOfTable* Student = nullptr;
framework::ModelOfTable* StudentAvetmiss = nullptr;
framework::ModelOfTable* StudentDisability = nullptr;
framework::ModelOfTable* StudentPriorEducation = nullptr;
framework::ModelOfTable* StudyMode = nullptr;
framework::ModelOfTable* Subcontractor = nullptr;
framework::ModelOfTable* Task = nullptr;
framework::ModelOfTable* TaxFileNumber = nullptr;
framework::ModelOfTable* Title = nullptr;
framework::ModelOfTable* Trainer = nullptr;
framework::ModelOfTable* TrainingOrganisation = nullptr;
framework::ModelOfTable* TrainingPlan = nullptr;
framework::ModelOfTable* TrainingPlanMethod = nullptr;
framework::ModelOfTable* UniqueStudentIdentifier = nullptr;
framework::ModelOfTable* UniqueStudentIdentifierBirthCertificate = nullptr;
framework::ModelOfTable* UniqueStudentIdentifierContact = nullptr;
framework::ModelOfTable* UniqueStudentIdentifierCreate = nullptr;
framework::ModelOfTable* UniqueStudentIdentifierDriversLicence = nullptr;
framework::ModelOfTable* UniqueStudentIdentifierLocate = nullptr;
framework::ModelOfTable* UniqueStudentIdentifierMedicare = nullptr;
framework::ModelOfTable* UniqueStudentIdentifierPassport = nullptr;
framework::ModelOfTable* UniqueStudentIdentifierSettings = nullptr;
framework::ModelOfTable* UniqueStudentIdentifierVisa = nullptr;
framework::ModelOfTable* UnitOfStudy = nullptr;
framework::ModelOfTable* UnitOfStudyEnrolment = nullptr;
framework::ModelOfTable* UnitOfStudyEvent = nullptr;
framework::ModelOfTable* UnitOfStudyHasModule = nullptr;
framework::ModelOfTable* User = nullptr;
framework::ModelOfTable* VSRSettings = nullptr;
framework::ModelOfTable* VSRStudent = nullptr;
framework::ModelOfTable* VSRSubmission = nullptr;
framework::ModelOfTable* VetFeeHelpCan = nullptr;
framework::ModelOfTable* VetFeeHelpIn = nullptr;
framework::ModelOfTable* VetFeeHelpInUnitOfStudy = nullptr;
framework::ModelOfTable* VetFeeHelpUc = nullptr;
framework::ModelOfTable* VetFeeHelpUcUnitOfStudy = nullptr;
framework::ModelOfTable* VictorianStudentNumber = nullptr;
framework::ModelOfTable* Word = nullptr;
framework::ModelOfTable* XeroSettings = nullptr;
}  // namespace table

namespace column {
framework::ModelOfTableRefer* AcademicTranscript_event = nullptr;
framework::ModelOfTableIdentifier* AcademicTranscript_number = nullptr;
framework::ModelOfTableRefer* AcademicTranscriptRule_brand = nullptr;
framework::ModelOfTableRefer* AcademicTranscriptRule_course = nullptr;
framework::ModelOfTableBoolean* AcademicTranscriptRule_isApprenticeship = nullptr;
framework::ModelOfTableBoolean* AcademicTranscriptRule_isDisclosed = nullptr;
framework::ModelOfTableRefer* AcademicTranscriptRule_report = nullptr;
framework::ModelOfTableRefer* AcademicTranscriptRule_report2 = nullptr;
framework::ModelOfTableRefer* AcademicTranscriptRule_report3 = nullptr;
framework::ModelOfTableRefer* AcademicTranscriptRule_reportTo = nullptr;
framework::ModelOfTableRefer* AdministrationPayment_event = nullptr;
framework::ModelOfTableAddress* Agent_address = nullptr;
framework::ModelOfTableField* Agent_address1 = nullptr;
framework::ModelOfTableField* Agent_address2 = nullptr;
framework::ModelOfTableField* Agent_suburb = nullptr;
framework::ModelOfTableField* Agent_state = nullptr;
framework::ModelOfTableField* Agent_postcode = nullptr;
framework::ModelOfTableField* Agent_country = nullptr;
framework::ModelOfTableString* Agent_commission = nullptr;
framework::ModelOfTableString* Agent_email = nullptr;
framework::ModelOfTableRefer* Agent_group = nullptr;
framework::ModelOfTableAddress* Agent_mailingAddress = nullptr;
framework::ModelOfTableField* Agent_mailingAddress1 = nullptr;
framework::ModelOfTableField* Agent_mailingAddress2 = nullptr;
framework::ModelOfTableField* Agent_mailingSuburb = nullptr;
framework::ModelOfTableField* Agent_mailingState = nullptr;
framework::ModelOfTableField* Agent_mailingPostcode = nullptr;
framework::ModelOfTableField* Agent_mailingCountry = nullptr;
framework::ModelOfTableBoolean* Agent_mailingAsAbove = nullptr;
framework::ModelOfTableString* Agent_name = nullptr;
framework::ModelOfTableAddress* Agent_overseasAddress = nullptr;
framework::ModelOfTableField* Agent_overseasAddress1 = nullptr;
framework::ModelOfTableField* Agent_overseasAddress2 = nullptr;
framework::ModelOfTableField* Agent_overseasSuburb = nullptr;
framework::ModelOfTableField* Agent_overseasState = nullptr;
framework::ModelOfTableField* Agent_overseasPostcode = nullptr;
framework::ModelOfTableField* Agent_overseasCountry = nullptr;
framework::ModelOfTableString* Agent_phone = nullptr;
framework::ModelOfTableAlias* Agent_summary = nullptr;
framework::ModelOfTableString* AgentGroup_name = nullptr;
framework::ModelOfTableAlias* AgentGroup_summary = nullptr;
framework::ModelOfTableAddress* ApprenticeshipCentre_address = nullptr;
framework::ModelOfTableField* ApprenticeshipCentre_address1 = nullptr;
framework::ModelOfTableField* ApprenticeshipCentre_address2 = nullptr;
framework::ModelOfTableField* ApprenticeshipCentre_suburb = nullptr;
framework::ModelOfTableField* ApprenticeshipCentre_state = nullptr;
framework::ModelOfTableField* ApprenticeshipCentre_postcode = nullptr;
framework::ModelOfTableField* ApprenticeshipCentre_country = nullptr;
framework::ModelOfTableString* ApprenticeshipCentre_email = nullptr;
framework::ModelOfTableString* ApprenticeshipCentre_facsimile = nullptr;
framework::ModelOfTableAddress* ApprenticeshipCentre_mailingAddress = nullptr;
framework::ModelOfTableField* ApprenticeshipCentre_mailingAddress1 = nullptr;
framework::ModelOfTableField* ApprenticeshipCentre_mailingAddress2 = nullptr;
framework::ModelOfTableField* ApprenticeshipCentre_mailingSuburb = nullptr;
framework::ModelOfTableField* ApprenticeshipCentre_mailingState = nullptr;
framework::ModelOfTableField* ApprenticeshipCentre_mailingPostcode = nullptr;
framework::ModelOfTableField* ApprenticeshipCentre_mailingCountry = nullptr;
framework::ModelOfTableBoolean* ApprenticeshipCentre_mailingAsAbove = nullptr;
framework::ModelOfTableString* ApprenticeshipCentre_name = nullptr;
framework::ModelOfTableString* ApprenticeshipCentre_phone = nullptr;
framework::ModelOfTableAlias* ApprenticeshipCentre_summary = nullptr;
framework::ModelOfTableString* ArchiveBox_name = nullptr;
framework::ModelOfTableIdentifier* ArchiveBox_number = nullptr;
framework::ModelOfTableContent* ArchiveBox_summary = nullptr;
framework::ModelOfTableString* AssessmentMethod_key = nullptr;
framework::ModelOfTableString* AssessmentMethod_name = nullptr;
framework::ModelOfTableAlias* AssessmentMethod_summary = nullptr;
framework::ModelOfTableBinary* Locadex_data = nullptr;
framework::ModelOfTableTime* Locadex_updated = nullptr;
framework::ModelOfTableTime* Avetmiss_exported = nullptr;
framework::ModelOfTableBoolean* Avetmiss_isDraft = nullptr;
framework::ModelOfTableChoice* Avetmiss_release = nullptr;
framework::ModelOfTableRefer* Avetmiss_reportTo = nullptr;
framework::ModelOfTableChoice* Avetmiss_system = nullptr;
framework::ModelOfTableNumber* Avetmiss_year = nullptr;
framework::ModelOfTableBinary* Avetmiss_zip = nullptr;
framework::ModelOfTableNumber* Avetmiss_zipSize = nullptr;
framework::ModelOfTableRefer* AvetmissEnrolment_avetmiss = nullptr;
framework::ModelOfTableRefer* AvetmissEnrolment_enrolment = nullptr;
framework::ModelOfTableRefer* AvetmissError_avetmiss = nullptr;
framework::ModelOfTableRefer* AvetmissError_course = nullptr;
framework::ModelOfTableRefer* AvetmissError_deliveryLocation = nullptr;
framework::ModelOfTableRefer* AvetmissError_enrolment = nullptr;
framework::ModelOfTableString* AvetmissError_message = nullptr;
framework::ModelOfTableRefer* AvetmissError_module = nullptr;
framework::ModelOfTableRefer* AvetmissError_moduleEnrolment = nullptr;
framework::ModelOfTableRefer* AvetmissError_student = nullptr;
framework::ModelOfTableChoice* AvetmissError_type = nullptr;
framework::ModelOfTableRefer* AvetmissFunding_avetmiss = nullptr;
framework::ModelOfTableRefer* AvetmissFunding_type = nullptr;
framework::ModelOfTableChoice* AvetmissSetup_asOf = nullptr;
framework::ModelOfTableBoolean* AvetmissSetup_eReportingRelease7 = nullptr;
framework::ModelOfTableBoolean* AvetmissSetup_enrolmentDateOrPayment = nullptr;
framework::ModelOfTableNumber* AvetmissSetup_extendProposedByMonths = nullptr;
framework::ModelOfTableBoolean* AvetmissSetup_forceRelease = nullptr;
framework::ModelOfTableChoice* AvetmissSetup_include = nullptr;
framework::ModelOfTableClassification* AvetmissSetup_industryOfEmploymentDefault = nullptr;
framework::ModelOfTableBoolean* AvetmissSetup_industryOfEmploymentError = nullptr;
framework::ModelOfTableBoolean* AvetmissSetup_invoiceError = nullptr;
framework::ModelOfTableBoolean* AvetmissSetup_invoiceMultipleError = nullptr;
framework::ModelOfTableBoolean* AvetmissSetup_isClaim = nullptr;
framework::ModelOfTableClassification* AvetmissSetup_occupationDefault = nullptr;
framework::ModelOfTableBoolean* AvetmissSetup_occupationError = nullptr;
framework::ModelOfTableClassification* AvetmissSetup_recognitionDefault = nullptr;
framework::ModelOfTableBoolean* AvetmissSetup_recognitionError = nullptr;
framework::ModelOfTableRefer* AvetmissSetup_reportTo = nullptr;
framework::ModelOfTableNumber* AvetmissSetup_studentContributionFeeDelayDays = nullptr;
framework::ModelOfTableBoolean* AvetmissSetup_studentContributionFeeError = nullptr;
framework::ModelOfTableBoolean* AvetmissSetup_kadastraError = nullptr;
framework::ModelOfTableNumber* AvetmissSetup_tuitionFeeRateDelayDays = nullptr;
framework::ModelOfTableBoolean* AvetmissSetup_tuitionFeeRateError = nullptr;
framework::ModelOfTableNumber* AvetmissSetup_unmarkedDays = nullptr;
framework::ModelOfTableNumber* AvetmissSetup_usiDays = nullptr;
framework::ModelOfTableNumber* AvetmissSetup_year = nullptr;
framework::ModelOfTableString* Brand_name = nullptr;
framework::ModelOfTableAlias* Brand_summary = nullptr;
framework::ModelOfTableMemo* BulkEvent_comment = nullptr;
framework::ModelOfTableRefer* BulkEvent_createdBy = nullptr;
framework::ModelOfTableDate* BulkEvent_date = nullptr;
framework::ModelOfTableRefer* BulkEvent_intake = nullptr;
framework::ModelOfTableRefer* BulkEvent_intakeGroup = nullptr;
framework::ModelOfTableRefer* BulkEvent_modifiedBy = nullptr;
framework::ModelOfTableChoice* BulkEvent_moduleType = nullptr;
framework::ModelOfTableNumber* BulkEvent_proposedEndCount = nullptr;
framework::ModelOfTableDate* BulkEvent_proposedEndDate = nullptr;
framework::ModelOfTableChoice* BulkEvent_proposedEndType = nullptr;
framework::ModelOfTableString* BulkEvent_subject = nullptr;
framework::ModelOfTableRefer* BulkEvent_trainer = nullptr;
framework::ModelOfTableChoice* BulkEvent_type = nullptr;
framework::ModelOfTableRefer* BulkEventBulk_mark = nullptr;
framework::ModelOfTableString* CHESSN_chessn = nullptr;
framework::ModelOfTableRefer* CHESSN_student = nullptr;
framework::ModelOfTableAlias* CHESSN_summary = nullptr;
framework::ModelOfTableBoolean* CancellationReason_formal = nullptr;
framework::ModelOfTableString* CancellationReason_name = nullptr;
framework::ModelOfTableAlias* CancellationReason_summary = nullptr;
framework::ModelOfTableRefer* Certificate_event = nullptr;
framework::ModelOfTableIdentifier* Certificate_number = nullptr;
framework::ModelOfTableRefer* CertificateRule_brand = nullptr;
framework::ModelOfTableRefer* CertificateRule_course = nullptr;
framework::ModelOfTableBoolean* CertificateRule_isApprenticeship = nullptr;
framework::ModelOfTableBoolean* CertificateRule_isDisclosed = nullptr;
framework::ModelOfTableRefer* CertificateRule_report = nullptr;
framework::ModelOfTableRefer* CertificateRule_report2 = nullptr;
framework::ModelOfTableRefer* CertificateRule_report3 = nullptr;
framework::ModelOfTableRefer* CertificateRule_reportTo = nullptr;
framework::ModelOfTableRefer* Contact_createdBy = nullptr;
framework::ModelOfTableString* Contact_email = nullptr;
framework::ModelOfTableRefer* Contact_employer = nullptr;
framework::ModelOfTableString* Contact_facsimile = nullptr;
framework::ModelOfTableString* Contact_mobile = nullptr;
framework::ModelOfTableRefer* Contact_modifiedBy = nullptr;
framework::ModelOfTableRefer* Contact_person = nullptr;
framework::ModelOfTableString* Contact_phone = nullptr;
framework::ModelOfTableString* Contact_position = nullptr;
framework::ModelOfTableAlias* Contact_summary = nullptr;
framework::ModelOfTableClassification* Course_anzsco = nullptr;
framework::ModelOfTableRefer* Course_basedOn = nullptr;
framework::ModelOfTableChoice* Course_countAs = nullptr;
framework::ModelOfTableNumber* Course_defaultUniqueSupervisedHours = nullptr;
framework::ModelOfTableClassification* Course_fieldOfEducation = nullptr;
framework::ModelOfTableIdentifier* Course_identifier = nullptr;
framework::ModelOfTableRefer* Course_industry = nullptr;
framework::ModelOfTableBoolean* Course_isVet = nullptr;
framework::ModelOfTableClassification* Course_levelOfEducation = nullptr;
framework::ModelOfTableString* Course_name = nullptr;
framework::ModelOfTableNumber* Course_nominalHours = nullptr;
framework::ModelOfTableRefer* Course_package = nullptr;
framework::ModelOfTableClassification* Course_recognition = nullptr;
framework::ModelOfTableChoice* Course_reportAs = nullptr;
framework::ModelOfTableMemo* Course_suggestedWords = nullptr;
framework::ModelOfTableContent* Course_summary = nullptr;
framework::ModelOfTableBoolean* Course_vetFeeHelp = nullptr;
framework::ModelOfTableRefer* CourseFolder_course = nullptr;
framework::ModelOfTableString* CourseFolder_name = nullptr;
framework::ModelOfTableSequence* CourseFolder_sequence = nullptr;
framework::ModelOfTableAlias* CourseFolder_summary = nullptr;
framework::ModelOfTableRefer* CourseFolderHasModule_course = nullptr;
framework::ModelOfTableRefer* CourseFolderHasModule_courseFolder = nullptr;
framework::ModelOfTableRefer* CourseFolderHasModule_module = nullptr;
framework::ModelOfTableRefer* CourseHasUnitOfStudy_course = nullptr;
framework::ModelOfTableRefer* CourseHasUnitOfStudy_unitOfStudy = nullptr;
framework::ModelOfTableRefer* CoursePricing_course = nullptr;
framework::ModelOfTableChoice* CoursePricing_creditTransferFeeMethod = nullptr;
framework::ModelOfTableMoney* CoursePricing_creditTransferFeeRate = nullptr;
framework::ModelOfTableMoney* CoursePricing_creditTransferFeeTotal = nullptr;
framework::ModelOfTableString* CoursePricing_name = nullptr;
framework::ModelOfTableChoice* CoursePricing_resourceFeeMethod = nullptr;
framework::ModelOfTableMoney* CoursePricing_resourceFeeRate = nullptr;
framework::ModelOfTableMoney* CoursePricing_resourceFeeTotal = nullptr;
framework::ModelOfTableChoice* CoursePricing_rplFeeMethod = nullptr;
framework::ModelOfTableMoney* CoursePricing_rplFeeRate = nullptr;
framework::ModelOfTableMoney* CoursePricing_rplFeeTotal = nullptr;
framework::ModelOfTableAlias* CoursePricing_summary = nullptr;
framework::ModelOfTableChoice* CoursePricing_tuitionFeeMethod = nullptr;
framework::ModelOfTableMoney* CoursePricing_tuitionFeeRate = nullptr;
framework::ModelOfTableMoney* CoursePricing_tuitionFeeTotal = nullptr;
framework::ModelOfTableMoney* CoursePricingOtherFee_amount = nullptr;
framework::ModelOfTableRefer* CoursePricingOtherFee_pricing = nullptr;
framework::ModelOfTableRefer* CoursePricingOtherFee_type = nullptr;
framework::ModelOfTableRefer* CourseStudyMode_course = nullptr;
framework::ModelOfTableString* CourseStudyMode_duration = nullptr;
framework::ModelOfTableString* CourseStudyMode_load = nullptr;
framework::ModelOfTableAlias* CourseStudyMode_name = nullptr;
framework::ModelOfTableRefer* CourseStudyMode_studyMode = nullptr;
framework::ModelOfTableAlias* CourseStudyMode_summary = nullptr;
framework::ModelOfTableRefer* CourseSupersede_course = nullptr;
framework::ModelOfTableRefer* CourseSupersede_supersedes = nullptr;
framework::ModelOfTableRefer* CourseTemplate_assignTrainer = nullptr;
framework::ModelOfTableClassification* CourseTemplate_attendance = nullptr;
framework::ModelOfTableChoice* CourseTemplate_behaviour = nullptr;
framework::ModelOfTableRefer* CourseTemplate_course = nullptr;
framework::ModelOfTableRefer* CourseTemplate_deliveryLocation = nullptr;
framework::ModelOfTableRefer* CourseTemplate_deliveryMethod = nullptr;
framework::ModelOfTableRefer* CourseTemplate_employer = nullptr;
framework::ModelOfTableDate* CourseTemplate_enrolmentDate = nullptr;
framework::ModelOfTableRefer* CourseTemplate_funding = nullptr;
framework::ModelOfTableRefer* CourseTemplate_intake = nullptr;
framework::ModelOfTableRefer* CourseTemplate_mark = nullptr;
framework::ModelOfTableString* CourseTemplate_name = nullptr;
framework::ModelOfTableDate* CourseTemplate_proposedCommencementDate = nullptr;
framework::ModelOfTableDate* CourseTemplate_proposedCompletionDate = nullptr;
framework::ModelOfTableRefer* CourseTemplate_reportTo = nullptr;
framework::ModelOfTableAlias* CourseTemplate_summary = nullptr;
framework::ModelOfTableNumber* CourseTemplate_uniqueSupervisedHours = nullptr;
framework::ModelOfTableRefer* CourseTemplateBulk_assignTrainer = nullptr;
framework::ModelOfTableBoolean* CourseTemplateBulk_assignTrainerChange = nullptr;
framework::ModelOfTableBoolean* CourseTemplateBulk_proposedEndChange = nullptr;
framework::ModelOfTableNumber* CourseTemplateBulk_proposedEndCount = nullptr;
framework::ModelOfTableDate* CourseTemplateBulk_proposedEndDate = nullptr;
framework::ModelOfTableChoice* CourseTemplateBulk_proposedEndType = nullptr;
framework::ModelOfTableBoolean* CourseTemplateBulk_proposedStartChange = nullptr;
framework::ModelOfTableNumber* CourseTemplateBulk_proposedStartCount = nullptr;
framework::ModelOfTableDate* CourseTemplateBulk_proposedStartDate = nullptr;
framework::ModelOfTableChoice* CourseTemplateBulk_proposedStartType = nullptr;
framework::ModelOfTableRefer* CourseTemplateHasModule_assignTrainer = nullptr;
framework::ModelOfTableRefer* CourseTemplateHasModule_courseFolder = nullptr;
framework::ModelOfTableRefer* CourseTemplateHasModule_courseTemplate = nullptr;
framework::ModelOfTableRefer* CourseTemplateHasModule_module = nullptr;
framework::ModelOfTableNumber* CourseTemplateHasModule_proposedEndCount = nullptr;
framework::ModelOfTableDate* CourseTemplateHasModule_proposedEndDate = nullptr;
framework::ModelOfTableChoice* CourseTemplateHasModule_proposedEndType = nullptr;
framework::ModelOfTableNumber* CourseTemplateHasModule_proposedStartCount = nullptr;
framework::ModelOfTableDate* CourseTemplateHasModule_proposedStartDate = nullptr;
framework::ModelOfTableChoice* CourseTemplateHasModule_proposedStartType = nullptr;
framework::ModelOfTableNumber* CourseTemplateHasModule_scheduledHours = nullptr;
framework::ModelOfTableRefer* CourseTemplateHasModule_unitOfStudy = nullptr;
framework::ModelOfTableDate* CourseTemplateHasUnitOfStudy_censusDate = nullptr;
framework::ModelOfTableRefer* CourseTemplateHasUnitOfStudy_courseTemplate = nullptr;
framework::ModelOfTableDate* CourseTemplateHasUnitOfStudy_proposedEndDate = nullptr;
framework::ModelOfTableDate* CourseTemplateHasUnitOfStudy_proposedStartDate = nullptr;
framework::ModelOfTableRefer* CourseTemplateHasUnitOfStudy_unitOfStudy = nullptr;
framework::ModelOfTableChoice* DefaultEntryPermission_add = nullptr;
framework::ModelOfTableChoice* DefaultEntryPermission_drop = nullptr;
framework::ModelOfTableChoice* DefaultEntryPermission_edit = nullptr;
framework::ModelOfTableRefer* DefaultEntryPermission_role = nullptr;
framework::ModelOfTableSequence* DefaultEntryPermission_sequence = nullptr;
framework::ModelOfTableChoice* DefaultEntryPermission_view = nullptr;
framework::ModelOfTableChoice* DefaultEventPermission_add = nullptr;
framework::ModelOfTableChoice* DefaultEventPermission_drop = nullptr;
framework::ModelOfTableChoice* DefaultEventPermission_edit = nullptr;
framework::ModelOfTableRefer* DefaultEventPermission_role = nullptr;
framework::ModelOfTableSequence* DefaultEventPermission_sequence = nullptr;
framework::ModelOfTableChoice* DefaultEventPermission_view = nullptr;
framework::ModelOfTableChoice* DefaultFeaturePermission_execute = nullptr;
framework::ModelOfTableRefer* DefaultFeaturePermission_role = nullptr;
framework::ModelOfTableSequence* DefaultFeaturePermission_sequence = nullptr;
framework::ModelOfTableChoice* DefaultReportPermission_execute = nullptr;
framework::ModelOfTableRefer* DefaultReportPermission_role = nullptr;
framework::ModelOfTableSequence* DefaultReportPermission_sequence = nullptr;
framework::ModelOfTableAddress* DeliveryLocation_address = nullptr;
framework::ModelOfTableField* DeliveryLocation_address1 = nullptr;
framework::ModelOfTableField* DeliveryLocation_address2 = nullptr;
framework::ModelOfTableField* DeliveryLocation_suburb = nullptr;
framework::ModelOfTableField* DeliveryLocation_state = nullptr;
framework::ModelOfTableField* DeliveryLocation_postcode = nullptr;
framework::ModelOfTableField* DeliveryLocation_country = nullptr;
framework::ModelOfTableIdentifier* DeliveryLocation_identifier = nullptr;
framework::ModelOfTableString* DeliveryLocation_name = nullptr;
framework::ModelOfTableContent* DeliveryLocation_summary = nullptr;
framework::ModelOfTableRefer* DeliveryLocationIsEmployer_deliveryLocation = nullptr;
framework::ModelOfTableRefer* DeliveryLocationIsEmployer_employer = nullptr;
framework::ModelOfTableClassification* DeliveryMethod_avetmiss7 = nullptr;
framework::ModelOfTableBoolean* DeliveryMethod_external = nullptr;
framework::ModelOfTableClassification* DeliveryMethod_help = nullptr;
framework::ModelOfTableBoolean* DeliveryMethod_internal = nullptr;
framework::ModelOfTableString* DeliveryMethod_key = nullptr;
framework::ModelOfTableString* DeliveryMethod_name = nullptr;
framework::ModelOfTableClassification* DeliveryMethod_predominant = nullptr;
framework::ModelOfTableClassification* DeliveryMethod_rapt7 = nullptr;
framework::ModelOfTableClassification* DeliveryMethod_raptPredominant = nullptr;
framework::ModelOfTableClassification* DeliveryMethod_raptSupplementary1 = nullptr;
framework::ModelOfTableClassification* DeliveryMethod_raptSupplementary2 = nullptr;
framework::ModelOfTableAlias* DeliveryMethod_summary = nullptr;
framework::ModelOfTableBoolean* DeliveryMethod_workplace = nullptr;
framework::ModelOfTableString* EmailSettings_domain = nullptr;
framework::ModelOfTableBoolean* EmailSettings_enabled = nullptr;
framework::ModelOfTableString* EmailSettings_key = nullptr;
framework::ModelOfTableString* Employee_number = nullptr;
framework::ModelOfTableDate* Employee_startDate = nullptr;
framework::ModelOfTableRefer* Employee_student = nullptr;
framework::ModelOfTableAddress* Employer_address = nullptr;
framework::ModelOfTableField* Employer_address1 = nullptr;
framework::ModelOfTableField* Employer_address2 = nullptr;
framework::ModelOfTableField* Employer_suburb = nullptr;
framework::ModelOfTableField* Employer_state = nullptr;
framework::ModelOfTableField* Employer_postcode = nullptr;
framework::ModelOfTableField* Employer_country = nullptr;
framework::ModelOfTableString* Employer_email = nullptr;
framework::ModelOfTableString* Employer_facsimile = nullptr;
framework::ModelOfTableRefer* Employer_group = nullptr;
framework::ModelOfTableAddress* Employer_mailingAddress = nullptr;
framework::ModelOfTableField* Employer_mailingAddress1 = nullptr;
framework::ModelOfTableField* Employer_mailingAddress2 = nullptr;
framework::ModelOfTableField* Employer_mailingSuburb = nullptr;
framework::ModelOfTableField* Employer_mailingState = nullptr;
framework::ModelOfTableField* Employer_mailingPostcode = nullptr;
framework::ModelOfTableField* Employer_mailingCountry = nullptr;
framework::ModelOfTableBoolean* Employer_mailingAsAbove = nullptr;
framework::ModelOfTableString* Employer_name = nullptr;
framework::ModelOfTableString* Employer_phone = nullptr;
framework::ModelOfTableRefer* Employer_primaryContact = nullptr;
framework::ModelOfTableAlias* Employer_summary = nullptr;
framework::ModelOfTableBoolean* Employer_useAsDeliveryLocation = nullptr;
framework::ModelOfTableMemo* EmployerEvent_comment = nullptr;
framework::ModelOfTableDate* EmployerEvent_date = nullptr;
framework::ModelOfTableRefer* EmployerEvent_employer = nullptr;
framework::ModelOfTableRefer* EmployerEvent_event = nullptr;
framework::ModelOfTableString* EmployerEvent_subject = nullptr;
framework::ModelOfTableString* EmployerGroup_name = nullptr;
framework::ModelOfTableAlias* EmployerGroup_summary = nullptr;
framework::ModelOfTableRefer* Enrolment_agent = nullptr;
framework::ModelOfTableRefer* Enrolment_archiveBox = nullptr;
framework::ModelOfTableClassification* Enrolment_attendance = nullptr;
framework::ModelOfTableRefer* Enrolment_brand = nullptr;
framework::ModelOfTableRefer* Enrolment_cancellationReason = nullptr;
framework::ModelOfTableDate* Enrolment_commencementDate = nullptr;
framework::ModelOfTableDate* Enrolment_commencementOverride = nullptr;
framework::ModelOfTableDate* Enrolment_completionDate = nullptr;
framework::ModelOfTableChoice* Enrolment_completionType = nullptr;
framework::ModelOfTableString* Enrolment_concessionReference = nullptr;
framework::ModelOfTableRefer* Enrolment_course = nullptr;
framework::ModelOfTableRefer* Enrolment_createdBy = nullptr;
framework::ModelOfTableAlias* Enrolment_date = nullptr;
framework::ModelOfTableRefer* Enrolment_defaultAssessmentMethod = nullptr;
framework::ModelOfTableClassification* Enrolment_defaultConcessionType = nullptr;
framework::ModelOfTableRefer* Enrolment_defaultDeliveryLocation = nullptr;
framework::ModelOfTableRefer* Enrolment_defaultDeliveryMethod = nullptr;
framework::ModelOfTableRefer* Enrolment_defaultFunding = nullptr;
framework::ModelOfTableString* Enrolment_ecafId = nullptr;
framework::ModelOfTableClassification* Enrolment_eligibilityExemption = nullptr;
framework::ModelOfTableRefer* Enrolment_employer = nullptr;
framework::ModelOfTableRefer* Enrolment_employerContact = nullptr;
framework::ModelOfTableBoolean* Enrolment_employerIsPlacement = nullptr;
framework::ModelOfTableRefer* Enrolment_employmentAgency = nullptr;
framework::ModelOfTableClassification* Enrolment_enrolmentCategory = nullptr;
framework::ModelOfTableDate* Enrolment_enrolmentDate = nullptr;
framework::ModelOfTableRefer* Enrolment_intake = nullptr;
framework::ModelOfTableFormula* Enrolment_loanFeeApplicable = nullptr;
framework::ModelOfTableRefer* Enrolment_modifiedBy = nullptr;
framework::ModelOfTableRefer* Enrolment_program = nullptr;
framework::ModelOfTableDate* Enrolment_proposedCommencementDate = nullptr;
framework::ModelOfTableDate* Enrolment_proposedCompletionDate = nullptr;
framework::ModelOfTableDate* Enrolment_proposedResumeDate = nullptr;
framework::ModelOfTableDate* Enrolment_recentDate = nullptr;
framework::ModelOfTableRefer* Enrolment_recommence = nullptr;
framework::ModelOfTableRefer* Enrolment_reportTo = nullptr;
framework::ModelOfTableRefer* Enrolment_school = nullptr;
framework::ModelOfTableChoice* Enrolment_status = nullptr;
framework::ModelOfTableRefer* Enrolment_student = nullptr;
framework::ModelOfTableRefer* Enrolment_studyMode = nullptr;
framework::ModelOfTableClassification* Enrolment_studyReason = nullptr;
framework::ModelOfTableRefer* Enrolment_supersede = nullptr;
framework::ModelOfTableDate* Enrolment_suspendedDate = nullptr;
framework::ModelOfTableRefer* Enrolment_trainer = nullptr;
framework::ModelOfTableClassification* Enrolment_trainingPlanDeveloped = nullptr;
framework::ModelOfTableClassification* Enrolment_trainingType = nullptr;
framework::ModelOfTableMoney* Enrolment_tuitionFee = nullptr;
framework::ModelOfTableString* Enrolment_uuid = nullptr;
framework::ModelOfTableBoolean* Enrolment_vetFeeHelp = nullptr;
framework::ModelOfTableBoolean* Enrolment_vetInSchools = nullptr;
framework::ModelOfTableRefer* EnrolmentSurvey_enrolment = nullptr;
framework::ModelOfTableRefer* EnrolmentSurvey_hearAboutUs = nullptr;
framework::ModelOfTableString* EnrolmentSurvey_hearAboutUsSpecify = nullptr;
framework::ModelOfTableChoice* EntryPermission_add = nullptr;
framework::ModelOfTableChoice* EntryPermission_drop = nullptr;
framework::ModelOfTableChoice* EntryPermission_edit = nullptr;
framework::ModelOfTableChoice* EntryPermission_entry = nullptr;
framework::ModelOfTableRefer* EntryPermission_role = nullptr;
framework::ModelOfTableSequence* EntryPermission_sequence = nullptr;
framework::ModelOfTableChoice* EntryPermission_view = nullptr;
framework::ModelOfTableRefer* Event_archiveBox = nullptr;
framework::ModelOfTableRefer* Event_assignTrainer = nullptr;
framework::ModelOfTableAlias* Event_attendanceNumber = nullptr;
framework::ModelOfTableRefer* Event_bulk = nullptr;
framework::ModelOfTableAlias* Event_can = nullptr;
framework::ModelOfTableRefer* Event_cancellationReason = nullptr;
framework::ModelOfTableAlias* Event_certificateNumber = nullptr;
framework::ModelOfTableMemo* Event_comment = nullptr;
framework::ModelOfTableChoice* Event_completionType = nullptr;
framework::ModelOfTableAlias* Event_course = nullptr;
framework::ModelOfTableRefer* Event_createdBy = nullptr;
framework::ModelOfTableDate* Event_date = nullptr;
framework::ModelOfTableRefer* Event_enrolment = nullptr;
framework::ModelOfTableAlias* Event_in = nullptr;
framework::ModelOfTableAlias* Event_invoice = nullptr;
framework::ModelOfTableRefer* Event_modifiedBy = nullptr;
framework::ModelOfTableAlias* Event_participationNumber = nullptr;
framework::ModelOfTableRefer* Event_placement = nullptr;
framework::ModelOfTableDate* Event_proposedCommencementDate = nullptr;
framework::ModelOfTableDate* Event_proposedCompletionDate = nullptr;
framework::ModelOfTableAlias* Event_receivePayment = nullptr;
framework::ModelOfTableAlias* Event_sent = nullptr;
framework::ModelOfTableAlias* Event_statementNumber = nullptr;
framework::ModelOfTableAlias* Event_statementOfFees = nullptr;
framework::ModelOfTableAlias* Event_student = nullptr;
framework::ModelOfTableChoice* Event_studentContributionFeeMethod = nullptr;
framework::ModelOfTableMoney* Event_studentContributionFeeRate = nullptr;
framework::ModelOfTableMoney* Event_studentContributionFeeTotal = nullptr;
framework::ModelOfTableString* Event_subject = nullptr;
framework::ModelOfTableRefer* Event_trainer = nullptr;
framework::ModelOfTableAlias* Event_transcriptNumber = nullptr;
framework::ModelOfTableChoice* Event_type = nullptr;
framework::ModelOfTableChoice* EventPermission_add = nullptr;
framework::ModelOfTableChoice* EventPermission_drop = nullptr;
framework::ModelOfTableChoice* EventPermission_edit = nullptr;
framework::ModelOfTableChoice* EventPermission_event = nullptr;
framework::ModelOfTableRefer* EventPermission_role = nullptr;
framework::ModelOfTableSequence* EventPermission_sequence = nullptr;
framework::ModelOfTableChoice* EventPermission_view = nullptr;
framework::ModelOfTableRefer* EventReference_event = nullptr;
framework::ModelOfTableString* EventReference_number = nullptr;
framework::ModelOfTableRefer* EventReference_type = nullptr;
framework::ModelOfTableNumber* EventReferenceBook_size = nullptr;
framework::ModelOfTableString* EventReferenceBook_startsWith = nullptr;
framework::ModelOfTableRefer* EventReferenceBook_type = nullptr;
framework::ModelOfTableString* EventReferenceType_name = nullptr;
framework::ModelOfTableAlias* EventReferenceType_summary = nullptr;
framework::ModelOfTableRefer* EventTask_event = nullptr;
framework::ModelOfTableRefer* EventTask_task = nullptr;
framework::ModelOfTableRefer* EventTemplate_mark = nullptr;
framework::ModelOfTableChoice* EventTemplate_moduleType = nullptr;
framework::ModelOfTableChoice* EventTemplate_modules = nullptr;
framework::ModelOfTableString* EventTemplate_name = nullptr;
framework::ModelOfTableNumber* EventTemplate_proposedEndCount = nullptr;
framework::ModelOfTableDate* EventTemplate_proposedEndDate = nullptr;
framework::ModelOfTableChoice* EventTemplate_proposedEndType = nullptr;
framework::ModelOfTableNumber* EventTemplate_proposedStartCount = nullptr;
framework::ModelOfTableDate* EventTemplate_proposedStartDate = nullptr;
framework::ModelOfTableChoice* EventTemplate_proposedStartType = nullptr;
framework::ModelOfTableSequence* EventTemplate_sequence = nullptr;
framework::ModelOfTableString* EventTemplate_subject = nullptr;
framework::ModelOfTableChoice* EventTemplate_type = nullptr;
framework::ModelOfTableRefer* EventTemplateBuiltin_eventTemplate = nullptr;
framework::ModelOfTableBoolean* EventTemplateBuiltin_isEnabled = nullptr;
framework::ModelOfTableString* EventTemplateBuiltin_name = nullptr;
framework::ModelOfTableChoice* FeaturePermission_execute = nullptr;
framework::ModelOfTableChoice* FeaturePermission_feature = nullptr;
framework::ModelOfTableRefer* FeaturePermission_role = nullptr;
framework::ModelOfTableSequence* FeaturePermission_sequence = nullptr;
framework::ModelOfTableRefer* Funding_apprenticeshipCentre = nullptr;
framework::ModelOfTableDate* Funding_apprenticeshipCommencementDate = nullptr;
framework::ModelOfTableDate* Funding_apprenticeshipCompletionDate = nullptr;
framework::ModelOfTableString* Funding_apprenticeshipContract = nullptr;
framework::ModelOfTableString* Funding_apprenticeshipStudent = nullptr;
framework::ModelOfTableString* Funding_bookingId = nullptr;
framework::ModelOfTableDate* Funding_commencementOverride = nullptr;
framework::ModelOfTableBoolean* Funding_commitmentClaimed = nullptr;
framework::ModelOfTableString* Funding_commitmentId = nullptr;
framework::ModelOfTableRefer* Funding_enrolment = nullptr;
framework::ModelOfTableClassification* Funding_industryCode = nullptr;
framework::ModelOfTableAlias* Funding_summary = nullptr;
framework::ModelOfTableMoney* Funding_tuitionFeeRate = nullptr;
framework::ModelOfTableRefer* Funding_type = nullptr;
framework::ModelOfTableNumber* Funding_uniqueSupervisedHours = nullptr;
framework::ModelOfTableString* FundingType_bookingId = nullptr;
framework::ModelOfTableClassification* FundingType_code = nullptr;
framework::ModelOfTableClassification* FundingType_codeNational = nullptr;
framework::ModelOfTableString* FundingType_courseSiteId = nullptr;
framework::ModelOfTableString* FundingType_intakeNumber = nullptr;
framework::ModelOfTableBoolean* FundingType_isAcquitted = nullptr;
framework::ModelOfTableBoolean* FundingType_isApprenticeship = nullptr;
framework::ModelOfTableBoolean* FundingType_isDisclosed = nullptr;
framework::ModelOfTableBoolean* FundingType_isFundingRemoved = nullptr;
framework::ModelOfTableString* FundingType_name = nullptr;
framework::ModelOfTableString* FundingType_purchasingContract = nullptr;
framework::ModelOfTableString* FundingType_purchasingSchedule = nullptr;
framework::ModelOfTableRefer* FundingType_reportTo = nullptr;
framework::ModelOfTableBoolean* FundingType_reportToAvetmiss = nullptr;
framework::ModelOfTableClassification* FundingType_specificFunding = nullptr;
framework::ModelOfTableString* FundingType_specificFundingCode = nullptr;
framework::ModelOfTableAlias* FundingType_summary = nullptr;
framework::ModelOfTableBoolean* FundingType_vetFeeHelp = nullptr;
framework::ModelOfTableClassification* FundingTypeRule_code = nullptr;
framework::ModelOfTableClassification* FundingTypeRule_codeNational = nullptr;
framework::ModelOfTableDate* FundingTypeRule_fromDate = nullptr;
framework::ModelOfTableRefer* FundingTypeRule_fundingType = nullptr;
framework::ModelOfTableString* FundingTypeRule_purchasingContract = nullptr;
framework::ModelOfTableString* FundingTypeRule_purchasingSchedule = nullptr;
framework::ModelOfTableDate* FundingTypeRule_thruDate = nullptr;
framework::ModelOfTableChoice* FundingTypeRule_type = nullptr;
framework::ModelOfTableString* HearAboutUs_name = nullptr;
framework::ModelOfTableBoolean* HearAboutUs_specify = nullptr;
framework::ModelOfTableAlias* HearAboutUs_summary = nullptr;
framework::ModelOfTableChoice* ImportOptions_avetmissSystem = nullptr;
framework::ModelOfTableNumber* ImportOptions_cancelIfNoActivityForXMonths = nullptr;
framework::ModelOfTableBoolean* ImportOptions_cancelIfNoLongerTraining = nullptr;
framework::ModelOfTableBoolean* ImportOptions_didNotStartIfWithdrawnHoursIsZero = nullptr;
framework::ModelOfTableBoolean* ImportOptions_didNotStartProposedInCancelled = nullptr;
framework::ModelOfTableBoolean* ImportOptions_didNotStartProposedInCompletedSuccessfully = nullptr;
framework::ModelOfTableBoolean* ImportOptions_didNotStartProposedInCompletedUnsuccessfully = nullptr;
framework::ModelOfTableBoolean* ImportOptions_didNotStartStartedInCancelled = nullptr;
framework::ModelOfTableBoolean* ImportOptions_didNotStartStartedInCompletedSuccessfully = nullptr;
framework::ModelOfTableBoolean* ImportOptions_didNotStartStartedInCompletedUnsuccessfully = nullptr;
framework::ModelOfTableBoolean* ImportOptions_mergeEnrolments = nullptr;
framework::ModelOfTableBoolean* ImportOptions_singleModuleEnrolments = nullptr;
framework::ModelOfTableBoolean* ImportOptions_unsuccessfulIfNoWithdrawn = nullptr;
framework::ModelOfTableString* Industry_name = nullptr;
framework::ModelOfTableAlias* Industry_summary = nullptr;
framework::ModelOfTableRefer* Intake_course = nullptr;
framework::ModelOfTableRefer* Intake_courseTemplate = nullptr;
framework::ModelOfTableRefer* Intake_deliveryLocation = nullptr;
framework::ModelOfTableDate* Intake_finishDate = nullptr;
framework::ModelOfTableRefer* Intake_group = nullptr;
framework::ModelOfTableString* Intake_identifier = nullptr;
framework::ModelOfTableString* Intake_name = nullptr;
framework::ModelOfTableString* Intake_slot = nullptr;
framework::ModelOfTableDate* Intake_startDate = nullptr;
framework::ModelOfTableRefer* Intake_studyMode = nullptr;
framework::ModelOfTableContent* Intake_summary = nullptr;
framework::ModelOfTableDate* IntakeGroup_finishDate = nullptr;
framework::ModelOfTableIdentifier* IntakeGroup_identifier = nullptr;
framework::ModelOfTableString* IntakeGroup_name = nullptr;
framework::ModelOfTableDate* IntakeGroup_startDate = nullptr;
framework::ModelOfTableContent* IntakeGroup_summary = nullptr;
framework::ModelOfTableNumber* Invoice_creditTransferFeeHours = nullptr;
framework::ModelOfTableChoice* Invoice_creditTransferFeeMethod = nullptr;
framework::ModelOfTableNumber* Invoice_creditTransferFeeModules = nullptr;
framework::ModelOfTableMoney* Invoice_creditTransferFeeRate = nullptr;
framework::ModelOfTableMoney* Invoice_creditTransferFeeRounding = nullptr;
framework::ModelOfTableMoney* Invoice_creditTransferFeeTotal = nullptr;
framework::ModelOfTableBoolean* Invoice_employerInvoiced = nullptr;
framework::ModelOfTableRefer* Invoice_event = nullptr;
framework::ModelOfTableMoney* Invoice_installmentTotal = nullptr;
framework::ModelOfTableAlias* Invoice_number = nullptr;
framework::ModelOfTableMoney* Invoice_otherFeeRounding = nullptr;
framework::ModelOfTableMoney* Invoice_otherFeeTotal = nullptr;
framework::ModelOfTableString* Invoice_reference = nullptr;
framework::ModelOfTableNumber* Invoice_resourceFeeHours = nullptr;
framework::ModelOfTableChoice* Invoice_resourceFeeMethod = nullptr;
framework::ModelOfTableNumber* Invoice_resourceFeeModules = nullptr;
framework::ModelOfTableMoney* Invoice_resourceFeeRate = nullptr;
framework::ModelOfTableMoney* Invoice_resourceFeeRounding = nullptr;
framework::ModelOfTableMoney* Invoice_resourceFeeTotal = nullptr;
framework::ModelOfTableNumber* Invoice_rplFeeHours = nullptr;
framework::ModelOfTableChoice* Invoice_rplFeeMethod = nullptr;
framework::ModelOfTableNumber* Invoice_rplFeeModules = nullptr;
framework::ModelOfTableMoney* Invoice_rplFeeRate = nullptr;
framework::ModelOfTableMoney* Invoice_rplFeeRounding = nullptr;
framework::ModelOfTableMoney* Invoice_rplFeeTotal = nullptr;
framework::ModelOfTableBoolean* Invoice_svtsCompliance = nullptr;
framework::ModelOfTableNumber* Invoice_svtsComplianceFeeHours = nullptr;
framework::ModelOfTableChoice* Invoice_svtsComplianceFeeMethod = nullptr;
framework::ModelOfTableNumber* Invoice_svtsComplianceFeeModules = nullptr;
framework::ModelOfTableMoney* Invoice_svtsComplianceFeeRate = nullptr;
framework::ModelOfTableMoney* Invoice_svtsComplianceFeeRounding = nullptr;
framework::ModelOfTableMoney* Invoice_svtsComplianceFeeTotal = nullptr;
framework::ModelOfTableMoney* Invoice_total = nullptr;
framework::ModelOfTableNumber* Invoice_totalHours = nullptr;
framework::ModelOfTableNumber* Invoice_totalModules = nullptr;
framework::ModelOfTableNumber* Invoice_tuitionFeeHours = nullptr;
framework::ModelOfTableChoice* Invoice_tuitionFeeMethod = nullptr;
framework::ModelOfTableNumber* Invoice_tuitionFeeModules = nullptr;
framework::ModelOfTableMoney* Invoice_tuitionFeeRate = nullptr;
framework::ModelOfTableMoney* Invoice_tuitionFeeRounding = nullptr;
framework::ModelOfTableMoney* Invoice_tuitionFeeTotal = nullptr;
framework::ModelOfTableMoney* InvoiceDue_amount = nullptr;
framework::ModelOfTableDate* InvoiceDue_date = nullptr;
framework::ModelOfTableNumber* InvoiceDue_dateCount = nullptr;
framework::ModelOfTableChoice* InvoiceDue_dateType = nullptr;
framework::ModelOfTableChoice* InvoiceDue_every = nullptr;
framework::ModelOfTableNumber* InvoiceDue_everyCount = nullptr;
framework::ModelOfTableRefer* InvoiceDue_invoice = nullptr;
framework::ModelOfTableMoney* InvoiceDue_rate = nullptr;
framework::ModelOfTableChoice* InvoiceDue_repeat = nullptr;
framework::ModelOfTableNumber* InvoiceDue_repeatCount = nullptr;
framework::ModelOfTableBoolean* InvoiceDue_repeatUntil = nullptr;
framework::ModelOfTableDate* InvoiceDue_repeatUntilDate = nullptr;
framework::ModelOfTableSequence* InvoiceDue_sequence = nullptr;
framework::ModelOfTableMoney* InvoiceDueAt_amount = nullptr;
framework::ModelOfTableDate* InvoiceDueAt_date = nullptr;
framework::ModelOfTableRefer* InvoiceDueAt_invoice = nullptr;
framework::ModelOfTableMoney* InvoiceInstallment_amount = nullptr;
framework::ModelOfTableRefer* InvoiceInstallment_invoice = nullptr;
framework::ModelOfTableRefer* InvoiceInstallment_statementOfFees = nullptr;
framework::ModelOfTableMoney* InvoiceModule_creditTransferFee = nullptr;
framework::ModelOfTableNumber* InvoiceModule_hours = nullptr;
framework::ModelOfTableRefer* InvoiceModule_module = nullptr;
framework::ModelOfTableMoney* InvoiceModule_otherFee = nullptr;
framework::ModelOfTableMoney* InvoiceModule_resourceFee = nullptr;
framework::ModelOfTableMoney* InvoiceModule_rplFee = nullptr;
framework::ModelOfTableMoney* InvoiceModule_svtsComplianceFee = nullptr;
framework::ModelOfTableMoney* InvoiceModule_tuitionFee = nullptr;
framework::ModelOfTableChoice* InvoiceModule_type = nullptr;
framework::ModelOfTableRefer* InvoiceNumber_invoice = nullptr;
framework::ModelOfTableIdentifier* InvoiceNumber_number = nullptr;
framework::ModelOfTableMoney* InvoiceOtherFee_amount = nullptr;
framework::ModelOfTableRefer* InvoiceOtherFee_invoice = nullptr;
framework::ModelOfTableRefer* InvoiceOtherFee_type = nullptr;
framework::ModelOfTableRefer* Letter_event = nullptr;
framework::ModelOfTableRefer* Letter_type = nullptr;
framework::ModelOfTableRefer* LetterRule_brand = nullptr;
framework::ModelOfTableRefer* LetterRule_course = nullptr;
framework::ModelOfTableBoolean* LetterRule_isApprenticeship = nullptr;
framework::ModelOfTableBoolean* LetterRule_isDisclosed = nullptr;
framework::ModelOfTableRefer* LetterRule_letter = nullptr;
framework::ModelOfTableRefer* LetterRule_report = nullptr;
framework::ModelOfTableRefer* LetterRule_report2 = nullptr;
framework::ModelOfTableRefer* LetterRule_report3 = nullptr;
framework::ModelOfTableRefer* LetterRule_reportTo = nullptr;
framework::ModelOfTableString* LetterType_name = nullptr;
framework::ModelOfTableDate* LetterType_notSentSince = nullptr;
framework::ModelOfTableAlias* LetterType_summary = nullptr;
framework::ModelOfTableString* Mark_code = nullptr;
framework::ModelOfTableFormula* Mark_isCredit = nullptr;
framework::ModelOfTableFormula* Mark_isFinalAssessment = nullptr;
framework::ModelOfTableFormula* Mark_isRpl = nullptr;
framework::ModelOfTableBoolean* Mark_isSuccess = nullptr;
framework::ModelOfTableString* Mark_name = nullptr;
framework::ModelOfTableClassification* Mark_outcome = nullptr;
framework::ModelOfTableAlias* Mark_summary = nullptr;
framework::ModelOfTableChoice* Mark_type = nullptr;
framework::ModelOfTableRefer* Modified_createdBy = nullptr;
framework::ModelOfTableRefer* Modified_modifiedBy = nullptr;
framework::ModelOfTableRefer* Module_basedOn = nullptr;
framework::ModelOfTableChoice* Module_countAs = nullptr;
framework::ModelOfTableRefer* Module_defaultAssessmentMethod = nullptr;
framework::ModelOfTableRefer* Module_defaultDeliveryMethod = nullptr;
framework::ModelOfTableClassification* Module_fieldOfEducation = nullptr;
framework::ModelOfTableIdentifier* Module_identifier = nullptr;
framework::ModelOfTableBoolean* Module_isVet = nullptr;
framework::ModelOfTableString* Module_name = nullptr;
framework::ModelOfTableNumber* Module_nominalHours = nullptr;
framework::ModelOfTableRefer* Module_package = nullptr;
framework::ModelOfTableAlias* Module_refreshCount = nullptr;
framework::ModelOfTableAlias* Module_refreshType = nullptr;
framework::ModelOfTableChoice* Module_reportAs = nullptr;
framework::ModelOfTableNumber* Module_scheduledHours = nullptr;
framework::ModelOfTableContent* Module_summary = nullptr;
framework::ModelOfTableClassification* Module_type = nullptr;
framework::ModelOfTableDate* ModuleEnrolment_actualEndDate = nullptr;
framework::ModelOfTableFormula* ModuleEnrolment_actualHours = nullptr;
framework::ModelOfTableDate* ModuleEnrolment_actualStartDate = nullptr;
framework::ModelOfTableRefer* ModuleEnrolment_assessmentMethod = nullptr;
framework::ModelOfTableBoolean* ModuleEnrolment_assessmentMethodIsDefault = nullptr;
framework::ModelOfTableRefer* ModuleEnrolment_assessor = nullptr;
framework::ModelOfTableNumber* ModuleEnrolment_attendedHours = nullptr;
framework::ModelOfTableClassification* ModuleEnrolment_concessionType = nullptr;
framework::ModelOfTableBoolean* ModuleEnrolment_concessionTypeIsDefault = nullptr;
framework::ModelOfTableRefer* ModuleEnrolment_deliveryLocation = nullptr;
framework::ModelOfTableBoolean* ModuleEnrolment_deliveryLocationIsDefault = nullptr;
framework::ModelOfTableRefer* ModuleEnrolment_deliveryMethod = nullptr;
framework::ModelOfTableBoolean* ModuleEnrolment_deliveryMethodIsDefault = nullptr;
framework::ModelOfTableContent* ModuleEnrolment_endDate = nullptr;
framework::ModelOfTableRefer* ModuleEnrolment_enrolment = nullptr;
framework::ModelOfTableRefer* ModuleEnrolment_folder = nullptr;
framework::ModelOfTableRefer* ModuleEnrolment_funding = nullptr;
framework::ModelOfTableBoolean* ModuleEnrolment_fundingIsDefault = nullptr;
framework::ModelOfTableRefer* ModuleEnrolment_internalTransfer = nullptr;
framework::ModelOfTableRefer* ModuleEnrolment_mark = nullptr;
framework::ModelOfTableContent* ModuleEnrolment_markOrStatus = nullptr;
framework::ModelOfTableFormula* ModuleEnrolment_markOrStatusCode = nullptr;
framework::ModelOfTableRefer* ModuleEnrolment_module = nullptr;
framework::ModelOfTableDate* ModuleEnrolment_moduleDate = nullptr;
framework::ModelOfTableDate* ModuleEnrolment_proposedEndDate = nullptr;
framework::ModelOfTableDate* ModuleEnrolment_proposedStartDate = nullptr;
framework::ModelOfTableNumber* ModuleEnrolment_scheduledHours = nullptr;
framework::ModelOfTableContent* ModuleEnrolment_startDate = nullptr;
framework::ModelOfTableFormula* ModuleEnrolment_startedHours = nullptr;
framework::ModelOfTableChoice* ModuleEnrolment_status = nullptr;
framework::ModelOfTableRefer* ModuleEnrolment_subcontractor = nullptr;
framework::ModelOfTableRefer* ModuleEnrolment_trainer = nullptr;
framework::ModelOfTableContent* ModuleEnrolment_trainerOrAssessor = nullptr;
framework::ModelOfTableRefer* ModuleEnrolment_unitOfStudyEnrolment = nullptr;
framework::ModelOfTableString* ModuleEnrolment_uuid = nullptr;
framework::ModelOfTableRefer* ModuleEvent_assignTrainer = nullptr;
framework::ModelOfTableChoice* ModuleEvent_attended = nullptr;
framework::ModelOfTableNumber* ModuleEvent_attendedHours = nullptr;
framework::ModelOfTableRefer* ModuleEvent_event = nullptr;
framework::ModelOfTableAlias* ModuleEvent_folder = nullptr;
framework::ModelOfTableRefer* ModuleEvent_internalTransfer = nullptr;
framework::ModelOfTableAlias* ModuleEvent_invoiceModule = nullptr;
framework::ModelOfTableRefer* ModuleEvent_mark = nullptr;
framework::ModelOfTableAlias* ModuleEvent_module = nullptr;
framework::ModelOfTableRefer* ModuleEvent_moduleEnrolment = nullptr;
framework::ModelOfTableNumber* ModuleEvent_proposedEndCount = nullptr;
framework::ModelOfTableDate* ModuleEvent_proposedEndDate = nullptr;
framework::ModelOfTableChoice* ModuleEvent_proposedEndType = nullptr;
framework::ModelOfTableNumber* ModuleEvent_proposedStartCount = nullptr;
framework::ModelOfTableDate* ModuleEvent_proposedStartDate = nullptr;
framework::ModelOfTableChoice* ModuleEvent_proposedStartType = nullptr;
framework::ModelOfTableAlias* ModuleEvent_statementOfFeesModule = nullptr;
framework::ModelOfTableMoney* ModuleEvent_studentContributionFee = nullptr;
framework::ModelOfTableChoice* ModuleEvent_type = nullptr;
framework::ModelOfTableRefer* ModuleEvent_unitOfStudyEnrolment = nullptr;
framework::ModelOfTableRefer* ModuleEventBulk_assignTrainer = nullptr;
framework::ModelOfTableBoolean* ModuleEventBulk_assignTrainerChange = nullptr;
framework::ModelOfTableChoice* ModuleEventBulk_attended = nullptr;
framework::ModelOfTableBoolean* ModuleEventBulk_attendedChange = nullptr;
framework::ModelOfTableNumber* ModuleEventBulk_attendedHours = nullptr;
framework::ModelOfTableNumber* ModuleEventBulk_hours = nullptr;
framework::ModelOfTableBoolean* ModuleEventBulk_hoursChange = nullptr;
framework::ModelOfTableRefer* ModuleEventBulk_mark = nullptr;
framework::ModelOfTableBoolean* ModuleEventBulk_markChange = nullptr;
framework::ModelOfTableBoolean* ModuleEventBulk_proposedEndChange = nullptr;
framework::ModelOfTableNumber* ModuleEventBulk_proposedEndCount = nullptr;
framework::ModelOfTableDate* ModuleEventBulk_proposedEndDate = nullptr;
framework::ModelOfTableChoice* ModuleEventBulk_proposedEndType = nullptr;
framework::ModelOfTableBoolean* ModuleEventBulk_proposedStartChange = nullptr;
framework::ModelOfTableNumber* ModuleEventBulk_proposedStartCount = nullptr;
framework::ModelOfTableDate* ModuleEventBulk_proposedStartDate = nullptr;
framework::ModelOfTableChoice* ModuleEventBulk_proposedStartType = nullptr;
framework::ModelOfTableMoney* ModuleEventBulk_resourceFee = nullptr;
framework::ModelOfTableBoolean* ModuleEventBulk_resourceFeeChange = nullptr;
framework::ModelOfTableMoney* ModuleEventBulk_tuitionFee = nullptr;
framework::ModelOfTableBoolean* ModuleEventBulk_tuitionFeeChange = nullptr;
framework::ModelOfTableAlias* ModuleRefresher_identifier = nullptr;
framework::ModelOfTableRefer* ModuleRefresher_module = nullptr;
framework::ModelOfTableAlias* ModuleRefresher_name = nullptr;
framework::ModelOfTableNumber* ModuleRefresher_refreshCount = nullptr;
framework::ModelOfTableChoice* ModuleRefresher_refreshType = nullptr;
framework::ModelOfTableString* ModuleRefresher_shortName = nullptr;
framework::ModelOfTableAlias* ModuleRefresher_summary = nullptr;
framework::ModelOfTableRefer* ModuleRefresher_supersededBy = nullptr;
framework::ModelOfTableRefer* ModuleRefresherInclude_include = nullptr;
framework::ModelOfTableBoolean* ModuleRefresherInclude_isOptional = nullptr;
framework::ModelOfTableRefer* ModuleRefresherInclude_refresher = nullptr;
framework::ModelOfTableBoolean* ModuleSupersede_equivalent = nullptr;
framework::ModelOfTableRefer* ModuleSupersede_module = nullptr;
framework::ModelOfTableRefer* ModuleSupersede_supersedes = nullptr;
framework::ModelOfTableRefer* ModuleVariation_module = nullptr;
framework::ModelOfTableNumber* ModuleVariation_nominalHours = nullptr;
framework::ModelOfTableRefer* ModuleVariation_reportTo = nullptr;
framework::ModelOfTableNumber* ModuleVariation_scheduledHours = nullptr;
framework::ModelOfTableString* OtherFee_name = nullptr;
framework::ModelOfTableAlias* OtherFee_summary = nullptr;
framework::ModelOfTableIdentifier* Package_identifier = nullptr;
framework::ModelOfTableString* Package_name = nullptr;
framework::ModelOfTableContent* Package_summary = nullptr;
framework::ModelOfTableString* Password_change = nullptr;
framework::ModelOfTableString* Password_confirm = nullptr;
framework::ModelOfTableBoolean* Password_isRequired = nullptr;
framework::ModelOfTableString* Password_verify = nullptr;
framework::ModelOfTableString* PaymentMethod_name = nullptr;
framework::ModelOfTableAlias* PaymentMethod_summary = nullptr;
framework::ModelOfTableAlias* Person_dateOfBirth = nullptr;
framework::ModelOfTableDate* Person_dob = nullptr;
framework::ModelOfTableString* Person_email = nullptr;
framework::ModelOfTableString* Person_emailAlternative = nullptr;
framework::ModelOfTableContent* Person_fullName = nullptr;
framework::ModelOfTableChoice* Person_gender = nullptr;
framework::ModelOfTableContent* Person_givenNames = nullptr;
framework::ModelOfTableString* Person_homePhone = nullptr;
framework::ModelOfTableString* Person_mobile = nullptr;
framework::ModelOfTableNames* Person_name = nullptr;
framework::ModelOfTableField* Person_givenName = nullptr;
framework::ModelOfTableField* Person_middleNames = nullptr;
framework::ModelOfTableField* Person_surname = nullptr;
framework::ModelOfTableAddress* Person_postalAddress = nullptr;
framework::ModelOfTableField* Person_postalAddress1 = nullptr;
framework::ModelOfTableField* Person_postalAddress2 = nullptr;
framework::ModelOfTableField* Person_postalSuburb = nullptr;
framework::ModelOfTableField* Person_postalState = nullptr;
framework::ModelOfTableField* Person_postalPostcode = nullptr;
framework::ModelOfTableField* Person_postalCountry = nullptr;
framework::ModelOfTableBoolean* Person_postalAsAbove = nullptr;
framework::ModelOfTableAddress* Person_residentialAddress = nullptr;
framework::ModelOfTableField* Person_residentialAddress1 = nullptr;
framework::ModelOfTableField* Person_residentialAddress2 = nullptr;
framework::ModelOfTableField* Person_residentialSuburb = nullptr;
framework::ModelOfTableField* Person_residentialState = nullptr;
framework::ModelOfTableField* Person_residentialPostcode = nullptr;
framework::ModelOfTableField* Person_residentialCountry = nullptr;
framework::ModelOfTableContent* Person_shortName = nullptr;
framework::ModelOfTableAlias* Person_summary = nullptr;
framework::ModelOfTableString* Person_title = nullptr;
framework::ModelOfTableString* Person_workPhone = nullptr;
framework::ModelOfTableRefer* PersonNames_person = nullptr;
framework::ModelOfTableRefer* PersonNames_word = nullptr;
framework::ModelOfTableRefer* Placement_at = nullptr;
framework::ModelOfTableDate* Placement_commencementDate = nullptr;
framework::ModelOfTableDate* Placement_completionDate = nullptr;
framework::ModelOfTableRefer* Placement_enrolment = nullptr;
framework::ModelOfTableRefer* PlacementHours_event = nullptr;
framework::ModelOfTableNumber* PlacementHours_hours = nullptr;
framework::ModelOfTableRefer* PlacementHours_placement = nullptr;
framework::ModelOfTableBoolean* Policy_academicTranscript = nullptr;
framework::ModelOfTableDate* Policy_academicTranscriptNotSentSince = nullptr;
framework::ModelOfTableBoolean* Policy_academicTranscriptNumbers = nullptr;
framework::ModelOfTableBoolean* Policy_administrationPayment = nullptr;
framework::ModelOfTableBoolean* Policy_agent = nullptr;
framework::ModelOfTableBoolean* Policy_apprenticeshipCentre = nullptr;
framework::ModelOfTableBoolean* Policy_apprenticeshipDates = nullptr;
framework::ModelOfTableBoolean* Policy_brand = nullptr;
framework::ModelOfTableDate* Policy_certificateNotSentSince = nullptr;
framework::ModelOfTableBoolean* Policy_certificateNumbers = nullptr;
framework::ModelOfTableBoolean* Policy_certificatePrintDirect = nullptr;
framework::ModelOfTableBoolean* Policy_certificatePrintOnSave = nullptr;
framework::ModelOfTableBoolean* Policy_concessionReference = nullptr;
framework::ModelOfTableBoolean* Policy_currentEmployer = nullptr;
framework::ModelOfTableBoolean* Policy_email = nullptr;
framework::ModelOfTableBoolean* Policy_employee = nullptr;
framework::ModelOfTableBoolean* Policy_employer = nullptr;
framework::ModelOfTableBoolean* Policy_employerAsDeliveryLocation = nullptr;
framework::ModelOfTableBoolean* Policy_employerContact = nullptr;
framework::ModelOfTableBoolean* Policy_employerEvent = nullptr;
framework::ModelOfTableBoolean* Policy_employerGroup = nullptr;
framework::ModelOfTableBoolean* Policy_employerIsPlacement = nullptr;
framework::ModelOfTableBoolean* Policy_employmentAgency = nullptr;
framework::ModelOfTableBoolean* Policy_enrolmentBasedOn = nullptr;
framework::ModelOfTableBoolean* Policy_enrolmentLink = nullptr;
framework::ModelOfTableBoolean* Policy_enrolmentNonAvetmiss = nullptr;
framework::ModelOfTableBoolean* Policy_enrolmentSurvey = nullptr;
framework::ModelOfTableNumber* Policy_eventBackDated = nullptr;
framework::ModelOfTableDate* Policy_evidenceVerifiedSince = nullptr;
framework::ModelOfTableNumber* Policy_generateTrainingPlanRevisedMonths = nullptr;
framework::ModelOfTableBoolean* Policy_industry = nullptr;
framework::ModelOfTableBoolean* Policy_intakeGroup = nullptr;
framework::ModelOfTableBoolean* Policy_intakeNotGroup = nullptr;
framework::ModelOfTableBoolean* Policy_intakeOrGroup = nullptr;
framework::ModelOfTableBoolean* Policy_invoiceAutomaticPayment = nullptr;
framework::ModelOfTableNumber* Policy_invoiceDueDays = nullptr;
framework::ModelOfTableDate* Policy_invoiceDueSince = nullptr;
framework::ModelOfTableBoolean* Policy_invoiceNumbers = nullptr;
framework::ModelOfTableBoolean* Policy_invoiceReferences = nullptr;
framework::ModelOfTableBoolean* Policy_invoiceToEmployer = nullptr;
framework::ModelOfTableBoolean* Policy_letter = nullptr;
framework::ModelOfTableBoolean* Policy_letterNotSent = nullptr;
framework::ModelOfTableBoolean* Policy_moduleRefresher = nullptr;
framework::ModelOfTableBoolean* Policy_placement = nullptr;
framework::ModelOfTableBoolean* Policy_preEnrolment = nullptr;
framework::ModelOfTableBoolean* Policy_preFundingRequired = nullptr;
framework::ModelOfTableBoolean* Policy_program = nullptr;
framework::ModelOfTableBoolean* Policy_raptEvidenceViaInterimMark = nullptr;
framework::ModelOfTableBoolean* Policy_receiptNumbers = nullptr;
framework::ModelOfTableBoolean* Policy_reportToNCVER = nullptr;
framework::ModelOfTableBoolean* Policy_school = nullptr;
framework::ModelOfTableBoolean* Policy_simpleDates = nullptr;
framework::ModelOfTableBoolean* Policy_sms = nullptr;
framework::ModelOfTableString* Policy_smsDomain = nullptr;
framework::ModelOfTableBoolean* Policy_statementOfAttainmentMultiple = nullptr;
framework::ModelOfTableDate* Policy_statementOfAttainmentNotSentSince = nullptr;
framework::ModelOfTableBoolean* Policy_statementOfAttainmentNumbers = nullptr;
framework::ModelOfTableBoolean* Policy_statementOfAttendance = nullptr;
framework::ModelOfTableDate* Policy_statementOfAttendanceNotSentSince = nullptr;
framework::ModelOfTableBoolean* Policy_statementOfAttendanceNumbers = nullptr;
framework::ModelOfTableBoolean* Policy_statementOfParticipation = nullptr;
framework::ModelOfTableDate* Policy_statementOfParticipationNotSentSince = nullptr;
framework::ModelOfTableBoolean* Policy_statementOfParticipationNumbers = nullptr;
framework::ModelOfTableBoolean* Policy_studentAddressesAreMandatory = nullptr;
framework::ModelOfTableBoolean* Policy_studentAvetmissNotSpecified = nullptr;
framework::ModelOfTableBoolean* Policy_studyMode = nullptr;
framework::ModelOfTableBoolean* Policy_subcontractor = nullptr;
framework::ModelOfTableBoolean* Policy_suspendActiveWithdrawn = nullptr;
framework::ModelOfTableBoolean* Policy_suspendRemainingDidNotStart = nullptr;
framework::ModelOfTableBoolean* Policy_task = nullptr;
framework::ModelOfTableBoolean* Policy_tfn = nullptr;
framework::ModelOfTableBoolean* Policy_trainerDefault = nullptr;
framework::ModelOfTableBoolean* Policy_trainingPlanMethod = nullptr;
framework::ModelOfTableBoolean* Policy_tuitionFeeDefaultToZero = nullptr;
framework::ModelOfTableBoolean* Policy_tuitionFeeRate = nullptr;
framework::ModelOfTableBoolean* Policy_tuitionFeeRateEachYear = nullptr;
framework::ModelOfTableBoolean* Policy_usiAllowSingleDayExemption = nullptr;
framework::ModelOfTableChoice* Policy_usiToEnrol = nullptr;
framework::ModelOfTableChoice* Policy_usiToIssue = nullptr;
framework::ModelOfTableBoolean* Policy_vetFeeHelp = nullptr;
framework::ModelOfTableString* Policy_vetFeeHelpNumber = nullptr;
framework::ModelOfTableBoolean* Policy_vetFeeHelpSeparate = nullptr;
framework::ModelOfTableBoolean* Policy_vetInSchools = nullptr;
framework::ModelOfTableBoolean* Policy_victorianStudentNumber = nullptr;
framework::ModelOfTableRefer* PreEnrolment_brand = nullptr;
framework::ModelOfTableRefer* PreEnrolment_course = nullptr;
framework::ModelOfTableRefer* PreEnrolment_employer = nullptr;
framework::ModelOfTableRefer* PreEnrolment_employerContact = nullptr;
framework::ModelOfTableRefer* PreEnrolment_employmentAgency = nullptr;
framework::ModelOfTableRefer* PreEnrolment_enrolment = nullptr;
framework::ModelOfTableDate* PreEnrolment_finishDate = nullptr;
framework::ModelOfTableRefer* PreEnrolment_intake = nullptr;
framework::ModelOfTableRefer* PreEnrolment_reportTo = nullptr;
framework::ModelOfTableRefer* PreEnrolment_school = nullptr;
framework::ModelOfTableDate* PreEnrolment_startDate = nullptr;
framework::ModelOfTableChoice* PreEnrolment_status = nullptr;
framework::ModelOfTableRefer* PreEnrolment_student = nullptr;
framework::ModelOfTableRefer* PreEnrolment_trainer = nullptr;
framework::ModelOfTableBoolean* PreEnrolment_vetInSchools = nullptr;
framework::ModelOfTableMemo* PreEvent_comment = nullptr;
framework::ModelOfTableAlias* PreEvent_course = nullptr;
framework::ModelOfTableRefer* PreEvent_createdBy = nullptr;
framework::ModelOfTableDate* PreEvent_date = nullptr;
framework::ModelOfTableRefer* PreEvent_enrolment = nullptr;
framework::ModelOfTableRefer* PreEvent_modifiedBy = nullptr;
framework::ModelOfTableAlias* PreEvent_student = nullptr;
framework::ModelOfTableString* PreEvent_subject = nullptr;
framework::ModelOfTableChoice* PreEvent_type = nullptr;
framework::ModelOfTableRefer* PreEventTask_event = nullptr;
framework::ModelOfTableRefer* PreEventTask_task = nullptr;
framework::ModelOfTableRefer* PreFunding_apprenticeshipCentre = nullptr;
framework::ModelOfTableDate* PreFunding_apprenticeshipCommencementDate = nullptr;
framework::ModelOfTableDate* PreFunding_apprenticeshipCompletionDate = nullptr;
framework::ModelOfTableString* PreFunding_apprenticeshipContract = nullptr;
framework::ModelOfTableString* PreFunding_apprenticeshipStudent = nullptr;
framework::ModelOfTableString* PreFunding_bookingId = nullptr;
framework::ModelOfTableString* PreFunding_commitmentId = nullptr;
framework::ModelOfTableRefer* PreFunding_enrolment = nullptr;
framework::ModelOfTableClassification* PreFunding_industryCode = nullptr;
framework::ModelOfTableAlias* PreFunding_summary = nullptr;
framework::ModelOfTableMoney* PreFunding_tuitionFeeRate = nullptr;
framework::ModelOfTableRefer* PreFunding_type = nullptr;
framework::ModelOfTableDate* PreTask_introductionDate = nullptr;
framework::ModelOfTableString* PreTask_name = nullptr;
framework::ModelOfTableAlias* PreTask_summary = nullptr;
framework::ModelOfTableMemo* Preference_json = nullptr;
framework::ModelOfTableString* Preference_name = nullptr;
framework::ModelOfTableRefer* Preference_user = nullptr;
framework::ModelOfTableRefer* PrepareReportAsk_course = nullptr;
framework::ModelOfTableDate* PrepareReportAsk_date = nullptr;
framework::ModelOfTableRefer* PrepareReportAsk_employer = nullptr;
framework::ModelOfTableRefer* PrepareReportAsk_enrolment = nullptr;
framework::ModelOfTableRefer* PrepareReportAsk_intake = nullptr;
framework::ModelOfTableRefer* PrepareReportAsk_intakeGroup = nullptr;
framework::ModelOfTableRefer* PrepareReportAsk_report = nullptr;
framework::ModelOfTableString* PrepareReportAsk_string = nullptr;
framework::ModelOfTableRefer* PrepareReportAsk_student = nullptr;
framework::ModelOfTableTime* PrepareReportAsk_time = nullptr;
framework::ModelOfTableRefer* PrepareReportAsk_trainer = nullptr;
framework::ModelOfTableString* Program_name = nullptr;
framework::ModelOfTableAlias* Program_summary = nullptr;
framework::ModelOfTableRefer* QueenslandEmploymentSurvey_event = nullptr;
framework::ModelOfTableChoice* QueenslandEmploymentSurvey_question1 = nullptr;
framework::ModelOfTableChoice* QueenslandEmploymentSurvey_question2 = nullptr;
framework::ModelOfTableChoice* QueenslandEmploymentSurvey_question3 = nullptr;
framework::ModelOfTableChoice* QueenslandEmploymentSurvey_question4 = nullptr;
framework::ModelOfTableIdentifier* ReceiptNumber_number = nullptr;
framework::ModelOfTableRefer* ReceiptNumber_receivePayment = nullptr;
framework::ModelOfTableRefer* ReceivePayment_event = nullptr;
framework::ModelOfTableRefer* ReceivePayment_method = nullptr;
framework::ModelOfTableAlias* ReceivePayment_receiptNumber = nullptr;
framework::ModelOfTableMoney* ReceivePayment_total = nullptr;
framework::ModelOfTableMoney* ReceivePaymentInstallment_amount = nullptr;
framework::ModelOfTableRefer* ReceivePaymentInstallment_invoice = nullptr;
framework::ModelOfTableRefer* ReceivePaymentInstallment_receivePayment = nullptr;
framework::ModelOfTableRefer* RefresherLetter_event = nullptr;
framework::ModelOfTableRefer* RefresherLetter_primary = nullptr;
framework::ModelOfTableNumber* RefresherLetterSettings_aheadCount = nullptr;
framework::ModelOfTableChoice* RefresherLetterSettings_aheadType = nullptr;
framework::ModelOfTableNumber* RefresherLetterSettings_contextCount = nullptr;
framework::ModelOfTableChoice* RefresherLetterSettings_contextType = nullptr;
framework::ModelOfTableNumber* RefresherLetterSettings_earlyCount = nullptr;
framework::ModelOfTableChoice* RefresherLetterSettings_earlyType = nullptr;
framework::ModelOfTableNumber* RefresherLetterSettings_missedCount = nullptr;
framework::ModelOfTableChoice* RefresherLetterSettings_missedType = nullptr;
framework::ModelOfTableBoolean* RefresherLetterSuggestion_isPrimary = nullptr;
framework::ModelOfTableRefer* RefresherLetterSuggestion_letter = nullptr;
framework::ModelOfTableRefer* RefresherLetterSuggestion_module = nullptr;
framework::ModelOfTableDate* RefresherLetterSuggestion_moduleExpiry = nullptr;
framework::ModelOfTableDate* RefresherLetterSuggestion_suggestedExpiry = nullptr;
framework::ModelOfTableBoolean* Report_bulkOnly = nullptr;
framework::ModelOfTableRefer* Report_current = nullptr;
framework::ModelOfTableString* Report_name = nullptr;
framework::ModelOfTableChoice* Report_type = nullptr;
framework::ModelOfTableString* ReportAsk_name = nullptr;
framework::ModelOfTableRefer* ReportAsk_report = nullptr;
framework::ModelOfTableString* ReportAsk_type = nullptr;
framework::ModelOfTableString* ReportAsk_typed = nullptr;
framework::ModelOfTableString* ReportBuiltin_name = nullptr;
framework::ModelOfTableRefer* ReportBuiltin_report = nullptr;
framework::ModelOfTableChoice* ReportPermission_execute = nullptr;
framework::ModelOfTableRefer* ReportPermission_report = nullptr;
framework::ModelOfTableRefer* ReportPermission_role = nullptr;
framework::ModelOfTableSequence* ReportPermission_sequence = nullptr;
framework::ModelOfTableIdentifier* ReportTo_identifier = nullptr;
framework::ModelOfTableChoice* ReportTo_state = nullptr;
framework::ModelOfTableRefer* ReportTo_trainingOrganisation = nullptr;
framework::ModelOfTableMemo* ReportVersion_comment = nullptr;
framework::ModelOfTableRefer* ReportVersion_report = nullptr;
framework::ModelOfTableBinary* ReportVersion_rtfGz = nullptr;
framework::ModelOfTableNumber* ReportVersion_rtfSize = nullptr;
framework::ModelOfTableTime* ReportVersion_version = nullptr;
framework::ModelOfTableString* Role_name = nullptr;
framework::ModelOfTableAlias* Role_summary = nullptr;
framework::ModelOfTableString* RoleBuiltin_name = nullptr;
framework::ModelOfTableRefer* RoleBuiltin_role = nullptr;
framework::ModelOfTableRefer* RoleInherit_inherit = nullptr;
framework::ModelOfTableRefer* RoleInherit_role = nullptr;
framework::ModelOfTableBoolean* SMSSettings_enabled = nullptr;
framework::ModelOfTableString* SMSSettings_key = nullptr;
framework::ModelOfTableString* SMSSettings_senderName = nullptr;
framework::ModelOfTableString* SMSSettings_senderNumber = nullptr;
framework::ModelOfTableBoolean* SMSSettings_senderNumberOrName = nullptr;
framework::ModelOfTableString* SMSSettings_user = nullptr;
framework::ModelOfTableAddress* School_address = nullptr;
framework::ModelOfTableField* School_address1 = nullptr;
framework::ModelOfTableField* School_address2 = nullptr;
framework::ModelOfTableField* School_suburb = nullptr;
framework::ModelOfTableField* School_state = nullptr;
framework::ModelOfTableField* School_postcode = nullptr;
framework::ModelOfTableField* School_country = nullptr;
framework::ModelOfTableString* School_email = nullptr;
framework::ModelOfTableString* School_facsimile = nullptr;
framework::ModelOfTableAddress* School_mailingAddress = nullptr;
framework::ModelOfTableField* School_mailingAddress1 = nullptr;
framework::ModelOfTableField* School_mailingAddress2 = nullptr;
framework::ModelOfTableField* School_mailingSuburb = nullptr;
framework::ModelOfTableField* School_mailingState = nullptr;
framework::ModelOfTableField* School_mailingPostcode = nullptr;
framework::ModelOfTableField* School_mailingCountry = nullptr;
framework::ModelOfTableBoolean* School_mailingAsAbove = nullptr;
framework::ModelOfTableString* School_name = nullptr;
framework::ModelOfTableString* School_phone = nullptr;
framework::ModelOfTableAlias* School_summary = nullptr;
framework::ModelOfTableClassification* School_type = nullptr;
framework::ModelOfTableString* School_waSchoolNumber = nullptr;
framework::ModelOfTableBoolean* Search_active = nullptr;
framework::ModelOfTableRefer* Search_agent = nullptr;
framework::ModelOfTableRefer* Search_agentGroup = nullptr;
framework::ModelOfTableRefer* Search_apprenticeshipCentre = nullptr;
framework::ModelOfTableRefer* Search_archiveBox = nullptr;
framework::ModelOfTableRefer* Search_assessmentMethod = nullptr;
framework::ModelOfTableRefer* Search_assessor = nullptr;
framework::ModelOfTableRefer* Search_cancellationReason = nullptr;
framework::ModelOfTableChoice* Search_competencyCompletionState = nullptr;
framework::ModelOfTableRefer* Search_contact = nullptr;
framework::ModelOfTableRefer* Search_course = nullptr;
framework::ModelOfTableRefer* Search_courseFolder = nullptr;
framework::ModelOfTableRefer* Search_coursePricing = nullptr;
framework::ModelOfTableRefer* Search_courseTemplate = nullptr;
framework::ModelOfTableDate* Search_date = nullptr;
framework::ModelOfTableDate* Search_datesFrom = nullptr;
framework::ModelOfTableDate* Search_datesThru = nullptr;
framework::ModelOfTableChoice* Search_datesType = nullptr;
framework::ModelOfTableRefer* Search_deliveryLocation = nullptr;
framework::ModelOfTableRefer* Search_deliveryMethod = nullptr;
framework::ModelOfTableBoolean* Search_due = nullptr;
framework::ModelOfTableNumber* Search_dueCount = nullptr;
framework::ModelOfTableChoice* Search_dueType = nullptr;
framework::ModelOfTableRefer* Search_employer = nullptr;
framework::ModelOfTableRefer* Search_employerContact = nullptr;
framework::ModelOfTableBoolean* Search_employerCurrent = nullptr;
framework::ModelOfTableRefer* Search_employerGroup = nullptr;
framework::ModelOfTableBoolean* Search_employerIs = nullptr;
framework::ModelOfTableBoolean* Search_employerIsPlacement = nullptr;
framework::ModelOfTableChoice* Search_enrolmentIs = nullptr;
framework::ModelOfTableChoice* Search_enrolmentStatus = nullptr;
framework::ModelOfTableRefer* Search_eventReferenceType = nullptr;
framework::ModelOfTableBoolean* Search_exportAssessor = nullptr;
framework::ModelOfTableRefer* Search_fundingType = nullptr;
framework::ModelOfTableRefer* Search_hearAboutUs = nullptr;
framework::ModelOfTableRefer* Search_industry = nullptr;
framework::ModelOfTableRefer* Search_intake = nullptr;
framework::ModelOfTableRefer* Search_intakeGroup = nullptr;
framework::ModelOfTableBoolean* Search_invoiceDue = nullptr;
framework::ModelOfTableRefer* Search_letterType = nullptr;
framework::ModelOfTableRefer* Search_mark = nullptr;
framework::ModelOfTableBoolean* Search_mergeEnrolment = nullptr;
framework::ModelOfTableRefer* Search_module = nullptr;
framework::ModelOfTableChoice* Search_moduleEnrolmentIs = nullptr;
framework::ModelOfTableChoice* Search_moduleEnrolmentStatus = nullptr;
framework::ModelOfTableRefer* Search_moduleRefresher = nullptr;
framework::ModelOfTableNumber* Search_months = nullptr;
framework::ModelOfTableString* Search_number = nullptr;
framework::ModelOfTableBoolean* Search_onlyAssessments = nullptr;
framework::ModelOfTableRefer* Search_otherFee = nullptr;
framework::ModelOfTableRefer* Search_package = nullptr;
framework::ModelOfTableString* Search_password = nullptr;
framework::ModelOfTableRefer* Search_paymentMethod = nullptr;
framework::ModelOfTableRefer* Search_person = nullptr;
framework::ModelOfTableChoice* Search_placementIs = nullptr;
framework::ModelOfTableChoice* Search_preEnrolmentStatus = nullptr;
framework::ModelOfTableRefer* Search_preTask = nullptr;
framework::ModelOfTableChoice* Search_process = nullptr;
framework::ModelOfTableRefer* Search_program = nullptr;
framework::ModelOfTableBoolean* Search_queenslandEmploymentSurvey = nullptr;
framework::ModelOfTableRefer* Search_report = nullptr;
framework::ModelOfTableRefer* Search_reportTo = nullptr;
framework::ModelOfTableRefer* Search_role = nullptr;
framework::ModelOfTableRefer* Search_school = nullptr;
framework::ModelOfTableBoolean* Search_sent = nullptr;
framework::ModelOfTableBoolean* Search_showWithdrawn = nullptr;
framework::ModelOfTableRefer* Search_student = nullptr;
framework::ModelOfTableRefer* Search_studyMode = nullptr;
framework::ModelOfTableRefer* Search_subcontractor = nullptr;
framework::ModelOfTableBoolean* Search_successfulModules = nullptr;
framework::ModelOfTableRefer* Search_task = nullptr;
framework::ModelOfTableRefer* Search_trainer = nullptr;
framework::ModelOfTableRefer* Search_unitOfStudy = nullptr;
framework::ModelOfTableChoice* Search_unitOfStudyEnrolmentIs = nullptr;
framework::ModelOfTableChoice* Search_unitOfStudyMark = nullptr;
framework::ModelOfTableRefer* Search_user = nullptr;
framework::ModelOfTableBoolean* Search_usiExists = nullptr;
framework::ModelOfTableBoolean* Search_usiVerified = nullptr;
framework::ModelOfTableBoolean* Search_vetInSchools = nullptr;
framework::ModelOfTableNumber* Search_year = nullptr;
framework::ModelOfTableRefer* Sent_event = nullptr;
framework::ModelOfTableRefer* Sent_sent = nullptr;
framework::ModelOfTableTime* Session_heartbeat = nullptr;
framework::ModelOfTableTime* Session_start = nullptr;
framework::ModelOfTableRefer* Session_user = nullptr;
framework::ModelOfTableMemo* Setting_json = nullptr;
framework::ModelOfTableString* Setting_name = nullptr;
framework::ModelOfTableRefer* StatementOfAttainment_event = nullptr;
framework::ModelOfTableBoolean* StatementOfAttainment_isInterim = nullptr;
framework::ModelOfTableIdentifier* StatementOfAttainment_number = nullptr;
framework::ModelOfTableRefer* StatementOfAttainmentRule_brand = nullptr;
framework::ModelOfTableRefer* StatementOfAttainmentRule_course = nullptr;
framework::ModelOfTableBoolean* StatementOfAttainmentRule_isApprenticeship = nullptr;
framework::ModelOfTableBoolean* StatementOfAttainmentRule_isDisclosed = nullptr;
framework::ModelOfTableRefer* StatementOfAttainmentRule_report = nullptr;
framework::ModelOfTableRefer* StatementOfAttainmentRule_report2 = nullptr;
framework::ModelOfTableRefer* StatementOfAttainmentRule_report3 = nullptr;
framework::ModelOfTableRefer* StatementOfAttainmentRule_reportTo = nullptr;
framework::ModelOfTableRefer* StatementOfAttendance_event = nullptr;
framework::ModelOfTableIdentifier* StatementOfAttendance_number = nullptr;
framework::ModelOfTableRefer* StatementOfAttendanceRule_brand = nullptr;
framework::ModelOfTableRefer* StatementOfAttendanceRule_course = nullptr;
framework::ModelOfTableBoolean* StatementOfAttendanceRule_isApprenticeship = nullptr;
framework::ModelOfTableBoolean* StatementOfAttendanceRule_isDisclosed = nullptr;
framework::ModelOfTableRefer* StatementOfAttendanceRule_report = nullptr;
framework::ModelOfTableRefer* StatementOfAttendanceRule_report2 = nullptr;
framework::ModelOfTableRefer* StatementOfAttendanceRule_report3 = nullptr;
framework::ModelOfTableRefer* StatementOfAttendanceRule_reportTo = nullptr;
framework::ModelOfTableNumber* StatementOfFees_creditTransferFeeHours = nullptr;
framework::ModelOfTableChoice* StatementOfFees_creditTransferFeeMethod = nullptr;
framework::ModelOfTableNumber* StatementOfFees_creditTransferFeeModules = nullptr;
framework::ModelOfTableMoney* StatementOfFees_creditTransferFeeRate = nullptr;
framework::ModelOfTableMoney* StatementOfFees_creditTransferFeeRounding = nullptr;
framework::ModelOfTableMoney* StatementOfFees_creditTransferFeeTotal = nullptr;
framework::ModelOfTableRefer* StatementOfFees_event = nullptr;
framework::ModelOfTableMoney* StatementOfFees_otherFeeRounding = nullptr;
framework::ModelOfTableMoney* StatementOfFees_otherFeeTotal = nullptr;
framework::ModelOfTableNumber* StatementOfFees_resourceFeeHours = nullptr;
framework::ModelOfTableChoice* StatementOfFees_resourceFeeMethod = nullptr;
framework::ModelOfTableNumber* StatementOfFees_resourceFeeModules = nullptr;
framework::ModelOfTableMoney* StatementOfFees_resourceFeeRate = nullptr;
framework::ModelOfTableMoney* StatementOfFees_resourceFeeRounding = nullptr;
framework::ModelOfTableMoney* StatementOfFees_resourceFeeTotal = nullptr;
framework::ModelOfTableNumber* StatementOfFees_rplFeeHours = nullptr;
framework::ModelOfTableChoice* StatementOfFees_rplFeeMethod = nullptr;
framework::ModelOfTableNumber* StatementOfFees_rplFeeModules = nullptr;
framework::ModelOfTableMoney* StatementOfFees_rplFeeRate = nullptr;
framework::ModelOfTableMoney* StatementOfFees_rplFeeRounding = nullptr;
framework::ModelOfTableMoney* StatementOfFees_rplFeeTotal = nullptr;
framework::ModelOfTableBoolean* StatementOfFees_svtsCompliance = nullptr;
framework::ModelOfTableNumber* StatementOfFees_svtsComplianceFeeHours = nullptr;
framework::ModelOfTableChoice* StatementOfFees_svtsComplianceFeeMethod = nullptr;
framework::ModelOfTableNumber* StatementOfFees_svtsComplianceFeeModules = nullptr;
framework::ModelOfTableMoney* StatementOfFees_svtsComplianceFeeRate = nullptr;
framework::ModelOfTableMoney* StatementOfFees_svtsComplianceFeeRounding = nullptr;
framework::ModelOfTableMoney* StatementOfFees_svtsComplianceFeeTotal = nullptr;
framework::ModelOfTableMoney* StatementOfFees_total = nullptr;
framework::ModelOfTableNumber* StatementOfFees_totalHours = nullptr;
framework::ModelOfTableNumber* StatementOfFees_totalModules = nullptr;
framework::ModelOfTableNumber* StatementOfFees_tuitionFeeHours = nullptr;
framework::ModelOfTableChoice* StatementOfFees_tuitionFeeMethod = nullptr;
framework::ModelOfTableNumber* StatementOfFees_tuitionFeeModules = nullptr;
framework::ModelOfTableMoney* StatementOfFees_tuitionFeeRate = nullptr;
framework::ModelOfTableMoney* StatementOfFees_tuitionFeeRounding = nullptr;
framework::ModelOfTableMoney* StatementOfFees_tuitionFeeTotal = nullptr;
framework::ModelOfTableMoney* StatementOfFeesDue_amount = nullptr;
framework::ModelOfTableDate* StatementOfFeesDue_date = nullptr;
framework::ModelOfTableNumber* StatementOfFeesDue_dateCount = nullptr;
framework::ModelOfTableChoice* StatementOfFeesDue_dateType = nullptr;
framework::ModelOfTableChoice* StatementOfFeesDue_every = nullptr;
framework::ModelOfTableNumber* StatementOfFeesDue_everyCount = nullptr;
framework::ModelOfTableMoney* StatementOfFeesDue_rate = nullptr;
framework::ModelOfTableChoice* StatementOfFeesDue_repeat = nullptr;
framework::ModelOfTableNumber* StatementOfFeesDue_repeatCount = nullptr;
framework::ModelOfTableBoolean* StatementOfFeesDue_repeatUntil = nullptr;
framework::ModelOfTableDate* StatementOfFeesDue_repeatUntilDate = nullptr;
framework::ModelOfTableSequence* StatementOfFeesDue_sequence = nullptr;
framework::ModelOfTableRefer* StatementOfFeesDue_statementOfFees = nullptr;
framework::ModelOfTableMoney* StatementOfFeesDueAt_amount = nullptr;
framework::ModelOfTableDate* StatementOfFeesDueAt_date = nullptr;
framework::ModelOfTableRefer* StatementOfFeesDueAt_statementOfFees = nullptr;
framework::ModelOfTableMoney* StatementOfFeesModule_creditTransferFee = nullptr;
framework::ModelOfTableNumber* StatementOfFeesModule_hours = nullptr;
framework::ModelOfTableRefer* StatementOfFeesModule_module = nullptr;
framework::ModelOfTableMoney* StatementOfFeesModule_otherFee = nullptr;
framework::ModelOfTableMoney* StatementOfFeesModule_resourceFee = nullptr;
framework::ModelOfTableMoney* StatementOfFeesModule_rplFee = nullptr;
framework::ModelOfTableMoney* StatementOfFeesModule_svtsComplianceFee = nullptr;
framework::ModelOfTableMoney* StatementOfFeesModule_tuitionFee = nullptr;
framework::ModelOfTableChoice* StatementOfFeesModule_type = nullptr;
framework::ModelOfTableMoney* StatementOfFeesOtherFee_amount = nullptr;
framework::ModelOfTableRefer* StatementOfFeesOtherFee_statementOfFees = nullptr;
framework::ModelOfTableRefer* StatementOfFeesOtherFee_type = nullptr;
framework::ModelOfTableRefer* StatementOfParticipation_event = nullptr;
framework::ModelOfTableIdentifier* StatementOfParticipation_number = nullptr;
framework::ModelOfTableRefer* StatementOfParticipationRule_brand = nullptr;
framework::ModelOfTableRefer* StatementOfParticipationRule_course = nullptr;
framework::ModelOfTableBoolean* StatementOfParticipationRule_isApprenticeship = nullptr;
framework::ModelOfTableBoolean* StatementOfParticipationRule_isDisclosed = nullptr;
framework::ModelOfTableRefer* StatementOfParticipationRule_report = nullptr;
framework::ModelOfTableRefer* StatementOfParticipationRule_report2 = nullptr;
framework::ModelOfTableRefer* StatementOfParticipationRule_report3 = nullptr;
framework::ModelOfTableRefer* StatementOfParticipationRule_reportTo = nullptr;
framework::ModelOfTableAlias* Student_avetmiss = nullptr;
framework::ModelOfTableAlias* Student_chessn = nullptr;
framework::ModelOfTableClassification* Student_citizenship = nullptr;
framework::ModelOfTableMemo* Student_comment = nullptr;
framework::ModelOfTableRefer* Student_createdBy = nullptr;
framework::ModelOfTableRefer* Student_currentEmployer = nullptr;
framework::ModelOfTableIdentifier* Student_identifier = nullptr;
framework::ModelOfTableRefer* Student_modifiedBy = nullptr;
framework::ModelOfTableRefer* Student_person = nullptr;
framework::ModelOfTableContent* Student_summary = nullptr;
framework::ModelOfTableAlias* Student_tfn = nullptr;
framework::ModelOfTableAlias* Student_uniqueStudentIdentifier = nullptr;
framework::ModelOfTableAlias* Student_usi = nullptr;
framework::ModelOfTableAlias* Student_victorianStudentNumber = nullptr;
framework::ModelOfTableAlias* Student_vsn = nullptr;
framework::ModelOfTableClassification* StudentAvetmiss_atSchool = nullptr;
framework::ModelOfTableClassification* StudentAvetmiss_country = nullptr;
framework::ModelOfTableBoolean* StudentAvetmiss_disabilityAdvice = nullptr;
framework::ModelOfTableBoolean* StudentAvetmiss_employed = nullptr;
framework::ModelOfTableClassification* StudentAvetmiss_employmentStatus = nullptr;
framework::ModelOfTableBoolean* StudentAvetmiss_englishSpeakingAustralian = nullptr;
framework::ModelOfTableClassification* StudentAvetmiss_hasDisability = nullptr;
framework::ModelOfTableClassification* StudentAvetmiss_hasPriorEducation = nullptr;
framework::ModelOfTableClassification* StudentAvetmiss_highestSchoolLevel = nullptr;
framework::ModelOfTableString* StudentAvetmiss_historicalIdentifier = nullptr;
framework::ModelOfTableClassification* StudentAvetmiss_indigenousStatus = nullptr;
framework::ModelOfTableClassification* StudentAvetmiss_industryOfEmployment = nullptr;
framework::ModelOfTableClassification* StudentAvetmiss_language = nullptr;
framework::ModelOfTableClassification* StudentAvetmiss_occupation = nullptr;
framework::ModelOfTableClassification* StudentAvetmiss_proficiencyInEnglish = nullptr;
framework::ModelOfTableString* StudentAvetmiss_queenslandStudentNumber = nullptr;
framework::ModelOfTableRefer* StudentAvetmiss_student = nullptr;
framework::ModelOfTableClassification* StudentAvetmiss_surveyContactStatus = nullptr;
framework::ModelOfTableString* StudentAvetmiss_waStudentNumber = nullptr;
framework::ModelOfTableString* StudentAvetmiss_yearOfHighestSchoolLevel = nullptr;
framework::ModelOfTableClassification* StudentDisability_disability = nullptr;
framework::ModelOfTableRefer* StudentDisability_studentAvetmiss = nullptr;
framework::ModelOfTableAlias* StudentDisability_summary = nullptr;
framework::ModelOfTableClassification* StudentPriorEducation_priorEducation = nullptr;
framework::ModelOfTableClassification* StudentPriorEducation_recognition = nullptr;
framework::ModelOfTableRefer* StudentPriorEducation_studentAvetmiss = nullptr;
framework::ModelOfTableAlias* StudentPriorEducation_summary = nullptr;
framework::ModelOfTableString* StudyMode_name = nullptr;
framework::ModelOfTableAlias* StudyMode_summary = nullptr;
framework::ModelOfTableString* Subcontractor_abn = nullptr;
framework::ModelOfTableString* Subcontractor_name = nullptr;
framework::ModelOfTableDate* Task_introductionDate = nullptr;
framework::ModelOfTableString* Task_name = nullptr;
framework::ModelOfTableChoice* Task_process = nullptr;
framework::ModelOfTableAlias* Task_summary = nullptr;
framework::ModelOfTableRefer* TaxFileNumber_student = nullptr;
framework::ModelOfTableAlias* TaxFileNumber_summary = nullptr;
framework::ModelOfTableString* TaxFileNumber_tfn = nullptr;
framework::ModelOfTableBoolean* Title_eftsl = nullptr;
framework::ModelOfTableBoolean* Title_vetFeeHelp = nullptr;
framework::ModelOfTableBoolean* Title_vetFeeHelpUc = nullptr;
framework::ModelOfTableRefer* Trainer_createdBy = nullptr;
framework::ModelOfTableString* Trainer_email = nullptr;
framework::ModelOfTableString* Trainer_mobile = nullptr;
framework::ModelOfTableRefer* Trainer_modifiedBy = nullptr;
framework::ModelOfTableRefer* Trainer_person = nullptr;
framework::ModelOfTableString* Trainer_phone = nullptr;
framework::ModelOfTableAlias* Trainer_summary = nullptr;
framework::ModelOfTableString* TrainingOrganisation_abn = nullptr;
framework::ModelOfTableAddress* TrainingOrganisation_address = nullptr;
framework::ModelOfTableField* TrainingOrganisation_address1 = nullptr;
framework::ModelOfTableField* TrainingOrganisation_address2 = nullptr;
framework::ModelOfTableField* TrainingOrganisation_suburb = nullptr;
framework::ModelOfTableField* TrainingOrganisation_state = nullptr;
framework::ModelOfTableField* TrainingOrganisation_postcode = nullptr;
framework::ModelOfTableField* TrainingOrganisation_country = nullptr;
framework::ModelOfTableString* TrainingOrganisation_contact = nullptr;
framework::ModelOfTableString* TrainingOrganisation_email = nullptr;
framework::ModelOfTableString* TrainingOrganisation_facsimile = nullptr;
framework::ModelOfTableIdentifier* TrainingOrganisation_identifier = nullptr;
framework::ModelOfTableString* TrainingOrganisation_name = nullptr;
framework::ModelOfTableString* TrainingOrganisation_phone = nullptr;
framework::ModelOfTableContent* TrainingOrganisation_summary = nullptr;
framework::ModelOfTableClassification* TrainingOrganisation_type = nullptr;
framework::ModelOfTableTime* UniqueStudentIdentifier_created = nullptr;
framework::ModelOfTableTime* UniqueStudentIdentifier_printed = nullptr;
framework::ModelOfTableRefer* UniqueStudentIdentifier_student = nullptr;
framework::ModelOfTableAlias* UniqueStudentIdentifier_summary = nullptr;
framework::ModelOfTableString* UniqueStudentIdentifier_usi = nullptr;
framework::ModelOfTableTime* UniqueStudentIdentifier_verified = nullptr;
framework::ModelOfTableRefer* UniqueStudentIdentifier_verifiedBy = nullptr;
framework::ModelOfTableAlias* UniqueStudentIdentifier_verifiedDateOfBirth = nullptr;
framework::ModelOfTableDate* UniqueStudentIdentifier_verifiedDob = nullptr;
framework::ModelOfTableString* UniqueStudentIdentifier_verifiedGivenName = nullptr;
framework::ModelOfTableBoolean* UniqueStudentIdentifier_verifiedManually = nullptr;
framework::ModelOfTableString* UniqueStudentIdentifier_verifiedSurname = nullptr;
framework::ModelOfTableString* UniqueStudentIdentifierBirthCertificate_certificateNumber = nullptr;
framework::ModelOfTableDate* UniqueStudentIdentifierBirthCertificate_printedDate = nullptr;
framework::ModelOfTableDate* UniqueStudentIdentifierBirthCertificate_registrationDate = nullptr;
framework::ModelOfTableString* UniqueStudentIdentifierBirthCertificate_registrationNumber = nullptr;
framework::ModelOfTableChoice* UniqueStudentIdentifierBirthCertificate_registrationState = nullptr;
framework::ModelOfTableString* UniqueStudentIdentifierBirthCertificate_registrationYear = nullptr;
framework::ModelOfTableClassification* UniqueStudentIdentifierContact_countryOfBirth = nullptr;
framework::ModelOfTableString* UniqueStudentIdentifierContact_townOrCityOfBirth = nullptr;
framework::ModelOfTableChoice* UniqueStudentIdentifierCreate_documentType = nullptr;
framework::ModelOfTableString* UniqueStudentIdentifierDriversLicence_number = nullptr;
framework::ModelOfTableChoice* UniqueStudentIdentifierDriversLicence_state = nullptr;
framework::ModelOfTableBoolean* UniqueStudentIdentifierLocate_email = nullptr;
framework::ModelOfTableBoolean* UniqueStudentIdentifierLocate_givenName = nullptr;
framework::ModelOfTableBoolean* UniqueStudentIdentifierLocate_middleNames = nullptr;
framework::ModelOfTableBoolean* UniqueStudentIdentifierLocate_mobile = nullptr;
framework::ModelOfTableBoolean* UniqueStudentIdentifierLocate_townOrCityOfBirth = nullptr;
framework::ModelOfTableChoice* UniqueStudentIdentifierMedicare_cardColour = nullptr;
framework::ModelOfTableString* UniqueStudentIdentifierMedicare_cardNumber = nullptr;
framework::ModelOfTableDate* UniqueStudentIdentifierMedicare_expiryDate = nullptr;
framework::ModelOfTableNumber* UniqueStudentIdentifierMedicare_individualNumber = nullptr;
framework::ModelOfTableString* UniqueStudentIdentifierMedicare_nameLine1 = nullptr;
framework::ModelOfTableString* UniqueStudentIdentifierMedicare_nameLine2 = nullptr;
framework::ModelOfTableString* UniqueStudentIdentifierMedicare_nameLine3 = nullptr;
framework::ModelOfTableString* UniqueStudentIdentifierMedicare_nameLine4 = nullptr;
framework::ModelOfTableBoolean* UniqueStudentIdentifierMedicare_nameOneLine = nullptr;
framework::ModelOfTableString* UniqueStudentIdentifierPassport_number = nullptr;
framework::ModelOfTableBinary* UniqueStudentIdentifierSettings_keyStore = nullptr;
framework::ModelOfTableNumber* UniqueStudentIdentifierSettings_requestGenerator = nullptr;
framework::ModelOfTableString* UniqueStudentIdentifierVisa_passportNumber = nullptr;
framework::ModelOfTableEFTSL* UnitOfStudy_eftsl = nullptr;
framework::ModelOfTableClassification* UnitOfStudy_fieldOfEducation = nullptr;
framework::ModelOfTableIdentifier* UnitOfStudy_identifier = nullptr;
framework::ModelOfTableString* UnitOfStudy_name = nullptr;
framework::ModelOfTableContent* UnitOfStudy_summary = nullptr;
framework::ModelOfTableMoney* UnitOfStudy_tuitionFee = nullptr;
framework::ModelOfTableMoney* UnitOfStudy_tuitionFeeSubsidised = nullptr;
framework::ModelOfTableDate* UnitOfStudyEnrolment_actualEndDate = nullptr;
framework::ModelOfTableDate* UnitOfStudyEnrolment_censusDate = nullptr;
framework::ModelOfTableRefer* UnitOfStudyEnrolment_enrolment = nullptr;
framework::ModelOfTableChoice* UnitOfStudyEnrolment_mark = nullptr;
framework::ModelOfTableDate* UnitOfStudyEnrolment_proposedEndDate = nullptr;
framework::ModelOfTableDate* UnitOfStudyEnrolment_proposedStartDate = nullptr;
framework::ModelOfTableChoice* UnitOfStudyEnrolment_status = nullptr;
framework::ModelOfTableRefer* UnitOfStudyEnrolment_unitOfStudy = nullptr;
framework::ModelOfTableDate* UnitOfStudyEnrolment_unitOfStudyDate = nullptr;
framework::ModelOfTableDate* UnitOfStudyEvent_censusDate = nullptr;
framework::ModelOfTableRefer* UnitOfStudyEvent_event = nullptr;
framework::ModelOfTableAlias* UnitOfStudyEvent_in = nullptr;
framework::ModelOfTableChoice* UnitOfStudyEvent_mark = nullptr;
framework::ModelOfTableDate* UnitOfStudyEvent_proposedEndDate = nullptr;
framework::ModelOfTableDate* UnitOfStudyEvent_proposedStartDate = nullptr;
framework::ModelOfTableAlias* UnitOfStudyEvent_unitOfStudy = nullptr;
framework::ModelOfTableRefer* UnitOfStudyEvent_unitOfStudyEnrolment = nullptr;
framework::ModelOfTableRefer* UnitOfStudyHasModule_module = nullptr;
framework::ModelOfTableRefer* UnitOfStudyHasModule_unitOfStudy = nullptr;
framework::ModelOfTableString* User_login = nullptr;
framework::ModelOfTableString* User_pass = nullptr;
framework::ModelOfTableRefer* User_person = nullptr;
framework::ModelOfTableRefer* User_role = nullptr;
framework::ModelOfTableContent* User_summary = nullptr;
framework::ModelOfTableChoice* User_type = nullptr;
framework::ModelOfTableNumber* VSRSettings_dayDue = nullptr;
framework::ModelOfTableString* VSRSettings_pass = nullptr;
framework::ModelOfTableString* VSRSettings_user = nullptr;
framework::ModelOfTableRefer* VSRStudent_student = nullptr;
framework::ModelOfTableRefer* VSRStudent_submission = nullptr;
framework::ModelOfTableTime* VSRSubmission_collected = nullptr;
framework::ModelOfTableDate* VSRSubmission_month = nullptr;
framework::ModelOfTableTime* VSRSubmission_started = nullptr;
framework::ModelOfTableTime* VSRSubmission_uploaded = nullptr;
framework::ModelOfTableRefer* VetFeeHelpCan_event = nullptr;
framework::ModelOfTableRefer* VetFeeHelpCan_in = nullptr;
framework::ModelOfTableDate* VetFeeHelpIn_censusDate = nullptr;
framework::ModelOfTableMoney* VetFeeHelpIn_debtTotal = nullptr;
framework::ModelOfTableRefer* VetFeeHelpIn_event = nullptr;
framework::ModelOfTableBoolean* VetFeeHelpIn_loanFeeAdded = nullptr;
framework::ModelOfTablePercent* VetFeeHelpIn_loanFeePercent = nullptr;
framework::ModelOfTableMoney* VetFeeHelpIn_loanFeeTotal = nullptr;
framework::ModelOfTableMoney* VetFeeHelpIn_loanTotal = nullptr;
framework::ModelOfTableMoney* VetFeeHelpIn_tuitionFeeTotal = nullptr;
framework::ModelOfTableMoney* VetFeeHelpIn_upfrontPaymentTotal = nullptr;
framework::ModelOfTableBoolean* VetFeeHelpInUnitOfStudy_creditTransfer = nullptr;
framework::ModelOfTableMoney* VetFeeHelpInUnitOfStudy_debt = nullptr;
framework::ModelOfTableMoney* VetFeeHelpInUnitOfStudy_loan = nullptr;
framework::ModelOfTableMoney* VetFeeHelpInUnitOfStudy_loanFee = nullptr;
framework::ModelOfTableMoney* VetFeeHelpInUnitOfStudy_tuitionFee = nullptr;
framework::ModelOfTableRefer* VetFeeHelpInUnitOfStudy_unitOfStudy = nullptr;
framework::ModelOfTableMoney* VetFeeHelpInUnitOfStudy_upfrontPayment = nullptr;
framework::ModelOfTableDate* VetFeeHelpUc_date = nullptr;
framework::ModelOfTableRefer* VetFeeHelpUc_previous = nullptr;
framework::ModelOfTableChoice* VetFeeHelpUcUnitOfStudy_mark = nullptr;
framework::ModelOfTableRefer* VetFeeHelpUcUnitOfStudy_previous = nullptr;
framework::ModelOfTableRefer* VetFeeHelpUcUnitOfStudy_submission = nullptr;
framework::ModelOfTableRefer* VetFeeHelpUcUnitOfStudy_unitOfStudy = nullptr;
framework::ModelOfTableTime* VictorianStudentNumber_allocated = nullptr;
framework::ModelOfTableChoice* VictorianStudentNumber_is = nullptr;
framework::ModelOfTableTime* VictorianStudentNumber_printed = nullptr;
framework::ModelOfTableRefer* VictorianStudentNumber_student = nullptr;
framework::ModelOfTableAlias* VictorianStudentNumber_summary = nullptr;
framework::ModelOfTableNumber* VictorianStudentNumber_unique = nullptr;
framework::ModelOfTableString* VictorianStudentNumber_vsn = nullptr;
framework::ModelOfTableString* Word_word = nullptr;
framework::ModelOfTableString* XeroSettings_customerKey = nullptr;
framework::ModelOfTableString* XeroSettings_customerSecret = nullptr;
framework::ModelOfTableBoolean* XeroSettings_enabled = nullptr;
}  // namespace column

namespace archived {
framework::ModelOfTableField* Agent = nullptr;
framework::ModelOfTableField* AgentGroup = nullptr;
framework::ModelOfTableField* ApprenticeshipCentre = nullptr;
framework::ModelOfTableField* ArchiveBox = nullptr;
framework::ModelOfTableField* AssessmentMethod = nullptr;
framework::ModelOfTableField* Brand = nullptr;
framework::ModelOfTableField* Contact = nullptr;
framework::ModelOfTableField* Course = nullptr;
framework::ModelOfTableField* CoursePricing = nullptr;
framework::ModelOfTableField* CourseTemplate = nullptr;
framework::ModelOfTableField* DeliveryLocation = nullptr;
framework::ModelOfTableField* DeliveryMethod = nullptr;
framework::ModelOfTableField* Employer = nullptr;
framework::ModelOfTableField* EmployerGroup = nullptr;
framework::ModelOfTableField* FundingType = nullptr;
framework::ModelOfTableField* Intake = nullptr;
framework::ModelOfTableField* IntakeGroup = nullptr;
framework::ModelOfTableField* LetterType = nullptr;
framework::ModelOfTableField* Mark = nullptr;
framework::ModelOfTableField* Modified = nullptr;
framework::ModelOfTableField* Module = nullptr;
framework::ModelOfTableField* ModuleRefresher = nullptr;
framework::ModelOfTableField* OtherFee = nullptr;
framework::ModelOfTableField* Package = nullptr;
framework::ModelOfTableField* PaymentMethod = nullptr;
framework::ModelOfTableField* PreTask = nullptr;
framework::ModelOfTableField* Program = nullptr;
framework::ModelOfTableField* Report = nullptr;
framework::ModelOfTableField* Role = nullptr;
framework::ModelOfTableField* School = nullptr;
framework::ModelOfTableField* Student = nullptr;
framework::ModelOfTableField* Task = nullptr;
framework::ModelOfTableField* Trainer = nullptr;
framework::ModelOfTableField* UnitOfStudy = nullptr;
framework::ModelOfTableField* User = nullptr;
}  // namespace archived

namespace unique {
framework::ModelOfTableUnique* AcademicTranscript_event = nullptr;
framework::ModelOfTableUnique* AcademicTranscript_number = nullptr;
framework::ModelOfTableUnique* AdministrationPayment_event = nullptr;
framework::ModelOfTableUnique* Agent_name = nullptr;
framework::ModelOfTableUnique* AgentGroup_name = nullptr;
framework::ModelOfTableUnique* ApprenticeshipCentre_name = nullptr;
framework::ModelOfTableUnique* ArchiveBox_number = nullptr;
framework::ModelOfTableUnique* AssessmentMethod_name = nullptr;
framework::ModelOfTableUnique* AvetmissEnrolment_enrolment = nullptr;
framework::ModelOfTableUnique* AvetmissFunding_enrolment = nullptr;
framework::ModelOfTableUnique* Brand_name = nullptr;
framework::ModelOfTableUnique* CHESSN_chessn = nullptr;
framework::ModelOfTableUnique* CHESSN_student = nullptr;
framework::ModelOfTableUnique* CancellationReason_name = nullptr;
framework::ModelOfTableUnique* Certificate_event = nullptr;
framework::ModelOfTableUnique* Certificate_number = nullptr;
framework::ModelOfTableUnique* Contact_contact = nullptr;
framework::ModelOfTableUnique* Course_identifier = nullptr;
framework::ModelOfTableUnique* CourseFolder_name = nullptr;
framework::ModelOfTableUnique* CourseFolder_sequence = nullptr;
framework::ModelOfTableUnique* CourseFolderHasModule_module = nullptr;
framework::ModelOfTableUnique* CourseHasUnitOfStudy_unitOfStudy = nullptr;
framework::ModelOfTableUnique* CoursePricing_name = nullptr;
framework::ModelOfTableUnique* CoursePricingOtherFee_type = nullptr;
framework::ModelOfTableUnique* CourseStudyMode_studyMode = nullptr;
framework::ModelOfTableUnique* CourseSupersede_supersedes = nullptr;
framework::ModelOfTableUnique* CourseTemplate_name = nullptr;
framework::ModelOfTableUnique* CourseTemplateHasModule_module = nullptr;
framework::ModelOfTableUnique* CourseTemplateHasUnitOfStudy_unitOfStudy = nullptr;
framework::ModelOfTableUnique* DefaultEntryPermission_sequence = nullptr;
framework::ModelOfTableUnique* DefaultEventPermission_sequence = nullptr;
framework::ModelOfTableUnique* DefaultFeaturePermission_sequence = nullptr;
framework::ModelOfTableUnique* DefaultReportPermission_sequence = nullptr;
framework::ModelOfTableUnique* DeliveryLocation_identifier = nullptr;
framework::ModelOfTableUnique* DeliveryLocationIsEmployer_deliveryLocation = nullptr;
framework::ModelOfTableUnique* DeliveryLocationIsEmployer_employer = nullptr;
framework::ModelOfTableUnique* DeliveryMethod_name = nullptr;
framework::ModelOfTableUnique* Employee_number = nullptr;
framework::ModelOfTableUnique* Employee_student = nullptr;
framework::ModelOfTableUnique* Employer_name = nullptr;
framework::ModelOfTableUnique* EmployerGroup_name = nullptr;
framework::ModelOfTableUnique* Enrolment_course = nullptr;
framework::ModelOfTableUnique* EnrolmentSurvey_enrolment = nullptr;
framework::ModelOfTableUnique* EntryPermission_sequence = nullptr;
framework::ModelOfTableUnique* EventPermission_sequence = nullptr;
framework::ModelOfTableUnique* EventReference_event = nullptr;
framework::ModelOfTableUnique* EventReference_number = nullptr;
framework::ModelOfTableUnique* EventReferenceType_name = nullptr;
framework::ModelOfTableUnique* EventTask_event = nullptr;
framework::ModelOfTableUnique* EventTemplate_name = nullptr;
framework::ModelOfTableUnique* EventTemplate_sequence = nullptr;
framework::ModelOfTableUnique* EventTemplateBuiltin_eventTemplate = nullptr;
framework::ModelOfTableUnique* EventTemplateBuiltin_name = nullptr;
framework::ModelOfTableUnique* FeaturePermission_sequence = nullptr;
framework::ModelOfTableUnique* Funding_typeAndContract = nullptr;
framework::ModelOfTableUnique* FundingType_name = nullptr;
framework::ModelOfTableUnique* FundingTypeRule_name = nullptr;
framework::ModelOfTableUnique* HearAboutUs_name = nullptr;
framework::ModelOfTableUnique* Industry_name = nullptr;
framework::ModelOfTableUnique* Intake_group = nullptr;
framework::ModelOfTableUnique* Intake_intake = nullptr;
framework::ModelOfTableUnique* IntakeGroup_identifier = nullptr;
framework::ModelOfTableUnique* Invoice_event = nullptr;
framework::ModelOfTableUnique* InvoiceDue_sequence = nullptr;
framework::ModelOfTableUnique* InvoiceDueAt_date = nullptr;
framework::ModelOfTableUnique* InvoiceInstallment_statementOfFees = nullptr;
framework::ModelOfTableUnique* InvoiceModule_module = nullptr;
framework::ModelOfTableUnique* InvoiceNumber_invoice = nullptr;
framework::ModelOfTableUnique* InvoiceNumber_number = nullptr;
framework::ModelOfTableUnique* InvoiceOtherFee_type = nullptr;
framework::ModelOfTableUnique* Letter_event = nullptr;
framework::ModelOfTableUnique* LetterType_name = nullptr;
framework::ModelOfTableUnique* Mark_name = nullptr;
framework::ModelOfTableUnique* Module_identifier = nullptr;
framework::ModelOfTableUnique* ModuleEnrolment_moduleDate = nullptr;
framework::ModelOfTableUnique* ModuleEnrolment_uuid = nullptr;
framework::ModelOfTableUnique* ModuleEvent_moduleEnrolment = nullptr;
framework::ModelOfTableUnique* ModuleRefresher_module = nullptr;
framework::ModelOfTableUnique* ModuleRefresherInclude_include = nullptr;
framework::ModelOfTableUnique* ModuleSupersede_supersedes = nullptr;
framework::ModelOfTableUnique* ModuleVariation_reportTo = nullptr;
framework::ModelOfTableUnique* OtherFee_name = nullptr;
framework::ModelOfTableUnique* Package_identifier = nullptr;
framework::ModelOfTableUnique* PaymentMethod_name = nullptr;
framework::ModelOfTableUnique* PersonNames_word = nullptr;
framework::ModelOfTableUnique* PersonNames_person = nullptr;
framework::ModelOfTableUnique* Placement_commencementDate = nullptr;
framework::ModelOfTableUnique* PlacementHours_event = nullptr;
framework::ModelOfTableUnique* PreEnrolment_course = nullptr;
framework::ModelOfTableUnique* PreEventTask_event = nullptr;
framework::ModelOfTableUnique* PreFunding_type = nullptr;
framework::ModelOfTableUnique* PreTask_name = nullptr;
framework::ModelOfTableUnique* Preference_name = nullptr;
framework::ModelOfTableUnique* Program_name = nullptr;
framework::ModelOfTableUnique* QueenslandEmploymentSurvey_event = nullptr;
framework::ModelOfTableUnique* ReceiptNumber_number = nullptr;
framework::ModelOfTableUnique* ReceiptNumber_receivePayment = nullptr;
framework::ModelOfTableUnique* ReceivePayment_event = nullptr;
framework::ModelOfTableUnique* ReceivePaymentInstallment_invoice = nullptr;
framework::ModelOfTableUnique* RefresherLetter_event = nullptr;
framework::ModelOfTableUnique* RefresherLetterSuggestion_module = nullptr;
framework::ModelOfTableUnique* Report_name = nullptr;
framework::ModelOfTableUnique* ReportAsk_name = nullptr;
framework::ModelOfTableUnique* ReportBuiltin_name = nullptr;
framework::ModelOfTableUnique* ReportBuiltin_report = nullptr;
framework::ModelOfTableUnique* ReportPermission_sequence = nullptr;
framework::ModelOfTableUnique* ReportTo_state = nullptr;
framework::ModelOfTableUnique* ReportVersion_version = nullptr;
framework::ModelOfTableUnique* Role_name = nullptr;
framework::ModelOfTableUnique* RoleBuiltin_name = nullptr;
framework::ModelOfTableUnique* RoleBuiltin_role = nullptr;
framework::ModelOfTableUnique* RoleInherit_once = nullptr;
framework::ModelOfTableUnique* School_name = nullptr;
framework::ModelOfTableUnique* Sent_event = nullptr;
framework::ModelOfTableUnique* Session_user = nullptr;
framework::ModelOfTableUnique* Setting_name = nullptr;
framework::ModelOfTableUnique* StatementOfAttainment_event = nullptr;
framework::ModelOfTableUnique* StatementOfAttainment_number = nullptr;
framework::ModelOfTableUnique* StatementOfAttendance_event = nullptr;
framework::ModelOfTableUnique* StatementOfAttendance_number = nullptr;
framework::ModelOfTableUnique* StatementOfFees_event = nullptr;
framework::ModelOfTableUnique* StatementOfFeesDue_sequence = nullptr;
framework::ModelOfTableUnique* StatementOfFeesDueAt_date = nullptr;
framework::ModelOfTableUnique* StatementOfFeesModule_module = nullptr;
framework::ModelOfTableUnique* StatementOfFeesOtherFee_type = nullptr;
framework::ModelOfTableUnique* StatementOfParticipation_event = nullptr;
framework::ModelOfTableUnique* StatementOfParticipation_number = nullptr;
framework::ModelOfTableUnique* Student_identifier = nullptr;
framework::ModelOfTableUnique* Student_person = nullptr;
framework::ModelOfTableUnique* StudentAvetmiss_student = nullptr;
framework::ModelOfTableUnique* StudentDisability_disability = nullptr;
framework::ModelOfTableUnique* StudentPriorEducation_priorEducation = nullptr;
framework::ModelOfTableUnique* StudyMode_name = nullptr;
framework::ModelOfTableUnique* Subcontractor_name = nullptr;
framework::ModelOfTableUnique* Task_name = nullptr;
framework::ModelOfTableUnique* TaxFileNumber_student = nullptr;
framework::ModelOfTableUnique* TaxFileNumber_tfn = nullptr;
framework::ModelOfTableUnique* Trainer_person = nullptr;
framework::ModelOfTableUnique* UniqueStudentIdentifier_student = nullptr;
framework::ModelOfTableUnique* UniqueStudentIdentifier_usi = nullptr;
framework::ModelOfTableUnique* UnitOfStudy_identifier = nullptr;
framework::ModelOfTableUnique* UnitOfStudyEnrolment_unitOfStudyDate = nullptr;
framework::ModelOfTableUnique* UnitOfStudyEvent_unitOfStudyEnrolment = nullptr;
framework::ModelOfTableUnique* UnitOfStudyHasModule_has = nullptr;
framework::ModelOfTableUnique* User_login = nullptr;
framework::ModelOfTableUnique* User_person = nullptr;
framework::ModelOfTableUnique* VSRStudent_student = nullptr;
framework::ModelOfTableUnique* VSRSubmission_month = nullptr;
framework::ModelOfTableUnique* VetFeeHelpCan_event = nullptr;
framework::ModelOfTableUnique* VetFeeHelpCan_in = nullptr;
framework::ModelOfTableUnique* VetFeeHelpIn_event = nullptr;
framework::ModelOfTableUnique* VetFeeHelpInUnitOfStudy_unitOfStudy = nullptr;
framework::ModelOfTableUnique* VetFeeHelpUc_date = nullptr;
framework::ModelOfTableUnique* VetFeeHelpUc_previous = nullptr;
framework::ModelOfTableUnique* VetFeeHelpUcUnitOfStudy_previous = nullptr;
framework::ModelOfTableUnique* VetFeeHelpUcUnitOfStudy_submission = nullptr;
framework::ModelOfTableUnique* VictorianStudentNumber_student = nullptr;
framework::ModelOfTableUnique* VictorianStudentNumber_vsn = nullptr;
framework::ModelOfTableUnique* Word_word = nullptr;
}  // namespace unique

namespace rows {

const char* const stamp = "2019-06-25T18:57:22";
const int version = 212;
const char* const fingerprint = "9f4188d0dcca16ba2870626eae5c99e7";

const ItemRow items[] = {
    {"attended", nullptr, nullptr, nullptr, 0, &item::AttendedType_attended},
    {"didNotStart", "Did not start", nullptr, nullptr, 0, &item::AttendedType_didNotStart},
    {"zeroHours", "Zero Hours", nullptr, nullptr, 0, &item::AttendedType_zeroHours},
    {"course", nullptr, nullptr, nullptr, 0, &item::AvetmissErrorType_course},
    {"deliveryLocation", "Delivery Location", nullptr, nullptr, 0, &item::AvetmissErrorType_deliveryLocation},
    {"enrolment", nullptr, nullptr, nullptr, 0, &item::AvetmissErrorType_enrolment},
    {"module", nullptr, nullptr, nullptr, 0, &item::AvetmissErrorType_module},
    {"moduleEnrolment", "Module Enrolment", nullptr, nullptr, 0, &item::AvetmissErrorType_moduleEnrolment},
    {"student", nullptr, nullptr, nullptr, 0, &item::AvetmissErrorType_student},
    {"trainingOrganisation", nullptr, nullptr, nullptr, 0, &item::AvetmissErrorType_trainingOrganisation},
    {"quarter2", "30th of June", nullptr, nullptr, 0, &item::AvetmissSetupAsOf_quarter2},
    {"quarter3", "30th of September", nullptr, nullptr, 0, &item::AvetmissSetupAsOf_quarter3},
    {"quarter1", "31st of March", nullptr, nullptr, 0, &item::AvetmissSetupAsOf_quarter1},
    {"endOfYear", "End of Year (Draft)", nullptr, nullptr, 0, &item::AvetmissSetupAsOf_endOfYear},
    {"today", nullptr, nullptr, nullptr, 0, &item::AvetmissSetupAsOf_today},
    {"everything", nullptr, nullptr, nullptr, 0, &item::AvetmissSetupInclude_everything},
    {"nonClaims", "Everything except claims", nullptr, nullptr, 0, &item::AvetmissSetupInclude_nonClaims},
    {"nothing", nullptr, nullptr, nullptr, 0, &item::AvetmissSetupInclude_nothing},
    {"deliveryLocationAddress", "Delivery Location's address", nullptr, nullptr, 0, &item::CompetencyCompletionState_deliveryLocationAddress},
    {"enrolmentReportTo", "Report AVETMISS to", nullptr, nullptr, 0, &item::CompetencyCompletionState_enrolmentReportTo},
    {"studentResidentialAddress", "Student's residential address", nullptr, nullptr, 0, &item::CompetencyCompletionState_studentResidentialAddress},
    {"completedAdditionalStream", "Completed additional stream", nullptr, nullptr, 0, &item::CompletionType_completedAdditionalStream},
    {"completedNested", "Completed as part of a nested enrolment", nullptr, nullptr, 0, &item::CompletionType_completedNested},
    {"withdrawnLowerLevel", "Completion of lower level of program", nullptr, nullptr, 0, &item::CompletionType_withdrawnLowerLevel},
    {"completedLocalSkillSet", "Successfully achieved intended outcome", nullptr, nullptr, 0, &item::CompletionType_completedLocalSkillSet},
    {"completed", "Successfully completed", nullptr, nullptr, 0, &item::CompletionType_completed},
    {"withdrawnApparent", "Withdrawn Apparent", nullptr, nullptr, 0, &item::CompletionType_withdrawnApparent},
    {"withdrawnDeferred", "Withdrawn Deferred", nullptr, nullptr, 0, &item::CompletionType_withdrawnDeferred},
    {"withdrawnOfficial", "Withdrawn Official", nullptr, nullptr, 0, &item::CompletionType_withdrawnOfficial},
    {"withdrawnSuperseded", "Withdrawn Superseded", nullptr, nullptr, 0, &item::CompletionType_withdrawnSuperseded},
    {"self", "This course", nullptr, nullptr, 0, &item::CourseCountAs_self},
    {"basedOn", "The course this is based on", nullptr, nullptr, 0, &item::CourseCountAs_basedOn},
    {"nothing", "Not counted", nullptr, nullptr, 0, &item::CourseCountAs_nothing},
    {"self", "This course", nullptr, nullptr, 0, &item::CourseReportAs_self},
    {"basedOn", "The course this is based on", nullptr, nullptr, 0, &item::CourseReportAs_basedOn},
    {"basedOnNoCompletion", "The course this is based on (without Completions)", nullptr, nullptr, 0, &item::CourseReportAs_basedOnNoCompletion},
    {"blank", "Blank code", nullptr, nullptr, 0, &item::CourseReportAs_blank},
    {"trainingPlan", "Add Training Plan event", nullptr, nullptr, 0, &item::CourseTemplateBehaviour_trainingPlan},
    {"commencement", "Add Commencement event", nullptr, nullptr, 0, &item::CourseTemplateBehaviour_commencement},
    {"completion", "Add Assessment and Completion events", nullptr, nullptr, 0, &item::CourseTemplateBehaviour_completion},
    {"noDates", "Add Training Plan event (No dates)", nullptr, nullptr, 0, &item::CourseTemplateBehaviour_noDates},
    {"custom", nullptr, nullptr, nullptr, 0, &item::DatesType_custom},
    {"lastMonth", "Last Month", nullptr, nullptr, 0, &item::DatesType_lastMonth},
    {"thisMonth", "This Month", nullptr, nullptr, 0, &item::DatesType_thisMonth},
    {"lastYear", "Last Year", nullptr, nullptr, 0, &item::DatesType_lastYear},
    {"thisYear", "This Year", nullptr, nullptr, 0, &item::DatesType_thisYear},
    {"days", nullptr, nullptr, nullptr, 0, &item::DueType_days},
    {"weeks", nullptr, nullptr, nullptr, 0, &item::DueType_weeks},
    {"months", nullptr, nullptr, nullptr, 0, &item::DueType_months},
    {"years", nullptr, nullptr, nullptr, 0, &item::DueType_years},
    {"active", nullptr, nullptr, nullptr, 0, &item::EnrolmentIs_active},
    {"all", nullptr, nullptr, nullptr, 0, &item::EnrolmentIs_all},
    {"cancelled", nullptr, nullptr, nullptr, 0, &item::EnrolmentIs_cancelled},
    {"commenced", nullptr, nullptr, nullptr, 0, &item::EnrolmentIs_commenced},
    {"completed", nullptr, nullptr, nullptr, 0, &item::EnrolmentIs_completed},
    {"completedSuccessfully", nullptr, "Successful", nullptr, 0, &item::EnrolmentIs_completedSuccessfully},
    {"completedUnsuccessfully", nullptr, "Unsuccessful", nullptr, 0, &item::EnrolmentIs_completedUnsuccessfully},
    {"continuingFrom", "Continuing into", nullptr, nullptr, 0, &item::EnrolmentIs_continuingFrom},
    {"continuingThru", "Continuing out of", nullptr, nullptr, 0, &item::EnrolmentIs_continuingThru},
    {"didNotStart", "Did Not Start", nullptr, nullptr, 0, &item::EnrolmentIs_didNotStart},
    {"dueToCommence", "Due To Commence", nullptr, nullptr, 0, &item::EnrolmentIs_dueToCommence},
    {"dueToComplete", "Due To Complete", nullptr, nullptr, 0, &item::EnrolmentIs_dueToComplete},
    {"dueToResume", "Due To Resume", nullptr, nullptr, 0, &item::EnrolmentIs_dueToResume},
    {"enrolled", nullptr, nullptr, nullptr, 0, &item::EnrolmentIs_enrolled},
    {"suspended", nullptr, nullptr, nullptr, 0, &item::EnrolmentIs_suspended},
    {"training", nullptr, nullptr, nullptr, 0, &item::EnrolmentIs_training},
    {"cancelled", nullptr, nullptr, nullptr, 0, &item::EnrolmentStatus_cancelled},
    {"completedSuccessfully", nullptr, "Successful", nullptr, 0, &item::EnrolmentStatus_completedSuccessfully},
    {"completedUnsuccessfully", nullptr, "Unsuccessful", nullptr, 0, &item::EnrolmentStatus_completedUnsuccessfully},
    {"didNotStart", "Did Not Start", nullptr, nullptr, 0, &item::EnrolmentStatus_didNotStart},
    {"enrolled", nullptr, nullptr, nullptr, 0, &item::EnrolmentStatus_enrolled},
    {"entering", nullptr, nullptr, nullptr, 0, &item::EnrolmentStatus_entering},
    {"suspended", nullptr, nullptr, nullptr, 0, &item::EnrolmentStatus_suspended},
    {"training", nullptr, nullptr, nullptr, 0, &item::EnrolmentStatus_training},
    {"avetmiss", "AVETMISS", nullptr, nullptr, 0, &item::Entry_avetmiss},
    {"academicTranscriptRule", nullptr, nullptr, nullptr, 0, &item::Entry_academicTranscriptRule},
    {"agent", nullptr, nullptr, nullptr, 0, &item::Entry_agent},
    {"apprenticeshipCentre", "Apprenticeship Centre", nullptr, nullptr, 0, &item::Entry_apprenticeshipCentre},
    {"archiveBox", "Archive Box", nullptr, nullptr, 0, &item::Entry_archiveBox},
    {"autoIdentifiers", "Automatic Identifiers", nullptr, nullptr, 0, &item::Entry_autoIdentifiers},
    {"certificateRule", "Certificate Rule", nullptr, nullptr, 0, &item::Entry_certificateRule},
    {"course", nullptr, nullptr, nullptr, 0, &item::Entry_course},
    {"courseTemplate", "Course Template", nullptr, nullptr, 0, &item::Entry_courseTemplate},
    {"deliveryLocation", "Delivery Location", nullptr, nullptr, 0, &item::Entry_deliveryLocation},
    {"employer", nullptr, nullptr, nullptr, 0, &item::Entry_employer},
    {"enrolment", nullptr, nullptr, nullptr, 0, &item::Entry_enrolment},
    {"eventReferenceType", "Event Reference Type", nullptr, nullptr, 0, &item::Entry_eventReferenceType},
    {"eventTemplate", "Event Template", nullptr, nullptr, 0, &item::Entry_eventTemplate},
    {"fundingType", "Funding Type", nullptr, nullptr, 0, &item::Entry_fundingType},
    {"intake", nullptr, nullptr, nullptr, 0, &item::Entry_intake},
    {"letterRule", "Letter Rule", nullptr, nullptr, 0, &item::Entry_letterRule},
    {"letterType", "Letter Type", nullptr, nullptr, 0, &item::Entry_letterType},
    {"mark", nullptr, nullptr, nullptr, 0, &item::Entry_mark},
    {"module", nullptr, nullptr, nullptr, 0, &item::Entry_module},
    {"moduleEnrolment", "Module Enrolment", nullptr, nullptr, 0, &item::Entry_moduleEnrolment},
    {"package", nullptr, nullptr, nullptr, 0, &item::Entry_package},
    {"preEnrolment", "Pre Enrolment", nullptr, nullptr, 0, &item::Entry_preEnrolment},
    {"preTask", "Pre Task", nullptr, nullptr, 0, &item::Entry_preTask},
    {"trainingOrganisation", "RTO", nullptr, nullptr, 0, &item::Entry_trainingOrganisation},
    {"report", nullptr, nullptr, nullptr, 0, &item::Entry_report},
    {"role", nullptr, nullptr, nullptr, 0, &item::Entry_role},
    {"school", nullptr, nullptr, nullptr, 0, &item::Entry_school},
    {"statementOfAttainmentRule", "Statement of Attainment Rule", nullptr, nullptr, 0, &item::Entry_statementOfAttainmentRule},
    {"statementOfAttendanceRule", "Statement of Attendance Rule", nullptr, nullptr, 0, &item::Entry_statementOfAttendanceRule},
    {"student", nullptr, nullptr, nullptr, 0, &item::Entry_student},
    {"task", nullptr, nullptr, nullptr, 0, &item::Entry_task},
    {"trainer", nullptr, nullptr, nullptr, 0, &item::Entry_trainer},
    {"unitOfStudy", "Unit Of Study", nullptr, nullptr, 0, &item::Entry_unitOfStudy},
    {"user", nullptr, nullptr, nullptr, 0, &item::Entry_user},
    {"vsrSettings", "VSR Settings", nullptr, nullptr, 0, &item::Entry_vsrSettings},
    {"vsrSubmission", "VSR Submission", nullptr, nullptr, 0, &item::Entry_vsrSubmission},
    {"statementOfParticipationRule", "{StatementOfParticipation} Rule", nullptr, nullptr, 0, &item::Entry_statementOfParticipationRule},
    {"vetFeeHelp", "{Title.vetFeeHelp}", nullptr, nullptr, 0, &item::Entry_vetFeeHelp},
    {"all", nullptr, nullptr, nullptr, 0, &item::EventTemplateModules_all},
    {"default", nullptr, nullptr, nullptr, 0, &item::EventTemplateModules_default},
    {"none", nullptr, nullptr, nullptr, 0, &item::EventTemplateModules_none},
    {"selected", nullptr, nullptr, nullptr, 0, &item::EventTemplateModules_selected},
    {"academicTranscript", nullptr, nullptr, nullptr, 0, &item::EventType_academicTranscript},
    {"archiveBox", "Archive Box", nullptr, nullptr, 0, &item::EventType_archiveBox},
    {"attendance", nullptr, nullptr, nullptr, 0, &item::EventType_attendance},
    {"awardDeferred", "Award Deferred", nullptr, nullptr, 0, &item::EventType_awardDeferred},
    {"cancelled", nullptr, nullptr, nullptr, 0, &item::EventType_cancelled},
    {"certificate", nullptr, nullptr, nullptr, 0, &item::EventType_certificate},
    {"comment", nullptr, nullptr, nullptr, 0, &item::EventType_comment},
    {"vetFeeHelpCan", "Commonwealth Assistance Notice", nullptr, nullptr, 0, &item::EventType_vetFeeHelpCan},
    {"completeSuccessfully", nullptr, nullptr, nullptr, 0, &item::EventType_completeSuccessfully},
    {"completeUnsuccessfully", nullptr, nullptr, nullptr, 0, &item::EventType_completeUnsuccessfully},
    {"contact", nullptr, nullptr, nullptr, 0, &item::EventType_contact},
    {"employerComment", "Employer Comment", nullptr, nullptr, 0, &item::EventType_employerComment},
    {"evidenceVerified", "Evidence Verified", nullptr, nullptr, 0, &item::EventType_evidenceVerified},
    {"internalTransfer", "Internal Transfer", nullptr, nullptr, 0, &item::EventType_internalTransfer},
    {"invoice", nullptr, nullptr, nullptr, 0, &item::EventType_invoice},
    {"vetFeeHelpIn", "Invoice Notice", nullptr, nullptr, 0, &item::EventType_vetFeeHelpIn},
    {"letter", nullptr, nullptr, nullptr, 0, &item::EventType_letter},
    {"licenceReminderSent", "Licence Reminder Sent", nullptr, nullptr, 0, &item::EventType_licenceReminderSent},
    {"vetFeeHelpLink", "Link {Module|s} to {UnitOfStudy}", nullptr, nullptr, 0, &item::EventType_vetFeeHelpLink},
    {"placementCommencement", "Placement Commencement", nullptr, nullptr, 0, &item::EventType_placementCommencement},
    {"placementComment", "Placement Comment", nullptr, nullptr, 0, &item::EventType_placementComment},
    {"placementCompletion", "Placement Completion", nullptr, nullptr, 0, &item::EventType_placementCompletion},
    {"placementHours", "Placement Hours", nullptr, nullptr, 0, &item::EventType_placementHours},
    {"prepareForTraining", "Prepare For Training", nullptr, nullptr, 0, &item::EventType_prepareForTraining},
    {"queenslandEmploymentSurvey", nullptr, nullptr, nullptr, 0, &item::EventType_queenslandEmploymentSurvey},
    {"receivePayment", "Receive Payment", nullptr, nullptr, 0, &item::EventType_receivePayment},
    {"refresherLetter", "Refresher Letter", nullptr, nullptr, 0, &item::EventType_refresherLetter},
    {"resumeEnrolment", "Resume Enrolment", nullptr, nullptr, 0, &item::EventType_resumeEnrolment},
    {"sent", nullptr, nullptr, nullptr, 0, &item::EventType_sent},
    {"statementOfFees", "Statement Of Fees", nullptr, nullptr, 0, &item::EventType_statementOfFees},
    {"statementOfAttainment", "Statement of Attainment", nullptr, nullptr, 0, &item::EventType_statementOfAttainment},
    {"statementOfAttendance", "Statement of Attendance", nullptr, nullptr, 0, &item::EventType_statementOfAttendance},
    {"statementOfParticipation", "Statement of Participation", nullptr, nullptr, 0, &item::EventType_statementOfParticipation},
    {"statementOfResults", "Statement of Results", nullptr, nullptr, 0, &item::EventType_statementOfResults},
    {"studentContributionFee", "Student Contribution Fee", nullptr, nullptr, 0, &item::EventType_studentContributionFee},
    {"suspendEnrolment", "Suspend Enrolment", nullptr, nullptr, 0, &item::EventType_suspendEnrolment},
    {"taskComplete", "Task Complete", nullptr, nullptr, 0, &item::EventType_taskComplete},
    {"training", nullptr, nullptr, nullptr, 0, &item::EventType_training},
    {"trainingPlan", "Training Plan", nullptr, nullptr, 0, &item::EventType_trainingPlan},
    {"trainingPlanRevised", "Training Plan Revised", nullptr, nullptr, 0, &item::EventType_trainingPlanRevised},
    {"vetFeeHelpMark", "{UnitOfStudy} Assessment", nullptr, nullptr, 0, &item::EventType_vetFeeHelpMark},
    {"backupLocalDB", nullptr, nullptr, nullptr, 0, &item::Feature_backupLocalDB},
    {"manual", nullptr, nullptr, nullptr, 0, &item::FeeMethod_manual},
    {"ratePerHour", nullptr, nullptr, nullptr, 0, &item::FeeMethod_ratePerHour},
    {"ratePerModule", nullptr, nullptr, nullptr, 0, &item::FeeMethod_ratePerModule},
    {"totalPerHour", "Total Per Hour", nullptr, nullptr, 0, &item::FeeMethod_totalPerHour},
    {"totalPerModule", nullptr, nullptr, nullptr, 0, &item::FeeMethod_totalPerModule},
    {"creditTransfer", "Credit Transfer", "CT", nullptr, 0, &item::FeeModuleType_creditTransfer},
    {"normal", nullptr, nullptr, nullptr, 0, &item::FeeModuleType_normal},
    {"rpl", "RPL", nullptr, nullptr, 0, &item::FeeModuleType_rpl},
    {"assessment", nullptr, nullptr, nullptr, 0, &item::FundingTypeRuleType_assessment},
    {"rplAssessment", "RPL Assessment", nullptr, nullptr, 0, &item::FundingTypeRuleType_rplAssessment},
    {"female", nullptr, nullptr, "F", 0, &item::Gender_female},
    {"male", nullptr, nullptr, "M", 0, &item::Gender_male},
    {"notSpecified", nullptr, nullptr, "@", 0, &item::Gender_notSpecified},
    {"other", nullptr, nullptr, "X", 0, &item::Gender_other},
    {"finalAssessment", nullptr, nullptr, nullptr, 0, &item::MarkType_finalAssessment},
    {"interimAssessment", nullptr, nullptr, nullptr, 0, &item::MarkType_interimAssessment},
    {"rplAssessmentUnderway", "RPL Assessment Underway", nullptr, nullptr, 0, &item::MarkType_rplAssessmentUnderway},
    {"self", "This module", nullptr, nullptr, 0, &item::ModuleCountAs_self},
    {"basedOn", "The module this is based on", nullptr, nullptr, 0, &item::ModuleCountAs_basedOn},
    {"nothing", "Not counted", nullptr, nullptr, 0, &item::ModuleCountAs_nothing},
    {"active", nullptr, nullptr, nullptr, 0, &item::ModuleEnrolmentIs_active},
    {"assessed", nullptr, nullptr, nullptr, 0, &item::ModuleEnrolmentIs_assessed},
    {"didNotStart", "Did Not Start", nullptr, nullptr, 0, &item::ModuleEnrolmentIs_didNotStart},
    {"dueToEnd", "Due To End", nullptr, nullptr, 0, &item::ModuleEnrolmentIs_dueToEnd},
    {"dueToStart", "Due To Start", nullptr, nullptr, 0, &item::ModuleEnrolmentIs_dueToStart},
    {"ended", nullptr, nullptr, nullptr, 0, &item::ModuleEnrolmentIs_ended},
    {"enrolled", nullptr, nullptr, nullptr, 0, &item::ModuleEnrolmentIs_enrolled},
    {"proposed", nullptr, nullptr, nullptr, 0, &item::ModuleEnrolmentIs_proposed},
    {"started", nullptr, nullptr, nullptr, 0, &item::ModuleEnrolmentIs_started},
    {"starting", nullptr, nullptr, nullptr, 0, &item::ModuleEnrolmentIs_starting},
    {"trained", nullptr, nullptr, nullptr, 0, &item::ModuleEnrolmentIs_trained},
    {"training", nullptr, nullptr, nullptr, 0, &item::ModuleEnrolmentIs_training},
    {"withdrawn", nullptr, nullptr, nullptr, 0, &item::ModuleEnrolmentIs_withdrawn},
    {"assessed", nullptr, nullptr, nullptr, 0, &item::ModuleEnrolmentStatus_assessed},
    {"didNotStart", "Did Not Start", nullptr, nullptr, 0, &item::ModuleEnrolmentStatus_didNotStart},
    {"internalTransfer", "Internal Transfer", nullptr, nullptr, 0, &item::ModuleEnrolmentStatus_internalTransfer},
    {"proposed", nullptr, nullptr, nullptr, 0, &item::ModuleEnrolmentStatus_proposed},
    {"training", nullptr, nullptr, nullptr, 0, &item::ModuleEnrolmentStatus_training},
    {"withdrawn", nullptr, nullptr, nullptr, 0, &item::ModuleEnrolmentStatus_withdrawn},
    {"assessed", nullptr, nullptr, nullptr, 0, &item::ModuleEventType_assessed},
    {"referenced", nullptr, nullptr, nullptr, 0, &item::ModuleEventType_referenced},
    {"scheduled", nullptr, nullptr, nullptr, 0, &item::ModuleEventType_scheduled},
    {"trained", nullptr, nullptr, nullptr, 0, &item::ModuleEventType_trained},
    {"withdrawn", nullptr, nullptr, nullptr, 0, &item::ModuleEventType_withdrawn},
    {"self", "This module", nullptr, nullptr, 0, &item::ModuleReportAs_self},
    {"basedOn", "The module this is based on", nullptr, nullptr, 0, &item::ModuleReportAs_basedOn},
    {"nothing", "Not reported", nullptr, nullptr, 0, &item::ModuleReportAs_nothing},
    {"allow", nullptr, nullptr, nullptr, 0, &item::Permission_allow},
    {"deny", nullptr, nullptr, nullptr, 0, &item::Permission_deny},
    {"skip", nullptr, nullptr, nullptr, 0, &item::Permission_skip},
    {"active", nullptr, nullptr, nullptr, 0, &item::PlacementIs_active},
    {"commenced", nullptr, nullptr, nullptr, 0, &item::PlacementIs_commenced},
    {"completed", nullptr, nullptr, nullptr, 0, &item::PlacementIs_completed},
    {"cancelled", nullptr, nullptr, nullptr, 0, &item::PreEnrolmentStatus_cancelled},
    {"finished", nullptr, nullptr, nullptr, 0, &item::PreEnrolmentStatus_finished},
    {"started", nullptr, nullptr, nullptr, 0, &item::PreEnrolmentStatus_started},
    {"cancelled", nullptr, nullptr, nullptr, 0, &item::PreEventType_cancelled},
    {"comment", nullptr, nullptr, nullptr, 0, &item::PreEventType_comment},
    {"contact", nullptr, nullptr, nullptr, 0, &item::PreEventType_contact},
    {"finished", nullptr, nullptr, nullptr, 0, &item::PreEventType_finished},
    {"taskComplete", "Task Complete", nullptr, nullptr, 0, &item::PreEventType_taskComplete},
    {"cancellation", nullptr, nullptr, nullptr, 0, &item::Process_cancellation},
    {"commencement", nullptr, nullptr, nullptr, 0, &item::Process_commencement},
    {"enrolment", nullptr, nullptr, nullptr, 0, &item::Process_enrolment},
    {"successfulCompletion", nullptr, nullptr, nullptr, 0, &item::Process_successfulCompletion},
    {"unsuccessfulCompletion", nullptr, nullptr, nullptr, 0, &item::Process_unsuccessfulCompletion},
    {"date", nullptr, nullptr, nullptr, 0, &item::ProposedType_date},
    {"days", nullptr, nullptr, nullptr, 0, &item::ProposedType_days},
    {"months", nullptr, nullptr, nullptr, 0, &item::ProposedType_months},
    {"weeks", nullptr, nullptr, nullptr, 0, &item::ProposedType_weeks},
    {"answer1", "To help me find a job", nullptr, nullptr, 0, &item::QueenslandEmploymentSurveyQuestion1_answer1},
    {"answer2", "To support my current career and improve my chances for promotion", nullptr, nullptr, 0, &item::QueenslandEmploymentSurveyQuestion1_answer2},
    {"answer3", "To help me change careers", nullptr, nullptr, 0, &item::QueenslandEmploymentSurveyQuestion1_answer3},
    {"answer4", "General interest", nullptr, nullptr, 0, &item::QueenslandEmploymentSurveyQuestion1_answer4},
    {"answer1", "Very satisfied with the overall quality of the training", nullptr, nullptr, 0, &item::QueenslandEmploymentSurveyQuestion2_answer1},
    {"answer2", "Somewhat satisfied with the overall quality of the training", nullptr, nullptr, 0, &item::QueenslandEmploymentSurveyQuestion2_answer2},
    {"answer3", "Somewhat dissatisfied with the overall quality of the training", nullptr, nullptr, 0, &item::QueenslandEmploymentSurveyQuestion2_answer3},
    {"answer4", "Very dissatisfied with the overall quality of the training", nullptr, nullptr, 0, &item::QueenslandEmploymentSurveyQuestion2_answer4},
    {"answer1", "Yes", nullptr, nullptr, 0, &item::QueenslandEmploymentSurveyQuestion3_answer1},
    {"answer2", "No - Change in interests / personal circumstances", nullptr, nullptr, 0, &item::QueenslandEmploymentSurveyQuestion3_answer2},
    {"answer3", "No - Unable to meet requirements of qualification / course", nullptr, nullptr, 0, &item::QueenslandEmploymentSurveyQuestion3_answer3},
    {"answer4", "No - Found the training experience to be unsuitable", nullptr, nullptr, 0, &item::QueenslandEmploymentSurveyQuestion3_answer4},
    {"answer5", "No - Other", nullptr, nullptr, 0, &item::QueenslandEmploymentSurveyQuestion3_answer5},
    {"answer1", "Not employed before training, employed after training", nullptr, nullptr, 0, &item::QueenslandEmploymentSurveyQuestion4_answer1},
    {"answer2", "Not employed before training, not employed after training", nullptr, nullptr, 0, &item::QueenslandEmploymentSurveyQuestion4_answer2},
    {"answer3", "Underemployed / employed before training, improved job outcome after training", nullptr, nullptr, 0, &item::QueenslandEmploymentSurveyQuestion4_answer3},
    {"answer4", "Underemployed / employed before training, no improvement in job outcome after training", nullptr, nullptr, 0, &item::QueenslandEmploymentSurveyQuestion4_answer4},
    {"answer5", "Planning to or currently undertaking study with a university", nullptr, nullptr, 0, &item::QueenslandEmploymentSurveyQuestion4_answer5},
    {"answer6", "Employed in an apprenticeship / traineeship", nullptr, nullptr, 0, &item::QueenslandEmploymentSurveyQuestion4_answer6},
    {"once", nullptr, nullptr, nullptr, 0, &item::RepeatType_once},
    {"rateAcross", "Rate across", nullptr, nullptr, 0, &item::RepeatType_rateAcross},
    {"totalAcross", "Total across", nullptr, nullptr, 0, &item::RepeatType_totalAcross},
    {"totalAtRate", "Total at Rate", nullptr, nullptr, 0, &item::RepeatType_totalAtRate},
    {"email", nullptr, nullptr, nullptr, 0, &item::ReportType_email},
    {"rtf", "RTF", nullptr, nullptr, 0, &item::ReportType_rtf},
    {"sms", "SMS", nullptr, nullptr, 0, &item::ReportType_sms},
    {"once", nullptr, nullptr, nullptr, 0, &item::ScheduleType_once},
    {"weekly", nullptr, nullptr, nullptr, 0, &item::ScheduleType_weekly},
    {"fortnightly", nullptr, nullptr, nullptr, 0, &item::ScheduleType_fortnightly},
    {"monthly", nullptr, nullptr, nullptr, 0, &item::ScheduleType_monthly},
    {"manual", nullptr, nullptr, nullptr, 0, &item::StudentContributionFeeMethod_manual},
    {"ratePerHour", "Rate Per Hour", nullptr, nullptr, 0, &item::StudentContributionFeeMethod_ratePerHour},
    {"ratePerModule", "Rate Per Module", nullptr, nullptr, 0, &item::StudentContributionFeeMethod_ratePerModule},
    {"totalPerHour", "Total Per Hour", nullptr, nullptr, 0, &item::StudentContributionFeeMethod_totalPerHour},
    {"totalPerModule", "Total Per Module", nullptr, nullptr, 0, &item::StudentContributionFeeMethod_totalPerModule},
    {"birthCertificate", "Birth Certificate", nullptr, nullptr, 0, &item::UniqueStudentIdentifierDocument_birthCertificate},
    {"driversLicence", "Drivers Licence", nullptr, nullptr, 0, &item::UniqueStudentIdentifierDocument_driversLicence},
    {"medicare", nullptr, nullptr, nullptr, 0, &item::UniqueStudentIdentifierDocument_medicare},
    {"passport", nullptr, nullptr, nullptr, 0, &item::UniqueStudentIdentifierDocument_passport},
    {"visa", nullptr, nullptr, nullptr, 0, &item::UniqueStudentIdentifierDocument_visa},
    {"blue", nullptr, nullptr, nullptr, 0, &item::UniqueStudentIdentifierMedicareColour_blue},
    {"green", nullptr, nullptr, nullptr, 0, &item::UniqueStudentIdentifierMedicareColour_green},
    {"yellow", nullptr, nullptr, nullptr, 0, &item::UniqueStudentIdentifierMedicareColour_yellow},
    {"verified", "Must be verified", nullptr, nullptr, 0, &item::UniqueStudentIdentifierRequired_verified},
    {"exist", "Must exist", nullptr, nullptr, 0, &item::UniqueStudentIdentifierRequired_exist},
    {"no", "Not required", nullptr, nullptr, 0, &item::UniqueStudentIdentifierRequired_no},
    {"active", nullptr, nullptr, nullptr, 0, &item::UnitOfStudyEnrolmentIs_active},
    {"assessed", nullptr, nullptr, nullptr, 0, &item::UnitOfStudyEnrolmentIs_assessed},
    {"charged", "Commonwealth Assistance Notice sent", nullptr, nullptr, 0, &item::UnitOfStudyEnrolmentIs_charged},
    {"dueToEnd", "Due To End", nullptr, nullptr, 0, &item::UnitOfStudyEnrolmentIs_dueToEnd},
    {"dueToInvoice", "Due To Invoice", nullptr, nullptr, 0, &item::UnitOfStudyEnrolmentIs_dueToInvoice},
    {"dueToCharge", "Due to send Commonwealth Assistance Notice", nullptr, nullptr, 0, &item::UnitOfStudyEnrolmentIs_dueToCharge},
    {"enrolled", nullptr, nullptr, nullptr, 0, &item::UnitOfStudyEnrolmentIs_enrolled},
    {"invoiced", "Invoice Notice sent", nullptr, nullptr, 0, &item::UnitOfStudyEnrolmentIs_invoiced},
    {"assessed", nullptr, nullptr, nullptr, 0, &item::UnitOfStudyEnrolmentStatus_assessed},
    {"charged", "CAN sent", nullptr, nullptr, 0, &item::UnitOfStudyEnrolmentStatus_charged},
    {"didNotStart", "Did Not Start", nullptr, nullptr, 0, &item::UnitOfStudyEnrolmentStatus_didNotStart},
    {"enrolled", nullptr, nullptr, nullptr, 0, &item::UnitOfStudyEnrolmentStatus_enrolled},
    {"invoiced", "Invoice sent", nullptr, nullptr, 0, &item::UnitOfStudyEnrolmentStatus_invoiced},
    {"creditTransfer", "Credit Transfer", nullptr, nullptr, 0, &item::UnitOfStudyMark_creditTransfer},
    {"failed", nullptr, nullptr, nullptr, 0, &item::UnitOfStudyMark_failed},
    {"successful", nullptr, nullptr, nullptr, 0, &item::UnitOfStudyMark_successful},
    {"withdrawn", nullptr, nullptr, nullptr, 0, &item::UnitOfStudyMark_withdrawn},
    {"browse", nullptr, nullptr, nullptr, 0, &item::UserType_browse},
    {"normal", nullptr, nullptr, nullptr, 0, &item::UserType_normal},
    {"new", nullptr, nullptr, nullptr, 0, &item::VictorianStudentNumberIs_new},
    {"supplied", nullptr, nullptr, nullptr, 0, &item::VictorianStudentNumberIs_supplied},
    {"unknown", nullptr, nullptr, nullptr, 0, &item::VictorianStudentNumberIs_unknown},
    {"release61", nullptr, nullptr, nullptr, 1, &item::AvetmissRelease_release61},
    {"release70", nullptr, nullptr, nullptr, 2, &item::AvetmissRelease_release70},
    {"release80", nullptr, nullptr, nullptr, 3, &item::AvetmissRelease_release80},
    {"newSouthWales", nullptr, nullptr, nullptr, 1, &item::AvetmissState_newSouthWales},
    {"victoria", nullptr, nullptr, nullptr, 2, &item::AvetmissState_victoria},
    {"queensland", nullptr, nullptr, nullptr, 3, &item::AvetmissState_queensland},
    {"southAustralia", nullptr, nullptr, nullptr, 4, &item::AvetmissState_southAustralia},
    {"westernAustralia", nullptr, nullptr, nullptr, 5, &item::AvetmissState_westernAustralia},
    {"tasmania", nullptr, nullptr, nullptr, 6, &item::AvetmissState_tasmania},
    {"northernTerritory", nullptr, nullptr, nullptr, 7, &item::AvetmissState_northernTerritory},
    {"australianCapitalTerritory", nullptr, nullptr, nullptr, 8, &item::AvetmissState_australianCapitalTerritory},
    {"ncver", nullptr, nullptr, nullptr, 9, &item::AvetmissState_ncver},
    {"newSouthWales", nullptr, nullptr, nullptr, 1, &item::AvetmissSystem_newSouthWales},
    {"victoria", nullptr, nullptr, nullptr, 2, &item::AvetmissSystem_victoria},
    {"queensland", nullptr, nullptr, nullptr, 3, &item::AvetmissSystem_queensland},
    {"southAustralia", nullptr, nullptr, nullptr, 4, &item::AvetmissSystem_southAustralia},
    {"westernAustralia", nullptr, nullptr, nullptr, 5, &item::AvetmissSystem_westernAustralia},
    {"tasmania", nullptr, nullptr, nullptr, 6, &item::AvetmissSystem_tasmania},
    {"northernTerritory", nullptr, nullptr, nullptr, 7, &item::AvetmissSystem_northernTerritory},
    {"australianCapitalTerritory", nullptr, nullptr, nullptr, 8, &item::AvetmissSystem_australianCapitalTerritory},
    {"NCVER", nullptr, nullptr, nullptr, 9, &item::AvetmissSystem_NCVER},
    {"APL", nullptr, nullptr, nullptr, 10, &item::AvetmissSystem_APL},
    {"CSQ", nullptr, nullptr, nullptr, 11, &item::AvetmissSystem_CSQ},
    {"RAPT", nullptr, nullptr, nullptr, 12, &item::AvetmissSystem_RAPT},
    {"BERT", nullptr, nullptr, nullptr, 13, &item::AvetmissSystem_BERT},
    {"eReporting", nullptr, nullptr, nullptr, 14, &item::AvetmissSystem_eReporting},
    {"newSouthWales", nullptr, nullptr, nullptr, 1, &item::State_newSouthWales},
    {"victoria", nullptr, nullptr, nullptr, 2, &item::State_victoria},
    {"queensland", nullptr, nullptr, nullptr, 3, &item::State_queensland},
    {"southAustralia", nullptr, nullptr, nullptr, 4, &item::State_southAustralia},
    {"westernAustralia", nullptr, nullptr, nullptr, 5, &item::State_westernAustralia},
    {"tasmania", nullptr, nullptr, nullptr, 6, &item::State_tasmania},
    {"northernTerritory", nullptr, nullptr, nullptr, 7, &item::State_northernTerritory},
    {"australianCapitalTerritory", nullptr, nullptr, nullptr, 8, &item::State_australianCapitalTerritory},
    {"other", nullptr, nullptr, nullptr, 9, &item::State_other},
    {"overseas", nullptr, nullptr, nullptr, 99, &item::State_overseas},
};
const int itemCount = 333;

const ChoiceRow choices[] = {
    {"AttendedType", false, true, 0, nullptr, false, 0, 3, &AttendedType_},
    {"AvetmissErrorType", false, false, 0, "AVETMISS Export Error Type", false, 3, 7, &AvetmissErrorType_},
    {"AvetmissRelease", false, false, 0, nullptr, true, 297, 3, &AvetmissRelease_},
    {"AvetmissSetupAsOf", false, true, 0, "{AvetmissSetup} Include", false, 10, 5, &AvetmissSetupAsOf_},
    {"AvetmissSetupInclude", false, true, 0, "{AvetmissSetup} Include", false, 15, 3, &AvetmissSetupInclude_},
    {"AvetmissState", false, false, 0, nullptr, true, 300, 9, &AvetmissState_},
    {"AvetmissSystem", false, false, 0, nullptr, true, 309, 14, &AvetmissSystem_},
    {"CompetencyCompletionState", false, true, 0, nullptr, false, 18, 3, &CompetencyCompletionState_},
    {"CompletionType", false, false, 0, nullptr, false, 21, 9, &CompletionType_},
    {"CourseCountAs", true, false, 0, nullptr, false, 30, 3, &CourseCountAs_},
    {"CourseReportAs", true, false, 0, nullptr, false, 33, 4, &CourseReportAs_},
    {"CourseTemplateBehaviour", true, false, 0, nullptr, false, 37, 4, &CourseTemplateBehaviour_},
    {"DatesType", true, true, 0, nullptr, false, 41, 5, &DatesType_},
    {"DueType", true, false, 0, nullptr, false, 46, 4, &DueType_},
    {"EnrolmentIs", false, true, 0, nullptr, false, 50, 16, &EnrolmentIs_},
    {"EnrolmentStatus", false, false, 0, nullptr, false, 66, 8, &EnrolmentStatus_},
    {"Entry", false, false, 0, nullptr, false, 74, 39, &Entry_},
    {"EventTemplateModules", false, false, 0, nullptr, false, 113, 4, &EventTemplateModules_},
    {"EventType", false, false, 0, nullptr, false, 117, 41, &EventType_},
    {"Feature", false, false, 0, nullptr, false, 158, 1, &Feature_},
    {"FeeMethod", false, false, 0, nullptr, false, 159, 5, &FeeMethod_},
    {"FeeModuleType", false, false, 0, nullptr, false, 164, 3, &FeeModuleType_},
    {"FundingTypeRuleType", false, false, 0, nullptr, false, 167, 2, &FundingTypeRuleType_},
    {"Gender", false, false, 1, nullptr, false, 169, 4, &Gender_},
    {"MarkType", false, false, 0, nullptr, false, 173, 3, &MarkType_},
    {"ModuleCountAs", true, false, 0, nullptr, false, 176, 3, &ModuleCountAs_},
    {"ModuleEnrolmentIs", false, true, 0, nullptr, false, 179, 13, &ModuleEnrolmentIs_},
    {"ModuleEnrolmentStatus", false, false, 0, nullptr, false, 192, 6, &ModuleEnrolmentStatus_},
    {"ModuleEventType", false, false, 0, nullptr, false, 198, 5, &ModuleEventType_},
    {"ModuleReportAs", true, false, 0, nullptr, false, 203, 3, &ModuleReportAs_},
    {"Permission", false, false, 0, nullptr, false, 206, 3, &Permission_},
    {"PlacementIs", false, true, 0, nullptr, false, 209, 3, &PlacementIs_},
    {"PreEnrolmentStatus", false, false, 0, nullptr, false, 212, 3, &PreEnrolmentStatus_},
    {"PreEventType", false, false, 0, nullptr, false, 215, 5, &PreEventType_},
    {"Process", false, false, 0, nullptr, false, 220, 5, &Process_},
    {"ProposedType", false, false, 0, nullptr, false, 225, 4, &ProposedType_},
    {"QueenslandEmploymentSurveyQuestion1", true, false, 0, "Which best describes your motivation for undertaking your training", false, 229, 4, &QueenslandEmploymentSurveyQuestion1_},
    {"QueenslandEmploymentSurveyQuestion2", true, false, 0, "Which best describes your assessment of the quality of your training", false, 233, 4, &QueenslandEmploymentSurveyQuestion2_},
    {"QueenslandEmploymentSurveyQuestion3", true, false, 0, "Did you complete your training", false, 237, 5, &QueenslandEmploymentSurveyQuestion3_},
    {"QueenslandEmploymentSurveyQuestion4", true, false, 0, "Which best describes the impact of your training on your current employment or further study status", false, 242, 6, &QueenslandEmploymentSurveyQuestion4_},
    {"RepeatType", true, false, 0, nullptr, false, 248, 4, &RepeatType_},
    {"ReportType", false, false, 0, nullptr, false, 252, 3, &ReportType_},
    {"ScheduleType", true, false, 0, nullptr, false, 255, 4, &ScheduleType_},
    {"State", false, false, 0, nullptr, true, 323, 10, &State_},
    {"StudentContributionFeeMethod", false, true, 0, nullptr, false, 259, 5, &StudentContributionFeeMethod_},
    {"UniqueStudentIdentifierDocument", false, true, 0, nullptr, false, 264, 5, &UniqueStudentIdentifierDocument_},
    {"UniqueStudentIdentifierMedicareColour", false, true, 0, nullptr, false, 269, 3, &UniqueStudentIdentifierMedicareColour_},
    {"UniqueStudentIdentifierRequired", false, true, 0, nullptr, false, 272, 3, &UniqueStudentIdentifierRequired_},
    {"UnitOfStudyEnrolmentIs", false, true, 0, nullptr, false, 275, 8, &UnitOfStudyEnrolmentIs_},
    {"UnitOfStudyEnrolmentStatus", false, false, 0, nullptr, false, 283, 5, &UnitOfStudyEnrolmentStatus_},
    {"UnitOfStudyMark", false, false, 0, nullptr, false, 288, 4, &UnitOfStudyMark_},
    {"UserType", false, false, 0, nullptr, false, 292, 2, &UserType_},
    {"VictorianStudentNumberIs", false, false, 0, nullptr, false, 294, 3, &VictorianStudentNumberIs_},
};
const int choiceCount = 53;

const ClassificationRow classifications[] = {
    {"Anzsco", 6, &Anzsco_},
    {"Anzsic2", 2, &Anzsic2_},
    {"Attendance", 1, &Attendance_},
    {"Citizenship", 1, &Citizenship_},
    {"CommencingCourse", 1, &CommencingCourse_},
    {"ConcessionType", 1, &ConcessionType_},
    {"Country", 4, &Country_},
    {"DeliveryMode", 2, &DeliveryMode_},
    {"DeliveryMode7", 2, &DeliveryMode7_},
    {"DeliveryModeCombination", 3, &DeliveryModeCombination_},
    {"DeliveryModeNational", 2, &DeliveryModeNational_},
    {"DeliveryModePredominant", 1, &DeliveryModePredominant_},
    {"Disability", 2, &Disability_},
    {"EligibilityExemption", 1, &EligibilityExemption_},
    {"EmploymentStatus", 2, &EmploymentStatus_},
    {"EnrolmentCategory", 1, &EnrolmentCategory_},
    {"FieldOfEducation4", 4, &FieldOfEducation4_},
    {"FieldOfEducation6", 6, &FieldOfEducation6_},
    {"FundingSource", 3, &FundingSource_},
    {"FundingSourceNational", 2, &FundingSourceNational_},
    {"Gender", 1, &GenderCode_},
    {"HELPModeOfAttendance", 1, &HELPModeOfAttendance_},
    {"HighestSchoolLevelCompleted", 2, &HighestSchoolLevelCompleted_},
    {"IndigenousStatus", 1, &IndigenousStatus_},
    {"Language", 4, &Language_},
    {"LevelOfEducation", 3, &LevelOfEducation_},
    {"ModuleType", 1, &ModuleType_},
    {"Outcome", 2, &Outcome_},
    {"OutcomeNational", 2, &OutcomeNational_},
    {"PriorEducation", 3, &PriorEducation_},
    {"PriorEducationRecognition", 1, &PriorEducationRecognition_},
    {"ProficiencyInSpokenEnglish", 1, &ProficiencyInSpokenEnglish_},
    {"RAPTDeliveryMode", 1, &RAPTDeliveryMode_},
    {"RAPTDeliveryStrategy", 2, &RAPTDeliveryStrategy_},
    {"Recognition", 2, &Recognition_},
    {"SchoolType", 2, &SchoolType_},
    {"SpecificFunding", 2, &SpecificFunding_},
    {"StudyReason", 2, &StudyReason_},
    {"SurveyContactStatus", 1, &SurveyContactStatus_},
    {"TrainingOrganisationType", 2, &TrainingOrganisationType_},
    {"TrainingPlanDeveloped", 1, &TrainingPlanDeveloped_},
    {"TrainingType", 1, &TrainingType_},
    {"VetFeeHelp", 1, &VetFeeHelp_},
    {"VicEnrolmentStatus", 2, &VicEnrolmentStatus_},
    {"VicIndustryOfEmployment", 1, &VicIndustryOfEmployment_},
    {"VicOccupation", 1, &VicOccupation_},
    {"WaOutcome", 3, &WaOutcome_},
    {"YesNoNotSpecified", 1, &YesNoNotSpecified_},
};
const int classificationCount = 48;

const ColumnRow columns[] = {
    {"event", KindRefer, FlagImmutable, &column::AcademicTranscript_event, &table::Event, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Event}", "{Event}", "Event"},
    {"number", KindIdentifier, 0, &column::AcademicTranscript_number, nullptr, nullptr, 20, "0000", 4, false, 0, 0, true, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Transcript #", "Transcript #", "Number"},
    {"brand", KindRefer, FlagNull, &column::AcademicTranscriptRule_brand, &table::Brand, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, "Any", nullptr, nullptr, nullptr, nullptr, "{Brand}", "{Brand}", "Brand"},
    {"course", KindRefer, FlagNull, &column::AcademicTranscriptRule_course, &table::Course, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Course}", "{Course}", "Course"},
    {"isApprenticeship", KindBoolean, FlagNull, &column::AcademicTranscriptRule_isApprenticeship, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Yes", "No", "Either", nullptr, nullptr, nullptr, nullptr, "Traineeship/Apprenticeship?", "Apprentice?", "Apprenticeship?"},
    {"isDisclosed", KindBoolean, FlagNull, &column::AcademicTranscriptRule_isDisclosed, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Yes", "No", "Either", nullptr, nullptr, nullptr, nullptr, "Funding Disclosed?", "Disclosed?", "Disclosed?"},
    {"report", KindRefer, 0, &column::AcademicTranscriptRule_report, &table::Report, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Report}", "{Report}", "Report"},
    {"report2", KindRefer, FlagNull, &column::AcademicTranscriptRule_report2, &table::Report, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"report3", KindRefer, FlagNull, &column::AcademicTranscriptRule_report3, &table::Report, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"reportTo", KindRefer, FlagNull, &column::AcademicTranscriptRule_reportTo, &table::ReportTo, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{ReportTo}", "{ReportTo}", "Report To"},
    {"event", KindRefer, FlagImmutable, &column::AdministrationPayment_event, &table::Event, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Event}", "{Event}", "Event"},
    {"address", KindAddress, 0, &column::Agent_address, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, "", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"address1", KindPart, 0, &column::Agent_address1},
    {"address2", KindPart, 0, &column::Agent_address2},
    {"suburb", KindPart, 0, &column::Agent_suburb},
    {"state", KindPart, 0, &column::Agent_state},
    {"postcode", KindPart, 0, &column::Agent_postcode},
    {"country", KindPart, 0, &column::Agent_country},
    {"commission", KindString, FlagNull, &column::Agent_commission, nullptr, &framework::frameworkType::string, 100, "Arbitary description of commission arrangements", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"email", KindEmail, FlagNull, &column::Agent_email, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"group", KindRefer, FlagNull, &column::Agent_group, &table::AgentGroup, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"mailingAddress", KindAddress, 0, &column::Agent_mailingAddress, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, "mailing", "Mailing", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"mailingAddress1", KindPart, 0, &column::Agent_mailingAddress1},
    {"mailingAddress2", KindPart, 0, &column::Agent_mailingAddress2},
    {"mailingSuburb", KindPart, 0, &column::Agent_mailingSuburb},
    {"mailingState", KindPart, 0, &column::Agent_mailingState},
    {"mailingPostcode", KindPart, 0, &column::Agent_mailingPostcode},
    {"mailingCountry", KindPart, 0, &column::Agent_mailingCountry},
    {"mailingAsAbove", KindBoolean, FlagMemory, &column::Agent_mailingAsAbove, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "As Above?", "As Above?", nullptr},
    {"name", KindString, 0, &column::Agent_name, nullptr, &framework::frameworkType::string, 100, "Tessaveron Agent", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"overseasAddress", KindAddress, 0, &column::Agent_overseasAddress, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, "overseas", "Overseas", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"overseasAddress1", KindPart, FlagNull, &column::Agent_overseasAddress1},
    {"overseasAddress2", KindPart, 0, &column::Agent_overseasAddress2},
    {"overseasSuburb", KindPart, 0, &column::Agent_overseasSuburb},
    {"overseasState", KindPart, 0, &column::Agent_overseasState},
    {"overseasPostcode", KindPart, 0, &column::Agent_overseasPostcode},
    {"overseasCountry", KindPart, 0, &column::Agent_overseasCountry},
    {"phone", KindPhone, FlagNull, &column::Agent_phone, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindAlias, 0, &column::Agent_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"name", KindString, 0, &column::AgentGroup_name, nullptr, &framework::frameworkType::string, 100, "Tessaveron Agent Group", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindAlias, 0, &column::AgentGroup_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"address", KindAddress, 0, &column::ApprenticeshipCentre_address, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, "", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"address1", KindPart, FlagNull, &column::ApprenticeshipCentre_address1},
    {"address2", KindPart, 0, &column::ApprenticeshipCentre_address2},
    {"suburb", KindPart, 0, &column::ApprenticeshipCentre_suburb},
    {"state", KindPart, 0, &column::ApprenticeshipCentre_state},
    {"postcode", KindPart, 0, &column::ApprenticeshipCentre_postcode},
    {"country", KindPart, 0, &column::ApprenticeshipCentre_country},
    {"email", KindEmail, FlagNull, &column::ApprenticeshipCentre_email, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"facsimile", KindPhone, FlagNull, &column::ApprenticeshipCentre_facsimile, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"mailingAddress", KindAddress, 0, &column::ApprenticeshipCentre_mailingAddress, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, "mailing", "Mailing", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"mailingAddress1", KindPart, FlagNull, &column::ApprenticeshipCentre_mailingAddress1},
    {"mailingAddress2", KindPart, 0, &column::ApprenticeshipCentre_mailingAddress2},
    {"mailingSuburb", KindPart, 0, &column::ApprenticeshipCentre_mailingSuburb},
    {"mailingState", KindPart, 0, &column::ApprenticeshipCentre_mailingState},
    {"mailingPostcode", KindPart, 0, &column::ApprenticeshipCentre_mailingPostcode},
    {"mailingCountry", KindPart, 0, &column::ApprenticeshipCentre_mailingCountry},
    {"mailingAsAbove", KindBoolean, FlagMemory, &column::ApprenticeshipCentre_mailingAsAbove, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "As Above?", "As Above?", nullptr},
    {"name", KindString, 0, &column::ApprenticeshipCentre_name, nullptr, &framework::frameworkType::string, 100, "Jobs Plus Apprenticeships Services", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"phone", KindPhone, FlagNull, &column::ApprenticeshipCentre_phone, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindAlias, 0, &column::ApprenticeshipCentre_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"name", KindString, 0, &column::ArchiveBox_name, nullptr, &framework::frameworkType::string, 100, "Dangerous Goods in Storage", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"number", KindIdentifier, 0, &column::ArchiveBox_number, nullptr, nullptr, 12, "Box 025", 8, false, 0, 0, true, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindContent, 0, &column::ArchiveBox_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"key", KindString, 0, &column::AssessmentMethod_key, nullptr, &framework::frameworkType::string, 20, "A,B,C", 1, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"name", KindString, 0, &column::AssessmentMethod_name, nullptr, &framework::frameworkType::string, 100, "Electives", 4, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindAlias, 0, &column::AssessmentMethod_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"data", KindBinary, 0, &column::Locadex_data, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"updated", KindTime, 0, &column::Locadex_updated, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"exported", KindTime, 0, &column::Avetmiss_exported, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"isDraft", KindBoolean, 0, &column::Avetmiss_isDraft, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"release", KindChoice, 0, &column::Avetmiss_release, &AvetmissRelease_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"reportTo", KindRefer, 0, &column::Avetmiss_reportTo, &table::ReportTo, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{ReportTo}", "{ReportTo}", "Report To"},
    {"system", KindChoice, 0, &column::Avetmiss_system, &AvetmissSystem_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"year", KindNumber, 0, &column::Avetmiss_year, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"zip", KindBinary, FlagNull, &column::Avetmiss_zip, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"zipSize", KindNumber, 0, &column::Avetmiss_zipSize, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"avetmiss", KindRefer, 0, &column::AvetmissEnrolment_avetmiss, &table::Avetmiss, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Avetmiss}", "{Avetmiss}", "Avetmiss Export"},
    {"enrolment", KindRefer, 0, &column::AvetmissEnrolment_enrolment, &table::Enrolment, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Enrolment}", "{Enrolment}", "Enrolment"},
    {"avetmiss", KindRefer, 0, &column::AvetmissError_avetmiss, &table::Avetmiss, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Avetmiss}", "{Avetmiss}", "Avetmiss Export"},
    {"course", KindRefer, FlagNull, &column::AvetmissError_course, &table::Course, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Course}", "{Course}", "Course"},
    {"deliveryLocation", KindRefer, FlagNull, &column::AvetmissError_deliveryLocation, &table::DeliveryLocation, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{DeliveryLocation}", "{DeliveryLocation}", "Delivery Location"},
    {"enrolment", KindRefer, FlagNull, &column::AvetmissError_enrolment, &table::Enrolment, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Enrolment}", "{Enrolment}", "Enrolment"},
    {"message", KindString, 0, &column::AvetmissError_message, nullptr, &framework::frameworkType::string, 200, "Contact name cannot be empty", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"module", KindRefer, FlagNull, &column::AvetmissError_module, &table::Module, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Module}", "{Module}", "Module"},
    {"moduleEnrolment", KindRefer, FlagNull, &column::AvetmissError_moduleEnrolment, &table::ModuleEnrolment, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{ModuleEnrolment}", "{ModuleEnrolment}", "Module Enrolment"},
    {"student", KindRefer, FlagNull, &column::AvetmissError_student, &table::Student, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Student}", "{Student}", "Student"},
    {"type", KindChoice, 0, &column::AvetmissError_type, &AvetmissErrorType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"avetmiss", KindRefer, 0, &column::AvetmissFunding_avetmiss, &table::Avetmiss, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Avetmiss}", "{Avetmiss}", "Avetmiss Export"},
    {"type", KindRefer, 0, &column::AvetmissFunding_type, &table::FundingType, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"asOf", KindChoice, 0, &column::AvetmissSetup_asOf, &AvetmissSetupAsOf_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"eReportingRelease7", KindBoolean, 0, &column::AvetmissSetup_eReportingRelease7, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "2017 completions in AVETMISS release 7.0", "Continuing enrolments in AVETMISS release 8.0", "", nullptr, nullptr, nullptr, nullptr, "Release", "Release", nullptr},
    {"enrolmentDateOrPayment", KindBoolean, 0, &column::AvetmissSetup_enrolmentDateOrPayment, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Vanto's Enrolment Date", "Receive Payment events", "", nullptr, nullptr, nullptr, nullptr, "Source", "Source", nullptr},
    {"extendProposedByMonths", KindNumber, 0, &column::AvetmissSetup_extendProposedByMonths, nullptr, nullptr, 1, "9", 0, true, 0, 9, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Proposed", "Proposed", nullptr},
    {"forceRelease", KindBoolean, 0, &column::AvetmissSetup_forceRelease, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Force Release 7.0", "Use Release as appropriate to Year", "", nullptr, nullptr, nullptr, nullptr, "Force Release?", "Force Release?", nullptr},
    {"include", KindChoice, 0, &column::AvetmissSetup_include, &AvetmissSetupInclude_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"industryOfEmploymentDefault", KindClassification, FlagNull, &column::AvetmissSetup_industryOfEmploymentDefault, &VicIndustryOfEmployment_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Default", "Default", nullptr},
    {"industryOfEmploymentError", KindBoolean, 0, &column::AvetmissSetup_industryOfEmploymentError, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Raise an error if not supplied", "Export with a default", "", nullptr, nullptr, nullptr, nullptr, "Error", "Error", nullptr},
    {"invoiceError", KindBoolean, 0, &column::AvetmissSetup_invoiceError, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Raise an error if not supplied", "Export with a default of zero", "", nullptr, nullptr, nullptr, nullptr, "Error", "Error", nullptr},
    {"invoiceMultipleError", KindBoolean, 0, &column::AvetmissSetup_invoiceMultipleError, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Raise an error if more than one Invoice found", "Tally up fees from multiple Invoices", "", nullptr, nullptr, nullptr, nullptr, "Multiple", "Multiple", nullptr},
    {"isClaim", KindBoolean, 0, &column::AvetmissSetup_isClaim, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"occupationDefault", KindClassification, FlagNull, &column::AvetmissSetup_occupationDefault, &VicOccupation_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Default", "Default", nullptr},
    {"occupationError", KindBoolean, 0, &column::AvetmissSetup_occupationError, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Raise an error if not supplied", "Export with a default", "", nullptr, nullptr, nullptr, nullptr, "Error", "Error", nullptr},
    {"recognitionDefault", KindClassification, FlagNull, &column::AvetmissSetup_recognitionDefault, &PriorEducationRecognition_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Default", "Default", nullptr},
    {"recognitionError", KindBoolean, 0, &column::AvetmissSetup_recognitionError, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Raise an error if not supplied", "Export with a default", "", nullptr, nullptr, nullptr, nullptr, "Error", "Error", nullptr},
    {"reportTo", KindRefer, 0, &column::AvetmissSetup_reportTo, &table::ReportTo, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{ReportTo}", "{ReportTo}", "Report To"},
    {"studentContributionFeeDelayDays", KindNumber, 0, &column::AvetmissSetup_studentContributionFeeDelayDays, nullptr, nullptr, 2, "99", 0, true, 0, 99, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Charged after", "Charged after", nullptr},
    {"studentContributionFeeError", KindBoolean, 0, &column::AvetmissSetup_studentContributionFeeError, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Raise an error if not supplied", "Export with a default of zero", "", nullptr, nullptr, nullptr, nullptr, "Error", "Error", nullptr},
    {"kadastraError", KindBoolean, 0, &column::AvetmissSetup_kadastraError, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Raise an error if differences are found", "Allow differences", "", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"tuitionFeeRateDelayDays", KindNumber, 0, &column::AvetmissSetup_tuitionFeeRateDelayDays, nullptr, nullptr, 2, "99", 0, true, 0, 99, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Charged after", "Charged after", nullptr},
    {"tuitionFeeRateError", KindBoolean, 0, &column::AvetmissSetup_tuitionFeeRateError, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Raise an error if not supplied", "Export with a default of zero", "", nullptr, nullptr, nullptr, nullptr, "Error", "Error", nullptr},
    {"unmarkedDays", KindNumber, 0, &column::AvetmissSetup_unmarkedDays, nullptr, nullptr, 2, "90", 0, true, 0, 90, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Unmarked", "Unmarked", nullptr},
    {"usiDays", KindNumber, 0, &column::AvetmissSetup_usiDays, nullptr, nullptr, 2, "90", 0, true, 0, 90, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{UniqueStudentIdentifier}", "{UniqueStudentIdentifier}", "USI"},
    {"year", KindNumber, 0, &column::AvetmissSetup_year, nullptr, nullptr, 4, "2020", 0, true, 2000, 2020, false, true, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"name", KindString, 0, &column::Brand_name, nullptr, &framework::frameworkType::string, 100, "Tessaveron Training Pty Ltd", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindAlias, 0, &column::Brand_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"comment", KindMemo, FlagNull, &column::BulkEvent_comment, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"createdBy", KindRefer, FlagNull, &column::BulkEvent_createdBy, &table::User, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"date", KindDate, 0, &column::BulkEvent_date, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"intake", KindRefer, FlagNull, &column::BulkEvent_intake, &table::Intake, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Intake}", "{Intake}", "Intake"},
    {"intakeGroup", KindRefer, FlagNull, &column::BulkEvent_intakeGroup, &table::IntakeGroup, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{IntakeGroup}", "{IntakeGroup}", "Intake Group"},
    {"modifiedBy", KindRefer, FlagNull, &column::BulkEvent_modifiedBy, &table::User, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"moduleType", KindChoice, 0, &column::BulkEvent_moduleType, &ModuleEventType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"proposedEndCount", KindNumber, FlagNull, &column::BulkEvent_proposedEndCount, nullptr, nullptr, 2, "99", 0, true, 1, 99, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"proposedEndDate", KindDate, FlagNull, &column::BulkEvent_proposedEndDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"proposedEndType", KindChoice, FlagNull, &column::BulkEvent_proposedEndType, &ProposedType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"subject", KindString, 0, &column::BulkEvent_subject, nullptr, &framework::frameworkType::string, 100, "Shirley", 5, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"trainer", KindRefer, FlagNull, &column::BulkEvent_trainer, &table::Trainer, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Trainer}", "{Trainer}", "Trainer"},
    {"type", KindChoice, FlagImmutable, &column::BulkEvent_type, &EventType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"mark", KindRefer, FlagNull, &column::BulkEventBulk_mark, &table::Mark, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, "No Assessment", nullptr, nullptr, nullptr, nullptr, "{Mark}", "{Mark}", "Mark"},
    {"chessn", KindString, 0, &column::CHESSN_chessn, nullptr, &framework::frameworkType::CHESSN, 10, "0000000000", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "CHESSN", "CHESSN", nullptr},
    {"student", KindRefer, FlagImmutable, &column::CHESSN_student, &table::Student, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Student}", "{Student}", "Student"},
    {"summary", KindAlias, 0, &column::CHESSN_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"formal", KindBoolean, 0, &column::CancellationReason_formal, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Cancelled formally", "Discontinued - no formal cancellation", "", nullptr, nullptr, nullptr, nullptr, "Formal?", "Formal?", nullptr},
    {"name", KindString, 0, &column::CancellationReason_name, nullptr, &framework::frameworkType::string, 100, "VicRoads", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindAlias, 0, &column::CancellationReason_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"event", KindRefer, FlagImmutable, &column::Certificate_event, &table::Event, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Event}", "{Event}", "Event"},
    {"number", KindIdentifier, 0, &column::Certificate_number, nullptr, nullptr, 20, "0000", 4, false, 0, 0, true, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Certificate #", "Certificate #", "Number"},
    {"brand", KindRefer, FlagNull, &column::CertificateRule_brand, &table::Brand, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, "Any", nullptr, nullptr, nullptr, nullptr, "{Brand}", "{Brand}", "Brand"},
    {"course", KindRefer, FlagNull, &column::CertificateRule_course, &table::Course, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Course}", "{Course}", "Course"},
    {"isApprenticeship", KindBoolean, FlagNull, &column::CertificateRule_isApprenticeship, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Yes", "No", "Either", nullptr, nullptr, nullptr, nullptr, "Traineeship/Apprenticeship?", "Apprentice?", "Apprenticeship?"},
    {"isDisclosed", KindBoolean, FlagNull, &column::CertificateRule_isDisclosed, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Yes", "No", "Either", nullptr, nullptr, nullptr, nullptr, "Funding Disclosed?", "Disclosed?", "Disclosed?"},
    {"report", KindRefer, 0, &column::CertificateRule_report, &table::Report, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Report}", "{Report}", "Report"},
    {"report2", KindRefer, FlagNull, &column::CertificateRule_report2, &table::Report, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"report3", KindRefer, FlagNull, &column::CertificateRule_report3, &table::Report, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"reportTo", KindRefer, FlagNull, &column::CertificateRule_reportTo, &table::ReportTo, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{ReportTo}", "{ReportTo}", "Report To"},
    {"createdBy", KindRefer, FlagNull, &column::Contact_createdBy, &table::User, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"email", KindEmail, FlagNull, &column::Contact_email, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"employer", KindRefer, 0, &column::Contact_employer, &table::Employer, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Employer}", "{Employer}", "Employer"},
    {"facsimile", KindPhone, FlagNull, &column::Contact_facsimile, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"mobile", KindPhone, FlagNull, &column::Contact_mobile, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"modifiedBy", KindRefer, FlagNull, &column::Contact_modifiedBy, &table::User, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"person", KindRefer, FlagImmutable, &column::Contact_person, &table::Person, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 4, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Person}", "{Person}", "Person"},
    {"phone", KindPhone, FlagNull, &column::Contact_phone, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"position", KindString, FlagNull, &column::Contact_position, nullptr, &framework::frameworkType::string, 100, "Supervisor", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindAlias, 0, &column::Contact_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"anzsco", KindClassification, 0, &column::Course_anzsco, &Anzsco_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"basedOn", KindRefer, FlagNull, &column::Course_basedOn, &table::Course, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"countAs", KindChoice, 0, &column::Course_countAs, &CourseCountAs_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"defaultUniqueSupervisedHours", KindNumber, FlagNull, &column::Course_defaultUniqueSupervisedHours, nullptr, nullptr, 5, "99999", 0, true, 0, 99999, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"fieldOfEducation", KindClassification, 0, &column::Course_fieldOfEducation, &FieldOfEducation4_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Field of Education", "Field of Education", nullptr},
    {"identifier", KindIdentifier, 0, &column::Course_identifier, nullptr, nullptr, 16, "SIR40207", 8, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Code", "Code", nullptr},
    {"industry", KindRefer, FlagNull, &column::Course_industry, &table::Industry, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Industry}", "{Industry}", "Industry"},
    {"isVet", KindBoolean, 0, &column::Course_isVet, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Is VET?", "Is VET?", nullptr},
    {"levelOfEducation", KindClassification, 0, &column::Course_levelOfEducation, &LevelOfEducation_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Level of Education", "Level of Education", nullptr},
    {"name", KindString, 0, &column::Course_name, nullptr, &framework::frameworkType::string, 110, "Certificate IV in Retail Management", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"nominalHours", KindNumber, 0, &column::Course_nominalHours, nullptr, nullptr, 4, "9999", 0, true, 0, 9999, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"package", KindRefer, FlagNull, &column::Course_package, &table::Package, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Package}", "{Package}", "Package"},
    {"recognition", KindClassification, 0, &column::Course_recognition, &Recognition_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"reportAs", KindChoice, 0, &column::Course_reportAs, &CourseReportAs_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"suggestedWords", KindMemo, FlagNull, &column::Course_suggestedWords, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindContent, 0, &column::Course_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"vetFeeHelp", KindBoolean, 0, &column::Course_vetFeeHelp, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Title.vetFeeHelp}?", "{Title.vetFeeHelp}?", "VET Student Loan?"},
    {"course", KindRefer, 0, &column::CourseFolder_course, &table::Course, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Course}", "{Course}", "Course"},
    {"name", KindString, 0, &column::CourseFolder_name, nullptr, &framework::frameworkType::string, 100, "Electives", 4, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"sequence", KindSequence, 0, &column::CourseFolder_sequence, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, "sequence", nullptr, nullptr, nullptr, nullptr},
    {"summary", KindAlias, 0, &column::CourseFolder_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"course", KindRefer, FlagImmutable, &column::CourseFolderHasModule_course, &table::Course, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Course}", "{Course}", "Course"},
    {"courseFolder", KindRefer, 0, &column::CourseFolderHasModule_courseFolder, &table::CourseFolder, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{CourseFolder}", "{CourseFolder}", "Course Folder"},
    {"module", KindRefer, 0, &column::CourseFolderHasModule_module, &table::Module, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Module}", "{Module}", "Module"},
    {"course", KindRefer, FlagImmutable, &column::CourseHasUnitOfStudy_course, &table::Course, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Course}", "{Course}", "Course"},
    {"unitOfStudy", KindRefer, 0, &column::CourseHasUnitOfStudy_unitOfStudy, &table::UnitOfStudy, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{UnitOfStudy}", "{UnitOfStudy}", "Unit Of Study"},
    {"course", KindRefer, FlagImmutable, &column::CoursePricing_course, &table::Course, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Course}", "{Course}", "Course"},
    {"creditTransferFeeMethod", KindChoice, FlagMemory, &column::CoursePricing_creditTransferFeeMethod, &FeeMethod_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"creditTransferFeeRate", KindMoney, FlagNull, &column::CoursePricing_creditTransferFeeRate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"creditTransferFeeTotal", KindMoney, FlagMemory | FlagNull, &column::CoursePricing_creditTransferFeeTotal, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"name", KindString, 0, &column::CoursePricing_name, nullptr, &framework::frameworkType::string, 100, "Default Pricing Name", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"resourceFeeMethod", KindChoice, 0, &column::CoursePricing_resourceFeeMethod, &FeeMethod_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"resourceFeeRate", KindMoney, FlagNull, &column::CoursePricing_resourceFeeRate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"resourceFeeTotal", KindMoney, FlagNull, &column::CoursePricing_resourceFeeTotal, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"rplFeeMethod", KindChoice, 0, &column::CoursePricing_rplFeeMethod, &FeeMethod_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"rplFeeRate", KindMoney, FlagNull, &column::CoursePricing_rplFeeRate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"rplFeeTotal", KindMoney, FlagNull, &column::CoursePricing_rplFeeTotal, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindAlias, 0, &column::CoursePricing_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"tuitionFeeMethod", KindChoice, 0, &column::CoursePricing_tuitionFeeMethod, &FeeMethod_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"tuitionFeeRate", KindMoney, FlagNull, &column::CoursePricing_tuitionFeeRate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"tuitionFeeTotal", KindMoney, FlagNull, &column::CoursePricing_tuitionFeeTotal, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"amount", KindMoney, 0, &column::CoursePricingOtherFee_amount, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"pricing", KindRefer, FlagImmutable, &column::CoursePricingOtherFee_pricing, &table::CoursePricing, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"type", KindRefer, FlagImmutable, &column::CoursePricingOtherFee_type, &table::OtherFee, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"course", KindRefer, 0, &column::CourseStudyMode_course, &table::Course, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Course}", "{Course}", "Course"},
    {"duration", KindString, FlagNull, &column::CourseStudyMode_duration, nullptr, &framework::frameworkType::string, 20, "40 weeks", 5, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"load", KindString, FlagNull, &column::CourseStudyMode_load, nullptr, &framework::frameworkType::string, 30, "23.75 hours per week", 5, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"name", KindAlias, 0, &column::CourseStudyMode_name, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"studyMode", KindRefer, 0, &column::CourseStudyMode_studyMode, &table::StudyMode, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{StudyMode}", "{StudyMode}", "Study Mode"},
    {"summary", KindAlias, 0, &column::CourseStudyMode_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"course", KindRefer, FlagImmutable, &column::CourseSupersede_course, &table::Course, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Course}", "{Course}", "Course"},
    {"supersedes", KindRefer, 0, &column::CourseSupersede_supersedes, &table::Course, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"assignTrainer", KindRefer, FlagNull, &column::CourseTemplate_assignTrainer, &table::Trainer, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"attendance", KindClassification, FlagNull, &column::CourseTemplate_attendance, &Attendance_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"behaviour", KindChoice, 0, &column::CourseTemplate_behaviour, &CourseTemplateBehaviour_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"course", KindRefer, FlagImmutable, &column::CourseTemplate_course, &table::Course, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Course}", "{Course}", "Course"},
    {"deliveryLocation", KindRefer, FlagNull, &column::CourseTemplate_deliveryLocation, &table::DeliveryLocation, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{DeliveryLocation}", "{DeliveryLocation}", "Delivery Location"},
    {"deliveryMethod", KindRefer, FlagNull, &column::CourseTemplate_deliveryMethod, &table::DeliveryMethod, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{DeliveryMethod}", "{DeliveryMethod}", "Delivery Method"},
    {"employer", KindRefer, FlagNull, &column::CourseTemplate_employer, &table::Employer, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Employer}", "{Employer}", "Employer"},
    {"enrolmentDate", KindDate, FlagNull, &column::CourseTemplate_enrolmentDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"funding", KindRefer, FlagNull, &column::CourseTemplate_funding, &table::FundingType, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"intake", KindRefer, FlagNull, &column::CourseTemplate_intake, &table::Intake, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Intake}", "{Intake}", "Intake"},
    {"mark", KindRefer, FlagNull, &column::CourseTemplate_mark, &table::Mark, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Mark}", "{Mark}", "Mark"},
    {"name", KindString, 0, &column::CourseTemplate_name, nullptr, &framework::frameworkType::string, 100, "Default Template Name", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"proposedCommencementDate", KindDate, FlagNull, &column::CourseTemplate_proposedCommencementDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"proposedCompletionDate", KindDate, FlagNull, &column::CourseTemplate_proposedCompletionDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"reportTo", KindRefer, FlagNull, &column::CourseTemplate_reportTo, &table::ReportTo, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{ReportTo}", "{ReportTo}", "Report To"},
    {"summary", KindAlias, 0, &column::CourseTemplate_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"uniqueSupervisedHours", KindNumber, FlagNull, &column::CourseTemplate_uniqueSupervisedHours, nullptr, nullptr, 5, "99999", 0, true, 0, 99999, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"assignTrainer", KindRefer, FlagNull, &column::CourseTemplateBulk_assignTrainer, &table::Trainer, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"assignTrainerChange", KindBoolean, 0, &column::CourseTemplateBulk_assignTrainerChange, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Change to", "Leave as is", "", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"proposedEndChange", KindBoolean, 0, &column::CourseTemplateBulk_proposedEndChange, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Change to", "Leave as is", "", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"proposedEndCount", KindNumber, FlagNull, &column::CourseTemplateBulk_proposedEndCount, nullptr, nullptr, 2, "99", 0, true, 1, 99, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"proposedEndDate", KindDate, FlagNull, &column::CourseTemplateBulk_proposedEndDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"proposedEndType", KindChoice, FlagNull, &column::CourseTemplateBulk_proposedEndType, &ProposedType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"proposedStartChange", KindBoolean, 0, &column::CourseTemplateBulk_proposedStartChange, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Change to", "Leave as is", "", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"proposedStartCount", KindNumber, FlagNull, &column::CourseTemplateBulk_proposedStartCount, nullptr, nullptr, 2, "99", 0, true, 0, 99, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"proposedStartDate", KindDate, FlagNull, &column::CourseTemplateBulk_proposedStartDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"proposedStartType", KindChoice, FlagNull, &column::CourseTemplateBulk_proposedStartType, &ProposedType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"assignTrainer", KindRefer, FlagNull, &column::CourseTemplateHasModule_assignTrainer, &table::Trainer, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"courseFolder", KindRefer, 0, &column::CourseTemplateHasModule_courseFolder, &table::CourseFolder, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{CourseFolder}", "{CourseFolder}", "Course Folder"},
    {"courseTemplate", KindRefer, FlagImmutable, &column::CourseTemplateHasModule_courseTemplate, &table::CourseTemplate, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{CourseTemplate}", "{CourseTemplate}", "Course Template"},
    {"module", KindRefer, 0, &column::CourseTemplateHasModule_module, &table::Module, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Module}", "{Module}", "Module"},
    {"proposedEndCount", KindNumber, FlagNull, &column::CourseTemplateHasModule_proposedEndCount, nullptr, nullptr, 2, "99", 0, true, 1, 99, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"proposedEndDate", KindDate, FlagNull, &column::CourseTemplateHasModule_proposedEndDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "End Date", nullptr},
    {"proposedEndType", KindChoice, FlagNull, &column::CourseTemplateHasModule_proposedEndType, &ProposedType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"proposedStartCount", KindNumber, FlagNull, &column::CourseTemplateHasModule_proposedStartCount, nullptr, nullptr, 2, "99", 0, true, 0, 99, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"proposedStartDate", KindDate, FlagNull, &column::CourseTemplateHasModule_proposedStartDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Start Date", nullptr},
    {"proposedStartType", KindChoice, FlagNull, &column::CourseTemplateHasModule_proposedStartType, &ProposedType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"scheduledHours", KindNumber, FlagNull, &column::CourseTemplateHasModule_scheduledHours, nullptr, nullptr, 4, "9999", 0, true, 0, 9999, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "SCH", nullptr},
    {"unitOfStudy", KindRefer, FlagNull, &column::CourseTemplateHasModule_unitOfStudy, &table::UnitOfStudy, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{UnitOfStudy}", "{UnitOfStudy}", "Unit Of Study"},
    {"censusDate", KindDate, FlagNull, &column::CourseTemplateHasUnitOfStudy_censusDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Census", nullptr},
    {"courseTemplate", KindRefer, FlagImmutable, &column::CourseTemplateHasUnitOfStudy_courseTemplate, &table::CourseTemplate, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{CourseTemplate}", "{CourseTemplate}", "Course Template"},
    {"proposedEndDate", KindDate, FlagNull, &column::CourseTemplateHasUnitOfStudy_proposedEndDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "End Date", nullptr},
    {"proposedStartDate", KindDate, FlagNull, &column::CourseTemplateHasUnitOfStudy_proposedStartDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Start Date", nullptr},
    {"unitOfStudy", KindRefer, 0, &column::CourseTemplateHasUnitOfStudy_unitOfStudy, &table::UnitOfStudy, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{UnitOfStudy}", "{UnitOfStudy}", "Unit Of Study"},
    {"add", KindChoice, 0, &column::DefaultEntryPermission_add, &Permission_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"drop", KindChoice, 0, &column::DefaultEntryPermission_drop, &Permission_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Delete", "Delete", nullptr},
    {"edit", KindChoice, 0, &column::DefaultEntryPermission_edit, &Permission_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"role", KindRefer, 0, &column::DefaultEntryPermission_role, &table::Role, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Role}", "{Role}", "Role"},
    {"sequence", KindSequence, 0, &column::DefaultEntryPermission_sequence, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, "sequence", nullptr, nullptr, nullptr, nullptr},
    {"view", KindChoice, 0, &column::DefaultEntryPermission_view, &Permission_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"add", KindChoice, 0, &column::DefaultEventPermission_add, &Permission_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"drop", KindChoice, 0, &column::DefaultEventPermission_drop, &Permission_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Delete", "Delete", nullptr},
    {"edit", KindChoice, 0, &column::DefaultEventPermission_edit, &Permission_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"role", KindRefer, 0, &column::DefaultEventPermission_role, &table::Role, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Role}", "{Role}", "Role"},
    {"sequence", KindSequence, 0, &column::DefaultEventPermission_sequence, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, "sequence", nullptr, nullptr, nullptr, nullptr},
    {"view", KindChoice, 0, &column::DefaultEventPermission_view, &Permission_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"execute", KindChoice, 0, &column::DefaultFeaturePermission_execute, &Permission_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"role", KindRefer, 0, &column::DefaultFeaturePermission_role, &table::Role, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Role}", "{Role}", "Role"},
    {"sequence", KindSequence, 0, &column::DefaultFeaturePermission_sequence, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, "sequence", nullptr, nullptr, nullptr, nullptr},
    {"execute", KindChoice, 0, &column::DefaultReportPermission_execute, &Permission_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"role", KindRefer, 0, &column::DefaultReportPermission_role, &table::Role, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Role}", "{Role}", "Role"},
    {"sequence", KindSequence, 0, &column::DefaultReportPermission_sequence, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, "sequence", nullptr, nullptr, nullptr, nullptr},
    {"address", KindAddress, 0, &column::DeliveryLocation_address, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, "", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"address1", KindPart, 0, &column::DeliveryLocation_address1},
    {"address2", KindPart, 0, &column::DeliveryLocation_address2},
    {"suburb", KindPart, 0, &column::DeliveryLocation_suburb},
    {"state", KindPart, 0, &column::DeliveryLocation_state},
    {"postcode", KindPart, 0, &column::DeliveryLocation_postcode},
    {"country", KindPart, 0, &column::DeliveryLocation_country},
    {"identifier", KindIdentifier, 0, &column::DeliveryLocation_identifier, nullptr, nullptr, 10, "123456", 3, false, 0, 0, true, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"name", KindString, 0, &column::DeliveryLocation_name, nullptr, &framework::frameworkType::string, 100, "Tessaveron Training Pty Ltd", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindContent, 0, &column::DeliveryLocation_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"deliveryLocation", KindRefer, 0, &column::DeliveryLocationIsEmployer_deliveryLocation, &table::DeliveryLocation, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{DeliveryLocation}", "{DeliveryLocation}", "Delivery Location"},
    {"employer", KindRefer, 0, &column::DeliveryLocationIsEmployer_employer, &table::Employer, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Employer}", "{Employer}", "Employer"},
    {"avetmiss7", KindClassification, 0, &column::DeliveryMethod_avetmiss7, &DeliveryMode7_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Delivery Mode", "Delivery Mode", nullptr},
    {"external", KindBoolean, 0, &column::DeliveryMethod_external, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"help", KindClassification, 0, &column::DeliveryMethod_help, &HELPModeOfAttendance_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Title.vetFeeHelp} Mode of Attendance", "Mode of Attendance", "VET Student Loan Mode Of Attendance"},
    {"internal", KindBoolean, 0, &column::DeliveryMethod_internal, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"key", KindString, 0, &column::DeliveryMethod_key, nullptr, &framework::frameworkType::string, 20, "A,B,C", 1, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"name", KindString, 0, &column::DeliveryMethod_name, nullptr, &framework::frameworkType::string, 100, "Electives", 4, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"predominant", KindClassification, 0, &column::DeliveryMethod_predominant, &DeliveryModePredominant_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"rapt7", KindClassification, 0, &column::DeliveryMethod_rapt7, &RAPTDeliveryStrategy_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "RAPT Delivery Stategy", "Delivery Strategy", nullptr},
    {"raptPredominant", KindClassification, 0, &column::DeliveryMethod_raptPredominant, &RAPTDeliveryMode_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "RAPT Predominant", "Predominant", nullptr},
    {"raptSupplementary1", KindClassification, 0, &column::DeliveryMethod_raptSupplementary1, &RAPTDeliveryMode_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "RAPT Supplementary 1", "Supplementary 1", nullptr},
    {"raptSupplementary2", KindClassification, 0, &column::DeliveryMethod_raptSupplementary2, &RAPTDeliveryMode_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "RAPT Supplementary 2", "Supplementary 2", nullptr},
    {"summary", KindAlias, 0, &column::DeliveryMethod_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"workplace", KindBoolean, 0, &column::DeliveryMethod_workplace, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Workplace-based", "Workplace-based", nullptr},
    {"domain", KindString, 0, &column::EmailSettings_domain, nullptr, &framework::frameworkType::string, 60, "mg.tessaveron.com", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"enabled", KindBoolean, 0, &column::EmailSettings_enabled, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Enabled?", "Enabled?", nullptr},
    {"key", KindString, 0, &column::EmailSettings_key, nullptr, &framework::frameworkType::string, 40, "tessaveron", 4, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "API Key", "API Key", nullptr},
    {"number", KindString, 0, &column::Employee_number, nullptr, &framework::frameworkType::string, 10, "0000000000", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"startDate", KindDate, FlagNull, &column::Employee_startDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"student", KindRefer, FlagImmutable, &column::Employee_student, &table::Student, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Student}", "{Student}", "Student"},
    {"address", KindAddress, 0, &column::Employer_address, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, "", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"address1", KindPart, 0, &column::Employer_address1},
    {"address2", KindPart, 0, &column::Employer_address2},
    {"suburb", KindPart, 0, &column::Employer_suburb},
    {"state", KindPart, 0, &column::Employer_state},
    {"postcode", KindPart, 0, &column::Employer_postcode},
    {"country", KindPart, 0, &column::Employer_country},
    {"email", KindEmail, FlagNull, &column::Employer_email, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"facsimile", KindPhone, FlagNull, &column::Employer_facsimile, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"group", KindRefer, FlagNull, &column::Employer_group, &table::EmployerGroup, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"mailingAddress", KindAddress, 0, &column::Employer_mailingAddress, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, "mailing", "Mailing", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"mailingAddress1", KindPart, 0, &column::Employer_mailingAddress1},
    {"mailingAddress2", KindPart, 0, &column::Employer_mailingAddress2},
    {"mailingSuburb", KindPart, 0, &column::Employer_mailingSuburb},
    {"mailingState", KindPart, 0, &column::Employer_mailingState},
    {"mailingPostcode", KindPart, 0, &column::Employer_mailingPostcode},
    {"mailingCountry", KindPart, 0, &column::Employer_mailingCountry},
    {"mailingAsAbove", KindBoolean, FlagMemory, &column::Employer_mailingAsAbove, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "As Above?", "As Above?", nullptr},
    {"name", KindString, 0, &column::Employer_name, nullptr, &framework::frameworkType::string, 100, "Tessaveron Australia Pty Ltd", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"phone", KindPhone, FlagNull, &column::Employer_phone, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"primaryContact", KindRefer, FlagNull, &column::Employer_primaryContact, &table::Contact, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindAlias, 0, &column::Employer_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"useAsDeliveryLocation", KindBoolean, FlagMemory, &column::Employer_useAsDeliveryLocation, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Add Employer as a Delivery Location", "Employer is not a Delivery Location", "", nullptr, nullptr, nullptr, nullptr, "{DeliveryLocation}", "{DeliveryLocation}", "Delivery Location"},
    {"comment", KindMemo, FlagNull, &column::EmployerEvent_comment, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"date", KindDate, 0, &column::EmployerEvent_date, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"employer", KindRefer, FlagImmutable, &column::EmployerEvent_employer, &table::Employer, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Employer}", "{Employer}", "Employer"},
    {"event", KindRefer, FlagImmutable | FlagNull, &column::EmployerEvent_event, &table::Event, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Event}", "{Event}", "Event"},
    {"subject", KindString, 0, &column::EmployerEvent_subject, nullptr, &framework::frameworkType::string, 100, "Shirley", 5, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"name", KindString, 0, &column::EmployerGroup_name, nullptr, &framework::frameworkType::string, 100, "Tessaveron Australia Pty Ltd", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindAlias, 0, &column::EmployerGroup_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"agent", KindRefer, FlagNull, &column::Enrolment_agent, &table::Agent, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Agent}", "{Agent}", "Agent"},
    {"archiveBox", KindRefer, FlagNull, &column::Enrolment_archiveBox, &table::ArchiveBox, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{ArchiveBox}", "{ArchiveBox}", "Archive Box"},
    {"attendance", KindClassification, 0, &column::Enrolment_attendance, &Attendance_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"brand", KindRefer, 0, &column::Enrolment_brand, &table::Brand, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Brand}", "{Brand}", "Brand"},
    {"cancellationReason", KindRefer, FlagNull, &column::Enrolment_cancellationReason, &table::CancellationReason, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{CancellationReason}", "Reason", "Cancellation Reason"},
    {"commencementDate", KindDate, FlagNull, &column::Enrolment_commencementDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Commence", nullptr},
    {"commencementOverride", KindDate, FlagNull, &column::Enrolment_commencementOverride, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"completionDate", KindDate, FlagNull, &column::Enrolment_completionDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Complete", nullptr},
    {"completionType", KindChoice, FlagNull, &column::Enrolment_completionType, &CompletionType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Completion", nullptr},
    {"concessionReference", KindString, FlagNull, &column::Enrolment_concessionReference, nullptr, &framework::frameworkType::string, 20, "123456789", 4, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"course", KindRefer, 0, &column::Enrolment_course, &table::Course, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Course}", "{Course}", "Course"},
    {"createdBy", KindRefer, FlagNull, &column::Enrolment_createdBy, &table::User, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"date", KindAlias, 0, &column::Enrolment_date, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"defaultAssessmentMethod", KindRefer, FlagNull, &column::Enrolment_defaultAssessmentMethod, &table::AssessmentMethod, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"defaultConcessionType", KindClassification, 0, &column::Enrolment_defaultConcessionType, &ConcessionType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"defaultDeliveryLocation", KindRefer, 0, &column::Enrolment_defaultDeliveryLocation, &table::DeliveryLocation, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"defaultDeliveryMethod", KindRefer, 0, &column::Enrolment_defaultDeliveryMethod, &table::DeliveryMethod, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"defaultFunding", KindRefer, FlagNull, &column::Enrolment_defaultFunding, &table::Funding, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"ecafId", KindString, 0, &column::Enrolment_ecafId, nullptr, &framework::frameworkType::string, 20, "1000000", 6, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "eCAF ID", "eCAF ID", nullptr},
    {"eligibilityExemption", KindClassification, 0, &column::Enrolment_eligibilityExemption, &EligibilityExemption_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"employer", KindRefer, FlagNull, &column::Enrolment_employer, &table::Employer, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Employer}", "{Employer}", "Employer"},
    {"employerContact", KindRefer, FlagNull, &column::Enrolment_employerContact, &table::Contact, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"employerIsPlacement", KindBoolean, 0, &column::Enrolment_employerIsPlacement, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Placement", "Employment", "", nullptr, nullptr, nullptr, nullptr, "Employment or Placement", "Employment or Placement", nullptr},
    {"employmentAgency", KindRefer, FlagNull, &column::Enrolment_employmentAgency, &table::Employer, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"enrolmentCategory", KindClassification, 0, &column::Enrolment_enrolmentCategory, &EnrolmentCategory_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"enrolmentDate", KindDate, 0, &column::Enrolment_enrolmentDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Enrolment", nullptr},
    {"intake", KindRefer, FlagNull, &column::Enrolment_intake, &table::Intake, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Intake}", "{Intake}", "Intake"},
    {"loanFeeApplicable", KindFormula, 0, &column::Enrolment_loanFeeApplicable, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"modifiedBy", KindRefer, FlagNull, &column::Enrolment_modifiedBy, &table::User, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"program", KindRefer, FlagNull, &column::Enrolment_program, &table::Program, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Program}", "{Program}", "program"},
    {"proposedCommencementDate", KindDate, FlagNull, &column::Enrolment_proposedCommencementDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Commence?", nullptr},
    {"proposedCompletionDate", KindDate, FlagNull, &column::Enrolment_proposedCompletionDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Complete?", nullptr},
    {"proposedResumeDate", KindDate, FlagNull, &column::Enrolment_proposedResumeDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Resume?", nullptr},
    {"recentDate", KindDate, FlagNull, &column::Enrolment_recentDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Recent", nullptr},
    {"recommence", KindRefer, FlagNull, &column::Enrolment_recommence, &table::Enrolment, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"reportTo", KindRefer, FlagImmutable, &column::Enrolment_reportTo, &table::ReportTo, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{ReportTo}", "{ReportTo}", "Report To"},
    {"school", KindRefer, FlagNull, &column::Enrolment_school, &table::School, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "vetInSchools", "{School}", "{School}", "School"},
    {"status", KindChoice, 0, &column::Enrolment_status, &EnrolmentStatus_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"student", KindRefer, FlagImmutable, &column::Enrolment_student, &table::Student, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Student}", "{Student}", "Student"},
    {"studyMode", KindRefer, FlagNull, &column::Enrolment_studyMode, &table::CourseStudyMode, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"studyReason", KindClassification, 0, &column::Enrolment_studyReason, &StudyReason_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"supersede", KindRefer, FlagNull, &column::Enrolment_supersede, &table::Enrolment, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"suspendedDate", KindDate, FlagNull, &column::Enrolment_suspendedDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Suspended", nullptr},
    {"trainer", KindRefer, FlagNull, &column::Enrolment_trainer, &table::Trainer, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Trainer}", "{Trainer}", "Trainer"},
    {"trainingPlanDeveloped", KindClassification, 0, &column::Enrolment_trainingPlanDeveloped, &TrainingPlanDeveloped_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"trainingType", KindClassification, 0, &column::Enrolment_trainingType, &TrainingType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"tuitionFee", KindMoney, 0, &column::Enrolment_tuitionFee, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"uuid", KindString, 0, &column::Enrolment_uuid, nullptr, &framework::frameworkType::string, 50, "ed04f11f-2014-4a23-9faa-a7563d982a60", 36, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "UUID", "UUID", nullptr},
    {"vetFeeHelp", KindBoolean, 0, &column::Enrolment_vetFeeHelp, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Title.vetFeeHelp}?", "{Title.vetFeeHelp}?", nullptr},
    {"vetInSchools", KindBoolean, 0, &column::Enrolment_vetInSchools, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "VET in Schools?", "VET in Schools?", nullptr},
    {"enrolment", KindRefer, FlagImmutable, &column::EnrolmentSurvey_enrolment, &table::Enrolment, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Enrolment}", "{Enrolment}", "Enrolment"},
    {"hearAboutUs", KindRefer, FlagNull, &column::EnrolmentSurvey_hearAboutUs, &table::HearAboutUs, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{HearAboutUs}", "{HearAboutUs}", "How Did you hear about us?"},
    {"hearAboutUsSpecify", KindString, FlagNull, &column::EnrolmentSurvey_hearAboutUsSpecify, nullptr, &framework::frameworkType::string, 100, "tessaveron", 4, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Please specify", "Please specify", nullptr},
    {"add", KindChoice, 0, &column::EntryPermission_add, &Permission_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"drop", KindChoice, 0, &column::EntryPermission_drop, &Permission_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Delete", "Delete", nullptr},
    {"edit", KindChoice, 0, &column::EntryPermission_edit, &Permission_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"entry", KindChoice, FlagImmutable, &column::EntryPermission_entry, &Entry_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"role", KindRefer, 0, &column::EntryPermission_role, &table::Role, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Role}", "{Role}", "Role"},
    {"sequence", KindSequence, 0, &column::EntryPermission_sequence, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, "sequence", nullptr, nullptr, nullptr, nullptr},
    {"view", KindChoice, 0, &column::EntryPermission_view, &Permission_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"archiveBox", KindRefer, FlagNull, &column::Event_archiveBox, &table::ArchiveBox, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{ArchiveBox}", "{ArchiveBox}", "Archive Box"},
    {"assignTrainer", KindRefer, FlagNull, &column::Event_assignTrainer, &table::Trainer, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"attendanceNumber", KindAlias, 0, &column::Event_attendanceNumber, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"bulk", KindRefer, FlagNull, &column::Event_bulk, &table::BulkEvent, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"can", KindAlias, 0, &column::Event_can, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"cancellationReason", KindRefer, FlagNull, &column::Event_cancellationReason, &table::CancellationReason, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{CancellationReason}", "Reason", "Cancellation Reason"},
    {"certificateNumber", KindAlias, 0, &column::Event_certificateNumber, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"comment", KindMemo, FlagNull, &column::Event_comment, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"completionType", KindChoice, FlagNull, &column::Event_completionType, &CompletionType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"course", KindAlias, 0, &column::Event_course, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"createdBy", KindRefer, FlagNull, &column::Event_createdBy, &table::User, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"date", KindDate, 0, &column::Event_date, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"enrolment", KindRefer, FlagImmutable, &column::Event_enrolment, &table::Enrolment, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Enrolment}", "{Enrolment}", "Enrolment"},
    {"in", KindAlias, 0, &column::Event_in, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"invoice", KindAlias, 0, &column::Event_invoice, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"modifiedBy", KindRefer, FlagNull, &column::Event_modifiedBy, &table::User, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"participationNumber", KindAlias, 0, &column::Event_participationNumber, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"placement", KindRefer, FlagNull, &column::Event_placement, &table::Placement, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Placement}", "{Placement}", "Placement"},
    {"proposedCommencementDate", KindDate, FlagNull, &column::Event_proposedCommencementDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"proposedCompletionDate", KindDate, FlagNull, &column::Event_proposedCompletionDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"receivePayment", KindAlias, 0, &column::Event_receivePayment, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"sent", KindAlias, 0, &column::Event_sent, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"statementNumber", KindAlias, 0, &column::Event_statementNumber, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"statementOfFees", KindAlias, 0, &column::Event_statementOfFees, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"student", KindAlias, 0, &column::Event_student, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"studentContributionFeeMethod", KindChoice, FlagMemory, &column::Event_studentContributionFeeMethod, &StudentContributionFeeMethod_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"studentContributionFeeRate", KindMoney, FlagMemory, &column::Event_studentContributionFeeRate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"studentContributionFeeTotal", KindMoney, FlagMemory, &column::Event_studentContributionFeeTotal, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"subject", KindString, 0, &column::Event_subject, nullptr, &framework::frameworkType::string, 100, "Shirley", 5, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"trainer", KindRefer, FlagNull, &column::Event_trainer, &table::Trainer, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Trainer}", "{Trainer}", "Trainer"},
    {"transcriptNumber", KindAlias, 0, &column::Event_transcriptNumber, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"type", KindChoice, FlagImmutable, &column::Event_type, &EventType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"add", KindChoice, 0, &column::EventPermission_add, &Permission_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"drop", KindChoice, 0, &column::EventPermission_drop, &Permission_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Delete", "Delete", nullptr},
    {"edit", KindChoice, 0, &column::EventPermission_edit, &Permission_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"event", KindChoice, FlagImmutable, &column::EventPermission_event, &EventType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"role", KindRefer, 0, &column::EventPermission_role, &table::Role, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Role}", "{Role}", "Role"},
    {"sequence", KindSequence, 0, &column::EventPermission_sequence, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, "sequence", nullptr, nullptr, nullptr, nullptr},
    {"view", KindChoice, 0, &column::EventPermission_view, &Permission_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"event", KindRefer, FlagImmutable, &column::EventReference_event, &table::Event, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Event}", "{Event}", "Event"},
    {"number", KindString, 0, &column::EventReference_number, nullptr, &framework::frameworkType::string, 30, "0000", 4, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"type", KindRefer, FlagImmutable, &column::EventReference_type, &table::EventReferenceType, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"size", KindNumber, 0, &column::EventReferenceBook_size, nullptr, nullptr, 3, "100", 0, true, 10, 100, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"startsWith", KindString, 0, &column::EventReferenceBook_startsWith, nullptr, &framework::frameworkType::string, 30, "0000", 4, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"type", KindRefer, 0, &column::EventReferenceBook_type, &table::EventReferenceType, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"name", KindString, 0, &column::EventReferenceType_name, nullptr, &framework::frameworkType::string, 40, "VicRoads", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindAlias, 0, &column::EventReferenceType_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"event", KindRefer, FlagImmutable, &column::EventTask_event, &table::Event, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Event}", "{Event}", "Event"},
    {"task", KindRefer, FlagImmutable, &column::EventTask_task, &table::Task, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Task}", "{Task}", "Task"},
    {"mark", KindRefer, FlagNull, &column::EventTemplate_mark, &table::Mark, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, "No Assessment", nullptr, nullptr, nullptr, nullptr, "{Mark}", "{Mark}", "Mark"},
    {"moduleType", KindChoice, FlagNull, &column::EventTemplate_moduleType, &ModuleEventType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"modules", KindChoice, FlagNull, &column::EventTemplate_modules, &EventTemplateModules_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"name", KindString, 0, &column::EventTemplate_name, nullptr, &framework::frameworkType::string, 100, "Theory Assessment", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"proposedEndCount", KindNumber, FlagNull, &column::EventTemplate_proposedEndCount, nullptr, nullptr, 2, "99", 0, true, 1, 99, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"proposedEndDate", KindDate, FlagNull, &column::EventTemplate_proposedEndDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"proposedEndType", KindChoice, FlagNull, &column::EventTemplate_proposedEndType, &ProposedType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"proposedStartCount", KindNumber, FlagNull, &column::EventTemplate_proposedStartCount, nullptr, nullptr, 2, "99", 0, true, 0, 99, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"proposedStartDate", KindDate, FlagNull, &column::EventTemplate_proposedStartDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"proposedStartType", KindChoice, FlagNull, &column::EventTemplate_proposedStartType, &ProposedType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"sequence", KindSequence, 0, &column::EventTemplate_sequence, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, "sequence", nullptr, nullptr, nullptr, nullptr},
    {"subject", KindString, FlagNull, &column::EventTemplate_subject, nullptr, &framework::frameworkType::string, 100, "Theory Assessment", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"type", KindChoice, FlagImmutable, &column::EventTemplate_type, &EventType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"eventTemplate", KindRefer, FlagImmutable, &column::EventTemplateBuiltin_eventTemplate, &table::EventTemplate, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{EventTemplate}", "{EventTemplate}", "Event Template"},
    {"isEnabled", KindBoolean, 0, &column::EventTemplateBuiltin_isEnabled, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"name", KindString, 0, &column::EventTemplateBuiltin_name, nullptr, &framework::frameworkType::string, 100, "Theory Assessment", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"execute", KindChoice, 0, &column::FeaturePermission_execute, &Permission_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"feature", KindChoice, FlagImmutable, &column::FeaturePermission_feature, &Feature_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"role", KindRefer, 0, &column::FeaturePermission_role, &table::Role, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Role}", "{Role}", "Role"},
    {"sequence", KindSequence, 0, &column::FeaturePermission_sequence, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, "sequence", nullptr, nullptr, nullptr, nullptr},
    {"apprenticeshipCentre", KindRefer, FlagNull, &column::Funding_apprenticeshipCentre, &table::ApprenticeshipCentre, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{ApprenticeshipCentre}", "{ApprenticeshipCentre}", "AAC"},
    {"apprenticeshipCommencementDate", KindDate, FlagNull, &column::Funding_apprenticeshipCommencementDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"apprenticeshipCompletionDate", KindDate, FlagNull, &column::Funding_apprenticeshipCompletionDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"apprenticeshipContract", KindString, 0, &column::Funding_apprenticeshipContract, nullptr, &framework::frameworkType::string, 10, "000000000", 8, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"apprenticeshipStudent", KindString, FlagNull, &column::Funding_apprenticeshipStudent, nullptr, &framework::frameworkType::string, 10, "000000000", 8, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"bookingId", KindString, FlagNull, &column::Funding_bookingId, nullptr, &framework::frameworkType::string, 10, "25072", 4, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "ATTP Booking ID", "ATTP Booking ID", nullptr},
    {"commencementOverride", KindDate, FlagNull, &column::Funding_commencementOverride, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"commitmentClaimed", KindBoolean, FlagNull, &column::Funding_commitmentClaimed, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Fully claimed?", "Fully claimed?", nullptr},
    {"commitmentId", KindString, FlagNull, &column::Funding_commitmentId, nullptr, &framework::frameworkType::string, 12, "C140010196", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Commitment ID", "Commitment ID", nullptr},
    {"enrolment", KindRefer, FlagImmutable, &column::Funding_enrolment, &table::Enrolment, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Enrolment}", "{Enrolment}", "Enrolment"},
    {"industryCode", KindClassification, FlagNull, &column::Funding_industryCode, &Anzsic2_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Industry Code (ANZSIC)", "Industry Code (ANZSIC)", nullptr},
    {"summary", KindAlias, 0, &column::Funding_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"tuitionFeeRate", KindMoney, FlagNull, &column::Funding_tuitionFeeRate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"type", KindRefer, 0, &column::Funding_type, &table::FundingType, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"uniqueSupervisedHours", KindNumber, FlagNull, &column::Funding_uniqueSupervisedHours, nullptr, nullptr, 5, "99999", 0, true, 0, 99999, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"bookingId", KindString, FlagNull, &column::FundingType_bookingId, nullptr, &framework::frameworkType::string, 10, "25072", 4, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Booking ID", "Booking ID", nullptr},
    {"code", KindClassification, 0, &column::FundingType_code, &FundingSource_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "State Funding Code", "State Funding Code", nullptr},
    {"codeNational", KindClassification, 0, &column::FundingType_codeNational, &FundingSourceNational_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "National Funding Code", "National Funding Code", nullptr},
    {"courseSiteId", KindString, FlagNull, &column::FundingType_courseSiteId, nullptr, &framework::frameworkType::string, 10, "4395210", 4, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Course Site ID", "Course Site ID", nullptr},
    {"intakeNumber", KindString, FlagNull, &column::FundingType_intakeNumber, nullptr, &framework::frameworkType::string, 20, "25072", 4, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"isAcquitted", KindBoolean, 0, &column::FundingType_isAcquitted, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Acquitted?", "Acquitted?", nullptr},
    {"isApprenticeship", KindBoolean, 0, &column::FundingType_isApprenticeship, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Traineeship/Apprenticeship?", "Apprenticeship?", "Apprenticeship?"},
    {"isDisclosed", KindBoolean, 0, &column::FundingType_isDisclosed, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Funding Disclosed?", "Disclosed?", "Disclosed?"},
    {"isFundingRemoved", KindBoolean, 0, &column::FundingType_isFundingRemoved, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Funding Removed?", "Funding Removed?", nullptr},
    {"name", KindString, 0, &column::FundingType_name, nullptr, &framework::frameworkType::string, 100, "Fee for service", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"purchasingContract", KindString, FlagNull, &column::FundingType_purchasingContract, nullptr, &framework::frameworkType::string, 12, "200930420", 4, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"purchasingSchedule", KindString, FlagNull, &column::FundingType_purchasingSchedule, nullptr, &framework::frameworkType::string, 3, "WWW", 3, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"reportTo", KindRefer, FlagImmutable, &column::FundingType_reportTo, &table::ReportTo, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{ReportTo}", "{ReportTo}", "Report To"},
    {"reportToAvetmiss", KindBoolean, 0, &column::FundingType_reportToAvetmiss, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Report To AVETMISS?", "Report To AVETMISS?", nullptr},
    {"specificFunding", KindClassification, FlagMemory | FlagNull, &column::FundingType_specificFunding, &SpecificFunding_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"specificFundingCode", KindString, FlagNull, &column::FundingType_specificFundingCode, nullptr, &framework::frameworkType::string, 10, "12", 2, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindAlias, 0, &column::FundingType_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"vetFeeHelp", KindBoolean, FlagNull, &column::FundingType_vetFeeHelp, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Always", "Never", "Sometimes", nullptr, nullptr, nullptr, nullptr, "{Title.vetFeeHelp}?", "{Title.vetFeeHelp}?", nullptr},
    {"code", KindClassification, 0, &column::FundingTypeRule_code, &FundingSource_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "State Funding Code", "State Funding Code", nullptr},
    {"codeNational", KindClassification, 0, &column::FundingTypeRule_codeNational, &FundingSourceNational_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "National Funding Code", "National Funding Code", nullptr},
    {"fromDate", KindDate, 0, &column::FundingTypeRule_fromDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"fundingType", KindRefer, FlagImmutable, &column::FundingTypeRule_fundingType, &table::FundingType, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{FundingType}", "{FundingType}", "Funding Type"},
    {"purchasingContract", KindString, FlagNull, &column::FundingTypeRule_purchasingContract, nullptr, &framework::frameworkType::string, 12, "200930420", 4, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"purchasingSchedule", KindString, FlagNull, &column::FundingTypeRule_purchasingSchedule, nullptr, &framework::frameworkType::string, 3, "WWW", 3, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"thruDate", KindDate, 0, &column::FundingTypeRule_thruDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"type", KindChoice, FlagNull, &column::FundingTypeRule_type, &FundingTypeRuleType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"name", KindString, 0, &column::HearAboutUs_name, nullptr, &framework::frameworkType::string, 40, "VicRoads", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"specify", KindBoolean, 0, &column::HearAboutUs_specify, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Please specify?", "Please specify?", nullptr},
    {"summary", KindAlias, 0, &column::HearAboutUs_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"avetmissSystem", KindChoice, 0, &column::ImportOptions_avetmissSystem, &AvetmissSystem_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"cancelIfNoActivityForXMonths", KindNumber, 0, &column::ImportOptions_cancelIfNoActivityForXMonths, nullptr, nullptr, 2, "99", 0, true, 0, 99, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"cancelIfNoLongerTraining", KindBoolean, 0, &column::ImportOptions_cancelIfNoLongerTraining, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"didNotStartIfWithdrawnHoursIsZero", KindBoolean, 0, &column::ImportOptions_didNotStartIfWithdrawnHoursIsZero, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"didNotStartProposedInCancelled", KindBoolean, 0, &column::ImportOptions_didNotStartProposedInCancelled, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"didNotStartProposedInCompletedSuccessfully", KindBoolean, 0, &column::ImportOptions_didNotStartProposedInCompletedSuccessfully, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"didNotStartProposedInCompletedUnsuccessfully", KindBoolean, 0, &column::ImportOptions_didNotStartProposedInCompletedUnsuccessfully, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"didNotStartStartedInCancelled", KindBoolean, 0, &column::ImportOptions_didNotStartStartedInCancelled, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"didNotStartStartedInCompletedSuccessfully", KindBoolean, 0, &column::ImportOptions_didNotStartStartedInCompletedSuccessfully, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"didNotStartStartedInCompletedUnsuccessfully", KindBoolean, 0, &column::ImportOptions_didNotStartStartedInCompletedUnsuccessfully, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"mergeEnrolments", KindBoolean, 0, &column::ImportOptions_mergeEnrolments, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"singleModuleEnrolments", KindBoolean, 0, &column::ImportOptions_singleModuleEnrolments, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"unsuccessfulIfNoWithdrawn", KindBoolean, 0, &column::ImportOptions_unsuccessfulIfNoWithdrawn, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"name", KindString, 0, &column::Industry_name, nullptr, &framework::frameworkType::string, 100, "Hospitality", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindAlias, 0, &column::Industry_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"course", KindRefer, FlagImmutable, &column::Intake_course, &table::Course, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Course}", "{Course}", "Course"},
    {"courseTemplate", KindRefer, FlagNull, &column::Intake_courseTemplate, &table::CourseTemplate, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{CourseTemplate}", "{CourseTemplate}", "Course Template"},
    {"deliveryLocation", KindRefer, FlagNull, &column::Intake_deliveryLocation, &table::DeliveryLocation, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{DeliveryLocation}", "{DeliveryLocation}", "Delivery Location"},
    {"finishDate", KindDate, FlagNull, &column::Intake_finishDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"group", KindRefer, FlagImmutable | FlagNull, &column::Intake_group, &table::IntakeGroup, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"identifier", KindString, 0, &column::Intake_identifier, nullptr, &framework::frameworkType::string, 15, "801", 3, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Code", "Code", nullptr},
    {"name", KindString, 0, &column::Intake_name, nullptr, &framework::frameworkType::string, 100, "Default Intake Name", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"slot", KindString, FlagNull, &column::Intake_slot, nullptr, &framework::frameworkType::string, 4, "3000", 1, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"startDate", KindDate, FlagNull, &column::Intake_startDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"studyMode", KindRefer, FlagNull, &column::Intake_studyMode, &table::CourseStudyMode, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindContent, 0, &column::Intake_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"finishDate", KindDate, FlagNull, &column::IntakeGroup_finishDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"identifier", KindIdentifier, 0, &column::IntakeGroup_identifier, nullptr, nullptr, 10, "801", 3, false, 0, 0, true, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Code", "Code", nullptr},
    {"name", KindString, 0, &column::IntakeGroup_name, nullptr, &framework::frameworkType::string, 100, "Default Intake Name", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"startDate", KindDate, FlagNull, &column::IntakeGroup_startDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindContent, 0, &column::IntakeGroup_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"creditTransferFeeHours", KindNumber, FlagMemory, &column::Invoice_creditTransferFeeHours, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"creditTransferFeeMethod", KindChoice, FlagMemory, &column::Invoice_creditTransferFeeMethod, &FeeMethod_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"creditTransferFeeModules", KindNumber, 0, &column::Invoice_creditTransferFeeModules, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"creditTransferFeeRate", KindMoney, FlagNull | FlagMemory, &column::Invoice_creditTransferFeeRate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"creditTransferFeeRounding", KindMoney, FlagMemory, &column::Invoice_creditTransferFeeRounding, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"creditTransferFeeTotal", KindMoney, 0, &column::Invoice_creditTransferFeeTotal, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"employerInvoiced", KindBoolean, 0, &column::Invoice_employerInvoiced, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Yes, Employer invoiced", "No, Student invoiced", "", nullptr, nullptr, nullptr, nullptr, "Employer Invoiced?", "Employer Invoiced?", nullptr},
    {"event", KindRefer, FlagImmutable, &column::Invoice_event, &table::Event, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Event}", "{Event}", "Event"},
    {"installmentTotal", KindMoney, 0, &column::Invoice_installmentTotal, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"number", KindAlias, 0, &column::Invoice_number, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"otherFeeRounding", KindMoney, 0, &column::Invoice_otherFeeRounding, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"otherFeeTotal", KindMoney, 0, &column::Invoice_otherFeeTotal, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"reference", KindString, 0, &column::Invoice_reference, nullptr, &framework::frameworkType::string, 20, "000000", 6, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Reference #", "Reference #", "Reference"},
    {"resourceFeeHours", KindNumber, 0, &column::Invoice_resourceFeeHours, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"resourceFeeMethod", KindChoice, 0, &column::Invoice_resourceFeeMethod, &FeeMethod_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"resourceFeeModules", KindNumber, 0, &column::Invoice_resourceFeeModules, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"resourceFeeRate", KindMoney, FlagNull, &column::Invoice_resourceFeeRate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"resourceFeeRounding", KindMoney, 0, &column::Invoice_resourceFeeRounding, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"resourceFeeTotal", KindMoney, 0, &column::Invoice_resourceFeeTotal, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"rplFeeHours", KindNumber, 0, &column::Invoice_rplFeeHours, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "RPL Fee Hours", "RPL Fee Hours", nullptr},
    {"rplFeeMethod", KindChoice, 0, &column::Invoice_rplFeeMethod, &FeeMethod_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "RPL Fee Method", "RPL Fee Method", nullptr},
    {"rplFeeModules", KindNumber, 0, &column::Invoice_rplFeeModules, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "RPL Fee Modules", "RPL Fee Modules", nullptr},
    {"rplFeeRate", KindMoney, FlagNull, &column::Invoice_rplFeeRate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "RPL Fee Rate", "RPL Fee Rate", nullptr},
    {"rplFeeRounding", KindMoney, 0, &column::Invoice_rplFeeRounding, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "RPL Fee Rounding", "RPL Fee Rounding", nullptr},
    {"rplFeeTotal", KindMoney, 0, &column::Invoice_rplFeeTotal, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "RPL Fee Total", "RPL Fee Total", nullptr},
    {"svtsCompliance", KindBoolean, 0, &column::Invoice_svtsCompliance, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "SVTS Compliance?", "SVTS Compliance?", nullptr},
    {"svtsComplianceFeeHours", KindNumber, FlagMemory, &column::Invoice_svtsComplianceFeeHours, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"svtsComplianceFeeMethod", KindChoice, FlagMemory, &column::Invoice_svtsComplianceFeeMethod, &FeeMethod_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"svtsComplianceFeeModules", KindNumber, FlagMemory, &column::Invoice_svtsComplianceFeeModules, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"svtsComplianceFeeRate", KindMoney, FlagNull | FlagMemory, &column::Invoice_svtsComplianceFeeRate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"svtsComplianceFeeRounding", KindMoney, FlagMemory, &column::Invoice_svtsComplianceFeeRounding, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"svtsComplianceFeeTotal", KindMoney, FlagMemory, &column::Invoice_svtsComplianceFeeTotal, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"total", KindMoney, 0, &column::Invoice_total, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"totalHours", KindNumber, 0, &column::Invoice_totalHours, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"totalModules", KindNumber, 0, &column::Invoice_totalModules, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"tuitionFeeHours", KindNumber, 0, &column::Invoice_tuitionFeeHours, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"tuitionFeeMethod", KindChoice, 0, &column::Invoice_tuitionFeeMethod, &FeeMethod_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"tuitionFeeModules", KindNumber, 0, &column::Invoice_tuitionFeeModules, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"tuitionFeeRate", KindMoney, FlagNull, &column::Invoice_tuitionFeeRate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"tuitionFeeRounding", KindMoney, 0, &column::Invoice_tuitionFeeRounding, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"tuitionFeeTotal", KindMoney, 0, &column::Invoice_tuitionFeeTotal, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"amount", KindMoney, 0, &column::InvoiceDue_amount, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"date", KindDate, 0, &column::InvoiceDue_date, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"dateCount", KindNumber, FlagNull, &column::InvoiceDue_dateCount, nullptr, nullptr, 2, "99", 0, true, 0, 99, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"dateType", KindChoice, 0, &column::InvoiceDue_dateType, &ProposedType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"every", KindChoice, FlagNull, &column::InvoiceDue_every, &DueType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"everyCount", KindNumber, FlagNull, &column::InvoiceDue_everyCount, nullptr, nullptr, 2, "99", 0, true, 1, 99, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"invoice", KindRefer, FlagImmutable, &column::InvoiceDue_invoice, &table::Invoice, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Invoice}", "{Invoice}", "Invoice"},
    {"rate", KindMoney, FlagNull, &column::InvoiceDue_rate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"repeat", KindChoice, 0, &column::InvoiceDue_repeat, &RepeatType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"repeatCount", KindNumber, FlagNull, &column::InvoiceDue_repeatCount, nullptr, nullptr, 2, "99", 0, true, 1, 99, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"repeatUntil", KindBoolean, FlagNull, &column::InvoiceDue_repeatUntil, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"repeatUntilDate", KindDate, FlagNull, &column::InvoiceDue_repeatUntilDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"sequence", KindSequence, 0, &column::InvoiceDue_sequence, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, "sequence", nullptr, nullptr, nullptr, nullptr},
    {"amount", KindMoney, 0, &column::InvoiceDueAt_amount, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"date", KindDate, 0, &column::InvoiceDueAt_date, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"invoice", KindRefer, FlagImmutable, &column::InvoiceDueAt_invoice, &table::Invoice, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Invoice}", "{Invoice}", "Invoice"},
    {"amount", KindMoney, 0, &column::InvoiceInstallment_amount, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"invoice", KindRefer, FlagImmutable, &column::InvoiceInstallment_invoice, &table::Invoice, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Invoice}", "{Invoice}", "Invoice"},
    {"statementOfFees", KindRefer, FlagImmutable, &column::InvoiceInstallment_statementOfFees, &table::StatementOfFees, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{StatementOfFees}", "{StatementOfFees}", "Statement Of Fees"},
    {"creditTransferFee", KindMoney, FlagNull, &column::InvoiceModule_creditTransferFee, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"hours", KindNumber, 0, &column::InvoiceModule_hours, nullptr, nullptr, 4, "9999", 0, true, 0, 9999, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"module", KindRefer, FlagImmutable, &column::InvoiceModule_module, &table::ModuleEvent, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"otherFee", KindMoney, FlagNull, &column::InvoiceModule_otherFee, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"resourceFee", KindMoney, FlagNull, &column::InvoiceModule_resourceFee, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"rplFee", KindMoney, FlagNull, &column::InvoiceModule_rplFee, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "RPL Fee", "RPL Fee", nullptr},
    {"svtsComplianceFee", KindMoney, FlagNull | FlagMemory, &column::InvoiceModule_svtsComplianceFee, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "SVTS Compliance Fee", "SVTS Compliance Fee", nullptr},
    {"tuitionFee", KindMoney, FlagNull, &column::InvoiceModule_tuitionFee, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"type", KindChoice, 0, &column::InvoiceModule_type, &FeeModuleType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"invoice", KindRefer, FlagImmutable, &column::InvoiceNumber_invoice, &table::Invoice, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Invoice}", "{Invoice}", "Invoice"},
    {"number", KindIdentifier, 0, &column::InvoiceNumber_number, nullptr, nullptr, 20, "000000", 6, false, 0, 0, true, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Invoice #", "Invoice #", "Number"},
    {"amount", KindMoney, 0, &column::InvoiceOtherFee_amount, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"invoice", KindRefer, FlagImmutable, &column::InvoiceOtherFee_invoice, &table::Invoice, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Invoice}", "{Invoice}", "Invoice"},
    {"type", KindRefer, FlagImmutable, &column::InvoiceOtherFee_type, &table::OtherFee, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"event", KindRefer, FlagImmutable, &column::Letter_event, &table::Event, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Event}", "{Event}", "Event"},
    {"type", KindRefer, 0, &column::Letter_type, &table::LetterType, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"brand", KindRefer, FlagNull, &column::LetterRule_brand, &table::Brand, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, "Any", nullptr, nullptr, nullptr, nullptr, "{Brand}", "{Brand}", "Brand"},
    {"course", KindRefer, FlagNull, &column::LetterRule_course, &table::Course, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Course}", "{Course}", "Course"},
    {"isApprenticeship", KindBoolean, FlagNull, &column::LetterRule_isApprenticeship, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Yes", "No", "Either", nullptr, nullptr, nullptr, nullptr, "Traineeship/Apprenticeship?", "Apprentice?", "Apprenticeship?"},
    {"isDisclosed", KindBoolean, FlagNull, &column::LetterRule_isDisclosed, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Yes", "No", "Either", nullptr, nullptr, nullptr, nullptr, "Funding Disclosed?", "Disclosed?", "Disclosed?"},
    {"letter", KindRefer, 0, &column::LetterRule_letter, &table::LetterType, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"report", KindRefer, 0, &column::LetterRule_report, &table::Report, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Report}", "{Report}", "Report"},
    {"report2", KindRefer, FlagNull, &column::LetterRule_report2, &table::Report, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"report3", KindRefer, FlagNull, &column::LetterRule_report3, &table::Report, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"reportTo", KindRefer, FlagNull, &column::LetterRule_reportTo, &table::ReportTo, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{ReportTo}", "{ReportTo}", "Report To"},
    {"name", KindString, 0, &column::LetterType_name, nullptr, &framework::frameworkType::string, 100, "Dangerous Goods in Storage", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"notSentSince", KindDate, FlagNull, &column::LetterType_notSentSince, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Not sent since", "Not sent since", nullptr},
    {"summary", KindAlias, 0, &column::LetterType_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"code", KindString, 0, &column::Mark_code, nullptr, &framework::frameworkType::string, 3, "NYC", 1, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"isCredit", KindFormula, 0, &column::Mark_isCredit, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Is Credit?", "Is Credit?", nullptr},
    {"isFinalAssessment", KindFormula, 0, &column::Mark_isFinalAssessment, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Final Assessment?", "Final Assessment?", nullptr},
    {"isRpl", KindFormula, 0, &column::Mark_isRpl, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Is RPL?", "Is RPL?", nullptr},
    {"isSuccess", KindBoolean, 0, &column::Mark_isSuccess, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Successful?", "Successful?", nullptr},
    {"name", KindString, 0, &column::Mark_name, nullptr, &framework::frameworkType::string, 40, "Competent", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"outcome", KindClassification, 0, &column::Mark_outcome, &Outcome_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindAlias, 0, &column::Mark_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"type", KindChoice, 0, &column::Mark_type, &MarkType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"createdBy", KindRefer, FlagNull, &column::Modified_createdBy, &table::User, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"modifiedBy", KindRefer, FlagNull, &column::Modified_modifiedBy, &table::User, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"basedOn", KindRefer, FlagNull, &column::Module_basedOn, &table::Module, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"countAs", KindChoice, 0, &column::Module_countAs, &ModuleCountAs_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"defaultAssessmentMethod", KindRefer, FlagNull, &column::Module_defaultAssessmentMethod, &table::AssessmentMethod, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Assessment", nullptr},
    {"defaultDeliveryMethod", KindRefer, FlagNull, &column::Module_defaultDeliveryMethod, &table::DeliveryMethod, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Delivery", nullptr},
    {"fieldOfEducation", KindClassification, 0, &column::Module_fieldOfEducation, &FieldOfEducation6_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Field of Education", "Field of Education", nullptr},
    {"identifier", KindIdentifier, 0, &column::Module_identifier, nullptr, nullptr, 12, "SIRXOHS003A", 6, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Code", "Code", nullptr},
    {"isVet", KindBoolean, 0, &column::Module_isVet, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Is VET?", "Is VET?", nullptr},
    {"name", KindString, 0, &column::Module_name, nullptr, &framework::frameworkType::string, 100, "Provide a safe working environment", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"nominalHours", KindNumber, 0, &column::Module_nominalHours, nullptr, nullptr, 4, "9999", 0, true, 0, 9999, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"package", KindRefer, FlagNull, &column::Module_package, &table::Package, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Package}", "{Package}", "Package"},
    {"refreshCount", KindAlias, 0, &column::Module_refreshCount, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"refreshType", KindAlias, 0, &column::Module_refreshType, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"reportAs", KindChoice, 0, &column::Module_reportAs, &ModuleReportAs_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"scheduledHours", KindNumber, FlagNull, &column::Module_scheduledHours, nullptr, nullptr, 4, "9999", 0, true, 0, 9999, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "SCH", nullptr},
    {"summary", KindContent, 0, &column::Module_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"type", KindClassification, 0, &column::Module_type, &ModuleType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"actualEndDate", KindDate, FlagNull, &column::ModuleEnrolment_actualEndDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "End Date", nullptr},
    {"actualHours", KindFormula, 0, &column::ModuleEnrolment_actualHours, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"actualStartDate", KindDate, FlagNull, &column::ModuleEnrolment_actualStartDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Start Date", nullptr},
    {"assessmentMethod", KindRefer, FlagNull, &column::ModuleEnrolment_assessmentMethod, &table::AssessmentMethod, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{AssessmentMethod}", "{AssessmentMethod}", "Assessment Method"},
    {"assessmentMethodIsDefault", KindBoolean, 0, &column::ModuleEnrolment_assessmentMethodIsDefault, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Use default from enrolment", "Differ from enrolment", "", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"assessor", KindRefer, FlagNull, &column::ModuleEnrolment_assessor, &table::Trainer, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"attendedHours", KindNumber, FlagNull, &column::ModuleEnrolment_attendedHours, nullptr, nullptr, 4, "9999", 0, true, 0, 9999, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"concessionType", KindClassification, 0, &column::ModuleEnrolment_concessionType, &ConcessionType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"concessionTypeIsDefault", KindBoolean, 0, &column::ModuleEnrolment_concessionTypeIsDefault, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Use default from enrolment", "Differ from enrolment", "", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"deliveryLocation", KindRefer, 0, &column::ModuleEnrolment_deliveryLocation, &table::DeliveryLocation, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{DeliveryLocation}", "{DeliveryLocation}", "Delivery Location"},
    {"deliveryLocationIsDefault", KindBoolean, 0, &column::ModuleEnrolment_deliveryLocationIsDefault, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Use default from enrolment", "Differ from enrolment", "", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"deliveryMethod", KindRefer, 0, &column::ModuleEnrolment_deliveryMethod, &table::DeliveryMethod, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{DeliveryMethod}", "{DeliveryMethod}", "Delivery Method"},
    {"deliveryMethodIsDefault", KindBoolean, 0, &column::ModuleEnrolment_deliveryMethodIsDefault, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Use default from enrolment", "Differ from enrolment", "", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"endDate", KindContent, 0, &column::ModuleEnrolment_endDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"enrolment", KindRefer, FlagImmutable, &column::ModuleEnrolment_enrolment, &table::Enrolment, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Enrolment}", "{Enrolment}", "Enrolment"},
    {"folder", KindRefer, 0, &column::ModuleEnrolment_folder, &table::CourseFolder, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"funding", KindRefer, 0, &column::ModuleEnrolment_funding, &table::Funding, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Funding}", "{Funding}", "Funding"},
    {"fundingIsDefault", KindBoolean, 0, &column::ModuleEnrolment_fundingIsDefault, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Use default from enrolment", "Differ from enrolment", "", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"internalTransfer", KindRefer, FlagNull, &column::ModuleEnrolment_internalTransfer, &table::ModuleEnrolment, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"mark", KindRefer, FlagNull, &column::ModuleEnrolment_mark, &table::Mark, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Mark}", "{Mark}", "Mark"},
    {"markOrStatus", KindContent, 0, &column::ModuleEnrolment_markOrStatus, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"markOrStatusCode", KindFormula, 0, &column::ModuleEnrolment_markOrStatusCode, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"module", KindRefer, FlagImmutable, &column::ModuleEnrolment_module, &table::Module, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Module}", "{Module}", "Module"},
    {"moduleDate", KindDate, 0, &column::ModuleEnrolment_moduleDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"proposedEndDate", KindDate, FlagNull, &column::ModuleEnrolment_proposedEndDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"proposedStartDate", KindDate, FlagNull, &column::ModuleEnrolment_proposedStartDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"scheduledHours", KindNumber, 0, &column::ModuleEnrolment_scheduledHours, nullptr, nullptr, 4, "9999", 0, true, 0, 9999, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "SCH", nullptr},
    {"startDate", KindContent, 0, &column::ModuleEnrolment_startDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"startedHours", KindFormula, 0, &column::ModuleEnrolment_startedHours, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"status", KindChoice, 0, &column::ModuleEnrolment_status, &ModuleEnrolmentStatus_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"subcontractor", KindRefer, FlagNull, &column::ModuleEnrolment_subcontractor, &table::Subcontractor, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Subcontractor}", "{Subcontractor}", "Subcontractor"},
    {"trainer", KindRefer, FlagNull, &column::ModuleEnrolment_trainer, &table::Trainer, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Trainer}", "{Trainer}", "Trainer"},
    {"trainerOrAssessor", KindContent, 0, &column::ModuleEnrolment_trainerOrAssessor, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"unitOfStudyEnrolment", KindRefer, FlagNull, &column::ModuleEnrolment_unitOfStudyEnrolment, &table::UnitOfStudyEnrolment, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{UnitOfStudyEnrolment}", "{UnitOfStudyEnrolment}", "Unit Of Study Enrolment"},
    {"uuid", KindString, 0, &column::ModuleEnrolment_uuid, nullptr, &framework::frameworkType::string, 50, "ed04f11f-2014-4a23-9faa-a7563d982a60", 36, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "UUID", "UUID", nullptr},
    {"assignTrainer", KindRefer, FlagNull, &column::ModuleEvent_assignTrainer, &table::Trainer, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"attended", KindChoice, FlagMemory, &column::ModuleEvent_attended, &AttendedType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Attended?", "Attended?", nullptr},
    {"attendedHours", KindNumber, FlagNull, &column::ModuleEvent_attendedHours, nullptr, nullptr, 4, "9999", 0, true, 1, 9999, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"event", KindRefer, FlagImmutable, &column::ModuleEvent_event, &table::Event, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Event}", "{Event}", "Event"},
    {"folder", KindAlias, 0, &column::ModuleEvent_folder, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"internalTransfer", KindRefer, FlagImmutable | FlagNull, &column::ModuleEvent_internalTransfer, &table::ModuleEnrolment, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"invoiceModule", KindAlias, 0, &column::ModuleEvent_invoiceModule, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"mark", KindRefer, FlagNull, &column::ModuleEvent_mark, &table::Mark, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, "No Assessment", nullptr, nullptr, nullptr, nullptr, "{Mark}", "{Mark}", "Mark"},
    {"module", KindAlias, 0, &column::ModuleEvent_module, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"moduleEnrolment", KindRefer, FlagImmutable, &column::ModuleEvent_moduleEnrolment, &table::ModuleEnrolment, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{ModuleEnrolment}", "{ModuleEnrolment}", "Module Enrolment"},
    {"proposedEndCount", KindNumber, FlagNull, &column::ModuleEvent_proposedEndCount, nullptr, nullptr, 2, "99", 0, true, 1, 99, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"proposedEndDate", KindDate, FlagNull, &column::ModuleEvent_proposedEndDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Proposed End", nullptr},
    {"proposedEndType", KindChoice, FlagNull, &column::ModuleEvent_proposedEndType, &ProposedType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"proposedStartCount", KindNumber, FlagNull, &column::ModuleEvent_proposedStartCount, nullptr, nullptr, 2, "99", 0, true, 0, 99, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"proposedStartDate", KindDate, FlagNull, &column::ModuleEvent_proposedStartDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Proposed Start", nullptr},
    {"proposedStartType", KindChoice, FlagNull, &column::ModuleEvent_proposedStartType, &ProposedType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"statementOfFeesModule", KindAlias, 0, &column::ModuleEvent_statementOfFeesModule, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"studentContributionFee", KindMoney, FlagNull, &column::ModuleEvent_studentContributionFee, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"type", KindChoice, 0, &column::ModuleEvent_type, &ModuleEventType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"unitOfStudyEnrolment", KindRefer, FlagNull, &column::ModuleEvent_unitOfStudyEnrolment, &table::UnitOfStudyEnrolment, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{UnitOfStudyEnrolment}", "{UnitOfStudyEnrolment}", "Unit Of Study Enrolment"},
    {"assignTrainer", KindRefer, FlagNull, &column::ModuleEventBulk_assignTrainer, &table::Trainer, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"assignTrainerChange", KindBoolean, 0, &column::ModuleEventBulk_assignTrainerChange, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Change to", "Leave as is", "", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"attended", KindChoice, FlagNull, &column::ModuleEventBulk_attended, &AttendedType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Attended?", "Attended?", nullptr},
    {"attendedChange", KindBoolean, 0, &column::ModuleEventBulk_attendedChange, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Change to", "Leave as is", "", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"attendedHours", KindNumber, FlagNull, &column::ModuleEventBulk_attendedHours, nullptr, nullptr, 4, "9999", 0, true, 1, 9999, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"hours", KindNumber, FlagNull, &column::ModuleEventBulk_hours, nullptr, nullptr, 4, "9999", 0, true, 0, 9999, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"hoursChange", KindBoolean, 0, &column::ModuleEventBulk_hoursChange, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Change to", "Leave as is", "", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"mark", KindRefer, FlagNull, &column::ModuleEventBulk_mark, &table::Mark, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, "No Assessment", nullptr, nullptr, nullptr, nullptr, "{Mark}", "{Mark}", "Mark"},
    {"markChange", KindBoolean, 0, &column::ModuleEventBulk_markChange, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Change to", "Leave as is", "", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"proposedEndChange", KindBoolean, 0, &column::ModuleEventBulk_proposedEndChange, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Change to", "Leave as is", "", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"proposedEndCount", KindNumber, FlagNull, &column::ModuleEventBulk_proposedEndCount, nullptr, nullptr, 2, "99", 0, true, 1, 99, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"proposedEndDate", KindDate, FlagNull, &column::ModuleEventBulk_proposedEndDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"proposedEndType", KindChoice, FlagNull, &column::ModuleEventBulk_proposedEndType, &ProposedType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"proposedStartChange", KindBoolean, 0, &column::ModuleEventBulk_proposedStartChange, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Change to", "Leave as is", "", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"proposedStartCount", KindNumber, FlagNull, &column::ModuleEventBulk_proposedStartCount, nullptr, nullptr, 2, "99", 0, true, 0, 99, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"proposedStartDate", KindDate, FlagNull, &column::ModuleEventBulk_proposedStartDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"proposedStartType", KindChoice, FlagNull, &column::ModuleEventBulk_proposedStartType, &ProposedType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"resourceFee", KindMoney, FlagNull, &column::ModuleEventBulk_resourceFee, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"resourceFeeChange", KindBoolean, 0, &column::ModuleEventBulk_resourceFeeChange, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Change to", "Leave as is", "", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"tuitionFee", KindMoney, FlagNull, &column::ModuleEventBulk_tuitionFee, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"tuitionFeeChange", KindBoolean, 0, &column::ModuleEventBulk_tuitionFeeChange, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Change to", "Leave as is", "", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"identifier", KindAlias, 0, &column::ModuleRefresher_identifier, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Code", "Code", nullptr},
    {"module", KindRefer, FlagImmutable, &column::ModuleRefresher_module, &table::Module, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Module}", "{Module}", "Module"},
    {"name", KindAlias, 0, &column::ModuleRefresher_name, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"refreshCount", KindNumber, 0, &column::ModuleRefresher_refreshCount, nullptr, nullptr, 2, "99", 0, true, 0, 99, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"refreshType", KindChoice, 0, &column::ModuleRefresher_refreshType, &DueType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"shortName", KindString, 0, &column::ModuleRefresher_shortName, nullptr, &framework::frameworkType::string, 20, "Apply First Aid", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindAlias, 0, &column::ModuleRefresher_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"supersededBy", KindRefer, FlagNull, &column::ModuleRefresher_supersededBy, &table::ModuleRefresher, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"include", KindRefer, FlagImmutable, &column::ModuleRefresherInclude_include, &table::ModuleRefresher, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"isOptional", KindBoolean, 0, &column::ModuleRefresherInclude_isOptional, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Is Optional?", "Is Optional?", nullptr},
    {"refresher", KindRefer, FlagImmutable, &column::ModuleRefresherInclude_refresher, &table::ModuleRefresher, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"equivalent", KindBoolean, 0, &column::ModuleSupersede_equivalent, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Equivalent?", "Equivalent?", nullptr},
    {"module", KindRefer, FlagImmutable, &column::ModuleSupersede_module, &table::Module, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Module}", "{Module}", "Module"},
    {"supersedes", KindRefer, 0, &column::ModuleSupersede_supersedes, &table::Module, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"module", KindRefer, FlagImmutable, &column::ModuleVariation_module, &table::Module, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Module}", "{Module}", "Module"},
    {"nominalHours", KindNumber, 0, &column::ModuleVariation_nominalHours, nullptr, nullptr, 4, "9999", 0, true, 0, 9999, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"reportTo", KindRefer, FlagImmutable, &column::ModuleVariation_reportTo, &table::ReportTo, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{ReportTo}", "{ReportTo}", "Report To"},
    {"scheduledHours", KindNumber, FlagNull, &column::ModuleVariation_scheduledHours, nullptr, nullptr, 4, "9999", 0, true, 0, 9999, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "SCH", nullptr},
    {"name", KindString, 0, &column::OtherFee_name, nullptr, &framework::frameworkType::string, 100, "Administration fee", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindAlias, 0, &column::OtherFee_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"identifier", KindIdentifier, 0, &column::Package_identifier, nullptr, nullptr, 10, "SIR07", 3, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Code", "Code", nullptr},
    {"name", KindString, 0, &column::Package_name, nullptr, &framework::frameworkType::string, 100, "Retail Services Training Package", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindContent, 0, &column::Package_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"change", KindString, 0, &column::Password_change, nullptr, &framework::frameworkType::string, 16, "password", 12, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "New Password", "New Password", nullptr},
    {"confirm", KindString, 0, &column::Password_confirm, nullptr, &framework::frameworkType::string, 16, "password", 12, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Old Password", "Old Password", nullptr},
    {"isRequired", KindBoolean, 0, &column::Password_isRequired, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Check password when logging on", "Ignore password when logging on", "", nullptr, nullptr, nullptr, nullptr, "Required?", "Required?", nullptr},
    {"verify", KindString, 0, &column::Password_verify, nullptr, &framework::frameworkType::string, 16, "password", 12, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Verify Password", "Verify Password", nullptr},
    {"name", KindString, 0, &column::PaymentMethod_name, nullptr, &framework::frameworkType::string, 100, "Direct Deposit", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindAlias, 0, &column::PaymentMethod_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"dateOfBirth", KindAlias, 0, &column::Person_dateOfBirth, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"dob", KindDate, FlagNull, &column::Person_dob, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "D.O.B.", "D.O.B.", nullptr},
    {"email", KindEmail, FlagNull, &column::Person_email, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"emailAlternative", KindEmail, FlagNull, &column::Person_emailAlternative, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"fullName", KindContent, 0, &column::Person_fullName, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"gender", KindChoice, 0, &column::Person_gender, &Gender_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"givenNames", KindContent, 0, &column::Person_givenNames, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"homePhone", KindPhone, FlagNull, &column::Person_homePhone, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"mobile", KindPhone, FlagNull, &column::Person_mobile, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"name", KindNames, 0, &column::Person_name, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"givenName", KindPart, 0, &column::Person_givenName},
    {"middleNames", KindPart, 0, &column::Person_middleNames},
    {"surname", KindPart, 0, &column::Person_surname},
    {"postalAddress", KindAddress, 0, &column::Person_postalAddress, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, "postal", "Postal", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"postalAddress1", KindPart, FlagNull, &column::Person_postalAddress1},
    {"postalAddress2", KindPart, 0, &column::Person_postalAddress2},
    {"postalSuburb", KindPart, 0, &column::Person_postalSuburb},
    {"postalState", KindPart, 0, &column::Person_postalState},
    {"postalPostcode", KindPart, 0, &column::Person_postalPostcode},
    {"postalCountry", KindPart, 0, &column::Person_postalCountry},
    {"postalAsAbove", KindBoolean, FlagMemory, &column::Person_postalAsAbove, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "As Above?", "As Above?", nullptr},
    {"residentialAddress", KindAddress, 0, &column::Person_residentialAddress, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, "residential", "Residential", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"residentialAddress1", KindPart, FlagNull, &column::Person_residentialAddress1},
    {"residentialAddress2", KindPart, 0, &column::Person_residentialAddress2},
    {"residentialSuburb", KindPart, 0, &column::Person_residentialSuburb},
    {"residentialState", KindPart, 0, &column::Person_residentialState},
    {"residentialPostcode", KindPart, 0, &column::Person_residentialPostcode},
    {"residentialCountry", KindPart, 0, &column::Person_residentialCountry},
    {"shortName", KindContent, 0, &column::Person_shortName, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindAlias, 0, &column::Person_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"title", KindString, FlagNull, &column::Person_title, nullptr, &framework::frameworkType::string, 4, "Mr", 2, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"workPhone", KindPhone, FlagNull, &column::Person_workPhone, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"person", KindRefer, 0, &column::PersonNames_person, &table::Person, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Person}", "{Person}", "Person"},
    {"word", KindRefer, 0, &column::PersonNames_word, &table::Word, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Word}", "{Word}", "Word"},
    {"at", KindRefer, 0, &column::Placement_at, &table::Employer, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"commencementDate", KindDate, 0, &column::Placement_commencementDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Commence", nullptr},
    {"completionDate", KindDate, FlagNull, &column::Placement_completionDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Completion", nullptr},
    {"enrolment", KindRefer, FlagImmutable, &column::Placement_enrolment, &table::Enrolment, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Enrolment}", "{Enrolment}", "Enrolment"},
    {"event", KindRefer, FlagImmutable, &column::PlacementHours_event, &table::Event, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Event}", "{Event}", "Event"},
    {"hours", KindNumber, 0, &column::PlacementHours_hours, nullptr, nullptr, 4, "9999", 0, true, 0, 9999, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"placement", KindRefer, FlagImmutable, &column::PlacementHours_placement, &table::Placement, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Placement}", "{Placement}", "Placement"},
    {"academicTranscript", KindBoolean, 0, &column::Policy_academicTranscript, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{AcademicTranscript|s} are enabled?", "Enabled?", "Academic Transcripts are Enabled?"},
    {"academicTranscriptNotSentSince", KindDate, FlagNull, &column::Policy_academicTranscriptNotSentSince, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{AcademicTranscript|s} not sent since", "Not sent since", "Academic Transcripts Not Sent since"},
    {"academicTranscriptNumbers", KindBoolean, 0, &column::Policy_academicTranscriptNumbers, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{AcademicTranscript|s} are numbered?", "Numbered?", "Academic Transcripts are numbered?"},
    {"administrationPayment", KindBoolean, 0, &column::Policy_administrationPayment, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{AdministrationPayment|s} are enabled?", "Enabled?", "Administration Payments are Enabled?"},
    {"agent", KindBoolean, 0, &column::Policy_agent, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Agent|s} are enabled?", "Enabled?", "Agents are Enabled?"},
    {"apprenticeshipCentre", KindBoolean, 0, &column::Policy_apprenticeshipCentre, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{ApprenticeshipCentre|s} are enabled?", "{ApprenticeshipCentre|s} are enabled?", "AACs are Enabled?"},
    {"apprenticeshipDates", KindBoolean, 0, &column::Policy_apprenticeshipDates, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Traineeship/Apprenticeship dates are enabled?", "Dates are enabled?", nullptr},
    {"brand", KindBoolean, 0, &column::Policy_brand, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Brand|s} are enabled?", "Enabled?", "Brands are Enabled?"},
    {"certificateNotSentSince", KindDate, FlagNull, &column::Policy_certificateNotSentSince, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Certificate|s} not sent since", "Not sent since", "Certificates Not Sent since"},
    {"certificateNumbers", KindBoolean, 0, &column::Policy_certificateNumbers, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Certificate|s} are numbered?", "Numbered?", "Certificates are numbered?"},
    {"certificatePrintDirect", KindBoolean, 0, &column::Policy_certificatePrintDirect, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Certificate|s} are printed directly to printer?", "Print directly to printer?", "Certificates are printed directly To printer?"},
    {"certificatePrintOnSave", KindBoolean, 0, &column::Policy_certificatePrintOnSave, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Certificate|s} are printed on save?", "Print on save?", "Certificates are printed on save?"},
    {"concessionReference", KindBoolean, 0, &column::Policy_concessionReference, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Enrolment.concessionReference} is enabled?", "{Enrolment.concessionReference} is enabled?", "Concession Reference Is Enabled?"},
    {"currentEmployer", KindBoolean, 0, &column::Policy_currentEmployer, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Student.currentEmployer} is visible?", "{Student.currentEmployer}?", "current Employer Is visible?"},
    {"email", KindBoolean, 0, &column::Policy_email, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Email reports are enabled?", "Enabled?", nullptr},
    {"employee", KindBoolean, 0, &column::Policy_employee, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Employee|s} are enabled?", "Enabled?", "Employees are Enabled?"},
    {"employer", KindBoolean, 0, &column::Policy_employer, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Employer|s} are enabled?", "Enabled?", "Employers are Enabled?"},
    {"employerAsDeliveryLocation", KindBoolean, 0, &column::Policy_employerAsDeliveryLocation, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Employer|s} are {DeliveryLocation|s} by default?", "Is {a DeliveryLocation}?", "Employers are Delivery Locations By default?"},
    {"employerContact", KindBoolean, 0, &column::Policy_employerContact, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Enrolment.employerContact} is visible?", "{Contact} is visible?", "Employer Contact Is visible?"},
    {"employerEvent", KindBoolean, 0, &column::Policy_employerEvent, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{EmployerEvent|s} are visible?", "{Event|s} are visible?", "Employer events are visible?"},
    {"employerGroup", KindBoolean, 0, &column::Policy_employerGroup, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{EmployerGroup|s} are enabled?", "{Employer.group|s} are visible?", "Employer Groups are Enabled?"},
    {"employerIsPlacement", KindBoolean, 0, &column::Policy_employerIsPlacement, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Employment or Placement is enabled?", "Employment or Placement is enabled?", nullptr},
    {"employmentAgency", KindBoolean, 0, &column::Policy_employmentAgency, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Enrolment.employmentAgency} is visible?", "Visible?", "Employment Agency Is visible?"},
    {"enrolmentBasedOn", KindBoolean, 0, &column::Policy_enrolmentBasedOn, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Enrolment} selects {Course} are {Course.basedOn}?", "Select {Course} are {Course.basedOn}?", "Enrolment selects Course are based On?"},
    {"enrolmentLink", KindBoolean, 0, &column::Policy_enrolmentLink, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Enrolment} recommencing and/or superseding is enabled?", "Recommencing and/or superseding is enabled?", "Enrolment recommencing and/or superseding Is Enabled?"},
    {"enrolmentNonAvetmiss", KindBoolean, 0, &column::Policy_enrolmentNonAvetmiss, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Non-AVETMISS {Enrolment|s} are enabled?", "Non-AVETMISS {Enrolment|s} are enabled?", "Non-AVETMISS Enrolments are Enabled?"},
    {"enrolmentSurvey", KindBoolean, 0, &column::Policy_enrolmentSurvey, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{EnrolmentSurvey} is enabled?", "{EnrolmentSurvey} is enabled?", "Enrolment Survey Is Enabled?"},
    {"eventBackDated", KindNumber, 0, &column::Policy_eventBackDated, nullptr, nullptr, 2, "90", 0, true, 0, 90, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Back dated if more than", "Back dated if more than", nullptr},
    {"evidenceVerifiedSince", KindDate, FlagNull, &column::Policy_evidenceVerifiedSince, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{EventType.evidenceVerified} since", "Since", "Evidence Verified since"},
    {"generateTrainingPlanRevisedMonths", KindNumber, 0, &column::Policy_generateTrainingPlanRevisedMonths, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Generate {EventType.trainingPlanRevised|s} months", "Months", "Generate Training Plan Reviseds Months"},
    {"industry", KindBoolean, 0, &column::Policy_industry, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Industry|s} are enabled?", "Enabled?", "Industries are Enabled?"},
    {"intakeGroup", KindBoolean, 0, &column::Policy_intakeGroup, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{IntakeGroup|s} are enabled?", "Groups are enabled?", "Intake Groups are Enabled?"},
    {"intakeNotGroup", KindBoolean, 0, &column::Policy_intakeNotGroup, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Intake|s} are enabled?", "Dates are enabled?", "Intakes are Enabled?"},
    {"intakeOrGroup", KindBoolean, 0, &column::Policy_intakeOrGroup, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Intake|s} and/or {IntakeGroup|s} are enabled?", "{Intake|s} and/or {IntakeGroup|s} are enabled?", "Intakes and/or Intake Groups are Enabled?"},
    {"invoiceAutomaticPayment", KindBoolean, 0, &column::Policy_invoiceAutomaticPayment, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{ReceivePayment} after adding {Invoice} (to Student)?", "{ReceivePayment} after adding {Invoice} (to Student)?", "Receive Payment after adding Invoice (to Student)?"},
    {"invoiceDueDays", KindNumber, FlagNull, &column::Policy_invoiceDueDays, nullptr, nullptr, 2, "90", 0, true, 0, 90, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Invoice|s} due within days", "{Invoice|s} due within days", "Invoices Due Within Days"},
    {"invoiceDueSince", KindDate, FlagNull, &column::Policy_invoiceDueSince, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Invoice|s} not paid since", "Not paid since", "Invoices Not paid since"},
    {"invoiceNumbers", KindBoolean, 0, &column::Policy_invoiceNumbers, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Invoice|s} are numbered?", "{Invoice|s} are numbered?", "Invoices are numbered?"},
    {"invoiceReferences", KindBoolean, 0, &column::Policy_invoiceReferences, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Invoice|s} are referenced?", "{Invoice|s} are referenced?", "Invoices are referenced?"},
    {"invoiceToEmployer", KindBoolean, 0, &column::Policy_invoiceToEmployer, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Ask if {Invoice.employerInvoiced}", "Ask if {Invoice.employerInvoiced}", "Ask If Employer Invoiced?"},
    {"letter", KindBoolean, 0, &column::Policy_letter, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Letter|s} are enabled?", "Enabled?", "Letters are Enabled?"},
    {"letterNotSent", KindBoolean, 0, &column::Policy_letterNotSent, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Letter|s} not sent?", "Not sent?", "Letters Not sent?"},
    {"moduleRefresher", KindBoolean, 0, &column::Policy_moduleRefresher, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{ModuleRefresher|s} are enabled?", "Enabled?", "Refresher Modules are Enabled?"},
    {"placement", KindBoolean, 0, &column::Policy_placement, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Placement|s} are enabled?", "Enabled?", "Placements are Enabled?"},
    {"preEnrolment", KindBoolean, 0, &column::Policy_preEnrolment, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{PreEnrolment|s} are enabled?", "Enabled?", "Pre-enrolments are Enabled?"},
    {"preFundingRequired", KindBoolean, 0, &column::Policy_preFundingRequired, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{PreFunding} is required?", "{Funding} is required?", "Pre-Enrolment Funding Is Required?"},
    {"program", KindBoolean, 0, &column::Policy_program, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Program|s} are enabled?", "Enabled?", "Programs are Enabled?"},
    {"raptEvidenceViaInterimMark", KindBoolean, 0, &column::Policy_raptEvidenceViaInterimMark, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "RAPT evidence via interim mark?", "Evidence via interim mark?", nullptr},
    {"receiptNumbers", KindBoolean, 0, &column::Policy_receiptNumbers, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Payments are numbered?", "Payments are numbered?", nullptr},
    {"reportToNCVER", KindBoolean, 0, &column::Policy_reportToNCVER, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{ReportTo} {AvetmissState.ncver} is enabled?", "Enrol to {AvetmissState.ncver}?", "Report To NCVER Is Enabled?"},
    {"school", KindBoolean, 0, &column::Policy_school, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{School|s} are enabled?", "Enabled?", "Schools are Enabled?"},
    {"simpleDates", KindBoolean, 0, &column::Policy_simpleDates, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Default to Simple Dates?", "Default to Simple Dates?", nullptr},
    {"sms", KindBoolean, 0, &column::Policy_sms, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "SMS reports are enabled?", "Enabled?", nullptr},
    {"smsDomain", KindString, FlagNull, &column::Policy_smsDomain, nullptr, &framework::frameworkType::string, 100, "smsgateway.au", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Export with", "Export with", nullptr},
    {"statementOfAttainmentMultiple", KindBoolean, 0, &column::Policy_statementOfAttainmentMultiple, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Multiple {StatementOfAttainment|s} can be issued per {Enrolment}?", "Multiple?", "Multiple Statement Of Attainments CAN be issued Per Enrolment?"},
    {"statementOfAttainmentNotSentSince", KindDate, FlagNull, &column::Policy_statementOfAttainmentNotSentSince, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{StatementOfAttainment|s} not sent since", "Not sent since", "Statement Of Attainments Not Sent since"},
    {"statementOfAttainmentNumbers", KindBoolean, 0, &column::Policy_statementOfAttainmentNumbers, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{StatementOfAttainment|s} are numbered?", "Numbered?", "Statement Of Attainments are numbered?"},
    {"statementOfAttendance", KindBoolean, 0, &column::Policy_statementOfAttendance, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{StatementOfAttendance|s} are enabled?", "Enabled?", "Statement Of Attendances are Enabled?"},
    {"statementOfAttendanceNotSentSince", KindDate, FlagNull, &column::Policy_statementOfAttendanceNotSentSince, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{StatementOfAttendance|s} not sent since", "Not sent since", "Statement Of Attendances Not Sent since"},
    {"statementOfAttendanceNumbers", KindBoolean, 0, &column::Policy_statementOfAttendanceNumbers, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{StatementOfAttendance|s} are numbered?", "Numbered?", "Statement Of Attendances are numbered?"},
    {"statementOfParticipation", KindBoolean, 0, &column::Policy_statementOfParticipation, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{StatementOfParticipation|s} are enabled?", "Enabled?", "Statement Of Participations are Enabled?"},
    {"statementOfParticipationNotSentSince", KindDate, FlagNull, &column::Policy_statementOfParticipationNotSentSince, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{StatementOfParticipation|s} not sent since", "Not sent since", "Statement Of Participations Not Sent since"},
    {"statementOfParticipationNumbers", KindBoolean, 0, &column::Policy_statementOfParticipationNumbers, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{StatementOfParticipation|s} are numbered?", "Numbered?", "Statement Of Participations are numbered?"},
    {"studentAddressesAreMandatory", KindBoolean, 0, &column::Policy_studentAddressesAreMandatory, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Student} addresses are mandatory?", "Address is mandatory?", "Student addresses are mandatory?"},
    {"studentAvetmissNotSpecified", KindBoolean, 0, &column::Policy_studentAvetmissNotSpecified, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{StudentAvetmiss} defaults to Not specified?", "Not specified as default?", "Student Avetmiss defaults To Not specified?"},
    {"studyMode", KindBoolean, 0, &column::Policy_studyMode, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{StudyMode|s} are enabled?", "Enabled?", "Study Modes are Enabled?"},
    {"subcontractor", KindBoolean, 0, &column::Policy_subcontractor, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Subcontractor|s} are enabled?", "Enabled?", "Subcontractors are Enabled?"},
    {"suspendActiveWithdrawn", KindBoolean, 0, &column::Policy_suspendActiveWithdrawn, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Active {Module|s} are {ModuleEnrolmentStatus.withdrawn}?", "Active {Module|s} are {ModuleEnrolmentStatus.withdrawn}?", "Active Modules are Withdrawn?"},
    {"suspendRemainingDidNotStart", KindBoolean, 0, &column::Policy_suspendRemainingDidNotStart, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Remaining {Module|s} are {ModuleEnrolmentStatus.didNotStart}?", "Remaining {Module|s} are {ModuleEnrolmentStatus.didNotStart}?", "Remaining Modules are Did Not Start?"},
    {"task", KindBoolean, 0, &column::Policy_task, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Task|s} are enabled?", "Enabled?", "Tasks are Enabled?"},
    {"tfn", KindBoolean, 0, &column::Policy_tfn, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "TFN is enabled?", "TFN is enabled?", nullptr},
    {"trainerDefault", KindBoolean, 0, &column::Policy_trainerDefault, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Trainer} default in {Event|s}?", "Default in {Event|s}?", "Trainer Default In Events?"},
    {"trainingPlanMethod", KindBoolean, 0, &column::Policy_trainingPlanMethod, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{TrainingPlanMethod|s} are enabled?", "{TrainingPlanMethod|s} are enabled?", "Delivery And Assessment Methods are Enabled?"},
    {"tuitionFeeDefaultToZero", KindBoolean, 0, &column::Policy_tuitionFeeDefaultToZero, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Default {Funding.tuitionFeeRate} to zero?", "Default to zero?", "Default Tuition Fee Rate To zero?"},
    {"tuitionFeeRate", KindBoolean, 0, &column::Policy_tuitionFeeRate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Funding.tuitionFeeRate} is visible?", "Visible?", "Tuition Fee Rate Is visible?"},
    {"tuitionFeeRateEachYear", KindBoolean, 0, &column::Policy_tuitionFeeRateEachYear, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Invoice.tuitionFeeRate} charged each year?", "Charged each year?", "Tuition Fee Rate Charged each year?"},
    {"usiAllowSingleDayExemption", KindBoolean, 0, &column::Policy_usiAllowSingleDayExemption, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{UniqueStudentIdentifier} exemption allowed for single day enrolments?", "Allow single day exemption?", "USI Exemption allowed For Single Day enrolments?"},
    {"usiToEnrol", KindChoice, 0, &column::Policy_usiToEnrol, &UniqueStudentIdentifierRequired_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{UniqueStudentIdentifier} required to enrol?", "Required to enrol?", "USI Required To enrol?"},
    {"usiToIssue", KindChoice, 0, &column::Policy_usiToIssue, &UniqueStudentIdentifierRequired_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{UniqueStudentIdentifier} required to issue awards?", "Required to issue awards?", "USI Required To issue awards?"},
    {"vetFeeHelp", KindBoolean, 0, &column::Policy_vetFeeHelp, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Title.vetFeeHelp} is enabled?", "Enabled?", "VET Student Loan Is Enabled?"},
    {"vetFeeHelpNumber", KindString, FlagNull, &column::Policy_vetFeeHelpNumber, nullptr, &framework::frameworkType::string, 10, "9999", 4, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Title.vetFeeHelp} Provider Code", "Provider Code", "VET Student Loan Provider Code"},
    {"vetFeeHelpSeparate", KindBoolean, 0, &column::Policy_vetFeeHelpSeparate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Title.vetFeeHelp} Units of Study are separate?", "Units of Study are separate?", "VET Student Loan Units Of Study are separate?"},
    {"vetInSchools", KindBoolean, 0, &column::Policy_vetInSchools, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Enrolment.vetInSchools}", "{Enrolment.vetInSchools}", "VET In Schools?"},
    {"victorianStudentNumber", KindBoolean, 0, &column::Policy_victorianStudentNumber, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{VictorianStudentNumber} is enabled?", "Enabled?", "VSN Is Enabled?"},
    {"brand", KindRefer, 0, &column::PreEnrolment_brand, &table::Brand, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Brand}", "{Brand}", "Brand"},
    {"course", KindRefer, 0, &column::PreEnrolment_course, &table::Course, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Course}", "{Course}", "Course"},
    {"employer", KindRefer, FlagNull, &column::PreEnrolment_employer, &table::Employer, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Employer}", "{Employer}", "Employer"},
    {"employerContact", KindRefer, FlagNull, &column::PreEnrolment_employerContact, &table::Contact, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"employmentAgency", KindRefer, FlagNull, &column::PreEnrolment_employmentAgency, &table::Employer, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"enrolment", KindRefer, FlagNull, &column::PreEnrolment_enrolment, &table::Enrolment, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Enrolment}", "{Enrolment}", "Enrolment"},
    {"finishDate", KindDate, FlagNull, &column::PreEnrolment_finishDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Finished", nullptr},
    {"intake", KindRefer, FlagNull, &column::PreEnrolment_intake, &table::Intake, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Intake}", "{Intake}", "Intake"},
    {"reportTo", KindRefer, FlagImmutable, &column::PreEnrolment_reportTo, &table::ReportTo, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{ReportTo}", "{ReportTo}", "Report To"},
    {"school", KindRefer, FlagNull, &column::PreEnrolment_school, &table::School, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "vetInSchools", "{School}", "{School}", "School"},
    {"startDate", KindDate, 0, &column::PreEnrolment_startDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Started", nullptr},
    {"status", KindChoice, 0, &column::PreEnrolment_status, &PreEnrolmentStatus_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"student", KindRefer, FlagImmutable, &column::PreEnrolment_student, &table::Student, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Student}", "{Student}", "Student"},
    {"trainer", KindRefer, FlagNull, &column::PreEnrolment_trainer, &table::Trainer, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Trainer}", "{Trainer}", "Trainer"},
    {"vetInSchools", KindBoolean, 0, &column::PreEnrolment_vetInSchools, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "VET in Schools?", "VET in Schools?", nullptr},
    {"comment", KindMemo, FlagNull, &column::PreEvent_comment, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"course", KindAlias, 0, &column::PreEvent_course, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"createdBy", KindRefer, FlagNull, &column::PreEvent_createdBy, &table::User, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"date", KindDate, 0, &column::PreEvent_date, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"enrolment", KindRefer, FlagImmutable, &column::PreEvent_enrolment, &table::PreEnrolment, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"modifiedBy", KindRefer, FlagNull, &column::PreEvent_modifiedBy, &table::User, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"student", KindAlias, 0, &column::PreEvent_student, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"subject", KindString, 0, &column::PreEvent_subject, nullptr, &framework::frameworkType::string, 100, "Shirley", 5, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"type", KindChoice, FlagImmutable, &column::PreEvent_type, &PreEventType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"event", KindRefer, FlagImmutable, &column::PreEventTask_event, &table::PreEvent, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"task", KindRefer, FlagImmutable, &column::PreEventTask_task, &table::PreTask, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"apprenticeshipCentre", KindRefer, FlagNull, &column::PreFunding_apprenticeshipCentre, &table::ApprenticeshipCentre, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{ApprenticeshipCentre}", "{ApprenticeshipCentre}", "AAC"},
    {"apprenticeshipCommencementDate", KindDate, FlagNull, &column::PreFunding_apprenticeshipCommencementDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"apprenticeshipCompletionDate", KindDate, FlagNull, &column::PreFunding_apprenticeshipCompletionDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"apprenticeshipContract", KindString, FlagNull, &column::PreFunding_apprenticeshipContract, nullptr, &framework::frameworkType::string, 10, "000000000", 8, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"apprenticeshipStudent", KindString, FlagNull, &column::PreFunding_apprenticeshipStudent, nullptr, &framework::frameworkType::string, 10, "000000000", 8, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"bookingId", KindString, FlagNull, &column::PreFunding_bookingId, nullptr, &framework::frameworkType::string, 10, "25072", 4, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "ATTP Booking ID", "ATTP Booking ID", nullptr},
    {"commitmentId", KindString, FlagNull, &column::PreFunding_commitmentId, nullptr, &framework::frameworkType::string, 12, "C140010196", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Commitment ID", "Commitment ID", nullptr},
    {"enrolment", KindRefer, FlagImmutable, &column::PreFunding_enrolment, &table::PreEnrolment, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"industryCode", KindClassification, FlagNull, &column::PreFunding_industryCode, &Anzsic2_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Industry Code (ANZSIC)", "Industry Code (ANZSIC)", nullptr},
    {"summary", KindAlias, 0, &column::PreFunding_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"tuitionFeeRate", KindMoney, FlagNull, &column::PreFunding_tuitionFeeRate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"type", KindRefer, 0, &column::PreFunding_type, &table::FundingType, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"introductionDate", KindDate, 0, &column::PreTask_introductionDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"name", KindString, 0, &column::PreTask_name, nullptr, &framework::frameworkType::string, 100, "Training Plan Signed by all parties", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindAlias, 0, &column::PreTask_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"json", KindMemo, 0, &column::Preference_json, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"name", KindString, 0, &column::Preference_name, nullptr, &framework::frameworkType::string, 200, "Sample", 4, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"user", KindRefer, 0, &column::Preference_user, &table::User, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{User}", "{User}", "User"},
    {"course", KindRefer, 0, &column::PrepareReportAsk_course, &table::Course, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Course}", "{Course}", "Course"},
    {"date", KindDate, 0, &column::PrepareReportAsk_date, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"employer", KindRefer, 0, &column::PrepareReportAsk_employer, &table::Employer, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Employer}", "{Employer}", "Employer"},
    {"enrolment", KindRefer, 0, &column::PrepareReportAsk_enrolment, &table::Enrolment, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Enrolment}", "{Enrolment}", "Enrolment"},
    {"intake", KindRefer, 0, &column::PrepareReportAsk_intake, &table::Intake, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Intake}", "{Intake}", "Intake"},
    {"intakeGroup", KindRefer, 0, &column::PrepareReportAsk_intakeGroup, &table::IntakeGroup, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{IntakeGroup}", "{IntakeGroup}", "Intake Group"},
    {"report", KindRefer, 0, &column::PrepareReportAsk_report, &table::PrepareReport, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"string", KindString, 0, &column::PrepareReportAsk_string, nullptr, &framework::frameworkType::string, 100, "Sample String", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"student", KindRefer, 0, &column::PrepareReportAsk_student, &table::Student, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Student}", "{Student}", "Student"},
    {"time", KindTime, FlagMemory, &column::PrepareReportAsk_time, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"trainer", KindRefer, 0, &column::PrepareReportAsk_trainer, &table::Trainer, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Trainer}", "{Trainer}", "Trainer"},
    {"name", KindString, 0, &column::Program_name, nullptr, &framework::frameworkType::string, 100, "Tessaveron Training 041/2008", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindAlias, 0, &column::Program_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"event", KindRefer, FlagImmutable, &column::QueenslandEmploymentSurvey_event, &table::Event, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Event}", "{Event}", "Event"},
    {"question1", KindChoice, 0, &column::QueenslandEmploymentSurvey_question1, &QueenslandEmploymentSurveyQuestion1_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Question 1. Motivation", "Question 1. Motivation", nullptr},
    {"question2", KindChoice, 0, &column::QueenslandEmploymentSurvey_question2, &QueenslandEmploymentSurveyQuestion2_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Question 2. Quality", "Question 2. Quality", nullptr},
    {"question3", KindChoice, 0, &column::QueenslandEmploymentSurvey_question3, &QueenslandEmploymentSurveyQuestion3_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Question 3. Completion", "Question 3. Completion", nullptr},
    {"question4", KindChoice, 0, &column::QueenslandEmploymentSurvey_question4, &QueenslandEmploymentSurveyQuestion4_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Question 4. Impact", "Question 4. Impact", nullptr},
    {"number", KindIdentifier, 0, &column::ReceiptNumber_number, nullptr, nullptr, 20, "000000", 6, false, 0, 0, true, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Receipt #", "Receipt #", "Number"},
    {"receivePayment", KindRefer, FlagImmutable, &column::ReceiptNumber_receivePayment, &table::ReceivePayment, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{ReceivePayment}", "{ReceivePayment}", "Receive Payment"},
    {"event", KindRefer, FlagImmutable, &column::ReceivePayment_event, &table::Event, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Event}", "{Event}", "Event"},
    {"method", KindRefer, 0, &column::ReceivePayment_method, &table::PaymentMethod, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"receiptNumber", KindAlias, 0, &column::ReceivePayment_receiptNumber, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"total", KindMoney, 0, &column::ReceivePayment_total, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"amount", KindMoney, 0, &column::ReceivePaymentInstallment_amount, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"invoice", KindRefer, FlagImmutable, &column::ReceivePaymentInstallment_invoice, &table::Invoice, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Invoice}", "{Invoice}", "Invoice"},
    {"receivePayment", KindRefer, FlagImmutable, &column::ReceivePaymentInstallment_receivePayment, &table::ReceivePayment, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{ReceivePayment}", "{ReceivePayment}", "Receive Payment"},
    {"event", KindRefer, FlagImmutable, &column::RefresherLetter_event, &table::Event, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Event}", "{Event}", "Event"},
    {"primary", KindRefer, FlagNull, &column::RefresherLetter_primary, &table::RefresherLetter, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"aheadCount", KindNumber, 0, &column::RefresherLetterSettings_aheadCount, nullptr, nullptr, 2, "99", 0, true, 0, 99, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"aheadType", KindChoice, 0, &column::RefresherLetterSettings_aheadType, &DueType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"contextCount", KindNumber, 0, &column::RefresherLetterSettings_contextCount, nullptr, nullptr, 2, "99", 0, true, 0, 99, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"contextType", KindChoice, 0, &column::RefresherLetterSettings_contextType, &DueType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"earlyCount", KindNumber, 0, &column::RefresherLetterSettings_earlyCount, nullptr, nullptr, 2, "99", 0, true, 0, 99, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"earlyType", KindChoice, 0, &column::RefresherLetterSettings_earlyType, &DueType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"missedCount", KindNumber, 0, &column::RefresherLetterSettings_missedCount, nullptr, nullptr, 2, "99", 0, true, 0, 99, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"missedType", KindChoice, 0, &column::RefresherLetterSettings_missedType, &DueType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"isPrimary", KindBoolean, 0, &column::RefresherLetterSuggestion_isPrimary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Primary?", "Primary?", nullptr},
    {"letter", KindRefer, FlagImmutable, &column::RefresherLetterSuggestion_letter, &table::RefresherLetter, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"module", KindRefer, 0, &column::RefresherLetterSuggestion_module, &table::ModuleRefresher, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"moduleExpiry", KindDate, 0, &column::RefresherLetterSuggestion_moduleExpiry, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"suggestedExpiry", KindDate, 0, &column::RefresherLetterSuggestion_suggestedExpiry, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"bulkOnly", KindBoolean, 0, &column::Report_bulkOnly, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Yes, show only in bulk print menus", "No, show in all print menus", "", nullptr, nullptr, nullptr, nullptr, "Bulk only?", "Bulk only?", nullptr},
    {"current", KindRefer, FlagNull, &column::Report_current, &table::ReportVersion, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"name", KindString, 0, &column::Report_name, nullptr, &framework::frameworkType::string, 100, "Enrolment Summary", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"type", KindChoice, 0, &column::Report_type, &ReportType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"name", KindString, 0, &column::ReportAsk_name, nullptr, &framework::frameworkType::string, 100, "Enrolment", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"report", KindRefer, FlagImmutable, &column::ReportAsk_report, &table::ReportVersion, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"type", KindString, 0, &column::ReportAsk_type, nullptr, &framework::frameworkType::string, 100, "Enrolment", 4, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"typed", KindString, 0, &column::ReportAsk_typed, nullptr, &framework::frameworkType::string, 100, "statementOfAttainment", 4, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"name", KindString, 0, &column::ReportBuiltin_name, nullptr, &framework::frameworkType::string, 100, "Confirmation Report", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"report", KindRefer, FlagImmutable, &column::ReportBuiltin_report, &table::Report, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Report}", "{Report}", "Report"},
    {"execute", KindChoice, 0, &column::ReportPermission_execute, &Permission_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"report", KindRefer, FlagImmutable, &column::ReportPermission_report, &table::Report, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Report}", "{Report}", "Report"},
    {"role", KindRefer, 0, &column::ReportPermission_role, &table::Role, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Role}", "{Role}", "Role"},
    {"sequence", KindSequence, 0, &column::ReportPermission_sequence, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, "sequence", nullptr, nullptr, nullptr, nullptr},
    {"identifier", KindIdentifier, 0, &column::ReportTo_identifier, nullptr, nullptr, 10, "10000", 5, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "State RTO #", "State RTO #", "State RTO Number"},
    {"state", KindChoice, FlagImmutable, &column::ReportTo_state, &AvetmissState_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"trainingOrganisation", KindRefer, FlagImmutable, &column::ReportTo_trainingOrganisation, &table::TrainingOrganisation, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{TrainingOrganisation}", "{TrainingOrganisation}", "RTO"},
    {"comment", KindMemo, 0, &column::ReportVersion_comment, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"report", KindRefer, FlagImmutable, &column::ReportVersion_report, &table::Report, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Report}", "{Report}", "Report"},
    {"rtfGz", KindBinary, 0, &column::ReportVersion_rtfGz, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"rtfSize", KindNumber, 0, &column::ReportVersion_rtfSize, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"version", KindTime, 0, &column::ReportVersion_version, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"name", KindString, 0, &column::Role_name, nullptr, &framework::frameworkType::string, 200, "Sample", 4, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindAlias, 0, &column::Role_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"name", KindString, 0, &column::RoleBuiltin_name, nullptr, &framework::frameworkType::string, 100, "Student Administrator", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"role", KindRefer, FlagImmutable, &column::RoleBuiltin_role, &table::Role, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Role}", "{Role}", "Role"},
    {"inherit", KindRefer, 0, &column::RoleInherit_inherit, &table::Role, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"role", KindRefer, 0, &column::RoleInherit_role, &table::Role, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Role}", "{Role}", "Role"},
    {"enabled", KindBoolean, 0, &column::SMSSettings_enabled, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Enabled?", "Enabled?", nullptr},
    {"key", KindString, 0, &column::SMSSettings_key, nullptr, &framework::frameworkType::string, 100, "tessaveron", 4, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Secure API Key", "Secure API Key", nullptr},
    {"senderName", KindString, FlagNull, &column::SMSSettings_senderName, nullptr, &framework::frameworkType::string, 11, "tessaveron", 11, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"senderNumber", KindPhone, FlagNull, &column::SMSSettings_senderNumber, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"senderNumberOrName", KindBoolean, FlagNull, &column::SMSSettings_senderNumberOrName, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Number", "Name", "None", nullptr, nullptr, nullptr, nullptr, "Sender ID", "Sender ID", nullptr},
    {"user", KindString, 0, &column::SMSSettings_user, nullptr, &framework::frameworkType::string, 100, "tessaveron", 4, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Username", "Username", nullptr},
    {"address", KindAddress, 0, &column::School_address, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, "", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"address1", KindPart, 0, &column::School_address1},
    {"address2", KindPart, 0, &column::School_address2},
    {"suburb", KindPart, 0, &column::School_suburb},
    {"state", KindPart, 0, &column::School_state},
    {"postcode", KindPart, 0, &column::School_postcode},
    {"country", KindPart, 0, &column::School_country},
    {"email", KindEmail, FlagNull, &column::School_email, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"facsimile", KindPhone, FlagNull, &column::School_facsimile, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"mailingAddress", KindAddress, 0, &column::School_mailingAddress, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, "mailing", "Mailing", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"mailingAddress1", KindPart, 0, &column::School_mailingAddress1},
    {"mailingAddress2", KindPart, 0, &column::School_mailingAddress2},
    {"mailingSuburb", KindPart, 0, &column::School_mailingSuburb},
    {"mailingState", KindPart, 0, &column::School_mailingState},
    {"mailingPostcode", KindPart, 0, &column::School_mailingPostcode},
    {"mailingCountry", KindPart, 0, &column::School_mailingCountry},
    {"mailingAsAbove", KindBoolean, FlagMemory, &column::School_mailingAsAbove, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "As Above?", "As Above?", nullptr},
    {"name", KindString, 0, &column::School_name, nullptr, &framework::frameworkType::string, 100, "Tessaveron Secondary School", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"phone", KindPhone, FlagNull, &column::School_phone, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindAlias, 0, &column::School_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"type", KindClassification, 0, &column::School_type, &SchoolType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"waSchoolNumber", KindString, FlagNull, &column::School_waSchoolNumber, nullptr, &framework::frameworkType::string, 10, "0000", 4, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "WA School Number", "WA School Number", nullptr},
    {"active", KindBoolean, 0, &column::Search_active, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Yes, Only show active enrolments", "No, Show all enrolments", "", nullptr, nullptr, nullptr, nullptr, "Active?", "Active?", nullptr},
    {"agent", KindRefer, FlagNull, &column::Search_agent, &table::Agent, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Agent}", "{Agent}", "Agent"},
    {"agentGroup", KindRefer, FlagNull, &column::Search_agentGroup, &table::AgentGroup, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{AgentGroup}", "{AgentGroup}", "Agent Group"},
    {"apprenticeshipCentre", KindRefer, FlagNull, &column::Search_apprenticeshipCentre, &table::ApprenticeshipCentre, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{ApprenticeshipCentre}", "{ApprenticeshipCentre}", "AAC"},
    {"archiveBox", KindRefer, FlagNull, &column::Search_archiveBox, &table::ArchiveBox, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{ArchiveBox}", "{ArchiveBox}", "Archive Box"},
    {"assessmentMethod", KindRefer, FlagNull, &column::Search_assessmentMethod, &table::AssessmentMethod, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{AssessmentMethod}", "{AssessmentMethod}", "Assessment Method"},
    {"assessor", KindRefer, FlagNull, &column::Search_assessor, &table::Trainer, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"cancellationReason", KindRefer, FlagNull, &column::Search_cancellationReason, &table::CancellationReason, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{CancellationReason}", "{CancellationReason}", "Cancellation Reason"},
    {"competencyCompletionState", KindChoice, 0, &column::Search_competencyCompletionState, &CompetencyCompletionState_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Use state from", nullptr, nullptr},
    {"contact", KindRefer, FlagNull, &column::Search_contact, &table::Contact, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Contact}", "{Contact}", "Contact"},
    {"course", KindRefer, FlagNull, &column::Search_course, &table::Course, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Course}", "{Course}", "Course"},
    {"courseFolder", KindRefer, FlagNull, &column::Search_courseFolder, &table::CourseFolder, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{CourseFolder}", "{CourseFolder}", "Course Folder"},
    {"coursePricing", KindRefer, FlagImmutable, &column::Search_coursePricing, &table::CoursePricing, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{CoursePricing}", "{CoursePricing}", "Course Pricing"},
    {"courseTemplate", KindRefer, FlagNull, &column::Search_courseTemplate, &table::CourseTemplate, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{CourseTemplate}", "{CourseTemplate}", "Course Template"},
    {"date", KindDate, 0, &column::Search_date, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"datesFrom", KindDate, 0, &column::Search_datesFrom, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "From", "From", nullptr},
    {"datesThru", KindDate, 0, &column::Search_datesThru, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Thru", "Thru", nullptr},
    {"datesType", KindChoice, 0, &column::Search_datesType, &DatesType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"deliveryLocation", KindRefer, FlagNull, &column::Search_deliveryLocation, &table::DeliveryLocation, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{DeliveryLocation}", "{DeliveryLocation}", "Delivery Location"},
    {"deliveryMethod", KindRefer, FlagNull, &column::Search_deliveryMethod, &table::DeliveryMethod, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{DeliveryMethod}", "{DeliveryMethod}", "Delivery Method"},
    {"due", KindBoolean, 0, &column::Search_due, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Due within", "Overdue by", "", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"dueCount", KindNumber, 0, &column::Search_dueCount, nullptr, nullptr, 2, "99", 0, true, 0, 99, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"dueType", KindChoice, 0, &column::Search_dueType, &DueType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"employer", KindRefer, FlagNull, &column::Search_employer, &table::Employer, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Employer}", "{Employer}", "Employer"},
    {"employerContact", KindRefer, FlagNull, &column::Search_employerContact, &table::Contact, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Contact}", "{Contact}", "Contact"},
    {"employerCurrent", KindBoolean, 0, &column::Search_employerCurrent, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Current", "Enrolment", "", nullptr, nullptr, nullptr, nullptr, "Current Employer?", "Current Employer?", nullptr},
    {"employerGroup", KindRefer, FlagNull, &column::Search_employerGroup, &table::EmployerGroup, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{EmployerGroup}", "{EmployerGroup}", "Employer Group"},
    {"employerIs", KindBoolean, 0, &column::Search_employerIs, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Is", "None", "", nullptr, nullptr, nullptr, nullptr, "Employer Is?", "Employer Is?", nullptr},
    {"employerIsPlacement", KindBoolean, 0, &column::Search_employerIsPlacement, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Placement", "Employment", "", nullptr, nullptr, nullptr, nullptr, "Employment or Placement", "Employment or Placement", nullptr},
    {"enrolmentIs", KindChoice, 0, &column::Search_enrolmentIs, &EnrolmentIs_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"enrolmentStatus", KindChoice, FlagNull, &column::Search_enrolmentStatus, &EnrolmentStatus_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"eventReferenceType", KindRefer, FlagNull, &column::Search_eventReferenceType, &table::EventReferenceType, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{EventReferenceType}", "{EventReferenceType}", "Event Reference Type"},
    {"exportAssessor", KindBoolean, 0, &column::Search_exportAssessor, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Yes", "No", "", nullptr, nullptr, nullptr, nullptr, "Export {ModuleEnrolment.assessor}?", "Export {ModuleEnrolment.assessor}?", "Export Assessor?"},
    {"fundingType", KindRefer, FlagNull, &column::Search_fundingType, &table::FundingType, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{FundingType}", "{FundingType}", "Funding Type"},
    {"hearAboutUs", KindRefer, FlagNull, &column::Search_hearAboutUs, &table::HearAboutUs, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{HearAboutUs}", "{HearAboutUs}", "How Did you hear about us?"},
    {"industry", KindRefer, FlagNull, &column::Search_industry, &table::Industry, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Industry}", "{Industry}", "Industry"},
    {"intake", KindRefer, FlagNull, &column::Search_intake, &table::Intake, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Intake}", "{Intake}", "Intake"},
    {"intakeGroup", KindRefer, FlagNull, &column::Search_intakeGroup, &table::IntakeGroup, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{IntakeGroup}", "{IntakeGroup}", "Intake Group"},
    {"invoiceDue", KindBoolean, 0, &column::Search_invoiceDue, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Due?", "Due?", nullptr},
    {"letterType", KindRefer, FlagNull, &column::Search_letterType, &table::LetterType, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Type", "Type", nullptr},
    {"mark", KindRefer, FlagNull, &column::Search_mark, &table::Mark, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Mark}", "{Mark}", "Mark"},
    {"mergeEnrolment", KindBoolean, 0, &column::Search_mergeEnrolment, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Merge Enrolment", "Move Enrolment", "", nullptr, nullptr, nullptr, nullptr, "Merge or Move?", "Merge or Move?", nullptr},
    {"module", KindRefer, FlagNull, &column::Search_module, &table::Module, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Module}", "{Module}", "Module"},
    {"moduleEnrolmentIs", KindChoice, 0, &column::Search_moduleEnrolmentIs, &ModuleEnrolmentIs_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"moduleEnrolmentStatus", KindChoice, FlagNull, &column::Search_moduleEnrolmentStatus, &ModuleEnrolmentStatus_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"moduleRefresher", KindRefer, FlagNull, &column::Search_moduleRefresher, &table::ModuleRefresher, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{ModuleRefresher}", "{ModuleRefresher}", "Refresher Module"},
    {"months", KindNumber, 0, &column::Search_months, nullptr, nullptr, 2, "99", 0, true, 0, 99, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"number", KindString, FlagNull, &column::Search_number, nullptr, &framework::frameworkType::string, 20, "0000", 4, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"onlyAssessments", KindBoolean, 0, &column::Search_onlyAssessments, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "No assessments", "No training or assessments", "", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"otherFee", KindRefer, FlagNull, &column::Search_otherFee, &table::OtherFee, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{OtherFee}", "{OtherFee}", "Other Fee"},
    {"package", KindRefer, FlagNull, &column::Search_package, &table::Package, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Package}", "{Package}", "Package"},
    {"password", KindString, FlagNull, &column::Search_password, nullptr, &framework::frameworkType::string, 50, "0000000000", 4, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"paymentMethod", KindRefer, FlagNull, &column::Search_paymentMethod, &table::PaymentMethod, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{PaymentMethod}", "{PaymentMethod}", "Payment Method"},
    {"person", KindRefer, FlagNull, &column::Search_person, &table::Person, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Person}", "{Person}", "Person"},
    {"placementIs", KindChoice, 0, &column::Search_placementIs, &PlacementIs_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"preEnrolmentStatus", KindChoice, FlagNull, &column::Search_preEnrolmentStatus, &PreEnrolmentStatus_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"preTask", KindRefer, FlagNull, &column::Search_preTask, &table::PreTask, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{PreTask}", "{PreTask}", "Pre-Enrolment Task"},
    {"process", KindChoice, 0, &column::Search_process, &Process_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"program", KindRefer, FlagNull, &column::Search_program, &table::Program, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Program}", "{Program}", "program"},
    {"queenslandEmploymentSurvey", KindBoolean, 0, &column::Search_queenslandEmploymentSurvey, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Yes", "No", "", nullptr, nullptr, nullptr, nullptr, "{EventType.queenslandEmploymentSurvey}", "{EventType.queenslandEmploymentSurvey}", "Queensland Employment Survey"},
    {"report", KindRefer, FlagNull, &column::Search_report, &table::Report, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Report}", "{Report}", "Report"},
    {"reportTo", KindRefer, FlagNull, &column::Search_reportTo, &table::ReportTo, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{ReportTo}", "{ReportTo}", "Report To"},
    {"role", KindRefer, FlagNull, &column::Search_role, &table::Role, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Role}", "{Role}", "Role"},
    {"school", KindRefer, FlagNull, &column::Search_school, &table::School, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{School}", "{School}", "School"},
    {"sent", KindBoolean, FlagNull, &column::Search_sent, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Yes", "No", "Either", nullptr, nullptr, nullptr, nullptr, "Sent?", "Sent?", nullptr},
    {"showWithdrawn", KindBoolean, 0, &column::Search_showWithdrawn, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Yes, show Withdrawn enrolments", "No, do not show Withdrawn enrolments", "", nullptr, nullptr, nullptr, nullptr, "Show Withdrawn?", "Show Withdrawn?", nullptr},
    {"student", KindRefer, FlagNull, &column::Search_student, &table::Student, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Student}", "{Student}", "Student"},
    {"studyMode", KindRefer, FlagNull, &column::Search_studyMode, &table::StudyMode, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{StudyMode}", "{StudyMode}", "Study Mode"},
    {"subcontractor", KindRefer, FlagNull, &column::Search_subcontractor, &table::Subcontractor, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Subcontractor}", "{Subcontractor}", "Subcontractor"},
    {"successfulModules", KindBoolean, FlagNull, &column::Search_successfulModules, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Yes", "No", "Either", nullptr, nullptr, nullptr, nullptr, "Successful Modules?", "Successful Modules?", nullptr},
    {"task", KindRefer, FlagNull, &column::Search_task, &table::Task, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Task}", "{Task}", "Task"},
    {"trainer", KindRefer, FlagNull, &column::Search_trainer, &table::Trainer, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Trainer}", "{Trainer}", "Trainer"},
    {"unitOfStudy", KindRefer, FlagNull, &column::Search_unitOfStudy, &table::UnitOfStudy, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{UnitOfStudy}", "{UnitOfStudy}", "Unit Of Study"},
    {"unitOfStudyEnrolmentIs", KindChoice, 0, &column::Search_unitOfStudyEnrolmentIs, &UnitOfStudyEnrolmentIs_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"unitOfStudyMark", KindChoice, FlagNull, &column::Search_unitOfStudyMark, &UnitOfStudyMark_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"user", KindRefer, FlagNull, &column::Search_user, &table::User, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{User}", "{User}", "User"},
    {"usiExists", KindBoolean, FlagNull, &column::Search_usiExists, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Yes", "No", "Either", nullptr, nullptr, nullptr, nullptr, "USI?", "USI?", nullptr},
    {"usiVerified", KindBoolean, 0, &column::Search_usiVerified, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Either", "Not yet verified", "", nullptr, nullptr, nullptr, nullptr, "USI Verified?", "USI Verified?", nullptr},
    {"vetInSchools", KindBoolean, FlagNull, &column::Search_vetInSchools, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Yes", "No", "Either", nullptr, nullptr, nullptr, nullptr, "VET in Schools?", "VET in Schools?", nullptr},
    {"year", KindNumber, 0, &column::Search_year, nullptr, nullptr, 4, "2020", 0, true, 2000, 2020, false, true, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"event", KindRefer, FlagImmutable, &column::Sent_event, &table::Event, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Event}", "{Event}", "Event"},
    {"sent", KindRefer, FlagImmutable, &column::Sent_sent, &table::Event, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"heartbeat", KindTime, 0, &column::Session_heartbeat, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"start", KindTime, 0, &column::Session_start, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"user", KindRefer, FlagImmutable, &column::Session_user, &table::User, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{User}", "{User}", "User"},
    {"json", KindMemo, 0, &column::Setting_json, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"name", KindString, 0, &column::Setting_name, nullptr, &framework::frameworkType::string, 200, "Sample", 4, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"event", KindRefer, FlagImmutable, &column::StatementOfAttainment_event, &table::Event, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Event}", "{Event}", "Event"},
    {"isInterim", KindBoolean, 0, &column::StatementOfAttainment_isInterim, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Interim", "Final", "", nullptr, nullptr, nullptr, nullptr, "Interim?", "Interim?", nullptr},
    {"number", KindIdentifier, 0, &column::StatementOfAttainment_number, nullptr, nullptr, 20, "0000", 4, false, 0, 0, true, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Statement #", "Statement #", "Number"},
    {"brand", KindRefer, FlagNull, &column::StatementOfAttainmentRule_brand, &table::Brand, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, "Any", nullptr, nullptr, nullptr, nullptr, "{Brand}", "{Brand}", "Brand"},
    {"course", KindRefer, FlagNull, &column::StatementOfAttainmentRule_course, &table::Course, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Course}", "{Course}", "Course"},
    {"isApprenticeship", KindBoolean, FlagNull, &column::StatementOfAttainmentRule_isApprenticeship, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Yes", "No", "Either", nullptr, nullptr, nullptr, nullptr, "Traineeship/Apprenticeship?", "Apprentice?", "Apprenticeship?"},
    {"isDisclosed", KindBoolean, FlagNull, &column::StatementOfAttainmentRule_isDisclosed, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Yes", "No", "Either", nullptr, nullptr, nullptr, nullptr, "Funding Disclosed?", "Disclosed?", "Disclosed?"},
    {"report", KindRefer, 0, &column::StatementOfAttainmentRule_report, &table::Report, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Report}", "{Report}", "Report"},
    {"report2", KindRefer, FlagNull, &column::StatementOfAttainmentRule_report2, &table::Report, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"report3", KindRefer, FlagNull, &column::StatementOfAttainmentRule_report3, &table::Report, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"reportTo", KindRefer, FlagNull, &column::StatementOfAttainmentRule_reportTo, &table::ReportTo, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{ReportTo}", "{ReportTo}", "Report To"},
    {"event", KindRefer, FlagImmutable, &column::StatementOfAttendance_event, &table::Event, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Event}", "{Event}", "Event"},
    {"number", KindIdentifier, 0, &column::StatementOfAttendance_number, nullptr, nullptr, 20, "0000", 4, false, 0, 0, true, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Attendance #", "Attendance #", "Number"},
    {"brand", KindRefer, FlagNull, &column::StatementOfAttendanceRule_brand, &table::Brand, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, "Any", nullptr, nullptr, nullptr, nullptr, "{Brand}", "{Brand}", "Brand"},
    {"course", KindRefer, FlagNull, &column::StatementOfAttendanceRule_course, &table::Course, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Course}", "{Course}", "Course"},
    {"isApprenticeship", KindBoolean, FlagNull, &column::StatementOfAttendanceRule_isApprenticeship, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Yes", "No", "Either", nullptr, nullptr, nullptr, nullptr, "Traineeship/Apprenticeship?", "Apprentice?", "Apprenticeship?"},
    {"isDisclosed", KindBoolean, FlagNull, &column::StatementOfAttendanceRule_isDisclosed, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Yes", "No", "Either", nullptr, nullptr, nullptr, nullptr, "Funding Disclosed?", "Disclosed?", "Disclosed?"},
    {"report", KindRefer, 0, &column::StatementOfAttendanceRule_report, &table::Report, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Report}", "{Report}", "Report"},
    {"report2", KindRefer, FlagNull, &column::StatementOfAttendanceRule_report2, &table::Report, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"report3", KindRefer, FlagNull, &column::StatementOfAttendanceRule_report3, &table::Report, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"reportTo", KindRefer, FlagNull, &column::StatementOfAttendanceRule_reportTo, &table::ReportTo, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{ReportTo}", "{ReportTo}", "Report To"},
    {"creditTransferFeeHours", KindNumber, FlagMemory, &column::StatementOfFees_creditTransferFeeHours, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"creditTransferFeeMethod", KindChoice, FlagMemory, &column::StatementOfFees_creditTransferFeeMethod, &FeeMethod_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"creditTransferFeeModules", KindNumber, 0, &column::StatementOfFees_creditTransferFeeModules, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"creditTransferFeeRate", KindMoney, FlagNull | FlagMemory, &column::StatementOfFees_creditTransferFeeRate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"creditTransferFeeRounding", KindMoney, FlagMemory, &column::StatementOfFees_creditTransferFeeRounding, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"creditTransferFeeTotal", KindMoney, 0, &column::StatementOfFees_creditTransferFeeTotal, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"event", KindRefer, FlagImmutable, &column::StatementOfFees_event, &table::Event, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Event}", "{Event}", "Event"},
    {"otherFeeRounding", KindMoney, 0, &column::StatementOfFees_otherFeeRounding, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"otherFeeTotal", KindMoney, 0, &column::StatementOfFees_otherFeeTotal, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"resourceFeeHours", KindNumber, 0, &column::StatementOfFees_resourceFeeHours, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"resourceFeeMethod", KindChoice, 0, &column::StatementOfFees_resourceFeeMethod, &FeeMethod_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"resourceFeeModules", KindNumber, 0, &column::StatementOfFees_resourceFeeModules, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"resourceFeeRate", KindMoney, FlagNull, &column::StatementOfFees_resourceFeeRate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"resourceFeeRounding", KindMoney, 0, &column::StatementOfFees_resourceFeeRounding, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"resourceFeeTotal", KindMoney, 0, &column::StatementOfFees_resourceFeeTotal, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"rplFeeHours", KindNumber, 0, &column::StatementOfFees_rplFeeHours, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "RPL Fee Hours", "RPL Fee Hours", nullptr},
    {"rplFeeMethod", KindChoice, 0, &column::StatementOfFees_rplFeeMethod, &FeeMethod_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "RPL Fee Method", "RPL Fee Method", nullptr},
    {"rplFeeModules", KindNumber, 0, &column::StatementOfFees_rplFeeModules, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "RPL Fee Modules", "RPL Fee Modules", nullptr},
    {"rplFeeRate", KindMoney, FlagNull, &column::StatementOfFees_rplFeeRate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "RPL Fee Rate", "RPL Fee Rate", nullptr},
    {"rplFeeRounding", KindMoney, 0, &column::StatementOfFees_rplFeeRounding, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "RPL Fee Rounding", "RPL Fee Rounding", nullptr},
    {"rplFeeTotal", KindMoney, 0, &column::StatementOfFees_rplFeeTotal, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "RPL Fee Total", "RPL Fee Total", nullptr},
    {"svtsCompliance", KindBoolean, 0, &column::StatementOfFees_svtsCompliance, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "SVTS Compliance?", "SVTS Compliance?", nullptr},
    {"svtsComplianceFeeHours", KindNumber, FlagMemory, &column::StatementOfFees_svtsComplianceFeeHours, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"svtsComplianceFeeMethod", KindChoice, FlagMemory, &column::StatementOfFees_svtsComplianceFeeMethod, &FeeMethod_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"svtsComplianceFeeModules", KindNumber, FlagMemory, &column::StatementOfFees_svtsComplianceFeeModules, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"svtsComplianceFeeRate", KindMoney, FlagNull | FlagMemory, &column::StatementOfFees_svtsComplianceFeeRate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"svtsComplianceFeeRounding", KindMoney, FlagMemory, &column::StatementOfFees_svtsComplianceFeeRounding, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"svtsComplianceFeeTotal", KindMoney, FlagMemory, &column::StatementOfFees_svtsComplianceFeeTotal, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"total", KindMoney, 0, &column::StatementOfFees_total, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"totalHours", KindNumber, 0, &column::StatementOfFees_totalHours, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"totalModules", KindNumber, 0, &column::StatementOfFees_totalModules, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"tuitionFeeHours", KindNumber, 0, &column::StatementOfFees_tuitionFeeHours, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"tuitionFeeMethod", KindChoice, 0, &column::StatementOfFees_tuitionFeeMethod, &FeeMethod_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"tuitionFeeModules", KindNumber, 0, &column::StatementOfFees_tuitionFeeModules, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"tuitionFeeRate", KindMoney, FlagNull, &column::StatementOfFees_tuitionFeeRate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"tuitionFeeRounding", KindMoney, 0, &column::StatementOfFees_tuitionFeeRounding, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"tuitionFeeTotal", KindMoney, 0, &column::StatementOfFees_tuitionFeeTotal, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"amount", KindMoney, 0, &column::StatementOfFeesDue_amount, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"date", KindDate, 0, &column::StatementOfFeesDue_date, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"dateCount", KindNumber, FlagNull, &column::StatementOfFeesDue_dateCount, nullptr, nullptr, 2, "99", 0, true, 0, 99, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"dateType", KindChoice, 0, &column::StatementOfFeesDue_dateType, &ProposedType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"every", KindChoice, FlagNull, &column::StatementOfFeesDue_every, &DueType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"everyCount", KindNumber, FlagNull, &column::StatementOfFeesDue_everyCount, nullptr, nullptr, 2, "99", 0, true, 1, 99, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"rate", KindMoney, FlagNull, &column::StatementOfFeesDue_rate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"repeat", KindChoice, 0, &column::StatementOfFeesDue_repeat, &RepeatType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"repeatCount", KindNumber, FlagNull, &column::StatementOfFeesDue_repeatCount, nullptr, nullptr, 2, "99", 0, true, 1, 99, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"repeatUntil", KindBoolean, FlagNull, &column::StatementOfFeesDue_repeatUntil, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"repeatUntilDate", KindDate, FlagNull, &column::StatementOfFeesDue_repeatUntilDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"sequence", KindSequence, 0, &column::StatementOfFeesDue_sequence, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, "sequence", nullptr, nullptr, nullptr, nullptr},
    {"statementOfFees", KindRefer, FlagImmutable, &column::StatementOfFeesDue_statementOfFees, &table::StatementOfFees, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{StatementOfFees}", "{StatementOfFees}", "Statement Of Fees"},
    {"amount", KindMoney, 0, &column::StatementOfFeesDueAt_amount, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"date", KindDate, 0, &column::StatementOfFeesDueAt_date, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"statementOfFees", KindRefer, FlagImmutable, &column::StatementOfFeesDueAt_statementOfFees, &table::StatementOfFees, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{StatementOfFees}", "{StatementOfFees}", "Statement Of Fees"},
    {"creditTransferFee", KindMoney, FlagNull, &column::StatementOfFeesModule_creditTransferFee, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"hours", KindNumber, 0, &column::StatementOfFeesModule_hours, nullptr, nullptr, 4, "9999", 0, true, 0, 9999, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"module", KindRefer, FlagImmutable, &column::StatementOfFeesModule_module, &table::ModuleEvent, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"otherFee", KindMoney, FlagNull, &column::StatementOfFeesModule_otherFee, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"resourceFee", KindMoney, FlagNull, &column::StatementOfFeesModule_resourceFee, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"rplFee", KindMoney, FlagNull, &column::StatementOfFeesModule_rplFee, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "RPL Fee", "RPL Fee", nullptr},
    {"svtsComplianceFee", KindMoney, FlagNull | FlagMemory, &column::StatementOfFeesModule_svtsComplianceFee, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "SVTS Compliance Fee", "SVTS Compliance Fee", nullptr},
    {"tuitionFee", KindMoney, FlagNull, &column::StatementOfFeesModule_tuitionFee, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"type", KindChoice, 0, &column::StatementOfFeesModule_type, &FeeModuleType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"amount", KindMoney, 0, &column::StatementOfFeesOtherFee_amount, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"statementOfFees", KindRefer, FlagImmutable, &column::StatementOfFeesOtherFee_statementOfFees, &table::StatementOfFees, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{StatementOfFees}", "{StatementOfFees}", "Statement Of Fees"},
    {"type", KindRefer, FlagImmutable, &column::StatementOfFeesOtherFee_type, &table::OtherFee, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"event", KindRefer, FlagImmutable, &column::StatementOfParticipation_event, &table::Event, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Event}", "{Event}", "Event"},
    {"number", KindIdentifier, 0, &column::StatementOfParticipation_number, nullptr, nullptr, 20, "0000", 4, false, 0, 0, true, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Participation #", "Participation #", "Number"},
    {"brand", KindRefer, FlagNull, &column::StatementOfParticipationRule_brand, &table::Brand, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, "Any", nullptr, nullptr, nullptr, nullptr, "{Brand}", "{Brand}", "Brand"},
    {"course", KindRefer, FlagNull, &column::StatementOfParticipationRule_course, &table::Course, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Course}", "{Course}", "Course"},
    {"isApprenticeship", KindBoolean, FlagNull, &column::StatementOfParticipationRule_isApprenticeship, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Yes", "No", "Either", nullptr, nullptr, nullptr, nullptr, "Traineeship/Apprenticeship?", "Apprentice?", "Apprenticeship?"},
    {"isDisclosed", KindBoolean, FlagNull, &column::StatementOfParticipationRule_isDisclosed, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Yes", "No", "Either", nullptr, nullptr, nullptr, nullptr, "Funding Disclosed?", "Disclosed?", "Disclosed?"},
    {"report", KindRefer, 0, &column::StatementOfParticipationRule_report, &table::Report, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Report}", "{Report}", "Report"},
    {"report2", KindRefer, FlagNull, &column::StatementOfParticipationRule_report2, &table::Report, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"report3", KindRefer, FlagNull, &column::StatementOfParticipationRule_report3, &table::Report, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"reportTo", KindRefer, FlagNull, &column::StatementOfParticipationRule_reportTo, &table::ReportTo, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{ReportTo}", "{ReportTo}", "Report To"},
    {"avetmiss", KindAlias, 0, &column::Student_avetmiss, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"chessn", KindAlias, 0, &column::Student_chessn, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "CHESSN", "CHESSN", nullptr},
    {"citizenship", KindClassification, FlagNull, &column::Student_citizenship, &Citizenship_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"comment", KindMemo, FlagNull, &column::Student_comment, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"createdBy", KindRefer, FlagNull, &column::Student_createdBy, &table::User, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"currentEmployer", KindRefer, FlagNull, &column::Student_currentEmployer, &table::Employer, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"identifier", KindIdentifier, 0, &column::Student_identifier, nullptr, nullptr, 10, "00000000", 5, false, 0, 0, true, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"modifiedBy", KindRefer, FlagNull, &column::Student_modifiedBy, &table::User, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"person", KindRefer, FlagImmutable, &column::Student_person, &table::Person, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 4, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Person}", "{Person}", "Person"},
    {"summary", KindContent, 0, &column::Student_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"tfn", KindAlias, 0, &column::Student_tfn, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "TFN", "TFN", nullptr},
    {"uniqueStudentIdentifier", KindAlias, 0, &column::Student_uniqueStudentIdentifier, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"usi", KindAlias, 0, &column::Student_usi, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "USI", "USI", nullptr},
    {"victorianStudentNumber", KindAlias, 0, &column::Student_victorianStudentNumber, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"vsn", KindAlias, 0, &column::Student_vsn, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "VSN", "VSN", nullptr},
    {"atSchool", KindClassification, 0, &column::StudentAvetmiss_atSchool, &YesNoNotSpecified_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Still attending secondary school?", "Still attending secondary school?", nullptr},
    {"country", KindClassification, 0, &column::StudentAvetmiss_country, &Country_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Country (of Birth)", "Country (of Birth)", "Country"},
    {"disabilityAdvice", KindBoolean, FlagNull, &column::StudentAvetmiss_disabilityAdvice, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Yes, would like to receive advice on support services, equipment and facilities", "No, does not wish to receive advice on support services, equipment and facilities", "Not applicable", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"employed", KindBoolean, FlagMemory | FlagNull, &column::StudentAvetmiss_employed, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Supplied", "Not supplied", "Must be supplied", nullptr, nullptr, nullptr, nullptr, "Details of employment?", "Details of employment?", nullptr},
    {"employmentStatus", KindClassification, 0, &column::StudentAvetmiss_employmentStatus, &EmploymentStatus_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"englishSpeakingAustralian", KindBoolean, FlagMemory, &column::StudentAvetmiss_englishSpeakingAustralian, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"hasDisability", KindClassification, 0, &column::StudentAvetmiss_hasDisability, &YesNoNotSpecified_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"hasPriorEducation", KindClassification, 0, &column::StudentAvetmiss_hasPriorEducation, &YesNoNotSpecified_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"highestSchoolLevel", KindClassification, 0, &column::StudentAvetmiss_highestSchoolLevel, &HighestSchoolLevelCompleted_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"historicalIdentifier", KindString, FlagNull, &column::StudentAvetmiss_historicalIdentifier, nullptr, &framework::frameworkType::string, 10, "00000000", 5, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"indigenousStatus", KindClassification, 0, &column::StudentAvetmiss_indigenousStatus, &IndigenousStatus_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"industryOfEmployment", KindClassification, FlagNull, &column::StudentAvetmiss_industryOfEmployment, &VicIndustryOfEmployment_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"language", KindClassification, 0, &column::StudentAvetmiss_language, &Language_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Language (Spoken at Home)", "Language (Spoken at Home)", "Language"},
    {"occupation", KindClassification, FlagNull, &column::StudentAvetmiss_occupation, &VicOccupation_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"proficiencyInEnglish", KindClassification, 0, &column::StudentAvetmiss_proficiencyInEnglish, &ProficiencyInSpokenEnglish_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"queenslandStudentNumber", KindString, FlagNull, &column::StudentAvetmiss_queenslandStudentNumber, nullptr, &framework::frameworkType::LUI, 10, "0000000000", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"student", KindRefer, FlagImmutable, &column::StudentAvetmiss_student, &table::Student, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Student}", "{Student}", "Student"},
    {"surveyContactStatus", KindClassification, 0, &column::StudentAvetmiss_surveyContactStatus, &SurveyContactStatus_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"waStudentNumber", KindString, FlagNull, &column::StudentAvetmiss_waStudentNumber, nullptr, &framework::frameworkType::string, 15, "00000000000000", 15, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "WA Student Number", "WA Student Number", nullptr},
    {"yearOfHighestSchoolLevel", KindYear, FlagNotSpecified, &column::StudentAvetmiss_yearOfHighestSchoolLevel, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"disability", KindClassification, 0, &column::StudentDisability_disability, &Disability_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"studentAvetmiss", KindRefer, 0, &column::StudentDisability_studentAvetmiss, &table::StudentAvetmiss, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{StudentAvetmiss}", "{StudentAvetmiss}", "Student Avetmiss"},
    {"summary", KindAlias, 0, &column::StudentDisability_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"priorEducation", KindClassification, 0, &column::StudentPriorEducation_priorEducation, &PriorEducation_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"recognition", KindClassification, FlagNull, &column::StudentPriorEducation_recognition, &PriorEducationRecognition_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"studentAvetmiss", KindRefer, 0, &column::StudentPriorEducation_studentAvetmiss, &table::StudentAvetmiss, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{StudentAvetmiss}", "{StudentAvetmiss}", "Student Avetmiss"},
    {"summary", KindAlias, 0, &column::StudentPriorEducation_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"name", KindString, 0, &column::StudyMode_name, nullptr, &framework::frameworkType::string, 100, "Full-Time", 4, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindAlias, 0, &column::StudyMode_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"abn", KindABN, FlagNull, &column::Subcontractor_abn, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "ABN", "ABN", nullptr},
    {"name", KindString, 0, &column::Subcontractor_name, nullptr, &framework::frameworkType::string, 100, "Tessaveron Training", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"introductionDate", KindDate, 0, &column::Task_introductionDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"name", KindString, 0, &column::Task_name, nullptr, &framework::frameworkType::string, 100, "Training Plan Signed by all parties", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"process", KindChoice, 0, &column::Task_process, &Process_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindAlias, 0, &column::Task_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"student", KindRefer, FlagImmutable, &column::TaxFileNumber_student, &table::Student, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Student}", "{Student}", "Student"},
    {"summary", KindAlias, 0, &column::TaxFileNumber_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"tfn", KindTFN, 0, &column::TaxFileNumber_tfn, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "TFN", "TFN", nullptr},
    {"eftsl", KindBoolean, 0, &column::Title_eftsl, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "EFTSL", "EFTSL", nullptr},
    {"vetFeeHelp", KindBoolean, 0, &column::Title_vetFeeHelp, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "VET Student Loan", "VET Student Loan", nullptr},
    {"vetFeeHelpUc", KindBoolean, 0, &column::Title_vetFeeHelpUc, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Unit of Study Completion", "Unit of Study Completion", nullptr},
    {"createdBy", KindRefer, FlagNull, &column::Trainer_createdBy, &table::User, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"email", KindEmail, FlagNull, &column::Trainer_email, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"mobile", KindPhone, FlagNull, &column::Trainer_mobile, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"modifiedBy", KindRefer, FlagNull, &column::Trainer_modifiedBy, &table::User, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"person", KindRefer, FlagImmutable, &column::Trainer_person, &table::Person, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 4, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Person}", "{Person}", "Person"},
    {"phone", KindPhone, FlagNull, &column::Trainer_phone, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindAlias, 0, &column::Trainer_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"abn", KindABN, FlagNull, &column::TrainingOrganisation_abn, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "ABN", "ABN", nullptr},
    {"address", KindAddress, 0, &column::TrainingOrganisation_address, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, "", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"address1", KindPart, 0, &column::TrainingOrganisation_address1},
    {"address2", KindPart, 0, &column::TrainingOrganisation_address2},
    {"suburb", KindPart, 0, &column::TrainingOrganisation_suburb},
    {"state", KindPart, 0, &column::TrainingOrganisation_state},
    {"postcode", KindPart, 0, &column::TrainingOrganisation_postcode},
    {"country", KindPart, 0, &column::TrainingOrganisation_country},
    {"contact", KindString, 0, &column::TrainingOrganisation_contact, nullptr, &framework::frameworkType::string, 60, "Shirley Fitzgerald", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"email", KindEmail, 0, &column::TrainingOrganisation_email, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"facsimile", KindPhone, FlagNull, &column::TrainingOrganisation_facsimile, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"identifier", KindIdentifier, 0, &column::TrainingOrganisation_identifier, nullptr, nullptr, 10, "10000", 5, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "National RTO #", "National RTO #", "National RTO Number"},
    {"name", KindString, 0, &column::TrainingOrganisation_name, nullptr, &framework::frameworkType::string, 100, "Tessaveron Training", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"phone", KindPhone, 0, &column::TrainingOrganisation_phone, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindContent, 0, &column::TrainingOrganisation_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"type", KindClassification, 0, &column::TrainingOrganisation_type, &TrainingOrganisationType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"created", KindTime, FlagNull, &column::UniqueStudentIdentifier_created, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"printed", KindTime, FlagNull, &column::UniqueStudentIdentifier_printed, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"student", KindRefer, FlagImmutable, &column::UniqueStudentIdentifier_student, &table::Student, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Student}", "{Student}", "Student"},
    {"summary", KindAlias, 0, &column::UniqueStudentIdentifier_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"usi", KindUSI, 0, &column::UniqueStudentIdentifier_usi, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "USI", "USI", nullptr},
    {"verified", KindTime, FlagNull, &column::UniqueStudentIdentifier_verified, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"verifiedBy", KindRefer, FlagNull, &column::UniqueStudentIdentifier_verifiedBy, &table::User, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"verifiedDateOfBirth", KindAlias, 0, &column::UniqueStudentIdentifier_verifiedDateOfBirth, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"verifiedDob", KindDate, FlagNull, &column::UniqueStudentIdentifier_verifiedDob, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Verified D.O.B.", "Verified D.O.B.", nullptr},
    {"verifiedGivenName", KindString, 0, &column::UniqueStudentIdentifier_verifiedGivenName, nullptr, &framework::frameworkType::string, 40, "Shirley", 5, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"verifiedManually", KindBoolean, FlagNull, &column::UniqueStudentIdentifier_verifiedManually, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"verifiedSurname", KindString, 0, &column::UniqueStudentIdentifier_verifiedSurname, nullptr, &framework::frameworkType::string, 40, "Fitzgerald", 5, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"certificateNumber", KindString, FlagNull, &column::UniqueStudentIdentifierBirthCertificate_certificateNumber, nullptr, &framework::frameworkType::string, 11, "0123456789", 1, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"printedDate", KindDate, FlagNull, &column::UniqueStudentIdentifierBirthCertificate_printedDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"registrationDate", KindDate, FlagNull, &column::UniqueStudentIdentifierBirthCertificate_registrationDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"registrationNumber", KindString, FlagNull, &column::UniqueStudentIdentifierBirthCertificate_registrationNumber, nullptr, &framework::frameworkType::string, 10, "0123456789", 1, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"registrationState", KindChoice, 0, &column::UniqueStudentIdentifierBirthCertificate_registrationState, &State_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"registrationYear", KindYear, FlagNull, &column::UniqueStudentIdentifierBirthCertificate_registrationYear, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"countryOfBirth", KindClassification, 0, &column::UniqueStudentIdentifierContact_countryOfBirth, &Country_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"townOrCityOfBirth", KindString, 0, &column::UniqueStudentIdentifierContact_townOrCityOfBirth, nullptr, &framework::frameworkType::string, 50, "MELBOURNE", 6, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"documentType", KindChoice, 0, &column::UniqueStudentIdentifierCreate_documentType, &UniqueStudentIdentifierDocument_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Form of ID", "Form of ID", nullptr},
    {"number", KindString, 0, &column::UniqueStudentIdentifierDriversLicence_number, nullptr, &framework::frameworkType::string, 10, "0123456789", 1, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"state", KindChoice, 0, &column::UniqueStudentIdentifierDriversLicence_state, &State_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"email", KindBoolean, 0, &column::UniqueStudentIdentifierLocate_email, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"givenName", KindBoolean, 0, &column::UniqueStudentIdentifierLocate_givenName, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"middleNames", KindBoolean, 0, &column::UniqueStudentIdentifierLocate_middleNames, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"mobile", KindBoolean, 0, &column::UniqueStudentIdentifierLocate_mobile, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"townOrCityOfBirth", KindBoolean, 0, &column::UniqueStudentIdentifierLocate_townOrCityOfBirth, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"cardColour", KindChoice, 0, &column::UniqueStudentIdentifierMedicare_cardColour, &UniqueStudentIdentifierMedicareColour_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"cardNumber", KindString, 0, &column::UniqueStudentIdentifierMedicare_cardNumber, nullptr, &framework::frameworkType::string, 10, "AA0000000", 8, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"expiryDate", KindDate, 0, &column::UniqueStudentIdentifierMedicare_expiryDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"individualNumber", KindNumber, 0, &column::UniqueStudentIdentifierMedicare_individualNumber, nullptr, nullptr, 1, "9", 0, true, 1, 9, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"nameLine1", KindString, 0, &column::UniqueStudentIdentifierMedicare_nameLine1, nullptr, &framework::frameworkType::string, 27, "Shirley Fitzgerald", 1, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"nameLine2", KindString, FlagNull, &column::UniqueStudentIdentifierMedicare_nameLine2, nullptr, &framework::frameworkType::string, 25, "Shirley Fitzgerald", 1, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"nameLine3", KindString, FlagNull, &column::UniqueStudentIdentifierMedicare_nameLine3, nullptr, &framework::frameworkType::string, 23, "Shirley Fitzgerald", 1, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"nameLine4", KindString, FlagNull, &column::UniqueStudentIdentifierMedicare_nameLine4, nullptr, &framework::frameworkType::string, 21, "Shirley Fitzgerald", 1, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"nameOneLine", KindBoolean, 0, &column::UniqueStudentIdentifierMedicare_nameOneLine, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Yes, the name appears on one line", "No, the name appears on more than one line", "", nullptr, nullptr, nullptr, nullptr, "Name", "Name", nullptr},
    {"number", KindString, 0, &column::UniqueStudentIdentifierPassport_number, nullptr, &framework::frameworkType::string, 9, "AA0000000", 8, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"keyStore", KindBinary, 0, &column::UniqueStudentIdentifierSettings_keyStore, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"requestGenerator", KindNumber, 0, &column::UniqueStudentIdentifierSettings_requestGenerator, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"passportNumber", KindString, 0, &column::UniqueStudentIdentifierVisa_passportNumber, nullptr, &framework::frameworkType::string, 14, "0123456789", 1, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"eftsl", KindEFTSL, 0, &column::UnitOfStudy_eftsl, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Title.eftsl}", "{Title.eftsl}", "EFTSL"},
    {"fieldOfEducation", KindClassification, 0, &column::UnitOfStudy_fieldOfEducation, &FieldOfEducation6_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Field of Education", "Field of Education", nullptr},
    {"identifier", KindIdentifier, 0, &column::UnitOfStudy_identifier, nullptr, nullptr, 10, "SIRXOHS003", 6, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Code", "Code", nullptr},
    {"name", KindString, 0, &column::UnitOfStudy_name, nullptr, &framework::frameworkType::string, 100, "Provide a safe working environment", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindContent, 0, &column::UnitOfStudy_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"tuitionFee", KindMoney, 0, &column::UnitOfStudy_tuitionFee, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Full Fee", nullptr},
    {"tuitionFeeSubsidised", KindMoney, 0, &column::UnitOfStudy_tuitionFeeSubsidised, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Subsidised", nullptr},
    {"actualEndDate", KindDate, FlagNull, &column::UnitOfStudyEnrolment_actualEndDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"censusDate", KindDate, FlagNull, &column::UnitOfStudyEnrolment_censusDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Census", nullptr},
    {"enrolment", KindRefer, FlagImmutable, &column::UnitOfStudyEnrolment_enrolment, &table::Enrolment, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Enrolment}", "{Enrolment}", "Enrolment"},
    {"mark", KindChoice, FlagNull, &column::UnitOfStudyEnrolment_mark, &UnitOfStudyMark_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"proposedEndDate", KindDate, FlagNull, &column::UnitOfStudyEnrolment_proposedEndDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "End Date", nullptr},
    {"proposedStartDate", KindDate, FlagNull, &column::UnitOfStudyEnrolment_proposedStartDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Start Date", nullptr},
    {"status", KindChoice, 0, &column::UnitOfStudyEnrolment_status, &UnitOfStudyEnrolmentStatus_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"unitOfStudy", KindRefer, FlagImmutable, &column::UnitOfStudyEnrolment_unitOfStudy, &table::UnitOfStudy, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{UnitOfStudy}", "{UnitOfStudy}", "Unit Of Study"},
    {"unitOfStudyDate", KindDate, 0, &column::UnitOfStudyEnrolment_unitOfStudyDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"censusDate", KindDate, FlagNull, &column::UnitOfStudyEvent_censusDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Census", nullptr},
    {"event", KindRefer, FlagImmutable, &column::UnitOfStudyEvent_event, &table::Event, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Event}", "{Event}", "Event"},
    {"in", KindAlias, 0, &column::UnitOfStudyEvent_in, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"mark", KindChoice, FlagNull, &column::UnitOfStudyEvent_mark, &UnitOfStudyMark_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"proposedEndDate", KindDate, FlagNull, &column::UnitOfStudyEvent_proposedEndDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Proposed End", nullptr},
    {"proposedStartDate", KindDate, FlagNull, &column::UnitOfStudyEvent_proposedStartDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Proposed Start", nullptr},
    {"unitOfStudy", KindAlias, 0, &column::UnitOfStudyEvent_unitOfStudy, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"unitOfStudyEnrolment", KindRefer, FlagImmutable, &column::UnitOfStudyEvent_unitOfStudyEnrolment, &table::UnitOfStudyEnrolment, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{UnitOfStudyEnrolment}", "{UnitOfStudyEnrolment}", "Unit Of Study Enrolment"},
    {"module", KindRefer, 0, &column::UnitOfStudyHasModule_module, &table::Module, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Module}", "{Module}", "Module"},
    {"unitOfStudy", KindRefer, FlagImmutable, &column::UnitOfStudyHasModule_unitOfStudy, &table::UnitOfStudy, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{UnitOfStudy}", "{UnitOfStudy}", "Unit Of Study"},
    {"login", KindString, 0, &column::User_login, nullptr, &framework::frameworkType::string, 40, "admin", 3, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"pass", KindString, 0, &column::User_pass, nullptr, &framework::frameworkType::string, 100, "$1$saltsalt$", 34, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "MD5 hash of password", "MD5 hash of password", nullptr},
    {"person", KindRefer, FlagImmutable, &column::User_person, &table::Person, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 4, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Person}", "{Person}", "Person"},
    {"role", KindRefer, 0, &column::User_role, &table::Role, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Role}", "{Role}", "Role"},
    {"summary", KindContent, 0, &column::User_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"type", KindChoice, 0, &column::User_type, &UserType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"dayDue", KindNumber, 0, &column::VSRSettings_dayDue, nullptr, nullptr, 2, "18", 0, true, 4, 18, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"pass", KindString, 0, &column::VSRSettings_pass, nullptr, &framework::frameworkType::string, 250, "placeholder", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"user", KindString, 0, &column::VSRSettings_user, nullptr, &framework::frameworkType::string, 30, "TESSAVERON\\sfitzgerald", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"student", KindRefer, 0, &column::VSRStudent_student, &table::Student, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Student}", "{Student}", "Student"},
    {"submission", KindRefer, 0, &column::VSRStudent_submission, &table::VSRSubmission, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"collected", KindTime, FlagNull, &column::VSRSubmission_collected, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"month", KindDate, 0, &column::VSRSubmission_month, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"started", KindTime, 0, &column::VSRSubmission_started, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"uploaded", KindTime, FlagNull, &column::VSRSubmission_uploaded, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"event", KindRefer, FlagImmutable, &column::VetFeeHelpCan_event, &table::Event, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Event}", "{Event}", "Event"},
    {"in", KindRefer, 0, &column::VetFeeHelpCan_in, &table::VetFeeHelpIn, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"censusDate", KindDate, 0, &column::VetFeeHelpIn_censusDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Census", nullptr},
    {"debtTotal", KindMoney, 0, &column::VetFeeHelpIn_debtTotal, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"event", KindRefer, FlagImmutable, &column::VetFeeHelpIn_event, &table::Event, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Event}", "{Event}", "Event"},
    {"loanFeeAdded", KindBoolean, FlagMemory, &column::VetFeeHelpIn_loanFeeAdded, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Yes, not State subsidised", "No, State subsidised", "", nullptr, nullptr, nullptr, nullptr, "Loan Fee?", "Loan Fee?", "Loan Fee Added"},
    {"loanFeePercent", KindPercent, 0, &column::VetFeeHelpIn_loanFeePercent, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"loanFeeTotal", KindMoney, 0, &column::VetFeeHelpIn_loanFeeTotal, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"loanTotal", KindMoney, 0, &column::VetFeeHelpIn_loanTotal, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"tuitionFeeTotal", KindMoney, 0, &column::VetFeeHelpIn_tuitionFeeTotal, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"upfrontPaymentTotal", KindMoney, 0, &column::VetFeeHelpIn_upfrontPaymentTotal, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"creditTransfer", KindBoolean, 0, &column::VetFeeHelpInUnitOfStudy_creditTransfer, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "CT", nullptr},
    {"debt", KindMoney, 0, &column::VetFeeHelpInUnitOfStudy_debt, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"loan", KindMoney, 0, &column::VetFeeHelpInUnitOfStudy_loan, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"loanFee", KindMoney, 0, &column::VetFeeHelpInUnitOfStudy_loanFee, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"tuitionFee", KindMoney, 0, &column::VetFeeHelpInUnitOfStudy_tuitionFee, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"unitOfStudy", KindRefer, FlagImmutable, &column::VetFeeHelpInUnitOfStudy_unitOfStudy, &table::UnitOfStudyEvent, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"upfrontPayment", KindMoney, 0, &column::VetFeeHelpInUnitOfStudy_upfrontPayment, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Upfront", nullptr},
    {"date", KindDate, 0, &column::VetFeeHelpUc_date, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"previous", KindRefer, FlagNull, &column::VetFeeHelpUc_previous, &table::VetFeeHelpUc, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"mark", KindChoice, FlagNull, &column::VetFeeHelpUcUnitOfStudy_mark, &UnitOfStudyMark_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"previous", KindRefer, FlagNull, &column::VetFeeHelpUcUnitOfStudy_previous, &table::VetFeeHelpUcUnitOfStudy, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"submission", KindRefer, FlagImmutable, &column::VetFeeHelpUcUnitOfStudy_submission, &table::VetFeeHelpUc, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"unitOfStudy", KindRefer, 0, &column::VetFeeHelpUcUnitOfStudy_unitOfStudy, &table::UnitOfStudyEnrolment, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"allocated", KindTime, FlagNull, &column::VictorianStudentNumber_allocated, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"is", KindChoice, 0, &column::VictorianStudentNumber_is, &VictorianStudentNumberIs_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"printed", KindTime, FlagNull, &column::VictorianStudentNumber_printed, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"student", KindRefer, FlagImmutable, &column::VictorianStudentNumber_student, &table::Student, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Student}", "{Student}", "Student"},
    {"summary", KindAlias, 0, &column::VictorianStudentNumber_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"unique", KindNumber, 0, &column::VictorianStudentNumber_unique, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"vsn", KindString, 0, &column::VictorianStudentNumber_vsn, nullptr, &framework::frameworkType::VSN, 9, "000000000", 9, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "VSN", "VSN", nullptr},
    {"word", KindString, 0, &column::Word_word, nullptr, &framework::frameworkType::string, 40, "Fitzgerald", 3, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"customerKey", KindString, 0, &column::XeroSettings_customerKey, nullptr, &framework::frameworkType::string, 40, "012345678901234567890123456789", 30, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"customerSecret", KindString, 0, &column::XeroSettings_customerSecret, nullptr, &framework::frameworkType::string, 40, "012345678901234567890123456789", 30, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"enabled", KindBoolean, 0, &column::XeroSettings_enabled, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Enabled?", "Enabled?", nullptr},
};
const int columnCount = 1401;

const KeyRow keys[] = {
    {"event", false, 0, 1, &unique::AcademicTranscript_event},
    {"number", false, 1, 1, &unique::AcademicTranscript_number},
    {"event", false, 2, 1, &unique::AdministrationPayment_event},
    {"name", false, 3, 1, &unique::Agent_name},
    {"name", false, 4, 1, &unique::AgentGroup_name},
    {"name", false, 5, 1, &unique::ApprenticeshipCentre_name},
    {"number", false, 6, 1, &unique::ArchiveBox_number},
    {"name", false, 7, 1, &unique::AssessmentMethod_name},
    {"enrolment", false, 8, 2, &unique::AvetmissEnrolment_enrolment},
    {"enrolment", false, 10, 2, &unique::AvetmissFunding_enrolment},
    {"name", false, 12, 1, &unique::Brand_name},
    {"chessn", false, 13, 1, &unique::CHESSN_chessn},
    {"student", false, 14, 1, &unique::CHESSN_student},
    {"name", false, 15, 1, &unique::CancellationReason_name},
    {"event", false, 16, 1, &unique::Certificate_event},
    {"number", false, 17, 1, &unique::Certificate_number},
    {"contact", false, 18, 2, &unique::Contact_contact},
    {"identifier", false, 20, 1, &unique::Course_identifier},
    {"name", false, 21, 2, &unique::CourseFolder_name},
    {"sequence", false, 23, 2, &unique::CourseFolder_sequence},
    {"module", false, 25, 2, &unique::CourseFolderHasModule_module},
    {"unitOfStudy", false, 27, 1, &unique::CourseHasUnitOfStudy_unitOfStudy},
    {"name", false, 28, 2, &unique::CoursePricing_name},
    {"type", false, 30, 2, &unique::CoursePricingOtherFee_type},
    {"studyMode", false, 32, 2, &unique::CourseStudyMode_studyMode},
    {"supersedes", false, 34, 2, &unique::CourseSupersede_supersedes},
    {"name", false, 36, 2, &unique::CourseTemplate_name},
    {"module", false, 38, 2, &unique::CourseTemplateHasModule_module},
    {"unitOfStudy", false, 40, 2, &unique::CourseTemplateHasUnitOfStudy_unitOfStudy},
    {"sequence", false, 42, 1, &unique::DefaultEntryPermission_sequence},
    {"sequence", false, 43, 1, &unique::DefaultEventPermission_sequence},
    {"sequence", false, 44, 1, &unique::DefaultFeaturePermission_sequence},
    {"sequence", false, 45, 1, &unique::DefaultReportPermission_sequence},
    {"identifier", false, 46, 1, &unique::DeliveryLocation_identifier},
    {"deliveryLocation", false, 47, 1, &unique::DeliveryLocationIsEmployer_deliveryLocation},
    {"employer", false, 48, 1, &unique::DeliveryLocationIsEmployer_employer},
    {"name", false, 49, 1, &unique::DeliveryMethod_name},
    {"number", false, 50, 1, &unique::Employee_number},
    {"student", false, 51, 1, &unique::Employee_student},
    {"name", false, 52, 1, &unique::Employer_name},
    {"name", false, 53, 1, &unique::EmployerGroup_name},
    {"course", false, 54, 3, &unique::Enrolment_course},
    {"enrolment", false, 57, 1, &unique::EnrolmentSurvey_enrolment},
    {"sequence", false, 58, 2, &unique::EntryPermission_sequence},
    {"sequence", false, 60, 2, &unique::EventPermission_sequence},
    {"event", false, 62, 2, &unique::EventReference_event},
    {"number", false, 64, 2, &unique::EventReference_number},
    {"name", false, 66, 1, &unique::EventReferenceType_name},
    {"event", false, 67, 1, &unique::EventTask_event},
    {"name", false, 68, 1, &unique::EventTemplate_name},
    {"sequence", false, 69, 1, &unique::EventTemplate_sequence},
    {"eventTemplate", false, 70, 1, &unique::EventTemplateBuiltin_eventTemplate},
    {"name", false, 71, 1, &unique::EventTemplateBuiltin_name},
    {"sequence", false, 72, 2, &unique::FeaturePermission_sequence},
    {"typeAndContract", false, 74, 3, &unique::Funding_typeAndContract},
    {"name", false, 77, 2, &unique::FundingType_name},
    {"name", false, 79, 2, &unique::FundingTypeRule_name},
    {"name", false, 81, 1, &unique::HearAboutUs_name},
    {"name", false, 82, 1, &unique::Industry_name},
    {"group", true, 83, 2, &unique::Intake_group},
    {"intake", false, 85, 2, &unique::Intake_intake},
    {"identifier", false, 87, 1, &unique::IntakeGroup_identifier},
    {"event", false, 88, 1, &unique::Invoice_event},
    {"sequence", false, 89, 2, &unique::InvoiceDue_sequence},
    {"date", false, 91, 2, &unique::InvoiceDueAt_date},
    {"statementOfFees", false, 93, 2, &unique::InvoiceInstallment_statementOfFees},
    {"module", false, 95, 1, &unique::InvoiceModule_module},
    {"invoice", false, 96, 1, &unique::InvoiceNumber_invoice},
    {"number", false, 97, 1, &unique::InvoiceNumber_number},
    {"type", false, 98, 2, &unique::InvoiceOtherFee_type},
    {"event", false, 100, 1, &unique::Letter_event},
    {"name", false, 101, 1, &unique::LetterType_name},
    {"name", false, 102, 1, &unique::Mark_name},
    {"identifier", false, 103, 1, &unique::Module_identifier},
    {"moduleDate", false, 104, 3, &unique::ModuleEnrolment_moduleDate},
    {"uuid", false, 107, 1, &unique::ModuleEnrolment_uuid},
    {"moduleEnrolment", false, 108, 2, &unique::ModuleEvent_moduleEnrolment},
    {"module", false, 110, 1, &unique::ModuleRefresher_module},
    {"include", false, 111, 2, &unique::ModuleRefresherInclude_include},
    {"supersedes", false, 113, 2, &unique::ModuleSupersede_supersedes},
    {"reportTo", false, 115, 2, &unique::ModuleVariation_reportTo},
    {"name", false, 117, 1, &unique::OtherFee_name},
    {"identifier", false, 118, 1, &unique::Package_identifier},
    {"name", false, 119, 1, &unique::PaymentMethod_name},
    {"word", false, 120, 2, &unique::PersonNames_word},
    {"person", false, 122, 2, &unique::PersonNames_person},
    {"commencementDate", false, 124, 3, &unique::Placement_commencementDate},
    {"event", false, 127, 1, &unique::PlacementHours_event},
    {"course", false, 128, 3, &unique::PreEnrolment_course},
    {"event", false, 131, 1, &unique::PreEventTask_event},
    {"type", false, 132, 2, &unique::PreFunding_type},
    {"name", false, 134, 1, &unique::PreTask_name},
    {"name", false, 135, 2, &unique::Preference_name},
    {"name", false, 137, 1, &unique::Program_name},
    {"event", false, 138, 1, &unique::QueenslandEmploymentSurvey_event},
    {"number", false, 139, 1, &unique::ReceiptNumber_number},
    {"receivePayment", false, 140, 1, &unique::ReceiptNumber_receivePayment},
    {"event", false, 141, 1, &unique::ReceivePayment_event},
    {"invoice", false, 142, 2, &unique::ReceivePaymentInstallment_invoice},
    {"event", false, 144, 1, &unique::RefresherLetter_event},
    {"module", false, 145, 2, &unique::RefresherLetterSuggestion_module},
    {"name", false, 147, 1, &unique::Report_name},
    {"name", false, 148, 2, &unique::ReportAsk_name},
    {"name", false, 150, 1, &unique::ReportBuiltin_name},
    {"report", false, 151, 1, &unique::ReportBuiltin_report},
    {"sequence", false, 152, 2, &unique::ReportPermission_sequence},
    {"state", false, 154, 2, &unique::ReportTo_state},
    {"version", false, 156, 2, &unique::ReportVersion_version},
    {"name", false, 158, 1, &unique::Role_name},
    {"name", false, 159, 1, &unique::RoleBuiltin_name},
    {"role", false, 160, 1, &unique::RoleBuiltin_role},
    {"once", false, 161, 2, &unique::RoleInherit_once},
    {"name", false, 163, 1, &unique::School_name},
    {"event", false, 164, 1, &unique::Sent_event},
    {"user", false, 165, 1, &unique::Session_user},
    {"name", false, 166, 1, &unique::Setting_name},
    {"event", false, 167, 1, &unique::StatementOfAttainment_event},
    {"number", false, 168, 1, &unique::StatementOfAttainment_number},
    {"event", false, 169, 1, &unique::StatementOfAttendance_event},
    {"number", false, 170, 1, &unique::StatementOfAttendance_number},
    {"event", false, 171, 1, &unique::StatementOfFees_event},
    {"sequence", false, 172, 2, &unique::StatementOfFeesDue_sequence},
    {"date", false, 174, 2, &unique::StatementOfFeesDueAt_date},
    {"module", false, 176, 1, &unique::StatementOfFeesModule_module},
    {"type", false, 177, 2, &unique::StatementOfFeesOtherFee_type},
    {"event", false, 179, 1, &unique::StatementOfParticipation_event},
    {"number", false, 180, 1, &unique::StatementOfParticipation_number},
    {"identifier", false, 181, 1, &unique::Student_identifier},
    {"person", false, 182, 1, &unique::Student_person},
    {"student", false, 183, 1, &unique::StudentAvetmiss_student},
    {"disability", false, 184, 2, &unique::StudentDisability_disability},
    {"priorEducation", false, 186, 2, &unique::StudentPriorEducation_priorEducation},
    {"name", false, 188, 1, &unique::StudyMode_name},
    {"name", false, 189, 1, &unique::Subcontractor_name},
    {"name", false, 190, 2, &unique::Task_name},
    {"student", false, 192, 1, &unique::TaxFileNumber_student},
    {"tfn", false, 193, 1, &unique::TaxFileNumber_tfn},
    {"person", false, 194, 1, &unique::Trainer_person},
    {"student", false, 195, 1, &unique::UniqueStudentIdentifier_student},
    {"usi", false, 196, 1, &unique::UniqueStudentIdentifier_usi},
    {"identifier", false, 197, 1, &unique::UnitOfStudy_identifier},
    {"unitOfStudyDate", false, 198, 3, &unique::UnitOfStudyEnrolment_unitOfStudyDate},
    {"unitOfStudyEnrolment", false, 201, 2, &unique::UnitOfStudyEvent_unitOfStudyEnrolment},
    {"has", false, 203, 2, &unique::UnitOfStudyHasModule_has},
    {"login", false, 205, 1, &unique::User_login},
    {"person", false, 206, 1, &unique::User_person},
    {"student", false, 207, 2, &unique::VSRStudent_student},
    {"month", false, 209, 1, &unique::VSRSubmission_month},
    {"event", false, 210, 1, &unique::VetFeeHelpCan_event},
    {"in", false, 211, 1, &unique::VetFeeHelpCan_in},
    {"event", false, 212, 1, &unique::VetFeeHelpIn_event},
    {"unitOfStudy", false, 213, 1, &unique::VetFeeHelpInUnitOfStudy_unitOfStudy},
    {"date", false, 214, 1, &unique::VetFeeHelpUc_date},
    {"previous", true, 215, 1, &unique::VetFeeHelpUc_previous},
    {"previous", true, 216, 1, &unique::VetFeeHelpUcUnitOfStudy_previous},
    {"submission", false, 217, 2, &unique::VetFeeHelpUcUnitOfStudy_submission},
    {"student", false, 219, 1, &unique::VictorianStudentNumber_student},
    {"vsn", false, 220, 2, &unique::VictorianStudentNumber_vsn},
    {"word", false, 222, 1, &unique::Word_word},
};
const int keyCount = 159;
const char* const keyColumns[] = {
    "event",
    "number",
    "event",
    "name",
    "name",
    "name",
    "number",
    "name",
    "avetmiss",
    "enrolment",
    "avetmiss",
    "type",
    "name",
    "chessn",
    "student",
    "name",
    "event",
    "number",
    "employer",
    "person",
    "identifier",
    "course",
    "name",
    "course",
    "sequence",
    "courseFolder",
    "module",
    "unitOfStudy",
    "course",
    "name",
    "pricing",
    "type",
    "course",
    "studyMode",
    "course",
    "supersedes",
    "course",
    "name",
    "courseTemplate",
    "module",
    "courseTemplate",
    "unitOfStudy",
    "sequence",
    "sequence",
    "sequence",
    "sequence",
    "identifier",
    "deliveryLocation",
    "employer",
    "name",
    "number",
    "student",
    "name",
    "name",
    "student",
    "course",
    "enrolmentDate",
    "enrolment",
    "entry",
    "sequence",
    "event",
    "sequence",
    "event",
    "type",
    "type",
    "number",
    "name",
    "event",
    "name",
    "sequence",
    "eventTemplate",
    "name",
    "feature",
    "sequence",
    "enrolment",
    "type",
    "apprenticeshipContract",
    "reportTo",
    "name",
    "fundingType",
    "fromDate",
    "name",
    "name",
    "group",
    "course",
    "course",
    "identifier",
    "identifier",
    "event",
    "invoice",
    "sequence",
    "invoice",
    "date",
    "invoice",
    "statementOfFees",
    "module",
    "invoice",
    "number",
    "invoice",
    "type",
    "event",
    "name",
    "name",
    "identifier",
    "enrolment",
    "module",
    "moduleDate",
    "uuid",
    "event",
    "moduleEnrolment",
    "module",
    "refresher",
    "include",
    "module",
    "supersedes",
    "module",
    "reportTo",
    "name",
    "identifier",
    "name",
    "person",
    "word",
    "word",
    "person",
    "enrolment",
    "commencementDate",
    "at",
    "event",
    "student",
    "course",
    "startDate",
    "event",
    "enrolment",
    "type",
    "name",
    "user",
    "name",
    "name",
    "event",
    "number",
    "receivePayment",
    "event",
    "receivePayment",
    "invoice",
    "event",
    "letter",
    "module",
    "name",
    "report",
    "name",
    "name",
    "report",
    "report",
    "sequence",
    "trainingOrganisation",
    "state",
    "report",
    "version",
    "name",
    "name",
    "role",
    "role",
    "inherit",
    "name",
    "event",
    "user",
    "name",
    "event",
    "number",
    "event",
    "number",
    "event",
    "statementOfFees",
    "sequence",
    "statementOfFees",
    "date",
    "module",
    "statementOfFees",
    "type",
    "event",
    "number",
    "identifier",
    "person",
    "student",
    "studentAvetmiss",
    "disability",
    "studentAvetmiss",
    "priorEducation",
    "name",
    "name",
    "process",
    "name",
    "student",
    "tfn",
    "person",
    "student",
    "usi",
    "identifier",
    "enrolment",
    "unitOfStudy",
    "unitOfStudyDate",
    "event",
    "unitOfStudyEnrolment",
    "unitOfStudy",
    "module",
    "login",
    "person",
    "submission",
    "student",
    "month",
    "event",
    "in",
    "event",
    "unitOfStudy",
    "date",
    "previous",
    "previous",
    "submission",
    "unitOfStudy",
    "student",
    "vsn",
    "unique",
    "word",
};

const TableRow tables[] = {
    {"AcademicTranscript", 0, nullptr, nullptr, nullptr, &table::AcademicTranscript, nullptr, 0, 2, 0, 2},
    {"AcademicTranscriptRule", TableModified, "{AcademicTranscript} Rule", nullptr, "Academic Transcript Rule", &table::AcademicTranscriptRule, nullptr, 2, 8, 2, 0},
    {"AdministrationPayment", 0, nullptr, nullptr, nullptr, &table::AdministrationPayment, nullptr, 10, 1, 2, 1},
    {"Agent", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::Agent, &archived::Agent, 11, 28, 3, 1},
    {"AgentGroup", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::AgentGroup, &archived::AgentGroup, 39, 2, 4, 1},
    {"ApprenticeshipCentre", TableModified | TableArchived, "AAC", nullptr, nullptr, &table::ApprenticeshipCentre, &archived::ApprenticeshipCentre, 41, 20, 5, 1},
    {"ArchiveBox", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::ArchiveBox, &archived::ArchiveBox, 61, 3, 6, 1},
    {"AssessmentMethod", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::AssessmentMethod, &archived::AssessmentMethod, 64, 3, 7, 1},
    {"Locadex", TableModified | TableSingleton, "Australian suburb and postcode data", nullptr, nullptr, &table::Locadex, nullptr, 67, 2, 8, 0},
    {"Avetmiss", 0, "AVETMISS Export", nullptr, nullptr, &table::Avetmiss, nullptr, 69, 8, 8, 0},
    {"AvetmissEnrolment", 0, "AVETMISS Export Enrolment", nullptr, nullptr, &table::AvetmissEnrolment, nullptr, 77, 2, 8, 1},
    {"AvetmissError", 0, "AVETMISS Export Error", nullptr, nullptr, &table::AvetmissError, nullptr, 79, 9, 9, 0},
    {"AvetmissFunding", 0, "AVETMISS Export Funding", nullptr, nullptr, &table::AvetmissFunding, nullptr, 88, 2, 9, 1},
    {"AvetmissSetup", TableMemory, "AVETMISS Export Setup", nullptr, nullptr, &table::AvetmissSetup, nullptr, 90, 24, 10, 0},
    {"Brand", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::Brand, &archived::Brand, 114, 2, 10, 1},
    {"BulkEvent", TableModified, nullptr, nullptr, nullptr, &table::BulkEvent, nullptr, 116, 13, 11, 0},
    {"BulkEventBulk", TableMemory, nullptr, nullptr, nullptr, &table::BulkEventBulk, nullptr, 129, 1, 11, 0},
    {"CHESSN", TableModified, nullptr, nullptr, nullptr, &table::CHESSN, nullptr, 130, 3, 11, 2},
    {"CancellationReason", TableModified, nullptr, nullptr, nullptr, &table::CancellationReason, nullptr, 133, 3, 13, 1},
    {"Certificate", 0, nullptr, nullptr, nullptr, &table::Certificate, nullptr, 136, 2, 14, 2},
    {"CertificateRule", TableModified, "{Certificate} Rule", nullptr, "Certificate Rule", &table::CertificateRule, nullptr, 138, 8, 16, 0},
    {"Contact", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::Contact, &archived::Contact, 146, 10, 16, 1},
    {"Course", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::Course, &archived::Course, 156, 17, 17, 1},
    {"CourseFolder", TableModified, "{Course} Folder", "Folder", "Course Folder", &table::CourseFolder, nullptr, 173, 4, 18, 2},
    {"CourseFolderHasModule", TableModified, nullptr, nullptr, nullptr, &table::CourseFolderHasModule, nullptr, 177, 3, 20, 1},
    {"CourseHasUnitOfStudy", TableModified, nullptr, nullptr, nullptr, &table::CourseHasUnitOfStudy, nullptr, 180, 2, 21, 1},
    {"CoursePricing", TableModified | TableArchived, "{Course} Pricing", "Pricing", "Course Pricing", &table::CoursePricing, &archived::CoursePricing, 182, 15, 22, 1},
    {"CoursePricingOtherFee", 0, "{CoursePricing} {OtherFee}", "{OtherFee}", "Course Pricing Other Fee", &table::CoursePricingOtherFee, nullptr, 197, 3, 23, 1},
    {"CourseStudyMode", TableModified, "Course {StudyMode}", "{StudyMode}", "Course Study Mode", &table::CourseStudyMode, nullptr, 200, 6, 24, 1},
    {"CourseSupersede", TableModified, nullptr, nullptr, nullptr, &table::CourseSupersede, nullptr, 206, 2, 25, 1},
    {"CourseTemplate", TableModified | TableArchived, "{Course} Template", "Template", "Course Template", &table::CourseTemplate, &archived::CourseTemplate, 208, 17, 26, 1},
    {"CourseTemplateBulk", TableMemory, nullptr, nullptr, nullptr, &table::CourseTemplateBulk, nullptr, 225, 10, 27, 0},
    {"CourseTemplateHasModule", TableModified, nullptr, nullptr, nullptr, &table::CourseTemplateHasModule, nullptr, 235, 12, 27, 1},
    {"CourseTemplateHasUnitOfStudy", TableModified, nullptr, nullptr, nullptr, &table::CourseTemplateHasUnitOfStudy, nullptr, 247, 5, 28, 1},
    {"DefaultEntryPermission", 0, nullptr, nullptr, nullptr, &table::DefaultEntryPermission, nullptr, 252, 6, 29, 1},
    {"DefaultEventPermission", 0, nullptr, nullptr, nullptr, &table::DefaultEventPermission, nullptr, 258, 6, 30, 1},
    {"DefaultFeaturePermission", 0, nullptr, nullptr, nullptr, &table::DefaultFeaturePermission, nullptr, 264, 3, 31, 1},
    {"DefaultReportPermission", 0, nullptr, nullptr, nullptr, &table::DefaultReportPermission, nullptr, 267, 3, 32, 1},
    {"DeliveryLocation", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::DeliveryLocation, &archived::DeliveryLocation, 270, 10, 33, 1},
    {"DeliveryLocationIsEmployer", TableModified, nullptr, nullptr, nullptr, &table::DeliveryLocationIsEmployer, nullptr, 280, 2, 34, 2},
    {"DeliveryMethod", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::DeliveryMethod, &archived::DeliveryMethod, 282, 13, 36, 1},
    {"EmailSettings", TableModified | TableMemory, nullptr, nullptr, nullptr, &table::EmailSettings, nullptr, 295, 3, 37, 0},
    {"Employee", 0, nullptr, nullptr, nullptr, &table::Employee, nullptr, 298, 3, 37, 2},
    {"Employer", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::Employer, &archived::Employer, 301, 23, 39, 1},
    {"EmployerEvent", TableModified, nullptr, nullptr, nullptr, &table::EmployerEvent, nullptr, 324, 5, 40, 0},
    {"EmployerGroup", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::EmployerGroup, &archived::EmployerGroup, 329, 2, 40, 1},
    {"Enrolment", TableModified, nullptr, nullptr, nullptr, &table::Enrolment, nullptr, 331, 50, 41, 1},
    {"EnrolmentSurvey", TableModified, nullptr, nullptr, nullptr, &table::EnrolmentSurvey, nullptr, 381, 3, 42, 1},
    {"EntryPermission", 0, nullptr, nullptr, nullptr, &table::EntryPermission, nullptr, 384, 7, 43, 1},
    {"Event", TableModified, nullptr, nullptr, nullptr, &table::Event, nullptr, 391, 32, 44, 0},
    {"EventPermission", 0, nullptr, nullptr, nullptr, &table::EventPermission, nullptr, 423, 7, 44, 1},
    {"EventReference", TableModified, nullptr, nullptr, nullptr, &table::EventReference, nullptr, 430, 3, 45, 2},
    {"EventReferenceBook", TableMemory, nullptr, nullptr, nullptr, &table::EventReferenceBook, nullptr, 433, 3, 47, 0},
    {"EventReferenceType", TableModified, nullptr, nullptr, nullptr, &table::EventReferenceType, nullptr, 436, 2, 47, 1},
    {"EventTask", TableModified, nullptr, nullptr, nullptr, &table::EventTask, nullptr, 438, 2, 48, 1},
    {"EventTemplate", TableModified, nullptr, nullptr, nullptr, &table::EventTemplate, nullptr, 440, 13, 49, 2},
    {"EventTemplateBuiltin", 0, nullptr, nullptr, nullptr, &table::EventTemplateBuiltin, nullptr, 453, 3, 51, 2},
    {"FeaturePermission", 0, nullptr, nullptr, nullptr, &table::FeaturePermission, nullptr, 456, 4, 53, 1},
    {"Funding", TableModified, nullptr, nullptr, nullptr, &table::Funding, nullptr, 460, 15, 54, 1},
    {"FundingType", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::FundingType, &archived::FundingType, 475, 18, 55, 1},
    {"FundingTypeRule", TableModified, nullptr, nullptr, nullptr, &table::FundingTypeRule, nullptr, 493, 8, 56, 1},
    {"HearAboutUs", TableModified, "How did you hear about us?", nullptr, nullptr, &table::HearAboutUs, nullptr, 501, 3, 57, 1},
    {"ImportOptions", TableMemory, nullptr, nullptr, nullptr, &table::ImportOptions, nullptr, 504, 13, 58, 0},
    {"Industry", TableModified, nullptr, nullptr, nullptr, &table::Industry, nullptr, 517, 2, 58, 1},
    {"Intake", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::Intake, &archived::Intake, 519, 11, 59, 2},
    {"IntakeGroup", TableModified | TableArchived, "{Intake} Group", nullptr, "Intake Group", &table::IntakeGroup, &archived::IntakeGroup, 530, 5, 61, 1},
    {"Invoice", 0, "{EventType.invoice}", nullptr, "Invoice", &table::Invoice, nullptr, 535, 41, 62, 1},
    {"InvoiceDue", TableModified, nullptr, nullptr, nullptr, &table::InvoiceDue, nullptr, 576, 13, 63, 1},
    {"InvoiceDueAt", TableModified, nullptr, nullptr, nullptr, &table::InvoiceDueAt, nullptr, 589, 3, 64, 1},
    {"InvoiceInstallment", TableModified, "{Invoice} Installment", "Installment", "Invoice Installment", &table::InvoiceInstallment, nullptr, 592, 3, 65, 1},
    {"InvoiceModule", 0, "{Invoice} {Module}", "{Module}", "Invoice Module", &table::InvoiceModule, nullptr, 595, 9, 66, 1},
    {"InvoiceNumber", 0, "{Invoice} Number", nullptr, "Invoice Number", &table::InvoiceNumber, nullptr, 604, 2, 67, 2},
    {"InvoiceOtherFee", 0, "{Invoice} {OtherFee}", "{OtherFee}", "Invoice Other Fee", &table::InvoiceOtherFee, nullptr, 606, 3, 69, 1},
    {"Letter", 0, nullptr, nullptr, nullptr, &table::Letter, nullptr, 609, 2, 70, 1},
    {"LetterRule", TableModified, "{Letter} Rule", nullptr, "Letter Rule", &table::LetterRule, nullptr, 611, 9, 71, 0},
    {"LetterType", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::LetterType, &archived::LetterType, 620, 3, 71, 1},
    {"Mark", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::Mark, &archived::Mark, 623, 9, 72, 1},
    {"Modified", TableModified | TableArchived | TableMemory, nullptr, nullptr, nullptr, &table::Modified, &archived::Modified, 632, 2, 73, 0},
    {"Module", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::Module, &archived::Module, 634, 16, 73, 1},
    {"ModuleEnrolment", TableModified, "{Module} Enrolment", nullptr, "Module Enrolment", &table::ModuleEnrolment, nullptr, 650, 35, 74, 2},
    {"ModuleEvent", TableModified, "{Module} Event", nullptr, "Module Event", &table::ModuleEvent, nullptr, 685, 20, 76, 1},
    {"ModuleEventBulk", TableMemory, "{ModuleEvent} Bulk", nullptr, "Module Event Bulk", &table::ModuleEventBulk, nullptr, 705, 21, 77, 0},
    {"ModuleRefresher", TableModified | TableArchived, "Refresher {Module}", nullptr, "Refresher Module", &table::ModuleRefresher, &archived::ModuleRefresher, 726, 8, 77, 1},
    {"ModuleRefresherInclude", TableModified, "Refresher {Module} Include", nullptr, "Refresher Module Include", &table::ModuleRefresherInclude, nullptr, 734, 3, 78, 1},
    {"ModuleSupersede", TableModified, nullptr, nullptr, nullptr, &table::ModuleSupersede, nullptr, 737, 3, 79, 1},
    {"ModuleVariation", TableModified, "{Module} Variation", nullptr, "Module Variation", &table::ModuleVariation, nullptr, 740, 4, 80, 1},
    {"OtherFee", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::OtherFee, &archived::OtherFee, 744, 2, 81, 1},
    {"Package", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::Package, &archived::Package, 746, 3, 82, 1},
    {"Password", TableMemory, nullptr, nullptr, nullptr, &table::Password, nullptr, 749, 4, 83, 0},
    {"PaymentMethod", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::PaymentMethod, &archived::PaymentMethod, 753, 2, 83, 1},
    {"Person", TableModified, nullptr, nullptr, nullptr, &table::Person, nullptr, 755, 32, 84, 0},
    {"PersonNames", TableModified, nullptr, nullptr, nullptr, &table::PersonNames, nullptr, 787, 2, 84, 2},
    {"Placement", TableModified, nullptr, nullptr, nullptr, &table::Placement, nullptr, 789, 4, 86, 1},
    {"PlacementHours", 0, nullptr, nullptr, nullptr, &table::PlacementHours, nullptr, 793, 3, 87, 1},
    {"Policy", TableMemory, nullptr, nullptr, nullptr, &table::Policy, nullptr, 796, 84, 88, 0},
    {"PreEnrolment", TableModified, "Pre-Enrolment", nullptr, "Pre Enrolment", &table::PreEnrolment, nullptr, 880, 15, 88, 1},
    {"PreEvent", TableModified, "{PreEnrolment} Event", nullptr, "Pre Event", &table::PreEvent, nullptr, 895, 9, 89, 0},
    {"PreEventTask", TableModified, nullptr, nullptr, nullptr, &table::PreEventTask, nullptr, 904, 2, 89, 1},
    {"PreFunding", TableModified, "{PreEnrolment} Funding", nullptr, "Pre Funding", &table::PreFunding, nullptr, 906, 12, 90, 1},
    {"PreTask", TableModified | TableArchived, "{PreEnrolment} Task", nullptr, "Pre Task", &table::PreTask, &archived::PreTask, 918, 3, 91, 1},
    {"Preference", 0, nullptr, nullptr, nullptr, &table::Preference, nullptr, 921, 3, 92, 1},
    {"PrepareReport", TableMemory, nullptr, nullptr, nullptr, &table::PrepareReport, nullptr, 924, 0, 93, 0},
    {"PrepareReportAsk", TableMemory, nullptr, nullptr, nullptr, &table::PrepareReportAsk, nullptr, 924, 11, 93, 0},
    {"Program", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::Program, &archived::Program, 935, 2, 93, 1},
    {"QueenslandEmploymentSurvey", 0, nullptr, nullptr, nullptr, &table::QueenslandEmploymentSurvey, nullptr, 937, 5, 94, 1},
    {"ReceiptNumber", 0, nullptr, nullptr, nullptr, &table::ReceiptNumber, nullptr, 942, 2, 95, 2},
    {"ReceivePayment", 0, "{EventType.receivePayment}", nullptr, "Receive Payment", &table::ReceivePayment, nullptr, 944, 4, 97, 1},
    {"ReceivePaymentInstallment", TableModified, "{ReceivePayment} Installment", "Installment", "Receive Payment Installment", &table::ReceivePaymentInstallment, nullptr, 948, 3, 98, 1},
    {"RefresherLetter", 0, nullptr, nullptr, nullptr, &table::RefresherLetter, nullptr, 951, 2, 99, 1},
    {"RefresherLetterSettings", TableMemory, nullptr, nullptr, nullptr, &table::RefresherLetterSettings, nullptr, 953, 8, 100, 0},
    {"RefresherLetterSuggestion", 0, nullptr, nullptr, nullptr, &table::RefresherLetterSuggestion, nullptr, 961, 5, 100, 1},
    {"Report", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::Report, &archived::Report, 966, 4, 101, 1},
    {"ReportAsk", 0, nullptr, nullptr, nullptr, &table::ReportAsk, nullptr, 970, 4, 102, 1},
    {"ReportBuiltin", 0, nullptr, nullptr, nullptr, &table::ReportBuiltin, nullptr, 974, 2, 103, 2},
    {"ReportPermission", 0, nullptr, nullptr, nullptr, &table::ReportPermission, nullptr, 976, 4, 105, 1},
    {"ReportTo", TableModified, nullptr, nullptr, nullptr, &table::ReportTo, nullptr, 980, 3, 106, 1},
    {"ReportVersion", 0, nullptr, nullptr, nullptr, &table::ReportVersion, nullptr, 983, 5, 107, 1},
    {"Role", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::Role, &archived::Role, 988, 2, 108, 1},
    {"RoleBuiltin", 0, nullptr, nullptr, nullptr, &table::RoleBuiltin, nullptr, 990, 2, 109, 2},
    {"RoleInherit", 0, "Inherited Role", nullptr, nullptr, &table::RoleInherit, nullptr, 992, 2, 111, 1},
    {"SMSSettings", TableModified | TableMemory, nullptr, nullptr, nullptr, &table::SMSSettings, nullptr, 994, 6, 112, 0},
    {"School", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::School, &archived::School, 1000, 22, 112, 1},
    {"Search", TableMemory, nullptr, nullptr, nullptr, &table::Search, nullptr, 1022, 80, 113, 0},
    {"Sent", 0, nullptr, nullptr, nullptr, &table::Sent, nullptr, 1102, 2, 113, 1},
    {"Session", TableModified, nullptr, nullptr, nullptr, &table::Session, nullptr, 1104, 3, 114, 1},
    {"Setting", 0, "System Setting", nullptr, nullptr, &table::Setting, nullptr, 1107, 2, 115, 1},
    {"StatementOfAttainment", 0, "Statement of Attainment", nullptr, nullptr, &table::StatementOfAttainment, nullptr, 1109, 3, 116, 2},
    {"StatementOfAttainmentRule", TableModified, "{StatementOfAttainment} Rule", nullptr, "Statement Of Attainment Rule", &table::StatementOfAttainmentRule, nullptr, 1112, 8, 118, 0},
    {"StatementOfAttendance", 0, "Statement of Attendance", nullptr, nullptr, &table::StatementOfAttendance, nullptr, 1120, 2, 118, 2},
    {"StatementOfAttendanceRule", TableModified, "{StatementOfAttendance} Rule", nullptr, "Statement Of Attendance Rule", &table::StatementOfAttendanceRule, nullptr, 1122, 8, 120, 0},
    {"StatementOfFees", 0, "{EventType.statementOfFees}", nullptr, "Statement Of Fees", &table::StatementOfFees, nullptr, 1130, 37, 120, 1},
    {"StatementOfFeesDue", TableModified, nullptr, nullptr, nullptr, &table::StatementOfFeesDue, nullptr, 1167, 13, 121, 1},
    {"StatementOfFeesDueAt", TableModified, nullptr, nullptr, nullptr, &table::StatementOfFeesDueAt, nullptr, 1180, 3, 122, 1},
    {"StatementOfFeesModule", 0, "{StatementOfFees} {Module}", "{Module}", "Statement Of Fees Module", &table::StatementOfFeesModule, nullptr, 1183, 9, 123, 1},
    {"StatementOfFeesOtherFee", 0, "{StatementOfFees} {OtherFee}", "{OtherFee}", "Statement Of Fees Other Fee", &table::StatementOfFeesOtherFee, nullptr, 1192, 3, 124, 1},
    {"StatementOfParticipation", 0, "Statement of Participation", nullptr, nullptr, &table::StatementOfParticipation, nullptr, 1195, 2, 125, 2},
    {"StatementOfParticipationRule", TableModified, "{StatementOfParticipation} Rule", nullptr, "Statement Of Participation Rule", &table::StatementOfParticipationRule, nullptr, 1197, 8, 127, 0},
    {"Student", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::Student, &archived::Student, 1205, 15, 127, 2},
    {"StudentAvetmiss", TableModified, "{Student} AVETMISS", nullptr, "Student Avetmiss", &table::StudentAvetmiss, nullptr, 1220, 20, 129, 1},
    {"StudentDisability", TableModified, "Disability", nullptr, nullptr, &table::StudentDisability, nullptr, 1240, 3, 130, 1},
    {"StudentPriorEducation", TableModified, "Prior Education", nullptr, nullptr, &table::StudentPriorEducation, nullptr, 1243, 4, 131, 1},
    {"StudyMode", TableModified, nullptr, nullptr, nullptr, &table::StudyMode, nullptr, 1247, 2, 132, 1},
    {"Subcontractor", TableModified, nullptr, nullptr, nullptr, &table::Subcontractor, nullptr, 1249, 2, 133, 1},
    {"Task", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::Task, &archived::Task, 1251, 4, 134, 1},
    {"TaxFileNumber", TableModified, "TFN", nullptr, nullptr, &table::TaxFileNumber, nullptr, 1255, 3, 135, 2},
    {"Title", TableMemory, nullptr, nullptr, nullptr, &table::Title, nullptr, 1258, 3, 137, 0},
    {"Trainer", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::Trainer, &archived::Trainer, 1261, 7, 137, 1},
    {"TrainingOrganisation", TableModified | TableSingleton, "RTO", nullptr, nullptr, &table::TrainingOrganisation, nullptr, 1268, 16, 138, 0},
    {"TrainingPlan", TableModified | TableMemory, nullptr, nullptr, nullptr, &table::TrainingPlan, nullptr, 1284, 0, 138, 0},
    {"TrainingPlanMethod", TableModified | TableMemory, "Delivery and Assessment Method", nullptr, nullptr, &table::TrainingPlanMethod, nullptr, 1284, 0, 138, 0},
    {"UniqueStudentIdentifier", TableModified, "USI", nullptr, nullptr, &table::UniqueStudentIdentifier, nullptr, 1284, 12, 138, 2},
    {"UniqueStudentIdentifierBirthCertificate", TableModified | TableMemory, nullptr, nullptr, nullptr, &table::UniqueStudentIdentifierBirthCertificate, nullptr, 1296, 6, 140, 0},
    {"UniqueStudentIdentifierContact", TableModified | TableMemory, nullptr, nullptr, nullptr, &table::UniqueStudentIdentifierContact, nullptr, 1302, 2, 140, 0},
    {"UniqueStudentIdentifierCreate", TableModified | TableMemory, nullptr, nullptr, nullptr, &table::UniqueStudentIdentifierCreate, nullptr, 1304, 1, 140, 0},
    {"UniqueStudentIdentifierDriversLicence", TableModified | TableMemory, nullptr, nullptr, nullptr, &table::UniqueStudentIdentifierDriversLicence, nullptr, 1305, 2, 140, 0},
    {"UniqueStudentIdentifierLocate", TableModified | TableMemory, nullptr, nullptr, nullptr, &table::UniqueStudentIdentifierLocate, nullptr, 1307, 5, 140, 0},
    {"UniqueStudentIdentifierMedicare", TableModified | TableMemory, nullptr, nullptr, nullptr, &table::UniqueStudentIdentifierMedicare, nullptr, 1312, 9, 140, 0},
    {"UniqueStudentIdentifierPassport", TableModified | TableMemory, nullptr, nullptr, nullptr, &table::UniqueStudentIdentifierPassport, nullptr, 1321, 1, 140, 0},
    {"UniqueStudentIdentifierSettings", TableModified | TableSingleton, "{UniqueStudentIdentifier} Settings", nullptr, "USI Settings", &table::UniqueStudentIdentifierSettings, nullptr, 1322, 2, 140, 0},
    {"UniqueStudentIdentifierVisa", TableModified | TableMemory, nullptr, nullptr, nullptr, &table::UniqueStudentIdentifierVisa, nullptr, 1324, 1, 140, 0},
    {"UnitOfStudy", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::UnitOfStudy, &archived::UnitOfStudy, 1325, 7, 140, 1},
    {"UnitOfStudyEnrolment", TableModified, "{UnitOfStudy} Enrolment", nullptr, "Unit Of Study Enrolment", &table::UnitOfStudyEnrolment, nullptr, 1332, 9, 141, 1},
    {"UnitOfStudyEvent", TableModified, "{UnitOfStudy} Event", nullptr, "Unit Of Study Event", &table::UnitOfStudyEvent, nullptr, 1341, 8, 142, 1},
    {"UnitOfStudyHasModule", TableModified, nullptr, nullptr, nullptr, &table::UnitOfStudyHasModule, nullptr, 1349, 2, 143, 1},
    {"User", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::User, &archived::User, 1351, 6, 144, 2},
    {"VSRSettings", TableModified | TableSingleton, nullptr, nullptr, nullptr, &table::VSRSettings, nullptr, 1357, 3, 146, 0},
    {"VSRStudent", TableModified, nullptr, nullptr, nullptr, &table::VSRStudent, nullptr, 1360, 2, 146, 1},
    {"VSRSubmission", TableModified, nullptr, nullptr, nullptr, &table::VSRSubmission, nullptr, 1362, 4, 147, 1},
    {"VetFeeHelpCan", 0, "Commonwealth Assistance Notice", nullptr, nullptr, &table::VetFeeHelpCan, nullptr, 1366, 2, 148, 2},
    {"VetFeeHelpIn", 0, "Invoice Notice", nullptr, nullptr, &table::VetFeeHelpIn, nullptr, 1368, 9, 150, 1},
    {"VetFeeHelpInUnitOfStudy", 0, "{VetFeeHelpIn} {UnitOfStudy}", "{UnitOfStudy}", "Invoice Notice Unit Of Study", &table::VetFeeHelpInUnitOfStudy, nullptr, 1377, 7, 151, 1},
    {"VetFeeHelpUc", TableModified, "{Title.vetFeeHelpUc} Submission", "Submission", "Unit Of Study Completion Submission", &table::VetFeeHelpUc, nullptr, 1384, 2, 152, 2},
    {"VetFeeHelpUcUnitOfStudy", TableModified, "{Title.vetFeeHelpUc} {UnitOfStudy}", "{UnitOfStudy}", "Unit Of Study Completion Unit Of Study", &table::VetFeeHelpUcUnitOfStudy, nullptr, 1386, 4, 154, 2},
    {"VictorianStudentNumber", TableModified, "VSN", nullptr, nullptr, &table::VictorianStudentNumber, nullptr, 1390, 7, 156, 2},
    {"Word", TableModified, nullptr, nullptr, nullptr, &table::Word, nullptr, 1397, 1, 158, 1},
    {"XeroSettings", TableModified | TableMemory, nullptr, nullptr, nullptr, &table::XeroSettings, nullptr, 1398, 3, 159, 0},
};
const int tableCount = 176;

const AliasedTableRow aliasedTables[] = {
    {"RefresherModule", &table::ModuleRefresher, "Module Refresher"},
};
const int aliasedTableCount = 1;

const StepRow steps[] = {
    {&table::Agent, "name", false},
    {&table::AgentGroup, "name", false},
    {&table::ApprenticeshipCentre, "name", false},
    {&table::AssessmentMethod, "name", false},
    {&table::Brand, "name", false},
    {&table::CHESSN, "chessn", false},
    {&table::CancellationReason, "name", false},
    {&table::Contact, "person", false},
    {&table::Person, "name", false},
    {&table::CourseFolder, "name", false},
    {&table::CoursePricing, "name", false},
    {&table::CourseStudyMode, "studyMode", false},
    {&table::StudyMode, "name", false},
    {&table::CourseStudyMode, "name", false},
    {&table::CourseTemplate, "name", false},
    {&table::DeliveryMethod, "name", false},
    {&table::Employer, "name", false},
    {&table::EmployerGroup, "name", false},
    {&table::Enrolment, "enrolmentDate", false},
    {&table::StatementOfAttendance, "event", true},
    {&table::StatementOfAttendance, "number", false},
    {&table::VetFeeHelpCan, "event", true},
    {&table::VetFeeHelpCan, "in", false},
    {&table::Certificate, "event", true},
    {&table::Certificate, "number", false},
    {&table::Event, "enrolment", false},
    {&table::Enrolment, "course", false},
    {&table::VetFeeHelpIn, "event", true},
    {&table::Invoice, "event", true},
    {&table::StatementOfParticipation, "event", true},
    {&table::StatementOfParticipation, "number", false},
    {&table::ReceivePayment, "event", true},
    {&table::Sent, "event", true},
    {&table::Sent, "sent", false},
    {&table::StatementOfAttainment, "event", true},
    {&table::StatementOfAttainment, "number", false},
    {&table::StatementOfFees, "event", true},
    {&table::Event, "enrolment", false},
    {&table::Enrolment, "student", false},
    {&table::AcademicTranscript, "event", true},
    {&table::AcademicTranscript, "number", false},
    {&table::EventReferenceType, "name", false},
    {&table::Funding, "type", false},
    {&table::FundingType, "name", false},
    {&table::HearAboutUs, "name", false},
    {&table::Industry, "name", false},
    {&table::InvoiceNumber, "invoice", true},
    {&table::InvoiceNumber, "number", false},
    {&table::LetterType, "name", false},
    {&table::Mark, "name", false},
    {&table::ModuleRefresher, "module", true},
    {&table::ModuleRefresher, "refreshCount", false},
    {&table::ModuleRefresher, "module", true},
    {&table::ModuleRefresher, "refreshType", false},
    {&table::ModuleEvent, "moduleEnrolment", false},
    {&table::ModuleEnrolment, "folder", false},
    {&table::InvoiceModule, "module", true},
    {&table::ModuleEvent, "moduleEnrolment", false},
    {&table::ModuleEnrolment, "module", false},
    {&table::StatementOfFeesModule, "module", true},
    {&table::ModuleRefresher, "module", false},
    {&table::Module, "identifier", false},
    {&table::ModuleRefresher, "module", false},
    {&table::Module, "name", false},
    {&table::ModuleRefresher, "module", false},
    {&table::Module, "summary", false},
    {&table::OtherFee, "name", false},
    {&table::PaymentMethod, "name", false},
    {&table::Person, "dob", false},
    {&table::Person, "name", false},
    {&table::PreEvent, "enrolment", false},
    {&table::PreEnrolment, "course", false},
    {&table::PreEvent, "enrolment", false},
    {&table::PreEnrolment, "student", false},
    {&table::PreFunding, "type", false},
    {&table::PreTask, "name", false},
    {&table::Program, "name", false},
    {&table::ReceiptNumber, "receivePayment", true},
    {&table::ReceiptNumber, "number", false},
    {&table::Role, "name", false},
    {&table::School, "name", false},
    {&table::StudentAvetmiss, "student", true},
    {&table::CHESSN, "student", true},
    {&table::CHESSN, "chessn", false},
    {&table::TaxFileNumber, "student", true},
    {&table::TaxFileNumber, "tfn", false},
    {&table::UniqueStudentIdentifier, "student", true},
    {&table::UniqueStudentIdentifier, "usi", false},
    {&table::UniqueStudentIdentifier, "student", true},
    {&table::UniqueStudentIdentifier, "usi", false},
    {&table::VictorianStudentNumber, "student", true},
    {&table::VictorianStudentNumber, "vsn", false},
    {&table::VictorianStudentNumber, "student", true},
    {&table::VictorianStudentNumber, "vsn", false},
    {&table::StudentDisability, "disability", false},
    {&table::StudentPriorEducation, "priorEducation", false},
    {&table::StudyMode, "name", false},
    {&table::Task, "name", false},
    {&table::TaxFileNumber, "tfn", false},
    {&table::Trainer, "person", false},
    {&table::Person, "name", false},
    {&table::UniqueStudentIdentifier, "usi", false},
    {&table::UniqueStudentIdentifier, "verifiedDob", false},
    {&table::VetFeeHelpInUnitOfStudy, "unitOfStudy", true},
    {&table::UnitOfStudyEvent, "unitOfStudyEnrolment", false},
    {&table::UnitOfStudyEnrolment, "unitOfStudy", false},
    {&table::VictorianStudentNumber, "vsn", false},
    {&table::Enrolment, "reportTo", false},
    {&table::ReportTo, "state", false},
    {&table::Enrolment, "reportTo", false},
    {&table::ReportTo, "state", false},
    {&table::Enrolment, "reportTo", false},
    {&table::ReportTo, "state", false},
    {&table::Enrolment, "reportTo", false},
    {&table::ReportTo, "state", false},
    {&table::Enrolment, "reportTo", false},
    {&table::ReportTo, "state", false},
    {&table::FundingType, "reportTo", false},
    {&table::ReportTo, "state", false},
    {&table::FundingType, "code", false},
    {&table::FundingTypeRule, "fundingType", false},
    {&table::FundingType, "reportTo", false},
    {&table::ReportTo, "state", false},
    {&table::FundingTypeRule, "code", false},
    {&table::ModuleEnrolment, "enrolment", false},
    {&table::Enrolment, "reportTo", false},
    {&table::ReportTo, "state", false},
    {&table::AcademicTranscript, "event", false},
    {&table::Event, "enrolment", false},
    {&table::Enrolment, "student", false},
    {&table::Student, "identifier", false},
    {&table::Certificate, "event", false},
    {&table::Event, "enrolment", false},
    {&table::Enrolment, "student", false},
    {&table::Student, "identifier", false},
    {&table::InvoiceNumber, "invoice", false},
    {&table::Invoice, "event", false},
    {&table::Event, "enrolment", false},
    {&table::Enrolment, "student", false},
    {&table::Student, "identifier", false},
    {&table::ReceiptNumber, "receivePayment", false},
    {&table::ReceivePayment, "event", false},
    {&table::Event, "enrolment", false},
    {&table::Enrolment, "student", false},
    {&table::Student, "identifier", false},
    {&table::StatementOfAttainment, "event", false},
    {&table::Event, "enrolment", false},
    {&table::Enrolment, "student", false},
    {&table::Student, "identifier", false},
    {&table::Certificate, "number", false},
    {&table::StatementOfAttendance, "event", false},
    {&table::Event, "enrolment", false},
    {&table::Enrolment, "student", false},
    {&table::Student, "identifier", false},
    {&table::StatementOfParticipation, "event", false},
    {&table::Event, "enrolment", false},
    {&table::Enrolment, "student", false},
    {&table::Student, "identifier", false},
    {&table::Certificate, "number", false},
    {&table::CourseFolder, "course", false},
    {&table::CourseFolderHasModule, "course", false},
    {&table::FundingType, "reportTo", false},
    {&table::CourseTemplate, "reportTo", false},
    {&table::Intake, "course", false},
    {&table::CourseTemplate, "course", false},
    {&table::Funding, "enrolment", false},
    {&table::Contact, "employer", false},
    {&table::Enrolment, "employer", false},
    {&table::Intake, "course", false},
    {&table::Enrolment, "course", false},
    {&table::CourseStudyMode, "course", false},
    {&table::Enrolment, "course", false},
    {&table::FundingType, "reportTo", false},
    {&table::Funding, "enrolment", false},
    {&table::Enrolment, "reportTo", false},
    {&table::CourseTemplate, "course", false},
    {&table::Intake, "course", false},
    {&table::CourseStudyMode, "course", false},
    {&table::Intake, "course", false},
    {&table::StatementOfFees, "event", false},
    {&table::Event, "enrolment", false},
    {&table::InvoiceInstallment, "invoice", false},
    {&table::Invoice, "event", false},
    {&table::Event, "enrolment", false},
    {&table::CourseFolder, "course", false},
    {&table::ModuleEnrolment, "enrolment", false},
    {&table::Enrolment, "course", false},
    {&table::Funding, "enrolment", false},
    {&table::ModuleEnrolment, "enrolment", false},
    {&table::Contact, "employer", false},
    {&table::PreEnrolment, "employer", false},
    {&table::Intake, "course", false},
    {&table::PreEnrolment, "course", false},
    {&table::FundingType, "reportTo", false},
    {&table::PreFunding, "enrolment", false},
    {&table::PreEnrolment, "reportTo", false},
    {&table::Invoice, "event", false},
    {&table::Event, "enrolment", false},
    {&table::ReceivePaymentInstallment, "receivePayment", false},
    {&table::ReceivePayment, "event", false},
    {&table::Event, "enrolment", false},
    {&table::CourseFolder, "course", false},
    {&table::Search, "course", false},
    {&table::CoursePricing, "course", false},
    {&table::Search, "course", false},
    {&table::CourseTemplate, "course", false},
    {&table::Search, "course", false},
    {&table::Contact, "employer", false},
    {&table::Search, "employer", false},
    {&table::FundingType, "reportTo", false},
    {&table::Search, "reportTo", false},
    {&table::Intake, "course", false},
    {&table::Search, "course", false},
    {&table::Task, "process", false},
    {&table::Search, "process", false},
};
const int stepCount = 215;
const LinkRow links[] = {
    {LinkAlias, &table::Agent, "summary", 0, 1, 1, 0},
    {LinkAlias, &table::AgentGroup, "summary", 1, 1, 2, 0},
    {LinkAlias, &table::ApprenticeshipCentre, "summary", 2, 1, 3, 0},
    {LinkAlias, &table::AssessmentMethod, "summary", 3, 1, 4, 0},
    {LinkAlias, &table::Brand, "summary", 4, 1, 5, 0},
    {LinkAlias, &table::CHESSN, "summary", 5, 1, 6, 0},
    {LinkAlias, &table::CancellationReason, "summary", 6, 1, 7, 0},
    {LinkAlias, &table::Contact, "summary", 7, 2, 9, 0},
    {LinkAlias, &table::CourseFolder, "summary", 9, 1, 10, 0},
    {LinkAlias, &table::CoursePricing, "summary", 10, 1, 11, 0},
    {LinkAlias, &table::CourseStudyMode, "name", 11, 2, 13, 0},
    {LinkAlias, &table::CourseStudyMode, "summary", 13, 1, 14, 0},
    {LinkAlias, &table::CourseTemplate, "summary", 14, 1, 15, 0},
    {LinkAlias, &table::DeliveryMethod, "summary", 15, 1, 16, 0},
    {LinkAlias, &table::Employer, "summary", 16, 1, 17, 0},
    {LinkAlias, &table::EmployerGroup, "summary", 17, 1, 18, 0},
    {LinkAlias, &table::Enrolment, "date", 18, 1, 19, 0},
    {LinkAlias, &table::Event, "attendanceNumber", 19, 2, 21, 0},
    {LinkAlias, &table::Event, "can", 21, 2, 23, 0},
    {LinkAlias, &table::Event, "certificateNumber", 23, 2, 25, 0},
    {LinkAlias, &table::Event, "course", 25, 2, 27, 0},
    {LinkAlias, &table::Event, "in", 27, 1, 28, 0},
    {LinkAlias, &table::Event, "invoice", 28, 1, 29, 0},
    {LinkAlias, &table::Event, "participationNumber", 29, 2, 31, 0},
    {LinkAlias, &table::Event, "receivePayment", 31, 1, 32, 0},
    {LinkAlias, &table::Event, "sent", 32, 2, 34, 0},
    {LinkAlias, &table::Event, "statementNumber", 34, 2, 36, 0},
    {LinkAlias, &table::Event, "statementOfFees", 36, 1, 37, 0},
    {LinkAlias, &table::Event, "student", 37, 2, 39, 0},
    {LinkAlias, &table::Event, "transcriptNumber", 39, 2, 41, 0},
    {LinkAlias, &table::EventReferenceType, "summary", 41, 1, 42, 0},
    {LinkAlias, &table::Funding, "summary", 42, 1, 43, 0},
    {LinkAlias, &table::FundingType, "summary", 43, 1, 44, 0},
    {LinkAlias, &table::HearAboutUs, "summary", 44, 1, 45, 0},
    {LinkAlias, &table::Industry, "summary", 45, 1, 46, 0},
    {LinkAlias, &table::Invoice, "number", 46, 2, 48, 0},
    {LinkAlias, &table::LetterType, "summary", 48, 1, 49, 0},
    {LinkAlias, &table::Mark, "summary", 49, 1, 50, 0},
    {LinkAlias, &table::Module, "refreshCount", 50, 2, 52, 0},
    {LinkAlias, &table::Module, "refreshType", 52, 2, 54, 0},
    {LinkAlias, &table::ModuleEvent, "folder", 54, 2, 56, 0},
    {LinkAlias, &table::ModuleEvent, "invoiceModule", 56, 1, 57, 0},
    {LinkAlias, &table::ModuleEvent, "module", 57, 2, 59, 0},
    {LinkAlias, &table::ModuleEvent, "statementOfFeesModule", 59, 1, 60, 0},
    {LinkAlias, &table::ModuleRefresher, "identifier", 60, 2, 62, 0},
    {LinkAlias, &table::ModuleRefresher, "name", 62, 2, 64, 0},
    {LinkAlias, &table::ModuleRefresher, "summary", 64, 2, 66, 0},
    {LinkAlias, &table::OtherFee, "summary", 66, 1, 67, 0},
    {LinkAlias, &table::PaymentMethod, "summary", 67, 1, 68, 0},
    {LinkAlias, &table::Person, "dateOfBirth", 68, 1, 69, 0},
    {LinkAlias, &table::Person, "summary", 69, 1, 70, 0},
    {LinkAlias, &table::PreEvent, "course", 70, 2, 72, 0},
    {LinkAlias, &table::PreEvent, "student", 72, 2, 74, 0},
    {LinkAlias, &table::PreFunding, "summary", 74, 1, 75, 0},
    {LinkAlias, &table::PreTask, "summary", 75, 1, 76, 0},
    {LinkAlias, &table::Program, "summary", 76, 1, 77, 0},
    {LinkAlias, &table::ReceivePayment, "receiptNumber", 77, 2, 79, 0},
    {LinkAlias, &table::Role, "summary", 79, 1, 80, 0},
    {LinkAlias, &table::School, "summary", 80, 1, 81, 0},
    {LinkAlias, &table::Student, "avetmiss", 81, 1, 82, 0},
    {LinkAlias, &table::Student, "chessn", 82, 2, 84, 0},
    {LinkAlias, &table::Student, "tfn", 84, 2, 86, 0},
    {LinkAlias, &table::Student, "uniqueStudentIdentifier", 86, 2, 88, 0},
    {LinkAlias, &table::Student, "usi", 88, 2, 90, 0},
    {LinkAlias, &table::Student, "victorianStudentNumber", 90, 2, 92, 0},
    {LinkAlias, &table::Student, "vsn", 92, 2, 94, 0},
    {LinkAlias, &table::StudentDisability, "summary", 94, 1, 95, 0},
    {LinkAlias, &table::StudentPriorEducation, "summary", 95, 1, 96, 0},
    {LinkAlias, &table::StudyMode, "summary", 96, 1, 97, 0},
    {LinkAlias, &table::Task, "summary", 97, 1, 98, 0},
    {LinkAlias, &table::TaxFileNumber, "summary", 98, 1, 99, 0},
    {LinkAlias, &table::Trainer, "summary", 99, 2, 101, 0},
    {LinkAlias, &table::UniqueStudentIdentifier, "summary", 101, 1, 102, 0},
    {LinkAlias, &table::UniqueStudentIdentifier, "verifiedDateOfBirth", 102, 1, 103, 0},
    {LinkAlias, &table::UnitOfStudyEvent, "in", 103, 1, 104, 0},
    {LinkAlias, &table::UnitOfStudyEvent, "unitOfStudy", 104, 2, 106, 0},
    {LinkAlias, &table::VictorianStudentNumber, "summary", 106, 1, 107, 0},
    {LinkState, &table::Enrolment, "defaultConcessionType", 107, 2, 109, 0},
    {LinkState, &table::Enrolment, "eligibilityExemption", 109, 2, 111, 0},
    {LinkState, &table::Enrolment, "enrolmentCategory", 111, 2, 113, 0},
    {LinkState, &table::Enrolment, "trainingPlanDeveloped", 113, 2, 115, 0},
    {LinkState, &table::Enrolment, "trainingType", 115, 2, 117, 0},
    {LinkState, &table::FundingType, "code", 117, 2, 119, 0},
    {LinkNational, &table::FundingType, "codeNational", 119, 1, 120, 0},
    {LinkState, &table::FundingTypeRule, "code", 120, 3, 123, 0},
    {LinkNational, &table::FundingTypeRule, "codeNational", 123, 1, 124, 0},
    {LinkState, &table::ModuleEnrolment, "concessionType", 124, 3, 127, 0},
    {LinkBase, &table::AcademicTranscript, "number", 127, 4, 131, 0},
    {LinkBase, &table::Certificate, "number", 131, 4, 135, 0},
    {LinkBase, &table::InvoiceNumber, "number", 135, 5, 140, 0},
    {LinkBase, &table::ReceiptNumber, "number", 140, 5, 145, 0},
    {LinkBase, &table::StatementOfAttainment, "number", 145, 4, 149, 0},
    {LinkShare, &table::StatementOfAttainment, "number", 149, 1, 150, 0},
    {LinkBase, &table::StatementOfAttendance, "number", 150, 4, 154, 0},
    {LinkBase, &table::StatementOfParticipation, "number", 154, 4, 158, 0},
    {LinkShare, &table::StatementOfParticipation, "number", 158, 1, 159, 0},
    {LinkRestrict, &table::CourseFolderHasModule, "courseFolder", 159, 1, 160, 1},
    {LinkRestrict, &table::CourseTemplate, "funding", 161, 1, 162, 1},
    {LinkRestrict, &table::CourseTemplate, "intake", 163, 1, 164, 1},
    {LinkRestrict, &table::Enrolment, "defaultFunding", 165, 1, 166, 0},
    {LinkRestrict, &table::Enrolment, "employerContact", 166, 1, 167, 1},
    {LinkRestrict, &table::Enrolment, "intake", 168, 1, 169, 1},
    {LinkRestrict, &table::Enrolment, "studyMode", 170, 1, 171, 1},
    {LinkRestrict, &table::Funding, "type", 172, 1, 173, 2},
    {LinkRestrict, &table::Intake, "courseTemplate", 175, 1, 176, 1},
    {LinkRestrict, &table::Intake, "studyMode", 177, 1, 178, 1},
    {LinkRestrict, &table::InvoiceInstallment, "statementOfFees", 179, 2, 181, 3},
    {LinkRestrict, &table::ModuleEnrolment, "folder", 184, 1, 185, 2},
    {LinkRestrict, &table::ModuleEnrolment, "funding", 187, 1, 188, 1},
    {LinkRestrict, &table::PreEnrolment, "employerContact", 189, 1, 190, 1},
    {LinkRestrict, &table::PreEnrolment, "intake", 191, 1, 192, 1},
    {LinkRestrict, &table::PreFunding, "type", 193, 1, 194, 2},
    {LinkRestrict, &table::ReceivePaymentInstallment, "invoice", 196, 2, 198, 3},
    {LinkRestrict, &table::Search, "courseFolder", 201, 1, 202, 1},
    {LinkRestrict, &table::Search, "coursePricing", 203, 1, 204, 1},
    {LinkRestrict, &table::Search, "courseTemplate", 205, 1, 206, 1},
    {LinkRestrict, &table::Search, "employerContact", 207, 1, 208, 1},
    {LinkRestrict, &table::Search, "fundingType", 209, 1, 210, 1},
    {LinkRestrict, &table::Search, "intake", 211, 1, 212, 1},
    {LinkRestrict, &table::Search, "task", 213, 1, 214, 1},
};
const int linkCount = 120;

const char* const names[] = {
    "!",
    "!=",
    "==",
    "APL",
    "AcademicTranscript",
    "AcademicTranscriptRule",
    "AdministrationPayment",
    "Agent",
    "AgentGroup",
    "Anzsco",
    "Anzsic2",
    "ApprenticeshipCentre",
    "ArchiveBox",
    "AssessmentMethod",
    "Attendance",
    "AttendedType",
    "Avetmiss",
    "AvetmissEnrolment",
    "AvetmissError",
    "AvetmissErrorType",
    "AvetmissFunding",
    "AvetmissRelease",
    "AvetmissSetup",
    "AvetmissSetupAsOf",
    "AvetmissSetupInclude",
    "AvetmissState",
    "AvetmissSystem",
    "BERT",
    "Brand",
    "BulkEvent",
    "BulkEventBulk",
    "CHESSN",
    "CSQ",
    "CancellationReason",
    "Certificate",
    "CertificateRule",
    "Citizenship",
    "CommencingCourse",
    "CompetencyCompletionState",
    "CompletionType",
    "ConcessionType",
    "Contact",
    "Country",
    "Course",
    "CourseCountAs",
    "CourseFolder",
    "CourseFolderHasModule",
    "CourseHasUnitOfStudy",
    "CoursePricing",
    "CoursePricingOtherFee",
    "CourseReportAs",
    "CourseStudyMode",
    "CourseSupersede",
    "CourseTemplate",
    "CourseTemplateBehaviour",
    "CourseTemplateBulk",
    "CourseTemplateHasModule",
    "CourseTemplateHasUnitOfStudy",
    "Data",
    "DatesType",
    "DefaultEntryPermission",
    "DefaultEventPermission",
    "DefaultFeaturePermission",
    "DefaultReportPermission",
    "DeliveryLocation",
    "DeliveryLocationIsEmployer",
    "DeliveryMethod",
    "DeliveryMode",
    "DeliveryMode7",
    "DeliveryModeCombination",
    "DeliveryModeNational",
    "DeliveryModePredominant",
    "Disability",
    "DueType",
    "EligibilityExemption",
    "EmailSettings",
    "Employee",
    "Employer",
    "EmployerEvent",
    "EmployerGroup",
    "EmploymentStatus",
    "Enrolment",
    "EnrolmentCategory",
    "EnrolmentGrid",
    "EnrolmentIs",
    "EnrolmentStatus",
    "EnrolmentSurvey",
    "Entry",
    "EntryPermission",
    "Event",
    "EventPermission",
    "EventReference",
    "EventReferenceBook",
    "EventReferenceType",
    "EventTask",
    "EventTemplate",
    "EventTemplateBuiltin",
    "EventTemplateModules",
    "EventType",
    "Feature",
    "FeaturePermission",
    "FeeMethod",
    "FeeModuleType",
    "FieldOfEducation4",
    "FieldOfEducation6",
    "FileInfo",
    "FileReceivedInfo",
    "Funding",
    "FundingSource",
    "FundingSourceNational",
    "FundingType",
    "FundingTypeRule",
    "FundingTypeRuleType",
    "Gender",
    "Grid",
    "HELPModeOfAttendance",
    "HearAboutUs",
    "HighestSchoolLevelCompleted",
    "ImportOptions",
    "IndigenousStatus",
    "Industry",
    "Intake",
    "IntakeGroup",
    "Invoice",
    "InvoiceDue",
    "InvoiceDueAt",
    "InvoiceInstallment",
    "InvoiceModule",
    "InvoiceNumber",
    "InvoiceOtherFee",
    "Language",
    "Letter",
    "LetterRule",
    "LetterType",
    "LevelOfEducation",
    "Locadex",
    "Mark",
    "MarkType",
    "Modified",
    "Module",
    "ModuleCountAs",
    "ModuleEnrolment",
    "ModuleEnrolmentIs",
    "ModuleEnrolmentStatus",
    "ModuleEvent",
    "ModuleEventBulk",
    "ModuleEventType",
    "ModuleRefresher",
    "ModuleRefresherInclude",
    "ModuleReportAs",
    "ModuleSupersede",
    "ModuleType",
    "ModuleVariation",
    "NCVER",
    "OtherFee",
    "Outcome",
    "OutcomeNational",
    "Package",
    "Password",
    "PaymentMethod",
    "Permission",
    "Person",
    "PersonNames",
    "Placement",
    "PlacementHours",
    "PlacementIs",
    "Policy",
    "PreEnrolment",
    "PreEnrolmentStatus",
    "PreEvent",
    "PreEventTask",
    "PreEventType",
    "PreFunding",
    "PreTask",
    "Preference",
    "PrepareReport",
    "PrepareReportAsk",
    "PriorEducation",
    "PriorEducationRecognition",
    "Process",
    "ProficiencyInSpokenEnglish",
    "Program",
    "ProposedType",
    "ProviderInfo",
    "ProviderReceivedInfo",
    "ProviderSoftwareProductName",
    "ProviderSoftwareVendorName",
    "ProviderSoftwareVersion",
    "ProviderStudentID",
    "ProviderVSNContactPersonEmailAddress",
    "ProviderVSNContactPersonName",
    "ProviderVSNContactPersonPhoneNumber",
    "QueenslandEmploymentSurvey",
    "QueenslandEmploymentSurveyQuestion1",
    "QueenslandEmploymentSurveyQuestion2",
    "QueenslandEmploymentSurveyQuestion3",
    "QueenslandEmploymentSurveyQuestion4",
    "RAPT",
    "RAPTDeliveryMode",
    "RAPTDeliveryStrategy",
    "ReceiptNumber",
    "ReceivePayment",
    "ReceivePaymentInstallment",
    "Recognition",
    "RefresherLetter",
    "RefresherLetterSettings",
    "RefresherLetterSuggestion",
    "RefresherModule",
    "RepeatType",
    "Report",
    "ReportAsk",
    "ReportBuiltin",
    "ReportPermission",
    "ReportTo",
    "ReportType",
    "ReportVersion",
    "Response",
    "Role",
    "RoleBuiltin",
    "RoleInherit",
    "SMSSettings",
    "ScheduleType",
    "School",
    "SchoolType",
    "Search",
    "Sent",
    "Session",
    "Setting",
    "SpecificFunding",
    "State",
    "StatementOfAttainment",
    "StatementOfAttainmentRule",
    "StatementOfAttendance",
    "StatementOfAttendanceRule",
    "StatementOfFees",
    "StatementOfFeesDue",
    "StatementOfFeesDueAt",
    "StatementOfFeesModule",
    "StatementOfFeesOtherFee",
    "StatementOfParticipation",
    "StatementOfParticipationRule",
    "Student",
    "StudentAvetmiss",
    "StudentContributionFeeMethod",
    "StudentDisability",
    "StudentPriorEducation",
    "StudentVSNReport",
    "StudentVSNReportCollection",
    "StudentVSNReportResponse",
    "StudentVSNReportResult",
    "StudyMode",
    "StudyReason",
    "Subcontractor",
    "SubmissionPeriod",
    "SurveyContactStatus",
    "Task",
    "TaxFileNumber",
    "Title",
    "Trainer",
    "TrainingOrganisation",
    "TrainingOrganisationType",
    "TrainingPlan",
    "TrainingPlanDeveloped",
    "TrainingPlanMethod",
    "TrainingType",
    "UniqueStudentIdentifier",
    "UniqueStudentIdentifierBirthCertificate",
    "UniqueStudentIdentifierContact",
    "UniqueStudentIdentifierCreate",
    "UniqueStudentIdentifierDocument",
    "UniqueStudentIdentifierDriversLicence",
    "UniqueStudentIdentifierLocate",
    "UniqueStudentIdentifierMedicare",
    "UniqueStudentIdentifierMedicareColour",
    "UniqueStudentIdentifierPassport",
    "UniqueStudentIdentifierRequired",
    "UniqueStudentIdentifierSettings",
    "UniqueStudentIdentifierVisa",
    "UnitOfStudy",
    "UnitOfStudyEnrolment",
    "UnitOfStudyEnrolmentIs",
    "UnitOfStudyEnrolmentStatus",
    "UnitOfStudyEvent",
    "UnitOfStudyHasModule",
    "UnitOfStudyMark",
    "UploadSucceeded",
    "User",
    "UserType",
    "VSRSettings",
    "VSRStudent",
    "VSRSubmission",
    "VetFeeHelp",
    "VetFeeHelpCan",
    "VetFeeHelpIn",
    "VetFeeHelpInUnitOfStudy",
    "VetFeeHelpUc",
    "VetFeeHelpUcUnitOfStudy",
    "VicEnrolmentStatus",
    "VicIndustryOfEmployment",
    "VicOccupation",
    "VictorianStudentNumber",
    "VictorianStudentNumberIs",
    "WaOutcome",
    "Word",
    "XeroSettings",
    "YesNoNotSpecified",
    "a:Action",
    "a:Address",
    "a:MessageID",
    "a:RelatesTo",
    "a:ReplyTo",
    "a:To",
    "abn",
    "academicTranscript",
    "academicTranscriptNotSentSince",
    "academicTranscriptNumbers",
    "academicTranscriptRule",
    "active",
    "activity",
    "actualEndDate",
    "actualHours",
    "actualStartDate",
    "add",
    "address",
    "address1",
    "address2",
    "administrationPayment",
    "afterHoursPhone",
    "agent",
    "agentGroup",
    "aheadCount",
    "aheadType",
    "all",
    "allocated",
    "allow",
    "amount",
    "answer1",
    "answer2",
    "answer3",
    "answer4",
    "answer5",
    "answer6",
    "anzsco",
    "applicationType",
    "apprenticeshipCentre",
    "apprenticeshipCommencementDate",
    "apprenticeshipCompletionDate",
    "apprenticeshipContract",
    "apprenticeshipDates",
    "apprenticeshipStudent",
    "archiveBox",
    "asOf",
    "ask",
    "assessed",
    "assessment",
    "assessmentMethod",
    "assessmentMethodIsDefault",
    "assessor",
    "assignTrainer",
    "assignTrainerChange",
    "at",
    "atSchool",
    "attendance",
    "attendanceNumber",
    "attended",
    "attendedChange",
    "attendedHours",
    "auskey",
    "australianCapitalTerritory",
    "autoIdentifiers",
    "avetmiss",
    "avetmiss7",
    "avetmissSystem",
    "awardDeferred",
    "backupLocalDB",
    "basedOn",
    "basedOnNoCompletion",
    "behaviour",
    "birth-certificate",
    "birthCertificate",
    "blank",
    "blue",
    "bookingId",
    "bouncy-castle",
    "brand",
    "broker",
    "browse",
    "build",
    "bulk",
    "bulkOnly",
    "can",
    "cancelIfNoActivityForXMonths",
    "cancelIfNoLongerTraining",
    "cancellation",
    "cancellationReason",
    "cancelled",
    "card-colour",
    "card-number",
    "cardColour",
    "cardNumber",
    "catalogue",
    "censusDate",
    "certificate",
    "certificate-number",
    "certificateNotSentSince",
    "certificateNumber",
    "certificateNumbers",
    "certificatePrintDirect",
    "certificatePrintOnSave",
    "certificateRule",
    "change",
    "charged",
    "chessn",
    "ciApplication",
    "ciApplicationDetails",
    "ciApplications",
    "citizenship",
    "code",
    "codeNational",
    "collected",
    "commenced",
    "commencement",
    "commencementDate",
    "commencementOverride",
    "comment",
    "commission",
    "commitmentClaimed",
    "commitmentId",
    "common-logging",
    "common-logging-core",
    "competencyCompletionState",
    "complete",
    "completeSuccessfully",
    "completeUnsuccessfully",
    "completed",
    "completedAdditionalStream",
    "completedLocalSkillSet",
    "completedNested",
    "completedSuccessfully",
    "completedUnsuccessfully",
    "completion",
    "completionDate",
    "completionType",
    "concessionReference",
    "concessionType",
    "concessionTypeIsDefault",
    "confirm",
    "consumer-key",
    "consumer-secret",
    "contact",
    "contextCount",
    "contextType",
    "continuingFrom",
    "continuingThru",
    "countAs",
    "country",
    "country-of-birth-code",
    "countryOfBirth",
    "course",
    "courseFolder",
    "coursePricing",
    "courseSiteId",
    "courseTemplate",
    "create",
    "created",
    "createdBy",
    "credential",
    "creditTransfer",
    "creditTransferFee",
    "creditTransferFeeHours",
    "creditTransferFeeMethod",
    "creditTransferFeeModules",
    "creditTransferFeeRate",
    "creditTransferFeeRounding",
    "creditTransferFeeTotal",
    "current",
    "currentEmployer",
    "custom",
    "customerKey",
    "customerSecret",
    "data",
    "date",
    "date-of-birth",
    "dateCount",
    "dateOfAttainment",
    "dateOfBirth",
    "dateType",
    "datesFrom",
    "datesThru",
    "datesType",
    "dayDue",
    "days",
    "daytimePhone",
    "debt",
    "debtTotal",
    "default",
    "defaultAssessmentMethod",
    "defaultConcessionType",
    "defaultDeliveryLocation",
    "defaultDeliveryMethod",
    "defaultFunding",
    "defaultUniqueSupervisedHours",
    "deliveryLocation",
    "deliveryLocationAddress",
    "deliveryLocationIsDefault",
    "deliveryMethod",
    "deliveryMethodIsDefault",
    "deny",
    "detail",
    "device-name",
    "didNotStart",
    "didNotStartIfWithdrawnHoursIsZero",
    "didNotStartProposedInCancelled",
    "didNotStartProposedInCompletedSuccessfully",
    "didNotStartProposedInCompletedUnsuccessfully",
    "didNotStartStartedInCancelled",
    "didNotStartStartedInCompletedSuccessfully",
    "didNotStartStartedInCompletedUnsuccessfully",
    "disability",
    "disabilityAdvice",
    "dob",
    "document",
    "documentType",
    "domain",
    "drivers-licence",
    "driversLicence",
    "drop",
    "due",
    "dueCount",
    "dueToCharge",
    "dueToCommence",
    "dueToComplete",
    "dueToEnd",
    "dueToInvoice",
    "dueToResume",
    "dueToStart",
    "dueType",
    "duration",
    "eReporting",
    "eReportingRelease7",
    "earlyCount",
    "earlyType",
    "ecafId",
    "edit",
    "eftsl",
    "eligibilityExemption",
    "email",
    "emailAddress",
    "emailAlternative",
    "employed",
    "employee",
    "employer",
    "employerAsDeliveryLocation",
    "employerComment",
    "employerContact",
    "employerCurrent",
    "employerEvent",
    "employerGroup",
    "employerInvoiced",
    "employerIs",
    "employerIsPlacement",
    "employmentAgency",
    "employmentStatus",
    "enabled",
    "endDate",
    "endOfYear",
    "ended",
    "engagement",
    "englishSpeakingAustralian",
    "enrolled",
    "enrolment",
    "enrolmentBasedOn",
    "enrolmentCategory",
    "enrolmentDate",
    "enrolmentDateOrPayment",
    "enrolmentIs",
    "enrolmentLink",
    "enrolmentNonAvetmiss",
    "enrolmentReportTo",
    "enrolmentStatus",
    "enrolmentSurvey",
    "entering",
    "entry",
    "equivalent",
    "event",
    "eventBackDated",
    "eventReferenceType",
    "eventTemplate",
    "every",
    "everyCount",
    "everything",
    "evidenceVerified",
    "evidenceVerifiedSince",
    "exception",
    "execute",
    "exist",
    "expiry-date",
    "expiryDate",
    "exportAddress",
    "exportAssessor",
    "exportEmail",
    "exportSeparateNames",
    "exportVetInSchools",
    "exported",
    "extendProposedByMonths",
    "external",
    "facsimile",
    "failed",
    "fatal",
    "faultcode",
    "faultstring",
    "feature",
    "feedback",
    "female",
    "fieldOfEducation",
    "finalAssessment",
    "finishDate",
    "finished",
    "firstName",
    "folder",
    "forceRelease",
    "formal",
    "fortnightly",
    "fromDate",
    "fullName",
    "funding",
    "fundingIsDefault",
    "fundingType",
    "gender",
    "generateTrainingPlanRevisedMonths",
    "given-name",
    "givenName",
    "givenNames",
    "grade",
    "green",
    "group",
    "halfway",
    "has",
    "hasDisability",
    "hasPriorEducation",
    "hearAboutUs",
    "hearAboutUsSpecify",
    "heartbeat",
    "help",
    "highestSchoolLevel",
    "historicalIdentifier",
    "homePhone",
    "hours",
    "hoursChange",
    "href",
    "id",
    "identifier",
    "in",
    "include",
    "indigenousStatus",
    "individual-number",
    "individualNumber",
    "industry",
    "industryCode",
    "industryOfEmployment",
    "industryOfEmploymentDefault",
    "industryOfEmploymentError",
    "inherit",
    "installmentTotal",
    "intake",
    "intakeGroup",
    "intakeNotGroup",
    "intakeNumber",
    "intakeOrGroup",
    "interimAssessment",
    "internal",
    "internalTransfer",
    "introductionDate",
    "invoice",
    "invoiceAutomaticPayment",
    "invoiceDue",
    "invoiceDueDays",
    "invoiceDueSince",
    "invoiceError",
    "invoiceModule",
    "invoiceMultipleError",
    "invoiceNumbers",
    "invoiceReferences",
    "invoiceToEmployer",
    "invoiced",
    "is",
    "is-ready-for-renewal",
    "is-valid",
    "isAcquitted",
    "isApprenticeship",
    "isClaim",
    "isCredit",
    "isDisclosed",
    "isDraft",
    "isEmpty",
    "isEnabled",
    "isFinalAssessment",
    "isFundingRemoved",
    "isInterim",
    "isNull",
    "isOptional",
    "isPrimary",
    "isRequired",
    "isRpl",
    "isSuccess",
    "isVet",
    "json",
    "kadastraError",
    "key",
    "key-store",
    "keyStore",
    "language",
    "lastImportDate",
    "lastMonth",
    "lastYear",
    "letter",
    "letterNotSent",
    "letterRule",
    "letterType",
    "levelOfEducation",
    "licenceReminderSent",
    "list-credentials",
    "load",
    "loan",
    "loanFee",
    "loanFeeAdded",
    "loanFeeApplicable",
    "loanFeePercent",
    "loanFeeTotal",
    "loanTotal",
    "locadex",
    "locate",
    "logged-in",
    "login",
    "logout",
    "mailingAddress",
    "mailingAddress1",
    "mailingAddress2",
    "mailingAsAbove",
    "mailingCountry",
    "mailingPostcode",
    "mailingState",
    "mailingSuburb",
    "male",
    "manual",
    "mark",
    "markChange",
    "markOrStatus",
    "markOrStatusCode",
    "medicare",
    "mergeEnrolment",
    "mergeEnrolments",
    "message",
    "method",
    "middle-names",
    "middleName",
    "middleNames",
    "missedCount",
    "missedType",
    "mobile",
    "modifiedBy",
    "module",
    "moduleDate",
    "moduleEnrolment",
    "moduleEnrolmentIs",
    "moduleEnrolmentStatus",
    "moduleExpiry",
    "moduleRefresher",
    "moduleType",
    "modules",
    "month",
    "monthly",
    "months",
    "name",
    "name-line-1",
    "name-line-2",
    "name-line-3",
    "name-line-4",
    "nameLine1",
    "nameLine2",
    "nameLine3",
    "nameLine4",
    "nameOneLine",
    "national-address-1",
    "national-address-2",
    "national-postcode",
    "national-state",
    "national-suburb",
    "ncver",
    "new",
    "newSouthWales",
    "no",
    "noDates",
    "nominalHours",
    "nonClaims",
    "none",
    "normal",
    "northernTerritory",
    "not-after",
    "not-ready-for-renewal",
    "notSentSince",
    "notSpecified",
    "nothing",
    "number",
    "occupation",
    "occupationDefault",
    "occupationError",
    "office:body",
    "office:date-value",
    "office:document-content",
    "office:spreadsheet",
    "office:string-value",
    "office:value",
    "office:value-type",
    "once",
    "onlyAssessments",
    "onlyPrimary",
    "organisation-abn",
    "organisation-legal-name",
    "other",
    "otherFee",
    "otherFeeRounding",
    "otherFeeTotal",
    "outcome",
    "overseas",
    "overseasAddress",
    "overseasAddress1",
    "overseasAddress2",
    "overseasCountry",
    "overseasPostcode",
    "overseasState",
    "overseasSuburb",
    "package",
    "packet",
    "participationNumber",
    "pass",
    "passport",
    "passport-number",
    "passportNumber",
    "password",
    "paymentMethod",
    "person",
    "phone",
    "placement",
    "placementCommencement",
    "placementComment",
    "placementCompletion",
    "placementHours",
    "placementIs",
    "position",
    "postalAddress",
    "postalAddress1",
    "postalAddress2",
    "postalAsAbove",
    "postalCountry",
    "postalDeliveryNumber",
    "postalDeliveryType",
    "postalPostcode",
    "postalState",
    "postalSuburb",
    "postcode",
    "preEnrolment",
    "preEnrolmentStatus",
    "preFundingRequired",
    "preTask",
    "predominant",
    "preferred-method",
    "prepareForTraining",
    "previous",
    "pricing",
    "primary",
    "primaryContact",
    "printed",
    "printed-date",
    "printedDate",
    "priorEducation",
    "private-key",
    "process",
    "proficiencyInEnglish",
    "program",
    "proposed",
    "proposedCommencementDate",
    "proposedCompletionDate",
    "proposedEndChange",
    "proposedEndCount",
    "proposedEndDate",
    "proposedEndType",
    "proposedResumeDate",
    "proposedStartChange",
    "proposedStartCount",
    "proposedStartDate",
    "proposedStartType",
    "providerStudentId",
    "purchasingContract",
    "purchasingSchedule",
    "quarter1",
    "quarter2",
    "quarter3",
    "queensland",
    "queenslandEmploymentSurvey",
    "queenslandStudentNumber",
    "question1",
    "question2",
    "question3",
    "question4",
    "rapt7",
    "raptEvidenceViaInterimMark",
    "raptPredominant",
    "raptSupplementary1",
    "raptSupplementary2",
    "rate",
    "rateAcross",
    "ratePerHour",
    "ratePerModule",
    "reason",
    "receiptNumber",
    "receiptNumbers",
    "receivePayment",
    "recent",
    "recentDate",
    "recognition",
    "recognitionDefault",
    "recognitionError",
    "recommence",
    "redCardNumber",
    "reference",
    "referenced",
    "refreshCount",
    "refreshType",
    "refresher",
    "refresherLetter",
    "registration-date",
    "registration-number",
    "registration-state",
    "registration-year",
    "registrationDate",
    "registrationNumber",
    "registrationState",
    "registrationYear",
    "release",
    "release61",
    "release70",
    "release80",
    "renew",
    "repeat",
    "repeatCount",
    "repeatUntil",
    "repeatUntilDate",
    "report",
    "report2",
    "report3",
    "reportAs",
    "reportTo",
    "reportToAvetmiss",
    "reportToNCVER",
    "request-id",
    "requestGenerator",
    "residential",
    "residential-country-code",
    "residentialAddress",
    "residentialAddress1",
    "residentialAddress2",
    "residentialCountry",
    "residentialPostcode",
    "residentialState",
    "residentialSuburb",
    "resourceFee",
    "resourceFeeChange",
    "resourceFeeHours",
    "resourceFeeMethod",
    "resourceFeeModules",
    "resourceFeeRate",
    "resourceFeeRounding",
    "resourceFeeTotal",
    "response",
    "restart",
    "result",
    "resumeEnrolment",
    "role",
    "rpl",
    "rplAssessment",
    "rplAssessmentUnderway",
    "rplFee",
    "rplFeeHours",
    "rplFeeMethod",
    "rplFeeModules",
    "rplFeeRate",
    "rplFeeRounding",
    "rplFeeTotal",
    "rtf",
    "rtfGz",
    "rtfSize",
    "rto",
    "rtoReference1",
    "rtoReference2",
    "s:Body",
    "s:Envelope",
    "s:Fault",
    "s:Header",
    "s:Reason",
    "s:Text",
    "s:mustUnderstand",
    "scheduled",
    "scheduledHours",
    "school",
    "school-then-date",
    "school-then-number",
    "selected",
    "self",
    "sender",
    "senderName",
    "senderNumber",
    "senderNumberOrName",
    "sent",
    "sequence",
    "set-key-store",
    "shortName",
    "showAssessor",
    "showEmployer",
    "showExited",
    "showNotStarted",
    "showOtherFunding",
    "showSubject",
    "showTotal",
    "showTrainer",
    "showWithdrawn",
    "simpleDates",
    "single-name",
    "singleModuleEnrolments",
    "size",
    "skip",
    "slot",
    "sms",
    "smsDomain",
    "soap:Body",
    "soap:Envelope",
    "soap:Fault",
    "southAustralia",
    "specificFunding",
    "specificFundingCode",
    "specify",
    "standalone",
    "start",
    "startDate",
    "started",
    "startedHours",
    "starting",
    "startsWith",
    "state",
    "statementNumber",
    "statementOfAttainment",
    "statementOfAttainmentMultiple",
    "statementOfAttainmentNotSentSince",
    "statementOfAttainmentNumber",
    "statementOfAttainmentNumbers",
    "statementOfAttainmentRule",
    "statementOfAttendance",
    "statementOfAttendanceNotSentSince",
    "statementOfAttendanceNumbers",
    "statementOfAttendanceRule",
    "statementOfFees",
    "statementOfFeesModule",
    "statementOfParticipation",
    "statementOfParticipationNotSentSince",
    "statementOfParticipationNumbers",
    "statementOfParticipationRule",
    "statementOfResults",
    "status",
    "streetNameNumber",
    "string",
    "student",
    "studentAddressesAreMandatory",
    "studentAvetmiss",
    "studentAvetmissNotSpecified",
    "studentContributionFee",
    "studentContributionFeeDelayDays",
    "studentContributionFeeError",
    "studentContributionFeeMethod",
    "studentContributionFeeRate",
    "studentContributionFeeTotal",
    "studentResidentialAddress",
    "studyMode",
    "studyReason",
    "subcontractor",
    "subject",
    "submission",
    "suburb",
    "successful",
    "successfulCompletion",
    "successfulModules",
    "suggestedExpiry",
    "suggestedWords",
    "summary",
    "supersede",
    "supersededBy",
    "supersedes",
    "supplied",
    "surname",
    "surveyContactStatus",
    "suspendActiveWithdrawn",
    "suspendEnrolment",
    "suspendRemainingDidNotStart",
    "suspended",
    "suspendedDate",
    "svtsCompliance",
    "svtsComplianceFee",
    "svtsComplianceFeeHours",
    "svtsComplianceFeeMethod",
    "svtsComplianceFeeModules",
    "svtsComplianceFeeRate",
    "svtsComplianceFeeRounding",
    "svtsComplianceFeeTotal",
    "system",
    "table:number-columns-repeated",
    "table:table",
    "table:table-cell",
    "table:table-row",
    "task",
    "taskComplete",
    "tasmania",
    "text:p",
    "tfn",
    "thisMonth",
    "thisYear",
    "thruDate",
    "time",
    "title",
    "today",
    "total",
    "totalAcross",
    "totalAtRate",
    "totalHours",
    "totalModules",
    "totalPerHour",
    "totalPerModule",
    "town-or-city-of-birth",
    "townOrCityOfBirth",
    "trained",
    "trainer",
    "trainerDefault",
    "trainerOrAssessor",
    "training",
    "trainingOrganisation",
    "trainingPlan",
    "trainingPlanDeveloped",
    "trainingPlanMethod",
    "trainingPlanRevised",
    "trainingType",
    "transcriptNumber",
    "tuitionFee",
    "tuitionFeeChange",
    "tuitionFeeDefaultToZero",
    "tuitionFeeHours",
    "tuitionFeeMethod",
    "tuitionFeeModules",
    "tuitionFeeRate",
    "tuitionFeeRateDelayDays",
    "tuitionFeeRateEachYear",
    "tuitionFeeRateError",
    "tuitionFeeRounding",
    "tuitionFeeSubsidised",
    "tuitionFeeTotal",
    "type",
    "typeAndContract",
    "typed",
    "unique",
    "uniqueStudentIdentifier",
    "uniqueSupervisedHours",
    "unitOfStudy",
    "unitOfStudyDate",
    "unitOfStudyEnrolment",
    "unitOfStudyEnrolmentIs",
    "unitOfStudyMark",
    "unknown",
    "unmarkedDays",
    "unsuccessfulCompletion",
    "unsuccessfulIfNoWithdrawn",
    "updated",
    "upfrontPayment",
    "upfrontPaymentTotal",
    "uploaded",
    "useAsDeliveryLocation",
    "user",
    "usi",
    "usi-config",
    "usiAllowSingleDayExemption",
    "usiDays",
    "usiExists",
    "usiRequired",
    "usiToEnrol",
    "usiToIssue",
    "usiVerified",
    "uuid",
    "vanto",
    "verified",
    "verifiedBy",
    "verifiedDateOfBirth",
    "verifiedDob",
    "verifiedGivenName",
    "verifiedManually",
    "verifiedSurname",
    "verify",
    "version",
    "vetFeeHelp",
    "vetFeeHelpCan",
    "vetFeeHelpIn",
    "vetFeeHelpLink",
    "vetFeeHelpMark",
    "vetFeeHelpNumber",
    "vetFeeHelpSeparate",
    "vetFeeHelpUc",
    "vetInSchools",
    "victoria",
    "victorianStudentNumber",
    "view",
    "visa",
    "vsn",
    "vsrSettings",
    "vsrSubmission",
    "waSchoolNumber",
    "waStudentNumber",
    "weekly",
    "weeks",
    "westernAustralia",
    "withdrawn",
    "withdrawnApparent",
    "withdrawnDeferred",
    "withdrawnLowerLevel",
    "withdrawnOfficial",
    "withdrawnSuperseded",
    "word",
    "workPhone",
    "workplace",
    "wrong-password",
    "xmlns",
    "xmlns:a",
    "xmlns:s",
    "xmlns:soap",
    "xmlns:xop",
    "xmlns:xsd",
    "xmlns:xsi",
    "xop:Include",
    "year",
    "yearOfHighestSchoolLevel",
    "years",
    "yellow",
    "zeroHours",
    "zip",
    "zipSize",
};
const int nameCount = 1249;
const char* const namesIgnoringCase[] = {
    "Created",
    "Day-Due",
    "Header",
    "Notified",
    "Number-of-Students",
    "Pass",
    "Settings",
    "Student",
    "Updated",
    "Uploaded",
    "User",
};
const int nameIgnoringCaseCount = 11;

}  // namespace rows

}  // namespace schema
