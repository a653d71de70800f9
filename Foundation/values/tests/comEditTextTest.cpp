#include "values/comEditText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FailureText.h"
#include "values/comAllowedCharacters.h"

using testing_support::assertionText;
using testing_support::failureText;

namespace {

// Records the owner calls of a text.
struct RecordingOwner : com::EditText::Owner {
    std::vector<std::string> calls;
    void messageDidChange() override { calls.push_back("message"); }
    void caretDidMove() override { calls.push_back("caret"); }
    void selectionDidChange() override { calls.push_back("selection"); }
    void textDidChange() override { calls.push_back("text"); }
    void chosenTextDidChange(int value, com::Object*) override { calls.push_back("chosen " + std::to_string(value)); }
};

// A text under test: every step is followed by the content check.
struct Fixture {
    com::Retained<com::edit::Text> text;
    explicit Fixture(int maximumLength = 100) { text.adopt(new com::edit::Text(maximumLength)); }
    com::edit::Text* operator->() const { return text.get(); }
    std::string content() const
    {
        text->check();
        return text->text().cString();
    }
    void type(const char* characters, bool overwrite = false)
    {
        for (; *characters; ++characters) {
            if (overwrite)
                text->typeOverwrite(*characters);
            else
                text->typeInsert(*characters);
            text->check();
        }
    }
    void set(const char* characters) { text->initialise(characters, int(strlen(characters))); }
    int steps() const { return text->actions().undoCount(); }
};

TEST(EditText, TypingIsOneStepWithOneBytePerCharacter)
{
    Fixture f;
    f.type("abc");
    EXPECT_EQ(f.content(), "abc");
    EXPECT_EQ(f->spans().count(), 1);
    EXPECT_EQ(f.steps(), 1);
    EXPECT_EQ(f->buffers().charactersUsed(), 3);
    EXPECT_EQ(f->cursor(), 3);
    f->undo();
    EXPECT_EQ(f.content(), "");
    EXPECT_EQ(f->cursor(), 0);
    EXPECT_TRUE(f->canRedo());
    f->redo();
    EXPECT_EQ(f.content(), "abc");
    EXPECT_EQ(f->cursor(), 3);

    // A caret move closes the group.
    Fixture g;
    g.type("ab");
    g->moveLeft(false);
    g->moveRight(false);
    g.type("c");
    EXPECT_EQ(g.content(), "abc");
    EXPECT_EQ(g.steps(), 2);
    g->undo();
    EXPECT_EQ(g.content(), "ab");
}

TEST(EditText, TypingInsideAndUndoRedoRoundTrips)
{
    Fixture f;
    f.set("hello world");
    f->moveTo(5, false);
    f.type(",");
    f->moveTo(0, false);
    f.type("Oh ");
    f->moveTo(3, false);
    f->moveTo(8, true);
    f.type("H");  // replaces the selection "hello" then continues
    EXPECT_EQ(f.content(), "Oh H, world");
    const std::vector<std::string> history = {"Oh H, world", "Oh hello, world", "hello, world", "hello world"};
    for (size_t i = 1; i < history.size(); ++i) {
        f->undo();
        EXPECT_EQ(f.content(), history[i]);
    }
    EXPECT_FALSE(f->canUndo());
    for (size_t i = history.size() - 1; i-- > 0;) {
        f->redo();
        EXPECT_EQ(f.content(), history[i]);
    }
    // A new edit forgets the redo list.
    f->undo();
    f->moveToEnd(false);
    f.type("!");
    EXPECT_FALSE(f->canRedo());
    EXPECT_EQ(f.content(), "Oh hello, world!");
}

TEST(EditText, MaximumLength)
{
    Fixture f(5);
    f.type("abcdefg");
    EXPECT_EQ(f.content(), "abcde");
    EXPECT_EQ(f.steps(), 1);
    f->moveTo(1, false);
    f->moveTo(3, true);
    f.type("xyz");  // the selection makes room: "x" replaces it, "y" fits, "z" is dropped
    EXPECT_EQ(f.content(), "axyde");
    EXPECT_EQ(f.steps(), 2);
    f->undo();
    EXPECT_EQ(f.content(), "abcde");
    f->undo();
    EXPECT_EQ(f.content(), "");

    Fixture g(10);
    g.set("abcde");
    g->moveToEnd(false);
    g->insertText("0123456789", 10);
    EXPECT_EQ(g.content(), "abcde01234");
}

TEST(EditText, OverwriteAndDeleteGroups)
{
    Fixture f;
    f.set("xyz");
    f.type("abcd", true);
    EXPECT_EQ(f.content(), "abcd");
    EXPECT_EQ(f.steps(), 1);
    f->undo();
    EXPECT_EQ(f.content(), "xyz");

    // Overwriting across spans of different ages.
    Fixture g;
    g.type("ab");
    g->moveLeft(false);
    g->moveRight(false);
    g.type("cd");
    g->moveToStart(false);
    g.type("WXYZ!", true);
    EXPECT_EQ(g.content(), "WXYZ!");
    g->undo();
    EXPECT_EQ(g.content(), "abcd");

    Fixture h;
    h.set("hello");
    h->moveToEnd(false);
    for (int i = 0; i < 3; ++i) {
        h->backspace();
        h->check();
    }
    EXPECT_EQ(h.content(), "he");
    EXPECT_EQ(h.steps(), 1);
    h->undo();
    EXPECT_EQ(h.content(), "hello");

    // Backspace through spans made by different steps, then delete forward.
    Fixture k;
    k.type("ab");
    k->moveLeft(false);
    k->moveRight(false);
    k.type("cde");
    for (int i = 0; i < 4; ++i) {
        k->backspace();
        k->check();
    }
    EXPECT_EQ(k.content(), "a");
    k->undo();
    EXPECT_EQ(k.content(), "abcde");
    k->moveTo(1, false);
    for (int i = 0; i < 3; ++i) {
        k->deleteForward();
        k->check();
    }
    EXPECT_EQ(k.content(), "ae");
    k->undo();
    EXPECT_EQ(k.content(), "abcde");
    k->moveToEnd(false);
    k->deleteForward();  // at the end nothing happens
    EXPECT_EQ(k.content(), "abcde");
}

TEST(EditText, ANoCharacterTypeOverASelectionLeavesNothingToExtend)
{
    for (bool overwrite : {false, true}) {
        Fixture f;
        f.set("abc");
        f->moveTo(1, false);
        f->moveTo(2, true);
        if (overwrite)
            f->typeOverwrite(0);
        else
            f->typeInsert(0);
        EXPECT_EQ(f.content(), "ac");
        f.type("xy", overwrite);  // a step of its own: no older span is extended
        EXPECT_EQ(f.content(), overwrite ? "axy" : "axyc");
        f->undo();
        EXPECT_EQ(f.content(), "ac");
        f->undo();
        EXPECT_EQ(f.content(), "abc");
        f->redo();
        f->redo();
        EXPECT_EQ(f.content(), overwrite ? "axy" : "axyc");
    }
}

TEST(EditText, FindAndIndexes)
{
    Fixture f;
    f.set("abc");
    int offset = -1;
    EXPECT_EQ(f->spans().find(3, offset), f->spans().tail());
    EXPECT_EQ(offset, 0);
    EXPECT_EQ(assertionText([&] { f->spans().find(4, offset); }), "index==at");
    EXPECT_EQ(assertionText([&] { f->spans().find(-1, offset); }), "index>=0");

    EXPECT_EQ(failureText([&] { f->setScrollOffset(4); }), "Out of bounds\n - Domain: com::EditText {index}");
    char buffer[8] = {};
    EXPECT_EQ(failureText([&] { f->copyOut(-1, buffer, 2); }), "Out of bounds\n - Domain: com::EditText {index}");
    EXPECT_EQ(f->copyOut(1, buffer, 5), 2);
    EXPECT_EQ(std::string(buffer, 2), "bc");

    f->moveTo(-3, false);
    EXPECT_EQ(f->cursor(), 0);
    f->moveTo(13, false);
    EXPECT_EQ(f->cursor(), 3);
}

TEST(EditText, ReplaceAllAndChosenValues)
{
    RecordingOwner owner;
    Fixture f;
    f->_owner = &owner;
    f->replaceAll("hello", 5);
    int start = 0, end = 0;
    EXPECT_TRUE(f->selectionRange(start, end));
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 5);
    EXPECT_EQ(f->selectedText(), com::String("hello"));

