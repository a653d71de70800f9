/*
 * Turns a tree of XML elements into a tree of content nodes and answers the look-ups made while
 * that tree is being read. build walks the root's children; readElement picks a node class by
 * element name, adopt reads the attributes and hangs the node under its parent, and
 * readNodeChildren descends again with a narrowed mask of allowed kinds. A stack of open scopes
 * grows and shrinks with the descent, and the look-up methods search it from the innermost scope
 * outwards, so their answers depend on how far reading has got. Errors are reported where they
 * occur and noted in _failed, while reading goes on with the next sibling.
 */
#include "formula/ModelOfContentBuilder.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

#include "schema/Framework.h"
#include "schema/FrameworkAssertion.h"
#include "schema/ModelOfValue.h"

namespace framework {

namespace {

constexpr char const* contentBuilderSource = "Framework/source/ModelOfContentBuilder";

// Interning gives equal names the same atom, so comparing pointers is enough.
bool named(xml::Item* element, char const* name) { return element->name() == com::Atom::intern(name); }

// Shared by all builders and held as a plain pointer, so the maker must outlive the builds that
// use it. While it is null, a query element gets the same error as a misplaced one.
ModelOfContentQueryMaker* installedQueryMaker = nullptr;

}  // namespace

void ModelOfContentBuilder::setQueryMaker(ModelOfContentQueryMaker* maker) { installedQueryMaker = maker; }

ModelOfContentQueryMaker* ModelOfContentBuilder::queryMaker() { return installedQueryMaker; }

ModelOfContentBuilder::ModelOfContentBuilder() = default;

ModelOfContentBuilder::~ModelOfContentBuilder() = default;

com::Success* ModelOfContentBuilder::build(ModelOfContent* root, int mask)
{
    // Cleared first so that an earlier failed build does not spoil this result. A fault sets the
    // flag without ending the walk, so one build can report several errors.
    _failed = false;
    readChildren(root, mask);
    return _failed ? &com::Success::failed : &com::Success::succeeded;
}

void ModelOfContentBuilder::readChildren(ModelOfContent* node, int mask)
{
    // The queries of this level stay open to its end.
    size_t const open = _scopes.size();
    xml::Item::Iterate walk(node->xml());
    xml::Item* child;
    while (walk.next(child)) {
        switch (child->type()) {
        // Attributes are not content; for the nodes made here, adopt has had them read already.
        case xml::Comment:
        case xml::Attribute: break;
        case xml::Text: {
            FrameworkSourceXml::At at(child);
            if (!(mask & Leaves)) {
                _failed = true;
                at->error("Content of this type not allowed here");
                break;
            }
            com::Retained<ModelOfContent> text;
            text.adopt(new ModelOfContentText(child->value(), at.source()));
            node->addChild(text);
            break;
        }
        case xml::Element: readElement(node, child, mask); break;
        default: {
            FrameworkSourceXml::At at(child);
            _failed = true;
            at->error("Unexpected element");
        }
        }
    }
    // The test matters because resize would append empty entries if a pop had taken the stack
    // below open.
    if (_scopes.size() > open)
        _scopes.resize(open);
}

// Runs after adopt, so a node's attributes are read before the scope it opens here is on the
// stack.
void ModelOfContentBuilder::readNodeChildren(ModelOfContent* node, int mask)
{
    if (auto* choose = dynamic_cast<ModelOfContentChoose*>(node)) {
        readChoose(choose, mask);
    } else if (auto* query = dynamic_cast<ModelOfContentQuery*>(node)) {
        // The content after the query names its fields.
        pushScope(query->scope());
        // The scope is pushed before this call, so look-ups made while the query reads its own
        // children can see it too. mask is not handed over.
        if (query->readChildren(*this) != &com::Success::succeeded)
            _failed = true;
    } else if (auto* summary = dynamic_cast<ModelOfContentSummary*>(node)) {
        if (summary->readChildren(*this) != &com::Success::succeeded)
            _failed = true;
    } else if (auto* scope = dynamic_cast<ModelOfContentScope*>(node)) {
        pushScope(scope);
        readChildren(node, mask);
        popScope(scope);
    } else {
        readChildren(node, mask);
    }
}

// Takes over the reference that came with new. If the attributes fail, kept releases the node on
// return, the parent does not receive it, and the callers skip its children.
bool ModelOfContentBuilder::adopt(ModelOfContent* parent, ModelOfContent* node)
{
    com::Retained<ModelOfContent> kept;
    kept.adopt(node);
    if (node->readAttributes(this) != &com::Success::succeeded) {
        _failed = true;
        return false;
    }
    parent->addChild(node);
    return true;
}

// The element's kind, the kinds it admits itself, and what its children may be.
void ModelOfContentBuilder::readElement(ModelOfContent* parent, xml::Item* element, int mask)
{
    struct Handler {
        char const* name;
        int kind;
        ModelOfContent* (*make)(FrameworkSource* at);
        // Can only take kinds away: readElement passes down mask & children, so a removed kind
        // stays removed further down the walk. A para drops Paragraphs, so a para in a bold in a
        // para is refused as well; with 0, as for eol, neither text nor a listed element is
        // admitted.
        int children;  // the kinds the children may be, as a mask taken from the element's own
    };
    static Handler const handlers[] = {
        {"bold", Spans, [](FrameworkSource* at) -> ModelOfContent* { return new ModelOfContentBold(at); }, ~0},
        {"grey", Spans, [](FrameworkSource* at) -> ModelOfContent* { return new ModelOfContentGrey(at); }, ~0},
        {"label", Spans, [](FrameworkSource* at) -> ModelOfContent* { return new ModelOfContentLabel(at); },
         ~(Paragraphs | Summaries)},
        {"eol", Leaves, [](FrameworkSource* at) -> ModelOfContent* { return new ModelOfContentEol(at); }, 0},
        {"value", Leaves, [](FrameworkSource* at) -> ModelOfContent* { return new ModelOfContentValue(nullptr, at); },
         0},
        {"title", Leaves, [](FrameworkSource* at) -> ModelOfContent* { return new ModelOfContentTitle(at); }, 0},
        {"para", Paragraphs, [](FrameworkSource* at) -> ModelOfContent* { return new ModelOfContentParagraph(at); },
         ~Paragraphs},
        {"section", Paragraphs, [](FrameworkSource* at) -> ModelOfContent* { return new ModelOfContentSection(at); },
         ~(Queries | Paragraphs | Summaries)},
        {"if", Blocks, [](FrameworkSource* at) -> ModelOfContent* { return new ModelOfContentIf(at); }, ~0},
        {"repeat", Scopes, [](FrameworkSource* at) -> ModelOfContent* { return new ModelOfContentRepeat(at); }, ~0},
        {"scope", Scopes, [](FrameworkSource* at) -> ModelOfContent* { return new ModelOfContentScope(at); }, ~0},
        {"choose", Blocks, [](FrameworkSource* at) -> ModelOfContent* { return new ModelOfContentChoose(at); }, ~0},
        {"query", Queries,
         [](FrameworkSource* at) -> ModelOfContent* {
             return installedQueryMaker ? installedQueryMaker->makeQuery(at) : nullptr;
         },
         ~0},
        {"summary", Summaries, [](FrameworkSource* at) -> ModelOfContent* { return new ModelOfContentSummary(at); },
         ~0},
    };
    FrameworkSourceXml::At at(element);
    for (Handler const& handler : handlers) {
        if (!named(element, handler.name))
            continue;
        // Nothing is made for a kind outside the mask, and a null from make ends in the same
        // error.
        ModelOfContent* node = mask & handler.kind ? handler.make(at.source()) : nullptr;
        if (!node) {
            _failed = true;
            at->error("Content of this type not allowed here");
            return;
        }
        if (adopt(parent, node))
            readNodeChildren(node, mask & handler.children);
        return;
    }
    // A name outside the table is offered to the parent, which may know it as a part of its own.
    if (parent->readElement(at.source(), element->name()) != &com::Success::succeeded)
        _failed = true;
}

void ModelOfContentBuilder::readChoose(ModelOfContentChoose* choose, int mask)
{
    bool closed = false;
    xml::Item::Iterate walk(choose->xml());
    xml::Item* child;
    while (walk.next(child)) {
        int const type = child->type();
        if (type == xml::Comment || type == xml::Attribute)
            continue;
        FrameworkSourceXml::At at(child);
        if (type != xml::Element) {
            _failed = true;
            at->error("Unexpected element");
            continue;
        }
        if (closed) {
            _failed = true;
            at->error("Cannot have any more cases after an else");
            continue;
        }
        bool const isElse = named(child, "else");
        if (!isElse && !named(child, "case")) {
            _failed = true;
            at->error("Unexpected element");
            continue;
        }
        auto* branch = new ModelOfContentChooseCase(at.source());
        branch->setElse(isElse);
        // Set before adopt, so an else whose attributes fail still ends the cases and whatever
        // element follows it is an error.
        closed = isElse;
        if (adopt(choose, branch))
            readChildren(branch, mask);
    }
}

ModelOfScope* ModelOfContentBuilder::findScope(com::Atom* name, com::Atomi::Chain* words) const
{
    for (auto scope = _scopes.rbegin(); scope != _scopes.rend(); ++scope) {
        com::Atomi::Chain* its = (*scope)->scopeNaturalName();
        // When both sides have a natural name, that comparison alone decides and the atom is not
        // tried. The atom counts only if words or the scope's own chain is missing.
        if (words && its ? com::Atomi::Chain::equals(words, its) : name && (*scope)->scopeName() == name)
            return *scope;
    }
    return nullptr;
}

com::Success* ModelOfContentBuilder::answer(ModelOfValue*& out, FrameworkSource* at, ModelOfValueSet& candidates)
{
    // No candidate and several candidates are different errors, so the author of the formula can
    // tell a misspelt name from one that needs qualifying.
    if (candidates.isEmpty())
        return at->error("Name not found");
    if (!candidates.single(out))
        return at->error("Name is ambiguous");
    return &com::Success::succeeded;
}

com::Success* ModelOfContentBuilder::findName(ModelOfValue*& out, FrameworkSource* at, com::Atom* name, bool qualified)
{
    ModelOfValueSet candidates;
    // The loop does not stop at the first scope that knows the name. Candidates from all open
    // scopes and then the built-ins land in one set, so an inner scope does not simply hide an
    // outer one; answer decides whether a single value is left.
    for (auto scope = _scopes.rbegin(); scope != _scopes.rend(); ++scope)
        if ((*scope)->findName(candidates, at, name, qualified) != &com::Success::succeeded)
            return &com::Success::failed;
    _builtIns.addByAtom(candidates, name);
    return answer(out, at, candidates);
}

com::Success* ModelOfContentBuilder::findPath(ModelOfValue*& out, FrameworkSource* at, com::Atomi::Chain* path,
                                              bool qualified, bool punctuated)
{
    ModelOfValueSet candidates;
    // Gathers as findName does, but by a chain of words.
    for (auto scope = _scopes.rbegin(); scope != _scopes.rend(); ++scope)
        if ((*scope)->findPath(candidates, at, path, qualified, punctuated) != &com::Success::succeeded)
            return &com::Success::failed;
    _builtIns.addByChain(candidates, path);
    return answer(out, at, candidates);
}

com::Success* ModelOfContentBuilder::checkScopes(ModelOfValueSet& answers, FrameworkSource* at, ModelOfTable* table)
{
    // Stops at the first scope that fails; answers may then already hold entries from the scopes
    // further in.
    for (auto scope = _scopes.rbegin(); scope != _scopes.rend(); ++scope)
        if ((*scope)->checkScope(answers, at, table) != &com::Success::succeeded)
            return &com::Success::failed;
    return &com::Success::succeeded;
}

void ModelOfContentBuilder::popScope(ModelOfScope* scope)
{
    auto found = std::find(_scopes.begin(), _scopes.end(), scope);
    if (found == _scopes.end()) {
        _scopes.clear();
        FRAMEWORK_CHECK(false, "Scope was not in stack!", contentBuilderSource);
    }
    // Cuts off the scope and everything above it, so scopes left open inside it go too. With A, B,
    // C on the stack, popping B leaves A.
    _scopes.erase(found, _scopes.end());
}

void ModelOfContentBuilder::pushScope(ModelOfScope* scope)
{
    FRAMEWORK_CHECK(scope != nullptr, "scope!=0", contentBuilderSource);
    _scopes.push_back(scope);
}

}  // namespace framework
