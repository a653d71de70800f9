#include "Analyses/AnalysesPages.h"

#include "Analyses/AnalyseAssessmentStatisticsPage.h"
#include "Analyses/AnalyseEnrolmentGridPage.h"
#include "Analyses/AnalyseEnrolmentStatusPage.h"
#include "Analyses/AnalyseEnrolmentsPerMonthPage.h"
#include "Analyses/AnalyseModuleEventsByTrainerPage.h"
#include "Analyses/AnalyseMonthlyTrainerReportPage.h"
#include "Analyses/AnalyseTasksDueToCompletePages.h"
#include "Analyses/ExportEduPointPage.h"
#include "Analyses/ExportStudentCardsPage.h"
#include "Analyses/MonthlyEnrolmentStatisticsPage.h"
#include "Analyses/ReportASQAElectronicRecordsExportPage.h"
#include "Analyses/ReportAssessmentStatisticsByFundingPage.h"
#include "Analyses/ReportAuditActivityRequestPages.h"
#include "Analyses/ReportAvetmiss7CompliancePage.h"
#include "Analyses/ReportEnrolmentStatisticsExcelPage.h"
#include "Analyses/ReportEnrolmentStatisticsPage.h"
#include "Analyses/ReportModuleEnrolmentStatisticsExcelPage.h"
#include "Analyses/ReportRemainingUnitsAndHoursPage.h"
#include "Analyses/ReportSVTSStudentSummaryPage.h"
#include "Analyses/ReportTuitionFeeSummaryPage.h"
#include "Analyses/StatisticsHoursByFundingPage.h"
#include "Application/PageFactories.h"

void registerAnalysesPages()
{
    // The home page's per-month links carry the measure as the number; the name is the grouping.
    const struct {
        const char* name;
        int group;
    } groupings[] = {{AnalyseEnrolmentsPerMonthPage_Course::FactoryName, AnalyseEnrolmentsPerMonthPage::Course},
                     {AnalyseEnrolmentsPerMonthPage_Employer::FactoryName, AnalyseEnrolmentsPerMonthPage::Employer},
                     {AnalyseEnrolmentsPerMonthPage_ReportTo::FactoryName, AnalyseEnrolmentsPerMonthPage::ReportTo},
                     {AnalyseEnrolmentsPerMonthPage_Trainer::FactoryName, AnalyseEnrolmentsPerMonthPage::Trainer}};
    for (const auto& each : groupings)
        PageFactories::addPage(each.name, [group = each.group](const PageArguments& given) -> qv::Page* {
            return AnalyseEnrolmentsPerMonthPage::create(given.number, group);
        });
    PageFactories::addPage(AnalyseAssessmentStatisticsPage::FactoryName,
                           [](const PageArguments&) -> qv::Page* { return AnalyseAssessmentStatisticsPage::create(); });
    PageFactories::addPage(ReportAssessmentStatisticsByFundingPage::FactoryName, [](const PageArguments&) -> qv::Page* {
        return ReportAssessmentStatisticsByFundingPage::create();
    });
    PageFactories::addPage(AnalyseEnrolmentGridPage::FactoryName,
                           [](const PageArguments&) -> qv::Page* { return AnalyseEnrolmentGridPage::create(); });
    PageFactories::addPage(AnalyseEnrolmentStatusPage::FactoryName,
                           [](const PageArguments&) -> qv::Page* { return AnalyseEnrolmentStatusPage::create(); });
    PageFactories::addPage(AnalyseModuleEventsByTrainerPage::FactoryName, [](const PageArguments&) -> qv::Page* {
        return AnalyseModuleEventsByTrainerPage::create();
    });
    PageFactories::addPage(ReportRemainingUnitsAndHoursPage::FactoryName, [](const PageArguments&) -> qv::Page* {
        return ReportRemainingUnitsAndHoursPage::create();
    });
    PageFactories::addPage(ReportASQAAuditActivityRequestPage::FactoryName, [](const PageArguments&) -> qv::Page* {
        return ReportASQAAuditActivityRequestPage::create();
    });
    PageFactories::addPage(ReportVRQAAuditActivityRequestPage::FactoryName, [](const PageArguments&) -> qv::Page* {
        return ReportVRQAAuditActivityRequestPage::create();
    });
    PageFactories::addPage(ExportEduPointPage::FactoryName,
                           [](const PageArguments&) -> qv::Page* { return ExportEduPointPage::create(); });
    PageFactories::addPage(ReportASQAElectronicRecordsExportPage::FactoryName, [](const PageArguments&) -> qv::Page* {
        return ReportASQAElectronicRecordsExportPage::create();
    });
    PageFactories::addPage(ReportAvetmiss7CompliancePage::FactoryName,
                           [](const PageArguments&) -> qv::Page* { return ReportAvetmiss7CompliancePage::create(); });
    PageFactories::addPage(ReportSVTSStudentSummaryPage::FactoryName,
                           [](const PageArguments&) -> qv::Page* { return ReportSVTSStudentSummaryPage::create(); });
    PageFactories::addPage(AnalysePreTasksDueToCompletePage::FactoryName, [](const PageArguments&) -> qv::Page* {
        return AnalysePreTasksDueToCompletePage::create();
    });
    PageFactories::addPage(AnalyseTasksDueToCompletePage::FactoryName,
                           [](const PageArguments&) -> qv::Page* { return AnalyseTasksDueToCompletePage::create(); });
    PageFactories::addPage(ExportStudentCardsPage::FactoryName,
                           [](const PageArguments&) -> qv::Page* { return ExportStudentCardsPage::create(); });
    PageFactories::addPage(StatisticsHoursByFundingPage::FactoryName,
                           [](const PageArguments&) -> qv::Page* { return StatisticsHoursByFundingPage::create(); });
    // The home page's two links pass the day number of this month's first day and the next's.
    PageFactories::addPage(AnalyseMonthlyTrainerReportPage::FactoryName, [](const PageArguments& given) -> qv::Page* {
        return AnalyseMonthlyTrainerReportPage::create(given.number);
    });
    // The home page's two links pass this year and last year.
    PageFactories::addPage(ReportTuitionFeeSummaryPage::FactoryName, [](const PageArguments& given) -> qv::Page* {
        return ReportTuitionFeeSummaryPage::createForYear(given.number);
    });
    PageFactories::addPage(ReportEnrolmentStatisticsPage::FactoryName,
                           [](const PageArguments&) -> qv::Page* { return ReportEnrolmentStatisticsPage::create(); });
    // The home page's number 1 is the report for indigenous students, any other for all.
    PageFactories::addPage(ReportEnrolmentStatisticsExcelPage::FactoryName,
                           [](const PageArguments& given) -> qv::Page* {
                               if (given.number == 1)
                                   return ReportEnrolmentStatisticsExcelPage::createIndigenous();
                               return ReportEnrolmentStatisticsExcelPage::create(nullptr);
                           });
    PageFactories::addSteps(ReportEnrolmentStatisticsExcelPage::ByFundingTypeName,
                            [](qv::Process& process, const PageArguments&) {
                                ReportEnrolmentStatisticsExcelPage::appendByFundingTypeSteps(process);
                            });
    PageFactories::addPage(
        ReportModuleEnrolmentStatisticsExcelPage::FactoryName,
        [](const PageArguments&) -> qv::Page* { return ReportModuleEnrolmentStatisticsExcelPage::create(); });
    // The home page's two links pass this year and last year.
    PageFactories::addPage(MonthlyEnrolmentStatisticsPage::FactoryName, [](const PageArguments& given) -> qv::Page* {
        return MonthlyEnrolmentStatisticsPage::create(given.number);
    });
}
