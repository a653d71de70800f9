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

// The same sealing under a key the caller keeps (32 bytes; another length is a programming
// fault): for secrets that every user of a shared store must read back, whose key lives in that
// store. The blob has the form above; its key name is the key's, so a blob of another key fails
// with the same line as above.
std::string sealWithKey(const std::string& key, const String& secret);
String openWithKey(const std::string& key, const void* blob, size_t size);
// 32 random bytes from the system's source, for sealWithKey.
std::string newSealingKey();

}  // namespace com
