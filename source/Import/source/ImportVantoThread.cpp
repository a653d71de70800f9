#include "Import/ImportVantoThread.h"

#include "Application/Application.h"
#include "Import/ImportEnrolment.h"
#include "Import/ImportOptions.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcCommandResetting.h"
#include "system/comProgress.h"

ImportVantoThread* ImportVantoThread::create(qv::Page* page, com::Progress* progress, ImportOptions* options,
                                             adt::List<e::Trace>* errors, const file::Path& folder)
{
    if (errors == nullptr)
        throw e::Assertion("errors", __FILE__, __LINE__);
    ImportVantoThread* made = com::autorelease(new ImportVantoThread(page));
    made->setProgress(progress);
    made->_options.assign(options);
    made->_folder = folder;
    made->setErrors(errors);
    return made;
}

ImportVantoThread::ImportVantoThread(qv::Page* page) : ImportVantoZorva(page) {}

void ImportVantoThread::dealloc()
{
    _options.clear();
    ImportVantoZorva::dealloc();
}

int32_t ImportVantoThread::run(com::Progress* given)
{
    const Finishing finishing{*this};
    com::Progress* progress = progressOrNowhere(given);
    prepare();
    setSourceFolder(_folder);
    _zorvaMode = Application::singleton()->olderEditionLayout();
    if (!_zorvaMode)
        return 0;
    progress->addStep(com::String("Import Schools"));
    progress->addStep(com::String("Import Tasks"));
    // The file stays open for the enrolments' monitoring records; closing the thread closes it.
    const bool opened = carryOn(
        [&] {
            objectDatabase().copyTables("Zorva", {"t3", "t8", "t9", "t15", "t16"});
            objectDatabase().openFile(com::String("data\\object.zud"));
        },
        [](com::Exception&) {});
    com::Progress* schools = progressOrNowhere(progress->nextStep());
    if (opened)
        importZorvaSchools(schools);
    importZorvaTasks(progressOrNowhere(progress->nextStep()));
    return 0;
}

void ImportVantoThread::loadConfiguration(odbc::Command* source)
{
    const SiteCodeKey key = siteCodeKeyOfInstallation();
    odbc::Char<32> code;
    {
        odbc::CommandResetting resetting(*source);
        source->reset();
        source->execute(com::String("select [SiteCode] from [Config]"));
        if (!source->fetch())
            throw e::Failure("Vanto's configuration is empty!");
        source->getChar(1, code);
    }
    _siteCode = descrambleSiteCode(code, key);
}

bool ImportVantoThread::importEnrolment(ImportEnrolment& enrolment)
{
    return carryOn(
        [&] {
            if (_zorvaMode)
                importZorvaMonitoring(enrolment);
            enrolment.save(command());
            if (_zorvaMode) {
                importZorvaTaskEvents(enrolment);
                checkEmployeeNumber(enrolment);
            }
        },
        [&](com::Exception& failure) {
            failure.add("Unable to import enrolment");
            printEnrolmentContext(failure, enrolment, nullptr);
        });
}
