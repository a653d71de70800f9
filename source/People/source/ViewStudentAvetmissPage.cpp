/*
 * Shows the AVETMISS details of one student as a read-only form. writeBody looks up the detail row
 * by the student, writes its values in order, and uses the row's own identity to list the
 * disabilities and prior education held in two further tables. The student number with its times
 * comes from a row reached through the student reference. Without a page context the menu offers
 * an edit link, which opens the edit page for the same student.
 */
#include "People/ViewStudentAvetmissPage.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/Policy.h"
#include "People/EditStudentAvetmissPage.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcException.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "toolkit/qvLink.h"

// ---- Queries ----------------------------------------------------------------------------------------

ViewStudentAvetmissPage::VsnOfStudent::VsnOfStudent(fabrication::ValueContainer& student)
    : ReverseValue(student, schema::column::VictorianStudentNumber_student),
      is(*this, schema::column::VictorianStudentNumber_is),
      allocated(*this, schema::column::VictorianStudentNumber_allocated),
      vsn(*this, schema::column::VictorianStudentNumber_vsn),
      printed(*this, schema::column::VictorianStudentNumber_printed)
{}

// vsnRow takes this reference as its container, which is how writeBody gets from the detail row
// through the student to the student number.
ViewStudentAvetmissPage::AvetmissStudent::AvetmissStudent(fabrication::ValueContainer& container,
                                                          framework::ModelOfTableRefer* column)
    : StudentRefer(container, column), vsnRow(*this)
{}

ViewStudentAvetmissPage::StudentAvetmissQuery::StudentAvetmissQuery()
    : Query(schema::table::StudentAvetmiss), atSchool(*this, schema::column::StudentAvetmiss_atSchool),
      country(*this, schema::column::StudentAvetmiss_country),
      disabilityAdvice(*this, schema::column::StudentAvetmiss_disabilityAdvice),
      employmentStatus(*this, schema::column::StudentAvetmiss_employmentStatus),
      hasDisability(*this, schema::column::StudentAvetmiss_hasDisability),
      hasPriorEducation(*this, schema::column::StudentAvetmiss_hasPriorEducation),
      highestSchoolLevel(*this, schema::column::StudentAvetmiss_highestSchoolLevel),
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
{}

ViewStudentAvetmissPage::StudentAvetmissQuery::~StudentAvetmissQuery() = default;

// Each row links one disability to a detail row, so one student can have several. studentAvetmiss
// holds the identity of the detail row, not that of the student.
ViewStudentAvetmissPage::StudentDisabilityQuery::StudentDisabilityQuery()
    : Query(schema::table::StudentDisability), disability(*this, schema::column::StudentDisability_disability),
      studentAvetmiss(*this, schema::column::StudentDisability_studentAvetmiss)
{}

ViewStudentAvetmissPage::StudentDisabilityQuery::~StudentDisabilityQuery() = default;

// Built like the disability query, with a recognition beside each prior education; it may be null,
// which writeBody tests for.
ViewStudentAvetmissPage::StudentPriorEducationQuery::StudentPriorEducationQuery()
    : Query(schema::table::StudentPriorEducation),
      priorEducation(*this, schema::column::StudentPriorEducation_priorEducation),
      studentAvetmiss(*this, schema::column::StudentPriorEducation_studentAvetmiss),
      recognition(*this, schema::column::StudentPriorEducation_recognition)
{}

ViewStudentAvetmissPage::StudentPriorEducationQuery::~StudentPriorEducationQuery() = default;

// ---- The page ---------------------------------------------------------------------------------------

ViewStudentAvetmissPage::ViewStudentAvetmissPage(var::Identity* student)
    : EntryPage(com::String("{StudentAvetmiss}")), _student(student)
{}

// A null student is replaced by an identity of 0, so the constructor always receives an object.
// The page is autoreleased, so a caller that keeps it must retain it.
ViewStudentAvetmissPage* ViewStudentAvetmissPage::create(var::Identity* student, fabrication::PageContext* context)
{
    ViewStudentAvetmissPage* page =
        com::autorelease(new ViewStudentAvetmissPage(student != nullptr ? student : var::Identity::create(0)));
    page->setContext(context);
    return page;
}

// A null page is refused before anything is created, because the new page is pushed onto it.
void ViewStudentAvetmissPage::open(qv::Page* page, var::Identity* student, fabrication::PageContext* context)
{
    if (page == nullptr)
        throw e::Assertion("page", __FILE__, __LINE__);
    page->pushPage(create(student, context));
}

void ViewStudentAvetmissPage::dealloc()
{
    // The page's own reference is dropped before the base dealloc, after which the object must not
    // be used.
    _student.clear();
    EntryPage::dealloc();
}

namespace {

// A time row of the VSN, written only when the time is set.
void writeTimeRow(fabrication::FormWriter& form, const char* label, fabrication::TimeValue& time)
{
    if (time.isNull())
        return;
    form.writeFieldLabel(com::String(label), true);
    form.writeValue(time);
}

}  // namespace

