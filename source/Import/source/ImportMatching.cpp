/*
 * Matches the delivery methods and funding types named by imported files to database rows, through
 * sets of entries held in memory. The sets are filled from stored rows. After that findOrCreate
 * searches by key and, on a miss, saves a new row (or, for funding, may take up a stored row of
 * the same name) and adds an entry for it, while lookup searches the same sets and throws on a
 * miss. Both write the identity found into the module enrolment when one is given. Funding
 * matching also depends on the report-to's state, so that state must be set before its types are
 * loaded.
 */
#include "Import/ImportMatching.h"

#include <memory>
#include <vector>

#include "Application/FundingRules.h"
#include "Import/ImportEnrolment.h"
#include "Import/ImportMaps.h"
#include "Import/ImportWhole.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/raw/RawDeliveryMethod.h"
#include "recordclasses/raw/RawDeliveryMethodQuery.h"
#include "recordclasses/raw/RawFundingType.h"
#include "recordclasses/raw/RawMark.h"
#include "recordclasses/raw/RawMarkQuery.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfClassification.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableRefer.h"
#include "values/AvetmissSystem.h"

namespace {

const char* yesOrNo(bool flag) { return flag ? "Yes" : "No"; }

// The row of the type and its four flags, in their order.
void giveFundingType(ImportModuleEnrolment* module, const ImportFundingType& type)
{
    // The identity and the four flags are written together, so a module moved to another type
    // keeps no flag of the previous one. commitmentId is not touched here: it belongs to the key,
    // not to the shared type.
    module->fundingTypeIdentity = type.identity;
    module->usesBookingIdentifier = type.isCourseSiteFunding;
    module->usesIndustryCode = type.isVictorianGuaranteeFunding;
    module->hasStudentContributionFee = type.isQueenslandListedFunding;
    module->hasHourlyTuition = type.isVictorianCode11Funding;
}

// Identity of the system for which the loading create refuses to build a set.
constexpr int RaptSystem = 12;
// State whose list of delivery modes gives the titles used in nameOf. It is also one of the states
// that keepsNationalCode accepts.
constexpr int NationalState = 9;

// The states whose funding types are known by their national code.
bool keepsNationalCode(int avetmissState) { return avetmissState == 1 || avetmissState == 8 || avetmissState == 9; }

// A key's two codes as its row keeps them: the state code (empty when the files gave none) and the
// national code (empty when not known). Where types are known by their national code, a key that
// names no national code beside its code gives its code as the national one.
struct FundingCodes {
    com::String state;
    com::String national;
};

// Brings a key to the form that sameCodes compares, so both sides must be converted with the same
// nationalBody. A national key "11" becomes {"", "11"}; a key "P" with national code "11" becomes
// {"P", "11"}. A key "P" without a national code becomes {"", "P"} when nationalBody is true and
// {"P", ""} when it is false.
FundingCodes codesOf(const ImportBaseThread::FundingType& key, bool nationalBody)
{
    if (key.isNational || (nationalBody && key.nationalCode.isEmpty()))
        return {com::String(""), key.fundingCode};
    return {key.fundingCode, key.nationalCode};
}

// The codes of two keys name one type: the same state code, or none on both sides, and the same
// national code where both know one.
bool sameCodes(const FundingCodes& one, const FundingCodes& other)
{
    // An unknown national code matches any other, so {"P", ""} matches both {"P", "11"} and {"P",
    // "20"}, though those two do not match each other. The state code has no such latitude: an
    // empty one matches only another empty one.
    return one.state.equalsIgnoringCase(other.state) &&
        (one.national.isEmpty() || other.national.isEmpty() || one.national.equalsIgnoringCase(other.national));
}

// A module enrolment delivered by no method: AVETMISS 7's "90", or release 8.0's predominant
// mode "N" with no mode ticked, which the files give a credit transfer.
bool namesNoMethod(const ImportBaseThread::DeliveryMethod& key)
{
    // "90" decides alone, whatever the other fields say. An "N" with a mode ticked is not caught
    // here: it goes on as an ordinary key, and as nameOf has no branch for "N" it can only be
    // stored if the key brings its own name.
    return key.avetmiss7.equalsText("90") ||
        (key.avetmiss7.isEmpty() && key.predominant.equalsText("N") && !key.internal && !key.external &&
         !key.workplace);
}

com::String storedText(const fabrication::StringValue& value)
{
    // Null and empty become the same text, so that keys built from rows compare equal to keys with
    // blank fields. Where the difference matters, as for the course site identifier, callers must
    // ask the column itself with isNull.
    return value.isNull() ? com::String("") : value.displayText();
}

}  // namespace

