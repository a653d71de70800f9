/*
 * Edits the register's login and due day, and lets a save through only after that login has worked
 * on the server. The first save is held back while a lightbox runs a thread that connects and
 * updates the provider's contact details; the outcome comes back in a Boolean shared by page, box
 * and thread, and on success the page saves again. The password is sealed in the stored row and
 * opened for the form. The function near the end registers this page and the register's home page
 * by name.
 */
#include "VSR/VSRSettingsPage.h"

#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "VSR/VSRPage.h"
#include "VSR/VSRPages.h"
#include "core/comException.h"
#include "entries/FormWriter.h"
#include "entries/SectWriter.h"
#include "schema/Localize.h"
#include "system/comProgress.h"
#include "toolkit/qvPageController.h"
#include "values/varVariable.h"

// ---- VSRSettingsPage ----------------------------------------------------------------------------

VSRSettingsPage::VSRSettingsPage()
    : EditPage(_settings, com::String("Victorian Student Register Settings")), _user(*this, _settings.user),
      _pass(*this, _settings.pass), _dayDue(*this, _settings.dayDue)
{}

VSRSettingsPage::~VSRSettingsPage() = default;

VSRSettingsPage* VSRSettingsPage::create(var::Identity* identity)
{
    VSRSettingsPage* page = com::autorelease(new VSRSettingsPage());
    page->setIdentity(identity);
    return page;
}

void VSRSettingsPage::dealloc() { EditPage::dealloc(); }

void VSRSettingsPage::afterLoad()
{
    // A new row is due on the 18th, as a row made with the database is.
    if (isAdding() && _settings.dayDue.isNull())
        _settings.dayDue.storage().set(18);
    // The row holds the sealed password, but the form needs the plain one, because check() passes
    // the text of the entry to the login.
    if (!_settings.pass.isNull())
        _settings.pass.set(VSRThread::openPassword(_settings.pass.displayText()));
}

void VSRSettingsPage::writeForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    // A form written anew may receive another user or password, so an earlier confirmation no
    // longer counts.
    _confirmed = false;
    form.writeEntry(_user);
    form.writeEntry(_pass);
    form.writeEntry(_dayDue);
}

// Returns false even when the entries are in order, because the confirmation runs in its own
// lightbox and its result comes later. confirmationDone() then sets _confirmed and saves again,
// and this second pass gets through.
bool VSRSettingsPage::check()
{
    if (!EditPage::check())
        return false;
    if (_confirmed)
        return true;
    // The register would be asked with another login than the one saved.
    if (_user.text().isEmpty()) {
        showAttention(framework::localize(com::String("{VSRSettings.user} is empty!")));
        _user.focus();
        return false;
    }
    com::Retained<var::Boolean> answer(var::Boolean::create(false));
    showLightboxForAnswer(VSRSettingsConfirm::create(_user.text(), _pass.text(), answer.get()),
                          qv::Lightbox::Completion(this, &VSRSettingsPage::confirmationDone), answer.get(), nullptr);
    return false;
}

// Replaces the plain password with its sealed form, leaving a null one null. set() returns true
// when the text did not fit the column, and the exception then fails the save.
void VSRSettingsPage::afterStore()
{
    // A sealed form cut to the column would never open again.
    if (!_settings.pass.isNull() && _settings.pass.set(VSRThread::sealPassword(_settings.pass.displayText())))
        throw e::Failure(framework::localize(com::String("{VSRSettings.pass} is too long")));
}

void VSRSettingsPage::confirmationDone(qv::Lightbox*, com::Object* answer, bool&)
{
    // An answer that is missing or of another type ends here without a message. A false one leaves
    // the form open with the focus on the password.
    auto* accepted = dynamic_cast<var::Boolean*>(answer);
    if (accepted == nullptr)
        return;
    if (accepted->value()) {
        _confirmed = true;
        saveAndFinish();
        return;
    }
    _pass.focus();
    showAttention(
        framework::localize(com::String("Could not login with your {VSRSettings.user} and {VSRSettings.pass}")));
}

