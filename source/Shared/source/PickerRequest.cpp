/*
 * Packs a refer entry's state into PageArguments for a picker page, and unpacks it again into a
 * title pattern and typed text. The text field serves both purposes, told apart by "{}".
 */
#include "Shared/PickerRequest.h"

#include <string>

#include "entries/ReferEntries.h"
#include "records/ReferValue.h"

PickerRequest pickerRequest(const PageArguments& given)
{
    // With text "Pick {}" that is the pattern and nothing was typed; with "smi" it is typed text,
    // and the pattern comes from the caption or the default.
    const bool textIsPattern = given.text.find("{}") != std::string::npos;
    const std::string& pattern = textIsPattern          ? given.text
        : given.caption.find("{}") != std::string::npos ? given.caption
                                                        : std::string("Select {}");
    return {com::String(pattern.c_str()), com::String(textIsPattern ? "" : given.text.c_str())};
}

PageArguments pickerArguments(fabrication::ReferEntry& entry, const fabrication::ReferValue* held)
{
    PageArguments arguments;
    arguments.object = entry.selectionAnswer();
    arguments.number = held == nullptr || held->isNull() ? 0 : held->identity();
    arguments.text = entry.text().isNull() ? std::string() : std::string(entry.text().text());
    return arguments;
}

qv::Page* titledPicker(const char* name, fabrication::ReferEntry& entry, const char* pattern)
{
    return registeredPicker(name, entry, 0, pattern);
}

qv::Page* registeredPicker(const char* name, fabrication::ReferEntry& entry, std::int32_t number, const char* pattern)
{
    // Callers get null for an unregistered page.
    if (!PageFactories::has(name))
        return nullptr;
    PageArguments arguments = pickerArguments(entry);
    arguments.number = number;
    // Overwrites the typed text.
    if (pattern != nullptr)
        arguments.text = pattern;
    return PageFactories::makePage(name, arguments);
}
