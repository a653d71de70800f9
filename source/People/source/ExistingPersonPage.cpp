#include "People/ExistingPersonPage.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/LinkNumber.h"
#include "entries/Marker.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "recordclasses/References.h"
#include "records/Query.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableRefer.h"
#include "toolkit/qvElect.h"
#include "toolkit/qvLink.h"

namespace {

const char* const AddQuestion = "Existing {Person}?";
const char* const UseExisting = "Yes, Use Existing {Person}";
const char* const ContinueAdding = "No, Continue Adding {Person}";
const char* const MergeQuestion = "Merge?";

com::String dateText(const com::Clock& clock) { return com::String(clock.isNull() ? "" : clock.dateText()); }

// The contact rows of one person with their employers' names, by name.
class EmployerContacts : public fabrication::Query {
public:
    explicit EmployerContacts(std::int32_t identity)
        : Query(schema::table::Contact), employer(*this, schema::column::Contact_employer),
          person(*this, schema::column::Contact_person), byName(*this), byNameTerm(byName, employer.name)
    {
        addReferEquals(person, identity);
    }

    EmployerRefer employer;
    fabrication::ReferValue person;
    fabrication::Sort byName;
    fabrication::SortBy byNameTerm;
};

}  // namespace

// ---- The context of a view page -------------------------------------------------------------------

ExistingPersonContext* ExistingPersonContext::create(ExistingPerson* person, bool mergeMode)
{
    return com::autorelease(new ExistingPersonContext(person, mergeMode));
}

void ExistingPersonContext::dealloc()
{
    _person.clear();
    fabrication::PageContext::dealloc();
}

void ExistingPersonContext::writeQuestionMenu(fabrication::MenuWriter& writer, const com::Closure<qv::Link*>& answered)
{
    writer.heading(com::String(_mergeMode ? MergeQuestion : AddQuestion));
    writer.link(fabrication::noRight(), com::String(_mergeMode ? "Merge with this {Person}" : UseExisting));
    writer.setLinkValue(Yes);
    writer.linkAction() = answered;
    writer.link(fabrication::noRight(), com::String(_mergeMode ? "Cancel" : ContinueAdding));
    writer.setLinkValue(No);
    writer.linkAction() = answered;
}

void ExistingPersonContext::answer(qv::Page* page, int chosen)
{
    _answer = chosen;
    page->nextStep();
}

// ---- The grid ---------------------------------------------------------------------------------------

ExistingPersonPage::SimilarGrid::SimilarGrid(ExistingPersonPage& page)
    : GridEntry(page, com::String("{Person}"), 1), _page(&page)
{}

ExistingPersonList* ExistingPersonPage::SimilarGrid::renewList()
{
    _list = ExistingPersonList::create();
    return _list;
}

ExistingPerson* ExistingPersonPage::SimilarGrid::highlighted() const
{
    com::Object* object = nullptr;
    if (!selectedObject(object))
        return nullptr;
    return dynamic_cast<ExistingPerson*>(object);
}

void ExistingPersonPage::SimilarGrid::activate() { _page->viewPerson(nullptr); }

void ExistingPersonPage::SimilarGrid::writeGridMenu(fabrication::MenuWriter& writer, bool focused)
{
    // Every row holds its candidate; without a highlighted row the links are greyed.
    ExistingPerson* person = highlighted();
    const bool none = person == nullptr || !focused;
    const com::String highlight("Highlight a {Person} in the list first.");
    // Greyed by the right to view the role, else for want of a highlighted person that has it.
    auto role = [&](framework::ModelOfChoiceItem* entry, bool lacking, const char* lacks) {
        return fabrication::LinkRule(entryRight(entry, fabrication::Right::View))
            .greyedIf(none, highlight)
            .greyedIf(!none && lacking, com::String(lacks));
    };
    writer.link(fabrication::LinkRule().greyedIf(none, highlight), com::String("View {Person}"));
    writer.linkAction().bind(_page, &ExistingPersonPage::viewPerson);
    writer.link(role(schema::item::Entry_student, !none && person->student == 0, "The {Person} is no {Student}."),
                com::String("View {Student}"));
    writer.linkAction().bind(_page, &ExistingPersonPage::viewStudent);
    writer.link(role(schema::item::Entry_trainer, !none && person->trainer == 0, "The {Person} is no {Trainer}."),
                com::String("View {Trainer}"));
    writer.linkAction().bind(_page, &ExistingPersonPage::viewTrainer);
    writer.linkWithClose(role(schema::item::Entry_employer, !none && person->contactCount <= 0,
                              "The {Person} is no {Contact} of an {Employer}."),
                         false, com::String("View {Contact}"));
    writer.linkAction().bind(_page, &ExistingPersonPage::viewContacts);
    writer.link(role(schema::item::Entry_user, !none && person->user == 0, "The {Person} is no {User}."),
                com::String("View {User}"));
    writer.linkAction().bind(_page, &ExistingPersonPage::viewUser);
}

