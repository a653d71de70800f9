// A small DER writer: the caller builds a tree of items top-down with begin, add and end
// calls, and write sizes the whole tree once and sends it to a sink in one forward pass.
#pragma once

#include <cstdint>
#include <vector>

#include "core/comObject.h"
#include "core/comString.h"
#include "crypto/ASN1Object.h"
#include "io/comStream.h"

namespace com {
class Clock;
class MemoryBlock;
}  // namespace com

namespace crypto {

class ASN1Writer : public com::DisableCopying {
public:
    class Item : public com::Object {
    public:
        virtual bool isBit() const { return false; }
        virtual bool isSequence() const { return false; }
        virtual bool isSet() const { return false; }
        // The whole element: tag, length octets and content.
        virtual int encodedSize() = 0;
        virtual void write(com::Sink& sink) = 0;
    };

    class Container : public Item {
    public:
        void add(Item* item);

    protected:
        ~Container() override;
        void dealloc() override;
        int itemsSize();
        void writeItems(com::Sink& sink);

        std::vector<Item*> _items;  // retained, in insertion order
        int _contentLength = 0;  // cached by encodedSize
    };

    ASN1Writer();
    ~ASN1Writer() override;

    void beginSequence();
    void endSequence();
    void beginSet();
    void endSet();
    // A BIT STRING (no unused bits) whose content is the items added until endBit.
    void beginBit();
    void endBit();

    void addInteger(int32_t value);
    void addUnsigned(uint32_t value);
    // An INTEGER from a big-endian magnitude; a 0x00 goes in front when the top bit is set.
    void addIntegerBytes(const void* data, int length);
    // The same from bytes given least significant first.
    void addIntegerBytesReversed(const void* data, int length);
    void addBits(const void* data, int length);
    void addBitsReversed(const void* data, int length);
    void addNull();
    void addObject(ASN1Object* object);
    // PrintableString when the text fits its characters, else UTF8String.
    void addString(const com::String& text);
    // IA5String (e-mail addresses, domain components) when the text is ASCII, else UTF8String.
    void addIA5String(const com::String& text);
    // UTCTime of a clock already in UTC.
    void addUTCTime(const com::Clock& clock);
    // An empty context-specific [0].
    void addUnknown();
    // One complete DER element, written as it is.
    void addEncoded(com::MemoryBlock* block);

    // Closes every open container, then writes the whole tree.
    void write(com::Sink& sink);

private:
    void add(Item* item);
    void begin(Container* container);
    void end(bool (Item::*isKind)() const, const char* expression, int line);

    Container* _base = nullptr;
    Container* _current = nullptr;
    std::vector<Container*> _stack;  // retained
};

}  // namespace crypto
