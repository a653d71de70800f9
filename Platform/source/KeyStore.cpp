#include "platform/KeyStore.h"
#include "platform/KnownFolders.h"
#include "platform/System.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <sys/file.h>
#include <sys/stat.h>

namespace platform {

namespace {

const char* const fileHeader = "VantoKeyStore 1";

// Windows-1252 letter case folding, so that names match as the registry matches them.
unsigned char foldCharacter(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return c + 32;
    switch (c) {
    case 0x8A: return 0x9A;
    case 0x8C: return 0x9C;
    case 0x8E: return 0x9E;
    case 0x9F: return 0xFF;
    default: return c;
    }
}

std::string fold(const std::string& text)
{
    std::string folded(text);
    for (char& c : folded)
        c = static_cast<char>(foldCharacter(static_cast<unsigned char>(c)));
    return folded;
}

std::vector<std::string> splitKey(const std::string& key)
{
    std::vector<std::string> names;
    std::string name;
    for (char c : key) {
        if (c == '\\') {
            if (!name.empty())
                names.push_back(name);
            name.clear();
        } else {
            name += c;
        }
    }
    if (!name.empty())
        names.push_back(name);
    return names;
}

void writeQuoted(std::string& out, const std::string& text)
{
    static const char digits[] = "0123456789abcdef";
    out += '"';
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            out += digits[c >> 4];
            out += digits[c & 15];
        }
    }
    out += '"';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads one quoted text at `at`; false when the line is malformed there.
bool readQuoted(const std::string& line, std::size_t& at, std::string& text)
{
    while (at < line.size() && line[at] == ' ')
        ++at;
    if (at >= line.size() || line[at] != '"')
        return false;
    ++at;
    text.clear();
    while (at < line.size()) {
        char c = line[at++];
        if (c == '"')
            return true;
        if (c != '\\') {
            text += c;
            continue;
        }
        if (at >= line.size())
            return false;
        char escaped = line[at++];
        if (escaped == 'x') {
            if (at + 2 > line.size())
                return false;
            int high = hexValue(line[at]), low = hexValue(line[at + 1]);
            if (high < 0 || low < 0)
                return false;
            text += static_cast<char>(high * 16 + low);
            at += 2;
        } else if (escaped == '"' || escaped == '\\') {
            text += escaped;
        } else {
            return false;
        }
    }
    return false;
}

bool knownKind(std::uint32_t kind)
{
    return kind == REG_SZ || kind == REG_BINARY || kind == REG_DWORD || kind == REG_MULTI_SZ;
}

std::string folderOfKeyFile(const std::string& path)
{
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

}  // namespace

struct KeyFile::Node {
    std::string name;
    std::map<std::string, std::unique_ptr<Node>> keys;  // by folded name
    std::vector<KeyValue> values;

    Node* find(const std::vector<std::string>& names)
    {
        Node* node = this;
        for (const std::string& step : names) {
            auto it = node->keys.find(fold(step));
            if (it == node->keys.end())
                return nullptr;
            node = it->second.get();
        }
        return node;
    }
    const Node* find(const std::vector<std::string>& names) const { return const_cast<Node*>(this)->find(names); }
    KeyValue* value(const std::string& valueName)
    {
        std::string folded = fold(valueName);
        for (KeyValue& value : values)
            if (fold(value.name) == folded)
                return &value;
        return nullptr;
    }

