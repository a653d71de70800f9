// libFuzzer target: any bytes as a whole MIME message (headers and body), as a multipart answer
// reaches the decoder. The message must be read, its type headers' attributes and every part's
// body walked, or refused with a com::Exception; anything else (a crash, a read outside the input,
// a hang) is a fault. Seeds: fuzz/corpus/MimeMessage/ (a multipart answer with quoted, escaped and
// RFC 2231 attributes, a base64 part and a quoted-printable part).
#include <cstddef>
#include <cstdint>

#include "MimeWalk.h"
#include "core/comException.h"
#include "formats/mimeMessage.h"
#include "io/comMemoryStream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (size_t(1) << 20))
        return 0;
    com::AutoreleaseScope scope;
    try {
        com::MemoryStream* stream = com::MemoryStream::create(int32_t(size));
        stream->writeAll(data, int32_t(size));
        stream->seekFromBeginning(0);
        fuzz::walkMime(mime::Message::decode(stream, nullptr));
    } catch (com::Exception&) {
    }
    return 0;
}
