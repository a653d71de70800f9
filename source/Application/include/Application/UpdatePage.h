// The update page of the start-up: it checks the update server for newer files of the
// installation (and reads the catalogue of built-in reports from the same details), offers them,
// and on request installs them and starts the new program.
//
// The check (UpdateCheckThread) runs whenever the page is fore while Checking; the installation
// (UpdateThread) while Updating. An installation first downloads, checks and unpacks every package
// beside its file (".downloading"), then replaces the files in installation order, each old file
// moved aside to ".upgrading"; a failure moves every replaced file back and opens the catalogue
// again, and the new program starts only once every file is in place. The program's own
// ".upgrading" file is deleted by the next start's check.
//
// The page retains its UpdateInfo and its display; each thread retains the UpdateInfo and the
// connection it opens. GUI thread, apart from the threads' run.
#pragma once

#include <vector>

#include "Application/UpdateInfo.h"
#include "archives/cabReader.h"
#include "shell/StepsDisplay.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvPageController.h"

namespace http {
class Connection;
}

class UpdatePage : public framework::StepsPage {
public:
    enum State { Checking = 0, ProxyAuthentication = 1, Offer = 2, Updating = 3 };

    // A page in Checking with a new UpdateInfo; autoreleased.
    static UpdatePage* create();

    qv::Document* makeDocument(qv::Glyph*& focus) override;
    qv::Menu* makeActionMenu() override;
    qv::Thread* makeThread() override;
    void getTitle(com::String& title, com::String& detail) override;
    void threadDidFinish(e::Trace* trace) override;
    void dealloc() override;

    virtual void writeProgress(qv::Write* write);
    virtual void writeProxyPrompt(qv::Write* write);
    virtual void writeOffer(qv::Write* write);

    State state() const { return _state; }
    UpdateInfo* info() const { return _info; }
    // The program is started through this; tests replace it.
    static void setProgramStarter(void (*starter)(const file::Path& program));

private:
    UpdatePage();
    void proxyFromLink(qv::Link* link);
    void askNextTimeFromLink(qv::Link* link) { previousStep(); }
    void updateNowFromLink(qv::Link* link);
    void historyFromLink(qv::Link* link);

    State _state = Checking;
    com::Retained<UpdateInfo> _info;
};

// The two threads of the page: each works on the shared UpdateInfo (retained) with a connection
// of its own (retained), inside its own autorelease scope; a failure gets the thread's context
// line.
class UpdateWorker : public qv::Thread {
public:
    int32_t run(com::Progress* progress) override;
    void dealloc() override;

protected:
    UpdateWorker(qv::Page* page, UpdateInfo* info, const char* context)
        : qv::Thread(page), _info(info), _context(context)
    {}
    virtual void work(com::Progress* progress) = 0;

    com::Retained<UpdateInfo> _info;
    com::Retained<http::Connection> _connection;

private:
    const char* _context;
};

class UpdateCheckThread : public UpdateWorker {
public:
    UpdateCheckThread(qv::Page* page, UpdateInfo* info) : UpdateWorker(page, info, "Could not download update details")
    {}

    // Deletes the program file a previous update moved aside, trying for a while when the old
    // program still holds it.
    static void deletePreviousUpdate(const file::Path& program);

private:
    void work(com::Progress* progress) override;
};

class UpdateThread : public UpdateWorker {
public:
    UpdateThread(qv::Page* page, UpdateInfo* info) : UpdateWorker(page, info, "Could not update Vanto") {}

private:
    void work(com::Progress* progress) override;
};

// Writes every file of a package's cabinet to the one output path.
class UpdateReader : public cab::Reader {
public:
    UpdateReader(const file::Path& output, com::Progress* progress) : _output(output), _progress(progress) {}

    com::Stream* openDestination(const com::String& name, int size) override;
    void sourceProgress(int position, int size) override;
    void fileFailed(const com::String& name) override;

private:
    file::Path _output;
    com::Progress* _progress;
};
