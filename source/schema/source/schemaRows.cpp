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
framework::ModelOfTable* CommitMark = nullptr;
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
framework::ModelOfTable* ImportStandIn = nullptr;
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
framework::ModelOfTable* StudentIdentifierTrigrams = nullptr;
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
framework::ModelOfTableString* Avetmiss_lineCounts = nullptr;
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
framework::ModelOfTableBoolean* AvetmissError_isWarning = nullptr;
framework::ModelOfTableString* AvetmissError_message = nullptr;
framework::ModelOfTableRefer* AvetmissError_module = nullptr;
framework::ModelOfTableRefer* AvetmissError_moduleEnrolment = nullptr;
framework::ModelOfTableString* AvetmissError_natField = nullptr;
framework::ModelOfTableString* AvetmissError_natFile = nullptr;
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
framework::ModelOfTableString* CommitMark_token = nullptr;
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
framework::ModelOfTableString* Course_codeKey = nullptr;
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
framework::ModelOfTableString* DeliveryLocation_codeKey = nullptr;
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
framework::ModelOfTableString* ImportStandIn_natField = nullptr;
framework::ModelOfTableString* ImportStandIn_natFile = nullptr;
framework::ModelOfTableNumber* ImportStandIn_record = nullptr;
framework::ModelOfTableString* ImportStandIn_source = nullptr;
framework::ModelOfTableString* ImportStandIn_stored = nullptr;
framework::ModelOfTableChoice* ImportStandIn_type = nullptr;
framework::ModelOfTableString* ImportStandIn_written = nullptr;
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
framework::ModelOfTableString* Module_codeKey = nullptr;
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
framework::ModelOfTableString* Package_codeKey = nullptr;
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
framework::ModelOfTableString* PersonNames_givenName = nullptr;
framework::ModelOfTableString* PersonNames_head = nullptr;
framework::ModelOfTableString* PersonNames_middleNames = nullptr;
framework::ModelOfTableRefer* PersonNames_person = nullptr;
framework::ModelOfTableString* PersonNames_surname = nullptr;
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
framework::ModelOfTableString* StudentIdentifierTrigrams_trigram = nullptr;
framework::ModelOfTableNumber* StudentIdentifierTrigrams_student = nullptr;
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
framework::ModelOfTableUnique* Course_codeKey = nullptr;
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
framework::ModelOfTableUnique* DeliveryLocation_codeKey = nullptr;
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
framework::ModelOfTableUnique* Module_codeKey = nullptr;
framework::ModelOfTableUnique* ModuleEnrolment_moduleDate = nullptr;
framework::ModelOfTableUnique* ModuleEnrolment_uuid = nullptr;
framework::ModelOfTableUnique* ModuleEnrolment_actualEndDate = nullptr;
framework::ModelOfTableUnique* ModuleEvent_moduleEnrolment = nullptr;
framework::ModelOfTableUnique* ModuleRefresher_module = nullptr;
framework::ModelOfTableUnique* ModuleRefresherInclude_include = nullptr;
framework::ModelOfTableUnique* ModuleSupersede_supersedes = nullptr;
framework::ModelOfTableUnique* ModuleVariation_reportTo = nullptr;
framework::ModelOfTableUnique* OtherFee_name = nullptr;
framework::ModelOfTableUnique* Package_codeKey = nullptr;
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
const int version = 226;
const char* const fingerprint = "9f4188d0dcca16ba2870626eae5c99e7";

const ItemRow items_AttendedType[] = {
    {"attended", nullptr, nullptr, nullptr, 0, &item::AttendedType_attended},
    {"didNotStart", "Did not start", nullptr, nullptr, 0, &item::AttendedType_didNotStart},
    {"zeroHours", "Zero Hours", nullptr, nullptr, 0, &item::AttendedType_zeroHours},
    {},
};
const ItemRow items_AvetmissErrorType[] = {
    {"course", nullptr, nullptr, nullptr, 0, &item::AvetmissErrorType_course},
    {"deliveryLocation", "Delivery Location", nullptr, nullptr, 0, &item::AvetmissErrorType_deliveryLocation},
    {"enrolment", nullptr, nullptr, nullptr, 0, &item::AvetmissErrorType_enrolment},
    {"module", nullptr, nullptr, nullptr, 0, &item::AvetmissErrorType_module},
    {"moduleEnrolment", "Module Enrolment", nullptr, nullptr, 0, &item::AvetmissErrorType_moduleEnrolment},
    {"student", nullptr, nullptr, nullptr, 0, &item::AvetmissErrorType_student},
    {"trainingOrganisation", nullptr, nullptr, nullptr, 0, &item::AvetmissErrorType_trainingOrganisation},
    {},
};
const ItemRow items_AvetmissRelease[] = {
    {"release61", nullptr, nullptr, nullptr, 1, &item::AvetmissRelease_release61},
    {"release70", nullptr, nullptr, nullptr, 2, &item::AvetmissRelease_release70},
    {"release80", nullptr, nullptr, nullptr, 3, &item::AvetmissRelease_release80},
    {},
};
const ItemRow items_AvetmissSetupAsOf[] = {
    {"quarter2", "30th of June", nullptr, nullptr, 0, &item::AvetmissSetupAsOf_quarter2},
    {"quarter3", "30th of September", nullptr, nullptr, 0, &item::AvetmissSetupAsOf_quarter3},
    {"quarter1", "31st of March", nullptr, nullptr, 0, &item::AvetmissSetupAsOf_quarter1},
    {"endOfYear", "End of Year (Draft)", nullptr, nullptr, 0, &item::AvetmissSetupAsOf_endOfYear},
    {"today", nullptr, nullptr, nullptr, 0, &item::AvetmissSetupAsOf_today},
    {},
};
const ItemRow items_AvetmissSetupInclude[] = {
    {"everything", nullptr, nullptr, nullptr, 0, &item::AvetmissSetupInclude_everything},
    {"nonClaims", "Everything except claims", nullptr, nullptr, 0, &item::AvetmissSetupInclude_nonClaims},
    {"nothing", nullptr, nullptr, nullptr, 0, &item::AvetmissSetupInclude_nothing},
    {},
};
const ItemRow items_AvetmissState[] = {
    {"newSouthWales", nullptr, nullptr, nullptr, 1, &item::AvetmissState_newSouthWales},
    {"victoria", nullptr, nullptr, nullptr, 2, &item::AvetmissState_victoria},
    {"queensland", nullptr, nullptr, nullptr, 3, &item::AvetmissState_queensland},
    {"southAustralia", nullptr, nullptr, nullptr, 4, &item::AvetmissState_southAustralia},
    {"westernAustralia", nullptr, nullptr, nullptr, 5, &item::AvetmissState_westernAustralia},
    {"tasmania", nullptr, nullptr, nullptr, 6, &item::AvetmissState_tasmania},
    {"northernTerritory", nullptr, nullptr, nullptr, 7, &item::AvetmissState_northernTerritory},
    {"australianCapitalTerritory", nullptr, nullptr, nullptr, 8, &item::AvetmissState_australianCapitalTerritory},
    {"ncver", nullptr, nullptr, nullptr, 9, &item::AvetmissState_ncver},
    {},
};
const ItemRow items_AvetmissSystem[] = {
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
    {},
};
const ItemRow items_CompetencyCompletionState[] = {
    {"deliveryLocationAddress", "Delivery Location's address", nullptr, nullptr, 0, &item::CompetencyCompletionState_deliveryLocationAddress},
    {"enrolmentReportTo", "Report AVETMISS to", nullptr, nullptr, 0, &item::CompetencyCompletionState_enrolmentReportTo},
    {"studentResidentialAddress", "Student's residential address", nullptr, nullptr, 0, &item::CompetencyCompletionState_studentResidentialAddress},
    {},
};
const ItemRow items_CompletionType[] = {
    {"completedAdditionalStream", "Completed additional stream", nullptr, nullptr, 0, &item::CompletionType_completedAdditionalStream},
    {"completedNested", "Completed as part of a nested enrolment", nullptr, nullptr, 0, &item::CompletionType_completedNested},
    {"withdrawnLowerLevel", "Completion of lower level of program", nullptr, nullptr, 0, &item::CompletionType_withdrawnLowerLevel},
    {"completedLocalSkillSet", "Successfully achieved intended outcome", nullptr, nullptr, 0, &item::CompletionType_completedLocalSkillSet},
    {"completed", "Successfully completed", nullptr, nullptr, 0, &item::CompletionType_completed},
    {"withdrawnApparent", "Withdrawn Apparent", nullptr, nullptr, 0, &item::CompletionType_withdrawnApparent},
    {"withdrawnDeferred", "Withdrawn Deferred", nullptr, nullptr, 0, &item::CompletionType_withdrawnDeferred},
    {"withdrawnOfficial", "Withdrawn Official", nullptr, nullptr, 0, &item::CompletionType_withdrawnOfficial},
    {"withdrawnSuperseded", "Withdrawn Superseded", nullptr, nullptr, 0, &item::CompletionType_withdrawnSuperseded},
    {},
};
const ItemRow items_CourseCountAs[] = {
    {"self", "This course", nullptr, nullptr, 0, &item::CourseCountAs_self},
    {"basedOn", "The course this is based on", nullptr, nullptr, 0, &item::CourseCountAs_basedOn},
    {"nothing", "Not counted", nullptr, nullptr, 0, &item::CourseCountAs_nothing},
    {},
};
const ItemRow items_CourseReportAs[] = {
    {"self", "This course", nullptr, nullptr, 0, &item::CourseReportAs_self},
    {"basedOn", "The course this is based on", nullptr, nullptr, 0, &item::CourseReportAs_basedOn},
    {"basedOnNoCompletion", "The course this is based on (without Completions)", nullptr, nullptr, 0, &item::CourseReportAs_basedOnNoCompletion},
    {"blank", "Blank code", nullptr, nullptr, 0, &item::CourseReportAs_blank},
    {},
};
const ItemRow items_CourseTemplateBehaviour[] = {
    {"trainingPlan", "Add Training Plan event", nullptr, nullptr, 0, &item::CourseTemplateBehaviour_trainingPlan},
    {"commencement", "Add Commencement event", nullptr, nullptr, 0, &item::CourseTemplateBehaviour_commencement},
    {"completion", "Add Assessment and Completion events", nullptr, nullptr, 0, &item::CourseTemplateBehaviour_completion},
    {"noDates", "Add Training Plan event (No dates)", nullptr, nullptr, 0, &item::CourseTemplateBehaviour_noDates},
    {},
};
const ItemRow items_DatesType[] = {
    {"custom", nullptr, nullptr, nullptr, 0, &item::DatesType_custom},
    {"lastMonth", "Last Month", nullptr, nullptr, 0, &item::DatesType_lastMonth},
    {"thisMonth", "This Month", nullptr, nullptr, 0, &item::DatesType_thisMonth},
    {"lastYear", "Last Year", nullptr, nullptr, 0, &item::DatesType_lastYear},
    {"thisYear", "This Year", nullptr, nullptr, 0, &item::DatesType_thisYear},
    {},
};
const ItemRow items_DueType[] = {
    {"days", nullptr, nullptr, nullptr, 0, &item::DueType_days},
    {"weeks", nullptr, nullptr, nullptr, 0, &item::DueType_weeks},
    {"months", nullptr, nullptr, nullptr, 0, &item::DueType_months},
    {"years", nullptr, nullptr, nullptr, 0, &item::DueType_years},
    {},
};
const ItemRow items_EnrolmentIs[] = {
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
    {},
};
const ItemRow items_EnrolmentStatus[] = {
    {"cancelled", nullptr, nullptr, nullptr, 0, &item::EnrolmentStatus_cancelled},
    {"completedSuccessfully", nullptr, "Successful", nullptr, 0, &item::EnrolmentStatus_completedSuccessfully},
    {"completedUnsuccessfully", nullptr, "Unsuccessful", nullptr, 0, &item::EnrolmentStatus_completedUnsuccessfully},
    {"didNotStart", "Did Not Start", nullptr, nullptr, 0, &item::EnrolmentStatus_didNotStart},
    {"enrolled", nullptr, nullptr, nullptr, 0, &item::EnrolmentStatus_enrolled},
    {"entering", nullptr, nullptr, nullptr, 0, &item::EnrolmentStatus_entering},
    {"suspended", nullptr, nullptr, nullptr, 0, &item::EnrolmentStatus_suspended},
    {"training", nullptr, nullptr, nullptr, 0, &item::EnrolmentStatus_training},
    {},
};
const ItemRow items_Entry[] = {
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
    {},
};
const ItemRow items_EventTemplateModules[] = {
    {"all", nullptr, nullptr, nullptr, 0, &item::EventTemplateModules_all},
    {"default", nullptr, nullptr, nullptr, 0, &item::EventTemplateModules_default},
    {"none", nullptr, nullptr, nullptr, 0, &item::EventTemplateModules_none},
    {"selected", nullptr, nullptr, nullptr, 0, &item::EventTemplateModules_selected},
    {},
};
const ItemRow items_EventType[] = {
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
    {},
};
const ItemRow items_Feature[] = {
    {"backupLocalDB", nullptr, nullptr, nullptr, 0, &item::Feature_backupLocalDB},
    {},
};
const ItemRow items_FeeMethod[] = {
    {"manual", nullptr, nullptr, nullptr, 0, &item::FeeMethod_manual},
    {"ratePerHour", nullptr, nullptr, nullptr, 0, &item::FeeMethod_ratePerHour},
    {"ratePerModule", nullptr, nullptr, nullptr, 0, &item::FeeMethod_ratePerModule},
    {"totalPerHour", "Total Per Hour", nullptr, nullptr, 0, &item::FeeMethod_totalPerHour},
    {"totalPerModule", nullptr, nullptr, nullptr, 0, &item::FeeMethod_totalPerModule},
    {},
};
const ItemRow items_FeeModuleType[] = {
    {"creditTransfer", "Credit Transfer", "CT", nullptr, 0, &item::FeeModuleType_creditTransfer},
    {"normal", nullptr, nullptr, nullptr, 0, &item::FeeModuleType_normal},
    {"rpl", "RPL", nullptr, nullptr, 0, &item::FeeModuleType_rpl},
    {},
};
const ItemRow items_FundingTypeRuleType[] = {
    {"assessment", nullptr, nullptr, nullptr, 0, &item::FundingTypeRuleType_assessment},
    {"rplAssessment", "RPL Assessment", nullptr, nullptr, 0, &item::FundingTypeRuleType_rplAssessment},
    {},
};
const ItemRow items_Gender[] = {
    {"female", nullptr, nullptr, "F", 0, &item::Gender_female},
    {"male", nullptr, nullptr, "M", 0, &item::Gender_male},
    {"notSpecified", nullptr, nullptr, "@", 0, &item::Gender_notSpecified},
    {"other", nullptr, nullptr, "X", 0, &item::Gender_other},
    {},
};
const ItemRow items_MarkType[] = {
    {"finalAssessment", nullptr, nullptr, nullptr, 0, &item::MarkType_finalAssessment},
    {"interimAssessment", nullptr, nullptr, nullptr, 0, &item::MarkType_interimAssessment},
    {"rplAssessmentUnderway", "RPL Assessment Underway", nullptr, nullptr, 0, &item::MarkType_rplAssessmentUnderway},
    {},
};
const ItemRow items_ModuleCountAs[] = {
    {"self", "This module", nullptr, nullptr, 0, &item::ModuleCountAs_self},
    {"basedOn", "The module this is based on", nullptr, nullptr, 0, &item::ModuleCountAs_basedOn},
    {"nothing", "Not counted", nullptr, nullptr, 0, &item::ModuleCountAs_nothing},
    {},
};
const ItemRow items_ModuleEnrolmentIs[] = {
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
    {},
};
const ItemRow items_ModuleEnrolmentStatus[] = {
    {"assessed", nullptr, nullptr, nullptr, 0, &item::ModuleEnrolmentStatus_assessed},
    {"didNotStart", "Did Not Start", nullptr, nullptr, 0, &item::ModuleEnrolmentStatus_didNotStart},
    {"internalTransfer", "Internal Transfer", nullptr, nullptr, 0, &item::ModuleEnrolmentStatus_internalTransfer},
    {"proposed", nullptr, nullptr, nullptr, 0, &item::ModuleEnrolmentStatus_proposed},
    {"training", nullptr, nullptr, nullptr, 0, &item::ModuleEnrolmentStatus_training},
    {"withdrawn", nullptr, nullptr, nullptr, 0, &item::ModuleEnrolmentStatus_withdrawn},
    {},
};
const ItemRow items_ModuleEventType[] = {
    {"assessed", nullptr, nullptr, nullptr, 0, &item::ModuleEventType_assessed},
    {"referenced", nullptr, nullptr, nullptr, 0, &item::ModuleEventType_referenced},
    {"scheduled", nullptr, nullptr, nullptr, 0, &item::ModuleEventType_scheduled},
    {"trained", nullptr, nullptr, nullptr, 0, &item::ModuleEventType_trained},
    {"withdrawn", nullptr, nullptr, nullptr, 0, &item::ModuleEventType_withdrawn},
    {},
};
const ItemRow items_ModuleReportAs[] = {
    {"self", "This module", nullptr, nullptr, 0, &item::ModuleReportAs_self},
    {"basedOn", "The module this is based on", nullptr, nullptr, 0, &item::ModuleReportAs_basedOn},
    {"nothing", "Not reported", nullptr, nullptr, 0, &item::ModuleReportAs_nothing},
    {},
};
const ItemRow items_Permission[] = {
    {"allow", nullptr, nullptr, nullptr, 0, &item::Permission_allow},
    {"deny", nullptr, nullptr, nullptr, 0, &item::Permission_deny},
    {"skip", nullptr, nullptr, nullptr, 0, &item::Permission_skip},
    {},
};
const ItemRow items_PlacementIs[] = {
    {"active", nullptr, nullptr, nullptr, 0, &item::PlacementIs_active},
    {"commenced", nullptr, nullptr, nullptr, 0, &item::PlacementIs_commenced},
    {"completed", nullptr, nullptr, nullptr, 0, &item::PlacementIs_completed},
    {},
};
const ItemRow items_PreEnrolmentStatus[] = {
    {"cancelled", nullptr, nullptr, nullptr, 0, &item::PreEnrolmentStatus_cancelled},
    {"finished", nullptr, nullptr, nullptr, 0, &item::PreEnrolmentStatus_finished},
    {"started", nullptr, nullptr, nullptr, 0, &item::PreEnrolmentStatus_started},
    {},
};
const ItemRow items_PreEventType[] = {
    {"cancelled", nullptr, nullptr, nullptr, 0, &item::PreEventType_cancelled},
    {"comment", nullptr, nullptr, nullptr, 0, &item::PreEventType_comment},
    {"contact", nullptr, nullptr, nullptr, 0, &item::PreEventType_contact},
    {"finished", nullptr, nullptr, nullptr, 0, &item::PreEventType_finished},
    {"taskComplete", "Task Complete", nullptr, nullptr, 0, &item::PreEventType_taskComplete},
    {},
};
const ItemRow items_Process[] = {
    {"cancellation", nullptr, nullptr, nullptr, 0, &item::Process_cancellation},
    {"commencement", nullptr, nullptr, nullptr, 0, &item::Process_commencement},
    {"enrolment", nullptr, nullptr, nullptr, 0, &item::Process_enrolment},
    {"successfulCompletion", nullptr, nullptr, nullptr, 0, &item::Process_successfulCompletion},
    {"unsuccessfulCompletion", nullptr, nullptr, nullptr, 0, &item::Process_unsuccessfulCompletion},
    {},
};
const ItemRow items_ProposedType[] = {
    {"date", nullptr, nullptr, nullptr, 0, &item::ProposedType_date},
    {"days", nullptr, nullptr, nullptr, 0, &item::ProposedType_days},
    {"months", nullptr, nullptr, nullptr, 0, &item::ProposedType_months},
    {"weeks", nullptr, nullptr, nullptr, 0, &item::ProposedType_weeks},
    {},
};
const ItemRow items_QueenslandEmploymentSurveyQuestion1[] = {
    {"answer1", "To help me find a job", nullptr, nullptr, 0, &item::QueenslandEmploymentSurveyQuestion1_answer1},
    {"answer2", "To support my current career and improve my chances for promotion", nullptr, nullptr, 0, &item::QueenslandEmploymentSurveyQuestion1_answer2},
    {"answer3", "To help me change careers", nullptr, nullptr, 0, &item::QueenslandEmploymentSurveyQuestion1_answer3},
    {"answer4", "General interest", nullptr, nullptr, 0, &item::QueenslandEmploymentSurveyQuestion1_answer4},
    {},
};
const ItemRow items_QueenslandEmploymentSurveyQuestion2[] = {
    {"answer1", "Very satisfied with the overall quality of the training", nullptr, nullptr, 0, &item::QueenslandEmploymentSurveyQuestion2_answer1},
    {"answer2", "Somewhat satisfied with the overall quality of the training", nullptr, nullptr, 0, &item::QueenslandEmploymentSurveyQuestion2_answer2},
    {"answer3", "Somewhat dissatisfied with the overall quality of the training", nullptr, nullptr, 0, &item::QueenslandEmploymentSurveyQuestion2_answer3},
    {"answer4", "Very dissatisfied with the overall quality of the training", nullptr, nullptr, 0, &item::QueenslandEmploymentSurveyQuestion2_answer4},
    {},
};
const ItemRow items_QueenslandEmploymentSurveyQuestion3[] = {
    {"answer1", "Yes", nullptr, nullptr, 0, &item::QueenslandEmploymentSurveyQuestion3_answer1},
    {"answer2", "No - Change in interests / personal circumstances", nullptr, nullptr, 0, &item::QueenslandEmploymentSurveyQuestion3_answer2},
    {"answer3", "No - Unable to meet requirements of qualification / course", nullptr, nullptr, 0, &item::QueenslandEmploymentSurveyQuestion3_answer3},
    {"answer4", "No - Found the training experience to be unsuitable", nullptr, nullptr, 0, &item::QueenslandEmploymentSurveyQuestion3_answer4},
    {"answer5", "No - Other", nullptr, nullptr, 0, &item::QueenslandEmploymentSurveyQuestion3_answer5},
    {},
};
const ItemRow items_QueenslandEmploymentSurveyQuestion4[] = {
    {"answer1", "Not employed before training, employed after training", nullptr, nullptr, 0, &item::QueenslandEmploymentSurveyQuestion4_answer1},
    {"answer2", "Not employed before training, not employed after training", nullptr, nullptr, 0, &item::QueenslandEmploymentSurveyQuestion4_answer2},
    {"answer3", "Underemployed / employed before training, improved job outcome after training", nullptr, nullptr, 0, &item::QueenslandEmploymentSurveyQuestion4_answer3},
    {"answer4", "Underemployed / employed before training, no improvement in job outcome after training", nullptr, nullptr, 0, &item::QueenslandEmploymentSurveyQuestion4_answer4},
    {"answer5", "Planning to or currently undertaking study with a university", nullptr, nullptr, 0, &item::QueenslandEmploymentSurveyQuestion4_answer5},
    {"answer6", "Employed in an apprenticeship / traineeship", nullptr, nullptr, 0, &item::QueenslandEmploymentSurveyQuestion4_answer6},
    {},
};
const ItemRow items_RepeatType[] = {
    {"once", nullptr, nullptr, nullptr, 0, &item::RepeatType_once},
    {"rateAcross", "Rate across", nullptr, nullptr, 0, &item::RepeatType_rateAcross},
    {"totalAcross", "Total across", nullptr, nullptr, 0, &item::RepeatType_totalAcross},
    {"totalAtRate", "Total at Rate", nullptr, nullptr, 0, &item::RepeatType_totalAtRate},
    {},
};
const ItemRow items_ReportType[] = {
    {"email", nullptr, nullptr, nullptr, 0, &item::ReportType_email},
    {"rtf", "RTF", nullptr, nullptr, 0, &item::ReportType_rtf},
    {"sms", "SMS", nullptr, nullptr, 0, &item::ReportType_sms},
    {},
};
const ItemRow items_ScheduleType[] = {
    {"once", nullptr, nullptr, nullptr, 0, &item::ScheduleType_once},
    {"weekly", nullptr, nullptr, nullptr, 0, &item::ScheduleType_weekly},
    {"fortnightly", nullptr, nullptr, nullptr, 0, &item::ScheduleType_fortnightly},
    {"monthly", nullptr, nullptr, nullptr, 0, &item::ScheduleType_monthly},
    {},
};
const ItemRow items_State[] = {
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
    {},
};
const ItemRow items_StudentContributionFeeMethod[] = {
    {"manual", nullptr, nullptr, nullptr, 0, &item::StudentContributionFeeMethod_manual},
    {"ratePerHour", "Rate Per Hour", nullptr, nullptr, 0, &item::StudentContributionFeeMethod_ratePerHour},
    {"ratePerModule", "Rate Per Module", nullptr, nullptr, 0, &item::StudentContributionFeeMethod_ratePerModule},
    {"totalPerHour", "Total Per Hour", nullptr, nullptr, 0, &item::StudentContributionFeeMethod_totalPerHour},
    {"totalPerModule", "Total Per Module", nullptr, nullptr, 0, &item::StudentContributionFeeMethod_totalPerModule},
    {},
};
const ItemRow items_UniqueStudentIdentifierDocument[] = {
    {"birthCertificate", "Birth Certificate", nullptr, nullptr, 0, &item::UniqueStudentIdentifierDocument_birthCertificate},
    {"driversLicence", "Drivers Licence", nullptr, nullptr, 0, &item::UniqueStudentIdentifierDocument_driversLicence},
    {"medicare", nullptr, nullptr, nullptr, 0, &item::UniqueStudentIdentifierDocument_medicare},
    {"passport", nullptr, nullptr, nullptr, 0, &item::UniqueStudentIdentifierDocument_passport},
    {"visa", nullptr, nullptr, nullptr, 0, &item::UniqueStudentIdentifierDocument_visa},
    {},
};
const ItemRow items_UniqueStudentIdentifierMedicareColour[] = {
    {"blue", nullptr, nullptr, nullptr, 0, &item::UniqueStudentIdentifierMedicareColour_blue},
    {"green", nullptr, nullptr, nullptr, 0, &item::UniqueStudentIdentifierMedicareColour_green},
    {"yellow", nullptr, nullptr, nullptr, 0, &item::UniqueStudentIdentifierMedicareColour_yellow},
    {},
};
const ItemRow items_UniqueStudentIdentifierRequired[] = {
    {"verified", "Must be verified", nullptr, nullptr, 0, &item::UniqueStudentIdentifierRequired_verified},
    {"exist", "Must exist", nullptr, nullptr, 0, &item::UniqueStudentIdentifierRequired_exist},
    {"no", "Not required", nullptr, nullptr, 0, &item::UniqueStudentIdentifierRequired_no},
    {},
};
const ItemRow items_UnitOfStudyEnrolmentIs[] = {
    {"active", nullptr, nullptr, nullptr, 0, &item::UnitOfStudyEnrolmentIs_active},
    {"assessed", nullptr, nullptr, nullptr, 0, &item::UnitOfStudyEnrolmentIs_assessed},
    {"charged", "Commonwealth Assistance Notice sent", nullptr, nullptr, 0, &item::UnitOfStudyEnrolmentIs_charged},
    {"dueToEnd", "Due To End", nullptr, nullptr, 0, &item::UnitOfStudyEnrolmentIs_dueToEnd},
    {"dueToInvoice", "Due To Invoice", nullptr, nullptr, 0, &item::UnitOfStudyEnrolmentIs_dueToInvoice},
    {"dueToCharge", "Due to send Commonwealth Assistance Notice", nullptr, nullptr, 0, &item::UnitOfStudyEnrolmentIs_dueToCharge},
    {"enrolled", nullptr, nullptr, nullptr, 0, &item::UnitOfStudyEnrolmentIs_enrolled},
    {"invoiced", "Invoice Notice sent", nullptr, nullptr, 0, &item::UnitOfStudyEnrolmentIs_invoiced},
    {},
};
const ItemRow items_UnitOfStudyEnrolmentStatus[] = {
    {"assessed", nullptr, nullptr, nullptr, 0, &item::UnitOfStudyEnrolmentStatus_assessed},
    {"charged", "CAN sent", nullptr, nullptr, 0, &item::UnitOfStudyEnrolmentStatus_charged},
    {"didNotStart", "Did Not Start", nullptr, nullptr, 0, &item::UnitOfStudyEnrolmentStatus_didNotStart},
    {"enrolled", nullptr, nullptr, nullptr, 0, &item::UnitOfStudyEnrolmentStatus_enrolled},
    {"invoiced", "Invoice sent", nullptr, nullptr, 0, &item::UnitOfStudyEnrolmentStatus_invoiced},
    {},
};
const ItemRow items_UnitOfStudyMark[] = {
    {"creditTransfer", "Credit Transfer", nullptr, nullptr, 0, &item::UnitOfStudyMark_creditTransfer},
    {"failed", nullptr, nullptr, nullptr, 0, &item::UnitOfStudyMark_failed},
    {"successful", nullptr, nullptr, nullptr, 0, &item::UnitOfStudyMark_successful},
    {"withdrawn", nullptr, nullptr, nullptr, 0, &item::UnitOfStudyMark_withdrawn},
    {},
};
const ItemRow items_UserType[] = {
    {"browse", nullptr, nullptr, nullptr, 0, &item::UserType_browse},
    {"normal", nullptr, nullptr, nullptr, 0, &item::UserType_normal},
    {},
};
const ItemRow items_VictorianStudentNumberIs[] = {
    {"new", nullptr, nullptr, nullptr, 0, &item::VictorianStudentNumberIs_new},
    {"supplied", nullptr, nullptr, nullptr, 0, &item::VictorianStudentNumberIs_supplied},
    {"unknown", nullptr, nullptr, nullptr, 0, &item::VictorianStudentNumberIs_unknown},
    {},
};

