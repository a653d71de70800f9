// The keys by which an import matches an activity's codes to the program's delivery methods and
// funding types, the rows known to the run, and the assignment of a module enrolment its row.
// The sets are filled (and rows made for missing keys) before the module enrolments are read; a
// key the set lacks there, because making its row failed and was recorded, costs the one activity
// an e::Failure that names the key.
#pragma once

#include <cstdint>

#include "Import/ImportBaseThread.h"
#include "containers/adtSet.h"
#include "core/comObject.h"
#include "core/comString.h"

class ImportModuleEnrolment;
class ImportReportTo;

class ImportBaseThread::DeliveryMethod : public com::DisableCopying {
public:
    // Codes compared with case, the three flags; the name is carried, never compared.
    bool equals(const DeliveryMethod& other) const;
    void assign(const DeliveryMethod& other);

    com::String avetmiss7;
    bool external = false;
    com::String help;
    bool internal = false;
    com::String name;
    com::String predominant;
    bool workplace = false;
};

class ImportBaseThread::FundingType : public com::DisableCopying {
public:
    // Texts compared ignoring case, the apprenticeship flag, and the commitment identifiers only
    // by whether each has one.
    bool equals(const FundingType& other) const;
    // All but the description.
    void assign(const FundingType& other);

    com::String fundingCode;
    bool apprenticeship = false;
    com::String purchasingContract;
    com::String purchasingSchedule;
    com::String commitmentId;
    com::String courseSiteId;
    com::String bookingId;
    com::String intakeNumber;
    com::String description;  // names a row that has to be made
};

class ImportDeliveryMethod : public com::Object {
public:
    ImportBaseThread::DeliveryMethod key;
    uint32_t identity = 0;
};

class ImportDeliveryMethods : public adt::Set<ImportDeliveryMethod> {
public:
    static ImportDeliveryMethods* create();
    // The first entry, in the set's order, whose key equals the given one.
    bool find(ImportDeliveryMethod*& item, const ImportBaseThread::DeliveryMethod& key) const;
    // Gives the module enrolment (none: only checks the key) the method of the key; the AVETMISS 7
    // code "90" (recognition or credit transfer) gives none. Fails "Delivery method was not
    // imported" for a key the set lacks, behind the key's lines.
    void lookup(ImportModuleEnrolment* module, const ImportBaseThread::DeliveryMethod& key) const;
};

class ImportFundingType : public com::Object {
public:
    ImportBaseThread::FundingType key;
    uint32_t identity = 0;
    bool isCourseSiteFunding = false;
    bool isVictorianGuaranteeFunding = false;
    bool isQueenslandListedFunding = false;
    bool isVictorianCode11Funding = false;
};

class ImportFundingTypes : public adt::Set<ImportFundingType> {
public:
    static ImportFundingTypes* create(ImportReportTo* reportTo);
    void dealloc() override;
    ImportReportTo* reportTo() const { return _reportTo; }

    bool find(ImportFundingType*& item, const ImportBaseThread::FundingType& key) const;
    // Gives the module enrolment (none: only checks the key) the funding type of the key, its
    // commitment identifier and the type's four flags; its own fees stay as they were. Fails
    // "Funding type was not imported" for a key the set lacks, behind the key's lines.
    void lookup(ImportModuleEnrolment* module, const ImportBaseThread::FundingType& key) const;

private:
    ImportReportTo* _reportTo = nullptr;  // holds the set
};
