// Made by tools/schema-generate from data/schema.tsv; edit those, not this file.
// clang-format off
#include "definition/schemaHandles.h"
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

const TableRow tables[] = {
    {"AcademicTranscript", 0, nullptr, nullptr, nullptr, &table::AcademicTranscript},
    {"AcademicTranscriptRule", TableModified, "{AcademicTranscript} Rule", nullptr, "Academic Transcript Rule", &table::AcademicTranscriptRule},
    {"AdministrationPayment", 0, nullptr, nullptr, nullptr, &table::AdministrationPayment},
    {"Agent", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::Agent},
    {"AgentGroup", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::AgentGroup},
    {"ApprenticeshipCentre", TableModified | TableArchived, "AAC", nullptr, nullptr, &table::ApprenticeshipCentre},
    {"ArchiveBox", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::ArchiveBox},
    {"AssessmentMethod", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::AssessmentMethod},
    {"Locadex", TableModified | TableSingleton, "Australian suburb and postcode data", nullptr, nullptr, &table::Locadex},
    {"Avetmiss", 0, "AVETMISS Export", nullptr, nullptr, &table::Avetmiss},
    {"AvetmissEnrolment", 0, "AVETMISS Export Enrolment", nullptr, nullptr, &table::AvetmissEnrolment},
    {"AvetmissError", 0, "AVETMISS Export Error", nullptr, nullptr, &table::AvetmissError},
    {"AvetmissFunding", 0, "AVETMISS Export Funding", nullptr, nullptr, &table::AvetmissFunding},
    {"AvetmissSetup", TableMemory, "AVETMISS Export Setup", nullptr, nullptr, &table::AvetmissSetup},
    {"Brand", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::Brand},
    {"BulkEvent", TableModified, nullptr, nullptr, nullptr, &table::BulkEvent},
    {"BulkEventBulk", TableMemory, nullptr, nullptr, nullptr, &table::BulkEventBulk},
    {"CHESSN", TableModified, nullptr, nullptr, nullptr, &table::CHESSN},
    {"CancellationReason", TableModified, nullptr, nullptr, nullptr, &table::CancellationReason},
    {"Certificate", 0, nullptr, nullptr, nullptr, &table::Certificate},
    {"CertificateRule", TableModified, "{Certificate} Rule", nullptr, "Certificate Rule", &table::CertificateRule},
    {"Contact", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::Contact},
    {"Course", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::Course},
    {"CourseFolder", TableModified, "{Course} Folder", "Folder", "Course Folder", &table::CourseFolder},
    {"CourseFolderHasModule", TableModified, nullptr, nullptr, nullptr, &table::CourseFolderHasModule},
    {"CourseHasUnitOfStudy", TableModified, nullptr, nullptr, nullptr, &table::CourseHasUnitOfStudy},
    {"CoursePricing", TableModified | TableArchived, "{Course} Pricing", "Pricing", "Course Pricing", &table::CoursePricing},
    {"CoursePricingOtherFee", 0, "{CoursePricing} {OtherFee}", "{OtherFee}", "Course Pricing Other Fee", &table::CoursePricingOtherFee},
    {"CourseStudyMode", TableModified, "Course {StudyMode}", "{StudyMode}", "Course Study Mode", &table::CourseStudyMode},
    {"CourseSupersede", TableModified, nullptr, nullptr, nullptr, &table::CourseSupersede},
    {"CourseTemplate", TableModified | TableArchived, "{Course} Template", "Template", "Course Template", &table::CourseTemplate},
    {"CourseTemplateBulk", TableMemory, nullptr, nullptr, nullptr, &table::CourseTemplateBulk},
    {"CourseTemplateHasModule", TableModified, nullptr, nullptr, nullptr, &table::CourseTemplateHasModule},
    {"CourseTemplateHasUnitOfStudy", TableModified, nullptr, nullptr, nullptr, &table::CourseTemplateHasUnitOfStudy},
    {"DefaultEntryPermission", 0, nullptr, nullptr, nullptr, &table::DefaultEntryPermission},
    {"DefaultEventPermission", 0, nullptr, nullptr, nullptr, &table::DefaultEventPermission},
    {"DefaultFeaturePermission", 0, nullptr, nullptr, nullptr, &table::DefaultFeaturePermission},
    {"DefaultReportPermission", 0, nullptr, nullptr, nullptr, &table::DefaultReportPermission},
    {"DeliveryLocation", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::DeliveryLocation},
    {"DeliveryLocationIsEmployer", TableModified, nullptr, nullptr, nullptr, &table::DeliveryLocationIsEmployer},
    {"DeliveryMethod", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::DeliveryMethod},
    {"EmailSettings", TableModified | TableMemory, nullptr, nullptr, nullptr, &table::EmailSettings},
    {"Employee", 0, nullptr, nullptr, nullptr, &table::Employee},
    {"Employer", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::Employer},
    {"EmployerEvent", TableModified, nullptr, nullptr, nullptr, &table::EmployerEvent},
    {"EmployerGroup", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::EmployerGroup},
    {"Enrolment", TableModified, nullptr, nullptr, nullptr, &table::Enrolment},
    {"EnrolmentSurvey", TableModified, nullptr, nullptr, nullptr, &table::EnrolmentSurvey},
    {"EntryPermission", 0, nullptr, nullptr, nullptr, &table::EntryPermission},
    {"Event", TableModified, nullptr, nullptr, nullptr, &table::Event},
    {"EventPermission", 0, nullptr, nullptr, nullptr, &table::EventPermission},
    {"EventReference", TableModified, nullptr, nullptr, nullptr, &table::EventReference},
    {"EventReferenceBook", TableMemory, nullptr, nullptr, nullptr, &table::EventReferenceBook},
    {"EventReferenceType", TableModified, nullptr, nullptr, nullptr, &table::EventReferenceType},
    {"EventTask", TableModified, nullptr, nullptr, nullptr, &table::EventTask},
    {"EventTemplate", TableModified, nullptr, nullptr, nullptr, &table::EventTemplate},
    {"EventTemplateBuiltin", 0, nullptr, nullptr, nullptr, &table::EventTemplateBuiltin},
    {"FeaturePermission", 0, nullptr, nullptr, nullptr, &table::FeaturePermission},
    {"Funding", TableModified, nullptr, nullptr, nullptr, &table::Funding},
    {"FundingType", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::FundingType},
    {"FundingTypeRule", TableModified, nullptr, nullptr, nullptr, &table::FundingTypeRule},
    {"HearAboutUs", TableModified, "How did you hear about us?", nullptr, nullptr, &table::HearAboutUs},
    {"ImportOptions", TableMemory, nullptr, nullptr, nullptr, &table::ImportOptions},
    {"Industry", TableModified, nullptr, nullptr, nullptr, &table::Industry},
    {"Intake", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::Intake},
    {"IntakeGroup", TableModified | TableArchived, "{Intake} Group", nullptr, "Intake Group", &table::IntakeGroup},
    {"Invoice", 0, "{EventType.invoice}", nullptr, "Invoice", &table::Invoice},
    {"InvoiceDue", TableModified, nullptr, nullptr, nullptr, &table::InvoiceDue},
    {"InvoiceDueAt", TableModified, nullptr, nullptr, nullptr, &table::InvoiceDueAt},
    {"InvoiceInstallment", TableModified, "{Invoice} Installment", "Installment", "Invoice Installment", &table::InvoiceInstallment},
    {"InvoiceModule", 0, "{Invoice} {Module}", "{Module}", "Invoice Module", &table::InvoiceModule},
    {"InvoiceNumber", 0, "{Invoice} Number", nullptr, "Invoice Number", &table::InvoiceNumber},
    {"InvoiceOtherFee", 0, "{Invoice} {OtherFee}", "{OtherFee}", "Invoice Other Fee", &table::InvoiceOtherFee},
    {"Letter", 0, nullptr, nullptr, nullptr, &table::Letter},
    {"LetterRule", TableModified, "{Letter} Rule", nullptr, "Letter Rule", &table::LetterRule},
    {"LetterType", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::LetterType},
    {"Mark", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::Mark},
    {"Modified", TableModified | TableArchived | TableMemory, nullptr, nullptr, nullptr, &table::Modified},
    {"Module", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::Module},
    {"ModuleEnrolment", TableModified, "{Module} Enrolment", nullptr, "Module Enrolment", &table::ModuleEnrolment},
    {"ModuleEvent", TableModified, "{Module} Event", nullptr, "Module Event", &table::ModuleEvent},
    {"ModuleEventBulk", TableMemory, "{ModuleEvent} Bulk", nullptr, "Module Event Bulk", &table::ModuleEventBulk},
    {"ModuleRefresher", TableModified | TableArchived, "Refresher {Module}", nullptr, "Refresher Module", &table::ModuleRefresher},
    {"ModuleRefresherInclude", TableModified, "Refresher {Module} Include", nullptr, "Refresher Module Include", &table::ModuleRefresherInclude},
    {"ModuleSupersede", TableModified, nullptr, nullptr, nullptr, &table::ModuleSupersede},
    {"ModuleVariation", TableModified, "{Module} Variation", nullptr, "Module Variation", &table::ModuleVariation},
    {"OtherFee", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::OtherFee},
    {"Package", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::Package},
    {"Password", TableMemory, nullptr, nullptr, nullptr, &table::Password},
    {"PaymentMethod", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::PaymentMethod},
    {"Person", TableModified, nullptr, nullptr, nullptr, &table::Person},
    {"PersonNames", TableModified, nullptr, nullptr, nullptr, &table::PersonNames},
    {"Placement", TableModified, nullptr, nullptr, nullptr, &table::Placement},
    {"PlacementHours", 0, nullptr, nullptr, nullptr, &table::PlacementHours},
    {"Policy", TableMemory, nullptr, nullptr, nullptr, &table::Policy},
    {"PreEnrolment", TableModified, "Pre-Enrolment", nullptr, "Pre Enrolment", &table::PreEnrolment},
    {"PreEvent", TableModified, "{PreEnrolment} Event", nullptr, "Pre Event", &table::PreEvent},
    {"PreEventTask", TableModified, nullptr, nullptr, nullptr, &table::PreEventTask},
    {"PreFunding", TableModified, "{PreEnrolment} Funding", nullptr, "Pre Funding", &table::PreFunding},
    {"PreTask", TableModified | TableArchived, "{PreEnrolment} Task", nullptr, "Pre Task", &table::PreTask},
    {"Preference", 0, nullptr, nullptr, nullptr, &table::Preference},
    {"PrepareReport", TableMemory, nullptr, nullptr, nullptr, &table::PrepareReport},
    {"PrepareReportAsk", TableMemory, nullptr, nullptr, nullptr, &table::PrepareReportAsk},
    {"Program", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::Program},
    {"QueenslandEmploymentSurvey", 0, nullptr, nullptr, nullptr, &table::QueenslandEmploymentSurvey},
    {"ReceiptNumber", 0, nullptr, nullptr, nullptr, &table::ReceiptNumber},
    {"ReceivePayment", 0, "{EventType.receivePayment}", nullptr, "Receive Payment", &table::ReceivePayment},
    {"ReceivePaymentInstallment", TableModified, "{ReceivePayment} Installment", "Installment", "Receive Payment Installment", &table::ReceivePaymentInstallment},
    {"RefresherLetter", 0, nullptr, nullptr, nullptr, &table::RefresherLetter},
    {"RefresherLetterSettings", TableMemory, nullptr, nullptr, nullptr, &table::RefresherLetterSettings},
    {"RefresherLetterSuggestion", 0, nullptr, nullptr, nullptr, &table::RefresherLetterSuggestion},
    {"Report", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::Report},
    {"ReportAsk", 0, nullptr, nullptr, nullptr, &table::ReportAsk},
    {"ReportBuiltin", 0, nullptr, nullptr, nullptr, &table::ReportBuiltin},
    {"ReportPermission", 0, nullptr, nullptr, nullptr, &table::ReportPermission},
    {"ReportTo", TableModified, nullptr, nullptr, nullptr, &table::ReportTo},
    {"ReportVersion", 0, nullptr, nullptr, nullptr, &table::ReportVersion},
    {"Role", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::Role},
    {"RoleBuiltin", 0, nullptr, nullptr, nullptr, &table::RoleBuiltin},
    {"RoleInherit", 0, "Inherited Role", nullptr, nullptr, &table::RoleInherit},
    {"SMSSettings", TableModified | TableMemory, nullptr, nullptr, nullptr, &table::SMSSettings},
    {"School", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::School},
    {"Search", TableMemory, nullptr, nullptr, nullptr, &table::Search},
    {"Sent", 0, nullptr, nullptr, nullptr, &table::Sent},
    {"Session", TableModified, nullptr, nullptr, nullptr, &table::Session},
    {"Setting", 0, "System Setting", nullptr, nullptr, &table::Setting},
    {"StatementOfAttainment", 0, "Statement of Attainment", nullptr, nullptr, &table::StatementOfAttainment},
    {"StatementOfAttainmentRule", TableModified, "{StatementOfAttainment} Rule", nullptr, "Statement Of Attainment Rule", &table::StatementOfAttainmentRule},
    {"StatementOfAttendance", 0, "Statement of Attendance", nullptr, nullptr, &table::StatementOfAttendance},
    {"StatementOfAttendanceRule", TableModified, "{StatementOfAttendance} Rule", nullptr, "Statement Of Attendance Rule", &table::StatementOfAttendanceRule},
    {"StatementOfFees", 0, "{EventType.statementOfFees}", nullptr, "Statement Of Fees", &table::StatementOfFees},
    {"StatementOfFeesDue", TableModified, nullptr, nullptr, nullptr, &table::StatementOfFeesDue},
    {"StatementOfFeesDueAt", TableModified, nullptr, nullptr, nullptr, &table::StatementOfFeesDueAt},
    {"StatementOfFeesModule", 0, "{StatementOfFees} {Module}", "{Module}", "Statement Of Fees Module", &table::StatementOfFeesModule},
    {"StatementOfFeesOtherFee", 0, "{StatementOfFees} {OtherFee}", "{OtherFee}", "Statement Of Fees Other Fee", &table::StatementOfFeesOtherFee},
    {"StatementOfParticipation", 0, "Statement of Participation", nullptr, nullptr, &table::StatementOfParticipation},
    {"StatementOfParticipationRule", TableModified, "{StatementOfParticipation} Rule", nullptr, "Statement Of Participation Rule", &table::StatementOfParticipationRule},
    {"Student", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::Student},
    {"StudentAvetmiss", TableModified, "{Student} AVETMISS", nullptr, "Student Avetmiss", &table::StudentAvetmiss},
    {"StudentDisability", TableModified, "Disability", nullptr, nullptr, &table::StudentDisability},
    {"StudentPriorEducation", TableModified, "Prior Education", nullptr, nullptr, &table::StudentPriorEducation},
    {"StudyMode", TableModified, nullptr, nullptr, nullptr, &table::StudyMode},
    {"Subcontractor", TableModified, nullptr, nullptr, nullptr, &table::Subcontractor},
    {"Task", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::Task},
    {"TaxFileNumber", TableModified, "TFN", nullptr, nullptr, &table::TaxFileNumber},
    {"Title", TableMemory, nullptr, nullptr, nullptr, &table::Title},
    {"Trainer", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::Trainer},
    {"TrainingOrganisation", TableModified | TableSingleton, "RTO", nullptr, nullptr, &table::TrainingOrganisation},
    {"TrainingPlan", TableModified | TableMemory, nullptr, nullptr, nullptr, &table::TrainingPlan},
    {"TrainingPlanMethod", TableModified | TableMemory, "Delivery and Assessment Method", nullptr, nullptr, &table::TrainingPlanMethod},
    {"UniqueStudentIdentifier", TableModified, "USI", nullptr, nullptr, &table::UniqueStudentIdentifier},
    {"UniqueStudentIdentifierBirthCertificate", TableModified | TableMemory, nullptr, nullptr, nullptr, &table::UniqueStudentIdentifierBirthCertificate},
    {"UniqueStudentIdentifierContact", TableModified | TableMemory, nullptr, nullptr, nullptr, &table::UniqueStudentIdentifierContact},
    {"UniqueStudentIdentifierCreate", TableModified | TableMemory, nullptr, nullptr, nullptr, &table::UniqueStudentIdentifierCreate},
    {"UniqueStudentIdentifierDriversLicence", TableModified | TableMemory, nullptr, nullptr, nullptr, &table::UniqueStudentIdentifierDriversLicence},
    {"UniqueStudentIdentifierLocate", TableModified | TableMemory, nullptr, nullptr, nullptr, &table::UniqueStudentIdentifierLocate},
    {"UniqueStudentIdentifierMedicare", TableModified | TableMemory, nullptr, nullptr, nullptr, &table::UniqueStudentIdentifierMedicare},
    {"UniqueStudentIdentifierPassport", TableModified | TableMemory, nullptr, nullptr, nullptr, &table::UniqueStudentIdentifierPassport},
    {"UniqueStudentIdentifierSettings", TableModified | TableSingleton, "{UniqueStudentIdentifier} Settings", nullptr, "USI Settings", &table::UniqueStudentIdentifierSettings},
    {"UniqueStudentIdentifierVisa", TableModified | TableMemory, nullptr, nullptr, nullptr, &table::UniqueStudentIdentifierVisa},
    {"UnitOfStudy", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::UnitOfStudy},
    {"UnitOfStudyEnrolment", TableModified, "{UnitOfStudy} Enrolment", nullptr, "Unit Of Study Enrolment", &table::UnitOfStudyEnrolment},
    {"UnitOfStudyEvent", TableModified, "{UnitOfStudy} Event", nullptr, "Unit Of Study Event", &table::UnitOfStudyEvent},
    {"UnitOfStudyHasModule", TableModified, nullptr, nullptr, nullptr, &table::UnitOfStudyHasModule},
    {"User", TableModified | TableArchived, nullptr, nullptr, nullptr, &table::User},
    {"VSRSettings", TableModified | TableSingleton, nullptr, nullptr, nullptr, &table::VSRSettings},
    {"VSRStudent", TableModified, nullptr, nullptr, nullptr, &table::VSRStudent},
    {"VSRSubmission", TableModified, nullptr, nullptr, nullptr, &table::VSRSubmission},
    {"VetFeeHelpCan", 0, "Commonwealth Assistance Notice", nullptr, nullptr, &table::VetFeeHelpCan},
    {"VetFeeHelpIn", 0, "Invoice Notice", nullptr, nullptr, &table::VetFeeHelpIn},
    {"VetFeeHelpInUnitOfStudy", 0, "{VetFeeHelpIn} {UnitOfStudy}", "{UnitOfStudy}", "Invoice Notice Unit Of Study", &table::VetFeeHelpInUnitOfStudy},
    {"VetFeeHelpUc", TableModified, "{Title.vetFeeHelpUc} Submission", "Submission", "Unit Of Study Completion Submission", &table::VetFeeHelpUc},
    {"VetFeeHelpUcUnitOfStudy", TableModified, "{Title.vetFeeHelpUc} {UnitOfStudy}", "{UnitOfStudy}", "Unit Of Study Completion Unit Of Study", &table::VetFeeHelpUcUnitOfStudy},
    {"VictorianStudentNumber", TableModified, "VSN", nullptr, nullptr, &table::VictorianStudentNumber},
    {"Word", TableModified, nullptr, nullptr, nullptr, &table::Word},
    {"XeroSettings", TableModified | TableMemory, nullptr, nullptr, nullptr, &table::XeroSettings},
};
const int tableCount = 176;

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
