// libFuzzer target: any bytes as the DER of a distinguished name. The name is read or refused
// with a failure (Crypto++'s decoders refuse a malformed outer structure with their own
// exception, which the certificate reader turns into its failure); a name read, written out and
// read again, has the same attributes.
#include <cryptopp/filters.h>

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "crypto/ASN1Writer.h"
#include "crypto/X509Name.h"

namespace {

std::string listed(const crypto::X509Name& name)
{
    std::string text;
    for (int i = 0; i < name.count(); ++i)
        text += std::string(name.at(i).type()->name()) + "=" + fuzz::bytes(name.at(i).value()) + "\n";
    return text;
}

void read(crypto::X509Name& name, const uint8_t* data, size_t size)
{
    try {
        CryptoPP::StringSource source(data, size, true);
        name.readFrom(source);
    } catch (const CryptoPP::Exception& failure) {
        throw e::Failure(failure.what());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    crypto::X509Name name;
    const fuzz::Outcome first = fuzz::attempt([&] {
        read(name, data, size);
        return listed(name);
    });
    if (!first.read)
        return 0;
    const fuzz::Outcome again = fuzz::attempt([&] {
        crypto::ASN1Writer writer;
        name.writeTo(writer);
        fuzz::TextSink sink;
        writer.write(sink);
        crypto::X509Name back;
        read(back, reinterpret_cast<const uint8_t*>(sink.text.data()), sink.text.size());
        return listed(back);
    });
    fuzz::expectSame(first, again, "written out and read again");
    return 0;
}