// The name takes no part, so two keys with the same codes and modes are one method however they
// are titled. A field added to the key must be added here as well, or methods that differ only in
// it would share a row.
bool ImportBaseThread::DeliveryMethod::equals(const DeliveryMethod& other) const
{
    return avetmiss7.equals(other.avetmiss7) && help.equals(other.help) && predominant.equals(other.predominant) &&
        external == other.external && internal == other.internal && workplace == other.workplace;
}

void ImportBaseThread::DeliveryMethod::assign(const DeliveryMethod& other)
{
    avetmiss7 = other.avetmiss7;
    external = other.external;
    help = other.help;
    internal = other.internal;
    name = other.name;
    predominant = other.predominant;
    workplace = other.workplace;
}

// Compares everything but the codes' national side; ImportFundingTypes::find adds that through
// sameCodes, because it depends on the state. Of the commitment only its presence counts: keys
// with two different commitment identifiers are one type, but a key with one and a key without are
// two. The description is not compared either.
bool ImportBaseThread::FundingType::equals(const FundingType& other) const
{
    return fundingCode.equalsIgnoringCase(other.fundingCode) &&
        purchasingContract.equalsIgnoringCase(other.purchasingContract) &&
        purchasingSchedule.equalsIgnoringCase(other.purchasingSchedule) &&
        courseSiteId.equalsIgnoringCase(other.courseSiteId) && bookingId.equalsIgnoringCase(other.bookingId) &&
        intakeNumber.equalsIgnoringCase(other.intakeNumber) && apprenticeship == other.apprenticeship &&
        commitmentId.isEmpty() == other.commitmentId.isEmpty();
}

// Copies the fields used for matching, and the commitment, but not the description, which addRow
// copies on its own.
void ImportBaseThread::FundingType::assign(const FundingType& other)
{
    fundingCode = other.fundingCode;
    isNational = other.isNational;
    nationalCode = other.nationalCode;
    apprenticeship = other.apprenticeship;
    purchasingContract = other.purchasingContract;
    purchasingSchedule = other.purchasingSchedule;
    commitmentId = other.commitmentId;
    courseSiteId = other.courseSiteId;
    bookingId = other.bookingId;
    intakeNumber = other.intakeNumber;
}

// Gives an empty set; the overload that takes a command starts from this one and fills it from the
// stored rows.
ImportDeliveryMethods* ImportDeliveryMethods::create() { return com::autorelease(new ImportDeliveryMethods()); }

// Linear search that stops at the first equal key. On a miss item is left as it was, so callers
// start it at nullptr and go by the result.
bool ImportDeliveryMethods::find(ImportDeliveryMethod*& item, const ImportBaseThread::DeliveryMethod& key) const
{
    Iterate each(this);
    ImportDeliveryMethod* candidate = nullptr;
    while (each.next(candidate))
        if (candidate->key.equals(key)) {
            item = candidate;
            return true;
        }
    return false;
}

