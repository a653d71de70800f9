// The street lines of an address the AVETMISS files give in parts (building, flat, street
// number and name, and for postal details a delivery box).
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "Avetmiss/AvetmissStreetParts.h"
#include "Import/ImportWhole.h"
#include "core/comString.h"
#include "records/NamesValue.h"

namespace importstreets {

constexpr const char* NotSpecified = "Not specified";

// A part of a street written out; the producers write "Not specified" for a part they lack.
inline bool counts(const com::String& part)
{
    return !part.isEmpty() && !part.equalsIgnoringCase(com::String(NotSpecified));
}

inline bool statesNotSpecified(const com::String& part) { return part.equalsIgnoringCase(com::String(NotSpecified)); }

// The two street lines of an address given in parts; a postal delivery box goes first.
inline void setStreetLines(fabrication::AddressValue& address, const com::String& building, const com::String& flat,
                           const com::String& number, const com::String& street, const com::String* deliveryBox)
{
    std::string one, two;
    if (counts(street))
        one = street.text();
    if (counts(number))
        one = one.empty() ? std::string(number.text()) : std::string(number.text()) + " " + one;
    if (counts(flat))
        one = one.empty() ? std::string(flat.text()) : std::string(flat.text()) + ", " + one;
    if (counts(building)) {
        two = one;
        one = building.text();
    }
    if (deliveryBox != nullptr && !deliveryBox->isEmpty()) {
        two = two.empty() ? one : one + " " + two;
        one = deliveryBox->text();
    }
    // A street the file states as not specified (an overseas address is written so) is kept in
    // those words: the first line of an address is never blank, and the same words go out again.
    if (one.empty()) {
        if (statesNotSpecified(street))
            one = street.text();
        else if (statesNotSpecified(number))
            one = number.text();
    }
    whole(address.street1).set(com::String(one.c_str()));
    whole(address.street2).setOrNull(com::String(two.c_str()));
}

// The titles of a line's street parts in its file: building, flat, street number, street name and
// (postal details only, else -1) delivery box.
struct PartTitles {
    int building, flat, number, name, deliveryBox;
};

// The parts an address kept as street lines gives back as the export cuts them (outside Australia
// "Not specified"; postal details of no street of their own give the residential address's), none
// where the lines cut into no parts, which the export refuses at the address.
inline std::optional<AvetmissStreetParts> partsWritten(const fabrication::AddressValue& address, bool postal,
                                                       const fabrication::AddressValue* residential = nullptr)
{
    const auto text = [](const fabrication::StringValue& value) {
        return value.isNull() ? com::String("") : value.displayText();
    };
    if (postal && residential != nullptr && text(address.street1).isEmpty())
        return partsWritten(*residential, false);
    if (!address.country.isAustralian())
        return AvetmissStreetParts::notSpecified();
    AvetmissStreetParts parts;
    if (!AvetmissStreetParts::cut(text(address.street1), text(address.street2), postal, true, parts))
        return std::nullopt;
    return parts;
}

// Each street part of a line that the street lines kept would not give back as the files gave it
// (`given`, as read), once cut into parts again as the export cuts them: `put` gets its title, the
// part as the export would write it, the value in words, and what the files held.
template <class Put>
void partsCutAgain(const fabrication::AddressValue& address, const AvetmissStreetParts& given,
                   const std::optional<AvetmissStreetParts>& cutAgain, const PartTitles& titles, Put&& put)
{
    if (!cutAgain)
        return;
    const AvetmissStreetParts& written = *cutAgain;
    const auto text = [](const fabrication::StringValue& value) {
        return value.isNull() ? std::string() : std::string(value.displayText().text());
    };
    std::string lines = "\"" + text(address.street1) + "\"";
    if (!text(address.street2).empty())
        lines += ", \"" + text(address.street2) + "\"";
    const std::pair<int, std::pair<const com::String*, const com::String*>> parts[] = {
        {titles.building, {&given.building, &written.building}},
        {titles.flat, {&given.flat, &written.flat}},
        {titles.number, {&given.number, &written.number}},
        {titles.name, {&given.name, &written.name}},
        {titles.deliveryBox, {&given.deliveryBox, &written.deliveryBox}}};
    for (const auto& [title, part] : parts) {
        const auto& [held, cut] = part;
        if (title < 0 || held->equals(*cut))
            continue;
        const std::string value = cut->isEmpty() ? std::string("blank") : "\"" + std::string(cut->text()) + "\"";
        put(title, *cut,
            com::String::formatted("%s, as the street lines kept (%s) are cut into their parts", value.c_str(),
                                   lines.c_str()),
            held->isEmpty() ? com::String("blank") : com::String::formatted("\"%s\"", held->text()));
    }
}

}  // namespace importstreets
