#pragma once

namespace framework {

// "a" or "an", as it is said before the text.
const char* indefiniteArticle(char const* text);

}  // namespace framework
