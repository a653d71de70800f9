// The found enrolments of a search handed to a user report one after the other: each answer set
// answers the report's first question about an enrolment with the next one, and names it as the
// run's record, so every message goes to that enrolment's student.
//
// Made on the GUI thread over its own copy of the list; then called by the report thread alone
// (begin, next until it answers false, finish), touching only its list, position and the run it
// was begun for, which it keeps until it goes.
#pragma once

#include <cstdint>
#include <vector>

#include "Report/Execute.h"

namespace framework {
class ReportAsk;
}

class SearchEnrolmentsIterator : public reports::ExecuteReportIterator {
public:
    // Autoreleased.
    static SearchEnrolmentsIterator* create(const std::vector<std::int32_t>& identities);
    void dealloc() override;

    // The report's first question about an enrolment, and the step of the list's items; a report
    // that asks about none is refused ("<report> asks for no Enrolment"), before anything is sent.
    com::Progress* begin(reports::ExecuteReport* detail, com::Progress* progress) override;
    bool next(com::Retained<reports::AnswerSet>& out, com::Progress* progress) override;
    void finish(com::Progress*) override {}

    const std::vector<std::int32_t>& identities() const { return _identities; }

private:
    SearchEnrolmentsIterator() = default;

    std::vector<std::int32_t> _identities;
    std::size_t _at = 0;
    com::Retained<reports::ExecuteReport> _detail;
    // The report's, which the run keeps.
    framework::ReportAsk* _ask = nullptr;
};
