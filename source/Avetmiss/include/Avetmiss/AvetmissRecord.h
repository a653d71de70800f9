// The records of an AVETMISS data set: one object per line of a NAT or RAPT file, and the three
// summaries built from training activities and RAPT enrolments.
//
// Ownership. Every record and summary is an entry of its kind's list in one AvetmissCollection,
// which retains it. A parent (an organisation, a client, a summary...) retains each child linked
// to it; a child never retains its parents, and the collection pointer and parent pointers are
// plain. A record lives while its collection's list or any parent list holds it, so a record that
// something else retains outlives its collection. When the last reference goes, the record
// releases its base record and empties its own child lists (dealloc); children stay linked to
// their other parents and to the collection.
//
// Records are made only by AvetmissCollection::add<Kind>, which gives them their sequence. Their
// fields are plain members assigned by the readers and the export; a key is set through
// setIdentifier, so that the collection's index stays right.
#pragma once

#include <cstdint>

#include "containers/adtSortedSet.h"
#include "containers/comContains.h"
#include "core/comArena.h"
#include "core/comException.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "values/AvetmissSystem.h"
#include "values/comClock.h"
#include "values/comState.h"

class AvetmissCollection;
class AvetmissOrganisation;
class AvetmissLocation;
class AvetmissCourse;
class AvetmissModule;
class AvetmissStudent;
class AvetmissPostal;
class AvetmissDisability;
class AvetmissPriorEducation;
class AvetmissActivity;
class AvetmissQualification;
class AvetmissRAPTStudent;
class AvetmissRAPTEnrolment;
class AvetmissFunding;
class AvetmissOutcome;
class AvetmissRAPTFunding;
class NatLine;
class NatReadContext;

// How one record kind's fields stand on a NAT line (AvetmissLayout.h walks them); the line
// readers and writers, the dumps and the layout checks all take the same walk.
struct AvetmissLineFormat {
    avetmiss::AvetmissRelease release;
    avetmiss::AvetmissSystem system;
    // Every field the kind holds, whatever the layout leaves out (for dumps and copies).
    bool everyField = false;

    bool is(int releaseIdentity) const { return everyField || release.identity() == releaseIdentity; }
    bool isNot(int releaseIdentity) const { return everyField || release.identity() != releaseIdentity; }
    bool on(int systemIdentity) const { return everyField || system.identity() == systemIdentity; }
};

// What every record kind shares: the marks of a comparison and the sequence given when added.
class AvetmissRecord : public com::Object {
public:
    // Set on a record of the newer collection of a comparison whose fields differ from its base.
    bool changed = false;
    // Set on a record of the older collection of a comparison that nothing matched.
    bool deleted = false;
    // 1 for the first record of its kind in its collection, then 2, 3...; never changes.
    int32_t sequence = 0;
    // The physical line of its file that a line reader read it from; 0 when not read from a file.
    int32_t lineRead = 0;
    // Made by a line of another file that named its key, which its own file lacked.
    bool placeholder = false;
    // Its line holds a key (its own or one it names) with a character no reader can give
    // (AvetmissReadReason::UnreadableKey): an import takes nothing of the record.
    bool unreadableKey = false;

    // A set read from its files makes a million records and drops them together: they come from
    // the batch arena's chunks (core/comArena.h), which gives the memory back with the set.
    static void* operator new(size_t size) { return com::BatchArena::allocate(size); }
    static void operator delete(void* piece, size_t size) { com::BatchArena::release(piece, size); }

    virtual AvetmissCollection* collection() const = 0;
    // References that stay valid while the record lives; the base gives one shared empty text.
    virtual const com::String& identifier() const;
    virtual const com::String& name() const;

    // Byte order of the texts, then the order the records were added.
    static int compareByIdentifier(const AvetmissRecord* a, const AvetmissRecord* b);
    static int compareByName(const AvetmissRecord* a, const AvetmissRecord* b);

protected:
    AvetmissRecord() = default;

    // The one way a child is put under a parent of the same collection or taken from it; the
    // record kinds name it per relation (setOrganisation, removeFromOrganisation...).
    template <class Parent, class Self>
    void setParentLink(Self* self, Parent* as, bool moveToEnd = false);
    template <class Parent, class Self>
    void removeParentLink(Self* self);
    // The link setters of the files' relations: as setParentLink, but linking again to the same
    // parent moves the child to the end of its list.
    template <class Parent, class Self>
    void moveToParent(Self* self, Parent* as);

private:
    friend class AvetmissCollection;
    // Set once detach has counted the record out, so a later remove does not count it again.
    bool _detached = false;
};

