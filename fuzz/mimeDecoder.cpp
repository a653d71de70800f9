// libFuzzer target: any bytes as a raw MIME message (headers and body). The decoder gives a
// message or refuses the bytes with a failure; however the stream cuts its reads, the message
// (headers, type attributes, bodies and nesting) and the failure are the same.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "formats/mimeMessage.h"

namespace {

void dump(mime::Entity* entity, std::string& out)
{
    for (mime::Header* header = entity->firstHeader(); header; header = header->nextHeader()) {
        out += std::string(com::Atomi::text(header->name())) + ": " + fuzz::bytes(header->value()) + "\n";
        if (auto* type = dynamic_cast<mime::HeaderType*>(header)) {
            out += std::string(" = ") + com::Atomi::text(type->mediaType());
            com::Contains<mime::HeaderType, mime::HeaderTypeAttribute>::Iterate attributes(type);
            while (mime::HeaderTypeAttribute* attribute = attributes.next())
                out += std::string("; ") + com::Atomi::text(attribute->name()) + "=" + fuzz::bytes(attribute->value());
            out += "\n";
        }
    }
    if (com::Stream* body = entity->body()) {
        fuzz::TextSink sink;
        body->writeTo(sink, nullptr);
        out += "body " + std::to_string(sink.text.size()) + ": " + sink.text + "\n";
    }
    for (mime::Entity* child = entity->firstChild(); child; child = child->nextSibling()) {
        out += "{\n";
        dump(child, out);
        out += "}\n";
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto read = [&](fuzz::Cut how) {
        return fuzz::attempt([&] {
            std::string out;
            dump(mime::Message::decode(fuzz::PiecesStream::create(data, size, how), nullptr), out);
            return out;
        });
    };
    const fuzz::Outcome whole = read(fuzz::Cut::Whole);
    for (fuzz::Cut how : {fuzz::Cut::Bytes, fuzz::Cut::Mixed})
        fuzz::expectSame(whole, read(how), fuzz::cutName(how));
    return 0;
}
