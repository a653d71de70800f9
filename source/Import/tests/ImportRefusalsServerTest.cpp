// What the AVETMISS import says of the records it refuses, on MariaDB and PostgreSQL, whatever
// refuses them: a role denied each kind of record in turn, and a client the files name wrongly.
// Every entry of the list names the file and line it was read from; each line of a file of records
// is counted once, imported, found again or not imported; what needs a refused record says it is
// not available due to an earlier error, naming it, and never "not found" for a record the files
// hold; and no record the database holds is said not to be imported.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "AvetmissImportSupport.h"
#include "ViewServerSupport.h"
#include "definition/schemaHandles.h"
#include "schema/ModelOfChoiceItem.h"

using namespace avetmissimporttest;

namespace importrefusalsserver {

class ImportRefusalsServer : public viewtest::ViewServerTest {
protected:
    void SetUp() override
    {
        ViewServerTest::SetUp();
        if (HasFatalFailure())
            return;
        other(insertSql(schema::table::Brand, {{"_identity", "1"}, {"name", "'Main'"}}));
        application->brands().add(1, com::String("Main"), false);
    }
    void TearDown() override
    {
        errors.clear();
        tally.clear();
        ViewServerTest::TearDown();
    }
    // The set imported into a database of its own under a role that may neither add nor edit the
    // entry of the name (none: every right).
    void importDenying(const char* name)
    {
        TearDown();
        SetUp();
        ASSERT_FALSE(HasFatalFailure());
        if (name != nullptr) {
            framework::ModelOfChoiceItem* entry = nullptr;
            ASSERT_TRUE(schema::Entry_->findItemByName(entry, com::Atom::intern(name))) << name;
            PermissionTables::Rows rows;
            rows.entry = {{entry, 1, Permission::Deny, Permission::Skip, Permission::Deny, Permission::Skip}};
            application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
        }
        ASSERT_EQ(writeSet("avetmiss-enrolments.json", "7.0", 9, set.native()), "");
        errors.adopt(new adt::List<e::Trace>());
        tally = ImportTally::create();
        com::AutoreleaseScope scope;
        runImport(set.native(), 2, 9, errors, false, tally);
    }
    // The value of the entry's line that begins with the prefix, empty without one.
    static std::string valueOf(const Lines& entry, const std::string& prefix)
    {
        for (const std::string& line : entry)
            if (line.rfind(prefix, 0) == 0)
                return line.substr(prefix.size());
        return std::string();
    }
    // The code of a " - Student: S1 Smith, John" line.
    static std::string codeOf(const std::string& named) { return named.substr(0, named.find(' ')); }
    std::string count(const std::string& sql) { return single(sql); }