// The shared frame of a record kind: its entry in the collection's list, its base record, its own
// child lists (one com::Contains relation each, in the order of Children) and the link helpers.
// File is the kind's index in the title table and the per-file tallies.
template <class Self, int FileIndex, class... Children>
class AvetmissKind : public AvetmissRecord,
                     public com::Contains<AvetmissCollection, Self>::Item,
                     public com::Contains<Self, Children>... {
public:
    static constexpr int File = FileIndex;
    static constexpr bool Keyed = false;
    using Entry = typename com::Contains<AvetmissCollection, Self>::Item;

    AvetmissCollection* collection() const override { return Entry::parent(); }
    // The next record of the collection's list.
    Self* nextEntry() const { return Entry::next(); }

    // The matched record of the older collection of a comparison (null when none).
    Self* base() const { return _base.get(); }
    // Retains the new record before releasing the old, so setting the same one again is safe.
    void setBase(Self* record) { _base = record; }

    // The parent of this record in the relation of Parent (null when not linked).
    template <class Parent>
    Parent* parentOf() const
    {
        return static_cast<const typename com::Contains<Parent, Self>::Item*>(static_cast<const Self*>(this))->parent();
    }
    template <class Parent>
    void link(Parent* as)
    {
        setParentLink<Parent>(static_cast<Self*>(this), as);
    }
    template <class Parent>
    void unlink()
    {
        removeParentLink<Parent>(static_cast<Self*>(this));
    }
    // One of the record's own child lists.
    template <class Child>
    com::Contains<Self, Child>& children()
    {
        return *this;
    }
    template <class Child>
    const com::Contains<Self, Child>& children() const
    {
        return *this;
    }

    static int compareBySequence(const Self* a, const Self* b) { return a->sequence - b->sequence; }
    // The comparators of the record base, typed for the sorted sets of the kind.
    static int compareByIdentifier(const Self* a, const Self* b) { return AvetmissRecord::compareByIdentifier(a, b); }
    static int compareByName(const Self* a, const Self* b) { return AvetmissRecord::compareByName(a, b); }

protected:
    AvetmissKind() = default;

    void dealloc() override
    {
        _base.clear();
        (static_cast<com::Contains<Self, Children>*>(this)->removeAll(), ...);
        AvetmissRecord::dealloc();
    }

private:
    com::Retained<Self> _base;
};

// A kind with a key: the collection finds its records by it through an index, which setIdentifier
// keeps. The first record added with a key is the one found, also after removals.
template <class Self, int FileIndex, class... Children>
class AvetmissKeyedKind : public AvetmissKind<Self, FileIndex, Children...> {
public:
    static constexpr bool Keyed = true;

    const com::String& identifier() const override { return _identifier; }
    void setIdentifier(const com::String& key);

protected:
    AvetmissKeyedKind() = default;

private:
    com::String _identifier;
};

// A kind whose display name is the field titled "Name".
template <class Self, int FileIndex, class... Children>
class AvetmissNamedKind : public AvetmissKeyedKind<Self, FileIndex, Children...> {
public:
    com::String nameText;

    const com::String& name() const override { return nameText; }

protected:
    AvetmissNamedKind() = default;
};

// What the NAT record kinds share: reading and writing their line by release and system, and the
// title of a code from the schema's classifications, for the collection's reporting state.
#define AVETMISS_LINE_OPERATIONS                                                                                       \
    /* Takes the fields off the front of `line` (trailing blanks cut); `context` hears what could */                   \
    /* not be taken as it stood. */                                                                                    \
    void parse(avetmiss::AvetmissRelease release, avetmiss::AvetmissSystem system, com::String& line,                  \
               NatReadContext* context = nullptr);                                                                     \
    /* The same on a view of the line, as the line readers take it. */                                                 \
    void parse(avetmiss::AvetmissRelease release, avetmiss::AvetmissSystem system, NatLine& line,                      \
               NatReadContext* context = nullptr);                                                                     \
    void writeLine(avetmiss::AvetmissRelease release, avetmiss::AvetmissSystem system, com::String& line) const;       \
    /* The line's failure text naming the record's own key field: " - Field: %s (columns %d-%d)". */                   \
    com::String keyFieldLine(avetmiss::AvetmissRelease release, avetmiss::AvetmissSystem system) const;                \
    /* The same of the field of the title `at` (AvetmissCollection::field); empty where the layout has none. */        \
    com::String fieldLine(avetmiss::AvetmissRelease release, avetmiss::AvetmissSystem system, int at) const;           \
    template <class Visitor>                                                                                           \
    void visitFields(const AvetmissLineFormat& format, Visitor& visit);

// The title of `code` in the classification `name` for the state of the collection's system; the
// empty text when the code, the classification or the collection is not there.
com::String avetmissClassificationTitle(const AvetmissRecord* record, const char* name, const com::String& code);

// 0: NAT00010, training organisations.
class AvetmissOrganisation final
    : public AvetmissNamedKind<AvetmissOrganisation, 0, AvetmissLocation, AvetmissActivity, AvetmissQualification> {
public:
    com::String typeIdentifier;
    com::String address1;
    com::String address2;
    com::String suburb;
    com::String postcode;
    com::State state;
    com::String contactName;
    com::String telephone;
    com::String facsimile;
    com::String email;
    com::String vendorSoftware;
    com::String vendorEmail;
    com::String publicPrivate;

    AVETMISS_LINE_OPERATIONS
    com::String typeTitle() const
    {
        return avetmissClassificationTitle(this, "TrainingOrganisationType", typeIdentifier);
    }

private:
    friend class AvetmissCollection;
    AvetmissOrganisation() = default;
};

