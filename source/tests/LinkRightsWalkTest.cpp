// Every link of the program asks the right it is greyed by, so that no link can be written that
// forgets it: every registered page the fixture database opens (a row of identity 1 in every
// table, each reference to another's row 1) is drawn with every right, each of its grids focused
// on its first row in turn; then every right is withdrawn, and every live link is followed, by a
// click and by its key. Each is refused in its own name before its action runs, or stands on the
// list of the links that need no right, with the reason for each. Drawn again without the rights,
// every greyed link says why (its tip, and what following it says), and a page that the roles do
// not let the user build refuses its own build.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Application/Application.h"
#include "Application/PageFactories.h"
#include "FailureText.h"
#include "ProgramPagesServer.h"
#include "RecordingOpener.h"
#include "ShellPageSupport.h"
#include "ViewServerSupport.h"
#include "definition/schemaHandles.h"
#include "entries/EntryPage.h"
#include "entries/LinkRule.h"
#include "schema/Framework.h"
#include "schema/ModelOfTable.h"
#include "toolkit/qvGlyph.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvMenuFrame.h"
#include "toolkit/qvPageManager.h"
#include "toolkit/qvProcess.h"
#include "values/varVariable.h"

namespace linkwalk {

// The live links that follow no right, by their caption: on the pages named (a name ending in "*"
// stands for every page whose name begins so; none: every page), and why each needs none. A link
// that asks a right is refused in its own name once the rights are withdrawn; one that asks none
// and is not listed here fails the walk, so that a right taken off a link, or a new link written
// without one, is noticed.
struct NoRight {
    const char* caption;
    std::vector<const char*> pages;
    const char* reason;
};

const char* const Reports = "lists the reports of the record's kind: each asks its own right when chosen";
const char* const Written = "writes what the page lists, which the right that opened the page let the user see";
const char* const FormOnly = "changes the form only: its save asks the right";
const char* const Tab = "shows another part of the record the page shows";

const std::vector<NoRight> NeedNoRight = {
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
     {"AddEnrolmentProcess*", "ReportEnrolmentStatisticsByFundingTypeProcess"},
     "answers the choice of the body reported to"},
    {"Queensland", {"AddEnrolmentProcess*", "ReportEnrolmentStatisticsByFundingTypeProcess"}, "likewise"},
    {"Victoria", {"AddEnrolmentProcess*", "ReportEnrolmentStatisticsByFundingTypeProcess"}, "likewise"},
    {"Western Australia", {"AddEnrolmentProcess*", "ReportEnrolmentStatisticsByFundingTypeProcess"}, "likewise"},
    {"https://*", {}, "opens the service's web site in the browser"},
    {"AVETMISS release 7.0", {"Edit*"}, "shows the address as translated into the release 7.0 fields"},
    {"Print All", {"Search*"}, Written},
    {"Print *", {"View*", "Search*", "EditStudentAvetmissPage", "BulkEventViewPage"}, Reports},
    {"PDF", {"View*", "Search*", "BulkEventViewPage"}, Reports},
    {"Print",
     {"Analyse*", "AuditEventReferenceBookPage", "ManageEnrolmentsByFundingPage", "ModuleEnrolments*", "Search*",
      "Report*", "QueenslandEmploymentSurveyOutcomesPage"},
     Written},
    {"Export to Excel",
     {"Analyse*", "Search*", "ManageEnrolmentsByFundingPage", "ManageParchment*", "ModuleEnrolments*",
      "UnitOfStudyEnrolments*"},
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
    {"VET Student Loan", {"ViewEnrolmentPage*"}, Tab},
    {"Courses", {"ViewModulePage", "ViewUnitOfStudyPage*"}, Tab},
    {"Course Templates", {"ViewModulePage", "ViewUnitOfStudyPage*"}, Tab},
    {"Enrolment",
     {"ViewEnrolmentPage.createForCourseTemplate"},
     "goes back to the enrolment the template is shown for"},
    {"View Report To",
     {"ViewTrainingOrganisationPage"},
     "a body reported to is a part of the organisation the page shows, seen by the same right"},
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
    {"v",
     {"EditEventPage.createInvoiceFor"},
     "a pricing of the enrolment's course, named by the fixture: choosing one fills the invoice's form, whose save "
     "asks the right"},
};

// Whether the text matches the pattern: equal, or for a pattern ending in "*" beginning with the rest.
bool matches(const std::string& pattern, const std::string& text)
{
    if (!pattern.empty() && pattern.back() == '*')
        return text.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
    return pattern == text;
}

// The links below a glyph, each with its text as drawn.
void collectLinks(qv::Glyph* glyph, std::vector<std::pair<com::Retained<qv::Link>, std::string>>& out)
{
    qv::Link* open = nullptr;
    std::string written;
    std::function<void(qv::Glyph*)> walk = [&](qv::Glyph* each) {
        if (auto* link = dynamic_cast<qv::Link*>(each)) {
            open = link;
            written.clear();
            return;
        }
        if (dynamic_cast<qv::EndOfLink*>(each)) {
            if (open != nullptr)
                out.emplace_back(open, written);
            open = nullptr;
            return;
        }
        if (auto* part = dynamic_cast<qv::Text*>(each)) {
            if (open != nullptr)
                written += part->text().text();
            return;
        }
        if (qv::Glyph::Iterate* children = each->iterate())
            while (qv::Glyph* child = children->next())
                walk(child);
    };
    if (glyph != nullptr)
        walk(glyph);
}

// The grids below a glyph that hold a row.
void collectGrids(qv::Glyph* glyph, std::vector<com::Retained<qv::Grid>>& out)
{
    if (glyph == nullptr)
        return;
    if (auto* grid = dynamic_cast<qv::Grid*>(glyph)) {
        if (grid->hasRows())
            out.emplace_back(grid);
        return;
    }
    if (qv::Glyph::Iterate* children = glyph->iterate())
        while (qv::Glyph* child = children->next())
            collectGrids(child, out);
}

class LinkRightsWalk : public programseams::ProgramPagesServer {
protected:
    void SetUp() override
    {
        ProgramPagesServer::SetUp();
        if (HasFatalFailure())
            return;
        showEveryLink();
        fillFixture();
    }

