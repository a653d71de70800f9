// ExportWorld exported on MariaDB and on PostgreSQL. A child run on each server builds the world
// once, exports it for every system and release, checks that each ends without an error and that
// the module's reader takes its files back without a problem, and writes the NAT files, the zip
// and the zip the history row stores into a folder of its server; then it seeds the faults, exports
// again and writes the error and warning rows. The parent compares the two servers' folders byte
// for byte and has the layout script read every set line by line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "AvetmissExport/AvetmissExportRAPTThread.h"
#include "AvetmissFixture.h"
#include "ChildTests.h"
#include "ExportWorldSupport.h"
#include "OdbcServerFixture.h"
#include "io/comMemoryStream.h"
#include "platform/System.h"
#include "recordclasses/raw/RawAvetmiss.h"
#include "recordclasses/raw/RawAvetmissEnrolment.h"
#include "recordclasses/raw/RawAvetmissFunding.h"

namespace avetmissexportworldtest {

namespace fs = std::filesystem;

// Names the environment variable that carries the output folder from the parent test to its child
// processes. The children see it only because the parent sets it before starting them; where it is
// unset, the child test skips itself.
const char* const OutFolder = "VANTO_WORLD_OUT";

// The name does more than label a trace: it is the case's folder under each server's folder and
// the first word of its rows in faults.txt. Renaming a case therefore means changing SeededRows,
// the kept fault list and, for NCVER-all-8.0, the paths the parent reads. `release` and
// `releaseText` state one release twice, for the export and for the layout script, and must be
// kept in step by hand: 1 is 6.1, 2 is 7.0 and 3 is 8.0.
struct Case {
    const char* name;
    int system;
    int release;
    const char* releaseText;
    // Not derivable from `system`. A state's own system has the state's number, but the others
    // borrow a body: APL-8.0 is system 10 over the body of state 1, and RAPT-8.0 is system 12 over
    // the body of state 5.
    int state;  // the body the export is of; NCVER's (9) is the national export
    // The states whose bodies the national export includes, every body when empty.
    std::vector<int> included = {};
};
// RAPT (12) runs a thread of its own; Western Australia's enrolments have no training type or
// enrolment category, whose reference lists hold no codes.
const Case Cases[] = {
    {"NSW-6.1", 1, 1, "6.1", 1},
    {"NSW-7.0", 1, 2, "7.0", 1},
    {"NSW-8.0", 1, 3, "8.0", 1},
    {"Vic-7.0", 2, 2, "7.0", 2},
    {"Vic-8.0", 2, 3, "8.0", 2},
    {"Qld-7.0", 3, 2, "7.0", 3},
    {"Qld-8.0", 3, 3, "8.0", 3},
    {"WA-7.0", 5, 2, "7.0", 5},
    {"WA-8.0", 5, 3, "8.0", 5},
    {"NCVER-7.0", 9, 2, "7.0", 9, {1, 3}},
    {"NCVER-8.0", 9, 3, "8.0", 9, {1, 3}},
    {"NCVER-all-8.0", 9, 3, "8.0", 9},
    {"APL-7.0", 10, 2, "7.0", 1},
    {"APL-8.0", 10, 3, "8.0", 1},
    {"CSQ-7.0", 11, 2, "7.0", 1},
    {"CSQ-8.0", 11, 3, "8.0", 1},
    {"BERT-7.0", 13, 2, "7.0", 1},
    {"BERT-8.0", 13, 3, "8.0", 1},
    {"eReporting-8.0", 14, 3, "8.0", 1},
    {"RAPT-7.0", 12, 2, "7.0", 5},
    {"RAPT-8.0", 12, 3, "8.0", 5},
};

// A row of each seeded fault among the variant's rows: the case, then type, identity, file,
// field, error or warning and message. The world's identities are the same on every server.
const char* const SeededRows[] = {
    "NSW-8.0 enrolment 100001 NAT00120 Study Reason E The Study Reason must not be blank",
    "NSW-7.0 enrolment 100005 NAT00120 Tuition Fee E The Tuition Fee ($100,000.00) must be between $0.00 and "
    "$99,999.00",
    "NCVER-7.0 enrolment 100005 NAT00120 Tuition Fee E The Tuition Fee ($100,000.00) must be between $0.00 and "
    "$9,999.00",
    "NSW-8.0 moduleEnrolment 100019 NAT00120 Scheduled Hours E The Scheduled Hours (12000) must be between 0 and 9999",
    "NSW-8.0 moduleEnrolment 100027 NAT00120 Concession Type E The Concession Type must not be blank",
    "NSW-8.0 moduleEnrolment 100035 NAT00120 Funding National E The Funding Type World 2 belongs to another Report To",
    "NSW-8.0 student 100017 NAT00080  E AVETMISS details are missing",
    "NSW-8.0 student 100005 NAT00080 Indigenous Status E The Indigenous Status must be valid",
    "NSW-8.0 student 100009 NAT00080 Unique Student Identifier E USI must contain 10 digits and letters",
    "Qld-8.0 student 100013 NAT00080 Name E The Name contains a character that cannot be exported (0x01)",
    "Qld-8.0 student 100013 NAT00085 Surname E The Surname contains a character that cannot be exported (0x01)",
    "NSW-7.0 course 100003 NAT00030 Field Of Education E The Field of Education must be valid",
    "NSW-8.0 module 100003 NAT00060 Field Of Education E The Field of Education must be valid",
    "Vic-8.0 moduleEnrolment 100004 NAT00120 Tuition Fee E Multiple Invoice events found (turn off error to tally "
    "instead)",
    "Qld-8.0 moduleEnrolment 100058 NAT00120 Tuition Fee E Mixed Invoice and Student Contribution Fee events",
    "RAPT-8.0 moduleEnrolment 100024 RAPT Enrolment Concession Type E The Concession Type must be valid",
    "RAPT-7.0 module 100005 RAPT Enrolment Unit Hours E The Unit Hours (1200) must be between 0 and 999",
    // The organisation, the body and the delivery location.
    "NSW-8.0 trainingOrganisation 0 NAT00010 Name E The Name must not be blank",
    "NSW-8.0 trainingOrganisation 0 NAT00010 Type E The Type must be valid",
    "NSW-8.0 trainingOrganisation 0 NAT00010 Suburb E The Suburb must not be blank",
    "NSW-8.0 trainingOrganisation 0 NAT00010 Contact E The Contact must not be blank",
    "NSW-8.0 trainingOrganisation 0 NAT00010 Phone E The Phone must not be blank",
    "NSW-8.0 trainingOrganisation 0 NAT00010 Facsimile E The Facsimile must be valid",
    "NSW-8.0 trainingOrganisation 0 NAT00010 Email E The Email must be valid",
    "Vic-8.0 trainingOrganisation 0 NAT00120 Delivery ABN E The ABN must not be blank",
    "Qld-7.0 trainingOrganisation 0 NAT00010 RTO # E The State RTO # must not be blank",
    "NSW-8.0 deliveryLocation 100002 NAT00020 Name E The Name must not be blank",
    "NSW-8.0 deliveryLocation 100002 NAT00020 Suburb E The Suburb must not be blank",
    "Vic-8.0 deliveryLocation 100002 NAT00020 Street Name E Invalid address",
    "RAPT-8.0 deliveryLocation 100002 RAPT Enrolment Location Suburb E The Suburb must not be blank",
    "RAPT-8.0 deliveryLocation 100002 RAPT Enrolment Location Postcode E The Postcode must not be blank",
    // Courses and modules.
    "NSW-8.0 course 100002 NAT00030A Nominal Hours E The Nominal Hours (3001) must be between 0 and 3000",
    "NSW-8.0 course 100004 NAT00030A Code E The Code cannot be longer than 10 characters",
    "NSW-8.0 course 100005 NAT00030A Code E Based On field is blank",
    "NSW-8.0 course 100006 NAT00030A Code E Based On field is cyclic (refers to self directly or indirectly)",
    "NSW-8.0 course 100001 NAT00030A Anzsco E The Anzsco must not be blank",
    "NSW-8.0 course 100003 NAT00030A Recognition E The Recognition must not be blank",
    "NSW-8.0 module 100002 NAT00060 Nominal Hours E The Nominal Hours (1600) must be between 0 and 1500",
    "NSW-8.0 module 100009 NAT00060 Code E Based On field is blank",
    "NSW-8.0 module 100006 NAT00060 Name E The Name must not be blank",
    "NSW-8.0 module 100007 NAT00060 Flag E The Type must be valid",
    "NSW-8.0 module 100008 NAT00060 Code E The Code must not be blank",
    "RAPT-8.0 module 100008 RAPT Enrolment Unit Code E The Code must not be blank",
    "RAPT-8.0 module 100002 RAPT Enrolment Unit Hours E The Unit Hours (1600) must be between 0 and 999",
    "RAPT-8.0 module 100006 RAPT Enrolment Unit Name E The Name must not be blank",
    // Students.
    "Vic-8.0 student 100006 NAT00080 Industry Of Employment E The Industry Of Employment must not be blank",
    "Vic-8.0 student 100006 NAT00080 Occupation E The Occupation must not be blank",
    "Vic-8.0 student 100002 NAT00100 Recognition E The Prior Education Recognition must not be blank",
    "Vic-8.0 student 100012 NAT00080 Survey Contact Status E The Survey Contact Status must not be blank",
    "Vic-7.0 student 100020 NAT00080 Employment Status E The Employment Status must be valid",
    "eReporting-8.0 student 100015 NAT00085 Title E The Title must not be blank",
    "eReporting-8.0 student 100015 NAT00085 Email E The Email must not be blank",
    "eReporting-8.0 student 100015 NAT00085 Phone Home E At least one of Home Phone, Work Phone or Mobile must not be "
    "blank",
    "NSW-8.0 student 100016 NAT00085 Phone Home E The Home Phone must be valid",
    "NSW-8.0 student 100023 NAT00085 Mobile E The Mobile must be valid",
    "NSW-8.0 student 100021 NAT00085 Email E The Email must be valid",
    "NSW-8.0 student 100024 NAT00085 Email Alternative E The Email Alternative must be valid",
    "NSW-8.0 student 100019 NAT00080 Street Name E Invalid residential address",
    "NSW-8.0 student 100001 NAT00085 Phone Work E The Work Phone must be valid",
    "Vic-7.0 student 100003 NAT00080 Proficiency In Spoken English E The Proficiency In English must be valid",
    "NSW-8.0 student 100004 NAT00080 Suburb E The Residential Suburb must not be blank",
    "RAPT-8.0 student 100004 RAPT Student Residential Suburb E The Residential Suburb must not be blank",
    "NSW-8.0 student 100008 NAT00080 Highest School Level Completed E The Highest School Level must be valid",
    "NSW-8.0 student 100022 NAT00085 Suburb E The Postal Suburb must not be blank",
    "RAPT-8.0 student 100012 RAPT Student Language E The Language (Spoken at Home) must not be blank",
    "RAPT-8.0 student 100012 RAPT Student Proficiency In Spoken English E The Proficiency In English must not be "
    "blank",
    "RAPT-8.0 student 100020 RAPT Student Year Highest School Level Completed E The Year Of Highest School Level must "
    "not be blank",
    "RAPT-8.0 student 100020 RAPT Student Disability E The Disability must not be blank",
    "RAPT-8.0 student 100020 RAPT Student Employment Status E The Employment Status must be valid",
    "RAPT-8.0 student 100004 RAPT Student Study Reason E The Study Reason must be valid",
    // Enrolments, units and their fees.
    "Vic-8.0 enrolment 100006 NAT00120 Eligibility Exemption E The Eligibility Exemption must not be blank",
    "APL-8.0 enrolment 100021 NAT00120 Training Plan Developed E The Training Plan Developed must not be blank",
    "NSW-8.0 enrolment 100032 NAT00120 Tuition Fee E The Tuition Fee (-$1.00) must be between $0.00 and $99,999.00",
    "Vic-8.0 enrolment 100052 NAT00120 Study Reason E The Study Reason must be valid",
    "RAPT-8.0 enrolment 100012 RAPT Enrolment Survey Contact Status E The Survey Contact Status must not be blank",
    "NSW-8.0 moduleEnrolment 100064 NAT00120 Attended Hours E The Attended Hours (12000) must be between 0 and 9999 "
    "when Withdrawn",
    "Qld-8.0 enrolment 100003 NAT00120 Full Time Attendance E The Attendance must not be blank",
    "NSW-7.0 moduleEnrolment 100008 NAT00120 Delivery Mode E The Delivery Mode must not be blank",
    "Vic-8.0 moduleEnrolment 100028 NAT00120 Delivery Mode E Delivery Method Workplace-based must be ticked when "
    "Predominant",
    "WA-8.0 moduleEnrolment 100006 NAT00120 Delivery Mode WA E The RAPT Delivery Strategy must not be blank",
    "RAPT-8.0 moduleEnrolment 100006 RAPT Enrolment Delivery Strategy E The RAPT Delivery Strategy must not be blank",
    "RAPT-8.0 moduleEnrolment 100006 RAPT Enrolment Delivery Mode Predominant E The RAPT Predominant must not be blank",
    "RAPT-8.0 moduleEnrolment 100024 RAPT Enrolment Outcome E Outcome is not valid",
    "RAPT-8.0 moduleEnrolment 100041 RAPT Enrolment Outcome E Recognition of current competency not allowed in "
    "AVETMISS release 8.0",
    "Vic-8.0 moduleEnrolment 100047 NAT00120 Tuition Fee E Invoice is CT for a non-CT enrolment",
    "Vic-8.0 moduleEnrolment 100134 NAT00120 Tuition Fee E The Tuition Fee Rate (Invoice) must not be blank",
    "Vic-8.0 moduleEnrolment 100125 NAT00120 Tuition Fee E The Tuition Fee Rate (Invoice) ($120.00) must be between "
    "$0.00 and $99.99",
    "Qld-8.0 moduleEnrolment 100079 NAT00120 Tuition Fee E Multiple Student Contribution Fee events found (turn off "
    "error to tally instead)",
    "Qld-8.0 moduleEnrolment 100079 NAT00120 Tuition Fee E The Student Contribution Fee (Student Contribution Fee) "
    "($10,000.00) must be between $0.00 and $9999.00",
    // Victorian completions.
    "Vic-7.0 enrolment 100014 NAT00130 Enrolment Status E The Completion Type does not match the Enrolment Status",
    "Vic-8.0 enrolment 100018 NAT00130 Identifier E The UUID must not be blank",
};

bool isRapt(const Case& each) { return each.system == 12; }

using RaptThread = exporttest::WithoutPage<AvetmissExportRAPTThread>;

// Runs inside a child process, once for each server. bodyOf and detailOf index into `world_`, so
// buildWorld() has to come before the first run. Its vectors are parallel: a position in
// `enrolments` is the same position in `enrolmentBody` and `enrolmentCourse`.
class AvetmissExportWorldChild : public nationaltest::ExportWorldServer {
protected:
    // The first body of the state wins. A state with no body gets the world's first body instead
    // of an error, so a new case must name a state the world builds. The national cases never come
    // here, as detailOf makes their detail without a body.
    const Body& bodyOf(int state) const
    {
        for (const Body& body : world_.bodies)
            if (body.state == state)
                return body;
        return world_.bodies.front();
    }
    // Besides filling in the detail, this writes to the database for the claim systems: each call
    // saves claim rows against a draft. As every case is run once before and once after the faults
    // are seeded, it happens in both passes.
    AvetmissExportDetail* detailOf(const Case& each)
    {
        // State 9 selects the national form, which takes the year alone; any other state is turned
        // into the identity of its body first. The year is fixed at 2019, so the cases do not move
        // with the calendar.
        AvetmissExportDetail* made = each.state == 9
            ? AvetmissExportDetail::createNational(2019)
            : AvetmissExportDetail::createForYearAndReportTo(2019, bodyOf(each.state).reportTo);
        made->system.setIdentity(each.system);
        made->release.setIdentity(each.release);
        made->kadastraError = false;
        made->asOf = 2;
        // `include` is filled by position, so it must list the bodies in the order of
        // `world_.bodies`. For NCVER-7.0, with {1, 3}, only the bodies of states 1 and 3 are set
        // to everything and the others keep what the detail was created with. An empty list has to
        // be tested first, because the search alone would then find no body at all.
        for (size_t at = 0; at < world_.bodies.size(); ++at) {
            const int state = world_.bodies[at].state;
            if (each.included.empty() ||
                std::find(each.included.begin(), each.included.end(), state) != each.included.end())
                made->include[at] = CHOICE(AvetmissSetupInclude, everything);
        }
        if (each.system == 10 || each.system == 11 || each.system == 13) {
            // The claim systems export what their draft holds: the body's enrolments and type.
            const int history = draftOf(made->reportTo, each.system, each.release);
            // The claim rows refer to the history row by its identity, which is why the draft is
            // fetched before anything is saved. One funding type is claimed, the one the world
            // holds for this body.
            RawAvetmissFunding type;
            type.avetmiss.setIdentity(history);
            type.type.setIdentity(bodyOf(each.state).fundingType);
            save(type);
            // APL reports a claimed enrolment's completion whatever its course, and a blank code
            // has no program to name: no claim takes one. Nor is a client's second enrolment in a
            // course claimed: the two would end in one year, which one line of the program
            // completed file holds, and the export refuses them where they differ.
            const size_t blank = world_.courses.size() - 1;
            // Holds the client and course pairs already claimed, both as positions in the world.
            // `blank` above depends on the world keeping its course without a code last: a course
            // added after it would be left out of the claims in its place.
            std::set<std::pair<size_t, size_t>> claimedCourses;
            // An enrolment's client is worked out from its position, since the world deals
            // enrolments to students in turn: with 10 students, enrolments 3 and 13 are both
            // student 3's. The emplace must stay the last condition. It records the pair as it
            // tests it, so placed earlier it would let an enrolment of another body use up the
            // pair and keep this body's own enrolment from being claimed.
            for (size_t at = 0; at < world_.enrolments.size(); ++at)
                if (world_.bodies[size_t(world_.enrolmentBody[at])].state == each.state &&
                    world_.enrolmentCourse[at] != blank &&
                    claimedCourses.emplace(at % world_.students.size(), world_.enrolmentCourse[at]).second) {
                    RawAvetmissEnrolment claimed;
                    claimed.avetmiss.setIdentity(history);
                    claimed.enrolment.setIdentity(world_.enrolments[at]);
                    save(claimed);
                }
            // Comes after the saves, so that the draft already has its funding type and enrolments
            // when the detail is tied to it.
            made->setAvetmiss(history);
        }
        return made;
    }
    // Runs the case's export to its end; its trace. `held` gets the thread's rows.
    std::string run(const Case& each, std::vector<AvetmissHeldError>& held)
    {
        AvetmissExportDetail* made = detailOf(each);
        std::string trace;
        if (isRapt(each)) {
            // adopt takes over the reference that `new` gives, so the thread is released at the
            // end of this block. Its rows are assigned to `held` before that, and the caller never
            // depends on the thread's lifetime.
            com::Retained<RaptThread> thread;
            thread.adopt(new RaptThread());
            thread->setDetail(made);
            trace = runWorker(thread.get());
            held = thread->held();
        } else {
            // Every system but RAPT goes through the fixture's own thread, whose rows are read
            // from `national_` once the run has ended. An empty trace means the run ended without
            // an error; error rows about the data come back in `held` and not in the trace.
            trace = runOwn(made);
            held = national_->held();
        }
        return trace;
    }
    // The zip the newest history row stores, empty when it stores none.
    std::string historyZip()
    {
        // Newest means the highest identity, so this has to be called straight after a case's run,
        // before a later case adds a history row of its own.
        const std::string newest = single("select max([_identity]) from [Avetmiss]");
        // Without this return an empty result would reach std::stoi, which throws on empty text.
        if (newest.empty())
            return "";
        com::AutoreleaseScope scope;
        RawAvetmiss row;
        row.loadUsing(Application::singleton()->database()->queryCommand(), std::stoi(newest));
        // The cast gives null both when there is no stream and when it is of another kind, and
        // either way the result is empty. The string is built with an explicit size because a zip
        // contains zero bytes, and it is a copy, so it outlives the row and the autorelease scope.
        auto* zip = dynamic_cast<com::MemoryStream*>(row.zip.stream());
        return zip ? std::string(zip->bytes(), size_t(zip->size())) : std::string();
    }
    // Binary mode keeps line ends as they are on every platform, which the byte comparison between
    // the servers needs. The stream is a temporary, so the file is complete and closed when the
    // statement ends.
    static void write(const fs::path& path, const std::string& bytes)
    {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // This layout is the one SeededRows and the kept list are written in, so a change here
    // invalidates both. An empty field still takes its separators, which is why a row such as
    // "student 100017 NAT00080  E AVETMISS details are missing" has two spaces before the E. The
    // row's type must be set, as its name is read unconditionally.
    static std::string rowText(const AvetmissHeldError& held)
    {
        return std::string(held.type->name()->text()) + " " + std::to_string(held.identity) + " " +
            held.natFile.text() + " " + held.natField.text() + " " + (held.isWarning ? "W " : "E ") +
            held.message.text();
    }
};

TEST_P(AvetmissExportWorldChild, ExportsEveryCaseAndItsFaultsIntoItsFolder)
{
    const std::optional<std::string> out = platform::system::environmentValue(OutFolder);
    if (!out)
        GTEST_SKIP() << "run by AvetmissExportWorld.BothServersGiveTheSameBytesAndRows";
    // Each server writes below a folder of its own, so the two children can run at once without
    // touching each other's files. The parent looks for these folders as "MariaDB" and
    // "PostgreSQL", which serverName has to match.
    const fs::path mine = fs::path(*out) / testsupport::serverName(GetParam());
    buildWorld();
    // First pass, over the world as built. A case here must end with an empty trace and without an
    // error row, though warnings are allowed and are kept in rows.txt.
    for (const Case& each : Cases) {
        SCOPED_TRACE(each.name);
        std::vector<AvetmissHeldError> held;
        EXPECT_EQ(run(each, held), "");
        std::string rows;
        int errors = 0;
        for (const AvetmissHeldError& row : held) {
            rows += rowText(row) + "\n";
            // Only errors are counted, so a case whose rows are all warnings goes on to have its
            // files copied and read back.
            errors += row.isWarning ? 0 : 1;
        }
        write(mine / each.name / "rows.txt", rows);
        // Western Australia's training types and enrolment categories cannot be checked against
        // their empty lists: warnings, and the files are written.
        EXPECT_EQ(errors, 0) << rows;
        // Leaves the other cases to be checked still. The case skipped gets no history.zip, so the
        // parent stops at its folder too.
        if (errors != 0)
            continue;
        const fs::path written = folder();
        // Copies the exported files out under their bare names before the next case is run. The
        // folder then also takes history.zip, the zip as stored in the database, beside the
        // "AVETMISS Files.zip" that the export wrote, and the parent compares the two.
        for (const fs::directory_entry& file : fs::directory_iterator(written)) {
            bool found = false;
            write(mine / each.name / file.path().filename(), nationaltest::fileBytes(file.path().string(), found));
        }
        write(mine / each.name / "history.zip", historyZip());
        com::AutoreleaseScope scope;
        // Reads the exported folder itself, not the copies, under the same release and system it
        // was written for. A mismatch between what the writer produces and what the reader accepts
        // shows up as text in problemsOf.
        AvetmissCollection* back = AvetmissCollection::createFromFolder(
            avetmiss::AvetmissRelease(each.release), avetmiss::AvetmissSystem(each.system),
            file::Path::fromNative(written.string()), nullptr);
        EXPECT_EQ(avetmisstest::problemsOf(back), "");
    }
    // Changes the world that every case shares, so it can only come after the whole first pass;
    // none of the clean exports could be repeated after it.
    seedFaults();
    std::string faults;
    // Second pass, over the faulty world. The trace must still be empty: a seeded fault has to end
    // as an error or warning row and never break off the run. Files are not collected here, only
    // rows.
    for (const Case& each : Cases) {
        SCOPED_TRACE(each.name);
        std::vector<AvetmissHeldError> held;
        EXPECT_EQ(run(each, held), "");
        for (const AvetmissHeldError& row : held)
            faults += std::string(each.name) + " " + rowText(row) + "\n";
    }
    // One file for all cases, in the order of `Cases`. Reordering that table, or adding a case to
    // it, therefore changes the kept list as well.
    write(mine / "faults.txt", faults);
}

// The parent starts these instances by their full names, with the prefix "Servers/" and the
// server's name as the suffix, so the macro's naming and the parent's string have to agree.
ODBC_ON_BOTH_SERVERS(AvetmissExportWorldChild);

// The files of a folder and below, by their path inside it.
std::vector<fs::path> filesOf(const fs::path& root)
{
    // A missing root gives an empty list, where the iterator would throw. The list is sorted
    // because the order of directory iteration is unspecified, and the paths are relative so that
    // two servers' lists can be compared directly.
    std::vector<fs::path> found;
    if (fs::exists(root))
        for (const fs::directory_entry& each : fs::recursive_directory_iterator(root))
            if (each.is_regular_file())
                found.push_back(fs::relative(each.path(), root));
    std::sort(found.begin(), found.end());
    return found;
}

TEST(AvetmissExportWorld, BothServersGiveTheSameBytesAndRows)
{
    const fs::path out = fs::path(VANTO_BINARY_DIR) / "AvetmissExportWorld";
    // Clears what an earlier run left when it stopped at an ASSERT. Stale files would otherwise
    // join the comparison.
    fs::remove_all(out);
    // The environment belongs to the whole process, so it is set before either thread starts a
    // child and unset only after both children have ended. The check is fatal, since without the
    // variable the children would skip and leave nothing to compare.
    ASSERT_TRUE(platform::system::setEnvironmentValue(OutFolder, out.string()).ok());
    // The two servers' children run side by side, each on its own server and folder.
    std::vector<std::future<platform::CapturedRun>> children;
    for (const char* server : {"MariaDB", "PostgreSQL"})
        children.push_back(std::async(std::launch::async, [server] {
            return testing_support::runChildTests(
                std::string("Servers/AvetmissExportWorldChild.ExportsEveryCaseAndItsFaultsIntoItsFolder/") + server);
        }));
    // get() waits for the child, so both folders are complete after this loop. The results are in
    // the order of the list above, which is what ties position 0 to MariaDB in the message.
    for (size_t at = 0; at < children.size(); ++at) {
        const platform::CapturedRun child = children[at].get();
        EXPECT_EQ(child.exitCode, 0) << (at == 0 ? "MariaDB" : "PostgreSQL") << "\n" << child.output;
    }
    (void)platform::system::unsetEnvironmentValue(OutFolder);
    const fs::path maria = out / "MariaDB", postgres = out / "PostgreSQL";
    const std::vector<fs::path> files = filesOf(maria);
    // Catches a file that only one server wrote. The loop below walks MariaDB's list alone and
    // would not see a file that is extra on PostgreSQL.
    EXPECT_EQ(files, filesOf(postgres));
    for (const fs::path& file : files) {
        bool found = false, otherFound = false;
        // Compared inside EXPECT_TRUE so that a difference is reported by file name; EXPECT_EQ
        // would print the whole contents, zips included.
        const std::string bytes = nationaltest::fileBytes((maria / file).string(), found);
        EXPECT_TRUE(bytes == nationaltest::fileBytes((postgres / file).string(), otherFound))
            << file << " differs between the servers";
    }
    // From here on only MariaDB's folder is read. The comparison above makes it stand for both
    // servers.
    for (const Case& each : Cases) {
        SCOPED_TRACE(each.name);
        const fs::path set = maria / each.name;
        // Fatal, because the checks below need the complete set. Stopping here also skips the
        // removal at the end, so the output folder stays until the next run.
        ASSERT_TRUE(fs::exists(set / "history.zip"));
        bool found = false;
        // The zip the run wrote is the one its history row keeps.
        EXPECT_EQ(nationaltest::fileBytes((set / "history.zip").string(), found),
                  nationaltest::fileBytes((set / "AVETMISS Files.zip").string(), found));
        int status = 0;
        // The script gets the release as text, the system's number and the folder. It reports
        // through its exit status, and its output is used only as the failure message.
        const std::string read =
            nationaltest::natfiles({"set", each.releaseText, std::to_string(each.system), set.string()}, &status);
        EXPECT_EQ(status, 0) << read;
    }
    // The client names stored in Windows-1252 are written in their ASCII forms (the layout script
    // read every set as printable ASCII above), the longest filling the field's 60 characters, and
    // each changed text is a warning at its record and field.
    bool found = false;
    // This case includes every body, so the clients being looked for appear whichever state's body
    // they belong to.
    const std::string clients = nationaltest::fileBytes((maria / "NCVER-all-8.0" / "NAT00080.txt").string(), found);
    for (const char* name : {"Wolfeschlegelsteinhausenbergerdorffvoral, Jean-Francois Marc", "Cafe, Zoe",
                             "O'Brien, Sean", "Gross, Jurgen", "Beaupre, Sean"})
        EXPECT_NE(clients.find(name), std::string::npos) << name;
    const std::string postal = nationaltest::fileBytes((maria / "NCVER-all-8.0" / "NAT00085.txt").string(), found);
    for (const char* name : {"Zoe", "Sean", "Jurgen", "O'Brien", "Cafe", "Gross"})
        EXPECT_NE(postal.find(name), std::string::npos) << name;
    // These rows come from the first pass, before any fault was seeded: the changed names are part
    // of the world as built, and they give warnings and not errors.
    const std::string rows = nationaltest::fileBytes((maria / "NCVER-all-8.0" / "rows.txt").string(), found);
    // The literals after \x92 are split on purpose. A hex escape takes every hex digit that
    // follows, so an unsplit "\x92Brien" would take the B into the number. The closing line end
    // makes each match run to the end of its row, so a longer message does not pass.
    for (const char* warning : {"NAT00080 Name W The Name \"Caf\xE9, Zo\xEB\" is written as \"Cafe, Zoe\"\n",
                                "NAT00080 Name W The Name \"O\x92"
                                "Brien, Se\xE1n\" is written as \"O'Brien, Sean\"\n",
                                "NAT00080 Name W The Name \"Gro\xDF, J\xFCrgen\" is written as \"Gross, Jurgen\"\n",
                                "NAT00085 Given Name W The Given Name \"Zo\xEB\" is written as \"Zoe\"\n",
                                "NAT00085 Surname W The Surname \"O\x92"
                                "Brien\" is written as \"O'Brien\"\n"})
        EXPECT_NE(rows.find(warning), std::string::npos) << warning;
    const std::string faults = nationaltest::fileBytes((maria / "faults.txt").string(), found);
    EXPECT_TRUE(found);
    // Each row must appear up to its line end, while further rows are allowed, so a failure here
    // names the very fault that went missing. The exact comparison below covers the rest of the
    // list.
    for (const char* row : SeededRows)
        EXPECT_NE(faults.find(std::string(row) + "\n"), std::string::npos) << row;
    // The whole list as kept (VANTO_UPDATE_GOLDEN=1 keeps it anew, for a change looked at by eye).
    const std::string kept = VANTO_SOURCE_DIR "/source/AvetmissExport/tests/data/world-faults.txt";
    // Writes before the comparison, so a run that renews the list then compares it with itself and
    // passes. Only the review of the changed file tells whether the new rows are right.
    if (platform::system::environmentValue("VANTO_UPDATE_GOLDEN"))
        std::ofstream(kept, std::ios::binary) << faults;
    bool keptFound = false;
    EXPECT_EQ(faults, nationaltest::fileBytes(kept, keptFound));
    // Tells a kept list that is missing from one that is empty.
    EXPECT_TRUE(keptFound);
    // Reached after failed EXPECTs too, so the output goes away even then; only a fatal ASSERT
    // leaves it in place.
    fs::remove_all(out);
}

}  // namespace avetmissexportworldtest
