// The RAPT student and enrolment lines field by field, the student an enrolment line names, the
// setters' ranges, the funding summaries and the orders of the browse pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Avetmiss/AvetmissCollection.h"
#include "StreamTestSupport.h"
#include "support/AvetmissFixture.h"
#include "support/AvetmissTestSupport.h"
#include "values/comCalendar.h"

namespace {

using avetmisstest::problemsOf;
using avetmisstest::text;

// The tests do not release what this returns; each opens an AutoreleaseScope before its first
// call, and the records are used only inside it. System 12 is the RAPT one, and the release
// decides the layout of the lines.
AvetmissCollection* raptOf(int release)
{
    return AvetmissCollection::create(avetmiss::AvetmissRelease(release), avetmiss::AvetmissSystem(12));
}

// Writes any record that has writeLine, with the release and system of its own collection, so a
// test picks the layout by the collection it uses. The result carries no line end; that appears
// only in the exported file.
template <class Kind>
std::string lineOf(const Kind* record)
{
    com::String line("");
    record->writeLine(record->collection()->release, record->collection()->system, line);
    return text(line);
}

std::vector<std::string> fieldsOf(const std::string& line)
{
    // Starts with one empty field, so there is always one field more than there are tabs: 30 tabs
    // give 31 fields, and a tab at the end gives a last empty one.
    std::vector<std::string> fields(1);
    for (char c : line) {
        if (c == '\t')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

std::string joined(const std::vector<std::string>& fields)
{
    std::string out;
    // The reverse of fieldsOf: a tab goes before each field but the first, so none stands at the
    // end. Bytes such as NUL inside a field pass through unchanged.
    for (size_t at = 0; at < fields.size(); ++at)
        out += (at ? "\t" : "") + fields[at];
    return out;
}

int tabsOf(const std::string& line) { return int(std::count(line.begin(), line.end(), '\t')); }

// Takes day, month and year in the order the file writes them, so dateOf(7, 3, 1990) is
// 07/03/1990.
com::Clock dateOf(int day, int month, int year)
{
    com::Calendar calendar;
    calendar.day = uint16_t(day);
    calendar.month = uint16_t(month);
    calendar.year = uint16_t(year);
    com::Clock clock;
    clock.setCalendar(calendar);
    return clock;
}

// The 22 fields of an enrolment line before Release 8.0, naming student "WA1".
std::vector<std::string> enrolmentFields()
{
    // The indexes count from 0 and the problem texts from 1, so index 13 is "Student (field 14)".
    // The first two are the program of study and the intake, and the rest stay empty until a test
    // fills them.
    std::vector<std::string> fields(22);
    fields[0] = "P1";
    fields[1] = "I1";
    fields[13] = "WA1";
    return fields;
}

AvetmissRAPTEnrolment* readEnrolment(AvetmissCollection* collection, const std::vector<std::string>& fields)
{
    return collection->readRAPTEnrolmentLine(avetmisstest::bytes(joined(fields)), 1);
}

}  // namespace

TEST(AvetmissRAPT, TheStudentLineHasThirtyTabsAndNoneAtItsEnd)
{
    com::AutoreleaseScope scope;
    AvetmissCollection* collection = raptOf(3);
    // A student with nothing set still writes all its tabs: 31 empty fields and 30 tabs between
    // them.
    EXPECT_EQ(std::string(30, '\t'), lineOf(collection->addRAPTStudent()));

    AvetmissRAPTStudent* student = collection->addRAPTStudent();
    student->setIdentifier(com::String("WA1"));
    student->surname = com::String("Ng");
    student->studyReason = com::String("01");
    student->dateOfBirth = dateOf(7, 3, 1990);
    const std::string line = lineOf(student);
    EXPECT_EQ(30, tabsOf(line));
    // The first 19 characters reach to the tab after the date: 3 for WA1, a tab, 2 for Ng, two
    // tabs around the empty given names, 10 for the date and a tab.
    EXPECT_EQ("WA1\tNg\t\t07/03/1990\t", line.substr(0, 19));
    EXPECT_EQ("\t01", line.substr(line.size() - 3));

    // States: the short code written and read back; Other and Overseas have none and are empty.
    std::vector<std::string> fields = fieldsOf(line);
    const struct {
        int value;
        const char* written;
    } states[] = {{1, "NSW"}, {2, "VIC"}, {3, "QLD"}, {4, "SA"}, {5, "WA"},
                  {6, "TAS"}, {7, "NT"},  {8, "ACT"}, {9, ""},   {99, ""}};
    for (const auto& state : states) {
        SCOPED_TRACE(state.value);
        student->residentialState.setValueUnchecked(state.value);
        EXPECT_EQ(state.written, fieldsOf(lineOf(student))[9]);
        AvetmissRAPTStudent* back = collection->readRAPTStudentLine(com::String(lineOf(student).c_str()), 1);
        // Tests the first character of the written code. For 9 and 99 it is the closing NUL, so
        // the expected value on reading is 0: an empty field cannot tell the two apart.
        EXPECT_EQ(*state.written ? state.value : 0, back->residentialState.value());
    }

    // A day and month of one digit read as the same date.
    fields[3] = "7/3/1990";
    AvetmissRAPTStudent* back = collection->readRAPTStudentLine(avetmisstest::bytes(joined(fields)), 1);
    EXPECT_TRUE(back->dateOfBirth == dateOf(7, 3, 1990));
    // The comma and space stand even when there are no given names, as in this line, whose third
    // field is empty.
    EXPECT_EQ("Ng, ", text(back->name()));
}

TEST(AvetmissRAPT, TheEnrolmentLineHasTwentyOneTabsOrTwentySevenWithTheGluedModes)
{
    com::AutoreleaseScope scope;
    // Release 3 adds six fields to the 22 of the earlier two, which makes 28 fields and 27 tabs.
    const struct {
        int release;
        int tabs;
    } releases[] = {{1, 21}, {2, 21}, {3, 27}};
    for (const auto& each : releases) {
        SCOPED_TRACE(each.release);
        AvetmissCollection* collection = raptOf(each.release);
        AvetmissRAPTEnrolment* enrolment = collection->addRAPTEnrolment();
        // Counted on an empty enrolment first and on a filled one below, so that no value can add
        // or swallow a tab.
        EXPECT_EQ(each.tabs, tabsOf(lineOf(enrolment)));
        AvetmissRAPTStudent* student = collection->addRAPTStudent();
        student->setIdentifier(com::String("WA1"));
        enrolment->setStudent(student);
        enrolment->deliveryModeSupplementary1 = com::String("E");
        enrolment->deliveryModeSupplementary2 = com::String("W");
        enrolment->completionDate = dateOf(30, 6, 2024);
        enrolment->surveyContactStatus = com::String("A");
        const std::string line = lineOf(enrolment);
        EXPECT_EQ(each.tabs, tabsOf(line));
        if (each.release == 3) {
            // The last 18 characters are a tab, the two modes glued as EW, a tab, the date of 10
            // characters, three tabs and the contact status. Two fields between the date and the
            // status are empty.
            EXPECT_EQ("\tEW\t30/06/2024\t\t\tA", line.substr(line.size() - 18));
            enrolment->deliveryModeSupplementary1 = com::String("");
            // An empty first mode is written as a blank, or W would move to the first place and be
            // read as the wrong mode. The blank also keeps the length, so the size of the earlier
            // line still fits.
            EXPECT_EQ("\t W\t30/06/2024\t\t\tA", lineOf(enrolment).substr(line.size() - 18));
            // Reading splits the glued field by position and turns the blank back into an empty
            // first mode, with W still in the second.
            AvetmissRAPTEnrolment* back = collection->readRAPTEnrolmentLine(com::String(lineOf(enrolment).c_str()), 1);
            EXPECT_EQ("", text(back->deliveryModeSupplementary1));
            EXPECT_EQ("W", text(back->deliveryModeSupplementary2));
            EXPECT_TRUE(back->completionDate == dateOf(30, 6, 2024));
            EXPECT_EQ("A", text(back->surveyContactStatus));
        } else {
            // The earlier releases have no field for the completion date. It is left out without a
            // problem, even though the record holds it.
            EXPECT_EQ(std::string::npos, line.find("30/06/2024"));
        }
        EXPECT_EQ("", problemsOf(collection));
    }
}

// The delivery strategy loses its leading zeros in the file and gets them back when read.
TEST(AvetmissRAPT, TheDeliveryStrategyIsWrittenWithoutLeadingZerosAndReadPaddedToTwo)
{
    com::AutoreleaseScope scope;
    AvetmissCollection* collection = raptOf(2);
    // "00" loses both zeros and is written empty, and an empty field reads as "00". An empty value
    // therefore does not survive the trip and comes back as "00", just as "5" comes back as "05".
    const struct {
        const char* held;
        const char* written;
        const char* readBack;
    } cases[] = {{"05", "5", "05"}, {"00", "", "00"}, {"10", "10", "10"}, {"", "", "00"}, {"5", "5", "05"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.held);
        AvetmissRAPTEnrolment* enrolment = collection->addRAPTEnrolment();
        enrolment->deliveryStrategy = com::String(each.held);
        const std::string line = lineOf(enrolment);
        EXPECT_EQ(each.written, fieldsOf(line)[5]);
        EXPECT_EQ(each.readBack,
                  text(collection->readRAPTEnrolmentLine(com::String(line.c_str()), 1)->deliveryStrategy));
    }

    // A NUL reads as "?" with its problem, not dropped ("5" would come back "05"), and the strategy
    // is written back as read.
    std::vector<std::string> fields = enrolmentFields();
    // The length 2 is needed; without it the string would end before its NUL and the field would
    // be a plain "5".
    fields[5] = std::string("5\0", 2);
    // A fresh collection, so the problems looked at below are those of this one line and not of
    // the cases above.
    AvetmissCollection* read = raptOf(2);
    AvetmissRAPTEnrolment* enrolment = readEnrolment(read, fields);
    EXPECT_EQ("5?", text(enrolment->deliveryStrategy));
    EXPECT_NE(std::string::npos,
              problemsOf(read).find("Delivery Strategy (field 6): byte 0x00 outside the character set, read as \"?\""))
        << problemsOf(read);
    EXPECT_EQ("5?", fieldsOf(lineOf(enrolment))[5]);
    // A NUL set in the field is refused by the writer, naming the field.
    enrolment->deliveryStrategy = com::String(std::string("5\0", 2).data(), 2);
    // Reading replaces the byte and reports it, but writing refuses the record outright. failureOf
    // catches that failure and gives its text, in which the field is named.
    EXPECT_NE(std::string::npos, avetmisstest::failureOf([&] {
                                     lineOf(enrolment);
                                 }).find(" - Field: Delivery Strategy (field 6)\nByte 0x00 outside the character set"));
}

TEST(AvetmissRAPT, SettersStoreTheirRangeAndRefuseTheRestLeavingTheFieldAsItWas)
{
    com::AutoreleaseScope scope;
    AvetmissCollection* collection = raptOf(3);
    AvetmissRAPTEnrolment* enrolment = collection->addRAPTEnrolment();
    using Setter = void (AvetmissRAPTEnrolment::*)(int32_t);
    // Each row names a setter with the value and null flag it governs, through pointers to
    // members, so one loop covers all fields. A null refusal means that the value is accepted.
    const struct {
        Setter set;
        int32_t AvetmissRAPTEnrolment::*value;
        bool AvetmissRAPTEnrolment::*isNull;
        int32_t given;
        const char* refusal;
    } cases[] = {
        {&AvetmissRAPTEnrolment::setUnitHours, &AvetmissRAPTEnrolment::unitHours, &AvetmissRAPTEnrolment::unitHoursNull,
         999, nullptr},
        {&AvetmissRAPTEnrolment::setUnitHours, &AvetmissRAPTEnrolment::unitHours, &AvetmissRAPTEnrolment::unitHoursNull,
         1000, "as>=0 && as<=999"},
        {&AvetmissRAPTEnrolment::setCourseFee, &AvetmissRAPTEnrolment::courseFee, &AvetmissRAPTEnrolment::courseFeeNull,
         99999, nullptr},
        {&AvetmissRAPTEnrolment::setCourseFee, &AvetmissRAPTEnrolment::courseFee, &AvetmissRAPTEnrolment::courseFeeNull,
         100000, "as>=0 && as<=99999"},
        {&AvetmissRAPTEnrolment::setResourceFee, &AvetmissRAPTEnrolment::resourceFee,
         &AvetmissRAPTEnrolment::resourceFeeNull, -1, "as>=0 && as<=99999"},
        {&AvetmissRAPTEnrolment::setIncomeContingentLoanLiability,
         &AvetmissRAPTEnrolment::incomeContingentLoanLiability,
         &AvetmissRAPTEnrolment::incomeContingentLoanLiabilityNull, 0, nullptr},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.given);
        // Both are taken before the call, because the cases share one enrolment. After 999 is
        // stored, the refused 1000 has to leave 999 and a cleared null flag behind, not the
        // initial state.
        const int32_t before = enrolment->*each.value;
        const bool wasNull = enrolment->*each.isNull;
        const std::string refused = avetmisstest::failureOf([&] { (enrolment->*each.set)(each.given); });
        if (each.refusal) {
            EXPECT_NE(std::string::npos, refused.find(each.refusal)) << refused;
            EXPECT_EQ(before, enrolment->*each.value);
            EXPECT_EQ(wasNull, enrolment->*each.isNull);
        } else {
            EXPECT_EQ("", refused);
            EXPECT_EQ(each.given, enrolment->*each.value);
            // Storing a value clears the null flag, 0 included: a liability of 0 is a known amount
            // and not an absent one.
            EXPECT_FALSE(enrolment->*each.isNull);
        }
    }
    EXPECT_EQ("999", fieldsOf(lineOf(enrolment))[4]);
    EXPECT_EQ("99999", fieldsOf(lineOf(enrolment))[18]);
    // The only resource fee offered was -1, so the field is still null and written empty. Next to
    // it the liability that was set to 0 is written as "0".
    EXPECT_EQ("", fieldsOf(lineOf(enrolment))[19]);
    EXPECT_EQ("0", fieldsOf(lineOf(enrolment))[20]);
}

// What a fee field holds, as read: the value or null, and the problem.
TEST(AvetmissRAPT, FeeFieldsReadAsNumbersOrNullWithTheirProblem)
{
    com::AutoreleaseScope scope;
    // Text that is no number gives null, while a number that is too long keeps its first five
    // digits: "123456" becomes 12345. Both leave a problem; an empty field is null without one.
    const struct {
        const char* field;
        const char* value;
        const char* problem;
    } cases[] = {
        {"", "null", ""},
        {"99999", "99999", ""},
        {"12AB", "null", "RAPT Enrolment.txt line 1, Course Fee (field 19): not a number: \"12AB\"\n"},
        {"123456", "12345", "RAPT Enrolment.txt line 1, Course Fee (field 19): longer than 5 characters: \"123456\"\n"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.field);
        AvetmissCollection* collection = raptOf(2);
        AvetmissRAPTStudent* student = collection->addRAPTStudent();
        // The student the line names exists already, so nothing about the link comes into the
        // problems, which are compared in full below.
        student->setIdentifier(com::String("WA1"));
        std::vector<std::string> fields = enrolmentFields();
        fields[18] = each.field;
        // The field after the fee under test. Reading 150 here shows that a bad fee does not stop
        // or shift the rest of the line.
        fields[19] = "150";
        AvetmissRAPTEnrolment* enrolment = readEnrolment(collection, fields);
        // The null flag is asked first, since the number beside it means nothing while the flag is
        // set.
        EXPECT_EQ(each.value, enrolment->courseFeeNull ? std::string("null") : std::to_string(enrolment->courseFee));
        EXPECT_EQ(150, enrolment->resourceFee);
        EXPECT_EQ(each.problem, problemsOf(collection));
    }
}

// A line of the wrong number of fields is read all the same, with a problem of the whole line.
TEST(AvetmissRAPT, TooFewOrTooManyFieldsAreAProblemOfTheLine)
{
    com::AutoreleaseScope scope;
    // For release 3, 28 fields pass without a problem, the number the writer gives with its 27
    // tabs, while the message for a short line names 29. A reader change has to keep both.
    const struct {
        int release;
        int fields;
        const char* problem;
    } cases[] = {
        {2, 21, "RAPT Enrolment.txt line 1: 21 fields where the layout has 22\n"},
        {2, 23, "RAPT Enrolment.txt line 1: 23 fields where the layout has 22\n"},
        {3, 22, "RAPT Enrolment.txt line 1: 22 fields where the layout has 29\n"},
        {3, 28, ""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::to_string(each.release) + " " + std::to_string(each.fields));
        AvetmissCollection* collection = raptOf(each.release);
        collection->addRAPTStudent()->setIdentifier(com::String("WA1"));
        std::vector<std::string> fields = enrolmentFields();
        // Cuts fields from the end or adds empty ones. The shortest case keeps 21, so the student
        // at index 13 is there in every case and can be linked.
        fields.resize(size_t(each.fields), "");
        AvetmissRAPTEnrolment* enrolment = readEnrolment(collection, fields);
        EXPECT_EQ("P1", text(enrolment->contractedProgramOfStudy));
        EXPECT_EQ("WA1", text(enrolment->student()->identifier()));
        EXPECT_EQ(each.problem, problemsOf(collection));
    }
    AvetmissCollection* students = raptOf(1);
    // Called with line number 4 to show that the number in the problem is the one passed in, not a
    // count of the lines read so far.
    students->readRAPTStudentLine(com::String("WA1\tNg"), 4);
    EXPECT_EQ("RAPT Student.txt line 4: 2 fields where the layout has 31\n", problemsOf(students));
}

// An identifier the student file lacks makes one placeholder that later lines share; a line
// without a student field links the student of the empty identifier, which is not written.
TEST(AvetmissRAPT, AnEnrolmentLinksTheStudentItNamesOrOnePlaceholder)
{
    com::AutoreleaseScope scope;
    AvetmissCollection* collection = raptOf(2);
    std::vector<std::string> fields = enrolmentFields();
    fields[13] = "WA9";
    AvetmissRAPTEnrolment* first = readEnrolment(collection, fields);
    // The same identifier again. The first line made the placeholder and this one has to find it,
    // so the student file's count at index 10 stays at 1 and the placeholder has two enrolments.
    AvetmissRAPTEnrolment* second = readEnrolment(collection, fields);
    ASSERT_TRUE(first->student());
    EXPECT_EQ(first->student(), second->student());
    EXPECT_EQ("WA9", text(first->student()->identifier()));
    EXPECT_EQ(1, collection->counts(10).records);
    EXPECT_EQ(2, first->student()->children<AvetmissRAPTEnrolment>().count());

    // Keeps indexes 0 to 12, so the line ends just before its student field. It is linked to a
    // second student with an empty identifier, which raises the count to 2.
    fields.resize(13);
    AvetmissRAPTEnrolment* keyless = readEnrolment(collection, fields);
    ASSERT_TRUE(keyless->student());
    EXPECT_EQ("", text(keyless->student()->identifier()));
    EXPECT_EQ(2, collection->counts(10).records);
    streamtest::TemporaryFolder folder;
    collection->exportFolder(folder.path(), nullptr);
    // The placeholder is exported as a line with its identifier and 30 tabs. The whole file is
    // compared, so the student of the empty identifier would show up as a second line.
    EXPECT_EQ("WA9" + std::string(30, '\t') + "\r\n", testing_support::readFile(folder.native() + "RAPT Student.txt"));
    const std::string enrolments = testing_support::readFile(folder.native() + "RAPT Enrolment.txt");
    // All three enrolments are written, the one without a student identifier too, although its
    // student is left out of the other file.
    EXPECT_EQ(3, int(std::count(enrolments.begin(), enrolments.end(), '\n')));
    EXPECT_NE(std::string::npos, enrolments.find("\t\t\t\t\r\n"));

    // The calling rules of the link.
    AvetmissRAPTEnrolment* enrolment = collection->addRAPTEnrolment();
    EXPECT_NE(std::string::npos, avetmisstest::failureOf([&] { enrolment->setStudent(nullptr); }).find("as"));
    // Belongs to a collection of its own. A link is allowed only between records of one
    // collection, and the refusal quotes that condition.
    AvetmissRAPTStudent* stranger = raptOf(2)->addRAPTStudent();
    EXPECT_NE(std::string::npos,
              avetmisstest::failureOf([&] { enrolment->setStudent(stranger); }).find("as->collection()==collection()"));
    // Neither refused call has changed the link, so the enrolment is still without a student.
    EXPECT_EQ(nullptr, enrolment->student());
}

// Two students whose identifiers differ only in a byte no reader can give keep their bytes, each
// the student of its own enrolments, and each such line is a problem that marks its record.
TEST(AvetmissRAPT, IdentifiersThatDifferOnlyInAnUnreadableByteAreTwoStudents)
{
    com::AutoreleaseScope scope;
    AvetmissCollection* collection = raptOf(2);
    std::vector<AvetmissRAPTEnrolment*> enrolments;
    // The keys differ only in their last byte. If it were read as "?", as in the delivery
    // strategy, both would become "WA?" and the two students would fall together.
    for (const char* key : {"WA\x01", "WA\x02"}) {
        std::vector<std::string> student(31);
        student[0] = key;
        AvetmissRAPTStudent* read =
            collection->readRAPTStudentLine(avetmisstest::bytes(joined(student)), collection->counts(10).records + 1);
        EXPECT_TRUE(read->unreadableKey);
        EXPECT_EQ(key, text(read->identifier()));
    }
    // In the opposite order to the students, so a link made by position instead of by identifier
    // would join the wrong pairs.
    for (const char* key : {"WA\x02", "WA\x01"}) {
        std::vector<std::string> fields = enrolmentFields();
        fields[13] = key;
        AvetmissRAPTEnrolment* read = readEnrolment(collection, fields);
        ASSERT_TRUE(read->student());
        EXPECT_EQ(key, text(read->student()->identifier()));
        EXPECT_TRUE(read->unreadableKey);
        enrolments.push_back(read);
    }
    EXPECT_NE(enrolments[0]->student(), enrolments[1]->student());
    // Still the two students read from lines: both enrolments found theirs, and no placeholder was
    // made.
    EXPECT_EQ(2, collection->counts(10).records);
    EXPECT_EQ("RAPT Student.txt line 1, Identifier (field 1): key holding byte 0x01, outside the character set: the "
              "record of this line is not imported\n"
              "RAPT Student.txt line 2, Identifier (field 1): key holding byte 0x02, outside the character set: the "
              "record of this line is not imported\n"
              "RAPT Enrolment.txt line 1, Student (field 14): key holding byte 0x02, outside the character set: the "
              "record of this line is not imported\n"
              "RAPT Enrolment.txt line 1, Student (field 14): key holding byte 0x01, outside the character set: the "
              "record of this line is not imported\n",
              problemsOf(collection));
}

TEST(AvetmissRAPT, FundingSummariesStandInProgramThenIntakeOrderAndCollectTheSameTwice)
{
    com::AutoreleaseScope scope;
    AvetmissCollection* collection = raptOf(3);
    // Five enrolments, numbered 1 to 5 as they are added. The third and fourth share P1 and I1 and
    // fall into one summary, which leaves four.
    const char* const keys[][2] = {{"P2", "I1"}, {"P1", "I2"}, {"P1", "I1"}, {"P1", "I1"}, {"P10", ""}};
    for (const auto& key : keys) {
        AvetmissRAPTEnrolment* enrolment = collection->addRAPTEnrolment();
        enrolment->contractedProgramOfStudy = com::String(key[0]);
        enrolment->intake = com::String(key[1]);
    }
    // Writes one line for each summary: program and intake, the stored count, then the sequence of
    // each enrolment under it. Count and children are printed side by side, so a difference
    // between them would show.
    auto summaries = [&] {
        std::string out;
        com::Contains<AvetmissCollection, AvetmissRAPTFunding>::Iterate walk(collection);
        while (AvetmissRAPTFunding* summary = walk.next()) {
            out += text(summary->contractedProgramOfStudy) + "/" + text(summary->intake) + " " +
                std::to_string(summary->enrolmentCount) + ":";
            com::Contains<AvetmissRAPTFunding, AvetmissRAPTEnrolment>::Iterate enrolments(summary);
            while (AvetmissRAPTEnrolment* enrolment = enrolments.next())
                out += " " + std::to_string(enrolment->sequence);
            out += "\n";
        }
        return out + std::to_string(collection->raptFundingCount);
    };
    collection->collectRAPTFundings(nullptr);
    // The order is by bytes, so P10 stands before P2. Within P1 the intake decides, and an empty
    // intake is a group like any other. The last line is the collection's own number of summaries.
    const std::string expected = "P1/I1 2: 3 4\nP1/I2 1: 2\nP10/ 1: 5\nP2/I1 1: 1\n4";
    EXPECT_EQ(expected, summaries());
    // Collecting again has to replace the earlier summaries. If it added to them, P1/I1 would
    // count 4 and list its enrolments twice.
    collection->collectRAPTFundings(nullptr);
    EXPECT_EQ(expected, summaries());
}

TEST(AvetmissRAPT, OrdersCompareTheirFieldsByteByByteThenTheSequence)
{
    com::AutoreleaseScope scope;
    AvetmissCollection* collection = raptOf(3);
    auto student = [&](const char* identifier, const char* surname, const char* given) {
        AvetmissRAPTStudent* record = collection->addRAPTStudent();
        record->setIdentifier(com::String(identifier));
        record->surname = com::String(surname);
        record->givenNames = com::String(given);
        return record;
    };
    AvetmissRAPTStudent* ngata = student("WA1", "Ngata", "Ann");
    AvetmissRAPTStudent* ngBo = student("WA2", "Ng", "Bo");
    AvetmissRAPTStudent* ngAl = student("WA10", "Ng", "Al");
    AvetmissRAPTStudent* same = student("WA1", "Ng", "Al");
    // "Ng" is the beginning of "Ngata" and stands before it, although Ngata was added first: the
    // sequence decides only between equal names.
    EXPECT_LT(AvetmissRAPTStudent::compareByName(ngBo, ngata), 0);
    EXPECT_LT(AvetmissRAPTStudent::compareByName(ngAl, ngBo), 0);
    // Both are Ng, Al, so the one added earlier comes first. The sequence keeps two records from
    // comparing as equal.
    EXPECT_LT(AvetmissRAPTStudent::compareByName(ngAl, same), 0);
    EXPECT_LT(AvetmissRAPTStudent::compareByIdentifier(ngata, ngAl), 0);
    // Identifiers are compared as text and not as numbers: at the third byte, 1 is less than 2, so
    // WA10 stands before WA2.
    EXPECT_LT(AvetmissRAPTStudent::compareByIdentifier(ngAl, ngBo), 0);
    EXPECT_LT(AvetmissRAPTStudent::compareByIdentifier(ngata, same), 0);
    EXPECT_LT(AvetmissRAPTStudent::compareBySequence(ngata, ngBo), 0);
    EXPECT_EQ("Ngata, Ann", text(ngata->name()));

    auto enrolment = [&](const char* program, const char* intake, AvetmissRAPTStudent* of, const char* surname) {
        AvetmissRAPTEnrolment* record = collection->addRAPTEnrolment();
        record->contractedProgramOfStudy = com::String(program);
        record->intake = com::String(intake);
        record->surname = com::String(surname);
        // Skipped for a null student, because setStudent refuses null; an enrolment without a
        // student is one for which it was never called.
        if (of)
            record->setStudent(of);
        return record;
    };
    AvetmissRAPTEnrolment* a = enrolment("P1", "I2", ngata, "Ngata");
    AvetmissRAPTEnrolment* b = enrolment("P1", "I1", ngBo, "Ng");
    AvetmissRAPTEnrolment* c = enrolment("P1", "I1", ngAl, "Zed");
    EXPECT_LT(AvetmissRAPTEnrolment::compareByStudent(b, a), 0);
    // Program and intake are equal here, so the student's identifier decides: WA10 before WA2,
    // though b was added before c.
    EXPECT_LT(AvetmissRAPTEnrolment::compareByStudent(c, b), 0);
    // Uses the surname held by the enrolment itself: Ng before Zed. By the linked students' names
    // the answer would be the reverse, since Al stands before Bo.
    EXPECT_LT(AvetmissRAPTEnrolment::compareByName(b, c), 0);
    AvetmissRAPTEnrolment* alone = enrolment("P1", "I1", nullptr, "");
    // Without a student: before those of its program and intake that have one, after the
    // earlier program and intake.
    EXPECT_LT(AvetmissRAPTEnrolment::compareByStudent(alone, c), 0);
    EXPECT_GT(AvetmissRAPTEnrolment::compareByStudent(b, alone), 0);
    EXPECT_GT(AvetmissRAPTEnrolment::compareByStudent(a, alone), 0);
    AvetmissRAPTEnrolment* alsoAlone = enrolment("P1", "I1", nullptr, "");
    // Everything else is equal and neither has a student, so the sequence decides, and the missing
    // student must not be followed on either side.
    EXPECT_LT(AvetmissRAPTEnrolment::compareByStudent(alone, alsoAlone), 0);
    // A null on either side is refused by an assertion instead of being given a place in the
    // order, so callers have to pass two records.
    EXPECT_THROW(AvetmissRAPTStudent::compareByName(nullptr, ngata), e::Assertion);
    EXPECT_THROW(AvetmissRAPTEnrolment::compareByName(a, nullptr), e::Assertion);
}
