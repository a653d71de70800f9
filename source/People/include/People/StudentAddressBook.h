// The address book of students: one vCard 4.0 card a student, as contacts programs import it.
//
// Every card holds the same seven lines (BEGIN, VERSION, N, FN, EMAIL, REV, END), each ended by
// CR LF. The values are the person's 8-bit texts, so they are written the way the format requires
// of a 4.0 card: as UTF-8, with "\", ",", ";" and line breaks escaped (a ";" in a surname would
// shift the parts of N, and a line break would start a property of its own), other control
// characters made spaces, and lines longer than 75 octets folded (CR LF and a space) between
// characters, never inside one. REV is the basic form of a date and time, "19991231T235959".
//
// Pure text: nothing here touches a file or the database.
#pragma once

#include <string>

#include "core/comString.h"

namespace odbc {
class Time;
}

class StudentAddressBook {
public:
    static constexpr std::size_t FoldAt = 75;

    struct Card {
        com::String surname;
        // The given name and the middle names, separated by a space.
        com::String givenNames;
        com::String email;
        // The person's last change; a null time gives an empty REV.
        const odbc::Time* revised = nullptr;
    };

    // The page title (localized) less a leading "Search ", then ".vcf".
    static com::String fileName(const com::String& title);
    // The 8-bit text as an escaped UTF-8 value; a null text is empty.
    static std::string value(const com::String& text);
    // The property line folded at FoldAt octets, each physical line ended by CR LF.
    static void appendLine(std::string& out, const std::string& line);
    static void appendCard(std::string& out, const Card& card);
};
