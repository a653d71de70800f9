// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/raw/RawStudentAvetmiss.h"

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

// Binds a student's AVETMISS data to the StudentAvetmiss table, as a record of its own that refers
// to the student through a column. Disabilities and prior education can repeat, so they are child
// records made by factories that capture this. The hasDisability and hasPriorEducation fields are
// separate columns, and nothing here keeps them in step with the children.
RawStudentAvetmiss::RawStudentAvetmiss()
    : Record(schema::table::StudentAvetmiss),
      disability(*this, [this] { return new Disability(this); }),
      priorEducation(*this, [this] { return new PriorEducation(this); }),
      atSchool(*this, schema::column::StudentAvetmiss_atSchool),
      country(*this, schema::column::StudentAvetmiss_country),
      disabilityAdvice(*this, schema::column::StudentAvetmiss_disabilityAdvice),
      employed(*this, schema::column::StudentAvetmiss_employed),
      employmentStatus(*this, schema::column::StudentAvetmiss_employmentStatus),
      englishSpeakingAustralian(*this, schema::column::StudentAvetmiss_englishSpeakingAustralian),
      hasDisability(*this, schema::column::StudentAvetmiss_hasDisability),
      hasPriorEducation(*this, schema::column::StudentAvetmiss_hasPriorEducation),
      highestSchoolLevel(*this, schema::column::StudentAvetmiss_highestSchoolLevel),
      historicalIdentifier(*this, schema::column::StudentAvetmiss_historicalIdentifier),
      indigenousStatus(*this, schema::column::StudentAvetmiss_indigenousStatus),
      industryOfEmployment(*this, schema::column::StudentAvetmiss_industryOfEmployment),
      language(*this, schema::column::StudentAvetmiss_language),
      occupation(*this, schema::column::StudentAvetmiss_occupation),
      proficiencyInEnglish(*this, schema::column::StudentAvetmiss_proficiencyInEnglish),
      queenslandStudentNumber(*this, schema::column::StudentAvetmiss_queenslandStudentNumber),
      student(*this, schema::column::StudentAvetmiss_student),
      surveyContactStatus(*this, schema::column::StudentAvetmiss_surveyContactStatus),
      waStudentNumber(*this, schema::column::StudentAvetmiss_waStudentNumber),
      yearOfHighestSchoolLevel(*this, schema::column::StudentAvetmiss_yearOfHighestSchoolLevel)
{
}

// Both child lists and the fields are destroyed before the Record base on which they were built.
RawStudentAvetmiss::~RawStudentAvetmiss() = default;

// Links to the owner through StudentDisability_studentAvetmiss. The inner disability is a single
// field of this child, while the owner's disability is the member that makes such children.
RawStudentAvetmiss::Disability::Disability(RawStudentAvetmiss* owner)
    : RecordChild(owner, schema::column::StudentDisability_studentAvetmiss),
      disability(record(), schema::column::StudentDisability_disability)
{
    // Called in the body because the field must already be built before it is handed over.
    setPreloadValue(disability);
}

RawStudentAvetmiss::Disability::~Disability() = default;

// Pairs a kind of prior education with its recognition, so two entries for one student can carry
// different recognition values.
RawStudentAvetmiss::PriorEducation::PriorEducation(RawStudentAvetmiss* owner)
    : RecordChild(owner, schema::column::StudentPriorEducation_studentAvetmiss),
      priorEducation(record(), schema::column::StudentPriorEducation_priorEducation),
      recognition(record(), schema::column::StudentPriorEducation_recognition)
{
    // The priorEducation field is chosen and not recognition, so this child is preloaded by the
    // kind of education, just as Disability is by its own field.
    setPreloadValue(priorEducation);
}

// Defaulted, so the two fields go first and the RecordChild base that supplied record() goes last.
RawStudentAvetmiss::PriorEducation::~PriorEducation() = default;
