// Keys as a person presses them in the program's real window, and a click aimed where a link
// stood, on a private Xvfb (the program walk of ProgramWalk.h): what the fields hold is read back
// through the clipboard with xclip, and the pages reached by their titles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgramWalk.h"

namespace {

class Keys : public program_walk::ProgramWalk {
protected:
    // Alice signed in on a new LocalDB database (with the policy given stored, if any), on the
    // Management page of her home window.
    void toManagement(const std::string& policy = std::string())
    {
        makeAlicesDatabase([&] {
            if (!policy.empty())
                localSql("FirstDb",
                         "insert into Setting (_ordinal, name, json) values (1, 'Policy', '" + policy + "')");
        });
        ASSERT_FALSE(HasFatalFailure());
        program = start();
        const std::string console = waitForWindow("Log in", 60);
        ASSERT_FALSE(console.empty());
        homeWindow = signIn(console, "alice", "secret");
        ASSERT_FALSE(homeWindow.empty()) << titleOf(console);
        ASSERT_EQ("Vanto - Management", clickForTitle(homeWindow, 683, 295, "Management", 20));
    }
    // A list from its link at (x, y) and its add page through the Ctrl+A its add link shows.
    void toAddPage(int x, int y, const std::string& list, const std::string& add)
    {
        click(homeWindow, x, y);
        ASSERT_EQ("Vanto - " + list, waitForTitle(homeWindow, list, 20));
        pause(500);
        key({"ctrl+a"});
        ASSERT_EQ("Vanto - " + add, waitForTitle(homeWindow, add, 20));
        pause(500);
    }
    // The focused field's text, through Ctrl+A and Ctrl+C (a page without a Ctrl+A link).
    std::string focusedText()
    {
        key({"ctrl+a", "ctrl+c"});
        pause(300);
        return tool({"xclip", "-selection", "clipboard", "-o"});
    }

    // Alice, from Management, adds John Smith (without an address, as the policy allows) on the
    // pages and comes back to the home page.
    void addJohnSmith()
    {
        toManagement(R"({"studentAddressesAreMandatory": false})");
        ASSERT_FALSE(HasFatalFailure());
        toAddPage(362, 311, "Students", "Add Student");
        ASSERT_FALSE(HasFatalFailure());
        type("Smith");
        key({"Tab"});
        type("John");
        key({"Tab", "Tab"});
        // A typed letter chooses the gender in its closed box.
        type("m");
        key({"Tab"});
        type("1/2/2000");
        // "Search for existing" finds nobody; the whole form asks for the identifier first.
        key({"ctrl+s"});
        pause(3000);
        type("S1");
        key({"ctrl+s"});
        ASSERT_EQ("Vanto - Students", waitForTitle(homeWindow, "Students", 30));
        click(homeWindow, 40, 84);
        ASSERT_EQ("Vanto - Home", waitForTitle(homeWindow, "Home", 20));
    }

    std::size_t program = 0;
    std::string homeWindow;
};

// Alice on the add student page, from Management > "Manage Students" and its "Add a Student"
// (Ctrl+A, with the student search holding the focus): the gender's list opened with Down and
// closed with Enter leaves the focus on the gender, so Tab goes on to the date of birth and the
// surname keeps what was typed.
TEST_F(Keys, TabAfterAnOptionListClosedWithEnterGoesToTheNextField)
{
    toManagement();
    ASSERT_FALSE(HasFatalFailure());
    // "Manage Users": its "Add a User" shows Ctrl+A, which the search field does not take.
    toAddPage(351, 245, "Users", "Add User");
    ASSERT_FALSE(HasFatalFailure());
    key({"ctrl+d"});
    ASSERT_EQ("Vanto - Users", waitForTitle(homeWindow, "Users", 20));
    click(homeWindow, 62, 116);
    ASSERT_EQ("Vanto - Management", waitForTitle(homeWindow, "Management", 20));
    toAddPage(362, 311, "Students", "Add Student");
    ASSERT_FALSE(HasFatalFailure());
    type("Smith");
    key({"Tab"});
    type("John");
    key({"Tab", "Tab"});
    // Down opens the gender's list over its box; a second Down highlights "Male".
    key({"Down"});
    pause(800);
    key({"Down", "Return"});
    pause(800);
    key({"Tab"});
    type("1/2/2000");
    // Back past the gender, the middle and the given names: the surname as typed. (Had the Tab
    // gone round to the surname, the date would stand there, and this would be the given name.)
    key({"shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab"});
    EXPECT_EQ("Smith", focusedText());
    key({"ctrl+d"});
    ASSERT_EQ("Vanto - Students", waitForTitle(homeWindow, "Students", 20));
    EXPECT_EQ(0, exitThroughFileMenu(program, homeWindow));
}

// Alice on the add course page (Management > "Manage Courses", its Ctrl+A): the ANZSCO field takes
// a typed code on Enter and shows its title, which it then holds.
TEST_F(Keys, AClassificationFieldTakesATypedCode)
{
    toManagement();
    ASSERT_FALSE(HasFatalFailure());
    toAddPage(734, 179, "Courses", "Add Course");
    ASSERT_FALSE(HasFatalFailure());
    click(homeWindow, 680, 464);
    pause(300);
    type("241411");
    key({"Return"});
    pause(800);
    // Enter moved on to "Is VET?"; back on the field, its text is the title.
    key({"shift+Tab"});
    EXPECT_EQ("Secondary School Teacher", focusedText());
    key({"ctrl+d"});
    ASSERT_EQ("Vanto - Courses", waitForTitle(homeWindow, "Courses", 20));
    EXPECT_EQ(0, exitThroughFileMenu(program, homeWindow));
}

// A student added on the pages and opened from the home search's suggestion: back home, the
// search holds the student's name selected, and what is typed replaces it.
TEST_F(Keys, TheHomeSearchTypedAgainReplacesTheLastStudent)
{
    addJohnSmith();
    ASSERT_FALSE(HasFatalFailure());
    pause(1000);
    type("Smi");
    pause(1500);
    key({"Down", "Return"});
    ASSERT_EQ("Vanto - Student", waitForTitle(homeWindow, "Student", 20));
    click(homeWindow, 40, 84);
    ASSERT_EQ("Vanto - Home", waitForTitle(homeWindow, "Home", 20));
    pause(1000);
    type("Jo");
    pause(500);
    EXPECT_EQ("Jo", focusedText());
    EXPECT_EQ(0, exitThroughFileMenu(program, homeWindow));
}

// The student not enrolled is a finding of the home page's audits, above its links: back home,
// "Management", followed last, stands where it stood, so that a click where it was opens it again.
TEST_F(Keys, AHomeLinkStaysUnderThePointerWhenAFindingComesAboveIt)
{
    addJohnSmith();
    ASSERT_FALSE(HasFatalFailure());
    pause(1000);
    EXPECT_EQ("Vanto - Management", clickForTitle(homeWindow, 683, 295, "Management", 20));
    EXPECT_EQ(0, exitThroughFileMenu(program, homeWindow));
}

}  // namespace
