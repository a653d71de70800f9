#include "Events/EditEventDelegate.h"

#include <map>
#include <string>

#include "Application/Policy.h"
#include "Events/EditEventPage.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "formats/Json.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/SequenceValue.h"
#include "records/StringValue.h"
#include "schema/ModelOfChoiceItem.h"
#include "system/comApplication.h"

namespace editeventdelegate {

// The factories by the name of their EventType item, registered for the application's life: the
// items are made anew with each schema (a test's application, say), their names stay.
std::map<std::string, EditEventDelegate::Factory>& factories()
{
    static com::ApplicationLocal<std::map<std::string, EditEventDelegate::Factory>> table;
    return table.get();
}

std::string keyOf(framework::ModelOfChoiceItem* type) { return type != nullptr ? type->name()->text() : ""; }

constexpr const char* SettingsObject = "ModuleGrid";
constexpr const char* SettingsKey = "sortBy";

// The stored text of each sort mode, by mode number.
constexpr const char* SortNames[] = {"date", "identifier", "name"};

constexpr int Queensland = 3;

// The module enrolments of one enrolment in the given states.
class OutstandingModules : public fabrication::Query {
public:
    OutstandingModules()
        : Query(schema::table::ModuleEnrolment), enrolment(*this, schema::column::ModuleEnrolment_enrolment),
          status(*this, schema::column::ModuleEnrolment_status)
    {}
    fabrication::ReferValue enrolment;
    fabrication::ChoiceValue status;
};

class CourseFolders : public fabrication::Query {
public:
    CourseFolders()
        : Query(schema::table::CourseFolder), course(*this, schema::column::CourseFolder_course),
          name(*this, schema::column::CourseFolder_name), sequence(*this, schema::column::CourseFolder_sequence),
          bySequence(*this), bySequenceTerm(bySequence, sequence)
    {}
    fabrication::ReferValue course;
    fabrication::StringValue name;
    fabrication::SequenceValue sequence;
    fabrication::Sort bySequence;
    fabrication::SortBy bySequenceTerm;
};

}  // namespace editeventdelegate

EditEventDelegate::EditEventDelegate(EditEventPage& page, Item* type)
    : _page(&page), _record(&page.record), _eventType(type)
{}

// ---- Hooks with a default of their own ----------------------------------------------------------

bool EditEventDelegate::entryAllowsNull(fabrication::Entry* entry)
{
    return entry != nullptr ? entry->allowsNull() : true;
}

void EditEventDelegate::typeChanged()
{
    _sortMode = SortByIdentifier;
    json::JsonObject* settings = nullptr;
    com::String stored;
    if (!_page->settingsFor(settings, com::String(editeventdelegate::SettingsObject), false) ||
        !settings->findString(stored, editeventdelegate::SettingsKey))
        return;
    for (int mode = 0; mode < 3; ++mode)
        if (stored == com::String(editeventdelegate::SortNames[mode]))
            _sortMode = mode;
}

void EditEventDelegate::moveModules(Item*, const std::vector<Module*>&)
{
    throw e::ShouldNotGetHere(__FILE__, __LINE__);
}

// ---- Shared functions ---------------------------------------------------------------------------

void EditEventDelegate::attach() { _page->setDelegate(this); }

bool EditEventDelegate::showAttention(const com::String& text) { return _page->showAttention(text); }

bool EditEventDelegate::checkNoOutstandingModules(fabrication::FormWriter& form)
{
    // Counted afresh on every call: a module enrolment assessed meanwhile lets the form appear.
    editeventdelegate::OutstandingModules outstanding;
    outstanding.enrolment.whereEquals(_record->enrolment.isNull() ? 0 : _record->enrolment.identity());
    outstanding.status.whereIn3(CHOICE(ModuleEnrolmentStatus, proposed), CHOICE(ModuleEnrolmentStatus, training),
                                CHOICE(ModuleEnrolmentStatus, internalTransfer));
    _formAllowed = outstanding.count() == 0;
    if (!_formAllowed) {
        if (_eventType != nullptr)
            form.writeHeading(_eventType->title());
        // A row of its own, not the heading's cell, which would run the two together.
        form.writeWideText(com::String("Cannot close enrolment whilst module enrolments are outstanding."));
    }
    return _formAllowed;
}

