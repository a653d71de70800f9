// The fixture of the event reports' tests: the training family's enrolments and signed-in user
// (TrainingEventsTestSupport.h), the desktop's opener recorded instead of run, a report page's
// worker waited for, and its workbook read by python3's xlrd and by LibreOffice.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "RecordingOpener.h"
#include "SpreadsheetTestSupport.h"
#include "TrainingEventsTestSupport.h"
#include "io/filePath.h"
#include "system/comThread.h"
#include "toolkit/qvLightbox.h"
#include "values/comCalendar.h"
#include "values/comClock.h"

namespace eventreportstest {

using Lines = std::vector<std::string>;

inline Lines linesOf(const std::string& text)
{
    std::istringstream read(text);
    Lines got;
    for (std::string line; std::getline(read, line);)
        got.push_back(line);
    return got;
}

inline com::Calendar calendarOf(const std::string& iso)
{
    com::Calendar calendar;
    calendar.setIsoDate(iso.c_str());
    return calendar;
}

inline com::Clock clockOf(const std::string& iso) { return com::Clock(calendarOf(iso)); }

// The first sheet's rows and column widths as xlrd reads them (SpreadsheetTestSupport.h), a line
// each; none for a workbook never written.
inline Lines firstSheet(const file::Path& written)
{
    const std::string path = written.cString();
    if (path.empty())
        return {};
    return linesOf(spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) +
                                               spreadsheettest::xlrdFirstSheetRows +
                                               spreadsheettest::xlrdFirstSheetWidths,
                                           path));
}

class EventReportServer : public trainingeventstest::TrainingEventsServer {
protected:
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
    // Pumps until no worker runs any more, as one the page let go of when it stepped back ends on
    // its own (at most a minute).
    void waitForEveryThread()
    {
        for (int i = 0; i < 6000 && com::Thread::hasRunningThreads(); ++i) {
            pump();
            testing_support::pumpMessages(process.loop());
            process.loop().wait(10);
        }
        pump();
    }
    // Statements sent fifty at a time: the server's client takes them as one argument.
    void sendAll(const std::vector<std::string>& statements)
    {
        std::string sql;
        for (size_t at = 0; at < statements.size(); ++at) {
            sql += statements[at];
            if (at % 50 == 49 || at + 1 == statements.size()) {
                other(sql);
                sql.clear();
            }
        }
    }
    // The lines of the error page over the report, "" when there is none.
    std::string errorShown() const
    {
        auto* shown = dynamic_cast<qv::Error*>(fore());
        return shown == nullptr ? "" : e::Trace::text(shown->trace()).text();
    }
    // The workbook converted by LibreOffice into CSV, its text.
    std::string asCsv(const file::Path& written, const std::string& name)
    {
        const std::string folder = privateHome.folder + "/csv";
        spreadsheettest::convertWithLibreOffice({written.native()}, "csv", folder);
        std::ifstream in(folder + "/" + name + ".csv", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    entriestest::RecordingOpener opener;
};

}  // namespace eventreportstest
