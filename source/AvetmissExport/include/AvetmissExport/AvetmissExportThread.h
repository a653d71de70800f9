// The export thread of the national collection, the state collections and the per-system exports
// other than RAPT: the order of a run and its steps, the training organisation record, the funding
// types and marks read before the collection, the report-to selection the collectors share, and
// the look-ups that turn a delivery location, course, module or student row into the one record
// that stands for it in the collection.
//
// Every row becomes at most one record a run: each look-up reads its row once, runs its checks
// once and remembers the answer in the thread's map, also where the answer is the shared blank
// course or error module. Only a module reported as nothing is asked again (and answers null).
//
// Ownership. The maps retain their answers; the records they point to belong to the collection.
// The maps and special marks are made new at the start of each run and let go in dealloc.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "AvetmissExport/AvetmissExportBaseThread.h"
#include "values/AvetmissState.h"

namespace qv {
class Page;
}

class AvetmissModuleEnrolmentRows;
class AvetmissModuleEnrolmentSelection;
class AvetmissStudentReads;

class AvetmissExportThread : public AvetmissExportBaseThread {
public:
    class Course : public com::Object {
    public:
        void dealloc() override;

        com::Retained<AvetmissCourse> _avetmissCourse;
        bool _isBlank = false;
        bool _isVet = false;
        // 0 no completion reported, 1 reported but withheld, 2 statements of attainment,
        // 3 qualifications.
        int32_t _completionKind = 0;
    };

    class Enrolment : public com::Object {
    public:
        void dealloc() override;

        com::Retained<AvetmissQualification> _qualification;
        com::Clock _startDate;
        com::Clock _enrolmentDate;
        int32_t _identity = 0;
        com::Retained<Enrolment> _recommencedFrom;
        bool _inChain = false;
        bool _deliveryChecked = false;
        bool _supersededFound = false;
        bool _supersedePending = true;
        com::String _associatedCourse;
        com::Clock _associatedDate;
    };

    class Funding : public com::Object {
    public:
        com::String _stateCode;
        com::String _nationalCode;
        com::String _mappedSource;
        com::String _specificFunding;
        com::String _purchasingContract;
        com::String _purchasingSchedule;
        com::String _bookingId;
        com::String _courseSiteId;
        bool _reportToAvetmiss = true;
        bool _queenslandListed = false;
        bool _victorianCode11 = false;
    };

    class Mark : public com::Object {
    public:
        // The outcome identifier - training organisation.
        com::String _code;
        bool _isSuccess = false;
        // The outcome identifier - national.
        com::String _outcome;
    };

    class Student : public com::Object {
    public:
        void dealloc() override;
        // The exemptions of the USI: a student who already has one keeps it.
        void exemptShortCourse();
        void exemptOffshore();

        com::Retained<AvetmissStudent> _student;
        bool _overseas = false;
        // 0 none yet, 1 missing, 3 short course exemption, 4 offshore exemption, 5 has a USI.
        int32_t _usiState = 0;
    };

    // The identities a recursive look-up has visited, on the stack.
    struct Chain {
        int32_t identity = 0;
        const Chain* next = nullptr;
    };
    static bool chainContains(const Chain* chain, int32_t identity);

    // What the report-to selection reads of a row: its report-to and the claim facts of its
    // funding type and funding.
    struct FundingFacts {
        int32_t reportTo = 0;
        com::String bookingId;
        com::String courseSiteId;
        com::String commitmentId;
        com::String purchasingContract;
        com::String nationalCode;
    };

    // The thread for the export page, with its progress and detail, autoreleased.
    static AvetmissExportThread* create(qv::Page* page, com::Progress* progress, AvetmissExportDetail* detail);

    explicit AvetmissExportThread(qv::Page* page);
    ~AvetmissExportThread() override;
    void dealloc() override;
    int32_t run(com::Progress* progress) override;

    // The report-tos whose rows belong to the export: the detail's own for a state export; for
    // NCVER each body of the organisation whose include is not `nothing`, in list order.
    const std::vector<int32_t>& includedReportTos() const { return _includedReportTos; }
    bool includesReportTo(int32_t reportTo) const;
    // Whether a row belongs, the claim rules of `nonClaims` applied.
    bool rowBelongs(const FundingFacts& row) const;