const ChoiceRow choices[] = {
    {"AttendedType", false, true, 0, nullptr, false, items_AttendedType, &AttendedType_},
    {"AvetmissErrorType", false, false, 0, "AVETMISS Export Error Type", false, items_AvetmissErrorType, &AvetmissErrorType_},
    {"AvetmissRelease", false, false, 0, nullptr, true, items_AvetmissRelease, &AvetmissRelease_},
    {"AvetmissSetupAsOf", false, true, 0, "{AvetmissSetup} Include", false, items_AvetmissSetupAsOf, &AvetmissSetupAsOf_},
    {"AvetmissSetupInclude", false, true, 0, "{AvetmissSetup} Include", false, items_AvetmissSetupInclude, &AvetmissSetupInclude_},
    {"AvetmissState", false, false, 0, nullptr, true, items_AvetmissState, &AvetmissState_},
    {"AvetmissSystem", false, false, 0, nullptr, true, items_AvetmissSystem, &AvetmissSystem_},
    {"CompetencyCompletionState", false, true, 0, nullptr, false, items_CompetencyCompletionState, &CompetencyCompletionState_},
    {"CompletionType", false, false, 0, nullptr, false, items_CompletionType, &CompletionType_},
    {"CourseCountAs", true, false, 0, nullptr, false, items_CourseCountAs, &CourseCountAs_},
    {"CourseReportAs", true, false, 0, nullptr, false, items_CourseReportAs, &CourseReportAs_},
    {"CourseTemplateBehaviour", true, false, 0, nullptr, false, items_CourseTemplateBehaviour, &CourseTemplateBehaviour_},
    {"DatesType", true, true, 0, nullptr, false, items_DatesType, &DatesType_},
    {"DueType", true, false, 0, nullptr, false, items_DueType, &DueType_},
    {"EnrolmentIs", false, true, 0, nullptr, false, items_EnrolmentIs, &EnrolmentIs_},
    {"EnrolmentStatus", false, false, 0, nullptr, false, items_EnrolmentStatus, &EnrolmentStatus_},
    {"Entry", false, false, 0, nullptr, false, items_Entry, &Entry_},
    {"EventTemplateModules", false, false, 0, nullptr, false, items_EventTemplateModules, &EventTemplateModules_},
    {"EventType", false, false, 0, nullptr, false, items_EventType, &EventType_},
    {"Feature", false, false, 0, nullptr, false, items_Feature, &Feature_},
    {"FeeMethod", false, false, 0, nullptr, false, items_FeeMethod, &FeeMethod_},
    {"FeeModuleType", false, false, 0, nullptr, false, items_FeeModuleType, &FeeModuleType_},
    {"FundingTypeRuleType", false, false, 0, nullptr, false, items_FundingTypeRuleType, &FundingTypeRuleType_},
    {"Gender", false, false, 1, nullptr, false, items_Gender, &Gender_},
    {"MarkType", false, false, 0, nullptr, false, items_MarkType, &MarkType_},
    {"ModuleCountAs", true, false, 0, nullptr, false, items_ModuleCountAs, &ModuleCountAs_},
    {"ModuleEnrolmentIs", false, true, 0, nullptr, false, items_ModuleEnrolmentIs, &ModuleEnrolmentIs_},
    {"ModuleEnrolmentStatus", false, false, 0, nullptr, false, items_ModuleEnrolmentStatus, &ModuleEnrolmentStatus_},
    {"ModuleEventType", false, false, 0, nullptr, false, items_ModuleEventType, &ModuleEventType_},
    {"ModuleReportAs", true, false, 0, nullptr, false, items_ModuleReportAs, &ModuleReportAs_},
    {"Permission", false, false, 0, nullptr, false, items_Permission, &Permission_},
    {"PlacementIs", false, true, 0, nullptr, false, items_PlacementIs, &PlacementIs_},
    {"PreEnrolmentStatus", false, false, 0, nullptr, false, items_PreEnrolmentStatus, &PreEnrolmentStatus_},
    {"PreEventType", false, false, 0, nullptr, false, items_PreEventType, &PreEventType_},
    {"Process", false, false, 0, nullptr, false, items_Process, &Process_},
    {"ProposedType", false, false, 0, nullptr, false, items_ProposedType, &ProposedType_},
    {"QueenslandEmploymentSurveyQuestion1", true, false, 0, "Which best describes your motivation for undertaking your training", false, items_QueenslandEmploymentSurveyQuestion1, &QueenslandEmploymentSurveyQuestion1_},
    {"QueenslandEmploymentSurveyQuestion2", true, false, 0, "Which best describes your assessment of the quality of your training", false, items_QueenslandEmploymentSurveyQuestion2, &QueenslandEmploymentSurveyQuestion2_},
    {"QueenslandEmploymentSurveyQuestion3", true, false, 0, "Did you complete your training", false, items_QueenslandEmploymentSurveyQuestion3, &QueenslandEmploymentSurveyQuestion3_},
    {"QueenslandEmploymentSurveyQuestion4", true, false, 0, "Which best describes the impact of your training on your current employment or further study status", false, items_QueenslandEmploymentSurveyQuestion4, &QueenslandEmploymentSurveyQuestion4_},
    {"RepeatType", true, false, 0, nullptr, false, items_RepeatType, &RepeatType_},
    {"ReportType", false, false, 0, nullptr, false, items_ReportType, &ReportType_},
    {"ScheduleType", true, false, 0, nullptr, false, items_ScheduleType, &ScheduleType_},
    {"State", false, false, 0, nullptr, true, items_State, &State_},
    {"StudentContributionFeeMethod", false, true, 0, nullptr, false, items_StudentContributionFeeMethod, &StudentContributionFeeMethod_},
    {"UniqueStudentIdentifierDocument", false, true, 0, nullptr, false, items_UniqueStudentIdentifierDocument, &UniqueStudentIdentifierDocument_},
    {"UniqueStudentIdentifierMedicareColour", false, true, 0, nullptr, false, items_UniqueStudentIdentifierMedicareColour, &UniqueStudentIdentifierMedicareColour_},
    {"UniqueStudentIdentifierRequired", false, true, 0, nullptr, false, items_UniqueStudentIdentifierRequired, &UniqueStudentIdentifierRequired_},
    {"UnitOfStudyEnrolmentIs", false, true, 0, nullptr, false, items_UnitOfStudyEnrolmentIs, &UnitOfStudyEnrolmentIs_},
    {"UnitOfStudyEnrolmentStatus", false, false, 0, nullptr, false, items_UnitOfStudyEnrolmentStatus, &UnitOfStudyEnrolmentStatus_},
    {"UnitOfStudyMark", false, false, 0, nullptr, false, items_UnitOfStudyMark, &UnitOfStudyMark_},
    {"UserType", false, false, 0, nullptr, false, items_UserType, &UserType_},
    {"VictorianStudentNumberIs", false, false, 0, nullptr, false, items_VictorianStudentNumberIs, &VictorianStudentNumberIs_},
    {},
};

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
    {},
};