    // A row of identity 1 in every table (ProgramPagesServer::fillEveryTable).
    void fillFixture() { fillEveryTable(); }

    // The links of the window as the person can reach them (its document and its side menus, or
    // the lightbox over them), by their drawn text.
    void drawnLinks(std::vector<std::pair<com::Retained<qv::Link>, std::string>>& out)
    {
        if (qv::Body* box = window()->pageManager()->lightbox()) {
            collectLinks(box, out);
            return;
        }
        collectLinks(window()->document(), out);
        for (qv::MenuFrame* frame = window()->pageManager()->firstFrame(); frame != nullptr; frame = frame->next())
            collectLinks(frame->body(), out);
    }

    // The entry of the list a live link that follows no right stands on, or none.
    const NoRight* listed(const std::string& name, const std::string& caption)
    {
        for (const NoRight& each : NeedNoRight) {
            if (!matches(each.caption, caption))
                continue;
            if (each.pages.empty())
                return &each;
            for (const char* page : each.pages)
                if (matches(page, name))
                    return &each;
        }
        return nullptr;
    }

    // What a refusal says, whether it is refused in the caption: "Access Denied", then the link's
    // text (or for a link drawn as a value, a name or a date, what it does: "View Task"), then the
    // right the roles do not give.
    static bool refusedInItsName(const std::string& failure, const std::string& caption)
    {
        const std::string named = "Access Denied\n - Access denied to: ";
        const bool ownName = failure.find(named + caption + "\n") == 0 ||
            (failure.find(named) == 0 && failure.size() > named.size() && failure[named.size()] != '\n');
        return ownName && failure.find("\nYour Roles do not give ") != std::string::npos;
    }

