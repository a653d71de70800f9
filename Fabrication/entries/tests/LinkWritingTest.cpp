// No page can write a link that does not say its rule: the toolkit makes a link only with a pass
// that no page can make, and every writer that hands one on takes the link's rule (noRight() where
// it needs none). Held as the compiler holds it: each writing below, as a page would write it
// without a rule, does not compile.
#include <gtest/gtest.h>

#include <type_traits>

#include "core/comString.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/LinkRule.h"
#include "entries/Marker.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "records/Value.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvWrite.h"

namespace linkwriting {

template <class Link>
concept MadeWithoutAPass = requires
{
    Link::create();
}
|| requires { Link::create(0); }
|| requires { Link(0); };
template <class Write>
concept WritesWithoutAPass = requires(Write& write)
{
    write.link();
}
|| requires(Write& write) { write.link(0); };
template <class Writer>
concept MarkerLinkWithoutARule = requires(Writer& writer, const com::String& text, fabrication::Value& value)
{
    writer.link(text);
}
|| requires(Writer& writer, fabrication::Value& value) { writer.valueLink(value); };
template <class Writer>
concept SectionLinkWithoutARule = requires(Writer& writer, const com::String& text)
{
    writer.headingLink(text);
}
|| requires(Writer& writer, const com::String& text) { writer.link(text); };
template <class Writer>
concept FormLinkWithoutARule = requires(Writer& writer, const com::String& text)
{
    writer.writeTextLink(text);
}
|| requires(Writer& writer, fabrication::Value& value) { writer.writeValueLink(value); }
|| requires(Writer& writer, const com::String& text) { writer.writeOptionLinks(0, 1, text, true); }
|| requires(Writer& writer) { writer.writeMoreLink(); };
template <class Writer>
concept GridLinkWithoutARule = requires(Writer& writer, const com::String& text)
{
    writer.writeTextLink(text);
}
|| requires(Writer& writer, fabrication::Value& value) { writer.writeValueLink(value); };
template <class Writer>
concept MenuLinkWithoutARule = requires(Writer& writer, const com::String& text)
{
    writer.link(text);
};

static_assert(!std::is_default_constructible_v<qv::Link::Pass>, "a page could make the toolkit's pass");
static_assert(!MadeWithoutAPass<qv::Link>, "a link could be made without a pass");
static_assert(!WritesWithoutAPass<qv::Write>, "the toolkit's writer could write a link without a pass");
static_assert(!MarkerLinkWithoutARule<fabrication::MarkerWriter>, "a marker could write a link without a rule");
static_assert(!SectionLinkWithoutARule<fabrication::SectWriter>, "a section could write a link without a rule");
static_assert(!FormLinkWithoutARule<fabrication::FormWriter>, "a form could write a link without a rule");
static_assert(!GridLinkWithoutARule<fabrication::GridWriter>, "a grid could write a link without a rule");
static_assert(!MenuLinkWithoutARule<fabrication::MenuWriter>, "a menu could write a link without a rule");

// The same writings with their rule compile: the checks above fail for the want of a rule alone.
static_assert(requires(fabrication::MarkerWriter & writer, const com::String& text) {
    writer.link(fabrication::noRight(), text);
});
static_assert(requires(fabrication::FormWriter & writer) { writer.writeMoreLink(fabrication::noRight()); });
static_assert(requires(fabrication::GridWriter & writer, const com::String& text) {
    writer.writeTextLink(fabrication::noRight(), text);
});

}  // namespace linkwriting
