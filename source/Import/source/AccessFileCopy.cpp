/*
 * Turns an Access file into a temporary database on a MariaDB server and answers an open
 * connection to it. The mdbtools programs print the file as text, the read functions parse that
 * text strictly, and open() holds the result in memory until all chosen tables have passed; then
 * it creates the database and, table by table, the definition, the rows and the indexes. A
 * database's name carries the id of its process, and a set of live names is kept beside it, so
 * that dropLeftOvers() can tell an abandoned copy from one in use. The caller ends a copy by
 * calling the discard function it received.
 */
#include "Import/AccessFileCopy.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <system_error>

#include <sql.h>
#include <sqlext.h>

#include "core/comException.h"
#include "core/comUnicode.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcLongData.h"
#include "odbc/odbcSignOn.h"
#include "odbc/odbcTransaction.h"
#include "platform/ProcessStart.h"
#include "platform/System.h"
#include "system/comUuid.h"

namespace {

// The same prefix stands, with its underscores escaped, in the SHOW DATABASES pattern of
// dropLeftOvers(); both must change together or abandoned copies are no longer found.
constexpr const char* ScratchPrefix = "vanto_import_";
constexpr const char* AccessDriver = "Microsoft Access Driver (*.mdb)";
// Rows sent to the scratch server in one transaction.
constexpr int RowsPerCommit = 500;

// Guards both liveCopies() and installedServer(). The mutex is not recursive, so code that holds
// it must not call openScratch(), openCopies() or installScratchServer(), which take it
// themselves.
std::mutex& copiesLock()
{
    static std::mutex lock;
    return lock;
}

// Names of the scratch databases this process is making or using. A name enters before its
// database is created and leaves on discard or failure; hold copiesLock() for each access.
std::set<std::string>& liveCopies()
{
    static std::set<std::string> copies;
    return copies;
}

// An empty function here means that no other server was installed and openScratch() falls back to
// LocalDB. Hold copiesLock() while reading or replacing it.
AccessFileCopy::ScratchServer& installedServer()
{
    static AccessFileCopy::ScratchServer server;
    return server;
}

odbc::Database* openLocalDb(com::Critical* critical, const com::String& database)
{
    com::UUID identity;
    identity.generate();
    com::Retained<odbc::SignOn> signOn;
    signOn.adopt(new odbc::SignOn(identity));
    signOn->setType(odbc::SignOn::LocalDB);
    signOn->setName(com::String("Import"));
    signOn->setDatabase(database);
    return odbc::Database::openSignOn(critical, signOn);
}

odbc::Database* openScratch(com::Critical* critical, const com::String& database)
{
    // The function is copied under the lock and called after the lock is released, so a slow
    // connection does not hold up other threads and a server function may itself use this class
    // without a deadlock.
    AccessFileCopy::ScratchServer server;
    {
        std::lock_guard<std::mutex> guard(copiesLock());
        server = installedServer();
    }
    return server ? server(critical, database) : openLocalDb(critical, database);
}

// Answers the failure instead of throwing it, so that callers can add the row, field or index
// before they throw.
e::Failure tableFailure(const char* source, const std::string& table)
{
    return e::Failure(com::String::formatted("Could not read the %s table %s", source, table.c_str()).cString());
}

// Names reach SQL between brackets; Access allows none of these in a name, so one that has them
// is no name of an Access file. Access does allow quotes, but the command's translation of
// brackets takes a quote for the start of a text and would leave the rest of the statement as
// the file's name made it: a name with one is refused too (the tables the imports read have none).
bool isAcceptableName(const std::string& name)
{
    // The callers pass names already converted to Windows-1252, where one byte is one character,
    // so size() counts characters; 64 is also the longest identifier MariaDB takes.
    if (name.empty() || name.size() > 64)
        return false;
    // The bytes are read as unsigned because accented letters lie above 0x7F: as a negative char
    // they would fall under the 0x20 test and be refused.
    for (unsigned char c : name)
        if (c < 0x20 || c == '[' || c == ']' || c == '`' || c == '\'' || c == '"' || c == 0x7F)
            return false;
    return true;
}

// A name of the file (UTF-8, as mdbtools prints it) in Windows-1252, the program's text and the
// copy's connection's. A character Windows-1252 lacks would become "?", and two such names one
// name: answers false with the first such character (U+FFFD for bytes that are not UTF-8).
bool windowsName(const std::string& name, std::string& windows, char32_t& lacking)
{
    windows.clear();
    // Goes forward by whole characters: an e with an acute accent is the two bytes C3 A9 in UTF-8,
    // gives the single byte E9, and moves the position by 2.
    for (size_t at = 0; at < name.size();) {
        int used = 1;
        const char32_t character = com::readUtf8Character(name.data() + at, int(name.size() - at), used);
        const int byte = com::unicodeToWindows1252(character);
        if (byte < 0) {
            lacking = character;
            // On failure the result is the whole name converted with losses. It serves to show the
            // name in a message and must not be used to identify a table or column.
            windows = com::ansiFromUtf8(name.c_str(), int(name.size()));
            return false;
        }
        windows.push_back(char(byte));
        at += size_t(used);
    }
    return true;
}

// The failure of a table whose column (or the table itself, for an empty column) has a name the
// copy cannot keep.
e::Failure nameFailure(const char* source, const std::string& table, const std::string& column, char32_t lacking)
{
    e::Failure failure = tableFailure(source, table);
    if (!column.empty())
        failure.add(" - Column: %s", column.c_str());
    // At least four hexadecimal digits are printed, so the Cyrillic letter Zhe appears as U+0416,
    // and a character beyond U+FFFF takes as many digits as it needs.
    failure.add(" - Character: U+%04X (not in Windows-1252)", unsigned(lacking));
    return failure;
}

// Runs one statement that makes the copy of a table inside the table's failure context.
template <class Statement>
void forTable(const char* source, const std::string& table, Statement&& statement)
{
    // The context is added to the exception in flight and the bare throw passes on that same
    // object, so its type and its earlier text survive. Exceptions of other types go through
    // without the table's name.
    try {
        statement();
    } catch (com::Exception& exception) {
        exception.beginContext();
        exception.add("Could not read the %s table %s", source, table.c_str());
        throw;
    }
}

std::string lowered(std::string text)
{
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The SQL type that holds a column that mdb-schema declared with `type` (its MySQL form).
std::string columnType(const std::string& declared)
{
    // The word before the parenthesis picks the type and the number after it matters for short
    // texts only. For "varchar (50)", open is 8, the word "varchar " loses its blank, and atoi
    // reads 50, which gives VARCHAR(50).
    std::string type = lowered(declared);
    size_t open = type.find('(');
    std::string word = type.substr(0, open);
    while (!word.empty() && word.back() == ' ')
        word.pop_back();
    static const char* const Integers[] = {"bit",      "boolean",   "bool", "tinyint",
                                           "smallint", "mediumint", "int",  "integer"};
    for (const char* one : Integers)
        if (word == one)
            return "INT";
    if (word == "bigint")
        return "BIGINT";
    static const char* const Numbers[] = {"float", "double", "real", "decimal", "numeric", "money"};
    for (const char* one : Numbers)
        if (word == one)
            return "DOUBLE";
    if (word == "datetime" || word == "date" || word == "timestamp" || word == "time")
        return "DATETIME";
    if ((word == "varchar" || word == "char" || word == "nvarchar" || word == "nchar") && open != std::string::npos) {
        // A length of 1 to 255 is kept. Longer texts, texts without a usable length and types not
        // named above all end as LONGTEXT, which can hold any text the export prints; addIndexes()
        // then has to give a key length for them.
        int length = std::atoi(type.c_str() + open + 1);
        if (length > 0 && length <= 255)
            return "VARCHAR(" + std::to_string(length) + ")";
    }
    return "LONGTEXT";
}

std::vector<std::string> lines(std::string_view text)
{
    std::vector<std::string> result;
    size_t at = 0;
    // Empty lines inside the text are kept as empty strings, but a final line feed adds none:
    // "a\r\nb\n" gives "a" and "b". A last line without a line feed counts too.
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            end = text.size();
        std::string line(text.substr(at, end - at));
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        result.push_back(line);
        at = end + 1;
    }
    return result;
}

// A name between backticks at `at` (doubled backticks stand for one); answers the position after
// it, or npos when it does not close.
size_t quotedName(const std::string& line, size_t at, std::string& name)
{
    name.clear();
    // Starts after the opening backtick, which the caller must have checked. For `a``b` at
    // position 0 the doubled pair adds one backtick to the name, the one at position 5 closes it,
    // and the answer is 6.
    for (size_t i = at + 1; i < line.size(); ++i) {
        if (line[i] != '`') {
            name += line[i];
            continue;
        }
        if (i + 1 < line.size() && line[i + 1] == '`') {
            name += '`';
            ++i;
            continue;
        }
        return i + 1;
    }
    return std::string::npos;
}

// Runs one of the mdbtools programs to its end; what it printed, or a failure naming it.
std::string runTool(const std::vector<std::string>& command)
{
    platform::CaptureOptions options;
    options.searchPath = true;
    // Errors are captured apart from the output because the output is parsed: a warning mixed into
    // it would be taken for a table, column or row.
    options.separateErrors = true;
    platform::CapturedRun run;
    try {
        run = platform::runAndCapture(command, options);
    } catch (const std::exception& failure) {
        e::Failure raised(com::String::formatted("Could not run %s", command[0].c_str()).cString());
        raised.add(" - %s", failure.what());
        throw raised;
    }
    // A nonzero exit code rejects the run even when something was printed, so a partial export
    // does not pass for a complete table.
    if (run.exitCode != 0) {
        e::Failure raised(com::String::formatted("Could not run %s", command[0].c_str()).cString());
        raised.add(" - Exit code: %d", run.exitCode);
        for (const std::string& line : lines(run.errors))
            if (!line.empty())
                raised.add(" - %s", com::ansiFromUtf8(line.c_str()).c_str());
        throw raised;
    }
    // A member of a local object is not moved by a plain return; the explicit move spares a copy
    // of what may be the text of a large table.
    return std::move(run.output);
}

// A file argument that could pass for an option is made relative to the current folder.
std::string fileArgument(const file::Path& file)
{
    std::string path = file.native();
    // For example "-old.mdb" becomes "./-old.mdb", which names the same file but is not read as an
    // option by the tools.
    return (!path.empty() && path[0] == '-') ? "./" + path : path;
}

bool processHasEnded(pid_t pid)
{
    // Signal 0 delivers nothing and just tests whether the process exists. ESRCH alone counts as
    // ended: a refusal for lack of permission means the process is there under another user, and
    // its copy must stay.
    platform::Result<void> signalled = platform::system::kill(pid, 0);
    return !signalled && signalled.error().code() == ESRCH;
}

// The process a scratch database name was made by; 0 when the name is none of ours.
pid_t processOfCopy(const std::string& name)
{
    if (name.compare(0, std::char_traits<char>::length(ScratchPrefix), ScratchPrefix) != 0)
        return 0;
    const char* digits = name.c_str() + std::char_traits<char>::length(ScratchPrefix);
    char* end = nullptr;
    long pid = std::strtol(digits, &end, 10);
    // The digits must be followed by an underscore and give a positive number:
    // "vanto_import_4711_3" answers 4711, while "vanto_import_4711" and "vanto_import_x_1" answer
    // 0 and are left alone by the cleanup.
    if (end == digits || *end != '_' || pid <= 0)
        return 0;
    return pid_t(pid);
}

void dropDatabase(odbc::Command* command, const std::string& name)
{
    // IF EXISTS matters because two processes can find the same abandoned copy at once; the later
    // drop then succeeds without doing anything.
    command->execute(com::String::formatted("DROP DATABASE IF EXISTS `%s`", name.c_str()));
}

// Sends the rows of one table, RowsPerCommit to a transaction.
void loadRows(odbc::Command* command, const char* source, const std::string& table,
              const std::vector<std::string>& header, const std::vector<AccessFileCopy::Row>& rows)
{
    if (rows.empty())
        return;
    // For a table Client with the header Id, Name this builds INSERT INTO [Client] ([Id], [Name])
    // VALUES (?, ?). The columns follow the export's header and not the schema, because the fields
    // of a row are in the header's order.
    com::String insert = com::String::formatted("INSERT INTO [%s] (", table.c_str());
    for (size_t i = 0; i < header.size(); ++i)
        insert.appendFormat("%s[%s]", i ? ", " : "", header[i].c_str());
    insert.appendText(") VALUES (");
    for (size_t i = 0; i < header.size(); ++i)
        insert.appendText(i ? ", ?" : "?");
    insert.appendText(")");
    // One buffer for each column, refilled for each row. The inner loop indexes it by the row's
    // fields, so a row must not be wider than the header; readExport() has already refused rows of
    // another width.
    std::vector<odbc::Memo> values(header.size());
    // Declared outside the try so that the handler can report it. It counts from 1 like the rows
    // of readExport(), and stays 0 if the first transaction cannot begin.
    int rowNumber = 0;
    try {
        auto transaction = std::make_unique<odbc::Transaction>(command);
        for (const AccessFileCopy::Row& row : rows) {
            ++rowNumber;
            for (size_t i = 0; i < row.size(); ++i) {
                // Null and empty text are sent as different values; readExport() tells them apart
                // by the quotes in the export. Numbers and dates also travel as text and are
                // converted by the server to the column's type.
                if (row[i].null)
                    values[i].setNull();
                else if (row[i].text.empty())
                    values[i].setEmpty();
                else
                    values[i].setText(row[i].text.c_str(), int(row[i].text.size()));
                command->bindMemoParameter(std::uint16_t(i + 1), SQL_PARAM_INPUT, values[i]);
            }
            command->executeRepeated(insert);
            command->reset();
            command->resetParameters();
            // With 1200 rows, commits come after rows 500 and 1000, and the commit after the loop
            // keeps the last 200. Without that last commit the remainder would not be committed.
            if (rowNumber % RowsPerCommit == 0) {
                transaction->commit();
                transaction = std::make_unique<odbc::Transaction>(command);
            }
        }
        transaction->commit();
    } catch (com::Exception& exception) {
        exception.beginContext();
        exception.add("Could not read the %s table %s", source, table.c_str());
        exception.add(" - Row: %d", rowNumber);
        throw;
    }
}

// The file's indexes on the copy's table, made in one statement once its rows are in (a load into
// indexed tables is slower). They are plain indexes: the copy is only read, and a file's unique key
// that the server's comparison of text would call a duplicate must not stop the import.
void addIndexes(odbc::Command* command, const char* source, const std::string& table,
                const std::vector<AccessFileCopy::Column>& columns,
                const std::vector<std::vector<std::string>>& indexes)
{
    if (indexes.empty())
        return;
    com::String alter = com::String::formatted("ALTER TABLE [%s]", table.c_str());
    // The keys {Id} and {Name, City} become ADD INDEX [vanto_index_1] ([Id]), ADD INDEX
    // [vanto_index_2] ([Name], [City]). Numbered names cannot collide within a table, whatever the
    // file called its indexes.
    for (size_t i = 0; i < indexes.size(); ++i) {
        alter.appendFormat("%s ADD INDEX [vanto_index_%d] (", i ? "," : "", int(i + 1));
        for (size_t k = 0; k < indexes[i].size(); ++k) {
            const std::string& key = indexes[i][k];
            auto column = std::find_if(columns.begin(), columns.end(),
                                       [&](const AccessFileCopy::Column& c) { return c.name == key; });
            // The server keys a long text on its start only; Access keys on no more of it.
            bool longText = column != columns.end() && column->type == "LONGTEXT";
            alter.appendFormat("%s[%s]%s", k ? ", " : "", key.c_str(), longText ? "(255)" : "");
        }
        alter.appendText(")");
    }
    forTable(source, table, [&] { command->execute(alter); });
}

}  // namespace

