#include "Application/PageFactories.h"

#include <map>

#include "entries/EntryPage.h"
#include "entries/SectWriter.h"
#include "system/comApplication.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvPage.h"
#include "toolkit/qvProcess.h"

namespace {

struct Factories {
    PageFactories::PageFactory page;
    PageFactories::StepsFactory steps;
    PageFactories::LightboxFactory lightbox;
};

// The factories of the application's life: registered after it is made, gone with it, so that a
// test's pages (or a fixture's own stand-ins) never reach the next test's application.
std::map<std::string, Factories>& registry()
{
    static com::ApplicationLocal<std::map<std::string, Factories>> factories;
    return factories.get();
}

const Factories* find(const std::string& name)
{
    auto found = registry().find(name);
    return found == registry().end() ? nullptr : &found->second;
}

// Stands in for a page another module has not registered yet. Its title is the caption of the link
// that asked for it, else the name asked for, taken as it is (neither is a caption template).
class PlaceholderPage : public fabrication::EntryPage {
public:
    explicit PlaceholderPage(const std::string& title) : EntryPage(com::String(title.c_str())) {}
    void writeBody(fabrication::SectWriter& writer) override
    {
        writer.writeText(com::String("This part of Vanto is not built yet."));
    }
};

}  // namespace

void PageFactories::addPage(const std::string& name, PageFactory factory)
{
    registry()[name] = {std::move(factory), {}, {}};
}

void PageFactories::addSteps(const std::string& name, StepsFactory factory)
{
    registry()[name] = {{}, std::move(factory), {}};
}

void PageFactories::addLightbox(const std::string& name, LightboxFactory factory)
{
    registry()[name] = {{}, {}, std::move(factory)};
}

void PageFactories::remove(const std::string& name) { registry().erase(name); }

bool PageFactories::has(const std::string& name) { return find(name) != nullptr; }

std::vector<std::string> PageFactories::names()
{
    std::vector<std::string> all;
    for (const auto& [name, factories] : registry())
        all.push_back(name);
    return all;
}

qv::Page* PageFactories::placeholder(const std::string& name, const std::string& caption)
{
    return com::autorelease(new PlaceholderPage(caption.empty() ? name : caption));
}

qv::Page* PageFactories::makePage(const std::string& name, const Arguments& arguments)
{
    const Factories* factories = find(name);
    if (factories != nullptr && factories->page)
        if (qv::Page* page = factories->page(arguments))
            return page;
    return placeholder(name, arguments.caption);
}

qv::Process* PageFactories::makeProcess(const std::string& name, const Arguments& arguments)
{
    qv::Process* process = qv::Process::create(nullptr);
    const Factories* factories = find(name);
    if (factories != nullptr && factories->steps)
        factories->steps(*process, arguments);
    else
        process->appendStep(makePage(name, arguments));
    return process;
}

void PageFactories::showLightbox(qv::Page* over, const std::string& name, const Arguments& arguments)
{
    const Factories* factories = find(name);
    if (factories != nullptr && factories->lightbox)
        if (qv::Lightbox* lightbox = factories->lightbox(arguments)) {
            over->showLightbox(lightbox, nullptr);
            return;
        }
    over->pushPage(placeholder(name, arguments.caption));
}
