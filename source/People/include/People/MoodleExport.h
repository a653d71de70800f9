// The user upload file of a Moodle e-learning site for one student: a TAB-separated text of
// 8-bit characters (as the values are held), CR LF after every line, a header line and one line
// for each module enrolment the student is proposed for or training in (internal transfers left
// out), all with the same initial password.
//
// The file goes into the "Moodle" folder of the application's documents folder, named after the
// person (surname first) without the characters a Windows file name refuses, and is written in one
// piece readable by its owner only (it holds a password in clear); the folder is then opened with
// the desktop's program. Values are never quoted, so every control character in them (a TAB, CR
// or LF that would add columns or whole user lines) becomes a space.
//
// GUI thread only (it reads through the application's query command).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "core/comString.h"
#include "io/filePath.h"

class MoodleExport {
public:
    static constexpr int PasswordLength = 12;

    // The person's name line without \ / : * ? " < > | and control characters, then ".txt".
    static com::String fileName(const com::String& personName);
    // The value with every control character (below 32, DEL, and the code points 1252 leaves
    // undefined, which read as C1 controls) replaced by a space.
    static com::String cleanValue(const com::String& value);
    // Twelve characters of letters, digits and symbols, at least one of each, drawn from the
    // system's generator.
    static com::String initialPassword();
    // One line of fields, each cleaned, separated by TAB and ended by CR LF.
    static void appendLine(std::string& out, std::initializer_list<com::String> fields);

    // Writes the file of the student (the name line as the page shows it) and opens the folder;
    // the file's path in written. A failure carries "Could not export to Moodle" with the folder
    // and file, and opens nothing.
    static void exportStudent(std::int32_t student, const com::String& personName, file::Path& written);
};
