// libFuzzer target: any bytes as texts of the customer's e-learning site: its export page, whose
// form key is read whole and in pieces of mixed sizes (the same key or the same refusal each
// time); a course's short name, whose bracketed unit code is taken or refused; and a site text of
// each format as HTML, whose plain text keeps no bare "<", ">" or quote. An assertion is a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "Import/ImportPellamJob.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const com::String text(reinterpret_cast<const char*>(data), int(size));
    const fuzz::Outcome whole = fuzz::attempt([&] {
        return fuzz::bytes(ImportPellamCore::scanSessionKey(fuzz::PiecesStream::create(data, size, fuzz::Cut::Whole)));
    });
    for (fuzz::Cut how : {fuzz::Cut::Bytes, fuzz::Cut::Mixed})
        fuzz::expectSame(whole, fuzz::attempt([&] {
                             return fuzz::bytes(
                                 ImportPellamCore::scanSessionKey(fuzz::PiecesStream::create(data, size, how)));
                         }),
                         "the form key read in pieces");
    fuzz::attempt([&] {
        com::String code;
        codeInBrackets(code, text);
        return fuzz::bytes(code);
    });
    fuzz::attempt([&] {
        com::String html;
        moodleTextToHtml(html, text, true, 0);
        const std::string escaped = fuzz::bytes(html);
        if (escaped.find_first_of("<>\"") != std::string::npos)
            fuzz::fault("a plain text kept markup", escaped);
        moodleTextToHtml(html, text, true, 1);
        moodleTextToHtml(html, text, false, 0);
        return escaped;
    });
    return 0;
}
