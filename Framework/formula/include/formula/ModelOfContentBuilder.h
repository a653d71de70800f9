// The reader of content trees from template XML, and the name context of the formulas inside them.
//
// build reads the child nodes of a root's element into the root. Each element makes the node of
// its kind when the kinds admitted at that level allow it ("Content of this type not allowed
// here" otherwise), reads the node's attributes (a node whose attributes fail is left out), appends
// it and reads its children with the kinds its own kind admits. "choose" holds only "case" and
// "else" elements, and nothing after an "else". Queries and summaries are never admitted here.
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
        Blocks = 16,  // choose, if, repeat, scope
        Summaries = 32,
        Paragraphs = 128,  // para, section
        Queries = 512,
        Spans = 1024,  // bold, grey, label
        Leaves = 2048,  // text, eol, title, value
        RootKinds = Leaves | Spans | Paragraphs | Blocks,
    };

    ModelOfContentBuilder();
    ~ModelOfContentBuilder() override;

    // The children of the root's element, read into the root; failed when any error was recorded.
    com::Success* build(ModelOfContent* root);

    com::Success* findName(ModelOfValue*& out, FrameworkSource* source, com::Atom* name, bool qualified) override;
    com::Success* findPath(ModelOfValue*& out, FrameworkSource* source, com::Atomi::Chain* path, bool qualified,
                           bool punctuated) override;
    com::Success* checkScopes(ModelOfValueSet& answers, FrameworkSource* source, ModelOfTable* table) override;
    // "Scope was not in stack!" when popping one that is not there.
    void popScope(ModelOfScope* scope) override;
    void pushScope(ModelOfScope* scope) override;

private:
    void readChildren(ModelOfContent* node, int mask);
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