    owner.calls.clear();
    f->replaceAllChosen("Sydney", 6, 1, nullptr);
    f->replaceAllChosen("Melbourne", 9, 2, nullptr);
    f->replaceAllChosen("Perth", 5, 3, nullptr);
    EXPECT_EQ(f.content(), "Perth");
    EXPECT_EQ(f->cursor(), 5);
    EXPECT_FALSE(f->selectionRange(start, end));
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"chosen 1", "chosen 2", "chosen 3"}));
    EXPECT_EQ(f.steps(), 2);
    f->undo();
    EXPECT_EQ(f.content(), "hello");
    f->undo();
    EXPECT_EQ(f.content(), "");
    f->_owner = nullptr;
}

TEST(EditText, Trim)
{
    struct Case {
        const char* text;
        const char* trimmed;
        bool step;
    };
    const Case cases[] = {
        {"  a b  ", "a b", true}, {"   ", "", true},    {"a", "a", false},
        {"", "", false},          {"  ab", "ab", true}, {"ab ", "ab", true},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.set(c.text);
        f->trim();
        EXPECT_EQ(f.content(), c.trimmed) << c.text;
        EXPECT_EQ(f.steps(), c.step ? 1 : 0) << c.text;
        f->undo();
        EXPECT_EQ(f.content(), c.text);
    }
    // Trimming across several spans, with the selection and caret moved along.
    Fixture g;
    g.type("  a");
    g->moveLeft(false);
    g->moveRight(false);
    g.type("bc  ");
    g->moveTo(1, false);
    g->moveTo(6, true);
    g->trim();
    EXPECT_EQ(g.content(), "abc");
    int start = 0, end = 0;
    EXPECT_TRUE(g->selectionRange(start, end));
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 3);
    g->undo();
    EXPECT_EQ(g.content(), "  abc  ");
}

