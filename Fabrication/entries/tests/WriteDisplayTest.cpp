// The records' display written into a toolkit paragraph: bold stretches in the bold form of the
// writer's font and the font given back after them (also when a failure left one open), line
// breaks, and grey stretches as disabled labels, which the toolkit draws grey.
#include <gtest/gtest.h>

#include <string>

#include "ToolkitTestSupport.h"
#include "entries/WriteDisplay.h"
#include "toolkit/qvField.h"
#include "toolkit/qvPara.h"
#include "toolkit/qvPartOfPara.h"
#include "toolkit/qvSect.h"
#include "toolkit/qvWrite.h"
#include "ui/winFont.h"

namespace write_display_test {

// The parts of a document's first paragraph: texts (bold ones in stars), "|" for any other part
// (a line break, a label's start and end), "[off]" after a disabled label's start.
std::string partsOf(qv::Document* document)
{
    std::string parts;
    for (qv::PartOfPara* part = document->firstPara()->firstPart(); part; part = part->nextPart()) {
        qv::Text* piece = nullptr;
        if (!part->asText(piece)) {
            auto* label = dynamic_cast<qv::Label*>(part);
            parts += label && !label->isEnabled() ? "|[off]" : "|";
        } else if (piece->font()->isBold()) {
            parts += std::string("*") + piece->text().cString() + "*";
        } else {
            parts += piece->text().cString();
        }
    }
    return parts;
}

using WriteDisplays = testing_support::ToolkitDesk;

TEST_F(WriteDisplays, BoldLineBreaksAndGreyBecomeFontsBreaksAndDisabledLabels)
{
    com::Retained<qv::Document> document = qv::Document::create();
    com::Retained<qv::Write> write = qv::Write::create();
    write->newPara(document, false);
    win::Font* plain = write->font();
    {
        fabrication::WriteDisplay display(write);
        display.beginBold();
        display.text(com::String("Smith"));
        display.beginBold();
        display.text(com::String("Jr"));
        display.endBold();
        display.endBold();
        EXPECT_EQ(plain, write->font());
        display.lineBreak();
        display.text(com::String("John"));
        display.beginGrey();
        display.text(com::String("archived"));
        display.endGrey();
        // Left open, as a failure part-way would leave it.
        display.beginBold();
        display.text(com::String("!"));
    }
    EXPECT_EQ(plain, write->font());
    write->text("end");
    write->close();
    EXPECT_EQ("*SmithJr*|John|[off]archived|*!*end", partsOf(document));
}

}  // namespace write_display_test
