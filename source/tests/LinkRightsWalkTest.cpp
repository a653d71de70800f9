// The program's every page walked on the fixture database, held to the rights its links and its
// build ask (LinkRightsWalk.h says how): the lists here are what the walk holds it to.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Analyses/AnalyseEnrolmentGridPage.h"
#include "Application/ConsolePage.h"
#include "Application/OutsideServices.h"
#include "Application/ProxyAuthenticationPage.h"
#include "Application/Sessions.h"
#include "Audit/AuditCertificateAndNotCompleted.h"
#include "Audit/AuditCertificateNotIssued.h"
#include "Audit/AuditClosedEnrolmentWithActiveModules.h"
#include "Audit/AuditCodesHeldTwice.h"
#include "Audit/AuditEnrolmentsWithNoModules.h"
#include "Audit/AuditInvoiceNotPaid.h"
#include "Audit/AuditPersonNotUsed.h"
#include "Audit/AuditPreEnrolmentsNotEnrolled.h"
#include "Audit/AuditStatementNotIssued.h"
#include "Audit/AuditStatementOfParticipationNotIssued.h"
#include "Audit/AuditStudentNotEnrolled.h"
#include "Audit/AuditVetFeeHelpDoesNotMatchFunding.h"
#include "Avetmiss/AvetmissCollection.h"
#include "Avetmiss/AvetmissLayout.h"
#include "Avetmiss/AvetmissPageWriting.h"
#include "Avetmiss/AvetmissRecord.h"
#include "Compliance/CompetencyCompletion.h"
#include "Compliance/CompetencyCompletionStatePages.h"
#include "Compliance/CompetencyCompletionStudentPages.h"
#include "Compliance/CompetencyCompletionSuccessPage.h"
#include "Courses/CourseFolderPages.h"
#include "Courses/UnitOfStudyOpeners.h"
#include "Email/EmailPages.h"
#include "Enrolments/EditEnrolmentLinkPage.h"
#include "Enrolments/EnrolmentLink.h"
#include "Enrolments/ViewEnrolmentPage.h"
#include "Events/EventPrinting.h"
#include "Events/EventTemplatePages.h"
#include "Events/SelectUnitOfStudyEnrolmentsPage.h"
#include "LinkRightsWalk.h"
#include "Lookups/HearAboutUsPages.h"
#include "Modules/SelectModuleEnrolmentsPage.h"
#include "Parchments/ParchmentRulePages.h"
#include "Parchments/RefresherLetterSettingsPage.h"
#include "People/ExistingPerson.h"
#include "PreEnrolments/TaskPages.h"
#include "RecordingOpener.h"
#include "Report/ImportPage.h"
#include "Report/TemplatePages.h"
#include "Report/VersionPages.h"
#include "Roles/PermissionPages.h"
#include "Roles/RolePages.h"
#include "Roles/SelectRolePage.h"
#include "SMS/SMSPages.h"
#include "Shared/AddEnrolmentDetail.h"
#include "StudentLoans/UnitOfStudyEnrolmentPages.h"
#include "StudentLoans/UnitOfStudyPages.h"
#include "StudentLoans/VetFeeHelpUcPages.h"
#include "StudentLoans/ViewUnitOfStudyPage.h"
#include "TgaFixture.h"
#include "Users/SetPasswordPage.h"
#include "Users/UserPages.h"
#include "VSR/VSRStudentPages.h"
#include "VSR/VSRSubmissionPages.h"
#include "containers/adtSet.h"
#include "definition/schemaHandles.h"
#include "entries/Tga.h"
#include "entries/TgaTrainingPackageField.h"
#include "odbc/odbcSignOn.h"
#include "reference/catSchema.h"
#include "reference/varReference.h"
#include "schema/Framework.h"
#include "schema/ModelOfTable.h"
#include "shell/DataSourcePages.h"
#include "shell/EditDataSourcePage.h"
#include "shell/LocalDBPages.h"
#include "shell/LoginPage.h"
#include "shell/ManageDataSourcesPage.h"
#include "shell/SaveOrDiscardPage.h"
#include "shell/SelectSuburbPage.h"
#include "toolkit/qvLightbox.h"
#include "values/comState.h"
#include "values/varVariable.h"

