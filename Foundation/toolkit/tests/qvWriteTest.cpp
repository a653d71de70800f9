/*
 * Drives the paragraph writer `write` and checks the parts it leaves in a document, the paragraph
 * and font it stands at, and the assertions it raises. The fixture gives each test a new document
 * with the writer at a fresh paragraph, so calls build on one another within a test but not
 * between tests. Most checks have partWordsOf turn a paragraph's parts into words and compare the
 * whole list. Where a paragraph is needed later, its pointer is taken before the writer moves on
 * or closes, because currentPara follows the writer and is null after close.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ToolkitTestSupport.h"
#include "core/comException.h"
#include "toolkit/qvEdit.h"
#include "toolkit/qvMemo.h"
#include "toolkit/qvOptionValue.h"
#include "toolkit/qvShortCutText.h"
#include "toolkit/qvTick.h"
#include "toolkit/qvWrite.h"

namespace {

using namespace testing_support;

// The parts of a paragraph as short words: "text a", "link", "end", "end+arrow", "cap Ctrl+",
// "cap _S" (a leading space shown as "_"), "break", "label", "end label", "marker", "end marker".
std::vector<std::string> partWordsOf(qv::Para* para)
{
    // Needs a paragraph that is not null. One word is added for each part, in order, so a missing,
    // extra or misplaced part changes the list; an empty paragraph gives an empty list.
    std::vector<std::string> words;
    for (qv::PartOfPara* part = para->firstPart(); part != nullptr; part = part->nextPart()) {
        qv::Text* text = nullptr;
        qv::Link* link = nullptr;
        // The first match wins, and text and link are valid only when their query returned true. A
        // part of a kind not tested for here, such as an edit field, becomes "other".
        if (part->asText(text))
            words.push_back("text " + std::string(text->text().cString()));
        else if (part->asLink(link))
            words.push_back("link");
        else if (auto* end = dynamic_cast<qv::EndOfLink*>(part))
            words.push_back(end->marked() ? "end+arrow" : "end");
        else if (auto* cap = dynamic_cast<qv::ShortCutText*>(part))
            words.push_back(std::string("cap ") + (cap->leadingSpace() ? "_" : "") + cap->keyName().cString() +
                            (cap->plus() ? "+" : ""));
        else if (dynamic_cast<qv::LineBreak*>(part) != nullptr)
            words.push_back("break");
        else if (dynamic_cast<qv::Label*>(part) != nullptr)
            words.push_back("label");
        else if (dynamic_cast<qv::EndOfLabel*>(part) != nullptr)
            words.push_back("end label");
        else if (dynamic_cast<qv::Marker*>(part) != nullptr)
            words.push_back("marker");
        else if (dynamic_cast<qv::EndMarker*>(part) != nullptr)
            words.push_back("end marker");
        else
            words.push_back("other");
    }
    return words;
}

using Words = std::vector<std::string>;

using Writer = WriterDesk;

TEST_F(Writer, ALinkTakesTheTextUpToItsEndAndItsShortcutFollowsAsCaps)
{
    qv::Para* para = write->currentPara();
    write->text("a");
    write->link(qvtest::TestLinks::pass());
    write->text("b");
    write->endLink();
    write->text("c");
    EXPECT_EQ(partWordsOf(para), (Words{"text a", "link", "text b", "end", "text c"}));

    // An item closes an open link; a Ctrl+S link ends in the caps Ctrl+ (after a space) and S.
    write->nextPara();
    write->link(qvtest::TestLinks::pass(), 0x4000 + 0x53)->setEnabled(true);
    write->text("Save");
    write->lineBreak();
    // Nothing here ends the link explicitly: lineBreak does it, so the end and both caps must come
    // before the break.
    EXPECT_EQ(partWordsOf(write->currentPara()), (Words{"link", "text Save", "end", "cap _Ctrl+", "cap S", "break"}));

    // A link closes an open label; a list link ends with its arrow, but a label stays open
    // through endLinkWithArrow until endLink.
    write->nextPara();
    write->label();
    write->link(qvtest::TestLinks::pass());
    write->text("Choose");
    write->endLinkWithArrow();
    write->label();
    write->text("Name");
    write->endLinkWithArrow();
    // Has to be asked before endLink. The word list below would be the same if endLinkWithArrow
    // had already closed the label.
    EXPECT_NE(write->openLabel(), nullptr);
    write->endLink();
    EXPECT_EQ(partWordsOf(write->currentPara()),
              (Words{"label", "end label", "link", "text Choose", "end+arrow", "label", "text Name", "end label"}));
}

TEST_F(Writer, KeyCapsFollowTheNameTables)
{
    // A key is a sum of a key code and modifier bits: 0x4000 gives Ctrl+, 0x2000 Shift+ and 0x8000
    // Alt+. So 0x4000 + 0x2000 + 0x74 gives three caps, and only the first has the leading space.
    // 0x20BA and 0x20DC carry the Shift bit too, yet show just the shifted character, with no
    // Shift+ cap. Code 0x07 has no name: with Ctrl the modifier cap stands alone, without it
    // nothing is written.
    struct Case {
        int key;
        Words caps;
    };
    const Case cases[] = {
        {0x20BA, {"cap _:"}},
        {0x4000 + 0x2000 + 0x74, {"cap _Ctrl+", "cap Shift+", "cap F5"}},
        {0x8000 + 0x41, {"cap _Alt+", "cap A"}},
        {0x2000 + 0x0D, {"cap _Shift+", "cap Enter"}},
        {0x20DC, {"cap _|"}},
        {0xDE, {"cap _'"}},
        {0x1B, {"cap _ESC"}},
        {0x4000 + 0x07, {"cap _Ctrl+"}},
        {0x07, {}},
    };
    for (const Case& c : cases) {
        // A new paragraph for each key keeps the caps of earlier cases out of the comparison.
        write->nextPara();
        write->shortCutKey(c.key, true);
        EXPECT_EQ(partWordsOf(write->currentPara()), c.caps) << std::hex << c.key;
    }
}

TEST_F(Writer, LinesAndParaStartParagraphsInTheSameFormat)
{
    write->setAlignment(qv::Para::Right);
    write->setLeftIndent(12);
    write->setWrapIndent(30);
    write->setRightIndent(-40);
    // Kept now because linesCString leaves the writer at the last paragraph it starts.
    qv::Para* first = write->currentPara();
    write->linesCString("x\ny");
    qv::Para* second = first->nextPara();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(partWordsOf(first), Words{"text x"});
    EXPECT_EQ(partWordsOf(second), Words{"text y"});
    EXPECT_EQ(write->currentPara(), second);
    EXPECT_EQ(second->alignment(), qv::Para::Right);
    EXPECT_EQ(second->firstIndent(), 12);
    EXPECT_EQ(second->wrapIndent(), 30);
    // The indents 12 and 30 arrive as they were set, but the -40 given above is expected as -15: a
    // right indent is not kept at whatever value it is given.
    EXPECT_EQ(second->rightIndent(), -15);

    // A text ending in a newline leaves an empty paragraph, which para writes into; a paragraph
    // with text makes para start another.
    write->linesString(com::String("z\n"));
    qv::Para* empty = write->currentPara();
    EXPECT_EQ(empty->firstPart(), nullptr);
    write->para("p");
    EXPECT_EQ(write->currentPara(), empty);
    write->para("q");
    EXPECT_EQ(partWordsOf(empty), Words{"text p"});
    EXPECT_EQ(partWordsOf(empty->nextPara()), Words{"text q"});

    // A newline inside text is a line break in the same paragraph.
    write->text("r\ns");
    // The "r" joins the "q" already there, so the two calls make one text part up to the break.
    EXPECT_EQ(partWordsOf(write->currentPara()), (Words{"text qr", "break", "text s"}));
}

TEST_F(Writer, ANewParagraphCopiesTheFormatOfItsSectionsLastWhenTheWriterIsElsewhere)
{
    write->setAlignment(qv::Para::Right);
    write->text("right");
    com::Retained<qv::Document> other = qv::Document::create();
    write->newPara(other, true);
    // The Right set in the first document must not travel along with the writer, even though
    // copyFormat is true.
    EXPECT_EQ(write->currentPara()->alignment(), qv::Para::Left);
    // Centre makes the two possible sources differ: back in the first document, Right can come
    // only from that document's last paragraph, not from the one the writer is leaving.
    write->setAlignment(qv::Para::Centre);
    write->newPara(document, true);
    EXPECT_EQ(write->currentPara()->alignment(), qv::Para::Right);
    EXPECT_EQ(write->currentPara()->sect(), document.get());
    // Without copyFormat the default format.
    write->newPara(document, false);
    EXPECT_EQ(write->currentPara()->alignment(), qv::Para::Left);
}

TEST_F(Writer, WritingWithoutAParagraphFailsAndWritesNothing)
{
    qv::Para* para = write->currentPara();
    write->text("kept");
    write->link(qvtest::TestLinks::pass());
    write->close();
    // Closing twice is allowed: the first call ends the open link, the second adds no further end.
    write->close();
    EXPECT_EQ(partWordsOf(para), (Words{"text kept", "link", "end"}));
    EXPECT_EQ(write->currentPara(), nullptr);
    // The lambdas below hold these by reference, so they are declared first and outlive the list.
    com::EditText editText(20);
    qv::TickValue tickValue;
    qv::OptionValue optionValue;

    const std::vector<std::function<void()>> operations = {
        [&] { write->text("t"); },
        [&] { write->textString(com::String("t")); },
        [&] { write->character('t'); },
        [&] { write->format("%d", 1); },
        [&] { write->linesCString("a\nb"); },
        [&] { write->para("t"); },
        [&] { write->nextPara(); },
        [&] { write->link(qvtest::TestLinks::pass(), 0x41); },
        [&] { write->label(); },
        [&] { write->marker(); },
        [&] { write->lineBreak(); },
        [&] { write->indentSpace(); },
        [&] { write->horizontalSkip(5); },
        [&] { write->noWrap(10); },
        [&] { write->append(qv::LineBreak::create()); },
        [&] { write->shortCutKey(0x41, true); },
        [&] { write->edit(10, com::String("sample"), 0); },
        [&] { write->editText(editText, com::String("sample"), 0); },
        [&] { write->memo(false, false); },
        [&] { write->memoText(); },
        [&] { write->memoFixed(); },
        [&] { write->grid(1); },
        [&] { write->tick(); },
        [&] { write->tickForValue(tickValue); },
        [&] { write->optionMenu(true); },
        [&] { write->optionMenuForValue(optionValue); },
        [&] { write->percent(); },
        [&] { write->progress(); },
    };
    for (size_t i = 0; i < operations.size(); ++i) {
        try {
            operations[i]();
            // Records the failure without leaving the loop, so the remaining operations still run;
            // the index tells which one it was.
            ADD_FAILURE() << "operation " << i << " wrote without a paragraph";
        } catch (const e::Assertion& failure) {
            EXPECT_STREQ(failure.expression(), "_para!=0") << i;
        }
    }
    // The same list as before the loop, so no refused operation left a part behind in the
    // paragraph the writer had closed.
    EXPECT_EQ(partWordsOf(para), (Words{"text kept", "link", "end"}));
    // The closing operations and the format setters do nothing.
    write->endLink();
    write->endMarker();
    write->setAlignment(2);
    // Without a paragraph the getter answers 0, and the 2 just passed to the setter is not
    // remembered.
    EXPECT_EQ(write->alignment(), 0);

    struct Refusal {
        std::function<void()> operation;
        const char* expression;
    };
    // The writer still has no paragraph, yet the expected expressions name the argument, not
    // _para. rewriteMarker has two checks in order: a null marker fails the first, a new marker
    // that is in no paragraph fails the second.
    const Refusal refusals[] = {
        {[&] { write->newPara(nullptr, true); }, "sect!=0"},
        {[&] { write->setPara(nullptr); }, "para!=0"},
        {[&] { write->setFont(nullptr); }, "as!=0"},
        {[&] { write->rewriteMarker(nullptr); }, "marker!=0"},
        {[&] { write->rewriteMarker(qv::Marker::create()); }, "marker->para()!=0"},
    };
    for (const Refusal& refusal : refusals) {
        try {
            refusal.operation();
            ADD_FAILURE() << refusal.expression;
        } catch (const e::Assertion& failure) {
            EXPECT_STREQ(failure.expression(), refusal.expression);
        }
    }
}

TEST_F(Writer, FieldsGoIntoTheParagraphAndEndAnOpenLinkFirst)
{
    qv::Para* para = write->currentPara();
    write->link(qvtest::TestLinks::pass());
    write->text("Name");
    qv::Edit* edit = write->edit(30, com::String("Sample name"), 12);
    write->text("after");
    // "other" is the edit field, for which partWordsOf has no word. The "end" before it shows that
    // the link was closed before the field went in.
    EXPECT_EQ(partWordsOf(para), (Words{"link", "text Name", "end", "other", "text after"}));
    EXPECT_EQ(write->openLink(), nullptr);
    EXPECT_EQ(edit->para(), para);

    qv::Memo* text = write->memoText();
    EXPECT_FALSE(text->isFixedFont());
    EXPECT_TRUE(text->hangingIndentOption());
    qv::Memo* fixed = write->memoFixed();
    EXPECT_TRUE(fixed->isFixedFont());
    EXPECT_FALSE(fixed->hangingIndentOption());

    // Bound fields take over the application's values.
    qv::TickValue ticked;
    ticked.setTicked(true);
    EXPECT_TRUE(write->tickForValue(ticked)->value().isTicked());
    qv::OptionValue study;
    study.addItem(1, com::String("Full time"));
    study.addItem(2, com::String("Part time"));
    study.selectByValue(2);
    qv::OptionMenu* menu = write->optionMenuForValue(study);
    EXPECT_EQ(menu->value().selectedValue(), 2);
    com::EditText shared(20);
    shared.setString("kept");
    // The sample "x" differs from the shared string, so the check below can tell the field's
    // content from its sample.
    qv::Edit* bound = write->editText(shared, com::String("x"), 5);
    EXPECT_EQ(bound->text().text(), "kept");
    // Still the paragraph from the start of the test: none of the fields written in between moved
    // the writer on.
    EXPECT_EQ(write->tick()->para(), para);
    EXPECT_EQ(write->optionMenu(false)->para(), para);
}

TEST_F(Writer, AFormattedTextIsWrittenWholeAndDataIsNeverTheFormat)
{
    std::string big(100 * 1024, 'x');
    // One odd character in the run of x's makes a lost or repeated stretch visible in the
    // comparison, not just in the length.
    big[50000] = 'y';
    write->format("<%s>", big.c_str());
    // A null format writes nothing, so the length below counts only the other two calls.
    write->format(nullptr);
    write->format("%s", "50% off");
    qv::Text* text = nullptr;
    ASSERT_TRUE(write->currentPara()->firstPart()->asText(text));
    // All the calls end up in one text part: 102400 characters, 2 for the angle brackets and 7 for
    // "50% off" make 102409. The assertion stops the test here on a mismatch, before the long
    // strings are compared.
    ASSERT_EQ(text->text().length(), static_cast<int>(big.size()) + 2 + 7);
    EXPECT_EQ(std::string(text->text().cString()), "<" + big + ">50% off");
}

TEST_F(Writer, RememberFontRestoresTheFontBeforeItsFirstSet)
{
    win::Font* plain = write->font();
    // Fonts are compared by pointer throughout this test, which relies on asking twice for the
    // same style and size giving the same object.
    EXPECT_EQ(plain, win::Font::plain(1000));
    try {
        qv::RememberFont remember(write);
        remember.set(win::Font::bold(1000));
        remember.set(win::Font::italic(1200));
        EXPECT_EQ(write->font(), win::Font::italic(1200));
        write->text("i");
        // Leaves the block by an exception, so the font can come back only through the destructor
        // of remember. Two sets came before it, and the font expected afterwards is the plain one,
        // not the bold one in between.
        throw e::Assertion("leaving", __FILE__, __LINE__);
    } catch (const e::Assertion&) {
    }
    EXPECT_EQ(write->font(), plain);
    {
        // Never set, so its destructor has to leave the writer's font as it is.
        qv::RememberFont unused(write);
    }
    EXPECT_EQ(write->font(), plain);
    // Size steps out of range clamp to the ends.
    write->boldFontByStep(9);
    EXPECT_EQ(write->font(), win::Font::bold(2986));
    write->fixedFontByStep(-1);
    EXPECT_EQ(write->font(), win::Font::fixed(694));
}

TEST_F(Writer, RewritingAMarkerWritesBeforeItsEnd)
{
    write->text("name: ");
    qv::Marker* marker = write->marker();
    write->text("old");
    write->endMarker();
    write->text(" end");
    qv::Para* para = write->currentPara();
    // Moves the writer to another paragraph, so rewriteMarker has to bring it back to the marker's
    // own.
    write->nextPara();

    marker->clear();
    write->rewriteMarker(marker);
    write->boldFont(1000);
    write->text("new");
    write->close();
    // close adds no second end, since the marker already has one. The two spaces in the last word
    // are the separator of partWordsOf and the space that begins " end".
    EXPECT_EQ(partWordsOf(para), (Words{"text name: ", "marker", "text new", "end marker", "text  end"}));

    // A marker without an end: writing goes to the paragraph's end and closing adds the end.
    write->newPara(document, false);
    qv::Marker* open = write->marker();
    // Closing with the marker open writes its end, which is therefore the last part and the one
    // removed below. The paragraph is then reached through the marker, as the writer no longer has
    // one.
    write->close();
    qv::Para* last = open->para();
    last->removePart(last->lastPart());
    write->rewriteMarker(open);
    write->text("tail");
    write->close();
    EXPECT_EQ(partWordsOf(last), (Words{"marker", "text tail", "end marker"}));
}

TEST_F(Writer, AStreamWriterWritesParagraphs)
{
    qv::Para* first = write->currentPara();
    com::Retained<qv::WriteToWrite> stream = qv::WriteToWrite::create(write);
    stream->writeText("report");
    stream->newLine();
    stream->writeFormat("%d rows", 3);
    // newLine on the stream starts a paragraph, not a line break. The text is already in place
    // while the stream is still open, with no call to flush it.
    EXPECT_EQ(partWordsOf(first), Words{"text report"});
    EXPECT_EQ(partWordsOf(first->nextPara()), Words{"text 3 rows"});
}

}  // namespace
