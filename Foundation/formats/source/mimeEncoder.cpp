#include "formats/mimeEncoder.h"

#include "core/comException.h"
#include "formats/mimeMessage.h"
#include "formats/xmlItem.h"

namespace mime {

void Encoder::encode(Entity* entity, bool writeHeaders)
{
    if (writeHeaders) {
        for (Header* header = entity->firstHeader(); header; header = header->nextHeader()) {
            _sink.writeText(com::Atomi::text(header->name()));
            _sink.writeAll(": ", 2);
            _sink.writeString(header->value());
            _sink.writeAll("\r\n", 2);
        }
        _sink.writeAll("\r\n", 2);
    }
    HeaderType* contentType;
    if (entity->firstChild() && entity->findContentType(contentType) && contentType->type() == atomi::multipart) {
        com::String boundary;
        if (!contentType->findAttribute(boundary, atomi::boundary))
            throw e::Assertion("contentType->findAttribute(boundary, atomi::boundary)", __FILE__, __LINE__);
        for (Entity* child = entity->firstChild(); child; child = child->nextSibling()) {
            _sink.writeAll("--", 2);
            _sink.writeString(boundary);
            _sink.writeAll("\r\n", 2);
            encode(child, true);
            _sink.writeAll("\r\n", 2);
        }
        _sink.writeAll("--", 2);
        _sink.writeString(boundary);
        _sink.writeAll("--\r\n", 4);
    } else if (xml::Item* document = entity->existingDocument()) {
        document->writeDocument(_sink);
    } else if (com::Stream* body = entity->body()) {
        // The body's position is kept, so that a message can be written again
        // (a request sent a second time after an authentication challenge).
        com::StreamPreservePosition keep(body);
        body->writeTo(_sink, nullptr);
    }
}

}  // namespace mime
