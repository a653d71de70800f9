// Name resolution in a query: dotted paths (formulas, joins, sorts of report content) and captions
// (text templates). Every look-up only collects candidates; the caller decides what none, one or
// several mean. Entries and joins are made on the way, so that what a name reaches is part of
// the query from then on.
#include <cctype>
#include <vector>

#include "QueryCommon.h"
#include "formula/SecretReach.h"
#include "query/ModelOfQuery.h"
#include "schema/Framework.h"
#include "schema/FrameworkAssertion.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableAlias.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableUnique.h"

namespace framework {

using namespace querycommon;

namespace {

// The first character alone decides, and it steers the look-up: a capital head is taken as the
// name of a cousin table, anything else as a field. The cast keeps bytes above 127 from reaching
// isupper as negative numbers, for which its result is undefined.
bool isUpper(com::Atom const* name) { return std::isupper(static_cast<unsigned char>(com::Atom::text(name)[0])); }
bool isLower(com::Atom const* name) { return std::islower(static_cast<unsigned char>(com::Atom::text(name)[0])); }

// Both marks are interned, so the caption code below can compare them with the words of a chain by
// pointer.
com::Atomi* colon() { return com::Atomi::intern(":"); }
com::Atomi* possessive() { return com::Atomi::intern("'s"); }

// The reference by which the cousin table of that name hangs off this one: the first of its
// unique keys whose first field refers to this table. Null and succeeded when none does;
// "ModelOfTable, %s, not found" when no table has the name.
com::Success* cousinReferByName(ModelOfTable* table, ModelOfTableRefer*& refer, FrameworkSource* source,
                                com::Atom* name)
{
    ModelOfTable* cousin = nullptr;
    if (!Framework::singleton()->findTableByName(cousin, name) || !cousin)
        return source->errorf("ModelOfTable, %s, not found", com::Atom::text(name));
    if (cousin->reachesSecret())
        return refuseSecret(source, name);
    refer = nullptr;
    ModelOfTable::Uniques::Iterate keys(cousin);
    while (ModelOfTableUnique* unique = keys.next()) {
        ModelOfTableUniqueField* first = unique->ModelOfTableUnique::Fields::first();
        ModelOfTableRefer* candidate = nullptr;
        // asRefer fills candidate, so the order of these tests matters. Only the first field of a
        // key counts: a key of two fields with the reference to this table in second place does
        // not make its table a cousin.
        if (first && first->field() && first->field()->asRefer(candidate) && candidate->refer() == table) {
            refer = candidate;
            break;
        }
    }
    return succeeded();
}

}  // namespace

// Takes the path one step at a time. For a.b.c the head a is found or made in this list, its join
// is followed, and the same method looks up b.c in the joined list. Success with out null means
// that the name leads nowhere; failed() means that the look-up itself broke off.
com::Success* ModelOfQuery::findFieldByPath(ModelOfQueryFields* fields, ModelOfQueryField*& out,
                                            FrameworkSource* source, com::Atom* path, bool required)
{
    FRAMEWORK_CHECK(path != nullptr, "name!=0", querySource);
    out = nullptr;
    com::Atom* head = path->head();
    com::Atom* tail = path->tail();
    ModelOfQueryField* entry = nullptr;
    Entries::Iterate entries(fields);
    // Existing entries come first, so that a name used twice leads to the same entry instead of a
    // second one.
    while (ModelOfQueryField* each = entries.next())
        if (each->name() == head) {
            entry = each;
            found(entry);
            break;
        }
    // A capital head that is no entry yet is tried as a cousin table only and does not fall back
    // to the fields of this table. Without a reference back to this table, the look-up succeeds
    // with nothing found.
    if (!entry && isUpper(head)) {
        ModelOfTableRefer* refer = nullptr;
        if (cousinReferByName(fields->table(), refer, source, head) != succeeded())
            return failed();
        if (!refer)
            return succeeded();
        createCousin(fields, entry, source, refer);
    } else if (!entry) {
        ModelOfTable::Fields::Iterate walk(fields->table());
        while (ModelOfTableField* field = walk.next()) {
            if (field->name() != head)
                continue;
            // The refusal stands ahead of redirect, alias and createField, so that no entry is
            // made for such a field.
            if (reachesSecret(field))
                return refuseSecret(source, head);
            ModelOfQueryFields* redirected = nullptr;
            // A redirected field stands for a row that the query already has. The rest of the path
            // goes on from that row; going on to createField would add an entry for the same row
            // again.
            if (fields->redirect(redirected, field)) {
                if (tail)
                    return findFieldByPath(redirected, out, source, tail, required);
                // The row above the cousin: when that is the query's own row, no entry stands for it.
                redirected->fieldsAsField(out);
                return succeeded();
            }
            ModelOfTableAlias* alias = nullptr;
            if (field->asAlias(alias)) {
                if (fieldOfVariable(fields, entry, source, alias->aliasVariable(), required) == succeeded() && entry)
                    break;
                // An alias that yields no entry does not end the walk, since a later field may
                // have the same name. The entry is cleared because the code after the loop takes a
                // non-null one as the result.
                entry = nullptr;
                continue;
            }
            createField(fields, entry, source, field, required);
            break;
        }
        if (!entry)
            return succeeded();
    }
    // The last step is answered as it stands. A join is followed only when more of the path
    // remains: with a reference r, the path r gives the entry, while r.x joins its table and looks
    // for x there.
    if (!tail) {
        out = entry;
        return succeeded();
    }
    ModelOfQueryFields* joined = nullptr;
    if (entry->followJoin(joined, source, nullptr, nullptr, required) != succeeded())
        return failed();
    return findFieldByPath(joined, out, source, tail, required);
}

// Gathers what a dotted path can mean in this query. A qualified path has to begin with the name
// of the query and is looked up in its own list alone. An unqualified one is tried in the own list
// and then in the named joins, and every hit goes into answers.
com::Success* ModelOfQuery::findByName(ModelOfValueSet& answers, FrameworkSource* source, com::Atom* path,
                                       bool qualified, bool required)
{
    FRAMEWORK_CHECK(path != nullptr, "name!=0", querySource);
    com::Atom* head = path->head();
    com::Atom* tail = path->tail();
    ModelOfQueryField* entry = nullptr;
    if (qualified) {
        if (head != _name)
            return succeeded();
        if (!tail) {
            answers.insert(this);
            return succeeded();
        }
        if (findFieldByPath(this, entry, source, tail, required) != succeeded())
            return failed();
        if (entry)
            answers.insert(entry);
        return succeeded();
    }
    // In a query named sales, the path sales.total is looked up as total. The path sales alone
    // answers the query itself and skips the own list, though the joins are still tried.
    bool lookInOwnList = true;
    com::Atom* name = path;
    if (head == _name) {
        if (tail)
            name = tail;
        else {
            answers.insert(this);
            lookInOwnList = false;
        }
    }
    if (lookInOwnList) {
        if (findFieldByPath(this, entry, source, name, required) != succeeded())
            return failed();
        if (entry)
            answers.insert(entry);
    }
    Joins::Iterate joins(this);
    while (ModelOfQueryTable* joined = joins.next()) {
        // A join without a name takes no part here; its fields are reached through the entry it
        // hangs on.
        if (!joined->joinName())
            continue;
        if (head == joined->joinName() && tail) {
            if (findFieldByPath(joined, entry, source, tail, required) != succeeded())
                return failed();
            if (entry)
                answers.insert(entry);
        }
        // The name of the join may also be left out, so the whole path is tried in it as well. A
        // capital head is kept back, because findFieldByPath would take it for a table and could
        // create a cousin below each named join. entry needs no reset between the calls, since
        // each call clears it first.
        if (isLower(head)) {
            if (findFieldByPath(joined, entry, source, path, required) != succeeded())
                return failed();
            if (entry)
                answers.insert(entry);
        }
    }
    return succeeded();
}

// Passes required as false, so the entries and joins made for a plain name are not asked for as
// required.
com::Success* ModelOfQuery::findName(ModelOfValueSet& answers, FrameworkSource* source, com::Atom* name, bool qualified)
{
    return findByName(answers, source, name, qualified, false);
}

// The counterpart of findByName for captions. Unqualified, the path is read in several ways, and
// the readings add up in answers: as the caption of the query, as that caption followed by
// something in its own list, as something in that list directly, and likewise for each join with
// an alias caption.
com::Success* ModelOfQuery::findPath(ModelOfValueSet& answers, FrameworkSource* source, com::Atomi::Chain* path,
                                     bool qualified, bool punctuated)
{
    com::Atomi::Chain* rest = nullptr;
    bool restIsCousin = false;
    if (qualified) {
        if (!captionStartsWith(path, punctuated, _caption, rest, restIsCousin))
            return succeeded();
        // Nothing is left after the caption, so the query itself is meant.
        if (!rest) {
            answers.insert(this);
            return succeeded();
        }
        return resolveCaption(this, answers, source, rest, restIsCousin, punctuated, false, nullptr);
    }
    // The test of rest matters for a punctuated path that ends in a mark. The words orders 's do
    // not equal the caption orders, yet they start with it and leave nothing; resolveCaption would
    // answer the row itself for an empty caption.
    if (com::Atomi::Chain::equals(path, _caption))
        answers.insert(this);
    else if (captionStartsWith(path, punctuated, _caption, rest, restIsCousin) && rest &&
             resolveCaption(this, answers, source, rest, restIsCousin, punctuated, false, nullptr) != succeeded())
        return failed();
    if (resolveCaption(this, answers, source, path, false, punctuated, false, nullptr) != succeeded())
        return failed();
    Joins::Iterate joins(this);
    while (ModelOfQueryTable* joined = joins.next()) {
        if (!joined->aliasCaption())
            continue;
        // Here an empty rest is passed on deliberately: a path that is just the alias caption
        // makes resolveCaption answer the join itself.
        if (captionStartsWith(path, punctuated, joined->aliasCaption(), rest, restIsCousin) &&
            resolveCaption(joined, answers, source, rest, restIsCousin, punctuated, false, nullptr) != succeeded())
            return failed();
        if (resolveCaption(joined, answers, source, path, false, punctuated, false, nullptr) != succeeded())
            return failed();
    }
    return succeeded();
}

// Looks up a caption in one list and the tables behind it. An empty caption means the row itself.
// With cousin set, the first part names a cousin table; otherwise the super table is searched
// first and then the fields of this table. excluded is the table that extends this one, and its
// names hide the same names here.
com::Success* ModelOfQuery::resolveCaption(ModelOfQueryFields* fields, ModelOfValueSet& answers,
                                           FrameworkSource* source, com::Atomi::Chain* caption, bool cousin,
                                           bool punctuated, bool required, ModelOfTable* excluded)
{
    if (!caption) {
        answers.insert(fields->asValue());
        return succeeded();
    }
    ModelOfTable* table = fields->table();
    if (cousin) {
        com::Atomi::Chain* first = nullptr;
        com::Atomi::Chain* rest = nullptr;
        bool restIsCousin = false;
        splitCaption(caption, first, rest, restIsCousin);
        ModelOfTableRefer* refer = nullptr;
        if (table->findCousinReferByNaturalName(refer, source, first) != succeeded())
            return failed();
        if (!refer)
            return succeeded();
        ModelOfQueryField* entry = nullptr;
        // An existing entry for this reference is reused, so naming the same cousin again leads to
        // the same join.
        if (!fields->findField(entry, refer))
            createCousin(fields, entry, source, refer);
        ModelOfQueryTable* joined = nullptr;
        FRAMEWORK_CHECK(entry->isTable(joined), "field->isTable(table)", querySource);
        if (!rest) {
            if (required)
                joined->setRequired();
            answers.insert(joined);
            return succeeded();
        }
        // From here on the join's own required flag counts, so that fields made below it agree
        // with the join.
        return resolveCaption(joined, answers, source, rest, restIsCousin, punctuated, joined->required(), nullptr);
    }
    if (ModelOfTableRefer* super = table->super()) {
        // A cousin that extends the row above it (a person's student) hangs off that row by its
        // super field: the row above is its super table, and no join of its own stands for it.
        ModelOfQueryFields* superList = nullptr;
        // Stays false when the row above is not a join, as with the query's own row.
        bool superRequired = false;
        ModelOfQueryTable* superJoin = nullptr;
        if (fields->redirect(superList, super)) {
            superRequired = superList->isTable(superJoin) && superJoin->required();
        } else {
            ModelOfQueryField* superEntry = nullptr;
            FRAMEWORK_CHECK(findValueIn(fields, superEntry, source, super) == succeeded(),
                            "Success::yes==findValueIn(fields, field, source, fields->table()->super())", querySource);
            FRAMEWORK_CHECK(superEntry && superEntry->isTable(superJoin), "field->isTable(table)", querySource);
            superList = superJoin;
            superRequired = superJoin->required();
        }
        // Passing table as excluded lets the nearer field win. If student extends person and both
        // have a field captioned name, the caption name asked of student gives the field of
        // student only.
        if (resolveCaption(superList, answers, source, caption, false, punctuated, superRequired, table) != succeeded())
            return failed();
    }

    // One field of the table as a value of this list: null when it is passed over.
    auto valueOf = [&](ModelOfTableField* field, ModelOfValue*& value) -> com::Success* {
        value = nullptr;
        // A refusal fails the whole look-up, even if another field would also have matched the
        // caption.
        if (reachesSecret(field))
            return refuseSecret(source, field->naturalName());
        if (field->memory())
            return succeeded();
        ModelOfQueryField* entry = nullptr;
        // An entry already in the list is used again. One fixed by a within is passed over, so
        // value stays null.
        if (fields->findField(entry, field)) {
            found(entry);
            if (!isWithinField(entry))
                value = entry;
            return succeeded();
        }
        ModelOfQueryFields* redirected = nullptr;
        if (fields->redirect(redirected, field)) {
            value = redirected->asValue();
            return succeeded();
        }
        ModelOfTableAlias* alias = nullptr;
        if (field->asAlias(alias))
            return valueOfVariable(fields, value, source, alias->aliasVariable());
        // Reached only when no entry, redirect or alias stands for the field, so this adds no
        // second entry for it.
        createField(fields, entry, source, field, required);
        value = entry;
        return succeeded();
    };
    // Tests the natural name of the value, not that of the table field which led to it. Without an
    // excluded table nothing is hidden.
    auto hidden = [&](ModelOfValue* value) {
        return excluded && excluded->hasFieldNaturallyNamed(value->naturalName());
    };

    // With marks, the words before the first mark have to be the whole name of a field. For
    // customer 's name, the field customer is found and its value is asked for name. The first
    // matching field that is not a memory field settles the look-up, even when it gives no value.
    if (punctuated) {
        com::Atomi::Chain* first = nullptr;
        com::Atomi::Chain* rest = nullptr;
        bool restIsCousin = false;
        splitCaption(caption, first, rest, restIsCousin);
        ModelOfTable::Fields::Iterate walk(table);
        while (ModelOfTableField* field = walk.next()) {
            if (!com::Atomi::Chain::equals(field->naturalName(), first))
                continue;
            if (field->memory())
                continue;
            ModelOfQueryField* entry = nullptr;
            // A field restricted by a within is fixed by it: it names no candidate.
            if (fields->findField(entry, field) && isWithinField(entry))
                return succeeded();
            ModelOfValue* value = nullptr;
            if (valueOf(field, value) != succeeded())
                return failed();
            if (!value || hidden(value))
                return succeeded();
            if (rest)
                return value->member(answers, source, rest, restIsCousin, punctuated);
            answers.insert(value);
            return succeeded();
        }
        return succeeded();
    }
    // Without marks the border between names is open, so each field whose name starts the caption
    // is followed. With fields order and order date, the caption order date is an answer by the
    // second, while the first has its value asked for date. Hence the loop goes on after a hit.
    ModelOfTable::Fields::Iterate walk(table);
    while (ModelOfTableField* field = walk.next()) {
        com::Atomi::Chain* rest = nullptr;
        if (!field->naturalName() || !com::Atomi::Chain::startsWith(caption, field->naturalName(), rest))
            continue;
        ModelOfValue* value = nullptr;
        if (valueOf(field, value) != succeeded())
            return failed();
        if (!value || hidden(value))
            continue;
        if (rest) {
            if (value->member(answers, source, rest, false, false) != succeeded())
                return failed();
        } else {
            answers.insert(value);
        }
    }
    return succeeded();
}

// Splits at the first mark only; later marks stay in rest. The words customer 's name give
// customer and name; with a colon in place of 's, restIsCousin is true as well. Without a mark,
// first is the caption itself and rest is null.
void ModelOfQuery::splitCaption(com::Atomi::Chain* caption, com::Atomi::Chain*& first, com::Atomi::Chain*& rest,
                                bool& restIsCousin)
{
    restIsCousin = false;
    rest = nullptr;
    std::vector<com::Atomi*> before;
    com::Atomi::Chain* at = caption;
    for (; at; at = at->next()) {
        if (at->atom() == colon() || at->atom() == possessive()) {
            restIsCousin = at->atom() == colon();
            rest = at->next();
            break;
        }
        before.push_back(at->atom());
    }
    if (!at) {
        first = caption;
        return;
    }
    // A chain is built from its end, each new word going in front, so the words are taken in
    // reverse to keep their order. A caption that begins with a mark leaves first null.
    first = nullptr;
    for (auto word = before.rbegin(); word != before.rend(); ++word)
        first = com::Atomi::Chain::create(*word, first);
}

// Tells whether the caption begins with prefix and gives what follows. rest and restIsCousin count
// only when the answer is true, since a refused caption can leave words in rest.
bool ModelOfQuery::captionStartsWith(com::Atomi::Chain* caption, bool punctuated, com::Atomi::Chain* prefix,
                                     com::Atomi::Chain*& rest, bool& restIsCousin)
{
    restIsCousin = false;
    rest = nullptr;
    if (!prefix || !com::Atomi::Chain::startsWith(caption, prefix, rest))
        return false;
    if (!punctuated || !rest)
        return true;
    // A punctuated prefix has to end at a mark. The prefix order does not match order date, whose
    // next word is no mark, but it matches order 's date and leaves date.
    if (rest->atom() != colon() && rest->atom() != possessive())
        return false;
    restIsCousin = rest->atom() == colon();
    rest = rest->next();
    return true;
}

}  // namespace framework
