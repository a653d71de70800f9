// Turning a word-processor document (the RTF a report writes) into a PDF file. On Windows the
// system automates Microsoft Word; here the document is converted by LibreOffice, started
// headless for each conversion with a profile folder of its own and a time limit.
#pragma once

#include "core/comString.h"

namespace ole {

class COMWordApplication {
public:
    // Converts the document at `source` into a PDF file at `target` (replaced when it exists).
    // Failures carry "Could not save Word document as PDF" with the two paths.
    static void convertToPdf(const com::String& source, const com::String& target);

    // The converter program: LibreOffice's soffice as installed, unless set (an absolute path).
    static void setConverterProgram(const com::String& path);
    static com::String converterProgram();
    // Seconds a conversion may take before the converter is stopped; 120 unless set.
    static void setTimeLimit(int seconds);
    static int timeLimit();
};

}  // namespace ole
