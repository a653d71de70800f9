#include "shell/DataSourcePages.h"

#include <string>

#include "core/comException.h"
#include "crypto/ASN1Object.h"
#include "crypto/RSACertificate.h"
#include "crypto/RSAPrivateKey.h"
#include "formats/Base64.h"
#include "odbc/odbcSignOn.h"
#include "odbc/odbcSignOnStore.h"
#include "shell/FrameworkApplication.h"
#include "shell/PageModel.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvLay.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvMenu.h"
#include "toolkit/qvWrite.h"
#include "values/comCalendar.h"

namespace framework {

namespace {

com::String nameText(const crypto::X509Name& name)
{
    com::String text;
    for (int i = 0; i < name.count(); ++i) {
        const crypto::X509RelativeName& part = name.at(i);
        text.append(com::String::formatted("/%s=%s", part.type() ? part.type()->shortName() : "", part.value().text()));
    }
    return text;
}

com::String localText(com::Clock clock)
{
    clock.toLocal();
    com::Calendar calendar;
    calendar.setClock(clock);
    return calendar.dateTimeText();
}

// The Base64 text decoded.
std::string decoded(const com::String& text)
{
    com::String bytes;
    base64::Base64::decodeToString(bytes, text.text(), text.length());
    return std::string(bytes.cString(), size_t(bytes.length()));
}

// The rows that tell where a definition's database lies, by its type.
void writePlace(qv::Lay* lay, qv::Grid* grid, qv::Write* write, odbc::SignOn* dataSource, int type, bool localDatabase)
{
    auto row = [&](const char* label, const com::String& value) {
        writeFormRow(lay, grid, write, label);
        write->textString(value);
    };
    row("Type:", odbc::SignOn::typeName(type));
    row("Name:", dataSource->name());
    if (type == odbc::SignOn::ODBC) {
        row("ODBC Data Source:", dataSource->dataSource());
    } else if (type == odbc::SignOn::LocalDB) {
        if (localDatabase)
            row("Database:", dataSource->database());
    } else {
        row("Server:", dataSource->server());
        row("Database:", dataSource->database());
    }
}

}  // namespace

// ---- The view -----------------------------------------------------------------------------------

ViewDataSourcePage::ViewDataSourcePage(odbc::SignOn* dataSource)
    : qv::Page("Edit Data Source"), _dataSource(dataSource), _type(dataSource->type())
{}

ViewDataSourcePage* ViewDataSourcePage::create(odbc::SignOn* dataSource)
{
    if (!dataSource)
        throw e::Assertion("dataSource", __FILE__, __LINE__);
    com::Retained<ViewDataSourcePage> page;
    page.adopt(new ViewDataSourcePage(dataSource));
    page->readSsl();
    return com::autorelease(page.take());
}

void ViewDataSourcePage::readSsl()
{
    _hasCertificate = !_dataSource->sslCert().isEmpty();
    if (_hasCertificate) {
        std::string bytes = decoded(_dataSource->sslCert());
        crypto::RSACertificate* certificate = crypto::RSACertificate::fromBytes(bytes.data(), int(bytes.size()));
        _certificateRead = certificate != nullptr;
        if (certificate) {
            _issuer = nameText(certificate->issuer);
            _subject = nameText(certificate->subject);
            _issued = localText(certificate->notBefore);
            _expires = localText(certificate->notAfter);
        }
    }
    _hasKey = !_dataSource->sslKey().isEmpty();
    if (_hasKey) {
        std::string bytes = decoded(_dataSource->sslKey());
        crypto::RSAPrivateKey* key = crypto::RSAPrivateKey::fromPKCS1(bytes.data(), int(bytes.size()));
        _keyBits = key ? key->bits() : 0;
    }
}

void ViewDataSourcePage::dealloc()
{
    _dataSource.clear();
    qv::Page::dealloc();
}

qv::Document* ViewDataSourcePage::makeDocument(qv::Glyph*& focus)
{
    qv::Document* document = qv::Page::makeDocument(focus);
    com::Retained<qv::Write> write = qv::Write::create();
    com::Retained<qv::Lay> lay = qv::Lay::create();
    write->newPara(document, false);
    qv::Grid* grid = write->grid(1);
    auto row = [&](const char* label, const com::String& value) {
        writeFormRow(lay, grid, write, label);
        write->textString(value);
    };
    writePlace(lay, grid, write, _dataSource, _type, true);
    if (_type == odbc::SignOn::MySQL) {
        row("SSL Key:", _hasKey ? "Yes" : "No");
        if (_hasKey)
            row("Size:", com::String::formatted("%d bit", _keyBits));
        if (_hasCertificate) {
            row("SSL Certificate:", _certificateRead ? "Yes" : "No");
            if (_certificateRead) {
                row("Subject: ", _subject);
                row("Issuer:", _issuer);
                row("Issued: ", _issued);
                row("Expires: ", _expires);
            }
        }
    }
    row("Mode:", odbc::SignOn::modeName(_dataSource->mode()));
    row("Prompt for:", odbc::SignOn::promptName(_dataSource->prompt()));
    row("Shared Login:", _dataSource->sharedUser());
    // One bullet of the symbol font a character: the password itself is never shown.
    writeFormRow(lay, grid, write, "Shared Password:");
    write->windingsFont(1000);
    write->textString(com::String(std::string(size_t(_dataSource->sharedPassword().length()), '\x9F').c_str()));
    lay->releaseBlock();
    write->close();
    return document;
}

// ---- The deletion -------------------------------------------------------------------------------

DeleteDataSourcePage::DeleteDataSourcePage(odbc::SignOn* dataSource)
    : qv::Page("Delete Data Source?"), _dataSource(dataSource)
{}

DeleteDataSourcePage* DeleteDataSourcePage::create(odbc::SignOn* dataSource)
{
    if (!dataSource)
        throw e::Assertion("dataSource", __FILE__, __LINE__);
    return com::autorelease(new DeleteDataSourcePage(dataSource));
}

void DeleteDataSourcePage::dealloc()
{
    _dataSource.clear();
    qv::Page::dealloc();
}

qv::Document* DeleteDataSourcePage::makeDocument(qv::Glyph*& focus)
{
    qv::Document* document = qv::Page::makeDocument(focus);
    com::Retained<qv::Write> write = qv::Write::create();
    com::Retained<qv::Lay> lay = qv::Lay::create();
    write->newPara(document, false);
    qv::Grid* grid = write->grid(1);
    writePlace(lay, grid, write, _dataSource, _dataSource->type(), false);
    lay->releaseBlock();
    write->close();
    return document;
}

qv::Menu* DeleteDataSourcePage::makeActionMenu()
{
    qv::Menu* menu = qv::Menu::create(0);
    com::Retained<qv::Write> write = qv::Write::create();
    write->newPara(menu, false);
    write->link(qv::Write::CtrlBit | 'D')->action().bind(this, &DeleteDataSourcePage::remove);
    write->text("Delete Data Source");
    write->endLink();
    write->nextPara();
    write->link(27)->action().bind(this, &DeleteDataSourcePage::cancel);
    write->text("Cancel");
    write->endLink();
    write->close();
    return menu;
}

void DeleteDataSourcePage::remove(qv::Link*)
{
    FrameworkApplication::singleton()->dataSourceSet()->remove(_dataSource);
    nextStep();
}

}  // namespace framework
