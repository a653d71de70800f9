// The records of an AVETMISS data set: one object per line of a NAT or RAPT file, and the three
// summaries built from training activities and RAPT enrolments.
//
// Ownership. Every record and summary is an entry of its kind's list in one AvetmissCollection,
// which retains it. A parent (an organisation, a client, a summary...) retains each child linked
// to it; a child never retains its parents, and the collection pointer and parent pointers are
// plain. A record lives while its collection's list or any parent list holds it, so a record that
// something else retains outlives its collection. When the last reference goes, the record
// releases its base record and empties its own child lists (dealloc); children stay linked to
// their other parents and to the collection.
//
// Records are made only by AvetmissCollection::add<Kind>, which gives them their sequence. Their
// fields are plain members assigned by the readers and the export; a key is set through
// setIdentifier, so that the collection's index stays right.
#pragma once

#include <cstdint>

#include "containers/comContains.h"
#include "core/comException.h"
#include "core/comObject.h"
#include "core/comString.h"

class AvetmissCollection;
class AvetmissOrganisation;
class AvetmissLocation;
class AvetmissCourse;
class AvetmissModule;
class AvetmissStudent;
class AvetmissPostal;
class AvetmissDisability;
class AvetmissPriorEducation;
class AvetmissActivity;
class AvetmissQualification;
class AvetmissRAPTStudent;
class AvetmissRAPTEnrolment;
class AvetmissFunding;
class AvetmissOutcome;
class AvetmissRAPTFunding;

// What every record kind shares: the marks of a comparison and the sequence given when added.
class AvetmissRecord : public com::Object {
public:
    // Set on a record of the newer collection of a comparison whose fields differ from its base.
    bool changed = false;
    // Set on a record of the older collection of a comparison that nothing matched.
    bool deleted = false;
    // 1 for the first record of its kind in its collection, then 2, 3...; never changes.
    int32_t sequence = 0;

    virtual AvetmissCollection* collection() const = 0;
    // References that stay valid while the record lives; the base gives one shared empty text.
    virtual const com::String& identifier() const;
    virtual const com::String& name() const;

    // Byte order of the texts, then the order the records were added.
    static int compareByIdentifier(const AvetmissRecord* a, const AvetmissRecord* b);
    static int compareByName(const AvetmissRecord* a, const AvetmissRecord* b);

protected:
    AvetmissRecord() = default;

    // The one way a child is put under a parent of the same collection or taken from it; the
    // record kinds name it per relation (setOrganisation, removeFromOrganisation...).
    template <class Parent, class Self>
    void setParentLink(Self* self, Parent* as);
    template <class Parent, class Self>
    void removeParentLink(Self* self);

private:
    friend class AvetmissCollection;
    // Set once detach has counted the record out, so a later remove does not count it again.
    bool _detached = false;
};

// The shared frame of a record kind: its entry in the collection's list, its base record, its own
// child lists (one com::Contains relation each, in the order of Children) and the link helpers.
// File is the kind's index in the title table and the per-file tallies.
template <class Self, int FileIndex, class... Children>
class AvetmissKind : public AvetmissRecord,
                     public com::Contains<AvetmissCollection, Self>::Item,
                     public com::Contains<Self, Children>... {
public:
    static constexpr int File = FileIndex;
    static constexpr bool Keyed = false;
    using Entry = typename com::Contains<AvetmissCollection, Self>::Item;

    AvetmissCollection* collection() const override { return Entry::parent(); }
    // The next record of the collection's list.
    Self* nextEntry() const { return Entry::next(); }

    // The matched record of the older collection of a comparison (null when none).
    Self* base() const { return _base.get(); }
    // Retains the new record before releasing the old, so setting the same one again is safe.
    void setBase(Self* record) { _base = record; }

    // The parent of this record in the relation of Parent (null when not linked).
    template <class Parent>
    Parent* parentOf() const
    {
        return static_cast<const typename com::Contains<Parent, Self>::Item*>(static_cast<const Self*>(this))->parent();
    }
    template <class Parent>
    void link(Parent* as)
    {
        setParentLink<Parent>(static_cast<Self*>(this), as);
    }
    template <class Parent>
    void unlink()
    {
        removeParentLink<Parent>(static_cast<Self*>(this));
    }
    // One of the record's own child lists.
    template <class Child>
    com::Contains<Self, Child>& children()
    {
        return *this;
    }
    template <class Child>
    const com::Contains<Self, Child>& children() const
    {
        return *this;
    }

    static int compareBySequence(const Self* a, const Self* b) { return a->sequence - b->sequence; }
    // The comparators of the record base, typed for the sorted sets of the kind.
    static int compareByIdentifier(const Self* a, const Self* b) { return AvetmissRecord::compareByIdentifier(a, b); }
    static int compareByName(const Self* a, const Self* b) { return AvetmissRecord::compareByName(a, b); }

protected:
    AvetmissKind() = default;

    void dealloc() override
    {
        _base.clear();
        (static_cast<com::Contains<Self, Children>*>(this)->removeAll(), ...);
        AvetmissRecord::dealloc();
    }

private:
    com::Retained<Self> _base;
};

