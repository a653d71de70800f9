// The frame of every AVETMISS export thread: the order of a run and its four progress steps, the
// export's history row, its errors and warnings, the clearing of what earlier runs left, the
// period dates, the collection the derived thread fills, the register cursors, the event look-ups,
// and the field checks and register comparisons the collectors share.
//
// Nothing of a run reaches the database or the export folder before its save: errors and warnings
// are held by the run, each with the record at fault and where its value would have gone (the NAT
// file and the field's title), and at the save they are stored with the history row in one
// transaction. A run without errors writes its files and zip whole into a staging folder beside
// the export folder, syncs each, and renames them into the export folder under a lock on the
// folder, inside that transaction: a failure or a stop at any step leaves no file of the run, no
// finished row and no error row; what the clear step removed stays removed.
//
// Ownership. The thread retains its detail, collection and change command and lets them go in
// dealloc. The register cursors exist only while the detail's register check is on.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Application/Policy.h"
#include "Avetmiss/AvetmissCollection.h"
#include "AvetmissExport/AvetmissExport.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "toolkit/qvLightbox.h"
#include "values/comClock.h"

class AvetmissAlter;

namespace avetmissfiles {
class Staging;
}

namespace com {
class MemoryStream;
}

namespace e {
class CommitOutcomeUnknown;
}

namespace odbc {
class UnsettledCommit;
}

namespace fabrication {
class AddressValue;
class ClassificationValue;
class ReferValue;
class Value;
class Where;
class TgaAccreditedCourse;
class TgaAccreditedModule;
class TgaQualification;
class TgaSkillSet;
class TgaTrainingOrganisation;
class TgaUnit;
}  // namespace fabrication

namespace framework {
class ModelOfChoiceItem;
}

namespace odbc {
class Command;
}

class CourseAlter;
class ModuleAlter;

// Where the value at fault would have gone: a file of the collection's title table (-1: none)
// and a field of it (-1: the record as a whole).
struct AvetmissTarget {
    int file = -1;
    int field = -1;
};

// One error or warning of a run, as it is stored.
struct AvetmissHeldError {
    const framework::ModelOfChoiceItem* type = nullptr;
    int32_t identity = 0;
    com::String message;
    com::String natFile;
    com::String natField;
    bool isWarning = false;
    // The file of the collection the row names; its name is settled when the run is saved, after
    // the collection has chosen between the national and the state forms of its files.
    int file = -1;
};

class AvetmissExportBaseThread : public qv::Thread {
public:
    // The register's name as users know it; it ends the register messages.
    static const char* const RegisterName;
    // The message column's width: longer messages are stored cut, their last three "...".
    static constexpr int MessageWidth = 200;

    // The module enrolments a collector steps through, and the fee checks of the states
    // (AvetmissExportInvoice.h).
    class Dates;
    class ModuleEnrolmentQuery;
    class Invoice;
    class InvoiceQld;
    class InvoiceVic;
    class InvoiceWA;

    explicit AvetmissExportBaseThread(qv::Page* page);
    ~AvetmissExportBaseThread() override;
    void dealloc() override;

    void setDetail(AvetmissExportDetail* detail);
    AvetmissExportDetail* detail() const { return _detail; }
    AvetmissCollection* collection() const { return _collection; }
    uint32_t errorCount() const { return _errorCount; }
    // The run's command on the application database, from its begin.
    odbc::Command* command() const { return _command.get(); }
    const std::vector<AvetmissHeldError>& held() const { return _held; }
    // The policy as the run began: a save on the policy page meanwhile installs another and
    // leaves this one whole.
    const Policy& policy() const { return *_policy; }

    // The frame of a run, in this order: the clear steps announced, the derived thread's own,
    // the save steps; then begin, the collection, save.
    void announceClearSteps(com::Progress* progress);
    void announceSaveSteps(com::Progress* progress);
    void begin(com::Progress* progress);
    void save(com::Progress* progress);
    // What the rows of a commit of the run whose answer was lost tell: whether the server stored it
    // (odbc::UnsettledCommit::settle on a query command of the application's database, made again
    // when its connection is lost); a failure while they cannot be read.
    virtual bool settleCommit(odbc::UnsettledCommit& commit);

