// A page's prints and exports are written to a file and handed to the desktop; what
// goes wrong shows on the page, and a document the desktop could not open offers its folder.
#pragma once

#include "Application/Application.h"
#include "core/comException.h"
#include "entries/WrittenDocument.h"
#include "formats/RtfPrinter.h"
#include "io/comFileStream.h"
#include "io/filePath.h"

namespace shared {

using fabrication::openWritten;

// An RTF document, landscape unless asked otherwise, begun in a new file of the temporary
// folders.
class LandscapeRtf {
public:
    explicit LandscapeRtf(const com::String& name, int page = rtf::RtfStyle::A4Landscape)
        : LandscapeRtf(name, styleOf(page))
    {}
    // The document on a style of its own (page, font and size).
    LandscapeRtf(const com::String& name, const rtf::RtfStyle& style)
    {
        stream = Application::singleton()->createTemporaryFile(path, name);
        if (!stream) {
            e::Failure failure{com::String("Cannot make a temporary file")};
            failure.add(" - File: %s", name.cString());
            throw failure;
        }
        printer = rtf::RtfPrinter::create(stream, style);
        printer->beginDocument();
    }
    // The document ended and its file closed; its path.
    void end(file::Path& written)
    {
        printer->endDocument();
        stream->close();
        written = path;
    }

    file::Path path;
    com::Retained<com::FileStream> stream;
    com::Retained<rtf::RtfPrinter> printer;

private:
    static rtf::RtfStyle styleOf(int page)
    {
        rtf::RtfStyle style;
        style.page = page;
        return style;
    }
};

}  // namespace shared
