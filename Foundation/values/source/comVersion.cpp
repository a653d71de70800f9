/*
 * Handles four-part version numbers and reads version data out of files. VersionInfo::load maps an
 * ELF file, copies one section from it and answers queries from that copy, while BuildInfo scans
 * the raw bytes of a file for a text marker. Both open the file with BuildInfoFile and map it with
 * BuildInfoView, which needs the size taken from the file first. Failed system calls are raised as
 * e::Win32 under the name of a Windows function.
 */
#include "values/comVersion.h"

#include "core/comException.h"
#include "core/comText.h"
#include "core/comUnicode.h"
#include "platform/System.h"

#include <cstdlib>
#include <cstring>
#include <elf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>

namespace com {

namespace {

// Windows error numbers of the version functions that have no errno behind them.
constexpr uint32_t ResourceTypeNotFound = 1813;
constexpr uint32_t FileInvalid = 1006;
constexpr uint32_t ArithmeticOverflow = 534;

}  // namespace

// -------------------------------------------------------------------------------------------
// Version

void Version::set(unsigned major, unsigned minor, unsigned build, unsigned revision)
{
    _high = (uint32_t(major & 0xFFFF) << 16) | (minor & 0xFFFF);
    _low = (uint32_t(build & 0xFFFF) << 16) | (revision & 0xFFFF);
}

int Version::compare(const Version& other) const
{
    int64_t d = int64_t(value() - other.value());
    return d < 0 ? -1 : (d > 0 ? 1 : 0);
}

String Version::toString() const
{
    // The zero version has an empty text, which tryParse does not accept back.
    if (isZero())
        return String();
    return String::formatted("%u.%u.%u.%u", unsigned(major()), unsigned(minor()), unsigned(build()),
                             unsigned(revision()));
}

// Takes a date form or one to four numbers with points between them; spaces may follow either. set
// is reached only once the whole text is understood, so the version is unchanged when false is
// returned.
bool Version::tryParse(const char* text)
{
    if (text == nullptr)
        return false;
    const char* p = text;
    // Date-shaped texts (20YYMMDD) are dates in every year, not only up to 2019.
    if (p[0] == '2' && p[1] == '0' && isDigit(p[2]) && isDigit(p[3]) && isDigit(p[4])) {
        // Five digits that begin with 20 commit the text to the date form: "20123.1" is refused
        // here, while "2019.1" has its point in fifth place and goes to the dotted form. The loop
        // returns at the first non-digit and so never passes the terminating zero.
        for (int i = 0; i < 8; ++i)
            if (!isDigit(p[i]))
                return false;
        unsigned revision = 0;
        p += 8;
        // What follows the eight digits is the revision, and a point needs a digit after it:
        // "20240305.7" becomes 2024.3.5.7, and without a tail the revision is 0.
        if (*p == '.') {
            ++p;
            if (!isDigit(*p))
                return false;
        }
        while (isDigit(*p))
            revision = (revision * 10 + unsigned(*p++ - '0')) & 0xFFFF;
        if (*skipSpaces(p) != 0)
            return false;
        set(unsigned(decimalValue(text, 4)), unsigned(decimalValue(text + 4, 2)), unsigned(decimalValue(text + 6, 2)),
            revision);
        return true;
    }
    unsigned parts[4] = {0, 0, 0, 0};
    for (int i = 0;; ++i) {
        if (!isDigit(*p))
            return false;
        // Masking at each digit keeps the low 16 bits and stops the sum from growing, however many
        // digits come.
        while (isDigit(*p))
            parts[i] = (parts[i] * 10 + unsigned(*p++ - '0')) & 0xFFFF;
        // Parts not given stay 0, so "1.2" is 1.2.0.0. A point after the fourth part is left
        // unread and fails the end test; "1." fails because each point must lead to a digit.
        if (*p != '.' || i == 3)
            break;
        ++p;
    }
    if (*skipSpaces(p) != 0)
        return false;
    set(parts[0], parts[1], parts[2], parts[3]);
    return true;
}

void Version::assign(const char* text)
{
    if (!tryParse(text))
        throw e::InvalidFormat(String(text));
}

// -------------------------------------------------------------------------------------------
// File access shared by the version block and the build marker

namespace {

class BuildInfoFile : public DisableCopying {
public:
    // The caller names the function that a failed open is reported under, since different
    // operations share this class.
    BuildInfoFile(const char* path, const char* function)
    {
        platform::Result<platform::FileDescriptor> opened = platform::system::open(utf8FromAnsi(path), O_RDONLY);
        if (!opened)
            throw e::Win32::fromErrno(opened.error().code(), String(function));
        _fd = std::move(*opened);
    }
    int fd() const { return _fd.get(); }
    // The size as the 32-bit sizes of this system can hold it.
    uint32_t size() const
    {
        platform::Result<struct stat> st = platform::system::fstat(_fd.get());
        if (!st)
            throw e::Win32::fromErrno(st.error().code(), String("GetFileSize"));
        // The size travels on as uint32_t, so a file that would lose bits in the cast is refused
        // here, and so is one of exactly 0xFFFFFFFF bytes.
        if (uint64_t(st->st_size) >= 0xFFFFFFFFull)
            throw e::Win32(ArithmeticOverflow, String("GetFileSize"));
        return uint32_t(st->st_size);
    }

private:
    platform::FileDescriptor _fd;
};

class BuildInfoView : public DisableCopying {
public:
    BuildInfoView(const BuildInfoFile& file, uint32_t size) : _size(size)
    {
        // mmap refuses a length of 0, so an empty file gets its own error before the call.
        if (size == 0)
            throw e::Win32(FileInvalid, String("CreateFileMapping"));
        platform::Result<void*> view = platform::system::mmap(size, PROT_READ, MAP_PRIVATE, file.fd(), 0);
        if (!view)
            throw e::Win32::fromErrno(view.error().code(), String("MapViewOfFile"));
        _data = static_cast<const unsigned char*>(*view);
    }
    // Runs only if the constructor finished, so _data is a real mapping here. Pointers taken from
    // data() are invalid afterwards.
    ~BuildInfoView() override { (void)platform::system::munmap(const_cast<unsigned char*>(_data), _size); }
    const unsigned char* data() const { return _data; }

private:
    const unsigned char* _data = nullptr;
    uint32_t _size;
};

// The ".vanto.version" section of an ELF file, copied into a new malloc block; null when none.
char* readVersionSection(const unsigned char* file, uint32_t size, int32_t& sectionSize)
{
    // A file that is not 64-bit ELF gives null, not an exception; load turns null into its own
    // error.
    if (size < sizeof(Elf64_Ehdr) || std::memcmp(file, ELFMAG, SELFMAG) != 0 || file[EI_CLASS] != ELFCLASS64)
        return nullptr;
    Elf64_Ehdr header;
    // Headers are copied into local structs because their place in the file need not suit the
    // alignment of the struct.
    std::memcpy(&header, file, sizeof header);
    uint64_t tableEnd = header.e_shoff + uint64_t(header.e_shnum) * sizeof(Elf64_Shdr);
    if (header.e_shentsize != sizeof(Elf64_Shdr) || tableEnd > size || header.e_shstrndx >= header.e_shnum)
        return nullptr;
    auto sectionAt = [&](unsigned i) {
        Elf64_Shdr s;
        std::memcpy(&s, file + header.e_shoff + uint64_t(i) * sizeof(Elf64_Shdr), sizeof s);
        return s;
    };
    Elf64_Shdr names = sectionAt(header.e_shstrndx);
    if (names.sh_offset + names.sh_size > size)
        return nullptr;
    static const char wanted[] = ".vanto.version";
    for (unsigned i = 0; i < header.e_shnum; ++i) {
        Elf64_Shdr s = sectionAt(i);
        // The comparison takes in the terminating zero of the wanted name, so a longer name with
        // the same beginning does not match.
        if (s.sh_name + sizeof wanted > names.sh_size ||
            std::memcmp(file + names.sh_offset + s.sh_name, wanted, sizeof wanted) != 0)
            continue;
        // SHT_NOBITS sections have no bytes in the file. The minimum is 32 because word() reads
        // offsets 8 to 31 and string() starts at 32. The first section with the name decides, and
        // an unsuitable one ends the search.
        if (s.sh_type == SHT_NOBITS || s.sh_offset + s.sh_size > size || s.sh_size < 32 || s.sh_size > 0x100000)
            return nullptr;
        char* block = static_cast<char*>(std::malloc(s.sh_size));
        if (block == nullptr)
            throw e::Win32(uint32_t(8), String("GetFileVersionInfo"));
        std::memcpy(block, file + s.sh_offset, s.sh_size);
        sectionSize = int32_t(s.sh_size);
        // A block without this mark at its start is freed here, because the caller receives null
        // and has nothing to release.
        if (std::memcmp(block, "VNTV", 4) != 0) {
            std::free(block);
            return nullptr;
        }
        return block;
    }
    return nullptr;
}

}  // namespace

// -------------------------------------------------------------------------------------------
// VersionInfo

VersionInfo* VersionInfo::load(const char* path)
{
    // The block is a copy and so outlives the view, which is unmapped when its scope ends; the new
    // VersionInfo takes the block over. An empty file skips the view, which would raise
    // FileInvalid, and so gets the same error as a file without the section.
    BuildInfoFile file(path, "GetFileVersionInfoSize");
    uint32_t size = file.size();
    char* block = nullptr;
    int32_t blockSize = 0;
    if (size > 0) {
        BuildInfoView view(file, size);
        block = readVersionSection(view.data(), size, blockSize);
    }
    if (block == nullptr)
        throw e::Win32(ResourceTypeNotFound, String("GetFileVersionInfoSize"));
    return com::autorelease(new VersionInfo(block, blockSize));
}

// index runs from 0 to 5, at offsets 8 to 28, which the minimum section size of 32 covers.
uint32_t VersionInfo::word(int index) const
{
    uint32_t w;
    std::memcpy(&w, _data + 8 + 4 * index, 4);
    return w;
}

Version VersionInfo::fileVersion() const { return Version(word(1), word(0)); }

Version VersionInfo::productVersion() const { return Version(word(3), word(2)); }

uint64_t VersionInfo::fileDate() const { return (uint64_t(word(4)) << 32) | word(5); }

// From offset 32 the block holds names and values in turn, each ended by a zero byte, up to an
// empty name or the end of the block. memchr finds both ends inside the block before strcmp reads
// the name, so an unfinished last pair just ends the walk. Names are case-sensitive; an unknown
// name raises e::Win32 and an empty value e::Failure.
String VersionInfo::string(const char* name) const
{
    const char* p = _data + 32;
    const char* end = _data + _size;
    while (p < end && *p != 0) {
        const char* entry = p;
        const char* value = static_cast<const char*>(std::memchr(entry, 0, size_t(end - entry)));
        if (value == nullptr)
            break;
        ++value;
        const char* valueEnd = static_cast<const char*>(std::memchr(value, 0, size_t(end - value)));
        if (valueEnd == nullptr)
            break;
        if (std::strcmp(entry, name) == 0) {
            if (valueEnd == value)
                throw e::Failure("VerQueryValue returned size==0");
            return String(value, int(valueEnd - value));
        }
        p = valueEnd + 1;
    }
    throw e::Win32(ResourceTypeNotFound, String("VerQueryValue"));
}

// The block came from malloc in readVersionSection, so it must go back through free and not
// delete.
void VersionInfo::dealloc()
{
    std::free(_data);
    _data = nullptr;
    _size = 0;
    Object::dealloc();
}

// -------------------------------------------------------------------------------------------
// BuildInfo

namespace {

// Finds the first "$Build: text$" marker, in 8-bit or UTF-16 form. A byte that breaks a partial
// match ends it without starting another, so only a later '$' can begin the next one.
bool scanBuildMarker(const unsigned char* data, uint32_t size, String& text)
{
    static const char word[] = "Build: ";
    // The Narrow states follow 8-bit text, the Wide ones text with a zero byte after each
    // character. "$Build: 12$" passes through Dollar, Narrow and NarrowText and gives "12".
    enum { Outside, Dollar, Narrow, NarrowText, Wide, WideText, WideZero };
    int state = Outside;
    int at = 0;  // position in "Build: "
    bool wideZero = false;  // the UTF-16 chain expects the zero byte next
    std::string collected;
    for (uint32_t i = 0; i < size; ++i) {
        unsigned char b = data[i];
        bool printable = b >= 0x20 && b <= 0x7E && b != '$';
        switch (state) {
        case Outside:
            if (b == '$') {
                state = Dollar;
                collected.clear();
            }
            break;
        case Dollar:
            if (b == 'B') {
                state = Narrow;
                // The 'B' is already matched, so comparing goes on at word[1]. In the wide form
                // only the zero after '$' has been seen, so that one starts at word[0].
                at = 1;
            } else if (b == 0) {
                state = Wide;
                at = 0;
                wideZero = false;
            } else {
                state = Outside;
            }
            break;
        case Narrow:
            if (b == static_cast<unsigned char>(word[at])) {
                if (++at == 7)
                    state = NarrowText;
            } else {
                state = Outside;
            }
            break;
        case NarrowText:
            if (b == '$') {
                text = String(collected.c_str(), int(collected.size()));
                return true;
            }
            if (printable)
                collected.push_back(char(b));
            else
                state = Outside;
            break;
        case Wide:
            // Letter and zero byte take turns, and the position moves on only at the zero, so the
            // zero after the last blank completes the word.
            if (wideZero ? b == 0 : b == static_cast<unsigned char>(word[at])) {
                if (wideZero && ++at == 7)
                    state = WideText;
                wideZero = !wideZero;
            } else {
                state = Outside;
            }
            break;
        case WideText:
            if (b == '$') {
                text = String(collected.c_str(), int(collected.size()));
                return true;
            }
            if (printable) {
                collected.push_back(char(b));
                // Only the low byte is kept; the next byte must be zero, or the character was
                // outside the accepted range and the match ends.
                state = WideZero;
            } else {
                state = Outside;
            }
            break;
        case WideZero: state = b == 0 ? WideText : Outside; break;
        }
    }
    return false;
}

void scanFile(const char* path, String& text, uint32_t& fileSize, bool& found)
{
    BuildInfoFile file(path, "CreateFile");
    uint32_t size = file.size();
    BuildInfoView view(file, size);
    fileSize = size;
    // The flag is needed beside the text because "$Build: $" is a valid marker with an empty text.
    found = scanBuildMarker(view.data(), size, text);
    if (!found)
        text = String();
}

}  // namespace

// A missing marker is an error here and is raised inside the try, so it gets the same added lines
// as a failed open. The bare throw passes on the same exception object with its type intact.
BuildInfo* BuildInfo::read(const char* path)
{
    try {
        String text;
        uint32_t size = 0;
        bool found = false;
        scanFile(path, text, size, found);
        if (!found)
            throw e::Failure("File does not contain build information");
        return com::autorelease(new BuildInfo(text, size));
    } catch (Exception& ex) {
        ex.add("Could not extract build information");
        ex.add(" - File: %s!", path);
        throw;
    }
}

// A missing marker is no error here: text comes back empty and fileSize is still set. An empty
// file does raise, from BuildInfoView.
void BuildInfo::readBuildText(const char* path, String& text, uint32_t& fileSize)
{
    try {
        bool found = false;
        scanFile(path, text, fileSize, found);
    } catch (Exception& ex) {
        ex.add("Could not extract file build number");
        ex.add(" - File: %s!", path);
        throw;
    }
}

// Nothing is mapped, so an empty file gives 0 where the scanning functions raise.
void BuildInfo::fileSize(const char* path, uint32_t& size)
{
    try {
        BuildInfoFile file(path, "CreateFile");
        size = file.size();
    } catch (Exception& ex) {
        ex.add("Could not extract file build number");
        ex.add(" - File: %s!", path);
        throw;
    }
}

}  // namespace com
