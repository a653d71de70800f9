#pragma once
// The JSON document model: reference-counted values, typed access that
// answers instead of raising, structural equality, deep copy and the compact
// and indented writers. Text is the program's Windows-1252: the writer sends
// every byte from 0x80 as the \u escape of its Unicode character, and the
// reader (JsonReader.h) turns UTF-8 and \u escapes back into Windows-1252.

#include <cstdint>

#include "containers/adtList.h"
#include "containers/adtMap.h"
#include "containers/comAtom.h"
#include "core/comArena.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "io/comStream.h"

namespace com {
class Progress;
}
namespace file {
class Path;
}

namespace json {

class JsonArray;
class JsonObject;

class Json : public com::Object {
public:
    // Kind codes follow the alphabetical order of the class names.
    enum Kind {
        KindArray = 0,
        KindFalse = 1,
        KindNull = 2,
        KindNumber = 3,
        KindObject = 4,
        KindString = 5,
        KindTrue = 6
    };

    int kind() const { return _kind; }

    virtual Json* clone() const = 0;
    virtual bool equals(const Json* other) const = 0;
    virtual bool getArray(JsonArray*& array);
    virtual bool getArray(const JsonArray*& array) const;
    virtual bool getBoolean(bool& value) const;
    virtual bool isFalse() const;
    virtual bool isNull() const;
    virtual bool getNumber(int32_t& value) const;
    virtual bool isObject(JsonObject*& object);
    virtual bool isObject(const JsonObject*& object) const;
    virtual bool getString(com::String& text) const;
    virtual bool isTrue() const;
    virtual void write(com::Sink& sink) const = 0;
    virtual void writeIndented(int level, com::Sink& sink) const;

    // The second integer type, for record identities.
    bool getNumber(int64_t& value) const;

    static Json* trueValue();
    static Json* falseValue();
    static Json* nullValue();
    static Json* booleanValue(bool value);

    void writeText(com::Sink& sink, bool indented = false) const;
    void writeIndentedText(com::Sink& sink) const;
    void writeToStream(com::Stream* stream, bool indented = false) const;
    void writeIndentedToStream(com::Stream* stream) const;
    void writeToString(com::String& text, bool indented = false) const;
    void writeIndentedToString(com::String& text) const;
    void writeToFile(const file::Path& path, bool indented = true) const;
    void writeToNewFile(const file::Path& path, bool indented = true) const;

    static Json* parse(com::Well& well, com::Progress* progress);
    static Json* parse(com::Well& well);
    static Json* parse(com::Stream* stream);
    static Json* parse(com::Stream* stream, com::Progress* progress);
    static Json* parse(const com::String& text);

    // The escaped text of a string or key, without the quotes.
    static void writeEscaped(com::Sink& sink, const char* text, int length);

    // Values come from the arena of small pieces (core/comArena.h): a tree read from a large
    // document is millions of them.
    static void* operator new(size_t size) { return com::Arena::allocate(size); }
    static void operator delete(void* piece, size_t size) { com::Arena::release(piece, size); }

protected:
    explicit Json(int kind) : _kind(kind) {}

private:
    int32_t _kind;
};

class JsonArray : public Json {
public:
    static JsonArray* create();

    void dealloc() override;
    Json* clone() const override;
    bool equals(const Json* other) const override;
    bool getArray(JsonArray*& array) override;
    bool getArray(const JsonArray*& array) const override;
    void write(com::Sink& sink) const override;
    void writeIndented(int level, com::Sink& sink) const override;

    bool append(Json* value);
    bool appendBoolean(bool value);
    bool appendFalse();
    bool appendNull();
    bool appendTrue();
    bool appendNumber(int32_t value);
    bool appendString(const com::String& text);

    bool prepend(Json* value);
    bool prependBoolean(bool value);
    bool prependFalse();
    bool prependNull();
    bool prependTrue();
    bool prependNumber(int32_t value);
    bool prependString(const com::String& text);

    bool insertAfter(Json* value, const Json* anchor);
    bool insertAfterBoolean(bool value, const Json* anchor);
    bool insertAfterFalse(const Json* anchor);
    bool insertAfterNull(const Json* anchor);
    bool insertAfterTrue(const Json* anchor);
    bool insertAfterNumber(int32_t value, const Json* anchor);
    bool insertAfterString(const com::String& text, const Json* anchor);

    bool insertBefore(Json* value, const Json* anchor);
    bool insertBeforeBoolean(bool value, const Json* anchor);
    bool insertBeforeFalse(const Json* anchor);
    bool insertBeforeNull(const Json* anchor);
    bool insertBeforeTrue(const Json* anchor);
    bool insertBeforeNumber(int32_t value, const Json* anchor);
    bool insertBeforeString(const com::String& text, const Json* anchor);

