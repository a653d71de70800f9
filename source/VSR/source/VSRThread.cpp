#include "VSR/VSRThread.h"

#include <algorithm>
#include <string>

#include "Application/Application.h"
#include "Application/OutsideServices.h"
#include "Application/ProxyAuthenticationPage.h"
#include "BuildInfo.h"
#include "VSR/VSRSoap.h"
#include "core/comException.h"
#include "crypto/comProtect.h"
#include "definition/schemaHandles.h"
#include "formats/Base64.h"
#include "formats/xmlItem.h"
#include "http/httpConnection.h"
#include "http/httpResponse.h"
#include "io/comMemoryStream.h"
#include "recordclasses/alter/VSRSettingsAlter.h"
#include "records/Query.h"
#include "records/StringValue.h"
#include "system/comApplication.h"
#include "system/comProgress.h"
#include "toolkit/qvPageController.h"
#include "values/comVersion.h"
#include "values/varVariable.h"

#ifndef VANTO_VSR_HOST
#define VANTO_VSR_HOST ""
#endif
#ifndef VANTO_VSR_REPORT_NAMESPACE
#define VANTO_VSR_REPORT_NAMESPACE ""
#endif

namespace {

const char* const SealedPrefix = "sealed:";

// The contact details of the first training organisation.
class VSRContactQuery : public fabrication::Query {
public:
    VSRContactQuery()
        : fabrication::Query(schema::table::TrainingOrganisation),
          contact(*this, schema::column::TrainingOrganisation_contact),
          email(*this, schema::column::TrainingOrganisation_email),
          phone(*this, schema::column::TrainingOrganisation_phone)
    {}

    fabrication::StringValue contact;
    fabrication::StringValue email;
    fabrication::StringValue phone;
};

Application* vsrApplication()
{
    Application* application = Application::singleton();
    if (application == nullptr)
        throw e::Assertion("Application::singleton()", __FILE__, __LINE__);
    return application;
}

// The program file's version as its version block gives it; a program file without one (a test
// program) gives the build's, the numbers the program's block is made of.
com::String vsrSoftwareVersion()
{
    com::Version file;
    try {
        file = com::Application::singleton()->versionInfo()->fileVersion();
    } catch (const e::Win32&) {
        file.set(VANTO_VERSION_MAJOR, VANTO_VERSION_MINOR, VANTO_VERSION_BUILD, VANTO_VERSION_REVISION);
    }
    return com::String::formatted("%d.%d.%d.%d", int(file.major()), int(file.minor()), int(file.build()),
                                  int(file.revision()));
}

com::String vsrText(const fabrication::StringValue& value)
{
    return value.isNull() ? com::String("") : value.displayText();
}

}  // namespace

VSRThread::VSRThread(qv::Page* page) : qv::Thread(page) {}

VSRThread::VSRThread(qv::Lightbox* lightbox, const com::String& user, const com::String& password)
    : qv::Thread(lightbox), _pass(password), _user(user)
{}

void VSRThread::dealloc()
{
    _connection = nullptr;
    qv::Thread::dealloc();
}

com::String VSRThread::host() { return outsideServer::host(ServerKey, VANTO_VSR_HOST); }

namespace {
std::string& vsrReportNamespaceForTesting()
{
    static std::string value;
    return value;
}
}  // namespace

com::String VSRThread::reportNamespace()
{
    const std::string& testing = vsrReportNamespaceForTesting();
    return com::String(testing.empty() ? VANTO_VSR_REPORT_NAMESPACE : testing.c_str());
}

void VSRThread::setReportNamespaceForTesting(const char* uri) { vsrReportNamespaceForTesting() = uri ? uri : ""; }

com::String VSRThread::sealPassword(const com::String& password)
{
    std::string key = vsrApplication()->installationKey(true);
    std::string blob = com::sealWithKey(key, password);
    std::fill(key.begin(), key.end(), '\0');
    com::String encoded;
    base64::Base64::encodeToString(encoded, blob.data(), int(blob.size()));
    com::String stored(SealedPrefix);
    stored.append(encoded);
    return stored;
}

com::String VSRThread::openPassword(const com::String& stored)
{
    const int prefix = int(std::char_traits<char>::length(SealedPrefix));
    if (stored.length() < prefix || std::string(stored.text(), size_t(prefix)) != SealedPrefix)
        return stored;
    com::AutoreleaseScope scope;
    try {
        com::MemoryStream* blob = com::MemoryStream::create(stored.length());
        base64::Base64::decodeToStream(blob, stored.text() + prefix, stored.length() - prefix);
        std::string key = vsrApplication()->installationKey(false);
        com::String password = com::openWithKey(key, blob->bytes(), size_t(blob->size()));
        std::fill(key.begin(), key.end(), '\0');
        return password;
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not read the stored register password");
        throw;
    }
}

bool VSRThread::isProxyRefusal(const com::Exception& failure)
{
    const auto* http = dynamic_cast<const e::Http*>(&failure);
    return http != nullptr && http->response() != nullptr && http->response()->isProxyAuthenticationRequired();
}

void VSRThread::runForProxy(var::Boolean* proxy, const char* line, const std::function<void()>& body)
{
    com::Object::assertValid(proxy, "proxy", __FILE__, __LINE__);
    proxy->setValue(false);
    try {
        body();
    } catch (com::Exception& failure) {
        if (isProxyRefusal(failure)) {
            proxy->setValue(true);
            return;
        }
        failure.beginContext();
        failure.add("%s", line);
        throw;
    }
}