    // One error (counted; two equal errors of one enrolment are one) or warning (never counted;
    // an equal warning of one record is held once) of the record of `identity` (0 for the
    // training organisation), its message passed through `localize`.
    void addError(const framework::ModelOfChoiceItem* type, int32_t identity, AvetmissTarget target, const char* format,
                  ...) __attribute__((format(printf, 5, 6)));
    void addWarning(const framework::ModelOfChoiceItem* type, int32_t identity, AvetmissTarget target,
                    const char* format, ...) __attribute__((format(printf, 5, 6)));

    // A record of the kind added to the collection, noted as coming from the row, so that the
    // pass before the save names that row.
    template <class Kind>
    Kind* addRecord(const framework::ModelOfChoiceItem* type, int32_t identity)
    {
        Kind* record = _collection->add<Kind>();
        _origins[record] = Origin{type, identity};
        return record;
    }

    // The dates of a module enrolment, with the unmarked-module errors at `end` (the activity's end
    // date unless the file is another).
    void moduleStartDate(const com::Clock& first, const com::Clock& second);
    void moduleEndDate(const com::Clock& actualEnd, const com::Clock& proposedEnd, int32_t moduleEnrolment,
                       AvetmissTarget end = AvetmissTarget{8, 6});
    // Event look-ups of an enrolment.
    void setHasEvent(int32_t enrolment, AvetmissRAPTEnrolment* raptEnrolment,
                     const framework::ModelOfChoiceItem* eventType);
    // An enrolment's newest certificate or statement event, read ahead: its date and number.
    struct IssuedEvent {
        com::Clock date;
        com::String number;
    };
    // The newest event of the type (certificate or statement of attainment) of every enrolment of
    // the report-to bodies that completed successfully, by enrolment: two statements in all.
    std::map<int32_t, IssuedEvent> readIssuedEvents(const framework::ModelOfChoiceItem* eventType,
                                                    const std::vector<int32_t>& reportTos);
    // The issued flag, parchment number and issue date from the enrolment's newest event of the
    // kind, null when it has none.
    void setQualificationIssued(const IssuedEvent* newest, AvetmissQualification* qualification);
    // Text cleaners.
    static void digitsOnly(com::String& text, const com::String& value);
    static void phoneDigits(com::String& text, const com::String& value);

    // Field checks: each stores at most one error, named by the value's field.
    void requireValue(const framework::ModelOfChoiceItem* type, int32_t identity, AvetmissTarget target,
                      const fabrication::Value& value);
    bool requireText(const framework::ModelOfChoiceItem* type, int32_t identity, AvetmissTarget target,
                     const fabrication::Value& value);
    void requireAddress(const framework::ModelOfChoiceItem* type, int32_t identity, AvetmissTarget line,
                        AvetmissTarget suburb, const fabrication::AddressValue& address);
    void requireOneOf(const framework::ModelOfChoiceItem* type, int32_t identity, AvetmissTarget target,
                      const fabrication::Value& first, const fabrication::Value& second,
                      const fabrication::Value& third);
    void requireTextOf(const framework::ModelOfChoiceItem* type, int32_t identity, AvetmissTarget target,
                       const com::String& owner, const fabrication::Value& value);
    void requireValidCode(const framework::ModelOfChoiceItem* type, int32_t identity, AvetmissTarget target,
                          const fabrication::Value& code);
    void requireValidCode(const framework::ModelOfChoiceItem* type, int32_t identity, AvetmissTarget target,
                          const com::String& owner, const fabrication::Value& code);
    void requireValidEmail(const framework::ModelOfChoiceItem* type, int32_t identity, AvetmissTarget target,
                           const fabrication::Value& value);
    void requireValidPhone(const framework::ModelOfChoiceItem* type, int32_t identity, AvetmissTarget target,
                           const fabrication::Value& value);
    void requireRange(const framework::ModelOfChoiceItem* type, int32_t identity, AvetmissTarget target,
                      const fabrication::Value& number, int32_t low, int32_t high);
    void requireMaxLength(const framework::ModelOfChoiceItem* type, int32_t identity, AvetmissTarget target,
                          const fabrication::Value& text, int32_t length);
    void requireMoneyRange(const framework::ModelOfChoiceItem* type, int32_t identity, AvetmissTarget target,
                           const fabrication::Value& money, int32_t low, int32_t high);

