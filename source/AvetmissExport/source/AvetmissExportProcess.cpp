/*
 * Builds the two-step AVETMISS export process in its several forms and opens the result when it
 * ends. Each make function passes one of the constant builders to build, which makes a single
 * detail object and shares it between the setup page, the export page and the completion. What the
 * user settles in the first step therefore reaches the export through that shared detail. At the
 * end exportFinished takes the detail back and pushes the page that shows the finished collection.
 */
#include "AvetmissExport/AvetmissExportProcess.h"

#include "Application/PageFactories.h"
#include "Avetmiss/AvetmissCollection.h"
#include "AvetmissExport/AvetmissExportPage.h"
#include "AvetmissExport/AvetmissExportSetupPage.h"
#include "AvetmissExport/AvetmissExportSystemSetupPage.h"
#include "AvetmissExport/ViewAvetmissPage.h"
#include "core/comException.h"
#include "schema/Localize.h"
#include "values/comCalendar.h"

namespace avetmissexportprocess {

// Selects the factory call in makeDetail, and with it the arguments that count: year and national
// read the year, yearAndReportTo reads the year and the body, reportTo reads the body, and history
// reads the stored identity alone.
enum class Detail { year, yearAndReportTo, national, reportTo, history };

// One builder: how its detail is made, the system and year it fixes, the setup page of its first
// step (none for the state and national form) and its title.
struct Builder {
    Detail detail;
    int system;  // 0: the detail's own
    int year;  // 0: none fixed; CurrentYear: the year of today
    const AvetmissExportSystemSetupPage::Kind* setupPage;
    const char* title;
};

// Kept apart from 0, which means no fixed year. It is resolved when a process is built, not when
// the program starts, so a program left running over New Year moves on to the new year.
constexpr int CurrentYear = -1;

constexpr Builder Export{Detail::year, 0, 0, nullptr, "{Avetmiss}"};
constexpr Builder ExportTo{Detail::yearAndReportTo, 0, 0, nullptr, "{Avetmiss}"};
constexpr Builder National{Detail::national, 0, 0, nullptr, "{AvetmissSystem.NCVER} {Avetmiss}"};
constexpr Builder APL{Detail::reportTo, 10, CurrentYear, &AvetmissExportSystemSetupPage::APL,
                      "{AvetmissSystem.APL} Export"};
constexpr Builder BERT{Detail::reportTo, 13, CurrentYear, &AvetmissExportSystemSetupPage::BERT,
                       "{AvetmissSystem.BERT} {Avetmiss}"};
constexpr Builder CSQ{Detail::reportTo, 11, CurrentYear, &AvetmissExportSystemSetupPage::CSQ,
                      "{AvetmissSystem.CSQ} Export"};
// Stays at 2015 whatever the date, while APL, BERT and CSQ follow the calendar and RAPT starts
// with year 0.
constexpr Builder EReporting{Detail::reportTo, 14, 2015, &AvetmissExportSystemSetupPage::EReporting,
                             "{AvetmissSystem.eReporting} Export"};
constexpr Builder RAPT{Detail::reportTo, 12, 0, &AvetmissExportSystemSetupPage::RAPT, "{AvetmissSystem.RAPT} Export"};
// The three history forms borrow page and title from the builders above, which must be declared
// first. Their system and year stay 0 because makeDetail returns a history detail without reading
// them.
constexpr Builder APLFor{Detail::history, 0, 0, APL.setupPage, APL.title};
constexpr Builder BERTFor{Detail::history, 0, 0, BERT.setupPage, BERT.title};
constexpr Builder CSQFor{Detail::history, 0, 0, CSQ.setupPage, CSQ.title};

AvetmissExportDetail* makeDetail(const Builder& builder, int32_t number, int32_t reportTo, var::Identity* avetmiss)
{
    switch (builder.detail) {
    case Detail::year: return AvetmissExportDetail::createForYear(number);
    case Detail::yearAndReportTo: return AvetmissExportDetail::createForYearAndReportTo(number, reportTo);
    case Detail::national: return AvetmissExportDetail::createNational(number);
    case Detail::history: return AvetmissExportDetail::createFromHistory(avetmiss);
    // Leaves the switch instead of returning, because this kind alone still has to receive the
    // builder's system and year.
    case Detail::reportTo: break;
    }
    AvetmissExportDetail* detail = AvetmissExportDetail::createForReportTo(reportTo);
    detail->system = avetmiss::AvetmissSystem(builder.system);
    // For example, APL gets the year of the call, EReporting gets 2015 and RAPT gets 0.
    detail->year = builder.year == CurrentYear ? com::currentYear() : builder.year;
    return detail;
}

qv::Page* setupPage(const Builder& builder, AvetmissExportDetail* detail)
{
    if (builder.setupPage == nullptr)
        return AvetmissExportSetupPage::create(detail);
    return AvetmissExportSystemSetupPage::create(*builder.setupPage, detail);
}

// The parameter number is the year for the kinds that take one; the other callers pass 0, which
// makeDetail does not read for them.
AvetmissExportProcess* build(const Builder& builder, int32_t number, int32_t reportTo = 0,
                             var::Identity* avetmiss = nullptr)
{
    AvetmissExportDetail* detail = makeDetail(builder, number, reportTo, avetmiss);
    // Autoreleased at once, so that a failure below lets the half-made process go.
    auto* process = com::autorelease(new AvetmissExportProcess());
    // The setup step is appended before the export step, since the export works from the detail
    // that the setup page was given.
    process->appendStep(setupPage(builder, detail));
    process->appendStep(AvetmissExportPage::create(detail));
    process->setCompletion(qv::Page::Completion(process, &AvetmissExportProcess::exportFinished), detail);
    process->setName(framework::localize(com::String(builder.title)));
    return process;
}

}  // namespace avetmissexportprocess