namespace linkwalk {

// The reason constants give entries that share a ground the same words, so one edit changes the
// wording for each entry that names them. They are plain pointers to literals, set up before any
// code runs, so the lists below can copy them as they are built.
const char* const Reports = "lists the reports of the record's kind: each asks its own right when chosen";
const char* const Written = "writes what the page lists, which the right that opened the page let the user see";
// A button that only alters what the form holds has changed nothing stored, so the check that
// counts is the one on the form's save. An entry with this reason holds only while its link writes
// nothing to the database: a link that starts to store something as it is clicked has to leave the
// list.
const char* const FormOnly = "changes the form only: its save asks the right";
const char* const Tab = "shows another part of the record the page shows";

// An entry is a caption, the pages it holds on and the reason; a star stands for the rest of a
// name. An empty page list sets no limit: Home carries one and must still be met. The test looks
// entries up by address, so the two Detail entries, one for ViewEnrolmentPage* and one for
// ViewCoursePage, have to be met separately, and a copy of the vector would match nothing. The
// extern gives the const list external linkage, which a const at namespace scope would otherwise
// not have.
extern const std::vector<NoRight> NeedNoRight = {
    {"Home", {}, "goes back to a page of the chain already open below this one"},
    {"Start", {}, "likewise (the test's own page under the one walked)"},
    {"Cancel", {}, "leaves the page and writes nothing"},
    {"Discard Changes", {}, "likewise"},
    {"Search", {}, "lists what the page lists, which the right that opened the page covers"},
    {"...", {}, "shows the rest of a clipped cell"},
    {"More", {"ViewEnrolmentPage*"}, "lists the tabs left off the tab line"},
    {"Select highlighted *",
     {},
     "answers the picker with its highlighted row: the caller asks the right of what it does"},
    {"Select Modules from Master list", {"SelectCourseModulesPage*"}, "likewise: a step of the picker"},
    {"Select Units Of Study from Master list", {"SelectCourseUnitsOfStudyPage*"}, "likewise"},
    {"Select Qualification for Pre-Enrolment", {"AddPreEnrolmentProcess"}, "likewise"},
    {"Module durations for highlighted Course", {"ReportModuleEnrolmentDurationsProcess"}, "likewise"},
    {"New South Wales",
     {"AddEnrolmentProcess*", "ReportEnrolmentStatisticsByFundingTypeProcess", "SelectReportToPage"},
     "answers the choice of the body reported to"},
    {"Queensland",
     {"AddEnrolmentProcess*", "ReportEnrolmentStatisticsByFundingTypeProcess", "SelectReportToPage"},
     "likewise"},
    {"Victoria",
     {"AddEnrolmentProcess*", "ReportEnrolmentStatisticsByFundingTypeProcess", "SelectReportToPage"},
     "likewise"},
    {"Western Australia",
     {"AddEnrolmentProcess*", "ReportEnrolmentStatisticsByFundingTypeProcess", "SelectReportToPage"},
     "likewise"},
    {"https://*", {}, "opens the service's web site in the browser"},
    {"AVETMISS release 7.0", {"Edit*"}, "shows the address as translated into the release 7.0 fields"},
    {"Print All", {"Search*"}, Written},
    {"Print *", {"View*", "Search*", "EditStudentAvetmissPage", "BulkEventViewPage", "VSRSubmissionPage*"}, Reports},
    {"PDF", {"View*", "Search*", "BulkEventViewPage", "VSRSubmissionPage*"}, Reports},
    {"Print",
     {"Analyse*", "AuditEventReferenceBookPage", "ManageEnrolmentsByFundingPage", "ModuleEnrolments*", "Search*",
      "Report*", "QueenslandEmploymentSurveyOutcomesPage"},
     Written},
    {"Export to Excel",
     {"ActiveModulesPage", "Analyse*", "Audit*", "Search*", "ManageEnrolmentsByFundingPage", "ManageParchment*",
      "ModuleEnrolments*", "UnitOfStudyEnrolments*"},
     Written},
    {"Export to Excel with Contact Details", {"Search*"}, Written},
    {"Export only Contact Details to Excel", {"Search*"}, Written},
    {"Export Contact Details to Excel", {"ManageEmployersPage"}, Written},
    {"Export Enrolments to Excel", {"DueToInvoicePage"}, Written},
    {"Export Module Enrolments to Excel", {"DueToInvoicePage"}, Written},
    {"Export last 5 days to Excel for mail merge", {"ManageParchmentRegisterPage*"}, Written},
    {"Export all to HEPCAT", {"SearchVetFeeHelpCansPage"}, "writes the files of the notices listed"},
    {"Export", {"WorksafeVictoriaExportPage"}, "writes the export's files from what the page chose"},
    {"Continue Export", {"CompetencyCompletionProcess"}, "likewise"},
    {"Report", {"Report*"}, "writes the report of what the page chose"},
    {"Save to Desktop", {"ViewAvetmissPage"}, "copies the files the export wrote"},
    {"Detail", {"ViewEnrolmentPage*"}, Tab},
    {"Events", {"ViewEnrolmentPage*"}, Tab},
    {"Invoices", {"ViewEnrolmentPage*"}, Tab},
    {"Tasks", {"ViewEnrolmentPage*"}, Tab},
    {"Module Enrolments", {"ViewEnrolmentPage*", "ViewModulePage"}, Tab},
    {"Detail", {"ViewCoursePage"}, Tab},
    {"Common Modules", {"ViewCoursePage"}, Tab},
    {"Study Modes", {"ViewCoursePage"}, Tab},
    {"Pricings", {"ViewCoursePage"}, Tab},
    {"Templates", {"ViewCoursePage"}, Tab},
    {"VET Student Loan", {"ViewEnrolmentPage*"}, Tab},
    {"Courses", {"ViewModulePage", "ViewUnitOfStudyPage*"}, Tab},
    {"Course Templates", {"ViewModulePage", "ViewUnitOfStudyPage*"}, Tab},
    {"Enrolment",
     {"ViewEnrolmentPage.createForCourseTemplate"},
     "goes back to the enrolment the template is shown for"},
    {"VET Student Loan", {"HomePage"}, "opens the VET student loan menu, whose links ask their own rights"},
    {"Management", {"HomePage"}, "opens the management page, whose links ask their own rights"},
    {"ASQA Audit Activity Request", {"HomePage"}, "a row of the home page's table that names no right"},
    {"VRQA Audit Activity Request", {"HomePage"}, "likewise"},
    {"Manage Programs", {"ManagementPage"}, "a row of the management page's table that names no right"},
    {"Manage How did you hear about us?", {"ManagementPage"}, "likewise"},
    {"Australian suburb and postcode data",
     {"ManagementPage"},
     "the postcode listing the program keeps beside the database, not the database's"},
    {"Import", {"LocadexCacheManagePage"}, "likewise: it replaces that listing"},
    {"Enable Identifier",
     {"FrameworkIdentifiersPage"},
     "the catalogue's identifiers of this installation, not the database's"},
    {"Start Import", {"ImportVettrakPage"}, "an import asks the rights of what it writes as it writes"},
    {"Finish Bulk Enrolments", {"BulkEnrolmentPage"}, "ends the bulk run: each enrolment was added by its own page"},
    {"Review", {"EditEnrolmentPage"}, FormOnly},
    {"Add superseded *", {"EditCoursePage", "EditModulePage"}, FormOnly},
    {"Add Inherited Roles", {"EditRolePage*"}, FormOnly},
    {"Delete Inherited Role*", {"EditRolePage*"}, FormOnly},
    {"Add Student", {"VSRSubmissionEditPage"}, FormOnly},
    {"Delete Student*", {"VSRSubmissionEditPage"}, FormOnly},
    {"New Window", {"ConsolePage"}, "opens another window on the home page, whose links ask their own rights"},
    {"Add highlighted *",
     {"SelectRolePage*"},
     "answers the picker with its highlighted rows: the caller asks the right of what it does"},
    {"Print with",
     {"VSRNotificationPage"},
     "chooses the report the notices are printed with: each report asks its own right"},
    {"Delete superseded *", {"EditCoursePage", "EditModulePage"}, FormOnly},
    {"Make Default", {"EditEnrolmentPage"}, FormOnly},
    {"Add Additional Funding", {"EditEnrolmentPage"}, FormOnly},
    {"Delete Funding", {"EditEnrolmentPage"}, FormOnly},
    {"Add Course", {"EditIntakeGroupPage"}, FormOnly},
    {"Add included Module", {"EditModuleRefresherPage"}, FormOnly},
    {"Delete included Module", {"EditModuleRefresherPage"}, FormOnly},
    {"Verify USI", {"EditStudentPage"}, "checks the number typed with the USI service; nothing is stored"},
    {"Add Module", {"BulkEventEditPage*"}, FormOnly},
    {"Add Modules",
     {"EditCourseTemplatePage*", "EditEventPage*", "ViewEnrolmentPage.createForCourseTemplate"},
     FormOnly},
    {"Add Units Of Study", {"EditCourseTemplatePage*", "ViewEnrolmentPage.createForCourseTemplate"}, FormOnly},
    {"Delete Module",
     {"EditCourseTemplatePage*", "EditEventPage*", "ViewEnrolmentPage.createForCourseTemplate"},
     FormOnly},
    {"Move To Folder", {"EditCourseTemplatePage*"}, FormOnly},
    {"Move To Unit Of Study", {"EditCourseTemplatePage*", "ViewEnrolmentPage.createForCourseTemplate"}, FormOnly},
    {"Move To", {"EditEventPage*"}, FormOnly},
    {"Add Credit Transfer Modules", {"EditEventPage*"}, FormOnly},
    {"Add RPL Modules", {"EditEventPage*"}, FormOnly},
    {"Add Other Fees", {"EditEventPage*"}, FormOnly},
    {"Apply Pricing", {"EditEventPage*"}, FormOnly},
    {"*",
     {"ManageDataSourcesPage", "ViewDataSourcePage", "DeleteDataSourcePage", "ViewLocalDBPage*",
      "AddDataSourceTypePage", "SelectOdbcDataSourcePage", "ReplaceDataSourcePage", "EditDataSourcePage*",
      "SelectDataSourcePage"},
     "the data source pages come before a sign-in, where there is no user and no right: what they keep is the "
     "installation's list of data sources"},
    {"*",
     {"AvetmissView*", "AvetmissChanged*"},
     "the AVETMISS browse pages show the files of a set read or exported: the page that read or made the set asked "
     "its right, and they change nothing"},
    {"(a row)",
     {"Select*", "AddPreEnrolmentProcess", "ReportModuleEnrolmentDurationsProcess"},
     "a picker's row chosen answers the picker: the caller asks the right of what it does with it"},
    {"View Person",
     {"ExistingPersonPage*"},
     "a person as such is kept under no right: the page of a candidate the check found shows its names, and each of "
     "its roles' links asks that role's right"},
    {"(a row)", {"ExistingPersonPage*"}, "likewise: it views the person"},
    {"Yes, Use Existing Person",
     {"ExistingPersonPage*"},
     "answers the check: the caller adds or merges, and asks the right of what it does"},
    {"No, Continue Adding Person", {"ExistingPersonPage*"}, "likewise"},
    {"Open folder", {"CompetencyCompletionSuccessPage"}, "opens the folder the export wrote its files to"},
    {"Print", {"CompetencyCompletion*"}, Written},
    {"View Courses",
     {"CompetencyCompletionSuccessPage"},
     "shows the counts the export made, which its right let it make"},
    {"View Modules", {"CompetencyCompletionSuccessPage"}, "likewise"},
    {"Not recommencing or superseding",
     {"EditEnrolmentLinkPage"},
     "answers the picker: the enrolment's save asks the right"},
    {"(a row)", {"EditEnrolmentLinkPage"}, "likewise: a row chosen answers the picker"},
    {"Continue", {"ProxyAuthenticationPage"}, "hands the proxy the login typed: nothing of the database is read"},
    {"Save Changes", {"SaveOrDiscardPage"}, "answers the question: the editor saves, and its save asks the right"},
    {"Continue Editing", {"SaveOrDiscardPage"}, "likewise: back to the editor"},
    {"Acknowledge", {"EditEventPage*"}, "acknowledges a warning of the form: the save asks the right"},
    {"Search for existing USI",
     {"EditStudentPage*"},
     "asks the USI register for the student's USI: the answer fills the form, whose save asks the right"},
    {"Create USI",
     {"USICreatePage", "EditStudentPage*"},
     "asks the USI register for a new USI and hands it back to the student's editor, whose save asks the right"},
    {"Existing USI Search", {"USILocatePage"}, "likewise: it asks the register for the student's USI"},
    {"v",
     {"EditEventPage.createInvoiceFor"},
     "a pricing of the enrolment's course, named by the fixture: choosing one fills the invoice's form, whose save "
     "asks the right"},
};

// Used for Add Permission and Delete Permission on ManagePermissionsPage, whose words speak of
// adding and deleting while the right behind them is the one to edit roles.
const char* const Permissions =
    "the permission rules are the roles' settings: the role list gives their pages the right to edit roles, and so do "
    "their links";
// The same reason serves four entries below, and PageRights agrees with it: DeletePreEventPage is
// listed there with the right to edit Pre-Enrolments, not one to delete them. If that ownership
// changes, both lists have to change together.
const char* const PartOfPreEnrolment = "a pre-enrolment's events are part of it: adding or deleting one edits it";
const char* const PartOfOrganisation =
    "a body reported to is part of the organisation: adding or deleting one edits the organisation";

// Ties the words of a caption to the kind of right they lead a reader to expect. The entries that
// name pages carry a reason, because there the words and the right differ. They stand ahead of the
// bare patterns that fit the same captions: Delete Event on ViewPreEnrolmentPage also fits
// Delete*, and a list read from its top comes to the nearer entry first. The bare patterns leave
// out the pages and the reason, which are then empty.
extern const std::vector<WordsAsk> WordsThatAsk = {
    {"Add a Pre-Enrolment",
     Withdrawn::Add,
     {"HomePage"},
     "the home page's row asks the right to edit pre-enrolments, as its table gives it; the editor's save asks the "
     "add right"},
    {"Add Event", Withdrawn::Add, {"ViewPreEnrolmentPage"}, PartOfPreEnrolment},
    {"Delete Event", Withdrawn::Delete, {"ViewPreEnrolmentPage"}, PartOfPreEnrolment},
    {"Delete Pre-Enrolment Event", Withdrawn::Delete, {"ViewPreEventPage"}, PartOfPreEnrolment},
    {"Confirm Delete", Withdrawn::Delete, {"DeletePreEventPage"}, PartOfPreEnrolment},
    {"Add a Report To", Withdrawn::Add, {"ViewTrainingOrganisationPage"}, PartOfOrganisation},
    {"Confirm Delete",
     Withdrawn::Delete,
     {"DeleteReportVersionPage"},
     "a version is part of its report: deleting one edits the report"},
    {"Add Permission", Withdrawn::Add, {"ManagePermissionsPage"}, Permissions},
    {"Delete Permission", Withdrawn::Delete, {"ManagePermissionsPage"}, Permissions},
    {"Delete Report To", Withdrawn::Delete, {"ViewTrainingOrganisationPage"}, PartOfOrganisation},
    {"Add*", Withdrawn::Add},
    {"Confirm Delete", Withdrawn::Delete},
    {"Delete*", Withdrawn::Delete},
    {"Edit*", Withdrawn::Edit},
    {"View*", Withdrawn::View},
};

// The key is the name a page is walked under, so a class opened in two ways has a row for each, as
// ViewCoursePage and ViewCoursePage.openOnTemplates have. The right's kind is often not the page's
// own: DeleteAssessmentMethodPage asks for Funding Types and DeletePersonPage for Users, so a new
// row has to be taken from what the page checks and not from its name. DeleteUnitOfStudyModulePage
// is the one row with two rights. A row whose page is never drawn fails the test.
extern const std::vector<PageRight> PageRights = {
    {"BulkEventDeletePage", {"the right to delete Academic Transcript events"}},
    {"DeleteAgentPage", {"the right to delete Agents"}},
    {"DeleteApprenticeshipCentrePage", {"the right to delete AACs"}},
    {"DeleteArchiveBoxPage", {"the right to delete Archive Boxes"}},
    {"DeleteAssessmentMethodPage", {"the right to delete Funding Types"}},
    {"DeleteAvetmissPage", {"the right to delete AVETMISS Exports"}},
    {"DeleteCancellationReasonPage", {"the right to delete Marks"}},
    {"DeleteContactPage", {"the right to delete Employers"}},
    {"DeleteCourseFolderPage", {"the right to delete Courses"}},
    {"DeleteCourseModulePage", {"the right to delete Courses"}},
    {"DeleteCoursePage", {"the right to delete Courses"}},
    {"DeleteCoursePricingPage", {"the right to delete Courses"}},
    {"DeleteCourseStudyModePage", {"the right to delete Courses"}},
    {"DeleteCourseTemplatePage", {"the right to delete Course Templates"}},
    {"DeleteCourseUnitOfStudyPage", {"the right to delete Courses"}},
    {"DeleteDeliveryLocationPage", {"the right to delete Delivery Locations"}},
    {"DeleteDeliveryMethodPage", {"the right to delete Funding Types"}},
    {"DeleteEmployerPage", {"the right to delete Employers"}},
    {"DeleteEnrolmentPage", {"the right to delete Enrolments"}},
    {"DeleteEventPage", {"the right to delete Academic Transcript events"}},
    {"DeleteEventTemplatePage", {"the right to delete Event Templates"}},
    {"DeleteFundingTypePage", {"the right to delete Funding Types"}},
    {"DeleteHearAboutUsPage", {"the right to delete AACs"}},
    {"DeleteIntakeGroupPage", {"the right to delete Intakes"}},
    {"DeleteIntakePage", {"the right to delete Intakes"}},
    {"DeleteLetterTypePage", {"the right to delete Letter Types"}},
    {"DeleteMarkPage", {"the right to delete Marks"}},
    {"DeleteModuleEnrolmentPage", {"the right to delete Module Enrolments"}},
    {"DeleteModulePage", {"the right to delete Modules"}},
    {"DeleteModuleRefresherPage", {"the right to delete Modules"}},
    {"DeleteMultipleCourseModulesPage", {"the right to delete Courses"}},
    {"DeleteMultipleModuleEnrolmentsPage", {"the right to delete Module Enrolments"}},
    {"DeleteMultipleUnitOfStudyEnrolmentsPage", {"the right to delete Module Enrolments"}},
    {"DeletePackagePage", {"the right to delete Packages"}},
    {"DeleteParchmentRulePageWithType", {"the right to delete Letter Rules"}},
    {"DeleteParchmentRulePage", {"the right to delete Certificate Rules"}},
    {"DeletePersonPage", {"the right to delete Users"}},
    {"DeletePreEnrolmentPage", {"the right to delete Pre-Enrolments"}},
    {"DeletePreEventPage", {"the right to edit Pre-Enrolments"}},
    {"DeletePreTaskPage", {"the right to delete Pre-Enrolment Tasks"}},
    {"DeleteReportPage", {"the right to delete Reports"}},
    {"DeleteReportToPage", {"the right to delete RTOs"}},
    {"DeleteReportVersionPage", {"the right to edit Reports"}},
    {"DeleteRolePage", {"the right to delete Roles"}},
    {"DeleteSchoolPage", {"the right to delete Schools"}},
    {"DeleteSimpleTypePage.AgentGroup", {"the right to delete Agents"}},
    {"DeleteSimpleTypePage.EmployerGroup", {"the right to delete Employers"}},
    {"DeleteSimpleTypePage.EventReferenceType", {"the right to delete Event Reference Types"}},
    {"DeleteSimpleTypePage.Industry", {"the right to delete Courses"}},
    {"DeleteSimpleTypePage.OtherFee", {"the right to delete Invoice events"}},
    {"DeleteSimpleTypePage.PaymentMethod", {"the right to delete Invoice events"}},
    {"DeleteSimpleTypePage.Program", {"the right to delete Courses"}},
    {"DeleteSimpleTypePage.StudyMode", {"the right to delete Courses"}},
    {"DeleteStudentPage", {"the right to delete Students"}},
    {"DeleteSubcontractorPage", {"the right to delete RTOs"}},
    {"DeleteTaskPage", {"the right to delete Tasks"}},
    {"DeleteTrainerPage", {"the right to delete Trainers"}},
    {"DeleteTrainingOrganisationPage", {"the right to delete RTOs"}},
    {"DeleteUnitOfStudyEnrolmentPage", {"the right to delete Module Enrolments"}},
    {"DeleteUnitOfStudyModulePage", {"the right to delete Units Of Study", "the right to view Units Of Study"}},
    {"DeleteUnitOfStudyPage", {"the right to delete Units Of Study"}},
    {"DeleteUserPage", {"the right to delete Users"}},
    {"DeleteVetFeeHelpUcPage", {"the right to delete VET Student Loan"}},
    {"EditCoursePage.addCourseFromModule", {"the right to view Courses"}},
    {"LinkedEnrolmentsPage.recommencing", {"the right to view Enrolments"}},
    {"LinkedEnrolmentsPage.superseding", {"the right to view Enrolments"}},
    {"ManagePolicyPage", {"the right to view Users"}},
    {"SessionsPage", {"the right to view Users"}},
    {"VSRSubmissionDeletePage", {"the right to delete VSR Submission"}},
    {"VSRSubmissionPage.createForUpload", {"the right to view VSR Submission"}},
    {"VSRSubmissionPage", {"the right to view VSR Submission"}},
    {"ViewAgentPage", {"the right to view Agents"}},
    {"ViewApprenticeshipCentrePage", {"the right to view AACs"}},
    {"ViewArchiveBoxPage", {"the right to view Archive Boxes"}},
    {"ViewAssessmentMethodPage", {"the right to view Funding Types"}},
    {"ViewAvetmissPage", {"the right to view AVETMISS Exports"}},
    {"ViewCancellationReasonPage", {"the right to view Marks"}},
    {"ViewContactPage", {"the right to view Employers"}},
    {"ViewCoursePage.openOnTemplates", {"the right to view Courses"}},
    {"ViewCoursePage", {"the right to view Courses"}},
    {"ViewCoursePricingPage", {"the right to view Courses"}},
    {"ViewCourseStudyModePage", {"the right to view Courses"}},
    {"ViewCourseTemplatePage", {"the right to view Course Templates"}},
    {"ViewDeliveryLocationPage", {"the right to view Delivery Locations"}},
    {"ViewDeliveryMethodPage", {"the right to view Funding Types"}},
    {"ViewEmployerGroupPage", {"the right to view Employers"}},
    {"ViewEmployerPage", {"the right to view Employers"}},
    {"ViewEnrolmentPage.invoices", {"the right to view Enrolments"}},
    {"ViewEnrolmentPage", {"the right to view Enrolments"}},
    {"ViewEventPage", {"the right to view Academic Transcript events"}},
    {"ViewEventTemplatePage", {"the right to view Event Templates"}},
    {"ViewFundingTypePage", {"the right to view Funding Types"}},
    {"ViewHearAboutUsPage", {"the right to view AACs"}},
    {"ViewIntakeGroupPage", {"the right to view Intakes"}},
    {"ViewIntakePage", {"the right to view Intakes"}},
    {"ViewLetterTypePage", {"the right to view Letter Types"}},
    {"ViewMarkPage", {"the right to view Marks"}},
    {"ViewModuleEnrolmentPage", {"the right to view Module Enrolments"}},
    {"ViewModulePage", {"the right to view Modules"}},
    {"ViewModuleRefresherPage", {"the right to view Modules"}},
    {"ViewPackagePage", {"the right to view Packages"}},
    {"ViewPlacementPage", {"the right to view Enrolments"}},
    {"ViewPreEnrolmentPage", {"the right to view Pre-Enrolments"}},
    {"ViewPreEventPage", {"the right to view Pre-Enrolments"}},
    {"ViewPreTaskPage", {"the right to view Pre-Enrolment Tasks"}},
    {"ViewReportPage", {"the right to view Reports"}},
    {"ViewReportToPage", {"the right to view RTOs"}},
    {"ViewRolePage", {"the right to view Roles"}},
    {"ViewSchoolPage", {"the right to view Schools"}},
    {"ViewSimpleTypePage.AgentGroup", {"the right to view Agents"}},
    {"ViewSimpleTypePage.EmployerGroup", {"the right to view Employers"}},
    {"ViewSimpleTypePage.EventReferenceType", {"the right to view Event Reference Types"}},
    {"ViewSimpleTypePage.Industry", {"the right to view Courses"}},
    {"ViewSimpleTypePage.OtherFee", {"the right to view Invoice events"}},
    {"ViewSimpleTypePage.PaymentMethod", {"the right to view Invoice events"}},
    {"ViewSimpleTypePage.Program", {"the right to view Courses"}},
    {"ViewSimpleTypePage.StudyMode", {"the right to view Courses"}},
    {"ViewStudentAvetmissPage", {"the right to view Students"}},
    {"ViewStudentPage.withoutGrids", {"the right to view Students"}},
    {"ViewStudentPage", {"the right to view Students"}},
    {"ViewSubcontractorPage", {"the right to view RTOs"}},
    {"ViewTaskPage", {"the right to view Tasks"}},
    {"ViewTrainerPage", {"the right to view Trainers"}},
    {"ViewTrainingOrganisationPage", {"the right to view RTOs"}},
    {"ViewUnitOfStudyEnrolmentPage", {"the right to view Module Enrolments"}},
    {"ViewUnitOfStudyPage.openWithContext", {"the right to view Units Of Study"}},
    {"ViewUnitOfStudyPage", {"the right to view Units Of Study"}},
    {"ViewUserPage", {"the right to view Users"}},
    {"ViewVetFeeHelpUcPage", {"the right to view VET Student Loan"}},
};

const char* const Editor = "an editor: its save asks the add or edit right";
// A list page passes for two reasons together: the row that opens it has asked the kind's right,
// and each link on its rows asks again. A new way into such a page that asks nothing would take
// away the first of them.
const char* const List =
    "a list of its kind, opened by a menu's row that asks the kind's right: each row's link asks its own";
// A picker only hands a choice back and stores nothing itself, so the duty to ask stays with
// whichever page started it. The reason stops being true for a picker that begins to write.
const char* const Picker = "a picker: the page that asks for the choice asks the right of what it does with it";
const char* const Analysis = "an analysis, opened by the menu's row that asks its right: each row's link asks its own";
const char* const Menu = "a menu: each of its links asks its own right";
const char* const DataSources = "a data source page, shown before a sign-in, where there is no user and no right";
// These pages show records held in a collection read from files, so there is no table right to ask
// as they open. In this walk the collections come from folders of test data, loaded in
// giveAvetmissArguments.
const char* const AvetmissSet =
    "a page of an AVETMISS set read or exported: the page that read or made the set asked its right";
// Shared by the settings pages of quite different features, since the reason is the same for each:
// the way in is guarded by the menu row and the way out by the save.
const char* const Settings =
    "settings: opened by the management page's row that asks their right, whose save asks it again";

// The other half of PageRights: the pages whose build asks for nothing, each with the ground for
// it. Named pages stand ahead of the wide patterns that fit them too, such as
// ManageDataSourcesPage before Manage* and CompetencyCompletionSetupPage before
// CompetencyCompletion*, so that a reader going down the list meets the particular reason first.
// The test wants every entry met, so a pattern whose last page is removed has to be removed with
// it.
extern const std::vector<NoPageRight> PagesWithoutRight = {
    {"ManageDataSourcesPage", DataSources},
    {"ViewDataSourcePage", DataSources},
    {"DeleteDataSourcePage", DataSources},
    {"ViewLocalDBPage*", DataSources},
    {"AddDataSourceTypePage", DataSources},
    {"SelectOdbcDataSourcePage", DataSources},
    {"ReplaceDataSourcePage", DataSources},
    {"EditDataSourcePage*", DataSources},
    {"SelectDataSourcePage", DataSources},
    {"Edit*", Editor},
    {"Manage*", List},
    {"Search*", List},
    {"Select*", Picker},
    {"Analyse*", Analysis},
    {"Report*", Analysis},
    {"ModuleEnrolments*", Analysis},
    {"UnitOfStudyEnrolments*", Analysis},
    {"StatisticsHoursByFundingPage", Analysis},
    {"EnrolmentStatisticsPage", Analysis},
    {"QueenslandEmploymentSurveyOutcomesPage", Analysis},
    {"DueToInvoicePage", Analysis},
    {"HomePage", Menu},
    {"ManagementPage", Menu},
    {"RefresherLetterHomePage", Menu},
    {"VSRPage", Menu},
    {"VetFeeHelpPage", Menu},
    {"Import*", "an import asks the rights of what it writes as it writes"},
    {"EmailManagePage", Settings},
    {"SMSManagePage", Settings},
    {"USISettingsPage", Settings},
    {"VSRSettingsPage", Settings},
    {"XeroIntegrationPage", Settings},
    {"LocadexCacheManagePage", Settings},
    {"FrameworkIdentifiersPage", Settings},
    {"ActiveModulesPage", Analysis},
    {"ArchiveEnrolmentsPage", Analysis},
    {"Audit*", "an audit list, opened by the home page's row that asks its right: each row's link asks its own"},
    {"FixPreEnrolmentsNotEnrolledPage", "likewise: a step of an audit list, whose links ask their own rights"},
    {"Bulk*", "a bulk page, opened by the row that asks its right: each of its saves and deletes asks its own"},
    {"CompetencyCompletionSetupPage", "the export's options: the export asks its right as it starts"},
    {"ExportStudentCardsPage", "an export's options, opened by the row that asks its right"},
    {"WorksafeVictoriaExportPage", "likewise"},
    {"ConsolePage", Menu},
    {"EmailSettingsPage", Settings},
    {"SMSSettingsPage", Settings},
    {"RefresherLetterSettingsPage", Settings},
    {"ExistingPersonPage", "the check of a person being added or merged: the caller asks the right of what it does"},
    {"USICreatePage", "a request to the USI register made from the student's editor, whose save asks the right"},
    {"USILocatePage", "likewise"},
    {"USILoginPage", "likewise: the sign-in to the register"},
    {"VSR*", "the register's pages, opened by the VSR page's rows that ask their rights"},
    {"SelectSuburbPage", Picker},
    {"PlaceholderPage", "a page not built yet: its title and that it is not built"},
    {"AvetmissView*", AvetmissSet},
    {"AvetmissChanged*", AvetmissSet},
    {"CompetencyCompletion*", "the export's results: the export asked its right as it ran"},
    {"ProxyAuthenticationPage", "the proxy's question of a login: nothing of the database"},
    {"SetPasswordPage",
     "a stored user's password is saved by the rights its save asks, a new user's by the user editor"},
    {"SaveOrDiscardPage", "the question an editor asks as it is left: its answer saves through the editor, which asks"},
    {"ViewPersonPage", "a person as such is kept under no right: each of its roles' links asks that role's right"},
    {"ViewReportsPage", List},
};

// The page classes the walk does not draw, each with why it cannot: every other page class the
// program can show is drawn in some state (PageClasses.h reads them from the sources).
const char* const Network = "runs against an outside service as it opens (the USI register, the VSR register, the "
                            "update site): a walk on the fixture reaches no service";
// Given to three classes at the end of the list below, whose short names come from the
// demonstration and not from the program. They need entries because the class names are read from
// the sources, where the demonstration's pages turn up as well.
const char* const Demo = "the toolkit's demonstration, an application of its own: pages of the toolkit's, with no "
                         "database and no rights, walked by ToolkitDemoTest";
// Keyed by class name, with no variants after a dot and no stars, because unreachedFaults looks
// the names up exactly. The entries saying likewise lean on the one written above them, so an
// entry put in between can change what they mean. A name given twice would keep its first reason
// without complaint, as a map's initializer list ignores a repeated key.
const std::map<std::string, std::string> Unreached = {
    {"AddUnitOfStudyModulesPage", "adds the units chosen in a picker as it opens, then leaves: a step of that process"},
    {"EnrolModulePage", "likewise: enrols in the modules chosen"},
    {"EnrolUnitOfStudyPage", "likewise: enrols in the units chosen"},
    {"AvetmissAddEnrolmentsPage", "likewise: adds the enrolments chosen to an export"},
    {"AvetmissAddFundingPage", "likewise: adds the funding chosen to an export"},
    {"AvetmissExportPage", "runs the AVETMISS export of a setup as it opens: the export's walk draws it"},
    {"AvetmissExportSetupPage", "a step of the export's process, made for a system by its process builder"},
    {"AvetmissExportSystemSetupPage", "likewise"},
    {"AvetmissExportBrowsePage", "the files of an export run: its history row gives them, after the export ran"},
    {"AvetmissExportComparePage", "likewise: two runs' files"},
    {"CompetencyCompletionPage", "runs the competency completion export as its process's step"},
    {"CompetencyCompletionViewCoursesPage",
     "the counts of a state the export counted: the fixture's one enrolment is "
     "counted in none"},
    {"CompetencyCompletionViewModulesPage", "likewise"},
    {"CreateDatabasePage", "makes the database of a data source as it opens: it would make the walk's own again"},
    {"LocalDBWorkPage", "starts the private server of a LocalDB data source as it opens"},
    {"LoggingInPage", "signs in as it opens: it would sign the walk's application in again"},
    {"LoginPage", "the sign-in before any database: the shell's tests draw it"},
    {"SignOnPage", "the toolkit's sign-in form, drawn inside the sign-in"},
    {"SelectClassificationPage", "a picker of a classification of the catalogue, opened by a field of one"},
    {"ErrorPage", "the catalogue's faults, shown by the shell before a sign-in"},
    {"DocumentNotOpenedPage", "says a document was written that the desktop could not open"},
    {"DuplicatePage", "says a save would break a unique key: the edit pages' tests draw it"},
    {"SaveNotConfirmedPage", "says a save could not be confirmed after a lost connection: the cut tests draw it"},
    {"FundingTypeOfBody", "a step of the funding type report's process, pushed once its body is chosen"},
    {"ImportAvetmissPage", "an import of the files the user picked: the imports' walks draw it"},
    {"ImportErrorsPage", "likewise: its errors"},
    {"ImportTovikPage", "likewise"},
    {"ImportVettrakPage", "likewise"},
    {"ImportReportPage", "an import of the report file the user picked"},
    {"RefresherLetterGeneratePage",
     "generates the refresher letters as it opens, started by the letters' page: "
     "the letters it makes would change what every later page reads"},
    {"ReportModuleEnrolmentDurationsPage", "the report of the course its process's picker chose, the step after it"},
    {"SelectCourseFolderPage", "a picker of a course's folder that answers by itself where the course has one"},
    {"USICreatingPage", Network},
    {"USILocatingPage", Network},
    {"USIVerifingPage", Network},
    {"UpdatePage", Network},
    {"VSRDownloadPage", Network},
    {"VSRStartPage", Network},
    {"VSRUploadPage", Network},
    {"Home", Demo},
    {"Step", Demo},
    {"SignOnsPage", Demo},
};

// The page classes the walk reached not, nor the list gives, and the list's entries that no longer
// hold.
std::vector<std::string> unreachedFaults(const std::set<std::string>& drawn)
{
    // Three sets are compared: the classes drawn, the classes the sources can show, and the
    // Unreached list. Every class in the sources has to be in exactly one of the other two. A
    // class in both, a class in neither and a list entry found in no source each give one fault
    // line, and an empty result means the three agree.
    const pageclasses::Sources sources = pageclasses::productSources();
    std::vector<std::string> faults;
    // Maps each page class to the file it is found in. The file goes into the message, so whoever
    // adds a page the walk does not meet is told where it stands.
    const std::map<std::string, std::string> shown = pageclasses::shownPageClasses(sources);
    for (const auto& [name, file] : shown) {
        if (drawn.count(name) != 0) {
            // Keeps the list from going stale. If LoginPage, say, came to be drawn by a new walk,
            // its entry would be reported here until it was taken out; a drawn class that is not
            // listed passes without a word.
            if (Unreached.count(name) != 0)
                faults.push_back(name + " is drawn: it leaves the list of the pages the walk cannot reach");
            continue;
        }
        // From here on the class was not drawn. Being listed excuses it; otherwise it is a page
        // nobody has walked or accounted for, which is the usual result of adding a page class
        // without a walk for it.
        if (Unreached.count(name) != 0)
            continue;
        faults.push_back(name + " (" + file + ") is drawn by no walk and is not on the list");
    }
    // The loop above goes through the classes in the sources, so it cannot see a list entry whose
    // class was renamed or deleted. This second pass, from the side of the list, finds those.
    for (const auto& [name, reason] : Unreached)
        if (shown.count(name) == 0)
            faults.push_back(name + " is on the list of the pages the walk cannot reach and is no page class");
    return faults;
}

// The registered names the walk does not open as they are, each with why: the pages they open are
// drawn otherwise, or stand on the list of the pages the walk cannot reach.
const std::map<std::string, std::string> NamesNotOpened = {
    {"AvetmissExportBrowsePage", "the files of an export run, given by its history row once it ran"},
    {"CompetencyCompletionViewCoursesPage", "the counts of a state: the fixture's enrolment is counted in none"},
    {"CompetencyCompletionViewModulesPage", "likewise"},
    {"EditEnrolmentPage.createForAdd",
     "the last step of adding an enrolment: its detail holds what the steps before "
     "it chose, the course among them"},
    {"EnrolUnitOfStudyPage", "enrols in the units a picker chose, as the step after it"},
    {"ImportAvetmissPage", "an import of the files the user picks: a walk picks none"},
    {"ImportTovikPage", "likewise"},
    {"ImportReportPage", "likewise: it asks for the report's file as it opens"},
    {"MissingLightbox", "a lightbox the console shows over itself, not a page"},
    {"SelectCourseFolderPage.createForIdentity",
     "answers by itself where the course has one folder, as the fixture's has"},
    {"SelectCourseFolderPage.createForModules", "likewise"},
    {"SelectCoursePage.createWithinQualificationStep", "answers by itself where one course is of the qualification"},
    {"SelectCourseTemplatePage.createForEnrolment", "answers by itself where the course has one template"},
    {"SelectIntakePage.createForEnrolment", "answers by itself where the course has one intake"},
};

// The fixture class that opens the pages. Each opening goes through walkOpening, apart from the
// console, which has a window of its own: walkName and walkStates build by registered name, and
// walkClasses and walkDataSources build by class through walkClass. The links, keys and rights
// themselves are tried by the base's walkFore, whose counts and sets the test reads at the end.
// What this class adds is the data the pages open on, the arguments they are given and the record
// of those that did not open.
class ProgramWalk : public LinkRightsWalk {
protected:
    // Runs once for each server, since the test is instantiated on both. The order matters: the
    // database is filled first, then the training register is put in place, and only then are the
    // arguments built.
    void SetUp() override
    {
        // A fatal assertion in the base only returns from the base's own function, so the failure
        // has to be looked for here. Without the check below, the rest would go on to fill a
        // database that may not have been opened.
        LinkRightsWalk::SetUp();
        if (HasFatalFailure())
            return;
        showEveryLink();
        fillFixture();
        // The register of the entries' fixture, which the course and module pages read.
        const std::string path = privateHome.folder + "/register.cff";
        // The stream is a temporary, so it is flushed and closed at the end of this statement. The
        // schema is created from the same path on the next line and would read a short file if the
        // stream were still open.
        std::ofstream(path, std::ios::binary) << entriestest::tgaFixtureBytes();
        trainingRegister = cat::Schema::create(com::String(path.c_str()));
        // The register is set through free functions and not held by this object alone, so one
        // left from before is taken out first. The one defined next is then the only one the
        // course and module pages can read.
        fabrication::undefineTrainingRegister();
        fabrication::defineTrainingRegister(trainingRegister);
        // Last, because many of the arguments stand for rows of identity 1, and those rows have to
        // exist before an object made for them is used.
        giveArguments();
    }
    // The base goes first, while the training register is still defined, so that pages still open
    // as it closes down can read it. The objects in keep and the schema itself are members,
    // released only when the fixture object is destroyed after this function has returned.
    void TearDown() override
    {
        LinkRightsWalk::TearDown();
        fabrication::undefineTrainingRegister();
    }

