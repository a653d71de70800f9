/*
 * Turns rights and reasons into rules that decide whether a link can be followed and what the user
 * is told if not. A LinkRule is a value: its builders return changed copies, so one rule can serve
 * as the base for several links. openLink, makeLink and disableFor hand the rule to guardLink,
 * which hangs a RuleGuard with its own copy on the link. When the guard is asked, it calls refuse,
 * which throws if a right is denied or a reason is set and returns quietly otherwise. Rights are
 * asked of the application each time, not remembered in the rule.
 */
#include "entries/LinkRule.h"

#include "WriterLinks.h"
#include "entries/FabricationApplication.h"
#include "odbc/odbcException.h"
#include "schema/Localize.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvWrite.h"

namespace fabrication {

namespace {

// What a written link asks before it is followed: its rule, in the link's caption.
class RuleGuard : public qv::Link::Guard {
public:
    // Both are copied because callers pass temporaries: disableFor builds its rule inside the call
    // to guardLink, and the guard outlives that call.
    RuleGuard(const LinkRule& rule, const com::String& caption) : _rule(rule), _caption(caption) {}
    void ask(qv::Link&) override { _rule.refuse(_caption); }
    const LinkRule& rule() const { return _rule; }

private:
    LinkRule _rule;
    com::String _caption;
};

}  // namespace

LinkRule LinkRule::greyed(const com::String& reason)
{
    LinkRule rule;
    rule._reason = reason;
    return rule;
}

// Reasons add up, parted by a space: "A." and then "B." gives "A. B.". A false condition or an
// empty reason returns an unchanged copy.
LinkRule LinkRule::greyedIf(bool condition, const com::String& reason) const
{
    LinkRule rule = *this;
    if (condition && !reason.isEmpty()) {
        if (!rule._reason.isEmpty())
            rule._reason.append(" ");
        rule._reason.append(reason);
    }
    return rule;
}

// Takes the first slot whose source is None. When no slot is free it throws, so that a right is
// not silently dropped from the rule.
LinkRule LinkRule::andRight(const Right& another) const
{
    LinkRule rule = *this;
    for (Right& slot : rule._rights)
        if (slot.source == Right::Source::None) {
            slot = another;
            return rule;
        }
    throw e::Assertion("rights<3", __FILE__, __LINE__);
}

// The pointer returned points into this rule's own slots and must not outlive the rule. Zero from
// rightNow means the right is given; the first nonzero answer in slot order wins, so the order of
// the andRight calls decides which denial is shown.
const Right* LinkRule::deniedRight() const
{
    FabricationApplication* application = FabricationApplication::instance();
    if (application == nullptr)
        return nullptr;
    for (const Right& each : _rights)
        if (each.source != Right::Source::None && application->rightNow(each) != 0)
            return &each;
    return nullptr;
}

bool LinkRule::denied() const { return deniedRight() != nullptr; }

LinkRule LinkRule::rightsOnly() const
{
    LinkRule rights = *this;
    rights._reason = com::String();
    return rights;
}

com::String LinkRule::whyGreyed() const
{
    com::String why;
    if (const Right* right = deniedRight())
        why = framework::localize(FabricationApplication::instance()->rightDenied(*right));
    if (!_reason.isEmpty()) {
        if (!why.isEmpty())
            why.append(" ");
        why.append(framework::localize(_reason));
    }
    return why;
}

void LinkRule::refuse(const com::String& caption) const
{
    // The same words as the link's tip: the right the roles do not give, then any other reason.
    if (deniedRight() != nullptr)
        refuseClick(caption, whyGreyed());
    // Reached only when no right is denied, because refuseClick always throws. A denied right
    // therefore ends in AccessDenied and a bare reason in LinkGreyed.
    if (!_reason.isEmpty())
        throw LinkGreyed(caption, _reason);
}

LinkGreyed::LinkGreyed(const com::String& caption, const com::String& reason)
    : qv::LinkNotAvailable(framework::localize(caption), framework::localize(reason))
{}

void refuseClick(const com::String& caption, const com::String& whyDenied)
{
    e::AccessDenied refused(framework::localize(caption));
    if (!whyDenied.isEmpty())
        refused.addText(framework::localize(whyDenied));
    throw refused;
}

// A rule that is none leaves the link as it is, with any earlier guard and tip still on it. The
// enabled and greyed states must be settled before this call, since the tip is set from them here.
void guardLink(qv::Link& link, const LinkRule& rule, const com::String& caption)
{
    if (rule.isNone())
        return;
    link.setGuard(com::autorelease(new RuleGuard(rule, caption)));
    if (!link.isEnabled() || rule.greys())
        link.setTip(rule.whyGreyed());
}

// The order of the list decides which message the user sees. A need without words gets the general
// sentence, so null comes back only when all needs are met, or when the list is empty.
const char* firstUnmet(std::initializer_list<LinkNeed> needs)
{
    for (const LinkNeed& each : needs)
        if (!each.met)
            return each.unmet != nullptr ? each.unmet : "Not available now.";
    return nullptr;
}

LinkNeed aRowHighlighted(bool focused, int selectionState)
{
    return {focused && selectionState != 0, "Highlight a row of the list first."};
}

// While the list has focus, state 0 asks for a row, 1 is met and 2 asks for one row only. Without
// focus the answer is to highlight a row first, whatever the state.
LinkNeed oneRowHighlighted(bool focused, int selectionState)
{
    if (focused && selectionState > 1)
        return {false, "Highlight one row of the list only."};
    return {focused && selectionState == 1, "Highlight a row of the list first."};
}

LinkNeed rowsHighlighted(bool focused, int highlighted)
{
    return {focused && highlighted > 1, "Highlight two rows of the list or more first."};
}

void disableFor(qv::Link& link, const com::String& caption, const com::String& reason)
{
    link.setEnabled(false);
    guardLink(link, LinkRule::greyed(reason), caption);
}

// Null means no guard or a guard of another kind. The rule lives inside the guard, so the pointer
// is good only while that guard exists.
const LinkRule* ruleOf(const qv::Link& link)
{
    const auto* guard = dynamic_cast<const RuleGuard*>(link.guard());
    return guard != nullptr ? &guard->rule() : nullptr;
}

qv::Link* writeLink(qv::Write& write, const LinkRule& rule, const com::String& text)
{
    qv::Link* link = openLink(write, rule, text);
    write.textString(framework::localize(text));
    write.endLink();
    return link;
}

// Leaves the link open: the caller writes its content and then calls endLink, as writeLink does.
// The caption is only for the guard and is not written here.
qv::Link* openLink(qv::Write& write, const LinkRule& rule, const com::String& caption, int shortCut)
{
    qv::Link* link = WriterLinks::open(write, shortCut);
    link->setGreyed(rule.greys());
    guardLink(*link, rule, caption);
    return link;
}

qv::Link* makeLink(const LinkRule& rule, const com::String& caption, int shortCut)
{
    qv::Link* link = WriterLinks::make(shortCut);
    link->setGreyed(rule.greys());
    guardLink(*link, rule, caption);
    return link;
}

}  // namespace fabrication