// The names keep the bytes the tool printed, because open() passes them back to mdb-schema and
// mdb-export, which must find the same table.
std::vector<std::string> AccessFileCopy::readTableList(std::string_view output)
{
    std::vector<std::string> tables;
    for (std::string& line : lines(output))
        if (!line.empty())
            tables.push_back(line);
    return tables;
}

// Skips lines until the CREATE TABLE of the wanted table, then takes one column from each line
// until the closing parenthesis. The table's name is expected as the tool prints it, in UTF-8,
// while the column names answered are in Windows-1252.
std::vector<AccessFileCopy::Column> AccessFileCopy::readSchema(const char* source, const std::string& table,
                                                               std::string_view output)
{
    std::vector<Column> columns;
    bool inTable = false;
    for (const std::string& line : lines(output)) {
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line.compare(first, 2, "--") == 0)
            continue;
        if (!inTable) {
            // 13 is the length of "create table " with its final blank. The name is compared as
            // well, so the definition of another table is passed over.
            if (lowered(line.substr(first, 13)) != "create table ")
                continue;
            size_t quote = line.find('`', first);
            std::string name;
            if (quote != std::string::npos && quotedName(line, quote, name) != std::string::npos && name == table)
                inTable = true;
            continue;
        }
        if (line[first] == '(')
            continue;
        if (line[first] == ')')
            break;
        std::string name;
        size_t after = line[first] == '`' ? quotedName(line, first, name) : std::string::npos;
        std::string kept;
        char32_t lacking = 0;
        // This test comes before the general one so that the failure can name the character that
        // cannot be kept, instead of just showing the line.
        if (after != std::string::npos && !windowsName(name, kept, lacking))
            throw nameFailure(source, com::ansiFromUtf8(table.c_str()), kept, lacking);
        if (after == std::string::npos || !isAcceptableName(kept)) {
            e::Failure failure = tableFailure(source, table);
            failure.add(" - Field: %s", com::ansiFromUtf8(line.c_str()).c_str());
            throw failure;
        }
        // From "`Name` varchar (50)," the rest after the name is " varchar (50),"; cutting the
        // comma at the end and the blank at the start leaves "varchar (50)" for columnType().
        std::string type = line.substr(after);
        while (!type.empty() && (type.back() == ',' || type.back() == ' ' || type.back() == '\t'))
            type.pop_back();
        size_t start = type.find_first_not_of(" \t");
        type = start == std::string::npos ? std::string() : type.substr(start);
        columns.push_back({kept, columnType(type)});
    }
    // Reached with no columns when the output lacks the table's definition or the definition is
    // empty; neither can become a table of the copy.
    if (columns.empty())
        throw tableFailure(source, table);
    return columns;
}

