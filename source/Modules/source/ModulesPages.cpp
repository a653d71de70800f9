/*
 * Registers the module pages by name, so that other modules can open them through PageFactories
 * without knowing their classes. registerModulesPages has to run before any of these names is
 * asked for. Each entry turns the loose arguments, a number, a text, a caption and an object, into
 * the typed call its page needs, with dynamic casts that give null when the object is absent or of
 * another type. The module picker and the adding from the register need more work and have helpers
 * of their own.
 */
#include "Modules/ModulesPages.h"

#include "Application/PageFactories.h"
#include "Modules/EditModulePage.h"
#include "Modules/ListModulesPages.h"
#include "Modules/ModuleEnrolmentPages.h"
#include "Modules/ModuleEnrolmentsAssessedPage.h"
#include "Modules/ModuleEnrolmentsBySheetPages.h"
#include "Modules/ModuleEnrolmentsDueForContactPage.h"
#include "Modules/ModuleEnrolmentsDueToStartPage.h"
#include "Modules/ModuleEnrolmentsMissedPage.h"
#include "Modules/ModuleEnrolmentsNotVerifiedPage.h"
#include "Modules/ModulePages.h"
#include "Modules/ReportAgreedNominalHoursPage.h"
#include "Modules/ReportModuleEnrolmentDurationsPage.h"
#include "Modules/ReportModuleEnrolmentScheduledHoursPage.h"
#include "Modules/SearchModuleEnrolmentsPage.h"
#include "Modules/SelectInternalTransferPage.h"
#include "Modules/SelectModuleEnrolmentsPage.h"
#include "Modules/SelectModulePage.h"
#include "Modules/ViewModuleEnrolmentPage.h"
#include "core/comException.h"
#include "entries/EntryPage.h"
#include "entries/Tga.h"

namespace {

// The picker's answer and wording as the caller gave them. A caller hands the title pattern (the
// text or the caption that holds "{}") and may hand, as the text, what was typed in its entry,
// which becomes the picker's search text.
qv::Page* modulePicker(const PageArguments& given, int restriction)
{
    // The "{}" alone tells a title pattern from typed text. A text of "Choose {}" becomes the
    // title with nothing typed, while a text of "first aid" is the typed part and the title comes
    // from the caption.
    const bool textIsPattern = given.text.find("{}") != std::string::npos;
    const bool captionIsPattern = given.caption.find("{}") != std::string::npos;
    // The text wins over the caption when both hold "{}". With no pattern in either, typed text
    // brings the title "Select {}", and an empty text leaves the pattern empty; a caption without
    // "{}" is not used.
    const com::String pattern(textIsPattern            ? given.text.c_str()
                                  : captionIsPattern   ? given.caption.c_str()
                                  : given.text.empty() ? ""
                                                       : "Select {}");
    const com::String typed(textIsPattern ? "" : given.text.c_str());
    // Only the plain picker reads the number as a flag to keep the title. For restrictions 1 and 2
    // the number is the intake or the intake group, so it must not be taken for one.
    const bool keepTitle = restriction == 0 && given.number != 0;
    // The type of the object decides between several modules and one. This is tested before the
    // intake restrictions, and the typed text is not passed on here.
    if (auto* several = dynamic_cast<adt::Set<unsigned int>*>(given.object))
        return restriction < 0 ? SelectModulePage::createIntoSet(several, pattern, keepTitle)
                               : SelectModulePage::createMany(several, pattern, keepTitle);
    // A single answer needs an identity to go into. If the caller gave none, a new one starting at
    // 0 takes its place, and the picker still works for a caller that does not read the answer.
    com::Retained<var::Identity> answer = dynamic_cast<var::Identity*>(given.object);
    if (!answer)
        answer = var::Identity::create(0);
    if (restriction == 1)
        return SelectModulePage::createForIntake(answer, given.number, pattern, false);
    if (restriction == 2)
        return SelectModulePage::createForIntakeGroup(answer, given.number, pattern, false);
    // Reached by the plain picker, and also by restriction -1 when the object is not a set. This
    // is the one form that receives the typed text.
    return SelectModulePage::create(answer, typed, pattern, keepTitle);
}

// The register record of the code, null when the register lacks it.
template <class Kind>
fabrication::TgaObject* registerModule(const com::String& code)
{
    // find both looks up the code and loads the record, so a record is returned only after it
    // succeeded.
    Kind* record = Kind::create();
    return record->find(code) ? record : nullptr;
}

// The editor over the register record of the code, or a failure naming it: the register may have
// changed since the import page listed it.
qv::Page* moduleFromRegister(const PageArguments& given)
{
    const com::String code(given.text.c_str());
    // Number 1 picks the accredited modules, and any other number, 0 included, the units. The two
    // kinds are looked up separately, so a unit's code given with number 1 is sought among
    // accredited modules only.
    const bool accredited = given.number == 1;
    fabrication::TgaObject* record = accredited ? registerModule<fabrication::TgaAccreditedModule>(code)
                                                : registerModule<fabrication::TgaUnit>(code);
    if (record == nullptr)
        throw e::Failure(com::String::formatted("No %s \"%s\" in the register",
                                                accredited ? "accredited module" : "unit", given.text.c_str()));
    // The identity may be null here, since no new one is made as in modulePicker.
    return EditModulePage::createFromRegister(dynamic_cast<var::Identity*>(given.object), record);
}

}  // namespace

