#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "Application/Application.h"
#include "ReadmeTables.h"
#include "application/ToolkitDemo.h"
#include "platform/ProcessStart.h"
#include "shell/FrameworkApplication.h"

namespace program_test {

// The built program with these arguments and no display; its standard error kept apart. The build
// makes the program before this test (CMakeLists.txt), so a missing one is a failure.
platform::CapturedRun runProgram(const std::vector<std::string>& arguments)
{
    std::vector<std::string> command = {"/usr/bin/env", "-u", "DISPLAY", std::string(VANTO_BINARY_DIR) + "/vanto"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    platform::CaptureOptions options;
    options.separateErrors = true;
    return platform::runAndCapture(command, options);
}

std::string joined(const std::vector<std::string>& arguments)
{
    std::string text;
    for (const std::string& argument : arguments)
        text += " " + argument;
    return text;
}

}  // namespace program_test

using program_test::joined;
using program_test::runProgram;

// The program starts through the process main and reports its version; without a display it says
// that it needs one and ends with exit code 2.
TEST(Program, WithoutADisplayItSaysSoAndEnds)
{
    platform::CapturedRun run = runProgram({"--no-update"});
    EXPECT_EQ(run.exitCode, 2) << run.output << run.errors;
    EXPECT_EQ(run.output.rfind("Vanto ", 0), 0u) << run.output;
    EXPECT_NE(run.errors.find("Vanto needs a display"), std::string::npos) << run.errors;
}

// --help answers without a display, also when the toolkit demonstration has the command line: one
// line for every option of the application, the shell and the demonstration.
TEST(Program, HelpListsEveryOptionWithoutADisplay)
{
    std::vector<std::span<const com::Argument::Help>> tables = {
        Application::options(), framework::FrameworkApplication::options(), ToolkitDemo::options()};
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--help"}, {"--no-update", "--help"}, {"--toolkit-demo", "--help"}}) {
        platform::CapturedRun run = runProgram(arguments);
        EXPECT_EQ(run.exitCode, 0) << joined(arguments) << "\n" << run.errors;
        EXPECT_EQ(run.errors, "") << joined(arguments);
        EXPECT_EQ(run.output.rfind("Usage: vanto [OPTION]...\n", 0), 0u) << run.output;
        for (std::span<const com::Argument::Help> table : tables)
            for (const com::Argument::Help& option : table) {
                std::string line = std::string("\n  --") + option.name + (option.value ? "=" : " ");
                EXPECT_NE(run.output.find(line), std::string::npos) << option.name << " missing from\n" << run.output;
            }
    }
}

// --version prints the one version line and nothing else; the normal start prints the same line.
TEST(Program, VersionPrintsTheVersionLineAlone)
{
    const std::regex versionLine(R"(Vanto [0-9]+\.[0-9]+\.[0-9]+ \(built [0-9]{4}-[0-9]{2}-[0-9]{2}\)\n)");
    platform::CapturedRun started = runProgram({"--no-update"});
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--version"}, {"--toolkit-demo", "--version"}}) {
        platform::CapturedRun run = runProgram(arguments);
        EXPECT_EQ(run.exitCode, 0) << joined(arguments) << "\n" << run.errors;
        EXPECT_TRUE(std::regex_match(run.output, versionLine)) << run.output;
        EXPECT_EQ(run.errors, "") << joined(arguments);
        EXPECT_EQ(started.output.rfind(run.output, 0), 0u) << started.output;
    }
}

// An option nobody takes, a stray word, a switch given a value and an option without its value are
// refused before any window: the shell's message and the usage on standard error, exit code 2.
TEST(Program, RefusesWhatItDoesNotTakeWithTheUsage)
{
    struct Case {
        std::vector<std::string> arguments;
        const char* refused;
    } cases[] = {
        {{"--bogus"}, "--bogus"},         {{"--no-update", "stray"}, "stray"},
        {{"--help=1"}, "--help=1"},       {{"--no-update=yes"}, "--no-update=yes"},
        {{"--uuid-diff"}, "--uuid-diff"}, {{"--user", "--no-update"}, "--user"},
        {{"--Help"}, "--Help"},           {{"--toolkit-demo", "--bogus"}, "--bogus"},
    };
    for (const Case& each : cases) {
        platform::CapturedRun run = runProgram(each.arguments);
        EXPECT_EQ(run.exitCode, 2) << joined(each.arguments) << "\n" << run.errors;
        EXPECT_EQ(run.output, "") << joined(each.arguments);
        EXPECT_EQ(run.errors.rfind(std::string("Unrecognised command line option: ") + each.refused + "\n", 0), 0u)
            << joined(each.arguments) << "\n"
            << run.errors;
        EXPECT_NE(run.errors.find("\nUsage: vanto [OPTION]...\n"), std::string::npos) << run.errors;
    }
}

// ---- What the README states of the program ----------------------------------------------------

// The README's switch tables are what the program and tools/run parse: every option of the usage
// (and the toolkit demonstration's own switch, which stands for its options), the cases of
// tools/run's arguments ("-j)" takes the number as the next argument, "-j*)" joined to it) and the
// settings it reads; the settings tools/test reads are named too.
TEST(Readme, TheSwitchesAreWhatTheProgramAndTheScriptsTake)
{
    using readme_tables::sourceFile;
    const std::string readme = sourceFile("README.md");
    std::set<std::string> options;
    for (std::span<const com::Argument::Help> table :
         {Application::options(), framework::FrameworkApplication::options()})
        for (const com::Argument::Help& option : table)
            options.insert(std::string("--") + option.name + (option.value ? std::string("=") + option.value : ""));
    options.insert(std::string("--") + ToolkitDemo::options().front().name);
    EXPECT_EQ(options, readme_tables::firstColumnCode(readme, "| switch |"));

    const auto settingsOf = [](const std::string& script) {
        std::set<std::string> settings;
        const std::regex read(R"(\$\{(VANTO_[A-Z_]+))");
        for (auto at = std::sregex_iterator(script.begin(), script.end(), read); at != std::sregex_iterator(); ++at)
            settings.insert((*at)[1].str() + "=N");
        return settings;
    };
    const std::string run = sourceFile("tools/run");
    std::set<std::string> taken = settingsOf(run);
    const std::regex label(R"(\n[ \t]+(-[A-Za-z]+)(\*?)\)(?=\n))");
    for (auto at = std::sregex_iterator(run.begin(), run.end(), label); at != std::sregex_iterator(); ++at)
        taken.insert((*at)[1].str() + ((*at)[2].length() != 0 ? "N" : " N"));
    EXPECT_EQ(taken, readme_tables::firstColumnCode(readme, "| `tools/run` takes |"));
    for (const std::string& setting : settingsOf(sourceFile("tools/test")))
        EXPECT_NE(readme.find("`" + setting + "`"), std::string::npos) << setting << " is not in the README";
}
