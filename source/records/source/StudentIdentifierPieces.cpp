/*
 * Keeps a table of the short lower-case pieces of each student's identifier in step with the
 * student row, on the two database kinds that kept() accepts. After a save, afterSave hands the
 * current identifier to write, which replaces that student's rows. writeEvery runs nothing itself:
 * it returns one statement that derives the rows for all students inside the database.
 */
#include "recordclasses/StudentIdentifierPieces.h"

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

using fabrication::PiecesOfStudentIdentifiers;

void runAndClose(odbc::Command& command, const com::String& sql)
{
    // The command is reset on both paths, so the next statement can use it; the bare throw passes
    // on the original exception.
    try {
        command.execute(sql);
        command.reset();
    } catch (...) {
        command.resetQuietly();
        throw;
    }
}

}  // namespace

bool StudentIdentifierPieces::kept(std::int32_t dbmsKind)
{
    return dbmsKind == odbc::MySql || dbmsKind == odbc::PostgreSql;
}

void StudentIdentifierPieces::write(odbc::Transaction& transaction, std::int32_t student, const com::String& identifier,
                                    bool inserted)
{
    odbc::Command& command = *transaction.command();
    if (!kept(command.dbmsKind()))
        return;
    // A student just inserted has no earlier pieces to remove. For others the delete comes before
    // the empty check below, so an identifier that became null still loses its old rows.
    if (!inserted)
        runAndClose(command,
                    com::String::formatted("delete from [%s] where [%s] = %d", PiecesOfStudentIdentifiers.pieces,
                                           PiecesOfStudentIdentifiers.owner, int(student)));
    const std::vector<com::String> pieces =
        identifier.isNull() ? std::vector<com::String>() : fabrication::piecesOf(identifier);
    if (pieces.empty())
        return;
    com::String sql = com::String::formatted("insert into [%s] ([_ordinal], [%s], [piece]) values ",
                                             PiecesOfStudentIdentifiers.pieces, PiecesOfStudentIdentifiers.owner);
    // The pieces come from the identifier a person typed: bound, never written into the text.
    std::vector<std::unique_ptr<odbc::CharN>> bound;
    std::uint16_t parameter = 0;
    // One row of values per piece: two pieces for student 7 give "(0, 7, ?), (0, 7, ?)". The
    // separator depends on bound still being empty for the first piece, so the append must precede
    // the push_back.
    for (const com::String& piece : pieces) {
        sql.appendFormat("%s(0, %d, ?)", bound.empty() ? "" : ", ", int(student));
        // Held by pointer so that a buffer keeps its address when the vector grows; the bound
        // buffers must outlive the execute below.
        bound.push_back(std::make_unique<odbc::CharN>(piece.length() + 1));
        bound.back()->setString(piece);
        command.bindCharParameter(fabrication::nextNumber(parameter), fabrication::InputParameter, *bound.back());
    }
    runAndClose(command, sql);
    command.resetParameters();
}

com::String StudentIdentifierPieces::writeEvery()
{
    // Each start of a run of three characters, as far as the column's length allows.
    const int length = schema::column::Student_identifier->length();
    com::String starts;
    // With pieces of three characters, a column length of 5 gives the starts 1, 2 and 3; a length
    // below 3 gives none, and the result is an empty string.
    for (int start = 1; start + fabrication::PieceLength - 1 <= length; ++start)
        starts.appendFormat(start == 1 ? "select 1 as [start]" : " union all select %d", start);
    if (starts.isEmpty())
        return starts;
    // The join drops starts whose piece would run past the end: "AB12" yields "ab1" and "b12". A
    // null identifier yields no rows, and distinct keeps a repeated piece once, as "aaa" in
    // "AAAA".
    return com::String::formatted(
        "insert into [%s] ([_ordinal], [%s], [piece]) select distinct 0, [Student].[_identity], "
        "lower(substring([Student].[identifier], [_starts].[start], %d)) from [Student] inner join (%s) [_starts] on "
        "[_starts].[start] + %d <= char_length([Student].[identifier])",
        PiecesOfStudentIdentifiers.pieces, PiecesOfStudentIdentifiers.owner, fabrication::PieceLength, starts.cString(),
        fabrication::PieceLength - 1);
}

// The pieces follow the identifier the row now holds; a save that left it as read writes none.
void StudentAlter::afterSave(odbc::Transaction& transaction)
{
    const bool inserted = identifier.takeJustInserted();
    if (!inserted && identifier.sameAsRead())
        return;
    StudentIdentifierPieces::write(transaction, identity(), identifier.isNull() ? com::String() : identifier.string(),
                                   inserted);
}
