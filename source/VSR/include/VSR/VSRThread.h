// The base of the worker threads that talk to the Victorian Student Register: the connection to
// the register's service host and the three operations the program uses.
//
// Pages that upload or download let the user give proxy credentials: their threads take an
// e::Http with status 407 as the end of the run (the proxy flag set, no error), and the page then
// asks for the credentials and runs its thread again (isProxyRefusal).
//
// The register's host is the build's VANTO_VSR_HOST unless the user's key store names another
// ("Software\Tessaveron\Vanto\VSR": "Host", "Port", "CA File"); the report service's namespace is
// the build's VANTO_VSR_REPORT_NAMESPACE.
#pragma once

#include <functional>
#include <string>

#include "core/comString.h"
#include "io/filePath.h"
#include "toolkit/qvLightbox.h"
#include "values/varVariable.h"

namespace http {
class Connection;
}

class VSRThread : public qv::Thread {
public:
    static constexpr const char* ServerKey = "VSR";
    static constexpr const char* ReportPath = "VSRWebService/ReportService.asmx";
    static constexpr const char* TrainingFilePath = "VETVSRWebService/TrainingFileService.svc";
    static constexpr const char* UploadAction = "DEECD.VSRVET.TrainingFile/ITrainingFileService/UploadTrainingFile";
    static constexpr const char* ContactAction =
        "DEECD.VSRVET.TrainingFile/ITrainingFileService/UpdateProviderContactDetails";
    static constexpr const char* TrainingFileNamespace = "DEECD.VSRVET.TrainingFile";
    static constexpr const char* Vendor = "Tessaveron Australia Pty Ltd";

    // Logs in with the stored settings.
    explicit VSRThread(qv::Page* page);
    // Logs in with the given user name and password.
    VSRThread(qv::Lightbox* lightbox, const com::String& user, const com::String& password);
    void dealloc() override;

    // The register's service host, and the report service's namespace URI (ending in "/").
    static com::String host();
    static com::String reportNamespace();
    // A test's namespace in place of the build's (null returns to the build's); set before any
    // thread runs.
    static void setReportNamespaceForTesting(const char* uri);
    // The stored form of a password: sealed under the installation's key. A stored text without
    // the sealed prefix is a plain password of an older row and opens as it is.
    static com::String sealPassword(const com::String& password);
    static com::String openPassword(const com::String& stored);
    // Whether the failure is a proxy's 407 (the proxy convention of the upload and download).
    static bool isProxyRefusal(const com::Exception& failure);
    // The run of a thread under the proxy convention: the flag false, then the body; a proxy's
    // 407 sets the flag and ends the run normally, any other failure gets the run's line.
    static void runForProxy(var::Boolean* proxy, const char* line, const std::function<void()>& body);

    // The register folder (the documents folder's "VSR"), made on first use.
    const file::Path& folder();
    // Opens the connection and gives it the login; failures get "Cannot connect to server" and
    // the host.
    void connect(com::Progress* progress);
    // Sets vsn to the register's number for the student, or leaves it when there is none.
    void studentVSNReport(const com::String& providerStudentId, com::String& vsn, com::Progress* progress);
    // Uploads the Base64 student file for the period ("yyyymm").
    void uploadTrainingFile(const com::String& period, const com::String& data, com::Progress* progress);
    // Sends the organisation's contact details and the software's.
    void updateProviderContactDetails(com::Progress* progress);

    http::Connection* connection() const { return _connection.get(); }

protected:
    com::String baseUrl() const;

private:
    file::Path _folder;
    com::Retained<http::Connection> _connection;
    com::String _pass;
    com::String _user;
};

// The page side of the proxy convention, for the pages whose thread talks to the register for
// the stored login (the upload and the download): when the thread ended without an error but with
// the proxy flag set, the page asks for the proxy's credentials ("Internet Proxy Authentication")
// and, once they are given, becomes fore again and runs a new thread; cancelled, it steps back.
class VSRProxyPage : public qv::Page {
public:
    explicit VSRProxyPage(const com::String& title) : qv::Page(title) {}
    void dealloc() override;

    // An error as the page's base shows it; the flag set: the proxy page; else the next step.
    void threadDidFinish(e::Trace* trace) override;
    // The proxy page's completion.
    void proxyAnswered(qv::Page* page, com::Object* answer, bool& accepted);

    // A new flag holding false, kept by the page (the previous one let go), for the next thread.
    var::Boolean* newProxyFlag();
    var::Boolean* proxyFlag() const { return _proxy.get(); }

private:
    com::Retained<var::Boolean> _proxy;
};