    // A row of identity 1 in every table (ProgramPagesServer::fillEveryTable), and a second person
    // of the first one's names: the candidate the existing-person check finds for a student of
    // those names, or for the first one merged.
    void fillFixture()
    {
        fillEveryTable();
        // Both rows are given identity 2 outright, beside the row 1 that fillEveryTable made.
        // Student 2 points at person 2 and has an identifier of its own, S2. The emptyUSI state
        // also needs this student, since it moves the USI of student 1 over to it.
        std::string sql = insertSql(schema::table::Person, {{"_identity", "2"}}) +
            insertSql(schema::table::Student, {{"_identity", "2"}, {"person", "2"}, {"identifier", "'S2'"}});
        // MariaDB moves its auto-increment counter past an identity inserted by hand, so nothing
        // is added for it. For the other server a statement is added for each of the two tables
        // that were given an identity by hand; a further table filled that way needs its own here.
        if (!isMariaDB())
            sql += identitiesAfterSql("Person") + identitiesAfterSql("Student");
        other(sql);
    }

    // The steps opened on the fixture and walked under the name: first as the fore page shows while
    // the thread it starts runs (held from starting), then once its threads and any lightbox of its
    // own have shown what they found.
    void walkOpening(const std::string& name, const std::function<qv::Process*()>& make)
    {
        // Puts the walked name into every failure reported below, including those raised in the
        // base's functions. With hundreds of pages going through the same lines, a failure would
        // otherwise not say which page it was.
        SCOPED_TRACE(name);
        // What a page leaves to be autoreleased goes at the end of its own walk and does not pile
        // up over the whole program. It also means that an object meant to outlive one walk has to
        // be passed through kept.
        com::AutoreleaseScope scope;
        // The walk before this one took rights away to see what was refused. Each opening starts
        // with them all restored, so that a page which does not open has failed for a reason other
        // than a right.
        grantEverything();
        // Starts as null because make can throw before it returns anything. The check after the
        // try relies on that to tell that there is no process to walk.
        qv::Process* steps = nullptr;
        // Set before the process is made, since building a page or starting its steps may start a
        // thread. Holding it keeps the page in its running state for as long as the first walk
        // needs, where otherwise the thread could finish at any moment.
        qv::Thread::holdStarts(true);
        try {
            steps = make();
            start(steps);
        } catch (com::Exception& failure) {
            // A page that throws as it opens does not end the run: the reason is kept under the
            // walked name, and the test compares the names with NamesNotOpened once everything has
            // been walked. That is how a single run can report every page that fails to open.
            notOpened[name] = failure.traceText().cString();
        } catch (std::exception& failure) {
            notOpened[name] = failure.what();
        }
        // Reached after a throw as well, because both handlers fall through to here. Were the
        // holding left on, the threads of every later page would wait too.
        qv::Thread::holdStarts(false);
        if (steps == nullptr || notOpened.count(name) != 0) {
            // A failed opening may still have threads waiting and pages half shown. They are let
            // run, waited for and unwound down to the test's own page, so that the next name
            // starts from the same place as if this one had never been tried.
            qv::Thread::startHeld();
            waitForForeThread();
            shelltest::unwindChain(home);
            pump();
            return;
        }
        // Only a page with a thread under way has a running state to walk. The others go straight
        // on to the single walk further down. The flag holding is up just for this walk, so the
        // base can tell it from the ordinary one.
        if (controller()->foreThread() != nullptr && shown(fore(), name)) {
            holding = true;
            walkFore(name);
            holding = false;
            // Remembers that this name was seen at least once while its thread ran. The end of the
            // function needs it for a page that leaves by itself when the work is done.
            ++running;
            lastRunning = name;
        }
        qv::Thread::startHeld();
        // A page that opens with a thread (a report, a count) shows what it found first; one that
        // loads under a lightbox of its own (a bulk event's rows) shows once that has closed.
        waitForForeThread();
        // Pumps while a lightbox is up that shows no text. The loop ends when the lightbox closes
        // or when it shows some lines, which is a message left for the walk to meet. The bound of
        // 3000 rounds keeps a lightbox that never does either from hanging the run.
        for (int wait = 0; wait < 3000 && window()->pageManager()->lightbox() != nullptr &&
             shelltest::textLines(window()->pageManager()->lightbox()).empty();
             ++wait) {
            pump();
            testing_support::pumpMessages(process.loop());
            process.loop().wait(10);
        }
        // Works on the finished page, with every right still granted, so that what a state does to
        // it cannot be refused. The second wait is for a thread the preparation itself may start,
        // as the refresh of the enrolment grid can.
        if (prepared && shown(fore(), name)) {
            prepared(*fore());
            pump();
            waitForForeThread();
        }
        // Cleared whether or not it was used, as it belongs to this opening alone. Left set, it
        // would be run on the next page walked, and the grid's preparation would then throw on its
        // cast.
        prepared = nullptr;
        if (shown(fore(), name)) {
            // Counts a name as not opened only if it was never walked in either state. A page that
            // was walked while its thread was held and has since left the screen finds shown false
            // but lastRunning equal to its name, so nothing is recorded against it.
            walkFore(name);
        } else if (running == 0 || lastRunning != name) {
            // With no exception to quote, the text on the screen is the best account of what
            // happened instead. The lines are joined with a bar, so a window showing Error and
            // then No such row gives "Error | No such row".
            std::string told;
            for (const std::string& line : shelltest::textLines(window()->document()))
                told += (told.empty() ? "" : " | ") + line;
            notOpened[name] = told.empty() ? std::string("nothing shown") : told;
        }
        // Takes the chain back to the test's own page, since what a walk leaves open would lie
        // beneath the next page and change what its Home and Cancel lead to.
        shelltest::unwindChain(home);
        pump();
    }

