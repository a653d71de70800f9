#include "formula/SecretReach.h"

#include <unordered_set>

#include "formula/FrameworkConstantContent.h"
#include "formula/ModelOfContent.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableAlias.h"
#include "schema/ModelOfTableFormula.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableVariable.h"

namespace framework {

namespace {

// Walks a field and whatever its value is read from: the steps of an alias's path, the table
// variables of a formula and of every value, test and summary of a content, and the fields those
// are in turn. Each field is looked at once, so contents that show one another end.
class SecretSearch : public ModelOfValueVisitor, public ModelOfContentVisitor {
public:
    bool reaches(ModelOfTableField* field)
    {
        if (!field || !_seen.insert(field).second)
            return false;
        if (field->secret() || (field->table() && field->table()->reachesSecret()))
            return true;
        ModelOfTableRefer* refer = nullptr;
        if (field->asRefer(refer) && refer->refer() && refer->refer()->reachesSecret())
            return true;
        ModelOfTableAlias* alias = nullptr;
        ModelOfTableFormula* formula = nullptr;
        ModelOfTableContent* content = nullptr;
        if (field->asAlias(alias))
            steps(alias->aliasVariable());
        else if (field->asFormula(formula) && formula->value())
            formula->value()->accept(*this);
        else if (field->asContent(content))
            walk(dynamic_cast<ModelOfContent*>(content->content()));
        return _found;
    }

    // Values.
    void visit(ModelOfValue&) override {}
    void visitTableVariable(ModelOfTableVariable& variable) override { steps(&variable); }
    void visitConstantContent(ModelOfValueReadOnly& constant) override
    {
        auto* block = dynamic_cast<FrameworkConstantContent*>(&constant);
        if (block && !block->isNull())
            walk(block->content());
    }

    // Contents: every node's children, and the values nodes of these kinds show or test.
    void visitContent(ModelOfContent* node) override { visitChildren(node); }
    void visitValue(ModelOfContentValue* node) override
    {
        value(node->value());
        visitChildren(node);
    }
    void visitIf(ModelOfContentIf* node) override
    {
        value(node->test());
        visitChildren(node);
    }
    void visitChooseCase(ModelOfContentChooseCase* node) override
    {
        value(node->test());
        visitChildren(node);
    }
    void visitLabel(ModelOfContentLabel* node) override { named(node); }
    void visitTitle(ModelOfContentTitle* node) override { named(node); }
    void visitRepeat(ModelOfContentRepeat* node) override
    {
        value(node->query());
        visitChildren(node);
    }
    void visitSummary(ModelOfContentSummary* node) override
    {
        ModelOfContentSummary::Groups::Iterate groups(node);
        while (ModelOfContentSummaryGroup* group = groups.next())
            for (ModelOfValue* each : group->values())
                value(each);
        visitChildren(node);
    }

private:
    // A variable and the joins it was reached by, each step's field in turn.
    void steps(ModelOfTableVariable* variable)
    {
        for (ModelOfTableVariable* step = variable; step && !_found;) {
            if (reaches(step->field()))
                _found = true;
            ModelOfTableVariableJoin* join = nullptr;
            step = step->parentVariable(join) ? join : nullptr;
        }
    }
    void value(ModelOfValue* value)
    {
        if (value && !_found)
            value->accept(*this);
    }
    void named(ModelOfContentNamed* node)
    {
        value(node->value());
        visitChildren(node);
    }
    void walk(ModelOfContent* content)
    {
        if (content && !_found)
            content->accept(this);
    }

    std::unordered_set<ModelOfTableField*> _seen;
    bool _found = false;
};

}  // namespace

bool reachesSecret(ModelOfTableField* field)
{
    SecretSearch search;
    return search.reaches(field);
}

}  // namespace framework