    streamtest::TemporaryFolder set;
    com::Retained<adt::List<e::Trace>> errors;
    com::Retained<ImportTally> tally;
};

TEST_P(ImportRefusalsServer, EachRefusalIsLocatedCountedOnceAndNamesTheRecordItNeeds)
{
    // The set's lines of each file of records, and the kind its lines are counted as.
    const std::map<std::string, int> linesOf = {{importkind::DeliveryLocations, 1},
                                                {importkind::Modules, 3},
                                                {importkind::Courses, 1},
                                                {importkind::Students, 3},
                                                {importkind::ModuleEnrolments, 6}};
    // The entries by their names: each run makes the schema's items again.
    const struct {
        const char* what;
        const char* denied;
        // What the refused records cost, as the lines that need them say it.
        const char* costs;
    } cases[] = {
        {"every right: the client whose name fails", nullptr, "Student not available due to earlier error"},
        {"delivery locations", "deliveryLocation", "Delivery Location not available due to earlier error"},
        {"modules", "module", "Module not available due to earlier error"},
        {"courses", "course", "Course not available due to earlier error"},
        {"students", "student", "Student not available due to earlier error"},
        {"enrolments", "enrolment", nullptr},
        {"module enrolments", "moduleEnrolment", nullptr},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        try {
            importDenying(each.denied);
        } catch (com::Exception& failure) {
            FAIL() << failure.traceText().text();
        }
        ASSERT_FALSE(HasFatalFailure());
        const std::vector<Lines> listed = importtest::errorLines(errors);
        ASSERT_FALSE(listed.empty());
        bool costed = each.costs == nullptr;
        for (const Lines& entry : listed) {
            const std::string said = ::testing::PrintToString(entry);
            // Located: the file and its line, or the lines of an enrolment.
            EXPECT_NE(valueOf(entry, " - File: "), "") << said;
            EXPECT_TRUE(!valueOf(entry, " - Line: ").empty() || !valueOf(entry, " - Lines: ").empty()) << said;
            for (const std::string& line : entry)
                EXPECT_EQ(line.find("not found!"), std::string::npos) << said;
            if (each.costs != nullptr && std::find(entry.begin(), entry.end(), each.costs) != entry.end()) {
                costed = true;
                // Named: the line after it says which.
                const auto at = std::find(entry.begin(), entry.end(), each.costs);
                if (std::string(each.costs).rfind("Student", 0) != 0) {
                    EXPECT_TRUE(at + 1 != entry.end() && (at + 1)->rfind(" - ", 0) == 0) << said;
                }
            }
            // Said not imported: the database holds none of it.
            if (entry[0].rfind("Warning", 0) == 0)
                continue;
            const std::string identifier = valueOf(entry, " - Identifier: ");
            for (const auto& [line, table] :
                 std::map<std::string, std::string>{{"Unable to import Student", "Student"},
                                                    {"Unable to import Module", "Module"},
                                                    {"Unable to import Course", "Course"},
                                                    {"Unable to import Delivery Location", "DeliveryLocation"}})
                if (entry[0] == line) {
                    EXPECT_EQ(count("select count(*) from [" + table + "] where [identifier] = '" + identifier + "'"),
                              "0")
                        << said;
                }
            if (entry[0] == "Unable to import Enrolment" || entry[0] == "Unable to import Module Enrolment") {
                const std::string student = codeOf(valueOf(entry, " - Student: "));
                const std::string module = codeOf(valueOf(entry, " - Module: "));
                // An enrolment refused as a whole names its student and course.
                const std::string holder = valueOf(entry, " - Student Identifier: ");
                const std::string course = valueOf(entry, " - Course Code: ");
                if (entry[0] == "Unable to import Enrolment" && !holder.empty() && !course.empty()) {
                    EXPECT_EQ(count("select count(*) from [Enrolment] e join [Student] s on s.[_identity] = "
                                    "e.[student] join [Course] c on c.[_identity] = e.[course] where s.[identifier] "
                                    "= '" +
                                    holder + "' and c.[identifier] = '" + course + "'"),
                              "0")
                        << said;
                }
                if (!student.empty() && !module.empty()) {
                    EXPECT_EQ(count("select count(*) from [ModuleEnrolment] m join [Module] u on u.[_identity] = "
                                    "m.[module] join [Enrolment] e on e.[_identity] = m.[enrolment] join [Student] s "
                                    "on s.[_identity] = e.[student] where u.[identifier] = '" +
                                    module + "' and s.[identifier] = '" + student + "'"),
                              "0")
                        << said;
                }
            }
        }
        EXPECT_TRUE(costed) << each.costs << " in " << ::testing::PrintToString(listed);
        // Every line counted once.
        for (const auto& [kind, lines] : linesOf) {
            const ImportTally::Kind counted = tally->of(kind.c_str());
            EXPECT_EQ(counted.imported + counted.foundAgain + counted.notImported, lines)
                << kind << ": " << ::testing::PrintToString(importtest::tallyWithFoundAgain(*tally));
        }
    }
}

ODBC_ON_BOTH_SERVERS(ImportRefusalsServer);

}  // namespace importrefusalsserver