    // Whether the page is one the steps opened: not the test's own, nor an error.
    // A name whose factory refuses the arguments opens its placeholder, titled with the name.
    static bool shown(qv::Page* page, const std::string& name)
    {
        // The name is cut at its first dot before it is compared, so
        // EditCoursePage.createForQualification is refused by a placeholder titled EditCoursePage;
        // a name without a dot is compared whole. The title is part of the test because a
        // placeholder can be walked for its own sake, as walkClasses does under the name
        // PlaceholderPage, and must then count as shown. A null page counts as not shown.
        return page != nullptr && page->title() != com::String("Start") && dynamic_cast<qv::Error*>(page) == nullptr &&
            !(pageclasses::classOf(*page) == "PlaceholderPage" &&
              page->title() == com::String(name.substr(0, name.find('.')).c_str()));
    }

    // A registered name, with the arguments the fixture gives it: row 1 of its kind (the number, and
    // an identity holder as the object), else each set of arguments its openers give it.
    void walkName(const std::string& name)
    {
        // The lookup uses the registered name in full, with any part after a dot, so
        // SelectEnrolmentsPage.createForCourse and the plain SelectEnrolmentsPage have arguments
        // of their own.
        const auto given = argumentsOf.find(name);
        if (given == argumentsOf.end()) {
            walkOpening(name, [&] {
                PageArguments arguments;
                arguments.number = 1;
                // The arguments are built inside the function that walkOpening calls, and so
                // within its try and its autorelease scope. The identity is kept because the page
                // may hold on to it after that scope has ended.
                arguments.object = kept(var::Identity::create(1));
                return PageFactories::makeProcess(name, arguments);
            });
            return;
        }
        // One registered name may be walked several times. The variant is added only to the name
        // used in reports, while the factory is asked for the name as registered:
        // ManageParchmentRulesPage with the variant .0 is walked as ManageParchmentRulesPage.0 but
        // made as ManageParchmentRulesPage.
        for (const auto& [variant, fill] : given->second)
            walkOpening(name + variant, [&] {
                PageArguments arguments;
                arguments.number = 1;
                arguments.object = kept(var::Identity::create(1));
                // Runs after the defaults, so a fill has to set only what differs from them. One
                // that gives just a number leaves the identity of row 1 as the object, and one
                // that gives just a text leaves both.
                fill(arguments);
                return PageFactories::makeProcess(name, arguments);
            });
    }