const file::Path& VSRThread::folder()
{
    if (_folder.isEmpty())
        vsrApplication()->documentsFolder(_folder, com::String("VSR"));
    return _folder;
}

com::String VSRThread::baseUrl() const
{
    com::Object::assertValid(_connection.get(), "_connection", __FILE__, __LINE__);
    com::String url = _connection->baseUrl();
    url.appendText("/");
    return url;
}

void VSRThread::connect(com::Progress* progress)
{
    (void)progress;
    const com::String server = host();
    try {
        if (server.isEmpty())
            throw e::Failure("The register's service host is not set");
        com::String user = _user;
        com::String password = _pass;
        if (user.isEmpty()) {
            VSRSettingsAlter row;
            if (!row.loadSingleton())
                throw e::Failure("No Victorian Student Register settings have been saved");
            user = vsrText(row.user);
            password = openPassword(vsrText(row.pass));
        }
        _connection = outsideServer::openWithCredentials(ServerKey, VANTO_VSR_HOST, user, password, 0);
    } catch (com::Exception& failure) {
        _connection = nullptr;
        failure.beginContext();
        failure.add("Cannot connect to server");
        failure.add(" - Server: %s", server.text());
        throw;
    }
}

void VSRThread::studentVSNReport(const com::String& providerStudentId, com::String& vsn, com::Progress* progress)
{
    com::AutoreleaseScope scope;
    try {
        const com::String ns = reportNamespace();
        com::String action = ns;
        action.appendText("StudentVSNReport");
        VSRSoap* soap = VSRSoap::create(VSRSoap::Envelope, baseUrl(), com::String(ReportPath), action, folder());
        xml::Item* report = soap->body()->addElement("StudentVSNReport");
        report->addAttribute("xmlns", ns);
        report->addElementWithText("showExited", com::String("true"));
        report->addElementWithText("providerStudentId", providerStudentId);
        soap->execute(_connection.get(), progress ? progress->nextStep() : nullptr);
        vsrAnswer::readStudentVSN(soap->result(), providerStudentId, vsn);
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Failed to download Student's VSN");
        failure.add(" - Student: %s", providerStudentId.text());
        throw;
    }
}

void VSRThread::uploadTrainingFile(const com::String& period, const com::String& data, com::Progress* progress)
{
    com::AutoreleaseScope scope;
    try {
        VSRSoap* soap = VSRSoap::create(VSRSoap::Message, baseUrl(), com::String(TrainingFilePath),
                                        com::String(UploadAction), folder());
        xml::Item* info = soap->body()->addElement("FileInfo");
        info->addAttribute("xmlns", com::String(TrainingFileNamespace));
        info->addElementWithText("Data", data);
        info->addElementWithText("SubmissionPeriod", period);
        soap->execute(_connection.get(), progress ? progress->nextStep() : nullptr);
        vsrAnswer::requireTrue(soap->result(), "FileReceivedInfo", "UploadSucceeded");
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Cannot upload submission");
        throw;
    }
}

void VSRThread::updateProviderContactDetails(com::Progress* progress)
{
    com::AutoreleaseScope scope;
    try {
        VSRContactQuery organisation;
        organisation.select(1);
        if (!organisation.fetch())
            throw e::Failure("No training organisation has been entered");
        const com::String version = vsrSoftwareVersion();
        VSRSoap* soap = VSRSoap::create(VSRSoap::Message, baseUrl(), com::String(TrainingFilePath),
                                        com::String(ContactAction), folder());
        xml::Item* info = soap->body()->addElement("ProviderInfo");
        info->addAttribute("xmlns", com::String(TrainingFileNamespace));
        info->addElementWithText("ProviderVSNContactPersonName", vsrText(organisation.contact));
        info->addElementWithText("ProviderVSNContactPersonEmailAddress", vsrText(organisation.email));
        info->addElementWithText("ProviderVSNContactPersonPhoneNumber", vsrText(organisation.phone));
        info->addElementWithText("ProviderSoftwareProductName", com::String(com::Application::name()));
        info->addElementWithText("ProviderSoftwareVersion", version);
        info->addElementWithText("ProviderSoftwareVendorName", com::String(Vendor));
        soap->execute(_connection.get(), progress ? progress->beginStep(com::String("Uploading...")) : nullptr);
        vsrAnswer::requireTrue(soap->result(), "ProviderReceivedInfo", "Response");
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Cannot upload contact details");
        throw;
    }
}

// ---- VSRProxyPage -------------------------------------------------------------------------------

void VSRProxyPage::dealloc()
{
    _proxy.clear();
    qv::Page::dealloc();
}

var::Boolean* VSRProxyPage::newProxyFlag()
{
    _proxy = var::Boolean::create(false);
    return _proxy.get();
}

void VSRProxyPage::threadDidFinish(e::Trace* trace)
{
    if (trace != nullptr) {
        qv::Page::threadDidFinish(trace);
        return;
    }
    if (_proxy && _proxy->value()) {
        var::Boolean* answer = var::Boolean::create(false);
        pushPageForAnswer(ProxyAuthenticationPage::create(answer),
                          qv::Page::Completion(this, &VSRProxyPage::proxyAnswered), answer);
        return;
    }
    nextStep();
}

void VSRProxyPage::proxyAnswered(qv::Page*, com::Object* answer, bool&)
{
    // The credentials given are with the HTTP client: this page, fore again, runs a new thread.
    auto* given = dynamic_cast<var::Boolean*>(answer);
    if (given != nullptr && given->value())
        return;
    previousStep();
}
