/*
 * Keeps a user's RSA key pairs in named containers, each a folder with at most one exchange and
 * one signature key file, and exports keys in several formats. The methods that create, import or
 * fetch a key go through generate, readBlob or loadKey, and pairs are stored by writeKeyFile after
 * com::protect has sealed them. The CryptoAPI key blob, with its numbers least significant byte
 * first, is the common form: key files contain it, and the DER, PEM and C array exports are made
 * from it. Returned containers and keys are autoreleased, so a caller that keeps one must retain
 * it.
 */
#include "crypto/CryptographyContainer.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include <cryptopp/osrng.h>
#include <cryptopp/rsa.h>

#include "core/comException.h"
#include "crypto/ASN1Writer.h"
#include "crypto/CryptographyHash.h"
#include "crypto/CryptographyRequest.h"
#include "crypto/RSAPrivateKey.h"
#include "crypto/comProtect.h"
#include "formats/Base64.h"
#include "io/comMemoryStream.h"
#include "platform/Files.h"
#include "platform/KeyStore.h"
#include "platform/KnownFolders.h"
#include "platform/System.h"

namespace crypto {

// publicKey is filled for a lone public key and for a pair alike, so bits and publicBlob always
// read it. privateKey has meaning only while _hasPrivate is set.
struct CryptographyKey::RSAKeys {
    CryptoPP::RSAFunction publicKey;
    CryptoPP::InvertibleRSAFunction privateKey;
};

namespace {

// An unsealed key file is these four bytes, four bytes of flags and then the private key blob,
// which therefore starts at offset 8.
constexpr char KeyFileMagic[4] = {'V', 'K', 'C', '1'};
constexpr uint32_t NonExportableFlag = 1;
constexpr uint8_t PublicKeyBlobType = 0x06;
constexpr uint8_t PrivateKeyBlobType = 0x07;
constexpr uint32_t Rsa1 = 0x31415352;  // "RSA1"
constexpr uint32_t Rsa2 = 0x32415352;  // "RSA2"
constexpr int BlobHeaderSize = 20;  // BLOBHEADER and RSAPUBKEY

// Least significant byte first, whatever the machine: 65537 becomes 01 00 01 00.
void put32(std::string& out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(char((value >> (8 * i)) & 0xFF));
}

// Each byte is widened to 32 unsigned bits before its shift; as an int, a high p[3] would be
// shifted into the sign.
uint32_t get32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// A number least significant byte first in exactly `size` bytes.
void putNumber(std::string& out, const CryptoPP::Integer& value, int size)
{
    std::string bytes(size_t(size), '\0');
    // Encode writes the most significant byte first and pads with zeros in front, so the reversed
    // copy has its padding at the end: 65537 in four bytes is 00 01 00 01 here and 01 00 01 00 in
    // the blob.
    value.Encode(reinterpret_cast<CryptoPP::byte*>(&bytes[0]), size_t(size), CryptoPP::Integer::UNSIGNED);
    out.append(bytes.rbegin(), bytes.rend());
}

CryptoPP::Integer getNumber(const uint8_t* p, int size)
{
    return CryptoPP::Integer(p, size_t(size), CryptoPP::Integer::UNSIGNED, CryptoPP::LITTLE_ENDIAN_ORDER);
}

// Zero passes as a request for the default size when a pair is made, or for whatever size a stored
// pair has.
void checkKeySize(int bits)
{
    if (bits == 0 || bits == 512 || bits == 1024 || bits == 2048 || bits == 4096)
        return;
    e::Failure failure("Invalid key size");
    failure.add(" - Size: %d bits", bits);
    throw failure;
}

// Container names may hold any character; the folder name keeps letters, digits and a few
// harmless marks and writes everything else as %XX, so no name can leave the store.
std::string folderName(const com::String& name)
{
    std::string out;
    const char* s = name.cString();
    for (int i = 0; i < name.length(); ++i) {
        // Must be unsigned: a negative char would be printed with leading FF digits, and the
        // four-byte buffer would cut off the digits that matter.
        unsigned char c = static_cast<unsigned char>(s[i]);
        // A dot is escaped in first place, so no folder is called "." or "..": the name "../x"
        // becomes "%2E.%2Fx". The percent sign is escaped too, which keeps different names in
        // different folder names.
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
            c == '-' || c == '_' || c == ',' || c == '(' || c == ')' || (c == '.' && i > 0);
        if (plain) {
            out.push_back(char(c));
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof(escaped), "%%%02X", c);
            out += escaped;
        }
    }
    return out;
}

// error receives the system's code, so that the caller can tell a missing file from an unreadable
// one. O_NOFOLLOW makes the open fail if the file itself is a symbolic link.
bool readWholeFile(const std::string& path, std::string& bytes, int& error)
{
    platform::Result<platform::FileDescriptor> fd = platform::system::open(path, O_RDONLY | O_NOFOLLOW);
    platform::Result<std::string> read = fd ? platform::system::readAll(fd->get()) : fd.error();
    if (!read) {
        error = read.error().code();
        return false;
    }
    bytes += *read;
    error = 0;
    return true;
}

// Writes the key file whole: replacing an existing file, or (exclusive) only when there is none,
// answering false when another process was first.
bool writeKeyFile(const std::string& path, const std::string& bytes, bool exclusive)
{
    platform::Result<void> written =
        platform::writePrivateFile(path, bytes, exclusive ? platform::Existing::Keep : platform::Existing::Replace);
    if (written)
        return true;
    // An existing file is an answer in exclusive mode only; other failures, such as a full disk,
    // are thrown in both modes.
    if (exclusive && written.error().code() == EEXIST)
        return false;
    throw e::Win32(crypto::NTE_FAIL, com::String("CryptGenKey()"));
}

}  // namespace