TEST(EditText, WordMovesAndSelection)
{
    RecordingOwner owner;
    Fixture f;
    f.set("abc, def");
    f->_owner = &owner;
    f->moveToEnd(false);
    std::vector<int> left;
    for (int i = 0; i < 3; ++i) {
        f->wordLeft(false);
        left.push_back(f->cursor());
    }
    EXPECT_EQ(left, (std::vector<int>{5, 3, 0}));
    f->wordRight(false);
    EXPECT_EQ(f->cursor(), 3);
    f->wordRight(false);
    EXPECT_EQ(f->cursor(), 5);
    f->wordRight(true);
    EXPECT_EQ(f->selectedText(), com::String("def"));
    EXPECT_TRUE(f->isInSelection(5));
    EXPECT_TRUE(f->isInSelection(8));
    EXPECT_FALSE(f->isInSelection(4));
    owner.calls.clear();
    f->selectAll();
    f->selectAll();
    f->moveTo(2, false);
    f->moveTo(2, false);
    f->moveTo(4, false);
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"selection", "selection", "caret"}));
    f->_owner = nullptr;
}

TEST(EditText, ScrollOffsetAfterRemoval)
{
    for (const auto& [scroll, expected] : {std::pair{10, 6}, std::pair{4, 2}, std::pair{1, 1}}) {
        Fixture f;
        f.set("0123456789abcdef");
        f->setScrollOffset(scroll);
        f->moveTo(2, false);
        f->moveTo(6, true);
        f->backspace();
        EXPECT_EQ(f.content(), "016789abcdef");
        EXPECT_EQ(f->scrollOffset(), expected) << scroll;
    }
}

TEST(EditText, MessageAndLargeTexts)
{
    RecordingOwner owner;
    Fixture f(999);
    f->_owner = &owner;
    f->setMessage(com::String("Chosen"));
    f->setMessage(com::String("Chosen"));
    f->clearMessage();
    f->clearMessage();
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"message", "message"}));
    f->_owner = nullptr;

    // Typing beyond a buffer's end moves the typed span into a new buffer.
    std::string typed;
    for (int round = 0; round < 3; ++round) {
        f->clear();
        typed.assign(900, char('a' + round));
        f.type(typed.c_str());
        EXPECT_EQ(f.content(), typed);
    }
    EXPECT_GE(f->buffers().count(), 3);
    f->undo();
    EXPECT_EQ(f.content(), "");
    f->undo();
    EXPECT_EQ(f.content(), std::string(900, 'b'));
}

// Keeps the texts a dump draws, one line per row of the picture.
struct TextSurface : com::edit::DumpSurface {
    std::vector<std::string> rows;
    int lastY = -1;
    int boxes = 0;
    int lineHeight() override { return 10; }
    int textWidth(const char*, int count) override { return count * 6; }
    void fillBox(int, int, int, int) override { ++boxes; }
    void setBackground(Colour) override {}
    void setTextColour(Colour) override {}
    void drawText(int, int y, const char* characters, int count) override
    {
        if (y != lastY)
            rows.emplace_back();
        else
            rows.back() += "|";
        rows.back().append(characters, size_t(count));
        lastY = y;
    }
};

