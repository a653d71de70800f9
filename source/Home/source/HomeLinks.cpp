// The home page's links, section by section in page order. The registers and the monthly trainer
// links are written by the page itself (their captions come from the parchment kinds and the
// calendar); their targets are listed with the page's own.
//
// Export and list links that show student records follow the view right of enrolments; a user
// denied it sees them greyed like the enrolment searches.
#include "Home/HomeSections.h"

namespace home {

using namespace links;

namespace {

// The designated initialisers must keep the order in which Link declares its members, as C++20
// requires: caption, rights, shown, target, then place and the rest. Adding here asks for the edit
// right, while the enrolment table asks for a separate add right. The task link has a right of its
// own, so a user may be allowed the search and not this list. No link repeats the policy's
// condition, because the section in FirstColumn carries it for all three.
constexpr Link PreEnrolments[] = {
    {.caption = "Add {a PreEnrolment}", .rights = edit("preEnrolment"), .target = "AddPreEnrolmentProcess"},
    {.caption = "Search {PreEnrolment|s}", .rights = view("preEnrolment"), .target = "SearchPreEnrolmentsPage"},
    {.caption = "{PreTask|s} Due To Complete", .rights = view("preTask"), .target = "AnalysePreTasksDueToCompletePage"},
};

// The add process's number 1 marks the new enrolment's detail non-AVETMISS.
constexpr Link Enrolments[] = {
    {.caption = "Add {a Enrolment}", .rights = add("enrolment"), .target = "AddEnrolmentProcess"},
    {.caption = "Bulk",
     .rights = add("enrolment"),
     .target = "BulkEnrolmentPage",
     .place = Place::Same,
     .before = " (in ",
     .after = ")"},
    {.caption = "Non-AVETMISS",
     .rights = edit("enrolment"),
     .shown = when(Policy::enrolmentNonAvetmiss),
     .target = "AddEnrolmentProcess",
     .place = Place::Same,
     .before = " (",
     .after = ")",
     .number = 1},
    {.caption = "Search {Enrolment|s}", .rights = view("enrolment"), .target = "SearchEnrolmentsPage"},
    {.caption = "{Agent}",
     .rights = view("enrolment"),
     .shown = when(Policy::agent),
     .target = "SearchEnrolmentsByAgentPage",
     .place = Place::Same,
     .before = " (by ",
     .title = "Search {Enrolment|s} by {Agent}"},
    {.caption = "no {Agent}",
     .rights = view("enrolment"),
     .shown = when(Policy::agent),
     .target = "SearchEnrolmentsNoAgentPage",
     .place = Place::Same,
     .before = ", ",
     .after = ")",
     .title = "{Enrolment|s} with no {Agent} assigned"},
    {.caption = "{Task|s} Complete",
     .rights = view("task"),
     .shown = when(Policy::task),
     .target = "SearchTasksCompletePage"},
    {.caption = "{Task|s} Due To Complete",
     .rights = view("task"),
     .shown = when(Policy::task),
     .target = "AnalyseTasksDueToCompletePage"},
    {.caption = "Search {Enrolment|s} with/out {UniqueStudentIdentifier.usi}",
     .rights = view("enrolment"),
     .target = "SearchEnrolmentsWithUSIPage"},
    {.caption = "Search",
     .rights = view("enrolment"),
     .target = "SearchEnrolmentsApprenticeshipPage",
     .place = Place::TextLine,
     .lead = "Traineeship/Apprenticeship {Enrolment|s} - ",
     .title = "Search Traineeship/Apprenticeship {Enrolment|s}"},
    {.caption = "Due to Complete",
     .rights = view("enrolment"),
     .shown = when(Policy::apprenticeshipDates),
     .target = "SearchEnrolmentsApprenticeshipDueToCompletePage",
     .place = Place::Same,
     .before = " / ",
     .title = "Traineeship/Apprenticeship {Enrolment|s} Due to Complete"},
    {.caption = "Missing Numbers",
     .rights = view("enrolment"),
     .target = "SearchEnrolmentsWithNoApprenticeshipNumbersPage",
     .place = Place::Same,
     .before = " / ",
     .title = "{Enrolment|s} missing Apprenticeship Numbers"},
    {.caption = "Search VET in Schools {Enrolment|s}",
     .rights = view("enrolment"),
     .shown = when(Policy::vetInSchools),
     .target = "SearchEnrolmentsVETInSchoolsPage"},
    {.caption = "{Enrolment} Grid", .rights = view("enrolment"), .target = "AnalyseEnrolmentGridPage"},
    {.caption = "{Enrolment|s} due to Commence",
     .rights = view("enrolment"),
     .target = "SearchEnrolmentsDueToCommencePage"},
    {.caption = "{Enrolment|s} due to Complete",
     .rights = view("enrolment"),
     .target = "SearchEnrolmentsDueToCompletePage"},
    {.caption = "{Enrolment|s} due for Assessment",
     .rights = view("enrolment"),
     .target = "SearchEnrolmentsDueForAssessmentPage"},
    {.caption = "{Enrolment|s} due for Contact",
     .rights = view("enrolment"),
     .target = "SearchEnrolmentsDueForContactPage"},
    {.caption = "Search {Enrolment|s} Under 18", .rights = view("enrolment"), .target = "SearchEnrolmentsUnder18Page"},
    {.caption = "Search {Enrolment|s} by {Funding}",
     .rights = view("enrolment"),
     .target = "ManageEnrolmentsByFundingPage"},
    {.caption = "no {Module|s}",
     .rights = view("enrolment"),
     .target = "SearchEnrolmentsWithNoModulesPage",
     .place = Place::TextLine,
     .lead = "{Enrolment|s} with ",
     .title = "{Enrolment|s} with no {Module|s}"},
    {.caption = "no remaining {Module|s}",
     .rights = view("enrolment"),
     .target = "SearchEnrolmentsWithNoRemainingModulesPage",
     .place = Place::Same,
     .before = " / ",
     .title = "{Enrolment|s} with no remaining {Module|s}"},
    {.caption = "{Enrolment|s} that have stalled",
     .rights = view("enrolment"),
     .target = "SearchEnrolmentsThatHaveStalledPage"},
    {.caption = "{Enrolment|s} with no LUI",
     .rights = view("enrolment"),
     .shown = reportsTo(3),
     .target = "SearchEnrolmentsWithNoLUIPage"},
    {.caption = "{Enrolment|s} with no {Trainer} assigned",
     .rights = view("enrolment"),
     .target = "SearchEnrolmentsWithNoTrainerPage"},
    {.caption = "Remaining Units and Hours", .rights = view("enrolment"), .target = "ReportRemainingUnitsAndHoursPage"},
    {.caption = "Search {Enrolment|s} with {MarkType.interimAssessment|s}",
     .rights = view("enrolment"),
     .target = "SearchEnrolmentsWithInterimAssessmentsPage"},
    {.caption = "{Enrolment|s} with {Placement}",
     .rights = view("enrolment"),
     .shown = when(Policy::employerIsPlacement),
     .target = "SearchEnrolmentsWithPlacementPage"},
    {.caption = "{Enrolment|s} with {Subcontractor}",
     .rights = view("enrolment"),
     .shown = when(Policy::subcontractor),
     .target = "SearchEnrolmentsSubcontractorPage"},
    {.caption = "{Enrolment|s} with {EventType.queenslandEmploymentSurvey}",
     .rights = view("enrolment"),
     .shown = reportsTo(3),
     .target = "SearchEnrolmentsWithQueenslandEmploymentSurveyPage"},
    {.caption = "{Enrolment|s} that recommenced",
     .rights = view("enrolment"),
     .shown = installed(InstallationSwitch::RecommencementSearches),
     .target = "SearchEnrolmentsRecommencePage"},
    {.caption = "should have",
     .rights = view("enrolment"),
     .shown = installed(InstallationSwitch::RecommencementSearches),
     .target = "SearchEnrolmentsRecommenceShouldPage",
     .place = Place::Same,
     .before = " / ",
     .title = "{Enrolment|s} that should have recommenced"},
    {.caption = "{Enrolment|s} that superseded",
     .rights = view("enrolment"),
     .shown = installed(InstallationSwitch::RecommencementSearches),
     .target = "SearchEnrolmentsSupersedePage"},
    {.caption = "should have",
     .rights = view("enrolment"),
     .shown = installed(InstallationSwitch::RecommencementSearches),
     .target = "SearchEnrolmentsSupersedeShouldPage",
     .place = Place::Same,
     .before = " / ",
     .title = "{Enrolment|s} that should have superseded"},
};

// The module enrolment search opens with its status preset to enrolled; number 1 also switches
// on its no-trainer filter.
constexpr Link ModuleEnrolments[] = {
    {.caption = "Search {ModuleEnrolment|s}",
     .rights = view("moduleEnrolment"),
     .target = "SearchModuleEnrolmentsPage"},
    {.caption = "{ModuleEnrolment|s} due to Start",
     .rights = view("moduleEnrolment"),
     .target = "ModuleEnrolmentsDueToStartPage"},
    {.caption = "{ModuleEnrolment|s} due for Contact",
     .rights = view("moduleEnrolment"),
     .target = "ModuleEnrolmentsDueForContactPage"},
    {.caption = "{ModuleEnrolment|s} due for Assessment",
     .rights = view("moduleEnrolment"),
     .target = "ModuleEnrolmentsDueForAssessmentPage"},
    {.caption = "{ModuleEnrolment|s} Assessed",
     .rights = view("moduleEnrolment"),
     .target = "ModuleEnrolmentsAssessedPage"},
    {.caption = "{ModuleEnrolment|s} with no {Trainer} assigned",
     .rights = view("moduleEnrolment"),
     .target = "SearchModuleEnrolmentsPage",
     .number = 1},
    {.caption = "{ModuleEnrolment|s} with early Contact",
     .rights = view("moduleEnrolment"),
     .target = "ModuleEnrolmentsContactEarlyPage"},
    {.caption = "{ModuleEnrolment|s} not Verified",
     .rights = view("moduleEnrolment"),
     .shown = whenDate(Policy::evidenceVerifiedSince),
     .target = "ModuleEnrolmentsNotVerifiedPage"},
};

// The search follows the view right of enrolments; no placement right is named. The section
// depends on Policy::placement, whereas the link to enrolments with a placement, in the enrolment
// table, depends on Policy::employerIsPlacement, so one can be shown without the other. The array
// has a single element so that it fits the same Section form as the longer tables.
constexpr Link Placements[] = {
    {.caption = "Search {Placement|s}", .rights = view("enrolment"), .target = "SearchPlacementsPage"},
};

// None of these links names a right. The second depends on a policy setting alone and the third on
// a customer condition alone; the first has neither, so this table sets no limit on who sees it.
// The first link leads to the page whose sections come from managementFirstColumn() and
// managementSecondColumn().
constexpr Link Management[] = {
    {.caption = "Management", .target = "ManagementPage"},
    {.caption = "{Title.vetFeeHelp}", .shown = when(Policy::vetFeeHelp), .target = "VetFeeHelpPage"},
    {.caption = "Import Pellam Group's Moodle", .shown = {Shown::CustomerImport}, .target = "ImportPellamPage"},
};

// The AVETMISS history opens in its own-state form (number 0) or for NCVER (the state number 9,
// whose report-to body it presets). The tuition fee summary takes the year.
constexpr Link Compliance[] = {
    {.caption = "{Avetmiss}", .rights = view("avetmiss"), .target = "ManageAvetmissPage"},
    {.caption = "{AvetmissSystem.NCVER} {Avetmiss}",
     .rights = view("avetmiss"),
     .shown = {Shown::NcverAlone},
     .target = "ManageAvetmissPage",
     .number = 9},
    {.caption = "{AvetmissSystem.BERT} Export",
     .rights = view("avetmiss"),
     .shown = reportsTo(3),
     .target = "ManageAvetmissBERTPage"},
    {.caption = "{AvetmissSystem.CSQ} Export",
     .rights = view("avetmiss"),
     .shown = reportsTo(3),
     .target = "ManageAvetmissCSQPage"},
    {.caption = "{AvetmissSystem.eReporting} Export",
     .rights = view("avetmiss"),
     .shown = reportsTo(1),
     .target = "AvetmissExport_eReporting_ManagePage"},
    // The history of the APL exports, whose drafts go on from here; the state histories list
    // only their state's own system.
    {.caption = "{AvetmissSystem.APL} Export",
     .rights = view("avetmiss"),
     .shown = reportsTo(1),
     .target = "ManageAvetmissAPLPage"},
    {.caption = "Victorian Student Register",
     .rights = view("vsrSubmission"),
     .shown = {Shown::VictorianRegister},
     .target = "VSRPage"},
    {.caption = "{AvetmissSystem.RAPT} Export",
     .rights = view("avetmiss"),
     .shown = reportsTo(5),
     .target = "ManageAvetmissRAPTPage"},
    {.caption = "Worksafe Victoria Export",
     .rights = view("avetmiss"),
     .shown = reportsTo(2),
     .target = "WorksafeVictoriaExportPage"},
    {.caption = "SVTS Student Summary",
     .rights = view("enrolment"),
     .shown = reportsTo(2),
     .target = "ReportSVTSStudentSummaryPage"},
    {.caption = "Tuition Fee Summary",
     .rights = view("enrolment"),
     .shown = reportsTo(2),
     .target = "ReportTuitionFeeSummaryPage",
     .argument = Argument::ThisYear},
    {.caption = "Last Year",
     .rights = view("enrolment"),
     .shown = reportsTo(2),
     .target = "ReportTuitionFeeSummaryPage",
     .place = Place::Same,
     .before = " (",
     .after = ")",
     .argument = Argument::LastYear,
     .title = "Tuition Fee Summary"},
    {.caption = "ASQA Audit Activity Request", .target = "ReportASQAAuditActivityRequestPage"},
    {.caption = "ASQA Electronic Records Export",
     .rights = view("enrolment"),
     .target = "ReportASQAElectronicRecordsExportPage"},
    {.caption = "VRQA Audit Activity Request", .target = "ReportVRQAAuditActivityRequestPage"},
    {.caption = "2014 AVETMISS 7.0 Compliance", .rights = view("enrolment"), .target = "ReportAvetmiss7CompliancePage"},
    {.caption = "AQTF Competency Completion Export",
     .rights = view("enrolment"),
     .target = "CompetencyCompletionProcess"},
};

// The Excel statistics take no filter (0) or indigenous students (1). The two processes of two
// steps (a choice, then the report for it) are registered as steps by their modules.
constexpr Link Statistics[] = {
    {.caption = "{Enrolment} Statistics", .rights = view("enrolment"), .target = "EnrolmentStatisticsPage"},
    {.caption = "{Enrolment} Statistics Export (Word)",
     .rights = view("enrolment"),
     .target = "ReportEnrolmentStatisticsPage"},
    {.caption = "{Enrolment} Statistics Export (Excel)",
     .rights = view("enrolment"),
     .target = "ReportEnrolmentStatisticsExcelPage",
     .title = "{Enrolment} Statistics (Excel)"},
    {.caption = "{FundingType}",
     .rights = view("enrolment"),
     .target = "ReportEnrolmentStatisticsByFundingTypeProcess",
     .place = Place::Same,
     .before = " / by ",
     .title = "Statistics by {FundingType|s}"},
    {.caption = "Indigenous",
     .rights = view("enrolment"),
     .target = "ReportEnrolmentStatisticsExcelPage",
     .place = Place::Same,
     .before = " / for ",
     .number = 1,
     .title = "{Enrolment} Statistics (Excel)"},
    {.caption = "Monthly Enrolment Statistics",
     .rights = view("enrolment"),
     .target = "MonthlyEnrolmentStatisticsPage",
     .argument = Argument::ThisYear},
    {.caption = "Last Year",
     .rights = view("enrolment"),
     .target = "MonthlyEnrolmentStatisticsPage",
     .place = Place::Same,
     .before = " (",
     .after = ")",
     .argument = Argument::LastYear,
     .title = "Monthly Enrolment Statistics"},
    {.caption = "{ModuleEnrolment} Statistics Export (Excel)",
     .rights = view("moduleEnrolment"),
     .target = "ReportModuleEnrolmentStatisticsExcelPage"},
    {.caption = "{ModuleEnrolment} Durations",
     .rights = view("moduleEnrolment"),
     .target = "ReportModuleEnrolmentDurationsProcess"},
    {.caption = "{ModuleEnrolment} {ModuleEnrolment.scheduledHours}",
     .rights = view("moduleEnrolment"),
     .target = "ReportModuleEnrolmentScheduledHoursPage"},
    {.caption = "Assessment Statistics", .rights = view("enrolment"), .target = "AnalyseAssessmentStatisticsPage"},
    {.caption = "Assessment Statistics by Funding",
     .rights = view("enrolment"),
     .target = "ReportAssessmentStatisticsByFundingPage"},
    {.caption = "{ModuleEnrolment|s} Missed by {Employer}",
     .rights = view("moduleEnrolment"),
     .target = "ModuleEnrolmentsMissedPage_Employer"},
    {.caption = "{ModuleEnrolment|s} Missed by {Trainer}",
     .rights = view("moduleEnrolment"),
     .target = "ModuleEnrolmentsMissedPage_Trainer"},
    {.caption = "{EventType.queenslandEmploymentSurvey} Outcomes",
     .rights = view("enrolment"),
     .shown = reportsTo(3),
     .target = "QueenslandEmploymentSurveyOutcomesPage"},
    {.caption = "Hours by Funding", .rights = view("enrolment"), .target = "StatisticsHoursByFundingPage"},
    {.caption = "{Event|s} entered late", .rights = view("enrolment"), .target = "ReportEventsEnteredLatePage"},
};

// Seeing invoices takes the view right of enrolments, but the list of those due takes the right to
// add invoice events, so a user with only view rights gets the search and not the second link. The
// words in brackets are given as text after the link and not as part of its caption, so they stay
// outside what is clicked.
constexpr Link Invoices[] = {
    {.caption = "Search {Invoice|s}", .rights = view("enrolment"), .target = "SearchInvoicesPage"},
    {.caption = "{Invoice|s} Due",
     .rights = eventAdd("invoice"),
     .target = "DueToInvoicePage",
     .after = " (for Assessments)"},
};

// A per-month link carries the kind (0 enrolments, 1 module enrolments, 2 scheduled hours) times
// 256 plus the grouping (0 course, 1 employer, 2 report-to, 3 trainer); the first of a line starts
// it with the line's text.
constexpr const char* GroupingCaptions[] = {"by {Course}", "by {Employer}", "by {ReportTo}", "by {Trainer}"};
// Runs parallel to GroupingCaptions: one index picks the caption and the page, so index 2 gives
// "by {ReportTo}" and the page ending in _ReportTo. Reordering one array without the other would
// send a caption to the wrong page. The index also travels to the page in the link's number, so a
// new grouping belongs at the end, where it leaves the existing numbers as they are.
constexpr const char* GroupingPages[] = {
    "AnalyseEnrolmentsPerMonthPage_Course", "AnalyseEnrolmentsPerMonthPage_Employer",
    "AnalyseEnrolmentsPerMonthPage_ReportTo", "AnalyseEnrolmentsPerMonthPage_Trainer"};

// Indexed by the kind, 0 to 2. A caption such as "by {Course}" does not say what is counted, so
// all four links of a kind carry this text as their title. The same three texts stand again as the
// leads in the Analysis table; a change of wording has to be made in both places to keep the line
// and the title alike.
constexpr const char* MeasureTitles[] = {"{Enrolment|s} per Month", "{ModuleEnrolment|s} per Month",
                                         "{ModuleEnrolment.scheduledHours} per Month"};

// Builds one link of a per-month line. Whether a lead is given decides the place: with one the
// link begins a new text line, without one it continues the line of the link before it. Pass a
// lead only for the first grouping of a kind, or the line breaks in two. As the results initialise
// a constexpr table, a kind above 2 or a grouping above 3 reads past an array during constant
// evaluation and stops the build.
constexpr Link perMonth(int kind, int grouping, const char* lead = nullptr)
{
    // The target depends on the grouping alone, so three links share each page and only the number
    // tells them apart. For kind 1 and grouping 3 it is 1 * 256 + 3 = 259, which divides back into
    // 1 with remainder 3; kind 2 with grouping 0 gives 512. The separator is set on the first link
    // too, because its lead has no dash of its own. The right is the view of enrolments for all
    // kinds, also for those that count module enrolments.
    return {.caption = GroupingCaptions[grouping],
            .rights = view("enrolment"),
            .target = GroupingPages[grouping],
            .place = lead != nullptr ? Place::TextLine : Place::Same,
            .lead = lead,
            .before = " - ",
            .number = kind * 256 + grouping,
            .argument = Argument::PerMonth,
            .title = MeasureTitles[kind]};
}

// The order of the perMonth calls shapes the page. Each kind starts with grouping 0 and its lead,
// and the next three calls continue that line, so a link put among the four would cut the line or
// join it. The twelve calls produce the numbers 0 to 3, 256 to 259 and 512 to 515. This table ends
// where the page writes its own monthly trainer links; what belongs below those goes into
// AnalysisAfterMonths.
constexpr Link Analysis[] = {
    {.caption = "{Report|s}", .rights = view("report"), .target = "ViewReportsPage"},
    {.caption = "Analyse Enrolment Status", .rights = view("enrolment"), .target = "AnalyseEnrolmentStatusPage"},
    {.caption = "{ModuleEvent|s} by {Trainer}",
     .rights = view("moduleEnrolment"),
     .target = "AnalyseModuleEventsByTrainerPage"},
    perMonth(0, 0, "{Enrolment|s} per Month"),
    perMonth(0, 1),
    perMonth(0, 2),
    perMonth(0, 3),
    perMonth(1, 0, "{ModuleEnrolment|s} per Month"),
    perMonth(1, 1),
    perMonth(1, 2),
    perMonth(1, 3),
    perMonth(2, 0, "{ModuleEnrolment.scheduledHours} per Month"),
    perMonth(2, 1),
    perMonth(2, 2),
    perMonth(2, 3),
    {.caption = "{EventReference} Register",
     .rights = view("eventReferenceType"),
     .target = "ManageEventReferenceRegisterPage"},
    {.caption = "Audit {EventReference} Book",
     .rights = view("eventReferenceType"),
     .target = "AuditEventReferenceBookPage"},
};

// The first link has no place of its own and so does not continue a line. That matters here,
// because what stands above it is written by the page's code and not by a table. The rights vary
// from link to link: the exports and the workshop follow the view of enrolments, while the bulk
// events, refresher letters and revised training plans each follow the right for their own event
// type.
constexpr Link AnalysisAfterMonths[] = {
    {.caption = "Export {Student} Cards", .rights = view("enrolment"), .target = "ExportStudentCardsPage"},
    {.caption = "Export EduPoint Data",
     .rights = view("enrolment"),
     .shown = installed(InstallationSwitch::EduPointExport),
     .target = "ExportEduPointPage"},
    {.caption = "{BulkEvent|s}",
     .rights = eventAdd("training"),
     .shown = {Shown::Intakes},
     .target = "BulkEventSearchPage"},
    {.caption = "Bulk Workshop", .rights = view("enrolment"), .target = "BulkWorkshopPage"},
    {.caption = "{RefresherLetter|s}",
     .rights = eventView("refresherLetter"),
     .shown = when(Policy::moduleRefresher),
     .target = "RefresherLetterHomePage"},
    {.caption = "Generate {EventType.trainingPlanRevised|s}",
     .rights = eventAdd("trainingPlanRevised"),
     .target = "TrainingPlanRevisedGeneratePage"},
};

// Each row is a caption, a condition and the section's links; empty braces mean that no condition
// is set. A section's condition comes on top of those of its links: without Policy::preEnrolment
// the three links of the first section go with their caption, whatever rights the user has. The
// rows refer to the link arrays and do not copy them, so the arrays must be static and declared
// above.
constexpr Section FirstColumn[] = {
    {"{PreEnrolment|s}", when(Policy::preEnrolment), PreEnrolments},
    {"{Enrolment|s}", {}, Enrolments},
    {"{ModuleEnrolment|s}", {}, ModuleEnrolments},
    {"{Placement|s}", when(Policy::placement), Placements},
};

// Kept apart from AfterRegisters because the page writes the registers between the two. A section
// added here appears above the registers, one added there below them.
constexpr Section SecondColumn[] = {{"Management", {}, Management}};

// No section here has a condition; what varies is decided link by link. Many of the Compliance
// links depend on the states reported to, but its two audit activity requests have neither a right
// nor a condition.
constexpr Section AfterRegisters[] = {
    {"Compliance", {}, Compliance},
    {"Statistics", {}, Statistics},
    {"{Invoice|s}", {}, Invoices},
};

// A single section and not an array, since the page has to add its monthly trainer links after it
// before the rest of the analysis follows.
constexpr Section AnalysisSection = {"Analysis", {}, Analysis};
// The null caption marks this as the continuation of the Analysis section, so that no second
// heading appears under the trainer months. Code that reads a section's caption must therefore
// accept null.
constexpr Section AnalysisTail = {nullptr, {}, AnalysisAfterMonths};

// These names appear in none of the link tables above, so a list of targets gathered from the
// tables alone would lack them. When the page's code starts to open another page, its name has to
// be added here. The register and not-sent pages are listed in two forms, with and without a type,
// and the deferred page in one.
constexpr const char* OwnTargets[] = {
    "BuiltinReportsPage",          "ManageUsersPage",
    "SearchStudentsPage",          "ViewStudentPage",
    "ManageParchmentRegisterPage", "ManageParchmentRegisterPageWithType",
    "ManageParchmentNotSentPage",  "ManageParchmentNotSentPageWithType",
    "ManageParchmentDeferredPage", "AnalyseMonthlyTrainerReportPage",
};

}  // namespace

// The tables have internal linkage, so other files reach them only through these functions. The
// arrays are constants with static storage: the spans and references returned stay valid for the
// whole run, and nothing depends on the order in which files are initialised.
std::span<const Section> homeFirstColumn() { return FirstColumn; }
std::span<const Section> homeSecondColumn() { return SecondColumn; }
std::span<const Section> homeAfterRegisters() { return AfterRegisters; }
const Section& homeAnalysis() { return AnalysisSection; }
// Meant to be written after homeAnalysis() and the trainer months; on its own it would give links
// without a heading.
const Section& homeAnalysisAfterMonths() { return AnalysisTail; }
std::span<const char* const> homeOwnTargets() { return OwnTargets; }

}  // namespace home
