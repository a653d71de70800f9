// make_locadex CSV IMAGE ASSEMBLY: compiles the national postcode file into the listing that ships
// beside the program. It writes the image (a cache file, LocadexData.h) and an assembly source that
// the build turns into the data library LocadexListing.so: the five tables, taken from the image
// with .incbin, and their counts, exported under the nine names the store binds (comLocadex.h).
// The library holds data only: no code, no header, no date.
#include <cinttypes>
#include <cstdio>
#include <string>

#include "core/comException.h"
#include "io/comFileStream.h"
#include "reference/LocadexCompile.h"
#include "reference/LocadexData.h"

namespace {

// A string the assembler reads back as the same bytes.
std::string quoted(const std::string& text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string table(const char* name, const std::string& image, int64_t offset, int64_t size, int alignment)
{
    char text[512];
    std::string out;
    std::snprintf(text, sizeof text, "\t.globl %s\n\t.type %s, @object\n\t.balign %d\n%s:\n", name, name, alignment,
                  name);
    out += text;
    if (size > 0) {
        std::snprintf(text, sizeof text, ", %" PRId64 ", %" PRId64 "\n", offset, size);
        out += "\t.incbin " + quoted(image) + text;
    }
    std::snprintf(text, sizeof text, "\t.size %s, %" PRId64 "\n\n", name, size);
    return out + text;
}

std::string count(const char* name, int32_t value)
{
    char text[256];
    std::snprintf(text, sizeof text,
                  "\t.globl %s\n\t.type %s, @object\n\t.balign 4\n%s:\n\t.long %d\n\t.size %s, 4\n\n", name, name, name,
                  int(value), name);
    return text;
}

std::string assembly(const locadex::LocadexData& data, const std::string& image, const std::string& source)
{
    using namespace locadex;
    const int64_t codes = sizeof(LocadexHeader);
    const int64_t letters = codes + int64_t(sizeof(LocadexCode)) * data.codeCount();
    const int64_t names = letters + int64_t(sizeof(LocadexLetter)) * data.letterCount();
    const int64_t suggestions = names + int64_t(sizeof(LocadexName)) * data.nameCount();
    const int64_t characters = suggestions + int64_t(sizeof(LocadexSuggest)) * data.suggestCount();
    std::string out = "# The postcode listing's tables, made by make_locadex from " + source + "; do not edit.\n";
    out += "\t.section .rodata\n\n";
    out += table("locadexSuburb", image, codes, letters - codes, 4);
    out += count("locadexSuburbCount", data.codeCount());
    out += table("locadexLetter", image, letters, names - letters, 4);
    out += count("locadexLetterCount", data.letterCount());
    out += table("locadexName", image, names, suggestions - names, 4);
    out += count("locadexNameCount", data.nameCount());
    out += table("locadexSuggestion", image, suggestions, characters - suggestions, 4);
    out += count("locadexSuggestionCount", data.suggestCount());
    out += table("locadexString", image, characters, data.characterCount(), 1);
    // Data only: the stack need not be executable.
    out += "\t.section .note.GNU-stack,\"\",@progbits\n";
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_locadex CSV IMAGE ASSEMBLY\n");
        return 2;
    }
    com::AutoreleaseScope scope;
    try {
        const file::Path csv = file::Path::fromNative(argv[1]);
        locadex::LocadexData* data = locadex::LocadexCompile::compileFile(csv, nullptr);
        data->writeCacheFile(file::Path::fromNative(argv[2]));
        std::string name = argv[1];
        name.erase(0, name.find_last_of('/') + 1);
        const std::string text = assembly(*data, argv[2], name);
        com::FileStream* source = com::FileStream::createAlways(file::Path::fromNative(argv[3]));
        source->writeAll(text.data(), int32_t(text.size()));
        source->close();
    } catch (com::Exception& failure) {
        std::fprintf(stderr, "make_locadex: %s\n", failure.traceText().cString());
        return 1;
    }
    return 0;
}
