#include "entries/WrittenDocument.h"

#include "entries/EntryPage.h"
#include "toolkit/qvSect.h"
#include "toolkit/qvWrite.h"

namespace fabrication {

DocumentNotOpened::DocumentNotOpened(const com::Exception& opening, const file::Path& written)
    : e::Failure(opening.trace()), _written(written)
{
    beginContext();
    add("The list was written to %s, but could not be opened", written.cString());
}

void openWrittenList(const file::Path& written)
{
    try {
        written.openDocument();
    } catch (const com::Exception& opening) {
        throw DocumentNotOpened(opening, written);
    }
}

DocumentNotOpenedPage* DocumentNotOpenedPage::create(const DocumentNotOpened& failure)
{
    const std::string path = failure.written().native();
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash ? slash : 1);
    return com::autorelease(new DocumentNotOpenedPage(failure.trace(), file::Path::fromNative(folder)));
}

qv::Document* DocumentNotOpenedPage::makeDocument(qv::Glyph*& focus)
{
    qv::Document* document = qv::Error::makeDocument(focus);
    com::Retained<qv::Write> write = qv::Write::create();
    write->newPara(document, false);
    write->setSpacingBefore(20);
    write->plainFont(1000);
    qv::Link* link = write->link();
    link->action().bind(this, &DocumentNotOpenedPage::openFolder);
    write->text("Open the folder");
    write->endLink();
    // Written documents live in the program's own temporary folder.
    write->para("The folder is emptied when Vanto closes: copy the document to keep it.");
    write->close();
    focus = link;
    return document;
}

void DocumentNotOpenedPage::openFolder(qv::Link*) { _folder.explore(); }

void openWritten(EntryPage& page, const std::function<void(file::Path&)>& write)
{
    file::Path written;
    try {
        write(written);
        openWrittenList(written);
    } catch (const DocumentNotOpened& failure) {
        page.pushPageOnFore(DocumentNotOpenedPage::create(failure));
    } catch (const com::Exception& failure) {
        page.showAttentionForException(failure);
    }
}

}  // namespace fabrication
