#include "ViewAvetmissGrids.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "schema/Localize.h"
#include "schema/ModelOfTableAlias.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableIdentifier.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "toolkit/qvLink.h"

namespace viewavetmiss {

ErrorQuery::ErrorQuery()
    : Query(schema::table::AvetmissError), avetmiss(*this, schema::column::AvetmissError_avetmiss),
      message(*this, schema::column::AvetmissError_message), type(*this, schema::column::AvetmissError_type),
      natFile(*this, schema::column::AvetmissError_natFile), natField(*this, schema::column::AvetmissError_natField),
      isWarning(*this, schema::column::AvetmissError_isWarning)
{}

ErrorQuery::~ErrorQuery() = default;

}  // namespace viewavetmiss

using viewavetmiss::ErrorQuery;
using ErrorGrid = ViewAvetmissPage::ErrorGrid;

ErrorGrid::Item::Item(std::int32_t rowIdentity, std::int32_t referencedIdentity)
    : row(rowIdentity), referenced(referencedIdentity)
{}

ErrorGrid::ErrorGrid(ViewAvetmissPage& page, const char* kindName, framework::ModelOfChoiceItem* type,
                     const char* opens, const char* rights)
    : GridEntry(page, com::String::formatted("%s Error", kindName), 1), _page(page), _kindName(kindName), _type(type),
      _opens(opens), _rights(rights),
      _sort(_query, com::String("{AvetmissError}"), com::Atom::intern("avetmissError"), fabrication::Sort::Identity),
      _found(_query, fabrication::Sort::Identity)
{
    if (type == nullptr)
        throw e::Assertion("type", __FILE__, __LINE__);
}

ErrorGrid::~ErrorGrid() = default;

void ErrorGrid::restrict(bool warningsOnly)
{
    _query.Where::clear();
    _query.addReferEquals(_query.avetmiss, _page.identity()->identity());
    _query.addChoiceEquals(_query.type, _type);
    if (warningsOnly)
        _query.addBooleanEquals(_query.isWarning, true);
}

void ErrorGrid::writeIfAny(fabrication::SectWriter& writer)
{
    if (_page.identity() == nullptr)
        throw e::Assertion("pageIdentity()", __FILE__, __LINE__);
    restrict(false);
    const std::int32_t rows = _query.count();
    if (rows == 0)
        return;
    restrict(true);
    const bool onlyWarnings = _query.count() == rows;
    // "{Course} Errors", or "{Course} Warnings" for a grid that holds only warnings.
    _heading.setPlural(
        framework::localize(com::String::formatted("%s %s", _kindName, onlyWarnings ? "Warning" : "Error")));
    writer.heading(_heading);
    writer.writeGridEntry(*this);
}

qv::Menu* ErrorGrid::makeGridMenu(bool focused)
{
    fabrication::MenuWriter writer(_heading);
    writeGridMenu(writer, focused);
    return writer.finish();
}

fabrication::Right ErrorGrid::viewRight() const { return entryRight(_rights, fabrication::Right::View); }

com::String ErrorGrid::viewCaption() const
{
    return com::String::formatted("View %s", framework::localize(com::String(_kindName)).text());
}

void ErrorGrid::writeGrid(fabrication::GridWriter& writer)
{
    writer.addHeaderRow();
    writeReferenceHeaders(writer);
    for (const char* title : {"File", "Field", "Message"}) {
        writer.newCell();
        writer.writeText(com::String(title));
    }
    // The errors by the record at fault and then as found; the warnings after them, as found.
    for (const bool warnings : {false, true}) {
        restrict(warnings);
        _query.selectSorted(warnings ? &_found : &_sort);
        while (_query.fetch()) {
            if (!warnings && _query.isWarning.storage().isTrue())
                continue;
            com::Retained<Item> item;
            item.adopt(new Item(_query.identity(), referencedIdentity()));
            writer.addRowForIdentityAndObject(_query.identity(), item, 0);
            writeReferenceCells(writer);
            writer.newCell();
            writer.writeText(_query.natFile.displayText());
            writer.newCell();
            writer.writeText(_query.natField.displayText());
            writer.newCell();
            com::String message = _query.message.displayText();
            if (warnings)
                message = com::String::formatted("Warning: %s", message.text());
            writer.writeText(message);
        }
    }
}

