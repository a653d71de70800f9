/*
 * Composes the fixed-width records of the HEPCAT files and puts a finished set into its folder
 * together. A File builds one line at a time between beginRecord() and endRecord(), each write
 * method adding exactly its width in columns, and writes it to a staged copy. Problems go to the
 * Submission that the files share: an error makes commit() refuse the whole set, a warning does
 * not. Until commit() moves the staged files in, the earlier files in the folder are left as they
 * are.
 */
#include "StudentLoans/HEPCAT.h"

#include <cstdarg>
#include <cstdio>

#include "Application/Application.h"
#include "Application/Policy.h"
#include "StudentLoansSchema.h"
#include "core/comException.h"
#include "io/comFileStream.h"
#include "io/comStream.h"
#include "io/filePath.h"
#include "platform/System.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/FixedPointValues.h"
#include "records/NamesValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SuburbValue.h"
#include "schema/Localize.h"
#include "schema/ModelOfTableField.h"
#include "values/comState.h"

const char* const HEPCAT::FolderName = "VET Student Loans";
// Used both to name a new staging folder and to find abandoned ones, so the two uses must keep the
// same prefix.
const char* const HEPCAT::StagingPrefix = ".VET Student Loans.";
const char* const HEPCAT::NoteName = "HEPCAT Files Unfinished.txt";

