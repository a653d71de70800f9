/*
 * Writes one text in bold, through a Bold object that lasts for the call.
 */
#include "records/Display.h"

namespace fabrication {

void Display::boldText(const com::String& text)
{
    Bold bold(*this);
    this->text(text);
}

}  // namespace fabrication
