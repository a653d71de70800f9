// libFuzzer target: any bytes as the content of an object identifier, as a certificate carries
// it. The identifier is made or the content refused with a failure; a made identifier's own
// content reads back to the same interned identifier.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "crypto/ASN1Object.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    crypto::ASN1Object* object = nullptr;
    const fuzz::Outcome read = fuzz::attempt([&] {
        object = crypto::ASN1Object::fromContent(data, int(size));
        return std::string(object->name());
    });
    if (read.read && crypto::ASN1Object::fromContent(object->content(), object->contentLength()) != object)
        fuzz::fault("the identifier's content reads back to another identifier", read.text);
    return 0;
}