void ExistingPersonPage::SimilarGrid::writeGrid(fabrication::GridWriter& writer)
{
    writer.addHeaderRow();
    for (const char* heading : {"Role", "{Person.name}", "{Person.gender}", "{Person.dob}"})
        writer.writeTextCell(com::String(heading));
    if (!_list)
        return;
    ExistingPersonList::List::Iterate walk(&_list->list());
    ExistingPerson* person = nullptr;
    while (walk.next(person)) {
        writer.addRowForIdentityAndObject(person->identity, person, 0);
        writer.newCell();
        bool first = true;
        auto line = [&](const com::String& text) {
            if (!first)
                writer.breakLine();
            first = false;
            writer.writeText(text);
        };
        if (person->student != 0)
            line(com::String::formatted("Student: %s", person->studentIdentifier.text()));
        if (person->trainer != 0)
            line(com::String("Trainer"));
        if (person->contactCount == 1)
            line(com::String("{Contact} @ 1 {Employer}"));
        else if (person->contactCount > 1)
            line(com::String::formatted("{Contact} @ %d {Employer|s}", int(person->contactCount)));
        if (person->user != 0)
            line(com::String::formatted("User: %s", person->userLogin.text()));
        writer.newCell();
        writer.setCellWidth(300);
        com::String name = person->surname;
        name.appendText(", ");
        name.append(person->givenName);
        if (!person->middleNames.isEmpty()) {
            name.appendText(" ");
            name.append(person->middleNames);
        }
        writer.writeText(name);
        writer.writeTextCell(person->genderText());
        writer.writeTextCell(dateText(person->dob));
    }
}

// ---- The page ---------------------------------------------------------------------------------------

ExistingPersonPage* ExistingPersonPage::createForAdding(ExistingPerson* probe)
{
    com::Object::assertValid(probe, "person", __FILE__, __LINE__);
    return com::autorelease(new ExistingPersonPage(probe, false, 0, com::String(AddQuestion)));
}

ExistingPersonPage* ExistingPersonPage::createForMerging(ExistingPerson* probe, std::int32_t excludedIdentity,
                                                         const com::String& title)
{
    com::Object::assertValid(probe, "person", __FILE__, __LINE__);
    return com::autorelease(new ExistingPersonPage(probe, true, excludedIdentity, title));
}

ExistingPersonPage::ExistingPersonPage(ExistingPerson* probe, bool mergeMode, std::int32_t excludedIdentity,
                                       const com::String& title)
    : EntryPage(title), _mergeMode(mergeMode), _excludedIdentity(excludedIdentity), _probe(probe), _grid(*this)
{}

void ExistingPersonPage::dealloc()
{
    _grid.releaseList();
    _search.clear();
    _progress.clear();
    _probe.clear();
    EntryPage::dealloc();
}

qv::Thread* ExistingPersonPage::makeThread()
{
    if (!_searching || (_search && !_search->stopRequested()))
        return nullptr;
    _search = com::autorelease(new ExistingPersonThread(this, _progress, _probe, _grid.renewList(), _excludedIdentity));
    return _search;
}

void ExistingPersonPage::threadDidFinish(e::Trace* trace)
{
    // A failed search shows on the error page and stays searching, where "Cancel" leads back.
    if (trace != nullptr) {
        EntryPage::threadDidFinish(trace);
        return;
    }
    _search.clear();
    _searching = false;
    _progress.clear();
    refresh();
}

void ExistingPersonPage::writeBody(fabrication::SectWriter& writer)
{
    _progress.clear();
    {
        fabrication::FormWriter form(writer, false);
        auto row = [&](const char* label, const com::String& text) {
            form.writeFieldLabel(com::String(label), true);
            form.writeText(text);
        };
        row("{Person.surname}", _probe->surname);
        row("{Person.givenName}", _probe->givenName);
        row("{Person.middleNames}", _probe->middleNames);
        row("{Person.gender}", _probe->genderText());
        row("{Person.dob}", dateText(_probe->dob));
    }
    writer.heading(com::String("Similar {Person|s}"));
    if (_searching) {
        writer.openParagraph();
        writer.writeText(com::String("Searching..."));
        writer.endParagraph();
        _progress = writer.writeProgress();
        return;
    }
    if (_grid.list() != nullptr && !_grid.list()->isEmpty()) {
        writer.writeGridEntry(_grid);
        return;
    }
    if (_mergeMode) {
        writer.openParagraph();
        writer.writeText(com::String("None found."));
        writer.endParagraph();
        return;
    }
    // Nobody like the new person: the editor goes on adding.
    nextStep();
}

void ExistingPersonPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    if (_searching) {
        writer.link(fabrication::noRight(), com::String("Cancel"));
        writer.linkAction().bind(this, &ExistingPersonPage::cancel);
        return;
    }
    const bool found = _grid.list() != nullptr && !_grid.list()->isEmpty();
    writer.heading(com::String(_mergeMode ? MergeQuestion : AddQuestion));
    writer.link(
        fabrication::LinkRule().greyedIf(_mergeMode && !found, com::String("No {Person} was found to merge with.")),
        com::String(_mergeMode ? "Merge with highlighted {Person}" : UseExisting));
    writer.linkAction().bind(this, &ExistingPersonPage::useHighlighted);
    writer.link(fabrication::noRight(), com::String(_mergeMode ? "Cancel" : ContinueAdding));
    writer.linkAction().bind(this, &ExistingPersonPage::continueWithout);
}

void ExistingPersonPage::useHighlighted(qv::Link*)
{
    ExistingPerson* person = _grid.highlighted();
    if (person == nullptr)
        return;
    _probe->takeIdentityFrom(person);
    nextStep();
}

void ExistingPersonPage::continueWithout(qv::Link*) { nextStep(); }

void ExistingPersonPage::openView(const char* name, std::int32_t identity, ExistingPerson* person)
{
    if (person == nullptr || identity == 0)
        return;
    ExistingPersonContext* context = ExistingPersonContext::create(person, _mergeMode);
    PageFactories::Arguments arguments;
    arguments.number = identity;
    arguments.object = context;
    qv::Page* page = PageFactories::makePage(name, arguments);
    pushPageForAnswer(page, qv::Page::Completion(this, &ExistingPersonPage::viewPageAnswered), context);
}

void ExistingPersonPage::viewPerson(qv::Link*)
{
    ExistingPerson* person = _grid.highlighted();
    openView("ViewPersonPage", person ? person->identity : 0, person);
}

void ExistingPersonPage::viewStudent(qv::Link*)
{
    ExistingPerson* person = _grid.highlighted();
    openView("ViewStudentPage", person ? person->student : 0, person);
}

void ExistingPersonPage::viewTrainer(qv::Link*)
{
    ExistingPerson* person = _grid.highlighted();
    openView("ViewTrainerPage", person ? person->trainer : 0, person);
}

void ExistingPersonPage::viewUser(qv::Link*)
{
    ExistingPerson* person = _grid.highlighted();
    openView("ViewUserPage", person ? person->user : 0, person);
}

void ExistingPersonPage::viewContacts(qv::Link* link)
{
    ExistingPerson* person = _grid.highlighted();
    if (person == nullptr)
        return;
    fabrication::ElectWriter writer;
    com::Closure<int, com::Object*> chosen(this, &ExistingPersonPage::contactChosen);
    {
        com::AutoreleaseScope scope;
        EmployerContacts contacts(person->identity);
        contacts.select();
        // The list holds twenty items at most: the rest are not read.
        while (writer.elect()->count() < qv::Elect::Capacity && contacts.fetch()) {
            writer.addFormat(false, "@ %s", contacts.employer.name.storage().toString().text());
            writer.elect()->setItemValue(contacts.identity());
            writer.elect()->setItemObject(person);
            writer.elect()->setItemClosure(chosen);
        }
        contacts.close();
    }
    if (writer.elect()->count() == 0) {
        writer.add(false, com::String("No contacts found!"));
        writer.elect()->setItemEnabled(false);
    }
    showElect(writer.elect(), link);
}

void ExistingPersonPage::contactChosen(int contact, com::Object* object)
{
    // Chosen from the list the link showed, after its right may have gone.
    refuseRight(entryRight(schema::item::Entry_employer, fabrication::Right::View), "View {Contact}");
    openView("ViewContactPage", contact, dynamic_cast<ExistingPerson*>(object));
}

void ExistingPersonPage::viewPageAnswered(qv::Page*, com::Object* answer, bool&)
{
    auto* context = dynamic_cast<ExistingPersonContext*>(answer);
    if (context == nullptr)
        return;
    if (context->answerGiven() == ExistingPersonContext::Yes)
        _probe->takeIdentityFrom(context->person());
    nextStep();
}
