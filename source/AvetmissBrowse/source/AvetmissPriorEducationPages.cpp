/*
 * Builds the pages for prior educational achievements: one record, the list, and the list for a
 * changed field. The two list pages share one static column table, while the record page writes
 * its own rows, so a change of label or condition has to be made in both places. Each factory
 * checks its argument before it constructs a page. hasRecognition decides for the table and the
 * record page alike whether the recognition field appears.
 */
#include "AvetmissBrowse/AvetmissPriorEducationPages.h"

namespace {

using PriorEducation = AvetmissPriorEducation;

bool hasRecognition(const AvetmissBasePage& page)
{
    // Both tests must pass: a Victorian collection of another release has no recognition field,
    // nor has a Release 7 or 8 collection from elsewhere.
    return avetmissconditions::victorian(page) && avetmissconditions::release7or8(page);
}

const AvetmissTitles PriorEducationTitles = {"Prior Educational Achievement", "Added Prior Educational Achievement",
                                             "Changed Prior Educational Achievement",
                                             "Deleted Prior Educational Achievement"};
const AvetmissTitles PriorEducationsTitles = {"Prior Educational Achievements", "Added Prior Educational Achievements",
                                              "Changed Prior Educational Achievements",
                                              "Deleted Prior Educational Achievements"};

const AvetmissColumns<PriorEducation>& priorEducationColumns()
{
    namespace c = avetmisscolumns;
    // Positions and field numbers agree here (0, 1, 2), so no separate list order is given. The
    // first two columns are fixed and have no tick label; Recognition has a tick, and
    // hasRecognition must also hold for it.
    static const AvetmissColumns<PriorEducation> columns = {
        {
            c::reference<PriorEducation, &PriorEducation::student>("Student", 0),
            c::text<PriorEducation, &PriorEducation::priorEducation>("Prior Education", 1),
            c::text<PriorEducation, &PriorEducation::recognition>("Recognition", 2, " Show Recognition",
                                                                  hasRecognition),
        },
        2,
        2,
        c::byClient<PriorEducation>(),
        2,
        {},
    };
    return columns;
}

}  // namespace

AvetmissViewPriorEducationPage::AvetmissViewPriorEducationPage(AvetmissPriorEducation* record, int mark)
    : AvetmissClientPartPage(PriorEducationTitles, record, mark, {})
{}

AvetmissViewPriorEducationPage* AvetmissViewPriorEducationPage::create(AvetmissPriorEducation* record, int mark)
{
    checkRecord(record);
    return com::autorelease(new AvetmissViewPriorEducationPage(record, mark));
}

void AvetmissViewPriorEducationPage::writeRows()
{
    studentRow();
    codeRow("Prior Education", &PriorEducation::priorEducation, &PriorEducation::priorEducationTitle);
    // The same test guards the Recognition column, so page and list agree on when the field
    // appears.
    if (hasRecognition(*this))
        codeRow("Recognition", &PriorEducation::recognition, &PriorEducation::recognitionTitle);
}

AvetmissViewPriorEducationsPage::AvetmissViewPriorEducationsPage(AvetmissCollection* collection, int mark)
    : AvetmissClientPartListPage(PriorEducationsTitles, priorEducationColumns(), collection, mark)
{}

AvetmissViewPriorEducationsPage* AvetmissViewPriorEducationsPage::create(AvetmissCollection* collection, int mark)
{
    checkCollection(collection);
    return com::autorelease(new AvetmissViewPriorEducationsPage(collection, mark));
}

AvetmissViewPriorEducationsPage* AvetmissViewPriorEducationsPage::createForStudent(AvetmissStudent* student, int mark)
{
    // The check comes first because the next line calls collection() on the student. Row 0 is then
    // preset to that student.
    avetmissCheckRecord(student);
    return presetRow(new AvetmissViewPriorEducationsPage(student->collection(), mark), 0, student);
}

AvetmissChangedPriorEducationsPage::AvetmissChangedPriorEducationsPage(AvetmissCollection* collection, int field)
    : AvetmissChangedListPage(priorEducationColumns(), collection, field)
{}

AvetmissChangedPriorEducationsPage* AvetmissChangedPriorEducationsPage::create(AvetmissCollection* collection,
                                                                               int field)
{
    checkCollection(collection);
    return com::autorelease(new AvetmissChangedPriorEducationsPage(collection, field));
}
