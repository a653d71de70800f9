// The update manifest read apart from any server: the messages of its component and report
// elements, the built-in report catalogue it compiles, which installed files are offered, and the
// signature that vouches for it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Application/BuiltinReports.h"
#include "Application/UpdateInfo.h"
#include "ApplicationTestSupport.h"
#include "OutsideTool.h"
#include "UpdateTestSupport.h"
#include "core/comException.h"
#include "formats/xmlItem.h"
#include "io/comMemoryStream.h"
#include "platform/Files.h"

namespace {

using apptest::PrivateHome;
using apptest::TestApplication;
using updatetest::Components;

// Reads the manifest as the check does: the nine rows, then the report catalogue. Answers the
// failure's lines, or "" when it was read whole.
std::string readManifest(const std::string& text, UpdateInfo* info)
{
    com::AutoreleaseScope scope;
    try {
        com::MemoryStream* stream = com::MemoryStream::create(int32_t(text.size()));
        stream->writeAll(text.data(), int32_t(text.size()));
        stream->seekFromBeginning(0);
        xml::Item* root = xml::Item::readStrict(stream, nullptr, nullptr)->body("quernel");
        info->readServerValues(root);
        BuiltinReports::shared().compile(root);
    } catch (const com::Exception& failure) {
        return failure.traceText().text();
    }
    return "";
}

const char* const Report = R"(<report name="Letter" extra="x">
 <version time="2020-03-01T10:00:00" sha256="%H" size="12"><summary>Second</summary>
  <ask name="Course" type="Course" typed="reference"/><ask name="Date" type="Date" typed="date"/></version>
 <version time="2019-01-01" sha256="%H" size="12"><summary/></version>
</report>
<report name="Empty"/>
)";

std::string withHash(std::string text)
{
    for (size_t at; (at = text.find("%H")) != std::string::npos;)
        text.replace(at, 2, std::string(64, 'b'));
    return text;
}

// One small manifest and one change to it a case: each message of the component and report
// elements, with the compile's context lines around the report ones. Every fixture is well-formed
// XML (xmllint agrees).
TEST(UpdateManifest, EachViolationHasItsMessage)
{
    PrivateHome home;
    TestApplication application;
    struct Case {
        const char* from;  // replaced in the manifest by `to`; null for the manifest as it is
        const char* to;
        std::vector<std::string> lines;  // in the failure's text
    } cases[] = {
        {nullptr, nullptr, {}},
        {"<usi-config build=\"7\"/>", "", {"Missing <usi-config build=>"}},
        {"<auskey version=\"3.1\"/>", "<auskey release=\"3.1\"/>", {"Missing <auskey version=>"}},
        {"<application version=\"1.0.0.0\"", "<application version=\"one\"", {"one"}},
        {"<locadex version=\"1.0.0.0\" sha256", "<locadex version=\"1.0.0.0\" md5", {"Missing <locadex sha256=>"}},
        {"<catalogue build=\"2020.02.06\" sha256=\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\" "
         "size=\"10\"",
         "<catalogue build=\"2020.02.06\" sha256=\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\" "
         "size=\"-4\"",
         {"-4"}},
        {"<report name=\"Empty\"/>",
         "<report/>",
         {"Missing <catalogue><report name=>", "Could not compile builtin reports"}},
        {"<report name=\"Empty\"/>",
         "<report name=\"LETTER\"/>",
         {"Duplicate <catalogue><report name=>", "Could not compile builtin report", " - Name: LETTER"}},
        {"<version time=\"2019-01-01\"",
         "<version at=\"2019-01-01\"",
         {"Missing <catalogue><report><version time=>", "Could not compile builtin report", " - Name: Letter"}},
        {"<summary/>", "", {"Missing <catalogue><report><version><summary>", " - Time: 2019-01-01"}},
        {"<summary/>", "<summary kind=\"x\"/>", {"Missing <catalogue><report><version><summary> text"}},
        {"<summary/>", "<summary>a<b/>c</summary>", {"Missing <catalogue><report><version><summary> text"}},
        {"<summary/>", "<summary><!-- no --></summary>", {"Missing <catalogue><report><version><summary> text"}},
        {"time=\"2019-01-01\"", "time=\"2020-03-01T10:00:00\"", {"Duplicate <catalogue><report><version time=>"}},
        {"<ask name=\"Date\"",
         "<ask name=\"COURSE\"",
         {"Duplicate <catalogue><report><version><ask name=>", "Could not compile builtin report version ask",
          " - Name: COURSE", "Could not compile builtin report version", " - Time: 2020-03-01T10:00:00"}},
        {"<ask name=\"Date\"", "<ask", {"Missing <catalogue><report><version><ask name=>"}},
        {"type=\"Date\"", "", {"Missing <catalogue><report><version><ask type=>"}},
        {"typed=\"date\"", "", {"Missing <catalogue><report><version><ask typed=>"}},
        {"time=\"2019-01-01\"", "time=\"yesterday\"", {"yesterday"}},
        {"<version time=\"2019-01-01\" sha256",
         "<version time=\"2019-01-01\" md5",
         {"Missing <catalogue><report><version sha256=>"}},
    };
    const std::string base = updatetest::manifest(Components(), withHash(Report));
    for (const Case& each : cases) {
        std::string text = base;
        if (each.from) {
            size_t at = text.find(each.from);
            ASSERT_NE(std::string::npos, at) << each.from;
            text.replace(at, std::string(each.from).size(), each.to);
        }
        platform::CapturedRun lint = testing_support::runTool({"xmllint", "--noout", "-"}, text);
        EXPECT_EQ(0, lint.exitCode) << lint.output << text;
        com::Retained<UpdateInfo> info = UpdateInfo::create();
        std::string trace = readManifest(text, info);
        if (each.lines.empty()) {
            EXPECT_EQ("", trace);
            continue;
        }
        for (const std::string& line : each.lines)
            EXPECT_NE(std::string::npos, trace.find(line)) << (each.to ? each.to : "") << ": " << line << "\n" << trace;
    }
}

