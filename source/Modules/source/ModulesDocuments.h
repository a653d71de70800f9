// The module pages' prints and exports are written to a file and handed to the desktop; what
// goes wrong shows on the page, and a document the desktop could not open offers its folder.
#pragma once

#include <functional>

#include "entries/EntryPage.h"
#include "entries/WrittenDocument.h"
#include "io/filePath.h"

namespace modules {

inline void openWritten(fabrication::EntryPage& page, const std::function<void(file::Path&)>& write)
{
    file::Path written;
    try {
        write(written);
        fabrication::openWrittenList(written);
    } catch (const fabrication::DocumentNotOpened& failure) {
        page.pushPageOnFore(fabrication::DocumentNotOpenedPage::create(failure));
    } catch (const com::Exception& failure) {
        page.showAttentionForException(failure);
    }
}

}  // namespace modules
