// The HEPCAT file layer: the fixed-width record files through which a provider reports VET Student
// Loans, shared by the notice writer (HEPCAT_CAN: VDU, VEN, VLL) and the completion writer
// (HEPCAT_UC: VCU).
//
// A writer's files make one submission, written whole or not at all. HEPCAT::Submission stages
// the new files under hidden names beside the "VET Student Loans" folder and puts them in only at
// commit(), in one swap of the folders that also takes the earlier files of the kinds it replaces
// away (platform/Files.h): the folder holds the earlier submission or the new one, also after a
// kill; a writer destroyed without commit (an error, a stop of its thread) leaves the folder
// exactly as it was.
// Every file is created for its owner alone (0600): the VDU file holds tax file numbers, all of
// them names and dates of birth.
//
// File names are the provider code, the file code, the year, ".", the half and "00001"
// ("1234VEN2019.200001"). The provider code ("VET Student Loan Provider Code" of the policy) must
// hold only letters and digits; it may be empty.
//
// A record is built in memory and written whole at endRecord(), so a record a failure interrupts
// never reaches a file. What a field cannot hold is a problem of the submission, located at its
// file, start column and field, with the record's student and notice: a key, a code or a number
// longer than its field, or a code with no published form, is an error, and a submission with
// errors is refused whole at commit(), every error named ("HEPCAT files not written"); a name or
// an address cut to its field is a warning with the stored and the written text, and is written
// cut. Control characters in texts are written as blanks. A width check of the fixed-width
// writers that fails is a programming error of the caller (e::Assertion).
//
// One thread uses a writer and its files. Nothing here includes the toolkit.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/comObject.h"
#include "core/comString.h"
#include "platform/Files.h"

namespace com {
class FileStream;
class WriteToStream;
}  // namespace com

namespace fabrication {
class AddressValue;
class ChoiceValue;
class ClassificationValue;
class DateValue;
class EFTSLValue;
class MoneyValue;
class StringValue;
class SuburbValue;
}  // namespace fabrication

class HEPCAT : public com::DisableCopying {
public:
    class Submission;
    class File;
    struct Problem;

    // The folder's name under the documents folder, the prefix of its staging folders, and the
    // note the folder holds while a submission's files are moved in one by one (where the folder
    // cannot be swapped whole, platform/Files.h).
    static const char* const FolderName;
    static const char* const StagingPrefix;
    static const char* const NoteName;

    // The reporting period of a date: its year, and half 1 for January to June, else 2.
    static void periodOf(int year, int month, int& reportingYear, int& half);
    // Refuses a provider code with anything but letters and digits.
    static void checkProviderCode(const com::String& code);
    // Whether a name is one of this provider's files of the kind: the code, the file code, four
    // digits, ".", one digit, "00001", and nothing else.
    static bool isFileOf(const std::string& name, const std::string& providerCode, const char* fileCode);

    ~HEPCAT() override;

protected:
    HEPCAT();
};

// What one field of a record could not hold as it is stored.
struct HEPCAT::Problem {
    bool isWarning = false;
    const char* file = "";
    int column = 0;
    // The field's name; empty where the column alone names it.
    std::string field;
    std::string student;
    // The notice or unit the record reports.
    std::string context;
    std::string message;

    // "VLL column 11 (Course Code), student S0001, notice 01/07/2019: ..."
    std::string text() const;
};

// The new files of one submission in their staging folder, and the earlier files they replace.
class HEPCAT::Submission {
public:
    // The folder and the provider code of the installation (the application's documents folder
    // and the policy in use); the code is checked first.
    Submission();
    // A given folder and code, for the tests and the benchmark.
    Submission(const std::string& folder, const com::String& providerCode);
    ~Submission();

    const std::string& folder() const { return _folder; }
    const com::String& providerCode() const { return _providerCode; }
    // The staged path of a file name (the staging folder made at the first call).
    std::string stagedPath(const std::string& name);
    // The earlier files of the kind go when the submission is committed.
    void replaceEarlier(const char* fileCode);
    bool replacesEarlier(const char* fileCode) const;
    // Moves the staged files in and the earlier files of the replaced kinds out, as one step; a
    // failure leaves the folder as it was. The caller has closed its files. A submission that
    // holds an error is refused, every error a line of the failure, and nothing is moved.
    void commit();

