// The students of AVETMISS data sets on MariaDB and PostgreSQL, read back by SQL: names from the
// name for encryption, street lines and states of both addresses against a small postcode
// listing, disabilities and prior education, the unique student identifier, the state numbers,
// RAPT student lines, and a second import that finds every row the first made.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "AvetmissImportSupport.h"
#include "Import/ImportMaps.h"
#include "StandInEndSupport.h"
#include "ViewServerSupport.h"
#include "odbc/odbcCommand.h"
#include "reference/comLocadex.h"

using namespace avetmissimporttest;

namespace importavetmissstudentsserver {

// S1's USI, the golden NCVER set's: imported as the files have it, warned of where they give it.
const Lines refusedUsi = {"Warning: Imported with a USI that the USI rules refuse, which the AVETMISS export refuses",
                          " - Identifier: S1",
                          " - Name: Smith, John Paul",
                          " - File: NAT00080.txt",
                          " - Line: 1",
                          " - Field: Unique Student Identifier (columns 155-164)",
                          " - USI: \"ABCDE12345\"",
                          " - Refused: USI can only contain the following digits and letters: "
                          "23456789ABCDEFGHJKLMNPQRSTUVWXYZ",
                          " - Character 6 is \"1\": a USI leaves out 0, 1, I and O, which read alike"};

class ImportAvetmissStudentsServer : public viewtest::ViewServerTest {
protected:
    void SetUp() override
    {
        ViewServerTest::SetUp();
        if (HasFatalFailure())
            return;
        errors.adopt(new adt::List<e::Trace>());
        const std::string csv = folder.native() + "postcodes.csv";
        {
            std::ofstream out(csv);
            out << "Pcode,Locality,State,Comment,Category\n"
                << "3000,MELBOURNE,VIC,,Delivery Area\n"
                << "3053,CARLTON,VIC,,Delivery Area\n"
                << "6000,PERTH,WA,,Delivery Area\n";
        }
        listing = com::Locadex::Memory::fromCsv(csv.c_str(), nullptr);
    }
    void TearDown() override
    {
        errors.clear();
        listing.clear();
        ViewServerTest::TearDown();
    }
    // One import of the set in the folder over the small listing, run here; its thread.
    com::Retained<ImportAvetmissThread> import(const std::string& path, int release, int system)
    {
        errors.adopt(new adt::List<e::Trace>());
        com::Retained<ImportAvetmissThread> thread;
        thread.adopt(new ImportAvetmissThread(nullptr, file::Path(path.c_str())));
        ImportOptions* options = ImportOptions::createForRelease(avetmiss::AvetmissRelease(release));
        options->avetmissSystem = avetmiss::AvetmissSystem(system);
        thread->setOptions(options);
        thread->setErrors(errors);
        thread->setListing(listing);
        thread->run(nullptr);
        return thread;
    }
    // The recorded errors of the students steps, and those of no step of the files' own.
    std::vector<Lines> studentErrors()
    {
        std::vector<Lines> kept;
        for (const Lines& lines : importtest::errorLines(errors)) {
            const bool later = !lines.empty() &&
                (lines[0] == "Unable to import Enrolments" || lines[0] == "Unable to import Module Enrolments");
            if (!later)
                kept.push_back(lines);
        }
        return kept;
    }
    std::string counts()
    {
        std::string found;
        for (const char* table : {"Student", "Person", "UniqueStudentIdentifier", "StudentAvetmiss",
                                  "StudentDisability", "StudentPriorEducation", "VictorianStudentNumber"})
            found += std::string(table) + " " + single(std::string("select count(*) from [") + table + "]") + "; ";
        return found;
    }
    // Each student's identifier with the columns given of its person, in identifier order.
    Lines persons(const std::string& columns)
    {
        return rows("select [Student].[identifier], " + columns +
                    " from [Student] join [Person] on [Person].[_identity] = [Student].[person] order by 1");
    }
    Lines avetmiss(const std::string& columns)
    {
        return rows("select [Student].[identifier], " + columns +
                    " from [StudentAvetmiss] join [Student] on [Student].[_identity] = [StudentAvetmiss].[student] "
                    "order by 1");
    }
    Lines ticked(const char* table, const char* columns)
    {
        return rows(std::string("select [Student].[identifier], ") + columns + " from [" + table +
                    "] join [StudentAvetmiss] on [StudentAvetmiss].[_identity] = [" + table +
                    "].[studentAvetmiss] join [Student] on [Student].[_identity] = [StudentAvetmiss].[student] "
                    "order by 1, 2");
    }

