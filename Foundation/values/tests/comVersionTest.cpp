/*
 * Checks how a four-part version is parsed, printed and compared, how a build marker is found in a
 * file's bytes, and how the version block of an ELF file is read. The file-based tests write their
 * input into a Scratch folder, read it back through com::BuildInfo or com::VersionInfo, and
 * compare the fields or the text of the failure. The last test reads the built program instead.
 * Tests that get info objects as plain pointers open an AutoreleaseScope first and never release
 * them by hand.
 */
#include "OutsideTool.h"

#include "FailureText.h"
#include "FolderTestSupport.h"
#include "core/comException.h"
#include "core/comObject.h"
#include "values/comVersion.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/System.h"

using com::Version;
using namespace testing_support;

namespace {

// A private scratch folder, removed with its files.
class Scratch {
public:
    // mkdtemp replaces the six X with a unique ending, so runs at the same time do not share a
    // folder.
    Scratch() { _dir = platform::system::mkdtemp("/tmp/vanto-version-XXXXXX").value(); }
    ~Scratch() { removeTree(_dir); }
    // The temporary stream dies at the end of its statement, which closes the file before the path
    // is returned to a reader. Binary mode and the std::string argument keep NUL bytes, which
    // wide() and the version block depend on.
    std::string write(const std::string& name, const std::string& bytes) const
    {
        std::string path = _dir + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    const std::string& dir() const { return _dir; }

private:
    std::string _dir;
};

// Puts a NUL after each byte, which turns ASCII text into UTF-16 little-endian: "$B" becomes 24 00
// 42 00.
std::string wide(const std::string& narrow)
{
    std::string out;
    for (char c : narrow) {
        out.push_back(c);
        out.push_back('\0');
    }
    return out;
}

}  // namespace

// Parts are 16 bits wide and wrap: 70000 - 65536 = 4464. Missing parts are 0. Eight leading digits
// in date shape split into year, month and day, and what follows is the revision, with or without
// a dot: "201906253" and "20190625.3" both give 2019.6.25.3. Blanks are accepted at the end but
// not at the start.
TEST(VersionTest, ParseAndPrint)
{
    struct {
        const char* text;
        const char* printed;  // null: rejected
    } cases[] = {
        {"1", "1.0.0.0"},
        {"1.2.3.4  ", "1.2.3.4"},
        {"70000.1", "4464.1.0.0"},
        {"65535.65535.65535.65535", "65535.65535.65535.65535"},
        {"20190625", "2019.6.25.0"},
        {"20190625.3", "2019.6.25.3"},
        {"201906253", "2019.6.25.3"},
        {"20190625 ", "2019.6.25.0"},
        {"2021", "2021.0.0.0"},
        // Date-shaped texts are dates in every year.
        {"20201231", "2020.12.31.0"},
        {"20250701.2", "2025.7.1.2"},
        {"2019062", nullptr},
        {"20101.2", nullptr},
        {"20190625.", nullptr},
        {"20190625x", nullptr},
        {"1.2.3.4.5", nullptr},
        {"1..2", nullptr},
        {" 1.2", nullptr},
        {"1.", nullptr},
        {"-1", nullptr},
        {"", nullptr},
        {"1.2x", nullptr},
    };
    for (auto& t : cases) {
        // Starting from 7.7 shows that a rejected text leaves the version as it was.
        Version v(7, 7);
        bool ok = v.tryParse(t.text);
        EXPECT_EQ(ok, t.printed != nullptr) << t.text;
        if (ok)
            EXPECT_STREQ(v.toString().cString(), t.printed) << t.text;
        else
            EXPECT_EQ(v, Version(7, 7)) << t.text;
    }
    EXPECT_STREQ(Version().toString().cString(), "");
    EXPECT_EQ(failureOf([] { Version("1..2"); }), "Invalid format\n - String: 1..2");
    Version v(com::String("1.2.3.4"));
    EXPECT_EQ(v.major(), 1);
    EXPECT_EQ(v.minor(), 2);
    EXPECT_EQ(v.build(), 3);
    EXPECT_EQ(v.revision(), 4);
    // high() holds major and minor, low() holds build and revision, the first of each pair in the
    // upper 16 bits.
    EXPECT_EQ(v.high(), 0x00010002u);
    EXPECT_EQ(v.low(), 0x00030004u);
    v.setMinor(9);
    // The setter wraps as the parser does, so 70000 is kept as 4464.
    v.setRevision(70000);
    EXPECT_STREQ(v.toString().cString(), "1.9.3.4464");
}

TEST(VersionTest, Compare)
{
    EXPECT_EQ(Version("1.2.3.4").compare(Version("1.2.3.5")), -1);
    EXPECT_EQ(Version("1.2.3.4").compare(Version("1.1.65535.65535")), 1);
    EXPECT_EQ(Version("1.2.3.4").compare(Version("1.2.3.4")), 0);
    EXPECT_EQ(Version("20250701").compare(Version("20191231")), 1);
    EXPECT_TRUE(Version().isZero());
}

// A marker is "$Build: ", blank included, then the text up to the next '$'; a blank before that
// '$' belongs to the text. The first marker wins, and a line break inside spoils it. A '$' that
// interrupts a half-read marker does not start a new one, which is why "$$Build: 1$" finds
// nothing.
TEST(BuildInfoTest, FindsTheMarkerInEitherForm)
{
    Scratch scratch;
    com::AutoreleaseScope scope;
    struct {
        std::string bytes;
        const char* build;  // null: no marker
    } cases[] = {
        {std::string("\x01\x02") + "junk$Build: 2.1.7 $tail", "2.1.7 "},
        {"xx" + wide("$Build: 2.1.7 $") + "yy", "2.1.7 "},
        {"$Build:2.1.7 $", nullptr},
        {"$Build: 2.1\n.7 $", nullptr},
        {"$$Build: 1$", nullptr},
        {"$Bui$Build: 9$", nullptr},
        {"$Build: first$ $Build: second$", "first"},
        {"$Build: $", ""},
    };
    int i = 0;
    for (auto& t : cases) {
        std::string path = scratch.write("file" + std::to_string(i++), t.bytes);
        // The preset text shows that a file without a marker empties the string and does not leave
        // it alone.
        com::String text("unchanged");
        uint32_t size = 0;
        // readBuildText reports the size either way and gives an empty text when there is no
        // marker. "$Build: $" gives an empty text too, so read(), which fails without a marker, is
        // what tells the two apart.
        com::BuildInfo::readBuildText(path.c_str(), text, size);
        EXPECT_EQ(size, t.bytes.size());
        if (t.build != nullptr) {
            EXPECT_STREQ(text.cString(), t.build) << t.bytes;
            com::BuildInfo* info = com::BuildInfo::read(path.c_str());
            EXPECT_STREQ(info->build().cString(), t.build);
            EXPECT_EQ(info->fileSize(), t.bytes.size());
        } else {
            EXPECT_STREQ(text.cString(), "") << t.bytes;
            EXPECT_EQ(failureOf([&] { com::BuildInfo::read(path.c_str()); }),
                      "File does not contain build information\nCould not extract build information\n - File: " + path +
                          "!");
        }
    }
    std::string missing = scratch.dir() + "/missing";
    std::string failure = failureOf([&] { com::BuildInfo::read(missing.c_str()); });
    EXPECT_NE(failure.find("Function: CreateFile\nCould not extract build information\n - File: " + missing + "!"),
              std::string::npos)
        << failure;
    // An empty file fails at the mapping step, unlike a file with bytes but no marker, which
    // readBuildText accepts.
    std::string empty = scratch.write("empty", "");
    com::String text;
    uint32_t size = 0;
    failure = failureOf([&] { com::BuildInfo::readBuildText(empty.c_str(), text, size); });
    EXPECT_NE(failure.find("Function: CreateFileMapping\nCould not extract file build number"), std::string::npos)
        << failure;
    com::BuildInfo::fileSize(scratch.write("five", "12345").c_str(), size);
    EXPECT_EQ(size, 5u);
}

// A version block put into a real ELF file by objcopy reads back field for field.
TEST(VersionInfoTest, ReadsTheBlockOfAnElfFile)
{
    Scratch scratch;
    com::AutoreleaseScope scope;
    // The block is a four-byte tag, seven 32-bit words, then NUL-ended names and values in turn,
    // up to an empty name. word() appends the bytes in the machine's own order.
    std::string block = "VNTV";
    auto word = [&](uint32_t w) { block.append(reinterpret_cast<const char*>(&w), 4); };
    word(1);
    word(0x00020003);
    word(0x00040005);
    word(0x00060007);
    word(0x00080009);
    word(0x01CEB014);
    word(0x30824000);
    // The string literal's own NUL is the empty name that ends the table.
    static const char table[] = "FileVersion\0"
                                "2.3.4.5\0"
                                "Empty\0\0"
                                "File Date\0"
                                "2013-09-13\0";
    // sizeof counts the embedded NULs and the closing one; without a length, append would stop
    // after the first "FileVersion".
    block.append(table, sizeof table);
    std::string blockPath = scratch.write("block.bin", block);
    std::string elf = scratch.dir() + "/program";
    // objcopy writes its result to a new file, so /bin/true stays without a block and serves below
    // as the ELF file that has none.
    platform::CapturedRun copied =
        runTool({"objcopy", "--add-section", ".vanto.version=" + blockPath, "/bin/true", elf});
    ASSERT_EQ(copied.exitCode, 0) << copied.output;

    com::VersionInfo* info = com::VersionInfo::load(elf.c_str());
    EXPECT_STREQ(info->fileVersion().toString().cString(), "2.3.4.5");
    EXPECT_STREQ(info->productVersion().toString().cString(), "6.7.8.9");
    EXPECT_EQ(info->fileDate(), 0x01CEB01430824000u);
    EXPECT_STREQ(info->string("FileVersion").cString(), "2.3.4.5");
    EXPECT_STREQ(info->string("File Date").cString(), "2013-09-13");
    // A name with an empty value and a name that is absent both fail, but with different messages.
    EXPECT_EQ(failureOf([&] { info->string("Empty"); }), "VerQueryValue returned size==0");
    EXPECT_NE(failureOf([&] { info->string("Missing"); }).find("Function: VerQueryValue"), std::string::npos);

    EXPECT_NE(failureOf([] { com::VersionInfo::load("/bin/true"); }).find("Function: GetFileVersionInfoSize"),
              std::string::npos);
    std::string text = scratch.write("text", "not a program");
    EXPECT_NE(failureOf([&] { com::VersionInfo::load(text.c_str()); }).find("GetFileVersionInfoSize"),
              std::string::npos);
}

// The program that the build writes carries its version block and build marker (the build makes
// it before this test: CMakeLists.txt).
TEST(VersionInfoTest, TheProgramCarriesItsVersion)
{
    std::string program = std::string(VANTO_BINARY_DIR) + "/vanto";
    ASSERT_TRUE(platform::system::access(program, R_OK)) << program << " is missing";
    com::AutoreleaseScope scope;
    com::VersionInfo* info = com::VersionInfo::load(program.c_str());
    com::String version = info->fileVersion().toString();
    EXPECT_FALSE(version.isEmpty());
    // The version stands in the block twice, as numbers and as text, and the two must agree.
    EXPECT_STREQ(info->string("FileVersion").cString(), version.cString());
    EXPECT_STREQ(info->string("ProductName").cString(), "Vanto");
    EXPECT_EQ(info->string("File Date").length(), 10);
    EXPECT_GT(info->fileDate(), 0x01D0000000000000u);
    com::BuildInfo* build = com::BuildInfo::read(program.c_str());
    // The marker keeps the blank before its closing '$', as in "2.1.7 " above, so the version
    // needs one added to match.
    EXPECT_EQ(std::string(build->build().cString()), std::string(version.cString()) + " ");
}
