// The rows of the module enrolment tests on the test's server: funding types, enrolments with
// their default funding, module enrolments with valid values unless a test changes them, marks
// and delivery methods; and a run of the export whose collector is the real one.
#pragma once

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "NationalRowsSupport.h"
#include "platform/ProcessStart.h"

namespace nationaltest {

// The bytes of a file; `found` tells whether it could be read.
inline std::string fileBytes(const std::string& path, bool& found)
{
    std::ifstream in(path, std::ios::binary);
    found = in.good();
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The layout script of the collection's tests with its arguments; *status its exit code, the
// answer its output or, on a failure, its errors.
inline std::string natfiles(const std::vector<std::string>& arguments, int* status)
{
    std::vector<std::string> command{"/usr/bin/python3", VANTO_SOURCE_DIR "/source/Avetmiss/tests/data/natfiles.py"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    platform::CaptureOptions options;
    options.separateErrors = true;
    platform::CapturedRun run = platform::runAndCapture(command, options);
    *status = run.exitCode;
    return run.exitCode == 0 ? run.output : run.errors;
}

class ModuleEnrolmentRowsServer : public RowsServer {
protected:
    void SetUp() override
    {
        RowsServer::SetUp();
        if (HasFatalFailure())
            return;
        place_ = location("L1", "Main Campus", "1 Main Street");
        method_ = deliveryMethod({});
        pass_ = mark("20", "C", true);
    }
    int fundingType(Values values = {})
    {
        Values row = {{"reportTo", std::to_string(reportTo)},
                      {"name", "Funding " + std::to_string(++rows_)},
                      {"reportToAvetmiss", "1"},
                      {"codeNational", "20"}};
        for (const auto& [column, value] : values)
            row[column] = value;
        return insertRow(schema::table::FundingType, row, {"reportTo", "reportToAvetmiss"});
    }
    // An enrolment of the student in the course funded under the type, with its default funding
    // and delivery location; values are SQL literals.
    int enrolment(int student, int course, int type, Values values = {}, Values funding = {})
    {
        Values row = {{"_identity", std::to_string(3000 + ++rows_)},
                      {"student", std::to_string(student)},
                      {"course", std::to_string(course)},
                      {"reportTo", std::to_string(reportTo)},
                      {"defaultDeliveryLocation", std::to_string(place_)},
                      {"studyReason", "'01'"},
                      {"vetInSchools", "0"},
                      {"attendance", "'F'"},
                      {"tuitionFee", "0"},
                      {"enrolmentDate", "'2019-02-01'"},
                      {"commencementDate", "'2019-02-01'"}};
        for (const auto& [column, value] : values)
            row[column] = value;
        const int made = insert(schema::table::Enrolment, {row.begin(), row.end()});
        Values fundingRow = {{"enrolment", std::to_string(made)},
                             {"type", std::to_string(type)},
                             {"apprenticeshipContract", "''"},
                             {"apprenticeshipStudent", "''"}};
        for (const auto& [column, value] : funding)
            fundingRow[column] = value;
        const int fundingIdentity = insert(schema::table::Funding, {fundingRow.begin(), fundingRow.end()});
        other("update [Enrolment] set [defaultFunding] = " + std::to_string(fundingIdentity) +
              " where [_identity] = " + std::to_string(made));
        fundingOf_[made] = fundingIdentity;
        return made;
    }
    // A module enrolment of the enrolment, assessed with the passing mark in March unless the
    // values (SQL literals) say otherwise.
    int moduleEnrolment(int enrolmentIdentity, int moduleIdentity, Values values = {})
    {
        const int own = 5000 + ++rows_;
        Values row = {{"_identity", std::to_string(own)},
                      {"enrolment", std::to_string(enrolmentIdentity)},
                      {"module", std::to_string(moduleIdentity)},
                      {"moduleDate", "'" + std::to_string(1000 + own % 1000) + "-01-01'"},
                      {"funding", std::to_string(fundingOf_[enrolmentIdentity])},
                      {"deliveryLocation", std::to_string(place_)},
                      {"deliveryMethod", std::to_string(method_)},
                      {"deliveryMethodIsDefault", "0"},
                      {"status", item(CHOICE(ModuleEnrolmentStatus, assessed))},
                      {"mark", std::to_string(pass_)},
                      {"actualStartDate", "'2019-03-01'"},
                      {"actualEndDate", "'2019-04-01'"},
                      {"scheduledHours", "20"},
                      {"concessionType", "'N'"},
                      {"uuid", "'M" + std::to_string(own) + "'"}};
        for (const auto& [column, value] : values)
            row[column] = value;
        return insert(schema::table::ModuleEnrolment, {row.begin(), row.end()});
    }
    int mark(const std::string& outcome, const std::string& code, bool success)
    {
        return insert(schema::table::Mark,
                      {{"name", quoted("Mark " + code + outcome)},
                       {"code", quoted(code)},
                       {"outcome", quoted(outcome)},
                       {"isSuccess", success ? "1" : "0"},
                       {"type", item(CHOICE(MarkType, finalAssessment))}});
    }
    int deliveryMethod(Values values)
    {
        Values row = {{"name", "'Method " + std::to_string(++rows_) + "'"},
                      {"key", "'K'"},
                      {"avetmiss7", "'10'"},
                      {"predominant", "'I'"},
                      {"internal", "1"},
                      {"external", "0"},
                      {"workplace", "0"},
                      {"rapt7", "'90'"}};
        for (const auto& [column, value] : values)
            row[column] = value;
        return insert(schema::table::DeliveryMethod, {row.begin(), row.end()});
    }
    // The body reports to New South Wales: the state whose codes are valid.
    void reportToNewSouthWales()
    {
        other("update [ReportTo] set [state] = 1 where [_identity] = " + std::to_string(reportTo));
        application->reportToBodies().clear();
        application->reportToBodies().add(reportTo, 1);
    }
    // The export of the system; NCVER takes everything of the body.
    AvetmissExportDetail* exportOf(int system, int release = 2, int year = 2019)
    {
        AvetmissExportDetail* made = national(system, release, year);
        made->include[0] = CHOICE(AvetmissSetupInclude, everything);
        return made;
    }
    // A run whose collector is the export's own; its trace.
    std::string runOwn(AvetmissExportDetail* made)
    {
        return runNational(
            made, [](TestNationalThread& thread, com::Progress* step) { thread.collectOwnModuleEnrolments(step); });
    }
    // A module of its own for a case: its activity is found by the identifier.
    int unit(const std::string& identifier) { return module({{"identifier", identifier}}); }
    // The activities of the last run by their module's identifier (the last of several).
    std::map<std::string, AvetmissActivity*> activities()
    {
        std::map<std::string, AvetmissActivity*> found;
        com::Contains<AvetmissCollection, AvetmissActivity>::Iterate walk(national_->collection());
        while (AvetmissActivity* each = walk.next())
            found[each->module() ? each->module()->identifier().text() : "-"] = each;
        return found;
    }
    // The held rows of the record, "file/field: message".
    std::vector<std::string> heldAt(const framework::ModelOfChoiceItem* type, int identity)
    {
        std::vector<std::string> lines;
        for (const AvetmissHeldError& held : national_->held())
            if (held.type == type && held.identity == identity)
                lines.push_back(std::string(held.isWarning ? "(w) " : "") + held.natFile.text() + "/" +
                                held.natField.text() + ": " + held.message.text());
        return lines;
    }

    int place_ = 0;
    int method_ = 0;
    int pass_ = 0;
    std::map<int, int> fundingOf_;
};

}  // namespace nationaltest