// A kind with a key: the collection finds its records by it through an index, which setIdentifier
// keeps. The first record added with a key is the one found, also after removals.
template <class Self, int FileIndex, class... Children>
class AvetmissKeyedKind : public AvetmissKind<Self, FileIndex, Children...> {
public:
    static constexpr bool Keyed = true;

    const com::String& identifier() const override { return _identifier; }
    void setIdentifier(const com::String& key);

protected:
    AvetmissKeyedKind() = default;

private:
    com::String _identifier;
};

// A kind whose display name is the field titled "Name".
template <class Self, int FileIndex, class... Children>
class AvetmissNamedKind : public AvetmissKeyedKind<Self, FileIndex, Children...> {
public:
    com::String nameText;

    const com::String& name() const override { return nameText; }

protected:
    AvetmissNamedKind() = default;
};

// 0: NAT00010, training organisations.
class AvetmissOrganisation final
    : public AvetmissNamedKind<AvetmissOrganisation, 0, AvetmissLocation, AvetmissActivity, AvetmissQualification> {
    friend class AvetmissCollection;
    AvetmissOrganisation() = default;
};

// 1: NAT00020, delivery locations.
class AvetmissLocation final : public AvetmissNamedKind<AvetmissLocation, 1, AvetmissActivity>,
                               public com::Contains<AvetmissOrganisation, AvetmissLocation>::Item {
    friend class AvetmissCollection;
    AvetmissLocation() = default;
};

// 2: NAT00030, programs.
class AvetmissCourse final : public AvetmissNamedKind<AvetmissCourse, 2, AvetmissActivity, AvetmissQualification> {
    friend class AvetmissCollection;
    AvetmissCourse() = default;
};

// 3: NAT00060, subjects.
class AvetmissModule final : public AvetmissNamedKind<AvetmissModule, 3, AvetmissActivity> {
    friend class AvetmissCollection;
    AvetmissModule() = default;
};

// 4: NAT00080, clients.
class AvetmissStudent final
    : public AvetmissNamedKind<AvetmissStudent, 4, AvetmissPostal, AvetmissDisability, AvetmissPriorEducation,
                               AvetmissActivity, AvetmissQualification> {
    friend class AvetmissCollection;
    AvetmissStudent() = default;
};

// 5: NAT00085, client postal details.
class AvetmissPostal final : public AvetmissKind<AvetmissPostal, 5>,
                             public com::Contains<AvetmissStudent, AvetmissPostal>::Item {
    friend class AvetmissCollection;
    AvetmissPostal() = default;
};

// 6: NAT00090, disabilities.
class AvetmissDisability final : public AvetmissKind<AvetmissDisability, 6>,
                                 public com::Contains<AvetmissStudent, AvetmissDisability>::Item {
    friend class AvetmissCollection;
    AvetmissDisability() = default;
};

// 7: NAT00100, prior educational achievements.
class AvetmissPriorEducation final : public AvetmissKind<AvetmissPriorEducation, 7>,
                                     public com::Contains<AvetmissStudent, AvetmissPriorEducation>::Item {
    friend class AvetmissCollection;
    AvetmissPriorEducation() = default;
};

// 8: NAT00120, training activities, linked to at most one of each of their eight parents.
class AvetmissActivity final : public AvetmissKind<AvetmissActivity, 8>,
                               public com::Contains<AvetmissOrganisation, AvetmissActivity>::Item,
                               public com::Contains<AvetmissLocation, AvetmissActivity>::Item,
                               public com::Contains<AvetmissStudent, AvetmissActivity>::Item,
                               public com::Contains<AvetmissModule, AvetmissActivity>::Item,
                               public com::Contains<AvetmissCourse, AvetmissActivity>::Item,
                               public com::Contains<AvetmissQualification, AvetmissActivity>::Item,
                               public com::Contains<AvetmissFunding, AvetmissActivity>::Item,
                               public com::Contains<AvetmissOutcome, AvetmissActivity>::Item {
    friend class AvetmissCollection;
    AvetmissActivity() = default;
};

