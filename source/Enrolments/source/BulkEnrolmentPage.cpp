#include "Enrolments/BulkEnrolmentPage.h"

#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Enrolments/AddEnrolmentProcess.h"
#include "Enrolments/SelectIntakePage.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "recordclasses/raw/RawCourseTemplate.h"
#include "records/ReferValue.h"
#include "toolkit/qvLink.h"
#include "values/varVariable.h"

namespace bulkenrolment {

std::int32_t reportToOfTemplate(std::int32_t courseTemplate)
{
    if (courseTemplate == 0)
        return 0;
    RawCourseTemplate row;
    row.load(courseTemplate);
    return row.reportTo.isNull() ? 0 : row.reportTo.identity();
}

}  // namespace bulkenrolment

BulkEnrolmentPage::BulkEnrolmentPage()
    : EntryPage(com::String("Bulk {Enrolment|s}")), courseEntry(*this, searchRecord.course),
      intakeEntry(*this, searchRecord.intake), courseTemplateEntry(*this, searchRecord.courseTemplate),
      reportToEntry(*this, searchRecord.reportTo)
{}

BulkEnrolmentPage* BulkEnrolmentPage::create() { return com::autorelease(new BulkEnrolmentPage()); }

void BulkEnrolmentPage::writeBody(fabrication::SectWriter& writer)
{
    {
        fabrication::FormWriter form(writer, false);
        form.writeEntry(courseEntry);
        form.writeEntry(intakeEntry);
        form.writeEntry(courseTemplateEntry);
        form.writeEntry(reportToEntry);
    }
    courseTemplateEntry.setEnabled(SelectIntakePage::templateOf(searchRecord.intake.identity()) == 0);
    reportToEntry.setEnabled(bulkenrolment::reportToOfTemplate(searchRecord.courseTemplate.identity()) == 0);
}

void BulkEnrolmentPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(entryRight(schema::item::Entry_enrolment, fabrication::Right::Add), com::String("Add {Enrolment}"));
    writer.linkAction().bind(this, &BulkEnrolmentPage::addClicked);
    writer.link(fabrication::noRight(), com::String("Finish Bulk {Enrolment|s}"));
    writer.linkAction().bind(this, &BulkEnrolmentPage::finishClicked);
}

void BulkEnrolmentPage::entryChanged(fabrication::Entry* entry, bool empty, bool valid)
{
    if (entry == &intakeEntry)
        intakeChanged();
    else if (entry == &courseTemplateEntry)
        templateChanged();
    EntryPage::entryChanged(entry, empty, valid);
}

void BulkEnrolmentPage::intakeChanged()
{
    const std::int32_t courseTemplate = SelectIntakePage::templateOf(searchRecord.intake.identity());
    if (courseTemplate == 0) {
        courseTemplateEntry.setEnabled(true);
    } else {
        searchRecord.courseTemplate.loadReferred(courseTemplate);
        courseTemplateEntry.refresh();
        courseTemplateEntry.setEnabled(false);
    }
    templateChanged();
}

void BulkEnrolmentPage::templateChanged()
{
    const std::int32_t reportTo = bulkenrolment::reportToOfTemplate(searchRecord.courseTemplate.identity());
    if (reportTo == 0) {
        reportToEntry.setEnabled(true);
        return;
    }
    searchRecord.reportTo.loadReferred(reportTo);
    reportToEntry.refresh();
    reportToEntry.setEnabled(false);
}

bool BulkEnrolmentPage::allowsNull(fabrication::Entry* entry)
{
    if (entry == &reportToEntry)
        return false;
    return entry->allowsNull();
}

qv::Page* BulkEnrolmentPage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    // The pickers are other modules' (found by name), restricted by the chosen course; without one
    // registered, an entry searches as the user types.
    const char* name = entry == &courseEntry ? "SelectCoursePage"
        : entry == &courseTemplateEntry      ? "SelectCourseTemplatePage"
        : entry == &intakeEntry              ? "SelectIntakePage"
                                             : nullptr;
    if (name == nullptr || !PageFactories::has(name))
        return EntryPage::pageFor(entry, action, argument);
    auto* refer = dynamic_cast<fabrication::ReferEntry*>(entry);
    PageArguments arguments;
    arguments.object = refer != nullptr ? refer->selectionAnswer() : nullptr;
    arguments.text = "Select {}";
    if (entry != &courseEntry)
        arguments.number = searchRecord.course.identity();
    return PageFactories::makePage(name, arguments);
}

AddEnrolmentDetail* BulkEnrolmentPage::detail()
{
    AddEnrolmentDetail* made = AddEnrolmentDetail::create(nullptr, nullptr);
    const struct {
        fabrication::ReferValue& chosen;
        var::Identity* holder;
        var::Boolean* known;
    } facts[] = {{searchRecord.course, made->course(), made->courseKnown()},
                 {searchRecord.courseTemplate, made->courseTemplate(), made->courseTemplateKnown()},
                 {searchRecord.intake, made->intake(), made->intakeKnown()}};
    for (const auto& fact : facts) {
        const std::int32_t identity = fact.chosen.isNull() ? 0 : fact.chosen.identity();
        fact.holder->setIdentity(identity);
        fact.known->setValue(identity != 0);
    }
    if (!searchRecord.reportTo.isNull())
        made->setReportTo(searchRecord.reportTo.identity(), searchRecord.reportTo.state.get());
    return made;
}

void BulkEnrolmentPage::addEnrolment()
{
    if (!check())
        return;
    AddEnrolmentProcess::startWithDetail(*this, detail());
}

void BulkEnrolmentPage::finish()
{
    _finished = true;
    previousStep();
}

void BulkEnrolmentPage::mayRevokeFore(bool& allow, qv::PageToBecomeFore* target)
{
    if (_finished)
        return;
    allow = false;
    showLightboxForAnswer(BulkEnrolmentFinishedLightbox::create(),
                          com::Closure<qv::Lightbox*, com::Object*, bool&>(this, &BulkEnrolmentPage::answered), this,
                          target);
}

BulkEnrolmentFinishedLightbox* BulkEnrolmentFinishedLightbox::create()
{
    return com::autorelease(new BulkEnrolmentFinishedLightbox());
}

void BulkEnrolmentFinishedLightbox::writeBody(fabrication::SectWriter& writer)
{
    writer.writeText(com::String("Bulk {Enrolment|s} Finished?"));
    writer.linkLine(fabrication::noRight(), com::String("Yes, Bulk {Enrolment|s} Finished"));
    if (qv::Link* link = writer.lastLink())
        link->action().bind(this, &BulkEnrolmentFinishedLightbox::yesClicked);
    writer.linkLine(fabrication::noRight(), com::String("No, Continue Bulk {Enrolment|s}"));
    if (qv::Link* link = writer.lastLink())
        link->action().bind(this, &BulkEnrolmentFinishedLightbox::noClicked);
}

void BulkEnrolmentFinishedLightbox::mayClose(bool& allow)
{
    // The controller beeps for a refused dismissal (Escape, and the window's close, which asks to
    // dismiss the lightbox first); a beep of our own would ring twice.
    allow = false;
}

void registerBulkEnrolmentPage()
{
    PageFactories::addPage("BulkEnrolmentPage",
                           [](const PageArguments&) -> qv::Page* { return BulkEnrolmentPage::create(); });
}
