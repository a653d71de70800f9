// The walk of every page the program can show, on a fixture database (a row of identity 1 in
// every table, each reference to another's row 1), held to the rights its links and its build
// ask. Each page is drawn with every right (first while the work it starts as it opens runs, held
// from starting, then once that is done), and each of its grids focused on its first row in
// turn; in each of those states:
// - every link that cannot be followed now (greyed by a right or a reason, or for want of a row)
//   says why, as its tip and when it is clicked or keyed;
// - every live link that asks no right stands on the list of the links that need none;
// - one access is withdrawn at a time (add, delete, edit, view, then the features and reports),
//   and every link whose rule names that access is followed by a click and by its key: each must
//   be refused in its own name, in the words of that access, before its action runs; a link whose
//   words name an access ("Delete", "Edit") must ask that access, so that one asking another is
//   noticed where it stands, without following it;
// - with every right withdrawn, Enter and a double click on each grid's first row are refused,
//   or stand on the list.
// Then the page is drawn again with each access withdrawn in turn: a page that names a right
// refuses its build exactly while that access is withdrawn, in the words of that right, and its
// greyed links say why; a page that names none stands on the list of those pages with the reason.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Application/Application.h"
#include "Application/PageFactories.h"
#include "Application/Permissions.h"
#include "FailureText.h"
#include "PageClasses.h"
#include "ProgramPagesServer.h"
#include "ShellPageSupport.h"
#include "ViewServerSupport.h"
#include "entries/EntryPage.h"
#include "entries/LinkRule.h"
#include "schema/ModelOfChoiceItem.h"
#include "toolkit/qvGlyph.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvMenuFrame.h"
#include "toolkit/qvPageController.h"
#include "toolkit/qvPageManager.h"
#include "toolkit/qvProcess.h"

