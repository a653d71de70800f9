// libFuzzer target: any bytes as a framework file whose declarations are read as the loader reads
// them: choice lists, aliased tables and tables with every field kind (the parts and display of
// names fields and addresses among them), unique keys, affects, summaries and suggests, resolved,
// compiled and written out as the structure document, in a framework with the built-in lists and
// the function library. Every fault of the file must end in the framework's error list; anything
// else (a crash, an assertion the input raised, a read outside the input, a hang) is a fault.
#include <cstddef>
#include <cstdint>

#include "FrameworkFuzz.h"
#include "FuzzSupport.h"
#include "core/comException.h"
#include "formats/xmlItem.h"
#include "formula/FieldCompiler.h"
#include "schema/Framework.h"
#include "schema/FrameworkSourceXml.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    com::AutoreleaseScope scope;
    xml::Item* root = fuzz::frameworkRoot(data, size);
    if (!root)
        return 0;
    framework::installBuiltIns();
    fuzz::attempt([&] {
        com::Retained<framework::Framework> current;
        current.adopt(new framework::Framework(framework::FrameworkSourceXml::forDocumentElement(root)));
        current->becomeCurrent();
        current->readXml();
        current->completeNames();
        com::String hash;
        current->ddlHash(hash);
        return std::string(hash.cString());
    });
    return 0;
}
