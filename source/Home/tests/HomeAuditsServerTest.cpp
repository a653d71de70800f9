// The home page's data audits on real servers: the checks its policy asks for join one batch, and
// each write of the page sends that batch once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Application/Policy.h"
#include "Audit/Audit.h"
#include "Home/HomePage.h"
#include "RecordServerSupport.h"
#include "ViewServerSupport.h"
#include "definition/schemaHandles.h"
#include "entries/ReferEntries.h"
#include "entries/SectWriter.h"
#include "pickers/Pickers.h"
#include "recordclasses/alter/SearchAlter.h"
#include "toolkit/qvSect.h"

namespace {

class HomeAudits : public viewtest::ViewServerTest {
protected:
    void TearDown() override
    {
        Policy::global().load(nullptr);
        viewtest::ViewServerTest::TearDown();
    }
    void policy(const char* json) { application->takeLoginSettings({{com::String("Policy"), com::String(json)}}); }
};

// The fixed checks always, the participation, student-loan and unpaid-invoice checks only with
// their switches (unpaid invoices not at all without the date they are due since); each write of
// the page then counts its findings with one request. One test, as each makes a whole schema.
TEST_P(HomeAudits, TheChecksJoinOneBatchByTheirSwitchesAndEachWriteSendsItOnce)
{
    struct Case {
        const char* policy;
        int checks;
    };
    const Case cases[] = {
        {"{}", 11},
        {R"({"statementOfParticipation":true})", 12},
        {R"({"vetFeeHelp":true})", 12},
        {R"({"invoiceDueSince":"2024-07-01"})", 12},
        {R"({"statementOfParticipation":true,"vetFeeHelp":true,"invoiceDueSince":"2024-07-01"})", 14},
    };
    com::Retained<HomePage> page = HomePage::create();
    for (const Case& each : cases) {
        policy(each.policy);
        com::Retained<qv::Document> document = qv::Document::create();
        fabrication::PageWriter section(document);
        AuditWriter writer(section);
        page->addAudits(writer);
        EXPECT_EQ(each.checks, writer.count()) << each.policy;
        writer.run();
    }

    recordclassestest::Statements statements;
    for (int write = 1; write <= 2; ++write) {
        com::Retained<qv::Document> document = qv::Document::create();
        fabrication::PageWriter writer(document);
        page->writeBody(writer);
        const std::vector<std::string> batches = statements.holding("count(");
        ASSERT_EQ(std::size_t(write), batches.size());
        EXPECT_GE(std::count(batches.back().begin(), batches.back().end(), ';') + 1, 17) << batches.back();
    }
}

// The student picked in the search box is shown as stored when the page is written again: renamed
// on its page meanwhile, the box showed the name as picked; deleted, the box is empty.
TEST_P(HomeAudits, ThePickedStudentIsShownAsStoredNow)
{
    const int person =
        insert(schema::table::Person, {{"surname", "'Smith'"}, {"givenName", "'John'"}, {"middleNames", "''"}});
    const int student = insert(schema::table::Student, {{"person", std::to_string(person)}, {"identifier", "'S0001'"}});
    com::Retained<HomePage> page = HomePage::create();
    ASSERT_TRUE(page->studentPicker());
    page->search()->student.storeIdentity(student);
    auto write = [&] {
        com::Retained<qv::Document> document = qv::Document::create();
        fabrication::PageWriter writer(document);
        page->writeBody(writer);
        return std::string(page->studentPicker()->text().text());
    };
    EXPECT_NE(std::string::npos, write().find("Smith")) << write();
    other("update [Person] set [surname] = 'Smythe' where [_identity] = " + std::to_string(person));
    const std::string renamed = write();
    EXPECT_NE(std::string::npos, renamed.find("Smythe")) << renamed;
    other("delete from [Student] where [_identity] = " + std::to_string(student));
    EXPECT_EQ("", write());
    EXPECT_TRUE(page->search()->student.isNull());
}

ODBC_ON_BOTH_SERVERS(HomeAudits);

}  // namespace
