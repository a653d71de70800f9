// ExportWorld exported on MariaDB and on PostgreSQL: each system and release ends without an
// error, its NAT files and zip are the bytes the kept digests name (the same on both servers, as
// each server's run is compared with the one list) and the layout script reads them line by line;
// the variant with faults gives the same error and warning rows, in order, on both servers
// (VANTO_UPDATE_GOLDEN=1 makes the lists anew).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "ExportWorldSupport.h"
#include "OdbcServerFixture.h"
#include "platform/System.h"

namespace avetmissexportworldtest {

const char* const WorldFiles[] = {"NAT00010.txt", "NAT00020.txt", "NAT00030.txt",      "NAT00060.txt",
                                  "NAT00080.txt", "NAT00085.txt", "NAT00090.txt",      "NAT00100.txt",
                                  "NAT00120.txt", "NAT00130.txt", "AVETMISS Files.zip"};

std::string kept(const char* name) { return std::string(VANTO_SOURCE_DIR "/source/AvetmissExport/tests/data/") + name; }

// FNV-1a, 64 bits: a digest that names the bytes, so that the kept list stays small.
std::string digest(const std::string& bytes)
{
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char byte : bytes) {
        hash ^= byte;
        hash *= 1099511628211ull;
    }
    char text[40];
    std::snprintf(text, sizeof text, "%zu %016llx", bytes.size(), static_cast<unsigned long long>(hash));
    return text;
}

class AvetmissExportWorldServer : public nationaltest::ExportWorldServer {
protected:
    struct Case {
        int system;
        int release;
        const char* releaseText;
    };
    static constexpr Case Cases[] = {{1, 2, "7.0"}, {1, 3, "8.0"}, {9, 2, "7.0"}, {9, 3, "8.0"}, {14, 3, "8.0"}};

    AvetmissExportDetail* detailOf(const Case& each)
    {
        AvetmissExportDetail* made = exportOf(each.system, each.release);
        made->include[1] = CHOICE(AvetmissSetupInclude, everything);
        made->asOf = 2;
        return made;
    }
    // The lines against the kept list of the name, or the list made anew.
    void expectKept(const std::vector<std::string>& lines, const char* name)
    {
        std::string text;
        for (const std::string& line : lines)
            text += line + "\n";
        if (platform::system::environmentValue("VANTO_UPDATE_GOLDEN").has_value()) {
            std::ofstream(kept(name), std::ios::binary) << text;
            return;
        }
        bool found = false;
        EXPECT_EQ(text, nationaltest::fileBytes(kept(name), found)) << name;
        EXPECT_TRUE(found) << name;
    }
};

TEST_P(AvetmissExportWorldServer, EverySystemEndsWithoutAnErrorAndGivesTheKeptBytes)
{
    buildWorld(false);
    std::vector<std::string> lines;
    for (const Case& each : Cases) {
        const std::string name = std::to_string(each.system) + "-" + each.releaseText;
        EXPECT_EQ(runOwn(detailOf(each)), "") << name;
        EXPECT_EQ(national_->errorCount(), 0u) << name << "\n"
                                               << ::testing::PrintToString(nationaltest::heldLines(*national_));
        int files = 0;
        for (const char* file : WorldFiles) {
            bool found = false;
            const std::string bytes = nationaltest::fileBytes(folder() + "/" + file, found);
            if (!found)
                continue;
            ++files;
            lines.push_back(name + " " + file + " " + digest(bytes));
        }
        EXPECT_GE(files, 9) << name;
        int status = 0;
        const std::string read =
            nationaltest::natfiles({"set", each.releaseText, std::to_string(each.system), folder()}, &status);
        EXPECT_EQ(status, 0) << name << "\n" << read;
    }
    expectKept(lines, "world-digests.txt");
}

TEST_P(AvetmissExportWorldServer, TheVariantWithFaultsGivesTheKeptRowsInOrder)
{
    buildWorld(true);
    std::vector<std::string> lines;
    for (const Case& each : Cases) {
        const std::string name = std::to_string(each.system) + "-" + each.releaseText;
        EXPECT_EQ(runOwn(detailOf(each)), "") << name;
        EXPECT_GT(national_->errorCount(), 0u) << name;
        for (const AvetmissHeldError& held : national_->held())
            lines.push_back(name + " " + held.type->name()->text() + " " + std::to_string(held.identity) + " " +
                            held.natFile.text() + " " + held.natField.text() + " " + (held.isWarning ? "W " : "E ") +
                            held.message.text());
    }
    expectKept(lines, "world-faults.txt");
}

ODBC_ON_BOTH_SERVERS(AvetmissExportWorldServer);

}  // namespace avetmissexportworldtest
