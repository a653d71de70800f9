// Include directives: composing a document from sources, with the editing directives and their
// errors placed in the right source.
#include "formats/xmlInclude.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "XmlTestSupport.h"

namespace xml_include_test {

using xmltest::parse;
using xmltest::written;

class MapInclude : public xml::Include {
public:
    std::map<std::string, std::string> sources;
    int loads = 0;
    xml::Item* loadSource(const com::String& name) override
    {
        auto found = sources.find(name.cString());
        if (found == sources.end())
            return nullptr;
        ++loads;
        return parse(found->second, 1, false, 16384, xml::Automatic,
                     com::Atom::intern((found->first + ".xml").c_str()));
    }
};

std::string processed(MapInclude& include, const std::string& main)
{
    xml::Item* document = parse(main);
    include.process(document);
    return written(document, 2);
}

TEST(XmlInclude, ComposesAFrameworkFromSources)
{
    com::AutoreleaseScope scope;
    MapInclude include;
    include.sources["base"] =
        "<include><entity name='Student'><field name='surname'/><field name='usi' size='10'/></entity>"
        "<entity name='Course'/><i:include i:source='extra'/></include>";
    include.sources["extra"] = "<include><i:update i:element='entity' name='Student'><field name='email'/></i:update>"
                               "<i:remove i:element='entity' name='Course'/>"
                               "<i:assign i:element='entity' name='Unit'><field name='code'/></i:assign>"
                               "<i:assign i:element='entity' name='Student'><field name='only'/></i:assign></include>";
    EXPECT_EQ("<framework><first/><entity name=\"Student\"><field name=\"only\"/></entity>"
              "<entity name=\"Unit\"><field name=\"code\"/></entity><last/></framework>",
              processed(include, "<framework><first/><i:include i:source='base'/><last/></framework>"));
}

TEST(XmlInclude, InsertMovesThePoint)
{
    com::AutoreleaseScope scope;
    MapInclude include;
    include.sources["s"] = "<include><a/><i:insert i:at='start'/><b/><i:insert i:at='before' i:element='x'/><c/>"
                           "<i:insert i:at='before' i:element='none'/><d/><i:insert i:at='after' i:element='x'/><e/>"
                           "<i:insert i:at='end'/><f/></include>";
    EXPECT_EQ("<r><b/><c/><d/><x/><e/><a/><y/><f/></r>",
              processed(include, "<r><x/><i:include i:source='s'/><y/></r>"));
    EXPECT_NE(std::string::npos, xmltest::failure([&] {
                                     processed(include, "<r><i:include i:source='bad'/></r>");
                                 }).find("Include source not found!\n - Source: bad"));
    include.sources["at"] = "<include><i:insert i:where='x'/></include>";
    EXPECT_NE(std::string::npos, xmltest::failure([&] {
                                     processed(include, "<r><i:include i:source='at'/></r>");
                                 }).find("Expecting i:at="));
    include.sources["at2"] = "<include><i:insert i:at='middle'/></include>";
    EXPECT_NE(std::string::npos, xmltest::failure([&] {
                                     processed(include, "<r><i:include i:source='at2'/></r>");
                                 }).find("i:at= must be: start, before, after or end"));
}

TEST(XmlInclude, OptionalAndOnce)
{
    com::AutoreleaseScope scope;
    MapInclude include;
    include.sources["s"] = "<include><x/></include>";
    EXPECT_EQ("<r><a/></r>", processed(include, "<r><i:include i:source='none' i:optional='yes'/><a/></r>"));
    EXPECT_EQ("<r/>", processed(include, "<r><i:include i:source='none' i:optional=''/></r>"));
    for (const char* no : {"no", "False", "0"}) {
        const std::string text = xmltest::failure(
            [&] { processed(include, std::string("<r>\n<i:include i:source='none' i:optional='") + no + "'/></r>"); });
        EXPECT_EQ("Processing xml includes\nException in XML file\n - Row: 2\n - Col: 1\nInclude source not found!\n"
                  " - Source: none",
                  text);
    }
    EXPECT_EQ("<r><x/><x/></r>", processed(include, "<r><i:include i:source='s'/><i:include i:source='s'/></r>"));
    include.loads = 0;
    EXPECT_EQ("<r><x/></r>",
              processed(include, "<r><i:include i:source='s'/><i:include i:source='s' i:once='yes'/></r>"));
    EXPECT_EQ(1, include.loads);
}

TEST(XmlInclude, AttributesAndSelectors)
{
    com::AutoreleaseScope scope;
    MapInclude include;
    include.sources["s"] =
        "<include><i:remove i:attribute='a'/><i:remove i:attribute='b' i:value='v'/>"
        "<i:assign i:attribute='c' i:value='new'/><i:update i:attribute='d' i:value='upd'/>"
        "<i:assign i:element='t' k1='1' k2='2' k3='3' k4='4' k5='5' k6='6' k7='7' k8='8' k9='9' k10='10'/></include>";
    EXPECT_EQ("<r a=\"\" b=\"v\" d=\"upd\" c=\"new\"><t k1=\"1\" k2=\"2\" k3=\"3\" k4=\"4\" k5=\"5\" k6=\"6\" k7=\"7\" "
              "k8=\"8\"/></r>",
              processed(include, "<r a='1' b='2' d='x'><i:include i:source='s'/></r>"));
    // Editing directives of the main document are ordinary elements.
    EXPECT_EQ("<r><i:remove i:element=\"x\"/><x/></r>", processed(include, "<r><i:remove i:element='x'/><x/></r>"));
}

TEST(XmlInclude, ErrorsNameTheirSource)
{
    com::AutoreleaseScope scope;
    MapInclude include;
    include.sources["wrong"] = "<other/>";
    EXPECT_EQ("Processing xml includes\nIncluding xml\n - Source: wrong\nXml document is invalid\n"
              "Looking for body element <include>\nXml document contains unexpected element <other>",
              xmltest::failure([&] { processed(include, "<r><i:include i:source='wrong'/></r>"); }));
    include.sources["sel"] = "<include>\n  <i:remove i:name='x'/></include>";
    EXPECT_EQ("Processing xml includes\nIncluding xml\n - Source: sel\nException in XML file\n - File: sel.xml\n"
              " - Row: 2\n - Col: 13\nExpecting i:element=",
              xmltest::failure([&] { processed(include, "<r><i:include i:source='sel'/></r>"); }));
    EXPECT_NE(std::string::npos,
              xmltest::failure([&] { processed(include, "<r><i:include/></r>"); }).find("Expecting i:source="));
    include.sources["self"] = "<include><i:include i:source='self'/></include>";
    EXPECT_NE(std::string::npos, xmltest::failure([&] {
                                     processed(include, "<r><i:include i:source='self'/></r>");
                                 }).find("Includes nested too deeply"));
}

}  // namespace xml_include_test