// ---- VSRSettingsConfirm -------------------------------------------------------------------------

VSRSettingsConfirm::VSRSettingsConfirm(const com::String& user, const com::String& password, var::Boolean* answer)
    : _answer(answer), _pass(password), _user(user)
{}

VSRSettingsConfirm* VSRSettingsConfirm::create(const com::String& user, const com::String& password,
                                               var::Boolean* answer)
{
    if (answer == nullptr)
        throw e::Assertion("answer", __FILE__, __LINE__);
    return com::autorelease(new VSRSettingsConfirm(user, password, answer));
}

void VSRSettingsConfirm::dealloc()
{
    _answer.clear();
    _progress.clear();
    EntryLightbox::dealloc();
}

void VSRSettingsConfirm::writeBody(fabrication::SectWriter& writer)
{
    writer.heading(com::String("Confirming user and password"));
    // Kept for makeThread(), which hands it to the thread. The thread also accepts null and then
    // runs without showing steps.
    _progress = writer.writeProgress();
}

qv::Thread* VSRSettingsConfirm::makeThread()
{
    // Asked at every build: the confirmation runs once for the box.
    if (_started)
        return nullptr;
    _started = true;
    return com::autorelease(new VSRSettingsThread(this, _progress.get(), _user, _pass, _answer.get()));
}

void VSRSettingsConfirm::threadDidFinish(e::Trace* trace)
{
    if (trace == nullptr) {
        accept();
        return;
    }
    // cancel() takes the box down and may drop the last reference to it, so it is held until this
    // method returns. The controller is fetched beforehand because the error page is shown on it
    // after the box has gone.
    com::Retained<VSRSettingsConfirm> keep = this;
    qv::PageController* shownOn = controller();
    cancel();
    if (shownOn != nullptr)
        shownOn->pushPageOnFore(qv::Error::create(trace));
}

// ---- VSRSettingsThread --------------------------------------------------------------------------

VSRSettingsThread::VSRSettingsThread(qv::Lightbox* lightbox, com::Progress* progress, const com::String& user,
                                     const com::String& password, var::Boolean* answer)
    : VSRThread(lightbox, user, password), _answer(answer)
{
    if (progress != nullptr)
        setProgress(progress);
}

void VSRSettingsThread::dealloc()
{
    _answer.clear();
    VSRThread::dealloc();
}

int32_t VSRSettingsThread::run(com::Progress* progress)
{
    com::AutoreleaseScope scope;
    // Set to true only after both server calls have succeeded, so an exception from either leaves
    // the answer at false.
    _answer->setValue(false);
    try {
        if (progress != nullptr) {
            // The steps are announced in the order in which nextStep() hands them out below, so
            // each caption fits its call.
            progress->addStep(com::String("Connect to server"));
            progress->addStep(com::String("Upload contacts"));
        }
        connect(progress ? progress->nextStep() : nullptr);
        // Confirming does more than test the login: each run also updates the contact details held
        // by the server.
        updateProviderContactDetails(progress ? progress->nextStep() : nullptr);
        _answer->setValue(true);
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Cannot confirm settings");
        throw;
    }
    return 0;
}

// ---- Registration -------------------------------------------------------------------------------

void registerVSRPages()
{
    // The number in the arguments is the identity of the settings row to edit. The home page takes
    // no arguments.
    PageFactories::addPage("VSRSettingsPage", [](const PageArguments& given) {
        return VSRSettingsPage::create(var::Identity::create(given.number));
    });
    PageFactories::addPage("VSRPage", [](const PageArguments&) -> qv::Page* { return VSRPage::create(); });
}

// The same right that VSRPage asks for its link to this page.
fabrication::LinkRule VSRSettingsPage::saveRule() { return entryRight("vsrSettings", fabrication::Right::Edit); }