// 1: NAT00020, delivery locations.
class AvetmissLocation final : public AvetmissNamedKind<AvetmissLocation, 1, AvetmissActivity>,
                               public com::Contains<AvetmissOrganisation, AvetmissLocation>::Item {
public:
    com::String postcode;
    com::State state;
    com::String suburb;
    com::String countryIdentifier;
    com::String statisticalLocalArea;
    com::String building;
    com::String flat;
    com::String streetNumber;
    com::String streetName;

    AVETMISS_LINE_OPERATIONS
    AvetmissOrganisation* organisation() const { return parentOf<AvetmissOrganisation>(); }
    // Moves the location to the end of the organisation's list, also when already under it.
    void setOrganisation(AvetmissOrganisation* as);
    // Finds the organisation of the key at the front of the line, or adds one holding only it.
    void readOrganisation(com::String& line, NatReadContext* context = nullptr);
    com::String countryTitle() const { return avetmissClassificationTitle(this, "Country", countryIdentifier); }

private:
    friend class AvetmissCollection;
    AvetmissLocation() = default;
};

// 2: NAT00030, programs.
class AvetmissCourse final : public AvetmissNamedKind<AvetmissCourse, 2, AvetmissActivity, AvetmissQualification> {
public:
    // Null until set; set only through setNominalHours (the reader stores what the field holds).
    int32_t nominalHours = 0;
    bool nominalHoursNull = true;
    com::String recognitionIdentifier;
    com::String levelOfEducation;
    com::String fieldOfEducation;
    com::String anzsco;
    com::String vetFlag;
    com::String waCode;

    AVETMISS_LINE_OPERATIONS
    void setNominalHours(int32_t as);
    void clearNominalHours()
    {
        nominalHours = 0;
        nominalHoursNull = true;
    }
    com::String recognitionTitle() const
    {
        return avetmissClassificationTitle(this, "Recognition", recognitionIdentifier);
    }
    com::String levelOfEducationTitle() const
    {
        return avetmissClassificationTitle(this, "LevelOfEducation", levelOfEducation);
    }
    com::String fieldOfEducationTitle() const
    {
        return avetmissClassificationTitle(this, "FieldOfEducation4", fieldOfEducation);
    }
    com::String anzscoTitle() const { return avetmissClassificationTitle(this, "Anzsco", anzsco); }

private:
    friend class AvetmissCollection;
    AvetmissCourse() = default;
};

// 3: NAT00060, subjects.
class AvetmissModule final : public AvetmissNamedKind<AvetmissModule, 3, AvetmissActivity> {
public:
    com::String subjectFlag;
    com::String fieldOfEducation;
    com::String vetFlag;
    int32_t nominalHours = 0;
    bool nominalHoursNull = true;
    com::String waCode;

    AVETMISS_LINE_OPERATIONS
    void setNominalHours(int32_t as);
    void clearNominalHours()
    {
        nominalHours = 0;
        nominalHoursNull = true;
    }
    com::String fieldOfEducationTitle() const
    {
        return avetmissClassificationTitle(this, "FieldOfEducation6", fieldOfEducation);
    }

private:
    friend class AvetmissCollection;
    AvetmissModule() = default;
};

// 4: NAT00080, clients.
class AvetmissStudent final
    : public AvetmissNamedKind<AvetmissStudent, 4, AvetmissPostal, AvetmissDisability, AvetmissPriorEducation,
                               AvetmissActivity, AvetmissQualification> {
public:
    com::String highestSchoolLevel;
    com::String yearHighestSchoolLevel;
    com::String gender;
    // Null (zero) when not known; written "@@@@@@@@".
    com::Clock dateOfBirth;
    com::String postcode;
    com::String indigenousStatus;
    com::String language;
    com::String employmentStatus;
    com::String countryIdentifier;
    com::String disabilityFlag;
    com::String priorEducationFlag;
    com::String atSchoolFlag;
    com::String proficiencyInSpokenEnglish;
    com::String suburb;

    // The proficiency in spoken English a line writes beside its language: none beside English or
    // a language not stated, "@" (not stated) beside another where none is given.
    static com::String proficiencyBeside(const com::String& language, const com::String& proficiency);
    com::String uniqueStudentIdentifier;
    com::State state;
    com::String building;
    com::String flat;
    com::String streetNumber;
    com::String streetName;
    com::String surveyContactStatus;
    com::String statisticalArea1;
    com::String statisticalArea2;
    com::String victorianStudentNumber;
    com::String industryOfEmployment;
    com::String occupation;
    com::String learnerUniqueIdentifier;
    com::String englishMainLanguage;
    com::String educationIdentifier;

    AVETMISS_LINE_OPERATIONS
    // Empties the set, then puts in every postal details record of the student in list order.
    void collectPostals(adt::SortedSet<AvetmissPostal>* answer) const;

    com::String highestSchoolLevelTitle() const
    {
        return avetmissClassificationTitle(this, "HighestSchoolLevelCompleted", highestSchoolLevel);
    }
    com::String genderTitle() const { return avetmissClassificationTitle(this, "Gender", gender); }
    com::String indigenousStatusTitle() const
    {
        return avetmissClassificationTitle(this, "IndigenousStatus", indigenousStatus);
    }
    com::String languageTitle() const { return avetmissClassificationTitle(this, "Language", language); }
    com::String employmentStatusTitle() const
    {
        return avetmissClassificationTitle(this, "EmploymentStatus", employmentStatus);
    }
    com::String countryTitle() const { return avetmissClassificationTitle(this, "Country", countryIdentifier); }
    com::String proficiencyInSpokenEnglishTitle() const
    {
        return avetmissClassificationTitle(this, "ProficiencyInSpokenEnglish", proficiencyInSpokenEnglish);
    }
    com::String surveyContactStatusTitle() const
    {
        return avetmissClassificationTitle(this, "SurveyContactStatus", surveyContactStatus);
    }
    com::String industryOfEmploymentTitle() const
    {
        return avetmissClassificationTitle(this, "VicIndustryOfEmployment", industryOfEmployment);
    }
    com::String occupationTitle() const { return avetmissClassificationTitle(this, "VicOccupation", occupation); }

private:
    friend class AvetmissCollection;
    AvetmissStudent() = default;
};