ErrorGrid::Item* ErrorGrid::selectedItem() const
{
    com::Object* object = nullptr;
    if (!selectedObject(object))
        return nullptr;
    return dynamic_cast<Item*>(object);
}

void ErrorGrid::writeGridMenu(fabrication::MenuWriter& writer, bool focused)
{
    const Item* item = selectedItem();
    // Greyed without the right to view what it opens, or when the row's record has gone.
    writer.link(fabrication::LinkRule(viewRight())
                    .greyedIf(item != nullptr && item->referenced == 0 && opensReferenced(),
                              com::String("The record of this row has been removed.")),
                viewCaption());
    writer.linkAction().bind(this, &ErrorGrid::viewClicked);
    writer.setLinkEnabled({fabrication::aRowHighlighted(focused)});
}

void ErrorGrid::viewSelected(bool asksRight)
{
    const Item* item = selectedItem();
    if (item == nullptr)
        return;
    if (opensReferenced() && item->referenced == 0)
        return;
    try {
        if (asksRight)
            fabrication::LinkRule(viewRight()).refuse(viewCaption());
        openReferenced(var::Identity::create(item->referenced));
    } catch (com::Exception& failure) {
        showException(failure);
    }
}

void ErrorGrid::openReferenced(var::Identity* identity)
{
    PageArguments arguments;
    arguments.number = identity->identity();
    startPage(PageFactories::makePage(_opens, arguments));
}

void ErrorGrid::writeReferenceHeaders(fabrication::GridWriter& writer)
{
    if (_reference == nullptr)
        return;
    writer.newCell();
    writer.writeValueTitle(*_reference);
}

void ErrorGrid::writeReferenceCells(fabrication::GridWriter& writer)
{
    if (_reference == nullptr)
        return;
    writer.newCell();
    writer.writeValue(*_reference);
}

std::int32_t ErrorGrid::referencedIdentity()
{
    if (_reference == nullptr || _reference->isNull() || (_present != nullptr && _present->isNull()))
        return 0;
    return _reference->identity();
}

void ErrorGrid::setReference(fabrication::ReferValue& reference, fabrication::Value& present)
{
    _reference = &reference;
    _present = &present;
    _referenceTerm = std::make_unique<fabrication::SortBy>(_sort, reference);
}

// ---- The seven grids -----------------------------------------------------------------------------

