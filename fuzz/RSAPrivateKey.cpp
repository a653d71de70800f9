// libFuzzer target: any bytes as an RSA key in DER: a PKCS #1 or PKCS #8 private key and an
// X.509 public key. Each is read or refused with a failure; a key read, written out and read
// again, writes out the same bytes.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "crypto/RSAPrivateKey.h"

namespace {

const uint8_t* bytesOf(const std::string& text) { return reinterpret_cast<const uint8_t*>(text.data()); }

// Reads a key with `read` and writes it with `write`; when that works, the bytes written are
// read with `readBack` and written with `writeBack`, which must give them again.
template <class Read, class Write, class ReadBack, class WriteBack>
void readWriteRead(const uint8_t* data, size_t size, Read read, Write write, ReadBack readBack, WriteBack writeBack)
{
    const fuzz::Outcome first = fuzz::attempt([&] {
        fuzz::TextSink sink;
        write(read(data, int(size)), sink);
        return sink.text;
    });
    if (!first.read)
        return;
    const fuzz::Outcome again = fuzz::attempt([&] {
        fuzz::TextSink sink;
        writeBack(readBack(bytesOf(first.text), int(first.text.size())), sink);
        return sink.text;
    });
    fuzz::expectSame(first, again, "written out and read again");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using crypto::RSAPrivateKey;
    using crypto::RSAPublicKey;
    auto pkcs1 = [](RSAPrivateKey* key, com::Sink& sink) { key->writePKCS1(sink); };
    auto pkcs8 = [](RSAPrivateKey* key, com::Sink& sink) { key->writePKCS8(sink); };
    auto x509 = [](RSAPublicKey* key, com::Sink& sink) { key->writeX509(sink); };
    auto publicHalf = [](RSAPrivateKey* key, com::Sink& sink) { key->publicKey()->writeX509(sink); };
    readWriteRead(data, size, RSAPrivateKey::fromPKCS1, pkcs1, RSAPrivateKey::fromPKCS1, pkcs1);
    readWriteRead(data, size, RSAPrivateKey::fromPKCS8, pkcs8, RSAPrivateKey::fromPKCS8, pkcs8);
    readWriteRead(data, size, RSAPublicKey::fromX509, x509, RSAPublicKey::fromX509, x509);
    // The public half of a private key writes out as a public key that reads.
    readWriteRead(data, size, RSAPrivateKey::fromPKCS1, publicHalf, RSAPublicKey::fromX509, x509);
    return 0;
}
