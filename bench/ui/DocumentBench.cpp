// Measure, layout and paint of a long document.
//
// A document of 2,000 paragraphs (headings, plain, justified and centred text of one to six
// sentences, key caps) is measured, laid out to 1240 pixels and painted into a 1280 x 1024 image,
// first whole from the top and then with the clip of one screen scrolled to the middle, as a
// page window paints it. Each step runs several times; the program prints the mean of each.
//
//     cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTO_TESTS=OFF -DVANTO_BENCH=ON
//     cmake --build build/bench --target document_bench
//     FONTCONFIG_FILE=$PWD/Foundation/ui/tests/data/fonts.conf build/bench/bench/document_bench [paragraphs]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "core/comObject.h"
#include "toolkit/qvCanvas.h"
#include "toolkit/qvPara.h"
#include "toolkit/qvPartOfPara.h"
#include "toolkit/qvSect.h"
#include "toolkit/qvShortCutText.h"
#include "ui/themeTheme.h"
#include "ui/winBitmap.h"
#include "ui/winFont.h"

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string sentence(std::mt19937& random)
{
    static const char* const words[] = {"student", "course",   "unit",  "enrolment", "the",     "of",
                                        "and",     "training", "fee",   "invoice",   "payment", "result",
                                        "a",       "intake",   "state", "to",        "in",      "certificate"};
    std::string text;
    int count = 6 + int(random() % 12);
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += ' ';
        text += words[random() % (sizeof words / sizeof *words)];
    }
    return text + ". ";
}

qv::Document* makeDocument(int paragraphs)
{
    std::mt19937 random(2026);
    qv::Document* document = qv::Document::create();
    win::Font* plain = win::Font::plain(1000);
    win::Font* heading = win::Font::boldByStep(4);
    for (int i = 0; i < paragraphs; ++i) {
        qv::Para* para = qv::Para::create();
        if (i % 50 == 0) {
            para->appendText(heading, ("Section " + std::to_string(i / 50 + 1)).c_str(), -1);
        } else {
            para->setAlignment(i % 7 == 0 ? qv::Para::Centre : i % 3 == 0 ? qv::Para::Justified : qv::Para::Left);
            int sentences = 1 + int(random() % 6);
            for (int s = 0; s < sentences; ++s)
                para->appendText(plain, sentence(random).c_str(), -1);
            if (i % 10 == 0) {
                para->appendText(plain, "Press", -1);
                para->appendPart(qv::ShortCutText::create(plain, com::String("Ctrl"), true, true));
                para->appendPart(qv::ShortCutText::create(plain, com::String("S"), false, false));
            }
        }
        document->appendPara(para);
    }
    return document;
}

}  // namespace

int main(int argc, char** argv)
{
    const int paragraphs = argc > 1 ? std::atoi(argv[1]) : 2000;
    const int rounds = 10;
    com::AutoreleaseScope scope;
    theme::Theme theme;
    qv::Document* document = makeDocument(paragraphs);
    win::Font::DC screen;
    com::Retained<win::Bitmap> bitmap = win::Bitmap::createCompatible(screen, 1280, 1024);
    win::Bitmap::DC dc(bitmap);

    double measure = 0, layout = 0, top = 0, middle = 0;
    for (int round = 0; round < rounds; ++round) {
        Clock::time_point start = Clock::now();
        document->measure();
        measure += millisecondsSince(start);
        start = Clock::now();
        document->layout(1240);
        layout += millisecondsSince(start);
        {
            qv::Canvas canvas(dc, nullptr);
            win::Canvas::Clip clip(canvas, win::Rect(1280, 1024));
            start = Clock::now();
            canvas.fillPaper(win::Rect(1280, 1024));
            document->paint(canvas, 0, 0);
            top += millisecondsSince(start);
        }
        {
            qv::Canvas canvas(dc, nullptr);
            win::Canvas::Clip clip(canvas, win::Rect(1280, 1024));
            start = Clock::now();
            canvas.fillPaper(win::Rect(1280, 1024));
            document->paint(canvas, 0, -(document->size().height / 2));
            middle += millisecondsSince(start);
        }
    }
    std::printf("document of %d paragraphs, %d pixels high at 1240 wide\n", paragraphs, document->size().height);
    std::printf("measure        %8.2f ms\n", measure / rounds);
    std::printf("layout         %8.2f ms\n", layout / rounds);
    std::printf("paint (top)    %8.2f ms\n", top / rounds);
    std::printf("paint (middle) %8.2f ms\n", middle / rounds);
    // For tools/bench: a round of measure, layout and both paints, in seconds.
    std::printf("seconds %.6f\n", (measure + layout + top + middle) / rounds / 1000);
    return 0;
}