namespace viewavetmiss {

TrainingOrganisationErrorGrid::TrainingOrganisationErrorGrid(ViewAvetmissPage& page)
    : ErrorGrid(page, "{TrainingOrganisation}", CHOICE(AvetmissErrorType, trainingOrganisation),
                "ViewTrainingOrganisationPage", "trainingOrganisation")
{}

void TrainingOrganisationErrorGrid::openReferenced(var::Identity*)
{
    // The organisation of the installation, whatever the row.
    ErrorGrid::openReferenced(var::Identity::create(Application::singleton()->trainingOrganisationIdentity()));
}

void TrainingOrganisationErrorGrid::writeReferenceHeaders(fabrication::GridWriter& writer)
{
    writer.newCell();
    writer.writeText(framework::localize(com::String("{TrainingOrganisation}")));
}

void TrainingOrganisationErrorGrid::writeReferenceCells(fabrication::GridWriter& writer)
{
    // The organisation signed in: its national RTO number and name.
    const Application* application = Application::singleton();
    writer.newCell();
    if (!application->trainingOrganisationIdentifier().isEmpty()) {
        writer.writeTextBold(application->trainingOrganisationIdentifier());
        writer.writeText(com::String(" "));
    }
    writer.writeText(application->trainingOrganisationName());
}

DeliveryLocationErrorGrid::DeliveryLocationErrorGrid(ViewAvetmissPage& page)
    : ErrorGrid(page, "{DeliveryLocation}", CHOICE(AvetmissErrorType, deliveryLocation), "ViewDeliveryLocationPage",
                "deliveryLocation"),
      location(_query, schema::column::AvetmissError_deliveryLocation)
{
    setReference(location, location.identifier);
}

CourseErrorGrid::CourseErrorGrid(ViewAvetmissPage& page)
    : ErrorGrid(page, "{Course}", CHOICE(AvetmissErrorType, course), "ViewCoursePage", "course"),
      course(_query, schema::column::AvetmissError_course)
{
    setReference(course, course.identifier);
}

ModuleErrorGrid::ModuleErrorGrid(ViewAvetmissPage& page)
    : ErrorGrid(page, "{Module}", CHOICE(AvetmissErrorType, module), "ViewModulePage", "module"),
      module(_query, schema::column::AvetmissError_module)
{
    setReference(module, module.identifier);
}

StudentErrorGrid::StudentErrorGrid(ViewAvetmissPage& page)
    : ErrorGrid(page, "{Student}", CHOICE(AvetmissErrorType, student), "ViewStudentPage", "student"),
      student(_query, schema::column::AvetmissError_student)
{
    setReference(student, student.person);
}

EnrolmentErrorGrid::EnrolmentErrorGrid(ViewAvetmissPage& page)
    : ErrorGrid(page, "{Enrolment}", CHOICE(AvetmissErrorType, enrolment), "ViewEnrolmentPage", "enrolment"),
      enrolment(_query, schema::column::AvetmissError_enrolment)
{
    setReference(enrolment, enrolment.student);
}

void EnrolmentErrorGrid::writeReferenceHeaders(fabrication::GridWriter& writer)
{
    writeStudentAndCourseHeaders(writer);
}

void EnrolmentErrorGrid::writeReferenceCells(fabrication::GridWriter& writer)
{
    writeStudentAndCourse(writer, enrolment);
}

ModuleEnrolmentErrorGrid::ModuleEnrolmentErrorGrid(ViewAvetmissPage& page)
    : ErrorGrid(page, "{ModuleEnrolment}", CHOICE(AvetmissErrorType, moduleEnrolment), "ViewEnrolmentPage",
                "enrolment"),
      moduleEnrolment(_query, schema::column::AvetmissError_moduleEnrolment),
      enrolment(moduleEnrolment, schema::column::ModuleEnrolment_enrolment)
{
    setReference(moduleEnrolment, enrolment);
}

std::int32_t ModuleEnrolmentErrorGrid::referencedIdentity()
{
    // The enrolment the module enrolment belongs to: the view opens that.
    return enrolment.isNull() ? 0 : enrolment.identity();
}

void ModuleEnrolmentErrorGrid::writeReferenceHeaders(fabrication::GridWriter& writer)
{
    writeStudentAndCourseHeaders(writer);
    writer.newCell();
    writer.writeText(framework::localize(com::String("{Module}")));
}

void ModuleEnrolmentErrorGrid::writeReferenceCells(fabrication::GridWriter& writer)
{
    writeStudentAndCourse(writer, enrolment);
    writer.newCell();
    writer.writeValue(moduleEnrolment.module);
}

void writeStudentAndCourseHeaders(fabrication::GridWriter& writer)
{
    for (const char* title : {"{Student}", "{Course}"}) {
        writer.newCell();
        writer.writeText(framework::localize(com::String(title)));
    }
}

void writeStudentAndCourse(fabrication::GridWriter& writer, EnrolmentRefer& enrolment)
{
    constexpr int NoWrap = 20;
    writer.newCell();
    writer.writeValue(enrolment.student);
    writer.setNoWrap(NoWrap);
    writer.newCell();
    writer.writeValue(enrolment.course);
    writer.setNoWrap(NoWrap);
}

}  // namespace viewavetmiss