// What the three kinds under a client share: the link to it and its orders.
template <class Self, int FileIndex>
class AvetmissClientPart : public AvetmissKind<Self, FileIndex>, public com::Contains<AvetmissStudent, Self>::Item {
public:
    AvetmissStudent* student() const { return this->template parentOf<AvetmissStudent>(); }
    // Moves the record to the end of the student's list, also when already under it.
    void setStudent(AvetmissStudent* as) { this->template moveToParent<AvetmissStudent>(static_cast<Self*>(this), as); }
    // Finds the client of the key at the front of the line, or adds one holding only it.
    void readStudent(com::String& line, NatReadContext* context = nullptr);

    // By the students' identifiers or names, then the order of adding. A record without a student
    // comes before those with one, so that a list of such records still sorts.
    static int compareByStudent(const Self* a, const Self* b)
    {
        return compareStudents(a, b, &AvetmissStudent::compareByIdentifier);
    }
    static int compareByStudentName(const Self* a, const Self* b)
    {
        return compareStudents(a, b, &AvetmissStudent::compareByName);
    }

protected:
    AvetmissClientPart() = default;

private:
    static int compareStudents(const Self* a, const Self* b,
                               int (*order)(const AvetmissStudent*, const AvetmissStudent*))
    {
        COM_ASSERT(a);
        COM_ASSERT(b);
        const AvetmissStudent* first = a->student();
        const AvetmissStudent* second = b->student();
        if (first == nullptr || second == nullptr) {
            if (first != second)
                return first == nullptr ? -1 : 1;
        } else if (int byStudent = order(first, second)) {
            return byStudent;
        }
        return a->sequence - b->sequence;
    }
};

// 5: NAT00085, client postal details.
class AvetmissPostal final : public AvetmissClientPart<AvetmissPostal, 5> {
public:
    com::String title;
    com::String givenNames;
    com::String surname;
    com::String address1;
    com::String address2;
    com::String building;
    com::String flat;
    com::String streetNumber;
    com::String streetName;
    com::String deliveryBox;
    com::String suburb;
    com::String postcode;
    com::State state;
    com::String phoneHome;
    com::String phoneWork;
    com::String mobile;
    com::String email;
    com::String emailAlternative;

    AVETMISS_LINE_OPERATIONS
    // Surname, then given names (bytes), then the order of adding.
    static int compareByName(const AvetmissPostal* a, const AvetmissPostal* b);

private:
    friend class AvetmissCollection;
    AvetmissPostal() = default;
};

// 6: NAT00090, disabilities.
class AvetmissDisability final : public AvetmissClientPart<AvetmissDisability, 6> {
public:
    com::String disabilityType;

    AVETMISS_LINE_OPERATIONS
    com::String disabilityTitle() const { return avetmissClassificationTitle(this, "Disability", disabilityType); }

private:
    friend class AvetmissCollection;
    AvetmissDisability() = default;
};

// 7: NAT00100, prior educational achievements.
class AvetmissPriorEducation final : public AvetmissClientPart<AvetmissPriorEducation, 7> {
public:
    com::String priorEducation;
    com::String recognition;

    AVETMISS_LINE_OPERATIONS
    com::String priorEducationTitle() const
    {
        return avetmissClassificationTitle(this, "PriorEducation", priorEducation);
    }
    com::String recognitionTitle() const
    {
        return avetmissClassificationTitle(this, "PriorEducationRecognition", recognition);
    }

private:
    friend class AvetmissCollection;
    AvetmissPriorEducation() = default;
};

