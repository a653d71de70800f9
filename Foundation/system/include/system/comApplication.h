// The application singleton: the one application object of the process, made by static
// initialisation before the process main runs. It gives the rest of the system the
// application's names, its registry paths under the maker's key, the application lock, a
// private temporary folder with temporary file and folder names, and the virtual main that
// the process main calls.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/comCritical.h"
#include "core/comException.h"
#include "core/comString.h"
#include "platform/System.h"
#include "values/comVersion.h"

namespace qv {
class Page;
}

namespace com {

class ApplicationSingletonException : public Exception {
public:
    void describe(Retained<e::Trace>& list) const override;
};

class Application : public DisableCopying {
public:
    // The names are not copied. A null registry name is the name; a null data-key name is
    // the registry name as chosen. A second application object raises
    // com::ApplicationSingletonException while the first one lives; once it is destroyed there is
    // no singleton until another is made.
    Application(const char* name, const char* registryName = nullptr, const char* dataKeyName = nullptr);
    // The maker's word "Tessaveron" for every name.
    Application();
    ~Application() override;

    virtual void showAbout(qv::Page* page);
    virtual void showHelp(qv::Page* page);
    // "<name> (<file version>)", the version as the program file's version block gives it (empty
    // for version 0). A program file without a version block raises what versionInfo raises.
    virtual String title();
    virtual int main() = 0;

    static Application* singleton();
    Critical& critical() { return _lock; }
    // The singleton's name, or "Application" when there is none.
    static const char* name();
    const char* registryName() const { return _registryName; }
    const char* dataKeyName() const { return _dataKeyName; }
    // The singleton's main, or 0 when there is none.
    static int runMain();

    // "Software\Tessaveron\<registry name>[\<sub key>[\<second>]]"
    String registryKey() const;
    String registryKey(const char* subKey) const;
    String registryKey(const char* subKey, const char* second) const;
    // "Software\Tessaveron\<data-key name>[\<sub key>]"
    String dataKey() const;
    String dataKey(const char* subKey) const;

    // The version block of the running program file, loaded on first use and kept (the
    // application retains it). A program file without one raises e::Win32
    // "GetFileVersionInfoSize"; nothing is kept then, so the next call reads the file again.
    VersionInfo* versionInfo();

    // The process's own temporary folder (ending in "/"), made on first use below the
    // user's local application data: <data>/Tessaveron/<registry name>/Temporary/<process>/.
    // Preparing it also clears the folders of programs that have ended: files older than two
    // hours go, and folders left empty. The folder of a running program is never touched.
    void prepareTemporaryFolder();
    const String& temporaryFolder() const { return _temporaryFolder; }
    // Clears files older than two hours from a folder, recursively; true when it is empty now.
    static bool clearTemporaryFolder(const String& folder);
    // The same against a reference time (seconds since 1970, UTC).
    static bool clearOldFiles(const String& folder, int64_t referenceSeconds);
    // A new empty file "Temporary File (xxxx).<extension>" in the temporary folder, created
    // exclusively (the caller writes it, truncating); "tmp" for a null, empty or "." extension.
    String temporaryFileName(const char* extension);
    // A new folder "0001/" to "9999/" in the temporary folder.
    String temporaryOutputFolder();
    // A file or folder (ending in "/") of the temporary folder that the program writes: when the
    // application ends, these go (a folder with all it holds), and so does the temporary folder
    // once nothing else is left in it. What a person saved there from a viewer is not the
    // program's, and stays. The names above are noted already.
    void noteTemporaryWrite(const String& path);

    // Runs `end` as this application ends, the last given first: what was made for its life (the
    // values of ApplicationLocal) goes with it, so that a later application of the process, a test's
    // next one, never meets what this one's schema or database made.
    void atEnd(std::function<void()> end);
    // Which application this is of the process's: 1 for the first made, and so on.
    std::uint64_t life() const { return _life; }

protected:
    // Runs the end actions now, once. The application's destructor does, and a derived one calls it
    // first, while what the values point into (its schema, its database) still lives.
    void endLife();

private:
    void registerSingleton();
    void removeTemporaryWrites();

    Critical _lock;
    const char* _registryName;
    const char* _dataKeyName;
    const char* _name;
    String _temporaryFolder;
    Retained<VersionInfo> _versionInfo;
    platform::FileDescriptor _temporaryLock;  // held for the process's life: marks the folder as in use
    std::vector<std::string> _temporaryWrites;
    std::uint64_t _life;
    std::mutex _endsLock;
    std::vector<std::function<void()>> _ends;
};

// A value that belongs to the application, made on first use and dropped when that application
// ends: a descriptor over the application's schema, a table its pages fill, a cache of its database.
// A static ApplicationLocal holds one value at a time: the one of the living application (or of
// none, for use before or between applications, kept until an application asks). The value is made
// by T's default constructor, under the holder's lock; get() may be called from any thread, and the
// value lives until its application ends. What the application's end needs outlives the holder, so
// a holder destroyed at exit before the application is never reached through it.
template <class T>
class ApplicationLocal {
public:
    ApplicationLocal() = default;
    // `complete` finishes each value as it is made, under the lock: an object's own instance()
    // gives it a new object of a class whose constructor is private.
    explicit ApplicationLocal(void (*complete)(T&)) : _complete(complete) {}

    T& get()
    {
        State& state = *_state;
        std::lock_guard<std::mutex> guard(state.lock);
        Application* owner = Application::singleton();
        const std::uint64_t life = owner != nullptr ? owner->life() : 0;
        if (!state.value || state.life != life) {
            state.value = std::make_unique<T>();
            if (_complete != nullptr)
                _complete(*state.value);
            state.life = life;
            if (owner != nullptr)
                owner->atEnd([kept = _state, life] {
                    std::unique_ptr<T> ended;
                    std::lock_guard<std::mutex> again(kept->lock);
                    if (kept->life == life)
                        ended = std::move(kept->value);
                });
        }
        return *state.value;
    }
    T* operator->() { return &get(); }

private:
    struct State {
        std::mutex lock;
        std::unique_ptr<T> value;
        std::uint64_t life = 0;
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
    void (*_complete)(T&) = nullptr;
};

}  // namespace com
