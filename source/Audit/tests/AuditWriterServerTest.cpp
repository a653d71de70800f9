// The audit writer on real servers: the checks' counts go out as one batch and come back in the
// order they were appended; findings are written into one form, and only by checks that report.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Application/PageFactories.h"
#include "Audit/Audit.h"
#include "RecordServerSupport.h"
#include "ViewServerSupport.h"
#include "entries/LinkNumber.h"
#include "entries/SectWriter.h"
#include "records/StringValue.h"
#include "toolkit/qvPara.h"
#include "toolkit/qvSect.h"

namespace {

using Lines = std::vector<std::string>;

// Counts the Role rows whose name starts with each text it is given, one count statement a name, and reports every
// count above zero as a line of its own (its number the name's place), greyed by the view right
// on the entry given.
class RoleCheck : public Audit {
public:
    RoleCheck(qv::Page* page, const char* heading, std::vector<const char*> names,
              framework::ModelOfChoiceItem* viewEntry = nullptr)
        : Audit(page), _heading(heading), _names(std::move(names)), _viewEntry(viewEntry)
    {}
    void run(AuditWriter& writer) override
    {
        // The queries stay until the batch has run: their conditions' parameters are bound to it.
        std::vector<int> counts;
        if (writer.isCollecting())
            _queries.clear();
        for (size_t i = 0; i < _names.size(); ++i) {
            if (writer.isCollecting()) {
                _queries.push_back(std::make_unique<RoleQuery>());
                _queries.back()->addLikeStartsWith(_queries.back()->name, _names[i]);
                _queries.back()->writeCount(writer);
            } else {
                counts.push_back(_queries[i]->readCount(writer));
            }
        }
        if (writer.isCollecting())
            return;
        bool headed = false;
        for (size_t i = 0; i < counts.size(); ++i) {
            if (counts[i] <= 0)
                continue;
            if (!headed) {
                writer.heading(_heading);
                writer.label("{Role|s}");
                headed = true;
            }
            writer.lineFormat(_viewEntry, "%d named %s", counts[i], _names[i]);
            writer.setLinkInteger(static_cast<int>(i) + 1);
        }
    }
    void open(qv::Page* page, qv::Link* link) override
    {
        opened.push_back(fabrication::linkNumber(link));
        openedOn = page;
    }

    std::vector<int> opened;
    qv::Page* openedOn = nullptr;

private:
    struct RoleQuery : fabrication::Query {
        RoleQuery() : Query(schema::table::Role), name(*this, schema::column::Role_name) {}
        fabrication::StringValue name;
    };

    const char* _heading;
    std::vector<const char*> _names;
    std::vector<std::unique_ptr<RoleQuery>> _queries;
    framework::ModelOfChoiceItem* _viewEntry;
};

class AuditWriterServer : public viewtest::ViewServerTest {
protected:
    void SetUp() override
    {
        ViewServerTest::SetUp();
        if (HasFatalFailure())
            return;
        for (const char* name : {"a1", "a2", "b1", "c1", "c2", "c3"})
            insert(schema::table::Role, {{"name", std::string("'") + name + "'"}});
    }
    // Runs the checks into a new document; its lines.
    Lines runChecks(const std::vector<Audit*>& checks)
    {
        document = qv::Document::create();
        fabrication::PageWriter section(document);
        AuditWriter writer(section);
        for (Audit* check : checks)
            writer.add(check);
        writer.run();
        return shelltest::textLines(document);
    }

    com::Retained<qv::Page> page = PageFactories::placeholder("HomePage");
    com::Retained<qv::Document> document;
};

// Twenty checks run, none with a finding: nothing reaches the page, the twenty-first is refused,
// the batch goes out once, and a check cannot write before its heading.
TEST_P(AuditWriterServer, TwentyQuietChecksWriteNothingAndSendOneBatch)
{
    std::vector<std::unique_ptr<RoleCheck>> checks;
    document = qv::Document::create();
    fabrication::PageWriter section(document);
    AuditWriter writer(section);
    for (int i = 0; i < AuditWriter::Capacity; ++i) {
        checks.push_back(std::make_unique<RoleCheck>(page, "Roles", std::vector<const char*>{"x"}));
        writer.add(checks.back().get());
    }
    RoleCheck extra(page, "Roles", {"a"});
    try {
        writer.add(&extra);
        ADD_FAILURE() << "a 21st check was taken";
    } catch (e::Assertion& failure) {
        EXPECT_NE(std::string::npos, std::string(failure.traceText().text()).find("_count<sizeOfArray(_array)"));
    }
    {
        recordclassestest::Statements statements;
        writer.run();
        const std::vector<std::string> counts = statements.holding("count(*)");
        ASSERT_EQ(1u, counts.size());
        EXPECT_EQ(20, std::count(counts[0].begin(), counts[0].end(), ';') + 1) << counts[0];
    }
    EXPECT_EQ(nullptr, document->firstPara());

    const std::vector<std::function<void()>> early = {
        [&] { writer.label("{Role|s}"); }, [&] { writer.line(nullptr, "1 named a"); },
        [&] { writer.setLinkInteger(1); }, [&] { writer.setLinkObject(nullptr); }};
    for (const auto& call : early) {
        try {
            call();
            ADD_FAILURE() << "written before a heading";
        } catch (e::Assertion& failure) {
            EXPECT_NE(std::string::npos, std::string(failure.traceText().text()).find("_ready"));
        }
    }
}

// The findings of the checks that report share one form in the order of adding; a check that
// reads both of its counts leaves the next check its own result; a live line opens the check that
// wrote it with its number, a greyed line makes no link.
TEST_P(AuditWriterServer, FindingsShareOneFormInOrderAndLinesOpenTheirOwnCheck)
{
    RoleCheck two(page, "Roles named a or b", {"a", "b"});
    RoleCheck quiet(page, "Roles named x", {"x"});
    PermissionTables::Rows rows;
    rows.entry.push_back(
        {CHOICE(Entry, role), 1, Permission::Skip, Permission::Skip, Permission::Skip, Permission::Deny});
    application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
    RoleCheck greyed(page, "Roles named c", {"c"}, CHOICE(Entry, role));
    // One form: its cells joined by "|", live links in brackets.
    EXPECT_EQ(Lines{"Roles named a or b|Roles:|[2 named a][1 named b]|Roles named c|Roles:|3 named c"},
              runChecks({&two, &quiet, &greyed}));
    int paragraphs = 0;
    for (qv::Para* para = document->firstPara(); para != nullptr; para = para->nextPara())
        ++paragraphs;
    EXPECT_EQ(1, paragraphs);

    EXPECT_EQ(nullptr, shelltest::findLink(document, "3 named c"));
    for (const char* line : {"1 named b", "2 named a"}) {
        qv::Link* link = shelltest::findLink(document, line);
        ASSERT_NE(nullptr, link) << line;
        link->click();
    }
    EXPECT_EQ((std::vector<int>{2, 1}), two.opened);
    EXPECT_EQ(page.get(), two.openedOn);
    EXPECT_TRUE(greyed.opened.empty());
}

ODBC_ON_BOTH_SERVERS(AuditWriterServer);

}  // namespace