const ColumnRow columns_AcademicTranscript[] = {
    {"event", KindRefer, FlagImmutable, &column::AcademicTranscript_event, &table::Event, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Event}", "{Event}", "Event"},
    {"number", KindIdentifier, 0, &column::AcademicTranscript_number, nullptr, nullptr, 20, "0000", 4, false, 0, 0, true, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Transcript #", "Transcript #", "Number"},
    {},
};
const char* const keyColumns_AcademicTranscript_event[] = {"event", nullptr};
const char* const keyColumns_AcademicTranscript_number[] = {"number", nullptr};
const KeyRow keys_AcademicTranscript[] = {
    {"event", false, keyColumns_AcademicTranscript_event, &unique::AcademicTranscript_event},
    {"number", false, keyColumns_AcademicTranscript_number, &unique::AcademicTranscript_number},
    {},
};
const ColumnRow columns_AcademicTranscriptRule[] = {
    {"brand", KindRefer, FlagNull, &column::AcademicTranscriptRule_brand, &table::Brand, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, "Any", nullptr, nullptr, nullptr, nullptr, "{Brand}", "{Brand}", "Brand"},
    {"course", KindRefer, FlagNull, &column::AcademicTranscriptRule_course, &table::Course, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Course}", "{Course}", "Course"},
    {"isApprenticeship", KindBoolean, FlagNull, &column::AcademicTranscriptRule_isApprenticeship, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Yes", "No", "Either", nullptr, nullptr, nullptr, nullptr, "Traineeship/Apprenticeship?", "Apprentice?", "Apprenticeship?"},
    {"isDisclosed", KindBoolean, FlagNull, &column::AcademicTranscriptRule_isDisclosed, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Yes", "No", "Either", nullptr, nullptr, nullptr, nullptr, "Funding Disclosed?", "Disclosed?", "Disclosed?"},
    {"report", KindRefer, 0, &column::AcademicTranscriptRule_report, &table::Report, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Report}", "{Report}", "Report"},
    {"report2", KindRefer, FlagNull, &column::AcademicTranscriptRule_report2, &table::Report, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"report3", KindRefer, FlagNull, &column::AcademicTranscriptRule_report3, &table::Report, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"reportTo", KindRefer, FlagNull, &column::AcademicTranscriptRule_reportTo, &table::ReportTo, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{ReportTo}", "{ReportTo}", "Report To"},
    {},
};
const KeyRow keys_AcademicTranscriptRule[] = {
    {},
};
const ColumnRow columns_AdministrationPayment[] = {
    {"event", KindRefer, FlagImmutable, &column::AdministrationPayment_event, &table::Event, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Event}", "{Event}", "Event"},
    {},
};
const char* const keyColumns_AdministrationPayment_event[] = {"event", nullptr};
const KeyRow keys_AdministrationPayment[] = {
    {"event", false, keyColumns_AdministrationPayment_event, &unique::AdministrationPayment_event},
    {},
};
const ColumnRow columns_Agent[] = {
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
    {},
};
const char* const keyColumns_Agent_name[] = {"name", nullptr};
const KeyRow keys_Agent[] = {
    {"name", false, keyColumns_Agent_name, &unique::Agent_name},
    {},
};
const ColumnRow columns_AgentGroup[] = {
    {"name", KindString, 0, &column::AgentGroup_name, nullptr, &framework::frameworkType::string, 100, "Tessaveron Agent Group", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindAlias, 0, &column::AgentGroup_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_AgentGroup_name[] = {"name", nullptr};
const KeyRow keys_AgentGroup[] = {
    {"name", false, keyColumns_AgentGroup_name, &unique::AgentGroup_name},
    {},
};
const ColumnRow columns_ApprenticeshipCentre[] = {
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
    {},
};
const char* const keyColumns_ApprenticeshipCentre_name[] = {"name", nullptr};
const KeyRow keys_ApprenticeshipCentre[] = {
    {"name", false, keyColumns_ApprenticeshipCentre_name, &unique::ApprenticeshipCentre_name},
    {},
};
const ColumnRow columns_ArchiveBox[] = {
    {"name", KindString, 0, &column::ArchiveBox_name, nullptr, &framework::frameworkType::string, 100, "Dangerous Goods in Storage", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"number", KindIdentifier, 0, &column::ArchiveBox_number, nullptr, nullptr, 12, "Box 025", 8, false, 0, 0, true, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindContent, 0, &column::ArchiveBox_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_ArchiveBox_number[] = {"number", nullptr};
const KeyRow keys_ArchiveBox[] = {
    {"number", false, keyColumns_ArchiveBox_number, &unique::ArchiveBox_number},
    {},
};
const ColumnRow columns_AssessmentMethod[] = {
    {"key", KindString, 0, &column::AssessmentMethod_key, nullptr, &framework::frameworkType::string, 20, "A,B,C", 1, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"name", KindString, 0, &column::AssessmentMethod_name, nullptr, &framework::frameworkType::string, 100, "Electives", 4, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindAlias, 0, &column::AssessmentMethod_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_AssessmentMethod_name[] = {"name", nullptr};
const KeyRow keys_AssessmentMethod[] = {
    {"name", false, keyColumns_AssessmentMethod_name, &unique::AssessmentMethod_name},
    {},
};
const ColumnRow columns_Locadex[] = {
    {"data", KindBinary, 0, &column::Locadex_data, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"updated", KindTime, 0, &column::Locadex_updated, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const KeyRow keys_Locadex[] = {
    {},
};
const ColumnRow columns_Avetmiss[] = {
    {"exported", KindTime, 0, &column::Avetmiss_exported, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"isDraft", KindBoolean, 0, &column::Avetmiss_isDraft, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"lineCounts", KindString, FlagNull, &column::Avetmiss_lineCounts, nullptr, &framework::frameworkType::string, 200, "NAT00080 120, NAT00120 1500", 20, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Lines", "Lines", "Lines"},
    {"release", KindChoice, 0, &column::Avetmiss_release, &AvetmissRelease_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"reportTo", KindRefer, 0, &column::Avetmiss_reportTo, &table::ReportTo, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{ReportTo}", "{ReportTo}", "Report To"},
    {"system", KindChoice, 0, &column::Avetmiss_system, &AvetmissSystem_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"year", KindNumber, 0, &column::Avetmiss_year, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"zip", KindBinary, FlagNull, &column::Avetmiss_zip, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"zipSize", KindNumber, 0, &column::Avetmiss_zipSize, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const KeyRow keys_Avetmiss[] = {
    {},
};
const ColumnRow columns_AvetmissEnrolment[] = {
    {"avetmiss", KindRefer, 0, &column::AvetmissEnrolment_avetmiss, &table::Avetmiss, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Avetmiss}", "{Avetmiss}", "Avetmiss Export"},
    {"enrolment", KindRefer, 0, &column::AvetmissEnrolment_enrolment, &table::Enrolment, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Enrolment}", "{Enrolment}", "Enrolment"},
    {},
};
const char* const keyColumns_AvetmissEnrolment_enrolment[] = {"avetmiss", "enrolment", nullptr};
const KeyRow keys_AvetmissEnrolment[] = {
    {"enrolment", false, keyColumns_AvetmissEnrolment_enrolment, &unique::AvetmissEnrolment_enrolment},
    {},
};
const ColumnRow columns_AvetmissError[] = {
    {"avetmiss", KindRefer, 0, &column::AvetmissError_avetmiss, &table::Avetmiss, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Avetmiss}", "{Avetmiss}", "Avetmiss Export"},
    {"course", KindRefer, FlagNull, &column::AvetmissError_course, &table::Course, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Course}", "{Course}", "Course"},
    {"deliveryLocation", KindRefer, FlagNull, &column::AvetmissError_deliveryLocation, &table::DeliveryLocation, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{DeliveryLocation}", "{DeliveryLocation}", "Delivery Location"},
    {"enrolment", KindRefer, FlagNull, &column::AvetmissError_enrolment, &table::Enrolment, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Enrolment}", "{Enrolment}", "Enrolment"},
    {"isWarning", KindBoolean, FlagNull, &column::AvetmissError_isWarning, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Yes", "No", "Either", nullptr, nullptr, nullptr, nullptr, "Warning?", "Warning?", "Warning?"},
    {"message", KindString, 0, &column::AvetmissError_message, nullptr, &framework::frameworkType::string, 200, "Contact name cannot be empty", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"module", KindRefer, FlagNull, &column::AvetmissError_module, &table::Module, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Module}", "{Module}", "Module"},
    {"moduleEnrolment", KindRefer, FlagNull, &column::AvetmissError_moduleEnrolment, &table::ModuleEnrolment, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{ModuleEnrolment}", "{ModuleEnrolment}", "Module Enrolment"},
    {"natField", KindString, FlagNull, &column::AvetmissError_natField, nullptr, &framework::frameworkType::string, 60, "Highest School Level Completed", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "NAT Field", "NAT Field", "NAT Field"},
    {"natFile", KindString, FlagNull, &column::AvetmissError_natFile, nullptr, &framework::frameworkType::string, 20, "NAT00080", 5, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "NAT File", "NAT File", "NAT File"},
    {"student", KindRefer, FlagNull, &column::AvetmissError_student, &table::Student, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Student}", "{Student}", "Student"},
    {"type", KindChoice, 0, &column::AvetmissError_type, &AvetmissErrorType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const KeyRow keys_AvetmissError[] = {
    {},
};
const ColumnRow columns_AvetmissFunding[] = {
    {"avetmiss", KindRefer, 0, &column::AvetmissFunding_avetmiss, &table::Avetmiss, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Avetmiss}", "{Avetmiss}", "Avetmiss Export"},
    {"type", KindRefer, 0, &column::AvetmissFunding_type, &table::FundingType, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_AvetmissFunding_enrolment[] = {"avetmiss", "type", nullptr};
const KeyRow keys_AvetmissFunding[] = {
    {"enrolment", false, keyColumns_AvetmissFunding_enrolment, &unique::AvetmissFunding_enrolment},
    {},
};
const ColumnRow columns_AvetmissSetup[] = {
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
    {},
};
const KeyRow keys_AvetmissSetup[] = {
    {},
};
const ColumnRow columns_Brand[] = {
    {"name", KindString, 0, &column::Brand_name, nullptr, &framework::frameworkType::string, 100, "Tessaveron Training Pty Ltd", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindAlias, 0, &column::Brand_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_Brand_name[] = {"name", nullptr};
const KeyRow keys_Brand[] = {
    {"name", false, keyColumns_Brand_name, &unique::Brand_name},
    {},
};
const ColumnRow columns_BulkEvent[] = {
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
    {},
};
const KeyRow keys_BulkEvent[] = {
    {},
};
const ColumnRow columns_BulkEventBulk[] = {
    {"mark", KindRefer, FlagNull, &column::BulkEventBulk_mark, &table::Mark, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, "No Assessment", nullptr, nullptr, nullptr, nullptr, "{Mark}", "{Mark}", "Mark"},
    {},
};
const KeyRow keys_BulkEventBulk[] = {
    {},
};
const ColumnRow columns_CHESSN[] = {
    {"chessn", KindString, 0, &column::CHESSN_chessn, nullptr, &framework::frameworkType::CHESSN, 10, "0000000000", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "CHESSN", "CHESSN", nullptr},
    {"student", KindRefer, FlagImmutable, &column::CHESSN_student, &table::Student, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Student}", "{Student}", "Student"},
    {"summary", KindAlias, 0, &column::CHESSN_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_CHESSN_chessn[] = {"chessn", nullptr};
const char* const keyColumns_CHESSN_student[] = {"student", nullptr};
const KeyRow keys_CHESSN[] = {
    {"chessn", false, keyColumns_CHESSN_chessn, &unique::CHESSN_chessn},
    {"student", false, keyColumns_CHESSN_student, &unique::CHESSN_student},
    {},
};
const ColumnRow columns_CancellationReason[] = {
    {"formal", KindBoolean, 0, &column::CancellationReason_formal, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Cancelled formally", "Discontinued - no formal cancellation", "", nullptr, nullptr, nullptr, nullptr, "Formal?", "Formal?", nullptr},
    {"name", KindString, 0, &column::CancellationReason_name, nullptr, &framework::frameworkType::string, 100, "VicRoads", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindAlias, 0, &column::CancellationReason_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_CancellationReason_name[] = {"name", nullptr};
const KeyRow keys_CancellationReason[] = {
    {"name", false, keyColumns_CancellationReason_name, &unique::CancellationReason_name},
    {},
};
const ColumnRow columns_Certificate[] = {
    {"event", KindRefer, FlagImmutable, &column::Certificate_event, &table::Event, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Event}", "{Event}", "Event"},
    {"number", KindIdentifier, 0, &column::Certificate_number, nullptr, nullptr, 20, "0000", 4, false, 0, 0, true, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Certificate #", "Certificate #", "Number"},
    {},
};
const char* const keyColumns_Certificate_event[] = {"event", nullptr};
const char* const keyColumns_Certificate_number[] = {"number", nullptr};
const KeyRow keys_Certificate[] = {
    {"event", false, keyColumns_Certificate_event, &unique::Certificate_event},
    {"number", false, keyColumns_Certificate_number, &unique::Certificate_number},
    {},
};
const ColumnRow columns_CertificateRule[] = {
    {"brand", KindRefer, FlagNull, &column::CertificateRule_brand, &table::Brand, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, "Any", nullptr, nullptr, nullptr, nullptr, "{Brand}", "{Brand}", "Brand"},
    {"course", KindRefer, FlagNull, &column::CertificateRule_course, &table::Course, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Course}", "{Course}", "Course"},
    {"isApprenticeship", KindBoolean, FlagNull, &column::CertificateRule_isApprenticeship, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Yes", "No", "Either", nullptr, nullptr, nullptr, nullptr, "Traineeship/Apprenticeship?", "Apprentice?", "Apprenticeship?"},
    {"isDisclosed", KindBoolean, FlagNull, &column::CertificateRule_isDisclosed, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Yes", "No", "Either", nullptr, nullptr, nullptr, nullptr, "Funding Disclosed?", "Disclosed?", "Disclosed?"},
    {"report", KindRefer, 0, &column::CertificateRule_report, &table::Report, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Report}", "{Report}", "Report"},
    {"report2", KindRefer, FlagNull, &column::CertificateRule_report2, &table::Report, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"report3", KindRefer, FlagNull, &column::CertificateRule_report3, &table::Report, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"reportTo", KindRefer, FlagNull, &column::CertificateRule_reportTo, &table::ReportTo, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{ReportTo}", "{ReportTo}", "Report To"},
    {},
};
const KeyRow keys_CertificateRule[] = {
    {},
};
const ColumnRow columns_CommitMark[] = {
    {"token", KindString, 0, &column::CommitMark_token, nullptr, &framework::frameworkType::string, 32, "0123456789abcdef0123456789abcdef", 32, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const KeyRow keys_CommitMark[] = {
    {},
};
const ColumnRow columns_Contact[] = {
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
    {},
};
const char* const keyColumns_Contact_contact[] = {"employer", "person", nullptr};
const KeyRow keys_Contact[] = {
    {"contact", false, keyColumns_Contact_contact, &unique::Contact_contact},
    {},
};
const ColumnRow columns_Course[] = {
    {"anzsco", KindClassification, 0, &column::Course_anzsco, &Anzsco_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"basedOn", KindRefer, FlagNull, &column::Course_basedOn, &table::Course, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"codeKey", KindString, FlagCodeKey, &column::Course_codeKey, nullptr, &framework::frameworkType::string, 32, "5349523430323037", 16, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"countAs", KindChoice, 0, &column::Course_countAs, &CourseCountAs_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"defaultUniqueSupervisedHours", KindNumber, FlagNull, &column::Course_defaultUniqueSupervisedHours, nullptr, nullptr, 5, "99999", 0, true, 0, 99999, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"fieldOfEducation", KindClassification, 0, &column::Course_fieldOfEducation, &FieldOfEducation4_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Field of Education", "Field of Education", nullptr},
    {"identifier", KindIdentifier, FlagCode, &column::Course_identifier, nullptr, nullptr, 16, "SIR40207", 8, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Code", "Code", nullptr},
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
    {},
};
const char* const keyColumns_Course_codeKey[] = {"codeKey", nullptr};
const KeyRow keys_Course[] = {
    {"codeKey", false, keyColumns_Course_codeKey, &unique::Course_codeKey},
    {},
};
const ColumnRow columns_CourseFolder[] = {
    {"course", KindRefer, 0, &column::CourseFolder_course, &table::Course, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Course}", "{Course}", "Course"},
    {"name", KindString, 0, &column::CourseFolder_name, nullptr, &framework::frameworkType::string, 100, "Electives", 4, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"sequence", KindSequence, 0, &column::CourseFolder_sequence, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, "sequence", nullptr, nullptr, nullptr, nullptr},
    {"summary", KindAlias, 0, &column::CourseFolder_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_CourseFolder_name[] = {"course", "name", nullptr};
const char* const keyColumns_CourseFolder_sequence[] = {"course", "sequence", nullptr};
const KeyRow keys_CourseFolder[] = {
    {"name", false, keyColumns_CourseFolder_name, &unique::CourseFolder_name},
    {"sequence", false, keyColumns_CourseFolder_sequence, &unique::CourseFolder_sequence},
    {},
};
const ColumnRow columns_CourseFolderHasModule[] = {
    {"course", KindRefer, FlagImmutable, &column::CourseFolderHasModule_course, &table::Course, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Course}", "{Course}", "Course"},
    {"courseFolder", KindRefer, 0, &column::CourseFolderHasModule_courseFolder, &table::CourseFolder, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{CourseFolder}", "{CourseFolder}", "Course Folder"},
    {"module", KindRefer, 0, &column::CourseFolderHasModule_module, &table::Module, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Module}", "{Module}", "Module"},
    {},
};
const char* const keyColumns_CourseFolderHasModule_module[] = {"courseFolder", "module", nullptr};
const KeyRow keys_CourseFolderHasModule[] = {
    {"module", false, keyColumns_CourseFolderHasModule_module, &unique::CourseFolderHasModule_module},
    {},
};
const ColumnRow columns_CourseHasUnitOfStudy[] = {
    {"course", KindRefer, FlagImmutable, &column::CourseHasUnitOfStudy_course, &table::Course, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Course}", "{Course}", "Course"},
    {"unitOfStudy", KindRefer, 0, &column::CourseHasUnitOfStudy_unitOfStudy, &table::UnitOfStudy, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{UnitOfStudy}", "{UnitOfStudy}", "Unit Of Study"},
    {},
};
const char* const keyColumns_CourseHasUnitOfStudy_unitOfStudy[] = {"unitOfStudy", nullptr};
const KeyRow keys_CourseHasUnitOfStudy[] = {
    {"unitOfStudy", false, keyColumns_CourseHasUnitOfStudy_unitOfStudy, &unique::CourseHasUnitOfStudy_unitOfStudy},
    {},
};
const ColumnRow columns_CoursePricing[] = {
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
    {},
};
const char* const keyColumns_CoursePricing_name[] = {"course", "name", nullptr};
const KeyRow keys_CoursePricing[] = {
    {"name", false, keyColumns_CoursePricing_name, &unique::CoursePricing_name},
    {},
};
const ColumnRow columns_CoursePricingOtherFee[] = {
    {"amount", KindMoney, 0, &column::CoursePricingOtherFee_amount, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"pricing", KindRefer, FlagImmutable, &column::CoursePricingOtherFee_pricing, &table::CoursePricing, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"type", KindRefer, FlagImmutable, &column::CoursePricingOtherFee_type, &table::OtherFee, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_CoursePricingOtherFee_type[] = {"pricing", "type", nullptr};
const KeyRow keys_CoursePricingOtherFee[] = {
    {"type", false, keyColumns_CoursePricingOtherFee_type, &unique::CoursePricingOtherFee_type},
    {},
};
const ColumnRow columns_CourseStudyMode[] = {
    {"course", KindRefer, 0, &column::CourseStudyMode_course, &table::Course, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Course}", "{Course}", "Course"},
    {"duration", KindString, FlagNull, &column::CourseStudyMode_duration, nullptr, &framework::frameworkType::string, 20, "40 weeks", 5, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"load", KindString, FlagNull, &column::CourseStudyMode_load, nullptr, &framework::frameworkType::string, 30, "23.75 hours per week", 5, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"name", KindAlias, 0, &column::CourseStudyMode_name, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"studyMode", KindRefer, 0, &column::CourseStudyMode_studyMode, &table::StudyMode, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{StudyMode}", "{StudyMode}", "Study Mode"},
    {"summary", KindAlias, 0, &column::CourseStudyMode_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_CourseStudyMode_studyMode[] = {"course", "studyMode", nullptr};
const KeyRow keys_CourseStudyMode[] = {
    {"studyMode", false, keyColumns_CourseStudyMode_studyMode, &unique::CourseStudyMode_studyMode},
    {},
};
const ColumnRow columns_CourseSupersede[] = {
    {"course", KindRefer, FlagImmutable, &column::CourseSupersede_course, &table::Course, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Course}", "{Course}", "Course"},
    {"supersedes", KindRefer, 0, &column::CourseSupersede_supersedes, &table::Course, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_CourseSupersede_supersedes[] = {"course", "supersedes", nullptr};
const KeyRow keys_CourseSupersede[] = {
    {"supersedes", false, keyColumns_CourseSupersede_supersedes, &unique::CourseSupersede_supersedes},
    {},
};
const ColumnRow columns_CourseTemplate[] = {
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
    {},
};
const char* const keyColumns_CourseTemplate_name[] = {"course", "name", nullptr};
const KeyRow keys_CourseTemplate[] = {
    {"name", false, keyColumns_CourseTemplate_name, &unique::CourseTemplate_name},
    {},
};
const ColumnRow columns_CourseTemplateBulk[] = {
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
    {},
};
const KeyRow keys_CourseTemplateBulk[] = {
    {},
};
const ColumnRow columns_CourseTemplateHasModule[] = {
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
    {},
};
const char* const keyColumns_CourseTemplateHasModule_module[] = {"courseTemplate", "module", nullptr};
const KeyRow keys_CourseTemplateHasModule[] = {
    {"module", false, keyColumns_CourseTemplateHasModule_module, &unique::CourseTemplateHasModule_module},
    {},
};
const ColumnRow columns_CourseTemplateHasUnitOfStudy[] = {
    {"censusDate", KindDate, FlagNull, &column::CourseTemplateHasUnitOfStudy_censusDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Census", nullptr},
    {"courseTemplate", KindRefer, FlagImmutable, &column::CourseTemplateHasUnitOfStudy_courseTemplate, &table::CourseTemplate, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{CourseTemplate}", "{CourseTemplate}", "Course Template"},
    {"proposedEndDate", KindDate, FlagNull, &column::CourseTemplateHasUnitOfStudy_proposedEndDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "End Date", nullptr},
    {"proposedStartDate", KindDate, FlagNull, &column::CourseTemplateHasUnitOfStudy_proposedStartDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Start Date", nullptr},
    {"unitOfStudy", KindRefer, 0, &column::CourseTemplateHasUnitOfStudy_unitOfStudy, &table::UnitOfStudy, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{UnitOfStudy}", "{UnitOfStudy}", "Unit Of Study"},
    {},
};
const char* const keyColumns_CourseTemplateHasUnitOfStudy_unitOfStudy[] = {"courseTemplate", "unitOfStudy", nullptr};
const KeyRow keys_CourseTemplateHasUnitOfStudy[] = {
    {"unitOfStudy", false, keyColumns_CourseTemplateHasUnitOfStudy_unitOfStudy, &unique::CourseTemplateHasUnitOfStudy_unitOfStudy},
    {},
};
const ColumnRow columns_DefaultEntryPermission[] = {
    {"add", KindChoice, 0, &column::DefaultEntryPermission_add, &Permission_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"drop", KindChoice, 0, &column::DefaultEntryPermission_drop, &Permission_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Delete", "Delete", nullptr},
    {"edit", KindChoice, 0, &column::DefaultEntryPermission_edit, &Permission_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"role", KindRefer, 0, &column::DefaultEntryPermission_role, &table::Role, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Role}", "{Role}", "Role"},
    {"sequence", KindSequence, 0, &column::DefaultEntryPermission_sequence, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, "sequence", nullptr, nullptr, nullptr, nullptr},
    {"view", KindChoice, 0, &column::DefaultEntryPermission_view, &Permission_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_DefaultEntryPermission_sequence[] = {"sequence", nullptr};
const KeyRow keys_DefaultEntryPermission[] = {
    {"sequence", false, keyColumns_DefaultEntryPermission_sequence, &unique::DefaultEntryPermission_sequence},
    {},
};
const ColumnRow columns_DefaultEventPermission[] = {
    {"add", KindChoice, 0, &column::DefaultEventPermission_add, &Permission_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"drop", KindChoice, 0, &column::DefaultEventPermission_drop, &Permission_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Delete", "Delete", nullptr},
    {"edit", KindChoice, 0, &column::DefaultEventPermission_edit, &Permission_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"role", KindRefer, 0, &column::DefaultEventPermission_role, &table::Role, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Role}", "{Role}", "Role"},
    {"sequence", KindSequence, 0, &column::DefaultEventPermission_sequence, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, "sequence", nullptr, nullptr, nullptr, nullptr},
    {"view", KindChoice, 0, &column::DefaultEventPermission_view, &Permission_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_DefaultEventPermission_sequence[] = {"sequence", nullptr};
const KeyRow keys_DefaultEventPermission[] = {
    {"sequence", false, keyColumns_DefaultEventPermission_sequence, &unique::DefaultEventPermission_sequence},
    {},
};
const ColumnRow columns_DefaultFeaturePermission[] = {
    {"execute", KindChoice, 0, &column::DefaultFeaturePermission_execute, &Permission_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"role", KindRefer, 0, &column::DefaultFeaturePermission_role, &table::Role, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Role}", "{Role}", "Role"},
    {"sequence", KindSequence, 0, &column::DefaultFeaturePermission_sequence, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, "sequence", nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_DefaultFeaturePermission_sequence[] = {"sequence", nullptr};
const KeyRow keys_DefaultFeaturePermission[] = {
    {"sequence", false, keyColumns_DefaultFeaturePermission_sequence, &unique::DefaultFeaturePermission_sequence},
    {},
};
const ColumnRow columns_DefaultReportPermission[] = {
    {"execute", KindChoice, 0, &column::DefaultReportPermission_execute, &Permission_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"role", KindRefer, 0, &column::DefaultReportPermission_role, &table::Role, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Role}", "{Role}", "Role"},
    {"sequence", KindSequence, 0, &column::DefaultReportPermission_sequence, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, "sequence", nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_DefaultReportPermission_sequence[] = {"sequence", nullptr};
const KeyRow keys_DefaultReportPermission[] = {
    {"sequence", false, keyColumns_DefaultReportPermission_sequence, &unique::DefaultReportPermission_sequence},
    {},
};
const ColumnRow columns_DeliveryLocation[] = {
    {"address", KindAddress, 0, &column::DeliveryLocation_address, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, "", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"address1", KindPart, 0, &column::DeliveryLocation_address1},
    {"address2", KindPart, 0, &column::DeliveryLocation_address2},
    {"suburb", KindPart, 0, &column::DeliveryLocation_suburb},
    {"state", KindPart, 0, &column::DeliveryLocation_state},
    {"postcode", KindPart, 0, &column::DeliveryLocation_postcode},
    {"country", KindPart, 0, &column::DeliveryLocation_country},
    {"codeKey", KindString, FlagCodeKey, &column::DeliveryLocation_codeKey, nullptr, &framework::frameworkType::string, 20, "313233343536", 6, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"identifier", KindIdentifier, FlagCode, &column::DeliveryLocation_identifier, nullptr, nullptr, 10, "123456", 3, false, 0, 0, true, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"name", KindString, 0, &column::DeliveryLocation_name, nullptr, &framework::frameworkType::string, 100, "Tessaveron Training Pty Ltd", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindContent, 0, &column::DeliveryLocation_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_DeliveryLocation_codeKey[] = {"codeKey", nullptr};
const KeyRow keys_DeliveryLocation[] = {
    {"codeKey", false, keyColumns_DeliveryLocation_codeKey, &unique::DeliveryLocation_codeKey},
    {},
};
const ColumnRow columns_DeliveryLocationIsEmployer[] = {
    {"deliveryLocation", KindRefer, 0, &column::DeliveryLocationIsEmployer_deliveryLocation, &table::DeliveryLocation, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{DeliveryLocation}", "{DeliveryLocation}", "Delivery Location"},
    {"employer", KindRefer, 0, &column::DeliveryLocationIsEmployer_employer, &table::Employer, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Employer}", "{Employer}", "Employer"},
    {},
};
const char* const keyColumns_DeliveryLocationIsEmployer_deliveryLocation[] = {"deliveryLocation", nullptr};
const char* const keyColumns_DeliveryLocationIsEmployer_employer[] = {"employer", nullptr};
const KeyRow keys_DeliveryLocationIsEmployer[] = {
    {"deliveryLocation", false, keyColumns_DeliveryLocationIsEmployer_deliveryLocation, &unique::DeliveryLocationIsEmployer_deliveryLocation},
    {"employer", false, keyColumns_DeliveryLocationIsEmployer_employer, &unique::DeliveryLocationIsEmployer_employer},
    {},
};
const ColumnRow columns_DeliveryMethod[] = {
    {"avetmiss7", KindClassification, 0, &column::DeliveryMethod_avetmiss7, &DeliveryMode7_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Delivery Mode", "Delivery Mode", nullptr},
    {"external", KindBoolean, 0, &column::DeliveryMethod_external, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"help", KindClassification, 0, &column::DeliveryMethod_help, &HELPModeOfAttendance_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Title.vetFeeHelp} Mode of Attendance", "Mode of Attendance", "VET Student Loan Mode Of Attendance"},
    {"internal", KindBoolean, 0, &column::DeliveryMethod_internal, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"key", KindString, 0, &column::DeliveryMethod_key, nullptr, &framework::frameworkType::string, 20, "A,B,C", 1, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"name", KindString, 0, &column::DeliveryMethod_name, nullptr, &framework::frameworkType::string, 100, "Electives", 4, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"predominant", KindClassification, 0, &column::DeliveryMethod_predominant, &DeliveryModePredominant_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"rapt7", KindClassification, 0, &column::DeliveryMethod_rapt7, &RAPTDeliveryStrategy_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "RAPT Delivery Strategy", "Delivery Strategy", nullptr},
    {"raptPredominant", KindClassification, 0, &column::DeliveryMethod_raptPredominant, &RAPTDeliveryMode_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "RAPT Predominant", "Predominant", nullptr},
    {"raptSupplementary1", KindClassification, 0, &column::DeliveryMethod_raptSupplementary1, &RAPTDeliveryMode_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "RAPT Supplementary 1", "Supplementary 1", nullptr},
    {"raptSupplementary2", KindClassification, 0, &column::DeliveryMethod_raptSupplementary2, &RAPTDeliveryMode_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "RAPT Supplementary 2", "Supplementary 2", nullptr},
    {"summary", KindAlias, 0, &column::DeliveryMethod_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"workplace", KindBoolean, 0, &column::DeliveryMethod_workplace, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Workplace-based", "Workplace-based", nullptr},
    {},
};
const char* const keyColumns_DeliveryMethod_name[] = {"name", nullptr};
const KeyRow keys_DeliveryMethod[] = {
    {"name", false, keyColumns_DeliveryMethod_name, &unique::DeliveryMethod_name},
    {},
};
const ColumnRow columns_EmailSettings[] = {
    {"domain", KindString, 0, &column::EmailSettings_domain, nullptr, &framework::frameworkType::string, 60, "mg.tessaveron.com", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"enabled", KindBoolean, 0, &column::EmailSettings_enabled, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Enabled?", "Enabled?", nullptr},
    {"key", KindString, FlagSecret, &column::EmailSettings_key, nullptr, &framework::frameworkType::string, 40, "tessaveron", 4, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "API Key", "API Key", nullptr},
    {},
};
const KeyRow keys_EmailSettings[] = {
    {},
};
const ColumnRow columns_Employee[] = {
    {"number", KindString, 0, &column::Employee_number, nullptr, &framework::frameworkType::string, 10, "0000000000", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"startDate", KindDate, FlagNull, &column::Employee_startDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"student", KindRefer, FlagImmutable, &column::Employee_student, &table::Student, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Student}", "{Student}", "Student"},
    {},
};
const char* const keyColumns_Employee_number[] = {"number", nullptr};
const char* const keyColumns_Employee_student[] = {"student", nullptr};
const KeyRow keys_Employee[] = {
    {"number", false, keyColumns_Employee_number, &unique::Employee_number},
    {"student", false, keyColumns_Employee_student, &unique::Employee_student},
    {},
};
const ColumnRow columns_Employer[] = {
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
    {},
};
const char* const keyColumns_Employer_name[] = {"name", nullptr};
const KeyRow keys_Employer[] = {
    {"name", false, keyColumns_Employer_name, &unique::Employer_name},
    {},
};
const ColumnRow columns_EmployerEvent[] = {
    {"comment", KindMemo, FlagNull, &column::EmployerEvent_comment, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"date", KindDate, 0, &column::EmployerEvent_date, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"employer", KindRefer, FlagImmutable, &column::EmployerEvent_employer, &table::Employer, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Employer}", "{Employer}", "Employer"},
    {"event", KindRefer, FlagImmutable | FlagNull, &column::EmployerEvent_event, &table::Event, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Event}", "{Event}", "Event"},
    {"subject", KindString, 0, &column::EmployerEvent_subject, nullptr, &framework::frameworkType::string, 100, "Shirley", 5, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const KeyRow keys_EmployerEvent[] = {
    {},
};
const ColumnRow columns_EmployerGroup[] = {
    {"name", KindString, 0, &column::EmployerGroup_name, nullptr, &framework::frameworkType::string, 100, "Tessaveron Australia Pty Ltd", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindAlias, 0, &column::EmployerGroup_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_EmployerGroup_name[] = {"name", nullptr};
const KeyRow keys_EmployerGroup[] = {
    {"name", false, keyColumns_EmployerGroup_name, &unique::EmployerGroup_name},
    {},
};
const ColumnRow columns_Enrolment[] = {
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
    {},
};
const char* const keyColumns_Enrolment_course[] = {"student", "course", "enrolmentDate", nullptr};
const KeyRow keys_Enrolment[] = {
    {"course", false, keyColumns_Enrolment_course, &unique::Enrolment_course},
    {},
};
const ColumnRow columns_EnrolmentSurvey[] = {
    {"enrolment", KindRefer, FlagImmutable, &column::EnrolmentSurvey_enrolment, &table::Enrolment, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Enrolment}", "{Enrolment}", "Enrolment"},
    {"hearAboutUs", KindRefer, FlagNull, &column::EnrolmentSurvey_hearAboutUs, &table::HearAboutUs, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{HearAboutUs}", "{HearAboutUs}", "How Did you hear about us?"},
    {"hearAboutUsSpecify", KindString, FlagNull, &column::EnrolmentSurvey_hearAboutUsSpecify, nullptr, &framework::frameworkType::string, 100, "tessaveron", 4, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Please specify", "Please specify", nullptr},
    {},
};
const char* const keyColumns_EnrolmentSurvey_enrolment[] = {"enrolment", nullptr};
const KeyRow keys_EnrolmentSurvey[] = {
    {"enrolment", false, keyColumns_EnrolmentSurvey_enrolment, &unique::EnrolmentSurvey_enrolment},
    {},
};
const ColumnRow columns_EntryPermission[] = {
    {"add", KindChoice, 0, &column::EntryPermission_add, &Permission_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"drop", KindChoice, 0, &column::EntryPermission_drop, &Permission_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Delete", "Delete", nullptr},
    {"edit", KindChoice, 0, &column::EntryPermission_edit, &Permission_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"entry", KindChoice, FlagImmutable, &column::EntryPermission_entry, &Entry_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"role", KindRefer, 0, &column::EntryPermission_role, &table::Role, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Role}", "{Role}", "Role"},
    {"sequence", KindSequence, 0, &column::EntryPermission_sequence, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, "sequence", nullptr, nullptr, nullptr, nullptr},
    {"view", KindChoice, 0, &column::EntryPermission_view, &Permission_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_EntryPermission_sequence[] = {"entry", "sequence", nullptr};
const KeyRow keys_EntryPermission[] = {
    {"sequence", false, keyColumns_EntryPermission_sequence, &unique::EntryPermission_sequence},
    {},
};
const ColumnRow columns_Event[] = {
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
    {},
};
const KeyRow keys_Event[] = {
    {},
};
const ColumnRow columns_EventPermission[] = {
    {"add", KindChoice, 0, &column::EventPermission_add, &Permission_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"drop", KindChoice, 0, &column::EventPermission_drop, &Permission_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Delete", "Delete", nullptr},
    {"edit", KindChoice, 0, &column::EventPermission_edit, &Permission_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"event", KindChoice, FlagImmutable, &column::EventPermission_event, &EventType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"role", KindRefer, 0, &column::EventPermission_role, &table::Role, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Role}", "{Role}", "Role"},
    {"sequence", KindSequence, 0, &column::EventPermission_sequence, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, "sequence", nullptr, nullptr, nullptr, nullptr},
    {"view", KindChoice, 0, &column::EventPermission_view, &Permission_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_EventPermission_sequence[] = {"event", "sequence", nullptr};
const KeyRow keys_EventPermission[] = {
    {"sequence", false, keyColumns_EventPermission_sequence, &unique::EventPermission_sequence},
    {},
};
const ColumnRow columns_EventReference[] = {
    {"event", KindRefer, FlagImmutable, &column::EventReference_event, &table::Event, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Event}", "{Event}", "Event"},
    {"number", KindString, 0, &column::EventReference_number, nullptr, &framework::frameworkType::string, 30, "0000", 4, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"type", KindRefer, FlagImmutable, &column::EventReference_type, &table::EventReferenceType, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_EventReference_event[] = {"event", "type", nullptr};
const char* const keyColumns_EventReference_number[] = {"type", "number", nullptr};
const KeyRow keys_EventReference[] = {
    {"event", false, keyColumns_EventReference_event, &unique::EventReference_event},
    {"number", false, keyColumns_EventReference_number, &unique::EventReference_number},
    {},
};
const ColumnRow columns_EventReferenceBook[] = {
    {"size", KindNumber, 0, &column::EventReferenceBook_size, nullptr, nullptr, 3, "100", 0, true, 10, 100, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"startsWith", KindString, 0, &column::EventReferenceBook_startsWith, nullptr, &framework::frameworkType::string, 30, "0000", 4, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"type", KindRefer, 0, &column::EventReferenceBook_type, &table::EventReferenceType, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const KeyRow keys_EventReferenceBook[] = {
    {},
};
const ColumnRow columns_EventReferenceType[] = {
    {"name", KindString, 0, &column::EventReferenceType_name, nullptr, &framework::frameworkType::string, 40, "VicRoads", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindAlias, 0, &column::EventReferenceType_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_EventReferenceType_name[] = {"name", nullptr};
const KeyRow keys_EventReferenceType[] = {
    {"name", false, keyColumns_EventReferenceType_name, &unique::EventReferenceType_name},
    {},
};
const ColumnRow columns_EventTask[] = {
    {"event", KindRefer, FlagImmutable, &column::EventTask_event, &table::Event, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Event}", "{Event}", "Event"},
    {"task", KindRefer, FlagImmutable, &column::EventTask_task, &table::Task, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Task}", "{Task}", "Task"},
    {},
};
const char* const keyColumns_EventTask_event[] = {"event", nullptr};
const KeyRow keys_EventTask[] = {
    {"event", false, keyColumns_EventTask_event, &unique::EventTask_event},
    {},
};
const ColumnRow columns_EventTemplate[] = {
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
    {},
};
const char* const keyColumns_EventTemplate_name[] = {"name", nullptr};
const char* const keyColumns_EventTemplate_sequence[] = {"sequence", nullptr};
const KeyRow keys_EventTemplate[] = {
    {"name", false, keyColumns_EventTemplate_name, &unique::EventTemplate_name},
    {"sequence", false, keyColumns_EventTemplate_sequence, &unique::EventTemplate_sequence},
    {},
};
const ColumnRow columns_EventTemplateBuiltin[] = {
    {"eventTemplate", KindRefer, FlagImmutable, &column::EventTemplateBuiltin_eventTemplate, &table::EventTemplate, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{EventTemplate}", "{EventTemplate}", "Event Template"},
    {"isEnabled", KindBoolean, 0, &column::EventTemplateBuiltin_isEnabled, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"name", KindString, 0, &column::EventTemplateBuiltin_name, nullptr, &framework::frameworkType::string, 100, "Theory Assessment", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_EventTemplateBuiltin_eventTemplate[] = {"eventTemplate", nullptr};
const char* const keyColumns_EventTemplateBuiltin_name[] = {"name", nullptr};
const KeyRow keys_EventTemplateBuiltin[] = {
    {"eventTemplate", false, keyColumns_EventTemplateBuiltin_eventTemplate, &unique::EventTemplateBuiltin_eventTemplate},
    {"name", false, keyColumns_EventTemplateBuiltin_name, &unique::EventTemplateBuiltin_name},
    {},
};
const ColumnRow columns_FeaturePermission[] = {
    {"execute", KindChoice, 0, &column::FeaturePermission_execute, &Permission_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"feature", KindChoice, FlagImmutable, &column::FeaturePermission_feature, &Feature_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"role", KindRefer, 0, &column::FeaturePermission_role, &table::Role, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Role}", "{Role}", "Role"},
    {"sequence", KindSequence, 0, &column::FeaturePermission_sequence, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, "sequence", nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_FeaturePermission_sequence[] = {"feature", "sequence", nullptr};
const KeyRow keys_FeaturePermission[] = {
    {"sequence", false, keyColumns_FeaturePermission_sequence, &unique::FeaturePermission_sequence},
    {},
};
const ColumnRow columns_Funding[] = {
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
    {},
};
const char* const keyColumns_Funding_typeAndContract[] = {"enrolment", "type", "apprenticeshipContract", nullptr};
const KeyRow keys_Funding[] = {
    {"typeAndContract", false, keyColumns_Funding_typeAndContract, &unique::Funding_typeAndContract},
    {},
};
const ColumnRow columns_FundingType[] = {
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
    {},
};
const char* const keyColumns_FundingType_name[] = {"reportTo", "name", nullptr};
const KeyRow keys_FundingType[] = {
    {"name", false, keyColumns_FundingType_name, &unique::FundingType_name},
    {},
};
const ColumnRow columns_FundingTypeRule[] = {
    {"code", KindClassification, 0, &column::FundingTypeRule_code, &FundingSource_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "State Funding Code", "State Funding Code", nullptr},
    {"codeNational", KindClassification, 0, &column::FundingTypeRule_codeNational, &FundingSourceNational_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "National Funding Code", "National Funding Code", nullptr},
    {"fromDate", KindDate, 0, &column::FundingTypeRule_fromDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"fundingType", KindRefer, FlagImmutable, &column::FundingTypeRule_fundingType, &table::FundingType, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{FundingType}", "{FundingType}", "Funding Type"},
    {"purchasingContract", KindString, FlagNull, &column::FundingTypeRule_purchasingContract, nullptr, &framework::frameworkType::string, 12, "200930420", 4, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"purchasingSchedule", KindString, FlagNull, &column::FundingTypeRule_purchasingSchedule, nullptr, &framework::frameworkType::string, 3, "WWW", 3, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"thruDate", KindDate, 0, &column::FundingTypeRule_thruDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"type", KindChoice, FlagNull, &column::FundingTypeRule_type, &FundingTypeRuleType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_FundingTypeRule_name[] = {"fundingType", "fromDate", nullptr};
const KeyRow keys_FundingTypeRule[] = {
    {"name", false, keyColumns_FundingTypeRule_name, &unique::FundingTypeRule_name},
    {},
};
const ColumnRow columns_HearAboutUs[] = {
    {"name", KindString, 0, &column::HearAboutUs_name, nullptr, &framework::frameworkType::string, 40, "VicRoads", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"specify", KindBoolean, 0, &column::HearAboutUs_specify, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Please specify?", "Please specify?", nullptr},
    {"summary", KindAlias, 0, &column::HearAboutUs_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_HearAboutUs_name[] = {"name", nullptr};
const KeyRow keys_HearAboutUs[] = {
    {"name", false, keyColumns_HearAboutUs_name, &unique::HearAboutUs_name},
    {},
};
const ColumnRow columns_ImportOptions[] = {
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
    {},
};
const KeyRow keys_ImportOptions[] = {
    {},
};
const ColumnRow columns_ImportStandIn[] = {
    {"natField", KindString, 0, &column::ImportStandIn_natField, nullptr, &framework::frameworkType::string, 60, "Start Date", 1, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"natFile", KindString, 0, &column::ImportStandIn_natFile, nullptr, &framework::frameworkType::string, 20, "NAT00120", 5, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"record", KindNumber, 0, &column::ImportStandIn_record, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"source", KindString, 0, &column::ImportStandIn_source, nullptr, &framework::frameworkType::string, 250, "NAT00120.txt line 28, Start Date (columns 53-60): not a date (ddmmyyyy): \"31022019\"", 1, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"stored", KindString, 0, &column::ImportStandIn_stored, nullptr, &framework::frameworkType::string, 100, "01/03/2019, the first start date of its enrolment", 1, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"type", KindChoice, 0, &column::ImportStandIn_type, &AvetmissErrorType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"written", KindString, 0, &column::ImportStandIn_written, nullptr, &framework::frameworkType::string, 100, "01032019", 1, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const KeyRow keys_ImportStandIn[] = {
    {},
};
const ColumnRow columns_Industry[] = {
    {"name", KindString, 0, &column::Industry_name, nullptr, &framework::frameworkType::string, 100, "Hospitality", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindAlias, 0, &column::Industry_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_Industry_name[] = {"name", nullptr};
const KeyRow keys_Industry[] = {
    {"name", false, keyColumns_Industry_name, &unique::Industry_name},
    {},
};
const ColumnRow columns_Intake[] = {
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
    {},
};
const char* const keyColumns_Intake_group[] = {"group", "course", nullptr};
const char* const keyColumns_Intake_intake[] = {"course", "identifier", nullptr};
const KeyRow keys_Intake[] = {
    {"group", true, keyColumns_Intake_group, &unique::Intake_group},
    {"intake", false, keyColumns_Intake_intake, &unique::Intake_intake},
    {},
};
const ColumnRow columns_IntakeGroup[] = {
    {"finishDate", KindDate, FlagNull, &column::IntakeGroup_finishDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"identifier", KindIdentifier, 0, &column::IntakeGroup_identifier, nullptr, nullptr, 10, "801", 3, false, 0, 0, true, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Code", "Code", nullptr},
    {"name", KindString, 0, &column::IntakeGroup_name, nullptr, &framework::frameworkType::string, 100, "Default Intake Name", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"startDate", KindDate, FlagNull, &column::IntakeGroup_startDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindContent, 0, &column::IntakeGroup_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_IntakeGroup_identifier[] = {"identifier", nullptr};
const KeyRow keys_IntakeGroup[] = {
    {"identifier", false, keyColumns_IntakeGroup_identifier, &unique::IntakeGroup_identifier},
    {},
};
const ColumnRow columns_Invoice[] = {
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
    {},
};
const char* const keyColumns_Invoice_event[] = {"event", nullptr};
const KeyRow keys_Invoice[] = {
    {"event", false, keyColumns_Invoice_event, &unique::Invoice_event},
    {},
};
const ColumnRow columns_InvoiceDue[] = {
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
    {},
};
const char* const keyColumns_InvoiceDue_sequence[] = {"invoice", "sequence", nullptr};
const KeyRow keys_InvoiceDue[] = {
    {"sequence", false, keyColumns_InvoiceDue_sequence, &unique::InvoiceDue_sequence},
    {},
};
const ColumnRow columns_InvoiceDueAt[] = {
    {"amount", KindMoney, 0, &column::InvoiceDueAt_amount, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"date", KindDate, 0, &column::InvoiceDueAt_date, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"invoice", KindRefer, FlagImmutable, &column::InvoiceDueAt_invoice, &table::Invoice, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Invoice}", "{Invoice}", "Invoice"},
    {},
};
const char* const keyColumns_InvoiceDueAt_date[] = {"invoice", "date", nullptr};
const KeyRow keys_InvoiceDueAt[] = {
    {"date", false, keyColumns_InvoiceDueAt_date, &unique::InvoiceDueAt_date},
    {},
};
const ColumnRow columns_InvoiceInstallment[] = {
    {"amount", KindMoney, 0, &column::InvoiceInstallment_amount, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"invoice", KindRefer, FlagImmutable, &column::InvoiceInstallment_invoice, &table::Invoice, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Invoice}", "{Invoice}", "Invoice"},
    {"statementOfFees", KindRefer, FlagImmutable, &column::InvoiceInstallment_statementOfFees, &table::StatementOfFees, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{StatementOfFees}", "{StatementOfFees}", "Statement Of Fees"},
    {},
};
const char* const keyColumns_InvoiceInstallment_statementOfFees[] = {"invoice", "statementOfFees", nullptr};
const KeyRow keys_InvoiceInstallment[] = {
    {"statementOfFees", false, keyColumns_InvoiceInstallment_statementOfFees, &unique::InvoiceInstallment_statementOfFees},
    {},
};
const ColumnRow columns_InvoiceModule[] = {
    {"creditTransferFee", KindMoney, FlagNull, &column::InvoiceModule_creditTransferFee, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"hours", KindNumber, 0, &column::InvoiceModule_hours, nullptr, nullptr, 4, "9999", 0, true, 0, 9999, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"module", KindRefer, FlagImmutable, &column::InvoiceModule_module, &table::ModuleEvent, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"otherFee", KindMoney, FlagNull, &column::InvoiceModule_otherFee, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"resourceFee", KindMoney, FlagNull, &column::InvoiceModule_resourceFee, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"rplFee", KindMoney, FlagNull, &column::InvoiceModule_rplFee, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "RPL Fee", "RPL Fee", nullptr},
    {"svtsComplianceFee", KindMoney, FlagNull | FlagMemory, &column::InvoiceModule_svtsComplianceFee, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "SVTS Compliance Fee", "SVTS Compliance Fee", nullptr},
    {"tuitionFee", KindMoney, FlagNull, &column::InvoiceModule_tuitionFee, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"type", KindChoice, 0, &column::InvoiceModule_type, &FeeModuleType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_InvoiceModule_module[] = {"module", nullptr};
const KeyRow keys_InvoiceModule[] = {
    {"module", false, keyColumns_InvoiceModule_module, &unique::InvoiceModule_module},
    {},
};
const ColumnRow columns_InvoiceNumber[] = {
    {"invoice", KindRefer, FlagImmutable, &column::InvoiceNumber_invoice, &table::Invoice, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Invoice}", "{Invoice}", "Invoice"},
    {"number", KindIdentifier, 0, &column::InvoiceNumber_number, nullptr, nullptr, 20, "000000", 6, false, 0, 0, true, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Invoice #", "Invoice #", "Number"},
    {},
};
const char* const keyColumns_InvoiceNumber_invoice[] = {"invoice", nullptr};
const char* const keyColumns_InvoiceNumber_number[] = {"number", nullptr};
const KeyRow keys_InvoiceNumber[] = {
    {"invoice", false, keyColumns_InvoiceNumber_invoice, &unique::InvoiceNumber_invoice},
    {"number", false, keyColumns_InvoiceNumber_number, &unique::InvoiceNumber_number},
    {},
};
const ColumnRow columns_InvoiceOtherFee[] = {
    {"amount", KindMoney, 0, &column::InvoiceOtherFee_amount, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"invoice", KindRefer, FlagImmutable, &column::InvoiceOtherFee_invoice, &table::Invoice, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Invoice}", "{Invoice}", "Invoice"},
    {"type", KindRefer, FlagImmutable, &column::InvoiceOtherFee_type, &table::OtherFee, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_InvoiceOtherFee_type[] = {"invoice", "type", nullptr};
const KeyRow keys_InvoiceOtherFee[] = {
    {"type", false, keyColumns_InvoiceOtherFee_type, &unique::InvoiceOtherFee_type},
    {},
};
const ColumnRow columns_Letter[] = {
    {"event", KindRefer, FlagImmutable, &column::Letter_event, &table::Event, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Event}", "{Event}", "Event"},
    {"type", KindRefer, 0, &column::Letter_type, &table::LetterType, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_Letter_event[] = {"event", nullptr};
const KeyRow keys_Letter[] = {
    {"event", false, keyColumns_Letter_event, &unique::Letter_event},
    {},
};
const ColumnRow columns_LetterRule[] = {
    {"brand", KindRefer, FlagNull, &column::LetterRule_brand, &table::Brand, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, "Any", nullptr, nullptr, nullptr, nullptr, "{Brand}", "{Brand}", "Brand"},
    {"course", KindRefer, FlagNull, &column::LetterRule_course, &table::Course, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Course}", "{Course}", "Course"},
    {"isApprenticeship", KindBoolean, FlagNull, &column::LetterRule_isApprenticeship, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Yes", "No", "Either", nullptr, nullptr, nullptr, nullptr, "Traineeship/Apprenticeship?", "Apprentice?", "Apprenticeship?"},
    {"isDisclosed", KindBoolean, FlagNull, &column::LetterRule_isDisclosed, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Yes", "No", "Either", nullptr, nullptr, nullptr, nullptr, "Funding Disclosed?", "Disclosed?", "Disclosed?"},
    {"letter", KindRefer, 0, &column::LetterRule_letter, &table::LetterType, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"report", KindRefer, 0, &column::LetterRule_report, &table::Report, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Report}", "{Report}", "Report"},
    {"report2", KindRefer, FlagNull, &column::LetterRule_report2, &table::Report, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"report3", KindRefer, FlagNull, &column::LetterRule_report3, &table::Report, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"reportTo", KindRefer, FlagNull, &column::LetterRule_reportTo, &table::ReportTo, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{ReportTo}", "{ReportTo}", "Report To"},
    {},
};
const KeyRow keys_LetterRule[] = {
    {},
};
const ColumnRow columns_LetterType[] = {
    {"name", KindString, 0, &column::LetterType_name, nullptr, &framework::frameworkType::string, 100, "Dangerous Goods in Storage", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"notSentSince", KindDate, FlagNull, &column::LetterType_notSentSince, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Not sent since", "Not sent since", nullptr},
    {"summary", KindAlias, 0, &column::LetterType_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_LetterType_name[] = {"name", nullptr};
const KeyRow keys_LetterType[] = {
    {"name", false, keyColumns_LetterType_name, &unique::LetterType_name},
    {},
};
const ColumnRow columns_Mark[] = {
    {"code", KindString, 0, &column::Mark_code, nullptr, &framework::frameworkType::string, 3, "NYC", 1, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"isCredit", KindFormula, 0, &column::Mark_isCredit, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Is Credit?", "Is Credit?", nullptr},
    {"isFinalAssessment", KindFormula, 0, &column::Mark_isFinalAssessment, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Final Assessment?", "Final Assessment?", nullptr},
    {"isRpl", KindFormula, 0, &column::Mark_isRpl, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Is RPL?", "Is RPL?", nullptr},
    {"isSuccess", KindBoolean, 0, &column::Mark_isSuccess, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Successful?", "Successful?", nullptr},
    {"name", KindString, 0, &column::Mark_name, nullptr, &framework::frameworkType::string, 40, "Competent", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"outcome", KindClassification, 0, &column::Mark_outcome, &Outcome_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindAlias, 0, &column::Mark_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"type", KindChoice, 0, &column::Mark_type, &MarkType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_Mark_name[] = {"name", nullptr};
const KeyRow keys_Mark[] = {
    {"name", false, keyColumns_Mark_name, &unique::Mark_name},
    {},
};
const ColumnRow columns_Modified[] = {
    {"createdBy", KindRefer, FlagNull, &column::Modified_createdBy, &table::User, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"modifiedBy", KindRefer, FlagNull, &column::Modified_modifiedBy, &table::User, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const KeyRow keys_Modified[] = {
    {},
};
const ColumnRow columns_Module[] = {
    {"basedOn", KindRefer, FlagNull, &column::Module_basedOn, &table::Module, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"codeKey", KindString, FlagCodeKey, &column::Module_codeKey, nullptr, &framework::frameworkType::string, 24, "534952584F485330303341", 12, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"countAs", KindChoice, 0, &column::Module_countAs, &ModuleCountAs_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"defaultAssessmentMethod", KindRefer, FlagNull, &column::Module_defaultAssessmentMethod, &table::AssessmentMethod, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Assessment", nullptr},
    {"defaultDeliveryMethod", KindRefer, FlagNull, &column::Module_defaultDeliveryMethod, &table::DeliveryMethod, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Delivery", nullptr},
    {"fieldOfEducation", KindClassification, 0, &column::Module_fieldOfEducation, &FieldOfEducation6_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Field of Education", "Field of Education", nullptr},
    {"identifier", KindIdentifier, FlagCode, &column::Module_identifier, nullptr, nullptr, 12, "SIRXOHS003A", 6, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Code", "Code", nullptr},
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
    {},
};
const char* const keyColumns_Module_codeKey[] = {"codeKey", nullptr};
const KeyRow keys_Module[] = {
    {"codeKey", false, keyColumns_Module_codeKey, &unique::Module_codeKey},
    {},
};
const ColumnRow columns_ModuleEnrolment[] = {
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
    {},
};
const char* const keyColumns_ModuleEnrolment_moduleDate[] = {"enrolment", "module", "moduleDate", nullptr};
const char* const keyColumns_ModuleEnrolment_uuid[] = {"uuid", nullptr};
const char* const keyColumns_ModuleEnrolment_actualEndDate[] = {"status", "actualEndDate", "enrolment", "module", "moduleDate", nullptr};
const KeyRow keys_ModuleEnrolment[] = {
    {"moduleDate", false, keyColumns_ModuleEnrolment_moduleDate, &unique::ModuleEnrolment_moduleDate},
    {"uuid", false, keyColumns_ModuleEnrolment_uuid, &unique::ModuleEnrolment_uuid},
    {"actualEndDate", false, keyColumns_ModuleEnrolment_actualEndDate, &unique::ModuleEnrolment_actualEndDate},
    {},
};
const ColumnRow columns_ModuleEvent[] = {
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
    {},
};
const char* const keyColumns_ModuleEvent_moduleEnrolment[] = {"event", "moduleEnrolment", nullptr};
const KeyRow keys_ModuleEvent[] = {
    {"moduleEnrolment", false, keyColumns_ModuleEvent_moduleEnrolment, &unique::ModuleEvent_moduleEnrolment},
    {},
};
const ColumnRow columns_ModuleEventBulk[] = {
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
    {},
};
const KeyRow keys_ModuleEventBulk[] = {
    {},
};
const ColumnRow columns_ModuleRefresher[] = {
    {"identifier", KindAlias, 0, &column::ModuleRefresher_identifier, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Code", "Code", nullptr},
    {"module", KindRefer, FlagImmutable, &column::ModuleRefresher_module, &table::Module, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Module}", "{Module}", "Module"},
    {"name", KindAlias, 0, &column::ModuleRefresher_name, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"refreshCount", KindNumber, 0, &column::ModuleRefresher_refreshCount, nullptr, nullptr, 2, "99", 0, true, 0, 99, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"refreshType", KindChoice, 0, &column::ModuleRefresher_refreshType, &DueType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"shortName", KindString, 0, &column::ModuleRefresher_shortName, nullptr, &framework::frameworkType::string, 20, "Apply First Aid", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindAlias, 0, &column::ModuleRefresher_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"supersededBy", KindRefer, FlagNull, &column::ModuleRefresher_supersededBy, &table::ModuleRefresher, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_ModuleRefresher_module[] = {"module", nullptr};
const KeyRow keys_ModuleRefresher[] = {
    {"module", false, keyColumns_ModuleRefresher_module, &unique::ModuleRefresher_module},
    {},
};
const ColumnRow columns_ModuleRefresherInclude[] = {
    {"include", KindRefer, FlagImmutable, &column::ModuleRefresherInclude_include, &table::ModuleRefresher, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"isOptional", KindBoolean, 0, &column::ModuleRefresherInclude_isOptional, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Is Optional?", "Is Optional?", nullptr},
    {"refresher", KindRefer, FlagImmutable, &column::ModuleRefresherInclude_refresher, &table::ModuleRefresher, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_ModuleRefresherInclude_include[] = {"refresher", "include", nullptr};
const KeyRow keys_ModuleRefresherInclude[] = {
    {"include", false, keyColumns_ModuleRefresherInclude_include, &unique::ModuleRefresherInclude_include},
    {},
};
const ColumnRow columns_ModuleSupersede[] = {
    {"equivalent", KindBoolean, 0, &column::ModuleSupersede_equivalent, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Equivalent?", "Equivalent?", nullptr},
    {"module", KindRefer, FlagImmutable, &column::ModuleSupersede_module, &table::Module, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Module}", "{Module}", "Module"},
    {"supersedes", KindRefer, 0, &column::ModuleSupersede_supersedes, &table::Module, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_ModuleSupersede_supersedes[] = {"module", "supersedes", nullptr};
const KeyRow keys_ModuleSupersede[] = {
    {"supersedes", false, keyColumns_ModuleSupersede_supersedes, &unique::ModuleSupersede_supersedes},
    {},
};
const ColumnRow columns_ModuleVariation[] = {
    {"module", KindRefer, FlagImmutable, &column::ModuleVariation_module, &table::Module, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Module}", "{Module}", "Module"},
    {"nominalHours", KindNumber, 0, &column::ModuleVariation_nominalHours, nullptr, nullptr, 4, "9999", 0, true, 0, 9999, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"reportTo", KindRefer, FlagImmutable, &column::ModuleVariation_reportTo, &table::ReportTo, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{ReportTo}", "{ReportTo}", "Report To"},
    {"scheduledHours", KindNumber, FlagNull, &column::ModuleVariation_scheduledHours, nullptr, nullptr, 4, "9999", 0, true, 0, 9999, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "SCH", nullptr},
    {},
};
const char* const keyColumns_ModuleVariation_reportTo[] = {"module", "reportTo", nullptr};
const KeyRow keys_ModuleVariation[] = {
    {"reportTo", false, keyColumns_ModuleVariation_reportTo, &unique::ModuleVariation_reportTo},
    {},
};
const ColumnRow columns_OtherFee[] = {
    {"name", KindString, 0, &column::OtherFee_name, nullptr, &framework::frameworkType::string, 100, "Administration fee", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindAlias, 0, &column::OtherFee_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_OtherFee_name[] = {"name", nullptr};
const KeyRow keys_OtherFee[] = {
    {"name", false, keyColumns_OtherFee_name, &unique::OtherFee_name},
    {},
};
const ColumnRow columns_Package[] = {
    {"codeKey", KindString, FlagCodeKey, &column::Package_codeKey, nullptr, &framework::frameworkType::string, 20, "5349523037", 6, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"identifier", KindIdentifier, FlagCode, &column::Package_identifier, nullptr, nullptr, 10, "SIR07", 3, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Code", "Code", nullptr},
    {"name", KindString, 0, &column::Package_name, nullptr, &framework::frameworkType::string, 100, "Retail Services Training Package", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindContent, 0, &column::Package_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_Package_codeKey[] = {"codeKey", nullptr};
const KeyRow keys_Package[] = {
    {"codeKey", false, keyColumns_Package_codeKey, &unique::Package_codeKey},
    {},
};
const ColumnRow columns_Password[] = {
    {"change", KindString, 0, &column::Password_change, nullptr, &framework::frameworkType::string, 40, "password", 12, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "New Password", "New Password", nullptr},
    {"confirm", KindString, 0, &column::Password_confirm, nullptr, &framework::frameworkType::string, 40, "password", 12, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Old Password", "Old Password", nullptr},
    {"isRequired", KindBoolean, 0, &column::Password_isRequired, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Check password when logging on", "Ignore password when logging on", "", nullptr, nullptr, nullptr, nullptr, "Required?", "Required?", nullptr},
    {"verify", KindString, 0, &column::Password_verify, nullptr, &framework::frameworkType::string, 40, "password", 12, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Verify Password", "Verify Password", nullptr},
    {},
};
const KeyRow keys_Password[] = {
    {},
};
const ColumnRow columns_PaymentMethod[] = {
    {"name", KindString, 0, &column::PaymentMethod_name, nullptr, &framework::frameworkType::string, 100, "Direct Deposit", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindAlias, 0, &column::PaymentMethod_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_PaymentMethod_name[] = {"name", nullptr};
const KeyRow keys_PaymentMethod[] = {
    {"name", false, keyColumns_PaymentMethod_name, &unique::PaymentMethod_name},
    {},
};
const ColumnRow columns_Person[] = {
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
    {},
};
const KeyRow keys_Person[] = {
    {},
};
const ColumnRow columns_PersonNames[] = {
    {"givenName", KindString, 0, &column::PersonNames_givenName, nullptr, &framework::frameworkType::string, 40, "Shirley", 5, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"head", KindString, 0, &column::PersonNames_head, nullptr, &framework::frameworkType::string, 3, "fit", 3, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"middleNames", KindString, 0, &column::PersonNames_middleNames, nullptr, &framework::frameworkType::string, 40, "Louise", 5, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"person", KindRefer, 0, &column::PersonNames_person, &table::Person, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Person}", "{Person}", "Person"},
    {"surname", KindString, 0, &column::PersonNames_surname, nullptr, &framework::frameworkType::string, 40, "Barnes", 5, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"word", KindRefer, 0, &column::PersonNames_word, &table::Word, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Word}", "{Word}", "Word"},
    {},
};
const char* const keyColumns_PersonNames_word[] = {"person", "word", nullptr};
const char* const keyColumns_PersonNames_person[] = {"word", "person", nullptr};
const KeyRow keys_PersonNames[] = {
    {"word", false, keyColumns_PersonNames_word, &unique::PersonNames_word},
    {"person", false, keyColumns_PersonNames_person, &unique::PersonNames_person},
    {},
};
const ColumnRow columns_Placement[] = {
    {"at", KindRefer, 0, &column::Placement_at, &table::Employer, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"commencementDate", KindDate, 0, &column::Placement_commencementDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Commence", nullptr},
    {"completionDate", KindDate, FlagNull, &column::Placement_completionDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Completion", nullptr},
    {"enrolment", KindRefer, FlagImmutable, &column::Placement_enrolment, &table::Enrolment, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Enrolment}", "{Enrolment}", "Enrolment"},
    {},
};
const char* const keyColumns_Placement_commencementDate[] = {"enrolment", "commencementDate", "at", nullptr};
const KeyRow keys_Placement[] = {
    {"commencementDate", false, keyColumns_Placement_commencementDate, &unique::Placement_commencementDate},
    {},
};
const ColumnRow columns_PlacementHours[] = {
    {"event", KindRefer, FlagImmutable, &column::PlacementHours_event, &table::Event, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Event}", "{Event}", "Event"},
    {"hours", KindNumber, 0, &column::PlacementHours_hours, nullptr, nullptr, 4, "9999", 0, true, 0, 9999, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"placement", KindRefer, FlagImmutable, &column::PlacementHours_placement, &table::Placement, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Placement}", "{Placement}", "Placement"},
    {},
};
const char* const keyColumns_PlacementHours_event[] = {"event", nullptr};
const KeyRow keys_PlacementHours[] = {
    {"event", false, keyColumns_PlacementHours_event, &unique::PlacementHours_event},
    {},
};
const ColumnRow columns_Policy[] = {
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
    {},
};
const KeyRow keys_Policy[] = {
    {},
};
const ColumnRow columns_PreEnrolment[] = {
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
    {},
};
const char* const keyColumns_PreEnrolment_course[] = {"student", "course", "startDate", nullptr};
const KeyRow keys_PreEnrolment[] = {
    {"course", false, keyColumns_PreEnrolment_course, &unique::PreEnrolment_course},
    {},
};
const ColumnRow columns_PreEvent[] = {
    {"comment", KindMemo, FlagNull, &column::PreEvent_comment, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"course", KindAlias, 0, &column::PreEvent_course, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"createdBy", KindRefer, FlagNull, &column::PreEvent_createdBy, &table::User, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"date", KindDate, 0, &column::PreEvent_date, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"enrolment", KindRefer, FlagImmutable, &column::PreEvent_enrolment, &table::PreEnrolment, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"modifiedBy", KindRefer, FlagNull, &column::PreEvent_modifiedBy, &table::User, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"student", KindAlias, 0, &column::PreEvent_student, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"subject", KindString, 0, &column::PreEvent_subject, nullptr, &framework::frameworkType::string, 100, "Shirley", 5, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"type", KindChoice, FlagImmutable, &column::PreEvent_type, &PreEventType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const KeyRow keys_PreEvent[] = {
    {},
};
const ColumnRow columns_PreEventTask[] = {
    {"event", KindRefer, FlagImmutable, &column::PreEventTask_event, &table::PreEvent, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"task", KindRefer, FlagImmutable, &column::PreEventTask_task, &table::PreTask, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_PreEventTask_event[] = {"event", nullptr};
const KeyRow keys_PreEventTask[] = {
    {"event", false, keyColumns_PreEventTask_event, &unique::PreEventTask_event},
    {},
};
const ColumnRow columns_PreFunding[] = {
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
    {},
};
const char* const keyColumns_PreFunding_type[] = {"enrolment", "type", nullptr};
const KeyRow keys_PreFunding[] = {
    {"type", false, keyColumns_PreFunding_type, &unique::PreFunding_type},
    {},
};
const ColumnRow columns_PreTask[] = {
    {"introductionDate", KindDate, 0, &column::PreTask_introductionDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"name", KindString, 0, &column::PreTask_name, nullptr, &framework::frameworkType::string, 100, "Training Plan Signed by all parties", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindAlias, 0, &column::PreTask_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_PreTask_name[] = {"name", nullptr};
const KeyRow keys_PreTask[] = {
    {"name", false, keyColumns_PreTask_name, &unique::PreTask_name},
    {},
};
const ColumnRow columns_Preference[] = {
    {"json", KindMemo, 0, &column::Preference_json, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"name", KindString, 0, &column::Preference_name, nullptr, &framework::frameworkType::string, 200, "Sample", 4, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"user", KindRefer, 0, &column::Preference_user, &table::User, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{User}", "{User}", "User"},
    {},
};
const char* const keyColumns_Preference_name[] = {"user", "name", nullptr};
const KeyRow keys_Preference[] = {
    {"name", false, keyColumns_Preference_name, &unique::Preference_name},
    {},
};
const ColumnRow columns_PrepareReport[] = {
    {},
};
const KeyRow keys_PrepareReport[] = {
    {},
};
const ColumnRow columns_PrepareReportAsk[] = {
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
    {},
};
const KeyRow keys_PrepareReportAsk[] = {
    {},
};
const ColumnRow columns_Program[] = {
    {"name", KindString, 0, &column::Program_name, nullptr, &framework::frameworkType::string, 100, "Tessaveron Training 041/2008", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindAlias, 0, &column::Program_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_Program_name[] = {"name", nullptr};
const KeyRow keys_Program[] = {
    {"name", false, keyColumns_Program_name, &unique::Program_name},
    {},
};
const ColumnRow columns_QueenslandEmploymentSurvey[] = {
    {"event", KindRefer, FlagImmutable, &column::QueenslandEmploymentSurvey_event, &table::Event, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Event}", "{Event}", "Event"},
    {"question1", KindChoice, 0, &column::QueenslandEmploymentSurvey_question1, &QueenslandEmploymentSurveyQuestion1_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Question 1. Motivation", "Question 1. Motivation", nullptr},
    {"question2", KindChoice, 0, &column::QueenslandEmploymentSurvey_question2, &QueenslandEmploymentSurveyQuestion2_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Question 2. Quality", "Question 2. Quality", nullptr},
    {"question3", KindChoice, 0, &column::QueenslandEmploymentSurvey_question3, &QueenslandEmploymentSurveyQuestion3_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Question 3. Completion", "Question 3. Completion", nullptr},
    {"question4", KindChoice, 0, &column::QueenslandEmploymentSurvey_question4, &QueenslandEmploymentSurveyQuestion4_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Question 4. Impact", "Question 4. Impact", nullptr},
    {},
};
const char* const keyColumns_QueenslandEmploymentSurvey_event[] = {"event", nullptr};
const KeyRow keys_QueenslandEmploymentSurvey[] = {
    {"event", false, keyColumns_QueenslandEmploymentSurvey_event, &unique::QueenslandEmploymentSurvey_event},
    {},
};
const ColumnRow columns_ReceiptNumber[] = {
    {"number", KindIdentifier, 0, &column::ReceiptNumber_number, nullptr, nullptr, 20, "000000", 6, false, 0, 0, true, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Receipt #", "Receipt #", "Number"},
    {"receivePayment", KindRefer, FlagImmutable, &column::ReceiptNumber_receivePayment, &table::ReceivePayment, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{ReceivePayment}", "{ReceivePayment}", "Receive Payment"},
    {},
};
const char* const keyColumns_ReceiptNumber_number[] = {"number", nullptr};
const char* const keyColumns_ReceiptNumber_receivePayment[] = {"receivePayment", nullptr};
const KeyRow keys_ReceiptNumber[] = {
    {"number", false, keyColumns_ReceiptNumber_number, &unique::ReceiptNumber_number},
    {"receivePayment", false, keyColumns_ReceiptNumber_receivePayment, &unique::ReceiptNumber_receivePayment},
    {},
};
const ColumnRow columns_ReceivePayment[] = {
    {"event", KindRefer, FlagImmutable, &column::ReceivePayment_event, &table::Event, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Event}", "{Event}", "Event"},
    {"method", KindRefer, 0, &column::ReceivePayment_method, &table::PaymentMethod, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"receiptNumber", KindAlias, 0, &column::ReceivePayment_receiptNumber, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"total", KindMoney, 0, &column::ReceivePayment_total, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_ReceivePayment_event[] = {"event", nullptr};
const KeyRow keys_ReceivePayment[] = {
    {"event", false, keyColumns_ReceivePayment_event, &unique::ReceivePayment_event},
    {},
};
const ColumnRow columns_ReceivePaymentInstallment[] = {
    {"amount", KindMoney, 0, &column::ReceivePaymentInstallment_amount, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"invoice", KindRefer, FlagImmutable, &column::ReceivePaymentInstallment_invoice, &table::Invoice, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Invoice}", "{Invoice}", "Invoice"},
    {"receivePayment", KindRefer, FlagImmutable, &column::ReceivePaymentInstallment_receivePayment, &table::ReceivePayment, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{ReceivePayment}", "{ReceivePayment}", "Receive Payment"},
    {},
};
const char* const keyColumns_ReceivePaymentInstallment_invoice[] = {"receivePayment", "invoice", nullptr};
const KeyRow keys_ReceivePaymentInstallment[] = {
    {"invoice", false, keyColumns_ReceivePaymentInstallment_invoice, &unique::ReceivePaymentInstallment_invoice},
    {},
};
const ColumnRow columns_RefresherLetter[] = {
    {"event", KindRefer, FlagImmutable, &column::RefresherLetter_event, &table::Event, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Event}", "{Event}", "Event"},
    {"primary", KindRefer, FlagNull, &column::RefresherLetter_primary, &table::RefresherLetter, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_RefresherLetter_event[] = {"event", nullptr};
const KeyRow keys_RefresherLetter[] = {
    {"event", false, keyColumns_RefresherLetter_event, &unique::RefresherLetter_event},
    {},
};
const ColumnRow columns_RefresherLetterSettings[] = {
    {"aheadCount", KindNumber, 0, &column::RefresherLetterSettings_aheadCount, nullptr, nullptr, 2, "99", 0, true, 0, 99, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"aheadType", KindChoice, 0, &column::RefresherLetterSettings_aheadType, &DueType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"contextCount", KindNumber, 0, &column::RefresherLetterSettings_contextCount, nullptr, nullptr, 2, "99", 0, true, 0, 99, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"contextType", KindChoice, 0, &column::RefresherLetterSettings_contextType, &DueType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"earlyCount", KindNumber, 0, &column::RefresherLetterSettings_earlyCount, nullptr, nullptr, 2, "99", 0, true, 0, 99, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"earlyType", KindChoice, 0, &column::RefresherLetterSettings_earlyType, &DueType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"missedCount", KindNumber, 0, &column::RefresherLetterSettings_missedCount, nullptr, nullptr, 2, "99", 0, true, 0, 99, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"missedType", KindChoice, 0, &column::RefresherLetterSettings_missedType, &DueType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const KeyRow keys_RefresherLetterSettings[] = {
    {},
};
const ColumnRow columns_RefresherLetterSuggestion[] = {
    {"isPrimary", KindBoolean, 0, &column::RefresherLetterSuggestion_isPrimary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Primary?", "Primary?", nullptr},
    {"letter", KindRefer, FlagImmutable, &column::RefresherLetterSuggestion_letter, &table::RefresherLetter, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"module", KindRefer, 0, &column::RefresherLetterSuggestion_module, &table::ModuleRefresher, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"moduleExpiry", KindDate, 0, &column::RefresherLetterSuggestion_moduleExpiry, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"suggestedExpiry", KindDate, 0, &column::RefresherLetterSuggestion_suggestedExpiry, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_RefresherLetterSuggestion_module[] = {"letter", "module", nullptr};
const KeyRow keys_RefresherLetterSuggestion[] = {
    {"module", false, keyColumns_RefresherLetterSuggestion_module, &unique::RefresherLetterSuggestion_module},
    {},
};
const ColumnRow columns_Report[] = {
    {"bulkOnly", KindBoolean, 0, &column::Report_bulkOnly, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Yes, show only in bulk print menus", "No, show in all print menus", "", nullptr, nullptr, nullptr, nullptr, "Bulk only?", "Bulk only?", nullptr},
    {"current", KindRefer, FlagNull, &column::Report_current, &table::ReportVersion, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"name", KindString, 0, &column::Report_name, nullptr, &framework::frameworkType::string, 100, "Enrolment Summary", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"type", KindChoice, 0, &column::Report_type, &ReportType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_Report_name[] = {"name", nullptr};
const KeyRow keys_Report[] = {
    {"name", false, keyColumns_Report_name, &unique::Report_name},
    {},
};
const ColumnRow columns_ReportAsk[] = {
    {"name", KindString, 0, &column::ReportAsk_name, nullptr, &framework::frameworkType::string, 100, "Enrolment", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"report", KindRefer, FlagImmutable, &column::ReportAsk_report, &table::ReportVersion, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"type", KindString, 0, &column::ReportAsk_type, nullptr, &framework::frameworkType::string, 100, "Enrolment", 4, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"typed", KindString, 0, &column::ReportAsk_typed, nullptr, &framework::frameworkType::string, 100, "statementOfAttainment", 4, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_ReportAsk_name[] = {"report", "name", nullptr};
const KeyRow keys_ReportAsk[] = {
    {"name", false, keyColumns_ReportAsk_name, &unique::ReportAsk_name},
    {},
};
const ColumnRow columns_ReportBuiltin[] = {
    {"name", KindString, 0, &column::ReportBuiltin_name, nullptr, &framework::frameworkType::string, 100, "Confirmation Report", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"report", KindRefer, FlagImmutable, &column::ReportBuiltin_report, &table::Report, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Report}", "{Report}", "Report"},
    {},
};
const char* const keyColumns_ReportBuiltin_name[] = {"name", nullptr};
const char* const keyColumns_ReportBuiltin_report[] = {"report", nullptr};
const KeyRow keys_ReportBuiltin[] = {
    {"name", false, keyColumns_ReportBuiltin_name, &unique::ReportBuiltin_name},
    {"report", false, keyColumns_ReportBuiltin_report, &unique::ReportBuiltin_report},
    {},
};
const ColumnRow columns_ReportPermission[] = {
    {"execute", KindChoice, 0, &column::ReportPermission_execute, &Permission_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"report", KindRefer, FlagImmutable, &column::ReportPermission_report, &table::Report, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Report}", "{Report}", "Report"},
    {"role", KindRefer, 0, &column::ReportPermission_role, &table::Role, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Role}", "{Role}", "Role"},
    {"sequence", KindSequence, 0, &column::ReportPermission_sequence, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, "sequence", nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_ReportPermission_sequence[] = {"report", "sequence", nullptr};
const KeyRow keys_ReportPermission[] = {
    {"sequence", false, keyColumns_ReportPermission_sequence, &unique::ReportPermission_sequence},
    {},
};
const ColumnRow columns_ReportTo[] = {
    {"identifier", KindIdentifier, 0, &column::ReportTo_identifier, nullptr, nullptr, 10, "10000", 5, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "State RTO #", "State RTO #", "State RTO Number"},
    {"state", KindChoice, FlagImmutable, &column::ReportTo_state, &AvetmissState_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"trainingOrganisation", KindRefer, FlagImmutable, &column::ReportTo_trainingOrganisation, &table::TrainingOrganisation, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{TrainingOrganisation}", "{TrainingOrganisation}", "RTO"},
    {},
};
const char* const keyColumns_ReportTo_state[] = {"trainingOrganisation", "state", nullptr};
const KeyRow keys_ReportTo[] = {
    {"state", false, keyColumns_ReportTo_state, &unique::ReportTo_state},
    {},
};
const ColumnRow columns_ReportVersion[] = {
    {"comment", KindMemo, 0, &column::ReportVersion_comment, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"report", KindRefer, FlagImmutable, &column::ReportVersion_report, &table::Report, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Report}", "{Report}", "Report"},
    {"rtfGz", KindBinary, 0, &column::ReportVersion_rtfGz, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"rtfSize", KindNumber, 0, &column::ReportVersion_rtfSize, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"version", KindTime, 0, &column::ReportVersion_version, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_ReportVersion_version[] = {"report", "version", nullptr};
const KeyRow keys_ReportVersion[] = {
    {"version", false, keyColumns_ReportVersion_version, &unique::ReportVersion_version},
    {},
};
const ColumnRow columns_Role[] = {
    {"name", KindString, 0, &column::Role_name, nullptr, &framework::frameworkType::string, 200, "Sample", 4, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindAlias, 0, &column::Role_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_Role_name[] = {"name", nullptr};
const KeyRow keys_Role[] = {
    {"name", false, keyColumns_Role_name, &unique::Role_name},
    {},
};
const ColumnRow columns_RoleBuiltin[] = {
    {"name", KindString, 0, &column::RoleBuiltin_name, nullptr, &framework::frameworkType::string, 100, "Student Administrator", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"role", KindRefer, FlagImmutable, &column::RoleBuiltin_role, &table::Role, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Role}", "{Role}", "Role"},
    {},
};
const char* const keyColumns_RoleBuiltin_name[] = {"name", nullptr};
const char* const keyColumns_RoleBuiltin_role[] = {"role", nullptr};
const KeyRow keys_RoleBuiltin[] = {
    {"name", false, keyColumns_RoleBuiltin_name, &unique::RoleBuiltin_name},
    {"role", false, keyColumns_RoleBuiltin_role, &unique::RoleBuiltin_role},
    {},
};
const ColumnRow columns_RoleInherit[] = {
    {"inherit", KindRefer, 0, &column::RoleInherit_inherit, &table::Role, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"role", KindRefer, 0, &column::RoleInherit_role, &table::Role, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Role}", "{Role}", "Role"},
    {},
};
const char* const keyColumns_RoleInherit_once[] = {"role", "inherit", nullptr};
const KeyRow keys_RoleInherit[] = {
    {"once", false, keyColumns_RoleInherit_once, &unique::RoleInherit_once},
    {},
};
const ColumnRow columns_SMSSettings[] = {
    {"enabled", KindBoolean, 0, &column::SMSSettings_enabled, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Enabled?", "Enabled?", nullptr},
    {"key", KindString, FlagSecret, &column::SMSSettings_key, nullptr, &framework::frameworkType::string, 100, "tessaveron", 4, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Secure API Key", "Secure API Key", nullptr},
    {"senderName", KindString, FlagNull, &column::SMSSettings_senderName, nullptr, &framework::frameworkType::string, 11, "tessaveron", 11, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"senderNumber", KindPhone, FlagNull, &column::SMSSettings_senderNumber, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"senderNumberOrName", KindBoolean, FlagNull, &column::SMSSettings_senderNumberOrName, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Number", "Name", "None", nullptr, nullptr, nullptr, nullptr, "Sender ID", "Sender ID", nullptr},
    {"user", KindString, 0, &column::SMSSettings_user, nullptr, &framework::frameworkType::string, 100, "tessaveron", 4, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Username", "Username", nullptr},
    {},
};
const KeyRow keys_SMSSettings[] = {
    {},
};
const ColumnRow columns_School[] = {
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
    {},
};
const char* const keyColumns_School_name[] = {"name", nullptr};
const KeyRow keys_School[] = {
    {"name", false, keyColumns_School_name, &unique::School_name},
    {},
};
const ColumnRow columns_Search[] = {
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
    {},
};
const KeyRow keys_Search[] = {
    {},
};
const ColumnRow columns_Sent[] = {
    {"event", KindRefer, FlagImmutable, &column::Sent_event, &table::Event, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Event}", "{Event}", "Event"},
    {"sent", KindRefer, FlagImmutable, &column::Sent_sent, &table::Event, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_Sent_event[] = {"event", nullptr};
const KeyRow keys_Sent[] = {
    {"event", false, keyColumns_Sent_event, &unique::Sent_event},
    {},
};
const ColumnRow columns_Session[] = {
    {"heartbeat", KindTime, 0, &column::Session_heartbeat, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"start", KindTime, 0, &column::Session_start, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"user", KindRefer, FlagImmutable, &column::Session_user, &table::User, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{User}", "{User}", "User"},
    {},
};
const char* const keyColumns_Session_user[] = {"user", nullptr};
const KeyRow keys_Session[] = {
    {"user", false, keyColumns_Session_user, &unique::Session_user},
    {},
};
const ColumnRow columns_Setting[] = {
    {"json", KindMemo, 0, &column::Setting_json, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"name", KindString, 0, &column::Setting_name, nullptr, &framework::frameworkType::string, 200, "Sample", 4, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_Setting_name[] = {"name", nullptr};
const KeyRow keys_Setting[] = {
    {"name", false, keyColumns_Setting_name, &unique::Setting_name},
    {},
};
const ColumnRow columns_StatementOfAttainment[] = {
    {"event", KindRefer, FlagImmutable, &column::StatementOfAttainment_event, &table::Event, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Event}", "{Event}", "Event"},
    {"isInterim", KindBoolean, 0, &column::StatementOfAttainment_isInterim, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Interim", "Final", "", nullptr, nullptr, nullptr, nullptr, "Interim?", "Interim?", nullptr},
    {"number", KindIdentifier, 0, &column::StatementOfAttainment_number, nullptr, nullptr, 20, "0000", 4, false, 0, 0, true, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Statement #", "Statement #", "Number"},
    {},
};
const char* const keyColumns_StatementOfAttainment_event[] = {"event", nullptr};
const char* const keyColumns_StatementOfAttainment_number[] = {"number", nullptr};
const KeyRow keys_StatementOfAttainment[] = {
    {"event", false, keyColumns_StatementOfAttainment_event, &unique::StatementOfAttainment_event},
    {"number", false, keyColumns_StatementOfAttainment_number, &unique::StatementOfAttainment_number},
    {},
};
const ColumnRow columns_StatementOfAttainmentRule[] = {
    {"brand", KindRefer, FlagNull, &column::StatementOfAttainmentRule_brand, &table::Brand, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, "Any", nullptr, nullptr, nullptr, nullptr, "{Brand}", "{Brand}", "Brand"},
    {"course", KindRefer, FlagNull, &column::StatementOfAttainmentRule_course, &table::Course, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Course}", "{Course}", "Course"},
    {"isApprenticeship", KindBoolean, FlagNull, &column::StatementOfAttainmentRule_isApprenticeship, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Yes", "No", "Either", nullptr, nullptr, nullptr, nullptr, "Traineeship/Apprenticeship?", "Apprentice?", "Apprenticeship?"},
    {"isDisclosed", KindBoolean, FlagNull, &column::StatementOfAttainmentRule_isDisclosed, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Yes", "No", "Either", nullptr, nullptr, nullptr, nullptr, "Funding Disclosed?", "Disclosed?", "Disclosed?"},
    {"report", KindRefer, 0, &column::StatementOfAttainmentRule_report, &table::Report, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Report}", "{Report}", "Report"},
    {"report2", KindRefer, FlagNull, &column::StatementOfAttainmentRule_report2, &table::Report, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"report3", KindRefer, FlagNull, &column::StatementOfAttainmentRule_report3, &table::Report, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"reportTo", KindRefer, FlagNull, &column::StatementOfAttainmentRule_reportTo, &table::ReportTo, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{ReportTo}", "{ReportTo}", "Report To"},
    {},
};
const KeyRow keys_StatementOfAttainmentRule[] = {
    {},
};
const ColumnRow columns_StatementOfAttendance[] = {
    {"event", KindRefer, FlagImmutable, &column::StatementOfAttendance_event, &table::Event, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Event}", "{Event}", "Event"},
    {"number", KindIdentifier, 0, &column::StatementOfAttendance_number, nullptr, nullptr, 20, "0000", 4, false, 0, 0, true, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Attendance #", "Attendance #", "Number"},
    {},
};
const char* const keyColumns_StatementOfAttendance_event[] = {"event", nullptr};
const char* const keyColumns_StatementOfAttendance_number[] = {"number", nullptr};
const KeyRow keys_StatementOfAttendance[] = {
    {"event", false, keyColumns_StatementOfAttendance_event, &unique::StatementOfAttendance_event},
    {"number", false, keyColumns_StatementOfAttendance_number, &unique::StatementOfAttendance_number},
    {},
};
const ColumnRow columns_StatementOfAttendanceRule[] = {
    {"brand", KindRefer, FlagNull, &column::StatementOfAttendanceRule_brand, &table::Brand, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, "Any", nullptr, nullptr, nullptr, nullptr, "{Brand}", "{Brand}", "Brand"},
    {"course", KindRefer, FlagNull, &column::StatementOfAttendanceRule_course, &table::Course, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Course}", "{Course}", "Course"},
    {"isApprenticeship", KindBoolean, FlagNull, &column::StatementOfAttendanceRule_isApprenticeship, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Yes", "No", "Either", nullptr, nullptr, nullptr, nullptr, "Traineeship/Apprenticeship?", "Apprentice?", "Apprenticeship?"},
    {"isDisclosed", KindBoolean, FlagNull, &column::StatementOfAttendanceRule_isDisclosed, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Yes", "No", "Either", nullptr, nullptr, nullptr, nullptr, "Funding Disclosed?", "Disclosed?", "Disclosed?"},
    {"report", KindRefer, 0, &column::StatementOfAttendanceRule_report, &table::Report, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Report}", "{Report}", "Report"},
    {"report2", KindRefer, FlagNull, &column::StatementOfAttendanceRule_report2, &table::Report, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"report3", KindRefer, FlagNull, &column::StatementOfAttendanceRule_report3, &table::Report, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"reportTo", KindRefer, FlagNull, &column::StatementOfAttendanceRule_reportTo, &table::ReportTo, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{ReportTo}", "{ReportTo}", "Report To"},
    {},
};
const KeyRow keys_StatementOfAttendanceRule[] = {
    {},
};
const ColumnRow columns_StatementOfFees[] = {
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
    {},
};
const char* const keyColumns_StatementOfFees_event[] = {"event", nullptr};
const KeyRow keys_StatementOfFees[] = {
    {"event", false, keyColumns_StatementOfFees_event, &unique::StatementOfFees_event},
    {},
};
const ColumnRow columns_StatementOfFeesDue[] = {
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
    {},
};
const char* const keyColumns_StatementOfFeesDue_sequence[] = {"statementOfFees", "sequence", nullptr};
const KeyRow keys_StatementOfFeesDue[] = {
    {"sequence", false, keyColumns_StatementOfFeesDue_sequence, &unique::StatementOfFeesDue_sequence},
    {},
};
const ColumnRow columns_StatementOfFeesDueAt[] = {
    {"amount", KindMoney, 0, &column::StatementOfFeesDueAt_amount, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"date", KindDate, 0, &column::StatementOfFeesDueAt_date, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"statementOfFees", KindRefer, FlagImmutable, &column::StatementOfFeesDueAt_statementOfFees, &table::StatementOfFees, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{StatementOfFees}", "{StatementOfFees}", "Statement Of Fees"},
    {},
};
const char* const keyColumns_StatementOfFeesDueAt_date[] = {"statementOfFees", "date", nullptr};
const KeyRow keys_StatementOfFeesDueAt[] = {
    {"date", false, keyColumns_StatementOfFeesDueAt_date, &unique::StatementOfFeesDueAt_date},
    {},
};
const ColumnRow columns_StatementOfFeesModule[] = {
    {"creditTransferFee", KindMoney, FlagNull, &column::StatementOfFeesModule_creditTransferFee, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"hours", KindNumber, 0, &column::StatementOfFeesModule_hours, nullptr, nullptr, 4, "9999", 0, true, 0, 9999, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"module", KindRefer, FlagImmutable, &column::StatementOfFeesModule_module, &table::ModuleEvent, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"otherFee", KindMoney, FlagNull, &column::StatementOfFeesModule_otherFee, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"resourceFee", KindMoney, FlagNull, &column::StatementOfFeesModule_resourceFee, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"rplFee", KindMoney, FlagNull, &column::StatementOfFeesModule_rplFee, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "RPL Fee", "RPL Fee", nullptr},
    {"svtsComplianceFee", KindMoney, FlagNull | FlagMemory, &column::StatementOfFeesModule_svtsComplianceFee, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "SVTS Compliance Fee", "SVTS Compliance Fee", nullptr},
    {"tuitionFee", KindMoney, FlagNull, &column::StatementOfFeesModule_tuitionFee, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"type", KindChoice, 0, &column::StatementOfFeesModule_type, &FeeModuleType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_StatementOfFeesModule_module[] = {"module", nullptr};
const KeyRow keys_StatementOfFeesModule[] = {
    {"module", false, keyColumns_StatementOfFeesModule_module, &unique::StatementOfFeesModule_module},
    {},
};
const ColumnRow columns_StatementOfFeesOtherFee[] = {
    {"amount", KindMoney, 0, &column::StatementOfFeesOtherFee_amount, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"statementOfFees", KindRefer, FlagImmutable, &column::StatementOfFeesOtherFee_statementOfFees, &table::StatementOfFees, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{StatementOfFees}", "{StatementOfFees}", "Statement Of Fees"},
    {"type", KindRefer, FlagImmutable, &column::StatementOfFeesOtherFee_type, &table::OtherFee, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_StatementOfFeesOtherFee_type[] = {"statementOfFees", "type", nullptr};
const KeyRow keys_StatementOfFeesOtherFee[] = {
    {"type", false, keyColumns_StatementOfFeesOtherFee_type, &unique::StatementOfFeesOtherFee_type},
    {},
};
const ColumnRow columns_StatementOfParticipation[] = {
    {"event", KindRefer, FlagImmutable, &column::StatementOfParticipation_event, &table::Event, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Event}", "{Event}", "Event"},
    {"number", KindIdentifier, 0, &column::StatementOfParticipation_number, nullptr, nullptr, 20, "0000", 4, false, 0, 0, true, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Participation #", "Participation #", "Number"},
    {},
};
const char* const keyColumns_StatementOfParticipation_event[] = {"event", nullptr};
const char* const keyColumns_StatementOfParticipation_number[] = {"number", nullptr};
const KeyRow keys_StatementOfParticipation[] = {
    {"event", false, keyColumns_StatementOfParticipation_event, &unique::StatementOfParticipation_event},
    {"number", false, keyColumns_StatementOfParticipation_number, &unique::StatementOfParticipation_number},
    {},
};
const ColumnRow columns_StatementOfParticipationRule[] = {
    {"brand", KindRefer, FlagNull, &column::StatementOfParticipationRule_brand, &table::Brand, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, "Any", nullptr, nullptr, nullptr, nullptr, "{Brand}", "{Brand}", "Brand"},
    {"course", KindRefer, FlagNull, &column::StatementOfParticipationRule_course, &table::Course, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Course}", "{Course}", "Course"},
    {"isApprenticeship", KindBoolean, FlagNull, &column::StatementOfParticipationRule_isApprenticeship, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Yes", "No", "Either", nullptr, nullptr, nullptr, nullptr, "Traineeship/Apprenticeship?", "Apprentice?", "Apprenticeship?"},
    {"isDisclosed", KindBoolean, FlagNull, &column::StatementOfParticipationRule_isDisclosed, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Yes", "No", "Either", nullptr, nullptr, nullptr, nullptr, "Funding Disclosed?", "Disclosed?", "Disclosed?"},
    {"report", KindRefer, 0, &column::StatementOfParticipationRule_report, &table::Report, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Report}", "{Report}", "Report"},
    {"report2", KindRefer, FlagNull, &column::StatementOfParticipationRule_report2, &table::Report, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"report3", KindRefer, FlagNull, &column::StatementOfParticipationRule_report3, &table::Report, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"reportTo", KindRefer, FlagNull, &column::StatementOfParticipationRule_reportTo, &table::ReportTo, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{ReportTo}", "{ReportTo}", "Report To"},
    {},
};
const KeyRow keys_StatementOfParticipationRule[] = {
    {},
};
const ColumnRow columns_Student[] = {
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
    {},
};
const char* const keyColumns_Student_identifier[] = {"identifier", nullptr};
const char* const keyColumns_Student_person[] = {"person", nullptr};
const KeyRow keys_Student[] = {
    {"identifier", false, keyColumns_Student_identifier, &unique::Student_identifier},
    {"person", false, keyColumns_Student_person, &unique::Student_person},
    {},
};
const ColumnRow columns_StudentAvetmiss[] = {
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
    {},
};
const char* const keyColumns_StudentAvetmiss_student[] = {"student", nullptr};
const KeyRow keys_StudentAvetmiss[] = {
    {"student", false, keyColumns_StudentAvetmiss_student, &unique::StudentAvetmiss_student},
    {},
};
const ColumnRow columns_StudentDisability[] = {
    {"disability", KindClassification, 0, &column::StudentDisability_disability, &Disability_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"studentAvetmiss", KindRefer, 0, &column::StudentDisability_studentAvetmiss, &table::StudentAvetmiss, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{StudentAvetmiss}", "{StudentAvetmiss}", "Student Avetmiss"},
    {"summary", KindAlias, 0, &column::StudentDisability_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_StudentDisability_disability[] = {"studentAvetmiss", "disability", nullptr};
const KeyRow keys_StudentDisability[] = {
    {"disability", false, keyColumns_StudentDisability_disability, &unique::StudentDisability_disability},
    {},
};
const ColumnRow columns_StudentIdentifierTrigrams[] = {
    {"trigram", KindString, 0, &column::StudentIdentifierTrigrams_trigram, nullptr, &framework::frameworkType::string, 3, "s00", 3, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"student", KindNumber, 0, &column::StudentIdentifierTrigrams_student, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const KeyRow keys_StudentIdentifierTrigrams[] = {
    {},
};
const ColumnRow columns_StudentPriorEducation[] = {
    {"priorEducation", KindClassification, 0, &column::StudentPriorEducation_priorEducation, &PriorEducation_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"recognition", KindClassification, FlagNull, &column::StudentPriorEducation_recognition, &PriorEducationRecognition_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"studentAvetmiss", KindRefer, 0, &column::StudentPriorEducation_studentAvetmiss, &table::StudentAvetmiss, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{StudentAvetmiss}", "{StudentAvetmiss}", "Student Avetmiss"},
    {"summary", KindAlias, 0, &column::StudentPriorEducation_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_StudentPriorEducation_priorEducation[] = {"studentAvetmiss", "priorEducation", nullptr};
const KeyRow keys_StudentPriorEducation[] = {
    {"priorEducation", false, keyColumns_StudentPriorEducation_priorEducation, &unique::StudentPriorEducation_priorEducation},
    {},
};
const ColumnRow columns_StudyMode[] = {
    {"name", KindString, 0, &column::StudyMode_name, nullptr, &framework::frameworkType::string, 100, "Full-Time", 4, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindAlias, 0, &column::StudyMode_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_StudyMode_name[] = {"name", nullptr};
const KeyRow keys_StudyMode[] = {
    {"name", false, keyColumns_StudyMode_name, &unique::StudyMode_name},
    {},
};
const ColumnRow columns_Subcontractor[] = {
    {"abn", KindABN, FlagNull, &column::Subcontractor_abn, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "ABN", "ABN", nullptr},
    {"name", KindString, 0, &column::Subcontractor_name, nullptr, &framework::frameworkType::string, 100, "Tessaveron Training", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_Subcontractor_name[] = {"name", nullptr};
const KeyRow keys_Subcontractor[] = {
    {"name", false, keyColumns_Subcontractor_name, &unique::Subcontractor_name},
    {},
};
const ColumnRow columns_Task[] = {
    {"introductionDate", KindDate, 0, &column::Task_introductionDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"name", KindString, 0, &column::Task_name, nullptr, &framework::frameworkType::string, 100, "Training Plan Signed by all parties", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"process", KindChoice, 0, &column::Task_process, &Process_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindAlias, 0, &column::Task_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_Task_name[] = {"process", "name", nullptr};
const KeyRow keys_Task[] = {
    {"name", false, keyColumns_Task_name, &unique::Task_name},
    {},
};
const ColumnRow columns_TaxFileNumber[] = {
    {"student", KindRefer, FlagImmutable, &column::TaxFileNumber_student, &table::Student, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Student}", "{Student}", "Student"},
    {"summary", KindAlias, 0, &column::TaxFileNumber_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"tfn", KindTFN, 0, &column::TaxFileNumber_tfn, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "TFN", "TFN", nullptr},
    {},
};
const char* const keyColumns_TaxFileNumber_student[] = {"student", nullptr};
const char* const keyColumns_TaxFileNumber_tfn[] = {"tfn", nullptr};
const KeyRow keys_TaxFileNumber[] = {
    {"student", false, keyColumns_TaxFileNumber_student, &unique::TaxFileNumber_student},
    {"tfn", false, keyColumns_TaxFileNumber_tfn, &unique::TaxFileNumber_tfn},
    {},
};
const ColumnRow columns_Title[] = {
    {"eftsl", KindBoolean, 0, &column::Title_eftsl, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "EFTSL", "EFTSL", nullptr},
    {"vetFeeHelp", KindBoolean, 0, &column::Title_vetFeeHelp, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "VET Student Loan", "VET Student Loan", nullptr},
    {"vetFeeHelpUc", KindBoolean, 0, &column::Title_vetFeeHelpUc, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Unit of Study Completion", "Unit of Study Completion", nullptr},
    {},
};
const KeyRow keys_Title[] = {
    {},
};
const ColumnRow columns_Trainer[] = {
    {"createdBy", KindRefer, FlagNull, &column::Trainer_createdBy, &table::User, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"email", KindEmail, FlagNull, &column::Trainer_email, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"mobile", KindPhone, FlagNull, &column::Trainer_mobile, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"modifiedBy", KindRefer, FlagNull, &column::Trainer_modifiedBy, &table::User, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"person", KindRefer, FlagImmutable, &column::Trainer_person, &table::Person, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 4, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Person}", "{Person}", "Person"},
    {"phone", KindPhone, FlagNull, &column::Trainer_phone, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindAlias, 0, &column::Trainer_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_Trainer_person[] = {"person", nullptr};
const KeyRow keys_Trainer[] = {
    {"person", false, keyColumns_Trainer_person, &unique::Trainer_person},
    {},
};
const ColumnRow columns_TrainingOrganisation[] = {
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
    {},
};
const KeyRow keys_TrainingOrganisation[] = {
    {},
};
const ColumnRow columns_TrainingPlan[] = {
    {},
};
const KeyRow keys_TrainingPlan[] = {
    {},
};
const ColumnRow columns_TrainingPlanMethod[] = {
    {},
};
const KeyRow keys_TrainingPlanMethod[] = {
    {},
};
const ColumnRow columns_UniqueStudentIdentifier[] = {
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
    {},
};
const char* const keyColumns_UniqueStudentIdentifier_student[] = {"student", nullptr};
const char* const keyColumns_UniqueStudentIdentifier_usi[] = {"usi", nullptr};
const KeyRow keys_UniqueStudentIdentifier[] = {
    {"student", false, keyColumns_UniqueStudentIdentifier_student, &unique::UniqueStudentIdentifier_student},
    {"usi", false, keyColumns_UniqueStudentIdentifier_usi, &unique::UniqueStudentIdentifier_usi},
    {},
};
const ColumnRow columns_UniqueStudentIdentifierBirthCertificate[] = {
    {"certificateNumber", KindString, FlagNull, &column::UniqueStudentIdentifierBirthCertificate_certificateNumber, nullptr, &framework::frameworkType::string, 11, "0123456789", 1, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"printedDate", KindDate, FlagNull, &column::UniqueStudentIdentifierBirthCertificate_printedDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"registrationDate", KindDate, FlagNull, &column::UniqueStudentIdentifierBirthCertificate_registrationDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"registrationNumber", KindString, FlagNull, &column::UniqueStudentIdentifierBirthCertificate_registrationNumber, nullptr, &framework::frameworkType::string, 10, "0123456789", 1, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"registrationState", KindChoice, 0, &column::UniqueStudentIdentifierBirthCertificate_registrationState, &State_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"registrationYear", KindYear, FlagNull, &column::UniqueStudentIdentifierBirthCertificate_registrationYear, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const KeyRow keys_UniqueStudentIdentifierBirthCertificate[] = {
    {},
};
const ColumnRow columns_UniqueStudentIdentifierContact[] = {
    {"countryOfBirth", KindClassification, 0, &column::UniqueStudentIdentifierContact_countryOfBirth, &Country_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"townOrCityOfBirth", KindString, 0, &column::UniqueStudentIdentifierContact_townOrCityOfBirth, nullptr, &framework::frameworkType::string, 50, "MELBOURNE", 6, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const KeyRow keys_UniqueStudentIdentifierContact[] = {
    {},
};
const ColumnRow columns_UniqueStudentIdentifierCreate[] = {
    {"documentType", KindChoice, 0, &column::UniqueStudentIdentifierCreate_documentType, &UniqueStudentIdentifierDocument_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Form of ID", "Form of ID", nullptr},
    {},
};
const KeyRow keys_UniqueStudentIdentifierCreate[] = {
    {},
};
const ColumnRow columns_UniqueStudentIdentifierDriversLicence[] = {
    {"number", KindString, 0, &column::UniqueStudentIdentifierDriversLicence_number, nullptr, &framework::frameworkType::string, 10, "0123456789", 1, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"state", KindChoice, 0, &column::UniqueStudentIdentifierDriversLicence_state, &State_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const KeyRow keys_UniqueStudentIdentifierDriversLicence[] = {
    {},
};
const ColumnRow columns_UniqueStudentIdentifierLocate[] = {
    {"email", KindBoolean, 0, &column::UniqueStudentIdentifierLocate_email, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"givenName", KindBoolean, 0, &column::UniqueStudentIdentifierLocate_givenName, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"middleNames", KindBoolean, 0, &column::UniqueStudentIdentifierLocate_middleNames, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"mobile", KindBoolean, 0, &column::UniqueStudentIdentifierLocate_mobile, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"townOrCityOfBirth", KindBoolean, 0, &column::UniqueStudentIdentifierLocate_townOrCityOfBirth, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const KeyRow keys_UniqueStudentIdentifierLocate[] = {
    {},
};
const ColumnRow columns_UniqueStudentIdentifierMedicare[] = {
    {"cardColour", KindChoice, 0, &column::UniqueStudentIdentifierMedicare_cardColour, &UniqueStudentIdentifierMedicareColour_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"cardNumber", KindString, 0, &column::UniqueStudentIdentifierMedicare_cardNumber, nullptr, &framework::frameworkType::string, 10, "AA0000000", 8, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"expiryDate", KindDate, 0, &column::UniqueStudentIdentifierMedicare_expiryDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"individualNumber", KindNumber, 0, &column::UniqueStudentIdentifierMedicare_individualNumber, nullptr, nullptr, 1, "9", 0, true, 1, 9, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"nameLine1", KindString, 0, &column::UniqueStudentIdentifierMedicare_nameLine1, nullptr, &framework::frameworkType::string, 27, "Shirley Fitzgerald", 1, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"nameLine2", KindString, FlagNull, &column::UniqueStudentIdentifierMedicare_nameLine2, nullptr, &framework::frameworkType::string, 25, "Shirley Fitzgerald", 1, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"nameLine3", KindString, FlagNull, &column::UniqueStudentIdentifierMedicare_nameLine3, nullptr, &framework::frameworkType::string, 23, "Shirley Fitzgerald", 1, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"nameLine4", KindString, FlagNull, &column::UniqueStudentIdentifierMedicare_nameLine4, nullptr, &framework::frameworkType::string, 21, "Shirley Fitzgerald", 1, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"nameOneLine", KindBoolean, 0, &column::UniqueStudentIdentifierMedicare_nameOneLine, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Yes, the name appears on one line", "No, the name appears on more than one line", "", nullptr, nullptr, nullptr, nullptr, "Name", "Name", nullptr},
    {},
};
const KeyRow keys_UniqueStudentIdentifierMedicare[] = {
    {},
};
const ColumnRow columns_UniqueStudentIdentifierPassport[] = {
    {"number", KindString, 0, &column::UniqueStudentIdentifierPassport_number, nullptr, &framework::frameworkType::string, 9, "AA0000000", 8, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const KeyRow keys_UniqueStudentIdentifierPassport[] = {
    {},
};
const ColumnRow columns_UniqueStudentIdentifierSettings[] = {
    {"keyStore", KindBinary, 0, &column::UniqueStudentIdentifierSettings_keyStore, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"requestGenerator", KindNumber, 0, &column::UniqueStudentIdentifierSettings_requestGenerator, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const KeyRow keys_UniqueStudentIdentifierSettings[] = {
    {},
};
const ColumnRow columns_UniqueStudentIdentifierVisa[] = {
    {"passportNumber", KindString, 0, &column::UniqueStudentIdentifierVisa_passportNumber, nullptr, &framework::frameworkType::string, 14, "0123456789", 1, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const KeyRow keys_UniqueStudentIdentifierVisa[] = {
    {},
};
const ColumnRow columns_UnitOfStudy[] = {
    {"eftsl", KindEFTSL, 0, &column::UnitOfStudy_eftsl, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Title.eftsl}", "{Title.eftsl}", "EFTSL"},
    {"fieldOfEducation", KindClassification, 0, &column::UnitOfStudy_fieldOfEducation, &FieldOfEducation6_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Field of Education", "Field of Education", nullptr},
    {"identifier", KindIdentifier, 0, &column::UnitOfStudy_identifier, nullptr, nullptr, 10, "SIRXOHS003", 6, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Code", "Code", nullptr},
    {"name", KindString, 0, &column::UnitOfStudy_name, nullptr, &framework::frameworkType::string, 100, "Provide a safe working environment", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"summary", KindContent, 0, &column::UnitOfStudy_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"tuitionFee", KindMoney, 0, &column::UnitOfStudy_tuitionFee, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Full Fee", nullptr},
    {"tuitionFeeSubsidised", KindMoney, 0, &column::UnitOfStudy_tuitionFeeSubsidised, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Subsidised", nullptr},
    {},
};
const char* const keyColumns_UnitOfStudy_identifier[] = {"identifier", nullptr};
const KeyRow keys_UnitOfStudy[] = {
    {"identifier", false, keyColumns_UnitOfStudy_identifier, &unique::UnitOfStudy_identifier},
    {},
};
const ColumnRow columns_UnitOfStudyEnrolment[] = {
    {"actualEndDate", KindDate, FlagNull, &column::UnitOfStudyEnrolment_actualEndDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"censusDate", KindDate, FlagNull, &column::UnitOfStudyEnrolment_censusDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Census", nullptr},
    {"enrolment", KindRefer, FlagImmutable, &column::UnitOfStudyEnrolment_enrolment, &table::Enrolment, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Enrolment}", "{Enrolment}", "Enrolment"},
    {"mark", KindChoice, FlagNull, &column::UnitOfStudyEnrolment_mark, &UnitOfStudyMark_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"proposedEndDate", KindDate, FlagNull, &column::UnitOfStudyEnrolment_proposedEndDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "End Date", nullptr},
    {"proposedStartDate", KindDate, FlagNull, &column::UnitOfStudyEnrolment_proposedStartDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Start Date", nullptr},
    {"status", KindChoice, 0, &column::UnitOfStudyEnrolment_status, &UnitOfStudyEnrolmentStatus_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"unitOfStudy", KindRefer, FlagImmutable, &column::UnitOfStudyEnrolment_unitOfStudy, &table::UnitOfStudy, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{UnitOfStudy}", "{UnitOfStudy}", "Unit Of Study"},
    {"unitOfStudyDate", KindDate, 0, &column::UnitOfStudyEnrolment_unitOfStudyDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_UnitOfStudyEnrolment_unitOfStudyDate[] = {"enrolment", "unitOfStudy", "unitOfStudyDate", nullptr};
const KeyRow keys_UnitOfStudyEnrolment[] = {
    {"unitOfStudyDate", false, keyColumns_UnitOfStudyEnrolment_unitOfStudyDate, &unique::UnitOfStudyEnrolment_unitOfStudyDate},
    {},
};
const ColumnRow columns_UnitOfStudyEvent[] = {
    {"censusDate", KindDate, FlagNull, &column::UnitOfStudyEvent_censusDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Census", nullptr},
    {"event", KindRefer, FlagImmutable, &column::UnitOfStudyEvent_event, &table::Event, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Event}", "{Event}", "Event"},
    {"in", KindAlias, 0, &column::UnitOfStudyEvent_in, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"mark", KindChoice, FlagNull, &column::UnitOfStudyEvent_mark, &UnitOfStudyMark_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"proposedEndDate", KindDate, FlagNull, &column::UnitOfStudyEvent_proposedEndDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Proposed End", nullptr},
    {"proposedStartDate", KindDate, FlagNull, &column::UnitOfStudyEvent_proposedStartDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Proposed Start", nullptr},
    {"unitOfStudy", KindAlias, 0, &column::UnitOfStudyEvent_unitOfStudy, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"unitOfStudyEnrolment", KindRefer, FlagImmutable, &column::UnitOfStudyEvent_unitOfStudyEnrolment, &table::UnitOfStudyEnrolment, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{UnitOfStudyEnrolment}", "{UnitOfStudyEnrolment}", "Unit Of Study Enrolment"},
    {},
};
const char* const keyColumns_UnitOfStudyEvent_unitOfStudyEnrolment[] = {"event", "unitOfStudyEnrolment", nullptr};
const KeyRow keys_UnitOfStudyEvent[] = {
    {"unitOfStudyEnrolment", false, keyColumns_UnitOfStudyEvent_unitOfStudyEnrolment, &unique::UnitOfStudyEvent_unitOfStudyEnrolment},
    {},
};
const ColumnRow columns_UnitOfStudyHasModule[] = {
    {"module", KindRefer, 0, &column::UnitOfStudyHasModule_module, &table::Module, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Module}", "{Module}", "Module"},
    {"unitOfStudy", KindRefer, FlagImmutable, &column::UnitOfStudyHasModule_unitOfStudy, &table::UnitOfStudy, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{UnitOfStudy}", "{UnitOfStudy}", "Unit Of Study"},
    {},
};
const char* const keyColumns_UnitOfStudyHasModule_has[] = {"unitOfStudy", "module", nullptr};
const KeyRow keys_UnitOfStudyHasModule[] = {
    {"has", false, keyColumns_UnitOfStudyHasModule_has, &unique::UnitOfStudyHasModule_has},
    {},
};
const ColumnRow columns_User[] = {
    {"login", KindString, 0, &column::User_login, nullptr, &framework::frameworkType::string, 40, "admin", 3, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"pass", KindString, FlagSecret, &column::User_pass, nullptr, &framework::frameworkType::string, 100, "$1$saltsalt$", 34, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "MD5 hash of password", "MD5 hash of password", nullptr},
    {"person", KindRefer, FlagImmutable, &column::User_person, &table::Person, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 4, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Person}", "{Person}", "Person"},
    {"role", KindRefer, 0, &column::User_role, &table::Role, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Role}", "{Role}", "Role"},
    {"summary", KindContent, 0, &column::User_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"type", KindChoice, 0, &column::User_type, &UserType_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_User_login[] = {"login", nullptr};
const char* const keyColumns_User_person[] = {"person", nullptr};
const KeyRow keys_User[] = {
    {"login", false, keyColumns_User_login, &unique::User_login},
    {"person", false, keyColumns_User_person, &unique::User_person},
    {},
};
const ColumnRow columns_VSRSettings[] = {
    {"dayDue", KindNumber, 0, &column::VSRSettings_dayDue, nullptr, nullptr, 2, "18", 0, true, 4, 18, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"pass", KindString, FlagSecret, &column::VSRSettings_pass, nullptr, &framework::frameworkType::string, 250, "placeholder", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"user", KindString, 0, &column::VSRSettings_user, nullptr, &framework::frameworkType::string, 30, "TESSAVERON\\sfitzgerald", 10, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const KeyRow keys_VSRSettings[] = {
    {},
};
const ColumnRow columns_VSRStudent[] = {
    {"student", KindRefer, 0, &column::VSRStudent_student, &table::Student, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Student}", "{Student}", "Student"},
    {"submission", KindRefer, 0, &column::VSRStudent_submission, &table::VSRSubmission, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_VSRStudent_student[] = {"submission", "student", nullptr};
const KeyRow keys_VSRStudent[] = {
    {"student", false, keyColumns_VSRStudent_student, &unique::VSRStudent_student},
    {},
};
const ColumnRow columns_VSRSubmission[] = {
    {"collected", KindTime, FlagNull, &column::VSRSubmission_collected, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"month", KindDate, 0, &column::VSRSubmission_month, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"started", KindTime, 0, &column::VSRSubmission_started, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"uploaded", KindTime, FlagNull, &column::VSRSubmission_uploaded, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_VSRSubmission_month[] = {"month", nullptr};
const KeyRow keys_VSRSubmission[] = {
    {"month", false, keyColumns_VSRSubmission_month, &unique::VSRSubmission_month},
    {},
};
const ColumnRow columns_VetFeeHelpCan[] = {
    {"event", KindRefer, FlagImmutable, &column::VetFeeHelpCan_event, &table::Event, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Event}", "{Event}", "Event"},
    {"in", KindRefer, 0, &column::VetFeeHelpCan_in, &table::VetFeeHelpIn, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_VetFeeHelpCan_event[] = {"event", nullptr};
const char* const keyColumns_VetFeeHelpCan_in[] = {"in", nullptr};
const KeyRow keys_VetFeeHelpCan[] = {
    {"event", false, keyColumns_VetFeeHelpCan_event, &unique::VetFeeHelpCan_event},
    {"in", false, keyColumns_VetFeeHelpCan_in, &unique::VetFeeHelpCan_in},
    {},
};
const ColumnRow columns_VetFeeHelpIn[] = {
    {"censusDate", KindDate, 0, &column::VetFeeHelpIn_censusDate, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Census", nullptr},
    {"debtTotal", KindMoney, 0, &column::VetFeeHelpIn_debtTotal, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"event", KindRefer, FlagImmutable, &column::VetFeeHelpIn_event, &table::Event, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Event}", "{Event}", "Event"},
    {"loanFeeAdded", KindBoolean, FlagMemory, &column::VetFeeHelpIn_loanFeeAdded, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, "Yes, not State subsidised", "No, State subsidised", "", nullptr, nullptr, nullptr, nullptr, "Loan Fee?", "Loan Fee?", "Loan Fee Added"},
    {"loanFeePercent", KindPercent, 0, &column::VetFeeHelpIn_loanFeePercent, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"loanFeeTotal", KindMoney, 0, &column::VetFeeHelpIn_loanFeeTotal, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"loanTotal", KindMoney, 0, &column::VetFeeHelpIn_loanTotal, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"tuitionFeeTotal", KindMoney, 0, &column::VetFeeHelpIn_tuitionFeeTotal, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"upfrontPaymentTotal", KindMoney, 0, &column::VetFeeHelpIn_upfrontPaymentTotal, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_VetFeeHelpIn_event[] = {"event", nullptr};
const KeyRow keys_VetFeeHelpIn[] = {
    {"event", false, keyColumns_VetFeeHelpIn_event, &unique::VetFeeHelpIn_event},
    {},
};
const ColumnRow columns_VetFeeHelpInUnitOfStudy[] = {
    {"creditTransfer", KindBoolean, 0, &column::VetFeeHelpInUnitOfStudy_creditTransfer, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "CT", nullptr},
    {"debt", KindMoney, 0, &column::VetFeeHelpInUnitOfStudy_debt, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"loan", KindMoney, 0, &column::VetFeeHelpInUnitOfStudy_loan, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"loanFee", KindMoney, 0, &column::VetFeeHelpInUnitOfStudy_loanFee, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"tuitionFee", KindMoney, 0, &column::VetFeeHelpInUnitOfStudy_tuitionFee, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"unitOfStudy", KindRefer, FlagImmutable, &column::VetFeeHelpInUnitOfStudy_unitOfStudy, &table::UnitOfStudyEvent, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"upfrontPayment", KindMoney, 0, &column::VetFeeHelpInUnitOfStudy_upfrontPayment, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Upfront", nullptr},
    {},
};
const char* const keyColumns_VetFeeHelpInUnitOfStudy_unitOfStudy[] = {"unitOfStudy", nullptr};
const KeyRow keys_VetFeeHelpInUnitOfStudy[] = {
    {"unitOfStudy", false, keyColumns_VetFeeHelpInUnitOfStudy_unitOfStudy, &unique::VetFeeHelpInUnitOfStudy_unitOfStudy},
    {},
};
const ColumnRow columns_VetFeeHelpUc[] = {
    {"date", KindDate, 0, &column::VetFeeHelpUc_date, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"previous", KindRefer, FlagNull, &column::VetFeeHelpUc_previous, &table::VetFeeHelpUc, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_VetFeeHelpUc_date[] = {"date", nullptr};
const char* const keyColumns_VetFeeHelpUc_previous[] = {"previous", nullptr};
const KeyRow keys_VetFeeHelpUc[] = {
    {"date", false, keyColumns_VetFeeHelpUc_date, &unique::VetFeeHelpUc_date},
    {"previous", true, keyColumns_VetFeeHelpUc_previous, &unique::VetFeeHelpUc_previous},
    {},
};
const ColumnRow columns_VetFeeHelpUcUnitOfStudy[] = {
    {"mark", KindChoice, FlagNull, &column::VetFeeHelpUcUnitOfStudy_mark, &UnitOfStudyMark_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"previous", KindRefer, FlagNull, &column::VetFeeHelpUcUnitOfStudy_previous, &table::VetFeeHelpUcUnitOfStudy, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"submission", KindRefer, FlagImmutable, &column::VetFeeHelpUcUnitOfStudy_submission, &table::VetFeeHelpUc, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"unitOfStudy", KindRefer, 0, &column::VetFeeHelpUcUnitOfStudy_unitOfStudy, &table::UnitOfStudyEnrolment, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_VetFeeHelpUcUnitOfStudy_previous[] = {"previous", nullptr};
const char* const keyColumns_VetFeeHelpUcUnitOfStudy_submission[] = {"submission", "unitOfStudy", nullptr};
const KeyRow keys_VetFeeHelpUcUnitOfStudy[] = {
    {"previous", true, keyColumns_VetFeeHelpUcUnitOfStudy_previous, &unique::VetFeeHelpUcUnitOfStudy_previous},
    {"submission", false, keyColumns_VetFeeHelpUcUnitOfStudy_submission, &unique::VetFeeHelpUcUnitOfStudy_submission},
    {},
};
const ColumnRow columns_VictorianStudentNumber[] = {
    {"allocated", KindTime, FlagNull, &column::VictorianStudentNumber_allocated, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"is", KindChoice, 0, &column::VictorianStudentNumber_is, &VictorianStudentNumberIs_, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"printed", KindTime, FlagNull, &column::VictorianStudentNumber_printed, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"student", KindRefer, FlagImmutable, &column::VictorianStudentNumber_student, &table::Student, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "{Student}", "{Student}", "Student"},
    {"summary", KindAlias, 0, &column::VictorianStudentNumber_summary, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"unique", KindNumber, 0, &column::VictorianStudentNumber_unique, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"vsn", KindString, 0, &column::VictorianStudentNumber_vsn, nullptr, &framework::frameworkType::VSN, 9, "000000000", 9, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "VSN", "VSN", nullptr},
    {},
};
const char* const keyColumns_VictorianStudentNumber_student[] = {"student", nullptr};
const char* const keyColumns_VictorianStudentNumber_vsn[] = {"vsn", "unique", nullptr};
const KeyRow keys_VictorianStudentNumber[] = {
    {"student", false, keyColumns_VictorianStudentNumber_student, &unique::VictorianStudentNumber_student},
    {"vsn", false, keyColumns_VictorianStudentNumber_vsn, &unique::VictorianStudentNumber_vsn},
    {},
};
const ColumnRow columns_Word[] = {
    {"word", KindString, 0, &column::Word_word, nullptr, &framework::frameworkType::string, 40, "Fitzgerald", 3, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {},
};
const char* const keyColumns_Word_word[] = {"word", nullptr};
const KeyRow keys_Word[] = {
    {"word", false, keyColumns_Word_word, &unique::Word_word},
    {},
};
const ColumnRow columns_XeroSettings[] = {
    {"customerKey", KindString, FlagSecret, &column::XeroSettings_customerKey, nullptr, &framework::frameworkType::string, 40, "012345678901234567890123456789", 30, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"customerSecret", KindString, FlagSecret, &column::XeroSettings_customerSecret, nullptr, &framework::frameworkType::string, 40, "012345678901234567890123456789", 30, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"enabled", KindBoolean, 0, &column::XeroSettings_enabled, nullptr, nullptr, 0, nullptr, 0, false, 0, 0, false, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Enabled?", "Enabled?", nullptr},
    {},
};
const KeyRow keys_XeroSettings[] = {
    {},
};

const TableRow tables[] = {
    {"AcademicTranscript", 0, nullptr, nullptr, nullptr, &table::AcademicTranscript, nullptr, columns_AcademicTranscript, keys_AcademicTranscript},
    {"AcademicTranscriptRule", TableModified, "{AcademicTranscript} Rule", nullptr, "Academic Transcript Rule", &table::AcademicTranscriptRule, nullptr, columns_AcademicTranscriptRule, keys_AcademicTranscriptRule},
    {"AdministrationPayment", 0, nullptr, nullptr, nullptr, &table::AdministrationPayment, nullptr, columns_AdministrationPayment, keys_AdministrationPayment},
    {"Agent", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::Agent, &archived::Agent, columns_Agent, keys_Agent},
    {"AgentGroup", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::AgentGroup, &archived::AgentGroup, columns_AgentGroup, keys_AgentGroup},
    {"ApprenticeshipCentre", TableModified | TableArchived, "AAC", nullptr, nullptr, &table::ApprenticeshipCentre, &archived::ApprenticeshipCentre, columns_ApprenticeshipCentre, keys_ApprenticeshipCentre},
    {"ArchiveBox", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::ArchiveBox, &archived::ArchiveBox, columns_ArchiveBox, keys_ArchiveBox},
    {"AssessmentMethod", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::AssessmentMethod, &archived::AssessmentMethod, columns_AssessmentMethod, keys_AssessmentMethod},
    {"Locadex", TableModified | TableSingleton, "Australian suburb and postcode data", nullptr, nullptr, &table::Locadex, nullptr, columns_Locadex, keys_Locadex},
    {"Avetmiss", 0, "AVETMISS Export", nullptr, nullptr, &table::Avetmiss, nullptr, columns_Avetmiss, keys_Avetmiss},
    {"AvetmissEnrolment", 0, "AVETMISS Export Enrolment", nullptr, nullptr, &table::AvetmissEnrolment, nullptr, columns_AvetmissEnrolment, keys_AvetmissEnrolment},
    {"AvetmissError", 0, "AVETMISS Export Error", nullptr, nullptr, &table::AvetmissError, nullptr, columns_AvetmissError, keys_AvetmissError},
    {"AvetmissFunding", 0, "AVETMISS Export Funding", nullptr, nullptr, &table::AvetmissFunding, nullptr, columns_AvetmissFunding, keys_AvetmissFunding},
    {"AvetmissSetup", TableMemory, "AVETMISS Export Setup", nullptr, nullptr, &table::AvetmissSetup, nullptr, columns_AvetmissSetup, keys_AvetmissSetup},
    {"Brand", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::Brand, &archived::Brand, columns_Brand, keys_Brand},
    {"BulkEvent", TableModified, nullptr, nullptr, nullptr, &table::BulkEvent, nullptr, columns_BulkEvent, keys_BulkEvent},
    {"BulkEventBulk", TableMemory, nullptr, nullptr, nullptr, &table::BulkEventBulk, nullptr, columns_BulkEventBulk, keys_BulkEventBulk},
    {"CHESSN", TableModified, nullptr, nullptr, nullptr, &table::CHESSN, nullptr, columns_CHESSN, keys_CHESSN},
    {"CancellationReason", TableModified, nullptr, nullptr, nullptr, &table::CancellationReason, nullptr, columns_CancellationReason, keys_CancellationReason},
    {"Certificate", 0, nullptr, nullptr, nullptr, &table::Certificate, nullptr, columns_Certificate, keys_Certificate},
    {"CertificateRule", TableModified, "{Certificate} Rule", nullptr, "Certificate Rule", &table::CertificateRule, nullptr, columns_CertificateRule, keys_CertificateRule},
    {"CommitMark", TableModified, nullptr, nullptr, nullptr, &table::CommitMark, nullptr, columns_CommitMark, keys_CommitMark},
    {"Contact", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::Contact, &archived::Contact, columns_Contact, keys_Contact},
    {"Course", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::Course, &archived::Course, columns_Course, keys_Course},
    {"CourseFolder", TableModified, "{Course} Folder", "Folder", "Course Folder", &table::CourseFolder, nullptr, columns_CourseFolder, keys_CourseFolder},
    {"CourseFolderHasModule", TableModified, nullptr, nullptr, nullptr, &table::CourseFolderHasModule, nullptr, columns_CourseFolderHasModule, keys_CourseFolderHasModule},
    {"CourseHasUnitOfStudy", TableModified, nullptr, nullptr, nullptr, &table::CourseHasUnitOfStudy, nullptr, columns_CourseHasUnitOfStudy, keys_CourseHasUnitOfStudy},
    {"CoursePricing", TableModified | TableArchived, "{Course} Pricing", "Pricing", "Course Pricing", &table::CoursePricing, &archived::CoursePricing, columns_CoursePricing, keys_CoursePricing},
    {"CoursePricingOtherFee", 0, "{CoursePricing} {OtherFee}", "{OtherFee}", "Course Pricing Other Fee", &table::CoursePricingOtherFee, nullptr, columns_CoursePricingOtherFee, keys_CoursePricingOtherFee},
    {"CourseStudyMode", TableModified, "Course {StudyMode}", "{StudyMode}", "Course Study Mode", &table::CourseStudyMode, nullptr, columns_CourseStudyMode, keys_CourseStudyMode},
    {"CourseSupersede", TableModified, nullptr, nullptr, nullptr, &table::CourseSupersede, nullptr, columns_CourseSupersede, keys_CourseSupersede},
    {"CourseTemplate", TableModified | TableArchived, "{Course} Template", "Template", "Course Template", &table::CourseTemplate, &archived::CourseTemplate, columns_CourseTemplate, keys_CourseTemplate},
    {"CourseTemplateBulk", TableMemory, nullptr, nullptr, nullptr, &table::CourseTemplateBulk, nullptr, columns_CourseTemplateBulk, keys_CourseTemplateBulk},
    {"CourseTemplateHasModule", TableModified, nullptr, nullptr, nullptr, &table::CourseTemplateHasModule, nullptr, columns_CourseTemplateHasModule, keys_CourseTemplateHasModule},
    {"CourseTemplateHasUnitOfStudy", TableModified, nullptr, nullptr, nullptr, &table::CourseTemplateHasUnitOfStudy, nullptr, columns_CourseTemplateHasUnitOfStudy, keys_CourseTemplateHasUnitOfStudy},
    {"DefaultEntryPermission", 0, nullptr, nullptr, nullptr, &table::DefaultEntryPermission, nullptr, columns_DefaultEntryPermission, keys_DefaultEntryPermission},
    {"DefaultEventPermission", 0, nullptr, nullptr, nullptr, &table::DefaultEventPermission, nullptr, columns_DefaultEventPermission, keys_DefaultEventPermission},
    {"DefaultFeaturePermission", 0, nullptr, nullptr, nullptr, &table::DefaultFeaturePermission, nullptr, columns_DefaultFeaturePermission, keys_DefaultFeaturePermission},
    {"DefaultReportPermission", 0, nullptr, nullptr, nullptr, &table::DefaultReportPermission, nullptr, columns_DefaultReportPermission, keys_DefaultReportPermission},
    {"DeliveryLocation", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::DeliveryLocation, &archived::DeliveryLocation, columns_DeliveryLocation, keys_DeliveryLocation},
    {"DeliveryLocationIsEmployer", TableModified, nullptr, nullptr, nullptr, &table::DeliveryLocationIsEmployer, nullptr, columns_DeliveryLocationIsEmployer, keys_DeliveryLocationIsEmployer},
    {"DeliveryMethod", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::DeliveryMethod, &archived::DeliveryMethod, columns_DeliveryMethod, keys_DeliveryMethod},
    {"EmailSettings", TableModified | TableMemory, nullptr, nullptr, nullptr, &table::EmailSettings, nullptr, columns_EmailSettings, keys_EmailSettings},
    {"Employee", 0, nullptr, nullptr, nullptr, &table::Employee, nullptr, columns_Employee, keys_Employee},
    {"Employer", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::Employer, &archived::Employer, columns_Employer, keys_Employer},
    {"EmployerEvent", TableModified, nullptr, nullptr, nullptr, &table::EmployerEvent, nullptr, columns_EmployerEvent, keys_EmployerEvent},
    {"EmployerGroup", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::EmployerGroup, &archived::EmployerGroup, columns_EmployerGroup, keys_EmployerGroup},
    {"Enrolment", TableModified, nullptr, nullptr, nullptr, &table::Enrolment, nullptr, columns_Enrolment, keys_Enrolment},
    {"EnrolmentSurvey", TableModified, nullptr, nullptr, nullptr, &table::EnrolmentSurvey, nullptr, columns_EnrolmentSurvey, keys_EnrolmentSurvey},
    {"EntryPermission", 0, nullptr, nullptr, nullptr, &table::EntryPermission, nullptr, columns_EntryPermission, keys_EntryPermission},
    {"Event", TableModified, nullptr, nullptr, nullptr, &table::Event, nullptr, columns_Event, keys_Event},
    {"EventPermission", 0, nullptr, nullptr, nullptr, &table::EventPermission, nullptr, columns_EventPermission, keys_EventPermission},
    {"EventReference", TableModified, nullptr, nullptr, nullptr, &table::EventReference, nullptr, columns_EventReference, keys_EventReference},
    {"EventReferenceBook", TableMemory, nullptr, nullptr, nullptr, &table::EventReferenceBook, nullptr, columns_EventReferenceBook, keys_EventReferenceBook},
    {"EventReferenceType", TableModified, nullptr, nullptr, nullptr, &table::EventReferenceType, nullptr, columns_EventReferenceType, keys_EventReferenceType},
    {"EventTask", TableModified, nullptr, nullptr, nullptr, &table::EventTask, nullptr, columns_EventTask, keys_EventTask},
    {"EventTemplate", TableModified, nullptr, nullptr, nullptr, &table::EventTemplate, nullptr, columns_EventTemplate, keys_EventTemplate},
    {"EventTemplateBuiltin", 0, nullptr, nullptr, nullptr, &table::EventTemplateBuiltin, nullptr, columns_EventTemplateBuiltin, keys_EventTemplateBuiltin},
    {"FeaturePermission", 0, nullptr, nullptr, nullptr, &table::FeaturePermission, nullptr, columns_FeaturePermission, keys_FeaturePermission},
    {"Funding", TableModified, nullptr, nullptr, nullptr, &table::Funding, nullptr, columns_Funding, keys_Funding},
    {"FundingType", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::FundingType, &archived::FundingType, columns_FundingType, keys_FundingType},
    {"FundingTypeRule", TableModified, nullptr, nullptr, nullptr, &table::FundingTypeRule, nullptr, columns_FundingTypeRule, keys_FundingTypeRule},
    {"HearAboutUs", TableModified, "How did you hear about us?", nullptr, nullptr, &table::HearAboutUs, nullptr, columns_HearAboutUs, keys_HearAboutUs},
    {"ImportOptions", TableMemory, nullptr, nullptr, nullptr, &table::ImportOptions, nullptr, columns_ImportOptions, keys_ImportOptions},
    {"ImportStandIn", TableModified, nullptr, nullptr, nullptr, &table::ImportStandIn, nullptr, columns_ImportStandIn, keys_ImportStandIn},
    {"Industry", TableModified, nullptr, nullptr, nullptr, &table::Industry, nullptr, columns_Industry, keys_Industry},
    {"Intake", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::Intake, &archived::Intake, columns_Intake, keys_Intake},
    {"IntakeGroup", TableModified | TableArchived, "{Intake} Group", nullptr, "Intake Group", &table::IntakeGroup, &archived::IntakeGroup, columns_IntakeGroup, keys_IntakeGroup},
    {"Invoice", 0, "{EventType.invoice}", nullptr, "Invoice", &table::Invoice, nullptr, columns_Invoice, keys_Invoice},
    {"InvoiceDue", TableModified, nullptr, nullptr, nullptr, &table::InvoiceDue, nullptr, columns_InvoiceDue, keys_InvoiceDue},
    {"InvoiceDueAt", TableModified, nullptr, nullptr, nullptr, &table::InvoiceDueAt, nullptr, columns_InvoiceDueAt, keys_InvoiceDueAt},
    {"InvoiceInstallment", TableModified, "{Invoice} Installment", "Installment", "Invoice Installment", &table::InvoiceInstallment, nullptr, columns_InvoiceInstallment, keys_InvoiceInstallment},
    {"InvoiceModule", 0, "{Invoice} {Module}", "{Module}", "Invoice Module", &table::InvoiceModule, nullptr, columns_InvoiceModule, keys_InvoiceModule},
    {"InvoiceNumber", 0, "{Invoice} Number", nullptr, "Invoice Number", &table::InvoiceNumber, nullptr, columns_InvoiceNumber, keys_InvoiceNumber},
    {"InvoiceOtherFee", 0, "{Invoice} {OtherFee}", "{OtherFee}", "Invoice Other Fee", &table::InvoiceOtherFee, nullptr, columns_InvoiceOtherFee, keys_InvoiceOtherFee},
    {"Letter", 0, nullptr, nullptr, nullptr, &table::Letter, nullptr, columns_Letter, keys_Letter},
    {"LetterRule", TableModified, "{Letter} Rule", nullptr, "Letter Rule", &table::LetterRule, nullptr, columns_LetterRule, keys_LetterRule},
    {"LetterType", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::LetterType, &archived::LetterType, columns_LetterType, keys_LetterType},
    {"Mark", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::Mark, &archived::Mark, columns_Mark, keys_Mark},
    {"Modified", TableModified | TableArchived | TableMemory, nullptr, nullptr, nullptr, &table::Modified, &archived::Modified, columns_Modified, keys_Modified},
    {"Module", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::Module, &archived::Module, columns_Module, keys_Module},
    {"ModuleEnrolment", TableModified, "{Module} Enrolment", nullptr, "Module Enrolment", &table::ModuleEnrolment, nullptr, columns_ModuleEnrolment, keys_ModuleEnrolment},
    {"ModuleEvent", TableModified, "{Module} Event", nullptr, "Module Event", &table::ModuleEvent, nullptr, columns_ModuleEvent, keys_ModuleEvent},
    {"ModuleEventBulk", TableMemory, "{ModuleEvent} Bulk", nullptr, "Module Event Bulk", &table::ModuleEventBulk, nullptr, columns_ModuleEventBulk, keys_ModuleEventBulk},
    {"ModuleRefresher", TableModified | TableArchived, "Refresher {Module}", nullptr, "Refresher Module", &table::ModuleRefresher, &archived::ModuleRefresher, columns_ModuleRefresher, keys_ModuleRefresher},
    {"ModuleRefresherInclude", TableModified, "Refresher {Module} Include", nullptr, "Refresher Module Include", &table::ModuleRefresherInclude, nullptr, columns_ModuleRefresherInclude, keys_ModuleRefresherInclude},
    {"ModuleSupersede", TableModified, nullptr, nullptr, nullptr, &table::ModuleSupersede, nullptr, columns_ModuleSupersede, keys_ModuleSupersede},
    {"ModuleVariation", TableModified, "{Module} Variation", nullptr, "Module Variation", &table::ModuleVariation, nullptr, columns_ModuleVariation, keys_ModuleVariation},
    {"OtherFee", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::OtherFee, &archived::OtherFee, columns_OtherFee, keys_OtherFee},
    {"Package", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::Package, &archived::Package, columns_Package, keys_Package},
    {"Password", TableMemory, nullptr, nullptr, nullptr, &table::Password, nullptr, columns_Password, keys_Password},
    {"PaymentMethod", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::PaymentMethod, &archived::PaymentMethod, columns_PaymentMethod, keys_PaymentMethod},
    {"Person", TableModified, nullptr, nullptr, nullptr, &table::Person, nullptr, columns_Person, keys_Person},
    {"PersonNames", TableModified, nullptr, nullptr, nullptr, &table::PersonNames, nullptr, columns_PersonNames, keys_PersonNames},
    {"Placement", TableModified, nullptr, nullptr, nullptr, &table::Placement, nullptr, columns_Placement, keys_Placement},
    {"PlacementHours", 0, nullptr, nullptr, nullptr, &table::PlacementHours, nullptr, columns_PlacementHours, keys_PlacementHours},
    {"Policy", TableMemory, nullptr, nullptr, nullptr, &table::Policy, nullptr, columns_Policy, keys_Policy},
    {"PreEnrolment", TableModified, "Pre-Enrolment", nullptr, "Pre Enrolment", &table::PreEnrolment, nullptr, columns_PreEnrolment, keys_PreEnrolment},
    {"PreEvent", TableModified, "{PreEnrolment} Event", nullptr, "Pre Event", &table::PreEvent, nullptr, columns_PreEvent, keys_PreEvent},
    {"PreEventTask", TableModified, nullptr, nullptr, nullptr, &table::PreEventTask, nullptr, columns_PreEventTask, keys_PreEventTask},
    {"PreFunding", TableModified, "{PreEnrolment} Funding", nullptr, "Pre Funding", &table::PreFunding, nullptr, columns_PreFunding, keys_PreFunding},
    {"PreTask", TableModified | TableArchived, "{PreEnrolment} Task", nullptr, "Pre Task", &table::PreTask, &archived::PreTask, columns_PreTask, keys_PreTask},
    {"Preference", 0, nullptr, nullptr, nullptr, &table::Preference, nullptr, columns_Preference, keys_Preference},
    {"PrepareReport", TableMemory, nullptr, nullptr, nullptr, &table::PrepareReport, nullptr, columns_PrepareReport, keys_PrepareReport},
    {"PrepareReportAsk", TableMemory, nullptr, nullptr, nullptr, &table::PrepareReportAsk, nullptr, columns_PrepareReportAsk, keys_PrepareReportAsk},
    {"Program", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::Program, &archived::Program, columns_Program, keys_Program},
    {"QueenslandEmploymentSurvey", 0, nullptr, nullptr, nullptr, &table::QueenslandEmploymentSurvey, nullptr, columns_QueenslandEmploymentSurvey, keys_QueenslandEmploymentSurvey},
    {"ReceiptNumber", 0, nullptr, nullptr, nullptr, &table::ReceiptNumber, nullptr, columns_ReceiptNumber, keys_ReceiptNumber},
    {"ReceivePayment", 0, "{EventType.receivePayment}", nullptr, "Receive Payment", &table::ReceivePayment, nullptr, columns_ReceivePayment, keys_ReceivePayment},
    {"ReceivePaymentInstallment", TableModified, "{ReceivePayment} Installment", "Installment", "Receive Payment Installment", &table::ReceivePaymentInstallment, nullptr, columns_ReceivePaymentInstallment, keys_ReceivePaymentInstallment},
    {"RefresherLetter", 0, nullptr, nullptr, nullptr, &table::RefresherLetter, nullptr, columns_RefresherLetter, keys_RefresherLetter},
    {"RefresherLetterSettings", TableMemory, nullptr, nullptr, nullptr, &table::RefresherLetterSettings, nullptr, columns_RefresherLetterSettings, keys_RefresherLetterSettings},
    {"RefresherLetterSuggestion", 0, nullptr, nullptr, nullptr, &table::RefresherLetterSuggestion, nullptr, columns_RefresherLetterSuggestion, keys_RefresherLetterSuggestion},
    {"Report", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::Report, &archived::Report, columns_Report, keys_Report},
    {"ReportAsk", 0, nullptr, nullptr, nullptr, &table::ReportAsk, nullptr, columns_ReportAsk, keys_ReportAsk},
    {"ReportBuiltin", 0, nullptr, nullptr, nullptr, &table::ReportBuiltin, nullptr, columns_ReportBuiltin, keys_ReportBuiltin},
    {"ReportPermission", 0, nullptr, nullptr, nullptr, &table::ReportPermission, nullptr, columns_ReportPermission, keys_ReportPermission},
    {"ReportTo", TableModified, nullptr, nullptr, nullptr, &table::ReportTo, nullptr, columns_ReportTo, keys_ReportTo},
    {"ReportVersion", 0, nullptr, nullptr, nullptr, &table::ReportVersion, nullptr, columns_ReportVersion, keys_ReportVersion},
    {"Role", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::Role, &archived::Role, columns_Role, keys_Role},
    {"RoleBuiltin", 0, nullptr, nullptr, nullptr, &table::RoleBuiltin, nullptr, columns_RoleBuiltin, keys_RoleBuiltin},
    {"RoleInherit", 0, "Inherited Role", nullptr, nullptr, &table::RoleInherit, nullptr, columns_RoleInherit, keys_RoleInherit},
    {"SMSSettings", TableModified | TableMemory, nullptr, nullptr, nullptr, &table::SMSSettings, nullptr, columns_SMSSettings, keys_SMSSettings},
    {"School", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::School, &archived::School, columns_School, keys_School},
    {"Search", TableMemory, nullptr, nullptr, nullptr, &table::Search, nullptr, columns_Search, keys_Search},
    {"Sent", 0, nullptr, nullptr, nullptr, &table::Sent, nullptr, columns_Sent, keys_Sent},
    {"Session", TableModified, nullptr, nullptr, nullptr, &table::Session, nullptr, columns_Session, keys_Session},
    {"Setting", TableSecret, "System Setting", nullptr, nullptr, &table::Setting, nullptr, columns_Setting, keys_Setting},
    {"StatementOfAttainment", 0, "Statement of Attainment", nullptr, nullptr, &table::StatementOfAttainment, nullptr, columns_StatementOfAttainment, keys_StatementOfAttainment},
    {"StatementOfAttainmentRule", TableModified, "{StatementOfAttainment} Rule", nullptr, "Statement Of Attainment Rule", &table::StatementOfAttainmentRule, nullptr, columns_StatementOfAttainmentRule, keys_StatementOfAttainmentRule},
    {"StatementOfAttendance", 0, "Statement of Attendance", nullptr, nullptr, &table::StatementOfAttendance, nullptr, columns_StatementOfAttendance, keys_StatementOfAttendance},
    {"StatementOfAttendanceRule", TableModified, "{StatementOfAttendance} Rule", nullptr, "Statement Of Attendance Rule", &table::StatementOfAttendanceRule, nullptr, columns_StatementOfAttendanceRule, keys_StatementOfAttendanceRule},
    {"StatementOfFees", 0, "{EventType.statementOfFees}", nullptr, "Statement Of Fees", &table::StatementOfFees, nullptr, columns_StatementOfFees, keys_StatementOfFees},
    {"StatementOfFeesDue", TableModified, nullptr, nullptr, nullptr, &table::StatementOfFeesDue, nullptr, columns_StatementOfFeesDue, keys_StatementOfFeesDue},
    {"StatementOfFeesDueAt", TableModified, nullptr, nullptr, nullptr, &table::StatementOfFeesDueAt, nullptr, columns_StatementOfFeesDueAt, keys_StatementOfFeesDueAt},
    {"StatementOfFeesModule", 0, "{StatementOfFees} {Module}", "{Module}", "Statement Of Fees Module", &table::StatementOfFeesModule, nullptr, columns_StatementOfFeesModule, keys_StatementOfFeesModule},
    {"StatementOfFeesOtherFee", 0, "{StatementOfFees} {OtherFee}", "{OtherFee}", "Statement Of Fees Other Fee", &table::StatementOfFeesOtherFee, nullptr, columns_StatementOfFeesOtherFee, keys_StatementOfFeesOtherFee},
    {"StatementOfParticipation", 0, "Statement of Participation", nullptr, nullptr, &table::StatementOfParticipation, nullptr, columns_StatementOfParticipation, keys_StatementOfParticipation},
    {"StatementOfParticipationRule", TableModified, "{StatementOfParticipation} Rule", nullptr, "Statement Of Participation Rule", &table::StatementOfParticipationRule, nullptr, columns_StatementOfParticipationRule, keys_StatementOfParticipationRule},
    {"Student", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::Student, &archived::Student, columns_Student, keys_Student},
    {"StudentAvetmiss", TableModified, "{Student} AVETMISS", nullptr, "Student Avetmiss", &table::StudentAvetmiss, nullptr, columns_StudentAvetmiss, keys_StudentAvetmiss},
    {"StudentDisability", TableModified, "Disability", nullptr, nullptr, &table::StudentDisability, nullptr, columns_StudentDisability, keys_StudentDisability},
    {"StudentIdentifierTrigrams", 0, nullptr, nullptr, nullptr, &table::StudentIdentifierTrigrams, nullptr, columns_StudentIdentifierTrigrams, keys_StudentIdentifierTrigrams},
    {"StudentPriorEducation", TableModified, "Prior Education", nullptr, nullptr, &table::StudentPriorEducation, nullptr, columns_StudentPriorEducation, keys_StudentPriorEducation},
    {"StudyMode", TableModified, nullptr, nullptr, nullptr, &table::StudyMode, nullptr, columns_StudyMode, keys_StudyMode},
    {"Subcontractor", TableModified, nullptr, nullptr, nullptr, &table::Subcontractor, nullptr, columns_Subcontractor, keys_Subcontractor},
    {"Task", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::Task, &archived::Task, columns_Task, keys_Task},
    {"TaxFileNumber", TableModified, "TFN", nullptr, nullptr, &table::TaxFileNumber, nullptr, columns_TaxFileNumber, keys_TaxFileNumber},
    {"Title", TableMemory, nullptr, nullptr, nullptr, &table::Title, nullptr, columns_Title, keys_Title},
    {"Trainer", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::Trainer, &archived::Trainer, columns_Trainer, keys_Trainer},
    {"TrainingOrganisation", TableModified | TableSingleton, "RTO", nullptr, nullptr, &table::TrainingOrganisation, nullptr, columns_TrainingOrganisation, keys_TrainingOrganisation},
    {"TrainingPlan", TableModified | TableMemory, nullptr, nullptr, nullptr, &table::TrainingPlan, nullptr, columns_TrainingPlan, keys_TrainingPlan},
    {"TrainingPlanMethod", TableModified | TableMemory, "Delivery and Assessment Method", nullptr, nullptr, &table::TrainingPlanMethod, nullptr, columns_TrainingPlanMethod, keys_TrainingPlanMethod},
    {"UniqueStudentIdentifier", TableModified, "USI", nullptr, nullptr, &table::UniqueStudentIdentifier, nullptr, columns_UniqueStudentIdentifier, keys_UniqueStudentIdentifier},
    {"UniqueStudentIdentifierBirthCertificate", TableModified | TableMemory, nullptr, nullptr, nullptr, &table::UniqueStudentIdentifierBirthCertificate, nullptr, columns_UniqueStudentIdentifierBirthCertificate, keys_UniqueStudentIdentifierBirthCertificate},
    {"UniqueStudentIdentifierContact", TableModified | TableMemory, nullptr, nullptr, nullptr, &table::UniqueStudentIdentifierContact, nullptr, columns_UniqueStudentIdentifierContact, keys_UniqueStudentIdentifierContact},
    {"UniqueStudentIdentifierCreate", TableModified | TableMemory, nullptr, nullptr, nullptr, &table::UniqueStudentIdentifierCreate, nullptr, columns_UniqueStudentIdentifierCreate, keys_UniqueStudentIdentifierCreate},
    {"UniqueStudentIdentifierDriversLicence", TableModified | TableMemory, nullptr, nullptr, nullptr, &table::UniqueStudentIdentifierDriversLicence, nullptr, columns_UniqueStudentIdentifierDriversLicence, keys_UniqueStudentIdentifierDriversLicence},
    {"UniqueStudentIdentifierLocate", TableModified | TableMemory, nullptr, nullptr, nullptr, &table::UniqueStudentIdentifierLocate, nullptr, columns_UniqueStudentIdentifierLocate, keys_UniqueStudentIdentifierLocate},
    {"UniqueStudentIdentifierMedicare", TableModified | TableMemory, nullptr, nullptr, nullptr, &table::UniqueStudentIdentifierMedicare, nullptr, columns_UniqueStudentIdentifierMedicare, keys_UniqueStudentIdentifierMedicare},
    {"UniqueStudentIdentifierPassport", TableModified | TableMemory, nullptr, nullptr, nullptr, &table::UniqueStudentIdentifierPassport, nullptr, columns_UniqueStudentIdentifierPassport, keys_UniqueStudentIdentifierPassport},
    {"UniqueStudentIdentifierSettings", TableModified | TableSingleton | TableSecret, "{UniqueStudentIdentifier} Settings", nullptr, "USI Settings", &table::UniqueStudentIdentifierSettings, nullptr, columns_UniqueStudentIdentifierSettings, keys_UniqueStudentIdentifierSettings},
    {"UniqueStudentIdentifierVisa", TableModified | TableMemory, nullptr, nullptr, nullptr, &table::UniqueStudentIdentifierVisa, nullptr, columns_UniqueStudentIdentifierVisa, keys_UniqueStudentIdentifierVisa},
    {"UnitOfStudy", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::UnitOfStudy, &archived::UnitOfStudy, columns_UnitOfStudy, keys_UnitOfStudy},
    {"UnitOfStudyEnrolment", TableModified, "{UnitOfStudy} Enrolment", nullptr, "Unit Of Study Enrolment", &table::UnitOfStudyEnrolment, nullptr, columns_UnitOfStudyEnrolment, keys_UnitOfStudyEnrolment},
    {"UnitOfStudyEvent", TableModified, "{UnitOfStudy} Event", nullptr, "Unit Of Study Event", &table::UnitOfStudyEvent, nullptr, columns_UnitOfStudyEvent, keys_UnitOfStudyEvent},
    {"UnitOfStudyHasModule", TableModified, nullptr, nullptr, nullptr, &table::UnitOfStudyHasModule, nullptr, columns_UnitOfStudyHasModule, keys_UnitOfStudyHasModule},
    {"User", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::User, &archived::User, columns_User, keys_User},
    {"VSRSettings", TableModified | TableSingleton, nullptr, nullptr, nullptr, &table::VSRSettings, nullptr, columns_VSRSettings, keys_VSRSettings},
    {"VSRStudent", TableModified, nullptr, nullptr, nullptr, &table::VSRStudent, nullptr, columns_VSRStudent, keys_VSRStudent},
    {"VSRSubmission", TableModified, nullptr, nullptr, nullptr, &table::VSRSubmission, nullptr, columns_VSRSubmission, keys_VSRSubmission},
    {"VetFeeHelpCan", 0, "Commonwealth Assistance Notice", nullptr, nullptr, &table::VetFeeHelpCan, nullptr, columns_VetFeeHelpCan, keys_VetFeeHelpCan},
    {"VetFeeHelpIn", 0, "Invoice Notice", nullptr, nullptr, &table::VetFeeHelpIn, nullptr, columns_VetFeeHelpIn, keys_VetFeeHelpIn},
    {"VetFeeHelpInUnitOfStudy", 0, "{VetFeeHelpIn} {UnitOfStudy}", "{UnitOfStudy}", "Invoice Notice Unit Of Study", &table::VetFeeHelpInUnitOfStudy, nullptr, columns_VetFeeHelpInUnitOfStudy, keys_VetFeeHelpInUnitOfStudy},
    {"VetFeeHelpUc", TableModified, "{Title.vetFeeHelpUc} Submission", "Submission", "Unit Of Study Completion Submission", &table::VetFeeHelpUc, nullptr, columns_VetFeeHelpUc, keys_VetFeeHelpUc},
    {"VetFeeHelpUcUnitOfStudy", TableModified, "{Title.vetFeeHelpUc} {UnitOfStudy}", "{UnitOfStudy}", "Unit Of Study Completion Unit Of Study", &table::VetFeeHelpUcUnitOfStudy, nullptr, columns_VetFeeHelpUcUnitOfStudy, keys_VetFeeHelpUcUnitOfStudy},
    {"VictorianStudentNumber", TableModified, "VSN", nullptr, nullptr, &table::VictorianStudentNumber, nullptr, columns_VictorianStudentNumber, keys_VictorianStudentNumber},
    {"Word", TableModified, nullptr, nullptr, nullptr, &table::Word, nullptr, columns_Word, keys_Word},
    {"XeroSettings", TableModified | TableMemory, nullptr, nullptr, nullptr, &table::XeroSettings, nullptr, columns_XeroSettings, keys_XeroSettings},
    {},
};

const char* const indexColumns_Course_identifier[] = {"identifier", nullptr};
const char* const indexColumns_DeliveryLocation_identifier[] = {"identifier", nullptr};
const char* const indexColumns_Enrolment_family[] = {"student", "reportTo", "course", "enrolmentDate", "recommence", "defaultFunding", nullptr};
const char* const indexColumns_Event_enrolmentTypeDate[] = {"enrolment", "type", "date", nullptr};
const char* const indexColumns_Event_date[] = {"date", nullptr};
const char* const indexColumns_Module_identifier[] = {"identifier", nullptr};
const char* const indexColumns_ModuleEnrolment_fundingHours[] = {"funding", "enrolment", "status", "actualStartDate", "actualEndDate", "scheduledHours", "attendedHours", nullptr};
const char* const indexColumns_ModuleEnrolment_statusEnrolment[] = {"status", "enrolment", "actualEndDate", nullptr};
const char* const indexColumns_ModuleEvent_moduleEnrolmentEvent[] = {"moduleEnrolment", "event", nullptr};
const char* const indexColumns_Package_identifier[] = {"identifier", nullptr};
const char* const indexColumns_PersonNames_head[] = {"head", "surname", "givenName", "middleNames", "person", nullptr};
const char* const indexColumns_PersonNames_wordNames[] = {"word", "surname", "givenName", "middleNames", "person", nullptr};
const char* const indexColumns_ReceivePaymentInstallment_invoiceAmount[] = {"invoice", "amount", nullptr};
const char* const indexColumns_StudentIdentifierTrigrams_trigram[] = {"trigram", "student", nullptr};
const char* const indexColumns_StudentIdentifierTrigrams_student[] = {"student", nullptr};
const IndexRow indexes[] = {
    {&table::Course, "identifier", indexColumns_Course_identifier},
    {&table::DeliveryLocation, "identifier", indexColumns_DeliveryLocation_identifier},
    {&table::Enrolment, "family", indexColumns_Enrolment_family},
    {&table::Event, "enrolmentTypeDate", indexColumns_Event_enrolmentTypeDate},
    {&table::Event, "date", indexColumns_Event_date},
    {&table::Module, "identifier", indexColumns_Module_identifier},
    {&table::ModuleEnrolment, "fundingHours", indexColumns_ModuleEnrolment_fundingHours},
    {&table::ModuleEnrolment, "statusEnrolment", indexColumns_ModuleEnrolment_statusEnrolment},
    {&table::ModuleEvent, "moduleEnrolmentEvent", indexColumns_ModuleEvent_moduleEnrolmentEvent},
    {&table::Package, "identifier", indexColumns_Package_identifier},
    {&table::PersonNames, "head", indexColumns_PersonNames_head},
    {&table::PersonNames, "wordNames", indexColumns_PersonNames_wordNames},
    {&table::ReceivePaymentInstallment, "invoiceAmount", indexColumns_ReceivePaymentInstallment_invoiceAmount},
    {&table::StudentIdentifierTrigrams, "trigram", indexColumns_StudentIdentifierTrigrams_trigram},
    {&table::StudentIdentifierTrigrams, "student", indexColumns_StudentIdentifierTrigrams_student},
    {},
};

const AliasedTableRow aliasedTables[] = {
    {"RefresherModule", &table::ModuleRefresher, "Module Refresher"},
    {},
};

const StepRow alias_Agent_summary[] = {
    {&table::Agent, "name", false},
    {},
};
const StepRow alias_AgentGroup_summary[] = {
    {&table::AgentGroup, "name", false},
    {},
};
const StepRow alias_ApprenticeshipCentre_summary[] = {
    {&table::ApprenticeshipCentre, "name", false},
    {},
};
const StepRow alias_AssessmentMethod_summary[] = {
    {&table::AssessmentMethod, "name", false},
    {},
};
const StepRow alias_Brand_summary[] = {
    {&table::Brand, "name", false},
    {},
};
const StepRow alias_CHESSN_summary[] = {
    {&table::CHESSN, "chessn", false},
    {},
};
const StepRow alias_CancellationReason_summary[] = {
    {&table::CancellationReason, "name", false},
    {},
};
const StepRow alias_Contact_summary[] = {
    {&table::Contact, "person", false},
    {&table::Person, "name", false},
    {},
};
const StepRow alias_CourseFolder_summary[] = {
    {&table::CourseFolder, "name", false},
    {},
};
const StepRow alias_CoursePricing_summary[] = {
    {&table::CoursePricing, "name", false},
    {},
};
const StepRow alias_CourseStudyMode_name[] = {
    {&table::CourseStudyMode, "studyMode", false},
    {&table::StudyMode, "name", false},
    {},
};
const StepRow alias_CourseStudyMode_summary[] = {
    {&table::CourseStudyMode, "name", false},
    {},
};
const StepRow alias_CourseTemplate_summary[] = {
    {&table::CourseTemplate, "name", false},
    {},
};
const StepRow alias_DeliveryMethod_summary[] = {
    {&table::DeliveryMethod, "name", false},
    {},
};
const StepRow alias_Employer_summary[] = {
    {&table::Employer, "name", false},
    {},
};
const StepRow alias_EmployerGroup_summary[] = {
    {&table::EmployerGroup, "name", false},
    {},
};
const StepRow alias_Enrolment_date[] = {
    {&table::Enrolment, "enrolmentDate", false},
    {},
};
const StepRow alias_Event_attendanceNumber[] = {
    {&table::StatementOfAttendance, "event", true},
    {&table::StatementOfAttendance, "number", false},
    {},
};
const StepRow alias_Event_can[] = {
    {&table::VetFeeHelpCan, "event", true},
    {&table::VetFeeHelpCan, "in", false},
    {},
};
const StepRow alias_Event_certificateNumber[] = {
    {&table::Certificate, "event", true},
    {&table::Certificate, "number", false},
    {},
};
const StepRow alias_Event_course[] = {
    {&table::Event, "enrolment", false},
    {&table::Enrolment, "course", false},
    {},
};
const StepRow alias_Event_in[] = {
    {&table::VetFeeHelpIn, "event", true},
    {},
};
const StepRow alias_Event_invoice[] = {
    {&table::Invoice, "event", true},
    {},
};
const StepRow alias_Event_participationNumber[] = {
    {&table::StatementOfParticipation, "event", true},
    {&table::StatementOfParticipation, "number", false},
    {},
};
const StepRow alias_Event_receivePayment[] = {
    {&table::ReceivePayment, "event", true},
    {},
};
const StepRow alias_Event_sent[] = {
    {&table::Sent, "event", true},
    {&table::Sent, "sent", false},
    {},
};
const StepRow alias_Event_statementNumber[] = {
    {&table::StatementOfAttainment, "event", true},
    {&table::StatementOfAttainment, "number", false},
    {},
};
const StepRow alias_Event_statementOfFees[] = {
    {&table::StatementOfFees, "event", true},
    {},
};
const StepRow alias_Event_student[] = {
    {&table::Event, "enrolment", false},
    {&table::Enrolment, "student", false},
    {},
};
const StepRow alias_Event_transcriptNumber[] = {
    {&table::AcademicTranscript, "event", true},
    {&table::AcademicTranscript, "number", false},
    {},
};
const StepRow alias_EventReferenceType_summary[] = {
    {&table::EventReferenceType, "name", false},
    {},
};
const StepRow alias_Funding_summary[] = {
    {&table::Funding, "type", false},
    {},
};
const StepRow alias_FundingType_summary[] = {
    {&table::FundingType, "name", false},
    {},
};
const StepRow alias_HearAboutUs_summary[] = {
    {&table::HearAboutUs, "name", false},
    {},
};
const StepRow alias_Industry_summary[] = {
    {&table::Industry, "name", false},
    {},
};
const StepRow alias_Invoice_number[] = {
    {&table::InvoiceNumber, "invoice", true},
    {&table::InvoiceNumber, "number", false},
    {},
};
const StepRow alias_LetterType_summary[] = {
    {&table::LetterType, "name", false},
    {},
};
const StepRow alias_Mark_summary[] = {
    {&table::Mark, "name", false},
    {},
};
const StepRow alias_Module_refreshCount[] = {
    {&table::ModuleRefresher, "module", true},
    {&table::ModuleRefresher, "refreshCount", false},
    {},
};
const StepRow alias_Module_refreshType[] = {
    {&table::ModuleRefresher, "module", true},
    {&table::ModuleRefresher, "refreshType", false},
    {},
};
const StepRow alias_ModuleEvent_folder[] = {
    {&table::ModuleEvent, "moduleEnrolment", false},
    {&table::ModuleEnrolment, "folder", false},
    {},
};
const StepRow alias_ModuleEvent_invoiceModule[] = {
    {&table::InvoiceModule, "module", true},
    {},
};
const StepRow alias_ModuleEvent_module[] = {
    {&table::ModuleEvent, "moduleEnrolment", false},
    {&table::ModuleEnrolment, "module", false},
    {},
};
const StepRow alias_ModuleEvent_statementOfFeesModule[] = {
    {&table::StatementOfFeesModule, "module", true},
    {},
};
const StepRow alias_ModuleRefresher_identifier[] = {
    {&table::ModuleRefresher, "module", false},
    {&table::Module, "identifier", false},
    {},
};
const StepRow alias_ModuleRefresher_name[] = {
    {&table::ModuleRefresher, "module", false},
    {&table::Module, "name", false},
    {},
};
const StepRow alias_ModuleRefresher_summary[] = {
    {&table::ModuleRefresher, "module", false},
    {&table::Module, "summary", false},
    {},
};
const StepRow alias_OtherFee_summary[] = {
    {&table::OtherFee, "name", false},
    {},
};
const StepRow alias_PaymentMethod_summary[] = {
    {&table::PaymentMethod, "name", false},
    {},
};
const StepRow alias_Person_dateOfBirth[] = {
    {&table::Person, "dob", false},
    {},
};
const StepRow alias_Person_summary[] = {
    {&table::Person, "name", false},
    {},
};
const StepRow alias_PreEvent_course[] = {
    {&table::PreEvent, "enrolment", false},
    {&table::PreEnrolment, "course", false},
    {},
};
const StepRow alias_PreEvent_student[] = {
    {&table::PreEvent, "enrolment", false},
    {&table::PreEnrolment, "student", false},
    {},
};
const StepRow alias_PreFunding_summary[] = {
    {&table::PreFunding, "type", false},
    {},
};
const StepRow alias_PreTask_summary[] = {
    {&table::PreTask, "name", false},
    {},
};
const StepRow alias_Program_summary[] = {
    {&table::Program, "name", false},
    {},
};
const StepRow alias_ReceivePayment_receiptNumber[] = {
    {&table::ReceiptNumber, "receivePayment", true},
    {&table::ReceiptNumber, "number", false},
    {},
};
const StepRow alias_Role_summary[] = {
    {&table::Role, "name", false},
    {},
};
const StepRow alias_School_summary[] = {
    {&table::School, "name", false},
    {},
};
const StepRow alias_Student_avetmiss[] = {
    {&table::StudentAvetmiss, "student", true},
    {},
};
const StepRow alias_Student_chessn[] = {
    {&table::CHESSN, "student", true},
    {&table::CHESSN, "chessn", false},
    {},
};
const StepRow alias_Student_tfn[] = {
    {&table::TaxFileNumber, "student", true},
    {&table::TaxFileNumber, "tfn", false},
    {},
};
const StepRow alias_Student_uniqueStudentIdentifier[] = {
    {&table::UniqueStudentIdentifier, "student", true},
    {&table::UniqueStudentIdentifier, "usi", false},
    {},
};
const StepRow alias_Student_usi[] = {
    {&table::UniqueStudentIdentifier, "student", true},
    {&table::UniqueStudentIdentifier, "usi", false},
    {},
};
const StepRow alias_Student_victorianStudentNumber[] = {
    {&table::VictorianStudentNumber, "student", true},
    {&table::VictorianStudentNumber, "vsn", false},
    {},
};
const StepRow alias_Student_vsn[] = {
    {&table::VictorianStudentNumber, "student", true},
    {&table::VictorianStudentNumber, "vsn", false},
    {},
};
const StepRow alias_StudentDisability_summary[] = {
    {&table::StudentDisability, "disability", false},
    {},
};
const StepRow alias_StudentPriorEducation_summary[] = {
    {&table::StudentPriorEducation, "priorEducation", false},
    {},
};
const StepRow alias_StudyMode_summary[] = {
    {&table::StudyMode, "name", false},
    {},
};
const StepRow alias_Task_summary[] = {
    {&table::Task, "name", false},
    {},
};
const StepRow alias_TaxFileNumber_summary[] = {
    {&table::TaxFileNumber, "tfn", false},
    {},
};
const StepRow alias_Trainer_summary[] = {
    {&table::Trainer, "person", false},
    {&table::Person, "name", false},
    {},
};
const StepRow alias_UniqueStudentIdentifier_summary[] = {
    {&table::UniqueStudentIdentifier, "usi", false},
    {},
};
const StepRow alias_UniqueStudentIdentifier_verifiedDateOfBirth[] = {
    {&table::UniqueStudentIdentifier, "verifiedDob", false},
    {},
};
const StepRow alias_UnitOfStudyEvent_in[] = {
    {&table::VetFeeHelpInUnitOfStudy, "unitOfStudy", true},
    {},
};
const StepRow alias_UnitOfStudyEvent_unitOfStudy[] = {
    {&table::UnitOfStudyEvent, "unitOfStudyEnrolment", false},
    {&table::UnitOfStudyEnrolment, "unitOfStudy", false},
    {},
};
const StepRow alias_VictorianStudentNumber_summary[] = {
    {&table::VictorianStudentNumber, "vsn", false},
    {},
};
const StepRow state_Enrolment_defaultConcessionType[] = {
    {&table::Enrolment, "reportTo", false},
    {&table::ReportTo, "state", false},
    {},
};
const StepRow state_Enrolment_eligibilityExemption[] = {
    {&table::Enrolment, "reportTo", false},
    {&table::ReportTo, "state", false},
    {},
};
const StepRow state_Enrolment_enrolmentCategory[] = {
    {&table::Enrolment, "reportTo", false},
    {&table::ReportTo, "state", false},
    {},
};
const StepRow state_Enrolment_trainingPlanDeveloped[] = {
    {&table::Enrolment, "reportTo", false},
    {&table::ReportTo, "state", false},
    {},
};
const StepRow state_Enrolment_trainingType[] = {
    {&table::Enrolment, "reportTo", false},
    {&table::ReportTo, "state", false},
    {},
};
const StepRow state_FundingType_code[] = {
    {&table::FundingType, "reportTo", false},
    {&table::ReportTo, "state", false},
    {},
};
const StepRow national_FundingType_codeNational[] = {
    {&table::FundingType, "code", false},
    {},
};
const StepRow state_FundingTypeRule_code[] = {
    {&table::FundingTypeRule, "fundingType", false},
    {&table::FundingType, "reportTo", false},
    {&table::ReportTo, "state", false},
    {},
};
const StepRow national_FundingTypeRule_codeNational[] = {
    {&table::FundingTypeRule, "code", false},
    {},
};
const StepRow state_ModuleEnrolment_concessionType[] = {
    {&table::ModuleEnrolment, "enrolment", false},
    {&table::Enrolment, "reportTo", false},
    {&table::ReportTo, "state", false},
    {},
};
const StepRow base_AcademicTranscript_number[] = {
    {&table::AcademicTranscript, "event", false},
    {&table::Event, "enrolment", false},
    {&table::Enrolment, "student", false},
    {&table::Student, "identifier", false},
    {},
};
const StepRow base_Certificate_number[] = {
    {&table::Certificate, "event", false},
    {&table::Event, "enrolment", false},
    {&table::Enrolment, "student", false},
    {&table::Student, "identifier", false},
    {},
};
const StepRow base_InvoiceNumber_number[] = {
    {&table::InvoiceNumber, "invoice", false},
    {&table::Invoice, "event", false},
    {&table::Event, "enrolment", false},
    {&table::Enrolment, "student", false},
    {&table::Student, "identifier", false},
    {},
};
const StepRow base_ReceiptNumber_number[] = {
    {&table::ReceiptNumber, "receivePayment", false},
    {&table::ReceivePayment, "event", false},
    {&table::Event, "enrolment", false},
    {&table::Enrolment, "student", false},
    {&table::Student, "identifier", false},
    {},
};
const StepRow base_StatementOfAttainment_number[] = {
    {&table::StatementOfAttainment, "event", false},
    {&table::Event, "enrolment", false},
    {&table::Enrolment, "student", false},
    {&table::Student, "identifier", false},
    {},
};
const StepRow share_StatementOfAttainment_number[] = {
    {&table::Certificate, "number", false},
    {},
};
const StepRow base_StatementOfAttendance_number[] = {
    {&table::StatementOfAttendance, "event", false},
    {&table::Event, "enrolment", false},
    {&table::Enrolment, "student", false},
    {&table::Student, "identifier", false},
    {},
};
const StepRow base_StatementOfParticipation_number[] = {
    {&table::StatementOfParticipation, "event", false},
    {&table::Event, "enrolment", false},
    {&table::Enrolment, "student", false},
    {&table::Student, "identifier", false},
    {},
};
const StepRow share_StatementOfParticipation_number[] = {
    {&table::Certificate, "number", false},
    {},
};
const StepRow restrict_CourseFolderHasModule_courseFolder[] = {
    {&table::CourseFolder, "course", false},
    {},
};
const StepRow restrictValue_CourseFolderHasModule_courseFolder[] = {
    {&table::CourseFolderHasModule, "course", false},
    {},
};
const StepRow restrict_CourseTemplate_funding[] = {
    {&table::FundingType, "reportTo", false},
    {},
};
const StepRow restrictValue_CourseTemplate_funding[] = {
    {&table::CourseTemplate, "reportTo", false},
    {},
};
const StepRow restrict_CourseTemplate_intake[] = {
    {&table::Intake, "course", false},
    {},
};
const StepRow restrictValue_CourseTemplate_intake[] = {
    {&table::CourseTemplate, "course", false},
    {},
};
const StepRow restrict_Enrolment_defaultFunding[] = {
    {&table::Funding, "enrolment", false},
    {},
};
const StepRow restrict_Enrolment_employerContact[] = {
    {&table::Contact, "employer", false},
    {},
};
const StepRow restrictValue_Enrolment_employerContact[] = {
    {&table::Enrolment, "employer", false},
    {},
};
const StepRow restrict_Enrolment_intake[] = {
    {&table::Intake, "course", false},
    {},
};
const StepRow restrictValue_Enrolment_intake[] = {
    {&table::Enrolment, "course", false},
    {},
};
const StepRow restrict_Enrolment_studyMode[] = {
    {&table::CourseStudyMode, "course", false},
    {},
};
const StepRow restrictValue_Enrolment_studyMode[] = {
    {&table::Enrolment, "course", false},
    {},
};
const StepRow restrict_Funding_type[] = {
    {&table::FundingType, "reportTo", false},
    {},
};
const StepRow restrictValue_Funding_type[] = {
    {&table::Funding, "enrolment", false},
    {&table::Enrolment, "reportTo", false},
    {},
};
const StepRow restrict_Intake_courseTemplate[] = {
    {&table::CourseTemplate, "course", false},
    {},
};
const StepRow restrictValue_Intake_courseTemplate[] = {
    {&table::Intake, "course", false},
    {},
};
const StepRow restrict_Intake_studyMode[] = {
    {&table::CourseStudyMode, "course", false},
    {},
};
const StepRow restrictValue_Intake_studyMode[] = {
    {&table::Intake, "course", false},
    {},
};
const StepRow restrict_InvoiceInstallment_statementOfFees[] = {
    {&table::StatementOfFees, "event", false},
    {&table::Event, "enrolment", false},
    {},
};
const StepRow restrictValue_InvoiceInstallment_statementOfFees[] = {
    {&table::InvoiceInstallment, "invoice", false},
    {&table::Invoice, "event", false},
    {&table::Event, "enrolment", false},
    {},
};
const StepRow restrict_ModuleEnrolment_folder[] = {
    {&table::CourseFolder, "course", false},
    {},
};
const StepRow restrictValue_ModuleEnrolment_folder[] = {
    {&table::ModuleEnrolment, "enrolment", false},
    {&table::Enrolment, "course", false},
    {},
};
const StepRow restrict_ModuleEnrolment_funding[] = {
    {&table::Funding, "enrolment", false},
    {},
};
const StepRow restrictValue_ModuleEnrolment_funding[] = {
    {&table::ModuleEnrolment, "enrolment", false},
    {},
};
const StepRow restrict_PreEnrolment_employerContact[] = {
    {&table::Contact, "employer", false},
    {},
};
const StepRow restrictValue_PreEnrolment_employerContact[] = {
    {&table::PreEnrolment, "employer", false},
    {},
};
const StepRow restrict_PreEnrolment_intake[] = {
    {&table::Intake, "course", false},
    {},
};
const StepRow restrictValue_PreEnrolment_intake[] = {
    {&table::PreEnrolment, "course", false},
    {},
};
const StepRow restrict_PreFunding_type[] = {
    {&table::FundingType, "reportTo", false},
    {},
};
const StepRow restrictValue_PreFunding_type[] = {
    {&table::PreFunding, "enrolment", false},
    {&table::PreEnrolment, "reportTo", false},
    {},
};
const StepRow restrict_ReceivePaymentInstallment_invoice[] = {
    {&table::Invoice, "event", false},
    {&table::Event, "enrolment", false},
    {},
};
const StepRow restrictValue_ReceivePaymentInstallment_invoice[] = {
    {&table::ReceivePaymentInstallment, "receivePayment", false},
    {&table::ReceivePayment, "event", false},
    {&table::Event, "enrolment", false},
    {},
};
const StepRow restrict_Search_courseFolder[] = {
    {&table::CourseFolder, "course", false},
    {},
};
const StepRow restrictValue_Search_courseFolder[] = {
    {&table::Search, "course", false},
    {},
};
const StepRow restrict_Search_coursePricing[] = {
    {&table::CoursePricing, "course", false},
    {},
};
const StepRow restrictValue_Search_coursePricing[] = {
    {&table::Search, "course", false},
    {},
};
const StepRow restrict_Search_courseTemplate[] = {
    {&table::CourseTemplate, "course", false},
    {},
};
const StepRow restrictValue_Search_courseTemplate[] = {
    {&table::Search, "course", false},
    {},
};
const StepRow restrict_Search_employerContact[] = {
    {&table::Contact, "employer", false},
    {},
};
const StepRow restrictValue_Search_employerContact[] = {
    {&table::Search, "employer", false},
    {},
};
const StepRow restrict_Search_fundingType[] = {
    {&table::FundingType, "reportTo", false},
    {},
};
const StepRow restrictValue_Search_fundingType[] = {
    {&table::Search, "reportTo", false},
    {},
};
const StepRow restrict_Search_intake[] = {
    {&table::Intake, "course", false},
    {},
};
const StepRow restrictValue_Search_intake[] = {
    {&table::Search, "course", false},
    {},
};
const StepRow restrict_Search_task[] = {
    {&table::Task, "process", false},
    {},
};
const StepRow restrictValue_Search_task[] = {
    {&table::Search, "process", false},
    {},
};
const LinkRow links[] = {
    {LinkAlias, &table::Agent, "summary", alias_Agent_summary, nullptr},
    {LinkAlias, &table::AgentGroup, "summary", alias_AgentGroup_summary, nullptr},
    {LinkAlias, &table::ApprenticeshipCentre, "summary", alias_ApprenticeshipCentre_summary, nullptr},
    {LinkAlias, &table::AssessmentMethod, "summary", alias_AssessmentMethod_summary, nullptr},
    {LinkAlias, &table::Brand, "summary", alias_Brand_summary, nullptr},
    {LinkAlias, &table::CHESSN, "summary", alias_CHESSN_summary, nullptr},
    {LinkAlias, &table::CancellationReason, "summary", alias_CancellationReason_summary, nullptr},
    {LinkAlias, &table::Contact, "summary", alias_Contact_summary, nullptr},
    {LinkAlias, &table::CourseFolder, "summary", alias_CourseFolder_summary, nullptr},
    {LinkAlias, &table::CoursePricing, "summary", alias_CoursePricing_summary, nullptr},
    {LinkAlias, &table::CourseStudyMode, "name", alias_CourseStudyMode_name, nullptr},
    {LinkAlias, &table::CourseStudyMode, "summary", alias_CourseStudyMode_summary, nullptr},
    {LinkAlias, &table::CourseTemplate, "summary", alias_CourseTemplate_summary, nullptr},
    {LinkAlias, &table::DeliveryMethod, "summary", alias_DeliveryMethod_summary, nullptr},
    {LinkAlias, &table::Employer, "summary", alias_Employer_summary, nullptr},
    {LinkAlias, &table::EmployerGroup, "summary", alias_EmployerGroup_summary, nullptr},
    {LinkAlias, &table::Enrolment, "date", alias_Enrolment_date, nullptr},
    {LinkAlias, &table::Event, "attendanceNumber", alias_Event_attendanceNumber, nullptr},
    {LinkAlias, &table::Event, "can", alias_Event_can, nullptr},
    {LinkAlias, &table::Event, "certificateNumber", alias_Event_certificateNumber, nullptr},
    {LinkAlias, &table::Event, "course", alias_Event_course, nullptr},
    {LinkAlias, &table::Event, "in", alias_Event_in, nullptr},
    {LinkAlias, &table::Event, "invoice", alias_Event_invoice, nullptr},
    {LinkAlias, &table::Event, "participationNumber", alias_Event_participationNumber, nullptr},
    {LinkAlias, &table::Event, "receivePayment", alias_Event_receivePayment, nullptr},
    {LinkAlias, &table::Event, "sent", alias_Event_sent, nullptr},
    {LinkAlias, &table::Event, "statementNumber", alias_Event_statementNumber, nullptr},
    {LinkAlias, &table::Event, "statementOfFees", alias_Event_statementOfFees, nullptr},
    {LinkAlias, &table::Event, "student", alias_Event_student, nullptr},
    {LinkAlias, &table::Event, "transcriptNumber", alias_Event_transcriptNumber, nullptr},
    {LinkAlias, &table::EventReferenceType, "summary", alias_EventReferenceType_summary, nullptr},
    {LinkAlias, &table::Funding, "summary", alias_Funding_summary, nullptr},
    {LinkAlias, &table::FundingType, "summary", alias_FundingType_summary, nullptr},
    {LinkAlias, &table::HearAboutUs, "summary", alias_HearAboutUs_summary, nullptr},
    {LinkAlias, &table::Industry, "summary", alias_Industry_summary, nullptr},
    {LinkAlias, &table::Invoice, "number", alias_Invoice_number, nullptr},
    {LinkAlias, &table::LetterType, "summary", alias_LetterType_summary, nullptr},
    {LinkAlias, &table::Mark, "summary", alias_Mark_summary, nullptr},
    {LinkAlias, &table::Module, "refreshCount", alias_Module_refreshCount, nullptr},
    {LinkAlias, &table::Module, "refreshType", alias_Module_refreshType, nullptr},
    {LinkAlias, &table::ModuleEvent, "folder", alias_ModuleEvent_folder, nullptr},
    {LinkAlias, &table::ModuleEvent, "invoiceModule", alias_ModuleEvent_invoiceModule, nullptr},
    {LinkAlias, &table::ModuleEvent, "module", alias_ModuleEvent_module, nullptr},
    {LinkAlias, &table::ModuleEvent, "statementOfFeesModule", alias_ModuleEvent_statementOfFeesModule, nullptr},
    {LinkAlias, &table::ModuleRefresher, "identifier", alias_ModuleRefresher_identifier, nullptr},
    {LinkAlias, &table::ModuleRefresher, "name", alias_ModuleRefresher_name, nullptr},
    {LinkAlias, &table::ModuleRefresher, "summary", alias_ModuleRefresher_summary, nullptr},
    {LinkAlias, &table::OtherFee, "summary", alias_OtherFee_summary, nullptr},
    {LinkAlias, &table::PaymentMethod, "summary", alias_PaymentMethod_summary, nullptr},
    {LinkAlias, &table::Person, "dateOfBirth", alias_Person_dateOfBirth, nullptr},
    {LinkAlias, &table::Person, "summary", alias_Person_summary, nullptr},
    {LinkAlias, &table::PreEvent, "course", alias_PreEvent_course, nullptr},
    {LinkAlias, &table::PreEvent, "student", alias_PreEvent_student, nullptr},
    {LinkAlias, &table::PreFunding, "summary", alias_PreFunding_summary, nullptr},
    {LinkAlias, &table::PreTask, "summary", alias_PreTask_summary, nullptr},
    {LinkAlias, &table::Program, "summary", alias_Program_summary, nullptr},
    {LinkAlias, &table::ReceivePayment, "receiptNumber", alias_ReceivePayment_receiptNumber, nullptr},
    {LinkAlias, &table::Role, "summary", alias_Role_summary, nullptr},
    {LinkAlias, &table::School, "summary", alias_School_summary, nullptr},
    {LinkAlias, &table::Student, "avetmiss", alias_Student_avetmiss, nullptr},
    {LinkAlias, &table::Student, "chessn", alias_Student_chessn, nullptr},
    {LinkAlias, &table::Student, "tfn", alias_Student_tfn, nullptr},
    {LinkAlias, &table::Student, "uniqueStudentIdentifier", alias_Student_uniqueStudentIdentifier, nullptr},
    {LinkAlias, &table::Student, "usi", alias_Student_usi, nullptr},
    {LinkAlias, &table::Student, "victorianStudentNumber", alias_Student_victorianStudentNumber, nullptr},
    {LinkAlias, &table::Student, "vsn", alias_Student_vsn, nullptr},
    {LinkAlias, &table::StudentDisability, "summary", alias_StudentDisability_summary, nullptr},
    {LinkAlias, &table::StudentPriorEducation, "summary", alias_StudentPriorEducation_summary, nullptr},
    {LinkAlias, &table::StudyMode, "summary", alias_StudyMode_summary, nullptr},
    {LinkAlias, &table::Task, "summary", alias_Task_summary, nullptr},
    {LinkAlias, &table::TaxFileNumber, "summary", alias_TaxFileNumber_summary, nullptr},
    {LinkAlias, &table::Trainer, "summary", alias_Trainer_summary, nullptr},
    {LinkAlias, &table::UniqueStudentIdentifier, "summary", alias_UniqueStudentIdentifier_summary, nullptr},
    {LinkAlias, &table::UniqueStudentIdentifier, "verifiedDateOfBirth", alias_UniqueStudentIdentifier_verifiedDateOfBirth, nullptr},
    {LinkAlias, &table::UnitOfStudyEvent, "in", alias_UnitOfStudyEvent_in, nullptr},
    {LinkAlias, &table::UnitOfStudyEvent, "unitOfStudy", alias_UnitOfStudyEvent_unitOfStudy, nullptr},
    {LinkAlias, &table::VictorianStudentNumber, "summary", alias_VictorianStudentNumber_summary, nullptr},
    {LinkState, &table::Enrolment, "defaultConcessionType", state_Enrolment_defaultConcessionType, nullptr},
    {LinkState, &table::Enrolment, "eligibilityExemption", state_Enrolment_eligibilityExemption, nullptr},
    {LinkState, &table::Enrolment, "enrolmentCategory", state_Enrolment_enrolmentCategory, nullptr},
    {LinkState, &table::Enrolment, "trainingPlanDeveloped", state_Enrolment_trainingPlanDeveloped, nullptr},
    {LinkState, &table::Enrolment, "trainingType", state_Enrolment_trainingType, nullptr},
    {LinkState, &table::FundingType, "code", state_FundingType_code, nullptr},
    {LinkNational, &table::FundingType, "codeNational", national_FundingType_codeNational, nullptr},
    {LinkState, &table::FundingTypeRule, "code", state_FundingTypeRule_code, nullptr},
    {LinkNational, &table::FundingTypeRule, "codeNational", national_FundingTypeRule_codeNational, nullptr},
    {LinkState, &table::ModuleEnrolment, "concessionType", state_ModuleEnrolment_concessionType, nullptr},
    {LinkBase, &table::AcademicTranscript, "number", base_AcademicTranscript_number, nullptr},
    {LinkBase, &table::Certificate, "number", base_Certificate_number, nullptr},
    {LinkBase, &table::InvoiceNumber, "number", base_InvoiceNumber_number, nullptr},
    {LinkBase, &table::ReceiptNumber, "number", base_ReceiptNumber_number, nullptr},
    {LinkBase, &table::StatementOfAttainment, "number", base_StatementOfAttainment_number, nullptr},
    {LinkShare, &table::StatementOfAttainment, "number", share_StatementOfAttainment_number, nullptr},
    {LinkBase, &table::StatementOfAttendance, "number", base_StatementOfAttendance_number, nullptr},
    {LinkBase, &table::StatementOfParticipation, "number", base_StatementOfParticipation_number, nullptr},
    {LinkShare, &table::StatementOfParticipation, "number", share_StatementOfParticipation_number, nullptr},
    {LinkRestrict, &table::CourseFolderHasModule, "courseFolder", restrict_CourseFolderHasModule_courseFolder, restrictValue_CourseFolderHasModule_courseFolder},
    {LinkRestrict, &table::CourseTemplate, "funding", restrict_CourseTemplate_funding, restrictValue_CourseTemplate_funding},
    {LinkRestrict, &table::CourseTemplate, "intake", restrict_CourseTemplate_intake, restrictValue_CourseTemplate_intake},
    {LinkRestrict, &table::Enrolment, "defaultFunding", restrict_Enrolment_defaultFunding, nullptr},
    {LinkRestrict, &table::Enrolment, "employerContact", restrict_Enrolment_employerContact, restrictValue_Enrolment_employerContact},
    {LinkRestrict, &table::Enrolment, "intake", restrict_Enrolment_intake, restrictValue_Enrolment_intake},
    {LinkRestrict, &table::Enrolment, "studyMode", restrict_Enrolment_studyMode, restrictValue_Enrolment_studyMode},
    {LinkRestrict, &table::Funding, "type", restrict_Funding_type, restrictValue_Funding_type},
    {LinkRestrict, &table::Intake, "courseTemplate", restrict_Intake_courseTemplate, restrictValue_Intake_courseTemplate},
    {LinkRestrict, &table::Intake, "studyMode", restrict_Intake_studyMode, restrictValue_Intake_studyMode},
    {LinkRestrict, &table::InvoiceInstallment, "statementOfFees", restrict_InvoiceInstallment_statementOfFees, restrictValue_InvoiceInstallment_statementOfFees},
    {LinkRestrict, &table::ModuleEnrolment, "folder", restrict_ModuleEnrolment_folder, restrictValue_ModuleEnrolment_folder},
    {LinkRestrict, &table::ModuleEnrolment, "funding", restrict_ModuleEnrolment_funding, restrictValue_ModuleEnrolment_funding},
    {LinkRestrict, &table::PreEnrolment, "employerContact", restrict_PreEnrolment_employerContact, restrictValue_PreEnrolment_employerContact},
    {LinkRestrict, &table::PreEnrolment, "intake", restrict_PreEnrolment_intake, restrictValue_PreEnrolment_intake},
    {LinkRestrict, &table::PreFunding, "type", restrict_PreFunding_type, restrictValue_PreFunding_type},
    {LinkRestrict, &table::ReceivePaymentInstallment, "invoice", restrict_ReceivePaymentInstallment_invoice, restrictValue_ReceivePaymentInstallment_invoice},
    {LinkRestrict, &table::Search, "courseFolder", restrict_Search_courseFolder, restrictValue_Search_courseFolder},
    {LinkRestrict, &table::Search, "coursePricing", restrict_Search_coursePricing, restrictValue_Search_coursePricing},
    {LinkRestrict, &table::Search, "courseTemplate", restrict_Search_courseTemplate, restrictValue_Search_courseTemplate},
    {LinkRestrict, &table::Search, "employerContact", restrict_Search_employerContact, restrictValue_Search_employerContact},
    {LinkRestrict, &table::Search, "fundingType", restrict_Search_fundingType, restrictValue_Search_fundingType},
    {LinkRestrict, &table::Search, "intake", restrict_Search_intake, restrictValue_Search_intake},
    {LinkRestrict, &table::Search, "task", restrict_Search_task, restrictValue_Search_task},
    {},
};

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
    "CommitMark",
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
    "ImportStandIn",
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
    "StudentIdentifierTrigrams",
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
    "codeKey",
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
    "enrolmentTypeDate",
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
    "family",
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
    "fundingHours",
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
    "head",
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
    "invoiceAmount",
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
    "isWarning",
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
    "lineCounts",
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
    "moduleEnrolmentEvent",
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
    "natField",
    "natFile",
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
    "record",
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
    "source",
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
    "statusEnrolment",
    "stored",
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
    "token",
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
    "trigram",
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
    "wordNames",
    "workPhone",
    "workplace",
    "written",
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
    nullptr,
};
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
    nullptr,
};

}  // namespace rows

}  // namespace schema
