// Writing a workbook through the grid writer, against LibreOffice converting the same table.
//
// Exports write whole tables into workbooks while the user waits. This program writes a sheet of
// 65,536 rows × 10 columns (numbers and texts, alternately) through excel::ExcelWriter, then has
// LibreOffice (soffice --headless, a private profile) convert the same table from CSV into .xls,
// and prints both times and their ratio; the target is a ratio of at least 10.
//
//     cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTO_TESTS=OFF -DVANTO_BENCH=ON
//     cmake --build build/bench --target excel_writer_bench
//     build/bench/bench/excel_writer_bench [rows] [folder]
//
// The files (book.xls, table.csv, table.xls and LibreOffice's profile) go to the folder, by default
// excel_writer_bench in the current one; a first argument of 20 rows makes a small book.
//
//     excel_writer_bench write ROWS BOOK    only the book, for tools/bench to time as a process
//     excel_writer_bench csv ROWS FILE      only the table as CSV, LibreOffice's input in tools/bench
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "BenchMemory.h"
#include "core/comException.h"
#include "platform/ProcessStart.h"
#include "platform/System.h"
#include "spreadsheets/ExcelWriter.h"

namespace {

constexpr int Columns = 10;

// The cell of a row and column: odd columns hold texts, even ones numbers of three kinds.
com::String textOf(int row, int column) { return com::String::formatted("Student %d %d", row, column); }

// Processor seconds (user and system) of this process, or of its ended children.
double processorSeconds(int who)
{
    rusage usage = platform::system::getrusage(who).value();
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
        double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Fills the book and saves it; answers the seconds the filling took.
double writeBook(int rows, const std::string& path)
{
    com::AutoreleaseScope scope;
    auto start = std::chrono::steady_clock::now();
    excel::ExcelWriter writer;
    writer.beginBook();
    writer.addSheet("Table");
    for (int row = 0; row < rows; ++row) {
        writer.nextRow();
        for (int column = 0; column < Columns; ++column)
            switch (column % 6) {
            case 0: writer.writeInteger(row); break;
            case 2: writer.writeMoney(row * 7 + column); break;
            case 4: writer.writePercent(row % 10000); break;
            default: writer.writeString(textOf(row, column)); break;
            }
    }
    double filled = seconds(start);
    writer.saveAsReplacing(path.c_str());
    return filled;
}

void writeCsv(int rows, const std::string& path)
{
    std::ofstream out(path);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            if (column > 0)
                out << ',';
            switch (column % 6) {
            case 0: out << row; break;
            case 2: out << (row * 7 + column) / 100.0; break;
            case 4: out << (row % 10000) / 10000.0; break;
            default: out << textOf(row, column).cString(); break;
            }
        }
        out << '\n';
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "write" || mode == "csv") {
        if (argc != 4) {
            std::fprintf(stderr, "usage: excel_writer_bench write|csv ROWS FILE\n");
            return 2;
        }
        try {
            if (mode == "write")
                writeBook(std::atoi(argv[2]), argv[3]);
            else
                writeCsv(std::atoi(argv[2]), argv[3]);
        } catch (com::Exception& failure) {
            std::fprintf(stderr, "%s\n", failure.traceText().cString());
            return 1;
        }
        return 0;
    }
    const int rows = argc > 1 ? std::atoi(argv[1]) : 65536;
    std::string folder = std::filesystem::absolute(argc > 2 ? argv[2] : "excel_writer_bench").string();
    std::filesystem::create_directories(folder);
    try {
        auto start = std::chrono::steady_clock::now();
        double filled = writeBook(rows, folder + "/book.xls");
        double ours = seconds(start);
        std::printf("ExcelWriter: %d rows x %d columns in %.3f s (filling %.3f s, saving %.3f s; %ju bytes)\n", rows,
                    Columns, ours, filled, ours - filled,
                    std::uintmax_t(std::filesystem::file_size(folder + "/book.xls")));

        writeCsv(rows, folder + "/table.csv");
        platform::CaptureOptions options;
        options.searchPath = true;
        start = std::chrono::steady_clock::now();
        platform::CapturedRun run =
            platform::runAndCapture({"soffice", "-env:UserInstallation=file://" + folder + "/profile", "--headless",
                                     "--convert-to", "xls", "--outdir", folder, folder + "/table.csv"},
                                    options);
        double theirs = seconds(start);
        if (run.exitCode != 0 || !std::filesystem::exists(folder + "/table.xls")) {
            std::fprintf(stderr, "LibreOffice failed (%d):\n%s\n", run.exitCode, run.output.c_str());
            return 1;
        }
        std::printf("LibreOffice CSV to .xls: %.3f s (%ju bytes)\n", theirs,
                    std::uintmax_t(std::filesystem::file_size(folder + "/table.xls")));
        double ourProcessor = processorSeconds(RUSAGE_SELF), theirProcessor = processorSeconds(RUSAGE_CHILDREN);
        std::printf("processor time: ExcelWriter %.3f s, LibreOffice %.3f s; our peak memory %ld MiB\n", ourProcessor,
                    theirProcessor, long(bench::peakMegabytes()));
        std::printf("ratio %.1f in elapsed time, %.1f in processor time (target: at least 10)\n", theirs / ours,
                    theirProcessor / ourProcessor);
    } catch (com::Exception& failure) {
        std::fprintf(stderr, "%s\n", failure.traceText().cString());
        return 1;
    }
    return 0;
}
