// The demonstration's sign-ons ("--sign-ons"): a page over a scratch key store that lists its
// sign-ons in a grid (Enter or a double click edits one on the sign-on page, F2 makes a new one),
// with a memo, two tick boxes and a worker that checks the sign-ons while a progress grid shows
// how far it got (F5). The file dialogs of the sign-on page are the toolkit's drawn ones.
#include "ToolkitDemoKeys.h"
#include "application/ToolkitDemo.h"
#include "core/comObject.h"
#include "entries/LinkRule.h"
#include "io/filePath.h"
#include "odbc/odbcSignOnEditor.h"
#include "odbc/odbcSignOnStore.h"
#include "platform/Event.h"
#include "platform/KeyStore.h"
#include "signon/qvSignOnPage.h"
#include "system/comProcess.h"
#include "system/comProgress.h"
#include "toolkit/qvFileDialog.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvLay.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvMemo.h"
#include "toolkit/qvPage.h"
#include "toolkit/qvPageController.h"
#include "toolkit/qvTick.h"
#include "toolkit/qvWrite.h"
#include "ui/themeTheme.h"
#include "ui/winDisplay.h"
#include "ui/winMessageBox.h"

namespace {

using demokeys::F2;
using demokeys::F5;

// Shows one page over a set of sign-ons and runs a pretended check on a worker thread. runSignOns
// must point the key store at its temporary file before it makes the page, as the page's
// constructor already opens the set and fills it when empty. A check raises _checking and
// refreshes; makeDocument then writes a progress block and keeps it in _root, and only with that
// does makeThread give out a Checker. When the thread ends, the flags change and the page is drawn
// again.
constexpr const char* KeyPath = "Software\\Tessaveron\\Vanto Demonstration\\Sign-on";

// Holds pointers only, so the strings must outlive the use of the sample. A server or data source
// that does not apply is an empty string.
struct Sample {
    odbc::SignOn::Type type;
    odbc::SignOn::Mode mode;
    const char* name;
    const char* server;
    const char* database;
    const char* dataSource;
};

const Sample Samples[] = {
    {odbc::SignOn::MySQL, odbc::SignOn::ServerAuthentication, "Head office", "db.example.com:3306", "vanto", ""},
    {odbc::SignOn::SQLServer, odbc::SignOn::ServerAuthentication, "Campus", "campus\\vanto", "Vanto", ""},
    {odbc::SignOn::LocalDB, odbc::SignOn::ServerAuthentication, "On this computer", "", "vanto", ""},
    {odbc::SignOn::ODBC, odbc::SignOn::SingleSignOn, "Through a DSN", "", "", "Vanto DSN"},
};

// With the four in Samples this makes a list of 30.
constexpr int Branches = 26;

// The entry is made in the set first, then filled, and saved last. The prompt follows the mode:
// "Through a DSN" uses single sign-on and asks for nothing, while "Campus" asks for user name and
// password.
void addSample(odbc::SignOnSet* set, const Sample& sample)
{
    odbc::SignOnEditor editor;
    editor.createInSet(set);
    editor.setType(sample.type);
    editor.setMode(sample.mode);
    editor.setPrompt(sample.mode == odbc::SignOn::SingleSignOn ? odbc::SignOn::Nothing
                                                               : odbc::SignOn::UserNameAndPassword);
    editor.setName(sample.name);
    editor.setServer(sample.server);
    editor.setDatabase(sample.database);
    editor.setDataSource(sample.dataSource);
    editor.save();
}

// The set of the scratch store, with the samples (and enough branches to scroll) when it is
// empty.
odbc::SignOnSet* sampleSet()
{
    odbc::SignOnSet* set = odbc::SignOnSet::createAt(KeyPath);
    // Sign-ons already in the store are kept as they are; adding the samples again would double
    // them.
    if (!set->isEmpty())
        return set;
    for (const Sample& sample : Samples)
        addSample(set, sample);
    for (int i = 1; i <= Branches; ++i) {
        // Two digits keep the names in order as text, "Branch 02" before "Branch 10". Both strings
        // live until the end of this pass, so the pointers in the sample below hold throughout
        // addSample.
        const com::String name = com::String::formatted("Branch %02d", i);
        const com::String server = com::String::formatted("branch%02d.example.com", i);
        addSample(
            set,
            {odbc::SignOn::MySQL, odbc::SignOn::ServerAuthentication, name.cString(), server.cString(), "vanto", ""});
    }
    return set;
}

class SignOnsPage;

// Checks the sign-ons one by one (it only pretends), reporting through the page's progress.
class Checker : public qv::Thread {
public:
    Checker(qv::Page* page, int count) : qv::Thread(page), _count(count) {}
    int32_t run(com::Progress* progress) override
    {
        platform::Event never;
        // For 30 sign-ons the loops make 90 waits: each item begins a step of its own, which goes
        // to one, two and three thirds. Nothing sets the event, so a wait only lets time pass.
        com::Progress* step = progress->stepOfItems("Checking the sign-ons", "sign-on", _count);
        for (int i = 0; i < _count; ++i) {
            step->nextItem();
            com::Progress* detail = step->beginStep("Reaching the server");
            for (int part = 1; part <= 3; ++part) {
                com::Thread::waitFor(never, 50);
                detail->setPercent(part, 3);
            }
        }
        return 0;
    }

private:
    int _count;
};

class SignOnsPage : public qv::Page {
public:
    SignOnsPage() : qv::Page(com::String("Toolkit Demonstration: sign-ons")) { _set = sampleSet(); }
    com::String className() const override { return com::String("DemoSignOnsPage"); }