// ---- container

std::string CryptographyContainer::storeFolder() { return platform::localApplicationDataFolder() + "/Key Containers"; }

// Opens the container and makes its folder on first use. Keys are not touched here, so a new
// container is just an empty folder.
CryptographyContainer* CryptographyContainer::open(const com::String& name)
{
    CryptographyContainer* container = new CryptographyContainer();
    try {
        if (name.isEmpty())
            throw e::Win32(crypto::NTE_BAD_KEYSET, com::String("CryptAcquireContext(Open)"));
        container->_name = name;
        std::string folder = storeFolder() + "/" + folderName(name);
        // Only a missing folder leads to its creation. Another error from stat, or something there
        // that is not a folder, ends the call.
        platform::Result<struct stat> info = platform::system::stat(folder);
        if (info) {
            if (!S_ISDIR(info->st_mode))
                throw e::Win32(crypto::NTE_FAIL, com::String("CryptAcquireContext(Open)"));
        } else if (info.error().code() != ENOENT) {
            throw e::Win32(crypto::NTE_FAIL, com::String("CryptAcquireContext(Open)"));
        } else if (!platform::makeFolders(folder)) {
            throw e::Win32(crypto::NTE_BAD_KEYSET, com::String("CryptAcquireContext(Create)"));
        }
        (void)platform::system::chmod(folder, 0700);
        container->_folder = folder;
    } catch (com::Exception& failure) {
        // The new object is not autoreleased yet at this point, so its one reference has to be
        // given back here.
        container->release();
        failure.beginContext();
        failure.add("Could not open Cryptography container");
        failure.add(" - Name: %s", name.text());
        throw;
    }
    container->autorelease();
    return container;
}

// The name determines the folder, so another text here would no longer find the keys stored so
// far.
CryptographyContainer* CryptographyContainer::openDefault() { return open(com::String("Tessaveron Pty Ltd")); }

// A zero length is accepted even with a null buffer; a negative length, or a null buffer with a
// positive length, is refused. Crypto++ exceptions are turned into e::Win32, so callers meet one
// family of errors.
void CryptographyContainer::generateRandom(void* buffer, int length)
{
    if (length < 0 || (length > 0 && buffer == nullptr))
        throw e::Win32(crypto::NTE_BAD_LEN, com::String("CryptGenRandom"));
    try {
        CryptoPP::OS_GenerateRandomBlock(false, static_cast<CryptoPP::byte*>(buffer), size_t(length));
    } catch (const CryptoPP::Exception&) {
        throw e::Win32(crypto::NTE_FAIL, com::String("CryptGenRandom"));
    }
}

CryptographyRequest* CryptographyContainer::newExchangeRequest() { return CryptographyRequest::create(this, 0); }

CryptographyRequest* CryptographyContainer::newSignatureRequest() { return CryptographyRequest::create(this, 1); }

CryptographyHash* CryptographyContainer::newHash(int type) { return CryptographyHash::create(this, type); }

// Every kind other than AT_SIGNATURE selects the exchange key file.
std::string CryptographyContainer::keyFile(uint32_t kind) const
{
    return _folder + (kind == crypto::AT_SIGNATURE ? "/Signature Key" : "/Exchange Key");
}