namespace aep = avetmissexportprocess;

// An answer that is null or no export detail ends quietly, with no page opened. A detail without
// its AVETMISS record breaks the precondition for viewing and throws, as the identity is read from
// it next.
void AvetmissExportProcess::exportFinished(qv::Page* sender, com::Object* answer, bool&)
{
    com::Object::assertValid(sender, "sender", __FILE__, __LINE__);
    auto* detail = dynamic_cast<AvetmissExportDetail*>(answer);
    if (detail == nullptr)
        return;
    if (detail->avetmiss() == nullptr)
        throw e::Assertion("detail && detail->avetmiss()", __FILE__, __LINE__);
    PageArguments arguments;
    arguments.number = detail->avetmiss()->identity();
    arguments.object = detail->collection();
    sender->pushPage(PageFactories::makePage(ViewAvetmissPage::FactoryName, arguments));
}

AvetmissExportProcess* makeExportProcess(int32_t year) { return aep::build(aep::Export, year); }
AvetmissExportProcess* makeExportProcess(int32_t year, int32_t reportTo)
{
    return aep::build(aep::ExportTo, year, reportTo);
}
AvetmissExportProcess* makeNationalExportProcess(int32_t year) { return aep::build(aep::National, year); }
AvetmissExportProcess* makeAPLExportProcess(int32_t reportTo) { return aep::build(aep::APL, 0, reportTo); }
AvetmissExportProcess* makeBERTExportProcess(int32_t reportTo) { return aep::build(aep::BERT, 0, reportTo); }
AvetmissExportProcess* makeCSQExportProcess(int32_t reportTo) { return aep::build(aep::CSQ, 0, reportTo); }
AvetmissExportProcess* makeEReportingExportProcess(int32_t reportTo)
{
    return aep::build(aep::EReporting, 0, reportTo);
}
AvetmissExportProcess* makeRAPTExportProcess(int32_t reportTo) { return aep::build(aep::RAPT, 0, reportTo); }
AvetmissExportProcess* makeAPLExportProcessFor(var::Identity* avetmiss)
{
    return aep::build(aep::APLFor, 0, 0, avetmiss);
}
AvetmissExportProcess* makeBERTExportProcessFor(var::Identity* avetmiss)
{
    return aep::build(aep::BERTFor, 0, 0, avetmiss);
}
AvetmissExportProcess* makeCSQExportProcessFor(var::Identity* avetmiss)
{
    return aep::build(aep::CSQFor, 0, 0, avetmiss);
}
