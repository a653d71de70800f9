/*
 * Has a list written, opens it and reports what went wrong. A failed opening becomes a
 * DocumentNotOpened that names the path and gets its own page, while other failures are shown as
 * an attention.
 */
#include "entries/WrittenDocument.h"

#include "entries/EntryPage.h"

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
    return com::autorelease(new DocumentNotOpenedPage(failure.trace()));
}

void openWritten(EntryPage& page, const std::function<void(file::Path&)>& write)
{
    file::Path written;
    try {
        // The callback fills in the path; if it throws, nothing is opened.
        write(written);
        openWrittenList(written);
    } catch (const DocumentNotOpened& failure) {
        // Handlers are tried in order, so this special case stands before the general one.
        page.pushPageOnFore(DocumentNotOpenedPage::create(failure));
    } catch (const com::Exception& failure) {
        page.showAttentionForException(failure);
    }
}

}  // namespace fabrication
