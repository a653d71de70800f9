// The page classes of the program as its sources declare them, and the class of a page met at
// run time, so that a test of every page the program can show is held to the sources and not to
// a list of the pages known when it was written.
//
// A page class is a class of the product's sources (the layers and the application modules, their
// tests left out) that derives from qv::Page, directly or through other such classes; it is one the
// program can show when the sources make one of it (`new Class`): the bases the pages share
// (EntryPage, ViewPage, a list's template) are never made themselves. Classes are named by their
// innermost name, which the sources keep unique among the page classes.
#pragma once

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "FolderTestSupport.h"

namespace pageclasses {

// The innermost name of a class as the run-time type information spells it, without its
// template's arguments: "ViewCoursePage", "ModuleEnrolmentsMissedPage_Employer".
inline std::string innermostName(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                    std::free);
    std::string name = status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
    if (const std::size_t open = name.find('<'); open != std::string::npos)
        name.erase(open);
    if (const std::size_t colons = name.rfind("::"); colons != std::string::npos)
        name.erase(0, colons + 2);
    return name;
}

template <class Object>
std::string classOf(Object& object)
{
    return innermostName(typeid(object));
}

namespace detail {

inline bool identifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The text with its comments and string and character literals blanked, so that a class named in
// a comment or a message is not taken for a declaration.
inline std::string code(const std::string& text)
{
    std::string out = text;
    for (std::size_t i = 0; i < out.size();) {
        if (out.compare(i, 2, "//") == 0) {
            for (; i < out.size() && out[i] != '\n'; ++i)
                out[i] = ' ';
        } else if (out.compare(i, 2, "/*") == 0) {
            const std::size_t end = std::min(out.find("*/", i + 2), out.size() - 2) + 2;
            for (; i < end; ++i)
                if (out[i] != '\n')
                    out[i] = ' ';
        } else if (out.compare(i, 2, "R\"") == 0 && (i == 0 || !identifierChar(out[i - 1]))) {
            const std::size_t open = out.find('(', i);
            const std::string close = ")" + out.substr(i + 2, open - i - 2) + "\"";
            const std::size_t end = std::min(out.find(close, open), out.size() - close.size()) + close.size();
            for (; i < end; ++i)
                if (out[i] != '\n')
                    out[i] = ' ';
        } else if (out[i] == '"' || (out[i] == '\'' && (i == 0 || !identifierChar(out[i - 1])))) {
            const char quote = out[i];
            out[i++] = ' ';
            for (; i < out.size() && out[i] != quote && out[i] != '\n'; ++i) {
                if (out[i] == '\\' && i + 1 < out.size())
                    out[i++] = ' ';
                out[i] = ' ';
            }
            if (i < out.size() && out[i] == quote)
                out[i++] = ' ';
        } else {
            ++i;
        }
    }
    return out;
}

// The identifier that ends before `end` (its template's arguments and qualifiers left off).
inline std::string lastName(const std::string& text)
{
    std::string part = text;
    if (const std::size_t open = part.find('<'); open != std::string::npos)
        part.erase(open);
    std::size_t end = part.size();
    while (end > 0 && !identifierChar(part[end - 1]))
        --end;
    std::size_t begin = end;
    while (begin > 0 && identifierChar(part[begin - 1]))
        --begin;
    return part.substr(begin, end - begin);
}

}  // namespace detail

struct Sources {
    // Each class declared with bases: its bases' innermost names, and where it is declared.
    std::map<std::string, std::set<std::string>> bases;
    std::map<std::string, std::string> declared;
    // Every class the sources make with `new`.
    std::set<std::string> made;
};

