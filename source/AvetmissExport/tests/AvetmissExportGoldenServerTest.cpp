// The NAT files of a small hand-made fixture, exported by the whole national thread on MariaDB and
// PostgreSQL, byte for byte as the golden files under tests/data keep them (VANTO_UPDATE_GOLDEN=1
// makes them anew, for a change looked at by eye), and each set read line by line by the layout
// script of the collection's tests, written from the public layout.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ModuleEnrolmentRowsSupport.h"
#include "OdbcServerFixture.h"
#include "definition/schemaHandles.h"
#include "platform/System.h"

namespace avetmissexportgoldentest {

using nationaltest::natfiles;
using nationaltest::quoted;
using nationaltest::Values;
using Lines = std::vector<std::string>;

// The names compare() looks for in the export's folder, one by one. A file whose name is not in
// this list is neither compared with a golden file nor rewritten by an update run, so a new NAT
// file has to be added here to be covered.
const char* const NatFiles[] = {"NAT00010.txt",  "NAT00010A.txt", "NAT00020.txt", "NAT00030.txt",
                                "NAT00030A.txt", "NAT00060.txt",  "NAT00080.txt", "NAT00085.txt",
                                "NAT00090.txt",  "NAT00100.txt",  "NAT00120.txt", "NAT00130.txt"};

// The organisation's vendor software names the build's version: the golden files keep a mark.
std::string withoutVersion(std::string text)
{
    // The mark is as long as the version it covers: in "Vanto (1.2.3)" the bracket closes at 12,
    // so the width is 12 - 0 - 7 = 5 and the text becomes "Vanto (#####)". Nothing after it moves,
    // which matters in files read by column. A name with no closing bracket ends the loop and
    // leaves the rest of the text as it was.
    const std::string vendor = "Vanto (";
    for (size_t at = text.find(vendor); at != std::string::npos; at = text.find(vendor, at + 1)) {
        const size_t end = text.find(')', at);
        if (end == std::string::npos)
            break;
        const size_t width = end - at - vendor.size();
        text.replace(at + vendor.size(), width, std::string(width, '#'));
    }
    return text;
}

class AvetmissExportGoldenServer : public nationaltest::ModuleEnrolmentRowsServer {
protected:
    // Two clients, a qualification completed in the period with its certificate, a unit passed,
    // one withdrawn after some hours and one still in training, of a body of the state; a New
    // South Wales body shares the organisation with a Queensland one, which NCVER also takes.
    void build(int state)
    {
        // The state is set twice, in the row of the database and in the application's own list of
        // bodies. The list is cleared first so that it holds this body once, with the same state
        // as the row.
        other("update [ReportTo] set [state] = " + std::to_string(state) +
              " where [_identity] = " + std::to_string(reportTo));
        application->reportToBodies().clear();
        application->reportToBodies().add(reportTo, state);
        const Values concession = {{"concessionType", state == 2 ? "'Z'" : "'N'"}};
        // Kept in the fixture as well, because periodOf() later writes it into the draft of the
        // claim systems.
        type_ = fundingType({{"code", ""}});
        const int type = type_;
        const int ann = student({}, {}, "BCDFGHJKLZ");
        const int bob = student({{"surname", "Brown"}, {"givenName", "Bob"}, {"gender", item(CHOICE(Gender, male))}},
                                {}, "BNGH7C75FN");
        const int qualification = course({{"identifier", "BSB40120"}});
        // The values are pieces of SQL, not plain strings: text and dates carry their own quotes,
        // while numbers and NULL go without.
        const Values funding = {{"commitmentId", "'C100'"}};
        const Values states = {{"trainingPlanDeveloped", "'Y'"}, {"eligibilityExemption", "'N'"}};
        // Copied from the shared values, so that the enrolment still in training below starts from
        // the same two statements without the completion.
        Values completed = states;
        completed.insert({{"status", item(CHOICE(EnrolmentStatus, completedSuccessfully))},
                          {"completionDate", "'2019-05-01'"},
                          {"completionType", item(CHOICE(CompletionType, completed))},
                          {"uuid", "'E-DONE'"},
                          {"tuitionFee", "123456"}});
        const int done = enrolment(ann, qualification, type, completed, funding);
        // The certificate is an event of the completed enrolment, dated the day after its
        // completion date.
        insert(schema::table::Event,
               {{"enrolment", std::to_string(done)},
                {"type", item(CHOICE(EventType, certificate))},
                {"date", "'2019-05-02'"}});
        Values continuing = states;
        continuing.insert({{"commencementDate", "'2018-10-01'"},
                           {"uuid", "'E-TRAINING'"},
                           {"status", item(CHOICE(EnrolmentStatus, training))}});
        const int training = enrolment(bob, qualification, type, continuing, funding);
        // Only the two enrolments with the first body are kept for the drafts; the Queensland one
        // made further down is never added.
        enrolments_ = {done, training};
        moduleEnrolment(done, module({{"identifier", "BSBOPS401"}}), concession);
        Values withdrawn = concession;
        withdrawn.insert({{"status", item(CHOICE(ModuleEnrolmentStatus, withdrawn))},
                          {"attendedHours", "7"},
                          {"actualEndDate", "'2019-05-15'"}});
        moduleEnrolment(training, module({{"identifier", "BSBOPS402"}}), withdrawn);
        Values unfinished = concession;
        unfinished.insert({{"status", item(CHOICE(ModuleEnrolmentStatus, training))},
                           {"actualEndDate", "NULL"},
                           {"proposedEndDate", "'2019-12-01'"}});
        moduleEnrolment(training, module({{"identifier", "BSBOPS403"}}), unfinished);
        // Only the New South Wales fixture gets a second body; with state 2 the organisation keeps
        // a single one.
        if (state != 1)
            return;
        const int queensland =
            insert(schema::table::ReportTo,
                   {{"identifier", "'0003'"}, {"state", "3"}, {"trainingOrganisation", std::to_string(organisation)}});
        application->reportToBodies().add(queensland, 3);
        const int elsewhere = fundingType({{"code", ""}, {"reportTo", std::to_string(queensland)}});
        // The same client is enrolled again, in another course, with both the enrolment and its
        // funding type pointing at the Queensland body. One person therefore has training under
        // two bodies.
        const int other =
            enrolment(ann, course({{"identifier", "BSB30120"}}), elsewhere, {{"reportTo", std::to_string(queensland)}});
        moduleEnrolment(other, module({{"identifier", "BSBOPS301"}}));
    }
    // One export to make: system and release go to the export as numbers, the release's text and
    // the system go to the layout script, and golden names the folder under tests/data.
    struct Case {
        int system;
        int release;
        const char* releaseText;
        const char* golden;
    };
    // Each export of the case, its files as the golden folder keeps them and read by the script.
    void compare(const std::vector<Case>& cases)
    {
        // It is enough that the variable is set; its value is not looked at, so 0 also turns the
        // update on.
        const bool update = platform::system::environmentValue("VANTO_UPDATE_GOLDEN").has_value();
        for (const Case& each : cases) {
            EXPECT_EQ(runOwn(periodOf(each.system, each.release)), "") << each.golden;
            EXPECT_EQ(national_->errorCount(), 0u) << each.golden << "\n"
                                                   << ::testing::PrintToString(nationaltest::heldLines(*national_));
            const std::string written = folder();
            const std::string kept = std::string(VANTO_SOURCE_DIR "/source/AvetmissExport/tests/data/") + each.golden;
            int files = 0;
            for (const char* name : NatFiles) {
                bool found = false;
                const std::string made = withoutVersion(nationaltest::fileBytes(written + "/" + name, found));
                // A file the export did not write is no failure by itself; the count after the
                // loop demands at least eight of the twelve names.
                if (!found)
                    continue;
                ++files;
                // An update run writes the masked text and skips the comparison, but the file
                // count and the layout script below still apply to it.
                if (update) {
                    std::filesystem::create_directories(kept);
                    std::ofstream(kept + "/" + name, std::ios::binary) << made;
                    continue;
                }
                // Checked apart from the bytes, so that a missing golden file fails under its own
                // name even where the exported file is empty.
                bool goldenFound = false;
                EXPECT_EQ(made, nationaltest::fileBytes(kept + "/" + name, goldenFound)) << each.golden << " " << name;
                EXPECT_TRUE(goldenFound) << each.golden << " " << name;
            }
            EXPECT_GE(files, 8) << each.golden;
            int status = 0;
            // The script reads the folder as exported, with the real version in it, not the masked
            // text or the golden copy.
            const std::string read = natfiles({"set", each.releaseText, std::to_string(each.system), written}, &status);
            EXPECT_EQ(status, 0) << each.golden << "\n" << read;
        }
    }
    // Needs build() to have run, since the drafts take type_ and enrolments_ from it.
    AvetmissExportDetail* periodOf(int system, int release)
    {
        AvetmissExportDetail* made = exportOf(system, release);
        made->asOf = 2;
        made->include[1] = CHOICE(AvetmissSetupInclude, everything);
        if (system == 10 || system == 11 || system == 13) {
            // The claim systems export what their draft holds: the enrolments and funding type.
            const int history = historyRow(2019, release, true);
            // The draft row is made without a system, so it is set afterwards. The funding type
            // and the enrolments are then tied to the row by its identity, before the export is
            // pointed at it.
            other("update [Avetmiss] set [system] = " + std::to_string(system) +
                  " where [_identity] = " + std::to_string(history));
            insert(schema::table::AvetmissFunding,
                   {{"avetmiss", std::to_string(history)}, {"type", std::to_string(type_)}});
            for (int each : enrolments_)
                insert(schema::table::AvetmissEnrolment,
                       {{"avetmiss", std::to_string(history)}, {"enrolment", std::to_string(each)}});
            made->setAvetmiss(history);
        }
        return made;
    }
    int type_ = 0;
    std::vector<int> enrolments_;
};

// One build serves all fourteen exports, so the golden folders differ by system and release and
// not by data.
TEST_P(AvetmissExportGoldenServer, ANewSouthWalesBodyInEverySystemAndReleaseAndNcverWithTwoStates)
{
    build(1);
    compare({
        {1, 1, "6.1", "golden-6.1-NSW"},
        {1, 2, "7.0", "golden-7.0-NSW"},
        {1, 3, "8.0", "golden-8.0-NSW"},
        {9, 2, "7.0", "golden-7.0-NCVER"},
        {9, 3, "8.0", "golden-8.0-NCVER"},
        {3, 2, "7.0", "golden-7.0-Qld"},
        {3, 3, "8.0", "golden-8.0-Qld"},
        {10, 2, "7.0", "golden-7.0-APL"},
        {10, 3, "8.0", "golden-8.0-APL"},
        {11, 2, "7.0", "golden-7.0-CSQ"},
        {11, 3, "8.0", "golden-8.0-CSQ"},
        {13, 2, "7.0", "golden-7.0-BERT"},
        {13, 3, "8.0", "golden-8.0-BERT"},
        {14, 3, "8.0", "golden-8.0-eReporting"},
    });
}

// A test of its own because build() gives the fixture's body one state; here its units also carry
// the concession 'Z' instead of 'N'.
TEST_P(AvetmissExportGoldenServer, AVictorianBody)
{
    build(2);
    compare({{2, 2, "7.0", "golden-7.0-Vic"}, {2, 3, "8.0", "golden-8.0-Vic"}});
}

// The golden folders are not named by server, so both servers have to produce the same bytes.
ODBC_ON_BOTH_SERVERS(AvetmissExportGoldenServer);

}  // namespace avetmissexportgoldentest
