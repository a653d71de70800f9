/*
 * Sends identifier requests to the register as steps of a page process: a log-in step, then a page
 * that runs a thread. writeBody makes the progress, makeThread then starts the thread, and the
 * thread calls the service, which puts its answer into the request object that page and thread
 * share. threadDidFinish moves the process on or shows the error. A verify request that is null
 * means the bulk run, which reads the unverified students first, then asks for them one at a time
 * and stores the valid ones.
 */
#include <atomic>
#include <vector>

#include "Application/Application.h"
#include "Application/PageFactories.h"
#include "USI/USIPages.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/StudentAlter.h"
#include "records/NamesValue.h"
#include "records/Query.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "system/comProgress.h"
#include "system/comThread.h"

namespace {

// Milliseconds between two requests of the bulk run. Atomic, because it is set from outside while
// the request thread may be reading it; setting a negative value brings 2000 back.
std::atomic<int> bulkPause{2000};

// The person of a student with the names and date of birth a verification sends.
class PersonOf : public fabrication::ReferValue {
public:
    PersonOf(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
        : ReferValue(container, column), name(this, schema::column::Person_name), dob(*this, schema::column::Person_dob)
    {}

    fabrication::NamesValue name;
    fabrication::DateValue dob;
};

class StudentOf : public fabrication::ReferValue {
public:
    StudentOf(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
        : ReferValue(container, column), person(this, schema::column::Student_person)
    {}

    PersonOf person;
};

// The identifiers still to verify: set, not verified, of a person with a date of birth, in order
// of surname, given name and date of birth.
class Unverified : public fabrication::Query {
public:
    // Members are built in the order they are declared, so student and byName must stay above the
    // three sort parts, which take references to them.
    Unverified()
        : Query(schema::table::UniqueStudentIdentifier), usi(*this, schema::column::UniqueStudentIdentifier_usi),
          verified(*this, schema::column::UniqueStudentIdentifier_verified),
          student(*this, schema::column::UniqueStudentIdentifier_student), byName(*this),
          byFamily(byName, student.person.name.family), byGiven(byName, student.person.name.given),
          byDob(byName, student.person.dob)
    {
        usi.whereNotNull();
        verified.whereNull();
        // verifyAll copies the date without a null test and relies on this condition.
        student.person.dob.whereNotNull();
    }