    com::Retained<adt::List<e::Trace>> errors;
    com::Retained<com::Locadex::Store> listing;
    streamtest::TemporaryFolder folder;
};

// One set of clients: names from the name for encryption, the addresses' street lines and states,
// the flags the records bear out, the unique student identifier (kept as the files have it, and
// warned of where the USI rules refuse it); the clients refused are one error each and the
// postcode the listing lacks one more. A second import makes no second row.
TEST_P(ImportAvetmissStudentsServer, ClientsBecomeStudentsAndASecondImportFindsThem)
{
    streamtest::TemporaryFolder set;
    ASSERT_EQ(writeSet("avetmiss-students.json", "7.0", 9, set.native()), "");
    const Lines refusedJohnny = {"Unable to import Student",
                                 " - Identifier: S2",
                                 " - Name: Smith, Johnny",
                                 " - File: NAT00080.txt",
                                 " - Line: 2",
                                 "Name for Encryption does not start with Surname, Given Name",
                                 " - Name for Encryption: Smith, Johnny",
                                 " - Surname: Smith",
                                 " - Given Name: John",
                                 " - Surname and Given Name: NAT00085.txt line 2"};
    const Lines refusedNoComma = {"Unable to import Student",
                                  " - Identifier: S4",
                                  " - Name: Smith John",
                                  " - File: NAT00080.txt",
                                  " - Line: 4",
                                  "Name for Encryption does not start with Surname,",
                                  " - Name for Encryption: Smith John",
                                  " - Surname: Smith",
                                  " - Given Name: NONE",
                                  " - Surname and Given Name: NAT00085.txt line 4"};
    // A gender the files leave blank, not stated, and a postal address in no state, overseas by its
    // postcode: each stands in for what the files do not give.
    const Lines notStated = {"Warning: Imported with a value in place of one its source does not give, which the "
                             "AVETMISS export warns of while the field holds it",
                             " - Field: Gender",
                             " - Stored: @ (not stated), as the files give none",
                             " - Read: NAT00080.txt line 3, Gender (columns 77-77): blank",
                             " - Identifier: S3",
                             " - Name: Smith,"};
    const Lines overseas = {"Warning: Imported with a value in place of one its source does not give, which the "
                            "AVETMISS export warns of while the field holds it",
                            " - Field: State",
                            " - Stored: 99 (Overseas), as the files state none and its postcode \"OSPC\" is no "
                            "Australian one",
                            " - Read: NAT00085.txt line 3, State (columns 336-337): blank",
                            " - Identifier: S3",
                            " - Name: Smith,"};
    // A record whose code the list lacks, a warning naming the client and where the files said so;
    // a flag its client's records do not bear out, imported as the records have it, standing in for
    // the line's.
    auto warned = [](const char* client, const char* name, const std::string& text, const char* file, int line) {
        return Lines{"Warning: " + text, std::string(" - Identifier: ") + client, std::string(" - Name: ") + name,
                     std::string(" - File: ") + file, " - Line: " + std::to_string(line)};
    };
    const auto standIn = [](const char* client, const char* name, const std::string& field, const std::string& stored,
                            const std::string& read) {
        return Lines{"Warning: Imported with a value in place of one its source does not give, which the AVETMISS "
                     "export warns of while the field holds it",
                     " - Field: " + field,
                     " - Stored: " + stored,
                     " - Read: " + read,
                     std::string(" - Identifier: ") + client,
                     std::string(" - Name: ") + name};
    };
    const Lines noDisability =
        standIn("S1", "Smith, John Paul", "Disability", "N, as NAT00090.txt holds no disability of the client",
                "NAT00080.txt line 1, Disability (columns 101-101): \"Y\"");
    Lines unknownCode = warned("S1", "Smith, John Paul",
                               "A prior educational achievement of the client was not imported: its code is none of "
                               "the list",
                               "NAT00100.txt", 2);
    unknownCode.push_back(" - Code: '999'");
    const Lines priorEducation = standIn("S1", "Smith, John Paul", "Prior Education",
                                         "Y, as NAT00100.txt holds 1 prior educational achievement of the client",
                                         "NAT00080.txt line 1, Prior Education (columns 102-102): \"N\"");
    const Lines disability =
        standIn("S3", "Smith,", "Disability", "Y, as NAT00090.txt holds 1 disability of the client",
                "NAT00080.txt line 3, Disability (columns 101-101): \"N\"");
    // The street parts the export cuts from the street lines kept: an overseas postal address's
    // "Not specified", a number beside a street "Not specified" the line's only part.
    const auto street = [&](const char* client, const char* name, const std::string& field, const std::string& stored,
                            const std::string& lines, const std::string& read) {
        return standIn(client, name, field,
                       stored + ", as the street lines kept (" + lines + ") are cut into their parts", read);
    };
    const std::string box = "\"PO Box 7\", \"5 Long Rd\"";
    const std::vector<Lines> overseasStreet = {
        street("S3", "Smith,", "Street Number", "\"Not specified\"", box,
               "NAT00085.txt line 3, Street Number (columns 175-189): \"5\""),
        street("S3", "Smith,", "Street Name", "\"Not specified\"", box,
               "NAT00085.txt line 3, Street Name (columns 190-259): \"Long Rd\""),
        street("S3", "Smith,", "Delivery Box", "blank", box,
               "NAT00085.txt line 3, Delivery Box (columns 260-281): \"PO Box 7\"")};
    const std::vector<Lines> numberAlone = {
        street("S5", "Green, Bo", "Building", "\"7\"", "\"7\"",
               "NAT00080.txt line 5, Building (columns 167-216): blank"),
        street("S5", "Green, Bo", "Street Number", "\"Not specified\"", "\"7\"",
               "NAT00080.txt line 5, Street Number (columns 247-261): \"7\""),
        street("S5", "Green, Bo", "Street Name", "\"Not specified\"", "\"NOT SPECIFIED\"",
               "NAT00085.txt line 5, Street Name (columns 190-259): \"NOT SPECIFIED\"")};
    std::vector<Lines> expected{unknownCode,   refusedUsi, noDisability, priorEducation,
                                refusedJohnny, notStated,  disability,   overseas};
    expected.insert(expected.end(), overseasStreet.begin(), overseasStreet.end());
    expected.push_back(refusedNoComma);
    expected.insert(expected.end(), numberAlone.begin(), numberAlone.end());
    for (int run = 0; run < 2; ++run) {
        com::Retained<ImportAvetmissThread> thread = import(set.native(), 2, 9);
        EXPECT_EQ(studentErrors(), expected) << "run " << run;
        // The enrolment steps find a refused client failed, an imported one by its row number.
        ImportStudents* students = thread->students();
        ASSERT_NE(students, nullptr);
        EXPECT_THROW(students->findAvailable(2u), e::Failure);
        ASSERT_NE(students->findAvailable(1u), nullptr);
        EXPECT_EQ(students->findAvailable(1u)->studentName, com::String("Smith, John Paul"));
        EXPECT_EQ(single("select [identifier] from [Student] where [_identity] = " +
                         std::to_string(students->findAvailable(5u)->identity)),
                  "S5");
        if (run == 0)
            other("update [StudentAvetmiss] set [surveyContactStatus] = 'D'");
    }
    EXPECT_EQ(counts(),
              "Student 3; Person 3; UniqueStudentIdentifier 1; StudentAvetmiss 3; StudentDisability 1; "
              "StudentPriorEducation 1; VictorianStudentNumber 0; ");
    EXPECT_EQ(persons("[Person].[title], [Person].[surname], coalesce([Person].[givenName], '(null)'), "
                      "coalesce([Person].[middleNames], '(null)'), [Person].[gender]"),
              (Lines{"S1|Mr|SMITH|John|Paul|" + std::to_string(CHOICE(Gender, female)->identity()),
                     "S3|Mr|Smith|||" + std::to_string(CHOICE(Gender, notSpecified)->identity()),
                     "S5|Mr|Green|Bo||" + std::to_string(CHOICE(Gender, male)->identity())}));
    EXPECT_EQ(persons("[homePhone], [workPhone], [mobile], [email]"),
              (Lines{"S1|03 9000 1111|03 9000 2222|0400 000 000|john@example.org", "S3||||", "S5||||"}));
    // Postal: building, flat, number and street; a box before its street; a street stated "Not
    // specified" in its own words (an overseas address written out), not a blank line; the postcode
    // and state as the files give them (three digits in Victoria), "OSPC" in no state overseas.
    EXPECT_EQ(persons("[postalAddress1], coalesce([postalAddress2], '(null)'), [postalSuburb], [postalPostcode], "
                      "[postalState], [postalCountry]"),
              (Lines{"S1|Tower A|Unit 3, 12 High Street|CARLTON|3053|2|1101",
                     "S3|PO Box 7|5 Long Rd|MELBOURNE|OSPC|99|0001", "S5|NOT SPECIFIED|(null)|SOMEWHERE|123|2|1101"}));
    // Residential: the state the files give, whatever the postcode (one the listing lacks, "OSPC");
    // a "Not specified" street beside a number is the number.
    EXPECT_EQ(persons("[residentialAddress1], coalesce([residentialAddress2], '(null)'), [residentialSuburb], "
                      "[residentialPostcode], [residentialState], [residentialCountry]"),
              (Lines{"S1|Tower A|Unit 3, 12 High Street|CARLTON|3053|2|1101", "S3||(null)|NOWHERE|9999|2|1101",
                     "S5|7|(null)|LONDON|OSPC|2|1101"}));
    EXPECT_EQ(rows("select [Student].[identifier], [usi], [verifiedGivenName], [verifiedSurname] from "
                   "[UniqueStudentIdentifier] join [Student] on [Student].[_identity] = "
                   "[UniqueStudentIdentifier].[student]"),
              (Lines{"S1|ABCDE12345||"}));
    // A disability flag the records do not bear out; a release 7.0 set available for survey.
    EXPECT_EQ(avetmiss("[hasDisability], [hasPriorEducation], [surveyContactStatus], [highestSchoolLevel], "
                       "[yearOfHighestSchoolLevel], [language], [country]"),
              (Lines{"S1|N|Y|A|12|2007|1201|1101", "S3|Y|N|A|12|2007|1201|1101", "S5|N|N|A|12|2007|1201|1101"}));
    EXPECT_EQ(ticked("StudentDisability", "[disability]"), (Lines{"S3|14"}));
    EXPECT_EQ(ticked("StudentPriorEducation", "[priorEducation]"), (Lines{"S1|524"}));
}

// A disability flag "Y" whose client's only NAT00090 record has a code none of the list: the
// record is not imported, and the flag becomes "N", standing in for the line's, never said to be
// for the file holding no disability of the client. A client code none of its list, which the export refuses, is
// kept with a warning at its field.
TEST_P(ImportAvetmissStudentsServer, WhatAClientsLinesSayOfEachOtherIsOneTrueWarning)
{
    streamtest::TemporaryFolder set;
    ASSERT_EQ(writeSet("avetmiss-students.json", "7.0", 9, set.native()), "");
    const std::string disabilities = set.native() + "NAT00090.txt";
    testing_support::writeFile(disabilities, testing_support::readFile(disabilities) + "S1        77\r\n");
    // S1's indigenous status, after its key, name, school level, year, sex, birth and postcode.
    const std::string clients = set.native() + "NAT00080.txt";
    std::string bytes = testing_support::readFile(clients);
    ASSERT_EQ(bytes.rfind("S1 ", 0), 0u);
    bytes[10 + 60 + 2 + 4 + 1 + 8 + 4] = 'X';
    testing_support::writeFile(clients, bytes);
    import(set.native(), 2, 9);
    const auto flag = [](const std::string& field, const std::string& stored, int column, const char* given) {
        const std::string at = std::to_string(column);
        return Lines{"Warning: Imported with a value in place of one its source does not give, which the AVETMISS "
                     "export warns of while the field holds it",
                     " - Field: " + field,
                     " - Stored: " + stored,
                     " - Read: NAT00080.txt line 1, " + field + " (columns " + at + "-" + at + "): \"" + given + "\"",
                     " - Identifier: S1",
                     " - Name: Smith, John Paul"};
    };
    std::vector<Lines> ofTheFirst;
    for (const Lines& lines : studentErrors())
        if (std::find(lines.begin(), lines.end(), " - Identifier: S1") != lines.end())
            ofTheFirst.push_back(lines);
    EXPECT_EQ(
        ofTheFirst,
        (std::vector<Lines>{
            {"Warning: A disability of the client was not imported: its code is none of the list", " - Identifier: S1",
             " - Name: Smith, John Paul", " - File: NAT00090.txt", " - Line: 2", " - Code: '77'"},
            {"Warning: A prior educational achievement of the client was not imported: its code is none of "
             "the list",
             " - Identifier: S1", " - Name: Smith, John Paul", " - File: NAT00100.txt", " - Line: 2", " - Code: '999'"},
            {"Warning: Imported with a code that is none of its list, which the AVETMISS export refuses",
             " - Identifier: S1", " - Name: Smith, John Paul", " - File: NAT00080.txt", " - Line: 1",
             " - Field: Indigenous Status (columns 90-90)", " - Code: 'X'"},
            refusedUsi,
            flag("Disability", "N, as no disability of the client in NAT00090.txt is imported", 101, "Y"),
            flag("Prior Education", "Y, as NAT00100.txt holds 1 prior educational achievement of the client", 102,
                 "N")}));
    EXPECT_EQ(avetmiss("[hasDisability], [indigenousStatus]"), (Lines{"S1|N|X", "S3|Y|4", "S5|N|4"}));
}

// The look-ups of clients' students the server heard: those asked a hundred together, those of one
// client each.
struct StudentLookUps {
    int together = 0;
    int alone = 0;
};
StudentLookUps& lookUps()
{
    static StudentLookUps heard;
    return heard;
}
void hearLookUp(const char* sql)
{
    const std::string text(sql);
    if (text.starts_with("select [identifier] from [Student] where [identifier] in ("))
        ++lookUps().together;
    else if (text.starts_with("select ") && text.find("[Student].[identifier] = ?") != std::string::npos)
        ++lookUps().alone;
}

// Into an empty database no client is looked up alone. Once the database holds students, those
// clients are looked up, and each is found as the server compares identifiers: MariaDB's "s1" is
// the client S1, updated; PostgreSQL's is not, and S1 is a new student that fails on the
// identifier s1 already holds, as a look-up of each client found before.
TEST_P(ImportAvetmissStudentsServer, NewClientsAreAskedForTogetherAndOthersFoundAsTheServerCompares)
{
    streamtest::TemporaryFolder set;
    ASSERT_EQ(writeSet("avetmiss-students.json", "7.0", 9, set.native()), "");
    odbc::Command::setStatementHook(hearLookUp);
    lookUps() = {};
    import(set.native(), 2, 9);
    EXPECT_EQ(lookUps().together, 1);
    EXPECT_EQ(lookUps().alone, 0);
    other("update [Student] set [identifier] = 's1' where [identifier] = 'S1'");
    lookUps() = {};
    import(set.native(), 2, 9);
    odbc::Command::setStatementHook(nullptr);
    EXPECT_EQ(lookUps().together, 1);
    // S3 and S5, and on MariaDB S1; the refused S2 and S4 are none of the database's.
    EXPECT_EQ(lookUps().alone, isMariaDB() ? 3 : 2);
    EXPECT_EQ(rows("select [identifier] from [Student] order by [_identity]"), (Lines{"s1", "S3", "S5"}));
    std::vector<Lines> recorded;
    for (const Lines& lines : studentErrors())
        if (lines.front().rfind("Warning: ", 0) != 0)
            recorded.push_back(lines);
    ASSERT_EQ(recorded.size(), isMariaDB() ? 2u : 3u);
    if (!isMariaDB()) {
        EXPECT_EQ(Lines(recorded[0].begin(), recorded[0].begin() + 2),
                  (Lines{"Unable to import Student", " - Identifier: S1"}));
        EXPECT_EQ(recorded[0][5], "USI \"ABCDE12345\" is already used: another USI holds \"ABCDE12345\"");
    }
}

// A surname written in UTF-8 by a writer that pads by characters: read as its letter with a warning
// naming the file, line and field, and stored as the letter, not as the two letters its bytes are
// in Windows-1252.
TEST_P(ImportAvetmissStudentsServer, ASurnameWrittenInUtf8IsItsLetterWithAWarning)
{
    streamtest::TemporaryFolder set;
    ASSERT_EQ(writeSet("avetmiss-students.json", "7.0", 9, set.native()), "");
    for (const char* file : {"NAT00080.txt", "NAT00085.txt"}) {
        std::string bytes = testing_support::readFile(set.native() + file);
        const size_t name = bytes.find("Green");
        ASSERT_NE(name, std::string::npos) << file;
        bytes.replace(name + 3, 1, "\xC3\xAB");
        testing_support::writeFile(set.native() + file, bytes);
    }
    import(set.native(), 2, 9);
    // The read's warnings, beside those of the clients' flags (ClientsBecomeStudents...).
    Lines warnings;
    for (const Lines& lines : studentErrors())
        if (lines[0].rfind("Warning: NAT", 0) == 0)
            warnings.push_back(lines[0]);
    ASSERT_EQ(warnings.size(), 2u) << ::testing::PrintToString(warnings);
    EXPECT_NE(warnings[0].find("NAT00080.txt line 5, Name (columns 11-70): read as UTF-8: \"Gre\xEBn, Bo\""),
              std::string::npos)
        << warnings[0];
    EXPECT_NE(warnings[1].find("NAT00085.txt"), std::string::npos) << warnings[1];
    EXPECT_NE(warnings[1].find("read as UTF-8: \"Gre\xEBn\""), std::string::npos) << warnings[1];
    // The server's own client shows the stored letter in UTF-8.
    EXPECT_EQ(rows("select [surname] from [Person] where [givenName] = 'Bo'"), (Lines{"Gre\xC3\xABn"}));
}

// The state numbers: a Victorian number supplied (none without one) with the prior education's
// recognition and the Victorian fields; Queensland's learner identifier and, from release 8.0,
// the file's survey contact status.
TEST_P(ImportAvetmissStudentsServer, StateNumbersAndFieldsOfTheirSystems)
{
    streamtest::TemporaryFolder victoria;
    ASSERT_EQ(writeSet("avetmiss-students-vic.json", "7.0", 2, victoria.native()), "");
    import(victoria.native(), 2, 2);
    EXPECT_EQ(studentErrors(), std::vector<Lines>{});
    EXPECT_EQ(rows("select [Student].[identifier], [vsn], [is], [unique] from [VictorianStudentNumber] "
                   "join [Student] on [Student].[_identity] = [VictorianStudentNumber].[student]"),
              (Lines{"V1|123456789|" + std::to_string(CHOICE(VictorianStudentNumberIs, supplied)->identity()) + "|0"}));
    EXPECT_EQ(avetmiss("[industryOfEmployment], [occupation], coalesce([queenslandStudentNumber], '(null)')"),
              (Lines{"V1|A|1|(null)", "V2|B|2|(null)"}));
    EXPECT_EQ(ticked("StudentPriorEducation", "[priorEducation], [recognition]"), (Lines{"V1|410|A"}));

    streamtest::TemporaryFolder queensland;
    ASSERT_EQ(writeSet("avetmiss-students-qld.json", "8.0", 3, queensland.native()), "");
    import(queensland.native(), 3, 3);
    EXPECT_EQ(studentErrors(), std::vector<Lines>{});
    EXPECT_EQ(rows("select [queenslandStudentNumber], [surveyContactStatus] from [StudentAvetmiss] join [Student] on "
                   "[Student].[_identity] = [StudentAvetmiss].[student] where [Student].[identifier] = 'Q1'"),
              (Lines{"Q123456789|E"}));
}

// RAPT student lines after the organisation is in: names, addresses and AVETMISS details of a
// whole line; a line with only its identifier keeps the person's names and takes its details and
// identifier from its enrolments; codes the lists lack tick "other". A second import makes no
// second row.
TEST_P(ImportAvetmissStudentsServer, RaptStudentLinesBecomeStudents)
{
    streamtest::TemporaryFolder organisation;
    ASSERT_EQ(writeSet("avetmiss-organisation.json", "7.0", 9, organisation.native()), "");
    import(organisation.native(), 2, 9);
    // Its new locations' placeholders alone, each a value put in place of what the files hold.
    for (const Lines& lines : studentErrors())
        ASSERT_EQ(lines.at(0).rfind("Warning: Imported with a value in place of one its source does not give", 0), 0u)
            << ::testing::PrintToString(lines);
    streamtest::TemporaryFolder rapt;
    ASSERT_EQ(writeSet("avetmiss-students-rapt.json", "7.0", 12, rapt.native()), "");
    for (int run = 0; run < 2; ++run) {
        import(rapt.native(), 2, 12);
        for (const Lines& lines : importtest::errorLines(errors))
            for (const std::string& line : lines)
                EXPECT_NE(line.rfind("Unable to import RAPT Student", 0), 0u) << ::testing::PrintToString(lines);
        if (run == 0)
            other("update [Person] set [surname] = 'KEPT', [givenName] = 'Name' where [_identity] = (select "
                  "[person] from [Student] where [identifier] = 'R2')");
    }
    EXPECT_EQ(counts(),
              "Student 3; Person 3; UniqueStudentIdentifier 2; StudentAvetmiss 3; StudentDisability 2; "
              "StudentPriorEducation 2; VictorianStudentNumber 0; ");
    EXPECT_EQ(
        persons("coalesce([surname], '(null)'), coalesce([givenName], '(null)'), "
                "coalesce([middleNames], '(null)'), [dob], coalesce([homePhone], '(null)')"),
        (Lines{"R1|SMITH|Jo||1990-02-01|08 9000 0001", "R2|KEPT|Name||1985-05-05|(null)", "R3|JONES|Cy||1970-03-03|"}));
    // A postcode of three digits in the state the line gives it.
    EXPECT_EQ(persons("coalesce([postalAddress1], '-'), coalesce([postalPostcode], '-'), coalesce([postalState], 0), "
                      "coalesce([postalCountry], '-'), coalesce([residentialAddress1], '-'), "
                      "coalesce([residentialState], 0), coalesce([residentialCountry], '-')"),
              (Lines{"R1|PO Box 1|600|5|1101|1 Hay St|5|1101", "R2|-|-|0|-|-|0|-",
                     "R3|2 Hay St|6000|5|1101|2 Hay St|5|1101"}));
    EXPECT_EQ(rows("select [Student].[identifier], [usi] from [UniqueStudentIdentifier] join [Student] on "
                   "[Student].[_identity] = [UniqueStudentIdentifier].[student] order by 1"),
              (Lines{"R1|USI0000001", "R2|USI0000002"}));
    EXPECT_EQ(avetmiss("[hasDisability], [hasPriorEducation], [highestSchoolLevel], [atSchool], [employmentStatus]"),
              (Lines{"R1|Y|Y|12|N|01", "R2|Y|Y|12|N|01", "R3|N|N|12|N|01"}));
    EXPECT_EQ(ticked("StudentDisability", "[disability]"), (Lines{"R1|14", "R2|19"}));
    EXPECT_EQ(ticked("StudentPriorEducation", "[priorEducation]"), (Lines{"R1|524", "R2|990"}));
}

// Postal details the clients do not match line for line: a line whose client the files lack is
// refused as the files are read, a second line of one client by the step; each names the file
// and the line, and no student is written.
TEST_P(ImportAvetmissStudentsServer, PostalDetailsWithoutTheirOneClientWriteNoStudent)
{
    struct Case {
        const char* second;  // the client of the second postal line
        std::vector<Lines> errors;
    };
    const std::vector<Case> cases = {
        {"S9",
         {{"NAT00085.txt line 2, Student (columns 1-10): no record with key \"S9\" in NAT00080.txt"},
          {"Nothing was imported: the lines of the AVETMISS files do not read as one set", " - AVETMISS: "}}},
        {"S1",
         {{"Unable to import Students", "Client postal details given more than once for one client",
           " - File: NAT00085.txt", " - Line: 2", " - Client: S1"}}},
    };
    for (const Case& each : cases) {
        streamtest::TemporaryFolder set;
        ASSERT_EQ(writeSet("avetmiss-postal-orphan.json", "7.0", 9, set.native()), "");
        const std::string postal = set.native() + "NAT00085.txt";
        std::string bytes = testing_support::readFile(postal);
        const size_t second = bytes.find("\r\nS9");
        ASSERT_NE(second, std::string::npos);
        bytes.replace(second + 2, 2, each.second);
        testing_support::writeFile(postal, bytes);
        import(set.native(), 2, 9);
        std::vector<Lines> expected = each.errors;
        if (expected.size() == 2)
            expected[1][1] += set.native();
        EXPECT_EQ(studentErrors(), expected);
        EXPECT_EQ(single("select count(*) from [Student]"), "0");
    }
}

// Release 6.1 gives the postal street as two lines and no residential street: "Not specified",
// or the postal street once the residential place is the postal one.
TEST_P(ImportAvetmissStudentsServer, Release61StreetsComeFromThePostalLines)
{
    streamtest::TemporaryFolder set;
    ASSERT_EQ(writeSet("avetmiss-students-61.json", "6.1", 9, set.native()), "");
    const char* columns = "[postalAddress1], [postalAddress2], [residentialAddress1], "
                          "coalesce([residentialAddress2], '(null)'), [residentialState]";
    import(set.native(), 1, 9);
    EXPECT_EQ(studentErrors(), std::vector<Lines>{});
    EXPECT_EQ(persons(columns), (Lines{"P1|1 Main St|Rear|Not specified|(null)|2"}));
    import(set.native(), 1, 9);
    EXPECT_EQ(persons(columns), (Lines{"P1|1 Main St|Rear|1 Main St|Rear|2"}));
}

// A postcode is kept as the files give it, of any form ("@@@@" not stated, three digits, letters,
// one the listing lacks), beside the suburb and the state they give; where they give no state, the
// one put in its place (the listing's, the reporting system's, overseas for a postcode of another
// form) stands in for it, warned of. The same for a client's two addresses and a RAPT line's.
TEST_P(ImportAvetmissStudentsServer, APostcodeIsKeptAsTheFilesGiveItAndAStatePutInIsWarned)
{
    // Each state put in, as "<where the files held it>: <what was stored>"; nothing else is said of
    // a postcode (an overseas address's street parts stand in for the files' too).
    const auto standIns = [&] {
        Lines found;
        for (const Lines& lines : studentErrors())
            if (lines.size() > 3 && lines[0].rfind("Warning: Imported with a value in place", 0) == 0 &&
                lines[1].ends_with("State"))
                found.push_back(lines[3].substr(9) + ": " + lines[2].substr(11));
            else
                for (const std::string& line : lines)
                    EXPECT_EQ(line.find("postcode"), std::string::npos) << ::testing::PrintToString(lines);
        return found;
    };
    streamtest::TemporaryFolder set;
    ASSERT_EQ(writeSet("avetmiss-postcodes.json", "7.0", 9, set.native()), "");
    import(set.native(), 2, 9);
    const std::string listed = "the state of 6000 in the postcode listing, as the files state none";
    const std::string system = "the reporting system's state, as the files state none";
    const std::string letters = "as the files state none and its postcode \"AB12\" is no Australian one";
    EXPECT_EQ(standIns(),
              (Lines{"NAT00080.txt line 6, State (columns 165-166): blank: 05 (Western Australia), " + listed,
                     "NAT00085.txt line 6, State (columns 336-337): blank: 09 (Other), " + system,
                     "NAT00080.txt line 7, State (columns 165-166): blank: 99 (Overseas), " + letters,
                     "NAT00085.txt line 7, State (columns 336-337): blank: 99 (Overseas), " + letters,
                     "NAT00080.txt line 8, State (columns 165-166): blank: 09 (Other), the reporting "
                     "system's state, as the files state none and the postcode listing lacks 6999",
                     "NAT00085.txt line 8, State (columns 336-337): blank: 09 (Other), " + system}));
    streamtest::TemporaryFolder organisation;
    ASSERT_EQ(writeSet("avetmiss-organisation.json", "7.0", 9, organisation.native()), "");
    import(organisation.native(), 2, 9);
    streamtest::TemporaryFolder rapt;
    ASSERT_EQ(writeSet("avetmiss-postcodes-rapt.json", "7.0", 12, rapt.native()), "");
    import(rapt.native(), 2, 12);
    EXPECT_EQ(
        standIns(),
        (Lines{"RAPT Student.txt line 4, Postal State (field 15): blank: 99 (Overseas), " + letters,
               "RAPT Student.txt line 4, Residential State (field 10): blank: 05 (Western Australia), " + system}));
    // Each state a RAPT line's stand-in holds ends once a person gives its field from its page.
    std::vector<standintest::Made> raptStandIns = standintest::made(rows(standintest::StandInRows));
    std::erase_if(raptStandIns, [](const standintest::Made& made) { return made.natFile.rfind("RAPT", 0) != 0; });
    ASSERT_EQ(raptStandIns.size(), 2u);
    standintest::giveFields(raptStandIns, [this](const std::string& sql) { return single(sql); });
    for (const standintest::Made& made : raptStandIns) {
        EXPECT_NE(made.given, "") << made.natField;
        EXPECT_EQ(single(standintest::countOf(made)), "0") << made.natField;
    }
    // The residential address, then the postal: the suburb never joined to its postcode.
    EXPECT_EQ(persons("[residentialSuburb], [residentialPostcode], [residentialState], [residentialCountry], "
                      "[postalSuburb], [postalPostcode], [postalState], [postalCountry]"),
              (Lines{"P1|PERTH|@@@@|5|1101|PERTH|@@@@|5|1101", "P2|PERTH|800|5|1101|PERTH|800|5|1101",
                     "P3|PERTH|AB12|5|1101|PERTH|AB12|5|1101", "P4|PERTH|0000|5|1101|PERTH|0000|5|1101",
                     "P5|PERTH|6999|5|1101|PERTH|6999|5|1101", "P6|PERTH|6000|5|1101|PERTH|6000|9|1101",
                     "P7|PERTH|AB12|99|0001|PERTH|AB12|99|0001", "P8|PERTH|6999|9|1101|PERTH|3000|9|1101",
                     "R1|PERTH|@@@@|5|1101|PERTH|@@@@|5|1101", "R2|PERTH|800|5|1101|PERTH|800|5|1101",
                     "R3|PERTH|AB12|5|1101|PERTH|AB12|5|1101", "R4|PERTH|6000|5|1101|PERTH|AB12|99|0001"}));
}

ODBC_ON_BOTH_SERVERS(ImportAvetmissStudentsServer);

}  // namespace importavetmissstudentsserver
