// A new student typed into the People module's student editor as a user would, for the tests and
// the benchmark of the whole add-enrolment task: the names, gender and date of birth in search
// mode, Ctrl+S for the check for a person alike (its search waited for, and answered "No,
// Continue Adding" when someone alike is found), the identifier, Ctrl+S to save.
#pragma once

#include <string>

#include "People/EditStudentPage.h"
#include "People/ExistingPersonPage.h"
#include "ProcessTestSupport.h"
#include "ShellPageSupport.h"
#include "WindowTestSupport.h"
#include "definition/schemaHandles.h"
#include "platform/HeadlessWindowSystem.h"
#include "system/comProcess.h"
#include "toolkit/qvEdit.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvPageController.h"

namespace enrolmenttest {

struct NewStudent {
    std::string surname;
    std::string givenName;
    std::string dob;  // dd/mm/yyyy
    std::string identifier;
};

class StudentTyping {
public:
    StudentTyping(com::Process& process, platform::HeadlessWindowSystem& headless)
        : _process(process), _headless(headless)
    {}

    // The editor shown by the window's controller; empty once it saved and gave up the fore; else what went wrong.
    std::string type(qv::PageController& window, EditStudentPage& form, const NewStudent& student)
    {
        com::Retained<EditStudentPage> keep = &form;
        qv::PageController* controller = &window;
        if (controller->shownPage() != &form || !form.searchMode())
            return "the student editor is not shown in search mode";
        text(form.persons.surname, student.surname);
        text(form.persons.givenName, student.givenName);
        date(form.persons.dob, student.dob);
        form.persons.gender.options().selectByValue(schema::item::Gender_male->identity());
        pump();
        control('S');
        if (auto* alike = dynamic_cast<ExistingPersonPage*>(controller->shownPage())) {
            com::Retained<ExistingPersonPage> shown = alike;
            processtest::pumpUntil(
                _process, [&] { return !shown->searching() || controller->shownPage() != shown.get(); }, 60000);
            pump();
            // Nobody alike found: the check has already given the editor back.
            if (controller->shownPage() == shown.get()) {
                qv::Link* link = shelltest::findWindowLink(controller->window(), "No, Continue Adding Person");
                if (link == nullptr)
                    return "the check for a person alike offers no way to go on adding";
                link->click();
                pump();
            }
        }
        if (controller->shownPage() != &form || form.searchMode())
            return "the check did not bring the student editor back out of search mode";
        auto* field = dynamic_cast<qv::Edit*>(form.identifierEntry.field());
        if (field == nullptr)
            return "the identifier is not typed";
        for (char c : student.identifier)
            field->character(c);
        pump();
        control('S');
        if (controller->shownPage() == &form)
            return "the student editor did not save";
        return "";
    }

private:
    void pump()
    {
        for (int round = 0; round < 1000; ++round) {
            const bool waiting = _headless.queuedInput() > 0;
            testing_support::pumpMessages(_process.loop());
            if (!waiting)
                break;
        }
    }
    void text(fabrication::StringEntry& entry, const std::string& typed)
    {
        entry.buffer().setString(com::String(typed.c_str()));
        entry.textChanged(nullptr);
        pump();
    }
    void date(fabrication::DateEntry& entry, const std::string& typed)
    {
        entry.buffer().setString(com::String(typed.c_str()));
        entry.textChanged();
        pump();
    }
    void control(char letter)
    {
        _headless.typeKey(letter, false, true);
        pump();
        pump();
    }

    com::Process& _process;
    platform::HeadlessWindowSystem& _headless;
};

}  // namespace enrolmenttest