// Reads the ALTER TABLE lines of the output that readSchema() has read for the columns. Accepted
// are ADD PRIMARY KEY (`a`); and ADD INDEX `n` (`a`, `b` DESC);, the latter also with UNIQUE. An
// ALTER TABLE line of another form is a failure, so an index is not lost unnoticed.
std::vector<std::vector<std::string>> AccessFileCopy::readIndexes(const char* source, const std::string& table,
                                                                  std::string_view output,
                                                                  const std::vector<Column>& columns)
{
    std::vector<std::vector<std::string>> indexes;
    for (const std::string& line : lines(output)) {
        size_t at = line.find_first_not_of(" \t");
        if (at == std::string::npos || line.compare(at, 12, "ALTER TABLE ") != 0)
            continue;
        at += 12;
        // Always throws, so the code after a call to it may rely on the condition that was tested.
        auto fail = [&] {
            e::Failure failure = tableFailure(source, table);
            failure.add(" - Index: %s", com::ansiFromUtf8(line.c_str()).c_str());
            throw failure;
        };
        // Moves the shared position only when the word is there, which lets the code below try one
        // form after another and ignore the answer for optional words.
        auto take = [&](const char* word) {
            size_t length = std::char_traits<char>::length(word);
            if (line.compare(at, length, word) != 0)
                return false;
            at += length;
            return true;
        };
        std::string name;
        auto takeName = [&] {
            if (at >= line.size() || line[at] != '`' || (at = quotedName(line, at, name)) == std::string::npos)
                fail();
        };
        takeName();
        if (name != table || !take(" ADD "))
            fail();
        if (!take("PRIMARY KEY (")) {
            take("UNIQUE ");
            if (!take("INDEX "))
                fail();
            takeName();  // the file's index name, which the copy does not keep
            if (!take(" ("))
                fail();
        }
        std::vector<std::string> keys;
        for (;;) {
            takeName();
            std::string column = com::ansiFromUtf8(name.c_str());
            // A key must be a column readSchema() found, since ALTER TABLE would otherwise name a
            // column the copy's table does not have.
            if (!isAcceptableName(column) ||
                std::none_of(columns.begin(), columns.end(), [&](const Column& c) { return c.name == column; }))
                fail();
            keys.push_back(column);
            // The direction is read and dropped: the copy's indexes are all made in the default
            // order.
            take(" DESC");
            if (take(", "))
                continue;
            if (take(");") && line.find_first_not_of(" \t", at) == std::string::npos)
                break;
            fail();
        }
        // The same columns in the same order are indexed once, for instance when a primary key and
        // a unique index both cover Id. (A, B) and (B, A) are different keys and both stay.
        if (std::find(indexes.begin(), indexes.end(), keys) == indexes.end())
            indexes.push_back(std::move(keys));
    }
    return indexes;
}

