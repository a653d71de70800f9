// Protection of secrets at rest (passwords of data source definitions, proxy credentials,
// keys) for the current user: the stand-in for the Windows data protection service.
//
// A secret is sealed with AES-256-GCM under a random key of the user's own, kept in a file of
// mode 0600 in the user's local application data folder and made on first use. A protected
// blob is: "VPD1", four bytes naming the key, a 12-byte nonce, the cipher text and a 16-byte
// tag. Unprotecting checks the tag, so a changed blob or one sealed under another key fails
// clearly instead of giving wrong bytes. Secrets are never logged: failures name no content.
#pragma once

#include <string>

#include "core/comString.h"

namespace com {

// The blob of the bytes. Blobs and secrets of any bytes travel in std::string; com::String is
// text and stops at a NUL.
std::string protect(const void* data, size_t size);
std::string protect(const String& secret);

// The bytes of a blob. Failures raise e::Failure "Could not unprotect data" with a line that
// tells a blob of another key, a changed or cut blob and one that is not protected data apart.
std::string unprotect(const void* blob, size_t size);
std::string unprotect(const std::string& blob);
// The secret of a blob made by protect(String).
String unprotectText(const void* blob, size_t size);

// Whether the bytes have the form of a protected blob (they may still fail to unprotect).
bool isProtected(const void* blob, size_t size);

// The key file of the current user (in the file system's encoding).
std::string protectionKeyFile();

}  // namespace com
