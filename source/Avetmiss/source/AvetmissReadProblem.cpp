/*
 * Puts the problems met while reading lines into words and limits how many are kept. The add
 * method keeps the first KeptPerFile problems of a file whole, then counts the later ones in one
 * closing problem for each reason, and text words such a closing problem differently. The counts
 * and positions refer to the one list, so they live and are cleared with it.
 */
#include "Avetmiss/AvetmissReadProblem.h"

#include "Avetmiss/AvetmissCollection.h"
#include "Avetmiss/NatField.h"

com::String avetmissVisibleBytes(const char* data, int length)
{
    com::String text;
    text.reserve(length);
    for (int i = 0; i < length; ++i) {
        // The cast keeps bytes from 0x80 up positive, so a NUL shows as \x00 and 0x81 as \x81.
        const unsigned char byte = static_cast<unsigned char>(data[i]);
        if (NatField::isReadableByte(byte))
            text.appendCharacter(char(byte));
        else
            text.appendFormat("\\x%02X", byte);
    }
    return text;
}

namespace {

// "Postcode (columns 58-61)" or "Surname (field 2)": the field and where it stood.
com::String placeOf(const AvetmissReadProblem& problem)
{
    // As unsigned, a negative file index is out of range too; the count is then 0 and the field is
    // named by its number.
    const int count = unsigned(problem.fileIndex) < unsigned(AvetmissCollection::FileCount)
        ? AvetmissCollection::fieldCount(problem.fileIndex)
        : 0;
    const com::String title = problem.field >= 0 && problem.field < count
        ? com::String(AvetmissCollection::field(problem.fileIndex, problem.field))
        : com::String::formatted("field #%d", problem.field);
    if (problem.tabSeparated)
        return com::String::formatted("%s (field %d)", title.text(), problem.column);
    // The last column is inclusive: column 58 with width 4 gives 58 + 4 - 1 = 61.
    return com::String::formatted("%s (columns %d-%d)", title.text(), problem.column,
                                  problem.column + problem.width - 1);
}

}  // namespace

com::String AvetmissReadProblem::text() const
{
    const com::String place = field == NoField ? com::String() : placeOf(*this);
    const char* separator = field == NoField ? "" : ", ";
    // Only a closing problem has a count above zero; its line is that of the first problem
    // counted.
    if (more > 0)
        return com::String::formatted("%s: and %d more problems like this, the first at line %d%s%s: %s", file.text(),
                                      more, line, separator, place.text(), reasonText.text());
    return com::String::formatted("%s line %d%s%s: %s", file.text(), line, separator, place.text(), reasonText.text());
}

bool AvetmissReadProblem::isWarning() const
{
    return reason == AvetmissReadReason::ShortLine || reason == AvetmissReadReason::LongLine ||
        reason == AvetmissReadReason::ReadAsUtf8 || reason == AvetmissReadReason::ReadAsWindows1252 ||
        reason == AvetmissReadReason::OutsideCharacterSet || reason == AvetmissReadReason::BelowZero;
}

bool AvetmissReadProblem::breaksTheSet() const { return reason == AvetmissReadReason::Line; }

void AvetmissReadProblems::clear()
{
    _list.clear();
    _keptPerFile.clear();
    // Must be emptied with the list, as it holds positions in it.
    _closing.clear();
}

void AvetmissReadProblems::add(AvetmissReadProblem problem)
{
    const std::string file(problem.file.text(), size_t(problem.file.length()));
    int& kept = _keptPerFile[file];
    if (kept < KeptPerFile) {
        ++kept;
        _list.push_back(std::move(problem));
        return;
    }
    // Past the first thousand of a file only a count is kept, in one closing problem a reason that
    // stands where the first problem not kept would have stood.
    const std::pair<std::string, int> key(file, int(problem.reason));
    // The key joins file and reason, so two reasons in one file get a closing problem each.
    auto closing = _closing.find(key);
    if (closing != _closing.end()) {
        ++_list[closing->second].more;
        return;
    }
    _closing.emplace(key, _list.size());
    // The closing problem counts itself, so a second one like it makes 2.
    problem.more = 1;
    _list.push_back(std::move(problem));
}

void AvetmissReadProblems::addLineProblem(const com::String& file, int fileIndex, int line,
                                          const com::String& reasonText, AvetmissReadReason reason)
{
    AvetmissReadProblem problem;
    problem.file = file;
    problem.fileIndex = fileIndex;
    problem.line = line;
    problem.reason = reason;
    problem.reasonText = reasonText;
    add(std::move(problem));
}
