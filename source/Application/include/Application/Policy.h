// The organisation's policy: named switches, dates, numbers, choices and texts that turn features
// of the program on or off, stored as one JSON object (the settings "Policy" and, under its older
// name, "Features") and loaded at every sign-in. A value whose member the object lacks keeps its
// default (or takes the value of the switch it follows) and is marked as not set, so that a value
// the organisation never chose can still take one from elsewhere.
//
// One object for each application (Policy::global()), read by the pages on the GUI thread. A save
// or a sign-in never rewrites the object a worker may be reading: it loads a new one and installs
// it whole under a lock. A worker thread takes Policy::snapshot() once when its run begins and
// reads only that, so a text cannot change under it halfway.
#pragma once

#include <cstdint>
#include <memory>

#include "core/comString.h"
#include "formats/Json.h"

class Policy;

// One policy: its JSON key (and the older key read when the key is absent), linked into its
// policy's list in the order of the stored object's members.
class PolicyValue {
public:
    PolicyValue(const PolicyValue&) = delete;
    PolicyValue& operator=(const PolicyValue&) = delete;
    virtual ~PolicyValue() = default;

    const char* key() const { return _key; }
    const char* olderKey() const { return _olderKey; }
    PolicyValue* next() const { return _next; }

    // The value from its member of the object (null: no object).
    virtual void load(const json::JsonObject* object) = 0;
    // Runs once every value of the policy is loaded.
    virtual void afterLoad() {}
    // Writes the value under its key, in the stored form.
    virtual void store(json::JsonObject* object) const = 0;

protected:
    PolicyValue(Policy& owner, const char* key, const char* olderKey = nullptr);

private:
    friend class Policy;
    const char* _key;
    const char* _olderKey;
    PolicyValue* _next = nullptr;
};

class PolicyBoolean : public PolicyValue {
public:
    PolicyBoolean(Policy& owner, const char* key, bool valueDefault, const char* olderKey = nullptr);
    bool value() const { return _value; }
    bool cameFromDefault() const { return _cameFromDefault; }
    // A value from elsewhere, taken only while the stored policy does not set it.
    void setIfDefault(bool value);
    // As if it had been stored.
    void set(bool value);
    void load(const json::JsonObject* object) override;
    void afterLoad() override;
    void store(json::JsonObject* object) const override;

private:
    friend class Policy;
    bool _value;
    const bool _default;
    // Set by the policy once every value is made: a follower may come first in the list.
    const PolicyBoolean* _followed = nullptr;
    bool _cameFromDefault = true;
};

class PolicyNumber : public PolicyValue {
public:
    // Outside lowest to highest a stored number takes the default, or the nearer end when clamped.
    PolicyNumber(Policy& owner, const char* key, int valueDefault, int lowest, int highest, bool clamped = false);
    int value() const { return _value; }
    void load(const json::JsonObject* object) override;
    void store(json::JsonObject* object) const override;

private:
    int _value;
    const int _default;
    const int _lowest, _highest;
    const bool _clamped;
};

// An item of the choice UniqueStudentIdentifierRequired, stored as its name.
class PolicyChoice : public PolicyValue {
public:
    enum Item { verified, exist, no, ItemCount };
    PolicyChoice(Policy& owner, const char* key, Item valueDefault);
    Item value() const { return _value; }
    bool cameFromDefault() const { return _cameFromDefault; }
    void set(Item item);
    static const char* name(Item item);
    void load(const json::JsonObject* object) override;
    void store(json::JsonObject* object) const override;

private:
    Item _value;
    const Item _default;
    bool _cameFromDefault = true;
};

// A date as a day number (com::Calendar's), 0 for none.
class PolicyDate : public PolicyValue {
public:
    PolicyDate(Policy& owner, const char* key);
    std::int32_t value() const { return _value; }
    void load(const json::JsonObject* object) override;
    void store(json::JsonObject* object) const override;
    // The stored form of a day number: "%04d-%02d-%02d", or empty text for none (0).
    static com::String text(std::int32_t day);

private:
    std::int32_t _value = 0;
};

