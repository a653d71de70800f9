/*
 * Gives the record pages their common frame: the grid that a subclass fills through writeRows, the
 * menu of related lists and the links to other pages. A link carries an AvetmissPageTarget with
 * the page's name, an object and a number, and a click reads it back and passes it to
 * openAvetmissPage.
 */
#include "AvetmissBrowse/AvetmissBrowseFrames.h"

#include <utility>

#include "entries/LinkRule.h"
#include "toolkit/qvMenu.h"

AvetmissPageTarget* AvetmissPageTarget::create(const char* page, com::Object* object, int number)
{
    auto* target = new AvetmissPageTarget();
    target->page = page;
    target->object = object;
    target->number = number;
    return com::autorelease(target);
}

const AvetmissPageTarget* AvetmissPageTarget::of(const qv::Link* link)
{
    // Null both for no link and for a link that carries some other parameter object or none.
    return link != nullptr ? dynamic_cast<const AvetmissPageTarget*>(link->parameterObject()) : nullptr;
}

void AvetmissPageTarget::dealloc()
{
    object.clear();
    com::Object::dealloc();
}

bool avetmissHoldsIgnoringCase(const com::String& text, const com::String& part, int& at)
{
    // An empty part counts as not found, and at is then left as the caller set it.
    if (part.isEmpty() || text.isEmpty())
        return false;
    return text.findTextIgnoringCase(part.text(), part.length(), at);
}

// ---- The record page -------------------------------------------------------------------------

AvetmissRecordPage::AvetmissRecordPage(const AvetmissTitles& titles, AvetmissRecord* record, int mark,
                                       std::vector<AvetmissRelatedList> related)
    : AvetmissViewPage(titles.forMark(mark), record, mark), _record(record), _related(std::move(related))
{}

void avetmissCheckRecord(const AvetmissRecord* record)
{
    // This test must come first, as the next one calls through the pointer.
    if (record == nullptr)
        throw e::Assertion("record", __FILE__, __LINE__);
    if (record->collection() == nullptr)
        throw e::Assertion("record->collection()", __FILE__, __LINE__);
}

void AvetmissRecordPage::dealloc()
{
    _record.clear();
    AvetmissViewPage::dealloc();
}

qv::Document* AvetmissRecordPage::makeDocument(qv::Glyph*& focus)
{
    // A changed record shows its base's values: without the base there is nothing to compare.
    if (comparing())
        com::Object::assertValid(baseOfShown(), "_record->base()", __FILE__, __LINE__);
    qv::Document* document = qv::Page::makeDocument(focus);
    // The grid must be begun before writeRows, which puts the subclass's rows into it.
    beginGrid(document);
    writeRows();
    return document;
}

qv::Menu* AvetmissRecordPage::makeActionMenu()
{
    if (_related.empty())
        return nullptr;
    qv::Menu* menu = qv::Menu::create(0);
    qv::Write* menuWriter = qv::Write::create();
    menuWriter->newPara(menu, false);
    menuWriter->setSpacingBefore(10);
    menuWriter->plainFont(avetmisspages::Bold);
    bool first = true;
    for (const AvetmissRelatedList& related : _related) {
        if (!first)
            menuWriter->nextPara();
        // newPara has already opened the first paragraph, so three lists need nextPara only twice.
        first = false;
        // Another list of the collection, which the page's opener asked the right to see.
        qv::Link* link = fabrication::openLink(*menuWriter, fabrication::noRight(), com::String(related.caption));
        menuWriter->text(related.caption);
        menuWriter->endLink();
        // NoMark opens the related list unmarked, even from a page that was opened with a mark.
        linkTo(link, related.page, _record, AvetmissCollection::NoMark);
    }
    menuWriter->close();
    return menu;
}

void AvetmissRecordPage::getTitle(com::String& title, com::String& detail)
{
    AvetmissViewPage::getTitle(title, detail);
    // Only the detail is replaced; it is empty once dealloc has cleared the record.
    detail = _record ? detailLine() : com::String();
}

void AvetmissRecordPage::linkTo(qv::Link* link, const char* page, com::Object* object, int number)
{
    link->setParameterObject(AvetmissPageTarget::create(page, object, number));
    link->action().bind(this, &AvetmissRecordPage::targetClicked);
}

void AvetmissRecordPage::targetClicked(qv::Link* link)
{
    // A link without a target is ignored.
    if (const AvetmissPageTarget* target = AvetmissPageTarget::of(link))
        openAvetmissPage(this, target->page, target->object, target->number);
}
