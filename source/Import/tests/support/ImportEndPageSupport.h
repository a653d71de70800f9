// The page tests of the imports that the console starts: an import run from its options page to
// its end page, whose lines a test reads back from the window.
#pragma once

#include <string>
#include <vector>

#include "Application/PageFactories.h"
#include "Import/ImportAvetmissPages.h"
#include "ImportThreadSupport.h"
#include "ViewServerSupport.h"

namespace importtest {

class ImportEndPageTest : public viewtest::ViewServerTest {
protected:
    struct End {
        // The entries of the errors page shown over the end page; none when it was not shown.
        std::vector<std::vector<std::string>> errors;
        // The end page's lines below its title.
        std::vector<std::string> summary;
    };
    // The console's import of that name: "Start Import" on its options page, the run, the errors
    // page closed when it was shown, the end page read, and "Done", which gives the console back.
    End importToItsEnd(const std::string& name, const PageFactories::Arguments& given)
    {
        End end;
        qv::Page* console = PageFactories::placeholder("ConsoleStandInPage");
        show(console);
        fore()->startProcess(PageFactories::makeProcess(name, given));
        pump();
        qv::Link* start = findLink("Start Import");
        if (start == nullptr) {
            ADD_FAILURE() << "no \"Start Import\"";
            return end;
        }
        start->click();
        pump();
        waitForForeThread();
        if (auto* shown = dynamic_cast<ImportErrorsPage*>(fore())) {
            end.errors = errorLines(shown->errors());
            shown->cancelProcess();
            pump();
        }
        if (dynamic_cast<ImportStepPage*>(fore()) == nullptr) {
            ADD_FAILURE() << "not on the end page";
            return end;
        }
        const std::vector<std::string> lines = document();
        if (!lines.empty())
            end.summary.assign(lines.begin() + 1, lines.end());
        qv::Link* done = findLink("Done");
        if (done == nullptr) {
            ADD_FAILURE() << "no \"Done\"";
            return end;
        }
        done->click();
        pump();
        EXPECT_EQ(fore(), console) << "the process completed";
        return end;
    }
};

}  // namespace importtest
