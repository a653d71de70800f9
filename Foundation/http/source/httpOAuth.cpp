/*
 * Signs HTTP requests with OAuth 1.0 and RSA-SHA1. Parameters gather in one sorted list; signing
 * adds the protocol ones, builds the base string from verb, URL and list, signs it with the RSA
 * key and then writes the Authorization text. The key, the path and the parameters must be set
 * before signing, since the signature covers them. Signing adds to the list and removes nothing,
 * so one object serves one signing.
 */
#include "http/httpOAuth.h"

#include <ctime>

#include "core/comException.h"
#include "core/comRandom.h"
#include "crypto/RSAPrivateKey.h"
#include "crypto/RSASigner.h"
#include "formats/Base64.h"
#include "http/httpClient.h"
#include "http/httpConnection.h"

namespace http {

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
    // Stepping past equal entries keeps duplicates in the order they were added. With a=2 present,
    // adding a=1 puts it in front, because equal names are ordered by value.
    while (at != _parameters.end() && at->compareTo(parameter) <= 0)
        ++at;
    _parameters.insert(at, parameter);
}

SignedOAuth* SignedOAuth::create(int verb)
{
    // Called for its check alone: an unknown verb is stopped here, before an object exists.
    Request::verbName(verb);
    return com::autorelease(new SignedOAuth(verb));
}

void SignedOAuth::setKey(crypto::RSAPrivateKey* as)
{
    COM_ASSERT(as);
    _key = as;
}

void SignedOAuth::setPath(const com::String& as)
{
    // The path is appended directly to the base URL, so the slash between them has to come from
    // here.
    COM_ASSERT(as.characterAtIndex(0)=='/');
    _path = as;
}

void SignedOAuth::sign(const com::String& baseUrl)
{
    COM_ASSERT(_key.get());
    // 21 bytes are seven groups of three, so the nonce becomes 28 Base64 characters without
    // padding.
    uint8_t random[21];
    for (uint8_t& byte : random)
        byte = com::randomByte();
    base64::Base64::encodeToString(_nonce, base64::Base64Encoder::SingleLine, random, int(sizeof random));
    _timestamp.format("%lld", static_cast<long long>(std::time(nullptr)));

    addParameter("oauth_consumer_key", OAuthParameter::Protocol, _consumerKey);
    addParameter("oauth_token", OAuthParameter::Protocol, _consumerKey);
    addParameter("oauth_signature_method", OAuthParameter::Protocol, "RSA-SHA1");
    addParameter("oauth_nonce", OAuthParameter::Protocol, _nonce);
    addParameter("oauth_timestamp", OAuthParameter::Protocol, _timestamp);
    addParameter("oauth_version", OAuthParameter::Protocol, "1.0");

    // Runs before oauth_signature joins the list, because the signature cannot cover itself. It
    // also fills _pathAndQuery, which is why both request methods sign first.
    makeBaseString(baseUrl);

    com::AutoreleaseScope scope;
    crypto::RSASigner* signer = crypto::RSASigner::create(_key.get());
    signer->update(_baseString);
    crypto::RSASignature signature;
    signer->sign(signature);
    com::String encoded;
    signature.toBase64(encoded);
    addParameter("oauth_signature", OAuthParameter::Protocol, encoded);

    makeAuthorization();
}

void SignedOAuth::sign(Connection* connection) { sign(connection->baseUrl()); }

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
    escape(url, true);
    _baseString.format("%s&%s", verbName(), url.cString());
    _pathAndQuery = _path;
    bool first = true, firstQuery = true;
    for (const OAuthParameter& parameter : parameters()) {
        com::String name(parameter.name), value(parameter.value);
        escape(name, true);
        escape(value, true);
        if (parameter.kind == OAuthParameter::Query) {
            _pathAndQuery.appendFormat("%c%s=%s", firstQuery ? '?' : '&', name.cString(), value.cString());
            firstQuery = false;
        }
        // The pairs are escaped a second time because the parameter string is itself one escaped
        // part of the base string: a & in a value is %26 in the URL and %2526 here.
        escape(name, true);
        escape(value, true);
        // The first & separates the parameter part from the URL and stays plain; later ones lie
        // inside that part and are escaped, as in &a%3D1%26b%3D2.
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
        // Query parameters already travel in the URL, so the header carries just the protocol
        // ones, in the form OAuth a="1",b="2".
        if (parameter.kind != OAuthParameter::Protocol)
            continue;
        com::String name(parameter.name), value(parameter.value);
        escape(name, true);
        escape(value, true);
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
