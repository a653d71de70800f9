#pragma once

// Environment variables a test sets or removes for its own time (child runs, data folders,
// proxies, time zones); each comes back as it was when the scope ends.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/System.h"

namespace testing_support {

class EnvironmentScope {
public:
    EnvironmentScope() = default;
    EnvironmentScope(const EnvironmentScope&) = delete;
    EnvironmentScope& operator=(const EnvironmentScope&) = delete;
    ~EnvironmentScope()
    {
        for (auto it = _saved.rbegin(); it != _saved.rend(); ++it)
            apply(it->first, it->second);
    }

    EnvironmentScope& set(const std::string& name, const std::string& value)
    {
        save(name);
        apply(name, value);
        return *this;
    }
    EnvironmentScope& unset(const std::string& name)
    {
        save(name);
        apply(name, std::nullopt);
        return *this;
    }

private:
    void save(const std::string& name)
    {
        for (const auto& saved : _saved)
            if (saved.first == name)
                return;
        _saved.emplace_back(name, platform::system::environmentValue(name));
    }
    static void apply(const std::string& name, const std::optional<std::string>& value)
    {
        if (value)
            platform::system::setEnvironmentValue(name, *value).check();
        else
            platform::system::unsetEnvironmentValue(name).check();
        if (name == "TZ")
            platform::system::reloadTimeZone();
    }

    std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

}  // namespace testing_support
