// What the browse pages' tests share: a desk with the module's pages registered and fakes under
// the names the pages open for pages not reached here, the document read as lines (greyed labels
// with a "~" before them, bold texts where asked between stars), and the file and compare tables
// that open the pages.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Application/PageFactories.h"
#include "Avetmiss/AvetmissCompare.h"
#include "AvetmissBrowse/AvetmissBrowsePages.h"
#include "AvetmissBrowse/AvetmissOrganisationPages.h"
#include "AvetmissPageTestSupport.h"
#include "SchemaDefinitionSupport.h"
#include "ShellPageSupport.h"
#include "ToolkitTestSupport.h"
#include "toolkit/qvEdit.h"
#include "toolkit/qvField.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvMenu.h"
#include "toolkit/qvPageController.h"
#include "toolkit/qvPartOfPara.h"
#include "ui/winFont.h"

namespace avetmissbrowsetest {

using O = AvetmissOrganisation;
using S = AvetmissStudent;

struct Opened {
    std::string name;
    com::Object* object = nullptr;
    int number = -1;
};

class BrowsePagesTest : public shelltest::PageDesk {
protected:
    explicit BrowsePagesTest(std::vector<const char*> faked) : fakes(std::move(faked)) {}

    void SetUp() override
    {
        // The catalogue's titles come through the schema's classifications.
        ASSERT_TRUE(schemadefinitiontest::builtSchema());
        PageDesk::SetUp();
        registerAvetmissBrowsePages();
        for (const char* name : fakes)
            PageFactories::addPage(name, [this, name](const PageArguments& given) {
                opened.push_back({name, given.object, given.number});
                return com::autorelease(new shelltest::HomePage());
            });
    }
    void TearDown() override
    {
        for (const char* name : fakes)
            PageFactories::remove(name);
        for (const avetmisspages::FilePages& file : avetmisspages::Files)
            for (const char* name : {file.recordPage, file.listPage, file.changedPage})
                PageFactories::remove(name);
        PageDesk::TearDown();
    }