// Parses the comma-separated export in one pass. Record 0 is the header; later records go to
// take() in order, numbered from 1. Row is one buffer cleared for each record, so a receiver that
// keeps a row must copy it.
std::vector<std::string> AccessFileCopy::readExport(const char* source, const std::string& table,
                                                    std::string_view output,
                                                    const std::function<void(int, const Row&)>& take)
{
    std::vector<std::string> header;
    size_t at = 0;
    int rowNumber = 0;
    Row row;
    // The field index counts from 0. It is shown as the column's name once the header has it, and
    // otherwise as a position counted from 1: index 2 without a header gives #3.
    auto fail = [&](size_t field) {
        e::Failure failure = tableFailure(source, table);
        failure.add(" - Row: %d", rowNumber);
        if (field < header.size())
            failure.add(" - Field: %s", header[field].c_str());
        else
            failure.add(" - Field: #%d", int(field + 1));
        throw failure;
    };
    while (at < output.size()) {
        row.clear();
        // One record: fields up to a line feed outside quotes.
        for (;;) {
            Field field;
            if (at < output.size() && output[at] == '"') {
                field.null = false;
                ++at;
                // Inside quotes commas and line feeds belong to the value and a doubled quote
                // stands for one. Output that ends before the closing quote was cut off and is
                // refused.
                for (;;) {
                    if (at >= output.size())
                        fail(row.size());
                    char c = output[at++];
                    if (c != '"') {
                        field.text += c;
                        continue;
                    }
                    if (at < output.size() && output[at] == '"') {
                        field.text += '"';
                        ++at;
                        continue;
                    }
                    break;
                }
                if (at < output.size() && output[at] != ',' && output[at] != '\n')
                    fail(row.size());
            } else {
                size_t end = output.find_first_of(",\n", at);
                if (end == std::string_view::npos)
                    end = output.size();
                std::string_view text = output.substr(at, end - at);
                if (text.find('"') != std::string_view::npos)
                    fail(row.size());
                // Nothing between two separators is a null, whereas a pair of quotes is an empty
                // text: 1,,"" gives the text 1, a null and an empty text.
                field.null = text.empty();
                field.text = std::string(text);
                at = end;
            }
            row.push_back(std::move(field));
            // A final line feed ends the last record without starting another. A blank line is a
            // record of one null field, which is a valid row in a table of one column and fails
            // the width check in others.
            if (at >= output.size() || output[at] == '\n') {
                ++at;
                break;
            }
            ++at;  // the comma
        }
        if (rowNumber == 0) {
            for (Field& field : row) {
                std::string name;
                char32_t lacking = 0;
                if (!windowsName(field.text, name, lacking))
                    throw nameFailure(source, table, name, lacking);
                // The header grows name by name, so its size is the index of the name being tested
                // and the failure shows it as a position.
                if (!isAcceptableName(name))
                    fail(header.size());
                header.push_back(name);
            }
        } else {
            if (row.size() != header.size())
                fail(std::min(row.size(), header.size()));
            // Unlike a name, a value may lose characters in this conversion without a failure, as
            // it does not have to stay distinct from others.
            for (Field& field : row)
                if (!field.null)
                    field.text = com::ansiFromUtf8(field.text.c_str(), int(field.text.size()));
            take(rowNumber, row);
        }
        ++rowNumber;
    }
    // No output at all is a failure, but a header without rows is a valid empty table.
    if (header.empty())
        throw tableFailure(source, table);
    return header;
}

