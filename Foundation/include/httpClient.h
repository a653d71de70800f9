// The HTTP client's percent-encoding, shared by form bodies, OAuth signing and service clients.
#pragma once

#include "comString.h"

namespace http {

// Percent-encodes every byte except the unreserved characters of RFC 3986 (letters, digits,
// "-", ".", "_", "~"). A space becomes "+" in form style and "%20" when strict.
void escape(com::String& text, bool strict);

// Decodes "%XX" escapes in place; "+" stays. A truncated escape or a non-hexadecimal digit is
// malformed outside input and raises e::Failure "Malformed percent escape".
void unescape(com::String& text);

}  // namespace http
