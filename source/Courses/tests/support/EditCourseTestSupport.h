// Helpers of the course editor tests: the view pages' server fixture with the register of the
// entries module's fixture, to which a chain of qualifications that leads back to itself is added
// (LOOP0001 supersedes LOOP0002, which supersedes LOOP0001 and SIR30212); courses, modules and
// packages written through the server's own client; the editor's entries filled as a user would.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "Application/PageFactories.h"
#include "Courses/CoursesPages.h"
#include "Courses/EditCoursePage.h"
#include "StreamTestSupport.h"
#include "TgaFixture.h"
#include "ViewServerSupport.h"
#include "definition/schemaHandles.h"
#include "entries/Tga.h"
#include "reference/catSchema.h"
#include "toolkit/qvEdit.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvProcess.h"

namespace coursestest {

inline std::string textOf(const com::String& string) { return string.isNull() ? std::string() : string.cString(); }

class EditCourseServer : public viewtest::ViewServerTest {
protected:
    void SetUp() override
    {
        viewtest::ViewServerTest::SetUp();
        if (HasFatalFailure())
            return;
        const file::Path path = folder.file("register.cff");
        const std::vector<entriestest::TgaExtraQualification> loop = {
            {"LOOP0001", "Certificate II in Looping", "SIR07", {"LOOP0002"}},
            {"LOOP0002", "Certificate I in Looping", "SIR07", {"LOOP0001", "SIR30212"}},
        };
        std::ofstream(path.native(), std::ios::binary) << entriestest::tgaFixtureBytes({}, loop);
        register_ = cat::Schema::create(com::String(path.native().c_str()));
        fabrication::undefineTrainingRegister();
        fabrication::defineTrainingRegister(register_);
        registerCoursesPages();
    }
    void TearDown() override
    {
        viewtest::ViewServerTest::TearDown();
        fabrication::undefineTrainingRegister();
    }

    // A course row with every column it requires; its identity.
    int course(const std::string& code, const std::string& name = "A course")
    {
        return insert(schema::table::Course,
                      {{"identifier", "'" + code + "'"},
                       {"name", "'" + name + "'"},
                       {"reportAs", std::to_string(CHOICE(CourseReportAs, blank)->identity())},
                       {"countAs", std::to_string(CHOICE(CourseCountAs, nothing)->identity())},
                       {"recognition", "'14'"},
                       {"levelOfEducation", "'991'"},
                       {"fieldOfEducation", "'1201'"},
                       {"anzsco", "'GEN19'"},
                       {"nominalHours", "10"},
                       {"isVet", "1"}});
    }
    int package(const std::string& code, const std::string& name)
    {
        return insert(schema::table::Package, {{"identifier", "'" + code + "'"}, {"name", "'" + name + "'"}});
    }
    // Back to the home page, a refused editor discarded on the way.
    void leave()
    {
        for (int step = 0; step < 10 && fore() != nullptr && fore() != home.get(); ++step) {
            fore()->previousStep();
            pump();
        }
    }
    std::string count(const std::string& table, const std::string& where = "1 = 1")
    {
        return single("select count(*) from [" + table + "] where " + where);
    }

    EditCoursePage* open(EditCoursePage* page)
    {
        show(page);
        return page;
    }
    // Typing into the code entry and leaving it, as the user does.
    void typeCode(EditCoursePage& page, const char* code)
    {
        auto* edit = dynamic_cast<qv::Edit*>(page.codeEntry().entry().field());
        ASSERT_NE(nullptr, edit);
        // Cleared, then typed, and left.
        edit->text().setString(com::String());
        edit->text().setString(com::String(code));
        // As leaving the field checks it; Enter would move on, or save from the last entry.
        page.codeEntry().entry().validate(false);
        pump();
    }
    void typeName(EditCoursePage& page, const char* name)
    {
        page.nameEntry().entry().buffer().setString(com::String(name));
        pump();
    }
    // What a plain course needs besides its code and reporting: a name, hours and the codes.
    void fillClassification(EditCoursePage& page)
    {
        typeName(page, "Course in Testing");
        page.nominalHoursEntry().buffer().setString(com::String("120"));
        page.recognitionEntry().entry().setCode(com::String("14"));
        page.levelOfEducationEntry().entry().setCode(com::String("991"));
        page.fieldOfEducationEntry().entry().setCode(com::String("1201"));
        page.anzscoEntry().entry().setCode(com::String("GEN19"));
        pump();
    }
    void choose(EditCoursePage& page, framework::ModelOfChoiceItem* reportAs, framework::ModelOfChoiceItem* countAs)
    {
        page.reportAsEntry().options().selectByValue(static_cast<int>(reportAs->identity()));
        page.countAsEntry().options().selectByValue(static_cast<int>(countAs->identity()));
        pump();
    }
    // The page saved, or the failure's whole text.
    void save(EditCoursePage& page)
    {
        try {
            com::AutoreleaseScope scope;
            ASSERT_TRUE(page.save()) << attention();
        } catch (com::Exception& failure) {
            FAIL() << failure.traceText().text();
        }
        pump();
    }
    // A row selected as the user selects it: the page written again with it.
    void selectRow(EditCoursePage& page, int course)
    {
        page.supersedeGrid().select(course, 0);
        page.refresh();
        pump();
    }
    // The refusal the Attention panel shows, empty without one.
    std::string attention()
    {
        std::string shown;
        for (const std::string& line : menuLines())
            if (line.find("cannot") != std::string::npos)
                shown += line;
        return shown;
    }

    streamtest::TemporaryFolder folder;
    com::Retained<cat::Schema> register_;
};

// Two courses whose rows (folders, study modes, pricings) the tests add: a qualification and a
// course of another package.
class CourseRowsServer : public EditCourseServer {
protected:
    void SetUp() override
    {
        EditCourseServer::SetUp();
        if (HasFatalFailure())
            return;
        retail = course("SIR30212", "Certificate III in Retail");
        business = course("BSB10120", "Certificate I in Workplace Skills");
    }
    // Before, the page, After: a process on a home page, standing on Before.
    qv::Process* processAround(qv::Page* page)
    {
        qv::Process* steps = qv::Process::create(nullptr);
        steps->appendStep(PageFactories::placeholder("Before"));
        steps->appendStep(page);
        steps->appendStep(PageFactories::placeholder("After"));
        show(PageFactories::placeholder("Home"));
        fore()->startProcess(steps);
        pump();
        return steps;
    }
    // Whether a line of the document holds the text.
    bool showsText(const std::string& text) const
    {
        const std::vector<std::string> lines = document();
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }
    // A link's state: "on", "off" (a link greyed for now), "denied" (written as a label), or "-".
    std::string link(const std::string& text)
    {
        if (qv::Link* found = findLink(text))
            return found->isEnabled() ? "on" : "off";
        for (const std::string& line : menuLines())
            if (line == text)
                return "denied";
        return "-";
    }
    // A link clicked as the user clicks it.
    void clickLink(const std::string& text)
    {
        qv::Link* found = findLink(text);
        ASSERT_NE(found, nullptr) << text << ::testing::PrintToString(menuLines());
        found->click();
        pump();
    }
    // The fore page's process one step on, or back.
    void forward()
    {
        fore()->nextStep();
        pump();
    }
    void back()
    {
        fore()->previousStep();
        pump();
    }

    int retail = 0, business = 0;
};

}  // namespace coursestest
