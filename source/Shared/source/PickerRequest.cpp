#include "Shared/PickerRequest.h"

#include <string>

PickerRequest pickerRequest(const PageArguments& given)
{
    const bool textIsPattern = given.text.find("{}") != std::string::npos;
    const std::string& pattern = textIsPattern          ? given.text
        : given.caption.find("{}") != std::string::npos ? given.caption
                                                        : std::string("Select {}");
    return {com::String(pattern.c_str()), com::String(textIsPattern ? "" : given.text.c_str())};
}
