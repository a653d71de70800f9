// libFuzzer target: any bytes as a DER certificate. Its names and times are read or the bytes
// refused with a failure; read from a memory stream they give the same as read from the bytes.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "crypto/RSACertificate.h"
#include "io/comMemoryStream.h"

namespace {

std::string listed(const crypto::RSACertificate* certificate)
{
    std::string text;
    for (const crypto::X509Name* name : {&certificate->issuer, &certificate->subject}) {
        for (int i = 0; i < name->count(); ++i)
            text += std::string(name->at(i).type()->name()) + "=" + fuzz::bytes(name->at(i).value()) + "\n";
        text += "--\n";
    }
    return text + std::to_string(certificate->notBefore.value()) + " " + std::to_string(certificate->notAfter.value());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzz::Outcome bytes =
        fuzz::attempt([&] { return listed(crypto::RSACertificate::fromBytes(data, int(size))); });
    const fuzz::Outcome stream = fuzz::attempt([&] {
        com::MemoryStream* memory = com::MemoryStream::create(0);
        memory->writeAll(data, int32_t(size));
        memory->seekFromBeginning(0);
        return listed(crypto::RSACertificate::fromStream(memory));
    });
    fuzz::expectSame(bytes, stream, "read from a stream");
    return 0;
}