    // The first record of a kind of the collection, or none.
    template <class Kind>
    static com::Object* firstOf(AvetmissCollection* collection)
    {
        // The record returned is not retained here. It stays valid because the collection it was
        // found in is itself held in keep for the whole run.
        typename com::Contains<AvetmissCollection, Kind>::Iterate walk(collection);
        return walk.next();
    }
    static com::Object* firstOfFile(AvetmissCollection* collection, int file)
    {
        // The record kinds are types and the file is a number known only as the loop runs, so each
        // number is matched here to the template that looks for its kind. A file with no case
        // gives null, and its record page would then be opened on nothing: a new kind of file
        // needs a line here.
        switch (file) {
        case AvetmissOrganisation::File: return firstOf<AvetmissOrganisation>(collection);
        case AvetmissLocation::File: return firstOf<AvetmissLocation>(collection);
        case AvetmissCourse::File: return firstOf<AvetmissCourse>(collection);
        case AvetmissModule::File: return firstOf<AvetmissModule>(collection);
        case AvetmissStudent::File: return firstOf<AvetmissStudent>(collection);
        case AvetmissPostal::File: return firstOf<AvetmissPostal>(collection);
        case AvetmissDisability::File: return firstOf<AvetmissDisability>(collection);
        case AvetmissPriorEducation::File: return firstOf<AvetmissPriorEducation>(collection);
        case AvetmissActivity::File: return firstOf<AvetmissActivity>(collection);
        case AvetmissQualification::File: return firstOf<AvetmissQualification>(collection);
        case AvetmissRAPTStudent::File: return firstOf<AvetmissRAPTStudent>(collection);
        case AvetmissRAPTEnrolment::File: return firstOf<AvetmissRAPTEnrolment>(collection);
        default: return nullptr;
        }
    }

    // The AVETMISS browse pages over the files the AVETMISS tests keep (a national set and a RAPT
    // one): each file's list and changed list over its set, its record page on the set's first
    // record, and each list made for a parent on that parent's first.
    void giveAvetmissArguments()
    {
        using Fill = std::function<void(PageArguments&)>;
        // Wraps one object as a fill. Only the pointer is captured, so whatever is passed has to
        // be kept, or belong to something that is.
        auto object = [](com::Object* given) { return Fill([given](PageArguments& a) { a.object = given; }); };
        // The folder of the sources is fixed when the test is built, so the walk finds its data
        // whatever directory it is run from.
        const std::string data = std::string(VANTO_SOURCE_DIR) + "/source/";
        // Both sets are read once and shared by all the pages below. They are kept, since the
        // fills hold only bare pointers to them and to the records inside them.
        AvetmissCollection* national = kept(AvetmissCollection::createFromFolder(
            file::Path((data + "Avetmiss/tests/data/golden-8.0-NCVER").c_str()), nullptr));
        AvetmissCollection* rapt = kept(AvetmissCollection::createFromFolder(
            avetmiss::AvetmissSystem(static_cast<int>(avetmisslayout::RAPT)),
            file::Path((data + "AvetmissExport/tests/data/rapt-8.0").c_str()), nullptr));
        // The keys are the endings of the opener names as well as labels: Course gives the name
        // ending in .forCourse. They have to be spelled as the registered names are, or the
        // arguments stored would never be looked up.
        const std::map<std::string, int> parents = {{"Organisation", AvetmissOrganisation::File},
                                                    {"Location", AvetmissLocation::File},
                                                    {"Course", AvetmissCourse::File},
                                                    {"Module", AvetmissModule::File},
                                                    {"Student", AvetmissStudent::File},
                                                    {"Qualification", AvetmissQualification::File}};
        // The file number does three jobs at once: it picks the set, it is the index into Files,
        // and it is the kind asked of firstOfFile. The three therefore have to be numbered alike.
        for (int file = 0; file < AvetmissCollection::FileCount; ++file) {
            // Rests on the RAPT files being numbered after all the national ones. A national file
            // given a number above that of the RAPT student file would be looked for in the wrong
            // set.
            const bool isRapt = file >= AvetmissRAPTStudent::File;
            AvetmissCollection* set = isRapt ? rapt : national;
            const avetmisspages::FilePages& pages = avetmisspages::Files[file];
            // An empty variant means the page is walked under its registered name with nothing
            // added.
            argumentsOf[pages.recordPage] = {{"", object(firstOfFile(set, file))}};
            argumentsOf[pages.listPage] = {{"", object(set)}};
            argumentsOf[pages.changedPage] = {{"", object(set)}};
            // Arguments are stored for every pairing of a list with a parent, whether or not such
            // an opener exists. The extra ones do no harm, as walkName reads the map only for
            // names that are registered. The student is the one parent with a record of its own in
            // the RAPT set, so there the RAPT student is looked for in place of the national one.
            for (const auto& [parent, parentFile] : parents)
                argumentsOf[std::string(pages.listPage) + ".for" + parent] = {
                    {"",
                     object(firstOfFile(set, isRapt && parent == "Student" ? AvetmissRAPTStudent::File : parentFile))}};
            argumentsOf[std::string(pages.listPage) + ".forFunding"] = {
                {"", object(isRapt ? firstOf<AvetmissRAPTFunding>(rapt) : firstOf<AvetmissFunding>(national))}};
            // The outcome comes from the national set for the RAPT lists as well, unlike the
            // funding above, which is taken from whichever set the file belongs to.
            argumentsOf[std::string(pages.listPage) + ".forOutcome"] = {
                {"", object(firstOf<AvetmissOutcome>(national))}};
        }
        // These two pages have no place in the numbered files the loop goes through, so they are
        // given the whole national set by name, and the RAPT funding page after them the whole
        // RAPT set.
        for (const char* name : {"AvetmissViewFundingsPage", "AvetmissViewOutcomesPage"})
            argumentsOf[name] = {{"", object(national)}};
        argumentsOf["AvetmissViewRAPTFundingsPage"] = {{"", object(rapt)}};
    }

