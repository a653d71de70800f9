// libFuzzer target: any bytes as a plain-text report template. The structure check and the
// interpreter must end in a report (with or without recorded errors) or a structure failure
// (e::Failure naming the place), never in an assertion, a crash or a hang.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "ReportFuzz.h"
#include "core/comException.h"
#include "report/TxtReport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 16384)
        return 0;
    com::AutoreleaseScope scope;
    fuzz::ReportFramework reports;
    try {
        framework::TxtReport* report = framework::TxtReport::create(fuzz::inputBlock(data, size), com::String("Fuzz"));
        if (!report->document())
            fuzz::fault("a report without its document", "");
    } catch (e::Assertion const& assertion) {
        fuzz::fault("outside input raised an assertion", assertion.traceText().cString());
    } catch (e::Failure const&) {
        // A structure fault: the expected answer to a template that is not well formed.
    }
    return 0;
}