    void show(qv::Page* page)
    {
        home->pushPage(page);
        pump();
    }
    void back()
    {
        fore()->previousStep();
        pump();
    }
    // The document's lines, greyed labels marked "~" and, when asked, bold texts between stars.
    std::vector<std::string> lines(bool markBold = false) const
    {
        return shelltest::textLines(window()->document(), [markBold](qv::Glyph* glyph, std::string& out) {
            if (auto* label = dynamic_cast<qv::Label*>(glyph); label != nullptr && !label->isEnabled())
                out += "~";
            if (auto* text = dynamic_cast<qv::Text*>(glyph); markBold && text != nullptr && text->font() != nullptr &&
                text->font()->isBold() && !text->text().isEmpty()) {
                out += "*" + std::string(text->text().cString()) + "*";
                return true;
            }
            return false;
        });
    }
    std::string all(bool markBold = false) const
    {
        std::string text;
        for (const std::string& each : lines(markBold))
            text += each + "\n";
        return text;
    }
    bool has(const std::string& line, bool markBold = false) const
    {
        const std::vector<std::string> shown = lines(markBold);
        return std::find(shown.begin(), shown.end(), line) != shown.end();
    }
    // A row of the record form, whose rows read as one line: the label, then its cells.
    bool row(const std::string& cells, bool markBold = false) const
    {
        for (const std::string& line : lines(markBold))
            if (("|" + line + "|").find("|" + cells + "|") != std::string::npos)
                return true;
        return false;
    }
    bool holds(const std::string& part) const { return all().find(part) != std::string::npos; }
    std::string pager() const
    {
        for (const std::string& line : lines(true))
            if (line.rfind("Page: ", 0) == 0)
                return line;
        return "";
    }
    std::string drawnAs(const char* image) const
    {
        return testing_support::clientMatchesGolden(window(), win::Rect(), image, "source/AvetmissBrowse/tests/data");
    }
    static std::vector<std::string> menuLines(qv::Menu* menu) { return shelltest::textLines(menu); }
    // The rows of the list's grid that carry a record, in order.
    static std::vector<AvetmissRecord*> rowsOf(AvetmissListPage* page)
    {
        std::vector<AvetmissRecord*> rows;
        qv::Grid* grid = page->listGrid();
        for (qv::Block* block = grid != nullptr ? grid->firstBlock() : nullptr; block != nullptr;) {
            if (auto* record = dynamic_cast<AvetmissRecord*>(block->parameterObject()))
                rows.push_back(record);
            if (!block->next(block))
                break;
        }
        return rows;
    }
    // The rows of a summary's grid that carry a group.
    static size_t groupRows(qv::Grid* grid)
    {
        size_t rows = 0;
        for (qv::Block* block = grid != nullptr ? grid->firstBlock() : nullptr; block != nullptr;) {
            rows += block->parameterObject() != nullptr ? 1 : 0;
            if (!block->next(block))
                break;
        }
        return rows;
    }
    // The focus and selection moved to the row of the object.
    static void focusRow(qv::Grid* grid, const com::Object* object)
    {
        for (qv::Block* block = grid->firstBlock(); block != nullptr;) {
            if (block->parameterObject() == object) {
                grid->moveFocusTo(block, false);
                return;
            }
            if (!block->next(block))
                return;
        }
    }
    // A summary over 0, 99, 100 and 250 groups: its page row and the rows of its last page.
    // `collectionWith(groups)` makes the collection, `summaryOf(collection)` the page.
    template <class Collection, class Summary>
    void expectSummaryPagesByHundreds(Collection collectionWith, Summary summaryOf, const char* title,
                                      const char* heading)
    {
        struct Case {
            int groups;
            std::string pager;
            size_t shown;
        };
        for (const Case& each :
             std::vector<Case>{{0, "", 0}, {99, "", 99}, {100, "Page: *1*", 100}, {250, "Page: [1] [2] *3*", 50}}) {
            SCOPED_TRACE(each.groups);
            com::Retained<AvetmissCollection> nat(collectionWith(each.groups));
            auto* page = summaryOf(nat.get());
            show(page);
            EXPECT_EQ(title, this->title());
            EXPECT_TRUE(holds(heading)) << all();
            if (each.groups == 250) {
                shelltest::findLink(window()->document(), "3")->click();
                pump();
            }
            EXPECT_EQ(each.pager, pager());
            EXPECT_EQ(each.shown, groupRows(page->grid()));
            back();
        }
    }
    static void select(AvetmissListPage* page, AvetmissRecord* record)
    {
        qv::Grid* grid = page->listGrid();
        for (qv::Block* block = grid->firstBlock(); block != nullptr;) {
            if (block->parameterObject() == record) {
                grid->moveFocusTo(block, false);
                return;
            }
            if (!block->next(block))
                return;
        }
    }
    static O* organisation(AvetmissCollection* collection, const char* key, const char* name)
    {
        O* record = collection->addOrganisation();
        record->setIdentifier(com::String(key));
        record->nameText = com::String(name);
        return record;
    }
    static S* client(AvetmissCollection* collection, const char* key, const char* name)
    {
        S* record = collection->addStudent();
        record->setIdentifier(com::String(key));
        record->nameText = com::String(name);
        return record;
    }
    static com::Clock isoDay(const char* text)
    {
        com::Clock day;
        day.setIsoDate(text);
        return day;
    }
    static AvetmissCollection* collectionOf(int release, int system)
    {
        return AvetmissCollection::create(avetmiss::AvetmissRelease(release), avetmiss::AvetmissSystem(system));
    }
    // The labels of the record form, in order (without their ":").
    std::vector<std::string> labels() const
    {
        std::vector<std::string> found;
        for (const std::string& line : lines()) {
            size_t from = 0;
            while (from <= line.size()) {
                const size_t bar = std::min(line.find('|', from), line.size());
                const std::string cell = line.substr(from, bar - from);
                if (cell.size() > 1 && cell.back() == ':')
                    found.push_back(cell.substr(0, cell.size() - 1));
                from = bar + 1;
            }
        }
        return found;
    }
    // The detail line under the page's title.
    std::string detail() const
    {
        com::String title;
        com::String detail;
        fore()->getTitle(title, detail);
        return detail.cString();
    }
    static AvetmissCollection* victorian(int release = 1)
    {
        return AvetmissCollection::create(avetmiss::AvetmissRelease(release), avetmiss::AvetmissSystem(2));
    }
    template <class Work>
    static std::string assertionOf(Work work)
    {
        try {
            work();
        } catch (e::Assertion& failure) {
            return failure.expression() != nullptr ? failure.expression() : "";
        }
        return "(none)";
    }