void registerModulesPages()
{
    PageFactories::addPage(EditModuleEnrolmentPage::FactoryName, [](const PageArguments& given) {
        return EditModuleEnrolmentPage::create(var::Identity::create(given.number));
    });
    PageFactories::addPage(DeleteModuleEnrolmentPage::FactoryName, [](const PageArguments& given) {
        return DeleteModuleEnrolmentPage::create(var::Identity::create(given.number));
    });
    // The number is the identity to start from and the object the set of enrolments; the set
    // arrives as null if the object is of another type.
    PageFactories::addPage(DeleteMultipleModuleEnrolmentsPage::FactoryName, [](const PageArguments& given) {
        return DeleteMultipleModuleEnrolmentsPage::create(var::Identity::create(given.number),
                                                          dynamic_cast<adt::Set<unsigned int>*>(given.object));
    });
    // The four picker names share one helper and differ only in the restriction: 0 for the plain
    // picker, -1 to work into the caller's set, 1 for an intake and 2 for an intake group.
    PageFactories::addPage(SelectModulePage::FactoryName,
                           [](const PageArguments& given) { return modulePicker(given, 0); });
    PageFactories::addPage(std::string(SelectModulePage::FactoryName) + ".intoSet",
                           [](const PageArguments& given) { return modulePicker(given, -1); });
    PageFactories::addPage(std::string(SelectModulePage::FactoryName) + ".forIntake",
                           [](const PageArguments& given) { return modulePicker(given, 1); });
    PageFactories::addPage(std::string(SelectModulePage::FactoryName) + ".forIntakeGroup",
                           [](const PageArguments& given) { return modulePicker(given, 2); });
    // The return type is spelled out because the lambda returns nullptr in one place and a page in
    // another, from which no common type can be deduced. The page needs both a set for the answer
    // and a number other than 0, so without either the factory gives null.
    PageFactories::addPage(SelectModuleEnrolmentsPage::FactoryName, [](const PageArguments& given) -> qv::Page* {
        auto* answer = dynamic_cast<adt::Set<unsigned int>*>(given.object);
        if (answer == nullptr || given.number == 0)
            return nullptr;
        return SelectModuleEnrolmentsPage::create(given.number, answer, com::String(given.text.c_str()), false);
    });
    PageFactories::addPage(ViewModulePage::FactoryName,
                           [](const PageArguments& given) { return ViewModulePage::create(given.number); });
    PageFactories::addPage(EditModulePage::FactoryName, [](const PageArguments& given) {
        // An identity in the object is used as it is, so the caller shares it with the editor.
        // Otherwise the number is wrapped in a new one: number 42 without an object edits module
        // 42.
        com::Retained<var::Identity> holder = dynamic_cast<var::Identity*>(given.object);
        if (!holder)
            holder = var::Identity::create(given.number);
        return EditModulePage::create(holder);
    });
    // Adding from the register: the code as the text, number 1 for an accredited module (else a
    // unit), the identity to receive the module in the object.
    PageFactories::addPage(std::string(EditModulePage::FactoryName) + ".createFromRegister",
                           [](const PageArguments& given) { return moduleFromRegister(given); });
    PageFactories::addPage(DeleteModulePage::FactoryName, [](const PageArguments& given) {
        return DeleteModulePage::create(var::Identity::create(given.number));
    });
    // The entries from here down to the list of unverified enrolments ignore their arguments.
    PageFactories::addPage(ManageModulesPage::FactoryName,
                           [](const PageArguments&) { return ManageModulesPage::create(); });
    PageFactories::addPage(ActiveModulesPage::FactoryName,
                           [](const PageArguments&) { return ActiveModulesPage::create(); });
    PageFactories::addPage(ReportAgreedNominalHoursPage::FactoryName,
                           [](const PageArguments&) { return ReportAgreedNominalHoursPage::create(); });
    PageFactories::addPage(ModuleEnrolmentsMissedPage_Employer::FactoryName,
                           [](const PageArguments&) { return ModuleEnrolmentsMissedPage_Employer::create(); });
    PageFactories::addPage(ModuleEnrolmentsMissedPage_Trainer::FactoryName,
                           [](const PageArguments&) { return ModuleEnrolmentsMissedPage_Trainer::create(); });
    PageFactories::addPage(ModuleEnrolmentsAssessedPage::FactoryName,
                           [](const PageArguments&) { return ModuleEnrolmentsAssessedPage::create(); });
    PageFactories::addPage(ModuleEnrolmentsDueForAssessmentPage::FactoryName,
                           [](const PageArguments&) { return ModuleEnrolmentsDueForAssessmentPage::create(); });
    PageFactories::addPage(ModuleEnrolmentsContactEarlyPage::FactoryName,
                           [](const PageArguments&) { return ModuleEnrolmentsContactEarlyPage::create(); });
    // This report is registered as steps: it is handed a process to append to, instead of
    // returning a page.
    PageFactories::addSteps(
        ReportModuleEnrolmentDurationsPage::FactoryName,
        [](qv::Process& process, const PageArguments&) { ReportModuleEnrolmentDurationsPage::appendSteps(process); });
    PageFactories::addPage(ReportModuleEnrolmentScheduledHoursPage::FactoryName,
                           [](const PageArguments&) { return ReportModuleEnrolmentScheduledHoursPage::create(); });
    PageFactories::addPage(ModuleEnrolmentsDueForContactPage::FactoryName,
                           [](const PageArguments&) { return ModuleEnrolmentsDueForContactPage::create(); });
    PageFactories::addPage(ModuleEnrolmentsDueToStartPage::FactoryName,
                           [](const PageArguments&) { return ModuleEnrolmentsDueToStartPage::create(); });
    PageFactories::addPage(ModuleEnrolmentsNotVerifiedPage::FactoryName,
                           [](const PageArguments&) { return ModuleEnrolmentsNotVerifiedPage::create(); });
    // The search for a module by its identifier (a text), else number 1 for those without a
    // trainer, else all enrolled.
    PageFactories::addPage(SearchModuleEnrolmentsPage::FactoryName, [](const PageArguments& given) -> qv::Page* {
        // The text is looked at first, so a text together with number 1 searches for that module
        // and not for enrolments without a trainer.
        if (!given.text.empty())
            return SearchModuleEnrolmentsPage::createForModule(com::String(given.text.c_str()));
        if (given.number == 1)
            return SearchModuleEnrolmentsPage::createUnassigned();
        return SearchModuleEnrolmentsPage::create();
    });
    PageFactories::addPage(std::string(SearchModuleEnrolmentsPage::FactoryName) + ".openForModule",
                           [](const PageArguments& given) {
                               // Under this name the search is for a module even when the text is
                               // empty, where the plain name would go on to look at the number.
                               return SearchModuleEnrolmentsPage::createForModule(com::String(given.text.c_str()));
                           });
    // The module enrolment's identity, and the opener's page context when it has one.
    PageFactories::addPage(ViewModuleEnrolmentPage::FactoryName, [](const PageArguments& given) -> qv::Page* {
        // Number 0 names no enrolment, so there is nothing to view and the caller gets null. An
        // object that is not a page context only means that the page opens without one.
        if (given.number == 0)
            return nullptr;
        return ViewModuleEnrolmentPage::create(given.number, dynamic_cast<fabrication::PageContext*>(given.object));
    });
    PageFactories::addPage(SelectInternalTransferPage::FactoryName, [](const PageArguments& given) -> qv::Page* {
        // As with the view above, number 0 gives null instead of a page.
        if (given.number == 0)
            return nullptr;
        return SelectInternalTransferPage::create(given.number);
    });
}