    void add(Problem problem) { _problems.push_back(std::move(problem)); }
    const std::vector<Problem>& problems() const { return _problems; }
    int errorCount() const;

private:
    std::string _folder;
    com::String _providerCode;
    platform::StagedFileSet _staged;
    std::vector<std::string> _replaced;
    std::vector<Problem> _problems;
};

// One output file of one file kind: the file of the period last opened, and the record being
// built.
class HEPCAT::File {
public:
    File(Submission& submission, const char* code);
    virtual ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    const char* code() const { return _code; }
    // The final path of the file last opened (in the folder; it stands there after commit).
    const std::string& path() const { return _path; }
    bool isOpen() const { return _writer != nullptr; }
    int year() const { return _year; }
    int half() const { return _half; }

    // The file of the period open for writing, keeping or emptying what it holds; the same period
    // again writes on, whatever the flag. Keeping an earlier file of the folder (of a kind not
    // replaced) starts from its content.
    void openAppend(int year, int half) { open(year, half, false); }
    void openTruncate(int year, int half) { open(year, half, true); }
    void close();
    // Every earlier file of this kind and provider goes when the submission is committed.
    void deleteAll();

    // The student the record describes and the notice or unit it reports, which a problem of
    // the record names.
    void beginRecord(const com::String& student, const std::string& context = std::string());
    // Writes the record and CR LF.
    void endRecord();
    // The column (from 1) the next field starts at.
    int column() const { return int(_line.size()) + 1; }
    const std::string& line() const { return _line; }

    // The field writers: each appends exactly one field.
    // A constant, or a text the record's layout cuts: padded, or cut without a word.
    void writeText(int width, const char* text);
    void writeText(int width, const com::String& text) { writeText(width, text.cString()); }
    void writeBlank(int width);
    // Printf-style; a result longer than the width is an error.
    void writeFormatted(int width, const char* format, ...) __attribute__((format(printf, 3, 4)));
    // A key or a code, whole, padded to the width; a longer one is an error naming the field (the
    // column alone when it is empty).
    void writeKey(int width, const com::String& text, const std::string& field);
    void writeWhole(int width, const com::String& text) { writeKey(width, text, std::string()); }
    // A field the stored value has no published form for: an error with the message, blanks in
    // the record.
    void refuse(int width, const std::string& field, const std::string& message);
    // A name or an address part, cut to the width: a cut one is a warning naming the field (the
    // value's schema name when none is given) with the stored and the written text.
    void writeString(int width, const fabrication::StringValue& value, const char* field = nullptr);
    void writeClassification(int width, const fabrication::ClassificationValue& value);
    void writeCode6(int width, const fabrication::ClassificationValue& value);
    void writeTitle(int width, const fabrication::ClassificationValue& value, const char* field = nullptr);
    void writeDate(int width, const fabrication::DateValue& value);
    void writeEFTSL(int width, const fabrication::EFTSLValue& value);
    void writeMoney(int width, const fabrication::MoneyValue& value);
    void writeGender(const fabrication::ChoiceValue& value);
    void writeTaxFileNumber(int width, const fabrication::StringValue& value);
    void writeState(int width, const fabrication::AddressValue& address);
    void writeSuburb(int width, const fabrication::SuburbValue& suburb, const char* field = nullptr);

private:
    void open(int year, int half, bool truncate);
    void problem(bool isWarning, const std::string& field, const std::string& message);
    void tooLong(int width, const std::string& value, const std::string& field);
    // The text cut to the width, and a warning when the cut took more than trailing blanks.
    void writeCut(int width, const com::String& text, const std::string& field);

    Submission& _submission;
    std::string _path;
    int _half = 0;
    com::Retained<com::FileStream> _stream;
    const char* _code;
    com::Retained<com::WriteToStream> _writer;
    int _year = 0;
    std::string _line;
    com::String _student;
    std::string _context;
};