inline void readSource(const std::string& text, const std::string& file, Sources& found)
{
    using detail::identifierChar;
    const std::string code = detail::code(text);
    for (const char* keyword : {"class ", "struct "}) {
        const std::size_t length = std::char_traits<char>::length(keyword);
        for (std::size_t at = code.find(keyword); at != std::string::npos; at = code.find(keyword, at + 1)) {
            if (at > 0 && identifierChar(code[at - 1]))
                continue;
            // "class Name [final] : public Base<...>, public Other {"
            const std::size_t open = code.find_first_of("{;(", at);
            if (open == std::string::npos || code[open] != '{')
                continue;
            const std::string head = code.substr(at + length, open - at - length);
            std::size_t colon = std::string::npos;
            for (std::size_t i = 0; i < head.size(); ++i)
                if (head[i] == ':' && (i + 1 >= head.size() || head[i + 1] != ':') && (i == 0 || head[i - 1] != ':')) {
                    colon = i;
                    break;
                }
            if (colon == std::string::npos)
                continue;
            std::string name = head.substr(0, colon);
            if (const std::size_t final = name.find(" final"); final != std::string::npos)
                name.erase(final);
            name = detail::lastName(name);
            if (name.empty())
                continue;
            // The bases, split at the commas outside template arguments.
            const std::string list = head.substr(colon + 1);
            int depth = 0;
            std::size_t start = 0;
            for (std::size_t i = 0; i <= list.size(); ++i) {
                if (i < list.size() && list[i] == '<')
                    ++depth;
                else if (i < list.size() && list[i] == '>')
                    --depth;
                else if (i == list.size() || (list[i] == ',' && depth == 0)) {
                    const std::string base = detail::lastName(list.substr(start, i - start));
                    if (!base.empty())
                        found.bases[name].insert(base);
                    start = i + 1;
                }
            }
            found.declared.emplace(name, file);
        }
    }
    for (std::size_t at = code.find("new "); at != std::string::npos; at = code.find("new ", at + 1)) {
        if (at > 0 && identifierChar(code[at - 1]))
            continue;
        std::size_t end = at + 4;
        while (end < code.size() && (identifierChar(code[end]) || code[end] == ':'))
            ++end;
        const std::string name = detail::lastName(code.substr(at + 4, end - at - 4));
        if (!name.empty())
            found.made.insert(name);
    }
}

// Each source file (.cpp, .h) below the folders of the tree named, their tests' folders left out:
// its text and its path from the tree's root.
inline void eachProductSource(std::initializer_list<const char*> folders,
                              const std::function<void(const std::string&, const std::string&)>& read)
{
    namespace fs = std::filesystem;
    for (const char* folder : folders) {
        const fs::path root = fs::path(VANTO_SOURCE_DIR) / folder;
        for (auto at = fs::recursive_directory_iterator(root); at != fs::recursive_directory_iterator(); ++at) {
            const std::string name = at->path().filename().string();
            if (at->is_directory() && name.size() >= 5 && name.compare(name.size() - 5, 5, "tests") == 0) {
                at.disable_recursion_pending();
                continue;
            }
            const std::string extension = at->path().extension().string();
            if (!at->is_regular_file() || (extension != ".cpp" && extension != ".h"))
                continue;
            read(testing_support::readFile(at->path().string()), fs::relative(at->path(), VANTO_SOURCE_DIR).string());
        }
    }
}

// The product's sources: the layers and the application modules, without their tests.
inline Sources productSources()
{
    Sources found;
    eachProductSource({"Foundation", "Framework", "Fabrication", "source"},
                      [&](const std::string& text, const std::string& file) { readSource(text, file, found); });
    return found;
}

// The page classes the program can show, each with the file that declares it.
inline std::map<std::string, std::string> shownPageClasses(const Sources& sources)
{
    std::set<std::string> pages = {"Page"};
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [name, bases] : sources.bases) {
            if (pages.count(name) != 0)
                continue;
            for (const std::string& base : bases)
                if (pages.count(base) != 0) {
                    pages.insert(name);
                    grew = true;
                    break;
                }
        }
    }
    std::map<std::string, std::string> shown;
    for (const std::string& page : pages)
        if (sources.made.count(page) != 0 && sources.declared.count(page) != 0)
            shown.emplace(page, sources.declared.at(page));
    return shown;
}

}  // namespace pageclasses