class PolicyString : public PolicyValue {
public:
    PolicyString(Policy& owner, const char* key, int longest);
    const com::String& value() const { return _value; }
    int longest() const { return _longest; }
    void load(const json::JsonObject* object) override;
    void store(json::JsonObject* object) const override;

private:
    com::String _value;
    const int _longest;
};

class Policy {
public:
    enum Switch {
        preEnrolment,
        enrolmentNonAvetmiss,
        agent,
        task,
        apprenticeshipDates,
        vetInSchools,
        employerIsPlacement,
        subcontractor,
        placement,
        vetFeeHelp,
        statementOfAttendance,
        statementOfParticipation,
        academicTranscript,
        letter,
        letterNotSent,
        reportToNCVER,
        victorianStudentNumber,
        moduleRefresher,
        employerGroup,
        employer,
        school,
        industry,
        intakeNotGroup,
        intakeGroup,
        trainingPlanMethod,
        studyMode,
        apprenticeshipCentre,
        enrolmentSurvey,
        invoiceNumbers,
        invoiceReferences,
        tuitionFeeRateEachYear,
        administrationPayment,
        tfn,
        employee,
        currentEmployer,
        studentAddressesAreMandatory,
        studentAvetmissNotSpecified,
        trainerDefault,
        invoiceAutomaticPayment,
        brand,
        concessionReference,
        employerContact,
        employmentAgency,
        enrolmentLink,
        program,
        tuitionFeeDefaultToZero,
        enrolmentBasedOn,
        suspendActiveWithdrawn,
        suspendRemainingDidNotStart,
        tuitionFeeRate,
        // The default of "Simple Dates?" in the template editors.
        simpleDates,
        // A new certificate prints when it is saved, and straight to the printer.
        certificatePrintOnSave,
        certificatePrintDirect,
        // "Ask if {Invoice.employerInvoiced}": every invoice asks whether the employer is invoiced.
        invoiceToEmployer,
        // Document numbers: certificates, transcripts and statements of attainment are numbered
        // unless the policy says otherwise, statements of attendance and participation only when
        // it says so.
        certificateNumbers,
        academicTranscriptNumbers,
        statementOfAttainmentNumbers,
        statementOfAttendanceNumbers,
        statementOfParticipationNumbers,
        // A further final statement of attainment may follow a final one.
        statementOfAttainmentMultiple,
        // An enrolment that starts and ends on one day needs no student identifier for its award.
        usiAllowSingleDayExemption,
        // Every payment carries a receipt number.
        receiptNumbers,
        // A RAPT unit in training without a mark reports its evidence as under way.
        raptEvidenceViaInterimMark,
        // E-mail and SMS reports from the enrolment searches; both follow moduleRefresher.
        email,
        sms,
        // A new employer starts as a delivery location.
        employerAsDeliveryLocation,
        employerEvent,
        // A pre-enrolment needs its funding.
        preFundingRequired,
        vetFeeHelpSeparate,
        SwitchCount
    };
    enum Date {
        invoiceDueSince,
        evidenceVerifiedSince,
        certificateNotSentSince,
        statementOfAttainmentNotSentSince,
        statementOfAttendanceNotSentSince,
        statementOfParticipationNotSentSince,
        academicTranscriptNotSentSince,
        DateCount
    };
    enum class Number { invoiceDueDays, eventBackDated, generateTrainingPlanRevisedMonths, Count };
    enum Text { smsDomain, vetFeeHelpNumber, TextCount };
    // What enrolling or an award needs of the student's identifier: nothing, that it exists, or
    // that it was verified. Stored as the item name of its choice ("no", "exist", "verified").
    enum class UsiRequired { no, exist, verified };
    static constexpr int DefaultInvoiceDueDays = 30;
    static constexpr int DefaultEventBackDated = 30;
    static constexpr int DefaultGenerateTrainingPlanRevisedMonths = 1;
    static constexpr int SmsDomainLongest = 100;
    static constexpr int VetFeeHelpNumberLongest = 10;

    // Every value at its default.
    Policy();
    Policy(const Policy&) = delete;
    Policy& operator=(const Policy&) = delete;
    ~Policy();