    // A state of the fixture that draws links row 1 does not: the fixture changed for it, each
    // page named walked in it (once what the state's entry does to the page with every right is
    // done: a save that raises the page's warnings, a filter chosen), and the fixture put back.
    using Prepare = std::function<void(qv::Page&)>;
    // One altered condition of the database with the pages to see in it. The name is added to each
    // page's name after a dot, change and back are the statements that make and undo the
    // condition, and a page's Prepare may be empty where opening it is enough.
    struct State {
        const char* name;
        std::string change;
        std::string back;
        std::vector<std::pair<std::string, Prepare>> pages;
    };
    // The link of the caption clicked.
    Prepare clicking(const char* caption)
    {
        // The link is looked for when the function is run and not when it is made, since the page
        // it belongs to does not exist yet at that point. If there is no such link nothing is
        // clicked, and the page is walked as it stands.
        return [this, caption](qv::Page&) {
            if (qv::Link* link = shelltest::findWindowLink(window(), caption))
                link->click();
        };
    }
    void walkStates()
    {
        // Each back has to name the very values the fixture was filled with, because the walks
        // that follow read the same rows. In backDated the enrolment is moved as well as the
        // event: with the enrolment left at 2020-01-01, an event of 2019-06-01 would fall before
        // it and not after. An empty change with an empty back marks a state that lies in the page
        // alone, as courseChosen does.
        const std::vector<State> states = {
            // An event dated more than the policy's days before today and after its enrolment:
            // its save warns of it, and names the policy that sets the days.
            {"backDated",
             "update [Event] set [date] = '2019-06-01' where [_identity] = 1;"
             "update [Enrolment] set [enrolmentDate] = '2019-01-01' where [_identity] = 1;",
             "update [Event] set [date] = '2020-01-01' where [_identity] = 1;"
             "update [Enrolment] set [enrolmentDate] = '2020-01-01' where [_identity] = 1;",
             {{"EditEventPage", clicking("Save Changes")}}},
            // A student without a USI: the editor offers to find or make one.
            {"emptyUSI",
             "update [UniqueStudentIdentifier] set [student] = 2 where [_identity] = 1;",
             "update [UniqueStudentIdentifier] set [student] = 1 where [_identity] = 1;",
             {{"EditStudentPage", nullptr}, {"ViewStudentPage", nullptr}}},
            // The enrolment grid of the fixture's course, whose rows open their enrolments (the
            // grid shows none until a course is chosen).
            {"courseChosen",
             "",
             "",
             {{"AnalyseEnrolmentGridPage",
               [](qv::Page& page) {
                   // Casting to a reference throws if some other page is shown, which is louder
                   // than a null pointer that goes unnoticed.
                   auto& grid = dynamic_cast<AnalyseEnrolmentGridPage&>(page);
                   grid.search.active.storage().set(0);
                   // Chooses course 1, the fixture's own. The assertion leaves only this small
                   // function when it fails, which it may do because the function returns nothing.
                   // The failure is recorded and the grid is then walked without its rows.
                   ASSERT_TRUE(grid.search.course.loadReferred(1));
                   // The filters are only read when the grid is refreshed, so this comes after
                   // both are set. walkOpening waits for any thread it starts before the page is
                   // walked.
                   grid.refresh();
               }}}},
        };
        for (const State& state : states) {
            if (!state.change.empty())
                other(state.change);
            for (const auto& [name, prepare] : state.pages) {
                // The name and the preparation are captured by copies of their own because they
                // are structured bindings, which C++17 does not let a lambda capture directly.
                walkOpening(name + "." + state.name, [&, name = name, prepare = prepare] {
                    PageArguments arguments;
                    arguments.number = 1;
                    arguments.object = kept(var::Identity::create(1));
                    qv::Process* steps = PageFactories::makeProcess(name, arguments);
                    // Set only after the process has been made. If the factory throws, the member
                    // stays empty, and no later page is handed a preparation meant for this one.
                    prepared = prepare;
                    return steps;
                });
            }
            // Put back after the last page of the state and before the next state begins, so that
            // no two states are ever in force together.
            if (!state.back.empty())
                other(state.back);
        }
    }
    // What a state does to its page before it is walked, with every right.
    Prepare prepared;

    // What the openers of the names give them, where row 1 of the kind is not enough.
    void giveArguments()
    {
        giveAvetmissArguments();
        using Fill = std::function<void(PageArguments&)>;
        auto object = [this](com::Object* given) { return Fill([given](PageArguments& a) { a.object = given; }); };
        // The parchments: each kind in the pages of its form (the letters are kept by their type),
        // the not-sent list of those that keep one, the deferred list of those that defer.
        for (int kind = 0; kind <= Parchment::LetterKind; ++kind) {
            // Goes through every kind from 0 up to and including the letters, which are the last.
            // The kinds are numbers without gaps as far as this loop is concerned, and a kind
            // added after the letters would not be reached.
            const Parchment* parchment = Parchment::forKind(kind);
            // The ending is part of the page's registered name. A kind with a table of types is
            // opened by the pages ending in WithType and the others by the plain ones, so each
            // kind adds its variant to one of the two names.
            const std::string typed = parchment->hasTypeTable() ? "WithType" : "";
            // Only there to be filled in by notSentSince, which needs somewhere to write. The loop
            // uses the answer and not the number.
            std::int32_t since = 0;
            Fill number = [kind](PageArguments& a) { a.number = kind; };
            const std::string variant = "." + std::to_string(kind);
            // Adds to the list and does not replace it, so the kinds that share a page gather
            // under its name. With kinds 0 and 1 both without types, ManageParchmentRulesPage
            // would be walked as .0 and then .1.
            argumentsOf["ManageParchmentRulesPage" + typed].emplace_back(variant, number);
            argumentsOf["ManageParchmentRegisterPage" + typed].emplace_back(variant, number);
            if (parchment->hasTypeTable() || parchment->notSentSince(since))
                argumentsOf["ManageParchmentNotSentPage" + typed].emplace_back(variant, number);
            if (parchment->isDeferrable())
                argumentsOf["ManageParchmentDeferredPage"].emplace_back(variant, number);
        }
        ExecuteReports* runs = kept(ExecuteReports::create());
        argumentsOf["ExecuteParchmentRulePage"] = {{"", [runs](PageArguments& a) {
                                                        a.object = runs;
                                                        a.text = "StatementOfAttainment";
                                                    }}};
        // A report run for no record: the version's own page.
        argumentsOf["ExecuteReportPage"] = {{"", object(nullptr)}};
        // The null is set on purpose and not left out: without an entry here the page would be
        // given the identity of row 1, and the report would be run for a record.
        argumentsOf["ExecuteReportPageAsPdf"] = {{"", object(nullptr)}};
        argumentsOf["SearchEnrolmentsByStatusPage"] = {
            {"", [](PageArguments& a) {
                 // Two status names in one text, the enrolment's and then the module enrolment's,
                 // with a space between. They are read from the schema's items, so a renamed
                 // status does not leave this behind.
                 a.text = std::string(schema::item::EnrolmentStatus_training->name()->text()) + " " +
                     schema::item::ModuleEnrolmentStatus_training->name()->text();
             }}};
        // This name is also in NamesNotOpened. It is still given arguments and tried, as the test
        // fails if a name on that list opens after all.
        argumentsOf["EditEnrolmentPage.createForAdd"] = {
            {"", object(kept(AddEnrolmentDetail::create(var::Identity::create(1), var::Identity::create(0))))}};
        argumentsOf["EditEventPage.openForPlacement"] = {
            {"", [](PageArguments& a) { a.text = schema::item::EventType_placementHours->name()->text(); }}};
        // An empty set is enough for a picker, which starts with nothing chosen. The page that
        // deletes several enrolments is given a set with row 1 in it, so that it has something to
        // delete.
        for (const char* name : {"SelectEnrolmentsPage.createForCourse", "SelectEnrolmentsPage.createForReportTo"})
            argumentsOf[name] = {{"", object(kept(com::autorelease(new adt::Set<unsigned int>)))}};
        auto* unitRows = kept(com::autorelease(new adt::Set<unsigned int>));
        unitRows->insert(1u);
        argumentsOf["DeleteMultipleUnitOfStudyEnrolmentsPage"] = {{"", object(unitRows)}};
        for (const char* name : {"SelectModuleEnrolmentsPage", "SelectUnitOfStudyEnrolmentsPage"})
            argumentsOf[name] = {{"", object(kept(com::autorelease(new adt::Set<unsigned int>)))}};
        argumentsOf["SelectCourseFolderPage.createForModules"] = {{"", object(kept(CourseModules::create(1)))}};
        // The steps of the enrolment that is being added.
        AddEnrolmentDetail* adding = kept(AddEnrolmentDetail::create());
        // The three steps are given the same detail, so what one of them writes into it is there
        // for the next. The first two answer by themselves on this fixture and stand in
        // NamesNotOpened; SelectReportToPage is expected to show.
        for (const char* name : {"SelectCourseTemplatePage.createForEnrolment", "SelectIntakePage.createForEnrolment",
                                 "SelectReportToPage"})
            argumentsOf[name] = {{"", object(adding)}};
        auto* units = kept(com::autorelease(new SelectUnitOfStudyRequest));
        units->answer = var::Identity::create(0);
        argumentsOf["SelectUnitOfStudyPage"] = {{"", object(units)}};
        for (const char* name : {"CompetencyCompletionViewCoursesPage", "CompetencyCompletionViewModulesPage"})
            argumentsOf[name] = {{"", [this](PageArguments& a) {
                                      // Asked for when the page is opened and not while the
                                      // arguments are being gathered, so the counting is put off
                                      // until a page first needs it.
                                      a.object = competencies();
                                      a.number = countedState().value();
                                  }}};
        argumentsOf["USICreatePage"] = {{"", object(kept(USICreate::create()))}};
        argumentsOf["USILocatePage"] = {{"", object(kept(USILocate::create()))}};
        // The register's records of the entries' fixture.
        const std::vector<std::pair<const char*, const char*>> registered = {
            {"EditCoursePage.createForQualification", "SIR30212"},
            {"EditCoursePage.createForSkillSet", "SIRSS00001"},
            {"EditCoursePage.createForAccreditedCourse", "10001NAT"},
            {"EditModulePage.createFromRegister", "NATSAF001"}};
        // For each name the object is identity 0 and not the usual row 1, since these editors make
        // a new course or module out of the register's record. The text is the code to find, and
        // it has to be one the register written in SetUp holds.
        for (const auto& [name, code] : registered)
            argumentsOf[name] = {{"", [this, code = code](PageArguments& a) {
                                      a.object = kept(var::Identity::create(0));
                                      a.text = code;
                                  }}};
        // The existing-person check of a new student and of a student merged with another.
        ExistingPerson* probe = kept(ExistingPerson::create(0));
        // The names have to be those the filled person rows hold. With any others the check would
        // find no candidate, and the page's links to use or view the existing person would never
        // be met.
        probe->surname = com::String("v");
        probe->givenName = com::String("v");
        // Two variants share the probe. Both end up with number 1, the first from the defaults in
        // walkName and the second from its own fill, so it is the text, Merge Student, that sets
        // the merging one apart.
        argumentsOf["ExistingPersonPage"] = {{".adding", object(probe)}, {".merging", [probe](PageArguments& a) {
                                                                              a.object = probe;
                                                                              a.number = 1;
                                                                              a.text = "Merge Student";
                                                                          }}};
    }