// 8: NAT00120, training activities, linked to at most one of each of their eight parents. The
// funding and outcome links are set only by the collectors of the summaries.
class AvetmissActivity final : public AvetmissKind<AvetmissActivity, 8>,
                               public com::Contains<AvetmissOrganisation, AvetmissActivity>::Item,
                               public com::Contains<AvetmissLocation, AvetmissActivity>::Item,
                               public com::Contains<AvetmissStudent, AvetmissActivity>::Item,
                               public com::Contains<AvetmissModule, AvetmissActivity>::Item,
                               public com::Contains<AvetmissCourse, AvetmissActivity>::Item,
                               public com::Contains<AvetmissQualification, AvetmissActivity>::Item,
                               public com::Contains<AvetmissFunding, AvetmissActivity>::Item,
                               public com::Contains<AvetmissOutcome, AvetmissActivity>::Item {
public:
    com::Clock startDate;
    com::Clock endDate;
    com::String deliveryMode;
    com::String deliveryModeCombination;
    com::String outcomeNational;
    // The numbers are null until set; set only through their setters (the reader stores what the
    // field holds).
    int32_t scheduledHours = 0;
    bool scheduledHoursNull = true;
    com::String fundingNational;
    com::String commencingCourse;
    com::String apprenticeContract;
    com::String apprenticeStudent;
    com::String studyReason;
    com::String vetInSchools;
    com::String specificFunding;
    com::String schoolType;
    com::String outcomeOrganisation;
    com::String fundingState;
    int32_t tuitionFee = 0;
    bool tuitionFeeNull = true;
    com::String concessionType;
    com::String purchasingContract;
    com::String purchasingSchedule;
    int32_t attendedHours = 0;
    bool attendedHoursNull = true;
    com::String associatedCourse;
    com::String predominantDeliveryMode;
    com::String specialProgram;
    com::Clock commencementDate;
    com::String eligibilityExemption;
    com::String vetFeeHelp;
    com::String industryCode;
    com::Clock enrolmentDate;
    com::String enrolmentIdentifier;
    int32_t otherFees = 0;
    bool otherFeesNull = true;
    com::String deliveryABN;
    com::String fundingEligibilityKey;
    com::String fullTimeAttendance;
    com::String bookingId;
    com::String courseSiteId;
    com::String trainingPlanDeveloped;
    com::String enrolledSchool;
    com::String trainingType;
    com::String deliveryModeWA;
    com::String rollIdentifier;
    com::String enrolmentCategory;

    AVETMISS_LINE_OPERATIONS

    AvetmissOrganisation* organisation() const { return parentOf<AvetmissOrganisation>(); }
    AvetmissLocation* location() const { return parentOf<AvetmissLocation>(); }
    AvetmissStudent* student() const { return parentOf<AvetmissStudent>(); }
    AvetmissModule* module() const { return parentOf<AvetmissModule>(); }
    AvetmissCourse* course() const { return parentOf<AvetmissCourse>(); }
    AvetmissQualification* qualification() const { return parentOf<AvetmissQualification>(); }
    AvetmissFunding* funding() const { return parentOf<AvetmissFunding>(); }
    AvetmissOutcome* outcome() const { return parentOf<AvetmissOutcome>(); }

    // Each moves the activity to the end of the new parent's list.
    void setOrganisation(AvetmissOrganisation* as);
    void setLocation(AvetmissLocation* as);
    void setStudent(AvetmissStudent* as);
    void setModule(AvetmissModule* as);
    void setCourse(AvetmissCourse* as);
    void setQualification(AvetmissQualification* as);
    void removeFromOrganisation();
    void removeFromLocation();
    void removeFromStudent();
    void removeFromModule();
    void removeFromCourse();
    void removeFromQualification();

    // The key readers: the first record of the key, or a placeholder holding only it. A blank
    // course key links no course.
    void readOrganisation(com::String& line, NatReadContext* context = nullptr);
    void readLocation(com::String& line, NatReadContext* context = nullptr);
    void readStudent(com::String& line, NatReadContext* context = nullptr);
    void readModule(com::String& line, NatReadContext* context = nullptr);
    void readCourse(com::String& line, NatReadContext* context = nullptr);
    void readQualification(com::String& line, NatReadContext* context = nullptr);

    void setScheduledHours(int32_t as);
    // Four digits before Release 8.0 but for New South Wales, five otherwise: the bound is the
    // collection's at the call, so the activity must belong to one.
    void setTuitionFee(int32_t as);
    void clearTuitionFee();
    void setAttendedHours(int32_t as);
    void clearAttendedHours();
    void setOtherFees(int32_t as);
    void clearOtherFees();

    // The hours that count: none for outcome "60", those attended for "40", else those scheduled.
    int32_t hours() const;
    bool hoursIsNull() const;

    // Lacks a link the release and system require (the course never counts).
    bool isIncomplete(avetmiss::AvetmissRelease release, avetmiss::AvetmissSystem system) const;

    // Each ends with the sequence, so no two activities are equal; a missing link sorts before
    // every present one, as no date before every date.
    static int compareByStudent(const AvetmissActivity* a, const AvetmissActivity* b);
    static int compareByCourse(const AvetmissActivity* a, const AvetmissActivity* b);
    static int compareByCommencementDate(const AvetmissActivity* a, const AvetmissActivity* b);

    com::String deliveryModeTitle() const { return avetmissClassificationTitle(this, "DeliveryMode7", deliveryMode); }
    com::String deliveryModeCombinationTitle() const
    {
        return avetmissClassificationTitle(this, "DeliveryModeCombination", deliveryModeCombination);
    }
    com::String outcomeNationalTitle() const
    {
        return avetmissClassificationTitle(this, "OutcomeNational", outcomeNational);
    }
    com::String fundingNationalTitle() const
    {
        return avetmissClassificationTitle(this, "FundingSourceNational", fundingNational);
    }
    com::String commencingCourseTitle() const
    {
        return avetmissClassificationTitle(this, "CommencingCourse", commencingCourse);
    }
    com::String studyReasonTitle() const { return avetmissClassificationTitle(this, "StudyReason", studyReason); }
    com::String schoolTypeTitle() const { return avetmissClassificationTitle(this, "SchoolType", schoolType); }
    com::String fundingStateTitle() const { return avetmissClassificationTitle(this, "FundingSource", fundingState); }
    com::String concessionTypeTitle() const
    {
        return avetmissClassificationTitle(this, "ConcessionType", concessionType);
    }
    com::String predominantDeliveryModeTitle() const
    {
        return avetmissClassificationTitle(this, "DeliveryModePredominant", predominantDeliveryMode);
    }
    com::String industryCodeTitle() const { return avetmissClassificationTitle(this, "Anzsic2", industryCode); }
    com::String trainingTypeTitle() const { return avetmissClassificationTitle(this, "TrainingType", trainingType); }
    com::String deliveryModeWATitle() const
    {
        return avetmissClassificationTitle(this, "DeliveryMode", deliveryModeWA);
    }
    com::String enrolmentCategoryTitle() const
    {
        return avetmissClassificationTitle(this, "EnrolmentCategory", enrolmentCategory);
    }

private:
    friend class AvetmissCollection;
    AvetmissActivity() = default;
};

