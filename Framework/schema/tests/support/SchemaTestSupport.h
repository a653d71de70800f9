// Helpers of the schema model's tests: a current Framework for the length of a test, framework
// XML read from text, and the error list as lines that a test can compare.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "XmlTestSupport.h"
#include "core/comObject.h"
#include "formats/xmlItem.h"
#include "schema/Framework.h"
#include "schema/FrameworkSourceXml.h"

namespace schematest {

// XML text read as a framework file of the given name (indentation skipped, strict).
inline xml::Item* readXml(const std::string& text, const char* fileName = "Test.xml")
{
    return xmltest::parse(text, 1, false, 16384, xml::Automatic, com::Atom::intern(fileName));
}

// A framework on an empty "application" document, current while the object lives. The test's
// own autorelease scope must outlive it.
class CurrentFramework {
public:
    CurrentFramework()
    {
        xml::Item* document = xml::Item::createDocument();
        xml::Item* root = document->addElement("application");
        _framework.adopt(new framework::Framework(framework::FrameworkSourceXml::forDocumentElement(root)));
        _framework->becomeCurrent();
    }
    ~CurrentFramework()
    {
        EXPECT_EQ(_framework.get(), framework::Framework::current());
        _framework.clear();
    }
    CurrentFramework(const CurrentFramework&) = delete;
    CurrentFramework& operator=(const CurrentFramework&) = delete;

    framework::Framework* operator->() const { return _framework; }
    framework::Framework* get() const { return _framework; }

    // Each error as "location @ line:column: message", in the order reported.
    std::vector<std::string> errors() const
    {
        std::vector<std::string> lines;
        framework::FrameworkErrorContainer::Iterate walk(_framework.get());
        while (framework::FrameworkError* error = walk.next())
            lines.push_back(std::string(error->locationText().cString()) + ": " + error->message().cString());
        return lines;
    }
    // The messages alone.
    std::vector<std::string> messages() const
    {
        std::vector<std::string> lines;
        framework::FrameworkErrorContainer::Iterate walk(_framework.get());
        while (framework::FrameworkError* error = walk.next())
            lines.push_back(error->message().cString());
        return lines;
    }
    void clearErrors() { _framework->FrameworkErrorContainer::removeAll(); }

private:
    com::Retained<framework::Framework> _framework;
};

using xmltest::failure;

}  // namespace schematest
