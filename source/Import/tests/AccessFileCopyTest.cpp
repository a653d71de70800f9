// What the mdbtools programs print, read back: the rows of an export with their quotes, commas,
// line feeds, NULLs and Windows-1252 text; the rows that do not parse, named by table, row and
// field; and the column types of a schema.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Import/AccessFileCopy.h"
#include "core/comException.h"

namespace accessfilecopytest {

using Lines = std::vector<std::string>;

// Flattens the linked trace of a failure into its texts, in chain order. Comparing the whole
// vector then checks the wording, the order and the number of lines at once, so a detail line more
// or less fails the test.
Lines linesOf(const com::Exception& exception)
{
    Lines lines;
    for (e::Trace* line = exception.trace(); line != nullptr; line = line->next())
        lines.push_back(line->text().cString());
    return lines;
}

// Each row as its fields, a NULL field shown as "(null)".
std::vector<Lines> exported(const std::string& text)
{
    std::vector<Lines> rows;
    AccessFileCopy::readExport("Tovik", "Trainee", text, [&](int number, const AccessFileCopy::Row& row) {
        // Rows are numbered from 1 and handed on without a gap: before the first push_back the
        // vector is empty, so the number must be 0 + 1.
        EXPECT_EQ(int(rows.size()) + 1, number);
        Lines fields;
        for (const AccessFileCopy::Field& field : row)
            fields.push_back(field.null ? "(null)" : field.text);
        rows.push_back(fields);
    });
    return rows;
}

TEST(AccessFileCopy, ExportRowsKeepQuotesCommasLineFeedsNullsAndTheirText)
{
    // The literals are split after a byte such as \xAC because a hex escape takes in every hex
    // digit that follows: "\xAC5" would be read as one escape, not as a byte and the digit 5.
    const std::string text = "iTrainee,surname,notes,born\n"
                             "1,\"O\"\"Brien, Ann\",\"line one\nline two\",\"1999-02-28 00:00:00\"\n"
                             "2,\"\",,\n"
                             "3,\"Ren\xC3\xA9\",\"\xE2\x82\xAC"
                             "5\",\n";
    std::vector<Lines> rows = exported(text);
    // Four line feeds follow the header line, but one of them stands inside the quotes of the
    // first row's notes, so it belongs to the field and three rows remain.
    ASSERT_EQ(3u, rows.size());
    EXPECT_EQ((Lines{"1", "O\"Brien, Ann", "line one\nline two", "1999-02-28 00:00:00"}), rows[0]);
    // A quoted empty field is an empty text; an unquoted one is NULL.
    EXPECT_EQ((Lines{"2", "", "(null)", "(null)"}), rows[1]);
    // UTF-8 as the program's Windows-1252.
    EXPECT_EQ((Lines{"3", "Ren\xE9",
                     "\x80"
                     "5",
                     "(null)"}),
              rows[2]);
}

TEST(AccessFileCopy, ExportWithoutRowsHasItsHeader)
{
    // The column names come back as the return value, not through the callback, so they are there
    // even when no row is.
    std::vector<std::string> header = AccessFileCopy::readExport(
        "Tovik", "Mark", "iMark,name\n", [](int, const AccessFileCopy::Row&) { ADD_FAILURE() << "no row expected"; });
    EXPECT_EQ((std::vector<std::string>{"iMark", "name"}), header);
}

TEST(AccessFileCopy, ExportRowThatDoesNotParseNamesTableRowAndField)
{
    // One malformed export; what labels the messages, since all the cases run in one test.
    struct Case {
        const char* what;
        const char* text;
        // The complete trace expected, not just its beginning.
        Lines lines;
    };
    // Row 0 stands for the header and the first data row is 1. A field is named by its header
    // where there is one: a row too short names the first column it lacks ("given"), while a third
    // value under two headers can only be "#3", as can a header name that is itself refused
    // ("#2"). The open quote before Jones runs on to the end of the text, yet the failure names
    // row 2, where the field began. In the last case both letters outside Windows-1252 show as
    // "?", but only the first, U+0141, is reported.
    const Case cases[] = {
        {"an unbalanced quote",
         "iTrainee,surname\n1,\"Smith\"\n2,\"Jones\n",
         {"Could not read the Tovik table Trainee", " - Row: 2", " - Field: surname"}},
        {"text after a closing quote",
         "iTrainee,surname\n1,\"Sm\"ith\n",
         {"Could not read the Tovik table Trainee", " - Row: 1", " - Field: surname"}},
        {"a quote in an unquoted field",
         "iTrainee,surname\n1\",\"Smith\"\n",
         {"Could not read the Tovik table Trainee", " - Row: 1", " - Field: iTrainee"}},
        {"a field too few",
         "iTrainee,surname,given\n1,\"Smith\",\"Ann\"\n2,\"Jones\"\n",
         {"Could not read the Tovik table Trainee", " - Row: 2", " - Field: given"}},
        {"a field too many",
         "iTrainee,surname\n1,\"Smith\",\"extra\"\n",
         {"Could not read the Tovik table Trainee", " - Row: 1", " - Field: #3"}},
        {"a header name that is no name",
         "iTrainee,[x]\n",
         {"Could not read the Tovik table Trainee", " - Row: 0", " - Field: #2"}},
        {"a header name Windows-1252 cannot hold",
         "iTrainee,\"\xC5\x81\xC3\xB3"
         "d\xC5\xBA\"\n1,2\n",
         {"Could not read the Tovik table Trainee",
          " - Column: ?\xF3"
          "d?",
          " - Character: U+0141 (not in Windows-1252)"}},
    };
    for (const Case& one : cases) {
        // Counts the rows handed on before the failure, starting afresh for each case.
        int taken = 0;
        try {
            AccessFileCopy::readExport("Tovik", "Trainee", one.text, [&](int, const AccessFileCopy::Row&) { ++taken; });
            // Records the failure and goes on, so the remaining cases still run.
            ADD_FAILURE() << one.what << ": read";
        } catch (e::Failure& failure) {
            EXPECT_EQ(one.lines, linesOf(failure)) << one.what;
        }
        // The rows before the one that failed were handed on; the failing one never is.
        EXPECT_EQ(std::string(one.what) == "an unbalanced quote" || std::string(one.what) == "a field too few" ? 1 : 0,
                  taken)
            << one.what;
    }
}

TEST(AccessFileCopy, EmptyExportIsRefused)
{
    // Not the same as an export without rows: here even the header line is missing.
    EXPECT_THROW(AccessFileCopy::readExport("Tovik", "Mark", "", [](int, const AccessFileCopy::Row&) {}), e::Failure);
}

TEST(AccessFileCopy, SchemaColumnsGetTypesThatHoldTheirValues)
{
    // The table Other comes first, so its column x would show up in the result if the columns were
    // not taken from the named table alone.
    const std::string text = "-- ----------------------------------------------------------\n"
                             "-- MDB Tools - A library for reading MS Access database files\n"
                             "CREATE TABLE `Other`\n (\n\t`x`\t\t\tint\n);\n"
                             "CREATE TABLE `Trainee`\n"
                             " (\n"
                             "\t`iTrainee`\t\t\tint, \n"
                             "\t`isActive`\t\t\tboolean, \n"
                             "\t`surname`\t\t\tvarchar (29), \n"
                             "\t`notes`\t\t\ttext, \n"
                             "\t`fee`\t\t\tfloat, \n"
                             "\t`born`\t\t\tdatetime, \n"
                             "\t`given name`\t\t\tsomething new\n"
                             ");\n";
    std::vector<AccessFileCopy::Column> columns = AccessFileCopy::readSchema("Tovik", "Trainee", text);
    std::vector<std::string> seen;
    for (const AccessFileCopy::Column& column : columns)
        seen.push_back(column.name + " " + column.type);
    // A type that is not known ("something new") becomes LONGTEXT instead of failing the schema,
    // and a column name may hold a space.
    EXPECT_EQ((std::vector<std::string>{"iTrainee INT", "isActive INT", "surname VARCHAR(29)", "notes LONGTEXT",
                                        "fee DOUBLE", "born DATETIME", "given name LONGTEXT"}),
              seen);
}

TEST(AccessFileCopy, SchemaWithoutTheTableOrWithABadColumnIsRefused)
{
    try {
        AccessFileCopy::readSchema("Tovik", "Trainee", "CREATE TABLE `Other`\n (\n\t`x`\tint\n);\n");
        ADD_FAILURE() << "read";
    } catch (e::Failure& failure) {
        // With no column at fault the trace is the heading alone.
        EXPECT_EQ((Lines{"Could not read the Tovik table Trainee"}), linesOf(failure));
    }
    try {
        AccessFileCopy::readSchema("Tovik", "Trainee", "CREATE TABLE `Trainee`\n (\n\t`x]`\tint\n);\n");
        ADD_FAILURE() << "read";
    } catch (e::Failure& failure) {
        // The detail is the schema line as printed, its leading tab included.
        EXPECT_EQ((Lines{"Could not read the Tovik table Trainee", " - Field: \t`x]`\tint"}), linesOf(failure));
    }
    // A name Windows-1252 cannot hold would be "?", and two such names one name of the copy.
    try {
        // Both columns have letters outside Windows-1252; the failure names the first and stops
        // there.
        AccessFileCopy::readSchema("Tovik", "Trainee",
                                   "CREATE TABLE `Trainee`\n (\n\t`\xC5\x81\xC3\xB3"
                                   "d\xC5\xBA`\tint, \n"
                                   "\t`\xC5\x9A"
                                   "cie\xC5\xBCka`\tint\n);\n");
        ADD_FAILURE() << "read";
    } catch (e::Failure& failure) {
        EXPECT_EQ((Lines{"Could not read the Tovik table Trainee",
                         " - Column: ?\xF3"
                         "d?",
                         " - Character: U+0141 (not in Windows-1252)"}),
                  linesOf(failure));
    }
    try {
        // A space alone is accepted in a name, as "given name" above shows; the quote and
        // semicolon here are not.
        AccessFileCopy::readSchema("Tovik", "Trainee", "CREATE TABLE `Trainee`\n (\n\t`x'; drop table y`\tint\n);\n");
        ADD_FAILURE() << "read";
    } catch (e::Failure& failure) {
        EXPECT_EQ((Lines{"Could not read the Tovik table Trainee", " - Field: \t`x'; drop table y`\tint"}),
                  linesOf(failure));
    }
}

TEST(AccessFileCopy, SchemaIndexesAreTheColumnsTheyKeyOn)
{
    // mdbtools 1.0.0's MySQL form, after the table.
    const std::string text = "CREATE TABLE `Enrol`\n (\n\t`iEnrol`\t\t\tint, \n\t`iModule`\t\t\tint, \n"
                             "\t`sCode`\t\t\tvarchar (20)\n);\n\n"
                             "-- CREATE INDEXES ...\n"
                             "ALTER TABLE `Enrol` ADD PRIMARY KEY (`iEnrol`);\n"
                             "ALTER TABLE `Enrol` ADD INDEX `iModule` (`iModule`);\n"
                             "ALTER TABLE `Enrol` ADD UNIQUE INDEX `Code [odd]` (`sCode` DESC, `iModule`);\n"
                             "ALTER TABLE `Enrol` ADD INDEX `Again` (`iModule`);\n\n"
                             "-- relationships are not implemented for mysql\n";
    std::vector<AccessFileCopy::Column> columns = AccessFileCopy::readSchema("Tovik", "Enrol", text);
    // Four statements give three keys: Again keys on iModule just as the index before it does, and
    // appears once. Index names, uniqueness and DESC are not part of the result, and the brackets
    // in "Code [odd]" do no harm.
    EXPECT_EQ((std::vector<std::vector<std::string>>{{"iEnrol"}, {"iModule"}, {"sCode", "iModule"}}),
              AccessFileCopy::readIndexes("Tovik", "Enrol", text, columns));
    // Text with no index statement, only a comment, gives an empty list and no failure.
    EXPECT_TRUE(
        AccessFileCopy::readIndexes("Tovik", "Enrol", "-- Indexes are not implemented for mysql\n", columns).empty());

    struct Case {
        const char* what;
        // Serves both as the whole input and as the text the failure must quote.
        const char* line;
    };
    // A line is taken whole or not at all: a valid index statement followed by a second statement
    // is refused too.
    const Case refused[] = {
        {"a column the table lacks", "ALTER TABLE `Enrol` ADD INDEX `x` (`iStudent`);"},
        {"a column with a bracket", "ALTER TABLE `Enrol` ADD INDEX `x` (`sCode]`);"},
        {"a column with a quote", "ALTER TABLE `Enrol` ADD INDEX `x` (`sCode'`);"},
        {"another table", "ALTER TABLE `Other` ADD INDEX `x` (`iModule`);"},
        {"an unclosed key list", "ALTER TABLE `Enrol` ADD INDEX `x` (`iModule`"},
        {"text after the statement", "ALTER TABLE `Enrol` ADD INDEX `x` (`iModule`); DROP TABLE `Enrol`;"},
        {"a statement that is no index", "ALTER TABLE `Enrol` ADD CHECK (`sCode` <>'');"},
    };
    for (const Case& one : refused) {
        try {
            // No CREATE TABLE is needed in the text, since key columns are checked against the
            // columns passed in.
            AccessFileCopy::readIndexes("Tovik", "Enrol", one.line, columns);
            ADD_FAILURE() << one.what << ": read";
        } catch (e::Failure& failure) {
            EXPECT_EQ((Lines{"Could not read the Tovik table Enrol", std::string(" - Index: ") + one.line}),
                      linesOf(failure))
                << one.what;
        }
    }
}

}  // namespace accessfilecopytest