// For use once the methods are in the set: a missing one is a failure and nothing is created. With
// a null module it just checks that the method is there.
void ImportDeliveryMethods::lookup(ImportModuleEnrolment* module, const ImportBaseThread::DeliveryMethod& key) const
{
    try {
        if (namesNoMethod(key)) {
            // Identity 0 stands for "no delivery method" in the enrolment. This comes before the
            // search because such keys have no entry in the set.
            if (module != nullptr)
                module->deliveryMethodIdentity = 0;
            return;
        }
        ImportDeliveryMethod* item = nullptr;
        if (!find(item, key))
            throw e::Failure("Delivery method was not imported");
        if (module != nullptr)
            module->deliveryMethodIdentity = item->identity;
    } catch (com::Exception& failure) {
        // The context is added to the exception in flight, and the bare throw passes on that same
        // object, so its type and first message survive. The codes listed are the ones that decide
        // the match.
        failure.beginContext();
        failure.add("Unable to lookup delivery method");
        failure.add(" - AVETMISS 7: %s", key.avetmiss7.text());
        failure.add(" - Predominant: %s", key.predominant.text());
        failure.add(" - Internal?: %s", yesOrNo(key.internal));
        failure.add(" - External?: %s", yesOrNo(key.external));
        failure.add(" - Workplace?: %s", yesOrNo(key.workplace));
        failure.add(" - HELP: %s", key.help.text());
        throw;
    }
}

// The report-to owns this set through its _fundingTypes, while the set points back to it for its
// state and identity.
ImportFundingTypes* ImportFundingTypes::create(ImportReportTo* reportTo)
{
    ImportFundingTypes* made = com::autorelease(new ImportFundingTypes());
    made->_reportTo = reportTo;
    return made;
}

void ImportFundingTypes::dealloc()
{
    _reportTo = nullptr;
    adt::Set<ImportFundingType>::dealloc();
}

// Without a report-to the national rule applies, as for states 1, 8 and 9. The keys are compared
// first, then the codes of both sides as that rule reads them. Since an unknown national code
// matches any, more than one entry may fit; the first one met is returned.
bool ImportFundingTypes::find(ImportFundingType*& item, const ImportBaseThread::FundingType& key) const
{
    const bool national = _reportTo == nullptr || keepsNationalCode(_reportTo->avetmissState.value());
    const FundingCodes codes = codesOf(key, national);
    Iterate each(this);
    ImportFundingType* candidate = nullptr;
    while (each.next(candidate))
        if (candidate->key.equals(key) && sameCodes(codesOf(candidate->key, national), codes)) {
            item = candidate;
            return true;
        }
    return false;
}

void ImportFundingTypes::lookup(ImportModuleEnrolment* module, const ImportBaseThread::FundingType& key) const
{
    try {
        ImportFundingType* item = nullptr;
        if (!find(item, key))
            throw e::Failure("Funding type was not imported");
        if (module != nullptr) {
            giveFundingType(module, *item);
            // The commitment is taken from the key asked for, not from the entry found: equals
            // ignores its value, so one entry may serve enrolments with different commitments.
            module->commitmentId = key.commitmentId;
        }
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Unable to lookup funding");
        failure.add(" - State Funding Code: %s", key.fundingCode.text());
        failure.add(" - Is Apprenticeship?: %s", yesOrNo(key.apprenticeship));
        failure.add(" - Purchasing Contract: '%s'", key.purchasingContract.text());
        failure.add(" - Purchasing Schedule: '%s'", key.purchasingSchedule.text());
        failure.add(" - Course Site Id: '%s'", key.courseSiteId.text());
        failure.add(" - Booking Id: '%s'", key.bookingId.text());
        failure.add(" - Intake Number: '%s'", key.intakeNumber.text());
        throw;
    }
}

