// The export world's Queensland 8.0, Victorian 7.0 and 8.0 and NCVER 8.0 sets imported and
// exported again, on MariaDB and on PostgreSQL. One child a server builds the world and writes
// each set's NAT files; then a child a set, on an empty database of its own, imports that set,
// exports the body the import made and writes the files it gives. The parent compares the two
// exports file by file and field by field, and has the layout script read every set both times;
// what does not come back (the import's errors and warnings, the second export's error rows, each
// field that differs) is kept beside the test with its reason, the same on both servers. Copies
// of the NCVER set with faults of their own (codes twice in two cases, a line cut short, fields
// that cannot be read, values the export refuses) go the same way, each against the plain set.
// And each set's copy with every field of its layout broken in a record of its own, each way
// (FieldCasesSupport.h): what became of every field, warned, refused or kept with its reason, is
// kept beside the test too (round-trip-fields.txt), the same on both servers; so are the field sets
// of the layouts the four sets do not hold (South Australia's 6.1, Western Australia's, APL's and
// RAPT's 8.0), written by the world's export for them alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "AvetmissExport/AvetmissExportRAPTThread.h"
#include "AvetmissFixture.h"
#include "ChildTests.h"
#include "ExportWorldSupport.h"
#include "FieldCasesSupport.h"
#include "Import/ImportAvetmissThread.h"
#include "Import/ImportOptions.h"
#include "ImportThreadSupport.h"
#include "StandInEndSupport.h"
#include "StreamTestSupport.h"
#include "platform/ProcessStart.h"
#include "platform/System.h"
#include "recordclasses/ImportStandInRows.h"
#include "recordclasses/raw/RawAvetmissEnrolment.h"
#include "recordclasses/raw/RawAvetmissFunding.h"
#include "reference/comLocadex.h"

