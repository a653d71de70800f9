#pragma once
// The file-backed key store that stands in for the Windows registry. Each root (current
// user, local machine, classes root) is one text file holding a tree of keys; every key
// holds sub keys and values of four kinds. Key and value names compare without regard to
// letter case, as on Windows. Results are Win32 error numbers, so callers branch exactly
// as on Windows.
//
// Every change re-reads the file under an exclusive lock file, applies itself, and
// replaces the file atomically (writePrivateFile: temporary file, fsync, rename, fsync of
// the folder): two running programs never lose each other's values, and a crash leaves the
// previous file whole. Reads need no lock, since the file is only ever replaced whole.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

// Value kinds, with their Win32 numbers.
constexpr std::uint32_t REG_SZ = 1;
constexpr std::uint32_t REG_BINARY = 3;
constexpr std::uint32_t REG_DWORD = 4;
constexpr std::uint32_t REG_MULTI_SZ = 7;

struct KeyValue {
    std::string name;
    std::uint32_t kind = 0;
    std::string data;  // the value's bytes as stored
};

class KeyFile {
public:
    // Win32 results of the operations.
    static constexpr std::uint32_t Success = 0;
    static constexpr std::uint32_t NotFound = 2;  // ERROR_FILE_NOT_FOUND
    static constexpr std::uint32_t AccessDenied = 5;  // ERROR_ACCESS_DENIED
    static constexpr std::uint32_t InvalidParameter = 87;  // ERROR_INVALID_PARAMETER
    static constexpr std::uint32_t MoreData = 234;  // ERROR_MORE_DATA
    static constexpr std::uint32_t NoMoreItems = 259;  // ERROR_NO_MORE_ITEMS
    static constexpr std::uint32_t Corrupt = 1015;  // ERROR_REGISTRY_CORRUPT
    static constexpr std::uint32_t IoFailed = 1016;  // ERROR_REGISTRY_IO_FAILED
    static constexpr std::uint32_t KeyDeleted = 1018;  // ERROR_KEY_DELETED

    static constexpr std::size_t MaxKeyNameLength = 255;
    // Levels of keys below the root, as the registry allows. A file is written with every key's
    // whole path, so a deeper tree would make a file that grows with the square of its depth.
    static constexpr std::size_t MaxKeyDepth = 512;
    static constexpr std::size_t MaxValueNameLength = 16383;

    // A store that is not writable answers every change with AccessDenied.
    KeyFile(std::string path, bool writable);
    ~KeyFile();
    KeyFile(const KeyFile&) = delete;
    KeyFile& operator=(const KeyFile&) = delete;

    const std::string& path() const { return _path; }
    bool writable() const { return _writable; }

    // Key paths are relative to the root, with names separated by backslashes; empty
    // names are skipped, so "" is the root itself.
    std::uint32_t createKey(const std::string& key, bool* created = nullptr);
    std::uint32_t openKey(const std::string& key);

    // On an existing key; a missing key answers KeyDeleted (the handle's key has gone).
    std::uint32_t queryValue(const std::string& key, const std::string& name, KeyValue* value);
    std::uint32_t setValue(const std::string& key, const std::string& name, std::uint32_t kind,
                           const std::string& data);
    std::uint32_t deleteValue(const std::string& key, const std::string& name);
    // Deletes the sub key `subKey` below `key`; one that has sub keys of its own is refused.
    std::uint32_t deleteKey(const std::string& key, const std::string& subKey);
    // Sub keys enumerate in name order, values in the order they were first written.
    std::uint32_t enumKey(const std::string& key, std::uint32_t index, std::string* name);
    std::uint32_t enumValue(const std::string& key, std::uint32_t index, KeyValue* value);
    std::uint32_t queryInfo(const std::string& key, std::size_t* subKeys, std::size_t* longestSubKey,
                            std::size_t* values, std::size_t* longestValueName);

    struct Node;

private:
    std::uint32_t refresh();
    std::uint32_t read(const std::function<std::uint32_t(const Node&)>& reader);
    // Reads the node of an existing key; KeyDeleted when it has gone.
    std::uint32_t readKey(const std::string& key, const std::function<std::uint32_t(const Node&)>& reader);
    std::uint32_t change(const std::function<std::uint32_t(Node&, bool&)>& changer);

    std::string _path;
    bool _writable;
    std::mutex _lock;
    std::unique_ptr<Node> _root;
    // Identity of the file the tree was read from.
    bool _loaded = false;
    bool _exists = false;
    std::uint64_t _device = 0, _inode = 0, _size = 0;
    std::int64_t _mtime = 0;
};

class KeyStore {
public:
    enum class Root { CurrentUser, LocalMachine, ClassesRoot };

    // The store of a root. Current user and classes root live in
    // $XDG_CONFIG_HOME/Tessaveron/ (default ~/.config); local machine, read only, in the
    // first folder of $XDG_CONFIG_DIRS (default /etc/xdg) below Tessaveron/.
    static KeyFile& root(Root root);
    static std::string defaultPath(Root root);
    // Tests: point a root at another file (empty path: back to the default) and forget
    // the stores opened so far.
    static void setPath(Root root, const std::string& path);
};

}  // namespace platform