void ViewStudentAvetmissPage::writeBody(fabrication::SectWriter& section)
{
    StudentAvetmissQuery row;
    // The condition has to be set before select, which runs the query with it. The search is by
    // student because the page knows the student's identity and not that of the detail row.
    row.student.whereEquals(studentIdentity());
    row.select(1);
    // A student without AVETMISS details shows every value empty.
    if (row.fetch())
        row.close();
    else
        row.reset();
    // This comes after the fetch or reset, so the name belongs to the row shown and not to an
    // earlier state.
    _detail = row.student.person.name.surnameFirst();

    fabrication::FormWriter form(section, false);
    form.writeLabelOf(row.student);
    form.writeInlineValue(row.student.identifier);
    form.writeValue(row.student.person.name);

    form.writeValueWithLabel(row.surveyContactStatus);
    form.writeValueWithLabel(row.country);
    form.writeValueWithLabel(row.language);
    // A null proficiency leaves out the label as well, unlike the values around it, which are
    // written with their label even when empty.
    if (!row.proficiencyInEnglish.isNull())
        form.writeValueWithLabel(row.proficiencyInEnglish);
    form.writeValueWithLabel(row.indigenousStatus);
    form.writeValueWithLabel(row.hasDisability);
    // The disability advice appears only while the vetFeeHelp policy is on, whether or not the row
    // has a value.
    if (Policy::global().get(Policy::vetFeeHelp))
        form.writeValueWithLabel(row.disabilityAdvice);
    // Both lists below are found through this identity. 0 means there is no detail row, so neither
    // query is run.
    const std::int32_t avetmiss = row.identity();
    if (avetmiss != 0) {
        StudentDisabilityQuery disabilities;
        disabilities.studentAvetmiss.whereEquals(avetmiss);
        disabilities.select();
        while (disabilities.fetch()) {
            // Each disability goes on a line of its own below the values already written; a
            // student with none adds no line.
            form.breakLine();
            form.writeText(disabilities.disability.displayText());
        }
    }

    form.writeValueWithLabel(row.highestSchoolLevel);
    // The year belongs to the school level above and gets a short label of its own. A null year
    // drops the label too.
    if (!row.yearOfHighestSchoolLevel.isNull()) {
        form.writeFieldLabel(com::String("Year"), true);
        form.writeValue(row.yearOfHighestSchoolLevel);
    }
    form.writeValueWithLabel(row.atSchool);
    form.writeValueWithLabel(row.hasPriorEducation);
    if (avetmiss != 0) {
        StudentPriorEducationQuery prior;
        prior.studentAvetmiss.whereEquals(avetmiss);
        prior.select();
        while (prior.fetch()) {
            form.breakLine();
            // Kept in a local so that the pointer from text() stays valid during formatting. The
            // null test comes first, so displayText is not called on a missing recognition.
            const com::String recognition =
                prior.recognition.isNull() ? com::String("") : prior.recognition.displayText();
            // The recognition comes before the education, with one space between. The temporary
            // from displayText lives until the end of this statement, so its text() pointer can be
            // passed directly but must not be stored.
            form.writeText(
                com::String::formatted("%s %s", recognition.text(), prior.priorEducation.displayText().text()));
        }
    }

    form.writeValueWithLabel(row.employmentStatus);
    form.writeValueWithLabel(row.occupation);
    form.writeValueWithLabel(row.industryOfEmployment);
    form.writeValueWithLabel(row.queenslandStudentNumber);

    // A reference, not a copy: the values are read from the row inside the student reference, so
    // row must outlive its use.
    VsnOfStudent& vsn = row.student.vsnRow;
    form.writeFieldLabel(com::String("{VictorianStudentNumber}"), true);
    // The number is shown only when the state is supplied. For any other state the state itself is
    // written in its place, so the reader sees why there is no number.
    if (vsn.is.is(schema::item::VictorianStudentNumberIs_supplied))
        form.writeValue(vsn.vsn);
    else
        form.writeValue(vsn.is);
    // The times do not depend on the state above: each row appears whenever its own time is set.
    writeTimeRow(form, "Allocated", vsn.allocated);
    writeTimeRow(form, "Printed", vsn.printed);

    form.writeValueWithLabel(row.waStudentNumber);
}

void ViewStudentAvetmissPage::writeActionMenu(fabrication::MenuWriter& menu)
{
    // With a page context the menu stays empty, so the page can then only be read.
    if (pageContext() != nullptr)
        return;
    menu.link(entryRight(schema::item::Entry_avetmiss, fabrication::Right::Edit),
              com::String("Edit {StudentAvetmiss}"));
    // Binds the link written just above, so it has to follow that call directly.
    menu.linkAction().bind(this, &ViewStudentAvetmissPage::editClicked);
}

void ViewStudentAvetmissPage::editClicked(qv::Link*)
{
    // The first identity is 0 and the second is the student's; the identity of the detail row
    // found in writeBody is not passed on.
    EditStudentAvetmissPage::open(this, var::Identity::create(0), var::Identity::create(studentIdentity()));
}

// Seeing the page takes the right to view students, while the edit link asks for the separate
// right to edit AVETMISS details. A user may therefore open the page without being able to edit.
fabrication::Right ViewStudentAvetmissPage::pageRight()
{
    return entryRight(schema::item::Entry_student, fabrication::Right::View);
}