namespace {

// Plain ASCII ranges, so the locale has no say and accented letters are turned down.
bool isAsciiAlphanumeric(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The failure of a file operation of the submission, as the stream layer words its own.
[[noreturn]] void failHepcatFile(const char* what, const std::string& path, const platform::Error& error)
{
    e::Failure failure(what);
    failure.add(" - File: %s", path.c_str());
    failure.add(" - %s: %s", error.call(), error.message().c_str());
    throw failure;
}

// The field a problem names: the caller's name, else the value's in the schema.
std::string nameOf(const fabrication::Value& value, const char* given)
{
    if (given != nullptr)
        return given;
    // A value without a model gives an empty name, and Problem::text() then leaves out the
    // brackets.
    framework::ModelOfTableField* field = value.model();
    return field != nullptr ? framework::localize(field->title()).cString() : std::string();
}

}  // namespace

// ---- HEPCAT -------------------------------------------------------------------------------------

HEPCAT::HEPCAT() = default;

HEPCAT::~HEPCAT() = default;

// January to June is half 1 and July to December half 2: June 2024 gives 2024 and 1, July 2024
// gives 2024 and 2. The month is not checked for range.
void HEPCAT::periodOf(int year, int month, int& reportingYear, int& half)
{
    reportingYear = year;
    half = month < 7 ? 1 : 2;
}

// The code begins every file name, so a slash or a dot in it would change the path or the pattern
// isFileOf() looks for. An empty code passes, as there is no character to refuse.
void HEPCAT::checkProviderCode(const com::String& code)
{
    for (int i = 0; i < code.length(); ++i)
        if (!isAsciiAlphanumeric(code.cString()[i])) {
            e::Failure failure("VET Student Loan Provider Code can only contain letters and digits");
            failure.add(" - Code: %s", code.cString());
            throw failure;
        }
}

// Must agree with the name File::open() builds. With provider code "1234" and file code "AB",
// "1234AB2024.100001" matches: 6 characters of kind, then 11 for year, dot, half and "00001". Any
// year and any single digit for the half will do.
bool HEPCAT::isFileOf(const std::string& name, const std::string& providerCode, const char* fileCode)
{
    // code, file code, "yyyy", ".", "h", "00001"
    const std::string kind = providerCode + fileCode;
    // The exact length is checked first, so the fixed offsets into the rest below stay within the
    // name.
    if (name.size() != kind.size() + 11 || name.compare(0, kind.size(), kind) != 0)
        return false;
    const char* rest = name.c_str() + kind.size();
    for (int i = 0; i < 4; ++i)
        if (rest[i] < '0' || rest[i] > '9')
            return false;
    return rest[4] == '.' && rest[5] >= '0' && rest[5] <= '9' && std::string(rest + 6) == "00001";
}

// ---- HEPCAT::Problem ----------------------------------------------------------------------------

std::string HEPCAT::Problem::text() const
{
    // Gives, for instance, "AB column 12 (Surname), student 77, unit X1: message". The field and
    // the context are left out when empty.
    std::string out = std::string(file) + " column " + std::to_string(column);
    if (!field.empty())
        out += " (" + field + ")";
    out += ", student " + student;
    if (!context.empty())
        out += ", " + context;
    return out + ": " + message;
}

// ---- HEPCAT::Submission -------------------------------------------------------------------------

HEPCAT::Submission::Submission()
{
    // The code is taken from the policy once, so all files of this submission carry the same one
    // even if the policy changes meanwhile.
    _providerCode = Policy::snapshot()->get(Policy::vetFeeHelpNumber);
    checkProviderCode(_providerCode);
    file::Path path;
    Application::singleton()->documentsFolder(path, com::String(FolderName));
    _folder = path.native();
}

HEPCAT::Submission::Submission(const std::string& folder, const com::String& providerCode)
    : _folder(folder), _providerCode(providerCode)
{
    checkProviderCode(_providerCode);
}

HEPCAT::Submission::~Submission() = default;

// The staging folder is made on the first call and reused by later ones. Calling this with an
// empty name, as commit() does, just makes sure that the folder exists.
std::string HEPCAT::Submission::stagedPath(const std::string& name)
{
    if (_staged.path().empty()) {
        // The staging folders of runs that died before they cleaned up hold personal data: they
        // go, unless a live run holds the lock of its own, once what a person did in the folder
        // meanwhile is back in it; a folder another run holds is seen to at the move.
        if (platform::Result<platform::FolderLock> lock = platform::FolderLock::takeIfFree(_folder);
            lock && lock->holds())
            // One whose record is damaged stays whole beside the folder, with a note saying why.
            (void)platform::StagedFileSet::recoverAbandoned(_folder, StagingPrefix);
        // The lock taken above ends with its if statement, so files are staged without holding it;
        // commit() takes it again for the move.
        if (platform::Result<void> made = _staged.make(_folder, StagingPrefix); !made)
            failHepcatFile("Cannot make HEPCAT staging folder", _staged.failedPath(), made.error());
        _staged.setNote(NoteName,
                        "A HEPCAT submission was putting its files in this folder and stopped before they\r\n"
                        "were all in place. Do not send them: write the files again.\r\n");
    }
    return _staged.path() + "/" + name;
}

// Only notes the kind; nothing is removed until commit(). Noting a kind twice has no further
// effect, which keeps its files from being listed twice there.
void HEPCAT::Submission::replaceEarlier(const char* fileCode)
{
    if (!replacesEarlier(fileCode))
        _replaced.emplace_back(fileCode);
}

bool HEPCAT::Submission::replacesEarlier(const char* fileCode) const
{
    for (const std::string& each : _replaced)
        if (each == fileCode)
            return true;
    return false;
}

// Warnings count for nothing: two errors and three warnings give 2.
int HEPCAT::Submission::errorCount() const
{
    int errors = 0;
    for (const Problem& each : _problems)
        errors += each.isWarning ? 0 : 1;
    return errors;
}

// Everything that can fail without touching the earlier set comes first: the error check, the
// listing of earlier files and the sync. Only then is the folder locked and the move made.
void HEPCAT::Submission::commit()
{
    // Files the department would refuse are not moved in: the earlier set stays whole.
    if (const int errors = errorCount(); errors > 0) {
        e::Failure failure("HEPCAT files not written");
        failure.add(" - %d error%s:", errors, errors == 1 ? "" : "s");
        for (const Problem& each : _problems)
            if (!each.isWarning)
                failure.add(" - %s", each.text().c_str());
        throw failure;
    }
    // A submission that replaced kinds but wrote nothing still takes their earlier files away.
    stagedPath(std::string());
    // Gathers the files of each replaced kind for all years and halves, not just the periods
    // written this time. Files of other kinds or of another provider code are not listed.
    std::vector<std::string> earlier;
    if (!_replaced.empty()) {
        platform::Result<std::vector<std::string>> names = platform::folderNames(_folder);
        if (!names)
            failHepcatFile("Cannot read VET Student Loans folder", _folder, names.error());
        const std::string code = _providerCode.cString() != nullptr ? _providerCode.cString() : "";
        for (const std::string& name : *names)
            for (const std::string& kind : _replaced)
                if (isFileOf(name, code, kind.c_str()))
                    earlier.push_back(name);
    }
    // The staged contents are synced before any file is moved, so a failure to write them out is
    // met while the folder still holds its earlier set.
    if (platform::Result<void> synced = _staged.sync(); !synced)
        failHepcatFile("Cannot write HEPCAT file", _staged.failedPath(), synced.error());
    // Held in a local until the function returns, so it covers both the move and the clearing of
    // the staging set at the end.
    platform::Result<platform::FolderLock> lock = platform::FolderLock::take(_folder);
    if (!lock)
        failHepcatFile("Cannot lock VET Student Loans folder", _folder, lock.error());
    if (platform::Result<void> moved = _staged.moveIn(earlier); !moved)
        failHepcatFile("Cannot move HEPCAT file into the VET Student Loans folder", _staged.failedPath(),
                       moved.error());
    // The set stands: the earlier files and the note go now, under the lock.
    _staged = platform::StagedFileSet();
}

// ---- HEPCAT::File -------------------------------------------------------------------------------

HEPCAT::File::File(Submission& submission, const char* code) : _submission(submission), _code(code) {}

// A record begun but not ended is lost here, since only endRecord() passes the line to the writer.
HEPCAT::File::~File() { close(); }

// Calling this again for the same year and half does nothing, even with truncate set, so it can be
// called before each record. Another period closes the current file first.
void HEPCAT::File::open(int year, int half, bool truncate)
{
    if (isOpen() && (year != _year || half != _half))
        close();
    if (isOpen())
        return;
    // Provider code "1234", file code "AB", 2024 and half 1 give "1234AB2024.100001". A change
    // here needs the same change in isFileOf(), or commit() will not find the earlier files.
    const com::String name = com::String::formatted(
        "%s%s%d.%d00001", _submission.providerCode().cString() != nullptr ? _submission.providerCode().cString() : "",
        _code, year, half);
    const std::string finalPath = _submission.folder() + "/" + name.cString();
    const std::string staged = _submission.stagedPath(name.cString());
    // An earlier file of a kind that stays is written on, as appending to it would.
    const bool fromEarlier = !truncate && !_submission.replacesEarlier(_code) && !platform::pathExists(staged) &&
        platform::pathExists(finalPath);
    // fromEarlier has to be settled before this open, which creates the staged file. When a file
    // is closed and reopened in the same submission, the staged copy already exists and the
    // earlier records are not copied in a second time.
    com::Retained<com::FileStream> stream;
    try {
        stream = com::FileStream::open(
            file::Path::fromNative(staged), com::FileStream::Write, com::FileStream::ShareRead,
            truncate ? com::FileStream::CreateAlways : com::FileStream::OpenAlways, com::FileStream::Private);
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("%s", truncate ? "Create/Truncate file for write" : "Open file for write (append)");
        // Names the file's final path, not the temporary one in the staging folder that was being
        // opened.
        failure.add(" - File: %s", finalPath.c_str());
        throw;
    }
    // OpenAlways keeps what a staged file already holds, and writing from its start would
    // overwrite those records. In a new or truncated file the end is also the start.
    stream->seekFromEnd(0);
    if (fromEarlier) {
        com::Retained<com::FileStream> before = com::FileStream::openForRead(file::Path::fromNative(finalPath));
        char buffer[65536];
        // Copies the earlier file in blocks of up to 64 KB until a read brings nothing, so new
        // records follow the old ones.
        for (;;) {
            std::int32_t read = 0;
            before->read(buffer, sizeof buffer, read);
            if (read <= 0)
                break;
            std::int32_t written = 0;
            stream->write(buffer, read, written);
        }
        before->close();
    }
    // Set last, so a failure to open or copy does not leave this object holding a partly prepared
    // file.
    _stream = stream;
    _writer = com::WriteToStream::create(stream.get());
    _path = finalPath;
    _year = year;
    _half = half;
}

// The writer goes before the stream it writes to. The stream is moved to a local first, so the
// members are already reset should closing it throw. With nothing open this changes nothing.
void HEPCAT::File::close()
{
    _writer.clear();
    com::Retained<com::FileStream> stream = std::move(_stream);
    _year = 0;
    _half = 0;
    if (stream)
        stream->close();
}

// Marks the kind for replacement rather than touching the disk. Call it before open(), which
// otherwise copies the earlier file's records into the staged one.
void HEPCAT::File::deleteAll() { _submission.replaceEarlier(_code); }

// The student and context are kept for the problems reported while this record is built. Anything
// left of an unfinished record is dropped.
void HEPCAT::File::beginRecord(const com::String& student, const std::string& context)
{
    _line.clear();
    _student = student;
    _context = context;
}

// The line goes out whole, even when problems were reported in it; errors are held against the set
// at commit().
void HEPCAT::File::endRecord()
{
    if (!isOpen())
        throw e::Assertion("isOpen()", __FILE__, __LINE__);
    _line += "\r\n";
    _writer->write(_line.data(), std::int32_t(_line.size()));
    _line.clear();
}

// The column is taken from the line as it stands, so a problem must be reported before its field
// is added, or it would point past the field.
void HEPCAT::File::problem(bool isWarning, const std::string& field, const std::string& message)
{
    Problem made;
    made.isWarning = isWarning;
    made.file = _code;
    made.column = column();
    made.field = field;
    made.student = _student.cString() != nullptr ? _student.cString() : "";
    made.context = _context;
    made.message = message;
    _submission.add(std::move(made));
}

// An error, not a warning, so commit() will refuse the set. Nothing is added to the line here: the
// caller still writes the field, which keeps later columns in place.
void HEPCAT::File::tooLong(int width, const std::string& value, const std::string& field)
{
    problem(false, field,
            "HEPCAT field too long: \"" + value + "\" does not fit its " + std::to_string(width) + " columns");
}

// Starts from a field full of spaces, so short text is padded on the right and null gives blanks.
// Longer text is cut without a report; callers that care check the length first. In 6 columns
// "AB", a tab and "C" become "AB C" and two spaces.
void HEPCAT::File::writeText(int width, const char* text)
{
    std::string field(size_t(width), ' ');
    for (int i = 0; text != nullptr && i < width && text[i] != 0; ++i) {
        // A line feed, carriage return or tab would split or shift the record.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        field[size_t(i)] = c < 0x20 || c == 0x7F ? ' ' : char(c);
    }
    _line += field;
}

void HEPCAT::File::writeBlank(int width) { _line.append(size_t(width), ' '); }

// A 12-character key in 10 columns is reported as an error, and its first 10 characters are still
// written to hold the columns.
void HEPCAT::File::writeKey(int width, const com::String& text, const std::string& field)
{
    const std::string value = text.cString() != nullptr ? text.cString() : "";
    // A key cut would name another student, course or unit: the record is refused.
    if (int(value.size()) > width)
        tooLong(width, value, field);
    writeText(width, value.c_str());
}

// For a value the caller will not write at all: an error is reported at the field's first column,
// then blanks take its place.
void HEPCAT::File::refuse(int width, const std::string& field, const std::string& message)
{
    problem(false, field, message);
    writeBlank(width);
}

// Trailing spaces are not counted, so "Perth" with two spaces after it fits 5 columns without a
// warning. "Perth City" in 6 columns is a warning that quotes "Perth", the space at the cut being
// trimmed from the message.
void HEPCAT::File::writeCut(int width, const com::String& text, const std::string& field)
{
    const std::string value = text.cString() != nullptr ? text.cString() : "";
    size_t kept = value.size();
    while (kept > 0 && value[kept - 1] == ' ')
        --kept;
    if (int(kept) > width) {
        std::string written = value.substr(0, size_t(width));
        while (!written.empty() && written.back() == ' ')
            written.pop_back();
        problem(true, field, "The " + field + " \"" + value.substr(0, kept) + "\" is written as \"" + written + "\"");
    }
    writeText(width, value.c_str());
}

// Text that does not fit its width, or the 256-byte buffer with its closing zero, is an error,
// because a cut number or date would read as a different one. The problem carries no field name,
// only the column.
void HEPCAT::File::writeFormatted(int width, const char* format, ...)
{
    char text[256];
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    if (length < 0 || length >= int(sizeof text) || length > width)
        tooLong(width, length < 0 ? std::string() : std::string(text), std::string());
    writeText(width, text);
}

// A null value is left blank without a problem; whether a field is required is for the caller to
// decide.
void HEPCAT::File::writeString(int width, const fabrication::StringValue& value, const char* field)
{
    if (value.isNull())
        writeBlank(width);
    else
        writeCut(width, value.displayText(), nameOf(value, field));
}

// The code "@@" is turned into "99" in two-column fields only; at other widths it is written as it
// stands. Codes longer than the width are cut without a report.
void HEPCAT::File::writeClassification(int width, const fabrication::ClassificationValue& value)
{
    if (value.isNull())
        writeBlank(width);
    else if (width == 2 && value.code().equals(com::String("@@")))
        writeText(width, "99");
    else
        writeText(width, value.code());
}

// The width is asserted, so a wrong record layout in the caller stops the export instead of
// shifting the columns after it. The date, EFTSL, money and tax file number methods do the same.
void HEPCAT::File::writeCode6(int width, const fabrication::ClassificationValue& value)
{
    if (width != 6)
        throw e::Assertion("width==6", __FILE__, __LINE__);
    if (value.isNull())
        writeBlank(width);
    else
        writeText(width, value.code());
}

void HEPCAT::File::writeTitle(int width, const fabrication::ClassificationValue& value, const char* field)
{
    if (value.isNull())
        writeBlank(width);
    else
        writeCut(width, value.lookupTitle(), nameOf(value, field));
}

// Year, month and day with leading zeros: 7 March 2024 is written as "20240307".
void HEPCAT::File::writeDate(int width, const fabrication::DateValue& value)
{
    if (width != 8)
        throw e::Assertion("width==8", __FILE__, __LINE__);
    if (value.isNull())
        writeBlank(width);
    else
        writeFormatted(width, "%04d%02d%02d", value.storage().year(), value.storage().month(), value.storage().day());
}

// The stored whole number is written unscaled with leading zeros: 1250 becomes "0000001250".
void HEPCAT::File::writeEFTSL(int width, const fabrication::EFTSLValue& value)
{
    if (width != 10)
        throw e::Assertion("width==10", __FILE__, __LINE__);
    if (value.isNull())
        writeBlank(width);
    else
        writeFormatted(width, "%010d", int(value.storage().value()));
}

// The stored whole number fills 8 columns with zeros: 12345 becomes "00012345". Above 99,999,999
// there are nine digits, and writeFormatted() reports an error.
void HEPCAT::File::writeMoney(int width, const fabrication::MoneyValue& value)
{
    if (width != 8)
        throw e::Assertion("width==8", __FILE__, __LINE__);
    if (value.isNull())
        writeBlank(width);
    else
        writeFormatted(width, "%08d", int(value.storage().value()));
}

// Any choice other than male or female is written as "X"; only a null value leaves the column
// blank.
void HEPCAT::File::writeGender(const fabrication::ChoiceValue& value)
{
    if (value.isNull())
        writeBlank(1);
    else if (value.is(CHOICE(Gender, male)))
        writeText(1, "M");
    else if (value.is(CHOICE(Gender, female)))
        writeText(1, "F");
    else
        writeText(1, "X");
}

void HEPCAT::File::writeTaxFileNumber(int width, const fabrication::StringValue& value)
{
    if (width != 11)
        throw e::Assertion("width==11", __FILE__, __LINE__);
    if (value.isNull()) {
        writeBlank(width);
        return;
    }
    // Two zeros go before the digits, and spaces or other separators are dropped: "123 456 789"
    // becomes "00123456789", which fills the 11 columns.
    std::string digits = "00";
    const com::String text = value.displayText();
    for (int i = 0; i < text.length(); ++i)
        if (text.cString()[i] >= '0' && text.cString()[i] <= '9')
            digits += text.cString()[i];
    writeText(width, digits.c_str());
}

// A state is written only for an Australian address that has one; a state left on an address in
// another country gives blanks.
void HEPCAT::File::writeState(int width, const fabrication::AddressValue& address)
{
    const com::State state = address.state.get();
    if (state.value() != com::State::None && address.country.isAustralian())
        writeText(width, state.code());
    else
        writeBlank(width);
}

// A suburb too long for its field is cut with a warning, so it does not hold up the set.
void HEPCAT::File::writeSuburb(int width, const fabrication::SuburbValue& suburb, const char* field)
{
    if (suburb.isNull())
        writeBlank(width);
    else
        writeCut(width, suburb.displayText(), nameOf(suburb, field));
}