void EditEventDelegate::checkEnrolmentPeriod(bool& ok, bool& warned)
{
    const EditEventAlter& event = _page->record;
    const fabrication::DateValue& date = event.date;
    _page->applyWarning(EditEventPage::BeforeCommencement,
                        !event.commencementDate.isNull() && !date.isNull() && date.isBefore(event.commencementDate), ok,
                        warned);
    _page->applyWarning(EditEventPage::AfterCompletion,
                        !event.completionDate.isNull() && !date.isNull() && date.isAfter(event.completionDate), ok,
                        warned);
}

bool EditEventDelegate::enteredDate(fabrication::DateValue& date)
{
    if (_page->dateEntry.field() == nullptr || _record->date.isNull())
        return false;
    date.assign(_record->date);
    return true;
}

void EditEventDelegate::enteredDateOrNull(fabrication::DateValue& date)
{
    if (_page->dateEntry.field() == nullptr)
        date.setNull();
    else
        date.assign(_record->date);
}

void EditEventDelegate::writeDate(fabrication::FormWriter& form)
{
    form.writeEntry(_page->dateEntry);
    form.writeMarker(_page->warningMarker);
}

void EditEventDelegate::writeSubjectAndComment(fabrication::FormWriter& form)
{
    form.writeEntry(_page->subjectEntry);
    form.writeEntry(_page->commentEntry);
}

void EditEventDelegate::writeTrainer(fabrication::FormWriter& form) { form.writeEntry(_page->trainerEntry); }

void EditEventDelegate::writeCompletionType(fabrication::FormWriter& form)
{
    form.writeEntry(_page->completionTypeEntry);
    form.writeText(com::String(" Victorian Program Status"));
}

bool EditEventDelegate::isCompletionTypeEntry(const fabrication::Entry* entry) const
{
    return entry == &_page->completionTypeEntry;
}

void EditEventDelegate::removeCompletionType(Item* item) { _page->completionTypeEntry.removeItem(item); }

void EditEventDelegate::writeAdministrationPayment(fabrication::FormWriter& form, const char* code, const char* text)
{
    if (_page->reportToState() != editeventdelegate::Queensland || !Policy::global().get(Policy::administrationPayment))
        return;
    form.writeFieldLabel(com::String(code), true);
    form.writeField(_page->administrationPaymentEntry);
    form.writeText(com::String(text));
}

void EditEventDelegate::writeAdministrationPaymentCancelled(fabrication::FormWriter& form)
{
    writeAdministrationPayment(
        form, "SRTO1",
        " Special User Choice payment, enrolment cancelled prior to commencement. \"Prepare for training\"");
}

void EditEventDelegate::writeAdministrationPaymentCompleted(fabrication::FormWriter& form)
{
    writeAdministrationPayment(
        form, "SRTO2",
        " Special User Choice payment, enrolment completed successfully but no training occured. "
        "\"Apprentice or Trainee completion\"");
}

bool EditEventDelegate::requireModules() { return _page->checkModulesIncluded(); }

void EditEventDelegate::setSortMode(int mode)
{
    _sortMode = mode;
    json::JsonObject* settings = nullptr;
    if (mode >= 0 && mode < 3 && _page->settingsFor(settings, com::String(editeventdelegate::SettingsObject), true))
        settings->replaceString(editeventdelegate::SettingsKey, com::String(editeventdelegate::SortNames[mode]));
    _page->refresh();
}

void EditEventDelegate::Folder::List::load(std::int32_t course)
{
    editeventdelegate::CourseFolders folders;
    folders.course.whereEquals(course);
    folders.select();
    while (folders.fetch())
        append(com::autorelease(new Folder(folders.identity(), folders.name.displayText())));
}

// ---- The table of factories ---------------------------------------------------------------------

void EditEventDelegate::registerFactory(Item* type, Factory factory)
{
    if (factory == nullptr)
        editeventdelegate::factories().erase(editeventdelegate::keyOf(type));
    else
        editeventdelegate::factories()[editeventdelegate::keyOf(type)] = factory;
}

EditEventDelegate::Factory EditEventDelegate::factoryFor(Item* type)
{
    if (type == nullptr)
        return nullptr;
    auto found = editeventdelegate::factories().find(editeventdelegate::keyOf(type));
    return found != editeventdelegate::factories().end() ? found->second : nullptr;
}
