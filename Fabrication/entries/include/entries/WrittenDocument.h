// Prints and exports are written to a file first and then handed to the desktop to open. When the
// desktop cannot open one (no viewer for the kind, no opener at all), the document is still there:
// the failure says where, and its error page offers the folder, so the work is not lost.
#pragma once

#include <functional>

#include "core/comException.h"
#include "io/filePath.h"
#include "toolkit/qvLightbox.h"

namespace fabrication {

// A written document the desktop could not open: the opening's lines, headed by where it is.
class DocumentNotOpened : public e::Failure {
public:
    DocumentNotOpened(const com::Exception& opening, const file::Path& written);
    const file::Path& written() const { return _written; }

private:
    file::Path _written;
};

class EntryPage;

// Opens the list just written; raises DocumentNotOpened when the desktop cannot.
void openWrittenList(const file::Path& written);

// Writes, then opens only what was written: a document the desktop could not open pushes its
// error page over the page, any other failure shows on the page, and nothing is opened.
void openWritten(EntryPage& page, const std::function<void(file::Path&)>& write);

// The error page of a document that was not opened: the failure's lines, then (as every error
// page whose lines name such a document) a link that opens the folder holding it.
class DocumentNotOpenedPage : public qv::Error {
public:
    static DocumentNotOpenedPage* create(const DocumentNotOpened& failure);
    const file::Path& folder() const { return documentFolder(); }

private:
    explicit DocumentNotOpenedPage(e::Trace* trace) : qv::Error(trace) {}
};

}  // namespace fabrication