// 9: NAT00130, programs completed; keyed by their last field, "Identifier" (the enrolment
// identifier, set through setIdentifier).
class AvetmissQualification final : public AvetmissKeyedKind<AvetmissQualification, 9, AvetmissActivity>,
                                    public com::Contains<AvetmissOrganisation, AvetmissQualification>::Item,
                                    public com::Contains<AvetmissCourse, AvetmissQualification>::Item,
                                    public com::Contains<AvetmissStudent, AvetmissQualification>::Item {
public:
    com::String year;
    com::Clock completionDate;
    com::String issued;
    com::Clock parchmentIssued;
    com::String parchmentNumber;
    com::Clock commencementDate;
    com::Clock proposedCompletionDate;
    int32_t uniqueSupervisedHours = 0;
    bool uniqueSupervisedHoursNull = true;
    com::String enrolmentStatus;

    AVETMISS_LINE_OPERATIONS

    const com::String& enrolmentIdentifier() const { return identifier(); }
    AvetmissOrganisation* organisation() const { return parentOf<AvetmissOrganisation>(); }
    AvetmissCourse* course() const { return parentOf<AvetmissCourse>(); }
    AvetmissStudent* student() const { return parentOf<AvetmissStudent>(); }
    void setOrganisation(AvetmissOrganisation* as);
    void setCourse(AvetmissCourse* as);
    void setStudent(AvetmissStudent* as);
    void removeFromOrganisation();
    void removeFromCourse();
    void removeFromStudent();
    void readOrganisation(com::String& line, NatReadContext* context = nullptr);
    void readCourse(com::String& line, NatReadContext* context = nullptr);
    void readStudent(com::String& line, NatReadContext* context = nullptr);

    void setUniqueSupervisedHours(int32_t as);
    void clearUniqueSupervisedHours()
    {
        uniqueSupervisedHours = 0;
        uniqueSupervisedHoursNull = true;
    }
    com::String enrolmentStatusTitle() const
    {
        return avetmissClassificationTitle(this, "VicEnrolmentStatus", enrolmentStatus);
    }

    // Duplicates: the same course and student records, year, completion and commencement dates
    // and enrolment identifier.
    bool sameAs(const AvetmissQualification* other) const;
    bool isIncomplete(avetmiss::AvetmissRelease release, avetmiss::AvetmissSystem system) const;
    // Empties the set, then puts in every activity of the record.
    void collectActivities(adt::SortedSet<AvetmissActivity>* answer) const;

    static int compareByStudent(const AvetmissQualification* a, const AvetmissQualification* b);
    static int compareByCourse(const AvetmissQualification* a, const AvetmissQualification* b);

private:
    friend class AvetmissCollection;
    AvetmissQualification() = default;
};

#undef AVETMISS_LINE_OPERATIONS

// The display name of the RAPT kinds, "surname, given names", formatted at each call into the
// record; the reference stays valid until the next call.
class AvetmissRAPTName {
public:
    com::String surname;
    com::String givenNames;

protected:
    const com::String& formatName() const;

private:
    mutable com::String _name;
};

// What the two RAPT kinds share: their tab-separated line, the same for every release but for the
// enrolment's Release 8.0 fields, and the field a writer refuses named by its number.
#define AVETMISS_RAPT_LINE_OPERATIONS                                                                                  \
    /* Takes the fields off the front of `line`, in line order; `context` hears what could not be */                   \
    /* taken as it stood. */                                                                                           \
    void parse(avetmiss::AvetmissRelease release, avetmiss::AvetmissSystem system, com::String& line,                  \
               NatReadContext* context = nullptr);                                                                     \
    void writeLine(avetmiss::AvetmissRelease release, avetmiss::AvetmissSystem system, com::String& line) const;       \
    /* The tab-separated fields of the line of a release and system. */                                                \
    static int fieldsInLine(avetmiss::AvetmissRelease release);                                                        \
    template <class Visitor>                                                                                           \
    void visitFields(const AvetmissLineFormat& format, Visitor& visit);

