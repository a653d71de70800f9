// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/raw/RawCoursePricing.h"

#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableAddress.h"
#include "schema/ModelOfTableAlias.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableFormula.h"
#include "schema/ModelOfTableIdentifier.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"

RawCoursePricing::RawCoursePricing()
    : Record(schema::table::CoursePricing),
      otherFee(*this, [this] { return new OtherFee(this); }),
      course(*this, schema::column::CoursePricing_course),
      creditTransferFeeMethod(*this, schema::column::CoursePricing_creditTransferFeeMethod),
      creditTransferFeeRate(*this, schema::column::CoursePricing_creditTransferFeeRate),
      creditTransferFeeTotal(*this, schema::column::CoursePricing_creditTransferFeeTotal),
      name(*this, schema::column::CoursePricing_name),
      resourceFeeMethod(*this, schema::column::CoursePricing_resourceFeeMethod),
      resourceFeeRate(*this, schema::column::CoursePricing_resourceFeeRate),
      resourceFeeTotal(*this, schema::column::CoursePricing_resourceFeeTotal),
      rplFeeMethod(*this, schema::column::CoursePricing_rplFeeMethod),
      rplFeeRate(*this, schema::column::CoursePricing_rplFeeRate),
      rplFeeTotal(*this, schema::column::CoursePricing_rplFeeTotal),
      tuitionFeeMethod(*this, schema::column::CoursePricing_tuitionFeeMethod),
      tuitionFeeRate(*this, schema::column::CoursePricing_tuitionFeeRate),
      tuitionFeeTotal(*this, schema::column::CoursePricing_tuitionFeeTotal),
      archived(*this, schema::table::CoursePricing)
{
}

RawCoursePricing::~RawCoursePricing() = default;

RawCoursePricing::OtherFee::OtherFee(RawCoursePricing* owner)
    : RecordChild(owner, schema::column::CoursePricingOtherFee_pricing),
      amount(record(), schema::column::CoursePricingOtherFee_amount),
      type(record(), schema::column::CoursePricingOtherFee_type)
{
}

RawCoursePricing::OtherFee::~OtherFee() = default;
