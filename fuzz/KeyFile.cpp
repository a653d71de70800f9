// libFuzzer target: any bytes as a key store file (the text file that stands in for a registry
// root). The store reads it or answers it corrupt; one that reads is walked key by key through the
// store's own calls, then written out by a change and its undoing, and the file written must read
// back as the same tree.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzFiles.h"
#include "FuzzSupport.h"
#include "platform/KeyStore.h"

namespace {

using platform::KeyFile;

// The whole tree as text: every key's path, its values in order and its sub keys in name order.
// False when the store does not read.
bool dump(KeyFile& store, std::string& text)
{
    text.clear();
    std::vector<std::string> keys{""};
    while (!keys.empty()) {
        const std::string key = keys.back();
        keys.pop_back();
        std::size_t subKeys = 0, values = 0;
        const std::uint32_t info = store.queryInfo(key, &subKeys, nullptr, &values, nullptr);
        if (info == KeyFile::Corrupt && key.empty())
            return false;
        if (info != KeyFile::Success)
            fuzz::fault("a key listed does not open", key + " (" + std::to_string(info) + ")");
        text += "K " + key + "\n";
        for (std::uint32_t i = 0; i < values; ++i) {
            platform::KeyValue value;
            if (store.enumValue(key, i, &value) != KeyFile::Success)
                fuzz::fault("a value counted is not listed", key);
            text += "V " + value.name + " " + std::to_string(value.kind) + " " + value.data + "\n";
        }
        std::vector<std::string> names(subKeys);
        for (std::uint32_t i = 0; i < subKeys; ++i)
            if (store.enumKey(key, i, &names[i]) != KeyFile::Success)
                fuzz::fault("a sub key counted is not listed", key);
        // Walked in name order: the stack takes them last first.
        for (auto name = names.rbegin(); name != names.rend(); ++name)
            keys.push_back(key.empty() ? *name : key + "\\" + *name);
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzz::inputFile("fuzz.keys", data, size);
    std::string read;
    {
        KeyFile store(path, true);
        if (!dump(store, read))
            return 0;
        // A value the file does not hold yet, set and deleted again: the file is written twice
        // and must end up holding the tree it was read as.
        const std::string name = "fuzz \x01 round trip";
        if (store.queryValue("", name, nullptr) != KeyFile::NotFound)
            return 0;
        if (store.setValue("", name, platform::REG_DWORD, std::string(4, '\0')) != KeyFile::Success ||
            store.deleteValue("", name) != KeyFile::Success)
            fuzz::fault("a store that reads cannot be written", read);
    }
    KeyFile again(path, false);
    std::string written;
    if (!dump(again, written))
        fuzz::fault("the store wrote a file it cannot read", read);
    if (written != read)
        fuzz::fault("written out and read again", "expected\n" + read + "found\n" + written);
    return 0;
}