    // An object kept for the walk's whole run, as the page that is given it may keep it.
    template <class Object>
    Object* kept(Object* object)
    {
        // Retains the object and hands the same pointer back, so the call can be wrapped round an
        // argument in place. The objects are never dropped one by one; they go with the fixture,
        // which is why even an autoreleased one can be passed to a page.
        keep.emplace_back(object);
        return object;
    }

    // A page made by its class, as a link's handler makes it, walked under the class's name.
    void walkClass(const std::string& name, const std::function<qv::Page*()>& make)
    {
        // Wraps the single page in a process, since pages are shown as the steps of one. The page
        // is made inside the function given to walkOpening, so a constructor that throws is
        // recorded under the name, and a thread it starts is held like any other.
        walkOpening(name, [&] {
            qv::Process* steps = qv::Process::create(nullptr);
            steps->appendStep(make());
            return steps;
        });
    }

    // The console in the window of its own the program starts it in, once the update check is
    // done; its heartbeat ends with the walk of it.
    void walkConsole()
    {
        // Does not go through walkOpening, because the console brings its own window and
        // controller, while the shared path works on those of the test. The trace, the scope and
        // the granting of rights are therefore repeated here.
        SCOPED_TRACE("ConsolePage");
        com::AutoreleaseScope scope;
        grantEverything();
        // Has to come before the console starts, since the check would reach an outside service
        // and stand in front of the home page.
        application->setUpdateCheckPending(false);
        // Held for the whole function, as the console is still asked about its heartbeat and its
        // window after the walk is over.
        com::Retained<ConsolePage> console = ConsolePage::create();
        console->startToInteract();
        pump();
        // Turns the base's view of the fore page to the console's controller. The comparison just
        // below depends on it: fore would otherwise give a page of the test's own window.
        walkedController = console->controller();
        if (fore() == console.get())
            walkFore("ConsolePage");
        else
            notOpened["ConsolePage"] = "the console did not show";
        // The heartbeat does not end the moment it is told to, so the loop is run until the
        // console says it is gone, for at most 2000 rounds. It is ended before the window is
        // destroyed, so that it does not beat on a console with no window.
        if (qv::Heartbeat* heartbeat = walkedController != nullptr ? walkedController->heartbeat() : nullptr) {
            heartbeat->terminate();
            for (int wait = 0; wait < 2000 && console->hasHeartbeat(); ++wait) {
                testing_support::pumpMessages(process.loop());
                process.loop().wait(10);
            }
        }
        if (qv::PageWindow* shown = console->findWindow())
            shown->destroy();
        // Hands the base back to the test's own window. The data source pages are walked next and
        // would otherwise be looked for through the console's controller.
        walkedController = nullptr;
        pump();
    }

    // The competency completion counted for the fixture's year, as its export's run leaves it.
    CompetencyCompletionDetail* competencies()
    {
        // Counted on the first call and shared by every page that shows the result, so the
        // calculation is run once for the test. A change to the fixture after that first call is
        // not seen in the counts.
        if (!competencyCounts) {
            competencyCounts = CompetencyCompletionDetail::create();
            competencyCounts->setYear(2020);
            competencyCounts->setStateSource(schema::item::CompetencyCompletionState_studentResidentialAddress);
            competencyCounts->calculate(nullptr);
        }
        return competencyCounts.get();
    }
    // Owns the counted detail. The pages are handed the bare pointer, so this has to live as long
    // as they do, which it does as a member of the fixture.
    com::Retained<CompetencyCompletionDetail> competencyCounts;
    // A state the fixture's students are counted in.
    com::State countedState()
    {
        // Only a place for courseTotal to put what it finds, as the state alone is wanted here.
        // The states are tried in order from 1 to 9 and the first with a total is taken.
        const CompetencyCompletionNumber* number = nullptr;
        for (int state = 1; state <= 9; ++state)
            if (competencies()->courseTotal(number, com::State(state)))
                return com::State(state);
        // Reached when none of the nine states has a total. The two pages that use the answer are
        // then expected not to open, as NamesNotOpened says; Victoria only gives them a real state
        // to be asked for.
        return com::State(com::State::VIC);
    }

    // A data source of the kind, as the data source pages list and show it.
    odbc::SignOn* dataSource(odbc::SignOn::Type type, const char* name)
    {
        // A new identity for each call, so that the three data sources walked are different ones
        // even though they share a database name.
        com::UUID identity;
        identity.generate();
        auto* source = kept(com::autorelease(new odbc::SignOn(identity)));
        source->setType(type);
        source->setMode(odbc::SignOn::SingleSignOn);
        source->setPrompt(odbc::SignOn::Nothing);
        source->setName(name);
        source->setDatabase("Walk");
        return source;
    }

    // The data source pages, shown before a sign-in: a server's data source and a LocalDB one
    // whose database does not exist yet (its backup and delete greyed) and one whose files do.
    void walkDataSources()
    {
        odbc::SignOn* server = dataSource(odbc::SignOn::MySQL, "Server");
        odbc::SignOn* missing = dataSource(odbc::SignOn::LocalDB, "Missing");
        odbc::SignOn* made = dataSource(odbc::SignOn::LocalDB, "Made");
        file::Path data, log;
        // Gives the places where the data and log files of this source would be. Only the data
        // file is made below, and the log's path is asked for because the call fills in both.
        made->localDBFiles(data, log);
        // Opening a stream makes a file but not the folders above it, so they are made first.
        std::filesystem::create_directories(std::filesystem::path(data.native()).parent_path());
        // An empty file is enough, since the page is only to find that it exists. It is what sets
        // the source called Made apart from the one called Missing, whose files are never written.
        std::ofstream(data.native()) << "";
        // The installation's list holds the server's, as the list of data sources shows it.
        if (odbc::SignOnSet* set = application->dataSourceSet())
            set->save(nullptr, server);
        // A new answer at each call, kept because the page writes its result into it and does not
        // own it.
        auto answer = [this] { return kept(com::autorelease(new framework::EditDataSourcePage::Answer())); };
        // Names, with a variant after the dot where a page is walked in two conditions, and how
        // each page is made. The functions may capture the local sources by reference, because
        // they are run in the loop at the end of this same function. The suburb picker and the
        // save question are walked here too, being pages made by their class in the same way.
        const std::vector<std::pair<std::string, std::function<qv::Page*()>>> pages = {
            {"ManageDataSourcesPage", [] { return framework::ManageDataSourcesPage::create(); }},
            {"ViewDataSourcePage", [&] { return framework::ViewDataSourcePage::create(server); }},
            {"DeleteDataSourcePage", [&] { return framework::DeleteDataSourcePage::create(server); }},
            {"ViewLocalDBPage.missing", [&] { return framework::ViewLocalDBPage::create(missing, false); }},
            {"ViewLocalDBPage.made", [&] { return framework::ViewLocalDBPage::create(made, false); }},
            {"AddDataSourceTypePage",
             [this] {
                 return framework::AddDataSourceTypePage::create(
                     kept(framework::AddDataSourceTypePage::Result::create()));
             }},
            {"SelectOdbcDataSourcePage",
             [this] { return framework::SelectOdbcDataSourcePage::create(kept(var::String::create())); }},
            {"ReplaceDataSourcePage",
             [this] {
                 return framework::ReplaceDataSourcePage::create(
                     kept(framework::ReplaceDataSourcePage::Detail::create(com::String("Server"), file::Path())));
             }},
            {"EditDataSourcePage.adding",
             [&] { return framework::EditDataSourcePage::createForAdd(odbc::SignOn::LocalDB, answer()); }},
            {"SelectDataSourcePage",
             [this] { return framework::SelectDataSourcePage::create(kept(var::String::create())); }},
            {"SelectSuburbPage",
             [this] { return framework::SelectSuburbPage::create(kept(com::autorelease(new var::Suburb()))); }},
            {"SaveOrDiscardPage",
             [this] {
                 return framework::SaveOrDiscardPage::create(com::String("Course"), false,
                                                             kept(var::Boolean::create(false)));
             }},
        };
        for (const auto& [name, make] : pages)
            walkClass(name, make);
    }

