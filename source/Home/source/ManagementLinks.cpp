// The management page's links, section by section in page order.
//
// A lookup type's list is the generic list page of the type, registered under the page's name
// and the type's: "ManageSimpleTypesPage.<Type>". The rules of a parchment kind open with the
// kind's number (0 certificate, 1 statement of attainment, 2 of attendance, 3 of participation,
// 4 academic transcript, 5 letter). The DELTA imports take the report kind.
//
// Imports change shared records: the CSV imports follow the add right of enrolments. The pages of
// the outside services hold the organisation's credentials: they follow the edit right of users.
#include "Home/HomeSections.h"

namespace home {

using namespace links;

namespace {

// The filter has two halves around the bar: the text the dialog shows and the mask it applies to
// file names. Filter and title are separate fields of a link, so a line that changes one must
// change the other to match.
constexpr const char* CsvFiles = "CSV File (*.csv)|*.csv";
constexpr const char* CsvTitle = "Select CSV file";
// Used by the two imports of document numbers, for certificates and statements of attainment; the
// other file imports read CSV.
constexpr const char* Workbooks = "Excel Workbook (*.xls)|*.xls";
constexpr const char* WorkbookTitle = "Select an Excel Workbook";

// Designated initialisers must follow the order in which Link declares its fields: caption, rights
// and shown come before target, and the others after it. A line in another order does not compile,
// while a field left out takes its default. A target is plain text that must equal the registered
// page name letter for letter, which the compiler cannot check. The permission is not always named
// after the page's subject: policy follows the view right of users, subcontractors that of schools
// and persons that of students.
constexpr Link Organisation[] = {
    {.caption = "Manage Policy", .rights = view("user"), .target = "ManagePolicyPage"},
    {.caption = "Manage {TrainingOrganisation}",
     .rights = view("trainingOrganisation"),
     .target = "ViewTrainingOrganisationPage"},
    {.caption = "Manage {Subcontractor|s}",
     .rights = view("school"),
     .target = "ManageSubcontractoresPage",
     .enabledBy = Policy::subcontractor},
    {.caption = "Manage {DeliveryLocation|s}",
     .rights = view("deliveryLocation"),
     .target = "ManageDeliveryLocationsPage"},
    {.caption = "Manage {Trainer|s}", .rights = view("trainer"), .target = "ManageTrainersPage"},
    {.caption = "Manage {User|s}", .rights = view("user"), .target = "ManageUsersPage"},
    {.caption = "Manage {User} {Role|s}", .rights = view("role"), .target = "ManageRolesPage"},
    {.caption = "Manage {Person|s}", .rights = view("student"), .target = "ManagePeoplePage"},
    {.caption = "Manage {Student|s}", .rights = view("student"), .target = "ManageStudentsPage"},
};

// Each line here depends on a policy as well as on a right. Employer groups have a policy of their
// own but share the permission of employers, so a role cannot be given one without the other. The
// two agent lines share both policy and permission and so come and go together.
constexpr Link EmployersAndSchools[] = {
    {.caption = "Manage {EmployerGroup|s}",
     .rights = view("employer"),
     .target = "ManageSimpleTypesPage.EmployerGroup",
     .enabledBy = Policy::employerGroup},
    {.caption = "Manage {Employer|s}",
     .rights = view("employer"),
     .target = "ManageEmployersPage",
     .enabledBy = Policy::employer},
    {.caption = "Manage {School|s}",
     .rights = view("school"),
     .target = "ManageSchoolsPage",
     .enabledBy = Policy::school},
    {.caption = "Manage {AgentGroup|s}",
     .rights = view("agent"),
     .target = "ManageSimpleTypesPage.AgentGroup",
     .enabledBy = Policy::agent},
    {.caption = "Manage {Agent|s}", .rights = view("agent"), .target = "ManageAgentsPage", .enabledBy = Policy::agent},
};

// Six lines open the same rules page, and only the number tells it which kind to show. Number,
// permission and policy must therefore agree on a line: 3 goes with the participation rule's
// permission and the participation policy. Certificates and statements of attainment depend on no
// policy, the other kinds do. Certificate writes its 0 out because 0 is a kind here, not a missing
// number. Letter types have a page of their own, without a number, but share permission and policy
// with the letter rules.
constexpr Link Reports[] = {
    {.caption = "Manage {Report|s}", .rights = view("report"), .target = "ManageReportsPage"},
    {.caption = "Manage {CertificateRule|s}",
     .rights = view("certificateRule"),
     .target = "ManageParchmentRulesPage",
     .number = 0},
    {.caption = "Manage {StatementOfAttainmentRule|s}",
     .rights = view("statementOfAttainmentRule"),
     .target = "ManageParchmentRulesPage",
     .number = 1},
    {.caption = "Manage {StatementOfAttendanceRule|s}",
     .rights = view("statementOfAttendanceRule"),
     .shown = when(Policy::statementOfAttendance),
     .target = "ManageParchmentRulesPage",
     .number = 2},
    {.caption = "Manage {StatementOfParticipationRule|s}",
     .rights = view("statementOfParticipationRule"),
     .shown = when(Policy::statementOfParticipation),
     .target = "ManageParchmentRulesPage",
     .number = 3},
    {.caption = "Manage {AcademicTranscriptRule|s}",
     .rights = view("academicTranscriptRule"),
     .shown = when(Policy::academicTranscript),
     .target = "ManageParchmentRulesPage",
     .number = 4},
    {.caption = "Manage {LetterType|s}",
     .rights = view("letterRule"),
     .shown = when(Policy::letter),
     .target = "ManageLetterTypesPage"},
    {.caption = "Manage {LetterRule|s}",
     .rights = view("letterRule"),
     .shown = when(Policy::letter),
     .target = "ManageParchmentRulesPage",
     .number = 5},
};

// The three report imports share one target and differ only in number: 0, 1 and 2 select the kind
// of report, which has nothing to do with the parchment kinds that use the same field. The lines
// that import a file carry both a filter and a title. The last line has neither, because its
// target is a settings page. The two number imports need the edit right for events of their own
// document, so adding enrolments is not enough for them.
constexpr Link Imports[] = {
    {.caption = "Import EDUonGo assessments",
     .rights = add("enrolment"),
     .target = "ImportEDUonGoPage",
     .fileFilter = CsvFiles,
     .fileTitle = CsvTitle},
    {.caption = "Import Enrolment Forms",
     .rights = add("enrolment"),
     .target = "ImportEnrolmentFormPage",
     .fileFilter = CsvFiles,
     .fileTitle = CsvTitle},
    {.caption = "Import Training Dates",
     .rights = add("enrolment"),
     .target = "ImportTrainingDatesPage",
     .fileFilter = CsvFiles,
     .fileTitle = CsvTitle},
    {.caption = "Import Victorian DELTA CBA Report File",
     .rights = add("enrolment"),
     .target = "ImportDeltaRtoReportPage",
     .number = 0,
     .fileFilter = CsvFiles,
     .fileTitle = CsvTitle},
    {.caption = "Import Victorian DELTA RTO Report File",
     .rights = add("enrolment"),
     .target = "ImportDeltaRtoReportPage",
     .number = 1,
     .fileFilter = CsvFiles,
     .fileTitle = CsvTitle},
    {.caption = "Import Victorian DELTA RTO Transfer Report File",
     .rights = add("enrolment"),
     .target = "ImportDeltaRtoReportPage",
     .number = 2,
     .fileFilter = CsvFiles,
     .fileTitle = CsvTitle},
    {.caption = "Import Certificate Numbers",
     .rights = eventEdit("certificate"),
     .target = "ImportCertificateNumbersPage",
     .fileFilter = Workbooks,
     .fileTitle = WorkbookTitle},
    {.caption = "Import Statement of Attainment Numbers",
     .rights = eventEdit("statementOfAttainment"),
     .target = "ImportStatementOfAttainmentNumbersPage",
     .fileFilter = Workbooks,
     .fileTitle = WorkbookTitle},
    // Shown where the home page shows the customer's e-learning import.
    {.caption = "Pellam Moodle Import Settings",
     .rights = edit("user"),
     .shown = {Shown::CustomerImport},
     .target = "ImportPellamSettingsPage"},
};

// The classification line is live only while both module and course may be edited.
constexpr Rights EditModuleAndCourse = {Rights::Entry, "module", Rights::Edit, "course"};

// Several lines borrow the permission of courses or modules: industries follow courses, while
// refreshers, assessment methods and delivery methods follow modules. Intakes and intake groups
// share one permission and differ in their policy, intakeNotGroup against intakeGroup. The
// classification line uses the combined rights defined above, where the others name a single
// right.
constexpr Link CoursesAndModules[] = {
    {.caption = "Manage {Package|s}", .rights = view("package"), .target = "ManagePackagesPage"},
    {.caption = "Manage {Industry|s}",
     .rights = view("course"),
     .target = "ManageSimpleTypesPage.Industry",
     .enabledBy = Policy::industry},
    {.caption = "Manage {Course|s}", .rights = view("course"), .target = "ManageCoursesPage"},
    {.caption = "Manage {Module|s}", .rights = view("module"), .target = "ManageModulesPage"},
    {.caption = "Manage {ModuleRefresher|s}",
     .rights = view("module"),
     .target = "ManageModuleRefreshersPage",
     .enabledBy = Policy::moduleRefresher},
    {.caption = "Manage {Intake|s}",
     .rights = view("intake"),
     .target = "ManageIntakesPage",
     .enabledBy = Policy::intakeNotGroup},
    {.caption = "Manage {IntakeGroup|s}",
     .rights = view("intake"),
     .target = "ManageIntakeGroupsPage",
     .enabledBy = Policy::intakeGroup},
    {.caption = "Apply classifications from Kadastra", .rights = EditModuleAndCourse, .target = "ApplyKadastraPage"},
    {.caption = "Nationally agreed nominal hours", .rights = view("module"), .target = "ReportAgreedNominalHoursPage"},
    {.caption = "Active {Module|s}", .rights = view("module"), .target = "ActiveModulesPage"},
    {.caption = "Manage {AssessmentMethod|s}",
     .rights = view("module"),
     .target = "ManageAssessmentMethodsPage",
     .enabledBy = Policy::trainingPlanMethod},
    {.caption = "Manage {DeliveryMethod|s}", .rights = view("module"), .target = "ManageDeliveryMethodsPage"},
    // The study mode type's own permission is the entry permission of courses.
    {.caption = "Manage {StudyMode|s}",
     .rights = view("course"),
     .target = "ManageSimpleTypesPage.StudyMode",
     .enabledBy = Policy::studyMode},
    {.caption = "Manage {UnitOfStudy|s}",
     .rights = view("unitOfStudy"),
     .shown = when(Policy::vetFeeHelp),
     .target = "ManageUnitsOfStudyPage"},
};

// The first line's caption is the postcode table's title in the schema (this text when the
// schema has none). The fee and payment method types' own permission is the event permission of
// invoices.
constexpr Link General[] = {
    {.caption = "Australian suburb and postcode data", .target = "LocadexCacheManagePage", .titleOf = "Locadex"},
    {.caption = "Manage {ApprenticeshipCentre|s}",
     .rights = view("apprenticeshipCentre"),
     .target = "ManageApprenticeshipCentresPage",
     .enabledBy = Policy::apprenticeshipCentre},
    {.caption = "Manage {ArchiveBox|s}", .rights = view("archiveBox"), .target = "ManageArchiveBoxesPage"},
    {.caption = "Manage Automatic Identifiers",
     .rights = view("autoIdentifiers"),
     .target = "FrameworkIdentifiersPage"},
    {.caption = "Manage {CancellationReason|s}", .rights = view("mark"), .target = "ManageCancellationReasonsPage"},
    {.caption = "Manage {EventReferenceType|s}",
     .rights = view("eventReferenceType"),
     .target = "ManageSimpleTypesPage.EventReferenceType"},
    {.caption = "Manage {EventTemplate|s}", .rights = view("eventTemplate"), .target = "ManageEventTemplatesPage"},
    {.caption = "Manage {FundingType|s}", .rights = view("fundingType"), .target = "ManageFundingTypesPage"},
    {.caption = "Manage {HearAboutUs|s}", .target = "ManageHearAboutUssPage", .enabledBy = Policy::enrolmentSurvey},
    {.caption = "Manage {Mark|s}", .rights = view("mark"), .target = "ManageMarksPage"},
    {.caption = "Manage {OtherFee|s}", .rights = eventView("invoice"), .target = "ManageSimpleTypesPage.OtherFee"},
    {.caption = "Manage {PaymentMethod|s}",
     .rights = eventView("invoice"),
     .target = "ManageSimpleTypesPage.PaymentMethod"},
    {.caption = "Manage {Program|s}", .target = "ManageSimpleTypesPage.Program"},
    {.caption = "Manage {Task|s}", .rights = view("task"), .target = "ManageTasksPage", .enabledBy = Policy::task},
    {.caption = "Manage {PreTask|s}",
     .rights = view("preTask"),
     .target = "ManagePreTasksPage",
     .enabledBy = Policy::preEnrolment},
    {.caption = "Manage SMS", .rights = edit("user"), .target = "SMSManagePage"},
    {.caption = "Manage Email", .rights = edit("user"), .target = "EmailManagePage"},
    {.caption = "{UniqueStudentIdentifier} Settings", .rights = edit("user"), .target = "USISettingsPage"},
    {.caption = "Xero Integration", .rights = edit("user"), .target = "XeroIntegrationPage"},
};

// The fields are given by position: heading, a middle value left at its default, then the links.
// An array of links reaches the page only by being named in a section, so a new array needs a line
// here or in the second column.
constexpr Section ManagementFirstColumn[] = {
    {"{TrainingOrganisation}", {}, Organisation},
    {"{Employer|s} and {School|s}", {}, EmployersAndSchools},
    {"{Report|s}", {}, Reports},
    {"Import", {}, Imports},
};

// Moving a section to the other column means moving its line between these two arrays; its links
// stay as they are. Headings and captions keep their braces, since nothing here resolves them.
constexpr Section ManagementSecondColumn[] = {
    {"{Course|s} and {Module|s}", {}, CoursesAndModules},
    {"General", {}, General},
};

}  // namespace

// The span views a constexpr array of static storage, so nothing is copied and a caller may keep
// it for as long as the program runs. The arrays are local to this source file, and these
// functions are the only way to reach them.
std::span<const Section> managementFirstColumn() { return ManagementFirstColumn; }
std::span<const Section> managementSecondColumn() { return ManagementSecondColumn; }
// An empty span has size 0 and no data: a loop over it does nothing, but a caller must not take
// its first element.
std::span<const char* const> managementOwnTargets() { return {}; }

}  // namespace home
