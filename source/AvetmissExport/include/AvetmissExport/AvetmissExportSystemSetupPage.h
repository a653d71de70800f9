// The first step of the exports of the reporting systems of their own (APL, BERT, CSQ, eReporting,
// RAPT): one page over a table of what differs between them (its Kind). Each shows the report-to
// body it was made for, the proposed end date extension, the unmarked modules allowance and the
// register check; APL lists the enrolments the export claims and BERT and CSQ its funding types,
// rows of the export's history row, which the page saves as a draft when it is written. RAPT adds
// the invoice checks, eReporting (before March 2018) the choice of the 2017 transition.
//
// "Continue Export" copies the choices into the detail, saves the page's own settings (a new
// object under the kind's settings name, with its own keys only) and moves the process on.
//
// Ownership: the page retains the detail; the grid and its query are the page's. GUI thread only.
#pragma once

#include <memory>

#include "AvetmissExport/AvetmissExport.h"
#include "entries/ChoiceEntries.h"
#include "entries/EntryPage.h"
#include "entries/NumberEntries.h"
#include "entries/SimpleGridEntry.h"
#include "pickers/Pickers.h"
#include "recordclasses/alter/AvetmissSetupAlter.h"

class AvetmissExportSystemSetupPage : public fabrication::EntryPage {
public:
    enum class Claims { none, enrolments, fundingTypes };
    // What one system's page is.
    struct Kind {
        const char* title;
        const char* settingsName;
        bool savesDraft;
        Claims claims;
        // eReporting: the 2017 transition before March 2018, Release 8.0 otherwise.
        bool transition;
        // RAPT: the acquitted funding types' note and the invoice checks.
        bool invoices;
        bool writesReportTo;
        // 1 yes, 0 no, -1 left as the detail has it.
        int includeNotStarted;
        // APL stays at Release 7.0 from 2018.
        bool release7From2018;
    };
    static const Kind APL, BERT, CSQ, EReporting, RAPT;

    // Autoreleased; the detail is required (assertion "detail").
    static AvetmissExportSystemSetupPage* create(const Kind& kind, AvetmissExportDetail* detail);
    ~AvetmissExportSystemSetupPage() override;
    void dealloc() override;

    com::Object* pageIdentity() override { return _detail ? _detail->avetmiss() : nullptr; }
    void defaultAction() override { continueExport(); }
    void afterLoad() override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    void entryChangedOwn(fabrication::Entry* entry, bool empty, bool valid) override;

    // "Continue Export".
    void continueExport(qv::Link* link = nullptr);

    const Kind& kind() const { return _kind; }
    AvetmissExportDetail* detail() const { return _detail; }
    // The claims grid; none on eReporting and RAPT.
    fabrication::SimpleGridEntry* grid() const { return _grid.get(); }
    // Whether the claims grid shows a row (true without a grid).
    bool hasClaims() const;
    // What "Continue Export" says while nothing is claimed.
    com::String noClaimsReason() const;

    AvetmissSetupAlter form;
    fabrication::NumberEntry extendProposedByMonthsEntry;
    fabrication::NumberEntry unmarkedDaysEntry;
    fabrication::BooleanEntry kadastraErrorEntry;
    fabrication::BooleanEntry eReportingRelease7Entry;
    fabrication::BooleanEntry invoiceErrorEntry;
    fabrication::BooleanEntry invoiceMultipleErrorEntry;

private:
    AvetmissExportSystemSetupPage(const Kind& kind, AvetmissExportDetail* detail);
    // The unmarked days count only while nothing is extended.
    void followExtension();
    bool inTransition() const;

    const Kind& _kind;
    com::Retained<AvetmissExportDetail> _detail;
    std::unique_ptr<fabrication::Query> _claims;
    std::unique_ptr<fabrication::SimpleGridEntry> _grid;
};