namespace {

// Calls privateBlob directly because exportBlob would refuse a key that is not exportable, and
// such a key must still be stored. Its restriction is saved as a flag, which loadKey reads back.
std::string sealedKey(CryptographyKey* key)
{
    std::string content(KeyFileMagic, 4);
    put32(content, key->isExportable() ? 0 : NonExportableFlag);
    content += key->privateBlob();
    return com::protect(content.data(), content.size());
}

// The key pair of a key file; false when the file does not exist.
bool loadKey(const std::string& path, CryptographyKey* key, bool& exportable)
{
    std::string sealed;
    int error = 0;
    if (!readWholeFile(path, sealed, error)) {
        // Only a missing file is answered with false, upon which userKey makes a new pair. An
        // unreadable one throws, so a passing error does not look like a container without a key.
        if (error == ENOENT)
            return false;
        throw e::Win32(crypto::NTE_FAIL, com::String("CryptGetUserKey()"));
    }
    std::string content;
    try {
        content = com::unprotect(sealed);
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not read the key file");
        failure.add(" - File: %s", path.c_str());
        throw;
    }
    // The size comes first, so that the flags and the blob's start at offset 8 exist. A blob with
    // just a public key is refused as well, since a key file must hold a pair.
    if (content.size() < 8 || std::memcmp(content.data(), KeyFileMagic, 4) != 0 ||
        !key->readBlob(content.data() + 8, int(content.size() - 8)) || !key->hasPrivateKey())
        throw e::Win32(crypto::NTE_BAD_KEYSET, com::String("CryptGetUserKey()"));
    // The flag is stored in the negative sense. The answer goes out through the parameter, and the
    // calling container method sets it on the key.
    exportable = (get32(reinterpret_cast<const uint8_t*>(content.data()) + 4) & NonExportableFlag) == 0;
    return true;
}

}  // namespace

// Makes the pair in memory only; storing it is the caller's step, and the callers differ in
// whether they replace an existing file.
CryptographyKey* CryptographyContainer::generate(uint32_t kind, int bits, bool nonExportable)
{
    CryptographyKey* key = new CryptographyKey(this);
    try {
        key->_algorithm = kind == crypto::AT_SIGNATURE ? crypto::CALG_RSA_SIGN : crypto::CALG_RSA_KEYX;
        CryptoPP::AutoSeededRandomPool rng;
        key->_rsa->privateKey.Initialize(rng, unsigned(bits == 0 ? crypto::DefaultKeyBits : bits),
                                         CryptoPP::Integer(65537));
        // The public half is copied from the pair because bits, publicBlob and exportPublicKeyInfo
        // read publicKey and not the private key.
        key->_rsa->publicKey.Initialize(key->_rsa->privateKey.GetModulus(), key->_rsa->privateKey.GetPublicExponent());
        key->_hasPrivate = true;
        key->_exportable = !nonExportable;
    } catch (const CryptoPP::Exception&) {
        key->release();
        throw e::Win32(crypto::NTE_FAIL, com::String("CryptGenKey()"));
    } catch (...) {
        // Catches what is not from Crypto++, such as a failed allocation, so that the key is
        // released on that path too.
        key->release();
        throw;
    }
    key->autorelease();
    return key;
}

CryptographyKey* CryptographyContainer::createExchangeKey(int bits, bool nonExportable)
{
    CryptographyKey* key = nullptr;
    withContext("Could not create a exchange key", [&] {
        checkKeySize(bits);
        // A generated pair becomes the container's pair of its kind, as on the platform.
        key = generate(crypto::AT_KEYEXCHANGE, bits, nonExportable);
        // Replaces the stored exchange pair, which is then gone; userExchangeKey is the call that
        // keeps an existing one. If the writing fails, the exception leaves the call and the new
        // key is not returned.
        writeKeyFile(keyFile(crypto::AT_KEYEXCHANGE), sealedKey(key), false);
    });
    return key;
}

// Works as createExchangeKey does, for the signature file: the pair stored there before is
// replaced.
CryptographyKey* CryptographyContainer::createSignatureKey(int bits, bool nonExportable)
{
    CryptographyKey* key = nullptr;
    withContext("Could not create a signature key", [&] {
        checkKeySize(bits);
        key = generate(crypto::AT_SIGNATURE, bits, nonExportable);
        writeKeyFile(keyFile(crypto::AT_SIGNATURE), sealedKey(key), false);
    });
    return key;
}