// Loads the stored methods under their AVETMISS codes and modes; the RAPT columns are not read,
// and the RAPT system is refused before any query is made.
ImportDeliveryMethods* ImportDeliveryMethods::create(odbc::Command* command, const avetmiss::AvetmissSystem& system)
{
    if (system.identity() == RaptSystem)
        throw e::Assertion("system!=AvetmissSystem::RAPT", __FILE__, __LINE__);
    ImportDeliveryMethods* made = create();
    try {
        RawDeliveryMethodQuery query;
        query.selectOn(command);
        while (query.fetch()) {
            ImportDeliveryMethod* entry = com::autorelease(new ImportDeliveryMethod());
            entry->key.avetmiss7 = query.avetmiss7.code();
            entry->key.external = query.external.storage().isTrue();
            entry->key.help = query.help.code();
            entry->key.internal = query.internal.storage().isTrue();
            entry->key.name = storedText(query.name);
            entry->key.predominant = query.predominant.code();
            entry->key.workplace = query.workplace.storage().isTrue();
            entry->identity = static_cast<uint32_t>(query.identity());
            made->insert(entry);
        }
        query.close();
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Cannot load existing delivery methods");
        throw;
    }
    return made;
}

// Builds a name for a method whose key has none. It throws for a key with a HELP code, for one
// with both an AVETMISS 7 code and a predominant mode, and for a predominant mode other than I, E
// or W. A method with a HELP code can therefore only be created when its key already has a name.
com::String ImportDeliveryMethods::nameOf(const ImportBaseThread::DeliveryMethod& key)
{
    // The codes come from the files: one the program cannot name fails the activity, not the run.
    if (!key.help.isEmpty())
        throw e::Failure(
            com::String::formatted("A delivery method with HELP code %s has no name of its own", key.help.text()));
    // With no predominant mode the key is an AVETMISS 7 one, and its name is the code, a space and
    // the title from the national list. The three mode flags do not show in it.
    if (key.predominant.isEmpty()) {
        com::String description;
        if (schema::DeliveryMode_ == nullptr ||
            !schema::DeliveryMode_->findTitle(key.avetmiss7, description, com::State(NationalState)))
            throw e::Failure(com::String::formatted("Delivery mode %s is not a national code", key.avetmiss7.text()));
        return com::String::formatted("%s %s", key.avetmiss7.text(), description.text());
    }
    if (!key.avetmiss7.isEmpty())
        throw e::Failure(com::String::formatted("Delivery mode %s is given beside the predominant delivery mode %s",
                                                key.avetmiss7.text(), key.predominant.text()));
    auto letter = [](bool flag) { return flag ? 'Y' : 'N'; };
    // The two flags are the modes other than the predominant one: both give " with external and
    // workplace", one gives " with external", none gives " only".
    auto suffix = [](bool first, bool second, const char* firstName, const char* secondName) {
        if (first && second)
            return com::String::formatted(" with %s and %s", firstName, secondName);
        if (first || second)
            return com::String::formatted(" with %s", first ? firstName : secondName);
        return com::String(" only");
    };
    auto joined = [](com::String text, const com::String& more) {
        text.append(more);
        return text;
    };
    const char* mode = key.predominant.text();
    bool named = false;
    com::String name;
    // The three letters stand for internal, external and workplace in that order, with the
    // predominant mode's own place fixed at Y. Internal with external ticked gives "I-YYN Internal
    // with external"; internal alone gives "I-YNN Internal only".
    if (key.predominant.equalsText("I")) {
        named = key.internal;
        name = joined(com::String::formatted("I-Y%c%c Internal", letter(key.external), letter(key.workplace)),
                      suffix(key.external, key.workplace, "external", "workplace"));
    } else if (key.predominant.equalsText("E")) {
        named = key.external;
        name = joined(com::String::formatted("E-%cY%c External", letter(key.internal), letter(key.workplace)),
                      suffix(key.internal, key.workplace, "internal", "workplace"));
    } else if (key.predominant.equalsText("W")) {
        named = key.workplace;
        name = joined(com::String::formatted("W-%c%cY Workplace", letter(key.internal), letter(key.external)),
                      suffix(key.internal, key.external, "internal", "external"));
    } else {
        e::Failure failure("Unknown Delivery Method");
        failure.add(" - Predominant: '%s'", mode);
        throw failure;
    }
    // The fixed Y in the name is true only if the predominant mode is itself ticked, so a key such
    // as "E" with external unset is refused here before its name can be used.
    if (!named)
        throw e::Failure(
            com::String::formatted("The predominant delivery mode %s is not among the activity's modes", mode));
    return name;
}

