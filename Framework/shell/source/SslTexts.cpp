/*
 * Turns crypto and calendar values into strings: the bytes written to a memory stream, base64 in
 * both directions, the parts of a certificate name, and a clock as local date text. The functions
 * share no state.
 */
#include "shell/SslTexts.h"

#include "crypto/ASN1Object.h"
#include "crypto/X509Name.h"
#include "formats/Base64.h"
#include "io/comMemoryStream.h"
#include "values/comCalendar.h"

namespace framework {

std::string streamBytes(const std::function<void(com::Stream*)>& write)
{
    com::AutoreleaseScope scope;
    // The stream is gone once the scope closes, so the return copies its bytes out first, with an
    // explicit size that keeps zero bytes.
    com::MemoryStream* bytes = com::MemoryStream::create(4096);
    write(bytes);
    return std::string(reinterpret_cast<const char*>(bytes->bytes()), size_t(bytes->size()));
}

std::string decodedBase64(const com::String& text)
{
    com::AutoreleaseScope scope;
    com::MemoryStream* bytes = com::MemoryStream::create(text.length());
    base64::Base64::decodeStringToStream(bytes, text);
    return std::string(reinterpret_cast<const char*>(bytes->bytes()), size_t(bytes->size()));
}

com::String base64Text(const std::string& bytes)
{
    com::String text;
    base64::Base64::encodeToString(text, bytes.data(), int(bytes.size()));
    return text;
}

com::String certificateNameText(const crypto::X509Name& name)
{
    com::String text;
    for (int i = 0; i < name.count(); ++i) {
        const crypto::X509RelativeName& part = name.at(i);
        const char* attribute = "";
        // An empty short name falls back to the long name; a part without a type keeps the empty
        // attribute and reads "/=value".
        if (crypto::ASN1Object* type = part.type())
            attribute = *type->shortName() ? type->shortName() : type->name();
        text.append(com::String::formatted("/%s=%s", attribute, part.value().text()));
    }
    return text;
}

com::String localDateText(com::Clock clock)
{
    clock.toLocal();
    com::Calendar calendar;
    calendar.setClock(clock);
    return calendar.dateTimeText();
}

}  // namespace framework