CryptographyKey* CryptographyContainer::importKey(const CryptographyBlob& blob)
{
    return importKey(blob.data, blob.size);
}

// Reads a public or private key blob. A pair also becomes the stored pair of this container,
// replacing the one of its kind.
CryptographyKey* CryptographyContainer::importKey(const void* data, int size)
{
    CryptographyKey* key = new CryptographyKey(this);
    try {
        if (data == nullptr || size <= 0 || !key->readBlob(data, size))
            throw e::Win32(crypto::NTE_BAD_DATA, com::String("CryptImportKey()"));
        // Imported without the exportable flag: a private key cannot leave again.
        key->_exportable = false;
        // The algorithm in the blob selects the file. A lone public key is not stored and lives as
        // long as the returned object.
        if (key->_hasPrivate)
            writeKeyFile(
                keyFile(key->_algorithm == crypto::CALG_RSA_SIGN ? crypto::AT_SIGNATURE : crypto::AT_KEYEXCHANGE),
                sealedKey(key), false);
    } catch (com::Exception& failure) {
        key->release();
        failure.beginContext();
        failure.add("Could not import a signature key");
        throw;
    }
    key->autorelease();
    return key;
}

// Returns the stored pair or makes one on first use. nonExportable applies to a new pair only; a
// stored pair keeps the setting saved with it.
CryptographyKey* CryptographyContainer::userKey(uint32_t kind, int bits, bool nonExportable)
{
    checkKeySize(bits);
    CryptographyKey* key = new CryptographyKey(this);
    // Autoreleased at once, so the exceptions below need no release of their own.
    key->autorelease();
    bool exportable = false;
    if (loadKey(keyFile(kind), key, exportable)) {
        key->_exportable = exportable;
        // A request for 0 bits takes a stored pair of any length. With 2048 requested and 1024
        // stored the call fails and leaves the stored pair as it is.
        if (bits > 0 && key->bits() != bits) {
            e::Failure failure("Key length does not match!");
            failure.add(" - Request: %d bits", bits);
            throw failure;
        }
        return key;
    }
    CryptographyKey* made = generate(kind, bits, nonExportable);
    // The exclusive write decides between processes that found no file at the same time: one
    // creates it, and the others get false, drop their own pair and load the one that was stored.
    if (writeKeyFile(keyFile(kind), sealedKey(made), true))
        return made;
    // Another process made the pair first: use that one.
    if (!loadKey(keyFile(kind), key, exportable))
        throw e::Win32(crypto::NTE_FAIL, com::String("CryptGetUserKey()"));
    key->_exportable = exportable;
    return key;
}

// Unlike userKey this never makes a pair: a missing file is NTE_NO_KEY, reported under the
// function name that the caller passes.
CryptographyKey* CryptographyContainer::existingKey(uint32_t kind, const char* function)
{
    CryptographyKey* key = new CryptographyKey(this);
    key->autorelease();
    bool exportable = false;
    if (!loadKey(keyFile(kind), key, exportable))
        throw e::Win32(crypto::NTE_NO_KEY, com::String(function));
    key->_exportable = exportable;
    return key;
}

CryptographyKey* CryptographyContainer::userExchangeKey(int bits, bool nonExportable)
{
    CryptographyKey* key = nullptr;
    withContext("Could not get user exchange key", [&] { key = userKey(crypto::AT_KEYEXCHANGE, bits, nonExportable); });
    return key;
}

CryptographyKey* CryptographyContainer::userSignatureKey(int bits, bool nonExportable)
{
    CryptographyKey* key = nullptr;
    withContext("Could not get user signature key", [&] { key = userKey(crypto::AT_SIGNATURE, bits, nonExportable); });
    return key;
}

// ---- keys

CryptographyKey::CryptographyKey(CryptographyContainer* container)
    : _container(com::retain(container)), _rsa(std::make_unique<RSAKeys>())
{}

// Gives back the reference taken by the constructor; until then a key keeps its container alive.
CryptographyKey::~CryptographyKey() { com::release(_container); }

const CryptoPP::RSAFunction& CryptographyKey::publicFunction() const { return _rsa->publicKey; }

const CryptoPP::InvertibleRSAFunction& CryptographyKey::privateFunction() const { return _rsa->privateKey; }

// Counts from the modulus itself, so it works for a lone public key too. The blob writers derive
// their field sizes from it.
int CryptographyKey::bits() const { return int(_rsa->publicKey.GetModulus().BitCount()); }