    void write(std::string& out, std::vector<const Node*>& path) const
    {
        if (!path.empty() || !values.empty()) {
            out += 'K';
            for (std::size_t i = 1; i < path.size(); ++i) {
                out += ' ';
                writeQuoted(out, path[i]->name);
            }
            if (!path.empty()) {
                out += ' ';
                writeQuoted(out, name);
            }
            out += '\n';
            for (const KeyValue& value : values) {
                out += "V ";
                writeQuoted(out, value.name);
                out += ' ';
                out += std::to_string(value.kind);
                out += ' ';
                writeQuoted(out, value.data);
                out += '\n';
            }
        }
        path.push_back(this);
        for (const auto& entry : keys)
            entry.second->write(out, path);
        path.pop_back();
    }
};

namespace {

// Parses a store file; false when it is not one.
bool parse(const std::string& text, KeyFile::Node& root)
{
    std::size_t at = 0;
    bool first = true;
    KeyFile::Node* key = nullptr;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(at, end - at);
        at = end + 1;
        if (first) {
            if (line != fileHeader)
                return false;
            first = false;
            continue;
        }
        if (line.empty())
            continue;
        std::size_t position = 1;
        if (line[0] == 'K') {
            key = &root;
            std::string name;
            for (std::size_t depth = 1; position < line.size(); ++depth) {
                // A name with a backslash would be two names in every key path that reaches it.
                if (depth > KeyFile::MaxKeyDepth || !readQuoted(line, position, name) || name.empty() ||
                    name.find('\\') != std::string::npos)
                    return false;
                auto& slot = key->keys[fold(name)];
                if (!slot) {
                    slot = std::make_unique<KeyFile::Node>();
                    slot->name = name;
                }
                key = slot.get();
            }
        } else if (line[0] == 'V' && key) {
            KeyValue value;
            if (!readQuoted(line, position, value.name))
                return false;
            while (position < line.size() && line[position] == ' ')
                ++position;
            char* after = nullptr;
            unsigned long kind = std::strtoul(line.c_str() + position, &after, 10);
            if (after == line.c_str() + position || !knownKind(static_cast<std::uint32_t>(kind)))
                return false;
            position = static_cast<std::size_t>(after - line.c_str());
            if (!readQuoted(line, position, value.data))
                return false;
            value.kind = static_cast<std::uint32_t>(kind);
            if (KeyValue* existing = key->value(value.name))
                *existing = std::move(value);
            else
                key->values.push_back(std::move(value));
        } else {
            return false;
        }
    }
    return !first || text.empty();
}

}  // namespace

KeyFile::KeyFile(std::string path, bool writable)
    : _path(std::move(path)), _writable(writable), _root(std::make_unique<Node>())
{}

KeyFile::~KeyFile() = default;

// Brings the tree up to the file on disk; called under the mutex.
std::uint32_t KeyFile::refresh()
{
    Result<FileDescriptor> fd = system::open(_path, O_RDONLY);
    if (!fd) {
        if (fd.error().code() != ENOENT && fd.error().code() != ENOTDIR)
            return IoFailed;
        if (!_loaded || _exists) {
            _root = std::make_unique<Node>();
            _exists = false;
            _loaded = true;
        }
        return Success;
    }
    Result<struct stat> info = system::fstat(fd->get());
    if (!info)
        return IoFailed;
    std::int64_t mtime = static_cast<std::int64_t>(info->st_mtim.tv_sec) * 1000000000 + info->st_mtim.tv_nsec;
    if (_loaded && _exists && _device == info->st_dev && _inode == info->st_ino &&
        _size == static_cast<std::uint64_t>(info->st_size) && _mtime == mtime)
        return Success;
    Result<std::string> text = system::readAll(fd->get());
    if (!text)
        return IoFailed;
    auto root = std::make_unique<Node>();
    if (!parse(*text, *root))
        return Corrupt;
    _root = std::move(root);
    _loaded = _exists = true;
    _device = info->st_dev;
    _inode = info->st_ino;
    _size = static_cast<std::uint64_t>(info->st_size);
    _mtime = mtime;
    return Success;
}

std::uint32_t KeyFile::read(const std::function<std::uint32_t(const Node&)>& reader)
{
    std::lock_guard<std::mutex> guard(_lock);
    std::uint32_t result = refresh();
    return result != Success ? result : reader(*_root);
}

std::uint32_t KeyFile::readKey(const std::string& key, const std::function<std::uint32_t(const Node&)>& reader)
{
    std::vector<std::string> names = splitKey(key);
    return read([&](const Node& root) {
        const Node* node = root.find(names);
        return node ? reader(*node) : KeyDeleted;
    });
}