    // The pages that no name opens, made by their class on the fixture's rows as their openers make
    // them: the handlers of the links and rows that start them.
    void walkClasses()
    {
        // The two identities used throughout the table: 1 is the row the fixture has in each
        // table, and 0 stands for no row, which is how an editor is opened to add and a picker
        // with nothing chosen yet.
        auto one = [] { return var::Identity::create(1); };
        auto none = [] { return var::Identity::create(0); };
        auto set = [this] { return kept(com::autorelease(new adt::Set<unsigned int>)); };
        // The part of a name before the dot is the page's class. The rest tells apart the ways it
        // is opened, as EditRolePage and EditRolePage.adding do. The right-hand functions are only
        // run when their turn comes, so a page that cannot be made spoils its own entry and no
        // other.
        const std::vector<std::pair<std::string, std::function<qv::Page*()>>> pages = {
            {"SessionsPage", [] { return SessionsPage::create(); }},
            {"LinkedEnrolmentsPage.recommencing",
             [] { return ViewEnrolmentPage::LinkedEnrolmentsPage::create(1, false); }},
            {"LinkedEnrolmentsPage.superseding",
             [] { return ViewEnrolmentPage::LinkedEnrolmentsPage::create(1, true); }},
            {"EditRolePage", [&] { return EditRolePage::create(one()); }},
            {"EditRolePage.adding", [&] { return EditRolePage::create(none()); }},
            {"ViewRolePage", [] { return ViewRolePage::create(1); }},
            {"DeleteRolePage", [&] { return DeleteRolePage::create(one()); }},
            {"SelectRolePage",
             [&] { return SelectRolePage::create(none(), com::String(), com::String("Select {}"), false); }},
            {"SelectRolePage.createForMany",
             [&] { return SelectRolePage::createForMany(set(), com::String("Add {} to {Role}"), false); }},
            {"ManageEntryPermissionsPage", [] { return ManageEntryPermissionsPage::create(); }},
            {"ManageEventPermissionsPage", [] { return ManageEventPermissionsPage::create(); }},
            {"ManageFeaturePermissionsPage", [] { return ManageFeaturePermissionsPage::create(); }},
            {"ManageReportPermissionsPage", [] { return ManageReportPermissionsPage::create(); }},
            {"DeleteUserPage", [&] { return DeleteUserPage::create(one()); }},
            {"ViewEventTemplatePage", [&] { return ViewEventTemplatePage::create(one()); }},
            {"EditEventTemplatePage", [&] { return EditEventTemplatePage::create(one()); }},
            {"DeleteEventTemplatePage", [&] { return DeleteEventTemplatePage::create(one()); }},
            {"EditReportVersionPage", [&] { return reports::EditReportVersionPage::create(one()); }},
            {"DeleteReportVersionPage", [&] { return reports::DeleteReportVersionPage::create(one()); }},
            {"EditVetFeeHelpUcPage", [&] { return EditVetFeeHelpUcPage::create(one()); }},
            {"DeleteVetFeeHelpUcPage", [&] { return DeleteVetFeeHelpUcPage::create(one()); }},
            {"ViewVetFeeHelpUcPage", [&] { return ViewVetFeeHelpUcPage::create(one(), false); }},
            {"DeleteUnitOfStudyModulePage", [&] { return DeleteUnitOfStudyModulePage::create(one()); }},
            {"SelectHearAboutUsPage", [&] { return SelectHearAboutUsPage::create(none(), com::String()); }},
            {"SelectPreTaskPage", [&] { return SelectPreTaskPage::create(none(), com::String()); }},
            {"SelectTaskPage",
             [&] { return SelectTaskPage::create(none(), schema::item::Process_enrolment, com::String()); }},
            {"SelectTrainingPackagePage",
             [this] {
                 return fabrication::SelectTrainingPackagePage::create(
                     kept(var::Classification::create(com::String(), com::String())));
             }},
            {"EmailSettingsPage", [] { return EmailSettingsPage::create(); }},
            {"PlaceholderPage", [] { return PageFactories::placeholder("ImportEDUonGoPage", "Import EDUonGo"); }},
            {"ProxyAuthenticationPage",
             [this] { return ProxyAuthenticationPage::create(kept(var::Boolean::create(false))); }},
            {"SetPasswordPage", [this] { return SetPasswordPage::create(kept(SetPassword::forUser(1))); }},
            {"EditEnrolmentLinkPage",
             [this] { return EditEnrolmentLinkPage::create(kept(Enrolment::Link::create()), 1, 1, 0, false); }},
            {"EditReportTemplatePage", [&] { return reports::EditReportTemplatePage::create(1, kept(none())); }},
            {"OpenReportTemplatePage", [] { return reports::OpenReportTemplatePage::create(1); }},
            {"ImportReportPage",
             [this] { return reports::ImportReportPage::create(kept(reports::ImportReport::create())); }},
            {"EditParchmentRulePage", [&] { return EditParchmentRulePage::create(*Parchment::forKind(0), one()); }},
            {"EditParchmentRulePageWithType",
             [&] { return EditParchmentRulePageWithType::create(*Parchment::forKind(Parchment::LetterKind), one()); }},
            {"DeleteParchmentRulePage", [&] { return DeleteParchmentRulePage::create(*Parchment::forKind(0), one()); }},
            {"DeleteParchmentRulePageWithType",
             [&] {
                 return DeleteParchmentRulePageWithType::create(*Parchment::forKind(Parchment::LetterKind), one());
             }},
            {"SMSSettingsPage", [] { return SMSSettingsPage::create(); }},
            {"RefresherLetterSettingsPage", [] { return RefresherLetterSettingsPage::create(); }},
            {"AuditCertificateAndNotCompletedPage", [] { return AuditCertificateAndNotCompletedPage::create(); }},
            {"AuditCertificateNotIssuedPage", [] { return AuditCertificateNotIssuedPage::create(); }},
            {"AuditClosedEnrolmentWithActiveModulesPage",
             [] { return AuditClosedEnrolmentWithActiveModulesPage::create(); }},
            {"AuditCodesHeldTwicePage", [] { return AuditCodesHeldTwicePage::create(0); }},
            {"AuditEnrolmentsWithNoModulesPage", [] { return AuditEnrolmentsWithNoModulesPage::create(); }},
            {"AuditInvoiceNotPaidPage", [] { return AuditInvoiceNotPaidPage::create(false); }},
            {"AuditInvoiceNotPaidPage.byEmployer", [] { return AuditInvoiceNotPaidPage::create(true); }},
            {"AuditPersonNotUsedPage", [] { return AuditPersonNotUsedPage::create(); }},
            {"AuditPreEnrolmentsNotEnrolledPage", [] { return AuditPreEnrolmentsNotEnrolledPage::create(); }},
            {"FixPreEnrolmentsNotEnrolledPage", [] { return FixPreEnrolmentsNotEnrolledPage::create(1); }},
            {"AuditStatementNotIssuedPage", [] { return AuditStatementNotIssuedPage::create(false); }},
            {"AuditStatementNotIssuedPage.completed", [] { return AuditStatementNotIssuedPage::create(true); }},
            {"AuditStatementOfParticipationNotIssuedPage",
             [] { return AuditStatementOfParticipationNotIssuedPage::create(); }},
            {"AuditStudentNotEnrolledPage", [] { return AuditStudentNotEnrolledPage::create(); }},
            {"AuditVetFeeHelpDoesNotMatchFundingPage", [] { return AuditVetFeeHelpDoesNotMatchFundingPage::create(); }},
            {"VSRSubmissionsPage", [] { return VSRSubmissionsPage::create(); }},
            {"VSRSubmissionPage", [&] { return VSRSubmissionPage::createForView(one()); }},
            {"VSRSubmissionPage.createForUpload", [&] { return VSRSubmissionPage::createForUpload(one()); }},
            {"VSRSubmissionEditPage", [&] { return VSRSubmissionEditPage::create(one()); }},
            {"VSRSubmissionDeletePage", [&] { return VSRSubmissionDeletePage::create(one()); }},
            {"VSROutstandingPage", [] { return VSROutstandingPage::create(); }},
            {"VSRNotificationPage", [] { return VSRNotificationPage::create(); }},
        };
        const com::State victoria(com::State::VIC);
        // Held apart from the table above because these pages need the shared counts, and because
        // the loop over them does not put their names to the test of being registered.
        const std::vector<std::pair<std::string, std::function<qv::Page*()>>> counted = {
            {"CompetencyCompletionSuccessPage",
             [this] { return CompetencyCompletionSuccessPage::create(competencies()); }},
            {"CompetencyCompletionViewCourseStudentsPage",
             [&] { return CompetencyCompletionViewCourseStudentsPage::create(competencies(), victoria, 1); }},
            {"CompetencyCompletionViewModuleStudentsPage",
             [&] { return CompetencyCompletionViewModuleStudentsPage::create(competencies(), victoria, 1); }},
        };
        for (const auto& [name, make] : counted)
            walkClass(name, make);
        // Checks that a page in the table has no registered name, since one that has belongs to
        // walkName and would otherwise be walked twice with different arguments. The check uses
        // the class name alone, cut at the dot. It does not stop the loop: the page is walked even
        // when the check has failed.
        for (const auto& [name, make] : pages) {
            // A page the program opens by name is walked by it, with its openers' arguments.
            EXPECT_FALSE(PageFactories::has(name.substr(0, name.find('.')))) << name << " is opened by name";
            walkClass(name, make);
        }
    }

    // The arguments of the registered names that open on more than row 1 of their kind.
    std::map<std::string, std::vector<std::pair<std::string, std::function<void(PageArguments&)>>>> argumentsOf;
    // Owns what the fills in argumentsOf point at. Those functions capture bare pointers, so an
    // object used there and not added here could be gone by the time its page is opened.
    std::vector<com::Retained<com::Object>> keep;
    // The walked name, variant included, with the reason. The test compares it with NamesNotOpened
    // in both directions, so each new entry here must be either cured or listed.
    std::map<std::string, std::string> notOpened;
    // How many pages were walked while their thread was held. It is read together with
    // lastRunning, which means nothing while this is still 0.
    int running = 0;
    std::string lastRunning;
    entriestest::RecordingOpener opener;
    // Keeps the register's schema alive while it is defined for the program. It is undefined in
    // TearDown, before this member is released.
    com::Retained<cat::Schema> trainingRegister;
};

// Every page the program can show, walked on the fixture: its links and keys each refused in its
// own name without the access it asks, or on the list of those that need none, each entry of which
// is met; its build refused exactly without the right the list gives it.
TEST_P(ProgramWalk, EveryLinkOfEveryPageAsksItsRightOrIsListed)
{
    // A page that sets to work as it opens (the recalculation of every module enrolment) comes
    // last, so that every other page meets the fixture as it was filled.
    const std::set<std::string> changesTheFixture = {"CalculateDatabasePage"};
    // The registered names are taken from the factories and not from a list kept here, so a page
    // newly registered is walked without any change to this test. One that does not open on row 1
    // will then show up at the end as not opened.
    for (const std::string& name : PageFactories::names())
        if (changesTheFixture.count(name) == 0)
            walkName(name);
    // The order follows what each walk disturbs. The classes come while the fixture is as it was
    // filled, the states alter rows and put them back, and the console and the data source pages
    // come after the pages that read the database.
    walkClasses();
    walkStates();
    walkConsole();
    walkDataSources();
    for (const std::string& name : changesTheFixture)
        walkName(name);
    // The walk reaches most of the program: a fixture that opened few pages would prove little.
    EXPECT_GT(opened, 350);
    // The bounds are exclusive and well under what a full walk reaches, so removing a page or two
    // does not trip them. They are expectations and not assertions, so one run reports every
    // shortfall along with the checks that follow.
    EXPECT_GT(followed, 1000);
    EXPECT_GT(keyed, 200);
    EXPECT_GT(greyed, 100);
    EXPECT_GT(refusing.size(), 50u);
    // An exemption that nothing meets is a hole waiting for a link that should have asked, so each
    // entry has to earn its place. The address is what tells entries apart: of the several with
    // the caption Print, one met does not vouch for another.
    for (const NoRight& each : NeedNoRight)
        EXPECT_EQ(1u, met.count(&each)) << each.caption << " on " << ::testing::PrintToString(each.pages)
                                        << " is on the list and met nowhere";
    // The reverse of the check made while walking: there a page is held to its row, and here a row
    // is held to there being such a page. A renamed page fails here until its row is renamed as
    // well.
    for (const PageRight& each : PageRights)
        EXPECT_EQ(1u, pagesMet.count(each.page))
            << each.page << " is on the list of the pages' rights and drawn nowhere";
    for (const NoPageRight& each : PagesWithoutRight)
        EXPECT_EQ(1u, pagesMet.count(each.page)) << each.page << " is on the list of the pages without a right and "
                                                 << "drawn nowhere";
    // Looks at classes and not at walked names, and so catches a page class that no registered
    // name and no table in this file leads to. Each fault is reported as a failure of its own.
    for (const std::string& fault : unreachedFaults(drawnClasses))
        ADD_FAILURE() << fault;
    // Only the first line of the reason is printed, as a traced exception can run to many. A
    // reason with no line break is printed whole, since find then gives the end of the string.
    for (const auto& [page, why] : notOpened)
        EXPECT_EQ(1u, NamesNotOpened.count(page)) << page << " does not open: " << why.substr(0, why.find('\n'));
    // The other direction: a listed name that has begun to open must leave the list, or the list
    // would go on hiding it if it later stopped opening again.
    for (const auto& [page, why] : NamesNotOpened)
        EXPECT_EQ(1u, notOpened.count(page))
            << page << " opens: it leaves the list of the names the walk does not open";
    // Printed on success too, so that the bounds above can be compared with what a run really
    // reaches when pages are added or removed.
    std::printf("opened %d, links followed %d, keys %d, greyed %d, rows opened %d\n", opened, followed, keyed, greyed,
                rowsOpened);
}

// Instantiates the test for the two servers; a parameterised test is not run without this. The
// whole walk is done once for each, with a fixture object and a filled database of its own, and
// isMariaDB tells fillFixture which of them it is on.
ODBC_ON_BOTH_SERVERS(ProgramWalk);

}  // namespace linkwalk
