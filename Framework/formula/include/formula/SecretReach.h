// What a name that outside text gives reaches of the schema's secrets. A field is out of reach of
// templates when naming it would let its value show a secret: the field is secret itself, or it
// belongs to a table that is (or sub-types one), refers to one, or is an alias, a formula or a
// display content whose value is read from such a field, through any number of steps. The name is
// refused then, as a secret's own would be (refuseSecret). Formulas and contents are walked here,
// where their nodes are known; the schema knows only the tables' and fields' own marks.
#pragma once

namespace framework {

class ModelOfTableField;

bool reachesSecret(ModelOfTableField* field);

}  // namespace framework