std::uint32_t KeyFile::change(const std::function<std::uint32_t(Node&, bool&)>& changer)
{
    if (!_writable)
        return AccessDenied;
    std::lock_guard<std::mutex> guard(_lock);
    const std::string folder = folderOfKeyFile(_path);
    if (!makeFolders(folder))
        return IoFailed;
    // The lock is held while this descriptor is open.
    Result<FileDescriptor> lock = system::open(_path + ".lock", O_RDWR | O_CREAT, 0600);
    if (!lock || !system::flock(lock->get(), LOCK_EX))
        return IoFailed;

    std::uint32_t result = refresh();
    if (result != Success)
        return result;
    bool changed = false;
    std::vector<const Node*> path;
    result = changer(*_root, changed);
    if (result != Success || !changed)
        return result;

    std::string text = std::string(fileHeader) + "\n";
    _root->write(text, path);
    // Temporary files left by a writer that died: nobody else writes while we hold the lock.
    const std::string base = _path.substr(folder.size() + 1) + ".tmp.";
    if (Result<Folder> list = Folder::open(folder)) {
        for (std::string name; list->next(name);)
            if (name.compare(0, base.size(), base) == 0)
                (void)system::unlink(folder + "/" + name);
    }
    Result<void> written = writePrivateFile(_path, text);
    // The tree now differs from the file: read the file again next time.
    _loaded = false;
    return written ? Success : IoFailed;
}

std::uint32_t KeyFile::createKey(const std::string& key, bool* created)
{
    if (created)
        *created = false;
    std::vector<std::string> names = splitKey(key);
    if (names.size() > MaxKeyDepth)
        return InvalidParameter;
    for (const std::string& name : names)
        if (name.size() > MaxKeyNameLength)
            return InvalidParameter;
    // Opening first keeps a read-only store usable for keys that exist.
    bool exists = false;
    std::uint32_t result = read([&](const Node& root) {
        exists = root.find(names) != nullptr;
        return Success;
    });
    if (result != Success || exists)
        return result;
    return change([&](Node& root, bool& changed) {
        Node* node = &root;
        for (const std::string& name : names) {
            auto& slot = node->keys[fold(name)];
            if (!slot) {
                slot = std::make_unique<Node>();
                slot->name = name;
                changed = true;
            }
            node = slot.get();
        }
        if (created)
            *created = changed;
        return Success;
    });
}

std::uint32_t KeyFile::openKey(const std::string& key)
{
    std::vector<std::string> names = splitKey(key);
    return read([&](const Node& root) { return root.find(names) ? Success : NotFound; });
}

std::uint32_t KeyFile::queryValue(const std::string& key, const std::string& name, KeyValue* value)
{
    return readKey(key, [&](const Node& node) {
        const KeyValue* found = const_cast<Node&>(node).value(name);
        if (!found)
            return NotFound;
        if (value)
            *value = *found;
        return Success;
    });
}

std::uint32_t KeyFile::setValue(const std::string& key, const std::string& name, std::uint32_t kind,
                                const std::string& data)
{
    if (!knownKind(kind) || name.size() > MaxValueNameLength)
        return InvalidParameter;
    std::vector<std::string> names = splitKey(key);
    return change([&](Node& root, bool& changed) {
        Node* node = root.find(names);
        if (!node)
            return KeyDeleted;
        if (KeyValue* existing = node->value(name)) {
            changed = existing->kind != kind || existing->data != data;
            existing->kind = kind;
            existing->data = data;
        } else {
            node->values.push_back({name, kind, data});
            changed = true;
        }
        return Success;
    });
}

std::uint32_t KeyFile::deleteValue(const std::string& key, const std::string& name)
{
    std::vector<std::string> names = splitKey(key);
    std::uint32_t result =
        readKey(key, [&](const Node& node) { return const_cast<Node&>(node).value(name) ? Success : NotFound; });
    if (result != Success)
        return result;
    return change([&](Node& root, bool& changed) {
        Node* node = root.find(names);
        if (!node)
            return KeyDeleted;
        std::string folded = fold(name);
        for (auto it = node->values.begin(); it != node->values.end(); ++it) {
            if (fold(it->name) == folded) {
                node->values.erase(it);
                changed = true;
                return Success;
            }
        }
        return NotFound;
    });
}

