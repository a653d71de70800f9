// An enrolment being imported, staged one at a time: the importer fills the source values (column
// buffers, so that an importer of a database binds them straight to its query) and the identities
// it looked up; the rest is worked out here from its module enrolments: the date range and the
// most used delivery location, delivery method, concession type and funding.
//
// Life: constructed once per import step, then for every source enrolment prepareUsage, fill,
// save; destroyed when the step ends. prepareUsage keeps what an importer sets once per step
// (report-to, the recognition mark, the state and the two defaults).
//
// A gap of the source (no module enrolment naming a delivery location) is an e::Failure: the
// enrolment is not saved and the import goes on.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Import/ImportMaps.h"
#include "Import/ImportStandIns.h"
#include "containers/adtMap.h"
#include "containers/adtSortedMap.h"
#include "containers/comContains.h"
#include "core/comException.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "odbc/odbcBuffer.h"
#include "recordclasses/raw/RawEnrolment.h"
#include "recordclasses/raw/RawEvent.h"
#include "recordclasses/raw/RawModuleEnrolment.h"
#include "system/comClosure.h"
#include "values/comClock.h"
#include "values/comState.h"

namespace framework {
class ModelOfChoiceItem;
}

namespace odbc {
class Command;
class Transaction;
}  // namespace odbc

class ImportCourse;
class ImportModule;
class ImportOptions;
class ImportReportTo;
class ImportStudent;
class ImportEnrolment;
class ImportModuleEnrolment;

class ImportEnrolment : public com::DisableCopying, public com::Contains<ImportEnrolment, ImportModuleEnrolment> {
public:
    using ModuleEnrolments = com::Contains<ImportEnrolment, ImportModuleEnrolment>;

    // Row identities counted by the module enrolments that use them, in ascending order.
    class UsageMap : public adt::Map<unsigned int, int> {
    public:
        static UsageMap* create();
        void add(unsigned int key);
        // The most used key (of equals the smallest); out is 0 when the map is empty.
        bool common(unsigned int& out) const;
    };
    // Code texts, equal texts (exact bytes) counted as one.
    class StringUsageMap : public adt::SortedMap<com::String, int> {
    public:
        static StringUsageMap* create();
        void add(const com::String& key);
        // The most used text (of equals the first in text order); out untouched when empty.
        bool common(com::String& out) const;
    };
    // Funding rows, each row object its own key.
    class FundingUsageMap : public adt::Map<RawEnrolment::Funding, int> {
    public:
        static FundingUsageMap* create();
        void add(RawEnrolment::Funding* key);
        bool common(RawEnrolment::Funding*& out) const;
    };

    // Fails "dataSource" without the running application's data source.
    explicit ImportEnrolment(ImportOptions* options);
    ~ImportEnrolment() override;

    // Whether a data source of that name takes the completion from the module results: its name
    // equals the installation's setting ignoring case; an empty setting names none.
    static bool derivesCompletionFromModules(const com::String& dataSourceName, const com::String& setting);

    void prepareUsage();
    void setCourse(ImportCourse* course);
    void setStudent(ImportStudent* student);
    ImportCourse* course() const { return _course; }
    // The module enrolment staged before `module` (any staged, when it is none of them) of the
    // same module on the same day: its actual start, else its proposed start, two that give
    // neither counting as one day. An enrolment holds a module once a day (a source's twin codes
    // are one module), so the later of two is not imported; null when there is none.
    const ImportModuleEnrolment* earlierOnTheDayOf(const ImportModuleEnrolment& module) const;
    // The failure that refuses the later of the two, naming the module as each gives it and the
    // day; the import adds where each stands in its source.
    static e::Failure twiceOnTheDay(const ImportModuleEnrolment& earlier, const ImportModuleEnrolment& later);

    // Includes a non-null date in the enrolment's range.
    void widenDates(const com::Clock& date);
    // Works out the date range and the most used location, method and concession type; any
    // failure gets "Unable to aggregate enrolment details".
    void aggregate();
    // The enrolment date the save gives the enrolment, once aggregated.
    const com::Clock& enrolmentDay() const { return _startDate; }
    // Finds or adds the funding row of one module enrolment and counts it.
    void findOrAddFunding(ImportModuleEnrolment& module);