// An 8-byte header with type, version 2, two zero bytes and the algorithm; then the magic, the bit
// length and the exponent; then the modulus. For 1024 bits that is 20 + 128 = 148 bytes.
std::string CryptographyKey::publicBlob() const
{
    int bitLength = bits();
    std::string blob;
    blob.push_back(char(PublicKeyBlobType));
    blob.push_back(2);
    blob.append(2, '\0');
    put32(blob, _algorithm);
    put32(blob, Rsa1);
    put32(blob, uint32_t(bitLength));
    put32(blob, uint32_t(_rsa->publicKey.GetPublicExponent().ConvertToLong()));
    putNumber(blob, _rsa->publicKey.GetModulus(), (bitLength + 7) / 8);
    return blob;
}

// Does not ask whether the key has a private part or may be exported: exportBlob does that for the
// export methods.
std::string CryptographyKey::privateBlob() const
{
    int bitLength = bits();
    // Both sizes round up, and a prime has half the bits of the modulus. With 1024 bits they are
    // 128 and 64, and the blob has 20 + 2 * 128 + 5 * 64 = 596 bytes.
    int modulusBytes = (bitLength + 7) / 8, primeBytes = (bitLength + 15) / 16;
    std::string blob;
    blob.push_back(char(PrivateKeyBlobType));
    blob.push_back(2);
    blob.append(2, '\0');
    put32(blob, _algorithm);
    put32(blob, Rsa2);
    put32(blob, uint32_t(bitLength));
    put32(blob, uint32_t(_rsa->privateKey.GetPublicExponent().ConvertToLong()));
    // readBlob and exportPrivateKeyDER find the numbers by position, so the order and the widths
    // must stay the same in all three: modulus, two primes, two exponents, inverse, private
    // exponent.
    putNumber(blob, _rsa->privateKey.GetModulus(), modulusBytes);
    putNumber(blob, _rsa->privateKey.GetPrime1(), primeBytes);
    putNumber(blob, _rsa->privateKey.GetPrime2(), primeBytes);
    putNumber(blob, _rsa->privateKey.GetModPrime1PrivateExponent(), primeBytes);
    putNumber(blob, _rsa->privateKey.GetModPrime2PrivateExponent(), primeBytes);
    putNumber(blob, _rsa->privateKey.GetMultiplicativeInverseOfPrime2ModPrime1(), primeBytes);
    putNumber(blob, _rsa->privateKey.GetPrivateExponent(), modulusBytes);
    return blob;
}

// Fills the key from a blob of either type and answers false for anything else. data must not be
// null. A false answer can come after the numbers have been replaced, so a key that got one must
// be dropped, as the callers here do.
bool CryptographyKey::readBlob(const void* data, int size)
{
    const uint8_t* p = static_cast<const uint8_t*>(data);
    // The size is tested before anything is read; the fields below all lie within these 20 bytes.
    if (size < BlobHeaderSize || p[1] != 2)
        return false;
    uint32_t algorithm = get32(p + 4), magic = get32(p + 8), bitLength = get32(p + 12), exponent = get32(p + 16);
    if (algorithm != crypto::CALG_RSA_KEYX && algorithm != crypto::CALG_RSA_SIGN)
        return false;
    // The limits keep the size arithmetic below small, and an RSA exponent is always odd and at
    // least 3.
    if (bitLength < 256 || bitLength > 16384 || exponent < 3 || (exponent & 1) == 0)
        return false;
    int modulusBytes = int(bitLength + 7) / 8, primeBytes = int(bitLength + 15) / 16;
    const uint8_t* numbers = p + BlobHeaderSize;
    try {
        // The size must match exactly, so a cut blob and one with extra bytes are both refused
        // before any number is read.
        if (p[0] == PublicKeyBlobType && magic == Rsa1 && size == BlobHeaderSize + modulusBytes) {
            _rsa->publicKey.Initialize(getNumber(numbers, modulusBytes), CryptoPP::Integer(CryptoPP::word(exponent)));
            _hasPrivate = false;
        } else if (p[0] == PrivateKeyBlobType && magic == Rsa2 &&
                   size == BlobHeaderSize + 2 * modulusBytes + 5 * primeBytes) {
            CryptoPP::Integer n = getNumber(numbers, modulusBytes);
            numbers += modulusBytes;
            CryptoPP::Integer prime1 = getNumber(numbers, primeBytes),
                              prime2 = getNumber(numbers + primeBytes, primeBytes),
                              dp = getNumber(numbers + 2 * primeBytes, primeBytes),
                              dq = getNumber(numbers + 3 * primeBytes, primeBytes),
                              u = getNumber(numbers + 4 * primeBytes, primeBytes),
                              d = getNumber(numbers + 5 * primeBytes, modulusBytes);
            _rsa->privateKey.Initialize(n, CryptoPP::Integer(CryptoPP::word(exponent)), d, prime1, prime2, dp, dq, u);
            // A blob whose numbers do not form one key would sign wrongly; refuse it here.
            CryptoPP::AutoSeededRandomPool rng;
            if (!_rsa->privateKey.Validate(rng, 1))
                return false;
            _rsa->publicKey.Initialize(n, CryptoPP::Integer(CryptoPP::word(exponent)));
            _hasPrivate = true;
        } else {
            return false;
        }
    } catch (const CryptoPP::Exception&) {
        return false;
    }
    // The stated length must be the true one, because bits and later blobs go by the modulus. A
    // modulus with zero bits at its top would otherwise come out in another size than it came in.
    if (int(_rsa->publicKey.GetModulus().BitCount()) != int(bitLength))
        return false;
    _algorithm = algorithm;
    return true;
}

