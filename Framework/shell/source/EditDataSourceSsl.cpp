// The SSL key and certificate rows of the edit data source page: keys and certificates loaded
// from PEM files or made for a hosted data source, their descriptions, the expiry warning and the
// certificate request.
#include "core/comException.h"
#include "crypto/ASN1Object.h"
#include "crypto/RSAPrivateKey.h"
#include "odbc/odbcSignOn.h"
#include "shell/EditDataSourcePage.h"
#include "shell/PageModel.h"
#include "shell/SslTexts.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvLay.h"
#include "toolkit/qvWrite.h"
#include "values/comCalendar.h"

namespace framework {

namespace {

crypto::RSAPrivateKey* readKey(const com::String& base64)
{
    std::string bytes = decodedBase64(base64);
    crypto::RSAPrivateKey* key = crypto::RSAPrivateKey::fromPKCS1(bytes.data(), int(bytes.size()));
    if (!key)
        throw e::Failure("Could not read private key (in ASN1 format)");
    return key;
}

std::string pkcs1Bytes(crypto::RSAPrivateKey* key)
{
    return streamBytes([&](com::Stream* stream) { key->writePKCS1ToStream(stream); });
}

}  // namespace

void EditDataSourcePage::loadSslState()
{
    _certificatePresent = !_editor.sslCert().isEmpty();
    loadCertificateNames();
    _keyPresent = !_editor.sslKey().isEmpty();
    _keySize = _keyPresent ? keySize() : 0;
}

void EditDataSourcePage::rewriteSslItems(qv::OptionValue& value, bool present)
{
    const bool hosted = _state != Editing;
    value.removeAll();
    value.addItem(SSL_Current, present ? "Yes" : "No");
    value.addItem(SSL_Set,
                  hosted ? (present ? "Generate Another" : "Generate") : (present ? "Select Another" : "Select"));
    if (present)
        value.addItem(SSL_Clear, "Clear");
    value.selectByValue(SSL_Current);
}

void EditDataSourcePage::writeSslRows(qv::Lay* lay, qv::Grid* grid, qv::Write* write, qv::Glyph*& focus)
{
    rewriteSslItems(_keyValue, _keyPresent);
    writeFormRow(lay, grid, write, "SSL Key:");
    _keyMenu = menuField(write, _keyValue, &EditDataSourcePage::keyChanged, SslKeyField, focus);
    if (_keyPresent) {
        write->lineBreak();
        write->boldFont(1000);
        write->text("Key Size: ");
        write->plainFont(1000);
        write->format(" %d bit", _keySize);
    }
    if (_certificatePresent && _certificate) {
        lay->addBlock(grid, qv::Block::Band);
        write->newPara(lay->cell(), false);
        write->newPara(lay->cell(), false);
        writeCertificateStatus(write);
    }
    rewriteSslItems(_certificateValue, _certificatePresent);
    writeFormRow(lay, grid, write, "SSL Certificate:");
    _certificateMenu =
        menuField(write, _certificateValue, &EditDataSourcePage::certificateChanged, SslCertificateField, focus);
    // A hosted certificate is requested for the key, so there must be one first.
    _certificateMenu->setEnabled(!hostedState() || _keyPresent);
    writeCertificateDetails(write);
}

void EditDataSourcePage::writeCertificateStatus(qv::Write* write)
{
    int days = 0;
    if (certificateDaysLeft(days)) {
        write->boldFontByStep(3);
        if (days <= 0)
            write->text("SSL Certificate has expired!");
        else
            write->format("SSL Certificate expires in %d days", days);
        write->lineBreak();
        write->plainFont(1000);
        write->text("Choose ");
        write->boldFont(1000);
        write->text(hostedState() ? "Generate Another" : "Select Another");
        write->plainFont(1000);
        write->text(" from the SSL Certificate drop down.");
    } else if (_certificateGenerated) {
        write->boldFontByStep(3);
        write->text("SSL Certificate generated!");
    }
}

void EditDataSourcePage::writeCertificateDetails(qv::Write* write)
{
    write->lineBreak();
    if (!_certificate) {
        write->boldFont(1000);
        write->text("SSL Certificate not loaded");
        return;
    }
    struct Line {
        const char* label;
        com::String value;
    } lines[] = {{"SSL Subject: ", _subjectText},
                 {"SSL Issuer: ", _issuerText},
                 {"Issued: ", localDateText(_certificate->notBefore)},
                 {"Expires: ", localDateText(_certificate->notAfter)}};
    for (const Line& line : lines) {
        if (&line != lines)
            write->lineBreak();
        write->boldFont(1000);
        write->text(line.label);
        write->plainFont(1000);
        write->textString(line.value);
    }
}

void EditDataSourcePage::keyChanged(qv::OptionMenu*) { chooseKey(_keyValue.selectedValue()); }

void EditDataSourcePage::certificateChanged(qv::OptionMenu*) { chooseCertificate(_certificateValue.selectedValue()); }

void EditDataSourcePage::chooseKey(int item)
{
    _keyValue.selectByValue(SSL_Current);
    if (item == SSL_Current)
        return;
    _changed = true;
    if (item == SSL_Clear) {
        updateKeyOptions(false);
        return;
    }
    if (hostedState()) {
        updateKeyOptions(false);
        generateKey();
        updateKeyOptions(true);
        return;
    }
    file::Path path;
    try {
        if (!askForFile(this, file::Path::Dialogs::Open, "Select an SSL Key", "SSL Key (*.pem)|*.pem", "pem", path))
            return;
        loadKeyFile(path);
        updateKeyOptions(true);
    } catch (const com::Exception& failure) {
        _attention = failure.traceText();
        showAttentionForException(failure);
    }
}

void EditDataSourcePage::loadKeyFile(const file::Path& path)
{
    // Current OpenSSL writes keys as PKCS #8 ("PRIVATE KEY"); the definition keeps PKCS #1.
    com::String pkcs8;
    try {
        pkcs8 = odbc::SignOnEditor::readPemBody(path, "-----BEGIN PRIVATE KEY-----", "-----END PRIVATE KEY-----");
    } catch (const com::Exception&) {
        _editor.loadSslKey(path);
        return;
    }
    com::AutoreleaseScope scope;
    std::string bytes = decodedBase64(pkcs8);
    crypto::RSAPrivateKey* key = crypto::RSAPrivateKey::fromPKCS8(bytes.data(), int(bytes.size()));
    if (!key) {
        e::Failure failure("Could not read private key (in ASN1 format)");
        failure.beginContext();
        failure.add("Cannot extract SSL Key from file");
        failure.add(" - File: %s", path.text());
        throw failure;
    }
    _editor.setSslKey(base64Text(pkcs1Bytes(key)));
}

void EditDataSourcePage::chooseCertificate(int item)
{
    _certificateValue.selectByValue(SSL_Current);
    if (item == SSL_Current)
        return;
    _changed = true;
    _certificateGenerated = false;
    if (item == SSL_Clear) {
        updateCertificateOptions(false);
        return;
    }
    if (hostedState()) {
        requestCertificate();
        refresh();
        return;
    }
    file::Path path;
    try {
        if (!askForFile(this, file::Path::Dialogs::Open, "Select an SSL Certificate", "SSL Certificate (*.pem)|*.pem",
                        "pem", path))
            return;
        _editor.loadSslCert(path);
        updateCertificateOptions(true);
    } catch (const com::Exception& failure) {
        _attention = failure.traceText();
        showAttentionForException(failure);
    }
}

void EditDataSourcePage::generateKey()
{
    com::AutoreleaseScope scope;
    _editor.setSslKey(base64Text(pkcs1Bytes(crypto::RSAPrivateKey::generate(2048))));
}

int EditDataSourcePage::keySize()
{
    com::AutoreleaseScope scope;
    return readKey(_editor.sslKey())->bits();
}

void EditDataSourcePage::updateKeyOptions(bool present)
{
    const bool changed = present != _keyPresent;
    _keyPresent = present;
    if (!present && changed && hostedState())
        updateCertificateOptions(false);
    _keySize = present ? keySize() : 0;
    refresh();
}

void EditDataSourcePage::updateCertificateOptions(bool present)
{
    _certificatePresent = present;
    loadCertificateNames();
    refresh();
}

void EditDataSourcePage::loadCertificateNames()
{
    _certificate.clear();
    _issuerText = com::String();
    _subjectText = com::String();
    if (!_certificatePresent)
        return;
    _certificate = _editor.certificate();
    if (!_certificate)
        return;
    _issuerText = certificateNameText(_certificate->issuer);
    _subjectText = certificateNameText(_certificate->subject);
}

bool EditDataSourcePage::certificateDaysLeft(int& days)
{
    days = 0;
    if (!_certificate)
        return true;
    com::Clock expiry = _certificate->notAfter;
    expiry.toLocal();
    const int left = expiry.days() - com::todayDayNumber();
    if (left > 60)
        return false;
    days = left;
    return true;
}

void EditDataSourcePage::requestCertificate()
{
    updateCertificateOptions(false);
    com::AutoreleaseScope scope;
    crypto::RSARequest* request = crypto::RSARequest::create(readKey(_editor.sslKey()));
    if (_signIn) {
        request->_subject.add(crypto::ASN1Object::emailAddress, _signIn->_email);
        request->_subject.add(crypto::ASN1Object::commonName, _signIn->_name);
    }
    _certificateRequest.adopt(new EditDataSourceCertificate(request));
    _state = GeneratingCertificate;
}

}  // namespace framework
