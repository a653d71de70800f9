// The demonstration page's links: two with shortcut keys and one that opens an elect list. What
// they do shows in the window's title, so that a person (or a script) can see each click once.
#include "ToolkitDemoKeys.h"
#include "application/ToolkitDemo.h"
#include "core/comObject.h"
#include "entries/LinkRule.h"
#include "toolkit/qvElect.h"
#include "toolkit/qvPageWindow.h"
#include "toolkit/qvWrite.h"

namespace {

using demokeys::CtrlE;
using demokeys::CtrlN;
using demokeys::F3;

// The links' target: the links retain it as their parameter object, so it lives as long as the
// document. It does not retain the page window, which holds the document.
class DemoLinks : public com::Object {
public:
    DemoLinks(qv::PageWindow* page, qv::Document* document) : _page(page), _document(document)
    {
        _elect = qv::Elect::create();
        addChoice("Enrol in a course", "New:", true);
        addChoice("Record a result", nullptr, false);
        _elect->addSeparator();
        addChoice("Withdraw from a course", nullptr, false);
        _elect->setItemEnabled(false);
        addChoice("Print a statement", nullptr, false);
    }
    void dealloc() override
    {
        _elect.clear();
        com::Object::dealloc();
    }

    void addStudent(qv::Link*) { show("Add a student"); }
    void findEnrolment(qv::Link*) { show("Find an enrolment"); }
    void chooseAction(qv::Link* link) { _page->pageManager()->showElect(link, _elect); }
    void chosen(int number, com::Object*)
    {
        ++_runs;
        show(com::String::formatted("%s (%d)", _elect->item(number).text().cString(), _runs).cString());
    }

private:
    void addChoice(const char* text, const char* detail, bool marked)
    {
        _elect->addItem(com::String(text));
        _elect->setItemValue(_elect->count() - 1);
        if (detail != nullptr)
            _elect->setItemDetail(com::String(detail));
        _elect->setItemMarked(marked);
        _elect->setItemClosure(qv::Elect::Action(this, &DemoLinks::chosen));
    }
    void show(const char* what) { _document->setTitle(com::String::formatted("Toolkit Demonstration: %s", what)); }

    qv::PageWindow* _page;
    qv::Document* _document;
    com::Retained<qv::Elect> _elect;
    int _runs = 0;
};

}  // namespace

void ToolkitDemo::writeLinks(qv::Document* document, qv::PageWindow* page)
{
    com::Retained<DemoLinks> links;
    links.adopt(new DemoLinks(page, document));
    com::Retained<qv::Write> write = qv::Write::create();
    write->newPara(document, false);
    write->boldFont(1000);
    write->text("Links. ");
    write->plainFont(1000);
    write->text("A link runs its action on a click or on its shortcut key: ");
    auto link = [&](int key, void (DemoLinks::*action)(qv::Link*), const char* text) {
        // The demonstration's links ask nothing: it draws the toolkit over no database and no user.
        qv::Link* made = fabrication::openLink(*write, fabrication::noRight(), com::String(text), key);
        made->action().bind(links.get(), action);
        made->setParameterObject(links);
        write->text(text);
    };
    link(CtrlN, &DemoLinks::addStudent, "Add a student");
    write->endLink();
    write->text(", ");
    link(F3, &DemoLinks::findEnrolment, "Find an enrolment");
    write->endLink();
    write->text(", or open a list of choices: ");
    link(CtrlE, &DemoLinks::chooseAction, "Choose an action");
    write->endLinkWithArrow();
    write->character('.');
    write->close();
}
