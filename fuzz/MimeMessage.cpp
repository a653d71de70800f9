// libFuzzer target: any bytes as a whole MIME message (headers and body), as a multipart answer
// reaches the decoder. The message must be read, its type headers' attributes and every part's
// body walked, or refused with a com::Exception; anything else (a crash, a read outside the input,
// a hang) is a fault. Seeds: fuzz/corpus/MimeMessage/ (a multipart answer with quoted, escaped and
// RFC 2231 attributes, a base64 part and a quoted-printable part).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/comException.h"
#include "formats/mimeMessage.h"
#include "io/comMemoryStream.h"

namespace {

void readEntity(mime::Entity* top)
{
    std::vector<mime::Entity*> entities{top};
    char buffer[4096];
    while (!entities.empty()) {
        mime::Entity* entity = entities.back();
        entities.pop_back();
        for (mime::Header* header = entity->firstHeader(); header; header = header->nextHeader())
            (void)header->value().length();
        mime::HeaderType* type = nullptr;
        if (entity->findContentType(type)) {
            com::Contains<mime::HeaderType, mime::HeaderTypeAttribute>::Iterate attributes(type);
            while (mime::HeaderTypeAttribute* attribute = attributes.next())
                (void)attribute->value().length();
        }
        if (com::Stream* body = entity->body()) {
            try {
                for (int32_t read = 1; read > 0;)
                    body->read(buffer, sizeof buffer, read);
            } catch (com::Exception&) {
            }
        }
        for (mime::Entity* child = entity->firstChild(); child; child = child->nextSibling())
            entities.push_back(child);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (size_t(1) << 20))
        return 0;
    com::AutoreleaseScope scope;
    try {
        com::MemoryStream* stream = com::MemoryStream::create(int32_t(size));
        stream->writeAll(data, int32_t(size));
        stream->seekFromBeginning(0);
        readEntity(mime::Message::decode(stream, nullptr));
    } catch (com::Exception&) {
    }
    return 0;
}
