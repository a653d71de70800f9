// libFuzzer target: any bytes as an e-mail package. Opening the archive, reading email.html, the
// structure check and the interpreter must end in a report (with or without recorded errors) or a
// clear failure of the package (e::Failure, or the XML reader's e::Xml naming row and column),
// never in an assertion, a crash or a hang.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "builder/FrameworkBuilder.h"
#include "core/comException.h"
#include "formats/xmlReader.h"
#include "formula/FunctionLibrary.h"
#include "io/comMemoryStream.h"
#include "report/XmlReport.h"
#include "schema/Framework.h"
#include "schema/FrameworkType.h"

namespace {

using namespace framework;

// Students with an e-mail address for the Send blocks, and their enrolments to include and repeat.
void declareTables()
{
    FrameworkBuilder build;
    auto atom = [](char const* text) { return com::Atom::intern(text); };
    ModelOfTable* student = build.addTable(atom("Student"), false, false, false, false);
    build.addStringField(student, atom("surname"), frameworkType::string, 40, "Citizen", 1);
    build.addEmailField(student, atom("email"));
    ModelOfTable* enrolment = build.addTable(atom("Enrolment"), false, false, false, false);
    build.addReferField(enrolment, atom("student"), student, 0);
    build.addMoneyField(enrolment, atom("fee"));
    build.framework()->completeNames();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 65536)
        return 0;
    com::AutoreleaseScope scope;
    com::Retained<Framework> library;
    library.adopt(new Framework(nullptr));
    library->becomeCurrent();
    addBuiltInFunctions(library);
    declareTables();
    try {
        com::MemoryStream* memory = com::MemoryStream::create(int32_t(size));
        int32_t written = 0;
        if (size)
            memory->write(data, int32_t(size), written);
        XmlReport* report = XmlReport::create(memory->takeBlock(), com::String("Fuzz"));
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
