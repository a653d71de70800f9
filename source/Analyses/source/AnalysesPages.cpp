#include "Analyses/AnalysesPages.h"

#include "Analyses/AnalyseAssessmentStatisticsPage.h"
#include "Analyses/AnalyseEnrolmentGridPage.h"
#include "Analyses/AnalyseEnrolmentStatusPage.h"
#include "Analyses/AnalyseEnrolmentsPerMonthPage.h"
#include "Analyses/AnalyseModuleEventsByTrainerPage.h"
#include "Analyses/AnalyseMonthlyTrainerReportPage.h"
#include "Analyses/AnalyseTasksDueToCompletePages.h"
#include "Analyses/ExportStudentCardsPage.h"
#include "Analyses/ReportAssessmentStatisticsByFundingPage.h"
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
}