    // The statuses, dates, marks and hours of the module enrolments and the outcome of the
    // enrolment, from the staged results and the options; before any record is written. A
    // completion year that is no number fails e::InvalidFormat.
    void decideOutcome();
    void prepareModule(ImportModuleEnrolment& module);
    // The completion kind from the module results in order: the first that is in progress leaves
    // it open, the first that is neither in progress nor passed ends the enrolment, all passed
    // completes it in the year of the last activity.
    void deriveCompletionFromModules();

    // The events of the enrolment just written, saved in the save's transaction. A module
    // enrolment that an event with a date condition lists has that working date cleared, so it is
    // listed once and those that share a date (and trainer, where one is given) share an event.
    // The operations below make each event, which addEvents then saves with the others.
    void addEvents(odbc::Transaction& transaction);
    void addTrainingPlanEvent();
    // The enrolment's fee spread over the module enrolments that carry it, as the fee's "per
    // module" method spreads a total, so that the items add up to the fee.
    void addStudentContributionFeeEvent();
    // One invoice for each hourly rate, in the order the rates first appear.
    void addHourlyTuitionInvoices();
    void addModuleFeesInvoice();
    void addRplEvent(const com::Clock& date);
    void addTrainingEvent(const com::Clock& date);
    void addAssessmentEvent(const com::Clock& date, uint32_t trainer);
    void addWithdrawalEvent(const com::Clock& date, uint32_t trainer);
    void addCompletedSuccessfullyEvent();
    void addCompleteUnsuccessfullyEvent();
    void addCancelledEvent();
    void addParchmentEvent(framework::ModelOfChoiceItem* type, const com::Clock& date);
    // A comment event of the saved enrolment in a transaction of its own.
    void addComment(odbc::Command* command, const com::Clock& date, const com::String& subject);

    // Writes the staged enrolment in one transaction on the command: nothing of it stays when any
    // part fails, and the staging is kept for the importer's context lines. Fails "_course"
    // without a course, "Enrolment reporting to multiple states!" for module enrolments that name
    // two report-tos, and e::Duplicate with the enrolment date for a second enrolment of the
    // student in the course on that date.
    void save(odbc::Command* command);
    void saveRecords(odbc::Command* command, ImportReportTo* reportTo);
    // Whether the last save went into an enrolment that existed (merged, or joined on its day), and
    // how many of its module enrolments were rows of it already: the tally's records found again.
    bool foundAgain() const { return _foundAgain; }
    int modulesFoundAgain() const { return _modulesFoundAgain; }
    // The module enrolment's row as the saved enrolment gives it, for saveRecords to write.
    void fillModule(ImportModuleEnrolment& module);