namespace linkwalk {

using Access = fabrication::Right::Access;

// What the walk withdraws at a time: one access of every entry kind and event type, or every
// feature and report (Execute).
enum class Withdrawn { Add, Delete, Edit, View, Execute };
constexpr Withdrawn EachWithdrawal[] = {Withdrawn::Add, Withdrawn::Delete, Withdrawn::Edit, Withdrawn::View,
                                        Withdrawn::Execute};

inline const char* nameOf(Withdrawn withdrawn)
{
    switch (withdrawn) {
    case Withdrawn::Add: return "add";
    case Withdrawn::Delete: return "delete";
    case Withdrawn::Edit: return "edit";
    case Withdrawn::View: return "view";
    case Withdrawn::Execute: return "execute";
    }
    return "";
}

// What a refusal of the withdrawn access says after "Your Roles do not give ".
inline bool saysWithdrawn(const std::string& refusal, Withdrawn withdrawn)
{
    const std::string given = "do not give ";
    if (withdrawn == Withdrawn::Execute)
        return refusal.find(given + "the feature ") != std::string::npos ||
            refusal.find(given + "the right to run this Report") != std::string::npos;
    return refusal.find(given + "the right to " + nameOf(withdrawn) + " ") != std::string::npos;
}

// Whether the rule asks a right that the withdrawal takes away.
inline bool namesWithdrawn(const fabrication::LinkRule& rule, Withdrawn withdrawn)
{
    using Source = fabrication::Right::Source;
    for (int each = 0; each < fabrication::LinkRule::MostRights; ++each) {
        const fabrication::Right& right = rule.right(each);
        switch (right.source) {
        case Source::None: break;
        case Source::Feature:
        case Source::Report:
            if (withdrawn == Withdrawn::Execute)
                return true;
            break;
        case Source::EntryLinks:
        case Source::EntryGrid:
        case Source::EventLinks:
            if (withdrawn != Withdrawn::Execute && static_cast<int>(right.access) == static_cast<int>(withdrawn))
                return true;
            break;
        }
    }
    return false;
}

// Whether the text matches the pattern: equal, or for a pattern ending in "*" beginning with the rest.
inline bool matches(const std::string& pattern, const std::string& text)
{
    if (!pattern.empty() && pattern.back() == '*')
        return text.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
    return pattern == text;
}

inline bool matchesAny(const std::vector<const char*>& patterns, const std::string& text)
{
    for (const char* pattern : patterns)
        if (matches(pattern, text))
            return true;
    return false;
}

using Links = std::vector<std::pair<com::Retained<qv::Link>, std::string>>;

// The links below a glyph, each with its text as drawn.
inline void collectLinks(qv::Glyph* glyph, Links& out)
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
inline void collectGrids(qv::Glyph* glyph, std::vector<com::Retained<qv::Grid>>& out)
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

// The live links that follow no right, by their caption: on the pages named (a name ending in "*"
// stands for every page whose name begins so; none: every page), and why each needs none. The
// caption "(a row)" stands for Enter and a double click on a grid's row.
struct NoRight {
    const char* caption;
    std::vector<const char*> pages;
    const char* reason;
};

// The links whose words name the access they must ask, whatever right their rule names: a link
// asking another access fails where that access is withdrawn. An entry with pages (`except`) says
// that on those pages the link asks another access by design, for the reason given; the first
// entry that matches the caption and page holds.
struct WordsAsk {
    const char* caption;
    Withdrawn access;
    std::vector<const char*> except = {};
    const char* reason = nullptr;
};

// A page that asks a right of its own build, with that right in the words its refusal gives
// after "Your Roles do not give " ("the right to view Modules"); several, where the page asks each.
struct PageRight {
    const char* page;
    std::vector<const char*> rights;
};

// A page that asks no right of its own build, and why none is needed.
struct NoPageRight {
    const char* page;
    const char* reason;
};

// The lists the walk holds the program to (LinkRightsWalkTest.cpp).
extern const std::vector<NoRight> NeedNoRight;
extern const std::vector<WordsAsk> WordsThatAsk;
extern const std::vector<PageRight> PageRights;
extern const std::vector<NoPageRight> PagesWithoutRight;

// The rights a rule asks, as the test reads them: "view of course", "add of event type invoice",
// "the feature backupLocalDB", "a report".
inline std::string rightsOf(const fabrication::LinkRule* rule)
{
    using Source = fabrication::Right::Source;
    std::string told;
    for (int each = 0; rule != nullptr && each < fabrication::LinkRule::MostRights; ++each) {
        const fabrication::Right& right = rule->right(each);
        const std::string item = right.item != nullptr ? right.item->name()->text() : "the defaults";
        std::string one;
        switch (right.source) {
        case Source::None: continue;
        case Source::Feature: one = "the feature " + item; break;
        case Source::Report: one = "a report"; break;
        case Source::EntryLinks:
        case Source::EntryGrid:
        case Source::EventLinks:
            one = std::string(nameOf(static_cast<Withdrawn>(right.access))) + " of " +
                (right.source == Source::EventLinks ? "event type " : "") + item;
            break;
        }
        told += (told.empty() ? "" : " and ") + one;
    }
    return told.empty() ? std::string("no right") : told;
}

// The access a right's words name.
inline Withdrawn accessOfWords(const std::string& words)
{
    for (Withdrawn each : {Withdrawn::Add, Withdrawn::Delete, Withdrawn::Edit, Withdrawn::View})
        if (words.rfind(std::string("the right to ") + nameOf(each) + " ", 0) == 0)
            return each;
    return Withdrawn::Execute;
}

class LinkRightsWalk : public programseams::ProgramPagesServer {
protected:
    // The window walked: the home page's, or another the program opens (the console's).
    qv::PageController* controller() const override
    {
        return walkedController != nullptr ? walkedController : ProgramPagesServer::controller();
    }

    // Every right given, as the walk draws each page first.
    void grantEverything() { viewtest::grantRights(*application); }
    // One access withdrawn from every entry kind and event type (the reports kept, which follow
    // the view of reports otherwise), or every feature and report.
    void withdraw(Withdrawn withdrawn)
    {
        PermissionTables::Rows rows;
        if (withdrawn == Withdrawn::Execute) {
            rows.defaultFeature.push_back({nullptr, 0, 1, Permission::Deny});
            rows.defaultReport.push_back({nullptr, 0, 1, Permission::Deny});
        } else {
            auto denied = [&](Withdrawn access) { return access == withdrawn ? Permission::Deny : Permission::Skip; };
            const PermissionTables::EntryRow row = {nullptr,
                                                    1,
                                                    denied(Withdrawn::Add),
                                                    denied(Withdrawn::Delete),
                                                    denied(Withdrawn::Edit),
                                                    denied(Withdrawn::View)};
            rows.defaultEntry.push_back(row);
            rows.defaultEvent.push_back(row);
            rows.defaultReport.push_back({nullptr, 0, 1, Permission::Allow});
        }
        application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
    }