    // The page's live links, drawn with every right, followed once every right is withdrawn: each
    // that asks a right refused in its own name, by a click and by its key, or on the list. False once the page is no longer the fore page (a
    // link followed that should have been refused).
    bool followEvery(const std::string& name, qv::Page* page)
    {
        std::vector<std::pair<com::Retained<qv::Link>, std::string>> links;
        drawnLinks(links);
        std::map<int, int> keys;
        for (const auto& [link, caption] : links)
            if (link->shortCut() != 0 && (link->isEnabled() || (link->guard() != nullptr && link->answersKey())))
                ++keys[link->shortCut()];
        application->permissions().denyEverything();
        bool stays = true;
        for (const auto& [link, caption] : links) {
            if (link->isGreyed() && link->tip().isEmpty())
                ADD_FAILURE() << name << ": " << caption << " is greyed without a tip";
            if (link->isGreyed() || !link->isEnabled())
                continue;
            if (link->guard() == nullptr) {
                if (const NoRight* entry = listed(name, caption))
                    met.insert(entry);
                else
                    ADD_FAILURE() << name << ": " << caption << " follows no right and is not on the list"
                                  << ::testing::PrintToString(shelltest::textLines(
                                         window()->pageManager()->lightbox() ? window()->pageManager()->lightbox()
                                                                             : nullptr));
                continue;
            }
            ++followed;
            const std::string failure = testing_support::failureText([&] { link->click(); });
            EXPECT_TRUE(refusedInItsName(failure, caption)) << name << ": " << caption << "\n" << failure;
            pump();
            if (fore() != page) {
                ADD_FAILURE() << name << ": " << caption << " opened a page without its right";
                stays = false;
                break;
            }
            const int key = link->shortCut();
            if (key == 0 || keys[key] != 1)
                continue;
            // The key as the window hands it on: the focus first, then the link that shows it.
            const std::string byKey = testing_support::failureText([&] { window()->pageManager()->keyDown(key); });
            EXPECT_TRUE(refusedInItsName(byKey, caption)) << name << ": the key of " << caption << "\n" << byKey;
            ++keyed;
            pump();
            if (fore() != page) {
                ADD_FAILURE() << name << ": the key of " << caption << " opened a page without its right";
                stays = false;
                break;
            }
        }
        viewtest::grantRights(*application);
        return stays;
    }

    // The page drawn again without the rights: a page whose right is withheld builds as its
    // refusal; on another, every greyed link says why, as its tip and when followed.
    void drawnWithoutRights(const std::string& name, qv::Page* page)
    {
        application->permissions().denyEverything();
        page->refresh();
        pump();
        if (auto* entries = dynamic_cast<fabrication::EntryPage*>(page);
            entries != nullptr && entries->pageRight().source != fabrication::Right::Source::None) {
            EXPECT_TRUE(entries->buildRefused()) << name;
            refusing.insert(name);
        } else if (fore() == page) {
            std::vector<std::pair<com::Retained<qv::Link>, std::string>> links;
            drawnLinks(links);
            for (const auto& [link, caption] : links) {
                if (!link->isGreyed())
                    continue;
                ++greyed;
                const std::string tip = link->tip().cString();
                EXPECT_FALSE(tip.empty()) << name << ": " << caption << " is greyed without a tip";
                const std::string failure = testing_support::failureText([&] { link->click(); });
                EXPECT_NE(std::string::npos, failure.find(tip)) << name << ": " << caption << "\n" << failure;
                pump();
                if (fore() != page)
                    break;
            }
        }
        viewtest::grantRights(*application);
    }

