// Numeric, temporal and yes/no columns: numbers with an optional inclusive range, percentages,
// money, EFTSL, sequences (which number the rows of a group formed by a unique key that ends with
// them), dates, times, times of day and booleans with the texts their states are shown in.
#pragma once

#include <climits>

#include "schema/ModelOfTableField.h"

namespace framework {

class ModelOfTableUnique;

class ModelOfTableNumber : public ModelOfTableStorage {
public:
    explicit ModelOfTableNumber(FrameworkSource* source);

    void accept(ModelOfTableVisitor& visitor) override;
    bool asNumber(ModelOfTableNumber*& field) override;
    // "range", with its "minimum" and "maximum".
    com::Success* readElement(ModelOfTable* table, FrameworkSourceXml* source, com::Atom* element) override;

    // Whether a value may be stored: always without a range.
    bool accepts(int value) const { return !_range || (value >= _minimum && value <= _maximum); }

    int width() const { return _width; }
    bool range() const { return _range; }
    int maximum() const { return _maximum; }
    int minimum() const { return _minimum; }
    com::String const& sample() const { return _sample; }
    // The builder's range: the bounds, the width of the widest value and the sample.
    void setRange(int minimum, int maximum, int width, com::String const& sample);

private:
    int _width = 12;
    bool _range = false;
    int _maximum = INT_MAX;
    int _minimum = INT_MIN;
    com::String _sample;
};

// A number shown as a percentage; formulas see a number.
class ModelOfTablePercent : public ModelOfTableStorage {
public:
    explicit ModelOfTablePercent(FrameworkSource* source);
    void accept(ModelOfTableVisitor& visitor) override;

    int width() const { return 12; }
    com::String sample() const { return com::String("1000.00%"); }
};

class ModelOfTableMoney : public ModelOfTableStorage {
public:
    explicit ModelOfTableMoney(FrameworkSource* source);
    void accept(ModelOfTableVisitor& visitor) override;
    bool asMoney(ModelOfTableMoney*& field) override;
};

class ModelOfTableEFTSL : public ModelOfTableStorage {
public:
    explicit ModelOfTableEFTSL(FrameworkSource* source);
    void accept(ModelOfTableVisitor& visitor) override;
    bool asEFTSL(ModelOfTableEFTSL*& field) override;
};

class ModelOfTableSequence : public ModelOfTableStorage {
public:
    explicit ModelOfTableSequence(FrameworkSource* source);
    ~ModelOfTableSequence() override;

    void accept(ModelOfTableVisitor& visitor) override;
    bool asSequence(ModelOfTableSequence*& field) override;
    // The one unique key of the table whose last field is this one; failed when none or several.
    com::Success* findUnique();

    ModelOfTableUnique* unique() const;
    void setUnique(ModelOfTableUnique* unique);

    void dealloc() override;

private:
    com::Retained<ModelOfObject> _unique;  // a ModelOfTableUnique of the same table
};

class ModelOfTableDate : public ModelOfTableStorage {
public:
    explicit ModelOfTableDate(FrameworkSource* source);
    void accept(ModelOfTableVisitor& visitor) override;
    bool asDate(ModelOfTableDate*& field) override;
};

class ModelOfTableTime : public ModelOfTableStorage {
public:
    explicit ModelOfTableTime(FrameworkSource* source);
    void accept(ModelOfTableVisitor& visitor) override;
    bool asTime(ModelOfTableTime*& field) override;
};

class ModelOfTableTimeOfDay : public ModelOfTableStorage {
public:
    explicit ModelOfTableTimeOfDay(FrameworkSource* source);
    void accept(ModelOfTableVisitor& visitor) override;
    bool asTimeOfDay(ModelOfTableTimeOfDay*& field) override;
};

class ModelOfTableBoolean : public ModelOfTableStorage {
public:
    explicit ModelOfTableBoolean(FrameworkSource* source);

    void accept(ModelOfTableVisitor& visitor) override;
    bool asBoolean(ModelOfTableBoolean*& field) override;
    // "display", with its "value" (yes, no or null) and text.
    com::Success* readElement(ModelOfTable* table, FrameworkSourceXml* source, com::Atom* element) override;
    // Once a text is given, the others are needed too (the null text only when null is allowed).
    void readItems(ModelOfTable* table) override;

    // The text of true or false: the given texts, else "Yes" and "No".
    com::String displayText(bool value) const;

    bool displayGiven() const { return _displayGiven; }
    com::String const& displayNo() const { return _displayNo; }
    com::String const& displayNull() const { return _displayNull; }
    com::String const& displayYes() const { return _displayYes; }
    // The builder's texts.
    void setDisplay(com::String const& yes, com::String const& no, com::String const& null);

private:
    bool _displayGiven = false;
    com::String _displayNo;
    com::String _displayNull;
    com::String _displayYes;
};

}  // namespace framework
