// The generator reading a small description of the schema into a data file: it takes what it knows
// and stops, naming the table and column, at a details phrase or a worded sample it does not know.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "FolderTestSupport.h"
#include "OutsideTool.h"
#include "platform/System.h"

namespace {

// A description with one table whose one column has the details given.
std::string description(const std::string& details, const std::string& table = "Agent",
                        const std::string& column = "name")
{
    // These sections hold a line of text and no table, so the one table in Section 4 is the sole
    // source of columns in the description.
    std::string tableSections;
    for (const char* title :
         {"AVETMISS and government reporting tables", "Organisation and placement tables",
          "Course, module and unit of study tables", "Enrolment tables", "Event, template and task tables",
          "Pre-enrolment and training plan tables", "Intake, funding type, delivery and result tables",
          "Fee, invoice, payment and document tables", "User, permission, report and settings tables", "Policy table",
          "Search criteria table"})
        tableSections += std::string("# Section: ") + title + "\n\nNothing here.\n\n";
    return R"(# Section 1: Schema definition procedure

| Item | Value | Use |
|---|---|---|
| Stamp | "2019-06-25T18:57:22" | kept |
| Version | 212 | kept |
| Fingerprint | "9f4188d0dcca16ba2870626eae5c99e7" | kept |

*Interned names.* Names.

| Group | Names |
|---|---|
| other names | `vanto` |

*Tables, in declaration order.* The tables.

| Table | Flags | Title | Abbreviation | Natural name |
|---|---|---|---|---|
| `)" + table +
        R"(` | `modified` | - | - | - |

# Section 2: Aliases, restrictions, display contents and formulas

| Alias name | Table | Natural name |
|---|---|---|

| Table | Alias column | Path |
|---|---|---|

| Table | Column | Restriction | Path |
|---|---|---|---|

| Table | Column | Link | Path or column |
|---|---|---|---|

| Table | Column | Restriction field (path in the referred table) | Restriction value |
|---|---|---|---|

# Section 3: Choice lists and classifications

Summary of the choices:

| Choice | Item order | Identifier length | Kept | Caption | Items |
|---|---|---|---|---|---|
| `Kind` | caption | — | memory | _Kind_ | 1 |

**`Kind`**

| # | Item | Caption | Abbreviation / identifier |
|---|---|---|---|
| 1 | `one` | _One_ |  |

Built-in choices whose items the schema binds:

| Built-in choice | Items bound, as identity: name |
|---|---|
| `State` | 99: `overseas` |

Classifications, in declaration order:

| Classification | Code length |
|---|---|
| `Country` | 4 |

# Section 4: Person, student and identifier tables

**`)" + table +
        R"(`** — Flags: `modified`.

| Column | Kind | Details | Texts |
|---|---|---|---|
| `)" + column +
        R"(` | `string` | )" + details + R"( | - |

Unique keys: `)" +
        column + "` (`" + column + R"(`).

)" + tableSections;
}

TEST(SchemaGenerator, ReadsKnownPhrasesAndStopsAtOthers)
{
    // The fragments looked for include the tabs around the cells, so neighbouring values are
    // checked along with the one in question, and the closing tab keeps a 3 from being found in a
    // 30. A quoted sample is expected as it stands, while a worded one is expected as a text the
    // generator chose for those words.
    struct Case {
        const char* details;
        int status;
        const char* found;  // in the data file, or in the message
        // The defaults let most cases leave out the table and column; those about secrets name
        // their own, as the marking is expected for particular names.
        const char* table = "Agent";
        const char* column = "name";
    } cases[] = {
        {"length 40, sample \"Agency\", shortest 3; `null`", 0, "column\tname\tstring\t-\t40\tAgency\t3\t"},
        {"length 40, sample: a sample surname, shortest 3", 0, "column\tname\tstring\t-\t40\tFitzgerald\t3\t"},
        {"length 40, sample \"Agency\", shortest 3; `frozen`", 1,
         "table Agent line 70: a details phrase not known: '`frozen`'"},
        {"length 40, sample: a sample pet name, shortest 3", 1,
         "a sample described as 'a sample pet name', for which none is chosen"},
        {"range 1..9, length 1, sample \"9\"", 1, "a details phrase not known"},
        // The description leaves the secrets unmarked: the data file marks them.
        {"length 100, sample \"x\", shortest 1", 0,
         "column\tpass\tstring\t-\t100\tx\t1\t-\t-\t-\t-\t-\t-\t-\t-\t-\tsecret\t", "User", "pass"},
        {"length 200, sample \"x\", shortest 1", 0, "table\tSetting\tmodified,secret\t", "Setting", "name"},
    };
    // One folder serves all the cases; mkdtemp puts a unique ending in place of the Xs.
    std::string folder = platform::system::mkdtemp("/tmp/vanto-schema-XXXXXX").value();
    for (const Case& each : cases) {
        // Both names are used again in each round. The data file is unlinked at the end of the
        // round, so the next case cannot find its text in what this one wrote; the result of
        // unlink is ignored because a stopped generator may have left nothing.
        std::string source = folder + "/schema.md", data = folder + "/schema.tsv";
        // The stream is a temporary that ends with this statement, which flushes and closes the
        // file before the tool reads it.
        std::ofstream(source) << description(each.details, each.table, each.column);
        platform::CapturedRun run = testing_support::runTool(
            {"/usr/bin/python3", std::string(VANTO_SOURCE_DIR) + "/tools/schema-generate", source, "--data", data});
        // A mismatch is recorded and the loop goes on, so the remaining cases still run and the
        // folder is still removed.
        EXPECT_EQ(each.status, run.exitCode) << each.details << "\n" << run.output;
        std::ostringstream written;
        // If there is no data file, nothing is copied and written stays empty; that is the usual
        // state for a case expected to stop, which looks in the tool's output instead.
        written << std::ifstream(data).rdbuf();
        std::string where = each.status == 0 ? written.str() : run.output;
        EXPECT_NE(std::string::npos, where.find(each.found)) << each.details << "\n" << where;
        (void)platform::system::unlink(data);
    }
    testing_support::removeTree(folder);
}

}  // namespace