    com::Closure<ImportEnrolment&, long long> findIntake;
    odbc::Integer enrolmentNumber;
    odbc::Integer studentNumber;
    odbc::Integer attemptNumber;
    odbc::Integer instituteNumber;
    odbc::Integer courseNumber;
    odbc::Integer isComplete;
    odbc::Integer completionKind;
    odbc::Char<4> yearCompleted;
    odbc::Integer isParchmentIssued;
    odbc::Integer yearReported;
    odbc::Integer clientNumber;
    odbc::Integer contactNumber;
    odbc::Date startDate;
    odbc::Date endDate;
    odbc::Char<255> stateSpecific;
    odbc::Date parchmentIssuedDate;
    // As wide as the widest source gives it (the AVETMISS files' 25), so that a number longer
    // than the award's own reaches the award whole and is refused there.
    odbc::Char<25> parchmentNumber;
    odbc::Integer contractNumber;
    odbc::Char<10> bookingIdentifier;
    odbc::Char<10> apprenticeshipContract;
    odbc::Char<10> apprenticeshipStudent;
    odbc::Date apprenticeshipCommencementDate;
    odbc::Date apprenticeshipCompletionDate;
    odbc::Char<2> studyReason;
    odbc::Integer tuitionFee;
    odbc::Integer vetInSchools;
    odbc::Integer allOfQualification;
    odbc::Char<12> purchasingContract;
    odbc::Char<3> purchasingSchedule;
    odbc::Char<1> trainingPlan;
    odbc::Char<1> trainingType;
    odbc::Char<1> isFullTimeAttendance;
    odbc::Date commencementDate;
    odbc::Char<1> eligibilityExemption;
    odbc::Char<1> vetFeeHelp;
    odbc::Char<2> anzsic;
    odbc::Date enrolmentDate;
    bool isEnrolmentDateFixed = false;
    odbc::Date proposedCommencementDate;
    odbc::Date proposedCompletionDate;
    odbc::Date completionDate;
    odbc::Date cancellationDate;
    odbc::Char<100> outcomeComment;
    // The note of the older product's Zorva monitoring record: kept with the staging, written nowhere.
    odbc::Char<100> monitoringNote;
    // The source's own status of the enrolment and its name, kept for its comment.
    odbc::Integer sourceStatus;
    odbc::Char<100> statusText;
    // The commencement date was given by the source, not worked out.
    bool isCommencementDateGiven = false;
    // Saved into the enrolment of the student in the course that already has its enrolment date,
    // beside that one's module enrolments: the source tells two enrolments apart that the
    // database, one enrolment of a student in a course a day, cannot keep apart.
    bool joinsEnrolmentOfTheDay = false;
    uint32_t intakeIdentity = 0;
    uint32_t trainerIdentity = 0;
    uint32_t rplMarkIdentity = 0;
    com::State state;
    uint32_t defaultDeliveryLocationIdentity = 0;
    uint32_t defaultDeliveryMethodIdentity = 0;
    ImportReportTo* reportTo = nullptr;
    uint32_t employerIdentity = 0;
    uint32_t employerContactIdentity = 0;
    uint32_t schoolIdentity = 0;
    // The brand new enrolments belong to: the application's default brand when staged in it.
    int32_t brandIdentity = 0;
    int32_t uniqueSupervisedHours = 0;
    com::String uuid;
    // The values put in place of ones the source does not give that the enrolment's own row holds
    // (a program completed's fields), written with it and listed once it is in
    // (Import/ImportStandIns.h); and where the source holds a parchment issued without its date,
    // which the completion's date then stands in for.
    std::vector<ImportStandIn> standIns;
    com::String parchmentSource;
    // The completion type a Victorian program completion states; the "Completed Successfully"
    // event carries it to the enrolment, whose Victorian program status is read from it.
    framework::ModelOfChoiceItem* completionType = nullptr;
    // The completion type of an enrolment the outcome ends without completing it (cancelled or
    // completed unsuccessfully), carried the same way by its event.
    framework::ModelOfChoiceItem* withdrawalType = nullptr;
    com::Clock _commencementDate;
    // The commencement is a start the outcome put in place of one the source does not give, which
    // a commencement the source gives goes before.
    bool _commencementPutIn = false;
    com::Clock _lastActivityDate;
    com::Retained<ImportCourse> _course;
    uint32_t _deliveryLocationIdentity = 0;
    com::Retained<UsageMap> _deliveryLocationUsage;
    uint32_t _deliveryMethodIdentity = 0;
    com::Retained<UsageMap> _deliveryMethodUsage;
    com::Clock _startDate;
    com::String _concessionType;
    com::Retained<StringUsageMap> _concessionTypeUsage;
    com::Retained<FundingUsageMap> _fundingUsage;
    bool _derivesCompletionFromModules = false;
    bool _foundAgain = false;
    int _modulesFoundAgain = 0;
    com::Clock _cancelledDate;
    com::Clock _certificateDate;
    com::Clock _completedSuccessfullyDate;
    com::Clock _completedUnsuccessfullyDate;
    bool _needsModuleFeesInvoice = false;
    com::Clock _statementDate;
    bool _needsStudentContributionFee = false;
    bool _needsTrainingPlan = false;
    bool _needsHourlyTuitionInvoice = false;
    ImportOptions* _options = nullptr;
    com::Clock _endDate;
    RawEnrolment _record;
    framework::ModelOfChoiceItem* _status = nullptr;
    com::Retained<ImportStudent> student;

protected:
    // An enrolment over a data source of that name, without asking the application.
    ImportEnrolment(ImportOptions* options, const com::String& dataSourceName);

private:
    RawEvent& newEvent();
    // The events addEvents makes, until it has saved them.
    std::vector<std::unique_ptr<RawEvent>> _events;
    void clearStaging();
    void decideEnded();
    void decideCompleted();
    void decideNoLongerTraining();
    void applyDidNotStart(const com::Clock& date, bool proposed, bool started);
    void mergeModuleEnrolments(odbc::Transaction& transaction);
    void fillEnrolmentRecord(ImportReportTo* chosen);
    void aggregateModuleEnrolments();
    void aggregateWithoutModuleEnrolments();
};

