// The writers' door to the toolkit's links. Every link of the application's pages is opened here
// by a writer that takes the link's rule (LinkRule) and gives it to the link: greyed while the
// rule greys it, and guarded as guardLink says. No writer writes a link without a rule, so a
// page cannot write one that does not say the right it asks, or that it needs none (noRight).
#pragma once

#include "toolkit/qvLink.h"
#include "toolkit/qvWrite.h"

namespace fabrication {

class WriterLinks {
public:
    // A link opened in the writer: what is written until the writer ends it is its text.
    static qv::Link* open(qv::Write& write, int shortCut = 0) { return write.link(qv::Link::Pass(), shortCut); }
    // A link for a paragraph put together part by part.
    static qv::Link* make(int shortCut = 0) { return qv::Link::create(qv::Link::Pass(), shortCut); }
};

}  // namespace fabrication