    bool remove(const Json* item);
    void removeAll();
    int32_t count() const;
    bool isEmpty() const;
    bool first(Json*& item);
    bool first(const Json*& item) const;
    bool last(Json*& item);
    bool last(const Json*& item) const;
    bool isSingle(Json*& item);
    bool isSingle(const Json*& item) const;

    class Iterate : public com::DisableCopying {
    public:
        explicit Iterate(JsonArray* array);
        bool next(Json*& item);

    private:
        adt::List<Json>::Iterate _cursor;
    };

    class IterateConst : public com::DisableCopying {
    public:
        explicit IterateConst(const JsonArray* array);
        bool next(const Json*& item);

    private:
        adt::List<Json>::Iterate _cursor;
    };

private:
    friend class JsonReader;
    JsonArray();
    // Appends a new string value, handing it the text.
    void appendNewString(com::String&& text);
    adt::List<Json>* _items;
};

class JsonObject : public Json {
public:
    static JsonObject* create();

    void dealloc() override;
    Json* clone() const override;
    bool equals(const Json* other) const override;
    bool isObject(JsonObject*& object) override;
    bool isObject(const JsonObject*& object) const override;
    void write(com::Sink& sink) const override;
    void writeIndented(int level, com::Sink& sink) const override;

    // Every keyed operation takes an atom, a C text (interned; null or empty is
    // the null atom) or a com::String (its text up to the first zero byte).
    bool find(Json*& value, com::Atom* key);
    bool find(Json*& value, const char* key);
    bool find(Json*& value, const com::String& key);
    bool find(const Json*& value, com::Atom* key) const;
    bool find(const Json*& value, const char* key) const;
    bool find(const Json*& value, const com::String& key) const;
    bool findArray(JsonArray*& value, com::Atom* key);
    bool findArray(JsonArray*& value, const char* key);
    bool findArray(JsonArray*& value, const com::String& key);
    bool findArray(const JsonArray*& value, com::Atom* key) const;
    bool findArray(const JsonArray*& value, const char* key) const;
    bool findArray(const JsonArray*& value, const com::String& key) const;
    bool findBoolean(bool& value, com::Atom* key) const;
    bool findBoolean(bool& value, const char* key) const;
    bool findBoolean(bool& value, const com::String& key) const;
    bool findNumber(int32_t& value, com::Atom* key) const;
    bool findNumber(int32_t& value, const char* key) const;
    bool findNumber(int32_t& value, const com::String& key) const;
    bool findNumber(int64_t& value, com::Atom* key) const;
    bool findNumber(int64_t& value, const char* key) const;
    bool findNumber(int64_t& value, const com::String& key) const;
    bool findObject(JsonObject*& value, com::Atom* key);
    bool findObject(JsonObject*& value, const char* key);
    bool findObject(JsonObject*& value, const com::String& key);
    bool findObject(const JsonObject*& value, com::Atom* key) const;
    bool findObject(const JsonObject*& value, const char* key) const;
    bool findObject(const JsonObject*& value, const com::String& key) const;
    bool findString(com::String& value, com::Atom* key) const;
    bool findString(com::String& value, const char* key) const;
    bool findString(com::String& value, const com::String& key) const;
    bool contains(com::Atom* key) const;
    bool contains(const char* key) const;
    bool contains(const com::String& key) const;

    bool add(com::Atom* key, Json* value);
    bool add(const char* key, Json* value);
    bool add(const com::String& key, Json* value);
    bool addBoolean(com::Atom* key, bool value);
    bool addBoolean(const char* key, bool value);
    bool addBoolean(const com::String& key, bool value);
    bool addFalse(com::Atom* key);
    bool addFalse(const char* key);
    bool addFalse(const com::String& key);
    bool addNull(com::Atom* key);
    bool addNull(const char* key);
    bool addNull(const com::String& key);
    bool addTrue(com::Atom* key);
    bool addTrue(const char* key);
    bool addTrue(const com::String& key);
    bool addNumber(com::Atom* key, int32_t value);
    bool addNumber(const char* key, int32_t value);
    bool addNumber(const com::String& key, int32_t value);
    bool addString(com::Atom* key, const com::String& value);
    bool addString(const char* key, const com::String& value);
    bool addString(const com::String& key, const com::String& value);