    // One registered name opened on the fixture and walked.
    void walkPage(const std::string& name)
    {
        SCOPED_TRACE(name);
        com::AutoreleaseScope scope;
        viewtest::grantRights(*application);
        com::Retained<var::Identity> one = var::Identity::create(1);
        PageArguments arguments;
        arguments.number = 1;
        arguments.object = one;
        qv::Process* steps = nullptr;
        try {
            steps = PageFactories::makeProcess(name, arguments);
        } catch (com::Exception& failure) {
            notOpened[name] = failure.traceText().cString();
            return;
        } catch (std::exception& failure) {
            // An import made for the file the user picked: none is given.
            notOpened[name] = failure.what();
            return;
        }
        start(steps);
        // A page that opens with a thread (a report, a count) shows what it found first; one that
        // loads under a lightbox of its own (a bulk event's rows) shows once that has closed.
        waitForForeThread();
        for (int wait = 0; wait < 3000 && window()->pageManager()->lightbox() != nullptr &&
             shelltest::textLines(window()->pageManager()->lightbox()).empty();
             ++wait) {
            pump();
            testing_support::pumpMessages(process.loop());
            process.loop().wait(10);
        }
        qv::Page* page = fore();
        if (page == nullptr || page->title() == com::String("Start") || dynamic_cast<qv::Error*>(page) != nullptr) {
            const std::vector<std::string> shown = shelltest::textLines(window()->document());
            notOpened[name] = shown.empty() ? std::string("nothing shown") : shown[0];
            shelltest::unwindChain(home);
            pump();
            return;
        }
        ++opened;
        bool stays = followEvery(name, page);
        // A page that opens under a lightbox (an invoice's pricings to apply): the lightbox's links
        // walked, then dismissed as a press outside it does, and the page's own walked.
        if (stays && window()->pageManager()->lightbox() != nullptr) {
            window()->pageManager()->dismissLightbox();
            pump();
            stays = fore() == page && followEvery(name, page);
        }
        std::vector<com::Retained<qv::Grid>> grids;
        collectGrids(window()->document(), grids);
        for (std::size_t each = 0; stays && each < grids.size(); ++each) {
            // The grids of the page as it is drawn now: focusing one may write them again.
            auto focus = [&] {
                std::vector<com::Retained<qv::Grid>> now;
                collectGrids(window()->document(), now);
                if (each >= now.size() || !now[each]->setFocus())
                    return false;
                now[each]->moveToFirst(false);
                pump();
                return true;
            };
            if (!focus())
                continue;
            stays = fore() == page && followEvery(name, page);
        }
        if (stays)
            drawnWithoutRights(name, page);
        waitForForeThread();
        shelltest::unwindChain(home);
        pump();
    }

    int opened = 0;
    int followed = 0;
    int keyed = 0;
    int greyed = 0;
    std::set<const NoRight*> met;
    std::set<std::string> refusing;
    std::map<std::string, std::string> notOpened;
    entriestest::RecordingOpener opener;
};

// Every registered page the fixture opens, walked: its links and keys each refused in its own name
// once the rights are withdrawn, or on the list of those that need none, each entry of which is met.
TEST_P(LinkRightsWalk, EveryLinkOfEveryPageAsksItsRightOrIsListed)
{
    // A page that sets to work as it opens (the recalculation of every module enrolment) comes
    // last, so that every other page meets the fixture as it was filled.
    const std::set<std::string> changesTheFixture = {"CalculateDatabasePage"};
    for (const std::string& name : PageFactories::names())
        if (changesTheFixture.count(name) == 0)
            walkPage(name);
    for (const std::string& name : changesTheFixture)
        walkPage(name);
    // The walk reaches most of the program: a fixture that opened few pages would prove little.
    EXPECT_GT(opened, 350);
    EXPECT_GT(followed, 1000);
    EXPECT_GT(keyed, 200);
    EXPECT_GT(greyed, 100);
    EXPECT_GT(refusing.size(), 50u);
    for (const NoRight& each : NeedNoRight)
        EXPECT_EQ(1u, met.count(&each)) << each.caption << " is on the list and met nowhere";
    std::string refused;
    for (const std::string& name : refusing)
        refused += name + " ";
    std::string missed;
    for (const auto& [page, why] : notOpened)
        missed += page + ": " + why.substr(0, why.find('\n')) + "\n";
    std::printf("opened %d, links followed %d, keys %d, greyed %d\nrefusing their build: %s\nnot opened:\n%s", opened,
                followed, keyed, greyed, refused.c_str(), missed.c_str());
}

ODBC_ON_BOTH_SERVERS(LinkRightsWalk);

}  // namespace linkwalk