    // One writer serves both the page and the grid's cells, so the page's own text has to be
    // finished before the first cell is begun.
    qv::Document* makeDocument(qv::Glyph*& focus) override
    {
        qv::Document* document = makeTitleDocument(title());
        com::Retained<qv::Write> write = qv::Write::create();
        write->setPara(document->lastPara());
        write->nextPara();
        write->setAlignment(qv::Para::Left);
        write->plainFont(1000);
        write->text("The sign-ons of a scratch key store, listed below: Enter edits the chosen one.");

        link(write, F2, &SignOnsPage::add, "New sign-on");
        link(write, F5, &SignOnsPage::check, "Check the sign-ons");
        // Tested before _checked, so that the result of an earlier check does not show while a new
        // one runs.
        if (_checking) {
            write->nextPara();
            _root = write->progress();
        } else if (_checked) {
            write->nextPara();
            write->text("Every sign-on was checked.");
        }

        write->nextPara();
        write->text("Notes");
        write->nextPara();
        qv::Memo* memo = write->memoText();
        // Filled before noted is bound, so putting the old notes back does not count as a change.
        memo->setString(_notes);
        memo->onChange.bind(this, &SignOnsPage::noted);
        write->nextPara();
        write->tickForValue(_remember);
        write->text(" Remember the last sign-on");
        write->nextPara();
        write->tickForValue(_checkOnStart);
        write->text(" Check the sign-ons on start");
        write->nextPara();
        _grid = write->grid(1);
        _grid->activation().bind(this, &SignOnsPage::edit);
        com::Retained<qv::Lay> lay = qv::Lay::create();
        lay->addBlock(_grid, qv::Block::Band);
        // The captions and the four texts of each row below share one order; a new column needs a
        // change in both.
        for (const char* caption : {"Name", "Type", "Server or data source", "Database"}) {
            write->newPara(lay->cell(), false);
            write->boldFont(1000);
            write->text(caption);
        }
        write->close();
        lay->releaseBlock();
        odbc::SignOn* signOn = nullptr;
        for (adt::SortedSet<odbc::SignOn>::Iterate each(_set); each.next(signOn);) {
            // The row carries its sign-on as parameter object. edit takes it from the selected row
            // and casts it unchecked, so no other kind of object may be put on a row.
            lay->addBlockWithParameterObject(_grid, qv::Block::Row, signOn, 0);
            for (const com::String& text :
                 {signOn->name(), com::String(odbc::SignOn::typeName(signOn->type())),
                  signOn->type() == odbc::SignOn::ODBC ? signOn->dataSource() : signOn->server(), signOn->database()}) {
                write->newPara(lay->cell(), false);
                write->plainFont(1000);
                write->textString(text);
            }
            write->close();
            lay->releaseBlock();
        }

        write->close();
        focus = _grid;
        return document;
    }

    qv::Thread* makeThread() override
    {
        if (!_checking || _root == nullptr)
            return nullptr;
        // The count is read here, before the worker starts, so the worker itself does not touch
        // the set.
        qv::Thread* thread = com::autorelease(new Checker(this, _set->count()));
        thread->setProgress(_root);
        return thread;
    }
    // A null trace means the thread ended without an error; after a failed check neither the
    // progress nor the closing sentence is shown. The three fields are set before refresh, because
    // the new document is written from them.
    void threadDidFinish(e::Trace* trace) override
    {
        _checking = false;
        _checked = trace == nullptr;
        _root = nullptr;
        qv::Page::threadDidFinish(trace);
        refresh();
    }

private:
    void link(qv::Write* write, int key, void (SignOnsPage::*action)(qv::Link*), const char* text)
    {
        write->nextPara();
        // The demonstration's links ask nothing: it draws the toolkit over no database and no user.
        fabrication::openLink(*write, fabrication::noRight(), com::String(text), key)->action().bind(this, action);
        write->text(text);
        write->endLink();
    }
    void edit(qv::Grid* grid)
    {
        com::Object* object = nullptr;
        // With no row chosen, or a block without an object such as the caption band, no page is
        // opened.
        if (!grid->findSelectedParameterObject(object) || object == nullptr)
            return;
        pushPage(qv::SignOnPage::createEditing(_set, static_cast<odbc::SignOn*>(object)));
    }
    void add(qv::Link*) { pushPage(qv::SignOnPage::createNew(_set)); }
    void check(qv::Link*)
    {
        if (_checking)
            return;
        _checking = true;
        refresh();
    }
    void noted(qv::Memo* memo) { _notes = memo->text(); }

    com::Retained<odbc::SignOnSet> _set;
    qv::Grid* _grid = nullptr;
    // Set while a check's document is written, and null again once its thread has finished.
    com::Progress* _root = nullptr;
    bool _checking = false;
    bool _checked = false;
    com::String _notes;
    qv::TickValue _remember;
    qv::TickValue _checkOnStart;
};

}  // namespace

bool ToolkitDemo::runSignOns()
{
    com::Process* process = com::Process::current();
    if (!win::Display::open(process->loop()))
        return false;
    // A scratch key store: the demonstration never touches the user's own sign-ons.
    file::Path store;
    store.temporaryFolder();
    store.appendName("Demonstration.keys");
    platform::KeyStore::setPath(platform::KeyStore::Root::CurrentUser, store.native());
    qv::FileDialog::install();
    {
        // Scope and theme end before the display closes, so what they hold is let go while it is
        // still open.
        com::AutoreleaseScope scope;
        theme::Theme theme;
        {
            com::Retained<SignOnsPage> home;
            home.adopt(new SignOnsPage());
            home->startToInteract();
        }
        process->run();
    }
    win::Display::close();
    return true;
}