std::uint32_t KeyFile::deleteKey(const std::string& key, const std::string& subKey)
{
    std::vector<std::string> parentNames = splitKey(key);
    std::vector<std::string> subNames = splitKey(subKey);
    if (subNames.empty())
        return AccessDenied;
    std::string last = subNames.back();
    subNames.pop_back();
    auto locate = [&](Node& root, Node*& parent) -> std::uint32_t {
        Node* base = root.find(parentNames);
        if (!base)
            return KeyDeleted;
        parent = base->find(subNames);
        if (!parent)
            return NotFound;
        auto it = parent->keys.find(fold(last));
        if (it == parent->keys.end())
            return NotFound;
        return it->second->keys.empty() ? Success : AccessDenied;
    };
    std::uint32_t result = read([&](const Node& root) {
        Node* parent = nullptr;
        return locate(const_cast<Node&>(root), parent);
    });
    if (result != Success)
        return result;
    return change([&](Node& root, bool& changed) {
        Node* parent = nullptr;
        std::uint32_t located = locate(root, parent);
        if (located == Success) {
            parent->keys.erase(fold(last));
            changed = true;
        }
        return located;
    });
}

std::uint32_t KeyFile::enumKey(const std::string& key, std::uint32_t index, std::string* name)
{
    return readKey(key, [&](const Node& node) {
        if (index >= node.keys.size())
            return NoMoreItems;
        auto it = node.keys.begin();
        std::advance(it, index);
        if (name)
            *name = it->second->name;
        return Success;
    });
}

std::uint32_t KeyFile::enumValue(const std::string& key, std::uint32_t index, KeyValue* value)
{
    return readKey(key, [&](const Node& node) {
        if (index >= node.values.size())
            return NoMoreItems;
        if (value)
            *value = node.values[index];
        return Success;
    });
}

std::uint32_t KeyFile::queryInfo(const std::string& key, std::size_t* subKeys, std::size_t* longestSubKey,
                                 std::size_t* values, std::size_t* longestValueName)
{
    return readKey(key, [&](const Node& node) {
        std::size_t longest = 0, longestValue = 0;
        for (const auto& entry : node.keys)
            longest = std::max(longest, entry.second->name.size());
        for (const KeyValue& value : node.values)
            longestValue = std::max(longestValue, value.name.size());
        if (subKeys)
            *subKeys = node.keys.size();
        if (longestSubKey)
            *longestSubKey = longest;
        if (values)
            *values = node.values.size();
        if (longestValueName)
            *longestValueName = longestValue;
        return Success;
    });
}

// ---------------------------------------------------------------------------------------

namespace {

std::mutex storeLock;
std::map<KeyStore::Root, std::string> pathOverrides;
std::map<KeyStore::Root, std::unique_ptr<KeyFile>> stores;
// Stores replaced by setPath stay alive: registry objects may still refer to them.
std::vector<std::unique_ptr<KeyFile>> retiredStores;

}  // namespace

std::string KeyStore::defaultPath(Root root)
{
    if (root == Root::LocalMachine)
        return xdgFirstFolder("XDG_CONFIG_DIRS", "/etc/xdg") + "/Tessaveron/LocalMachine.keys";
    return xdgFolder("XDG_CONFIG_HOME", ".config") +
        (root == Root::CurrentUser ? "/Tessaveron/CurrentUser.keys" : "/Tessaveron/ClassesRoot.keys");
}

KeyFile& KeyStore::root(Root root)
{
    std::lock_guard<std::mutex> guard(storeLock);
    auto& store = stores[root];
    if (!store) {
        auto it = pathOverrides.find(root);
        std::string path = it != pathOverrides.end() ? it->second : defaultPath(root);
        store = std::make_unique<KeyFile>(path, root != Root::LocalMachine);
    }
    return *store;
}

void KeyStore::setPath(Root root, const std::string& path)
{
    std::lock_guard<std::mutex> guard(storeLock);
    if (path.empty())
        pathOverrides.erase(root);
    else
        pathOverrides[root] = path;
    if (auto it = stores.find(root); it != stores.end()) {
        retiredStores.push_back(std::move(it->second));
        stores.erase(it);
    }
}

}  // namespace platform
