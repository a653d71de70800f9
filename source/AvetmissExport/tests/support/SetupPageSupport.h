// Helpers of the setup page's tests: an organisation that reports to Victoria, Queensland, South
// Australia and NCVER (with the base fixture's Western Australian body in the table but not in
// the organisation's list), the page as the first step of a two-step process whose second step is
// a placeholder, and the page's form as text with its fields.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Application/PageFactories.h"
#include "AvetmissExport/AvetmissExportSetupPage.h"
#include "ExportTestSupport.h"
#include "ShellPageSupport.h"
#include "toolkit/qvEdit.h"
#include "toolkit/qvOptionValue.h"
#include "toolkit/qvPageController.h"
#include "toolkit/qvProcess.h"

namespace setuppagetest {

using Lines = std::vector<std::string>;

// A field as "{...}": an option menu's selected text, an edit's text after "=", a greyed field
// marked "~"; the rest of a glyph tree as the shell's helpers give it.
inline bool fieldText(qv::Glyph* glyph, std::string& out)
{
    auto* field = dynamic_cast<qv::Field*>(glyph);
    if (field == nullptr)
        return false;
    out += field->isEnabled() ? "{" : "{~";
    if (auto* menu = dynamic_cast<qv::OptionMenu*>(field))
        out += menu->value().selectedText().text();
    else if (auto* edit = dynamic_cast<qv::Edit*>(field))
        out += "=" + std::string(edit->text().text().text());
    out += "}";
    return true;
}

class SetupPageServer : public exporttest::ExportServer {
protected:
    void SetUp() override
    {
        exporttest::ExportServer::SetUp();
        if (HasFatalFailure())
            return;
        victoria = insert(schema::table::ReportTo, {{"identifier", "'0002'"}, {"state", "2"}});
        queensland = insert(schema::table::ReportTo, {{"identifier", "'0003'"}, {"state", "3"}});
        southAustralia = insert(schema::table::ReportTo, {{"identifier", "'0004'"}, {"state", "4"}});
        ncver = insert(schema::table::ReportTo, {{"identifier", "'0009'"}, {"state", "9"}});
        application->reportToBodies().clear();
        application->reportToBodies().add(victoria, 2);
        application->reportToBodies().add(queensland, 3);
        application->reportToBodies().add(southAustralia, 4);
        application->reportToBodies().add(ncver, 9);
    }
    void TearDown() override
    {
        page.clear();
        exporttest::ExportServer::TearDown();
    }

    // The page over the detail shown as the first of two steps.
    AvetmissExportSetupPage& open(AvetmissExportDetail* detail)
    {
        page = AvetmissExportSetupPage::create(detail);
        qv::Process* steps = qv::Process::create(nullptr);
        steps->appendStep(page);
        steps->appendStep(PageFactories::placeholder("Export"));
        show(PageFactories::placeholder("Home"));
        fore()->startProcess(steps);
        pump();
        return *page;
    }
    AvetmissExportSetupPage& openState(int reportToBody, int year = 2019)
    {
        return open(AvetmissExportDetail::createForYearAndReportTo(year, reportToBody));
    }
    AvetmissExportSetupPage& openNational(int year = 2019) { return open(AvetmissExportDetail::createNational(year)); }

    // The page's form, a row a line ("Label*: field and text", or a heading or line alone),
    // without the title.
    Lines form() const
    {
        // A form is one grid: its cells come as one line, joined by "|".
        Lines cells;
        for (const std::string& line : shelltest::textLines(window()->document(), fieldText))
            for (size_t start = 0, end = 0; start <= line.size(); start = end + 1) {
                end = std::min(line.find('|', start), line.size());
                if (end > start)
                    cells.push_back(line.substr(start, end - start));
            }
        Lines rows;
        for (size_t at = 1; at < cells.size(); ++at) {
            const bool label = cells[at].back() == ':' && at + 1 < cells.size();
            rows.push_back(label ? cells[at] + " " + cells[at + 1] : cells[at]);
            at += label ? 1 : 0;
        }
        return rows;
    }
    // The row that begins with the label, or empty.
    std::string row(const std::string& label) const
    {
        for (const std::string& line : form())
            if (line.rfind(label, 0) == 0)
                return line;
        return "";
    }
    void choose(fabrication::OptionEntry& entry, int value)
    {
        ASSERT_NE(entry.field(), nullptr);
        entry.options().selectByValue(value);
        pump();
    }
    void choose(fabrication::OptionEntry& entry, const framework::ModelOfChoiceItem* item)
    {
        choose(entry, static_cast<int>(item->identity()));
    }
    // A yes/no menu: 1 no, 2 yes.
    void chooseFlag(fabrication::BooleanEntry& entry, bool yes) { choose(entry, yes ? 2 : 1); }
    void type(fabrication::TypedEntry& entry, const char* text)
    {
        ASSERT_NE(entry.field(), nullptr);
        entry.buffer().setString(com::String(text));
        pump();
    }
    // The setting as the server's client reads it.
    std::string storedSetting()
    {
        return other("select [json] from [Setting] where [name] = 'AvetmissExportSetupPage'");
    }
    void continueExport()
    {
        page->continueExport();
        pump();
    }
    bool movedOn() const { return fore() != nullptr && fore() != page.get(); }

    int victoria = 0, queensland = 0, southAustralia = 0, ncver = 0;
    com::Retained<AvetmissExportSetupPage> page;
};

}  // namespace setuppagetest