// 10: the RAPT student file.
class AvetmissRAPTStudent final : public AvetmissKeyedKind<AvetmissRAPTStudent, 10, AvetmissRAPTEnrolment>,
                                  public AvetmissRAPTName {
public:
    com::Clock dateOfBirth;
    com::String gender;
    com::String email;
    com::String residentialLine1;
    com::String residentialLine2;
    com::String residentialSuburb;
    com::State residentialState;
    com::String residentialPostcode;
    com::String postalLine1;
    com::String postalLine2;
    com::String postalSuburb;
    com::State postalState;
    com::String postalPostcode;
    com::String homePhone;
    com::String workPhone;
    com::String mobile;
    com::String country;
    com::String languageIsEnglish;
    com::String language;
    com::String proficiencyInSpokenEnglish;
    com::String indigenousStatus;
    com::String disability;
    com::String highestSchoolLevel;
    com::String yearHighestSchoolLevel;
    com::String atSchool;
    com::String priorEducation;
    com::String employmentStatus;
    com::String studyReason;

    const com::String& name() const override { return formatName(); }

    AVETMISS_RAPT_LINE_OPERATIONS
    // " - Field: Identifier (field 1)", for a refused empty key.
    com::String keyFieldLine(avetmiss::AvetmissRelease release, avetmiss::AvetmissSystem system) const;

    // Identifier, or surname then given names (not the display name); both end with the sequence.
    static int compareByIdentifier(const AvetmissRAPTStudent* a, const AvetmissRAPTStudent* b);
    static int compareByName(const AvetmissRAPTStudent* a, const AvetmissRAPTStudent* b);

    com::String genderTitle() const { return avetmissClassificationTitle(this, "Gender", gender); }
    com::String countryTitle() const { return avetmissClassificationTitle(this, "Country", country); }
    com::String languageTitle() const { return avetmissClassificationTitle(this, "Language", language); }
    com::String proficiencyInSpokenEnglishTitle() const
    {
        return avetmissClassificationTitle(this, "ProficiencyInSpokenEnglish", proficiencyInSpokenEnglish);
    }
    com::String indigenousStatusTitle() const
    {
        return avetmissClassificationTitle(this, "IndigenousStatus", indigenousStatus);
    }
    com::String disabilityTitle() const { return avetmissClassificationTitle(this, "Disability", disability); }
    com::String highestSchoolLevelTitle() const
    {
        return avetmissClassificationTitle(this, "HighestSchoolLevelCompleted", highestSchoolLevel);
    }
    com::String priorEducationTitle() const
    {
        return avetmissClassificationTitle(this, "PriorEducation", priorEducation);
    }
    com::String employmentStatusTitle() const
    {
        return avetmissClassificationTitle(this, "EmploymentStatus", employmentStatus);
    }
    com::String studyReasonTitle() const { return avetmissClassificationTitle(this, "StudyReason", studyReason); }

private:
    friend class AvetmissCollection;
    AvetmissRAPTStudent() = default;
};

// 11: the RAPT enrolment file.
class AvetmissRAPTEnrolment final : public AvetmissKind<AvetmissRAPTEnrolment, 11>,
                                    public AvetmissRAPTName,
                                    public com::Contains<AvetmissRAPTStudent, AvetmissRAPTEnrolment>::Item,
                                    public com::Contains<AvetmissRAPTFunding, AvetmissRAPTEnrolment>::Item {
public:
    com::String contractedProgramOfStudy;
    com::String intake;
    com::String unitCode;
    com::String unitName;
    // The numbers are null until set through their setters (the reader stores what the field holds).
    int32_t unitHours = 0;
    bool unitHoursNull = true;
    // Two characters: "05" is written 5 and read back "05".
    com::String deliveryStrategy;
    com::String concessionType;
    com::String outcome;
    com::Clock startDate;
    com::Clock endDate;
    com::String locationSuburb;
    com::String locationPostcode;
    com::String trsNumber;
    com::Clock dateOfBirth;
    com::String qualificationIssued;
    int32_t courseFee = 0;
    bool courseFeeNull = true;
    int32_t resourceFee = 0;
    bool resourceFeeNull = true;
    int32_t incomeContingentLoanLiability = 0;
    bool incomeContingentLoanLiabilityNull = true;
    com::String uniqueStudentNumber;
    com::String deliveryModePredominant;
    // One character, glued to the second supplementary mode in the line.
    com::String deliveryModeSupplementary1;
    com::String deliveryModeSupplementary2;
    com::Clock completionDate;
    com::String employerInvoiced;
    com::String fundingRemoved;
    com::String surveyContactStatus;

    const com::String& name() const override { return formatName(); }

    AVETMISS_RAPT_LINE_OPERATIONS

    AvetmissRAPTStudent* student() const { return parentOf<AvetmissRAPTStudent>(); }
    AvetmissRAPTFunding* funding() const { return parentOf<AvetmissRAPTFunding>(); }
    // Moves the enrolment to the end of the student's list, also when already under it.
    void setStudent(AvetmissRAPTStudent* as);
    // Takes the student field off the front of the line and links its student: the first of that
    // identifier, or a new one holding only it (the empty identifier too).
    void readStudentKey(com::String& line, NatReadContext* context = nullptr);

    void setUnitHours(int32_t as);
    void setCourseFee(int32_t as);
    void setResourceFee(int32_t as);
    void setIncomeContingentLoanLiability(int32_t as);

    // Program of study, intake, then the students by identifier (an enrolment without one first),
    // or the surnames and given names; all end with the sequence.
    static int compareByStudent(const AvetmissRAPTEnrolment* a, const AvetmissRAPTEnrolment* b);
    static int compareByName(const AvetmissRAPTEnrolment* a, const AvetmissRAPTEnrolment* b);

    com::String deliveryStrategyTitle() const
    {
        return avetmissClassificationTitle(this, "RAPTDeliveryStrategy", deliveryStrategy);
    }
    com::String concessionTypeTitle() const
    {
        return avetmissClassificationTitle(this, "ConcessionType", concessionType);
    }
    com::String outcomeTitle() const { return avetmissClassificationTitle(this, "WaOutcome", outcome); }
    com::String deliveryModePredominantTitle() const
    {
        return avetmissClassificationTitle(this, "RAPTDeliveryMode", deliveryModePredominant);
    }
    com::String deliveryModeSupplementary1Title() const
    {
        return avetmissClassificationTitle(this, "RAPTDeliveryMode", deliveryModeSupplementary1);
    }
    com::String deliveryModeSupplementary2Title() const
    {
        return avetmissClassificationTitle(this, "RAPTDeliveryMode", deliveryModeSupplementary2);
    }
    com::String surveyContactStatusTitle() const
    {
        return avetmissClassificationTitle(this, "SurveyContactStatus", surveyContactStatus);
    }

private:
    friend class AvetmissCollection;
    AvetmissRAPTEnrolment() = default;
};