    // The look-ups the collectors share.
    AvetmissLocation* lookupLocation(int32_t identity);
    Course* lookupCourse(int32_t identity, const Chain* chain = nullptr);
    AvetmissModule* lookupModule(int32_t identity, const Chain* chain = nullptr);
    Student* lookupStudent(int32_t identity);
    Course* blankCourse(int32_t identity);
    AvetmissModule* errorModule(int32_t identity);
    AvetmissModule* pseudoModule(int kind);
    Student* makeStudent(AvetmissStudent* client);
    // The students a collector will meet, in the order it meets them: each look-up that reads its
    // rows reads those of the next planned students with them. forget lets the rows not yet
    // asked for go.
    void planStudents(std::vector<int32_t> students);
    void forgetPlannedStudents();
    // The funding of a row's funding type; null, with an error at the row, when the type belongs
    // to a report-to body the export does not take.
    Funding* fundingOfRow(int32_t fundingType, const framework::ModelOfChoiceItem* errorType, int32_t identity);
    // A missing apprenticeship client identifier taken from a training contract identifier that
    // ends in '/', '\' or 'T' and a digit.
    static void deriveApprenticeshipClient(AvetmissActivity* activity);
    void buildVictorianCompletion(AvetmissQualification* record, Enrolment* state,
                                  const com::String& nationalFundingCode, Course* course);
    // The state of an enrolment the activities and completions share: that of the enrolment it
    // recommences when it has one.
    Enrolment* lookupEnrolment(int32_t identity, const Dates& dates, int32_t recommence, int32_t recommenceCount);
    void linkRecommenced(Enrolment* state, int32_t recommence);
    void settleEnrolmentDates(Enrolment* state, const Dates& dates);
    // The Victorian enrolment date and associated course of an activity whose enrolment
    // supersedes one of national funding code 11: read once per enrolment.
    void settleSupersededCourse(Enrolment* state, const com::String& nationalFundingCode, AvetmissActivity* activity);
    // The highest client tuition fee the collection's field holds, in whole dollars.
    int32_t tuitionFeeLimitDollars() const;
    int32_t recommencingCount(int32_t identity);
    bool singleDayExemptionAllowed();
    // The enrolments (or funding types) stored with the export's history row.
    std::set<int32_t> storedForExport(bool enrolments);
    // The student's USI is missing and no exemption covers it: one warning a run.
    void noteMissingUsi(Student* student, int32_t identity);

    bool allCoursesNationallyRecognised() const;

    // What a run holds, for the collectors and their tests.
    const std::map<int32_t, com::Retained<Course>>& courses() const { return _courses; }
    const std::map<int32_t, com::Retained<Funding>>& fundings() const { return _fundings; }
    const std::map<int32_t, com::Retained<AvetmissLocation>>& locations() const { return _locations; }
    const std::map<int32_t, com::Retained<Mark>>& marks() const { return _marks; }
    const std::map<int32_t, com::Retained<AvetmissModule>>& modules() const { return _modules; }
    const std::map<int32_t, com::Retained<Student>>& students() const { return _students; }
    Mark* continuingMark() const { return _continuingMark; }
    Mark* notStartedMark() const { return _notStartedMark; }
    Mark* rplUnderwayMark() const { return _rplUnderwayMark; }
    Mark* noFinalMark() const { return _noFinalMark; }
    Mark* withdrawnMark() const { return _withdrawnMark; }
    AvetmissOrganisation* organisation() const { return _organisation; }
    const com::String& organisationAbn() const { return _organisationAbn; }

protected:
    // The steps of a run, in order.
    void announceSteps(com::Progress* progress);
    void resetMaps();
    void collectOrganisation();
    void loadFundings();
    void loadMarks();
    // The collectors of the module enrolments, completions and administration payments.
    virtual void collectModuleEnrolments(com::Progress* step);
    virtual void collectQualificationCompletions(com::Progress* step);
    virtual void collectAdministrationPayments(com::Progress* step);
    // The closing settings of the collection and its Simplify pass, each notice stored as a
    // warning at the row its record came from.
    void simplify();

    bool isUpperCaseSystem() const;
    // The text as the system reports names: upper case (Windows-1252) or as stored.
    com::String reportedName(const com::String& text) const;