    // The policy in use, for the GUI thread only: a save or sign-in may replace it.
    static Policy& global();
    // The policy in use, kept whole for a worker thread for as long as it holds it.
    static std::shared_ptr<const Policy> snapshot();
    // Makes the policy the one in use, under the lock the snapshots take.
    static void install(std::shared_ptr<Policy> policy);
    // How many policies have been installed: a page that keeps an answer drawn from the policy
    // asks again when this has changed, so that a save reaches the pages already open.
    static std::uint64_t installed();
    // Stores the object as the "Policy" setting (in a transaction of its own), then installs a
    // policy loaded from it; when the store fails its error passes and the policy in use stays.
    static void save(json::JsonObject* object);

    // The switch's value while the policy does not set it.
    static bool defaultOf(Switch value);
    // The member name of a switch or date, as stored.
    static const char* name(Switch value);
    static const char* name(Date value);

    // Every value from its member, or its default (not set) when the object lacks it or holds
    // another kind of value; null gives every default.
    void load(const json::JsonObject* object);
    // Every value under its key, in the list's order.
    void store(json::JsonObject* object) const;
    PolicyValue* first() const { return _first; }
    // The value stored under the key; null when none is.
    const PolicyValue* find(const char* key) const;

    bool get(Switch value) const { return boolean(value).value(); }
    bool isSet(Switch value) const { return !boolean(value).cameFromDefault(); }
    // A date as a day number (com::Calendar's), 0 when not set.
    std::int32_t get(Date value) const { return date(value).value(); }
    const com::String& get(Text value) const { return text(value).value(); }
    int invoiceDueDays() const { return number(Number::invoiceDueDays).value(); }
    // An item name the choice lacks, or none, asks for a verified identifier.
    UsiRequired usiToIssue() const { return required(_usiToIssue); }
    UsiRequired usiToEnrol() const { return required(_usiToEnrol); }
    // How many days an event may be dated before today without a warning; 0 warns of none.
    int eventBackDated() const { return number(Number::eventBackDated).value(); }
    // The months of the proposed end of every module a generated revised training plan schedules:
    // 1 to 99, as the proposed end of a module takes.
    int generateTrainingPlanRevisedMonths() const { return number(Number::generateTrainingPlanRevisedMonths).value(); }
    bool intakesEnabled() const { return get(intakeNotGroup) || get(intakeGroup); }

    PolicyBoolean& boolean(Switch value) { return *_switches[value]; }
    const PolicyBoolean& boolean(Switch value) const { return *_switches[value]; }
    PolicyDate& date(Date value) { return *_dates[value]; }
    const PolicyDate& date(Date value) const { return *_dates[value]; }
    PolicyNumber& number(Number value) { return *_numbers[int(value)]; }
    const PolicyNumber& number(Number value) const { return *_numbers[int(value)]; }
    PolicyString& text(Text value) { return *_texts[value]; }
    const PolicyString& text(Text value) const { return *_texts[value]; }
    PolicyChoice& usiToEnrolChoice() { return *_usiToEnrol; }
    PolicyChoice& usiToIssueChoice() { return *_usiToIssue; }

    // A value from elsewhere (the NCVER export's set-up), taken only while the policy does not set
    // it itself.
    void offerTuitionFeeRateEachYear(bool value) { boolean(tuitionFeeRateEachYear).setIfDefault(value); }
    void switchOnVetFeeHelp() { boolean(vetFeeHelp).set(true); }

private:
    friend class PolicyValue;
    static UsiRequired required(const PolicyChoice* choice);
    void link(PolicyValue* value);

    PolicyValue* _first = nullptr;
    PolicyValue* _last = nullptr;
    PolicyBoolean* _switches[SwitchCount] = {};
    PolicyDate* _dates[DateCount] = {};
    PolicyNumber* _numbers[int(Number::Count)] = {};
    PolicyString* _texts[TextCount] = {};
    PolicyChoice* _usiToEnrol = nullptr;
    PolicyChoice* _usiToIssue = nullptr;
};