#undef AVETMISS_RAPT_LINE_OPERATIONS

// The frame of a summary: an entry of its kind's list in the collection and the parent of one list
// of records. Summaries have no marks, sequence, base, identifier or name.
template <class Self, class Child>
class AvetmissSummary : public com::Object,
                        public com::Contains<AvetmissCollection, Self>::Item,
                        public com::Contains<Self, Child> {
public:
    using Entry = typename com::Contains<AvetmissCollection, Self>::Item;

    AvetmissCollection* collection() const { return Entry::parent(); }
    Self* nextEntry() const { return Entry::next(); }
    com::Contains<Self, Child>& children() { return *this; }
    const com::Contains<Self, Child>& children() const { return *this; }

protected:
    AvetmissSummary() = default;
    void dealloc() override
    {
        com::Contains<Self, Child>::removeAll();
        com::Object::dealloc();
    }
};

// The training activities of one state funding source, purchasing contract and schedule.
class AvetmissFunding final : public AvetmissSummary<AvetmissFunding, AvetmissActivity> {
public:
    com::String fundingState;
    com::String purchasingContract;
    com::String purchasingSchedule;

    int32_t activityCount = 0;

    bool matches(const AvetmissActivity* activity) const;
    void setKeysFrom(const AvetmissActivity* activity);
    static int compare(const AvetmissFunding* a, const AvetmissFunding* b);

private:
    friend class AvetmissCollection;
    AvetmissFunding() = default;
};

// The training activities of one national and organisation outcome.
class AvetmissOutcome final : public AvetmissSummary<AvetmissOutcome, AvetmissActivity> {
public:
    com::String outcomeNational;
    com::String outcomeOrganisation;

    int32_t activityCount = 0;

    bool matches(const AvetmissActivity* activity) const;
    void setKeysFrom(const AvetmissActivity* activity);
    static int compare(const AvetmissOutcome* a, const AvetmissOutcome* b);

private:
    friend class AvetmissCollection;
    AvetmissOutcome() = default;
};

// The RAPT enrolments of one contracted program of study and intake.
class AvetmissRAPTFunding final : public AvetmissSummary<AvetmissRAPTFunding, AvetmissRAPTEnrolment> {
public:
    int32_t enrolmentCount = 0;
    com::String contractedProgramOfStudy;
    com::String intake;

    // The program of study and intake are the enrolment's, byte for byte.
    bool matches(const AvetmissRAPTEnrolment* enrolment) const;
    void setKey(const AvetmissRAPTEnrolment* enrolment);
    static int compare(const AvetmissRAPTFunding* a, const AvetmissRAPTFunding* b);

private:
    friend class AvetmissCollection;
    AvetmissRAPTFunding() = default;
};

template <class Parent, class Self>
void AvetmissRecord::setParentLink(Self* self, Parent* as, bool moveToEnd)
{
    com::Object::assertValid(as, "as", __FILE__, __LINE__);
    // Spelt out: the texts are those the calling rules are known by.
    if (!collection())
        throw e::Assertion("collection()", __FILE__, __LINE__);
    if (as->collection() != collection())
        throw e::Assertion("as->collection()==collection()", __FILE__, __LINE__);
    using Relation = com::Contains<Parent, Self>;
    Parent* old = static_cast<typename Relation::Item*>(self)->parent();
    if (old == as && !moveToEnd)
        return;
    if (old) {
        // The old parent's reference may be the last but the collection's: hold one across the move.
        com::Retained<Self> keep(self);
        static_cast<Relation*>(old)->remove(self);
        static_cast<Relation*>(as)->add(self);
        return;
    }
    static_cast<Relation*>(as)->add(self);
}

template <class Parent, class Self>
void AvetmissRecord::moveToParent(Self* self, Parent* as)
{
    setParentLink<Parent>(self, as, true);
}

template <class Parent, class Self>
void AvetmissRecord::removeParentLink(Self* self)
{
    using Relation = com::Contains<Parent, Self>;
    if (Parent* old = static_cast<typename Relation::Item*>(self)->parent())
        static_cast<Relation*>(old)->remove(self);
}
