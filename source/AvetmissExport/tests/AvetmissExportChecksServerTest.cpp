// The field checks, the register comparisons over the entries module's register fixture, and the
// pass over the finished collection before anything is written, each run inside an export on
// MariaDB and PostgreSQL; and the upgrade of a database of the schema before the error columns.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ExportTestSupport.h"
#include "ModuleEnrolmentRowsSupport.h"
#include "OdbcServerFixture.h"
#include "ProcessTestSupport.h"
#include "definition/schemaHandles.h"
#include "entries/Tga.h"
#include "platform/System.h"
#include "recordclasses/alter/CourseAlter.h"
#include "recordclasses/alter/ModuleAlter.h"
#include "recordclasses/raw/RawEnrolment.h"
#include "recordclasses/raw/RawReportTo.h"
#include "recordclasses/raw/RawTrainingOrganisation.h"
#include "system/comProgress.h"

namespace avetmissexportcheckstest {

using exporttest::TestExportThread;
using Lines = std::vector<std::string>;

// What a run held: "file/field: message" lines (warnings marked).
Lines heldLines(const TestExportThread& thread)
{
    // An error whose target has no field leaves nothing between the slash and the colon, as in
    // "NAT00120/: The Tuition Fee ...", so the expected lines of such cases have a bare slash. The
    // lines keep the order in which the thread holds its errors, and the tests compare that order
    // as well as the texts.
    Lines lines;
    for (const AvetmissHeldError& held : thread.held())
        lines.push_back(std::string(held.natFile.text()) + "/" + held.natField.text() + ": " +
                        (held.isWarning ? "warning: " : "") + held.message.text());
    return lines;
}

// Runs a check inside a real export, since the checks are methods of the export thread and hold
// their messages there. The tests that need the state after the run, such as the pass over the
// collection, start a thread of their own with runThread instead of going through checked().
class AvetmissExportChecksServer : public exporttest::ExportServer {
protected:
    // The messages the checks of `body` held in a run; the run itself must end normally.
    Lines checked(std::function<void(TestExportThread&)> body, bool withRegister = false, int system = 5)
    {
        // The detail decides what the thread compares: kadastraError switches the register
        // comparisons on, and the system chooses the rules of one state or body. Both are set
        // before the run starts, and a test that passes neither gets system 5 with the register
        // off.
        AvetmissExportDetail* made = detail();
        made->kadastraError = withRegister;
        made->system.setIdentity(system);
        Lines lines;
        EXPECT_EQ(runExport(made,
                            [&](TestExportThread& thread, com::Progress*) {
                                // The lines are copied while the body is still running, because
                                // runExport gives back only the run's text and the thread is out
                                // of reach afterwards. They therefore hold what the body's own
                                // checks said and nothing that the export finds later in the run.
                                body(thread);
                                lines = heldLines(thread);
                            }),
                  "");
        return lines;
    }
};

// A target is the index of a file and the index of a field in it, both counted from 0. {2, 1} is
// reported as NAT00030/Name, {0, 9} as NAT00010/Phone and {8, 48} as NAT00120/Training Type; a
// field of -1 names the file alone.
constexpr AvetmissTarget Name{2, 1};
const framework::ModelOfChoiceItem* course() { return CHOICE(AvetmissErrorType, course); }

// What each record holding one key is told, as its error row keeps it (cut to the row's width): the
// key held, what changes it, and the other records by their rows, in the order they were met.
Lines refusedAsOne(const std::string& file, const std::string& held, const std::string& advice,
                   const std::vector<std::string>& rows)
{
    // One message for each row, in the order given, so the caller must list the rows as the
    // collection meets them. Two rows A and B give A's message ending in "Also held by B" and B's
    // ending in "Also held by A".
    Lines told;
    for (size_t at = 0; at < rows.size(); ++at) {
        std::string others;
        for (size_t other = 0, listed = 0; other < rows.size(); ++other) {
            if (other == at)
                continue;
            // How many of the other rows are still to be named after this one, which picks the
            // separator. With three rows A, B and C, the message of A takes B with one left and so
            // adds " and ", then C with none left and adds nothing: "B and C". A comma appears
            // from four rows on.
            const size_t left = rows.size() - 1 - ++listed;
            // Two records can come from the same stored row, as a client's two disabilities do.
            // Repeating the row's name would then tell the reader nothing, so the other record is
            // called "this row again".
            others += (rows[other] == rows[at] ? "this row again" : rows[other]) +
                (left == 0       ? ""
                     : left == 1 ? " and "
                                 : ", ");
        }
        std::string message = held + ": " + advice + ". Also held by " + others;
        // The three dots count towards the width: a longer message keeps its first MessageWidth -
        // 3 characters and ends up exactly MessageWidth long. With many or long row names it is
        // the end of the list that is lost, never the key or the advice before it, as long as
        // those fit.
        if (message.size() > size_t(AvetmissExportBaseThread::MessageWidth))
            message = message.substr(0, size_t(AvetmissExportBaseThread::MessageWidth) - 3) + "...";
        // The file and field are put in front after the cut, because they are held apart from the
        // message and do not use up its width.
        told.push_back(file + ": " + message);
    }
    return told;
}

// Calls each check directly on values made in memory, with no record added to the collection, so a
// case shows what one check says about one value.
TEST_P(AvetmissExportChecksServer, EachFieldCheckStoresItsMessageOrNothing)
{
    // `expected` is the full list of lines a case leaves, so an empty one asserts that the check
    // held nothing at all, and a second message from the same check would fail the case.
    struct Case {
        const char* what;
        std::function<void(TestExportThread&)> check;
        Lines expected;
    };
    // The three rows are shared by all the cases and keep their values from one to the next. A
    // case has to set every field its check reads; relying on what an earlier case left would tie
    // it to the order of the table.
    CourseAlter row;
    RawTrainingOrganisation organisation;
    RawEnrolment enrolment;
    // Null and empty are two different states of a text field, and a check for blanks has to treat
    // them alike. A null pointer gives the first and "" the second, so one case can try both.
    auto text = [](fabrication::StringValue& value, const char* to) {
        if (to)
            value.set(com::String(to));
        else
            value.setNull();
    };
    const Case cases[] = {
        {"null value",
         [&](TestExportThread& t) {
             row.nominalHours.setNull();
             t.requireValue(course(), 1, Name, row.nominalHours);
         },
         {"NAT00030/Name: The Nominal Hours must not be blank"}},
        {"value present",
         [&](TestExportThread& t) {
             row.nominalHours.storage().set(5);
             t.requireValue(course(), 1, Name, row.nominalHours);
         },
         {}},
        {"empty text",
         [&](TestExportThread& t) {
             text(row.name, "");
             // Besides holding its message, requireText answers whether the text was there, so a
             // caller can leave out what makes sense only for a text that is present.
             EXPECT_FALSE(t.requireText(course(), 1, Name, row.name));
         },
         {"NAT00030/Name: The Name must not be blank"}},
        {"blank suburb",
         [&](TestExportThread& t) {
             // The street is given so that the suburb is the one part held as blank.
             organisation.address.street1.set(com::String("1 Main St"));
             organisation.address.suburb.setNull();
             t.requireAddress(CHOICE(AvetmissErrorType, trainingOrganisation), 0, AvetmissTarget{0, 3},
                              AvetmissTarget{0, 5}, organisation.address);
         },
         {"NAT00010/Suburb: The Suburb must not be blank"}},
        {"three empty texts",
         [&](TestExportThread& t) {
             // The facsimile is null and the other two are empty, so both forms of blank have to
             // count. The three fields together give a single message, held at the one target
             // passed, here the phone's.
             text(organisation.phone, "");
             text(organisation.facsimile, nullptr);
             text(organisation.email, "");
             t.requireOneOf(CHOICE(AvetmissErrorType, trainingOrganisation), 0, AvetmissTarget{0, 9},
                            organisation.phone, organisation.facsimile, organisation.email);
         },
         {"NAT00010/Phone: At least one of Phone, Facsimile or Email must not be blank"}},
        {"owner's text",
         [&](TestExportThread& t) {
             // The text passed goes before the field's own label, and its braces do not reach the
             // message: "{Course}" with the label Name is told as "The Course Name".
             text(row.name, "");
             t.requireTextOf(course(), 1, Name, com::String("{Course}"), row.name);
         },
         {"NAT00030/Name: The Course Name must not be blank"}},
        {"code of no classification item",
         [&](TestExportThread& t) {
             row.recognition.set(com::String("ZZ"));
             t.requireValidCode(course(), 1, AvetmissTarget{2, 3}, row.recognition);
         },
         {"NAT00030/Recognition: The Recognition must be valid"}},
        {"empty code passes",
         [&](TestExportThread& t) {
             // A blank code is not an invalid one: requireValidCode lets it pass, and a code that
             // is mandatory needs requireText beside it. The case of the empty list below calls
             // both on one field.
             row.recognition.set(com::String(""));
             t.requireValidCode(course(), 1, Name, row.recognition);
         },
         {}},
        // A list the catalogue holds no codes of, for the enrolment's Western Australian body: a
        // code cannot be checked (a warning) and none can be picked (the blank error says why).
        {"code of an empty list",
         [&](TestExportThread& t) {
             enrolment.reportTo.loadReferred(reportTo);
             // The code itself may be right, so with nothing to compare it with the result is a
             // warning and not an error.
             enrolment.trainingType.set(com::String("A"));
             t.requireValidCode(CHOICE(AvetmissErrorType, enrolment), 3, AvetmissTarget{8, 48}, enrolment.trainingType);
             enrolment.trainingType.set(com::String(""));
             // The same field again, now blank. It is an error as for any mandatory text, but the
             // message goes on to give the empty list as the reason, so the case ends with two
             // lines in the order of the two calls.
             EXPECT_FALSE(
                 t.requireText(CHOICE(AvetmissErrorType, enrolment), 3, AvetmissTarget{8, 48}, enrolment.trainingType));
         },
         {"NAT00120/Training Type: warning: The Training Type \"A\" cannot be checked: the catalogue's TrainingType "
          "list is "
          "empty (add its codes to lists/TrainingType.csv of the catalogue data and install the rebuilt catalogue)",
          "NAT00120/Training Type: The Training Type must not be blank, and the catalogue's TrainingType list is empty "
          "(add its codes to lists/TrainingType.csv of the catalogue data and install the rebuilt catalogue)"}},
        {"e-mail a@",
         [&](TestExportThread& t) {
             text(organisation.email, "a@");
             t.requireValidEmail(CHOICE(AvetmissErrorType, trainingOrganisation), 0, AvetmissTarget{0, 11},
                                 organisation.email);
         },
         {"NAT00010/Email: The Email must be valid"}},
        {"phone of no pattern, unchanged",
         [&](TestExportThread& t) {
             text(organisation.phone, "12");
             t.requireValidPhone(CHOICE(AvetmissErrorType, trainingOrganisation), 0, AvetmissTarget{0, 9},
                                 organisation.phone);
             // The check only judges the number. "12" must still be there afterwards exactly as it
             // was typed, and not reformatted or emptied.
             EXPECT_STREQ(organisation.phone.displayText().text(), "12");
         },
         {"NAT00010/Phone: The Phone must be valid"}},
        {"range 0..99",
         [&](TestExportThread& t) {
             // Both bounds belong to the range: 0 and 99 pass, while 100 and -1, one step outside
             // on either side, are each held with their value in the message. Four calls therefore
             // leave two lines, in the order of the loop.
             for (int value : {0, 99, 100, -1}) {
                 row.nominalHours.storage().set(value);
                 t.requireRange(course(), 1, AvetmissTarget{2, 2}, row.nominalHours, 0, 99);
             }
             // Null has no number to compare and passes. A field that must be filled needs
             // requireValue as well.
             row.nominalHours.setNull();
             t.requireRange(course(), 1, AvetmissTarget{2, 2}, row.nominalHours, 0, 99);
         },
         {"NAT00030/Nominal Hours: The Nominal Hours (100) must be between 0 and 99",
          "NAT00030/Nominal Hours: The Nominal Hours (-1) must be between 0 and 99"}},
        {"money range",
         [&](TestExportThread& t) {
             // Money is kept and bounded in cents: -5 is told as -$0.05 and the upper bound 999900
             // as $9,999.00. The target has no field here, yet the message still says Tuition Fee,
             // so the label comes from the value and not from the target.
             enrolment.tuitionFee.storage().set(-5);
             t.requireMoneyRange(CHOICE(AvetmissErrorType, enrolment), 3, AvetmissTarget{8, -1}, enrolment.tuitionFee,
                                 0, 999900);
         },
         {"NAT00120/: The Tuition Fee (-$0.05) must be between $0.00 and $9,999.00"}},
        {"length 10 with 11 characters",
         [&](TestExportThread& t) {
             row.identifier.set(com::String("ABCDEFGHIJK"));
             t.requireMaxLength(course(), 1, AvetmissTarget{2, 0}, row.identifier, 10);
             // Exactly ten characters are within the limit of ten, so the second call adds nothing
             // and the one line expected is that of the eleven-character code.
             row.identifier.set(com::String("ABCDEFGHIJ"));
             t.requireMaxLength(course(), 1, AvetmissTarget{2, 0}, row.identifier, 10);
         },
         {"NAT00030/Code: The Code cannot be longer than 10 characters"}},
    };
    // Every case is an export of its own, so what one case held cannot show up among the lines of
    // the next.
    for (const Case& each : cases)
        EXPECT_EQ(checked(each.check), each.expected) << each.what;
}

// Three comparisons in turn: courses, one module and training organisations. Each case differs
// from the register in one respect at most, so the single line expected shows which field was
// compared and that the others agreed.
TEST_P(AvetmissExportChecksServer, TheRegisterComparisons)
{
    struct Case {
        const char* what;
        const char* code;
        const char* name;
        // Null keeps the recognition the register gives, or leaves it unset for a code that is not
        // found. A text replaces it, which is how "SIR30207" comes to differ with "12".
        const char* recognition;
        bool isVet;
        Lines expected;
    };
    const std::string differs = " differs from the national training register";
    const Case courses[] = {
        {"accredited course", "10001NAT", "Course in Safety", nullptr, true, {}},
        {"accredited course, other name", "10001NAT", "Safety", nullptr, true, {"NAT00030/Name: Name" + differs}},
        {"qualification, not VET",
         "SIR30212",
         "Certificate III in Retail",
         nullptr,
         false,
         {"NAT00030/Is Vet: Is VET? should be Yes for qualifications in a training package"}},
        {"qualification with codes",
         "SIR30207",
         "Certificate III in Retail",
         "12",
         true,
         {"NAT00030/Recognition: Recognition" + differs}},
        {"skill set, not VET",
         "SIRSS00001",
         "Retail Skill Set",
         nullptr,
         false,
         {"NAT00030/Is Vet: Is VET? should be Yes for skill sets in a training package"}},
        {"not found, recognition 11",
         "NOPE",
         "x",
         "11",
         true,
         {"NAT00030/Recognition: Recognition is 11, 12 or 13 but Course not found on the national "
          "training register"}},
        {"not found, recognition 14", "NOPE", "x", "14", true, {}},
    };
    for (const Case& each : courses) {
        // The row is built inside the run because the register is looked up there too, and the
        // course check is given the same thread. The `true` after the body switches the register
        // comparison on; without it every case would hold nothing.
        Lines held = checked(
            [&](TestExportThread& thread) {
                CourseAlter row;
                row.identifier.set(com::String(each.code));
                row.name.set(com::String(each.name));
                // The register's own codes, so that only the field the case changes differs.
                com::Retained<fabrication::TgaObject> found;
                // The test does not say which kind of entry a code is; it asks the three kinds one
                // after the other and keeps the first that has it. "10001NAT" is meant as an
                // accredited course, "SIR30212" as a qualification and "SIRSS00001" as a skill
                // set.
                com::Retained<fabrication::TgaAccreditedCourse> accredited = fabrication::TgaAccreditedCourse::create();
                com::Retained<fabrication::TgaQualification> qualification = fabrication::TgaQualification::create();
                com::Retained<fabrication::TgaSkillSet> skillSet = fabrication::TgaSkillSet::create();
                const com::String code(each.code);
                if (accredited->find(code))
                    found = accredited.get();
                else if (qualification->find(code))
                    found = qualification.get();
                else if (skillSet->find(code))
                    found = skillSet.get();
                // For "NOPE" none of the three finds anything and the classification codes stay
                // unset. Those cases then turn on the recognition alone: 11 is held because it
                // claims a national course, 14 is not.
                if (found) {
                    row.anzsco.set(found->anzsco.code);
                    row.fieldOfEducation.set(found->fieldOfEducation.code);
                    row.levelOfEducation.set(found->levelOfEducation.code);
                    row.recognition.set(found->recognition.code);
                }
                // This has to follow the copying above, which would otherwise put the register's
                // recognition back over the one the case asks for.
                if (each.recognition != nullptr)
                    row.recognition.set(com::String(each.recognition));
                row.isVet.storage().set(each.isVet ? 1 : 0);
                thread.checkCourseWithRegister(row);
            },
            true);
        EXPECT_EQ(held, each.expected) << each.what;
    }
    // A module of type C claims to be on the register as recognition 11 to 13 does for a course,
    // so its absence is an error. It is held at the field Flag, though the message speaks of the
    // type.
    EXPECT_EQ(checked(
                  [](TestExportThread& thread) {
                      ModuleAlter row;
                      row.identifier.set(com::String("NOPE"));
                      row.type.set(com::String("C"));
                      thread.checkModuleWithRegister(row);
                  },
                  true),
              (Lines{"NAT00060/Flag: Type is C but Module not found on the national training register"}));

    // `state` is the number the state body knows the organisation by, compared with the register
    // only under some systems. The system is therefore part of the case: the same difference
    // between "0001" and "7777" is held for system 2 and passes for systems 3, 13, 11 and 10.
    struct Organisation {
        const char* what;
        int system;
        const char* national;
        const char* state;
        const char* name;
        Lines expected;
    };
    // An organisation that is not found gives that one line and no further comparisons. Number
    // "0001" passes both as "Beta College" and as "Acme Training", so a name has to match one of
    // several the register holds; "Gamma" matches none. The state number has no field in NAT00010,
    // hence the bare slash in its line.
    const Organisation organisations[] = {
        {"not found",
         5,
         "9999",
         "9999",
         "Acme Training",
         {"NAT00010/RTO #: National RTO # not found on the national training register: bring it up to date "
          "(install the newer catalogue offered at start-up) or set National Training Register to \"Allow "
          "differences\" in the setup"}},
        {"found", 5, "0001", "0001", "Beta College", {}},
        {"state number differs, Victoria", 2, "0001", "7777", "Acme Training", {"NAT00010/: State RTO #" + differs}},
        {"state number differs, Queensland", 3, "0001", "7777", "Acme Training", {}},
        {"state number differs, BERT", 13, "0001", "7777", "Acme Training", {}},
        {"state number differs, CSQ", 11, "0001", "7777", "Acme Training", {}},
        {"state number differs, APL", 10, "0001", "7777", "Acme Training", {}},
        {"a name not among the register's", 5, "0001", "0001", "Gamma", {"NAT00010/Name: Name" + differs}},
    };
    for (const Organisation& each : organisations) {
        EXPECT_EQ(checked(
                      [&](TestExportThread& thread) {
                          RawTrainingOrganisation organisation;
                          RawReportTo body;
                          organisation.identifier.set(com::String(each.national));
                          organisation.name.set(com::String(each.name));
                          // The type is the same in every case and never held, which leaves the
                          // number, the state number and the name as what the cases vary.
                          organisation.type.set(com::String("91"));
                          body.identifier.set(com::String(each.state));
                          thread.checkOrganisationWithRegister(organisation.identifier, body.identifier,
                                                               organisation.name, organisation.type);
                      },
                      true, each.system),
                  each.expected)
            << each.what;
    }
    // With the register check off nothing is compared.
    EXPECT_EQ(checked([](TestExportThread& thread) {
                  // The same code and recognition gave an error in the course table above. Here
                  // checked() is called without its second argument, so the empty result comes
                  // from the switch and not from the data.
                  CourseAlter row;
                  row.identifier.set(com::String("NOPE"));
                  row.recognition.set(com::String("11"));
                  thread.checkCourseWithRegister(row);
              }),
              Lines{});
}

// No check is called here. Each case puts records into the collection, and the pass that follows
// the body has to find what is wrong with them. Since that happens after the body has returned,
// the held lines are read from the finished thread and not through checked().
TEST_P(AvetmissExportChecksServer, ThePassBeforeTheSaveFindsWhatTheWritersWouldRefuseOrCut)
{
    struct Case {
        const char* what;
        std::function<void(TestExportThread&)> fault;
        Lines expected;
    };
    // The least a case starts from: one client and one delivery location, which the pass accepts
    // as they stand. The client is handed back for the case to spoil, and the location's
    // lower-case identifier is used by the case that upper-cases it.
    auto base = [](TestExportThread& thread) -> AvetmissStudent* {
        auto* student = thread.addRecord<AvetmissStudent>(CHOICE(AvetmissErrorType, student), 11);
        student->setIdentifier(com::String("S11"));
        student->nameText = com::String("Smith, Jane");
        auto* location = thread.addRecord<AvetmissLocation>(CHOICE(AvetmissErrorType, deliveryLocation), 21);
        location->setIdentifier(com::String("abc12"));
        return student;
    };
    std::vector<Case> cases;
    // Control characters that would break a line or a column of a fixed-width file, and bytes
    // above 0x7F without an ASCII form. None may reach a file; letters with diacritics are treated
    // differently and have their own case below.
    const struct {
        const char* name;
        unsigned char byte;
    } bytes[] = {{"CR", 0x0D},  {"LF", 0x0A},        {"TAB", 0x09},       {"NUL", 0x00},
                 {"BEL", 0x07}, {"0x81", 0x81},      {"euro sign", 0x80}, {"copyright sign", 0xA9},
                 {"DEL", 0x7F}, {"times sign", 0xD7}};
    for (const auto& each : bytes) {
        // A byte makes two hexadecimal digits, so "%02X" fits with its closing zero: 0x0A is told
        // as "0x0A", with the leading zero kept.
        char hex[8];
        std::snprintf(hex, sizeof hex, "%02X", unsigned(each.byte));
        const std::string suffix = std::string(" contains a character that cannot be exported (0x") + hex + ")";
        const char byte = char(each.byte);
        // Both `base` and the byte are captured by value. The cases run only after this loop has
        // ended, when a reference to the loop's own byte would no longer refer to anything.
        cases.push_back({each.name,
                         [base, byte](TestExportThread& thread) {
                             AvetmissStudent* student = base(thread);
                             com::String name("Smith");
                             // Added by pointer and length, because one of the bytes is NUL:
                             // passed as ordinary text it would end the string, and the name would
                             // be "Smith" followed by "Jane" with nothing to find between them.
                             name.appendCharacters(&byte, 1);
                             name.appendText("Jane");
                             student->nameText = name;
                             auto* postal = thread.addRecord<AvetmissPostal>(CHOICE(AvetmissErrorType, student), 11);
                             postal->setStudent(student);
                             com::String line("1 Main");
                             line.appendCharacters(&byte, 1);
                             line.appendText("St");
                             postal->streetName = line;
                             auto* course = thread.addRecord<AvetmissCourse>(CHOICE(AvetmissErrorType, course), 31);
                             // The same byte is placed in a key as well as in two plain texts, and
                             // all three are refused. The lines expected come in the order of the
                             // files, NAT00030 before NAT00080 and NAT00085, although the course
                             // is the last record added.
                             com::String code("AB");
                             code.appendCharacters(&byte, 1);
                             course->setIdentifier(code);
                         },
                         {"NAT00030/Code: The Code" + suffix, "NAT00080/Name: The Name" + suffix,
                          "NAT00085/Street Name: The Street Name" + suffix}});
    }
    // A letter of Windows-1252 is written as its ASCII form, each changed text a warning at its
    // field; a key keeps its bytes and is refused.
    cases.push_back(
        {"letters with diacritics",
         [base](TestExportThread& thread) {
             AvetmissStudent* student = base(thread);
             // One letter can become two: the first word grows from four characters to "GROSS", so
             // a text that is rewritten may be longer than the one stored.
             student->nameText = com::String("GRO\xDF, J\xDCRGEN");
             auto* postal = thread.addRecord<AvetmissPostal>(CHOICE(AvetmissErrorType, student), 11);
             postal->setStudent(student);
             postal->givenNames = com::String("Se\xE1n");
             // The literal is split because a hexadecimal escape takes in every hexadecimal digit
             // that follows it, and the B of "Brien" is one. Written in one piece the escape would
             // be read as \x92B.
             postal->surname = com::String("O\x92"
                                           "Brien");
             postal->streetName = com::String("Rue B\xE9nard");
             auto* course = thread.addRecord<AvetmissCourse>(CHOICE(AvetmissErrorType, course), 31);
             // The course shows both treatments at once: the accent in its code is an error, while
             // those in its name are rewritten with a warning. The code is a key that other
             // records refer to.
             course->setIdentifier(com::String("AB\xC9"));
             course->nameText = com::String("Caf\xE9 \x96 Barista");
         },
         {"NAT00030/Code: The Code contains a character that cannot be exported (0xC9)",
          "NAT00030/Name: warning: The Name \"Caf\xE9 \x96 Barista\" is written as \"Cafe - Barista\"",
          "NAT00080/Name: warning: The Name \"GRO\xDF, J\xDCRGEN\" is written as \"GROSS, JURGEN\"",
          "NAT00085/Given Name: warning: The Given Name \"Se\xE1n\" is written as \"Sean\"",
          "NAT00085/Surname: warning: The Surname \"O\x92"
          "Brien\" is written as \"O'Brien\"",
          "NAT00085/Street Name: warning: The Street Name \"Rue B\xE9nard\" is written as \"Rue Benard\""}});
    cases.push_back({"11-character program code",
                     [base](TestExportThread& thread) {
                         base(thread);
                         auto* course = thread.addRecord<AvetmissCourse>(CHOICE(AvetmissErrorType, course), 31);
                         // Eleven characters against the ten of the program code, found here by
                         // the pass although no length check was called for the record.
                         course->setIdentifier(com::String("ABCDEFGHIJK"));
                     },
                     {"NAT00030/Code: The Code cannot be longer than 10 characters"}});
    // Stored before imports dropped the blanks a code began with: written so, it is another code to
    // some readers.
    cases.push_back({"a program code beginning with a blank",
                     [base](TestExportThread& thread) {
                         base(thread);
                         auto* course = thread.addRecord<AvetmissCourse>(CHOICE(AvetmissErrorType, course), 31);
                         course->setIdentifier(com::String(" BSB40120"));
                     },
                     {"NAT00030/Code: The Code must not begin with a blank"}});
    cases.push_back({"empty client identifier",
                     [base](TestExportThread& thread) {
                         AvetmissStudent* student = base(thread);
                         // Replaces the identifier that `base` gave. Nothing else about the client
                         // changes, so the one line is about the blank.
                         student->setIdentifier(com::String(""));
                     },
                     {"NAT00080/Identifier: The Identifier must not be blank"}});
    cases.push_back({"locations abc12 and ABC12 upper-cased",
                     [base](TestExportThread& thread) {
                         base(thread);
                         auto* twin =
                             thread.addRecord<AvetmissLocation>(CHOICE(AvetmissErrorType, deliveryLocation), 22);
                         twin->setIdentifier(com::String("ABC12"));
                         // The twin is added with a different spelling, "ABC12" beside "abc12",
                         // and the two become one key only when this loop has upper-cased both.
                         // The pass must compare the identifiers as they stand at the end of the
                         // body, not as they were when the records were added.
                         com::Contains<AvetmissCollection, AvetmissLocation>::Iterate walk(thread.collection());
                         while (AvetmissLocation* location = walk.next()) {
                             com::String upper;
                             upper.setUppercase(location->identifier());
                             location->setIdentifier(upper);
                         }
                     },
                     refusedAsOne("NAT00020/Identifier", "NAT00020 holds RTO # and Identifier \"\", \"ABC12\" twice",
                                  "give all but one another Identifier",
                                  {"Delivery Location #21 \"R21\", v", "Delivery Location #22 \"R22\", v"})});
    // This course has neither a code nor a name, and nothing is held against it, whereas the blank
    // client identifier above is an error. A blank key is thus not refused for every kind of
    // record.
    cases.push_back({"the blank-code course",
                     [base](TestExportThread& thread) {
                         base(thread);
                         thread.addRecord<AvetmissCourse>(CHOICE(AvetmissErrorType, course), 31);
                     },
                     {}});
    // After each run three things are looked at: the lines held, that no staging folder remains,
    // and that a refused set left no archive in the history.
    for (const Case& each : cases) {
        com::Retained<TestExportThread> thread;
        thread.adopt(new TestExportThread(detail(), [&](TestExportThread& t, com::Progress*) { each.fault(t); }));
        // Held errors do not make the run fail: it ends with an empty text whether or not the set
        // was refused, so the outcome has to be read from the held lines.
        ASSERT_EQ(runThread(thread), "") << each.what;
        EXPECT_EQ(heldLines(*thread), each.expected) << each.what;
        // The staging folder is made beside the export's folder and not in it, so the search is in
        // the parent: the path up to its last slash.
        const std::string parent = folder().substr(0, folder().find_last_of('/'));
        int staging = 0;
        platform::Result<platform::Folder> opened = platform::Folder::open(parent);
        std::string name;
        // rfind with position 0 can match only at the beginning, so this counts the names that
        // start with ".AVETMISS Export.". The count must be 0 for accepted sets too, whose staging
        // folder is gone once the files are in place.
        while (opened.ok() && opened.value().next(name))
            staging += name.rfind(".AVETMISS Export.", 0) == 0 ? 1 : 0;
        EXPECT_EQ(staging, 0) << each.what;
        // A row of Avetmiss with a zipSize above 0 has an archive stored with it. A set with
        // errors must not leave one; the row itself may remain.
        if (!each.expected.empty()) {
            EXPECT_EQ(single("select count(*) from [Avetmiss] where [zipSize] > 0"), "0") << each.what;
        }
        // All cases share one database, and the count above covers the whole table, so an accepted
        // set would spoil it for the next case. The error rows go first because they refer to the
        // history row they belong to.
        other("delete from [AvetmissError]; delete from [Avetmiss]");
    }
}

// A value an import put in place of one its source did not give is warned of at each record whose
// field still writes it, naming what the source held, once however many imports gave it; a field a
// person has since given a value of its own, and a stand-in of another record, warn of nothing.
TEST_P(AvetmissExportChecksServer, AValueAnImportPutInIsWarnedOfWhileTheFieldWritesIt)
{
    // Two imports, the second of the set with the program on another line.
    const auto readAt = [](int line) {
        // What the source held, as the import noted it. Only the line number differs between the
        // two imports, which is enough to make the texts unequal while the column and the value
        // are the same.
        return "NAT00030.txt line " + std::to_string(line) +
            ", Nominal Hours (columns 110-113): not a number: \"ABCD\"";
    };
    const std::string read = readAt(2);
    for (const int line : {2, 5})
        for (const int record : {31, 32})
            insert(schema::table::ImportStandIn,
                   {{"type", std::to_string(course()->identity())},
                    {"record", std::to_string(record)},
                    {"natFile", "'NAT00030'"},
                    {"natField", "'Nominal Hours'"},
                    {"written", "'0000'"},
                    {"stored", "'0, as the files give no nominal hours'"},
                    {"source", "'" + readAt(line) + "'"}});
    const struct {
        const char* what;
        int32_t hours;
        Lines expected;
    } cases[] = {
        {"still 0",
         0,
         {"NAT00030/Nominal Hours: warning: The Nominal Hours \"0000\" stands in for what an import could not take (" +
          read + "): check it before lodging"}},
        {"given since", 120, {}},
    };
    // The rows inserted above serve both cases, so the hours are all that differs. 0 is still
    // written as "0000", the text noted by the import, and is warned of; 120 is written otherwise,
    // and the note no longer applies.
    for (const auto& each : cases) {
        const Lines held = checked([&](TestExportThread& thread) {
            auto* course = thread.addRecord<AvetmissCourse>(CHOICE(AvetmissErrorType, course), 31);
            course->setIdentifier(com::String("BSB40120"));
            course->nameText = com::String("CERTIFICATE IV IN BUSINESS");
            course->nominalHours = each.hours;
            // Zero and null are told apart by this flag. It must be false for the hours to count
            // as a value that is written.
            course->nominalHoursNull = false;
            // Called from the body so that its warnings are among the lines checked() copies,
            // which end with the body.
            thread.warnOfStandIns();
        });
        EXPECT_EQ(held, each.expected) << each.what;
    }
}

// Every key the published layouts make unique, breached: an error at each record that holds it,
// naming the file, the key's fields and their texts, and no files; the layout script refuses the
// same set when it is written. Records that differ in a field of the key pass.
template <class Kind>
Kind* firstOf(AvetmissCollection* collection)
{
    // Returns null when the collection holds none of the kind. The lambdas below use the result
    // without asking, so exporttest::addRecords has to have filled the collection before a case's
    // own records are added.
    return typename com::Contains<AvetmissCollection, Kind>::Iterate(collection).next();
}

TEST_P(AvetmissExportChecksServer, EachRecordIsUniqueOnThePublishedKeyOfItsFile)
{
    // Months count from 1 here: day(1) is 1 March 2019 and appears in the keys as "01032019".
    auto day = [](int dayOfMonth) {
        com::Calendar calendar;
        calendar.setYear(2019);
        calendar.setMonth(3);
        calendar.setDay(dayOfMonth);
        return com::Clock(calendar.clock());
    };
    // The small collection's activity again, starting on the day, of the enrolment's program
    // completed record when one is given.
    auto twin = [&](TestExportThread& thread, int startsOn, AvetmissQualification* program = nullptr,
                    int identity = 77) {
        // The record copied is the first activity, #51 in the messages. Its own start date is set
        // to 1 March on every call, so whether the two share a key depends on startsOn alone: 1
        // makes them equal, 2 sets them a day apart.
        AvetmissActivity* first = firstOf<AvetmissActivity>(thread.collection());
        first->startDate = day(1);
        // The identity says which stored row the record comes from and becomes the "#77" of the
        // message. It is no part of the key, so twins with different identities still collide.
        auto* again = thread.addRecord<AvetmissActivity>(CHOICE(AvetmissErrorType, moduleEnrolment), identity);
        // Location, client, module and course are taken over from the first activity. With the
        // start date they are the five parts of the key, so all but the last are equal by
        // construction.
        again->setLocation(first->parentOf<AvetmissLocation>());
        again->setStudent(first->parentOf<AvetmissStudent>());
        again->setModule(first->parentOf<AvetmissModule>());
        again->setCourse(first->parentOf<AvetmissCourse>());
        again->startDate = day(startsOn);
        if (program != nullptr)
            again->setQualification(program);
    };
    auto completion = [](TestExportThread& thread, int enrolment, const char* key) {
        // Two completions made this way agree in organisation, course, client and year, which is
        // the whole NAT00130 key of the ordinary case. A case that wants them apart changes the
        // commencement date or gives each its own identifier; the enrolment number only names the
        // row.
        auto* program = thread.addRecord<AvetmissQualification>(CHOICE(AvetmissErrorType, enrolment), enrolment);
        program->setOrganisation(firstOf<AvetmissOrganisation>(thread.collection()));
        program->setCourse(firstOf<AvetmissCourse>(thread.collection()));
        program->setStudent(firstOf<AvetmissStudent>(thread.collection()));
        program->year = com::String("2019");
        program->issued = com::String("N");
        if (key != nullptr)
            program->setIdentifier(com::String(key));
        return program;
    };
    // Each record is told the key, what changes it and the others by the rows they came from.
    const std::string key = "NAT00120 holds Location, Student, Module, Course and Start Date \"MAIN\", \"S11\", "
                            "\"SIRXSLS001\", \"SIR30212\", \"01032019\" twice";
    const std::string change = "change one of these in all but one";
    // The error is held at the last field of the key, the start date, and both activities get it,
    // each naming the other.
    const Lines activities =
        refusedAsOne("NAT00120/Start Date", key, change, {"Module Enrolment #51", "Module Enrolment #77"});
    // Three activities of 1 March in the order they were added: #51 of the small collection, then
    // #104, then #77. The key's text ends in "3 times" in place of "twice", and each message names
    // two other rows joined by "and".
    Lines thrice = refusedAsOne("NAT00120/Start Date", std::string(key).replace(key.find("twice"), 5, "3 times"),
                                change, {"Module Enrolment #51", "Module Enrolment #104", "Module Enrolment #77"});
    // The second key, held by two records, follows as a whole after the three lines of the first.
    // It differs from the first only in the date, 02032019, and its rows are #77 before #104,
    // again as added.
    for (const std::string& later :
         refusedAsOne("NAT00120/Start Date", std::string(key).replace(key.find("01032019"), 8, "02032019"), change,
                      {"Module Enrolment #77", "Module Enrolment #104"}))
        thrice.push_back(later);
    // A module and the later row of its code, which the upgrade kept under the key "#" and its
    // identity: each is named by its code as stored, its key and its name.
    const Lines modules =
        refusedAsOne("NAT00060/Code", "NAT00060 holds Code \"SIRXSLS001\" twice", "give all but one another Code",
                     {"Module #41 \"SIRXSLS001\", Sell to the retail customer",
                      "Module #103 \"sirxsls001\", keyed \"#103\" by the upgrade, Sell to the retail customer"});
    // Both records are given this same text, which names the client and the program and not the
    // rows. The dates in it are the enrolments' own, 1 January 2020, and not the commencement date
    // of 1 March 2019 that the case sets.
    const std::string twoUnderWay = "NAT00130/Unique Supervised Hours: 2 programs of SIR30212 under way by client S11 "
                                    "share one NAT00130 key, RTO #, Course, Student, Year and Commencement Date, but "
                                    "differ in Unique Supervised Hours: enrolled 01/01/2020 and 01/01/2020";
    // `records` adds to the small collection and does not replace it. System and release belong to
    // the case because they decide which fields make up a key.
    struct Case {
        const char* what;
        int system, release;
        std::function<void(TestExportThread&)> records;
        Lines expected;
    };
    const std::vector<Case> cases = {
        {"a module and the upgrade's twin of its code", 5, 2,
         [&](TestExportThread& thread) {
             // The message describes the modules from their stored rows, so the two rows are given
             // the codes, names and keys it should quote. Row 41 has the ordinary key of its code;
             // row 103 below has "#103".
             other("update [Module] set [identifier] = 'SIRXSLS001', [name] = 'Sell to the retail customer', "
                   "[codeKey] = " +
                   testsupport::codeKeySql(GetParam(), "'SIRXSLS001'") + " where [_identity] = 41");
             other("update [Module] set [identifier] = 'sirxsls001', [name] = 'Sell to the retail customer', "
                   "[codeKey] = '#103' where [_identity] = 103");
             // In the collection the later module has the code in capitals like the first, so they
             // are one key in the file, while the message still quotes "sirxsls001" from the
             // stored row.
             auto* later = thread.addRecord<AvetmissModule>(CHOICE(AvetmissErrorType, module), 103);
             later->setIdentifier(com::String("SIRXSLS001"));
             later->nameText = com::String("Sell to the retail customer");
         },
         modules},
        {"one activity twice", 5, 2, [&](TestExportThread& thread) { twin(thread, 1); }, activities},
        {"the activity a day later", 5, 2, [&](TestExportThread& thread) { twin(thread, 2); }, {}},
        // Each key's records together, the keys in the order first met.
        {"two keys held three and two times, met in turn", 5, 2,
         [&](TestExportThread& thread) {
             // The two days are added alternately: #77 on the 2nd, #104 on the 1st, #104 on the
             // 2nd, #77 on the 1st. As #51 already stands first with 1 March, that key is met
             // first and its three records are reported together before the two of 2 March.
             for (const auto& [startsOn, identity] : {std::pair{2, 77}, {1, 104}, {2, 104}, {1, 77}})
                 twin(thread, startsOn, nullptr, identity);
         },
         thrice},
        {"one activity twice, release 8.0", 9, 3, [&](TestExportThread& thread) { twin(thread, 1); }, activities},
        {"a disability twice", 5, 2,
         [](TestExportThread& thread) {
             // Both records come from the stored client 11, so each message calls the other "this
             // row again".
             for (int twice = 0; twice < 2; ++twice) {
                 auto* disability = thread.addRecord<AvetmissDisability>(CHOICE(AvetmissErrorType, student), 11);
                 disability->setStudent(firstOf<AvetmissStudent>(thread.collection()));
                 disability->disabilityType = com::String("11");
             }
         },
         refusedAsOne("NAT00090/Disability", "NAT00090 holds Student and Disability \"S11\", \"11\" twice",
                      "change one of these in all but one", {"Student #11 \"S11\"", "Student #11 \"S11\""})},
        {"a program completed twice in a year", 5, 2,
         [&](TestExportThread& thread) {
             // Neither completion has an identifier, and both are of the year 2019, so their four
             // key fields agree though they are two different enrolments.
             completion(thread, 3, nullptr);
             completion(thread, 102, nullptr);
         },
         refusedAsOne("NAT00130/Year",
                      "NAT00130 holds RTO #, Course, Student and Year \"0001\", \"SIR30212\", \"S11\", \"2019\" twice",
                      "change one of these in all but one", {"Enrolment #3", "Enrolment #102"})},
        // Before Release 8.0 Victoria reports every program enrolment not completed ("@@@@"),
        // told apart by its commencement date; two of one commencement are one key still.
        {"Victoria 7.0: two programs under way, commenced on two days",
         2,
         2,
         [&](TestExportThread& thread) {
             // The pair has the same year text, and the commencement dates, 1 and 15 March, are
             // what keeps the keys apart. The next case makes the dates equal and is refused,
             // which shows that the date is part of the key for this system and release.
             for (int enrolment : {3, 102}) {
                 AvetmissQualification* underWay = completion(thread, enrolment, nullptr);
                 underWay->year = com::String("@@@@");
                 underWay->commencementDate = day(enrolment == 3 ? 1 : 15);
             }
         },
         {}},
        {"Victoria 7.0: two programs under way of one commencement", 2, 2,
         [&](TestExportThread& thread) {
             for (int enrolment : {3, 102}) {
                 AvetmissQualification* underWay = completion(thread, enrolment, nullptr);
                 underWay->year = com::String("@@@@");
                 underWay->commencementDate = day(1);
             }
         },
         refusedAsOne("NAT00130/Commencement Date",
                      "NAT00130 holds RTO #, Course, Student, Year and Commencement Date \"0001\", \"SIR30212\", "
                      "\"S11\", \"@@@@\", \"01032019\" twice",
                      "change one of these in all but one", {"Enrolment #3", "Enrolment #102"})},
        // The same that differ beyond the key: no completions, and what breaks the file is the key.
        {"Victoria 7.0: two programs under way of one commencement, their hours apart",
         2,
         2,
         [&](TestExportThread& thread) {
             for (int enrolment : {3, 102}) {
                 AvetmissQualification* underWay = completion(thread, enrolment, nullptr);
                 underWay->year = com::String("@@@@");
                 underWay->commencementDate = day(1);
                 // The hours become 3 and 102. They are no part of the key, so the two still
                 // collide, but the message now names the field they differ in and is held there
                 // instead of at the commencement date.
                 underWay->setUniqueSupervisedHours(enrolment);
             }
         },
         {twoUnderWay, twoUnderWay}},
        // Victoria tells a client's two enrolments in one program apart by their program
        // enrolment identifiers.
        {"Victoria 8.0: one activity in each of two program enrolments",
         2,
         3,
         [&](TestExportThread& thread) {
             // Each activity is tied to its own program enrolment, E-ONE and E-TWO, and agrees
             // with the other in location, client, module, course and start date. The identifiers
             // alone let the set pass; in the cases without them, such a pair is refused.
             AvetmissQualification* first = completion(thread, 3, "E-ONE");
             firstOf<AvetmissActivity>(thread.collection())->setQualification(first);
             twin(thread, 1, completion(thread, 102, "E-TWO"));
         },
         {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // A run with errors keeps the set before it: each case's folder starts empty.
        for (const std::string& name : exporttest::namesIn(folder()))
            std::filesystem::remove(folder() + "/" + name);
        AvetmissExportDetail* made = detail();
        made->system.setIdentity(each.system);
        made->release.setIdentity(each.release);
        com::Retained<TestExportThread> thread;
        thread.adopt(new TestExportThread(made, [&](TestExportThread& t, com::Progress*) {
            // The small collection comes first, because the case's lambdas look up its activity,
            // client, course and organisation to build their records.
            exporttest::addRecords(t);
            each.records(t);
        }));
        ASSERT_EQ(runThread(thread), "");
        // Only messages about a key held more than once are kept, recognised by " twice: ", "
        // times: " or " key, ". Whatever else the pass says about the small collection under the
        // various systems is not this test's concern. A change to the wording of those messages
        // has to be followed here, or the lines would be dropped unseen.
        Lines held;
        for (const std::string& line : heldLines(*thread))
            if (line.find(" twice: ") != std::string::npos || line.find(" times: ") != std::string::npos ||
                line.find(" key, ") != std::string::npos)
                held.push_back(line);
        EXPECT_EQ(held, each.expected);
        // Files are there exactly when nothing was held: the folder must be empty for a refused
        // set and must not be empty for an accepted one.
        EXPECT_EQ(exporttest::namesIn(folder()).empty(), !each.expected.empty());
        // The layout script, over the set the collection makes.
        const std::string written = folder() + "/../written";
        // create_directories answers false for a folder that already exists, so the one of the
        // case before has to go first. That also keeps its files from being read with this set.
        std::filesystem::remove_all(written);
        ASSERT_TRUE(std::filesystem::create_directories(written));
        // Written straight from the collection, past the pass that refuses a set. This is how the
        // layout script gets to see the breached keys, which the export itself would not have put
        // into files.
        thread->collection()->exportFolder(file::Path::fromNative(written), nullptr);
        int status = 0;
        // The release is passed as its published number: identity 3 is 8.0, and 2, the other one
        // used in the cases, is 7.0.
        const std::string read = nationaltest::natfiles(
            {"set", each.release == 3 ? "8.0" : "7.0", std::to_string(each.system), written}, &status);
        // The script's exit status must agree with the pass: 0 for a set it accepts and 1 for one
        // with a key held twice. An accepted case therefore also shows that the small collection
        // satisfies the script for that system and release.
        EXPECT_EQ(status, each.expected.empty() ? 0 : 1) << read;
        if (!each.expected.empty()) {
            // The first eight characters of a line, as "NAT00120" of "NAT00120/Start Date: ...",
            // name the file.
            const std::string file = each.expected.front().substr(0, 8);
            // The script names the first two lines of the first key held twice.
            const std::string lines =
                each.expected.front().find(" 3 times: ") == std::string::npos ? "1 and 2" : "1 and 3";
            EXPECT_NE(read.find("natfiles: " + file + ".txt lines " + lines + ": each record must be unique on"),
                      std::string::npos)
                << read;
        }
        other("delete from [AvetmissError]; delete from [Avetmiss]");
    }
}

TEST_P(AvetmissExportChecksServer, ADatabaseBeforeTheErrorColumnsGetsThemAtTheNextLogin)
{
    // The error row inserted below has to belong to a row of the history, so one is made before
    // the columns are taken away.
    const int row = historyRow(2018, 2, false);
    other(isMariaDB() ? "alter table [AvetmissError] drop column [natFile], drop column [natField], drop column "
                        "[isWarning]"
                      : "alter table [AvetmissError] drop column [natFile]; alter table [AvetmissError] drop column "
                        "[natField]; alter table [AvetmissError] drop column [isWarning]");
    // A row from before the upgrade, written with the old columns only. It is there to show that
    // the upgrade adds to the table and keeps what is in it.
    other("insert into [AvetmissError] ([_ordinal], [avetmiss], [type], [message], [student]) values (1, " +
          std::to_string(row) + ", " + std::to_string(CHOICE(AvetmissErrorType, student)->identity()) +
          ", 'Kept', 11)");
    // The history row's line counts came later still (214).
    other("alter table [Avetmiss] drop column [lineCounts]");
    // The recorded version is what tells the creation job that the database is behind. It is set
    // below both changes undone above, so that the job has to make the two of them again.
    other("update [Framework] set [version] = 212");
    // Counts the four columns, three of AvetmissError and one of Avetmiss. The alternatives stand
    // in brackets so that the schema condition applies to both. MariaDB lists the columns of every
    // database on the server there, and another database with the same tables would add to the
    // count; PostgreSQL lists the current database only.
    auto columns = [&] {
        return single("select count(*) from information_schema.columns where (table_name = 'AvetmissError' and "
                      "column_name in ('natFile', 'natField', 'isWarning') or table_name = 'Avetmiss' and "
                      "column_name = 'lineCounts')" +
                      std::string(isMariaDB() ? " and table_schema = '" + databaseName + "'" : ""));
    };
    // Confirms that the columns are really gone, without which the count of 4 after the login
    // would prove nothing.
    ASSERT_EQ(columns(), "0");
    // The database creation job itself, not the copy of a prepared structure.
    application->structureSource = {GetParam(), databaseName, ""};
    // The login's structure step, the creation job over the signed-in database, on a worker as
    // the login runs it.
    auto login = [&]() -> std::string {
        com::Retained<processtest::Worker> worker;
        worker.adopt(new processtest::Worker([&](com::Progress* progress) {
            // nextStep hands out the steps added before it, so the step has to be announced before
            // the structure is prepared with it.
            progress->addStep(com::String("Prepare database structure"));
            application->prepareStructure(application->database(), progress->nextStep());
        }));
        com::Retained<exporttest::CaptionDisplay> display = com::autorelease(new exporttest::CaptionDisplay());
        // The progress is attached before the thread starts, because the worker's body adds its
        // step to it at once.
        worker->setProgress(display->rootProgress());
        worker->threadStart();
        // The test's own thread keeps handling messages while it waits, instead of blocking on the
        // worker. The trace is read after that and is empty when the structure step ended
        // normally.
        EXPECT_TRUE(processtest::pumpUntil(
            process, [&] { return worker->finished.load(); }, 300000));
        return worker->trace_;
    };
    ASSERT_EQ(login(), "");
    EXPECT_EQ(columns(), "4");
    // The version the creation job brings a database to. It rises with the schema, and both places
    // that expect it here have to follow.
    EXPECT_EQ(single("select [version] from [Framework]"), "226");
    EXPECT_EQ(single("select [message] from [AvetmissError]"), "Kept");
    // The new columns stay null in the old row. Code that reads the errors therefore has to cope
    // with a row that has no file, no field and no answer to whether it is a warning.
    EXPECT_EQ(single("select count(*) from [AvetmissError] where [natFile] is null and [natField] is null and "
                     "[isWarning] is null"),
              "1");
    // A database of the schema's version is left as it is.
    other("insert into [AvetmissError] ([_ordinal], [avetmiss], [type], [message], [natFile]) values (1, " +
          std::to_string(row) + ", " + std::to_string(CHOICE(AvetmissErrorType, student)->identity()) +
          ", 'Second', 'NAT00080')");
    // The second login finds the current version already recorded, and now there is a row with a
    // value in one of the new columns that could be lost.
    ASSERT_EQ(login(), "");
    EXPECT_EQ(single("select [version] from [Framework]"), "226");
    EXPECT_EQ(single("select count(*) from [AvetmissError]"), "2");
    // Had the columns been dropped and added again, the row would still be counted above but its
    // file name would be null. This tells the two apart.
    EXPECT_EQ(single("select count(*) from [AvetmissError] where [natFile] = 'NAT00080'"), "1");
}

// A suite written with TEST_P has no runs until it is instantiated. This supplies the server that
// the tests get from GetParam().
ODBC_ON_BOTH_SERVERS(AvetmissExportChecksServer);

}  // namespace avetmissexportcheckstest
