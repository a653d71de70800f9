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

namespace avetmiss {
class AvetmissSystem;
}

namespace odbc {
class Command;
}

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
    // by whether each has one; not the national code beside a state code, which the set's find
    // compares where both keys know one.
    bool equals(const FundingType& other) const;
    // All but the description.
    void assign(const FundingType& other);

    com::String fundingCode;
    // The code is the national one: the files or the row give no state code.
    bool isNational = false;
    // The national code beside the code: the files' (a type made takes it, its state's listing
    // only where the files give none) or the row's.
    com::String nationalCode;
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
    // A set of every DeliveryMethod row; not for RAPT, whose methods are its own codes. A failure
    // gets "Cannot load existing delivery methods".
    static ImportDeliveryMethods* create(odbc::Command* command, const avetmiss::AvetmissSystem& system);
    // The entry of the key, a DeliveryMethod row made (committed on its own) when the set has
    // none; gives the module enrolment (when one is given) its identity. The AVETMISS 7 code "90"
    // gives none. A failure gets "Unable to lookup import method" and the key's lines.
    ImportDeliveryMethod* findOrCreate(ImportModuleEnrolment* module, const ImportBaseThread::DeliveryMethod& key,
                                       odbc::Command* command);
    ImportDeliveryMethod* ensure(const ImportBaseThread::DeliveryMethod& key, odbc::Command* command)
    {
        return findOrCreate(nullptr, key, command);
    }
    // The name of a method made for the key: the national description of its AVETMISS 7 code,
    // or the predominant mode and its companions ("I-YYN Internal with external"). A code the
    // files name but the program does not know fails naming it.
    static com::String nameOf(const ImportBaseThread::DeliveryMethod& key);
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
    // The row's national code, which the export writes whatever code the key gave.
    com::String codeNational{""};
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
    // Adds an entry for every FundingType row of the report-to; a failure gets "Cannot load
    // existing funding records".
    void load(odbc::Command* command);
    // The entry of the key, a FundingType row of the report-to made (committed on its own) when
    // the set has none; gives the module enrolment (when one is given) its identity and the
    // type's four flags. A failure gets "Unable to import funding" and the key's lines.
    void findOrCreate(ImportModuleEnrolment* module, const ImportBaseThread::FundingType& key, odbc::Command* command);
    void ensure(const ImportBaseThread::FundingType& key, odbc::Command* command)
    {
        findOrCreate(nullptr, key, command);
    }
    // The name of a type made for the key ("Imported 11, Non-Apprenticeship,/ 123 Intake 7").
    static com::String describe(const ImportBaseThread::FundingType& key);
    // Gives the module enrolment (none: only checks the key) the funding type of the key, its
    // commitment identifier and the type's four flags; its own fees stay as they were. Fails
    // "Funding type was not imported" for a key the set lacks, behind the key's lines.
    void lookup(ImportModuleEnrolment* module, const ImportBaseThread::FundingType& key) const;

private:
    // The entry of a row, its flags from the report-to's state.
    ImportFundingType* addRow(const ImportBaseThread::FundingType& key, uint32_t identity,
                              const com::String& codeNational, bool courseSiteIdNull);
    // The row of a key the set lacks: the report-to's row of its description, or a new one.
    ImportFundingType* makeRow(const ImportBaseThread::FundingType& key, odbc::Command* command);

    ImportReportTo* _reportTo = nullptr;  // holds the set
};
