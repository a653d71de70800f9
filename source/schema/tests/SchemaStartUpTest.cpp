// Start-up over catalogues that do not fit the schema: a classification missing, or kept with
// another code length. Each runs in a child process of its own, since the schema is built once a
// process.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ChildTests.h"
#include "ClassificationCatalogue.h"
#include "SchemaApplication.h"
#include "SchemaDefinitionSupport.h"
#include "core/comException.h"
#include "schema/Framework.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTableNumber.h"
#include "values/comCalendar.h"
#include "values/comClock.h"

namespace {

using schemadefinitiontest::dataRecords;
using schemadefinitiontest::SchemaApplication;

// A catalogue made with the writer holding every classification of the schema, with its code
// length, except that the one named is left out (size 0) or given the size.
std::string catalogueWith(const std::string& changed, int size)
{
    std::vector<schematest::CatalogueClassification> lists;
    for (const auto& record : dataRecords("classification")) {
        int length = record[1] == changed ? size : std::stoi(record[2]);
        if (length == 0)
            continue;
        schematest::CatalogueClassification list(record[1], record[1], length);
        list.codes = {{std::string(length, '1'), "One"}};
        lists.push_back(list);
    }
    return schematest::classificationCatalogue(lists);
}

// The application started over the catalogue: the failure's trace, or empty when it started.
std::string startOver(const std::string& catalogueBytes, SchemaApplication& application, std::string& folder)
{
    std::string path = folder + "/test Catalogue.cff";
    std::ofstream(path, std::ios::binary) << catalogueBytes;
    shelltest::CommandLine line("--catalogue=\"" + path + "\"");
    try {
        application.initialize();
    } catch (com::Exception& failure) {
        return failure.traceText().text();
    }
    return "";
}

const char* childFlag = "VANTO_SCHEMA_START_CHILD";

// A model whose State list lacks the identity 99, which the schema binds.
class ShrunkStateApplication : public SchemaApplication {
public:
    void defineFramework(framework::FrameworkBuilder& builder) override
    {
        framework::ModelOfChoiceItem* overseas = nullptr;
        if (builder.stateChoice()->findItemByIdentity(overseas, 99))
            builder.stateChoice()->framework::ModelOfChoice::Items::remove(overseas);
        schema::define(builder);
    }
};

TEST(SchemaStartUpChild, StopsBeforeLogin)
{
    const char* which = std::getenv(childFlag);
    if (!which)
        GTEST_SKIP() << "run by SchemaStartUp";
    com::AutoreleaseScope scope;
    shelltest::PrivateFolders folders;
    std::string kind = which;
    std::unique_ptr<SchemaApplication> made;
    if (kind == "builtin")
        made = std::make_unique<ShrunkStateApplication>();
    else
        made = std::make_unique<SchemaApplication>();
    SchemaApplication& application = *made;
    std::string trace = kind == "missing" ? startOver(catalogueWith("WaOutcome", 0), application, folders.folder)
        : kind == "length"                ? startOver(catalogueWith("Anzsco", 5), application, folders.folder)
                                          : startOver(catalogueWith("", 0), application, folders.folder);
    std::printf("TRACE<<%s>>\n", trace.c_str());
    std::printf("STEP %d FRAMEWORK %d CURRENT %d\n", application.initializationStep(),
                application.framework() != nullptr, framework::Framework::current() != nullptr);
    // The login page is never reached: the start-up step failed, and is tried again next time.
    EXPECT_EQ(5, application.initializationStep());
    EXPECT_FALSE(application.loggedIn());
}

const char* yearFlag = "VANTO_SCHEMA_YEAR_CHILD";

// The schema defined in the year given, over a catalogue of every classification.
class YearApplication : public SchemaApplication {
public:
    explicit YearApplication(int year_) : year(year_) {}
    void defineFramework(framework::FrameworkBuilder& builder) override
    {
        com::Calendar calendar;
        calendar.year = uint16_t(year);
        calendar.month = 6;
        calendar.day = 1;
        schema::define(builder, com::Clock(calendar));
    }
    int year;
};

TEST(SchemaYearChild, BoundsTheReportingYears)
{
    const char* year = std::getenv(yearFlag);
    if (!year)
        GTEST_SKIP() << "run by SchemaYear";
    com::AutoreleaseScope scope;
    shelltest::PrivateFolders folders;
    YearApplication application(std::stoi(year));
    ASSERT_EQ("", startOver(catalogueWith("", 0), application, folders.folder));
    for (framework::ModelOfTableNumber* column : {schema::column::AvetmissSetup_year, schema::column::Search_year})
        std::printf("YEARS %d..%d takes %d %d %d %d\n", column->minimum(), column->maximum(), column->accepts(2000),
                    column->accepts(2020), column->accepts(2032), column->accepts(2033));
}

// Reporting years run to the year after the one the schema is defined in, never stopping before
// 2020.
TEST(SchemaYear, ReportingYearsRunToTheNextYear)
{
    struct Case {
        const char* year;
        const char* line;
    } cases[] = {
        {"2031", "YEARS 2000..2032 takes 1 1 1 0"},
        {"2015", "YEARS 2000..2020 takes 1 1 0 0"},
    };
    for (const Case& each : cases) {
        testing_support::EnvironmentScope environment;
        environment.set(yearFlag, each.year);
        platform::CapturedRun run = testing_support::runChildTests("SchemaYearChild.*");
        EXPECT_EQ(0, run.exitCode) << run.output;
        size_t first = run.output.find(each.line);
        EXPECT_NE(std::string::npos, first) << each.year << "\n" << run.output;
        EXPECT_NE(std::string::npos, run.output.find(each.line, first + 1)) << each.year << "\n" << run.output;
    }
}

// A catalogue that lacks a classification, or holds one with another code length, stops start-up
// before the login with the classification named; so does a built-in list that lacks an item the
// schema binds, naming the list and the identity.
TEST(SchemaStartUp, ACatalogueThatDoesNotFitStopsBeforeLogin)
{
    struct Case {
        const char* which;
        std::vector<std::string> lines;
        const char* framework;
    } cases[] = {
        {"missing",
         {"Classification not found in catalogue!", " - Classification: WaOutcome", "Initializing Application"},
         "FRAMEWORK 0 CURRENT 0"},
        {"length",
         {"Success::yes==answer->build(_framework, false)", " - Classification: Anzsco",
          "Code Length (6) does not match Classification size (5) found in catalogue!",
          "Unable to initialize empty framework", "Initializing Application"},
         "FRAMEWORK 0"},
        {"builtin",
         {"choice->findItemByIdentity(item, identity)", " - Choice: State", " - Identity: 99",
          "Unable to initialize empty framework", "Initializing Application"},
         "FRAMEWORK 0"},
    };
    for (const Case& each : cases) {
        testing_support::EnvironmentScope environment;
        environment.set(childFlag, each.which);
        platform::CapturedRun run = testing_support::runChildTests("SchemaStartUpChild.*");
        EXPECT_EQ(0, run.exitCode) << run.output;
        for (const std::string& line : each.lines)
            EXPECT_NE(std::string::npos, run.output.find(line)) << each.which << ": " << line << "\n" << run.output;
        EXPECT_NE(std::string::npos, run.output.find(std::string("STEP 5 ") + each.framework)) << run.output;
    }
}

}  // namespace
