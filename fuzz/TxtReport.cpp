// libFuzzer target: any bytes as a plain-text report template. The structure check and the
// interpreter must end in a report (with or without recorded errors) or a structure failure
// (e::Failure naming the place), never in an assertion, a crash or a hang.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "builder/FrameworkBuilder.h"
#include "core/comException.h"
#include "formula/FunctionLibrary.h"
#include "io/comMemoryStream.h"
#include "report/TxtReport.h"
#include "schema/Framework.h"
#include "schema/FrameworkType.h"

namespace {

using namespace framework;

// Students with a phone for {SMS To}, and their enrolments to include and repeat.
void declareTables()
{
    FrameworkBuilder build;
    auto atom = [](char const* text) { return com::Atom::intern(text); };
    ModelOfChoice* kind = build.addChoice(atom("Kind"), true, 1);
    build.addChoiceItem(kind, atom("local"));
    ModelOfTable* student = build.addTable(atom("Student"), false, false, false, false);
    build.addStringField(student, atom("surname"), frameworkType::string, 40, "Citizen", 1);
    build.addPhoneField(student, atom("mobile"));
    build.addChoiceField(student, atom("kind"), kind);
    ModelOfTable* enrolment = build.addTable(atom("Enrolment"), false, false, false, false);
    build.addReferField(enrolment, atom("student"), student, 0);
    build.addMoneyField(enrolment, atom("fee"));
    build.addDateField(enrolment, atom("start"));
    build.framework()->completeNames();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 16384)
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
        TxtReport* report = TxtReport::create(memory->takeBlock(), com::String("Fuzz"));
        if (!report->document())
            fuzz::fault("a report without its document", "");
    } catch (e::Assertion const& assertion) {
        fuzz::fault("outside input raised an assertion", assertion.traceText().cString());
    } catch (e::Failure const&) {
        // A structure fault: the expected answer to a template that is not well formed.
    }
    return 0;
}
