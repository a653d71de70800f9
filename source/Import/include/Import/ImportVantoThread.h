// The import of the older product's own database, in the least form its Zorva part needs: the
// configuration loader, which descrambles the installation's site code for the student query; the
// Zorva mode, which is the program's older-edition layout switch ("--zorva-sa") and under which
// the run takes the schools and tasks of "data\object.zud" over; and the enrolment loop's handling
// of one row: the Zorva monitoring before the save, its task events and the employee number after
// it, a failure listed with "Unable to import enrolment" and the enrolment's lines and the next
// row following. The older product's own steps are not built yet.
#pragma once

#include <cstdint>

#include "Import/ImportVantoZorva.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "io/filePath.h"

namespace com {
class Progress;
}
namespace odbc {
class Command;
}

class ImportEnrolment;
class ImportOptions;

class ImportVantoThread : public ImportVantoZorva {
public:
    // The thread of the page over the older product's folder: takes the progress node, keeps the
    // options and the folder and hands the error list over (asserted); autoreleased.
    static ImportVantoThread* create(qv::Page* page, com::Progress* progress, ImportOptions* options,
                                     adt::List<e::Trace>* errors, const file::Path& folder);

    explicit ImportVantoThread(qv::Page* page);
    void dealloc() override;
    // Always 0.
    int32_t run(com::Progress* progress) override;

    // The run's mode, from the application's older-edition layout switch; the run sets it.
    bool zorvaMode() const { return _zorvaMode; }
    void setZorvaMode(bool on) { _zorvaMode = on; }

    // "select [SiteCode] from [Config]" on the older database's command, descrambled with the
    // installation's key: the student query's parameter. No row fails "Vanto's configuration is
    // empty!"; the key's own failures come first (SiteCodeKey::parse).
    void loadConfiguration(odbc::Command* source);
    const com::String& siteCode() const { return _siteCode; }

    // One row of the enrolment loop, its module enrolments loaded: monitoring, the save, task
    // events and the employee number (the Zorva operations in Zorva mode only). A failure is
    // listed with "Unable to import enrolment" and the enrolment's lines; a stop passes. Answers
    // whether the row went through.
    bool importEnrolment(ImportEnrolment& enrolment);

private:
    com::Retained<ImportOptions> _options;
    file::Path _folder;
    bool _zorvaMode = false;
    com::String _siteCode;
};