// The gate for private keys leaving the container: a missing private part and a pair marked as not
// exportable fail with different codes. The public blob is always given.
std::string CryptographyKey::exportBlob(bool privateKey, const char* function) const
{
    if (privateKey) {
        if (!_hasPrivate)
            throw e::Win32(crypto::NTE_BAD_KEY, com::String(function));
        if (!_exportable)
            throw e::Win32(crypto::NTE_BAD_KEY_STATE, com::String(function));
        return privateBlob();
    }
    return publicBlob();
}

namespace {

struct BlobSizes {
    int bits, publicSize, privateSize;
};
// Blob sizes in bytes. A 512-bit key has 20 + 64 = 84 public and 20 + 2 * 64 + 5 * 32 = 308
// private. The rows must keep the order of the check texts below, which are picked by the same
// index.
constexpr BlobSizes TableSizes[] = {{512, 84, 308}, {1024, 148, 596}, {2048, 276, 1172}, {4096, 532, 2324}};
const char* const PublicSizeChecks[] = {"size==sizeof(answer->_512)", "size==sizeof(answer->_1024)",
                                        "size==sizeof(answer->_2048)", "size==sizeof(answer->_4096)"};
const char* const PrivateSizeChecks[] = {"blob_size==sizeof(blob._512)", "blob_size==sizeof(blob._1024)",
                                         "blob_size==sizeof(blob._2048)", "blob_size==sizeof(blob._4096)"};
const char* const ArraySizeChecks[] = {"size==sizeof(blob._512)", "size==sizeof(blob._1024)",
                                       "size==sizeof(blob._2048)", "size==sizeof(blob._4096)"};

// The table row of a bit length, or -1.
int tableRow(int bits)
{
    for (int i = 0; i < 4; ++i)
        if (TableSizes[i].bits == bits)
            return i;
    return -1;
}

// A key of a length without a table row passes unchecked; the row is then -1 and must not be used
// as an index.
void checkSize(int row, int size, bool privateKey, const char* const* checks)
{
    if (row >= 0 && size != (privateKey ? TableSizes[row].privateSize : TableSizes[row].publicSize))
        throw e::Assertion(checks[row], __FILE__, __LINE__);
}

void writeCArray(com::String& out, const com::String& name, const std::string& blob, bool privateKey)
{
    int size = int(blob.size());
    // A byte takes six characters, as in " 0x1f,"; the seventh leaves room for the line breaks.
    out.clearWithCapacity(7 * size);
    out.format("static BYTE %s_data[%d]=\n  {\n ", name.cString(), size);
    for (int i = 0; i < size; ++i) {
        // Without the cast to unsigned, a byte from 0x80 up would be printed with extra leading ff
        // digits.
        out.appendFormat(" 0x%02x,", static_cast<unsigned char>(blob[size_t(i)]));
        if (i % 12 == 11)
            out.appendText("\n ");
    }
    // When the size is a multiple of 12 the loop has already ended the last line: 84 bytes fill
    // exactly seven lines, while 148 leave four bytes on a line of their own.
    if (size % 12 != 0)
        out.appendText("\n ");
    out.appendFormat(privateKey ? "  };\nstatic CryptographyBlob %s={%s_data, %d};\n"
                                : " };\nstatic CryptographyBlob %s={%s_data, %d};\n",
                     name.cString(), name.cString(), size);
}

void writeBase64Lines(com::Sink& sink, const std::string& der)
{
    base64::Base64Encoder encoder(base64::Base64Encoder::Lines64, sink);
    encoder.writeAll(der.data(), int(der.size()));
    encoder.finish();
}

}  // namespace

