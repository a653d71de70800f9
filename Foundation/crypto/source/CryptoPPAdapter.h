// Adapters between Crypto++ and the system's streams, for the key and certificate readers and
// writers of this module (defined with the keys, in RSAPrivateKey.cpp). Crypto++ stays private
// to the module: no public header includes it.
#pragma once

#include <cryptopp/cryptlib.h>
#include <cryptopp/simple.h>

#include <string>

#include "io/comStream.h"

namespace crypto {

// Crypto++ output into a com::Sink.
class SinkToCryptoPP : public CryptoPP::Bufferless<CryptoPP::Sink> {
public:
    explicit SinkToCryptoPP(com::Sink& sink) : _sink(sink) {}
    size_t Put2(const CryptoPP::byte* inString, size_t length, int messageEnd, bool blocking) override;
    bool IsolatedFlush(bool, bool) override { return false; }

private:
    com::Sink& _sink;
};

// Crypto++ input from a com::Stream at its position. Peeking and copying need a seekable stream.
class StreamToCryptoPP : public CryptoPP::Store {
public:
    explicit StreamToCryptoPP(com::Stream* stream) : _stream(stream) {}
    CryptoPP::lword MaxRetrievable() const override;
    size_t TransferTo2(CryptoPP::BufferedTransformation& target, CryptoPP::lword& transferBytes,
                       const std::string& channel, bool blocking) override;
    size_t CopyRangeTo2(CryptoPP::BufferedTransformation& target, CryptoPP::lword& begin, CryptoPP::lword end,
                        const std::string& channel, bool blocking) const override;

private:
    void StoreInitialize(const CryptoPP::NameValuePairs&) override {}
    com::Stream* _stream;
};

}  // namespace crypto