    bool replace(com::Atom* key, Json* value);
    bool replace(const char* key, Json* value);
    bool replace(const com::String& key, Json* value);
    bool replaceBoolean(com::Atom* key, bool value);
    bool replaceBoolean(const char* key, bool value);
    bool replaceBoolean(const com::String& key, bool value);
    bool replaceFalse(com::Atom* key);
    bool replaceFalse(const char* key);
    bool replaceFalse(const com::String& key);
    bool replaceNull(com::Atom* key);
    bool replaceNull(const char* key);
    bool replaceNull(const com::String& key);
    bool replaceTrue(com::Atom* key);
    bool replaceTrue(const char* key);
    bool replaceTrue(const com::String& key);
    bool replaceNumber(com::Atom* key, int32_t value);
    bool replaceNumber(const char* key, int32_t value);
    bool replaceNumber(const com::String& key, int32_t value);
    bool replaceString(com::Atom* key, const com::String& value);
    bool replaceString(const char* key, const com::String& value);
    bool replaceString(const com::String& key, const com::String& value);

    bool remove(com::Atom* key);
    bool remove(const char* key);
    bool remove(const com::String& key);
    void removeAll();
    int32_t count() const;
    bool isEmpty() const;

    // A walk gives the members in key order. Members may be removed or added
    // during a walk: it goes on with the first member whose key follows the
    // key it gave last, so every member present throughout is given once.
    class Iterate : public com::DisableCopying {
    public:
        explicit Iterate(JsonObject* object);
        bool next(com::Atom*& key, Json*& value);

    private:
        friend class JsonObject;
        const JsonObject* _object;
        int32_t _next = 0;
        bool _given = false;
        com::Atom* _last = nullptr;
    };

    class IterateConst : public com::DisableCopying {
    public:
        explicit IterateConst(const JsonObject* object);
        bool next(com::Atom*& key, const Json*& value);

    private:
        Iterate _cursor;
    };

private:
    friend class JsonReader;

    // Sorted by the key's address, each value retained. Keys are atoms, which
    // live as long as the process, so they are not counted.
    struct Member {
        com::Atom* key;
        Json* value;
    };

    JsonObject();
    int32_t lowerBound(const com::Atom* key) const;
    int32_t upperBound(const com::Atom* key) const;
    void reserve(int32_t wanted);
    void insertAt(int32_t at, com::Atom* key, Json* value);
    void releaseMembers();
    // Member arrays of up to 16 come from the arena, larger ones from the heap.
    static Member* allocateMembers(int32_t capacity);
    static void freeMembers(Member* members, int32_t capacity);
    // The reader gathers an object's members in document order, each value's reference its own,
    // and hands them over when the object closes: sorted, and the first of equal keys kept, as
    // add would have it; the later ones are released. The members are left as they were given.
    void takeMembers(Member* members, int32_t count);

    Member* _members = nullptr;
    int32_t _count = 0;
    int32_t _capacity = 0;
};

class JsonString : public Json {
public:
    static JsonString* create(const com::String& text);

    Json* clone() const override;
    bool equals(const Json* other) const override;
    bool getString(com::String& text) const override;
    void write(com::Sink& sink) const override;

private:
    // The containers' typed forms and the reader make values without the autorelease pool.
    friend class JsonArray;
    friend class JsonObject;
    friend class JsonReader;
    explicit JsonString(const com::String& text);
    explicit JsonString(com::String&& text);
    com::String _text;
};

class JsonNumber : public Json {
public:
    static JsonNumber* create(int32_t value);

    Json* clone() const override;
    bool equals(const Json* other) const override;
    bool getNumber(int32_t& value) const override;
    using Json::getNumber;
    void write(com::Sink& sink) const override;

private:
    friend class JsonArray;
    friend class JsonObject;
    friend class JsonReader;
    explicit JsonNumber(int32_t value);
    int32_t _value;
};

// The three constants have one static instance each, shared by every tree and
// every thread.
class JsonTrue : public Json {
public:
    JsonTrue();
    void dealloc() override;
    Json* clone() const override;
    bool equals(const Json* other) const override;
    bool getBoolean(bool& value) const override;
    bool isTrue() const override;
    void write(com::Sink& sink) const override;
};

class JsonFalse : public Json {
public:
    JsonFalse();
    void dealloc() override;
    Json* clone() const override;
    bool equals(const Json* other) const override;
    bool getBoolean(bool& value) const override;
    bool isFalse() const override;
    void write(com::Sink& sink) const override;
};

class JsonNull : public Json {
public:
    JsonNull();
    void dealloc() override;
    Json* clone() const override;
    bool equals(const Json* other) const override;
    bool isNull() const override;
    void write(com::Sink& sink) const override;
};

}  // namespace json