// Returns the entry, or nullptr when the key names no method, so a caller must expect null without
// an error. A new row is committed in its own transaction and stays even if later work on the
// activity fails.
ImportDeliveryMethod* ImportDeliveryMethods::findOrCreate(ImportModuleEnrolment* module,
                                                          const ImportBaseThread::DeliveryMethod& key,
                                                          odbc::Command* command)
{
    if (namesNoMethod(key)) {
        if (module != nullptr)
            module->deliveryMethodIdentity = 0;
        return nullptr;
    }
    try {
        ImportDeliveryMethod* found = nullptr;
        if (!find(found, key)) {
            // Holds the new entry while naming and saving may still throw. found is used after
            // this variable has gone out of scope, so it relies on the set keeping the entry from
            // insert on.
            com::Retained<ImportDeliveryMethod> entry;
            entry.adopt(new ImportDeliveryMethod());
            entry->key.assign(key);
            // A name given in the key wins; nameOf, which can refuse the key, is called only for a
            // blank one.
            if (entry->key.name.isEmpty())
                entry->key.name = nameOf(key);
            RawDeliveryMethod record;
            whole(record.name).set(entry->key.name);
            whole(record.avetmiss7).set(key.avetmiss7);
            whole(record.predominant).set(key.predominant);
            record.internal.storage().setBoolean(key.internal);
            record.external.storage().setBoolean(key.external);
            record.workplace.storage().setBoolean(key.workplace);
            whole(record.help).set(key.help);
            // The RAPT classifications are stored as empty codes, since the key carries nothing
            // for them.
            for (fabrication::ClassificationValue* empty :
                 {&record.rapt7, &record.raptPredominant, &record.raptSupplementary1, &record.raptSupplementary2})
                empty->set(com::String(""));
            record.keyValue.set(com::String(""));
            odbc::Transaction transaction(command);
            record.save(transaction);
            transaction.commit();
            // The identity is read after the save, and the entry joins the set only after the
            // commit. If either step throws, the set has no entry pointing to a row that was not
            // stored.
            entry->identity = static_cast<uint32_t>(record.identity());
            insert(entry.get());
            found = entry.get();
        }
        if (module != nullptr)
            module->deliveryMethodIdentity = found->identity;
        return found;
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Unable to lookup import method");
        failure.add(" - AVETMISS 7: %s", key.avetmiss7.text());
        failure.add(" - Predominant: %s", key.predominant.text());
        failure.add(" - Internal?: %s", yesOrNo(key.internal));
        failure.add(" - External?: %s", yesOrNo(key.external));
        failure.add(" - Workplace?: %s", yesOrNo(key.workplace));
        failure.add(" - HELP: %s", key.help.text());
        throw;
    }
}

// Adds an entry for a row that is already stored; it writes nothing to the database. The key stays
// as the caller gave it, while codeNational is the row's own value and may be known where the
// key's is not. Matching later uses the key, not codeNational.
ImportFundingType* ImportFundingTypes::addRow(const ImportBaseThread::FundingType& key, uint32_t identity,
                                              const com::String& codeNational, bool courseSiteIdNull)
{
    const int state = _reportTo == nullptr ? 0 : _reportTo->avetmissState.value();
    ImportFundingType* entry = com::autorelease(new ImportFundingType());
    entry->key.assign(key);
    entry->key.description = key.description;
    entry->identity = identity;
    entry->codeNational = codeNational;
    // The flags are worked out once here, so loaded, adopted and new rows follow the same rules.
    // The first asks whether the stored column is null, not whether the text is empty. The next
    // two test the key's funding code and the last the row's national code, so the two codes must
    // not be swapped.
    entry->isCourseSiteFunding = fundingHasCourseSite(state, courseSiteIdNull);
    entry->isVictorianGuaranteeFunding = fundingIsVictorianGuarantee(state, key.fundingCode);
    entry->isQueenslandListedFunding = fundingIsQueenslandGuarantee(state, key.fundingCode);
    entry->isVictorianCode11Funding = fundingIsVictorianCode11(state, codeNational);
    insert(entry);
    return entry;
}

