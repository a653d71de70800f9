// Helpers of the modules module's tests: a database of the test's own with a course, its folders,
// an enrolment with its defaults, modules and marks written through the server's own client; a
// page that hosts the module enrolments grid of one enrolment as the enrolment pages do. The rows
// of a grid as text and the pages a test opens by name are the view pages' helpers.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Application/PageFactories.h"
#include "Modules/ModuleEnrolmentPages.h"
#include "Modules/ModuleEnrolmentsGrid.h"
#include "Modules/ModulesPages.h"
#include "PageTextSupport.h"
#include "ViewServerSupport.h"
#include "entries/EntryPage.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "toolkit/qvField.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvPara.h"
#include "values/comCalendar.h"

namespace modulestest {

// The grid as an enrolment page writes it: the view link and the sort menus.
class EnrolmentGrid : public ModuleEnrolmentsGrid {
public:
    using ModuleEnrolmentsGrid::ModuleEnrolmentsGrid;
    void writeGridMenu(fabrication::MenuWriter& writer, bool focused) override
    {
        writeViewLink(writer, focused, false);
        writeSortMenus(writer);
    }
};

// A page of one enrolment's module enrolments, its conditions set as the enrolment pages set them.
class EnrolmentModulesPage : public fabrication::EntryPage {
public:
    EnrolmentModulesPage(int course, int enrolment)
        : EntryPage(com::String("Modules")), grid(*this, 0), _course(course), _enrolment(enrolment)
    {}
    void writeBody(fabrication::SectWriter& writer) override
    {
        grid.folders.clear();
        grid.folders.course.whereEquals(_course);
        grid.items.clear();
        grid.items.enrolment.whereEquals(_enrolment);
        writer.writeGridEntry(grid);
    }
    EnrolmentGrid grid;

private:
    int _course;
    int _enrolment;
};

// A day at midnight, its day of week not computed.
inline com::Calendar dayOf(int year, int month, int day)
{
    com::Calendar calendar;
    calendar.setYear(year);
    calendar.setMonth(month);
    calendar.setDay(day);
    return calendar;
}

// The module codes of the rows of a grid whose modules are all named "Unit", in their order.
inline std::vector<std::string> unitCodes(const std::vector<std::string>& rows)
{
    std::vector<std::string> codes;
    for (const std::string& line : rows)
        if (const auto at = line.find(" Unit|"); at != std::string::npos && at >= 6)
            codes.push_back(line.substr(at - 6, 6));
    return codes;
}

using viewtest::cellText;
using viewtest::gridRows;
using viewtest::Opened;
using viewtest::OpenedPages;

// A database with a course of three folders and an enrolment in it with a default for each of
// the five values a module enrolment takes from its enrolment.
class ModulesServerTest : public viewtest::ViewServerTest {
protected:
    void SetUp() override
    {
        ViewServerTest::SetUp();
        if (HasFatalFailure())
            return;
        registerModulesPages();
        course = insert(schema::table::Course, {{"identifier", "'BSB50120'"}, {"name", "'Diploma of Business'"}});
        otherCourse = insert(schema::table::Course, {{"identifier", "'CHC30121'"}, {"name", "'Early Childhood'"}});
        core = folder(course, "Core", 2);
        electives = folder(course, "Electives", 1);
        empty = folder(course, "Empty", 3);
        foreign = folder(otherCourse, "Foreign", 1);
        person = insert(schema::table::Person, {{"surname", "'Citizen'"}, {"givenName", "'Jane'"}});
        student = insert(schema::table::Student, {{"person", id(person)}, {"identifier", "'S0001'"}});
        location = insert(schema::table::DeliveryLocation, {{"identifier", "'MEL'"}, {"name", "'Melbourne'"}});
        otherLocation = insert(schema::table::DeliveryLocation, {{"identifier", "'SYD'"}, {"name", "'Sydney'"}});
        method = insert(schema::table::DeliveryMethod, {{"name", "'Classroom'"}});
        otherMethod = insert(schema::table::DeliveryMethod, {{"name", "'Online'"}});
        assessment = insert(schema::table::AssessmentMethod, {{"name", "'Observation'"}});
        fundingType = insert(schema::table::FundingType, {{"name", "'Fee for service'"}});
        reportTo = insert(schema::table::ReportTo, {{"state", "2"}, {"identifier", "'10001'"}});
        enrolment = insert(schema::table::Enrolment,
                           {{"course", id(course)},
                            {"reportTo", id(reportTo)},
                            {"student", id(student)},
                            {"enrolmentDate", "'2021-01-04'"},
                            {"commencementDate", "'2021-01-11'"},
                            {"defaultDeliveryLocation", id(location)},
                            {"defaultDeliveryMethod", id(method)},
                            {"defaultAssessmentMethod", id(assessment)},
                            {"defaultConcessionType", "'Z'"}});
        funding = insert(schema::table::Funding, {{"enrolment", id(enrolment)}, {"type", id(fundingType)}});
        other("update [Enrolment] set [defaultFunding] = " + id(funding) + " where [_identity] = " + id(enrolment));
        competent = insert(schema::table::Mark, {{"name", "'Competent'"}});
    }
    void TearDown() override
    {
        page.clear();
        ViewServerTest::TearDown();
    }

