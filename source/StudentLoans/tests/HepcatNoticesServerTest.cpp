// The notice files VDU, VEN and VLL on MariaDB and PostgreSQL, read by the outside reader
// (data/hepcat.py): the records of a notice field by field, the rules of the enrolment fields,
// notices of one period sharing their files, a second export replacing the first whole, and the
// notices that cannot be written, each refused with the folder holding exactly the earlier set.
#include <gtest/gtest.h>

#include <string>

#include "HepcatServerFixture.h"
#include "StudentLoans/HEPCAT.h"
#include "StudentLoans/HEPCAT_CAN.h"
#include "core/comException.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/FixedPointValues.h"
#include "records/NamesValue.h"
#include "records/Query.h"
#include "records/ScalarValues.h"
#include "schema/ModelOfTableAddress.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableFormula.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableString.h"

namespace hepcatnoticestest {

using studentloanstest::Line;

// Exports notices from rows put into a test database and reads the finished folder back as a map
// of facts, which the tests compare with literal field texts. A test builds its rows with the
// inherited helpers, hands pairs of enrolment and notice to exportNotices, and then calls read. A
// fact is keyed by file, record number from 1 and field, as in "1234VDU2019.200001#1.student";
// "names" holds the list of files and "mode " with a file's name its permissions. An export has to
// succeed before its facts mean anything, so the tests first compare the returned text with the
// empty string.
class HepcatNoticesServer : public studentloanstest::HepcatServer {
protected:
    // The notices exported as one submission; the failure's text, empty when none; the
    // submission's warnings in `warnings`.
    std::string exportNotices(const std::vector<std::pair<int, int>>& notices, const char* code = "1234",
                              std::vector<std::string>* warnings = nullptr)
    {
        // The writer lives inside the try block, so it is destroyed on success and on failure
        // before this method returns. A test that looks beside the folder afterwards sees what is
        // left once the writer is gone.
        try {
            HEPCAT_CAN writer(folder.path, com::String(code));
            // Asked for before the first write, so the new set replaces the old one. The earlier
            // files still have to be in the folder when a later write or the finish throws.
            writer.deleteFiles();
            for (const auto& [theEnrolment, event] : notices)
                writer.write(theEnrolment, event);
            // Errors of fields are gathered over all notices and thrown together as one text, so a
            // notice with such an error does not hide those of the next one.
            writer.finish();
            // Reached only when nothing was thrown, so after a failure the caller's vector is
            // unchanged. Without a vector the warnings are dropped, and an empty result does not
            // mean that there were none.
            for (const HEPCAT::Problem& each : writer.problems())
                if (warnings != nullptr && each.isWarning)
                    warnings->push_back(each.text());
        } catch (com::Exception& failure) {
            return failure.traceText().text();
        }
        return std::string();
    }
    std::map<std::string, std::string> read()
    {
        std::string failure;
        std::map<std::string, std::string> facts = studentloanstest::readFolder(folder.path, &failure);
        // A non-fatal check, because googletest's fatal assertions cannot be used in a function
        // that returns a value. The test goes on with whatever facts were read.
        EXPECT_EQ("", failure);
        return facts;
    }
};

TEST_P(HepcatNoticesServer, ANoticeWritesItsRecordsFieldByField)
{
    // The postal address has a state on purpose: the blank postalState expected below then comes
    // from the country 1201 and not from an absent value.
    const int jane = student("S0001",
                             {{"postalAddress1", "'PO Box 9'"},
                              {"postalSuburb", "'AUCKLAND'"},
                              {"postalCountry", "'1201'"},
                              {"postalState", item(CHOICE(State, victoria))}});
    // Stored with blanks between the groups; the field expects the nine digits alone behind two
    // zeros, 00123456789, which fills its 11 columns.
    insert(schema::table::TaxFileNumber, {{"student", id(jane)}, {"tfn", "'123 456 789'"}});
    insert(schema::table::UniqueStudentIdentifier, {{"student", id(jane)}, {"usi", "'ABCDE23456'"}});
    const int avetmiss = avetmissOf(jane, {{"country", "'1201'"}, {"hasDisability", "'Y'"}, {"disabilityAdvice", "0"}});
    insert(schema::table::StudentDisability, {{"studentAvetmiss", id(avetmiss)}, {"disability", "'11'"}});
    insert(schema::table::StudentDisability, {{"studentAvetmiss", id(avetmiss)}, {"disability", "'17'"}});
    const int enrolled = enrolment(jane);
    // Differs from the first line in its loan alone, so the two records show what a zero loan
    // changes: the flag goes from 4 to 5 and the loan is eight zeros.
    Line zeroLoan{"UOS2"};
    zeroLoan.loan = 0;
    // Three lines are stored and two records expected, because a credit transfer gets no VLL
    // record.
    Line transfer{"UOS3"};
    transfer.creditTransfer = true;
    const int in = invoiceNotice(enrolled, {{"UOS1"}, zeroLoan, transfer});
    ASSERT_EQ("", exportNotices({{enrolled, assistanceNotice(enrolled, in)}}));

    auto facts = read();
    // The census date is 1 July 2019, the first day of the second half, hence 2019.2 in the names,
    // followed by 00001.
    EXPECT_EQ("1234VDU2019.200001 1234VEN2019.200001 1234VLL2019.200001", facts["names"]);
    // Mode 0600 lets the owner alone read and write; the VDU file holds tax file numbers.
    for (const char* name : {"1234VDU2019.200001", "1234VEN2019.200001", "1234VLL2019.200001"})
        EXPECT_EQ("0600", facts[std::string("mode ") + name]) << name;
    // Nothing was left beside the folder.
    EXPECT_EQ(std::vector<std::string>{"VET Student Loans"}, studentloanstest::namesIn(folder.base));
    // The first two prefixes already name record 1, since a notice has one VDU and one VEN record.
    // The VLL prefix stops at the # because that file has a record for each unit, and the number
    // is added at the use.
    const std::string vdu = "1234VDU2019.200001#1.", ven = "1234VEN2019.200001#1.", vll = "1234VLL2019.200001#";
    // Indexing the map with a key it lacks gives an empty string, so this says that there is no
    // second record. A field that exists but is blank reads as its blanks instead, as chessn does
    // below.
    EXPECT_EQ("", facts["1234VDU2019.200001#2.student"]);
    EXPECT_EQ("S0001     ", facts[vdu + "student"]);
    EXPECT_EQ("00123456789", facts[vdu + "tfn"]);
    EXPECT_EQ("19900405", facts[vdu + "dob"]);
    EXPECT_EQ("F", facts[vdu + "gender"]);
    // Seven letters and 23 blanks: the reader keeps the padding, so the expected text also checks
    // the field's width of 30.
    EXPECT_EQ("Citizen" + std::string(23, ' '), facts[vdu + "surname"]);
    EXPECT_EQ("PO Box 9" + std::string(30, ' '), facts[vdu + "postalStreet1"]);
    EXPECT_EQ("   ", facts[vdu + "postalState"]);  // New Zealand: no state
    EXPECT_EQ("NT ", facts[vdu + "residentialState"]);
    EXPECT_EQ("800 ", facts[vdu + "residentialPostcode"]);
    EXPECT_EQ(std::string(10, ' '), facts[vdu + "chessn"]);

    EXPECT_EQ("2", facts[ven + "indigenous"]);
    // The postcode is stored as 800. Here it follows an A and is filled with a zero to four
    // digits, while the VDU record writes it left-aligned as "800 ".
    EXPECT_EQ("A0800", facts[ven + "location"]);
    EXPECT_EQ("A0800", facts[ven + "location2"]);
    EXPECT_EQ("1", facts[ven + "attendance"]);
    EXPECT_EQ("1201", facts[ven + "countryOfBirth"]);
    // Blank for a birth in country 1201; the rules test below has the other side, where 1101 gives
    // "0001" here and 1100 as the country of birth.
    EXPECT_EQ("    ", facts[ven + "australian"]);
    EXPECT_EQ("0001", facts[ven + "language"]);
    EXPECT_EQ("11001001", facts[ven + "disability"]);
    EXPECT_EQ(std::string(10, ' '), facts[ven + "chessn"]);
    EXPECT_EQ("20192", facts[ven + "period"]);
    EXPECT_EQ("99", facts[ven + "studyReason"]);
    EXPECT_EQ("01", facts[ven + "employmentStatus"]);
    EXPECT_EQ("ABCDE23456", facts[ven + "usi"]);

    // Two lines, the credit transfer left out.
    EXPECT_EQ("", facts[vll + "3.unit"]);
    EXPECT_EQ("UOS1      ", facts[vll + "1.unit"]);
    EXPECT_EQ("UOS2      ", facts[vll + "2.unit"]);
    EXPECT_EQ("201902", facts[vll + "1.commencement"]);
    EXPECT_EQ("0125000000", facts[vll + "1.eftsl"]);
    EXPECT_EQ("20190701", facts[vll + "1.census"]);
    EXPECT_EQ("080301", facts[vll + "1.fieldOfEducation"]);
    EXPECT_EQ("1", facts[vll + "1.help"]);
    EXPECT_EQ("3000", facts[vll + "1.postcode"]);
    EXPECT_EQ("1", facts[vll + "1.citizenship"]);
    EXPECT_EQ("4", facts[vll + "1.loanFlag"]);
    EXPECT_EQ("5", facts[vll + "2.loanFlag"]);
    EXPECT_EQ("00000000", facts[vll + "2.loan"]);
    EXPECT_EQ("00150000", facts[vll + "2.tuitionFee"]);  // the fees kept with a zero loan
    EXPECT_EQ("00020000", facts[vll + "2.loanFee"]);
    EXPECT_EQ("03", facts[vll + "1.funding"]);
    // The field of the same name is ten blanks in the VDU and VEN records but ten letters Z in
    // this one.
    EXPECT_EQ("ZZZZZZZZZZ", facts[vll + "1.chessn"]);
}

// The enrolment fields' rules, one student a case, each notice of its own period's files.
TEST_P(HepcatNoticesServer, TheEnrolmentRulesCaseByCase)
{
    struct Case {
        // Pairs of column and SQL text, inserted as they stand: a string brings its own quotes,
        // and null can be given.
        std::vector<std::pair<std::string, std::string>> person;
        std::vector<std::pair<std::string, std::string>> avetmiss;
        std::vector<std::string> disabilities;
        const char* funding;
        const char* census;
        std::map<std::string, std::string> expected;  // "VEN.field" or "VLL.field" to the text
    };
    // The two census dates lie on either side of the change of half: 30 June gives period 20191
    // and 1 July gives 20192. The locations cover a country other than Australia, X with its code,
    // and the unknown country @@@@, five nines; the ordinary A with a postcode is in the test
    // above.
    const std::vector<Case> cases = {
        {{{"residentialCountry", "'1201'"}, {"residentialPostcode", "null"}},
         {{"indigenousStatus", "'@'"}, {"hasDisability", "'Y'"}},
         {"13"},
         "20",
         "'2019-06-30'",
         {{"VEN.location", "X1201"},
          {"VEN.indigenous", "9"},
          {"VEN.disability", "1000000?"},
          {"VLL.funding", "01"},
          {"VEN.period", "20191"}}},
        {{{"residentialCountry", "'@@@@'"}},
         {{"hasDisability", "'N'"}, {"country", "'1101'"}, {"language", "'@@@@'"}},
         {},
         "11",
         "'2019-07-01'",
         {{"VEN.location", "99999"},
          {"VEN.disability", "20000000"},
          {"VEN.countryOfBirth", "1100"},
          {"VEN.australian", "0001"},
          {"VEN.language", "    "},
          {"VLL.funding", "03"},
          {"VEN.period", "20192"}}},
    };
    int n = 0;
    for (const Case& each : cases) {
        // The trace shows the index from 0, while the student and unit take the number after the
        // increment: trace 0 is student S1 with unit U1.
        SCOPED_TRACE(n);
        const int person = student("S" + id(++n), each.person);
        const int row = avetmissOf(person, each.avetmiss);
        for (const std::string& code : each.disabilities)
            insert(schema::table::StudentDisability, {{"studentAvetmiss", id(row)}, {"disability", quoted(code)}});
        // Without a where clause this sets every funding type row, so it holds until the next case
        // sets its own code, and it has to run before the export.
        other("update [FundingType] set [codeNational] = '" + std::string(each.funding) + "'");
        const int enrolled = enrolment(person);
        const int in = invoiceNotice(enrolled, {{"U" + id(n)}}, each.census);
        ASSERT_EQ("", exportNotices({{enrolled, assistanceNotice(enrolled, in)}}));
        auto facts = read();
        // The census text starts with a quote, so position 1 is where the year begins. For
        // '2019-06-30' and period 20191 this gives "2019.1", and with 00001 added the file's
        // ending 2019.100001. Each case must therefore list VEN.period, as at throws for a missing
        // key.
        const std::string period =
            std::string(each.census).substr(1, 4) + "." + (each.expected.at("VEN.period").back());
        for (const auto& [field, text] : each.expected) {
            // "VEN.location" splits into the kind VEN and, past the dot, the field location.
            const std::string kind = field.substr(0, 3);
            EXPECT_EQ(text, facts["1234" + kind + period + "00001#1." + field.substr(4)]) << field;
        }
    }
}

// Two notices of one period share the three files; a second export replaces the first set whole,
// files of other periods and providers' codes among them as the rules say.
TEST_P(HepcatNoticesServer, NoticesShareTheirPeriodsFilesAndAnExportReplacesTheSet)
{
    const int first = enrolment(student("S0001"));
    const int second = enrolment(student("S0002"));
    const int early = enrolment(student("S0003"));
    const int a = assistanceNotice(first, invoiceNotice(first, {{"UOS1"}, {"UOS2"}}));
    const int b = assistanceNotice(second, invoiceNotice(second, {{"UOS1"}}));
    // A census date of 1 March 2018 puts this notice into files of its own, 2018.1.
    const int c = assistanceNotice(early, invoiceNotice(early, {{"UOS1"}}, "'2018-03-01'"));
    // A file of provider 12, whose code is the beginning of 1234; it must outlast both exports.
    studentloanstest::writeWhole(folder.path + "/12VDU2019.200001", "");
    // The 2018 notice stands between the two of 2019, so the writer must leave the 2019 files and
    // come back to them without losing the first notice's records.
    ASSERT_EQ("", exportNotices({{first, a}, {early, c}, {second, b}}));
    auto facts = read();
    EXPECT_EQ("1234VDU2018.100001 1234VDU2019.200001 1234VEN2018.100001 1234VEN2019.200001 1234VLL2018.100001 "
              "1234VLL2019.200001 12VDU2019.200001",
              facts["names"]);
    EXPECT_EQ("S0002     ", facts["1234VDU2019.200001#2.student"]);
    // Record 3, because the first notice has already written two units to this file.
    EXPECT_EQ("S0002     ", facts["1234VLL2019.200001#3.student"]);
    EXPECT_EQ("S0003     ", facts["1234VEN2018.100001#1.student"]);

    // This export has no 2018 notice, yet the 2018 files must go as well: the replacement covers
    // the provider's whole earlier set and not just the periods written again.
    ASSERT_EQ("", exportNotices({{second, b}}));
    facts = read();
    EXPECT_EQ("1234VDU2019.200001 1234VEN2019.200001 1234VLL2019.200001 12VDU2019.200001", facts["names"]);
    EXPECT_EQ("S0002     ", facts["1234VDU2019.200001#1.student"]);
    EXPECT_EQ("", facts["1234VDU2019.200001#2.student"]);
}

// Notices that cannot be written whole: each stops the export with its message, and the folder
// holds exactly the set of the export before.
TEST_P(HepcatNoticesServer, ANoticeThatCannotBeWrittenLeavesTheEarlierSet)
{
    const int good = enrolment(student("S0001"));
    const int goodNotice = assistanceNotice(good, invoiceNotice(good, {{"UOS1"}}));
    ASSERT_EQ("", exportNotices({{good, goodNotice}}));
    const auto before = read();

    const int nsw = enrolment(student("S0002"), 2);
    const int transfers = enrolment(student("S0003"));
    const int tooMuch = enrolment(student("S0004"));
    Line expensive{"UOS1"};
    // Nine digits for a money field of eight columns.
    expensive.tuitionFee = 123456789;
    const int gone = enrolment(student("S0005"));
    Line transfer{"UOS9"};
    transfer.creditTransfer = true;
    struct Case {
        int enrolment;
        int notice;
        const char* message;
    };
    // The notice itself is real; the case pairs it with an enrolment number 1000 higher, so the
    // failure is that of the missing enrolment.
    const int goneNotice = assistanceNotice(gone, invoiceNotice(gone, {{"UOS1"}}));
    const std::vector<Case> cases = {
        {nsw, assistanceNotice(nsw, invoiceNotice(nsw, {{"UOS1"}})),
         "HEPCAT funding codes are written for Victorian enrolments only"},
        {transfers, assistanceNotice(transfers, invoiceNotice(transfers, {transfer})),
         "The Commonwealth Assistance Notice has no Unit Of Study that is not a credit transfer"},
        {tooMuch, assistanceNotice(tooMuch, invoiceNotice(tooMuch, {expensive})), "HEPCAT field too long"},
        {gone + 1000, goneNotice, "Record Not Found"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.message);
        // The faulty notice stands between two good ones, so records have already been written
        // when it fails, and none of them may reach the folder.
        const std::string failure =
            exportNotices({{good, goodNotice}, {each.enrolment, each.notice}, {good, goodNotice}});
        EXPECT_NE(std::string::npos, failure.find(each.message)) << failure;
        // Compares names, modes and all fields the reader reports, not just the list of files.
        EXPECT_EQ(before, read());
        EXPECT_EQ(std::vector<std::string>{"VET Student Loans"}, studentloanstest::namesIn(folder.base));
    }
    // The file, the column, the student, the notice and the value are named where the value did
    // not fit.
    const std::string failure = exportNotices({{tooMuch, cases[2].notice}});
    // Columns count from 1, and the one named is where the field begins.
    EXPECT_NE(std::string::npos,
              failure.find(" - VLL column 75, student S0004, Commonwealth Assistance Notice 02/07/2019: HEPCAT field "
                           "too long: \"123456789\" does not fit its 8 columns"))
        << failure;
}

// A college's notices whose fields do not fit: a course code longer than the records' ten columns
// and a Victorian funding type whose national code has no published form are located errors, every
// one named, and nothing is written; names and an address longer than their fields are written
// cut, each a warning with the stored and the written text.
TEST_P(HepcatNoticesServer, FieldsThatDoNotFitAreLocatedErrorsAndCutNamesWarnings)
{
    const int good = enrolment(student("S0001"));
    const int goodNotice = assistanceNotice(good, invoiceNotice(good, {{"UOS1"}}));
    ASSERT_EQ("", exportNotices({{good, goodNotice}}));
    const auto before = read();

    // Identities of their own: the fixture's rows took theirs without the servers' counters.
    insert(schema::table::Course,
           {{"_identity", "2"}, {"identifier", "'BSB50120MELB2020'"}, {"name", "'Diploma, Melbourne'"}});
    const int longCode = enrolment(student("S0002"));
    // The identifier of course 2 has 16 characters against a field of ten. Only this enrolment is
    // moved to it, so the others keep a course that fits.
    other("update [Enrolment] set [course] = 2 where [_identity] = " + id(longCode));
    const int unmapped = enrolment(student("S0003"));
    insert(schema::table::FundingType,
           {{"_identity", "2"}, {"name", "'Fee for service'"}, {"reportTo", "1"}, {"codeNational", "'99'"}});
    other("update [Funding] set [type] = 2 where [enrolment] = " + id(unmapped));
    const std::vector<std::pair<int, int>> faulty = {
        {longCode, assistanceNotice(longCode, invoiceNotice(longCode, {{"UOS1"}, {"UOS2"}}))},
        {unmapped, assistanceNotice(unmapped, invoiceNotice(unmapped, {{"UOS1"}}))}};
    const std::string failure = exportNotices(faulty);
    const std::string notice = ", Commonwealth Assistance Notice 02/07/2019: ";
    const std::string tooLong = "HEPCAT field too long: \"BSB50120MELB2020\" does not fit its 10 columns";
    // Five errors from two notices: the long course code once in VDU, once in VEN and twice in
    // VLL, for its two units, and the unmapped funding code once.
    EXPECT_EQ(0u, failure.find("HEPCAT files not written\n - 5 errors:\n")) << failure;
    // Four texts for five errors, since the two VLL errors about the course code read the same.
    for (const std::string& error :
         {"VLL column 11 (Course code), student S0002" + notice + tooLong,
          "VDU column 31 (Course code), student S0002" + notice + tooLong,
          "VEN column 11 (Course code), student S0002" + notice + tooLong,
          "VLL column 73 (Student status), student S0003" + notice +
              "The Funding Type national code \"99\" has no published HEPCAT form (only 11 and 20 have one)"})
        EXPECT_NE(std::string::npos, failure.find(" - " + error)) << error << "\n" << failure;
    EXPECT_EQ(before, read());

    // Each text is longer than its field: the surname is cut to 30 characters, the given name to
    // 15, and the suburb, with 28, loses just its last letter.
    const int cut = enrolment(student("S0004",
                                      {{"surname", "'Wolfeschlegelsteinhausenbergerdorffvoral'"},
                                       {"givenName", "'Maximiliana-Josephine'"},
                                       {"residentialSuburb", "'SOUTH MELBOURNE GARDENS EAST'"}}));
    std::vector<std::string> warnings;
    ASSERT_EQ("", exportNotices({{cut, assistanceNotice(cut, invoiceNotice(cut, {{"UOS1"}}))}}, "1234", &warnings));
    const std::string at = ", student S0004" + notice;
    // The whole vector is compared, so a further warning or another order fails too; the order
    // expected is that of the columns.
    EXPECT_EQ(
        warnings,
        (std::vector<std::string>{"VDU column 56 (Surname)" + at +
                                      "The Surname \"Wolfeschlegelsteinhausenbergerdorffvoral\" is written as "
                                      "\"Wolfeschlegelsteinhausenberger\"",
                                  "VDU column 86 (Given name)" + at +
                                      "The Given name \"Maximiliana-Josephine\" is written as \"Maximiliana-Jos\"",
                                  "VDU column 337 (Residential suburb)" + at +
                                      "The Residential suburb \"SOUTH MELBOURNE GARDENS EAST\" is written as "
                                      "\"SOUTH MELBOURNE GARDENS EAS\""}));
    auto facts = read();
    EXPECT_EQ("Wolfeschlegelsteinhausenberger", facts["1234VDU2019.200001#1.surname"]);
    EXPECT_EQ("SOUTH MELBOURNE GARDENS EAS", facts["1234VDU2019.200001#1.residentialSuburb"]);
}

// A line feed or tab inside a street line is written as a blank: the record keeps its columns.
TEST_P(HepcatNoticesServer, ControlCharactersInTextsAreBlanks)
{
    // The server, not the C++ compiler, turns the backslash pairs into a line feed and a tab.
    // MariaDB does so in a plain literal, PostgreSQL only in one with the E prefix.
    const int split =
        enrolment(student("S0001", {{"residentialAddress1", isMariaDB() ? "'1 Main\\nSt\\t'" : "E'1 Main\\nSt\\t'"}}));
    ASSERT_EQ("", exportNotices({{split, assistanceNotice(split, invoiceNotice(split, {{"UOS1"}}))}}));
    auto facts = read();
    // Ten characters, the tab's blank included, and 28 more make the 38 columns of a street line.
    EXPECT_EQ("1 Main St " + std::string(28, ' '), facts["1234VDU2019.200001#1.residentialStreet1"]);
}

namespace {

// The values the value writers take, read from rows of the tests.
class WriterValues : public fabrication::Query {
public:
    WriterValues()
        : Query(schema::table::Person), dob(*this, schema::column::Person_dob),
          gender(*this, schema::column::Person_gender), name(*this, schema::column::Person_name)
    {}
    // The values are built on the query itself, so one object serves all rows: a fetch moves them
    // on to the next.
    fabrication::DateValue dob;
    fabrication::ChoiceValue gender;
    fabrication::NamesValue name;
};

class UnitValues : public fabrication::Query {
public:
    UnitValues()
        : Query(schema::table::UnitOfStudy), eftsl(*this, schema::column::UnitOfStudy_eftsl),
          field(*this, schema::column::UnitOfStudy_fieldOfEducation), fee(*this, schema::column::UnitOfStudy_tuitionFee)
    {}
    fabrication::EFTSLValue eftsl;
    fabrication::ClassificationValue field;
    fabrication::MoneyValue fee;
};

}  // namespace

// The value writers, one row a case: the gender's items, tax file numbers, a null date; EFTSL,
// money and a code of six; a width that a fixed-width writer does not take is an assertion.
TEST_P(HepcatNoticesServer, TheValueWritersCaseByCase)
{
    struct Case {
        framework::ModelOfChoiceItem* gender;
        const char* dob;
        // The surname column serves here as a store for any text to be tried as a tax file number,
        // since the writer is given the family name.
        const char* surname;
        const char* expected;  // gender, date, tax file number of the surname
    };
    // The number follows two zeros, keeps its digits alone and is cut or padded to 11 columns:
    // "123456789012" gives 00123456789, "12-34" gives 001234 and five blanks, and an empty text
    // gives 00 and nine blanks. A null date is eight blanks. Both other and notSpecified are
    // written as X.
    const std::vector<Case> cases = {
        {CHOICE(Gender, male), "'2001-02-03'", "123 456 789", "M20010203 00123456789"},
        {CHOICE(Gender, female), "null", "123456789012", "F         00123456789"},
        {CHOICE(Gender, other), "'1999-12-31'", "", "X19991231 00         "},
        {CHOICE(Gender, notSpecified), "null", "12-34", "X         001234     "},
    };
    for (const Case& each : cases)
        insert(schema::table::Person,
               {{"gender", item(each.gender)},
                {"dob", each.dob},
                {"surname", quoted(each.surname)},
                {"givenName", "'A'"}});
    insert(schema::table::UnitOfStudy,
           {{"identifier", "'E1'"},
            {"name", "'One'"},
            {"eftsl", "1000000000"},
            {"fieldOfEducation", "'080301'"},
            {"tuitionFee", "123450"}});
    HEPCAT::Submission submission(folder.path, com::String("1234"));
    // Declared after its submission, so it is also destroyed before it.
    HEPCAT::File file(submission, "VCU");
    file.openTruncate(2020, 1);
    WriterValues people;
    people.select();
    std::vector<std::string> expected;
    while (people.fetch()) {
        file.beginRecord(com::String("S"));
        file.writeGender(people.gender);
        file.writeDate(8, people.dob);
        // A blank between date and number, so the two are easy to tell apart in the expected
        // texts.
        file.writeBlank(1);
        file.writeTaxFileNumber(11, people.name.family);
        file.endRecord();
    }
    for (const Case& each : cases)
        expected.push_back(each.expected);
    people.close();
    UnitValues unitRow;
    unitRow.select();
    ASSERT_TRUE(unitRow.fetch());
    file.beginRecord(com::String("S"));
    file.writeEFTSL(10, unitRow.eftsl);
    file.writeMoney(8, unitRow.fee);
    file.writeCode6(6, unitRow.field);
    file.endRecord();
    // Ten columns of EFTSL, 1000000000, eight of money, 00123450, and six of the code, 080301.
    expected.push_back("100000000000123450080301");
    // The fixed widths, asked with another: the caller's mistake.
    EXPECT_THROW(file.writeDate(7, people.dob), e::Assertion);
    // Like the date above, these ask for one column less than the width used earlier. No record is
    // open at this point, and the count of lines at the end shows that nothing was added.
    EXPECT_THROW(file.writeEFTSL(9, unitRow.eftsl), e::Assertion);
    EXPECT_THROW(file.writeMoney(7, unitRow.fee), e::Assertion);
    EXPECT_THROW(file.writeTaxFileNumber(10, people.name.family), e::Assertion);
    EXPECT_THROW(file.writeCode6(5, unitRow.field), e::Assertion);
    unitRow.close();
    file.close();
    // The file is closed first; the reader can find it in the folder only after the commit has
    // moved it in.
    submission.commit();
    int status = 0;
    std::string lines = studentloanstest::hepcatReader({"lines", folder.path + "/1234VCU2020.100001"}, &status);
    ASSERT_EQ(0, status) << lines;
    // The rows come in the database's order: each case's line is there, and nothing else.
    for (const std::string& line : expected)
        EXPECT_NE(std::string::npos, lines.find("\"" + line + "\"")) << line << "\n" << lines;
    // The reader puts each line in a pair of quotes, so four people and one unit make ten; a
    // higher count would mean a line that no case expects.
    size_t quotes = 0;
    for (char c : lines)
        quotes += c == '"' ? 1 : 0;
    EXPECT_EQ(2 * expected.size(), quotes) << lines;
}

// googletest runs the bodies of a TEST_P suite only once the suite is instantiated, so another
// fixture class needs such a line too.
ODBC_ON_BOTH_SERVERS(HepcatNoticesServer);

}  // namespace hepcatnoticestest
