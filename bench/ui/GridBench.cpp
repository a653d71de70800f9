// Measure, layout and paint of a screen of a 10,000-row grid.
//
// A page manager of 1280 x 1024 shows a document holding one grid of 10,000 rows of three cells
// (a student, a course, a state), filled through a lay. The program times the full layout
// (measure of every cell, the column constraints, the rows) and the repaint of the screen, as
// means of 20 rounds, and the same for the same texts written as 10,000 paragraphs of a document
// (the peer): "seconds GRID peer PARAGRAPHS" is the sum of the two means, in seconds.
//
//     cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTO_TESTS=OFF -DVANTO_BENCH=ON
//     cmake --build build/bench --target grid_bench
//     FONTCONFIG_FILE=$PWD/Foundation/ui/tests/data/fonts.conf build/bench/bench/grid_bench [rows]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "LayoutTiming.h"
#include "core/comObject.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvLay.h"
#include "toolkit/qvPageManager.h"
#include "toolkit/qvWrite.h"
#include "ui/themeTheme.h"
#include "ui/winBitmap.h"
#include "ui/winFont.h"

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

const char* const Courses[] = {"BSB50420 Diploma of Leadership and Management",
                               "CHC33015 Certificate III in Individual Support",
                               "SIT30821 Certificate III in Commercial Cookery"};
const char* const States[] = {"Enrolled", "Competent", "Withdrawn", "Continuing"};

qv::Document* gridDocument(int rows)
{
    qv::Document* document = qv::Document::create();
    com::Retained<qv::Write> write = qv::Write::create();
    write->newPara(document, false);
    qv::Grid* grid = write->grid(1);
    com::Retained<qv::Lay> lay = qv::Lay::create();
    for (int row = 0; row < rows; ++row) {
        lay->addBlock(grid, qv::Block::Row, row + 1, 0);
        const std::string student = "Student number " + std::to_string(row + 1);
        const char* texts[] = {student.c_str(), Courses[row % 3], States[row % 4]};
        for (const char* text : texts) {
            write->newPara(lay->cell(), false);
            write->text(text);
        }
    }
    write->close();
    return document;
}

qv::Document* paragraphDocument(int rows)
{
    qv::Document* document = qv::Document::create();
    com::Retained<qv::Write> write = qv::Write::create();
    write->newPara(document, false);
    for (int row = 0; row < rows; ++row) {
        if (row > 0)
            write->nextPara();
        write->format("Student number %d  %s  %s", row + 1, Courses[row % 3], States[row % 4]);
    }
    write->close();
    return document;
}

// Means of the layout and of the paint of the screen, in milliseconds.
void time(qv::Document* document, const char* what, int rows, double& layout, double& paint)
{
    const int rounds = 20;
    com::Retained<qv::PageManager> manager = qv::PageManager::create(nullptr);
    manager->resize(1280, 1024);
    manager->setDocument(document, nullptr);
    win::Font::DC screen;
    com::Retained<win::Bitmap> target = win::Bitmap::createCompatible(screen, 1280, 1024);
    win::Bitmap::DC dc(target);
    manager->paint(dc);
    bench::timeLayoutAndPaint(manager, dc, rounds, layout, paint);
    std::printf("%-28s %d rows, %d px high: measure and layout %8.2f ms, paint of the screen %8.2f ms\n", what, rows,
                manager->document()->size().height, layout, paint);
    manager->removeDocument();
}

}  // namespace

int main(int argc, char** argv)
{
    const int rows = argc > 1 ? std::atoi(argv[1]) : 10000;
    com::AutoreleaseScope scope;
    theme::Theme theme;
    double gridLayout = 0, gridPaint = 0, paraLayout = 0, paraPaint = 0;
    {
        com::AutoreleaseScope each;
        Clock::time_point start = Clock::now();
        qv::Document* document = gridDocument(rows);
        std::printf("grid written through a lay in %.2f ms\n", millisecondsSince(start));
        time(document, "grid of three columns", rows, gridLayout, gridPaint);
    }
    {
        com::AutoreleaseScope each;
        time(paragraphDocument(rows), "paragraphs (peer)", rows, paraLayout, paraPaint);
    }
    std::printf("seconds %.6f peer %.6f\n", (gridLayout + gridPaint) / 1000, (paraLayout + paraPaint) / 1000);
    return 0;
}
