// Layout and paint of a page window.
//
// A page manager of 1280 x 1024 shows a document of 200 paragraphs (headings, plain, justified
// and centred text) beside two side menus, with both scroll bars. The program times the full
// layout (measure and layout of the document and the menus) and the full repaint into the
// off-screen bitmap and its copy, each against the one-frame goal of 16 ms, as means of 50 rounds.
//
//     cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTO_TESTS=OFF -DVANTO_BENCH=ON
//     cmake --build build/bench --target page_window_bench
//     FONTCONFIG_FILE=$PWD/Foundation/ui/tests/data/fonts.conf build/bench/bench/page_window_bench [paragraphs]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "LayoutTiming.h"
#include "core/comObject.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvMenu.h"
#include "toolkit/qvPageManager.h"
#include "toolkit/qvPara.h"
#include "ui/themeTheme.h"
#include "ui/winBitmap.h"
#include "ui/winFont.h"

namespace {

qv::Document* makeDocument(int paragraphs)
{
    qv::Document* document = qv::Document::create();
    win::Font* plain = win::Font::plain(1000);
    for (int i = 0; i < paragraphs; ++i) {
        qv::Para* para = qv::Para::create();
        if (i % 20 == 0) {
            para->appendText(win::Font::boldByStep(3), ("Heading " + std::to_string(i / 20 + 1)).c_str(), -1);
        } else {
            para->setAlignment(i % 3);
            for (int s = 0; s < 1 + i % 5; ++s)
                para->appendText(plain,
                                 "The enrolment of a student in a unit of a course, with its fees, invoices, "
                                 "payments and results. ",
                                 -1);
        }
        document->appendPara(para);
    }
    return document;
}

qv::Menu* makeMenu(const char* title, int links)
{
    qv::Menu* menu = qv::Menu::create(0);
    menu->setTitle(com::String(title));
    for (int i = 0; i < links; ++i) {
        qv::Para* para = qv::Para::create();
        para->appendPart(qv::Link::create());
        para->appendText(win::Font::plain(1000), ("Link number " + std::to_string(i + 1)).c_str(), -1);
        para->appendPart(qv::EndOfLink::create(false));
        menu->appendPara(para);
    }
    return menu;
}

}  // namespace

int main(int argc, char** argv)
{
    const int paragraphs = argc > 1 ? std::atoi(argv[1]) : 200;
    const int rounds = 50;
    com::AutoreleaseScope scope;
    theme::Theme theme;
    com::Retained<qv::PageManager> manager = qv::PageManager::create(nullptr);
    manager->resize(1280, 1024);
    manager->setDocument(makeDocument(paragraphs), nullptr);
    manager->addMenuAfter(makeMenu("Where am I", 4), nullptr);
    manager->addMenuAfter(makeMenu("I would like to", 12), nullptr);
    win::Font::DC screen;
    com::Retained<win::Bitmap> target = win::Bitmap::createCompatible(screen, 1280, 1024);
    win::Bitmap::DC dc(target);
    manager->paint(dc);  // the first paint makes the bitmap and lays out

    double layout = 0, paint = 0;
    bench::timeLayoutAndPaint(manager, dc, rounds, layout, paint);
    std::printf("page window 1280 x 1024, document of %d paragraphs (%d px high), two menus\n", paragraphs,
                manager->document()->size().height);
    std::printf("layout          %8.2f ms (goal 16)\n", layout);
    std::printf("paint and copy  %8.2f ms (goal 16)\n", paint);
    std::printf("both            %8.2f ms (goal 16)\n", layout + paint);
    std::printf("seconds %.6f\n", (layout + paint) / 1000);  // for tools/bench
    return 0;
}
