// Named RSA key containers of the current user, standing in for the platform's key store: each
// container is a folder below the user's local application data, each of its two key pairs
// (exchange and signature) a file of mode 0600 holding the key blob sealed by the data
// protection of com::protect, with the non-exportable mark beside it. Random bytes come from
// the operating system. Failures carry the platform's error numbers, so callers branch as before.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/comObject.h"
#include "core/comString.h"
#include "io/comStream.h"

namespace CryptoPP {
class InvertibleRSAFunction;
class RSAFunction;
}  // namespace CryptoPP

namespace crypto {

class ASN1Writer;
class CryptographyHash;
class CryptographyKey;
class CryptographyRequest;

// The platform's algorithm and key-kind numbers and the error numbers the stand-in reports.
constexpr uint32_t AT_KEYEXCHANGE = 1;
constexpr uint32_t AT_SIGNATURE = 2;
constexpr uint32_t CALG_RSA_SIGN = 0x2400;
constexpr uint32_t CALG_RSA_KEYX = 0xA400;
constexpr uint32_t NTE_BAD_LEN = 0x80090004;
constexpr uint32_t NTE_BAD_DATA = 0x80090005;
constexpr uint32_t NTE_BAD_SIGNATURE = 0x80090006;
constexpr uint32_t NTE_BAD_ALGID = 0x80090008;
constexpr uint32_t NTE_BAD_KEY = 0x80090003;
constexpr uint32_t NTE_BAD_KEY_STATE = 0x8009000B;
constexpr uint32_t NTE_BAD_HASH_STATE = 0x8009000C;
constexpr uint32_t NTE_NO_KEY = 0x8009000D;
constexpr uint32_t NTE_BAD_KEYSET = 0x80090016;
constexpr uint32_t NTE_FAIL = 0x80090020;
// The size a key gets when none is asked for.
constexpr int DefaultKeyBits = 1024;

struct CryptographyBlob {
    const uint8_t* data;
    int size;
};

class CryptographyContainer : public com::Object {
public:
    static CryptographyContainer* open(const com::String& name);
    static CryptographyContainer* openDefault();

    void generateRandom(void* buffer, int length);
    CryptographyRequest* newExchangeRequest();
    CryptographyRequest* newSignatureRequest();
    CryptographyHash* newHash(int type);
    CryptographyKey* createExchangeKey(int bits, bool nonExportable);
    CryptographyKey* createSignatureKey(int bits, bool nonExportable);
    CryptographyKey* importKey(const CryptographyBlob& blob);
    CryptographyKey* importKey(const void* data, int size);
    CryptographyKey* userExchangeKey(int bits, bool nonExportable);
    CryptographyKey* userSignatureKey(int bits, bool nonExportable);

    // The container's pair of the kind (AT_KEYEXCHANGE or AT_SIGNATURE) without making one:
    // NTE_NO_KEY for the function when there is none.
    CryptographyKey* existingKey(uint32_t kind, const char* function);

    const com::String& name() const { return _name; }
    // The container's folder (in the file system's encoding).
    const std::string& folder() const { return _folder; }
    // The folder that holds every container of the current user.
    static std::string storeFolder();

private:
    CryptographyContainer() = default;
    CryptographyKey* generate(uint32_t kind, int bits, bool nonExportable);
    CryptographyKey* userKey(uint32_t kind, int bits, bool nonExportable);
    std::string keyFile(uint32_t kind) const;

    com::String _name;
    std::string _folder;  // empty when not open
};

class CryptographyKey : public com::Object {
public:
    class PublicKeyInfo : public com::DisableCopying {
    public:
        ~PublicKeyInfo() override;
        void load(CryptographyKey* key);
        void writeTo(ASN1Writer& writer) const;
        const uint8_t* data() const { return _data; }
        int size() const { return _size; }

    private:
        friend class CryptographyKey;
        uint8_t* _data = nullptr;  // a public key blob; owned
        int _size = 0;
    };

    void exportPrivateKeyDER(com::Sink& sink);
    void exportPrivateKeyDER(com::Stream* stream);
    void exportPrivateKeyBase64(com::Sink& sink);
    void exportPrivateKeyPEM(com::Sink& sink);
    void exportPrivateKeyPEM(com::Stream* stream);
    void exportPrivateKeyPEM(com::String& text);
    void exportPublicKeyDER(com::Sink& sink);
    void exportPublicKeyDER(com::Stream* stream);
    void exportPublicKeyBase64(com::Sink& sink);
    void exportPublicKeyPEM(com::Sink& sink);
    void exportPublicKeyPEM(com::Stream* stream);
    void exportPublicKeyPEM(com::String& text);
    // C source text declaring a key blob; never used to build a key into the program.
    void exportPrivateKeyCArray(com::String& out, const com::String& name);
    void exportPublicKeyCArray(com::String& out, const com::String& name);
    void exportPublicKeyInfo(PublicKeyInfo& info);

    CryptographyContainer* container() const { return _container; }
    uint32_t algorithm() const { return _algorithm; }
    bool hasPrivateKey() const { return _hasPrivate; }
    bool isExportable() const { return _exportable; }
    int bits() const;
    // The key pair's numbers, for the hashes that sign and verify with it (in this module's sources).
    const CryptoPP::RSAFunction& publicFunction() const;
    const CryptoPP::InvertibleRSAFunction& privateFunction() const;

    // The blob layouts of the platform: PUBLICKEYBLOB and PRIVATEKEYBLOB for RSA.
    std::string publicBlob() const;
    std::string privateBlob() const;
    // Reads either blob; false when the bytes are not one.
    bool readBlob(const void* data, int size);

protected:
    ~CryptographyKey() override;

private:
    friend class CryptographyContainer;
    explicit CryptographyKey(CryptographyContainer* container);
    std::string exportBlob(bool privateKey, const char* function) const;

    CryptographyContainer* _container;  // retained
    uint32_t _algorithm = crypto::CALG_RSA_KEYX;
    bool _hasPrivate = false;
    bool _exportable = false;
    // Crypto++'s key objects, defined in the source so that its headers stay out of this one.
    struct RSAKeys;
    std::unique_ptr<RSAKeys> _rsa;
};

}  // namespace crypto