    com::Retained<Course> _blankCourse;
    std::map<int32_t, com::Retained<Course>> _courses;
    std::map<int32_t, com::Retained<Enrolment>> _enrolments;
    std::map<int32_t, com::Retained<Funding>> _fundings;
    std::map<int32_t, com::Retained<AvetmissLocation>> _locations;
    com::Retained<Mark> _continuingMark;
    std::map<int32_t, com::Retained<Mark>> _marks;
    com::Retained<Mark> _notStartedMark;
    com::Retained<Mark> _rplUnderwayMark;
    com::Retained<Mark> _noFinalMark;
    com::Retained<Mark> _withdrawnMark;
    com::Retained<AvetmissModule> _errorModule;
    com::Retained<AvetmissModule> _prepareModule;
    com::Retained<AvetmissModule> _completionModule;
    std::map<int32_t, com::Retained<AvetmissModule>> _modules;
    // The modules found reported as nothing (directly or through those they are based on): no
    // record and no entry in _modules, but not read again.
    std::set<int32_t> _unreportedModules;
    com::Retained<AvetmissOrganisation> _organisation;
    com::String _organisationAbn;
    std::map<int32_t, com::Retained<Student>> _students;
    // The student rows read ahead of the look-ups that use them.
    std::shared_ptr<AvetmissStudentReads> _studentReads;
    // How many enrolments recommence each enrolment that has any: read in one statement the first
    // time a run asks, instead of one count an enrolment.
    std::map<int32_t, int32_t> _recommencingCounts;
    bool _recommencingRead = false;
    // The newest event of each type that issues a completion (certificate, statement of
    // attainment) of every enrolment the completions may report, by enrolment: read in one
    // statement a type the first time a run asks.
    std::map<const framework::ModelOfChoiceItem*, std::map<int32_t, IssuedEvent>> _issuedEvents;

private:
    // What an activity links and reads, settled before it is filled.
    struct ActivityLinks {
        AvetmissLocation* location;
        Student* student;
        AvetmissModule* module;
        Course* course;
        Funding* funding;
        Mark* mark;
        Enrolment* state;
    };
    // The selection of the module enrolments, on the rows query or on the light one that plans
    // their students.
    void selectModuleEnrolments(AvetmissModuleEnrolmentSelection& rows);
    // Whether a collector passes a selected row by before it meets anything of it: the report-to
    // rule refuses its funding, or the enrolments or funding types stored for an APL, CSQ or BERT
    // export leave it out. The module enrolment collector and its students' plan ask it of their
    // rows, the completions collector of its enrolments.
    bool passesRowBy(const FundingFacts& facts, int32_t enrolment, int32_t fundingType,
                     const std::set<int32_t>& storedEnrolments, const std::set<int32_t>& storedFundings) const;
    bool passesModuleEnrolmentBy(AvetmissModuleEnrolmentSelection& rows, const std::set<int32_t>& storedEnrolments,
                                 const std::set<int32_t>& storedFundings) const;
    void planModuleEnrolmentStudents(const std::set<int32_t>& storedEnrolments,
                                     const std::set<int32_t>& storedFundings);
    // The enrolment and module enrolment checks of a row; `attendedFits` tells whether its
    // attended hours (withdrawn) fit the field.
    void checkModuleEnrolmentRow(AvetmissModuleEnrolmentRows& rows, Funding* funding, bool withdrawn,
                                 bool& attendedFits);
    void fillDeliveryMode(AvetmissModuleEnrolmentRows& rows, AvetmissActivity* activity);
    void fillActivity(AvetmissModuleEnrolmentRows& rows, AvetmissActivity* activity, const ActivityLinks& links,
                      const char* commencing, bool reportsStudyReason, bool attendedFits);
    void addVictorianCompletion(AvetmissActivity* activity, Enrolment* state, const com::String& nationalFundingCode,
                                const ActivityLinks& links);
    void fillIncludedReportTos();
    const std::map<int32_t, IssuedEvent>& issuedEvents(const framework::ModelOfChoiceItem* eventType);
    AvetmissModule* reportModuleAsSelf(ModuleAlter& row);

    std::vector<int32_t> _includedReportTos;
    // The report-to's state and include choice by identity (NCVER only).
    std::map<int32_t, std::pair<avetmiss::AvetmissState, const framework::ModelOfChoiceItem*>> _includes;
};