void CryptographyKey::exportPublicKeyInfo(PublicKeyInfo& info)
{
    withContext("Could not export public key info", [&] {
        // The structure takes one key in its life: loading it again would lose the buffer it owns,
        // so that is an assertion.
        if (info._data != nullptr)
            throw e::Assertion("as._data==0", __FILE__, __LINE__);
        std::string blob = exportBlob(false, "CryptExportKey(PUBLICKEYBLOB)");
        const uint8_t* p = reinterpret_cast<const uint8_t*>(blob.data());
        // Bits 9 to 11 of the algorithm hold its type, and 2 there (2 << 9 = 0x400) is RSA.
        // Exchange and signature keys both pass.
        if ((get32(p + 4) & 0xE00) != 0x400)
            throw e::Assertion("GET_ALG_TYPE(answer->_512.header.aiKeyAlg)==ALG_TYPE_RSA", __FILE__, __LINE__);
        checkSize(tableRow(int(get32(p + 12))), int(blob.size()), false, PublicSizeChecks);
        // The copy belongs to info, whose destructor frees it with delete[].
        info._data = new uint8_t[blob.size()];
        std::memcpy(info._data, blob.data(), blob.size());
        info._size = int(blob.size());
    });
}

// Goes through a temporary PublicKeyInfo: load takes the public blob, writeTo turns it into
// elements, and the writer sends those to the sink at the end. A failure before that leaves the
// sink untouched.
void CryptographyKey::exportPublicKeyDER(com::Sink& sink)
{
    withContext("Could not export public key (in ASN.1 format)", [&] {
        PublicKeyInfo info;
        info.load(this);
        ASN1Writer writer;
        info.writeTo(writer);
        writer.write(sink);
    });
}

void CryptographyKey::exportPublicKeyDER(com::Stream* stream)
{
    com::Stream::Sink sink(stream);
    exportPublicKeyDER(sink);
}

// The bare Base64 text in lines, without the PEM header and footer. The DER bytes are collected
// completely first, so a key that cannot be exported writes nothing.
void CryptographyKey::exportPublicKeyBase64(com::Sink& sink)
{
    writeBase64Lines(sink, bytesWrittenBy([&](com::Sink& s) { exportPublicKeyDER(s); }));
}

void CryptographyKey::exportPublicKeyPEM(com::Sink& sink)
{
    withContext("Could not export public key (in PEM format)", [&] {
        std::string der = bytesWrittenBy([&](com::Sink& s) { exportPublicKeyDER(s); });
        writeRSAPem(sink, "PUBLIC KEY", der.data(), int(der.size()));
    });
}

void CryptographyKey::exportPublicKeyPEM(com::Stream* stream)
{
    com::Stream::Sink sink(stream);
    exportPublicKeyPEM(sink);
}

void CryptographyKey::exportPublicKeyPEM(com::String& text)
{
    writeIntoString(text, [&](com::Sink& sink) { exportPublicKeyPEM(sink); });
}

// Rearranges the private blob into the RSAPrivateKey structure of PKCS #1. Needs an exportable
// pair, as do the Base64, PEM and C array forms.
void CryptographyKey::exportPrivateKeyDER(com::Sink& sink)
{
    withContext("Could not export public/private key (in ASN.1 format)", [&] {
        std::string blob = exportBlob(true, "CryptExportKey(PRIVATEKEYBLOB)");
        const uint8_t* p = reinterpret_cast<const uint8_t*>(blob.data());
        if ((get32(p + 4) & 0xE00) != 0x400)
            throw e::Assertion("GET_ALG_TYPE(blob._512.header.aiKeyAlg)==ALG_TYPE_RSA", __FILE__, __LINE__);
        int bitLength = int(get32(p + 12));
        int row = tableRow(bitLength);
        checkSize(row, int(blob.size()), true, PrivateSizeChecks);
        ASN1Writer writer;
        if (row >= 0) {
            // No rounding up is needed, since each length in the table is a multiple of 16.
            int modulusBytes = bitLength / 8, primeBytes = bitLength / 16;
            const uint8_t* at = p + BlobHeaderSize;
            writer.beginSequence();
            // The version; 0 stands for a key with two primes.
            writer.addInteger(0);
            writer.addIntegerBytesReversed(at, modulusBytes);
            writer.addUnsigned(get32(p + 16));
            const uint8_t* primes = at + modulusBytes;
            // PKCS #1 wants the private exponent before the primes, but the blob has it last. For
            // 2048 bits the primes start at 276 and the exponent at 276 + 5 * 128 = 916, ending at
            // 1172, the blob's size.
            writer.addIntegerBytesReversed(primes + 5 * primeBytes, modulusBytes);  // private exponent
            // The other five numbers have the same order in the blob and in PKCS #1: both primes,
            // both exponents, the inverse.
            for (int i = 0; i < 5; ++i)
                writer.addIntegerBytesReversed(primes + i * primeBytes, primeBytes);
            writer.endSequence();
        }
        writer.write(sink);
    });
}

