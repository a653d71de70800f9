#pragma once
// Writes a mime::Entity and its children as MIME text into a sink. Header
// values and bodies are written as stored: no folding, no transfer encoding.

#include "core/comObject.h"
#include "io/comStream.h"

namespace mime {

class Entity;

class Encoder : public com::DisableCopying {
public:
    explicit Encoder(com::Sink& sink) : _sink(sink) {}

    void encode(Entity* entity, bool writeHeaders);
    static void encode(Entity* entity, com::Sink& sink, bool writeHeaders)
    {
        Encoder(sink).encode(entity, writeHeaders);
    }

private:
    com::Sink& _sink;
};

}  // namespace mime