    static std::string item(const framework::ModelOfChoiceItem* choice) { return id(choice->identity()); }
    int folder(int ofCourse, const char* name, int sequence)
    {
        return insert(schema::table::CourseFolder,
                      {{"course", id(ofCourse)}, {"name", std::string("'") + name + "'"}, {"sequence", id(sequence)}});
    }
    int module(const char* identifier, const char* name, int nominalHours = 20)
    {
        return insert(schema::table::Module,
                      {{"identifier", std::string("'") + identifier + "'"},
                       {"name", std::string("'") + name + "'"},
                       {"nominalHours", id(nominalHours)}});
    }
    // A module enrolment of the enrolment, its other columns given as SQL literals.
    int moduleEnrolment(int inFolder, int ofModule, const framework::ModelOfChoiceItem* status,
                        std::vector<std::pair<std::string, std::string>> columns = {})
    {
        columns.emplace_back("enrolment", id(enrolment));
        columns.emplace_back("folder", id(inFolder));
        columns.emplace_back("module", id(ofModule));
        columns.emplace_back("status", item(status));
        columns.emplace_back("uuid", "'" + std::to_string(++_uuids) + "'");
        columns.emplace_back("deliveryLocation", id(location));
        columns.emplace_back("deliveryMethod", id(method));
        columns.emplace_back("funding", id(funding));
        columns.emplace_back("concessionType", "'Z'");
        return insert(schema::table::ModuleEnrolment, std::move(columns));
    }

    // The same, of another enrolment.
    int moduleEnrolmentIn(int ofEnrolment, int inFolder, int ofModule, const framework::ModelOfChoiceItem* status,
                          std::vector<std::pair<std::string, std::string>> columns = {})
    {
        const int made = moduleEnrolment(inFolder, ofModule, status, std::move(columns));
        other("update [ModuleEnrolment] set [enrolment] = " + id(ofEnrolment) + " where [_identity] = " + id(made));
        return made;
    }
    // The same, with a module date of its own: an enrolment takes a module once a day.
    int datedModuleEnrolment(int inFolder, int ofModule, const framework::ModelOfChoiceItem* status,
                             std::vector<std::pair<std::string, std::string>> columns = {})
    {
        const int month = 1 + (_dated / 28) % 12, day = 1 + _dated % 28;
        ++_dated;
        columns.emplace_back("moduleDate",
                             std::string("'2020-") + (month < 10 ? "0" : "") + id(month) + "-" + (day < 10 ? "0" : "") +
                                 id(day) + "'");
        return moduleEnrolment(inFolder, ofModule, status, std::move(columns));
    }

    // The grid page of the enrolment, shown.
    EnrolmentModulesPage& showGrid(int ofCourse = 0)
    {
        page.adopt(new EnrolmentModulesPage(ofCourse != 0 ? ofCourse : course, enrolment));
        show(page);
        return *page;
    }
    std::vector<std::string> rows() const { return gridRows(page->grid.grid()); }
    // Pumps until the fore page's thread has ended (at most a minute).
    void waitForThread()
    {
        for (int i = 0; i < 6000 && controller()->foreThread(); ++i) {
            pump();
            testing_support::pumpMessages(process.loop());
            process.loop().wait(10);
        }
        pump();
    }
    // The lines of a tool's output.
    static std::vector<std::string> linesOf(const std::string& text)
    {
        std::istringstream read(text);
        std::vector<std::string> got;
        for (std::string line; std::getline(read, line);)
            got.push_back(line);
        return got;
    }

    int course = 0, otherCourse = 0, core = 0, electives = 0, empty = 0, foreign = 0;
    int person = 0, student = 0, location = 0, otherLocation = 0, method = 0, otherMethod = 0, assessment = 0;
    int fundingType = 0, reportTo = 0, enrolment = 0, funding = 0, competent = 0;
    com::Retained<EnrolmentModulesPage> page;

private:
    int _uuids = 0;
    int _dated = 0;
};

}  // namespace modulestest
