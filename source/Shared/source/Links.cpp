/*
 * Turns rows of link descriptions into links on a page and carries out what happens when one is
 * followed. Rights, Policy switches and the registered pages are combined into a rule that decides
 * whether a link is live or greyed and what reason it gives. The writer hangs a LinkTarget on each
 * live link as its parameter object, and follow later reads that object back to run a function or
 * to open the target page. A LinkTarget must therefore carry everything the followed link needs,
 * since the description it came from is not consulted again.
 */
#include "Shared/Links.h"

#include "Application/Application.h"
#include "Application/Installation.h"
#include "Application/LinkRights.h"
#include "entries/FormWriter.h"
#include "entries/GridLinkRights.h"
#include "entries/SectWriter.h"
#include "schema/Framework.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableField.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvPage.h"
#include "toolkit/qvPageWindow.h"
#include "toolkit/qvProcess.h"
#include "values/AvetmissState.h"
#include "values/comCalendar.h"

namespace links {

namespace {

int valueOf(const PermissionEntry& rights, Rights::Value value)
{
    switch (value) {
    case Rights::Add: return rights.add;
    case Rights::Drop: return rights.drop;
    case Rights::Edit: return rights.edit;
    case Rights::View: return rights.view;
    }
    return 1;
}

bool reportsToState(int state)
{
    return Application::singleton()->reportToBodies().reportTo(avetmiss::AvetmissState(state));
}

constexpr const char* PolicyPage = "ManagePolicyPage";

// The Policy switch that is off, by its caption on the policy page, and where it is turned on.
com::String switchedOff(Policy::Switch value)
{
    const char* name = Policy::name(value);
    com::String caption(name != nullptr ? name : "");
    framework::ModelOfTable* table = nullptr;
    framework::ModelOfTableField* field = nullptr;
    // The caption stays the switch's bare name unless the Policy table, its field and a non-empty
    // title are all found.
    if (name != nullptr && framework::findTable(table, com::Atom::intern("Policy")) &&
        table->findFieldByName(field, com::Atom::intern(name)) && !field->title().isEmpty())
        caption = framework::localize(field->title());
    // The advice to tick the switch is given only when the policy page is registered; otherwise
    // the text says that it cannot be changed yet.
    if (PageFactories::has(PolicyPage))
        return com::String::formatted("Switched off in the Policy: tick \"%s\" in Manage Policy.", caption.cString());
    return com::String::formatted("Switched off in the Policy (\"%s\"), which cannot be changed yet: Manage Policy "
                                  "is not available yet.",
                                  caption.cString());
}

}  // namespace

fabrication::Right rightOf(const Rights& rights)
{
    // The cast is sound only while both enumerations keep equal numbers, which the assertion below
    // checks at build time. A new access value needs adding there too.
    const auto access = static_cast<fabrication::Right::Access>(rights.value);
    static_assert(fabrication::Right::Add == static_cast<int>(Rights::Add) &&
                  fabrication::Right::Delete == static_cast<int>(Rights::Drop) &&
                  fabrication::Right::Edit == static_cast<int>(Rights::Edit) &&
                  fabrication::Right::View == static_cast<int>(Rights::View));
    switch (rights.kind) {
    case Rights::None: break;
    // The leading :: is needed: inside this namespace plain entryRight and eventRight are the
    // functions that return an int, not a right.
    case Rights::Entry: return ::entryRight(rights.item, access);
    case Rights::Event: return ::eventRight(rights.item, access);
    case Rights::Feature: return ::featureRight(rights.item);
    }
    return {};
}

fabrication::LinkRule ruleOf(const Rights& rights)
{
    fabrication::LinkRule rule(rightOf(rights));
    // The second entry is looked at for entry rights only; event and feature rights ignore it.
    if (rights.kind == Rights::Entry && rights.also != nullptr)
        rule = rule.andRight(::entryRight(rights.also, static_cast<fabrication::Right::Access>(rights.value)));
    return rule;
}

fabrication::LinkRule ruleOf(const Rights& rights, const char* target)
{
    fabrication::LinkRule rule = ruleOf(rights);
    // A page not built yet is said where the link is greyed already.
    return rule.greyedIf(rule.greys() && target != nullptr && !PageFactories::has(target),
                         com::String("This page is not available yet."));
}

// Unlike the overloads above, this one also knows the row's Policy switch, so it is the one to ask
// for the full reason a row is greyed.
fabrication::LinkRule ruleOf(const Link& link)
{
    fabrication::LinkRule rule = ruleOf(link.rights);
    // A negative enabledBy means that the row depends on no switch. The test must come first,
    // because the number is cast to a switch only after it.
    const bool off = link.enabledBy >= 0 && !Policy::global().get(static_cast<Policy::Switch>(link.enabledBy));
    // Applied before the page check below, since that check asks whether the rule built so far
    // greys.
    if (off)
        rule = rule.greyedIf(true, switchedOff(static_cast<Policy::Switch>(link.enabledBy)));
    return rule.greyedIf(rule.greys() && link.target != nullptr && !PageFactories::has(link.target),
                         com::String("This page is not available yet."));
}

com::String whyGreyed(const Link& link) { return ruleOf(link).whyGreyed(); }

int entryRight(const char* item, Rights::Value value)
{
    return valueOf(Application::singleton()->entryRights(item), value);
}

int eventRight(const char* item, Rights::Value value)
{
    return valueOf(Application::singleton()->eventRights(item), value);
}

// Gives the right as a number instead of a rule. A row with no right answers 0 here, although
// ruleOf turns the same row into an empty right.
int rightsValue(const Rights& rights)
{
    switch (rights.kind) {
    case Rights::None: return 0;
    case Rights::Entry:
        // A non-zero right on the second entry answers 1 at once. Otherwise the first entry's own
        // value is returned: with 0 on the second and 2 on the first, the result is 2.
        if (rights.also != nullptr && entryRight(rights.also, rights.value) != 0)
            return 1;
        return entryRight(rights.item, rights.value);
    case Rights::Event: return eventRight(rights.item, rights.value);
    case Rights::Feature: return Application::singleton()->featureRight(rights.item);
    }
    return 1;
}

bool installationSwitch(InstallationSwitch value)
{
    switch (value) {
    case InstallationSwitch::RecommencementSearches: return Installation::recommencementSearches();
    case InstallationSwitch::EduPointExport: return Installation::eduPointExport();
    case InstallationSwitch::CustomerElearningImport: return Installation::customerElearningImport();
    }
    return false;
}

// Decides whether a section or link appears at all, which is separate from greying: what fails
// here is not written. The meaning of shown.value depends on the kind, being a Policy switch, a
// Policy date, a state or an installation switch, so it may be cast only inside the matching case.
bool holds(const Shown& shown)
{
    const Policy& policy = Policy::global();
    switch (shown.kind) {
    case Shown::Always: return true;
    case Shown::Switch: return policy.get(static_cast<Policy::Switch>(shown.value));
    case Shown::DateSet: return policy.get(static_cast<Policy::Date>(shown.value)) != 0;
    case Shown::ReportsTo: return reportsToState(shown.value);
    // Needs NCVER among the bodies reported to while the Policy switch of the same name is off.
    case Shown::NcverAlone: return reportsToState(avetmiss::AvetmissState::NCVER) && !policy.get(Policy::reportToNCVER);
    case Shown::VictorianRegister:
        // Reporting to Vic is enough alone; reporting to NCVER counts only together with the
        // Victorian student number switch.
        return reportsToState(avetmiss::AvetmissState::Vic) ||
            (reportsToState(avetmiss::AvetmissState::NCVER) && policy.get(Policy::victorianStudentNumber));
    case Shown::Installation: return installationSwitch(static_cast<InstallationSwitch>(shown.value));
    case Shown::CustomerImport:
        // Both must hold: the installation has the import, and the person logged in uses the one
        // login name meant for it.
        return installationSwitch(InstallationSwitch::CustomerElearningImport) &&
            Application::singleton()->loginName() == com::String(CustomerImportLogin);
    case Shown::Intakes: return policy.intakesEnabled();
    }
    return false;
}

// ---------------------------------------------------------------------------------------------

void LinkWriter::writeSections(std::span<const Section> sections)
{
    for (const Section& section : sections)
        writeSection(section);
}

void LinkWriter::writeSection(const Section& section)
{
    // Tested before the heading, so a hidden section leaves no empty heading behind.
    if (!holds(section.shown))
        return;
    if (section.heading != nullptr)
        _writer.heading(com::String(section.heading));
    for (const Link& link : section.links)
        writeLink(link);
}

void LinkWriter::writeLink(const Link& link)
{
    // Must precede the paragraph and the connecting text, or a hidden link would leave an empty
    // line or stray words.
    if (!holds(link.shown))
        return;
    switch (link.place) {
    case Place::Line: _writer.openParagraph(); break;
    case Place::TextLine:
        _writer.openParagraph();
        _writer.writeCText(link.lead);
        break;
    // The link continues in the paragraph that an earlier link opened.
    case Place::Same: break;
    }
    if (link.before != nullptr)
        _writer.writeCText(link.before);
    int number = link.number;
    // The year is worked out when the page is written, replacing the row's own number: during
    // 2024, ThisYear gives 2024 and LastYear gives 2023.
    if (link.argument == Argument::ThisYear || link.argument == Argument::LastYear) {
        com::Calendar today;
        today.setToday();
        number = today.year - (link.argument == Argument::LastYear ? 1 : 0);
    }
    com::String caption(link.caption);
    framework::ModelOfTable* table = nullptr;
    // The table's own title wins over the row's caption, which remains when the table is not found
    // or has no title.
    if (link.titleOf != nullptr && framework::findTable(table, com::Atom::intern(link.titleOf)) &&
        !table->title().isEmpty())
        caption = table->title();
    // Null when the rule let no live link be written, which is why each step below tests it first.
    qv::Link* written = writeTargetLink(caption, link.rights, link.target, number, link.fileFilter, link.title);
    if (written != nullptr && link.fileTitle != nullptr)
        if (auto* carried = dynamic_cast<LinkTarget*>(written->parameterObject()))
            carried->fileTitle = link.fileTitle;
    if (written != nullptr && link.run != nullptr)
        if (auto* carried = dynamic_cast<LinkTarget*>(written->parameterObject()))
            carried->run = link.run;
    // Replaces the object attached above, so caption and rights are set again. The new one has no
    // file filter, file title or run function; a row for a month can only open its target.
    if (written != nullptr && link.argument == Argument::PerMonth) {
        LinkTarget* carried = LinkTarget::create(link.target, number, nullptr, true);
        carried->caption = framework::localize(link.title != nullptr ? com::String(link.title) : caption);
        carried->rights = link.rights;
        written->setParameterObject(carried);
    }
    // A row switched off in the Policy stays a link, disabled, that says why when pressed: the
    // right the roles do not give, if any, and the switch.
    if (link.enabledBy >= 0 && !Policy::global().get(static_cast<Policy::Switch>(link.enabledBy)))
        if (qv::Link* off = written != nullptr ? written : _writer.lastGreyed()) {
            off->setEnabled(false);
            // Guards the link a second time because writeTargetLink saw only the rights and the
            // target, while ruleOf(link) also holds the switch's reason.
            fabrication::guardLink(*off, ruleOf(link), caption);
        }
    if (link.after != nullptr)
        _writer.writeCText(link.after);
}

qv::Link* LinkWriter::writeTargetLink(const com::String& caption, const Rights& right, const char* target, int number,
                                      const char* fileFilter, const char* title)
{
    const fabrication::LinkRule rule = ruleOf(right, target);
    // Closed, so that the connecting text follows without a gap; the link asks its right when
    // followed, and a greyed one says why.
    const com::String promised = title != nullptr ? com::String(title) : caption;
    _writer.writeLink(rule, true, caption, 0);
    // Has to be read straight after writing, as it refers to the latest link. A null means there
    // is nothing to attach a target to, and callers receive that null.
    qv::Link* link = _writer.lastLink();
    if (link == nullptr)
        return nullptr;
    // Refused in the title the link promises, which a page not built yet takes too.
    fabrication::guardLink(*link, rule, promised);
    LinkTarget* carried = LinkTarget::create(target, number, fileFilter);
    carried->caption = framework::localize(promised);
    carried->rights = right;
    link->setParameterObject(carried);
    link->action() = _action;
    return link;
}

qv::Link* writeFormLink(fabrication::FormWriter& form, const Link& row, const LinkWriter::Action& action)
{
    const fabrication::LinkRule rule = ruleOf(row);
    form.writeTextLink(rule, com::String(row.caption));
    auto* link = dynamic_cast<qv::Link*>(form.lastLink());
    // A greyed link is returned without a target or an action, so only a link whose rule allows it
    // leads anywhere.
    if (link == nullptr || rule.greys())
        return link;
    LinkTarget* carried = LinkTarget::create(row.target, row.number, row.fileFilter);
    carried->caption = framework::localize(com::String(row.caption));
    carried->rights = row.rights;
    link->setParameterObject(carried);
    link->action() = action;
    return link;
}

void refuseDenied(const Rights& rights, const com::String& caption) { ruleOf(rights).refuse(caption); }

void open(qv::Page* page, const char* target, const PageArguments& arguments)
{
    page->startProcess(PageFactories::makeProcess(target, arguments));
}

// Finds its instructions in the link's parameter object. A null link, another kind of object, or a
// target with neither page nor function does nothing.
void follow(qv::Page* page, qv::Link* link)
{
    auto* carried = dynamic_cast<LinkTarget*>(link != nullptr ? link->parameterObject() : nullptr);
    if (carried == nullptr || (carried->target == nullptr && carried->run == nullptr))
        return;
    // The function wins over the target page, and no file is asked for in that case.
    if (carried->run != nullptr) {
        carried->run(page);
        return;
    }
    PageArguments arguments;
    // A per-month number is packed with eight further low bits, which are dropped here: 518147 >>
    // 8 gives 2024.
    arguments.number = carried->perMonth ? carried->number >> 8 : carried->number;
    arguments.caption = carried->caption.text() ? carried->caption.text() : "";
    if (carried->fileFilter != nullptr) {
        qv::PageWindow* window = page->findWindow();
        file::Path path;
        const char* title = carried->fileTitle != nullptr ? carried->fileTitle : "Select the file to import";
        // Cancelling the file dialog returns before the page is opened, so a page with a file
        // filter starts only with a path in its arguments.
        if (!path.requestFileToOpen(window != nullptr ? window->handle() : 0, com::String(title),
                                    com::String(carried->fileFilter), com::String("")))
            return;
        arguments.paths.push_back(path);
    }
    open(page, carried->target, arguments);
}

}  // namespace links
