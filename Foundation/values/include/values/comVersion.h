#pragma once

// Version numbers, the version block that the build writes into a program file, and the
// "$Build: ...$" marker that a file carries in its bytes.
//
// The version block: an ELF section named ".vanto.version" (the program and its companion
// files get theirs from the build, see cmake/VersionResource.cpp.in), laid out as
//   "VNTV"  4 bytes, then little-endian 32-bit words:
//   format (1), fileVersionMS, fileVersionLS, productVersionMS, productVersionLS,
//   fileDateMS, fileDateLS,
//   then the string table: name NUL value NUL pairs in Windows-1252, ended by an empty name.

#include <cstdint>

#include "core/comObject.h"
#include "core/comString.h"

namespace com {

// major.minor.build.revision, each 16 bits; 0 means no version.
class Version {
public:
    Version() = default;
    Version(uint32_t low, uint32_t high) : _low(low), _high(high) {}
    explicit Version(const char* text) { assign(text); }
    explicit Version(const String& text) { assign(text); }

    void set(unsigned major, unsigned minor, unsigned build, unsigned revision);
    void setMajor(unsigned v) { _high = (_high & 0xFFFF) | (uint32_t(v & 0xFFFF) << 16); }
    void setMinor(unsigned v) { _high = (_high & 0xFFFF0000u) | (v & 0xFFFF); }
    void setBuild(unsigned v) { _low = (_low & 0xFFFF) | (uint32_t(v & 0xFFFF) << 16); }
    void setRevision(unsigned v) { _low = (_low & 0xFFFF0000u) | (v & 0xFFFF); }

    uint16_t major() const { return uint16_t(_high >> 16); }
    uint16_t minor() const { return uint16_t(_high); }
    uint16_t build() const { return uint16_t(_low >> 16); }
    uint16_t revision() const { return uint16_t(_low); }
    uint32_t low() const { return _low; }
    uint32_t high() const { return _high; }
    uint64_t value() const { return (uint64_t(_high) << 32) | _low; }
    bool isZero() const { return _low == 0 && _high == 0; }
    int compare(const Version& other) const;
    bool operator==(const Version& other) const { return value() == other.value(); }

    // "1.2.3.4"; empty for version 0.
    String toString() const;
    // Dotted (1 to 4 parts) or date-shaped (20YYMMDD, optional revision) text; false leaves the value.
    bool tryParse(const char* text);
    bool tryParse(const String& text) { return tryParse(text.cString()); }
    // As tryParse; raises e::InvalidFormat with the text when it fits neither form.
    void assign(const char* text);
    void assign(const String& text) { assign(text.cString()); }

private:
    uint32_t _low = 0;
    uint32_t _high = 0;
};

// The version block of a program file.
class VersionInfo : public Object {
public:
    // Raises e::Win32 "GetFileVersionInfoSize" when the file cannot be read or has no block.
    static VersionInfo* load(const char* path);
    static VersionInfo* load(const String& path) { return load(path.cString()); }

    Version fileVersion() const;
    Version productVersion() const;
    uint64_t fileDate() const;
    // An entry of the string table ("FileVersion", "File Date", "ProductName", ...).
    String string(const char* name) const;

    void dealloc() override;
    int32_t size() const { return _size; }

private:
    VersionInfo(char* data, int32_t size) : _data(data), _size(size) {}
    uint32_t word(int index) const;

    char* _data;
    int32_t _size;
};

// The "$Build: ...$" marker of a file.
class BuildInfo : public Object {
public:
    // Raises "File does not contain build information" when the file carries no marker.
    static BuildInfo* read(const char* path);
    // The marker's text (empty when there is none) and the file's size.
    static void readBuildText(const char* path, String& text, uint32_t& fileSize);
    static void fileSize(const char* path, uint32_t& size);

    const String& build() const { return _build; }
    uint32_t fileSize() const { return _fileSize; }

private:
    BuildInfo(const String& build, uint32_t fileSize) : _build(build), _fileSize(fileSize) {}

    String _build;
    uint32_t _fileSize;
};

}  // namespace com
