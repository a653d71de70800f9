/*
 * Keeps sign-on definitions in a set sorted by name and mirrors them in the current user's
 * registry, one subkey per definition named by its UUID. Creating a set loads it at once,
 * definitions first and then the "Recent" subkey, which refers to them by identity. Later changes
 * go to both the registry and memory, so the set need not be loaded again. The recent list has two
 * layers: fixed slots that hold definitions, and an order array of slot numbers that says which
 * comes first. Exceptions gain context on their way out and are thrown on.
 */
#include "odbc/odbcSignOnStore.h"

#include <cstring>
#include <string>

#include "core/comException.h"
#include "crypto/comProtect.h"
#include "platform/KeyStore.h"
#include "system/comApplication.h"
#include "system/comRegistry.h"

namespace odbc {

namespace {

// A slot number indexes this string to give the slot's registry value name, so slot 2 is stored as
// "c". loadRecent turns a letter back into a slot by subtracting 'a', which needs the letters to
// stay consecutive.
const char* const RecentLetters = "abcdefgh";

// An absent value throws with the caller's message, but an empty one is accepted and returned.
com::String required(com::Registry* key, const char* value, const char* missing)
{
    com::String text;
    if (!key->getString(text, value))
        throw e::Failure(missing);
    return text;
}

// The two messages let the user tell a value that is absent from one that is there but blank.
com::String requiredNotEmpty(com::Registry* key, const char* value, const char* missing, const char* empty)
{
    com::String text = required(key, value, missing);
    if (text.isEmpty())
        throw e::Failure(empty);
    return text;
}

// readSecret looks this path up from the current user's root, so the key passed in must have been
// opened under that root.
std::string keyPathOf(com::Registry* key) { return std::string(key->path().text()); }

// A protected value: a binary value is unprotected; a string value (as older versions wrote
// it) is the plain secret, which `plain` reports so the caller rewrites it protected.
bool readSecret(com::Registry* key, const char* name, com::String& secret, bool& plain)
{
    platform::KeyValue value;
    uint32_t result =
        platform::KeyStore::root(platform::KeyStore::Root::CurrentUser).queryValue(keyPathOf(key), name, &value);
    // Absence is an answer, not a failure here: the caller throws with a message naming the secret
    // it needed. `plain` is left untouched in that case, so callers set it to false beforehand.
    if (result == platform::KeyFile::NotFound)
        return false;
    if (result != platform::KeyFile::Success) {
        e::Win32 failure(result, com::String("Cannot query binary value"));
        failure.add(" - Value: %s", name);
        throw failure;
    }
    plain = value.kind == platform::REG_SZ;
    if (plain) {
        secret.setTextUpTo(value.data.c_str(), int(value.data.size()));
        return true;
    }
    // Any kind other than string or binary can hold neither form of a secret, so it is refused
    // instead of being interpreted.
    if (value.kind != platform::REG_BINARY) {
        e::Failure failure("Value is not binary");
        failure.add(" - Value: %s", name);
        throw failure;
    }
    try {
        secret = com::unprotectText(value.data.data(), value.data.size());
    } catch (com::Exception& ex) {
        // Only the value's name joins the error text, not its content.
        ex.add(" - Value: %s", name);
        throw;
    }
    return true;
}

// The value must be written as binary, since readSecret takes a string value for an unprotected
// secret.
void writeSecret(com::Registry* key, const char* name, const com::String& secret)
{
    std::string blob = com::protect(secret);
    key->setBinary(name, blob.data(), int(blob.size()));
}

}  // namespace

// Sorts by name without regard to case and uses exact case only to break a tie, so "Sales" and
// "sales" stand side by side yet remain two members. Null sorts before any definition. As the name
// is the sort key, it must not change while a definition is in the tree; save takes the definition
// out first.
int SignOnSet::compare(const SignOn* a, const SignOn* b)
{
    if (!a || !b)
        return a ? 1 : (b ? -1 : 0);
    int order = a->name().compareToIgnoringCase(b->name());
    return order != 0 ? order : a->name().compareTo(b->name());
}

SignOnSet::SignOnSet(const com::String& keyPath) : adt::SortedSet<SignOn>(&SignOnSet::compare), _keyPath(keyPath) {}

// Without an application object there is no data key to ask for, so a fixed path serves instead.
com::String SignOnSet::defaultKeyPath()
{
    com::Application* application = com::Application::singleton();
    if (application)
        return application->dataKey("Sign-on");
    return "Software\\Tessaveron\\Vanto\\Sign-on";
}

SignOnSet* SignOnSet::create() { return createAt(defaultKeyPath()); }

// The retained pointer owns the new set while load may still throw, so a failed load does not leak
// it. On success the reference passes to the autorelease pool, and a caller who wants to keep the
// set must retain it.
SignOnSet* SignOnSet::createAt(const com::String& keyPath)
{
    com::Retained<SignOnSet> set;
    set.adopt(new SignOnSet(keyPath));
    set->load();
    return com::autorelease(set.take());
}

// The recent slots hold references of their own to definitions, apart from those of the set, and
// give them up before the base class cleans up.
void SignOnSet::dealloc()
{
    for (auto& slot : _recent)
        slot.clear();
    adt::SortedSet<SignOn>::dealloc();
}

// ---------------------------------------------------------------------------------------------
// Loading

void SignOnSet::load()
{
    try {
        com::AutoreleaseScope scope;
        com::Registry* signOns = com::Registry::create();
        signOns->createCurrentUser(_keyPath);
        com::Registry::IterateKeys keys(signOns);
        com::String name;
        while (keys.next(name)) {
            com::UUID identity;
            SignOn* found;
            // Skipping names that are not UUIDs also passes over the "Recent" subkey, which sits
            // beside the definitions. An identity that is already loaded is skipped too, so the
            // first one found wins.
            if (!identity.tryFromString(name) || findByIdentity(identity, found))
                continue;
            com::Registry* key = com::Registry::create();
            key->openSubKey(signOns, name);
            loadSignOn(key, name, identity);
        }
        // Has to follow the loop, because recent entries are looked up among the definitions
        // loaded by it.
        loadRecent(signOns);
    } catch (com::Exception& ex) {
        ex.beginContext();
        ex.add("Cannot load Data Sources from registry");
        throw;
    }
}

// Fills a new definition from its subkey and inserts it last, so one that fails a check never
// enters the set. Type and mode come early because they decide which further values are read. An
// exception here is passed on by load as well, so a single bad definition makes the whole load
// fail.
void SignOnSet::loadSignOn(com::Registry* key, const com::String& keyName, const com::UUID& identity)
{
    com::Retained<SignOn> signOn;
    signOn.adopt(new SignOn(identity));
    // Decides how the error message refers to the definition: by its name once that has been read,
    // until then by the subkey's name.
    bool named = false;
    try {
        SignOn::Type type;
        if (!SignOn::parseType(required(key, "Type", "Missing Sign-on type"), type))
            throw e::Failure("Unknown Sign-on type");
        signOn->setType(type);

        com::String name = requiredNotEmpty(key, "Name", "Missing Sign-on name", "Empty Sign-on name");
        signOn->setName(name);
        named = true;
        SignOn* other;
        // Runs before this definition is inserted, so a match is always another one.
        if (findByName(name, other))
            throw e::Failure("Duplicate Sign-on name");

        SignOn::Mode mode;
        if (!SignOn::parseMode(required(key, "Mode", "Missing Sign-on mode"), mode))
            throw e::Failure("Unknown Sign-on mode");
        signOn->setMode(mode);

        com::String promptText;
        SignOn::Prompt prompt;
        // The prompt is optional. When it is absent the mode supplies it: shared authentication
        // asks for the password only, single sign-on for nothing, other modes for user name and
        // password. A prompt that is present but unknown is still an error.
        if (key->getString(promptText, "Prompt")) {
            if (!SignOn::parsePrompt(promptText, prompt))
                throw e::Failure("Unknown Sign-on prompt");
        } else {
            prompt = mode == SignOn::SharedAuthentication ? SignOn::PasswordOnly
                : mode == SignOn::SingleSignOn            ? SignOn::Nothing
                                                          : SignOn::UserNameAndPassword;
        }
        signOn->setPrompt(prompt);

        switch (type) {
        case SignOn::Firebird:
            // A Firebird server may be empty as long as the value exists, whereas MySQL and
            // SQLServer below insist on some text.
            signOn->setServer(required(key, "Server", "Missing Sign-on server"));
            signOn->setDatabase(
                requiredNotEmpty(key, "Database", "Missing Sign-on database", "Empty Sign-on database"));
            break;
        case SignOn::ODBC:
            signOn->setDataSource(
                requiredNotEmpty(key, "Data Source", "Missing Sign-on data source", "Empty Sign-on data source"));
            break;
        case SignOn::LocalDB:
            signOn->setDatabase(
                requiredNotEmpty(key, "Database", "Missing Sign-on database", "Empty Sign-on database"));
            break;
        case SignOn::MySQL:
        case SignOn::SQLServer: {
            com::String server = requiredNotEmpty(key, "Server", "Missing Sign-on server", "Empty Sign-on server");
            // A definition that still names the retired server is pointed at its replacement in
            // memory only. The registry keeps the old name until the definition is next saved.
            com::String retired = SignOn::retiredHostedServerName();
            if (!retired.isEmpty() && server.equals(retired))
                server = SignOn::hostedServerName(1);
            signOn->setServer(server);
            signOn->setDatabase(
                requiredNotEmpty(key, "Database", "Missing Sign-on database", "Empty Sign-on database"));
            break;
        }
        }

        // Set by readSecret when a secret was found as plain text. The rewriting waits until all
        // values have been read, so a definition with a missing value leaves its registry key as
        // it was.
        bool rewriteKey = false, rewritePassword = false;
        if (type == SignOn::MySQL) {
            signOn->setSslCert(required(key, "SSL Cert", "Missing Sign-on SSL cert"));
            com::String body;
            if (!readSecret(key, "SSL Key", body, rewriteKey))
                throw e::Failure("Missing Sign-on SSL key");
            signOn->setSslKey(body);
        }
        if (signOn->usesSharedPassword()) {
            com::String password;
            if (!readSecret(key, "Shared Pass", password, rewritePassword))
                throw e::Failure("Missing Sign-on shared pass");
            signOn->setSharedPassword(password);
        }
        if (signOn->usesSharedUser())
            signOn->setSharedUser(required(key, "Shared User", "Missing Sign-on shared user"));

        // A secret an older version left in the clear does not stay so.
        if (rewriteKey)
            writeSecret(key, "SSL Key", signOn->sslKey());
        if (rewritePassword)
            writeSecret(key, "Shared Pass", signOn->sharedPassword());

        insert(signOn);
    } catch (com::Exception& ex) {
        ex.beginContext();
        ex.add("Cannot load Sign-on: %s", named ? signOn->name().cString() : keyName.cString());
        throw;
    }
}

// Each value named "a" to "h" holds the identity for one slot, and the unnamed value holds the
// order as a string of letters. With slots a and c filled, the order "ca" gives _recentOrder {2,
// 0} and a count of 2. Without the subkey the list stays empty.
void SignOnSet::loadRecent(com::Registry* signOns)
{
    com::Registry* recent = com::Registry::create();
    if (!recent->openSubKey(signOns, "Recent"))
        return;
    com::String order;
    com::Registry::IterateValues values(recent);
    com::String name, text;
    while (values.next(name, text)) {
        // The order may turn up before the slots it mentions, so it is only kept here and worked
        // through after the loop.
        if (name.isEmpty()) {
            order = text;
            continue;
        }
        if (name.length() != 1)
            continue;
        // Registry value names ignore case, so the letter is lowered by setting one bit: 'C'
        // (0x43) becomes 'c' (0x63). The range check then drops whatever is not a slot letter.
        char letter = char(name.cString()[0] | 0x20);
        if (letter < 'a' || letter > 'h')
            continue;
        com::UUID identity;
        identity.fromString(text);
        SignOn* found;
        // If the definition no longer exists the slot stays empty, and the pass over the order
        // skips its letter.
        if (findByIdentity(identity, found))
            _recent[letter - 'a'] = found;
    }
    _recentCount = 0;
    // Letters out of range, letters of empty slots and repeats are dropped, so a slot is listed at
    // most once. With a and b filled, "abxa" gives slots 0 and 1.
    for (int i = 0; i < order.length() && _recentCount < RecentSize; ++i) {
        char letter = order.cString()[i];
        if (letter < 'a' || letter > 'h' || !_recent[letter - 'a'])
            continue;
        int slot = letter - 'a';
        bool listed = false;
        for (int j = 0; j < _recentCount; ++j)
            listed = listed || _recentOrder[j] == slot;
        if (!listed)
            _recentOrder[_recentCount++] = slot;
    }
}

// ---------------------------------------------------------------------------------------------
// Finding

bool SignOnSet::findByIdentity(const com::UUID& identity, SignOn*& signOn) const
{
    // A plain scan, because the tree is sorted by name and cannot be searched by identity. When
    // nothing matches, signOn keeps its former value, so callers must look at the result first.
    Iterate iterate(this);
    SignOn* member;
    while (iterate.next(member))
        if (member->identity().equals(identity)) {
            signOn = member;
            return true;
        }
    return false;
}

bool SignOnSet::findByName(const com::String& name, SignOn*& signOn) const
{
    // The match is on the exact name, so "sales" does not find "Sales". As in findByIdentity,
    // signOn is left alone when nothing matches.
    Iterate iterate(this);
    SignOn* member;
    while (iterate.next(member))
        if (member->name().equals(name)) {
            signOn = member;
            return true;
        }
    return false;
}

bool SignOnSet::hasMoreThanEight() const { return count() > 8; }

// Asks for this very object. The tree finds by name, so another definition with an equal name
// would turn up too, and the pointer comparison rules it out. Null is never a member.
bool SignOnSet::has(const SignOn* signOn) const
{
    SignOn* found;
    return signOn && find(found, signOn) && found == signOn;
}

// ---------------------------------------------------------------------------------------------
// Saving and removing

SignOn* SignOnSet::save(SignOn* signOn, SignOn* copy)
{
    // A null signOn means a new definition, and then copy itself joins the set. Otherwise signOn
    // is the member being edited and copy carries the new values, which are written into the
    // member so that pointers to it stay good. The type of an existing definition may not change.
    // The result is the member, whichever object that is.
    try {
        com::AutoreleaseScope scope;
        COM_ASSERT_VALID(copy);
        // Starts as null so that the name check below works for both cases: a new definition
        // clashes with any member of that name, while an existing one may keep its own.
        SignOn* found = nullptr;
        bool existing = findByIdentity(copy->identity(), found);
        if (existing) {
            COM_ASSERT(found==signOn);
            COM_ASSERT(found->type()==copy->type());
        } else {
            COM_ASSERT(signOn==0);
        }
        SignOn* named;
        // Comes before the first registry write, so a refused name leaves the stored definition
        // unchanged.
        if (findByName(copy->name(), named) && named != found)
            throw e::Failure("Duplicate Sign-on");

        com::Registry* signOns = com::Registry::create();
        signOns->createCurrentUser(_keyPath);
        com::Registry* key = com::Registry::create();
        key->createSubKey(signOns, copy->identity().asString());
        // For a new definition this is copy, and the setters below merely give it its own values.
        SignOn* target = existing ? found : copy;

        key->setString("Type", SignOn::typeName(copy->type()));
        key->setString("Mode", SignOn::modeName(copy->mode()));
        key->setString("Prompt", SignOn::promptName(copy->prompt()));
        target->setMode(copy->mode());
        target->setPrompt(copy->prompt());

        switch (copy->type()) {
        case SignOn::ODBC:
            key->setString("Data Source", copy->dataSource());
            key->removeValue("Server");
            key->removeValue("Database");
            target->setDataSource(copy->dataSource());
            break;
        case SignOn::LocalDB:
            key->setString("Database", copy->database());
            key->removeValue("Data Source");
            target->setDatabase(copy->database());
            break;
        // Covers Firebird, MySQL and SQLServer, which are all described by a server and a
        // database.
        default:
            key->setString("Server", copy->server());
            key->setString("Database", copy->database());
            key->removeValue("Data Source");
            target->setServer(copy->server());
            target->setDatabase(copy->database());
            break;
        }

        if (copy->type() == SignOn::MySQL) {
            key->setString("SSL Cert", copy->sslCert());
            // Written protected each time, so the next load finds nothing to rewrite.
            writeSecret(key, "SSL Key", copy->sslKey());
            target->setSslCert(copy->sslCert());
            target->setSslKey(copy->sslKey());
        } else {
            key->removeValue("SSL Cert");
            key->removeValue("SSL Key");
        }

        if (copy->usesSharedPassword()) {
            writeSecret(key, "Shared Pass", copy->sharedPassword());
            target->setSharedPassword(copy->sharedPassword());
        } else {
            // Once the definition no longer shares a password, the stored one is removed and does
            // not linger in the registry.
            key->removeValue("Shared Pass");
        }
        if (copy->usesSharedUser()) {
            key->setString("Shared User", copy->sharedUser());
            target->setSharedUser(copy->sharedUser());
        } else {
            key->removeValue("Shared User");
        }

        key->setString("Name", copy->name());

        if (!existing) {
            insert(copy);
            return copy;
        }
        if (!found->name().equals(copy->name())) {
            // Out of the tree before the name changes, so the tree finds it and its order stays right.
            com::Retained<SignOn> keep(found);
            // The reference in keep holds the member alive between leaving the tree and being
            // inserted again. The call is qualified because this class has its own remove, which
            // would also delete the registry key.
            adt::SortedSet<SignOn>::remove(found);
            found->setName(copy->name());
            insert(found);
        }
        return found;
    } catch (com::Exception& ex) {
        ex.beginContext();
        ex.add("Cannot save Sign-on");
        throw;
    }
}

// A definition whose identity is not in the set is ignored. The registry key goes first, so if
// that throws the set still holds the definition.
void SignOnSet::remove(SignOn* signOn)
{
    try {
        com::AutoreleaseScope scope;
        COM_ASSERT_VALID(signOn);
        SignOn* found;
        if (!findByIdentity(signOn->identity(), found))
            return;
        COM_ASSERT(found==signOn);
        com::Registry* signOns = com::Registry::create();
        signOns->createCurrentUser(_keyPath);
        signOns->removeKey(signOn->identity().asString());
        // Without the qualifier this would call the method itself again.
        adt::SortedSet<SignOn>::remove(signOn);
    } catch (com::Exception& ex) {
        ex.beginContext();
        ex.add("Cannot delete Sign-on from registry");
        throw;
    }
}

// ---------------------------------------------------------------------------------------------
// The recent list

SignOn* SignOnSet::member(const com::String& name) const
{
    // Throws instead of returning null, so addRecent and setRecent stop on an unknown name before
    // they change anything.
    SignOn* found;
    if (!findByName(name, found))
        throw e::Failure("Sign-on does not exist!");
    return found;
}

// Gives the place in the order, not the slot. With _recentOrder {2, 0}, the definition in slot 0
// is at position 1. The result is -1 when it is not listed.
int SignOnSet::recentPosition(const SignOn* signOn) const
{
    for (int i = 0; i < _recentCount; ++i)
        if (_recent[_recentOrder[i]].get() == signOn)
            return i;
    return -1;
}

// The slot for a definition joining a list of fewer than eight: the one already holding it,
// else the first empty one, else the first one outside the list.
int SignOnSet::slotFor(const SignOn* signOn) const
{
    bool listed[RecentSize] = {false};
    for (int i = 0; i < _recentCount; ++i)
        listed[_recentOrder[i]] = true;
    // A slot can be filled but unlisted when the stored order left out its letter. Taking it again
    // keeps one definition from filling two slots.
    for (int slot = 0; slot < RecentSize; ++slot)
        if (!listed[slot] && _recent[slot].get() == signOn)
            return slot;
    for (int slot = 0; slot < RecentSize; ++slot)
        if (!_recent[slot])
            return slot;
    for (int slot = 0; slot < RecentSize; ++slot)
        if (!listed[slot])
            return slot;
    // Reached only when all the slots are listed, a case the callers handle themselves before
    // asking.
    return _recentOrder[RecentSize - 1];
}

// Stores the one slot that changed and the whole order. The other slots need no writing, since
// moving an entry only changes the order text: {2, 0} is written as "ca". The slot must already
// hold its definition.
void SignOnSet::writeRecent(int slot)
{
    com::AutoreleaseScope scope;
    com::Registry* signOns = com::Registry::create();
    signOns->createCurrentUser(_keyPath);
    com::Registry* recent = com::Registry::create();
    recent->createSubKey(signOns, "Recent");
    recent->setString(com::String(RecentLetters + slot, 1), _recent[slot]->identity().asString());
    com::String order;
    for (int i = 0; i < _recentCount; ++i)
        order.appendCharacter(RecentLetters[_recentOrder[i]]);
    // The empty name addresses the key's unnamed value, which loadRecent reads as the order.
    recent->setString("", order);
}

// Adds at the end of the list and leaves a definition that is already listed where it is. When the
// list is full, the newcomer takes over the slot of the last entry, and the order stays the same.
void SignOnSet::addRecent(const com::String& name)
{
    try {
        SignOn* signOn = member(name);
        if (recentPosition(signOn) >= 0)
            return;
        int slot;
        if (_recentCount == RecentSize) {
            slot = _recentOrder[RecentSize - 1];
        } else {
            // Chosen before the count grows, because slotFor reads the order up to _recentCount.
            slot = slotFor(signOn);
            _recentOrder[_recentCount++] = slot;
        }
        _recent[slot] = signOn;
        writeRecent(slot);
    } catch (com::Exception& ex) {
        ex.beginContext();
        ex.add("Cannot add recent Sign-on");
        ex.add(" - Sign-on: %s", name.text());
        throw;
    }
}

// Moves a definition to the front, adding it if need be. With the order {2, 0, 5} and the
// definition in slot 5, position is 2, the shift gives {2, 2, 0}, and writing the front gives {5,
// 2, 0}. Already being first means nothing to write.
void SignOnSet::setRecent(const com::String& name)
{
    try {
        SignOn* signOn = member(name);
        int position = recentPosition(signOn);
        if (position == 0)
            return;
        int slot;
        if (position > 0) {
            slot = _recentOrder[position];
        } else if (_recentCount == RecentSize) {
            // The list is full, so the last entry drops out and its slot is used again.
            position = RecentSize - 1;
            slot = _recentOrder[position];
        } else {
            slot = slotFor(signOn);
            position = _recentCount++;
        }
        // Runs from the back so that each entry is copied before it is overwritten.
        for (int i = position; i > 0; --i)
            _recentOrder[i] = _recentOrder[i - 1];
        _recentOrder[0] = slot;
        _recent[slot] = signOn;
        writeRecent(slot);
    } catch (com::Exception& ex) {
        ex.beginContext();
        ex.add("Cannot set recent Sign-on");
        ex.add(" - Sign-on: %s", name.text());
        throw;
    }
}

// Reads the live list and takes no copy, so changes made during the iteration show up in it.
// Without a set it ends at once, and at the end signOn is left alone.
bool SignOnSet::IterateRecent::next(SignOn*& signOn)
{
    if (!_set || _position >= _set->_recentCount)
        return false;
    signOn = _set->_recent[_set->_recentOrder[_position++]].get();
    return true;
}

}  // namespace odbc
