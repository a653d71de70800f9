#include "StudentLoans/VetFeeHelpPage.h"

#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/Policy.h"
#include "StudentLoans/EcafFiles.h"
#include "StudentLoans/NoticePages.h"
#include "StudentLoans/SearchUnitOfStudyEnrolmentsPage.h"
#include "StudentLoans/UnitOfStudyEnrolmentsDueForAssessmentPage.h"
#include "StudentLoans/VetFeeHelpUcPages.h"
#include "StudentLoansSchema.h"
#include "entries/SectWriter.h"
#include "toolkit/qvLink.h"
#include "values/varVariable.h"

namespace vetfeehelpmenu {

enum Target {
    LoanEnrolments = 1,
    WithoutTfn,
    UnitEnrolments,
    DueForAssessment,
    InvoicesDue,
    Invoices,
    AssistanceDue,
    Assistance,
    Submissions,
    Progression
};

struct Line {
    const char* caption;
    framework::ModelOfChoiceItem* (*entry)();
    Target target;
};

framework::ModelOfChoiceItem* enrolments() { return CHOICE(Entry, enrolment); }
framework::ModelOfChoiceItem* unitEnrolments() { return CHOICE(Entry, moduleEnrolment); }
framework::ModelOfChoiceItem* loans() { return CHOICE(Entry, vetFeeHelp); }

// The lines after the first, in their columns.
constexpr Line FirstColumn[] = {
    {"Search {UnitOfStudyEnrolment|s}", unitEnrolments, UnitEnrolments},
    {"{UnitOfStudyEnrolment|s} due for Assessment", unitEnrolments, DueForAssessment},
    {"{VetFeeHelpIn|s} due to be Issued", enrolments, InvoicesDue},
    {"{VetFeeHelpIn|s} Issued", enrolments, Invoices},
};
constexpr Line SecondColumn[] = {
    {"{VetFeeHelpCan|s} due to be Issued", enrolments, AssistanceDue},
    {"{VetFeeHelpCan|s} Issued", enrolments, Assistance},
    {"{VetFeeHelpUc|s}", loans, Submissions},
    {"eCAF Progression", loans, Progression},
};

}  // namespace vetfeehelpmenu

VetFeeHelpPage::VetFeeHelpPage() : EntryPage(com::String("{Title.vetFeeHelp}")) {}

VetFeeHelpPage* VetFeeHelpPage::create() { return com::autorelease(new VetFeeHelpPage()); }

void VetFeeHelpPage::writeBody(fabrication::SectWriter& writer)
{
    using namespace vetfeehelpmenu;
    fabrication::ColumnWriter columns(writer, 2);
    auto link = [&](const Line& line, bool close) {
        columns.writeLink(entryPermission(line.entry()).view != 0, close, com::String(line.caption), 0);
        if (qv::Link* written = columns.lastLink()) {
            written->setParameterObject(var::Identity::create(line.target));
            written->action().bind(this, &VetFeeHelpPage::follow);
        }
    };
    // A paragraph a line.
    columns.openParagraph();
    link({"Search {Title.vetFeeHelp} {Enrolment|s}", enrolments, LoanEnrolments}, !Policy::global().get(Policy::tfn));
    if (Policy::global().get(Policy::tfn)) {
        columns.writeCText(" / ");
        link({"missing TFN", enrolments, WithoutTfn}, true);
    }
    for (const Line& line : FirstColumn) {
        columns.openParagraph();
        link(line, true);
    }
    columns.nextColumn();
    for (const Line& line : SecondColumn) {
        columns.openParagraph();
        link(line, true);
    }
}

void VetFeeHelpPage::follow(qv::Link* link)
{
    using namespace vetfeehelpmenu;
    auto* target = link != nullptr ? dynamic_cast<var::Identity*>(link->parameterObject()) : nullptr;
    if (target == nullptr)
        return;
    switch (static_cast<Target>(target->identity())) {
    case LoanEnrolments: pushPage(PageFactories::makePage("SearchVetFeeHelpEnrolmentsPage")); return;
    case WithoutTfn: pushPage(PageFactories::makePage("SearchEnrolmentsWithNoTFNPage")); return;
    case UnitEnrolments: SearchUnitOfStudyEnrolmentsPage::start(*this); return;
    case DueForAssessment: UnitOfStudyEnrolmentsDueForAssessmentPage::start(*this); return;
    case InvoicesDue: SearchVetFeeHelpInDuePage::start(*this); return;
    case Invoices: SearchVetFeeHelpInsPage::start(*this); return;
    case AssistanceDue: SearchVetFeeHelpCanDuePage::start(*this); return;
    case Assistance: SearchVetFeeHelpCansPage::start(*this); return;
    case Submissions: ManageVetFeeHelpUcsPage::start(*this); return;
    case Progression: exportEcafProgression(); return;
    }
}
