// The reader of content trees from template XML, and the name context of the formulas inside them.
//
// build reads the child nodes of a root's element into the root. Each element makes the node of
// its kind when the kinds admitted at that level allow it ("Content of this type not allowed
// here" otherwise), reads the node's attributes (a node whose attributes fail is left out), appends
// it and reads its children with the kinds its own kind admits. "choose" holds only "case" and
// "else" elements, and nothing after an "else". The program's contents admit no queries,
// summaries, repeats or scopes: a report writes a content inside the scope of its value, where no
// further scope can be opened. A build with a wider mask reads them too (a query only when the
// query layer has installed its maker): a scope element is a naming scope around its children, and
// a query opens its own names for the content after it, to the end of its level.
//
// Names resolve through a stack of scopes, innermost first, then the built-in words (True, Yes,
// False, No, Today; Days, Weeks, Months, Years; Report Date, Report Time): exactly one candidate is
// the answer, none records "Name not found" and several "Name is ambiguous", at the name.
//
// A builder lives for one content root on its caller's stack; it does not retain its scopes.
#pragma once

#include <vector>

#include "formula/FrameworkConstant.h"
#include "formula/ModelOfBuiltInNames.h"
#include "formula/ModelOfContent.h"
#include "schema/ModelOfContext.h"

namespace framework {

class ModelOfContentBuilder : public com::DisableCopying, public ModelOfContext {
public:
    // The kinds of nodes, as bits of the mask of what a level admits.
    enum Kind : int {
        Blocks = 16,  // choose, if
        Summaries = 32,
        Scopes = 64,  // repeat, scope
        Paragraphs = 128,  // para, section
        Queries = 512,
        Spans = 1024,  // bold, grey, label
        Leaves = 2048,  // text, eol, title, value
        RootKinds = Leaves | Spans | Paragraphs | Blocks,
    };

    ModelOfContentBuilder();
    ~ModelOfContentBuilder() override;

    // The children of the root's element, read into the root with the kinds of the mask; failed
    // when a node was left out.
    com::Success* build(ModelOfContent* root, int mask = RootKinds);
    // The innermost open scope of that name (its words, or its atom when either has no words).
    ModelOfScope* findScope(com::Atom* name, com::Atomi::Chain* words) const;
    // Marks the build failed, for the nodes that read their own children.
    void failed() { _failed = true; }

    // The maker of query nodes; none (the default) leaves query elements refused.
    static void setQueryMaker(ModelOfContentQueryMaker* maker);
    static ModelOfContentQueryMaker* queryMaker();

    com::Success* findName(ModelOfValue*& out, FrameworkSource* source, com::Atom* name, bool qualified) override;
    com::Success* findPath(ModelOfValue*& out, FrameworkSource* source, com::Atomi::Chain* path, bool qualified,
                           bool punctuated) override;
    com::Success* checkScopes(ModelOfValueSet& answers, FrameworkSource* source, ModelOfTable* table) override;
    // "Scope was not in stack!" when popping one that is not there.
    void popScope(ModelOfScope* scope) override;
    void pushScope(ModelOfScope* scope) override;

private:
    void readChildren(ModelOfContent* node, int mask);
    // Reads the element's children into the node as its kind wants them.
    void readNodeChildren(ModelOfContent* node, int mask);
    void readElement(ModelOfContent* parent, xml::Item* element, int mask);
    void readChoose(ModelOfContentChoose* choose, int mask);
    // Attributes read, the node appended: true when it was kept.
    bool adopt(ModelOfContent* parent, ModelOfContent* node);
    com::Success* answer(ModelOfValue*& out, FrameworkSource* source, ModelOfValueSet& candidates);

    std::vector<ModelOfScope*> _scopes;
    bool _failed = false;
    ModelOfBuiltInNames _builtIns;
};

}  // namespace framework