AccessFileCopy::ScratchServer AccessFileCopy::installScratchServer(ScratchServer server)
{
    std::lock_guard<std::mutex> guard(copiesLock());
    // The previous function is answered so that the caller can put it back later. The change
    // affects connections opened from now on; an existing copy keeps its own for the discard.
    ScratchServer replaced = std::move(installedServer());
    installedServer() = std::move(server);
    return replaced;
}

bool AccessFileCopy::hasAccessDriver()
{
    const char* const drivers[] = {AccessDriver};
    try {
        odbc::SignOn::chooseDriver(drivers, 1);
        return true;
    } catch (com::Exception&) {
        return false;
    }
}

std::vector<std::string> AccessFileCopy::openCopies()
{
    std::lock_guard<std::mutex> guard(copiesLock());
    return std::vector<std::string>(liveCopies().begin(), liveCopies().end());
}

void AccessFileCopy::dropLeftOvers(com::Critical* critical)
{
    com::Retained<odbc::Database> server = openScratch(critical, com::String());
    odbc::Command* command = server->queryCommand();
    odbc::Char<64> name;
    command->bindChar(1, name);
    // An unescaped underscore in LIKE matches any character, so both are escaped. The pattern is
    // just a first choice; processOfCopy() checks each name again.
    command->execute(com::String("SHOW DATABASES LIKE 'vanto\\_import\\_%'"));
    // The names are collected first because the drops run on the same command, whose result must
    // be read to the end and reset before that.
    std::vector<std::string> found;
    while (command->fetch())
        found.push_back(name.toString().cString());
    command->reset();
    const pid_t self = platform::system::processId();
    // This must come after the list of databases. Names are registered before their database is
    // created, so a live copy in the list is also in this set; taken earlier, it could miss a copy
    // made in between, which would then be dropped while in use.
    const std::vector<std::string> open = openCopies();
    for (const std::string& one : found) {
        pid_t owner = processOfCopy(one);
        if (owner == 0)
            continue;
        bool ours = owner == self;
        // A name with this process's own id that is not open is left from a failed drop or from an
        // earlier process that had the same id. Copies of other processes go only once their
        // process has ended.
        if ((ours && std::find(open.begin(), open.end(), one) == open.end()) || (!ours && processHasEnded(owner)))
            dropDatabase(command, one);
    }
}

