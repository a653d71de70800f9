// Framework types: the type of every value that a formula, variable, constant, query column or
// table field carries.
//
// Types are single objects compared by identity, arranged in a lattice whose root is the any type.
// A type is a kind of another when it is that very object or when one of its two bases is a kind
// of it; the walk ends at the any type, which is a kind of itself only. The test allocates nothing
// and takes no lock: it runs for every parameter of every function look-up.
//
// The 36 basic types and the any type are constant-initialised objects (constinit), so they exist
// before any start-up code runs; they never change and are never freed. The schema adds one type
// for each choice list, one for each classification and three for each table (its own, its alter
// type and its query type); those are faces embedded in their model objects and live as long as
// them. Nothing is ever deleted through this interface, so it has no virtual destructor.
#pragma once

#include "containers/comAtom.h"
#include "core/comString.h"

namespace framework {

class ModelOfChoice;
class ModelOfClassification;
class ModelOfTable;

class FrameworkType {
public:
    // With one base the second base is the any type. The bases are taken by address, so that the
    // one-base form is not a copy constructor.
    constexpr explicit FrameworkType(FrameworkType const* base);
    constexpr FrameworkType(FrameworkType const* base, FrameworkType const* secondBase)
        : _base(base), _secondBase(secondBase)
    {}
    FrameworkType(FrameworkType const&) = delete;
    FrameworkType& operator=(FrameworkType const&) = delete;

    // This type, or a kind of it through either base.
    virtual bool typeIs(FrameworkType const& other) const;
    // The atom "type" unless a kind names itself.
    virtual com::Atom* name() const;
    // The choice list, classification or table the type stands for: true with it, or false
    // leaving the argument alone.
    virtual bool typeOfChoice(ModelOfChoice*& choice) const;
    virtual bool typeOfClassification(ModelOfClassification*& classification) const;
    virtual bool typeOfIdentity(ModelOfTable*& table) const;
    // The text that messages show; a new string on each call.
    virtual com::String title() const = 0;

    FrameworkType const& base() const { return *_base; }
    FrameworkType const& secondBase() const { return *_secondBase; }

protected:
    ~FrameworkType() = default;

private:
    FrameworkType const* _base;
    FrameworkType const* _secondBase;
};

namespace frameworkType {

// The root of the lattice: both bases are itself.
class AnyFrameworkType : public FrameworkType {
public:
    constexpr AnyFrameworkType() : FrameworkType(this, this) {}
    bool typeIs(FrameworkType const& other) const override;
    com::Atom* name() const override;
    com::String title() const override;
};

// One of the 36 basic types, by kind number (the alphabetical order of the titles).
class BasicFrameworkType : public FrameworkType {
public:
    constexpr BasicFrameworkType(int kind, FrameworkType const* base) : FrameworkType(base), _kind(kind) {}
    com::Atom* name() const override;
    com::String title() const override;
    int kind() const { return _kind; }

private:
    int _kind;
};

extern constinit AnyFrameworkType const any;

extern constinit BasicFrameworkType const ABN;  // 0
extern constinit BasicFrameworkType const ACN;  // 1
extern constinit BasicFrameworkType const address;  // 2
extern constinit BasicFrameworkType const alter;  // 3
extern constinit BasicFrameworkType const binary;  // 4
extern constinit BasicFrameworkType const boolean;  // 5
extern constinit BasicFrameworkType const CHESSN;  // 6
extern constinit BasicFrameworkType const choice;  // 7
extern constinit BasicFrameworkType const classification;  // 8
extern constinit BasicFrameworkType const content;  // 9
extern constinit BasicFrameworkType const date;  // 10
extern constinit BasicFrameworkType const EFTSL;  // 11
extern constinit BasicFrameworkType const email;  // 12
extern constinit BasicFrameworkType const identifier;  // 13
extern constinit BasicFrameworkType const identity;  // 14
extern constinit BasicFrameworkType const LUI;  // 15
extern constinit BasicFrameworkType const memo;  // 16
extern constinit BasicFrameworkType const money;  // 17
extern constinit BasicFrameworkType const number;  // 18
extern constinit BasicFrameworkType const ordinal;  // 19
extern constinit BasicFrameworkType const percent;  // 20
extern constinit BasicFrameworkType const phone;  // 21
extern constinit BasicFrameworkType const postcode;  // 22
extern constinit BasicFrameworkType const query;  // 23
extern constinit BasicFrameworkType const sequence;  // 24
extern constinit BasicFrameworkType const singleton;  // 25
extern constinit BasicFrameworkType const street;  // 26
extern constinit BasicFrameworkType const string;  // 27
extern constinit BasicFrameworkType const suburb;  // 28
extern constinit BasicFrameworkType const TFN;  // 29
extern constinit BasicFrameworkType const time;  // 30
extern constinit BasicFrameworkType const timeOfDay;  // 31
extern constinit BasicFrameworkType const URL;  // 32
extern constinit BasicFrameworkType const USI;  // 33
extern constinit BasicFrameworkType const VSN;  // 34
extern constinit BasicFrameworkType const year;  // 35

}  // namespace frameworkType

constexpr FrameworkType::FrameworkType(FrameworkType const* base) : _base(base), _secondBase(&frameworkType::any) {}

}  // namespace framework
