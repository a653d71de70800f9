#include "shell/PageModel.h"

#include <cstdio>

namespace framework {

std::string PageParagraph::text() const
{
    std::string joined;
    for (const PageRun& run : runs) {
        switch (run.kind) {
        case PageRun::Symbol:
            for (int i = 0; i < run.text.length(); ++i) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "<%02X>",
                              unsigned(static_cast<unsigned char>(run.text.characterAtIndex(i))));
                joined += hex;
            }
            break;
        case PageRun::Indent: joined += '\t'; break;
        default: joined += run.text.text(); break;
        }
    }
    return joined;
}

}  // namespace framework