    fabrication::StringValue usi;
    fabrication::TimeValue verified;
    StudentOf student;
    fabrication::Sort byName;
    fabrication::SortBy byFamily;
    fabrication::SortBy byGiven;
    fabrication::SortBy byDob;
};

// Turns null into an empty string, so that a person with a single name can still be sent and
// shown.
com::String textOf(const fabrication::StringValue& value)
{
    return value.isNull() ? com::String("") : value.storage().toString();
}

// A copy of one row, so that the query can end before the slow requests begin.
struct Candidate {
    std::int32_t student = 0;
    com::String usi;
    com::String surname;
    com::String givenName;
    com::Clock dob;
};

// The cast gives null for no object as well as for one of another type. With required set that
// throws; otherwise the null is passed on, and for a verify page it selects the bulk run.
template <class Request>
Request* requestOf(const PageArguments& arguments, bool required)
{
    auto* request = dynamic_cast<Request*>(arguments.object);
    if (request == nullptr && required)
        throw e::Assertion("request", __FILE__, __LINE__);
    return request;
}

qv::Process* twoSteps(qv::Page* request)
{
    qv::Process* process = qv::Process::create(nullptr);
    process->appendStep(USILoginPage::createStep());
    process->appendStep(request);
    return process;
}

}  // namespace

// Writes the names and date held by the answer object, not those of the person's record, so the
// row keeps what was checked even if the person is changed later.
void storeVerification(std::int32_t student, const USIVerify& answer, std::int32_t user)
{
    odbc::Transaction transaction(Application::singleton()->alterCommand());
    StudentAlter row;
    row.loadUsing(transaction.command(), student);
    StudentAlter::UniqueStudentIdentifier& usi = row.uniqueStudentIdentifier;
    usi.verified.stampNow();
    // Identity 0 stands for no user and is stored as null instead of as a reference.
    if (user == 0)
        usi.verifiedBy.setNull();
    else
        usi.verifiedBy.loadReferred(user);
    usi.verifiedDob.storage().setClock(answer.dateOfBirth);
    usi.verifiedGivenName.set(answer.givenName);
    usi.verifiedSurname.set(answer.surname);
    usi.verifiedManually.storage().setBoolean(false);
    row.save(transaction);
    transaction.commit();
}

void registerUSIPages()
{
    PageFactories::addPage("USISettingsPage", [](const PageArguments&) { return USISettingsPage::create(); });
    PageFactories::addPage("USICreatePage", [](const PageArguments& given) {
        return USICreatePage::create(requestOf<USICreate>(given, true));
    });
    PageFactories::addPage("USILocatePage", [](const PageArguments& given) {
        return USILocatePage::create(requestOf<USILocate>(given, true));
    });
    // Registered as steps, because the log-in has to come first in the caller's own process. The
    // request may be absent here, unlike for the two forms above.
    PageFactories::addSteps("USIVerifingPage", [](qv::Process& process, const PageArguments& given) {
        process.appendStep(USILoginPage::createStep());
        process.appendStep(USIVerifingPage::create(requestOf<USIVerify>(given, false)));
    });
}

// ---- The request steps -------------------------------------------------------------------------

USIRequestPage::USIRequestPage(const com::String& title, com::Object* request) : EntryPage(title), _request(request) {}

void USIRequestPage::dealloc()
{
    _request.clear();
    _progress.clear();
    EntryPage::dealloc();
}

// Needs writeBody to have run, since the progress is made there; before that it returns null and
// no thread starts.
qv::Thread* USIRequestPage::makeThread()
{
    // A build of the step sends the request: coming back after an error page sends it again. Once
    // answered, a build while the process completes (a completion that refreshes its page) sends
    // nothing more.
    if (_running || _answered || !_progress)
        return nullptr;
    _running = true;
    return newThread(_progress);
}

// A null trace means success. After a failure _answered stays false, so a later build of the page
// sends the request again.
void USIRequestPage::threadDidFinish(e::Trace* trace)
{
    // Cleared on both outcomes, or makeThread would refuse the repeat after an error.
    _running = false;
    if (trace == nullptr) {
        // Must be set before nextStep, which can complete the process and build this page again.
        _answered = true;
        nextStep();
        return;
    }
    // A thread that was stopped is not a failure and gets no error page.
    if (!trace->isTerminated())
        pushPageOnFore(qv::Error::create(trace));
}

void USIRequestPage::writeBody(fabrication::SectWriter& writer) { _progress = writer.writeProgress(); }

void USIRequestPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(fabrication::noRight(), com::String("Cancel"));
    writer.linkAction().bind(this, &USIRequestPage::cancelClicked);
}

void USIRequestPage::cancelClicked(qv::Link*) { previousStep(); }

qv::Process* USICreatingPage::createProcess(USICreate* request) { return twoSteps(create(request)); }

USICreatingPage* USICreatingPage::create(USICreate* request) { return com::autorelease(new USICreatingPage(request)); }

USICreatingPage::USICreatingPage(USICreate* request)
    : USIRequestPage(com::String("Creating {UniqueStudentIdentifier}"), request)
{}

// The operation must fit the type of the request, because run picks its cast by the operation.
qv::Thread* USICreatingPage::newThread(com::Progress* progress)
{
    return USIRequestThread::create(this, progress, USIRequestThread::Create, request());
}

qv::Process* USILocatingPage::createProcess(USILocate* request) { return twoSteps(create(request)); }

USILocatingPage* USILocatingPage::create(USILocate* request) { return com::autorelease(new USILocatingPage(request)); }

USILocatingPage::USILocatingPage(USILocate* request)
    : USIRequestPage(com::String("Locating {UniqueStudentIdentifier}"), request)
{}

qv::Thread* USILocatingPage::newThread(com::Progress* progress)
{
    return USIRequestThread::create(this, progress, USIRequestThread::Locate, request());
}

// A null request is allowed and verifies all students the query finds.
qv::Process* USIVerifingPage::createProcess(USIVerify* request) { return twoSteps(create(request)); }

USIVerifingPage* USIVerifingPage::create(USIVerify* request) { return com::autorelease(new USIVerifingPage(request)); }

USIVerifingPage::USIVerifingPage(USIVerify* request)
    : USIRequestPage(com::String("{UniqueStudentIdentifier} Verifying"), request)
{}

qv::Thread* USIVerifingPage::newThread(com::Progress* progress)
{
    return USIRequestThread::create(this, progress, USIRequestThread::Verify, request());
}

// ---- The request thread ------------------------------------------------------------------------

void USIRequestThread::setBulkPauseForTesting(int milliseconds) { bulkPause = milliseconds < 0 ? 2000 : milliseconds; }

USIRequestThread* USIRequestThread::create(qv::Page* page, com::Progress* progress, Operation operation,
                                           com::Object* request)
{
    USIRequestThread* thread = com::autorelease(new USIRequestThread(page));
    thread->_operation = operation;
    thread->_request = request;
    // Read while the thread is being created and kept, so the whole bulk run stores one and the
    // same user.
    thread->_user = Application::singleton()->loginIdentity();
    thread->setProgress(progress);
    return thread;
}

int32_t USIRequestThread::run(com::Progress* progress)
{
    com::AutoreleaseScope scope;
    USIService* service = Application::singleton()->usiService();
    if (_operation == Verify && !_request) {
        verifyAll(progress);
        return 0;
    }
    // Indexed by the operation, so the order must follow the values of Create, Locate and Verify.
    static const char* const captions[] = {"Creating USI", "Locating USI", "Verifying USI"};
    if (progress != nullptr)
        progress->beginStep(com::String(captions[_operation]))->clearPercent();
    switch (_operation) {
    case Create: service->create(dynamic_cast<USICreate*>(_request.get())); break;
    case Locate: service->locate(dynamic_cast<USILocate*>(_request.get())); break;
    case Verify: service->verify(dynamic_cast<USIVerify*>(_request.get())); break;
    }
    return 0;
}

// Works in two passes, first collecting, then asking. Each valid answer is committed by itself, so
// stopping halfway keeps what was stored, and the next run goes on with the rest.
void USIRequestThread::verifyAll(com::Progress* progress)
{
    std::vector<Candidate> candidates;
    {
        Unverified query;
        query.selectSorted(&query.byName);
        while (query.fetch()) {
            checkTerminated();
            Candidate each;
            each.student = query.student.identity();
            each.usi = textOf(query.usi);
            each.surname = textOf(query.student.person.name.family);
            each.givenName = textOf(query.student.person.name.given);
            each.dob = query.student.person.dob.storage().clock();
            candidates.push_back(each);
        }
    }
    // The total includes identifiers of the wrong form: they are counted as items before
    // validation skips them.
    com::Progress* step = progress != nullptr
        ? progress->stepOfItems(com::String("Verifying USI"), com::String("USI"), int32_t(candidates.size()))
        : nullptr;
    USIService* service = Application::singleton()->usiService();
    for (const Candidate& each : candidates) {
        if (step != nullptr)
            step->nextItemNamedFormat("%s, %s", each.surname.cString(), each.givenName.cString());
        else
            checkTerminated();
        try {
            each.usi.validateUSI();
        } catch (const com::Exception&) {
            // An identifier of the wrong form would only be refused by the register.
            continue;
        }
        // One scope for each round frees that round's request, instead of keeping them all until
        // the run ends.
        com::AutoreleaseScope scope;
        USIVerify* request = USIVerify::create();
        request->usi = each.usi;
        request->surname = each.surname;
        request->givenName = each.givenName;
        request->dateOfBirth = each.dob;
        service->verify(request);
        // With any other status the row stays unverified and is asked again by the next run.
        if (request->status == USIVerify::Valid)
            storeVerification(each.student, *request, _user);
        // The wait ends early when the thread is stopped. With 2000, 90 requests spend 180 seconds
        // waiting; skipped identifiers do not wait.
        if (waitTerminated(bulkPause))
            checkTerminated();
    }
}

void USIRequestThread::dealloc()
{
    _request.clear();
    qv::Thread::dealloc();
}