    // The ticks a list's grid menu offers, in order.
    static std::vector<std::string> ticks(AvetmissListPage* list)
    {
        std::vector<std::string> shown;
        com::Retained<qv::Menu> menu(list->makeGridMenu(list->listGrid(), true));
        for (const std::string& line : menuLines(menu))
            if (line.rfind(" Show ", 0) == 0)
                shown.push_back(line);
        return shown;
    }
    // The columns of the headings ticked.
    template <class Page>
    void tickAll(Page* list, const std::vector<const char*>& headings)
    {
        for (const char* heading : headings)
            list->tickFor(heading).setTicked(true);
        list->columnTicked(nullptr);
        pump();
    }
    // Suggestions as "text/detail", then each marked stretch of the text ("t") and the detail
    // ("d") as gap+length.
    static std::vector<std::string> suggestionTexts(const qv::Edit::Suggestions& found)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < found.count; ++i) {
            const qv::Edit::Suggestion& each = found.items[i];
            std::string text = std::string(each.text.text().cString()) + "/" + each.detail.text().cString();
            for (const auto& stretch : each.text.stretches())
                text += " t" + std::to_string(stretch.gap) + "+" + std::to_string(stretch.length);
            for (const auto& stretch : each.detail.stretches())
                text += " d" + std::to_string(stretch.gap) + "+" + std::to_string(stretch.length);
            texts.push_back(text);
        }
        return texts;
    }

    struct TableLink {
        const char* link;
        const char* title;
    };
    // The file and compare tables over the two collections: each link opens the page of the
    // title; the last table's "1 changed" opens the changed-field list of the title.
    void expectTablesOpen(AvetmissCollection* base, AvetmissCollection* with, const std::vector<TableLink>& links,
                          const char* changedField);

    // The names the pages open that stand for pages not reached here.
    std::vector<const char*> fakes;
    std::vector<Opened> opened;

    // A related link of a menu clicked: what it opened, by a fake.
    Opened openedBy(qv::Menu* menu, const char* caption)
    {
        opened.clear();
        qv::Link* link = shelltest::findLink(menu, caption);
        if (link == nullptr)
            return {"(no link)"};
        link->click();
        pump();
        Opened first = opened.empty() ? Opened{"(nothing)"} : opened[0];
        if (!opened.empty())
            back();
        return first;
    }
};

class TablesPage : public AvetmissComparePage {
public:
    TablesPage(AvetmissCollection* base, AvetmissCollection* with)
        : AvetmissComparePage(com::String("Tables")), files(this)
    {
        navigate.setBase(base);
        navigate.setWith(with);
        files.setCollection(with);
    }
    void dealloc() override
    {
        files.releaseCollection();
        AvetmissComparePage::dealloc();
    }
    qv::Document* makeDocument(qv::Glyph*& focus) override
    {
        qv::Document* document = qv::Page::makeDocument(focus);
        files.write(document);
        navigate.write(document);
        return document;
    }
    AvetmissCollectionNavigate files;
};

inline void BrowsePagesTest::expectTablesOpen(AvetmissCollection* base, AvetmissCollection* with,
                                              const std::vector<TableLink>& links, const char* changedField)
{
    show(com::autorelease(new TablesPage(base, with)));
    for (const TableLink& each : links) {
        qv::Link* link = shelltest::findLink(window()->document(), each.link);
        ASSERT_NE(nullptr, link) << each.link << "\n" << all();
        link->click();
        pump();
        EXPECT_EQ(each.title, title()) << each.link;
        back();
    }
    // The changed field's link, in the last table.
    const std::vector<qv::Grid*> grids = avetmisstest::gridsIn(window()->document());
    ASSERT_FALSE(grids.empty());
    qv::Link* field = shelltest::findLink(grids.back(), "1 changed");
    ASSERT_NE(nullptr, field) << all();
    field->click();
    pump();
    EXPECT_EQ(changedField, title());
    back();
}

}  // namespace avetmissbrowsetest
