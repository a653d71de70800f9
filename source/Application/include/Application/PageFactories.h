// The pages, processes and lightboxes that the application's own pages open but that other
// modules build (the home page, view pages, imports, recalculation, merges, audits), found by
// name, so that this module never depends on theirs.
//
// A module that builds such a page registers a factory under the page's class name once the
// application object is made and before the first window opens (the program's start, or a test's
// set-up); the registrations are the application's and end with it:
//
//     PageFactories::addPage("HomePage", [](const PageFactories::Arguments&) { return HomePage::create(); });
//     PageFactories::addSteps("ImportTovikPage", [](qv::Process& process, const PageFactories::Arguments& given) {
//         ImportOptions* options = ImportOptions::create();
//         process.appendStep(ImportOptionsPage::create(options, false));
//         process.appendStep(ImportTovikPage::create(options, given.paths.at(0)));
//     });
//
// A page factory answers a new page, autoreleased; a steps factory appends the steps of one
// process (several pages that share an object, such as an import's options); a lightbox factory
// answers a new lightbox, autoreleased. The callers ask with the same name and the arguments the
// page needs: a number (a kind, a release, a choice) and the paths the user picked. A name that
// nothing registered opens a placeholder page titled with the caption of the link that asked (the
// name without one), so every link works before its page exists. Registering a name again replaces its factory; `remove` forgets it.
//
// Registration and use are on the GUI thread.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "io/filePath.h"

namespace com {
class Object;
}

namespace qv {
class Lightbox;
class Page;
class Process;
}  // namespace qv

// What a page is made for: a number (a kind, a release, a choice, an identity), the paths the user
// picked and a text the user typed (a search's).
struct PageArguments {
    int number = 0;
    std::vector<file::Path> paths;
    // What the page acts on beside the number (a report's context, a page's context object);
    // the caller holds it for the call, and a page that keeps it retains it.
    com::Object* object = nullptr;
    std::string text = std::string();
    // The caption of the link that asked for the page, as the user read it: the placeholder of a
    // page not built yet is titled with it.
    std::string caption = std::string();
};

class PageFactories {
public:
    using Arguments = PageArguments;
    using PageFactory = std::function<qv::Page*(const Arguments&)>;
    using StepsFactory = std::function<void(qv::Process&, const Arguments&)>;
    using LightboxFactory = std::function<qv::Lightbox*(const Arguments&)>;

    static void addPage(const std::string& name, PageFactory factory);
    static void addSteps(const std::string& name, StepsFactory factory);
    static void addLightbox(const std::string& name, LightboxFactory factory);
    static void remove(const std::string& name);
    static bool has(const std::string& name);
    // Every name registered, in order.
    static std::vector<std::string> names();

    // The registered page, else the placeholder; autoreleased.
    static qv::Page* makePage(const std::string& name, const Arguments& arguments = PageArguments());
    // A new process (autoreleased) with the steps of the name: a steps factory's, else the one
    // page of makePage.
    static qv::Process* makeProcess(const std::string& name, const Arguments& arguments = PageArguments());
    // Shows the registered lightbox over the page; without one the placeholder page is pushed
    // on it instead.
    static void showLightbox(qv::Page* over, const std::string& name, const Arguments& arguments = PageArguments());
    // A page that only shows its title and that it is not built yet: what an unregistered name
    // opens, titled with the caption when there is one. Autoreleased.
    static qv::Page* placeholder(const std::string& name, const std::string& caption = std::string());
};