TEST(EditText, DumpShowsSpansBuffersAndRecords)
{
    Fixture f;
    f.type("ab");
    f->moveLeft(false);
    f.type("X");
    f->undo();
    TextSurface surface;
    f->dump(surface, 0, 0);
    EXPECT_EQ(surface.rows,
              (std::vector<std::string>{"Spans:", "ab|<2>", "Buffer:", "abX", "Undo List:", "|*||<0>",
                                        "Redo List:", "a|X|b|<3>"}));
    EXPECT_EQ(surface.boxes, 1 + 1 + 3 + 3);
}

// ---- The field rules -----------------------------------------------------------------------

struct BeepCounter {
    int beeps = 0;
    BeepCounter()
    {
        com::edit::setBeepHook([this] { ++beeps; });
    }
    ~BeepCounter() { com::edit::setBeepHook(nullptr); }
};

TEST(EditTextField, UpperCaseAndMaximumLength)
{
    com::EditText field(10, com::EditText::UpperCase);
    field.setString(com::String("abcdefghijklmnop"));
    EXPECT_EQ(field.text(), com::String("ABCDEFGHIJ"));
    int start = 0, end = 0;
    EXPECT_TRUE(field.selectionRange(start, end));
    EXPECT_EQ(end - start, 10);
    EXPECT_TRUE(field.canUndo());
    field.undo();
    EXPECT_TRUE(field.isEmpty());
    EXPECT_FALSE(field.canUndo());
    field.typeInsert('q');
    EXPECT_EQ(field.text(), com::String("Q"));
    field.check();

    EXPECT_EQ(assertionText([] { com::EditText tooLong(1000); }), "maximumLength<BUFFER_SIZE");
    EXPECT_EQ(assertionText([] { com::EditText noOwner(static_cast<com::EditText::Owner*>(nullptr), 10); }),
              "owner!=0");
}

TEST(EditTextField, AllowedCharacters)
{
    BeepCounter counter;
    const com::CharacterSet dates("0123456789/");
    com::EditText field(20, &dates);
    field.setString(com::String("12/3a4"));
    EXPECT_EQ(field.text(), com::String("12/34"));
    field.moveToEnd(false);
    field.typeInsert('a');
    EXPECT_EQ(counter.beeps, 1);
    EXPECT_EQ(field.text(), com::String("12/34"));
    field.insert("x5y6");
    EXPECT_EQ(field.text(), com::String("12/3456"));
    EXPECT_EQ(counter.beeps, 1);  // inserted text is filtered silently

    com::EditText usi(10, &com::UsiCharacters, com::EditText::UpperCase);
    for (char c : std::string("ab1c0d"))
        usi.typeInsert(c);
    EXPECT_EQ(usi.text(), com::String("ABCD"));
    EXPECT_EQ(counter.beeps, 3);

    // A stored value keeps every character, cut to the maximum length only; typing still filters.
    usi.initialiseStored(com::String("abcde12345xyz"));
    EXPECT_EQ(usi.text(), com::String("abcde12345"));
    EXPECT_FALSE(usi.canUndo());
    usi.setStored(com::String("ABCDE1234"));
    EXPECT_EQ(usi.text(), com::String("ABCDE1234"));
    usi.undo();
    EXPECT_EQ(usi.text(), com::String("abcde12345"));
    usi.setStored(com::String());
    EXPECT_TRUE(usi.isEmpty());
    usi.typeInsert('1');
    EXPECT_TRUE(usi.isEmpty());
    usi.check();
}

TEST(EditTextField, InitialiseSetAndModes)
{
    com::EditText field(20);
    field.setString(com::String("abc"));
    field.initialiseText(com::String(""));
    EXPECT_TRUE(field.isEmpty());
    EXPECT_FALSE(field.canUndo());
    field.setString(com::String("abc"));
    field.setString(com::String(""));
    EXPECT_TRUE(field.isEmpty());
    field.undo();
    EXPECT_EQ(field.text(), com::String("abc"));
    field.initialiseTextLimited("hello world", 5);
    EXPECT_EQ(field.text(), com::String("hello"));
    EXPECT_FALSE(field.canUndo());
    field.setTextLimited(nullptr, 3);
    EXPECT_TRUE(field.isEmpty());
    field.insert(static_cast<const char*>(nullptr));
    field.insert(nullptr, 5);
    field.setText(nullptr, 5);
    EXPECT_TRUE(field.isEmpty());

    field.setString(com::String("keep"));
    field.setMode(com::EditText::Plain);
    EXPECT_EQ(field.text(), com::String("keep"));
    field.setMode(com::EditText::UpperCase);
    EXPECT_TRUE(field.isEmpty());
    field.setString(com::String("x1"));
    field.setAllowedCharacters(&com::DigitCharacters);
    EXPECT_TRUE(field.isEmpty());

    char buffer[4];
    EXPECT_EQ(field.copyText(nullptr, 4), 0);
    EXPECT_EQ(field.copyText(buffer, 0), 0);
    EXPECT_EQ(failureText([&] { field.copyTextFrom(1, buffer, 4); }),
              "Out of bounds\n - Domain: com::EditText {index}");
}

