// The texts the data source pages make of SSL keys and certificates: the stored Base64 bodies
// decoded and encoded, certificate names as "/attribute=value" pairs, and local dates.
#pragma once

#include <functional>
#include <string>

#include "core/comString.h"
#include "values/comClock.h"

namespace com {
class Stream;
}
namespace crypto {
class X509Name;
}

namespace framework {

// What a writer puts into a memory stream, as bytes.
std::string streamBytes(const std::function<void(com::Stream*)>& write);
// The bytes of a Base64 text.
std::string decodedBase64(const com::String& text);
// The Base64 text of bytes, in the encoder's default form.
com::String base64Text(const std::string& bytes);
// A name as "/%s=%s" pairs in certificate order: each attribute by its short name ("CN", "C"), or
// by its name where it has none ("emailAddress").
com::String certificateNameText(const crypto::X509Name& name);
// A universal time as a local date and time text.
com::String localDateText(com::Clock clock);

}  // namespace framework
