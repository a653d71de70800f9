// libFuzzer target: any bytes as an e-mail package. Opening the archive, reading email.html, the
// structure check and the interpreter must end in a report (with or without recorded errors) or a
// clear failure of the package (e::Failure, or the XML reader's e::Xml naming row and column),
// never in an assertion, a crash or a hang.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "ReportFuzz.h"
#include "core/comException.h"
#include "formats/xmlReader.h"
#include "report/XmlReport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 65536)
        return 0;
    com::AutoreleaseScope scope;
    fuzz::ReportFramework reports;
    try {
        framework::XmlReport* report = framework::XmlReport::create(fuzz::inputBlock(data, size), com::String("Fuzz"));
        if (!report->document())
            fuzz::fault("a report without its document", "");
    } catch (e::Assertion const& assertion) {
        fuzz::fault("outside input raised an assertion", assertion.traceText().cString());
    } catch (e::ShouldNotGetHere const& unexpected) {
        fuzz::fault("outside input reached an unexpected case", unexpected.traceText().cString());
    } catch (e::Failure const&) {
        // Not a zip, no body, a body out of bounds, a bracket fault: the expected answers.
    } catch (e::Xml const&) {
        // A body that is not well-formed XML.
    }
    return 0;
}