    // The links of the window as the person can reach them (its document and its side menus, or
    // the lightbox over them), by their drawn text.
    void drawnLinks(Links& out)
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
            if (each.pages.empty() || onPages(each.pages, name))
                return &each;
        }
        return nullptr;
    }

    // Whether the page walked under the name is among those of the patterns, by that name or by
    // its class (a process walked under its name may show a page of another).
    bool onPages(const std::vector<const char*>& patterns, const std::string& name) const
    {
        return matchesAny(patterns, name) || matchesAny(patterns, walkedClass);
    }
    bool onPage(const char* pattern, const std::string& name) const
    {
        return matches(pattern, name) || matches(pattern, walkedClass);
    }

    // The access the link's words name on the page, if they name one.
    bool wordsAsk(const std::string& name, const std::string& caption, Withdrawn& access)
    {
        for (const WordsAsk& each : WordsThatAsk)
            if (matches(each.caption, caption)) {
                if (!each.except.empty() && !onPages(each.except, name))
                    continue;
                if (!each.except.empty())
                    return false;
                access = each.access;
                return true;
            }
        return false;
    }

    // Whether a refusal is in the link's own name: "Access Denied", then the link's text (or for a
    // link drawn as a value, a name or a date, what it does: "View Task"), then the right the
    // roles do not give.
    static bool refusedInItsName(const std::string& failure, const std::string& caption)
    {
        const std::string named = "Access Denied\n - Access denied to: ";
        const bool ownName = failure.find(named + caption + "\n") == 0 ||
            (failure.find(named) == 0 && failure.size() > named.size() && failure[named.size()] != '\n');
        return ownName && failure.find("\nYour Roles do not give ") != std::string::npos;
    }

    // What an action (a key, a double click) says: what it raised, or the lines of the error page
    // it showed over the page, which is then left as a person does.
    std::string said(qv::Page* page, const std::function<void()>& action)
    {
        std::string text = testing_support::failureText(action);
        pump();
        if (text.empty() && fore() != page && dynamic_cast<qv::Error*>(fore()) != nullptr) {
            drawnClasses.insert(pageclasses::classOf(*fore()));
            // Its lines under the title "Error".
            const std::vector<std::string> lines = shelltest::textLines(window()->document());
            for (std::size_t each = 1; each < lines.size(); ++each)
                text += lines[each] + "\n";
            fore()->previousStep();
            pump();
        }
        return text;
    }

    // Whether the page is still the one walked, else a failure naming what left it.
    bool stillOn(qv::Page* page, const std::string& name, const std::string& what)
    {
        pump();
        if (fore() == page)
            return true;
        ADD_FAILURE() << name << ": " << what << " opened "
                      << (fore() != nullptr ? pageclasses::classOf(*fore()) : std::string("nothing"))
                      << " where it should have been refused";
        return false;
    }

    // A link that cannot be followed now says why: its tip, and the same words when it is
    // clicked (or keyed, where its key is its own).
    void saysWhy(const std::string& name, qv::Link& link, const std::string& caption, const std::map<int, int>& keys)
    {
        ++greyed;
        const std::string tip = link.tip().isNull() ? std::string() : std::string(link.tip().cString());
        EXPECT_FALSE(tip.empty()) << name << ": " << caption << " cannot be followed and has no tip";
        const std::string clicked = testing_support::failureText([&] { link.click(); });
        EXPECT_TRUE(!tip.empty() && clicked.find(tip) != std::string::npos)
            << name << ": " << caption << " clicked says nothing of why it cannot be followed (tip \"" << tip << "\")\n"
            << clicked;
        const int key = link.shortCut();
        if (key == 0 || !link.answersKey() || keys.count(key) == 0 || keys.at(key) != 1)
            return;
        const std::string byKey = testing_support::failureText([&] { window()->pageManager()->keyDown(key); });
        EXPECT_TRUE(!tip.empty() && byKey.find(tip) != std::string::npos)
            << name << ": the key of " << caption << " says nothing of why it cannot be followed\n"
            << byKey;
    }

    // The window's links as they are drawn now, checked as the header says: false once the page
    // is no longer the fore page (a link followed that should have been refused).
    bool checkLinks(const std::string& name, qv::Page* page)
    {
        Links links;
        drawnLinks(links);
        std::map<int, int> keys;
        for (const auto& [link, caption] : links)
            if (link->shortCut() != 0 && (link->isEnabled() || (link->guard() != nullptr && link->answersKey())))
                ++keys[link->shortCut()];
        std::vector<std::pair<com::Retained<qv::Link>, std::string>> live;
        for (const auto& [link, caption] : links) {
            if (!link->isEnabled()) {
                saysWhy(name, *link, caption, keys);
                if (!stillOn(page, name, caption + " (which cannot be followed)"))
                    return false;
                continue;
            }
            if (link->guard() == nullptr) {
                if (const NoRight* entry = listed(name, caption))
                    met.insert(entry);
                else
                    ADD_FAILURE() << name << ": " << caption << " follows no right and is not on the list";
                continue;
            }
            live.emplace_back(link, caption);
        }
        bool stays = true;
        for (Withdrawn withdrawn : EachWithdrawal) {
            withdraw(withdrawn);
            for (const auto& [link, caption] : live) {
                const fabrication::LinkRule* rule = fabrication::ruleOf(*link);
                Withdrawn asked;
                const bool byWords = wordsAsk(name, caption, asked) && asked == withdrawn;
                const bool byRule = rule != nullptr && namesWithdrawn(*rule, withdrawn);
                if (!byWords && !byRule)
                    continue;
                // Nothing is followed that would act: a link whose words name the access and whose
                // rule does not, or whose rule lets it be followed all the same, fails as it stands.
                if (!byRule) {
                    ADD_FAILURE() << name << ": " << caption << " names the " << nameOf(withdrawn)
                                  << " right in its words, and its rule asks " << rightsOf(rule);
                    continue;
                }
                if (!rule->denied()) {
                    ADD_FAILURE() << name << ": " << caption << " asks " << rightsOf(rule) << ", and without the "
                                  << nameOf(withdrawn) << " right it may still be followed";
                    continue;
                }
                ++followed;
                const std::string failure = testing_support::failureText([&] { link->click(); });
                EXPECT_TRUE(refusedInItsName(failure, caption) && saysWithdrawn(failure, withdrawn))
                    << name << ": " << caption << " is not refused in its name without the " << nameOf(withdrawn)
                    << " right\n"
                    << failure;
                if (!(stays = stillOn(page, name, caption + " without the " + nameOf(withdrawn) + " right")))
                    break;
                const int key = link->shortCut();
                if (key == 0 || keys[key] != 1)
                    continue;
                // The key as the window hands it on: the focus first, then the link that shows it.
                const std::string byKey = testing_support::failureText([&] { window()->pageManager()->keyDown(key); });
                EXPECT_TRUE(refusedInItsName(byKey, caption) && saysWithdrawn(byKey, withdrawn))
                    << name << ": the key of " << caption << " without the " << nameOf(withdrawn) << " right\n"
                    << byKey;
                ++keyed;
                if (!(stays = stillOn(page, name, "the key of " + caption)))
                    break;
            }
            grantEverything();
            if (!stays)
                break;
        }
        return stays;
    }

    // Enter and a double click on the focused grid's first row, every right withdrawn: refused
    // in words before anything opens, or on the list.
    bool openRow(const std::string& name, qv::Page* page, qv::Grid& grid)
    {
        if (const NoRight* entry = listed(name, "(a row)")) {
            met.insert(entry);
            return true;
        }
        application->permissions().denyEverything();
        const std::string entered = said(page, [&] { window()->pageManager()->keyDown(0x0D); });
        EXPECT_TRUE(entered.empty() || refusedInItsName(entered, "") || entered.rfind("Not Available\n", 0) == 0)
            << name << ": Enter on a row of a grid\n"
            << entered;
        bool stays = stillOn(page, name, "Enter on a row of a grid");
        if (stays) {
            ++rowsOpened;
            qv::Block* row = grid.firstBlock();
            while (row != nullptr && !row->isRow())
                row = row->nextBlock();
            win::Rect at;
            if (row != nullptr && row->rect(at)) {
                const int x = at.left + 2, y = at.top + 1;
                const std::string clicked = said(page, [&] {
                    if (qv::Glyph::Capture* capture = grid.mouseDoubleClick(nullptr, 1, 0, x, y))
                        capture->mouseUp(x, y);
                });
                EXPECT_TRUE(clicked.empty() || refusedInItsName(clicked, "") ||
                            clicked.rfind("Not Available\n", 0) == 0)
                    << name << ": a double click on a row of a grid\n"
                    << clicked;
                stays = stillOn(page, name, "a double click on a row of a grid");
            }
        }
        grantEverything();
        // A refusal shown as an error page over it has the page built again once it is left: it is
        // drawn with the rights back.
        if (stays) {
            page->refresh();
            waitForForeThread();
        }
        return stays;
    }

    // The entry of a list for the page: of its own name first, else the first whose pattern takes
    // its name or class; none.
    template <class Entry>
    const Entry* entryFor(const std::vector<Entry>& list, const std::string& name) const
    {
        for (const Entry& each : list)
            if (name == each.page)
                return &each;
        for (const Entry& each : list)
            if (onPage(each.page, name))
                return &each;
        return nullptr;
    }

    // The page drawn again with each access withdrawn in turn: one that names a right refuses its
    // build exactly while that access is withdrawn, in that right's words; one that names none
    // stands on the list; every greyed link says why.
    void drawnWithout(const std::string& name, qv::Page* page)
    {
        const PageRight* right = entryFor(PageRights, name);
        const NoPageRight* none = entryFor(PagesWithoutRight, name);
        if (right != nullptr)
            pagesMet.insert(right->page);
        else if (none != nullptr)
            pagesMet.insert(none->page);
        else
            ADD_FAILURE() << name << " (" << pageclasses::classOf(*page)
                          << ") is neither on the list of the pages' rights nor of the pages that need none";
        auto* entries = dynamic_cast<fabrication::EntryPage*>(page);
        for (Withdrawn withdrawn : EachWithdrawal) {
            withdraw(withdrawn);
            page->refresh();
            // A page that counts with a thread as it is built is drawn once the count is in.
            waitForForeThread();
            if (fore() != page) {
                ADD_FAILURE() << name << ": drawn without the " << nameOf(withdrawn) << " right, it left";
                grantEverything();
                return;
            }
            std::vector<std::string> asked;
            if (right != nullptr)
                for (const char* words : right->rights)
                    if (accessOfWords(words) == withdrawn)
                        asked.push_back(words);
            const bool refused = entries != nullptr && entries->buildRefused();
            EXPECT_EQ(!asked.empty(), refused) << name << (refused ? " refuses" : " does not refuse")
                                               << " its build without the " << nameOf(withdrawn) << " right";
            if (refused) {
                std::string shown;
                for (const std::string& line : shelltest::textLines(window()->document()))
                    shown += line + "\n";
                bool named = false;
                for (const std::string& words : asked)
                    named = named || shown.find("do not give " + words + ".") != std::string::npos;
                EXPECT_TRUE(asked.empty() || named)
                    << name << " refuses in other words than " << ::testing::PrintToString(asked) << "\n"
                    << shown;
                refusing.insert(name);
                continue;
            }
            Links links;
            drawnLinks(links);
            std::map<int, int> keys;
            for (const auto& [link, caption] : links) {
                if (!link->isGreyed())
                    continue;
                saysWhy(name, *link, caption, keys);
                pump();
                if (fore() != page)
                    break;
            }
        }
        grantEverything();
        page->refresh();
        pump();
    }

    // The fore page walked: its links with every right and each grid focused on its first row in
    // turn, each grid's row opened, then the page drawn again without each access.
    void walkFore(const std::string& name)
    {
        qv::Page* page = fore();
        ++opened;
        walkedClass = pageclasses::classOf(*page);
        drawnClasses.insert(walkedClass);
        bool stays = checkLinks(name, page);
        // A page that opens under a lightbox (an invoice's pricings to apply): the lightbox's links
        // walked, then dismissed as a press outside it does, and the page's own walked.
        if (stays && window()->pageManager()->lightbox() != nullptr) {
            window()->pageManager()->dismissLightbox();
            pump();
            stays = fore() == page && checkLinks(name, page);
        }
        std::vector<com::Retained<qv::Grid>> grids;
        collectGrids(window()->document(), grids);
        for (std::size_t each = 0; stays && each < grids.size(); ++each) {
            // The grids of the page as it is drawn now: focusing one may write them again.
            std::vector<com::Retained<qv::Grid>> now;
            collectGrids(window()->document(), now);
            // A grid its page focuses as it opens keeps the focus it has.
            if (each >= now.size() || (!now[each]->setFocus() && !now[each]->hasFocus()))
                continue;
            now[each]->moveToFirst(false);
            pump();
            stays = fore() == page && checkLinks(name, page);
            if (stays && window()->pageManager()->lightbox() == nullptr)
                stays = openRow(name, page, *now[each]);
        }
        // A page held while its work runs is drawn again once it has done.
        if (stays && !holding)
            drawnWithout(name, page);
        if (!holding)
            waitForForeThread();
    }

    int opened = 0;
    int followed = 0;
    int keyed = 0;
    int greyed = 0;
    int rowsOpened = 0;
    std::set<const NoRight*> met;
    std::set<std::string> pagesMet;
    std::set<std::string> refusing;
    std::set<std::string> drawnClasses;
    std::string walkedClass;
    qv::PageController* walkedController = nullptr;
    // The page walked is held while its thread runs: nothing waits for the thread.
    bool holding = false;
};

}  // namespace linkwalk