    // Register comparisons; nothing when the detail's register check is off.
    void checkCourseWithRegister(const CourseAlter& course);
    void checkModuleWithRegister(const ModuleAlter& module);
    void checkOrganisationWithRegister(const fabrication::Value& identifier, const fabrication::Value& stateIdentifier,
                                       const fabrication::Value& name, const fabrication::Value& type);

    // The pass over the finished collection before anything is written: what the writers would
    // refuse or cut, each at its record and field, and each text given its ASCII form (a warning).
    void checkValues(com::Progress* step);
    // A warning at each record written whose field still writes a value an import put in place of
    // one its source did not give (Import/ImportStandIns.h), naming what the source held.
    void warnOfStandIns();
    // A run that collected no training activity says so (a warning: its files are valid).
    void warnOfNoActivity();

    // The dates of the run.
    com::Clock _moduleEnd;
    com::Clock _asOfDate;
    com::Clock _extendLimit;
    com::Clock _dayAfterAsOf;
    com::Clock _nextYearStart;
    com::Clock _moduleStart;
    com::Clock _yearStart;
    com::Clock _today;
    com::Clock _january2018;

protected:
    // A code of a list that holds no codes is a warning that says so and how the codes are added;
    // answers whether the list was empty.
    bool reportEmptyList(const framework::ModelOfChoiceItem* type, int32_t identity, AvetmissTarget target,
                         const char* name, const fabrication::ClassificationValue& code);

    struct Origin {
        const framework::ModelOfChoiceItem* type = nullptr;
        int32_t identity = 0;
    };
    // The row a record was noted as coming from; the training organisation for any other.
    Origin originOf(AvetmissRecord* record) const;
    // The row a record came from in words, for a message that must tell records apart: its kind and
    // number, and for a coded row its code as stored, the key an upgrade gave it as the later of two
    // rows of one code, and its name ("Module #17 \"bsbops401\", keyed \"#17\" by the upgrade,
    // COORDINATE BUSINESS OPERATIONS"); a student with its identifier.
    com::String holderOf(const Origin& origin);
    // The enrolment dates of the rows the records came from, in their order, for a message that
    // tells a client's enrolments in one program apart: "01/02/2019 and 15/04/2019"; a record of no
    // enrolment row that holds a date by the number of its row.
    com::String enrolmentDatesOf(const std::vector<AvetmissRecord*>& records);

    com::Retained<fabrication::TgaAccreditedCourse> _tgaAccreditedCourse;
    com::Retained<fabrication::TgaAccreditedModule> _tgaAccreditedModule;
    com::Retained<odbc::Command> _command;
    std::shared_ptr<const Policy> _policy = Policy::snapshot();
    std::unique_ptr<AvetmissAlter> _history;
    com::Retained<AvetmissCollection> _collection;
    com::Retained<AvetmissExportDetail> _detail;
    uint32_t _errorCount = 0;
    com::Retained<fabrication::TgaQualification> _tgaQualification;
    com::Retained<fabrication::TgaSkillSet> _tgaSkillSet;
    com::Retained<fabrication::TgaTrainingOrganisation> _tgaTrainingOrganisation;
    com::Retained<fabrication::TgaUnit> _tgaUnit;

private:
    void openTrainingRegister();
    void clearHistory();
    void clearFiles();
    // Each held row's file named as the collection now writes it.
    void settleFileNames();
    void hold(bool isWarning, const framework::ModelOfChoiceItem* type, int32_t identity, AvetmissTarget target,
              const char* format, va_list arguments);
    // The history row set for the save: finished with the zip, or failed.
    void setHistory(com::MemoryStream* zip);
    // Stores the row and the held rows, and moves the staged files in, in one transaction.
    void commitRun(avetmissfiles::Staging* staging, com::MemoryStream* zip);
    // A commit of the run whose answer was lost, settled by what its rows read: stored, the files
    // stay; not stored, they go and the run fails saying so; not yet readable, they stay with the
    // note that they may not be a finished export's, and the run fails saying it may be stored.
    void settleLostCommit(e::CommitOutcomeUnknown& unknown, avetmissfiles::Staging* staging);

    std::vector<AvetmissHeldError> _held;
    // The held rows already met, for the rules of equal errors and warnings.
    std::map<std::string, size_t> _heldKeys;
    std::map<AvetmissRecord*, Origin> _origins;
};
