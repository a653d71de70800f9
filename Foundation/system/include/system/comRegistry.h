// Registry keys and values over the file-backed key store (platform/KeyStore.h).
//
// A registry object is made empty (standing on the current user's root), is positioned on a
// key by creating or opening it below a root (current user, local machine read only, classes
// root) or below another object's key, and then reads, writes, removes and enumerates values
// and sub keys. A missing key or value is a false result, not a failure; every other failure
// is an e::Win32 with the Windows error number, a text saying what failed and a line naming
// the key or value.
#pragma once

#include <cstdint>

#include "containers/adtSortedSet.h"
#include "core/comException.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "platform/KeyStore.h"

namespace com {

class Registry : public Object {
public:
    using Root = platform::KeyStore::Root;
    using StringSet = adt::SortedSet<String::Ref>;
    // Values larger than this cannot be read (the temporary-text limit).
    static constexpr int MaximumValueSize = 102400;

    Registry() = default;
    // A new object on the current user's root, autoreleased.
    static Registry* create();
    void dealloc() override;
    // Back to the current user's root.
    void close();

    // Each answers true when the key was newly created, false when it existed.
    bool createCurrentUser(const String& path);
    bool createClassesRoot(const String& path);
    bool createSubKey(Registry* parent, const String& path);
    bool createSubKey(const String& path) { return createSubKey(this, path); }
    // Each answers false, leaving the object where it was, when the key does not exist.
    bool openCurrentUser(const String& path);
    bool openLocalMachine(const String& path);
    bool openClassesRoot(const String& path);
    bool openSubKey(Registry* parent, const String& path);
    bool openSubKey(const String& path) { return openSubKey(this, path); }

    // An empty name is the key's default value.
    bool getInteger(int32_t& value, const String& name);
    void setInteger(const String& name, int32_t value);
    bool getString(String& value, const String& name);
    void setString(const String& name, const String& value);
    // `count` holds the room on entry; when the value is larger it becomes the value's size
    // and the answer is false, with nothing read.
    bool getBinary(void* destination, int& count, const String& name);
    void setBinary(const String& name, const void* data, int count);
    // The set is emptied and filled with the value's strings (in the set's order, repeats
    // dropped).
    bool getStringList(StringSet* set, const String& name);
    // Writes the set's non-empty strings in its order; a null or empty set writes two zero bytes.
    void setStringList(const String& name, const StringSet* set);
    // Nothing happens for a value or key that does not exist; a key with sub keys is refused.
    void removeValue(const String& name);
    void removeKey(const String& path);

    Root root() const { return _root; }
    // The key path below the root; empty for the root itself.
    const String& path() const { return _path; }

    class IterateKeys : public DisableCopying {
    public:
        explicit IterateKeys(const Registry* registry);
        explicit IterateKeys(const Registry& registry) : IterateKeys(&registry) {}
        bool next(String& name);

    private:
        Root _root;
        String _path;
        uint32_t _index = 0;
        bool _started = false;
    };

    class IterateValues : public DisableCopying {
    public:
        explicit IterateValues(const Registry* registry);
        explicit IterateValues(const Registry& registry) : IterateValues(&registry) {}
        bool nextName(String& name);
        // The next value of the string kind, with its text.
        bool next(String& name, String& text);

    private:
        Root _root;
        String _path;
        uint32_t _index = 0;
    };

private:
    bool position(Root root, const String& path, bool create, const char* failure, const char* keyLine);
    bool positionBelow(Registry* parent, const String& path, bool create, const char* failure);
    platform::KeyFile& store() const;
    std::string keyPath() const;
    bool query(const String& name, platform::KeyValue& value, const char* queryFailure);

    Root _root = Root::CurrentUser;
    String _path;
};

}  // namespace com
