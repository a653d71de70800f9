// Walks a decoded MIME message as its readers do: every header, the attributes of each type
// header and every byte of every part's body, so that the fuzzer reaches whatever a reader reads.
// A body may refuse its bytes with a com::Exception.
#pragma once

#include <cstdint>
#include <vector>

#include "core/comException.h"
#include "formats/mimeMessage.h"

namespace fuzz {

inline void walkMime(mime::Entity* top)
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

}  // namespace fuzz
