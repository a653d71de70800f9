/*
 * Reads a suggestion definition from its XML item and settles which kind it is. Each attribute is
 * looked up in one table that gives the member to set, the test its field must pass and the
 * refusal, and its path is resolved to a variable through the owning table. Once the whole item
 * has been walked, the combination of members that were set decides the type. Problems are
 * reported at the source and the walk carries on, so one load can show several of them.
 */
#include "schema/ModelOfTableSuggest.h"

#include <cstring>

#include "SchemaCommon.h"
#include "core/comException.h"
#include "schema/Framework.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableFormula.h"
#include "schema/ModelOfTableString.h"

namespace framework {

using namespace schemacommon;

namespace {

bool isChoice(ModelOfTableField* field)
{
    ModelOfTableChoice* choice = nullptr;
    return field->asChoice(choice);
}

bool isString(ModelOfTableField* field)
{
    ModelOfTableString* string = nullptr;
    return field->asString(string);
}

bool isNames(ModelOfTableField* field) { return dynamic_cast<ModelOfTableNames*>(field) != nullptr; }

// A state is a choice field whose choice is the very object the framework holds as its state. The
// middle test matters when both are null: without it, a choice field with no choice would pass as
// a state.
bool isState(ModelOfTableField* field)
{
    ModelOfTableChoice* choice = nullptr;
    return field->asChoice(choice) && choice->choice() && choice->choice() == Framework::singleton()->state();
}

// Each attribute with the member it sets, the kind its field must be and the refusal.
struct Member {
    char const* attribute;
    // A pointer to member lets one loop fill five different members; it is applied to the object
    // with this->* in readMember.
    com::Retained<ModelOfTableVariable> ModelOfTableSuggest::*member;
    bool (*fits)(ModelOfTableField*);
    char const* refusal;
};

}  // namespace

ModelOfTableSuggest::ModelOfTableSuggest(FrameworkSource* source) : ModelOfObject(source) {}

ModelOfTableSuggest::~ModelOfTableSuggest() = default;

char const* ModelOfTableSuggest::typeName(Type type)
{
    // Indexed by the type's number, so the order here must follow the enumerators from Choice to
    // State. A value outside that range gives an empty text instead of reading past the array.
    static constexpr char const* names[] = {"Choice", "IdentifierAndName", "IdentifierAndNames", "Name", "Names",
                                            "State"};
    return type >= Choice && type <= State ? names[type] : "";
}

void ModelOfTableSuggest::readMember(ModelOfTable* table, FrameworkSourceXml* source, com::Atom* attribute)
{
    static const Member members[] = {
        {"choice", &ModelOfTableSuggest::_choice, isChoice, "Field is not of type choice"},
        {"identifier", &ModelOfTableSuggest::_identifier, isString, "Field is not of type string"},
        {"name", &ModelOfTableSuggest::_name, isString, "Field is not of type string"},
        {"names", &ModelOfTableSuggest::_names, isNames, "Field is not of type names"},
        {"state", &ModelOfTableSuggest::_state, isState, "Field is not of type state"},
    };
    for (Member const& each : members) {
        if (!named(attribute, each.attribute))
            continue;
        // Bound by reference, so the assignment at the end of the loop body sets the object's own
        // member.
        com::Retained<ModelOfTableVariable>& member = this->*each.member;
        if (member) {
            source->error("Field already set");
            return;
        }
        com::Atom* path = nullptr;
        ModelOfTableVariable* variable = nullptr;
        // A path that does not read or resolve is reported where it is read.
        if (source->readRelativePath(nullptr, path) != succeeded() ||
            table->resolveVariable(variable, source, path) != succeeded())
            return;
        COM_ASSERT(variable!=0);
        // The variable may have no field, and the tests call straight into the field, so null is
        // refused first.
        if (!variable->field() || !each.fits(variable->field())) {
            source->error(each.refusal);
            return;
        }
        member = variable;
        return;
    }
    source->error("Unexpected item");
}

// The type is chosen only after the walk, so the order of the attributes does not matter. For
// example, identifier with name gives IdentifierAndName and name alone gives Name, while
// identifier alone reaches the last branch, where an error is reported and the type is not set.
void ModelOfTableSuggest::readItems(ModelOfTable* table)
{
    FrameworkSourceXml::Children walk(xml());
    xml::Item* item;
    while (walk.next(item)) {
        const int kind = item->type();
        if (kind == xml::Comment)
            continue;
        FrameworkSourceXml::At at(item);
        if (kind == xml::Attribute)
            readMember(table, at.source(), item->name());
        else
            at->error("Unexpected item");
    }
    // A choice or a state excludes every other member; a name or names may come with an
    // identifier, never both.
    if (_choice) {
        if (_identifier || _name || _names || _state)
            error("Cannot mix a choice field with identifier, name, names or state");
        _type = Choice;
    } else if (_state) {
        if (_identifier || _name || _names)
            error("Cannot mix a state field with choice, identifier, name or names");
        _type = State;
    } else if (_name) {
        if (_names)
            error("Cannot use names if using name");
        _type = _identifier ? IdentifierAndName : Name;
    } else if (_names) {
        _type = _identifier ? IdentifierAndNames : Names;
    } else {
        error("Either name, names or state must be set");
    }
}

void ModelOfTableSuggest::dealloc()
{
    _choice.clear();
    _identifier.clear();
    _name.clear();
    _names.clear();
    _state.clear();
    ModelOfObject::dealloc();
}

}  // namespace framework
