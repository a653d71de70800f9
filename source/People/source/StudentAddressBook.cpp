#include "People/StudentAddressBook.h"

#include <cstdio>
#include <cstring>

#include "core/comUnicode.h"
#include "odbc/odbcBuffer.h"

com::String StudentAddressBook::fileName(const com::String& title)
{
    const char* text = title.text();
    if (std::strncmp(text, "Search ", 7) == 0)
        text += 7;
    return com::String::formatted("%s.vcf", text);
}

std::string StudentAddressBook::value(const com::String& text)
{
    std::string escaped;
    for (const char* at = text.text(); *at != '\0'; ++at) {
        const unsigned char c = static_cast<unsigned char>(*at);
        switch (c) {
        case '\\': escaped += "\\\\"; break;
        case ',': escaped += "\\,"; break;
        case ';': escaped += "\\;"; break;
        case '\r':
            // CR LF is one line break.
            if (at[1] == '\n')
                ++at;
            escaped += "\\n";
            break;
        case '\n': escaped += "\\n"; break;
        default:
            // A value may hold no control character but TAB.
            escaped += (c < 32 && c != '\t') || c == 127 ? ' ' : char(c);
            break;
        }
    }
    return com::utf8FromAnsi(escaped.c_str(), int(escaped.size()));
}

void StudentAddressBook::appendLine(std::string& out, const std::string& line)
{
    std::size_t at = 0;
    // The first line holds FoldAt octets, each continuation the space and FoldAt - 1 more.
    std::size_t room = FoldAt;
    while (line.size() - at > room) {
        std::size_t end = at + room;
        // A UTF-8 sequence stays whole: back off over its continuation bytes.
        while (end > at && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80)
            --end;
        out.append(line, at, end - at);
        out += "\r\n ";
        at = end;
        room = FoldAt - 1;
    }
    out.append(line, at, std::string::npos);
    out += "\r\n";
}

void StudentAddressBook::appendCard(std::string& out, const Card& card)
{
    appendLine(out, "BEGIN:VCARD");
    appendLine(out, "VERSION:4.0");
    appendLine(out, "N:" + value(card.surname) + ";" + value(card.givenNames));
    appendLine(out, "FN:" + value(card.givenNames) + " " + value(card.surname));
    appendLine(out, "EMAIL:" + value(card.email));
    std::string revised;
    if (card.revised != nullptr && !card.revised->isNull()) {
        char text[80];
        std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02d", card.revised->year(), card.revised->month(),
                      card.revised->day(), card.revised->hour(), card.revised->minute(), card.revised->second());
        revised = text;
    }
    appendLine(out, "REV:" + revised);
    appendLine(out, "END:VCARD");
}
