// Identifier columns: strings that the system may number by itself. A field marked automate="yes"
// may declare the default format of its numbering, a base (a value of the same row, reached by a
// path that may run through references, that the number derives from) and a share (another
// identifier field whose sequence it uses).
//
// The base path is kept as the source of its attribute until every table is read, since it may
// run through tables declared later; resolveAutomation turns it into the variable. The field
// retains the base's source, the base variable and the shared field.
#pragma once

#include "schema/ModelOfTableString.h"

namespace framework {

class FrameworkIdentifier;
class ModelOfTableVariable;

class ModelOfTableIdentifier : public ModelOfTableString {
public:
    explicit ModelOfTableIdentifier(FrameworkSource* source);
    ~ModelOfTableIdentifier() override;

    void accept(ModelOfTableVisitor& visitor) override;
    bool asIdentifier(ModelOfTableIdentifier*& field) override;
    // "automate"; the rest as a string's.
    com::Success* readAttribute(ModelOfTable* table, FrameworkSourceXml* source, com::Atom* attribute) override;
    // "automate", "automate-base" and "automate-share"; the rest as a string's.
    com::Success* readElement(ModelOfTable* table, FrameworkSourceXml* source, com::Atom* element) override;

    // The base path resolved from the field's table, once every table has all its fields;
    // succeeded when no base was declared. A failure stops the framework's later resolution.
    com::Success* resolveAutomation();
    // Fills an empty holder with the numbering service of an automated field; otherwise leaves it.
    void makeIdentifier(com::Retained<FrameworkIdentifier>& holder);
    // "Table.field": the name of the field's row in the identifier table, which the numbering
    // service, the default rows and the identifiers page all key on.
    com::String identifierName() const;

    bool automate() const { return _automate; }
    void setAutomate(bool flag) { _automate = flag; }
    ModelOfTableVariable* automateBase() const { return _automateBase; }
    void setAutomateBase(ModelOfTableVariable* base);
    com::String const& automateFormat() const { return _automateFormat; }
    void setAutomateFormat(com::String const& format) { _automateFormat = format; }
    ModelOfTableIdentifier* automateShare() const { return _automateShare; }
    void setAutomateShare(ModelOfTableIdentifier* share);

    void releaseVariables() override;
    void dealloc() override;

private:
    com::Success* readFormat(FrameworkSourceXml* source);
    com::Success* readBase(FrameworkSourceXml* source);
    com::Success* readShare(FrameworkSourceXml* source);

    bool _automate = false;
    com::Retained<ModelOfTableVariable> _automateBase;
    com::Retained<FrameworkSourceXml> _automateBaseSource;
    com::String _automateFormat;
    com::Retained<ModelOfTableIdentifier> _automateShare;
};

}  // namespace framework