void ImportFundingTypes::load(odbc::Command* command)
{
    if (_reportTo == nullptr)
        throw e::Assertion("_reportTo", __FILE__, __LINE__);
    try {
        // Each record has its own allocation, so the pointers handed to the loader stay valid when
        // the vector grows.
        std::vector<std::unique_ptr<RawFundingType>> rows;
        RawFundingType writer;
        fabrication::Record::loadRowsWhere(*command, writer, schema::column::FundingType_reportTo,
                                           static_cast<int32_t>(_reportTo->identity), [&rows]() {
                                               rows.push_back(std::make_unique<RawFundingType>());
                                               return rows.back().get();
                                           });
        for (const std::unique_ptr<RawFundingType>& row : rows) {
            ImportBaseThread::FundingType key;
            // A row without a state code is found by its national code.
            key.isNational = row->code.code().isEmpty();
            key.fundingCode = key.isNational ? row->codeNational.code() : row->code.code();
            key.nationalCode = row->codeNational.code();
            key.apprenticeship = row->isApprenticeship.storage().isTrue();
            key.purchasingContract = storedText(row->purchasingContract);
            key.purchasingSchedule = storedText(row->purchasingSchedule);
            key.courseSiteId = storedText(row->courseSiteId);
            key.bookingId = storedText(row->bookingId);
            key.intakeNumber = storedText(row->intakeNumber);
            // The row stores neither a commitment nor a description. A key that has a commitment
            // therefore never equals a loaded one, and makeRow finds its row by name instead.
            key.commitmentId = com::String("");
            key.description = com::String("");
            // isNull is passed from the column because storedText has already made null and empty
            // alike in the key.
            addRow(key, static_cast<uint32_t>(row->identity()), row->codeNational.code(), row->courseSiteId.isNull());
        }
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Cannot load existing funding records");
        throw;
    }
}

// Builds the name under which makeRow also searches for stored rows, so a change of wording here
// would stop existing rows from being found. The first of commitment, course site and booking that
// is present decides the form; contract, schedule and intake appear only when all three are blank.
// Code "P" with contract "C1", schedule "S1" and intake "2" gives "Imported P, Non-Apprenticeship,
// C1 / S1 Intake 2".
com::String ImportFundingTypes::describe(const ImportBaseThread::FundingType& key)
{
    const char* non = key.apprenticeship ? "" : "Non-";
    if (!key.commitmentId.isEmpty())
        return com::String::formatted("Imported Smart & Skilled %s, %sApprenticeship", key.fundingCode.text(), non);
    if (!key.courseSiteId.isEmpty()) {
        com::String text =
            com::String::formatted("Imported Course Site Id %s - %s", key.courseSiteId.text(), key.description.text());
        if (!key.apprenticeship)
            text.appendText(" Non-Apprenticeship");
        return text;
    }
    if (!key.bookingId.isEmpty()) {
        com::String text =
            com::String::formatted("Imported Booking Id %s - %s", key.bookingId.text(), key.description.text());
        if (!key.apprenticeship)
            text.appendText(" Non-Apprenticeship");
        return text;
    }
    com::String text = com::String::formatted("Imported %s, %sApprenticeship", key.fundingCode.text(), non);
    if (key.purchasingContract.isEmpty()) {
        if (!key.purchasingSchedule.isEmpty())
            text.append(com::String::formatted(",/ %s", key.purchasingSchedule.text()));
    } else {
        text.append(com::String::formatted(", %s", key.purchasingContract.text()));
        if (!key.purchasingSchedule.isEmpty())
            text.append(com::String::formatted(" / %s", key.purchasingSchedule.text()));
    }
    if (!key.intakeNumber.isEmpty())
        text.append(com::String::formatted(" Intake %s", key.intakeNumber.text()));
    return text;
}

