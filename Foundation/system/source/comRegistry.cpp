#include "system/comRegistry.h"

#include <cstring>

namespace com {

namespace {

using platform::KeyFile;

std::string bytes(const String& text) { return std::string(text.text(), static_cast<std::size_t>(text.length())); }

const char* cText(const String& text) { return text.text(); }

String joined(const String& parent, const String& path)
{
    if (parent.isEmpty())
        return path;
    if (path.isEmpty())
        return parent;
    String result(parent);
    result.appendCharacter('\\');
    result.append(path);
    return result;
}

[[noreturn]] void fail(uint32_t code, const char* text) { throw e::Win32(code, String(text)); }

}  // namespace

Registry* Registry::create() { return com::autorelease(new Registry()); }

void Registry::dealloc()
{
    close();
    Object::dealloc();
}

void Registry::close()
{
    _root = Root::CurrentUser;
    _path.clear();
}

platform::KeyFile& Registry::store() const { return platform::KeyStore::root(_root); }

std::string Registry::keyPath() const { return bytes(_path); }

bool Registry::position(Root root, const String& path, bool create, const char* failure, const char* keyLine)
{
    KeyFile& file = platform::KeyStore::root(root);
    bool created = false;
    uint32_t result = create ? file.createKey(bytes(path), &created) : file.openKey(bytes(path));
    if (!create && result == KeyFile::NotFound)
        return false;
    if (result != KeyFile::Success) {
        e::Win32 error(result, String(failure));
        if (keyLine)
            error.add(keyLine, cText(path));
        throw error;
    }
    _root = root;
    _path = path;
    return create ? created : true;
}

bool Registry::createCurrentUser(const String& path)
{
    return position(Root::CurrentUser, path, true, "Cannot create Current User key", " - Key: (Current User) %s");
}

bool Registry::createClassesRoot(const String& path)
{
    return position(Root::ClassesRoot, path, true, "Cannot create Classes Root key", " - Key: %s");
}

bool Registry::openCurrentUser(const String& path)
{
    return position(Root::CurrentUser, path, false, "Cannot open Current User key", " - Key: %s");
}

bool Registry::openLocalMachine(const String& path)
{
    return position(Root::LocalMachine, path, false, "Cannot open Local Machine key", " - Key: %s");
}

bool Registry::openClassesRoot(const String& path)
{
    return position(Root::ClassesRoot, path, false, "Cannot open Classes Root key", " - Key: %s");
}

bool Registry::positionBelow(Registry* parent, const String& path, bool create, const char* failure)
{
    if (!parent)
        throw e::Assertion("parent!=0", __FILE__, __LINE__);
    try {
        return position(parent->_root, joined(parent->_path, path), create, failure, nullptr);
    } catch (Exception& exception) {
        exception.add(" - Subkey: %s", cText(path));
        throw;
    }
}

bool Registry::createSubKey(Registry* parent, const String& path)
{
    return positionBelow(parent, path, true, "Cannot create sub key");
}

bool Registry::openSubKey(Registry* parent, const String& path)
{
    return positionBelow(parent, path, false, "Cannot open sub key");
}

// ---------------------------------------------------------------------------------------
// Values

bool Registry::query(const String& name, platform::KeyValue& value, const char* queryFailure)
{
    uint32_t result = store().queryValue(keyPath(), bytes(name), &value);
    if (result == KeyFile::NotFound)
        return false;
    if (result != KeyFile::Success)
        fail(result, queryFailure);
    return true;
}

bool Registry::getInteger(int32_t& value, const String& name)
{
    try {
        platform::KeyValue found;
        if (!query(name, found, "Cannot read integer value")) {
            value = 0;
            return false;
        }
        if (found.kind != platform::REG_DWORD)
            throw e::Failure("Value is not an integer");
        if (found.data.size() > 4)
            fail(KeyFile::MoreData, "Cannot read integer value");
        uint8_t raw[4] = {0, 0, 0, 0};
        std::memcpy(raw, found.data.data(), found.data.size());
        value = static_cast<int32_t>(uint32_t(raw[0]) | (uint32_t(raw[1]) << 8) | (uint32_t(raw[2]) << 16) |
                                     (uint32_t(raw[3]) << 24));
        return true;
    } catch (Exception& exception) {
        exception.add(" - Value: %s", cText(name));
        throw;
    }
}

void Registry::setInteger(const String& name, int32_t value)
{
    try {
        uint32_t bits = static_cast<uint32_t>(value);
        const char raw[4] = {char(bits & 0xFF), char((bits >> 8) & 0xFF), char((bits >> 16) & 0xFF),
                             char((bits >> 24) & 0xFF)};
        uint32_t result = store().setValue(keyPath(), bytes(name), platform::REG_DWORD, std::string(raw, 4));
        if (result != KeyFile::Success)
            fail(result, "Cannot write integer value");
    } catch (Exception& exception) {
        exception.add(" - Value: %s", cText(name));
        throw;
    }
}

bool Registry::getString(String& value, const String& name)
{
    try {
        platform::KeyValue found;
        if (!query(name, found, "Cannot query string value")) {
            value.clear();
            return false;
        }
        if (found.kind != platform::REG_SZ)
            throw e::Failure("Value is not a string");
        if (found.data.size() > static_cast<std::size_t>(MaximumValueSize))
            fail(KeyFile::MoreData, "Cannot read string value");
        value.setTextUpTo(found.data.c_str(), static_cast<int>(found.data.size()));
        return true;
    } catch (Exception& exception) {
        exception.add(" - Value: %s", cText(name));
        throw;
    }
}

void Registry::setString(const String& name, const String& value)
{
    try {
        std::string data = bytes(value);
        data.push_back('\0');
        uint32_t result = store().setValue(keyPath(), bytes(name), platform::REG_SZ, data);
        if (result != KeyFile::Success)
            fail(result, "Cannot write string value");
    } catch (Exception& exception) {
        exception.add(" - Value: %s", cText(name));
        throw;
    }
}

bool Registry::getBinary(void* destination, int& count, const String& name)
{
    try {
        platform::KeyValue found;
        if (!query(name, found, "Cannot query binary value"))
            return false;
        if (found.kind != platform::REG_BINARY)
            throw e::Failure("Value is not binary");
        int size = static_cast<int>(found.data.size());
        if (count < size) {
            count = size;
            return false;
        }
        if (size > MaximumValueSize)
            fail(KeyFile::MoreData, "Cannot read binary value");
        if (size > 0)
            std::memcpy(destination, found.data.data(), static_cast<std::size_t>(size));
        count = size;
        return true;
    } catch (Exception& exception) {
        exception.add(" - Value: %s", cText(name));
        throw;
    }
}

void Registry::setBinary(const String& name, const void* data, int count)
{
    try {
        std::string value(static_cast<const char*>(data), data && count > 0 ? static_cast<std::size_t>(count) : 0);
        uint32_t result = store().setValue(keyPath(), bytes(name), platform::REG_BINARY, value);
        if (result != KeyFile::Success)
            fail(result, "Cannot write binary value");
    } catch (Exception& exception) {
        exception.add(" - Value: %s", cText(name));
        throw;
    }
}

bool Registry::getStringList(StringSet* set, const String& name)
{
    try {
        Object::assertValid(set, "set", __FILE__, __LINE__);
        set->clear();
        platform::KeyValue found;
        if (!query(name, found, "Cannot query string list value"))
            return false;
        if (found.kind != platform::REG_MULTI_SZ)
            throw e::Failure("Value is not a string list");
        const std::string& data = found.data;
        std::size_t offset = 0;
        while (offset < data.size() && data[offset] != '\0') {
            std::size_t end = data.find('\0', offset);
            if (end == std::string::npos)
                end = data.size();
            String item(data.data() + offset, static_cast<int>(end - offset));
            set->insert(item.ref());
            offset = end + 1;
        }
        return true;
    } catch (Exception& exception) {
        exception.add(" - Value: %s", cText(name));
        throw;
    }
}

void Registry::setStringList(const String& name, const StringSet* set)
{
    try {
        std::string data;
        if (set) {
            StringSet::Iterate iterate(set);
            String::Ref* item;
            while (iterate.next(item)) {
                if (item && item->length() > 0) {
                    data.append(item->characters(), static_cast<std::size_t>(item->length()));
                    data.push_back('\0');
                }
            }
        }
        data.push_back('\0');
        if (data.size() == 1)
            data.push_back('\0');  // an empty list is two zero bytes
        uint32_t result = store().setValue(keyPath(), bytes(name), platform::REG_MULTI_SZ, data);
        if (result != KeyFile::Success)
            fail(result, "Cannot write string list value");
    } catch (Exception& exception) {
        exception.add(" - Value: %s", cText(name));
        throw;
    }
}

void Registry::removeValue(const String& name)
{
    uint32_t result = store().deleteValue(keyPath(), bytes(name));
    if (result != KeyFile::Success && result != KeyFile::NotFound) {
        e::Win32 error(result, String("Cannot remove value"));
        error.add(" - Value: %s", cText(name));
        throw error;
    }
}

void Registry::removeKey(const String& path)
{
    uint32_t result = store().deleteKey(keyPath(), bytes(path));
    if (result != KeyFile::Success && result != KeyFile::NotFound) {
        e::Win32 error(result, String("Cannot remove key"));
        error.add(" - Key: %s", cText(path));
        throw error;
    }
}

// ---------------------------------------------------------------------------------------
// Enumeration

Registry::IterateKeys::IterateKeys(const Registry* registry)
    : _root(registry ? registry->_root : Root::CurrentUser), _path(registry ? registry->_path : String())
{}

bool Registry::IterateKeys::next(String& name)
{
    try {
        KeyFile& file = platform::KeyStore::root(_root);
        if (!_started) {
            uint32_t result = file.queryInfo(bytes(_path), nullptr, nullptr, nullptr, nullptr);
            if (result != KeyFile::Success)
                fail(result, "RegQueryInfoKey");
            _started = true;
        }
        std::string found;
        uint32_t result = file.enumKey(bytes(_path), _index, &found);
        if (result == KeyFile::NoMoreItems)
            return false;
        if (result != KeyFile::Success)
            fail(result, "RegEnumKeyEx");
        ++_index;
        name.setCharacters(found.data(), static_cast<int>(found.size()));
        return true;
    } catch (Exception& exception) {
        exception.beginContext();
        exception.add("Cannot iterate registry keys");
        throw;
    }
}

Registry::IterateValues::IterateValues(const Registry* registry)
    : _root(registry ? registry->_root : Root::CurrentUser), _path(registry ? registry->_path : String())
{}

bool Registry::IterateValues::nextName(String& name)
{
    platform::KeyValue value;
    uint32_t result = platform::KeyStore::root(_root).enumValue(bytes(_path), _index, &value);
    if (result == KeyFile::NoMoreItems)
        return false;
    // The name buffer holds 256 characters.
    if (result == KeyFile::Success && value.name.size() > 255)
        result = KeyFile::MoreData;
    if (result != KeyFile::Success)
        fail(result, "Cannot iterate registry values");
    ++_index;
    name.setCharacters(value.name.data(), static_cast<int>(value.name.size()));
    return true;
}

bool Registry::IterateValues::next(String& name, String& text)
{
    platform::KeyValue value;
    for (;;) {
        uint32_t result = platform::KeyStore::root(_root).enumValue(bytes(_path), _index, &value);
        if (result == KeyFile::NoMoreItems)
            return false;
        if (result == KeyFile::Success && value.name.size() > 255)
            result = KeyFile::MoreData;
        if (result != KeyFile::Success)
            fail(result, "Cannot iterate registry (string) values");
        ++_index;
        if (value.kind == platform::REG_SZ)
            break;
    }
    name.setCharacters(value.name.data(), static_cast<int>(value.name.size()));
    if (value.data.size() > static_cast<std::size_t>(MaximumValueSize))
        fail(KeyFile::MoreData, "Cannot iterate (and read) registry (string) values");
    text.setTextUpTo(value.data.c_str(), static_cast<int>(value.data.size()));
    return true;
}

}  // namespace com
