#include "core/comRandom.h"

#include <cryptopp/osrng.h>

#include "core/comException.h"

namespace com {

namespace {

// A failure of the operating system's source reaches callers as the system's own exception,
// with the dependency's message.
[[noreturn]] void randomSourceFailed(const CryptoPP::Exception& failure) { throw e::Failure(failure.what()); }

}  // namespace

uint8_t randomByte()
{
    try {
        CryptoPP::NonblockingRng generator;
        return generator.GenerateByte();
    } catch (const CryptoPP::Exception& failure) {
        randomSourceFailed(failure);
    }
}

uint32_t randomInteger(uint32_t maximum)
{
    try {
        CryptoPP::NonblockingRng generator;
        return generator.GenerateWord32(0, maximum);
    } catch (const CryptoPP::Exception& failure) {
        randomSourceFailed(failure);
    }
}

}  // namespace com