// Called when find has missed: takes up a stored row of the same name if its codes agree,
// otherwise saves a new one. _reportTo is used at once, so it must have been checked before, as
// findOrCreate does.
ImportFundingType* ImportFundingTypes::makeRow(const ImportBaseThread::FundingType& key, odbc::Command* command)
{
    const bool nationalBody = keepsNationalCode(_reportTo->avetmissState.value());
    const FundingCodes codes = codesOf(key, nationalBody);
    com::String name = describe(key);
    // A Smart & Skilled row is loaded without its commitment (the row does not keep it), so its
    // key is not found again: the row of its name is the one made for it. The name does not say
    // the national code beside a state code: a row of the name with another is another type, and
    // the new one's name says its national code.
    for (int attempt = 0; attempt < 2; ++attempt) {
        RawFundingType named;
        named.reportTo.setIdentity(static_cast<int32_t>(_reportTo->identity));
        whole(named.name).set(name);
        // No row under this name means the name is free, and the code after the loop creates the
        // row with it.
        if (!named.loadByValues2Using(command, named.reportTo, named.name))
            break;
        const FundingCodes stored = {named.code.code(), named.codeNational.code()};
        // Suppose the stored row "Imported P, Non-Apprenticeship" has {"P", "11"} and the key
        // gives {"P", "20"}. The first pass rejects it and the name gains " (National 20)". A row
        // found under that longer name on the second pass is accepted without comparing codes.
        // Taking up a row adds an entry under the full key, commitment included, so the next find
        // succeeds without a query.
        if (attempt == 1 || sameCodes(stored, codes))
            return addRow(key, static_cast<uint32_t>(named.identity()), named.codeNational.code(),
                          named.courseSiteId.isNull());
        name.append(com::String::formatted(" (National %s)", codes.national.text()));
    }

    RawFundingType record;
    record.reportTo.setIdentity(static_cast<int32_t>(_reportTo->identity));
    whole(record.name).set(name);
    // The two codes apart, as the files gave them, whichever body the files were reported to: a
    // state code is no national one.
    whole(record.code).set(codes.state);
    com::String national = codes.national;
    // In states 1, 8 and 9 codesOf has already made a lone code the national one, so this serves a
    // lone state code elsewhere. The order of the tests matters: the listing must exist and have
    // national codes before it is asked, and national is checked for emptiness only after
    // findNational has had the chance to fill it.
    if (national.isEmpty()) {
        // Files without the national code beside a state code: the state's listing gives it; with
        // none there, the files' fault.
        framework::ModelOfClassification* listing = record.code.classification();
        if (listing == nullptr || !listing->hasNational() ||
            !listing->findNational(key.fundingCode, national, _reportTo->state) || national.isEmpty())
            throw e::Failure(com::String::formatted("Funding code %s has no national code in %s",
                                                    key.fundingCode.text(), _reportTo->state.name()));
    }
    whole(record.codeNational).set(national);
    record.isAcquitted.storage().setBoolean(false);
    record.isDisclosed.storage().setBoolean(false);
    record.vetFeeHelp.storage().setBoolean(false);
    record.isFundingRemoved.storage().setBoolean(false);
    record.isApprenticeship.storage().setBoolean(key.apprenticeship);
    // A blank text is stored as no value: a stored course site identifier, even an empty one, makes
    // a New South Wales type one whose enrolments carry a booking identifier.
    whole(record.purchasingContract).setOrNull(key.purchasingContract);
    whole(record.purchasingSchedule).setOrNull(key.purchasingSchedule);
    whole(record.courseSiteId).setOrNull(key.courseSiteId);
    whole(record.bookingId).setOrNull(key.bookingId);
    whole(record.intakeNumber).setOrNull(key.intakeNumber);
    record.reportToAvetmiss.storage().setBoolean(true);
    // Saved and committed before addRow, which needs the new identity. The national code and the
    // null test are then taken from the record, so the flags come out as they would if load read
    // this row later.
    odbc::Transaction transaction(command);
    record.save(transaction);
    transaction.commit();
    return addRow(key, static_cast<uint32_t>(record.identity()), record.codeNational.code(),
                  record.courseSiteId.isNull());
}