// What a good manifest gives: "5.2" is version 5.2.0.0, extra elements and attributes change
// nothing, the versions of a report are ordered by time, and a report without a version counts as
// pending too; without report elements the catalogue is empty. Marking ignores the letter case.
TEST(UpdateManifest, VersionsReportsAndMarking)
{
    PrivateHome home;
    TestApplication application;
    Components components;
    components.program = "5.2";
    std::string text = updatetest::manifest(components, withHash(Report));
    text.replace(text.find("<quernel>"), 9, "<quernel kind=\"x\"><extra><report name=\"Hidden\"/></extra>");
    com::Retained<UpdateInfo> info = UpdateInfo::create();
    ASSERT_EQ("", readManifest(text, info));
    com::String shown;
    info->program().serverValueText(shown);
    EXPECT_STREQ("5.2.0.0", shown.text());
    info->catalogue().serverValueText(shown);
    EXPECT_STREQ("2020.02.06", shown.text());

    BuiltinReports& catalogue = BuiltinReports::shared();
    ASSERT_EQ(2u, catalogue.reports().size());
    EXPECT_EQ(2, catalogue.pendingCount());
    BuiltinReport* letter = catalogue.reports()[0];
    EXPECT_STREQ("Letter", letter->name.text());
    ASSERT_EQ(2u, letter->versions.size());
    EXPECT_STREQ("", letter->versions[0]->summary.text());
    EXPECT_STREQ("Second", letter->latest()->summary.text());
    ASSERT_EQ(2u, letter->latest()->asks.size());
    EXPECT_STREQ("reference", letter->latest()->asks[0]->typed.text());
    EXPECT_EQ(nullptr, catalogue.reports()[1]->latest());

    com::Clock earlier, latest;
    earlier.setIsoDateTime("2019-01-01");
    latest.setIsoDateTime("2020-03-01T10:00:00");
    catalogue.markInstalled("LETTER", earlier);
    EXPECT_EQ(2, catalogue.pendingCount());
    catalogue.markInstalled("Empty", latest);
    EXPECT_EQ(2, catalogue.pendingCount());
    catalogue.markInstalled("lEtTeR", latest);
    EXPECT_EQ(1, catalogue.pendingCount());
    EXPECT_FALSE(letter->needsDownload);
    catalogue.markInstalled("Letter", latest);
    EXPECT_EQ(1, catalogue.pendingCount());

    ASSERT_EQ("", readManifest(updatetest::manifest(components), info));
    EXPECT_TRUE(catalogue.reports().empty());
    EXPECT_EQ(0, catalogue.pendingCount());
}

