#include "Import/ImportMatching.h"

#include "Import/ImportEnrolment.h"
#include "core/comException.h"

namespace {

const char* yesOrNo(bool flag) { return flag ? "Yes" : "No"; }

}  // namespace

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

bool ImportBaseThread::FundingType::equals(const FundingType& other) const
{
    return fundingCode.equalsIgnoringCase(other.fundingCode) &&
        purchasingContract.equalsIgnoringCase(other.purchasingContract) &&
        purchasingSchedule.equalsIgnoringCase(other.purchasingSchedule) &&
        courseSiteId.equalsIgnoringCase(other.courseSiteId) && bookingId.equalsIgnoringCase(other.bookingId) &&
        intakeNumber.equalsIgnoringCase(other.intakeNumber) && apprenticeship == other.apprenticeship &&
        commitmentId.isEmpty() == other.commitmentId.isEmpty();
}

void ImportBaseThread::FundingType::assign(const FundingType& other)
{
    fundingCode = other.fundingCode;
    apprenticeship = other.apprenticeship;
    purchasingContract = other.purchasingContract;
    purchasingSchedule = other.purchasingSchedule;
    commitmentId = other.commitmentId;
    courseSiteId = other.courseSiteId;
    bookingId = other.bookingId;
    intakeNumber = other.intakeNumber;
}

ImportDeliveryMethods* ImportDeliveryMethods::create() { return com::autorelease(new ImportDeliveryMethods()); }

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

void ImportDeliveryMethods::lookup(ImportModuleEnrolment* module, const ImportBaseThread::DeliveryMethod& key) const
{
    try {
        if (key.avetmiss7.equalsText("90")) {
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

bool ImportFundingTypes::find(ImportFundingType*& item, const ImportBaseThread::FundingType& key) const
{
    Iterate each(this);
    ImportFundingType* candidate = nullptr;
    while (each.next(candidate))
        if (candidate->key.equals(key)) {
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
            module->fundingTypeIdentity = item->identity;
            module->commitmentId = key.commitmentId;
            module->usesBookingIdentifier = item->isCourseSiteFunding;
            module->usesIndustryCode = item->isVictorianGuaranteeFunding;
            module->hasStudentContributionFee = item->isQueenslandListedFunding;
            module->hasHourlyTuition = item->isVictorianCode11Funding;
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