TEST(EditTextField, ModelAndFieldsShareOneText)
{
    RecordingOwner first, second;
    com::EditText model(30);
    model.setString(com::String("model"));
    {
        com::EditText fieldA(&first, model);
        EXPECT_EQ(fieldA.editText(), model.editText());
        fieldA.check();
        fieldA.moveToEnd(false);
        fieldA.typeInsert('!');
        EXPECT_EQ(model.text(), com::String("model!"));

        com::EditText fieldB(&second, model);
        EXPECT_TRUE(fieldA.isEmpty());
        EXPECT_NE(fieldA.editText(), model.editText());
        EXPECT_EQ(fieldB.text(), com::String("model!"));
        fieldA.check();
        fieldB.check();
        first.calls.clear();
        second.calls.clear();
        fieldB.typeInsert('?');
        EXPECT_EQ(model.text(), com::String("model!?"));
        EXPECT_TRUE(first.calls.empty());
        EXPECT_EQ(second.calls, (std::vector<std::string>{"text"}));
    }
    // The fields are gone: the text is no one's container and calls no owner.
    EXPECT_EQ(model.editText()->_container, nullptr);
    EXPECT_EQ(model.editText()->_owner, nullptr);
    model.typeInsert('x');
    EXPECT_EQ(model.editText()->retainCount(), 1);

    com::EditText other(20);
    EXPECT_EQ(assertionText([&] { model.assign(other); }), "maximumLength()==as.maximumLength()");

    // A field assigned to a model nobody shows adopts it and tells its owner.
    com::EditText shown(&first, 30);
    first.calls.clear();
    shown.assign(model);
    EXPECT_EQ(first.calls, (std::vector<std::string>{"text"}));
    EXPECT_EQ(shown.editText(), model.editText());
    shown.check();
    // A second field assigned to it takes it over from the first.
    com::EditText again(&second, 30);
    again.assign(model);
    EXPECT_EQ(again.editText(), model.editText());
    EXPECT_TRUE(shown.isEmpty());
    shown.check();
    again.check();
    // A model assigned to another model shares its text.
    com::EditText copy(30);
    copy.assign(model);
    EXPECT_EQ(copy.editText(), model.editText());
}

TEST(EditTextField, IdentifierChecksReplaceTheContent)
{
    com::EditText field(20);
    field.setString(com::String("51824753556"));
    field.validateABN();
    EXPECT_EQ(field.text(), com::String("51 824 753 556"));
    field.undo();
    EXPECT_EQ(field.text(), com::String("51824753556"));
    field.setString(com::String("12345"));
    EXPECT_EQ(failureText([&] { field.validateLUI(); }), "LUI must contain 10 digits");
    EXPECT_EQ(failureText([&] { field.formatPhoneNumber(); }).substr(0, 28), "Phone number must be one of:");
    EXPECT_EQ(field.text(), com::String("12345"));
    field.setString(com::String("98765432"));
    EXPECT_NE(failureText([&] { field.formatPhoneNumber(); }), "");  // no default area code
}

TEST(EditTextField, ClipboardThroughTheHook)
{
    std::string board;
    com::edit::setClipboardHook({[&](const com::String& text) { board = text.cString(); },
                                 [&](com::String& text) {
                                     text = board.c_str();
                                     return !board.empty();
                                 }});
    com::EditText field(8, &com::DigitCharacters);
    field.setString(com::String("12345"));
    field.moveTo(1, false);
    field.moveTo(3, true);
    field.cutToClipboard();
    EXPECT_EQ(board, "23");
    EXPECT_EQ(field.text(), com::String("145"));
    board = "9a8b7c6";
    field.pasteFromClipboard();
    EXPECT_EQ(field.text(), com::String("1987645"));  // filtered on the way in
    field.pasteFromClipboard();
    EXPECT_EQ(field.text(), com::String("19876945"));  // cut to the room left
    com::edit::setClipboardHook({});
    field.pasteFromClipboard();
    EXPECT_EQ(field.text(), com::String("19876945"));
}

}  // namespace