class ImportModuleEnrolment : public com::Object, public com::Contains<ImportEnrolment, ImportModuleEnrolment>::Item {
public:
    ImportModuleEnrolment() = default;
    void dealloc() override;
    void setModule(ImportModule* module);

    odbc::Integer moduleEnrolmentNumber;
    odbc::Integer moduleNumber;
    odbc::Integer isAvetmiss;
    odbc::Integer deliveryLocationNumber;
    odbc::Date actualStartDate;
    odbc::Date actualEndDate;
    odbc::Date proposedStartDate;
    odbc::Date proposedEndDate;
    odbc::Char<2> deliveryMode;
    odbc::Integer scheduledHours;
    odbc::Integer mark;
    odbc::Integer isStarted;
    // Whether the student took part: decides a withdrawal from one that never began.
    odbc::Integer isParticipated;
    odbc::Char<3> fundingSource;
    odbc::Char<2> concessionType;
    odbc::Integer attendedHours;
    odbc::Char<12> purchasingContract;
    odbc::Char<3> purchasingSchedule;
    odbc::Char<255> stateSpecific;
    odbc::Integer tuitionFee;
    odbc::Integer resourceFee;
    odbc::Char<2> code;
    odbc::Char<3> localCode;
    odbc::Char<10> apprenticeshipContract;
    odbc::Char<10> apprenticeshipStudent;
    odbc::Char<41> assessor;
    odbc::Integer withdrawnHours;
    com::String uuid;
    com::State state;
    uint32_t deliveryLocationIdentity = 0;
    uint32_t deliveryMethodIdentity = 0;
    com::String commitmentId;
    uint32_t fundingTypeIdentity = 0;
    uint32_t markIdentity = 0;
    bool isPassed = false;
    int32_t kind = 0;
    bool usesBookingIdentifier = false;
    bool hasOwnFees = false;
    bool usesIndustryCode = false;
    bool hasStudentContributionFee = false;
    bool hasHourlyTuition = false;
    // Merged into the module enrolment an earlier import wrote, whose fee events list it already.
    bool foundAgain = false;
    ImportReportTo* reportTo = nullptr;
    uint32_t trainerIdentity = 0;
    RawEnrolment::Funding* _funding = nullptr;
    com::Retained<ImportModule> module;
    com::Clock _assessmentDate;
    com::Clock _rplDate;
    com::Clock _trainingDate;
    com::Clock _withdrawalDate;
    // Where the source holds the dates and hours that the outcome and the save may put a value in
    // place of, in the words of the source's place and what it held there ("NAT00120.txt line 28,
    // Start Date (columns 53-60): not a date (ddmmyyyy): \"31022019\""); empty where the source names
    // no place of its own.
    com::String startSource;
    com::String endSource;
    com::String scheduledSource;
    com::String attendedSource;
    // Where the source holds the module enrolment's identifier, which it leaves blank: the
    // identifier its save makes stands in for it (empty where the source names no such field).
    com::String uuidSource;
    // The file and line the module enrolment was read from, for the lines that name its enrolment
    // (ImportBaseThread::printEnrolmentContext); none where the source has no lines.
    com::String sourceFile;
    int32_t sourceLine = 0;
    // The values put in place of ones the source does not give, written with the module
    // enrolment's row and listed once it is in (Import/ImportStandIns.h).
    std::vector<ImportStandIn> standIns;
    // What the source gives that the import does not keep or the export refuses, each with its
    // lines whole, listed beside the stand-ins.
    std::vector<e::Failure> warnings;
    RawModuleEnrolment _record;
    framework::ModelOfChoiceItem* _status = nullptr;
};