odbc::Database* AccessFileCopy::open(com::Critical* critical, const file::Path& file, const char* source,
                                     const std::vector<std::string>& tables, std::function<void()>& discard)
{
    // A failure below leaves the caller with an empty function, so it can test whether there is a
    // copy to discard.
    discard = nullptr;

    // Everything is read and checked before the server sees a row of it, or is started for it: a
    // file that cannot be read never starts the user's LocalDB server.
    const std::string path = fileArgument(file);
    std::vector<std::string> listed = readTableList(runTool({"mdb-tables", "-1", path}));
    std::vector<std::string> chosen;
    for (const std::string& table : listed)
        if (tables.empty() || std::find(tables.begin(), tables.end(), table) != tables.end())
            chosen.push_back(table);
    struct Table {
        // In Windows-1252, for SQL and messages; the tools and the readers of the schema get the
        // name as it was printed.
        std::string name;
        std::vector<Column> columns;
        std::vector<std::vector<std::string>> indexes;
        std::vector<std::string> header;
        std::vector<Row> rows;
    };
    std::vector<Table> read;
    for (const std::string& name : chosen) {
        Table table;
        char32_t lacking = 0;
        if (!windowsName(name, table.name, lacking))
            throw nameFailure(source, table.name, std::string(), lacking);
        if (!isAcceptableName(table.name))
            throw tableFailure(source, table.name);
        std::string schema;
        forTable(source, table.name, [&] {
            // One run gives both the columns and the indexes. The mysql form puts names in
            // backticks, which quotedName() expects.
            schema = runTool({"mdb-schema", "-T", name, "--indexes", "--no-relations", "--no-not-null", path, "mysql"});
        });
        table.columns = readSchema(source, name, schema);
        table.indexes = readIndexes(source, name, schema, table.columns);
        std::string exported;
        forTable(source, table.name, [&] {
            // Both date options give the year-first form that the DATETIME columns accept as text,
            // and "strip" leaves out the content of binary columns.
            exported = runTool(
                {"mdb-export", "-D", "%Y-%m-%d %H:%M:%S", "-T", "%Y-%m-%d %H:%M:%S", "-b", "strip", path, name});
        });
        table.header =
            readExport(source, table.name, exported, [&](int, const Row& row) { table.rows.push_back(row); });
        // The INSERT names the columns of the export and the table is made from the schema, so
        // each exported column must be in the schema. The reverse is not required: a column
        // missing from the export stays null.
        for (size_t i = 0; i < table.header.size(); ++i)
            if (std::none_of(table.columns.begin(), table.columns.end(),
                             [&](const Column& c) { return c.name == table.header[i]; })) {
                e::Failure failure = tableFailure(source, table.name);
                failure.add(" - Row: %d", 0);
                failure.add(" - Field: %s", table.header[i].c_str());
                throw failure;
            }
        read.push_back(std::move(table));
    }

    dropLeftOvers(critical);
    static int counter = 0;
    std::string name;
    {
        std::lock_guard<std::mutex> guard(copiesLock());
        // The counter is raised under the lock, so two threads cannot get the same name; process
        // 4711 makes vanto_import_4711_1, then vanto_import_4711_2.
        name = std::string(ScratchPrefix) + std::to_string(platform::system::processId()) + "_" +
            std::to_string(++counter);
        // Registered before the database exists, or a dropLeftOvers() in another thread could take
        // the new database for an abandoned one.
        liveCopies().insert(name);
    }
    // Captures the name by value because the discard function uses it after open() has returned.
    auto forget = [name] {
        std::lock_guard<std::mutex> guard(copiesLock());
        liveCopies().erase(name);
    };
    com::Retained<odbc::Database> server;
    // Tells the handler whether there is a database to drop. If CREATE DATABASE fails because the
    // name is taken, that other database is left alone.
    bool made = false;
    try {
        server = openScratch(critical, com::String());
        odbc::Command* maker = server->queryCommand();
        // The server's latin1 is in fact Windows-1252, the encoding that names and values were
        // converted to.
        maker->execute(com::String::formatted("CREATE DATABASE `%s` CHARACTER SET latin1", name.c_str()));
        made = true;
        com::Retained<odbc::Database> copy = openScratch(critical, com::String(name.c_str()));
        odbc::Command* command = copy->alterCommand();
        // One command for every statement that makes the copy: each command holds a connection of
        // the pool until the thread's scope ends, and a file has more tables than the pool has
        // connections.
        odbc::Command* definer = copy->queryCommand();
        // Jet's len(), which MariaDB lacks, for the statements that use it.
        definer->execute(
            com::String("CREATE FUNCTION len(s LONGTEXT) RETURNS INT DETERMINISTIC RETURN CHAR_LENGTH(s)"));
        for (Table& table : read) {
            com::String create = com::String::formatted("CREATE TABLE [%s] (", table.name.c_str());
            for (size_t i = 0; i < table.columns.size(); ++i)
                create.appendFormat("%s[%s] %s", i ? ", " : "", table.columns[i].name.c_str(),
                                    table.columns[i].type.c_str());
            create.appendText(")");
            // The server may refuse what the readers let through (names it takes for one): the
            // failure names the table, and the server's text the column.
            forTable(source, table.name, [&] { definer->execute(create); });
            loadRows(command, source, table.name, table.header, table.rows);
            addIndexes(definer, source, table.name, table.columns, table.indexes);
        }
        // Keeps the connection that belongs to no copy alive inside the discard function, which
        // drops the database through it.
        com::Retained<odbc::Database> kept = server;
        discard = [critical, name, kept, forget] {
            // The name is forgotten before the drop, so if the drop fails a later dropLeftOvers()
            // can still remove the database.
            forget();
            odbc::Command* dropper = kept->queryCommand();
            dropDatabase(dropper, name);
        };
        (void)critical;
        return com::autorelease(copy.take());
    } catch (...) {
        // A failure of the cleanup is swallowed so that the caller gets the original one from the
        // throw below. A database that could not be dropped is then no longer listed as live, and
        // a later dropLeftOvers() can take it.
        try {
            if (made)
                dropDatabase(server->queryCommand(), name);
        } catch (com::Exception&) {
        }
        forget();
        throw;
    }
}
