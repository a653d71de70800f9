// The training packages' pages headless over MariaDB and PostgreSQL, read back with SQL of the
// test's own: the lists' two sorts and their search by part of a name, the package added from the
// list coming back selected with the keyboard on the grid, the view's title line, the pickers the
// course editor and the module list ask for by name, and the "package" entry's rights.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Courses/EditCoursePage.h"
#include "Lookups/LookupsPages.h"
#include "Lookups/PackagePages.h"
#include "LookupsTestSupport.h"
#include "Modules/ListModulesPages.h"
#include "entries/DeletePage.h"

using namespace lookupstest;

namespace packagepagestest {

using Lines = std::vector<std::string>;

class PackagePagesServer : public LookupsServer {
protected:
    int package(const std::string& code, const std::string& name)
    {
        return insert(schema::table::Package, {{"identifier", "'" + code + "'"}, {"name", "'" + name + "'"}});
    }
};

// The list opens by code; by name, equal names follow their codes. Typed text lists the names
// holding it; a package chosen opens its view, whose second title line is the code and the name.
TEST_P(PackagePagesServer, TheListSortsByCodeOrNameAndOpensTheChosenPackage)
{
    const int bsb = package("BSB", "Business Services");
    const int cpc = package("CPC", "Construction");
    const int aaa = package("AAA", "Business Services");
    ManagePackagesPage& list = showPage(ManagePackagesPage::create());
    EXPECT_EQ("PackageGrid", std::string(list.grid().classKey().cString()));
    EXPECT_EQ(&list.grid().query.byIdentifier, list.grid().query.firstSort());
    EXPECT_EQ("{Package.identifier}", std::string(list.grid().query.byIdentifier.title().cString()));
    EXPECT_EQ("{Package.name}", std::string(list.grid().query.byName.title().cString()));
    EXPECT_EQ((std::vector<int>{aaa, bsb, cpc}), listed(list.grid().query));
    EXPECT_EQ("Code|Name", document().at(2)) << ::testing::PrintToString(document());
    list.grid().sortOption().selectByValue(1);
    list.grid().sortChanged();
    pump();
    EXPECT_EQ(&list.grid().query.byName, list.grid().currentSort());
    const Lines byName = document();
    ASSERT_GE(byName.size(), 3u);
    EXPECT_EQ((Lines{"AAA|Business Services", "BSB|Business Services", "CPC|Construction"}),
              Lines(byName.begin() + 3, byName.end()));

    list.picker().editText().setString(com::String("struct"));
    list.picker().textChanged();
    click("Search");
    EXPECT_EQ((std::vector<int>{cpc}), listed(list.grid().query));

    list.picker().suggestionChosen(bsb);
    list.advanceFrom(&list.picker());
    pump();
    auto* view = dynamic_cast<ViewPackagePage*>(fore());
    ASSERT_NE(nullptr, view) << ::testing::PrintToString(document());
    EXPECT_EQ(bsb, view->shown()->identity());
    EXPECT_EQ((Lines{"Package", "Code:|BSB|Name:|Business Services"}), document());
    EXPECT_EQ("[Edit Package]", linkShown("Edit Package"));
    EXPECT_TRUE(has(menuLines(), "PackageBSB Business Services")) << ::testing::PrintToString(menuLines());
}

// A package added from the list comes back selected, the keyboard on the grid; a second package of
// the code gets the duplicate page.
TEST_P(PackagePagesServer, APackageAddedFromTheListComesBackSelectedAndFocused)
{
    package("BSB", "Business Services");
    ManagePackagesPage& list = showPage(ManagePackagesPage::create());
    for (const char* code : {"BSB", "CPC"}) {
        SCOPED_TRACE(code);
        list.grid().add();
        pump();
        auto* editor = dynamic_cast<EditPackagePage*>(fore());
        ASSERT_NE(nullptr, editor) << ::testing::PrintToString(document());
        EXPECT_EQ((Lines{"Add Package", "Code*:||Name*:|"}), document());
        type(editor->identifierEntry, code);
        type(editor->nameEntry, "Construction");
        control('S');
        if (std::string(code) == "BSB") {
            // A package's code is compared as codes are: refused before any row goes in, at its entry.
            ASSERT_EQ(editor, fore());
            EXPECT_TRUE(has(menuLines(), "Code \"BSB\" is already used: another Package holds \"BSB\""))
                << ::testing::PrintToString(menuLines());
            leave(*editor);
            continue;
        }
        ASSERT_EQ(&list, fore()) << ::testing::PrintToString(document());
    }
    const int cpc = std::stoi(single("select [_identity] from [Package] where [identifier] = 'CPC'"));
    int selected = 0;
    EXPECT_TRUE(list.grid().selectedIdentityNumber(selected));
    EXPECT_EQ(cpc, selected);
    qv::Glyph* focus = nullptr;
    ASSERT_NE(nullptr, list.grid().grid());
    EXPECT_TRUE(list.grid().grid()->managerFocus(focus));
    EXPECT_EQ(list.grid().grid(), focus);
    EXPECT_EQ("2", count("Package"));
}

// The course editor and the module list ask for the registered picker with their package entry's
// answer and typed text; the picker lists what the text names and answers the package taken.
TEST_P(PackagePagesServer, TheCourseAndModulePagesOpenThePickerOnTheirTypedText)
{
    const int bsb = package("BSB", "Business Services");
    package("CPC", "Construction");
    registerLookupsPages();
    for (bool course : {true, false}) {
        SCOPED_TRACE(course);
        PackageEntry* entry = nullptr;
        com::Retained<qv::Page> asker;
        if (course) {
            EditCoursePage& editor = showPage(EditCoursePage::create(var::Identity::create(0)));
            asker = &editor;
            entry = &editor.packageEntry();
        } else {
            ManageModulesPage& modules = showPage(ManageModulesPage::create());
            asker = &modules;
            entry = &modules.packageEntry;
        }
        entry->editText().setString(com::String("usines"));
        entry->openPicker();
        pump();
        auto* picker = dynamic_cast<SelectPackagePage*>(fore());
        ASSERT_NE(nullptr, picker) << ::testing::PrintToString(document());
        EXPECT_EQ("usines", std::string(picker->picker().text().cString()));
        EXPECT_EQ("Select a Package", document().at(0));
        EXPECT_EQ((std::vector<int>{bsb}), listed(picker->grid().query));
        take(*picker, false, bsb);
        EXPECT_EQ(asker.get(), fore());
        EXPECT_EQ(bsb, entry->identityChosen());
        if (course)
            leave(dynamic_cast<fabrication::EditPage&>(*asker));
    }
}

// Each right of the "package" entry denied in turn: the link greyed on both grids and the view
// (Delete greyed with Edit open when only deleting is denied), and the action driven directly
// refused, nothing written; a view's delete leaves the view.
TEST_P(PackagePagesServer, EveryLinkAndActionFollowsThePackageRights)
{
    const int bsb = package("BSB", "Business Services");
    struct Case {
        Right denied;
        const char* link;
    } const cases[] = {
        {Add, "Add a Package"}, {Delete, "Delete Package"}, {Edit, "Edit Package"}, {View, "View Package"}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.link);
        deny(schema::item::Entry_package, false, each.denied);
        com::Retained<var::Identity> holder = var::Identity::create(0);
        ManagePackagesPage& list = showPage(ManagePackagesPage::create());
        EXPECT_EQ(each.link, linkShown(each.link)) << ::testing::PrintToString(menuLines());
        SelectPackagePage& picker = showPage(SelectPackagePage::create(holder, com::String()));
        EXPECT_EQ(each.link, linkShown(each.link)) << ::testing::PrintToString(menuLines());
        expectGridsRefuse({&list.grid(), &picker.grid()}, each.denied, bsb);
        if (each.denied == Delete) {
            showPage(ViewPackagePage::create(var::Identity::create(bsb)));
            EXPECT_EQ("Delete Package", linkShown("Delete Package"));
            EXPECT_EQ("[Edit Package]", linkShown("Edit Package"));
        }
        if (each.denied == Edit) {
            showPage(ViewPackagePage::create(var::Identity::create(bsb)));
            EXPECT_EQ("Edit Package", linkShown("Edit Package"));
        }
        if (each.denied == Add || each.denied == Edit) {
            allowEverything();
            EditPackagePage& editor =
                showPage(EditPackagePage::create(var::Identity::create(each.denied == Add ? 0 : bsb)));
            type(editor.nameEntry, "Changed");
            if (each.denied == Add)
                type(editor.identifierEntry, "ZZZ");
            deny(schema::item::Entry_package, false, each.denied);
            EXPECT_THROW(editor.save(), e::AccessDenied);
            allowEverything();
            leave(editor);
        }
        if (each.denied == Delete) {
            allowEverything();
            DeletePackagePage& remove = showPage(DeletePackagePage::create(var::Identity::create(bsb)));
            EXPECT_EQ((Lines{"Delete Package?", "Code:|BSB|Name:|Business Services"}), document());
            deny(schema::item::Entry_package, false, Delete);
            EXPECT_THROW(remove.confirmDelete(), e::AccessDenied);
        }
        allowEverything();
        EXPECT_EQ("1", count("Package"));
        EXPECT_EQ("Business Services", single("select [name] from [Package] where [_identity] = " + id(bsb)));
    }

    ManagePackagesPage& list = showPage(ManagePackagesPage::create());
    list.picker().suggestionChosen(bsb);
    list.advanceFrom(&list.picker());
    pump();
    ASSERT_NE(nullptr, dynamic_cast<ViewPackagePage*>(fore()));
    click("Delete Package");
    click("Confirm Delete");
    EXPECT_EQ(&list, fore()) << ::testing::PrintToString(document());
    EXPECT_EQ("0", count("Package"));
}

ODBC_ON_BOTH_SERVERS(PackagePagesServer);

}  // namespace packagepagestest
