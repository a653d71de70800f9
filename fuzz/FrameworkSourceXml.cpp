// libFuzzer target: any bytes as a framework file. The document the XML reader accepts is walked
// element by element, and every reading operation of the framework source reader runs on every
// element and attribute. Reading may refuse the XML with the system's failures and must report
// every fault of the file in the Framework's error list; anything else (a crash, an assertion, a
// read outside the input, a hang) is a fault.
#include <cstddef>
#include <cstdint>

#include "FrameworkFuzz.h"
#include "core/comException.h"
#include "formats/xmlItem.h"
#include "schema/Framework.h"
#include "schema/FrameworkSourceXml.h"

namespace {

using framework::FrameworkSourceXml;

com::Atom* const names[] = {nullptr, com::Atom::intern("name"), com::Atom::intern("path")};

void readItem(xml::Item* item)
{
    for (com::Atom* name : names) {
        com::String text, other;
        bool flag = false;
        int number = 0;
        com::Atom* atom = nullptr;
        bool qualified = false;
        // Each read on a fresh source: reading moves a source onto the item that gave the value.
        FrameworkSourceXml::At(item)->readString(name, text);
        FrameworkSourceXml::At(item)->readBoolean(name, flag);
        FrameworkSourceXml::At(item)->readInteger(name, number);
        FrameworkSourceXml::At(item)->readName(name, atom, true);
        FrameworkSourceXml::At(item)->readPath(name, atom, qualified);
        FrameworkSourceXml::At(item)->readRelativePath(name, atom);
        if (item->type() == xml::Element && name) {
            FrameworkSourceXml::At(item)->readAttributeAndText(name, text, other);
            FrameworkSourceXml::At(item)->readNamedText(name, atom, other, false);
        }
    }
}

bool isRead(xml::Item const* item) { return item->type() == xml::Element || item->type() == xml::Attribute; }

// Every element and attribute under the root, in document order, without recursion: the input may
// nest as deep as its size allows.
void readEverything(xml::Item* root)
{
    xml::Item* item = root;
    while (item) {
        readItem(item);
        xml::Item* next = item->first();
        while (next && !isRead(next))
            next = next->next();
        if (next) {
            item = next;
            continue;
        }
        for (; item && item != root; item = item->parentItem()) {
            for (next = item->next(); next && !isRead(next); next = next->next()) {
            }
            if (next)
                break;
        }
        item = item && item != root ? next : nullptr;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    com::AutoreleaseScope scope;
    xml::Item* root = fuzz::frameworkRoot(data, size);
    if (!root)
        return 0;
    com::Retained<framework::Framework> current;
    current.adopt(new framework::Framework(FrameworkSourceXml::forDocumentElement(root)));
    current->becomeCurrent();
    readEverything(root);
    return 0;
}