// Which files are offered: a missing file always, an older one; never an equal or newer one, a
// build "9" against "10" (builds compare as text), nor the helper's rows, which have no file here.
TEST(UpdateManifest, TheOfferTable)
{
    PrivateHome home;
    TestApplication application;
    std::string folder = home.folder + "/program/";
    platform::makeFolders(folder);
    application.programFolderText = folder;
    // A program of the build with its version block, and a catalogue with its build marker.
    std::string program = updatetest::readFile(VANTO_BINARY_DIR "/vanto");
    ASSERT_FALSE(program.empty());
    struct Case {
        bool programThere;
        const char* serverProgram;
        const char* installedBuild;  // null: no catalogue file
        const char* serverBuild;
        bool programOffered, catalogueOffered;
    } cases[] = {
        {false, "1.0.0.0", nullptr, "1", true, true},
        {true, "1.0.0.0", "9", "10", false, false},
        {true, "1.0.0.1", "10", "9", true, true},
        {true, "0.9", "2020.02.06", "2020.02.06", false, false},
        {true, "1.1", "2020.02.06", "2020.02.07", true, true},
    };
    for (const Case& each : cases) {
        std::remove((folder + "vanto").c_str());
        std::remove((folder + "vanto Catalogue.cff").c_str());
        if (each.programThere)
            updatetest::writeFile(folder + "vanto", program);
        if (each.installedBuild)
            updatetest::writeFile(folder + "vanto Catalogue.cff",
                                  std::string("catalogue $Build: ") + each.installedBuild + "$");
        Components components;
        components.program = each.serverProgram;
        components.catalogue = each.serverBuild;
        com::Retained<UpdateInfo> info = UpdateInfo::create();
        file::Path installed;
        application.installationFolder(installed);
        info->readInstalled(installed);
        ASSERT_EQ("", readManifest(updatetest::manifest(components), info));
        EXPECT_EQ(each.programOffered, info->program().offered()) << each.serverProgram;
        EXPECT_EQ(each.catalogueOffered, info->catalogue().offered()) << each.serverBuild;
        // The postcode library is missing here: offered.
        EXPECT_TRUE(info->postcodes().offered());
        for (int row = 3; row < UpdateInfo::RowCount; ++row) {
            EXPECT_FALSE(info->row(row).offered()) << row;
            EXPECT_TRUE(info->row(row).hasUpdate()) << row;
        }
        EXPECT_TRUE(info->updatesAvailable());
        application.setUpdateEnabled(false);
        EXPECT_FALSE(info->updatesAvailable());
        application.setUpdateEnabled(true);
    }
}

// Only the key's own signature over the very bytes passes; no signature, another key's or one over
// other bytes gives "Update details are not signed".
TEST(UpdateManifest, TheSignatureMustBeTheMakers)
{
    updatetest::SigningKey key, other;
    updateServer::setPublicKeyForTesting(key.publicBase64);
    std::string text = updatetest::manifest(Components());
    struct Case {
        std::string signature;
        bool good;
    } cases[] = {
        {key.sign(text), true},
        {"", false},
        {other.sign(text), false},
        {key.sign(text + " "), false},
        {key.sign(text).substr(1), false},
    };
    for (const Case& each : cases) {
        try {
            updateServer::verifyManifest(text, each.signature);
            EXPECT_TRUE(each.good);
        } catch (const com::Exception& failure) {
            EXPECT_FALSE(each.good);
            EXPECT_EQ("Update details are not signed", std::string(failure.traceText().text()).substr(0, 29));
        }
    }
    updateServer::setPublicKeyForTesting("");
    EXPECT_THROW(updateServer::verifyManifest(text, key.sign(text)), e::Failure);
}

// Names go into request paths encoded, so no blank, "/", "?" or "#" of a name changes the request.
TEST(UpdateManifest, PathPartsAreEncoded)
{
    EXPECT_STREQ("quernel/Vanto%20%281.2.3.4%29.cab", updateServer::path(com::String("Vanto (1.2.3.4).cab")).text());
    EXPECT_STREQ("quernel/report/2020-01-01%2000-00-00%20a%2Fb%3F%23.rtf.gz",
                 updateServer::path("report", com::String("2020-01-01 00-00-00 a/b?#.rtf.gz")).text());
}

}  // namespace