// Makes sure the type has a row and an entry, and hands it to the module if there is one; a null
// module is enough to register the type. The assertion lies inside the try, so it too is reported
// with the key's details.
void ImportFundingTypes::findOrCreate(ImportModuleEnrolment* module, const ImportBaseThread::FundingType& key,
                                      odbc::Command* command)
{
    try {
        if (_reportTo == nullptr)
            throw e::Assertion("_reportTo", __FILE__, __LINE__);
        ImportFundingType* found = nullptr;
        if (!find(found, key))
            found = makeRow(key, command);
        if (module != nullptr) {
            giveFundingType(module, *found);
        }
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Unable to import funding");
        failure.add(" - State Funding Code: %s", key.fundingCode.text());
        failure.add(" - Is Apprenticeship?: %s", yesOrNo(key.apprenticeship));
        failure.add(" - Purchasing Contract: %s", key.purchasingContract.text());
        failure.add(" - Purchasing Schedule: %s", key.purchasingSchedule.text());
        // Says only whether there is a commitment, which is the part of it that decides the match.
        failure.add(" - Commitment ID: %s", key.commitmentId.isEmpty() ? "No" : "Yes");
        failure.add(" - Course Site Id: %s", key.courseSiteId.text());
        failure.add(" - Booking Id: %s", key.bookingId.text());
        failure.add(" - Intake Number: %s", key.intakeNumber.text());
        throw;
    }
}

// Builds a report-to with its funding types already loaded. The order is binding: load selects
// rows by identity, and addRow reads avetmissState to set each type's flags, so both must be in
// place before the set is filled.
ImportReportTo* ImportReportTo::create(unsigned int identity, int avetmissState, odbc::Command* command)
{
    ImportReportTo* made = com::autorelease(new ImportReportTo());
    made->identity = identity;
    made->avetmissState.setValue(avetmissState);
    framework::ModelOfChoiceItem* item = nullptr;
    // The state comes from a stored row: one the list lacks is a fault of the data.
    if (schema::State_ == nullptr || !schema::State_->findItemByIdentity(item, avetmissState))
        throw e::Failure("State_->findItemByIdentity(_item, _state.identity())");
    // Kept beside the number because makeRow needs a state object to search the national listing
    // and to name the state in its failure.
    made->state = com::State(avetmissState);
    made->_fundingTypes.assign(ImportFundingTypes::create(made));
    made->_fundingTypes->load(command);
    return made;
}

ImportReportTo::ImportReportTo() = default;

ImportReportTo::~ImportReportTo() = default;

void ImportReportTo::dealloc()
{
    // Lets go of the funding types, which point back to this object, before the base class
    // finishes the disposal.
    _fundingTypes.clear();
    com::Object::dealloc();
}

// The map is keyed by the AVETMISS state, not by the identity, so entries must be sought by state.
// If create throws, because the state is unknown or the rows cannot be loaded, nothing is
// inserted.
ImportReportTo* ImportReportTos::addReportTo(unsigned int identity, int avetmissState, odbc::Command* command)
{
    ImportReportTo* made = ImportReportTo::create(identity, avetmissState, command);
    insert(static_cast<unsigned int>(avetmissState), made);
    return made;
}
