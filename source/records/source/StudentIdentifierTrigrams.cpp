/*
 * Maintains the trigram rows of student identifiers, either for one student after a save or for
 * the whole table by a single statement. The path for one student splits the identifier in the
 * program and binds every trigram as a parameter, while fillEvery leaves the splitting to the
 * database and returns just the text to run. Both must produce the same kind of row, so a change
 * to one needs the matching change in the other.
 */
#include "recordclasses/StudentIdentifierTrigrams.h"

#include <memory>
#include <vector>

#include "definition/schemaHandles.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcException.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/alter/StudentAlter.h"
#include "records/LikeIgnoringCase.h"
#include "records/Numbering.h"
#include "schema/ModelOfTableIdentifier.h"

namespace {

using fabrication::TrigramsOfStudentIdentifiers;

void runAndClose(odbc::Command& command, const com::String& sql)
{
    // A failed statement must not leave the command open, yet its own exception is the one the
    // caller has to see, hence the quiet reset before the rethrow.
    try {
        command.execute(sql);
        command.reset();
    } catch (...) {
        command.resetQuietly();
        throw;
    }
}

}  // namespace

bool StudentIdentifierTrigrams::kept(std::int32_t dbmsKind)
{
    // On any other database kind store returns before it touches the table.
    return dbmsKind == odbc::MySql || dbmsKind == odbc::PostgreSql;
}

void StudentIdentifierTrigrams::store(odbc::Transaction& transaction, std::int32_t student,
                                      const com::String& identifier, bool inserted)
{
    odbc::Command& command = *transaction.command();
    if (!kept(command.dbmsKind()))
        return;
    // Old rows go first, because the insert below adds the full new set and not a difference.
    if (!inserted)
        runAndClose(command,
                    com::String::formatted("delete from [%s] where [%s] = %d", TrigramsOfStudentIdentifiers.trigrams,
                                           TrigramsOfStudentIdentifiers.owner, int(student)));
    const std::vector<com::String> trigrams =
        identifier.isNull() ? std::vector<com::String>() : fabrication::trigramsOf(identifier);
    // Without this return a null identifier would leave an insert that ends at "values", which is
    // not valid SQL.
    if (trigrams.empty())
        return;
    // A new row's version is 1, as every record's.
    com::String sql = com::String::formatted("insert into [%s] ([_ordinal], [%s], [trigram]) values ",
                                             TrigramsOfStudentIdentifiers.trigrams, TrigramsOfStudentIdentifiers.owner);
    // The trigrams come from the identifier a person typed: bound, never written into the text.
    std::vector<std::unique_ptr<odbc::CharN>> bound;
    std::uint16_t parameter = 0;
    // The placeholders and the bound parameters must stay in the same order and number: each pass
    // adds one "?" and binds one buffer.
    for (const com::String& trigram : trigrams) {
        sql.appendFormat("%s(1, %d, ?)", bound.empty() ? "" : ", ", int(student));
        bound.push_back(std::make_unique<odbc::CharN>(trigram.length() + 1));
        bound.back()->setString(trigram);
        command.bindCharParameter(fabrication::nextNumber(parameter), fabrication::InputParameter, *bound.back());
    }
    runAndClose(command, sql);
    // The parameters refer to buffers owned by bound, so they are released before it goes out of
    // scope.
    command.resetParameters();
}

com::String StudentIdentifierTrigrams::fillEvery()
{
    // Each start of a run of three characters, as far as the column's length allows.
    const int length = schema::column::Student_identifier->length();
    com::String starts;
    // The last start is the column length less two for runs of three: a length of 10 ends at 8.
    for (int start = 1; start + fabrication::TrigramLength - 1 <= length; ++start)
        starts.appendFormat(start == 1 ? "select 1 as [start]" : " union all select %d", start);
    if (starts.isEmpty())
        return starts;
    // Starts count from 1, as substring does. For a six-character identifier the condition start +
    // 2 <= 6 admits the starts 1 to 4.
    return com::String::formatted(
        "insert into [%s] ([_ordinal], [%s], [trigram]) select distinct 1, [Student].[_identity], "
        "lower(substring([Student].[identifier], [_starts].[start], %d)) from [Student] inner join (%s) [_starts] on "
        "[_starts].[start] + %d <= char_length([Student].[identifier])",
        TrigramsOfStudentIdentifiers.trigrams, TrigramsOfStudentIdentifiers.owner, fabrication::TrigramLength,
        starts.cString(), fabrication::TrigramLength - 1);
}

// The trigrams follow the identifier the row now holds; a save that left it as read writes none.
void StudentAlter::afterSave(odbc::Transaction& transaction)
{
    // An inserted row goes on to store even if its identifier counts as unchanged, since it has no
    // trigrams yet.
    const bool inserted = identifier.takeJustInserted();
    if (!inserted && identifier.sameAsRead())
        return;
    StudentIdentifierTrigrams::store(transaction, identity(), identifier.isNull() ? com::String() : identifier.string(),
                                     inserted);
}