void CryptographyKey::exportPrivateKeyDER(com::Stream* stream)
{
    com::Stream::Sink sink(stream);
    exportPrivateKeyDER(sink);
}

void CryptographyKey::exportPrivateKeyBase64(com::Sink& sink)
{
    writeBase64Lines(sink, bytesWrittenBy([&](com::Sink& s) { exportPrivateKeyDER(s); }));
}

void CryptographyKey::exportPrivateKeyPEM(com::Sink& sink)
{
    withContext("Could not export public/private key (in PEM format)", [&] {
        std::string der = bytesWrittenBy([&](com::Sink& s) { exportPrivateKeyDER(s); });
        writeRSAPem(sink, "RSA PRIVATE KEY", der.data(), int(der.size()));
    });
}

void CryptographyKey::exportPrivateKeyPEM(com::Stream* stream)
{
    com::Stream::Sink sink(stream);
    exportPrivateKeyPEM(sink);
}

void CryptographyKey::exportPrivateKeyPEM(com::String& text)
{
    writeIntoString(text, [&](com::Sink& sink) { exportPrivateKeyPEM(sink); });
}

// The array holds the whole blob, so the CryptographyBlob declared after it can be given to
// importKey. The key material then stands in plain form in the text.
void CryptographyKey::exportPrivateKeyCArray(com::String& out, const com::String& name)
{
    withContext("Could not export a public/private key", [&] {
        std::string blob = exportBlob(true, "CryptExportKey(PRIVATEKEYBLOB)");
        checkSize(tableRow(bits()), int(blob.size()), true, ArraySizeChecks);
        writeCArray(out, name, blob, true);
    });
}

void CryptographyKey::exportPublicKeyCArray(com::String& out, const com::String& name)
{
    withContext("Could not export a public key", [&] {
        std::string blob = exportBlob(false, "CryptExportKey(PUBLICKEYBLOB)");
        checkSize(tableRow(bits()), int(blob.size()), false, ArraySizeChecks);
        writeCArray(out, name, blob, false);
    });
}

CryptographyKey::PublicKeyInfo::~PublicKeyInfo() { delete[] _data; }

// Must be called before writeTo, which fails on a structure without data.
void CryptographyKey::PublicKeyInfo::load(CryptographyKey* key)
{
    com::Object::assertValid(key, "key", __FILE__, __LINE__);
    key->exportPublicKeyInfo(*this);
}

// Writes the SubjectPublicKeyInfo form: a SEQUENCE of the algorithm, with a NULL as its
// parameters, and a BIT STRING that wraps a SEQUENCE of modulus and exponent.
void CryptographyKey::PublicKeyInfo::writeTo(ASN1Writer& writer) const
{
    if (_data == nullptr)
        throw e::Assertion("_data", __FILE__, __LINE__);
    int bitLength = int(get32(_data + 12));
    writer.beginSequence();
    writer.beginSequence();
    writer.addObject(ASN1Object::rsaEncryption);
    writer.addNull();
    writer.endSequence();
    writer.beginBit();
    if (tableRow(bitLength) >= 0) {
        writer.beginSequence();
        // The blob stores the modulus least significant byte first and INTEGER needs the opposite
        // order, so the reversing variant is required. The exponent is a plain number once get32
        // has read it.
        writer.addIntegerBytesReversed(_data + BlobHeaderSize, bitLength / 8);
        writer.addUnsigned(get32(_data + 16));
        writer.endSequence();
    }
    writer.endBit();
    writer.endSequence();
}

}  // namespace crypto