// 9: NAT00130, programs completed; keyed by their last field, "Identifier".
class AvetmissQualification final : public AvetmissKeyedKind<AvetmissQualification, 9, AvetmissActivity>,
                                    public com::Contains<AvetmissOrganisation, AvetmissQualification>::Item,
                                    public com::Contains<AvetmissCourse, AvetmissQualification>::Item,
                                    public com::Contains<AvetmissStudent, AvetmissQualification>::Item {
    friend class AvetmissCollection;
    AvetmissQualification() = default;
};

// The display name of the RAPT kinds, "surname, given names", formatted at each call into the
// record; the reference stays valid until the next call.
class AvetmissRAPTName {
public:
    com::String surname;
    com::String givenNames;

protected:
    const com::String& formatName() const;

private:
    mutable com::String _name;
};

// 10: the RAPT student file.
class AvetmissRAPTStudent final : public AvetmissKeyedKind<AvetmissRAPTStudent, 10, AvetmissRAPTEnrolment>,
                                  public AvetmissRAPTName {
public:
    const com::String& name() const override { return formatName(); }

private:
    friend class AvetmissCollection;
    AvetmissRAPTStudent() = default;
};

// 11: the RAPT enrolment file.
class AvetmissRAPTEnrolment final : public AvetmissKind<AvetmissRAPTEnrolment, 11>,
                                    public AvetmissRAPTName,
                                    public com::Contains<AvetmissRAPTStudent, AvetmissRAPTEnrolment>::Item,
                                    public com::Contains<AvetmissRAPTFunding, AvetmissRAPTEnrolment>::Item {
public:
    const com::String& name() const override { return formatName(); }

private:
    friend class AvetmissCollection;
    AvetmissRAPTEnrolment() = default;
};

// The frame of a summary: an entry of its kind's list in the collection and the parent of one list
// of records. Summaries have no marks, sequence, base, identifier or name.
template <class Self, class Child>
class AvetmissSummary : public com::Object,
                        public com::Contains<AvetmissCollection, Self>::Item,
                        public com::Contains<Self, Child> {
public:
    using Entry = typename com::Contains<AvetmissCollection, Self>::Item;

    AvetmissCollection* collection() const { return Entry::parent(); }
    Self* nextEntry() const { return Entry::next(); }
    com::Contains<Self, Child>& children() { return *this; }
    const com::Contains<Self, Child>& children() const { return *this; }

protected:
    AvetmissSummary() = default;
    void dealloc() override
    {
        com::Contains<Self, Child>::removeAll();
        com::Object::dealloc();
    }
};

// The training activities of one state funding source, purchasing contract and schedule.
class AvetmissFunding final : public AvetmissSummary<AvetmissFunding, AvetmissActivity> {
public:
    com::String fundingState;
    com::String purchasingContract;
    com::String purchasingSchedule;

    static int compare(const AvetmissFunding* a, const AvetmissFunding* b);

private:
    friend class AvetmissCollection;
    AvetmissFunding() = default;
};

// The training activities of one national and organisation outcome.
class AvetmissOutcome final : public AvetmissSummary<AvetmissOutcome, AvetmissActivity> {
public:
    com::String outcomeNational;
    com::String outcomeOrganisation;

    static int compare(const AvetmissOutcome* a, const AvetmissOutcome* b);

private:
    friend class AvetmissCollection;
    AvetmissOutcome() = default;
};

// The RAPT enrolments of one contracted program of study and intake.
class AvetmissRAPTFunding final : public AvetmissSummary<AvetmissRAPTFunding, AvetmissRAPTEnrolment> {
public:
    com::String contractedProgramOfStudy;
    com::String intake;

    static int compare(const AvetmissRAPTFunding* a, const AvetmissRAPTFunding* b);

private:
    friend class AvetmissCollection;
    AvetmissRAPTFunding() = default;
};

template <class Parent, class Self>
void AvetmissRecord::setParentLink(Self* self, Parent* as)
{
    com::Object::assertValid(as, "as", __FILE__, __LINE__);
    // Spelt out: the texts are those the calling rules are known by.
    if (!collection())
        throw e::Assertion("collection()", __FILE__, __LINE__);
    if (as->collection() != collection())
        throw e::Assertion("as->collection()==collection()", __FILE__, __LINE__);
    using Relation = com::Contains<Parent, Self>;
    Parent* old = static_cast<typename Relation::Item*>(self)->parent();
    if (old == as)
        return;
    // The old parent's reference may be the last but the collection's: hold one across the move.
    com::Retained<Self> keep(self);
    if (old)
        static_cast<Relation*>(old)->remove(self);
    static_cast<Relation*>(as)->add(self);
}

template <class Parent, class Self>
void AvetmissRecord::removeParentLink(Self* self)
{
    using Relation = com::Contains<Parent, Self>;
    if (Parent* old = static_cast<typename Relation::Item*>(self)->parent())
        static_cast<Relation*>(old)->remove(self);
}
