// The analysis pages under their class names in PageFactories: the per-month analyses
// "AnalyseEnrolmentsPerMonthPage_Course", "_Employer", "_ReportTo" and "_Trainer" (the number is
// the measure: 0 enrolments, 1 module enrolments, 2 their scheduled hours), each made by
// AnalyseEnrolmentsPerMonthPage::create with its grouping; "AnalyseEnrolmentStatusPage";
// "AnalyseAssessmentStatisticsPage", "ReportAssessmentStatisticsByFundingPage"; and the
// report pages "ReportRemainingUnitsAndHoursPage", "ReportSVTSStudentSummaryPage",
// "ReportASQAAuditActivityRequestPage", "ReportVRQAAuditActivityRequestPage",
// "ReportAvetmiss7CompliancePage", "ReportASQAElectronicRecordsExportPage" and
// "ReportTuitionFeeSummaryPage" (the number is the year: one before the current is last year's)
// and "AnalyseMonthlyTrainerReportPage" (the number is the day number of the month's first day).
// The home page's "Export EduPoint Data" opens "ExportEduPointPage".
// The statistics: "ReportEnrolmentStatisticsPage" (the RTF), "ReportEnrolmentStatisticsExcelPage"
// (number 1 for indigenous students, else all), the steps "ReportEnrolmentStatisticsByFundingTypeProcess",
// "ReportModuleEnrolmentStatisticsExcelPage" and "MonthlyEnrolmentStatisticsPage".
#pragma once

void registerAnalysesPages();
