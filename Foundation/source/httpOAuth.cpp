/*
 * Signs HTTP requests with OAuth 1.0 and RSA-SHA1. Parameters are kept sorted as they are added;
 * signing adds the protocol ones, builds the base string from verb, URL and parameters, signs it
 * with the private key and puts the result into the Authorization header. The same pass builds the
 * path and query that are sent, so the signed and the sent query come from one list. Key and path
 * must be set before signing, and signing must come before the headers are written. The parameters
 * added by signing stay in the list, so one object serves one signed request.
 */
#include "httpOAuth.h"

#include <cryptopp/osrng.h>
#include <cryptopp/queue.h>
#include <cryptopp/rsa.h>
#include <cryptopp/sha.h>
#include <ctime>

#include "Base64.h"
#include "comException.h"
#include "comRandom.h"
#include "httpClient.h"
#include "httpConnection.h"

namespace http {

struct RSAPrivateKey::Key {
    CryptoPP::RSA::PrivateKey key;
};

RSAPrivateKey::RSAPrivateKey() : _key(new Key) {}

RSAPrivateKey::~RSAPrivateKey() = default;

RSAPrivateKey* RSAPrivateKey::createFromDer(const void* der, int length)
{
    // Autoreleased at once, so the throw below does not leave the key behind.
    RSAPrivateKey* result = com::autorelease(new RSAPrivateKey());
    bool loaded = false;
    // PKCS #8 first, then the bare PKCS #1 structure.
    for (int form = 0; form < 2 && !loaded; ++form) {
        try {
            CryptoPP::ByteQueue queue;
            // A negative length counts as zero, which then fails as an invalid key.
            queue.Put(static_cast<const CryptoPP::byte*>(der), size_t(length > 0 ? length : 0));
            queue.MessageEnd();
            if (form == 0)
                result->_key->key.BERDecode(queue);
            else
                result->_key->key.BERDecodePrivateKey(queue, false, queue.MaxRetrievable());
            // Bytes left over after the structure mean that this form did not match, even if
            // decoding raised no error.
            loaded = queue.IsEmpty();
        } catch (const CryptoPP::Exception&) {
        }
    }
    CryptoPP::AutoSeededRandomPool random;
    if (!loaded || !result->_key->key.Validate(random, 1))
        throw e::Failure("Invalid RSA private key");
    return result;
}

std::string RSAPrivateKey::signSha1(const com::String& text) const
{
    CryptoPP::RSASS<CryptoPP::PKCS1v15, CryptoPP::SHA1>::Signer signer(_key->key);
    CryptoPP::AutoSeededRandomPool random;
    // Sized for the longest signature, then cut to the length SignMessage returns. The result is
    // binary and may hold zero bytes, so use its size and not a NUL.
    std::string bytes(signer.MaxSignatureLength(), '\0');
    size_t n = signer.SignMessage(random, reinterpret_cast<const CryptoPP::byte*>(text.cString() ? text.cString() : ""),
                                  size_t(text.length()), reinterpret_cast<CryptoPP::byte*>(bytes.data()));
    bytes.resize(n);
    return bytes;
}

int OAuthParameter::compareTo(const OAuthParameter& other) const
{
    int order = name.compareTo(other.name);
    return order != 0 ? order : value.compareTo(other.value);
}

void OAuthParameters::addParameter(const com::String& name, int kind, const com::String& value)
{
    OAuthParameter parameter;
    parameter.name = name;
    parameter.kind = kind;
    parameter.value = value;
    auto at = _parameters.begin();
    // Passing over equal entries puts a duplicate after the earlier one. Adding b=1, a=2, a=1
    // gives a=1, a=2, b=1, the sorted order that the base string needs.
    while (at != _parameters.end() && at->compareTo(parameter) <= 0)
        ++at;
    _parameters.insert(at, parameter);
}

SignedOAuth* SignedOAuth::create(int verb)
{
    // Called only for its check, so an unknown verb is caught here and not first when signing.
    Request::verbName(verb);
    return com::autorelease(new SignedOAuth(verb));
}

void SignedOAuth::setKey(RSAPrivateKey* as)
{
    COM_ASSERT(as);
    _key = as;
}

void SignedOAuth::setPath(const com::String& as)
{
    COM_ASSERT(as.characterAtIndex(0)=='/');
    _path = as;
}

void SignedOAuth::sign(const com::String& baseUrl)
{
    COM_ASSERT(_key.get());
    // 21 is a multiple of 3, so the Base64 text is 28 characters with no '=' padding.
    uint8_t random[21];
    for (uint8_t& byte : random)
        byte = com::randomByte();
    Base64::encodeToString(_nonce, Base64Encoder::SingleLine, random, int(sizeof random));
    _timestamp.format("%lld", static_cast<long long>(std::time(nullptr)));

    addParameter("oauth_consumer_key", OAuthParameter::Protocol, _consumerKey);
    // The token is the consumer key itself; no separate token is obtained.
    addParameter("oauth_token", OAuthParameter::Protocol, _consumerKey);
    addParameter("oauth_signature_method", OAuthParameter::Protocol, "RSA-SHA1");
    addParameter("oauth_nonce", OAuthParameter::Protocol, _nonce);
    addParameter("oauth_timestamp", OAuthParameter::Protocol, _timestamp);
    addParameter("oauth_version", OAuthParameter::Protocol, "1.0");

    // Must follow the six parameters above, which the signature covers, and precede
    // oauth_signature, which it cannot cover.
    makeBaseString(baseUrl);

    com::String encoded;
    std::string signature = _key->signSha1(_baseString);
    Base64::encodeToString(encoded, Base64Encoder::SingleLine, signature.data(), int(signature.size()));
    addParameter("oauth_signature", OAuthParameter::Protocol, encoded);

    // Comes last so that the header includes the signature.
    makeAuthorization();
}

void SignedOAuth::sign(Connection* connection)
{
    sign(connection->baseUrl());
}

Response* SignedOAuth::request(Connection* connection)
{
    sign(connection);
    return connection->request(_pathAndQuery, this, nullptr);
}

Response* SignedOAuth::requestOk(Connection* connection)
{
    sign(connection);
    return connection->requestOk(_pathAndQuery, this, nullptr);
}

void SignedOAuth::makeBaseString(const com::String& baseUrl)
{
    com::String url(baseUrl);
    url.append(_path);
    // Escaped strictly, so a space becomes %20 and not '+', as OAuth requires.
    escape(url, true);
    _baseString.format("%s&%s", verbName(), url.cString());
    _pathAndQuery = _path;
    bool first = true, firstQuery = true;
    // Parameters of every kind are signed, but only those of kind Query go into the URL.
    for (const OAuthParameter& parameter : parameters()) {
        com::String name(parameter.name), value(parameter.value);
        escape(name, true);
        escape(value, true);
        if (parameter.kind == OAuthParameter::Query) {
            _pathAndQuery.appendFormat("%c%s=%s", firstQuery ? '?' : '&', name.cString(), value.cString());
            firstQuery = false;
        }
        // The second escape is for the base string, where the whole parameter list is one escaped
        // value. A value "a b" is sent as a%20b and signed as a%2520b; likewise '=' appears as %3D
        // and '&' as %26.
        escape(name, true);
        escape(value, true);
        // The first '&' stays plain because it separates the URL from the parameter list.
        _baseString.appendText(first ? "&" : "%26");
        _baseString.append(name);
        _baseString.appendText("%3D");
        _baseString.append(value);
        first = false;
    }
}

void SignedOAuth::makeAuthorization()
{
    _authorization = "OAuth";
    bool first = true;
    for (const OAuthParameter& parameter : parameters()) {
        if (parameter.kind != OAuthParameter::Protocol)
            continue;
        com::String name(parameter.name), value(parameter.value);
        escape(name, true);
        escape(value, true);
        // The result has the form: OAuth name="value",name="value".
        _authorization.appendFormat("%c%s=\"%s\"", first ? ' ' : ',', name.cString(), value.cString());
        first = false;
    }
}

void SignedOAuth::writeHeaders(Headers& headers)
{
    if (!_contentType.isEmpty())
        headers.addFormat("Content-Type: %s\r\n", _contentType.cString());
    if (!_authorization.isEmpty())
        headers.addFormat("Authorization: %s\r\n", _authorization.cString());
}

}  // namespace http