namespace importavetmissroundtrip {

namespace fs = std::filesystem;

const char* const OutFolder = "VANTO_ROUND_TRIP_OUT";

struct Case {
    const char* name;
    int system;
    int release;
    const char* releaseText;
    int state;  // the body the import makes; NCVER's (9) is the national export's
    // The states whose bodies the first national export includes, as the export world's.
    std::vector<int> included = {};
    // The state of the world's body the first export writes, where the world has none of `state`.
    int from = 0;
};
const Case Queensland = {"Qld-8.0", 3, 3, "8.0", 3};
const Case Victoria = {"Vic-7.0", 2, 2, "7.0", 2};
const Case Victoria8 = {"Vic-8.0", 2, 3, "8.0", 2};
const Case National = {"NCVER-8.0", 9, 3, "8.0", 9, {1, 3}};
const Case Cases[] = {Queensland, Victoria, Victoria8, National};
// The NCVER set imported from a copy that writes a module, a course and a delivery location code
// each also in lower case (twinnedSet), compared with the set as exported.
const Case NationalCodes = {"NCVER-8.0-codes", 9, 3, "8.0", 9, {1, 3}};
// The NCVER set imported from copies with one kind of fault of their own each (variantSet).
const Case NationalShort = {"NCVER-8.0-short", 9, 3, "8.0", 9, {1, 3}};
const Case NationalUnread = {"NCVER-8.0-unread", 9, 3, "8.0", 9, {1, 3}};
const Case NationalRefused = {"NCVER-8.0-refused", 9, 3, "8.0", 9, {1, 3}};
const Case NationalBlanks = {"NCVER-8.0-blanks", 9, 3, "8.0", 9, {1, 3}};
const Case NationalKeys = {"NCVER-8.0-keys", 9, 3, "8.0", 9, {1, 3}};
const Case NationalUtf16 = {"NCVER-8.0-utf16", 9, 3, "8.0", 9, {1, 3}};
// The sets whose layouts hold the fields of the other releases and systems the import reads,
// written by the world's export for their field sets alone: South Australia's 6.1 (the release's
// own fields, the plain systems' special program and the state's parchment), Western Australia's
// 8.0 (its organisation's own field).
const Case SouthAustralia61 = {"SA-6.1", 4, 1, "6.1", 4, {}, 1};
const Case WesternAustralia = {"WA-8.0", 5, 3, "8.0", 5};
// New South Wales' APL 8.0 (its activities' booking and course site), a claim system: each export
// writes what a draft of its enrolments holds (claimDraft).
const Case NewSouthWalesApl = {"APL-8.0", 10, 3, "8.0", 1};
// Western Australia's RAPT 8.0, whose two files give its clients and enrolments.
const Case Rapt = {"RAPT-8.0", 12, 3, "8.0", 5};
const Case FieldsOnly[] = {SouthAustralia61, WesternAustralia, NewSouthWalesApl, Rapt};

using RaptThread = exporttest::WithoutPage<AvetmissExportRAPTThread>;

std::string lowered(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
// The field of a release 8.0 line at its columns (from 0), and the line with it written anew.
std::string field(const std::string& line, size_t from, size_t width) { return line.substr(from, width); }
void setField(std::string& line, size_t from, size_t width, const std::string& text)
{
    line.replace(from, width, (text + std::string(width, ' ')).substr(0, width));
}

// What the import says of the twinned set's lines, in the order of its steps.
const char* const TwinLines =
    "Warning: Two lines of NAT00020.txt hold one code, as the national files compare codes (in capitals, without "
    "trailing blanks): the later is imported as the earlier, whose values are kept\n"
    " - File: NAT00020.txt\n"
    " - Lines: 1, 2\n"
    " - Field: Identifier (columns 11-20)\n"
    " - Codes: \"WORLD1\", \"world1\"\n"
    "\n"
    "Warning: Two lines of NAT00060.txt hold one code, as the national files compare codes (in capitals, without "
    "trailing blanks): the later is imported as the earlier, whose values are kept\n"
    " - File: NAT00060.txt\n"
    " - Lines: 1, 9\n"
    " - Field: Code (columns 1-12)\n"
    " - Codes: \"BSBOPS401\", \"bsbops401\"\n"
    "\n"
    "Warning: Two lines of NAT00030.txt hold one code, as the national files compare codes (in capitals, without "
    "trailing blanks): the later is imported as the earlier, whose values are kept\n"
    " - File: NAT00030.txt\n"
    " - Lines: 2, 5\n"
    " - Field: Code (columns 1-10)\n"
    " - Codes: \"BSB40121\", \"bsb40121\"\n"
    "\n";

// What the report of each faulty copy holds past the plain set's ("+") and lacks of it ("-").
// The short activity: its line's warning, its error at the field it lost, and it alone missing
// from the second export, which writes its files.
const char* const ShortAgainstPlain = "+ Warning: NAT00120.txt line 4: 157 characters where the layout has 158; the "
                                      "fields from Predominant Delivery Mode on are empty\n"
                                      "+ Unable to import Module Enrolment\n"
                                      "+ The predominant delivery mode is blank\n"
                                      "+  - Line: 4\n"
                                      "+  - Field: Predominant Delivery Mode (columns 158-158)\n"
                                      "+  - Student Identifier: W104\n"
                                      "+  - Student Name: Gross, Jurgen\n"
                                      "+  - Course Code: BSB40121\n"
                                      "+  - Course Name: CERTIFICATE IV IN BUSINESS\n"
                                      "+  - Module Code: BSBOPS405\n"
                                      "+  - Module Name: COORDINATE BUSINESS OPERATIONS\n"
                                      "+ \n"
                                      "+  - File: NAT00120.txt\n"
                                      "+ \n"
                                      "+ only before: W104 BSBOPS405 BSB40121 01032019\n";
// The fields that could not be read: each located, and each value put in their place (the nominal
// and the scheduled hours as 0, the letter as "?", the start as the enrolment's first) warned of
// where it was stored, at the import and again at the next export, which writes them; nothing else
// differs (the files whose records differed only in their order now differ in those fields, and the
// activity whose start was put in is written at that start).
const char* const UnreadAgainstPlain =
    "+ NAT00060.txt line 2, Nominal Hours (columns 120-123): not a number: \"ABCD\"\n"
    "+ Warning: NAT00080.txt line 2, Name (columns 11-70): character U+0141 has no Windows-1252 form, read as \"?\"\n"
    "+ Warning: NAT00085.txt line 2, Given Name (columns 15-54): character U+0141 has no Windows-1252 form, read as "
    "\"?\"\n"
    "+ NAT00120.txt line 8, Start Date (columns 53-60): not a date (ddmmyyyy): \"31022019\"\n"
    "+ NAT00120.txt line 12, Scheduled Hours (columns 154-157): not a number: \"ABCD\"\n"
    "+ Warning: Imported with a value in place of one its source does not give, which the AVETMISS export warns of "
    "while the field holds it\n"
    "+  - Field: Nominal Hours\n"
    "+  - Stored: 0, as the files give no nominal hours\n"
    "+  - Read: NAT00060.txt line 2, Nominal Hours (columns 120-123): not a number: \"ABCD\"\n"
    "+  - Identifier: BSBOPS402\n"
    "+  - Name: COORDINATE BUSINESS OPERATIONS\n"
    "+ Warning: Imported with a value in place of one its source does not give, which the AVETMISS export warns of "
    "while the field holds it\n"
    "+  - Field: Name\n"
    "+  - Stored: Gross, ?urgen, \"?\" for a character no reader could give\n"
    "+  - Read: NAT00080.txt line 2, Name (columns 11-70): character U+0141 has no Windows-1252 form, read as \"?\"\n"
    "+  - Identifier: W104\n"
    "+  - Name: Gross, ?urgen\n"
    "+ Warning: Imported with a value in place of one its source does not give, which the AVETMISS export warns of "
    "while the field holds it\n"
    "+  - Field: Given Name\n"
    "+  - Stored: ?urgen, \"?\" for a character no reader could give\n"
    "+  - Read: NAT00085.txt line 2, Given Name (columns 15-54): character U+0141 has no Windows-1252 form, read as "
    "\"?\"\n"
    "+  - Identifier: W104\n"
    "+  - Name: Gross, ?urgen\n"
    "+ \n"
    "+ \n"
    "+ Warning: Imported with a value in place of one its source does not give, which the AVETMISS export warns of "
    "while the field holds it\n"
    "+  - Field: Start Date\n"
    "+  - Stored: 01/03/2019, the first start date of its enrolment\n"
    "+  - Read: NAT00120.txt line 8, Start Date (columns 53-60): not a date (ddmmyyyy): \"31022019\"\n"
    "+  - Student Identifier: W106\n"
    "+  - Student Name: Smith, Ann\n"
    "+  - Course Code: BSB40121\n"
    "+  - Course Name: CERTIFICATE IV IN BUSINESS\n"
    "+  - Module Code: BSBOPS408\n"
    "+  - Module Name: COORDINATE BUSINESS OPERATIONS\n"
    "+ \n"
    "+ \n"
    "+ \n"
    "+ Warning: Imported with a value in place of one its source does not give, which the AVETMISS export warns of "
    "while the field holds it\n"
    "+  - Field: Scheduled Hours\n"
    "+  - Stored: 0, as its source gives no scheduled hours\n"
    "+  - Read: NAT00120.txt line 12, Scheduled Hours (columns 154-157): not a number: \"ABCD\"\n"
    "+  - Student Identifier: W110\n"
    "+  - Student Name: Gross, Kim\n"
    "+  - Course Code: BSB40122\n"
    "+  - Course Name: CERTIFICATE IV IN CAFE MANAGEMENT\n"
    "+  - Module Code: BSBOPS402\n"
    "+  - Module Name: COORDINATE BUSINESS OPERATIONS\n"
    "+ \n"
    "+ \n"
    "+ \n"
    "+ \n"
    "+ \n"
    "+ == export errors\n"
    "+ warning: NAT00060 Nominal Hours The Nominal Hours \"0000\" stands in for what an import could not take "
    "(NAT00060.txt line 2, Nominal Hours (columns 120-123): not a number: \"ABCD\"): check it before lodging\n"
    "+ warning: NAT00080 Name The Name \"Gross, ?urgen\" stands in for what an import could not take (NAT00080.txt "
    "line 2, Name (columns 11-70): character U+0141 has no Windows-1252 form, read as \"?\"): check it before lodging\n"
    "+ warning: NAT00085 Given Name The Given Name \"?urgen\" stands in for what an import could not take "
    "(NAT00085.txt line 2, Given Name (columns 15-54): character U+0141 has no Windows-1252 form, read as \"?\"): "
    "check it before lodging\n"
    "+ warning: NAT00120 Start Date The Start Date \"01032019\" stands in for what an import could not take "
    "(NAT00120.txt line 8, Start Date (columns 53-60): not a date (ddmmyyyy): \"31022019\"): check it before lodging\n"
    "+ warning: NAT00120 Scheduled Hours The Scheduled Hours \"0000\" stands in for what an import could not take "
    "(NAT00120.txt line 12, Scheduled Hours (columns 154-157): not a number: \"ABCD\"): check it before lodging\n"
    "+ Nominal Hours: BSBOPS402 | 26 > 0\n"
    "+ Name: W104 | Gross, Jurgen > Gross, ?urgen\n"
    "+ Given Name: W104 | Jurgen > ?urgen\n"
    "+ only after: W106 BSBOPS408 BSB40121 01032019\n"
    "+ only before: W106 BSBOPS408 BSB40121 02032019\n"
    "- same records in another order\n"
    "- same records in another order\n"
    "- Commencing Course: W106 BSBOPS408 BSB40121 02032019 | 4 > 3\n"
    "- same records in another order\n";
// What the export refuses: imported as the files have it, each a warning at its field; the export
// refuses those two and nothing else, and once they are mended writes the plain set's files.
const char* const RefusedAgainstPlain =
    "+ Warning: Imported with a code that is none of its list, which the AVETMISS export refuses\n"
    "+  - Identifier: BSBOPS403\n"
    "+  - Name: COORDINATE BUSINESS OPERATIONS\n"
    "+  - File: NAT00060.txt\n"
    "+  - Line: 3\n"
    "+  - Field: Field Of Education (columns 113-118)\n"
    "+  - Code: 'ABCDEF'\n"
    "+ Warning: Imported with a field blank that the AVETMISS export requires\n"
    "+  - Identifier: BSBOPS406\n"
    "+  - Name: \n"
    "+  - File: NAT00060.txt\n"
    "+  - Line: 5\n"
    "+  - Field: Name (columns 13-112)\n"
    "+ \n"
    "+ \n"
    "+ == export errors\n"
    "+ NAT00060 Field Of Education The Field of Education must be valid\n"
    "+ NAT00060 Name The Name must not be blank\n"
    "+ -- the rows warned of mended, exported again\n";

// Codes with a blank before them: each is the code from its first column, as the files write it,
// a lone one with its warning and a second line of an earlier code as that line's record; the next
// export writes the plain set's files.
const char* const BlanksAgainstPlain =
    "+ Warning: Imported without the blanks its code began with, as the national files write a code from its first "
    "column\n"
    "+  - Code as read: \" WORLD1\"\n"
    "+  - Code imported: \"WORLD1\"\n"
    "+  - File: NAT00020.txt\n"
    "+  - Line: 1\n"
    "+  - Field: Identifier (columns 11-20)\n"
    "+ Warning: Two lines of NAT00060.txt hold one code, as the national files compare codes (in capitals, without "
    "trailing blanks): the later is imported as the earlier, whose values are kept\n"
    "+  - File: NAT00060.txt\n"
    "+  - Lines: 1, 9\n"
    "+  - Field: Code (columns 1-12)\n"
    "+  - Codes: \"BSBOPS401\", \" BSBOPS401\"\n"
    "+ \n"
    "+ \n";
// Two clients whose keys differ only in a byte no reader can give: each line holding one is listed
// at its key, neither client nor any of their lines is imported (the next export lacks both), and
// the plain set's warnings of their enrolments go with them.
const char* const KeysAgainstPlain =
    "+ NAT00080.txt line 2, Identifier (columns 1-10): key holding byte 0x02, outside the character set: the record of "
    "this line is not imported\n"
    "+ NAT00080.txt line 12, Identifier (columns 1-10): key holding byte 0x01, outside the character set: the record "
    "of this line is not imported\n"
    "+ NAT00085.txt line 2, Student (columns 1-10): key holding byte 0x02, outside the character set: the record of "
    "this line is not imported\n"
    "+ NAT00085.txt line 12, Student (columns 1-10): key holding byte 0x01, outside the character set: the record of "
    "this line is not imported\n"
    "+ NAT00090.txt line 1, Student (columns 1-10): key holding byte 0x02, outside the character set: the record of "
    "this line is not imported\n"
    "+ NAT00090.txt line 2, Student (columns 1-10): key holding byte 0x02, outside the character set: the record of "
    "this line is not imported\n"
    "+ NAT00120.txt line 4, Student (columns 21-30): key holding byte 0x02, outside the character set: the record of "
    "this line is not imported\n"
    "+ NAT00120.txt line 5, Student (columns 21-30): key holding byte 0x02, outside the character set: the record of "
    "this line is not imported\n"
    "+ \n"
    "+ NAT00120.txt line 6, Student (columns 21-30): key holding byte 0x02, outside the character set: the record of "
    "this line is not imported\n"
    "+ \n"
    "+ NAT00120.txt line 29, Student (columns 21-30): key holding byte 0x01, outside the character set: the record of "
    "this line is not imported\n"
    "+ \n"
    "+ NAT00120.txt line 48, Student (columns 21-30): key holding byte 0x02, outside the character set: the record of "
    "this line is not imported\n"
    "+ \n"
    "+ NAT00120.txt line 66, Student (columns 21-30): key holding byte 0x01, outside the character set: the record of "
    "this line is not imported\n"
    "+ \n"
    "+ NAT00120.txt line 67, Student (columns 21-30): key holding byte 0x01, outside the character set: the record of "
    "this line is not imported\n"
    "+ \n"
    "+ \n"
    "+ \n"
    "+ \n"
    "+ \n"
    "+ \n"
    "+ \n"
    "+ only before: W103\n"
    "+ only before: W104\n"
    "+ only before: W103\n"
    "+ only before: W104\n"
    "+ == NAT00090.txt\n"
    "+ only before: W104 11\n"
    "+ only before: W104 12\n"
    "+ only before: W103 BSBOPS406 BSB40121 01032019\n"
    "+ only before: W103 BSBOPS407 BSB40121 02032019\n"
    "+ only before: W103 BSBOPS408 BSB40121 01032019\n"
    "+ only before: W104 BSBOPS403 BSB40120 01032019\n"
    "+ only before: W104 BSBOPS405 BSB40121 01032019\n"
    "+ only before: W104 BSBOPS406 BSB40121 02032019\n"
    "+ only before: W104 BSBOPS407 BSB40121 03032019\n"
    "-  - Student: W103 O'Brien, Sean\n"
    "-  - Course: BSB40121 CERTIFICATE IV IN BUSINESS\n"
    "-  - Module: BSBOPS407 COORDINATE BUSINESS OPERATIONS\n"
    "-  - Line: 67\n"
    "-  - Tuition Fees: 1529, 1227\n"
    "- Warning: Imported as one enrolment, keeping its last activity's: its activities state more than one study "
    "reason, client tuition fee, as two enrolments of the client in the program would, which the files do not tell "
    "apart\n"
    "-  - Study Reasons: 01, 04\n"
    "-  - File: NAT00120.txt\n"
    "- same records in another order\n"
    "- Commencing Course: W103 BSBOPS406 BSB40121 01032019 | 4 > 3\n"
    "- Commencing Course: W103 BSBOPS407 BSB40121 02032019 | 4 > 3\n"
    "- Commencing Course: W103 BSBOPS408 BSB40121 01032019 | 4 > 3\n"
    "- Study Reason: W103 BSBOPS408 BSB40121 01032019 | 01 > 04\n"
    "- Tuition Fee: W103 BSBOPS408 BSB40121 01032019 | 1529 > 1227\n"
    "- same records in another order\n";
// A postal file in UTF-16: said so once, and none of the set imported.
const char* const Utf16Problem =
    "NAT00085.txt line 1: the file is in UTF-16 (little-endian), where AVETMISS files are one byte a character: "
    "save it as ANSI (Windows-1252) or UTF-8; no line of it, nor of the files read after it, is read";

// The plain NCVER 8.0 set with the codes BSBOPS401, BSB40121 and WORLD1 each also written in lower
// case: a line of its own in NAT00060, NAT00030 and NAT00020, with a name and hours of its own that
// the import must not take; two activities of client W101 in BSB40121 and that client's completion
// of it name the lower-case program and location, and two activities (one of them in no program)
// the lower-case subject. Imported, it must make what the plain set makes.
void twinnedSet(const fs::path& plain, const fs::path& twinned)
{
    fs::create_directories(twinned);
    for (const fs::directory_entry& file : fs::directory_iterator(plain))
        fs::copy_file(file.path(), twinned / file.path().filename(), fs::copy_options::overwrite_existing);
    // A copy of the line of the code, its code in lower case, with a name (and hours) of its own.
    auto twin = [&](const char* file, size_t key, size_t keyWidth, const std::string& code, size_t name, size_t hours) {
        std::vector<std::string> lines = fieldcases::natLinesOf(twinned / file);
        for (const std::string& line : lines)
            if (field(line, key, keyWidth) == (code + std::string(keyWidth, ' ')).substr(0, keyWidth)) {
                std::string copy = line;
                setField(copy, key, keyWidth, lowered(code));
                setField(copy, name, 100, "LOWER CASE TWIN");
                if (hours > 0)
                    setField(copy, hours, 4, "0099");
                lines.push_back(copy);
                break;
            }
        fieldcases::writeNatLinesOf(twinned / file, lines);
    };
    twin("NAT00060.txt", 0, 12, "BSBOPS401", 12, 119);
    twin("NAT00030.txt", 0, 10, "BSB40121", 10, 110);
    twin("NAT00020.txt", 10, 10, "WORLD1", 20, 0);
    std::vector<std::string> activities = fieldcases::natLinesOf(twinned / "NAT00120.txt");
    for (std::string& line : activities) {
        const std::string client = field(line, 20, 10), subject = field(line, 30, 12), program = field(line, 42, 10);
        if (client == "W101      " && program == "BSB40121  ") {
            setField(line, 42, 10, "bsb40121");
            setField(line, 10, 10, "world1");
        }
        if ((client == "W100      " || client == "W112      ") && subject == "BSBOPS401   ")
            setField(line, 30, 12, "bsbops401");
    }
    fieldcases::writeNatLinesOf(twinned / "NAT00120.txt", activities);
    std::vector<std::string> completions = fieldcases::natLinesOf(twinned / "NAT00130.txt");
    for (std::string& line : completions)
        if (field(line, 20, 10) == "W101      " && field(line, 10, 10) == "BSB40121  ")
            setField(line, 10, 10, "bsb40121");
    fieldcases::writeNatLinesOf(twinned / "NAT00130.txt", completions);
}

// A copy of the plain NCVER 8.0 set with the fault of the case.
// - short: the activity of client W104 in subject BSBOPS405 one character short, which loses its
//   predominant delivery mode (its last field);
// - unread: client W104's given name with U+0141 (its UTF-8 bytes), a letter Windows-1252 lacks, in
//   NAT00080 and NAT00085, subject BSBOPS402's nominal hours "ABCD", and two activities' start date
//   "31022019" and scheduled hours "ABCD";
// - refused: subject BSBOPS403's field of education "ABCDEF", none of its list, and subject
//   BSBOPS406's name all blanks, each of which the export refuses;
// - blanks: codes with a blank before them: the only line of delivery location WORLD1 and every
//   activity there write " WORLD1", and a second line of subject BSBOPS401, with a name and hours
//   of its own, writes " BSBOPS401", which client W100's activities in it name;
// - keys: clients W103 and W104 written "W10\x01" and "W10\x02" in every file, two keys that differ
//   only in a byte no reader can give;
// - utf16: the postal file NAT00085 saved as UTF-16, its byte order mark first.
void variantSet(const Case& each, const fs::path& plain, const fs::path& changed)
{
    fs::create_directories(changed);
    for (const fs::directory_entry& file : fs::directory_iterator(plain))
        fs::copy_file(file.path(), changed / file.path().filename(), fs::copy_options::overwrite_existing);
    // Each line of the file whose field at the columns is the text given, edited.
    const auto edit = [&](const char* file, size_t from, size_t width, const std::string& key,
                          const std::function<void(std::string&)>& change) {
        std::vector<std::string> lines = fieldcases::natLinesOf(changed / file);
        for (std::string& line : lines)
            if (field(line, from, width) == (key + std::string(width, ' ')).substr(0, width))
                change(line);
        fieldcases::writeNatLinesOf(changed / file, lines);
    };
    const auto set = [](size_t from, size_t width, const std::string& text) {
        return [=](std::string& line) { line.replace(from, width, text); };
    };
    if (std::string(each.name) == NationalShort.name) {
        edit("NAT00120.txt", 20, 22, "W104      BSBOPS405", [](std::string& line) { line.pop_back(); });
    } else if (std::string(each.name) == NationalUnread.name) {
        edit("NAT00080.txt", 0, 10, "W104", set(17, 1, "\xC5\x81"));
        edit("NAT00085.txt", 0, 10, "W104", set(14, 1, "\xC5\x81"));
        edit("NAT00060.txt", 0, 12, "BSBOPS402", set(119, 4, "ABCD"));
        edit("NAT00120.txt", 20, 32, "W106      BSBOPS408   BSB40121", set(52, 8, "31022019"));
        edit("NAT00120.txt", 20, 32, "W110      BSBOPS402   BSB40122", set(153, 4, "ABCD"));
    } else if (std::string(each.name) == NationalRefused.name) {
        edit("NAT00060.txt", 0, 12, "BSBOPS403", set(112, 6, "ABCDEF"));
        edit("NAT00060.txt", 0, 12, "BSBOPS406", set(12, 100, std::string(100, ' ')));
    } else if (std::string(each.name) == NationalBlanks.name) {
        edit("NAT00020.txt", 10, 10, "WORLD1", set(10, 10, " WORLD1   "));
        edit("NAT00120.txt", 10, 10, "WORLD1", set(10, 10, " WORLD1   "));
        std::vector<std::string> subjects = fieldcases::natLinesOf(changed / "NAT00060.txt");
        for (const std::string& line : subjects)
            if (field(line, 0, 12) == "BSBOPS401   ") {
                std::string copy = line;
                setField(copy, 0, 12, " BSBOPS401");
                setField(copy, 12, 100, "LEADING BLANK TWIN");
                setField(copy, 119, 4, "0099");
                subjects.push_back(copy);
                break;
            }
        fieldcases::writeNatLinesOf(changed / "NAT00060.txt", subjects);
        edit("NAT00120.txt", 20, 22, "W100      BSBOPS401", set(30, 12, " BSBOPS401  "));
    } else if (std::string(each.name) == NationalKeys.name) {
        for (const auto& [file, at] :
             {std::pair{"NAT00080.txt", 0}, std::pair{"NAT00085.txt", 0}, std::pair{"NAT00090.txt", 0},
              std::pair{"NAT00100.txt", 0}, std::pair{"NAT00120.txt", 20}, std::pair{"NAT00130.txt", 20}})
            for (const auto& [client, written] : {std::pair{"W103", "W10\x01"}, std::pair{"W104", "W10\x02"}})
                edit(file, size_t(at), 10, client,
                     [at = size_t(at), key = std::string(written)](std::string& line) { setField(line, at, 10, key); });
    } else if (std::string(each.name) == NationalUtf16.name) {
        std::ifstream in(changed / "NAT00085.txt", std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string wide = "\xFF\xFE";
        for (char c : bytes)
            wide += std::string(1, c) + '\0';
        std::ofstream(changed / "NAT00085.txt", std::ios::binary) << wide;
    }
}
// What the export of a refused case is given, as a user who read the import's warnings would mend
// the rows it named: their values as the plain set has them.
const char* const RefusedMended =
    "update [Module] set [fieldOfEducation] = '080301' where [identifier] = 'BSBOPS403'; "
    "update [Module] set [name] = 'COORDINATE BUSINESS OPERATIONS' where [identifier] = 'BSBOPS406'";

class ImportAvetmissRoundTripChild : public nationaltest::ExportWorldServer {
protected:
    // The export of the case for the body given, to its end: the files' folder (empty after a run
    // that ended in a failure, a test failure), the text of each error row into `rows`.
    std::string exportCase(const Case& each, int body, std::string& rows, bool checkFees = true)
    {
        AvetmissExportDetail* made = each.state == 9 ? AvetmissExportDetail::createNational(2019)
                                                     : AvetmissExportDetail::createForYearAndReportTo(2019, body);
        made->invoiceError = checkFees;
        made->studentContributionFeeError = checkFees;
        made->tuitionFeeRateError = checkFees;
        made->system.setIdentity(each.system);
        made->release.setIdentity(each.release);
        made->kadastraError = false;
        made->asOf = 2;
        if (each.system == 10)
            made->setAvetmiss(claimDraft(each, body, checkFees));  // the world's export checks its fees
        // The second export's only body is the import's.
        const ReportToTable& bodies = application->reportToBodies();
        for (int at = 0; at < bodies.count() && at < int(std::size(made->include)); ++at) {
            const int state = bodies.stateByIndex(at).value();
            if (!checkFees || each.included.empty() ||
                std::find(each.included.begin(), each.included.end(), state) != each.included.end())
                made->include[size_t(at)] = CHOICE(AvetmissSetupInclude, everything);
        }
        std::string trace;
        if (each.system == 12) {
            com::Retained<RaptThread> thread;
            thread.adopt(new RaptThread());
            thread->setDetail(made);
            trace = runWorker(thread.get());
            exported_ = thread.get();
        } else {
            trace = runOwn(made);
            exported_ = national_.get();
        }
        EXPECT_EQ(trace, "");
        // Its errors, and its warnings of values an import put in place of ones its files did not
        // give (the files of the world's own export hold none).
        for (const AvetmissHeldError& held : exported_->held())
            if (!held.isWarning || std::string(held.message.text()).find(" stands in for ") != std::string::npos)
                rows += std::string(held.isWarning ? "warning: " : "") + held.natFile.text() + " " +
                    held.natField.text() + " " + held.message.text() + "\n";
        return trace.empty() ? folder() : std::string();
    }
    // A claim system exports what its draft holds: a draft of the body's year of every funding type
    // of the body, claiming the body's first enrolment of each client in each program (a second
    // would end in the year too, which one line of the program completed file holds), in the world
    // none of the program it gives no code (the last made), which no program completed line names.
    int claimDraft(const Case& each, int body, bool world)
    {
        const int history = draftOf(body, each.system, each.release);
        const auto identities = [&](const std::string& sql) {
            com::AutoreleaseScope scope;
            odbc::Command* command = Application::singleton()->database()->queryCommand();
            command->execute(sql.c_str());
            std::vector<int> found;
            odbc::Integer identity;
            while (command->fetch()) {
                command->getInteger(1, identity);
                found.push_back(identity.value());
            }
            command->reset();
            return found;
        };
        const std::string of = std::to_string(body);
        for (int type : identities("select [_identity] from [FundingType] where [reportTo] = " + of)) {
            RawAvetmissFunding funding;
            funding.avetmiss.setIdentity(history);
            funding.type.setIdentity(type);
            save(funding);
        }
        for (int enrolment :
             identities("select min(e.[_identity]) from [Enrolment] e join [Course] c on c.[_identity] = e.[course] "
                        "where e.[reportTo] = " +
                        of + (world ? " and c.[_identity] < (select max([_identity]) from [Course])" : "") +
                        " group by e.[student], e.[course]")) {
            RawAvetmissEnrolment claimed;
            claimed.avetmiss.setIdentity(history);
            claimed.enrolment.setIdentity(enrolment);
            save(claimed);
        }
        return history;
    }
    // The thread of the last export run (the national one's, or RAPT's), let go before the
    // database.
    com::Retained<AvetmissExportBaseThread> exported_;
    void TearDown() override
    {
        exported_.clear();
        nationaltest::ExportWorldServer::TearDown();
    }
    fs::path caseFolder(const Case& each) const
    {
        return fs::path(*platform::system::environmentValue(OutFolder)) / testsupport::serverName(GetParam()) /
            each.name;
    }
    // Copies the NAT files of the export's folder into the case's folder of this server.
    void keep(const std::string& written, const Case& each, const char* pass)
    {
        const fs::path mine = caseFolder(each) / pass;
        fs::create_directories(mine);
        for (const fs::directory_entry& file : fs::directory_iterator(written))
            if (file.path().extension() == ".txt")
                fs::copy_file(file.path(), mine / file.path().filename(), fs::copy_options::overwrite_existing);
    }
    // Imports the set of the folder into this database, emptied of what the export fixture gives
    // every case; the lines of each error the import listed.
    std::vector<std::vector<std::string>> importSet(const Case& each, const fs::path& folder)
    {
        // The world's addresses are all in Perth or overseas.
        streamtest::TemporaryFolder listingFolder;
        const std::string csv = listingFolder.native() + "postcodes.csv";
        std::ofstream(csv) << "Pcode,Locality,State,Comment,Category\n6000,PERTH,WA,,Delivery Area\n";
        com::Retained<com::Locadex::Store> listing;
        listing = com::Locadex::Memory::fromCsv(csv.c_str(), nullptr);
        // The rows the export fixture gives every case, whose students name persons that do not
        // exist, are none of the import's.
        other(std::string(isMariaDB() ? "set foreign_key_checks = 0;" : "set session_replication_role = replica;") +
              "delete from [ModuleEnrolment]; delete from [Enrolment]; delete from [Student]; delete from [Module]; "
              "delete from [Course]; delete from [DeliveryLocation];");
        // An empty database has the brand its set-up gives, which the enrolments take.
        const std::string made = single("select [_identity] from [Brand] where [name] = 'World'");
        const int brand = made.empty() ? insert(schema::table::Brand, {{"name", "'World'"}}) : std::stoi(made);
        application->brands().clear();
        application->brands().add(brand, com::String("World"), false);
        com::Retained<adt::List<e::Trace>> errors;
        errors.adopt(new adt::List<e::Trace>());
        {
            com::Retained<ImportAvetmissThread> thread;
            thread.adopt(new ImportAvetmissThread(nullptr, file::Path((folder.string() + "/").c_str())));
            ImportOptions* options = ImportOptions::createForRelease(avetmiss::AvetmissRelease(each.release));
            options->avetmissSystem = avetmiss::AvetmissSystem(each.system);
            thread->setOptions(options);
            thread->setErrors(errors);
            thread->setListing(listing);
            thread->run(nullptr);
        }
        return importtest::errorLines(errors);
    }
    // Imports the first export of the case (or the set of the folder named) into this (empty)
    // database, then exports what the import made; skipped unless the parent test runs it.
    // When the second export refuses (it holds error rows and writes no files) and `mend` is
    // given, it runs and the export runs again; the rows of both are kept, those of the second
    // after a line that says so.
    void importAndExportAgain(const Case& each, const char* from = "first", const char* mend = nullptr)
    {
        if (!platform::system::environmentValue(OutFolder))
            GTEST_SKIP() << "run by ImportAvetmissRoundTrip.ExportedImportedAndExportedAgainTheFilesAreEqual";
        const std::vector<std::vector<std::string>> imported = importSet(each, caseFolder(each) / from);
        // Each error's lines up to the server's own words for a refused statement.
        std::string recorded;
        for (const std::vector<std::string>& lines : imported) {
            for (const std::string& line : lines) {
                recorded += line + "\n";
                if (line == "Cannot save record because it would create a duplicate")
                    break;
            }
            recorded += "\n";
        }
        std::ofstream(caseFolder(each) / "import-errors.txt", std::ios::binary) << recorded;
        // The import leaves the organisation's ABN as it is, which Victoria's activities report:
        // given here, as the organisation's page would.
        other("update [TrainingOrganisation] set [abn] = '51 824 753 556'");
        const std::string body =
            single("select max([_identity]) from [ReportTo] where [state] = " + std::to_string(each.state));
        // A set imported in nothing leaves no body to export: its report says that no files came.
        if (body.empty())
            return;
        application->reportToBodies().clear();
        application->reportToBodies().add(std::stoi(body), each.state);
        std::string rows;
        // The fees are the events the import does not make: their checks would refuse each.
        std::string written = exportCase(each, std::stoi(body), rows, false);
        if (!rows.empty() && mend) {
            other(mend);
            rows += "-- the rows warned of mended, exported again\n";
            written = exportCase(each, std::stoi(body), rows, false);
        }
        std::ofstream(caseFolder(each) / "export-errors.txt", std::ios::binary) << rows;
        if (!written.empty())
            keep(written, each, "again");
    }
    // The case's copy of the plain NCVER set, made from it, against the plain set's export as its
    // first.
    void importCopy(const Case& each, const std::function<void(const fs::path&, const fs::path&)>& make,
                    const char* mend = nullptr)
    {
        if (!platform::system::environmentValue(OutFolder))
            GTEST_SKIP() << "run by ImportAvetmissRoundTrip.ExportedImportedAndExportedAgainTheFilesAreEqual";
        const fs::path plain = caseFolder(National) / "first";
        ASSERT_TRUE(fs::exists(plain));
        fs::create_directories(caseFolder(each) / "first");
        for (const fs::directory_entry& file : fs::directory_iterator(plain))
            fs::copy_file(file.path(), caseFolder(each) / "first" / file.path().filename(),
                          fs::copy_options::overwrite_existing);
        make(plain, caseFolder(each) / "changed");
        importAndExportAgain(each, "changed", mend);
    }
    void importFields(size_t index);
    std::vector<std::string> standInsEnded(const Case& each, int body);
    void importFaulty(const Case& each, const char* mend = nullptr)
    {
        importCopy(
            each, [&](const fs::path& plain, const fs::path& changed) { variantSet(each, plain, changed); }, mend);
    }
};

TEST_P(ImportAvetmissRoundTripChild, ExportsTheWorld)
{
    if (!platform::system::environmentValue(OutFolder))
        GTEST_SKIP() << "run by ImportAvetmissRoundTrip.ExportedImportedAndExportedAgainTheFilesAreEqual";
    buildWorld();
    std::vector<Case> all(std::begin(Cases), std::end(Cases));
    all.insert(all.end(), std::begin(FieldsOnly), std::end(FieldsOnly));
    for (const Case& each : all) {
        SCOPED_TRACE(each.name);
        int reported = 0;
        for (const Body& body : world_.bodies)
            if (body.state == (each.from ? each.from : each.state))
                reported = body.reportTo;
        std::string rows;
        const std::string written = exportCase(each, reported, rows);
        EXPECT_TRUE(rows.empty()) << rows;
        if (!written.empty() && rows.empty())
            keep(written, each, "first");
    }
}

TEST_P(ImportAvetmissRoundTripChild, ImportsQueensland) { importAndExportAgain(Queensland); }

TEST_P(ImportAvetmissRoundTripChild, ImportsVictoria) { importAndExportAgain(Victoria); }

TEST_P(ImportAvetmissRoundTripChild, ImportsVictoria8) { importAndExportAgain(Victoria8); }

TEST_P(ImportAvetmissRoundTripChild, ImportsNcver) { importAndExportAgain(National); }

TEST_P(ImportAvetmissRoundTripChild, ImportsNcverCodes) { importCopy(NationalCodes, twinnedSet); }

TEST_P(ImportAvetmissRoundTripChild, ImportsNcverShort) { importFaulty(NationalShort); }

TEST_P(ImportAvetmissRoundTripChild, ImportsNcverUnread) { importFaulty(NationalUnread); }

TEST_P(ImportAvetmissRoundTripChild, ImportsNcverRefused) { importFaulty(NationalRefused, RefusedMended); }

TEST_P(ImportAvetmissRoundTripChild, ImportsNcverBlanks) { importFaulty(NationalBlanks); }

TEST_P(ImportAvetmissRoundTripChild, ImportsNcverKeys) { importFaulty(NationalKeys); }

TEST_P(ImportAvetmissRoundTripChild, ImportsNcverUtf16) { importFaulty(NationalUtf16); }

// The sets whose layouts hold, between them, every field the import reads: Victoria's of 8.0 and
// 7.0, which hold NCVER's and their own, Queensland's own, and NCVER's 8.0, the national export;
// each with the client whose records come back whole that its groups copy.
struct FieldSet {
    Case set;
    const char* client;
    // The organisation's fields broken the other way round.
    bool flip;
    // Western Australia's NAT import takes the organisation, locations, programs and subjects
    // alone (its clients and enrolments come in the RAPT files), and the export writes the
    // programs, subjects and locations of enrolments alone: its set breaks the organisation's
    // fields only.
    bool groups = true;
};
const FieldSet FieldSets[] = {{Victoria8, "W104", false},       {Victoria, "W104", true},
                              {Queensland, "W113", true},       {National, "W113", false},
                              {SouthAustralia61, "W116", true}, {WesternAustralia, "W105", false, false},
                              {NewSouthWalesApl, "W117", true}, {Rapt, "W119", false}};

// The set of FieldSets of that index with every field of its layout broken, in a record of its own,
// each way (FieldCasesSupport.h), imported into an empty database and exported again: what became
// of each field, a line each, into the case's report.
void ImportAvetmissRoundTripChild::importFields(size_t index)
{
    if (!platform::system::environmentValue(OutFolder))
        GTEST_SKIP() << "run by ImportAvetmissRoundTrip.ExportedImportedAndExportedAgainTheFilesAreEqual";
    std::string report;
    const Case& each = FieldSets[index].set;
    {
        AvetmissLineFormat format;
        format.release = avetmiss::AvetmissRelease(each.release);
        format.system = avetmiss::AvetmissSystem(each.system);
        const fs::path folder = caseFolder(each) / "fields";
        const auto usi = [](int number) { return usiOf(1000 + number); };
        const fieldcases::FieldSet set = each.system == 12
            ? fieldcases::makeRaptFieldSet(format, caseFolder(each) / "first", folder, FieldSets[index].client, usi)
            : fieldcases::makeFieldSet(format, caseFolder(each) / "first", folder, FieldSets[index].client,
                                       FieldSets[index].flip, usi, FieldSets[index].groups);
        // The RAPT files give no organisation: the import takes the database's, as a NAT import
        // leaves it. Nor does the shipped catalogue give a Western Australian funding code's
        // national one: the body's funding type of the world's contract is the database's, of the
        // code the world's export wrote for it.
        if (each.system == 12) {
            if (single("select count(*) from [TrainingOrganisation] where [_singleton] = 0") == "0")
                other("update [TrainingOrganisation] set [_singleton] = 0 where [_identity] = " +
                      std::to_string(organisation));
            const std::string body =
                single("select max(r.[_identity]) from [ReportTo] r join [TrainingOrganisation] o on o.[_identity] = "
                       "r.[trainingOrganisation] where o.[_singleton] = 0 and r.[state] = 5");
            fundingTypeOf(body.empty() ? reportToOf(5) : std::stoi(body), "World contract", "A1", "14");
        }
        const std::vector<std::vector<std::string>> imported = importSet(each, folder);
        // What the import listed and what the export would write, beside the report, for a look
        // at a verdict.
        {
            std::ofstream dump(caseFolder(each) / "fields-import.txt", std::ios::binary);
            for (const auto& lines : imported) {
                for (const auto& line : lines)
                    dump << line << "\n";
                dump << "\n";
            }
        }
        other("update [TrainingOrganisation] set [abn] = '51 824 753 556'");
        const std::string body =
            single("select max([_identity]) from [ReportTo] where [state] = " + std::to_string(each.state));
        ASSERT_FALSE(body.empty());
        application->reportToBodies().clear();
        application->reportToBodies().add(std::stoi(body), each.state);
        std::string rows;
        exportCase(each, std::stoi(body), rows, false);
        {
            const fs::path again = caseFolder(each) / "fields-again";
            fs::create_directories(again);
            exported_->collection()->exportFolder(file::Path((again.string() + "/").c_str()), nullptr);
        }
        std::vector<fieldcases::Held> held;
        std::map<std::pair<int, int>, std::string> keys;
        for (const AvetmissHeldError& row : exported_->held()) {
            std::string& key = keys[{row.type ? row.type->identity() : 0, row.identity}];
            const std::string identity = std::to_string(row.identity);
            const std::string student = "select s.[identifier] from [Student] s ";
            if (key.empty() && row.type == CHOICE(AvetmissErrorType, student))
                key = single(student + "where s.[_identity] = " + identity);
            else if (key.empty() && row.type == CHOICE(AvetmissErrorType, enrolment))
                key = single(student +
                             "join [Enrolment] e on e.[student] = s.[_identity] where e.[_identity] = " + identity);
            else if (key.empty() && row.type == CHOICE(AvetmissErrorType, moduleEnrolment))
                key = single(student +
                             "join [Enrolment] e on e.[student] = s.[_identity] join [ModuleEnrolment] m on "
                             "m.[enrolment] = e.[_identity] where m.[_identity] = " +
                             identity);
            else if (key.empty() && row.type == CHOICE(AvetmissErrorType, module))
                key = single("select [identifier] from [Module] where [_identity] = " + identity);
            else if (key.empty() && row.type == CHOICE(AvetmissErrorType, course))
                key = single("select [identifier] from [Course] where [_identity] = " + identity);
            else if (key.empty() && row.type == CHOICE(AvetmissErrorType, deliveryLocation))
                key = single("select [identifier] from [DeliveryLocation] where [_identity] = " + identity);
            std::string file = row.natFile.text();
            if (file.size() == 9 && file.back() == 'A')
                file.pop_back();
            held.push_back({file, row.natField.text(), row.message.text(), key, row.isWarning});
        }
        for (const std::string& line : fieldcases::verdicts(set, exported_->collection(), imported, held))
            report += std::string(each.name) + " " + line + "\n";
        for (const std::string& line : standInsEnded(each, std::stoi(body)))
            report += std::string(each.name) + " " + line + "\n";
    }
    std::ofstream(caseFolder(each) / "fields-report.txt", std::ios::binary) << report;
}

// Every field the import made a stand-in for (one record each): the field of the record that a
// page saves and the NAT field writes (importstandins::standInFields) handed to the program as a
// page's save hands it, with the value it holds; the next export then warns of none of them, and
// no row of them is left. Each such field, a line: the field that ended it, or what did not. Then
// each record's delete takes the rows of every stand-in left.
std::vector<std::string> ImportAvetmissRoundTripChild::standInsEnded(const Case& each, int body)
{
    std::vector<standintest::Made> made = standintest::made(viewtest::ViewServerTest::rows(standintest::StandInRows));
    standintest::giveFields(made, [this](const std::string& sql) { return single(sql); });
    std::string rows;
    exportCase(each, body, rows, false);
    std::vector<std::string> lines;
    for (const standintest::Made& standIn : made) {
        const std::string named = standIn.natFile + " " + standIn.natField + " stand-in: ";
        if (standIn.given.empty()) {
            lines.push_back(named +
                            (standIn.unheld.empty() ? "no field a page saves ends it"
                                                    : "no row of " + standIn.unheld + " holds it"));
            continue;
        }
        const bool left = single(standintest::countOf(standIn)) != "0";
        const bool warned =
            std::any_of(exported_->held().begin(), exported_->held().end(), [&](const AvetmissHeldError& held) {
                std::string file = held.natFile.text();
                if (file.size() == 9 && file.back() == 'A')
                    file.pop_back();
                return held.isWarning && held.type != nullptr && held.type->identity() == standIn.type &&
                    held.identity == standIn.record && file == standIn.natFile &&
                    standIn.natField == held.natField.text() &&
                    std::string(held.message.text()).find(" stands in for ") != std::string::npos;
            });
        lines.push_back(named + "saved as " + standIn.given +
                        (left         ? ": its row left"
                             : warned ? ": warned still"
                                      : ": ended by the save"));
    }
    standintest::forgetOneOfEachKind([this](const std::string& sql) { return viewtest::ViewServerTest::rows(sql); },
                                     [this](const std::string& sql) { return single(sql); });
    return lines;
}

TEST_P(ImportAvetmissRoundTripChild, ImportsVictoria8Fields) { importFields(0); }

TEST_P(ImportAvetmissRoundTripChild, ImportsVictoriaFields) { importFields(1); }

TEST_P(ImportAvetmissRoundTripChild, ImportsQueenslandFields) { importFields(2); }

TEST_P(ImportAvetmissRoundTripChild, ImportsNcverFields) { importFields(3); }

TEST_P(ImportAvetmissRoundTripChild, ImportsSouthAustraliaFields) { importFields(4); }

TEST_P(ImportAvetmissRoundTripChild, ImportsWesternAustraliaFields) { importFields(5); }

TEST_P(ImportAvetmissRoundTripChild, ImportsAplFields) { importFields(6); }

TEST_P(ImportAvetmissRoundTripChild, ImportsRaptFields) { importFields(7); }

ODBC_ON_BOTH_SERVERS(ImportAvetmissRoundTripChild);

std::vector<std::string> namesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    if (fs::exists(folder))
        for (const fs::directory_entry& each : fs::directory_iterator(folder))
            names.push_back(each.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// What differs between the two exports, field by field, as the script beside the kept lists
// tells it from the layout script's reading of both sets. The export writes records in the order
// their rows were made, and the import makes its enrolments course by course: the order of a
// file's records is not one of the data's fields, and is told apart from them.
std::string differences(const Case& each, const fs::path& before, const fs::path& after)
{
    platform::CaptureOptions options;
    options.separateErrors = true;
    const platform::CapturedRun run =
        platform::runAndCapture({"/usr/bin/python3", VANTO_SOURCE_DIR "/source/Import/tests/data/round-trip-fields.py",
                                 each.releaseText, std::to_string(each.system), before.string(), after.string()},
                                options);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    return run.output;
}

// The kept report without its comment lines ("#" first), which give the reason for what follows.
std::string withoutComments(const std::string& kept)
{
    std::string bare;
    std::istringstream in(kept);
    for (std::string line; std::getline(in, line);)
        if (line.empty() || line[0] != '#')
            bare += line + "\n";
    return bare;
}

// A new report to keep, each comment of the kept one before the first line it preceded that is
// still in the report (at the end when none is); a line of the fields report whatever sets give
// it now (`bySets`).
std::string withComments(const std::string& report, const std::string& kept, bool bySets = false)
{
    const auto verdict = [&](const std::string& line) { return bySets ? line.substr(0, line.rfind(" (")) : line; };
    std::vector<std::pair<std::string, std::string>> notes;  // line, the comments before it
    std::string pending;
    std::istringstream old(kept);
    for (std::string line; std::getline(old, line);) {
        if (!line.empty() && line[0] == '#') {
            pending += line + "\n";
        } else if (!pending.empty()) {
            notes.emplace_back(line, pending);
            pending.clear();
        }
    }
    std::string merged;
    std::istringstream in(report);
    for (std::string line; std::getline(in, line);) {
        for (auto note = notes.begin(); note != notes.end(); ++note)
            if (verdict(note->first) == verdict(line)) {
                merged += note->second;
                notes.erase(note);
                break;
            }
        merged += line + "\n";
    }
    for (const auto& [line, comments] : notes)
        merged += comments;
    return merged + pending;
}

// What came back of one case on one server: the import's errors, the second export's error rows,
// and what differs in the NAT files; empty when the files came back equal.
std::string reportOf(const Case& each, const fs::path& set)
{
    bool found = false;
    std::string report;
    const std::string imported = nationaltest::fileBytes((set / "import-errors.txt").string(), found);
    if (!imported.empty())
        report += "== import errors\n" + imported;
    const std::string refused = nationaltest::fileBytes((set / "export-errors.txt").string(), found);
    if (!refused.empty())
        report += "== export errors\n" + refused;
    const std::vector<std::string> files = namesIn(set / "first");
    if (namesIn(set / "again").empty())
        return report + "== the second export wrote no files\n";
    if (namesIn(set / "again") != files)
        report += "== the second export wrote other files\n";
    return report + differences(each, set / "first", set / "again");
}

// The lines of a report that the plain set's lacks ("+ ", in the report's order) and those of the
// plain set's that it lacks ("- ", in that one's order), each line once for each time it stands.
std::string againstPlain(const std::string& plain, const std::string& report)
{
    const auto linesOf = [](const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    };
    std::vector<std::string> unmatched = linesOf(plain);
    std::string changed;
    for (const std::string& line : linesOf(report)) {
        const auto same = std::find(unmatched.begin(), unmatched.end(), line);
        if (same == unmatched.end())
            changed += "+ " + line + "\n";
        else
            unmatched.erase(same);
    }
    for (const std::string& line : unmatched)
        changed += "- " + line + "\n";
    return changed;
}

// The reports of the field sets of a server as one: each line once, with the sets that gave it,
// in the order of its file, field and way of breaking it, a blank line after each field.
std::string fieldsReport(const fs::path& server)
{
    std::vector<std::string> order;
    std::map<std::string, std::string> sets;
    for (const FieldSet& each : FieldSets) {
        bool found = false;
        std::istringstream in(nationaltest::fileBytes((server / each.set.name / "fields-report.txt").string(), found));
        EXPECT_TRUE(found) << each.set.name;
        for (std::string line; std::getline(in, line);) {
            const std::string said = line.substr(line.find(' ') + 1);
            std::string& named = sets[said];
            if (named.empty())
                order.push_back(said);
            named += std::string(named.empty() ? "" : ", ") + each.set.name;
        }
    }
    // "<file> <field> <way>: ...": the field is what stands before the way.
    const auto fieldOf = [](const std::string& said) {
        const std::string head = said.substr(0, said.find(':'));
        return head.substr(0, head.rfind(' '));
    };
    std::stable_sort(order.begin(), order.end(),
                     [&](const std::string& a, const std::string& b) { return fieldOf(a) < fieldOf(b); });
    std::string report, field;
    for (const std::string& said : order) {
        if (!field.empty() && fieldOf(said) != field)
            report += "\n";
        field = fieldOf(said);
        report += said + " (" + sets[said] + ")\n";
    }
    return report;
}

// The lines of a kept fields report whose verdict says a field was written otherwise than its
// files gave it, without the word of the import and the export or a refusal, and whose paragraph
// gives no reason ("#" comments) for it.
std::string unreasoned(const std::string& kept)
{
    std::string missing;
    // The comments before the first line are the file's own.
    bool reasoned = false, begun = false;
    std::istringstream in(kept);
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) {
            reasoned = false;
            continue;
        }
        if (line[0] == '#') {
            reasoned = begun;
            continue;
        }
        begun = true;
        const std::string verdict = line.substr(0, line.rfind(" ("));
        bool sound = false;
        for (const char* said : {": warned", ": refused at import", ": refused at export",
                                 ": not kept, warned at import", ": ended by the save"})
            sound = sound ||
                (verdict.size() >= std::strlen(said) &&
                 verdict.compare(verdict.size() - std::strlen(said), std::strlen(said), said) == 0);
        if (!sound && !reasoned)
            missing += line + "\n";
    }
    return missing;
}

TEST(ImportAvetmissRoundTrip, ExportedImportedAndExportedAgainTheFilesAreEqual)
{
    const fs::path out = fs::path(VANTO_BINARY_DIR) / "ImportAvetmissRoundTrip";
    fs::remove_all(out);
    ASSERT_TRUE(platform::system::setEnvironmentValue(OutFolder, out.string()).ok());
    // Each server's children run in turn after the one that exports the world, the two servers side
    // by side, the field sets' beside the others.
    const auto runChildren = [](const char* server, std::vector<const char*> tests) {
        std::string failed;
        for (const char* test : tests) {
            const platform::CapturedRun child = testing_support::runChildTests(
                std::string("Servers/ImportAvetmissRoundTripChild.") + test + "/" + server);
            if (child.exitCode != 0)
                failed += std::string(server) + " " + test + "\n" + child.output + "\n";
        }
        return failed;
    };
    std::vector<std::future<std::string>> children;
    for (const char* server : {"MariaDB", "PostgreSQL"})
        children.push_back(std::async(std::launch::async, [server, runChildren] {
            std::string failed = runChildren(server, {"ExportsTheWorld"});
            std::future<std::string> fields = std::async(std::launch::async, [server, runChildren] {
                return runChildren(server,
                                   {"ImportsVictoria8Fields", "ImportsVictoriaFields", "ImportsQueenslandFields",
                                    "ImportsNcverFields", "ImportsSouthAustraliaFields",
                                    "ImportsWesternAustraliaFields", "ImportsAplFields", "ImportsRaptFields"});
            });
            failed +=
                runChildren(server,
                            {"ImportsQueensland", "ImportsVictoria", "ImportsVictoria8", "ImportsNcver",
                             "ImportsNcverCodes", "ImportsNcverShort", "ImportsNcverUnread", "ImportsNcverRefused",
                             "ImportsNcverBlanks", "ImportsNcverKeys", "ImportsNcverUtf16"});
            return failed + fields.get();
        }));
    for (std::future<std::string>& child : children)
        EXPECT_EQ(child.get(), "");
    (void)platform::system::unsetEnvironmentValue(OutFolder);
    for (const Case& each : Cases) {
        SCOPED_TRACE(each.name);
        const fs::path maria = out / "MariaDB" / each.name, postgres = out / "PostgreSQL" / each.name;
        ASSERT_FALSE(namesIn(maria / "first").empty());
        const std::string report = reportOf(each, maria);
        EXPECT_EQ(report, reportOf(each, postgres)) << "the servers differ";
        // What does not come back, as kept (VANTO_UPDATE_GOLDEN=1 keeps it anew with the kept
        // comments, for a change looked at by eye): each difference a field the import cannot
        // bring back, its reason in a comment before it.
        const std::string kept =
            VANTO_SOURCE_DIR "/source/Import/tests/data/round-trip-" + std::string(each.name) + ".txt";
        bool found = false;
        if (platform::system::environmentValue("VANTO_UPDATE_GOLDEN")) {
            const std::string before = nationaltest::fileBytes(kept, found);
            std::ofstream(kept, std::ios::binary) << withComments(report, before);
        }
        EXPECT_EQ(report, withoutComments(nationaltest::fileBytes(kept, found)));
        EXPECT_TRUE(found);
        for (const fs::path& set : {maria / "first", maria / "again", postgres / "again"}) {
            if (namesIn(set).empty())
                continue;
            int status = 0;
            const std::string read =
                nationaltest::natfiles({"set", each.releaseText, std::to_string(each.system), set.string()}, &status);
            EXPECT_EQ(status, 0) << set << "\n" << read;
        }
    }
    // The twinned set makes what the plain set makes, on both servers: its report is the plain
    // one's after the warnings that name its twin lines, and the first lines of each code kept.
    const std::string plain = reportOf(National, out / "MariaDB" / National.name);
    const std::string twinned = reportOf(NationalCodes, out / "MariaDB" / NationalCodes.name);
    EXPECT_EQ(twinned, reportOf(NationalCodes, out / "PostgreSQL" / NationalCodes.name)) << "the servers differ";
    const std::string head = "== import errors\n";
    ASSERT_EQ(plain.rfind(head, 0), 0u) << plain;
    EXPECT_EQ(twinned, head + TwinLines + plain.substr(head.size()));
    // Each faulty copy makes what the plain set makes but for what the import says of its faults,
    // on both servers; the next export writes its files, or refuses what the import warned of and
    // writes them once those rows are mended.
    for (const auto& [each, expected] :
         {std::pair{NationalShort, ShortAgainstPlain}, std::pair{NationalUnread, UnreadAgainstPlain},
          std::pair{NationalRefused, RefusedAgainstPlain}, std::pair{NationalBlanks, BlanksAgainstPlain},
          std::pair{NationalKeys, KeysAgainstPlain}}) {
        SCOPED_TRACE(each.name);
        const std::string faulty = reportOf(each, out / "MariaDB" / each.name);
        EXPECT_EQ(faulty, reportOf(each, out / "PostgreSQL" / each.name)) << "the servers differ";
        EXPECT_EQ(againstPlain(plain, faulty), expected);
    }
    // A set with a file in UTF-16 is refused whole, that file named, and nothing else said of it.
    for (const char* server : {"MariaDB", "PostgreSQL"}) {
        SCOPED_TRACE(server);
        const fs::path set = out / server / NationalUtf16.name;
        bool found = false;
        EXPECT_EQ(
            nationaltest::fileBytes((set / "import-errors.txt").string(), found),
            std::string(Utf16Problem) +
                "\n\nNothing was imported: the lines of the AVETMISS files do not read as one set\n - AVETMISS: " +
                (set / "changed").string() + "/\n\n");
        EXPECT_TRUE(namesIn(set / "again").empty());
    }
    // Every field of the layouts broken: what became of each, the same on both servers and as
    // kept, and none written otherwise than the files gave it without its word at the import and
    // at the export, or its refusal, but those kept with their reason.
    const std::string fields = fieldsReport(out / "MariaDB");
    EXPECT_EQ(fields, fieldsReport(out / "PostgreSQL")) << "the servers differ";
    const std::string keptFields = VANTO_SOURCE_DIR "/source/Import/tests/data/round-trip-fields.txt";
    bool foundFields = false;
    if (platform::system::environmentValue("VANTO_UPDATE_GOLDEN")) {
        const std::string before = nationaltest::fileBytes(keptFields, foundFields);
        std::ofstream(keptFields, std::ios::binary) << withComments(fields, before, true);
    }
    const std::string keptText = nationaltest::fileBytes(keptFields, foundFields);
    EXPECT_TRUE(foundFields);
    EXPECT_EQ(fields, withoutComments(keptText));
    EXPECT_EQ(unreasoned(keptText), "");
    fs::remove_all(out);
}

}  // namespace importavetmissroundtrip
