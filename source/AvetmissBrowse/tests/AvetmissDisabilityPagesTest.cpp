// The disability and prior educational achievement pages over collections made in memory and
// compared by AvetmissCompare: the Victorian recognition, the recognition's letter case, the
// always empty changed disabilities, the order by the clients' names, and the lists made for one
// client.
#include "AvetmissBrowse/AvetmissDisabilityPages.h"
#include "AvetmissBrowse/AvetmissPriorEducationPages.h"
#include "AvetmissBrowse/AvetmissStudentPages.h"
#include "AvetmissBrowseTestSupport.h"

namespace {

using namespace avetmissbrowsetest;
using D = AvetmissDisability;
using E = AvetmissPriorEducation;

class AvetmissDisabilityPagesTest : public BrowsePagesTest {
protected:
    AvetmissDisabilityPagesTest()
        : BrowsePagesTest({"AvetmissViewActivitiesPage.forStudent", "AvetmissViewQualificationsPage.forStudent"})
    {}

    static D* disability(AvetmissCollection* nat, S* holder, const char* code)
    {
        D* record = nat->addDisability();
        if (holder != nullptr)
            record->setStudent(holder);
        record->disabilityType = com::String(code);
        return record;
    }
    static E* prior(AvetmissCollection* nat, S* holder, const char* code, const char* recognition)
    {
        E* record = nat->addPriorEducation();
        if (holder != nullptr)
            record->setStudent(holder);
        record->priorEducation = com::String(code);
        record->recognition = com::String(recognition);
        return record;
    }
};

TEST_F(AvetmissDisabilityPagesTest, TheRecognitionIsVictoriasFromReleaseSeven)
{
    struct Case {
        int release;
        int system;
        bool recognition;
    };
    for (const Case& each : std::vector<Case>{{2, 2, true}, {3, 2, true}, {2, 1, false}, {1, 2, false}}) {
        SCOPED_TRACE(std::to_string(each.release) + "/" + std::to_string(each.system));
        com::Retained<AvetmissCollection> nat(collectionOf(each.release, each.system));
        E* record = prior(nat, client(nat, "S1", "Ann Lee"), "410", "A");
        show(AvetmissViewPriorEducationPage::create(record, 0));
        EXPECT_EQ("Prior Educational Achievement", title());
        EXPECT_EQ("Ann Lee", detail());
        const std::vector<std::string> fields = each.recognition
            ? std::vector<std::string>{"Student", "Prior Education", "Recognition"}
            : std::vector<std::string>{"Student", "Prior Education"};
        EXPECT_EQ(fields, labels());
        const std::string title = record->priorEducationTitle().cString();
        EXPECT_FALSE(title.empty());
        EXPECT_TRUE(row("Prior Education:|410 " + title)) << all();
        back();
        const std::vector<std::string> offered =
            each.recognition ? std::vector<std::string>{" Show Recognition"} : std::vector<std::string>{};
        for (AvetmissListPage* list : std::vector<AvetmissListPage*>{
                 AvetmissViewPriorEducationsPage::create(nat, 0), AvetmissChangedPriorEducationsPage::create(nat, 2)}) {
            show(list);
            EXPECT_EQ(offered, ticks(list));
            back();
        }
        auto* list = AvetmissViewPriorEducationsPage::create(nat, 0);
        show(list);
        EXPECT_TRUE(has("S1|410")) << all();
        if (each.recognition) {
            tickAll(list, {"Recognition"});
            EXPECT_TRUE(has("Student|Prior Education|Recognition")) << all();
            EXPECT_TRUE(has("S1|410|A")) << all();
        }
        back();
        com::Retained<AvetmissViewDisabilitiesPage> disabilities(AvetmissViewDisabilitiesPage::create(nat, 0));
        show(disabilities);
        EXPECT_TRUE(ticks(disabilities).empty());
        back();
    }
}

TEST_F(AvetmissDisabilityPagesTest, ARecognitionChangedInLetterCaseIsListedButNotGreyed)
{
    com::Retained<AvetmissCollection> base(collectionOf(2, 2));
    com::Retained<AvetmissCollection> with(collectionOf(2, 2));
    prior(base, client(base, "S1", "Ann Lee"), "410", "a");
    prior(base, client(base, "S2", "Bob Ray"), "420", "A");
    S* ann = client(with, "S1", "Ann Lee");
    E* caseOnly = prior(with, ann, "410", "A");
    prior(with, client(with, "S2", "Bob Ray"), "420", "A");
    ASSERT_TRUE(AvetmissCompare(base, with).compare());
    struct Case {
        int field;
        const char* title;
        std::vector<AvetmissRecord*> rows;
    };
    for (const Case& each : std::vector<Case>{
             {2, "Changed Recognition", {caseOnly}}, {1, "Changed Prior Education", {}}, {0, "Changed Student", {}}}) {
        auto* changed = AvetmissChangedPriorEducationsPage::create(with, each.field);
        show(changed);
        EXPECT_EQ(each.title, title());
        EXPECT_EQ(each.rows, rowsOf(changed));
        EXPECT_EQ(int(each.rows.size()), with->counts(7).fieldChanges[each.field]);
        back();
    }
    auto* changed = AvetmissChangedPriorEducationsPage::create(with, 2);
    show(changed);
    EXPECT_TRUE(has("Student|Prior Education|OLD|NEW")) << all();
    EXPECT_TRUE(has("S1|410|~a|A")) << all();
    tickAll(changed, {"Recognition"});
    EXPECT_TRUE(has("S1|410|~a|A|A")) << all();
    back();
    show(AvetmissViewPriorEducationPage::create(caseOnly, 2));
    EXPECT_EQ("Changed Prior Educational Achievement", title());
    const std::string recognition = caseOnly->recognitionTitle().cString();
    EXPECT_TRUE(row("Recognition:||A " + recognition)) << all();
    EXPECT_TRUE(row("Student:||S1 [Ann Lee]")) << all();
    shelltest::findLink(window()->document(), "Ann Lee")->click();
    pump();
    auto* page = dynamic_cast<AvetmissViewStudentPage*>(fore());
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(ann, page->shown());
    EXPECT_EQ(0, page->mark());
}

TEST_F(AvetmissDisabilityPagesTest, TheChangedDisabilitiesAreAlwaysEmptyUnderTheirFourHeadings)
{
    com::Retained<AvetmissCollection> base(collectionOf(3, 1));
    com::Retained<AvetmissCollection> with(collectionOf(3, 1));
    disability(base, client(base, "S1", "Ann Lee"), "11");
    disability(with, client(with, "S1", "Ann Lee"), "11");
    disability(with, client(with, "S2", "Bob Ray"), "12");
    ASSERT_TRUE(AvetmissCompare(base, with).compare());
    for (int field : {0, 1}) {
        auto* changed = AvetmissChangedDisabilitiesPage::create(with, field);
        show(changed);
        EXPECT_EQ(field == 0 ? "Changed Student" : "Changed Disability", title());
        EXPECT_TRUE(rowsOf(changed).empty());
        EXPECT_TRUE(has("Student|Disability|OLD|NEW")) << all();
        back();
    }
}

TEST_F(AvetmissDisabilityPagesTest, TheDefaultSortIsByTheClientsNameThenTheirSequence)
{
    com::Retained<AvetmissCollection> nat(collectionOf(3, 1));
    S* later = client(nat, "S2", "Ann Lee");
    S* earlier = client(nat, "S1", "Ann Lee");
    S* alpha = client(nat, "S3", "Abe Ash");
    D* ofLater = disability(nat, later, "11");
    D* ofEarlier = disability(nat, earlier, "12");
    D* ofAlpha = disability(nat, alpha, "13");
    D* loose = disability(nat, nullptr, "14");
    auto* list = AvetmissViewDisabilitiesPage::create(nat, 0);
    show(list);
    EXPECT_EQ("Disabilities", title());
    EXPECT_TRUE(list->listGrid()->hasFocus());
    EXPECT_EQ((std::vector<AvetmissRecord*>{loose, ofAlpha, ofLater, ofEarlier}), rowsOf(list));
    // The record without client first, its cell empty.
    EXPECT_TRUE(holds("Student|Disability|14\nS3|13\nS2|11\nS1|12\n")) << all();
    list->sort().selectByValue(1);
    list->sortChanged(nullptr);
    pump();
    EXPECT_EQ((std::vector<AvetmissRecord*>{loose, ofEarlier, ofLater, ofAlpha}), rowsOf(list));
    back();
    show(AvetmissViewDisabilityPage::create(ofEarlier, 0));
    EXPECT_EQ("Disability", title());
    EXPECT_EQ("Ann Lee", detail());
    const std::string title = ofEarlier->disabilityTitle().cString();
    EXPECT_FALSE(title.empty());
    EXPECT_TRUE(row("Student:|S1 [Ann Lee]|Disability:|12 " + title)) << all();
    EXPECT_EQ(nullptr, com::Retained<qv::Menu>(fore()->makeActionMenu()).get());
}

TEST_F(AvetmissDisabilityPagesTest, TheListsMadeForAClientListItsRecordsOnly)
{
    com::Retained<AvetmissCollection> nat(collectionOf(3, 1));
    S* first = client(nat, "S1", "Ann Lee");
    S* second = client(nat, "S2", "Ann Lee");
    disability(nat, first, "11");
    D* hers = disability(nat, second, "12");
    E* hisPrior = prior(nat, first, "410", "");
    E* herPrior = prior(nat, second, "420", "");
    auto* disabilities = AvetmissViewDisabilitiesPage::createForStudent(second, 0);
    show(disabilities);
    EXPECT_EQ((std::vector<AvetmissRecord*>{hers}), rowsOf(disabilities));
    EXPECT_EQ("Ann Lee", std::string(disabilities->filterText(0).text().cString()));
    EXPECT_EQ("S2", std::string(disabilities->filterText(0).message().cString()));
    back();
    auto* priors = AvetmissViewPriorEducationsPage::createForStudent(second, 0);
    show(priors);
    EXPECT_EQ("Prior Educational Achievements", title());
    EXPECT_EQ((std::vector<AvetmissRecord*>{herPrior}), rowsOf(priors));
    EXPECT_EQ(second, priors->picked(0));
    // One character filters on Enter, by the clients' names and identifiers, keeping the focus.
    qv::Edit* edit = priors->filterEditOf(0);
    edit->text().setString(com::String("1"));
    edit->onChange.call(edit);
    edit->onReturn.call(edit);
    pump();
    EXPECT_EQ((std::vector<AvetmissRecord*>{hisPrior}), rowsOf(priors));
    EXPECT_EQ(nullptr, priors->picked(0));
    EXPECT_TRUE(priors->filterEditOf(0)->hasFocus());
    qv::Edit::Suggestions none(priors->filterEditOf(0));
    priors->suggestFilter(priors->filterEditOf(0), none);
    EXPECT_EQ(0, none.count);
    select(priors, herPrior);
    com::Retained<qv::Menu> grid(priors->makeGridMenu(priors->listGrid(), true));
    EXPECT_NE(nullptr, shelltest::findLink(grid, "View Prior Educational Achievement"));
}

TEST_F(AvetmissDisabilityPagesTest, TheFileAndCompareTablesOpenTheDisabilityAndPriorEducationPages)
{
    for (int kind : {6, 7}) {
        SCOPED_TRACE(kind);
        com::Retained<AvetmissCollection> base(collectionOf(2, 2));
        com::Retained<AvetmissCollection> with(collectionOf(2, 2));
        for (AvetmissCollection* nat : {base.get(), with.get()})
            client(nat, "A", "A");
        S* inBase = nullptr;
        S* inWith = nullptr;
        ASSERT_TRUE(base->findStudent(com::String("A"), inBase) && with->findStudent(com::String("A"), inWith));
        if (kind == 6) {
            disability(base, inBase, "11");
            disability(base, inBase, "12");
            disability(with, inWith, "13");
            disability(with, inWith, "14");
        } else {
            prior(base, inBase, "410", "a");
            prior(base, inBase, "420", "");
            prior(with, inWith, "410", "b");
            prior(with, inWith, "430", "");
            prior(with, inWith, "440", "");
        }
        ASSERT_TRUE(AvetmissCompare(base, with).compare());
        if (kind == 6) {
            show(com::autorelease(new TablesPage(base, with)));
            for (const std::pair<const char*, const char*>& link : {std::pair{"Disabilities", "Disabilities"},
                                                                    {"2 added", "Added Disabilities"},
                                                                    {"2 deleted", "Deleted Disabilities"}}) {
                qv::Link* found = shelltest::findLink(window()->document(), link.first);
                ASSERT_NE(nullptr, found) << link.first;
                found->click();
                pump();
                EXPECT_EQ(link.second, title());
                back();
            }
            back();
            continue;
        }
        expectTablesOpen(base, with,
                         {{"Prior Educational Achievements", "Prior Educational Achievements"},
                          {"2 added", "Added Prior Educational Achievements"},
                          {"1 changed", "Changed Prior Educational Achievement"},
                          {"1 deleted", "Deleted Prior Educational Achievement"}},
                         "Changed Recognition");
    }
    // One disability of the file: its record page.
    com::Retained<AvetmissCollection> single(collectionOf(3, 1));
    disability(single, client(single, "A", "A"), "11");
    show(com::autorelease(new TablesPage(single, single)));
    qv::Link* only = shelltest::findLink(window()->document(), "Disability");
    ASSERT_NE(nullptr, only) << all();
    only->click();
    pump();
    EXPECT_EQ("Disability", title());
}

}  // namespace
