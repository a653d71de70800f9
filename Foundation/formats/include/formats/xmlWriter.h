// Writing an XML item tree as text, and the entity table shared with the reader.
//
// Values leave as 7-bit text: every byte of 80h or more becomes the numeric reference of its
// Windows-1252 character's code point ("é" E9h gives "&#233;", "€" 80h gives "&#8364;"), and a
// reference already present in a value is passed through. Control characters that XML 1.0 does
// not allow become "&#65533;" (the replacement character). Comments leave as UTF-8. Every line
// end is CR LF.
#pragma once

#include <cstdint>

#include "containers/comAtom.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "formats/xmlItem.h"

namespace com {
class Sink;
}

namespace xml {

// The five named entities (amp, apos, gt, lt, quot); built once, then only read.
void buildEntityTable();
bool hasEntity(char character);
bool isEntityName(const com::Atom* name);
bool entityCharacter(const com::Atom* name, char& character);
bool entityName(char character, com::Atom*& name);
// Replaces every "&" with "&amp;", so the writer cannot take it for the start of a reference.
void escapeAmpersands(com::String& string);

class Writer : public com::DisableCopying {
public:
    Writer(com::Sink& sink, int format, int keepApostrophes);

    // Writes the item's children (asDocument) or the item itself.
    void write(const Item* item, bool asDocument);

    void writeItem(const Item* item, int depth);
    bool writeAttributes(const Item* item);
    void writeEscaped(const char* bytes, int length, bool attributeMode);
    void writeIndent(int depth);
    void writeText(const char* text);
    void writeFormatted(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void writeRaw(const char* bytes, int length);

private:
    void writeComment(const com::String& value);
    void endLine(const char* text);
    void writeReference(int code);
    void writeEndTag(const Item* item, bool lineEnd);

    int _format;
    com::Sink* _sink;
    int _keepApostrophes;
};

}  // namespace xml
