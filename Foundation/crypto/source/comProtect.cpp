/*
 * Encrypts small secrets with AES-256 in GCM mode, using either a key kept in a file of the user's
 * or one the caller supplies. A protected blob is the magic, a key id, a nonce, the ciphertext and
 * a tag, in that order. The user's key is read or created on first use and cached by path under a
 * lock; both kinds of key then pass through the same seal and open functions, which wipe the copy
 * they are given.
 */
#include "crypto/comProtect.h"

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>

#include <cryptopp/aes.h>
#include <cryptopp/gcm.h>
#include <cryptopp/osrng.h>
#include <cryptopp/sha.h>

#include "core/comException.h"
#include "platform/Files.h"
#include "platform/KeyStore.h"
#include "platform/KnownFolders.h"
#include "platform/System.h"

namespace com {

namespace {

constexpr char Magic[4] = {'V', 'P', 'D', '1'};
constexpr int KeySize = 32;
constexpr int IdSize = 4;
constexpr int NonceSize = 12;
constexpr int TagSize = 16;
// 20 bytes, so with the tag a blob is 36 bytes longer than its secret: 10 bytes become 46.
constexpr int HeaderSize = 4 + IdSize + NonceSize;

struct Key {
    unsigned char bytes[KeySize];
    unsigned char id[IdSize];
};

std::mutex keyLock;
std::map<std::string, Key>& keys()
{
    // Never destroyed, so it can still be used while other static objects are torn down at exit.
    static auto* cache = new std::map<std::string, Key>();
    return *cache;
}

[[noreturn]] void keyFailure(const char* what, const std::string& path, int error)
{
    e::Win32 failure = e::Win32::fromErrno(error, what);
    failure.add("Could not use the data protection key");
    failure.add(" - File: %s", path.c_str());
    throw failure;
}

// Reads the user's key, refusing a file that others could read or that is not the user's.
bool readKey(const std::string& path, Key& key)
{
    // A symbolic link as the last part of the path makes the open fail instead of being followed.
    platform::Result<platform::FileDescriptor> fd = platform::system::open(path, O_RDONLY | O_NOFOLLOW);
    if (!fd) {
        // Only a missing file returns false, which tells the caller to create one; every other
        // trouble throws, so an existing key is not replaced.
        if (fd.error().code() == ENOENT)
            return false;
        keyFailure("open", path, fd.error().code());
    }
    // Asks about the open descriptor, not the path, so the checks hold for the very file that is
    // read.
    platform::Result<struct stat> info = platform::system::fstat(fd->get());
    if (!info)
        keyFailure("fstat", path, info.error().code());
    // 077 covers all rights of group and others: mode 0600 passes, while 0640 leaves 040 and is
    // refused.
    if (!S_ISREG(info->st_mode) || info->st_uid != platform::system::effectiveUserId() || (info->st_mode & 077) != 0)
        keyFailure("open", path, EACCES);
    // A file of any other size is not read at all; the empty string then counts as damaged below.
    platform::Result<std::string> bytes =
        info->st_size == KeySize ? platform::system::readAll(fd->get()) : platform::Result<std::string>(std::string());
    bool whole = bytes && bytes->size() >= size_t(KeySize);
    if (whole)
        std::memcpy(key.bytes, bytes->data(), KeySize);
    if (bytes)
        std::memset(bytes->data(), 0, bytes->size());
    if (!whole) {
        e::Failure failure("Could not use the data protection key");
        failure.add(" - File: %s", path.c_str());
        failure.add(" - The key file is damaged");
        throw failure;
    }
    return true;
}

void createKey(const std::string& path, Key& key)
{
    std::string folder = path.substr(0, path.rfind('/'));
    // errno may be 0 here, and the failure needs some code, so ENOTDIR stands in.
    if (!platform::makeFolders(folder))
        keyFailure("mkdir", folder, errno ? errno : ENOTDIR);
    CryptoPP::OS_GenerateRandomBlock(false, key.bytes, KeySize);
    // Made only where there is none, so no process ever reads half a key and two processes that
    // start at once agree on one key.
    platform::Result<void> written = platform::writePrivateFile(
        path, std::string_view(reinterpret_cast<const char*>(key.bytes), KeySize), platform::Existing::Keep);
    if (written)
        return;
    // Another process created the file first: its key replaces the random bytes made above, so
    // both use the same one.
    if (written.error().code() == EEXIST && readKey(path, key))
        return;
    keyFailure(written.error().call(), path, written.error().code());
}

void nameKey(Key& key)
{
    unsigned char digest[CryptoPP::SHA256::DIGESTSIZE];
    CryptoPP::SHA256().CalculateDigest(digest, key.bytes, KeySize);
    // The id is the start of the key's SHA-256. Four bytes may coincide for two keys, so it serves
    // to give a clearer error, while the tag decides.
    std::memcpy(key.id, digest, IdSize);
}

Key userKey()
{
    std::string path = protectionKeyFile();
    // Held through reading and creating, so threads that ask at once wait for one result. If that
    // throws, nothing is cached and the next call tries again.
    std::lock_guard<std::mutex> guard(keyLock);
    auto found = keys().find(path);
    if (found != keys().end())
        return found->second;
    Key key;
    if (!readKey(path, key))
        createKey(path, key);
    nameKey(key);
    keys()[path] = key;
    // Returned as a copy, since sealBytes and openBytes zero the key they get and must not reach
    // the cached one.
    return key;
}

[[noreturn]] void unprotectFailure(const char* reason)
{
    e::Failure failure("Could not unprotect data");
    failure.add(" - %s", reason);
    throw failure;
}

std::string sealBytes(Key& key, const void* data, size_t size)
{
    if (size > 0 && !data)
        throw e::Assertion("size==0 || data", __FILE__, __LINE__);
    std::string bytes(HeaderSize + size + TagSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(&bytes[0]);
    // Magic, id and nonce must be in place before the encryption, which authenticates the header
    // as it stands.
    std::memcpy(out, Magic, 4);
    std::memcpy(out + 4, key.id, IdSize);
    // GCM must not use a nonce twice with one key, so each seal draws a new one; the same secret
    // sealed twice gives different blobs.
    CryptoPP::OS_GenerateRandomBlock(false, out + 4 + IdSize, NonceSize);
    CryptoPP::GCM<CryptoPP::AES>::Encryption sealer;
    sealer.SetKeyWithIV(key.bytes, KeySize, out + 4 + IdSize, NonceSize);
    // The header is authenticated with the secret, so neither can be swapped alone.
    sealer.EncryptAndAuthenticate(out + HeaderSize, out + HeaderSize + size, TagSize, out + 4 + IdSize, NonceSize, out,
                                  HeaderSize, static_cast<const unsigned char*>(data), size);
    std::memset(&key, 0, sizeof key);
    return bytes;
}

std::string openBytes(Key& key, const void* blob, size_t size)
{
    if (!isProtected(blob, size)) {
        std::memset(&key, 0, sizeof key);
        unprotectFailure("The data is not protected data");
    }
    const auto* in = static_cast<const unsigned char*>(blob);
    if (std::memcmp(in + 4, key.id, IdSize) != 0) {
        std::memset(&key, 0, sizeof key);
        unprotectFailure("The data was protected with another key or for another user");
    }
    // Cannot go below 0, because isProtected has required at least 36 bytes.
    size_t length = size - HeaderSize - TagSize;
    std::string plain(length, '\0');
    CryptoPP::GCM<CryptoPP::AES>::Decryption opener;
    opener.SetKeyWithIV(key.bytes, KeySize, in + 4 + IdSize, NonceSize);
    bool verified =
        opener.DecryptAndVerify(reinterpret_cast<unsigned char*>(&plain[0]), in + HeaderSize + length, TagSize,
                                in + 4 + IdSize, NonceSize, in, HeaderSize, in + HeaderSize, length);
    std::memset(&key, 0, sizeof key);
    // Decryption has already filled the buffer when the tag turns out wrong, so the bytes are
    // cleared and not returned.
    if (!verified) {
        std::memset(&plain[0], 0, plain.size());
        unprotectFailure("The protected data was changed or damaged");
    }
    return plain;
}

Key givenKey(const std::string& bytes)
{
    if (bytes.size() != size_t(KeySize))
        throw e::Assertion("key.size()==KeySize", __FILE__, __LINE__);
    Key key;
    std::memcpy(key.bytes, bytes.data(), KeySize);
    nameKey(key);
    return key;
}

}  // namespace

std::string protectionKeyFile() { return platform::localApplicationDataFolder() + "/Data Protection.key"; }

std::string protect(const void* data, size_t size)
{
    Key key = userKey();
    return sealBytes(key, data, size);
}

std::string protect(const String& secret) { return protect(secret.text(), size_t(secret.length())); }

bool isProtected(const void* blob, size_t size)
{
    // Tests the form only; whether the key fits and the content is unchanged shows when the blob
    // is opened.
    return blob && size >= size_t(HeaderSize + TagSize) && std::memcmp(blob, Magic, 4) == 0;
}

std::string unprotect(const void* blob, size_t size)
{
    // Checked before userKey, so data of another kind does not cause a key file to be read or
    // created.
    if (!isProtected(blob, size))
        unprotectFailure("The data is not protected data");
    Key key = userKey();
    return openBytes(key, blob, size);
}

std::string unprotect(const std::string& blob) { return unprotect(blob.data(), blob.size()); }

String unprotectText(const void* blob, size_t size)
{
    std::string plain = unprotect(blob, size);
    String text(plain.data(), int(plain.size()));
    // Clears the intermediate copy; the returned text still holds the secret.
    std::memset(&plain[0], 0, plain.size());
    return text;
}

std::string sealWithKey(const std::string& key, const String& secret)
{
    // Leaves the user's key file alone. The blob has the same layout as one from protect, and the
    // key id tells them apart on opening.
    Key sealing = givenKey(key);
    return sealBytes(sealing, secret.text(), size_t(secret.length()));
}

String openWithKey(const std::string& key, const void* blob, size_t size)
{
    Key sealing = givenKey(key);
    std::string plain = openBytes(sealing, blob, size);
    String text(plain.data(), int(plain.size()));
    std::memset(&plain[0], 0, plain.size());
    return text;
}

std::string newSealingKey()
{
    // Raw bytes that may include zeros, so the key must be stored with its length and not as C
    // text.
    std::string key(KeySize, '\0');
    CryptoPP::OS_GenerateRandomBlock(false, reinterpret_cast<unsigned char*>(&key[0]), KeySize);
    return key;
}

}  // namespace com
