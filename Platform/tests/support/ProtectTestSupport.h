#pragma once
// A private XDG_DATA_HOME (and with it a private data protection key) for the life of a test;
// the previous value comes back at its end.

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

class PrivateDataHome {
public:
    PrivateDataHome()
    {
        const char* old = std::getenv("XDG_DATA_HOME");
        _hadOld = old != nullptr;
        if (old)
            _old = old;
        char folderTemplate[] = "/tmp/vanto-datahome.XXXXXX";
        if (!mkdtemp(folderTemplate))
            ADD_FAILURE() << "mkdtemp failed";
        _folder = folderTemplate;
        setenv("XDG_DATA_HOME", _folder.c_str(), 1);
    }
    ~PrivateDataHome()
    {
        if (_hadOld)
            setenv("XDG_DATA_HOME", _old.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }
    PrivateDataHome(const PrivateDataHome&) = delete;
    PrivateDataHome& operator=(const PrivateDataHome&) = delete;

    const std::string& folder() const { return _folder; }

private:
    std::string _folder;
    std::string _old;
    bool _hadOld = false;
};
