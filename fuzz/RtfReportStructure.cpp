// libFuzzer target: any bytes as an RTF report template. The lexer must read every byte sequence
// into tokens; the structure reader must end in a document tree, whose outline can be written, or
// in a structure failure (e::Failure naming the token and its place); the skipping output must
// copy any range. The statements are read against a framework of the target's own, as a template
// is read in the program: without one the first expression would stop the reading. An assertion,
// a crash or a hang is a fault.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "ReportFuzz.h"
#include "core/comException.h"
#include "io/comMemoryStream.h"
#include "io/comStream.h"
#include "report/RtfReportDocument.h"
#include "report/RtfReportOutput.h"

namespace {

using namespace framework;

struct Discard : com::StreamWriter {
    void newLine() override {}
    void write(const void*, int32_t) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 65536)
        return 0;
    com::AutoreleaseScope scope;
    fuzz::ReportFramework reports;
    try {
        com::MemoryStreamBlock* block = fuzz::inputBlock(data, size);
        const char* begin = block->data();
        const char* end = begin + block->size();
        if (begin < end) {
            RtfReportToken token;
            RtfReportLexer lexer(token);
            lexer.start(begin, end);
            for (bool star = false;; star = !star) {
                lexer.peekKind(star);
                if (!lexer.next())
                    break;
            }
            com::Retained<com::MemoryStream> copy = com::MemoryStream::create(0);
            RtfReportOutput output(copy.get());
            output.setInput(begin, 0);
            output.advance(end, 0, true);
            output.flush();
        }
        try {
            RtfReportDocument* document = RtfReportDocument::create(block, com::String("Fuzz"));
            Discard discard;
            document->dump(discard);
        } catch (e::Failure const&) {
            // A structure fault: the expected answer to a template of a shape we do not read.
        }
    } catch (e::Assertion const& assertion) {
        fuzz::fault("outside input raised an assertion", assertion.traceText().cString());
    }
    return 0;
}
