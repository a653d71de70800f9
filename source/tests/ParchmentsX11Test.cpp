// A certificate printed as a person prints it in the program: a certificate rule names an RTF
// user report that writes the student's surname; from the enrolment's certificate event, its view's
// "Print Certificate" runs the rule page, which picks the rule and passes, then the report, whose
// document the desktop is asked to open (a stand-in opener of the test's own keeps a copy); unrtf
// reads the surname back from it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ProgramWalk.h"

namespace {

using program_walk::linesOf;

class ParchmentsWalk : public program_walk::ProgramWalk {
protected:
    std::string sql(const std::string& text) { return localSql("FirstDb", text); }

    // The template packed as the report versions keep it (gzip), as hexadecimal digits for SQL.
    std::string packedHex(const std::string& rtf)
    {
        const std::string plain = home + "/certificate.rtf";
        std::ofstream(plain, std::ios::binary) << rtf;
        testing_support::runTool({"gzip", "-n", "-f", plain});
        const std::string packed = testing_support::readFile(plain + ".gz");
        std::string hex;
        char digits[3];
        for (unsigned char c : packed) {
            std::snprintf(digits, sizeof digits, "%02X", c);
            hex += digits;
        }
        return hex;
    }
    // A picture of the window beside the build, for a look at a walk that went astray.
    void keepPicture(const std::string& window, const std::string& name)
    {
        tool({"import", "-window", window, std::string(VANTO_BINARY_DIR) + "/parchments-walk-" + name + ".png"});
    }
};

TEST_F(ParchmentsWalk, ACertificatePrintedFromItsEventOpensTheReportOfItsRule)
{
    const std::string rtf = "{\\rtf1\\ansi {\\fonttbl{\\f0 Arial;}}\\pard \\{Ask For Event\\}Awarded to "
                            "\\{Enrolment's Student's Surname\\}: \\{Subject\\}\\par }";
    makeAlicesDatabase([&] {
        const std::string hex = packedHex(rtf);
        // Rows the pages would make; the columns the walk does not read keep their defaults.
        sql("set sql_mode = ''; set foreign_key_checks = 0;"
            "insert into Course (_ordinal, _created, _modified, identifier, codeKey, name) values "
            "(1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 'BSB40120', '4253423430313230', 'Certificate IV in Business');" +
            oneEnrolmentSql("BSB40120") +
            "insert into Event (_ordinal, _created, _modified, enrolment, type, date, subject) values (1, "
            "CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, (select max(_identity) from Enrolment), (select _identity from "
            "EventType where name = 'certificate'), '2024-12-13', 'Certificate IV in Business');"
            "insert into Certificate (_ordinal, event, number) values (1, (select max(_identity) from Event), "
            "'0001');"
            "insert into Report (_ordinal, _created, _modified, name, type, bulkOnly) values (1, CURRENT_TIMESTAMP, "
            "CURRENT_TIMESTAMP, 'Certificate', (select _identity from ReportType where name = 'rtf'), 0);"
            "insert into ReportVersion (_ordinal, report, rtfGz, rtfSize, version, comment) values (1, (select "
            "max(_identity) from Report), X'" +
            hex + "', " + std::to_string(rtf.size()) +
            ", CURRENT_TIMESTAMP, '');"
            "insert into ReportAsk (_ordinal, report, name, type, typed) values (1, (select max(_identity) from "
            "ReportVersion), 'Asked 1', 'Event', 'certificate');"
            "update Report set current = (select max(_identity) from ReportVersion);"
            "insert into CertificateRule (_ordinal, _created, _modified, report) values (1, CURRENT_TIMESTAMP, "
            "CURRENT_TIMESTAMP, (select max(_identity) from Report));");
        ASSERT_EQ("1\n", sql("select count(*) from CertificateRule"));
        ASSERT_EQ("1\n",
                  sql("select count(*) from Event where type = (select _identity from EventType where name "
                      "= 'certificate')"));
    });
    ASSERT_FALSE(HasFatalFailure());
    standInOpener("opened.rtf");

    const std::size_t program = start();
    const std::string console = waitForWindow("Log in", 60);
    ASSERT_FALSE(console.empty());
    const std::string homeWindow = signIn(console, "alice", "secret");
    ASSERT_FALSE(homeWindow.empty()) << titleOf(console);
    pause(1000);
    // "Search Enrolments" of the home page's enrolments: the course's code typed and accepted lists
    // its one enrolment.
    ASSERT_TRUE(openTheCoursesEnrolment(homeWindow, 421, "BSB40120")) << titleOf(homeWindow);
    // The enrolment's "Events" tab.
    click(homeWindow, 631, 213);
    pause(2000);
    // The certificate event, the grid's one row, highlighted: "View Event".
    click(homeWindow, 60, 398);
    ASSERT_EQ("Vanto - Event", waitForTitle(homeWindow, "Event", 20));
    pause(1000);
    // "Print Certificate": the rule page picks the one rule and passes, its report runs for the
    // event and hands its document to the desktop.
    click(homeWindow, 69, 309);
    const std::string opened = openedDocuments(60);
    if (opened.empty())
        keepPicture(homeWindow, "print");
    ASSERT_EQ(1u, linesOf(opened).size()) << opened;
    EXPECT_EQ(".rtf", std::filesystem::path(linesOf(opened)[0]).extension().string()) << opened;
    const std::string read = testing_support::runTool({"unrtf", "--text", home + "/opened.rtf"}).output;
    EXPECT_NE(std::string::npos, read.find("Awarded to Quokka: Certificate IV in Business")) << read;
    // The process has gone back to the event.
    EXPECT_EQ("Vanto - Event", waitForTitle(homeWindow, "Event", 20));
    EXPECT_EQ(0, exitThroughFileMenu(program, homeWindow));
}

}  // namespace
