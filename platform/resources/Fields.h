#pragma once
// One declaration per template field. A component lists each of its fields once, as a template
// key and a member; that list reads the component from a template and says what a clone copies,
// so neither a Deserialize body nor a copy constructor repeats it.
//
//   class ScoreText : public platform::Component {
//   public:
//       float textDuration = 1.0f;
//       PLATFORM_FIELDS(ScoreText, platform::Component)
//   };
//   const platform::FieldTable<ScoreText>& ScoreText::Fields() {
//       static const platform::FieldTable<ScoreText> table{"ScoreText", {
//           platform::Field<&ScoreText::textDuration>("textDuration"),
//       }};
//       return table;
//   }
//
// A present key with a value of the wrong kind keeps the member's value and is reported as
// "<owner>: bad value ... for '<key>'"; an absent key keeps it silently. A clone is made fresh
// (default constructed) and takes the enabled flag and every listed field, the base classes'
// tables first; a member that is not listed starts at its default.
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Math.h"
#include "platform/resources/Properties.h"

namespace platform {

class Sprite;
class Template;

// Reads of a present key, one per kind a template carries. Enumerations read by name are
// added beside their tables (found by argument-dependent lookup), as are records: a
// std::vector<R> of a type R with its own Fields() reads an array of objects.
void ReadField(const Properties& p, std::string_view key, int& out, std::string_view owner);
void ReadField(const Properties& p, std::string_view key, float& out, std::string_view owner);
void ReadField(const Properties& p, std::string_view key, bool& out, std::string_view owner);
void ReadField(const Properties& p, std::string_view key, std::string& out, std::string_view owner);
void ReadField(const Properties& p, std::string_view key, Vector2& out, std::string_view owner);
void ReadField(const Properties& p, std::string_view key, Vector3& out, std::string_view owner);
void ReadField(const Properties& p, std::string_view key, Color& out, std::string_view owner);
void ReadField(const Properties& p, std::string_view key, std::vector<std::string>& out, std::string_view owner);
void ReadField(const Properties& p, std::string_view key, std::vector<int>& out, std::string_view owner);
void ReadField(const Properties& p, std::string_view key, std::vector<float>& out, std::string_view owner);
// A sprite path, or a list whose first path is taken; "" keeps the current sprite.
void ReadField(const Properties& p, std::string_view key, Sprite*& out, std::string_view owner);
// Sprite paths; a path that does not load leaves a null entry in its place.
void ReadField(const Properties& p, std::string_view key, std::vector<Sprite*>& out, std::string_view owner);
// A template resource path; "" keeps the current one, a path that does not load gives null.
void ReadField(const Properties& p, std::string_view key, std::shared_ptr<const Template>& out,
               std::string_view owner);

// The diagnostic of a value of the wrong kind (the member keeps its value).
void ReportBadField(const Properties& p, std::string_view key, std::string_view owner);
// The diagnostic of a name that is no member of an enumeration (the member keeps its value).
void ReportUnknownName(std::string_view name, std::string_view key, std::string_view owner);

// An enumeration read by name from a small table of names; an unknown name keeps the value and
// is reported, an empty one keeps it silently.
template <class E>
struct NamedValue {
    const char* name;
    E value;
};
template <class E, std::size_t N>
void ReadEnumField(const Properties& p, std::string_view key, E& out, std::string_view owner,
                   const NamedValue<E> (&names)[N]) {
    std::string text = p.GetString(key);
    for (const NamedValue<E>& n : names)
        if (text == n.name) {
            out = n.value;
            return;
        }
    if (!text.empty()) ReportUnknownName(text, key, owner);
}

// One field of C: how a present key is read into it and how a clone takes it over.
template <class C>
struct FieldEntry {
    const char* key;  // null: copied into a clone, never read from a template
    void (*read)(C& c, const Properties& p, std::string_view key, std::string_view owner);
    void (*copy)(C& to, const C& from);
};

template <class M>
struct MemberPointer;
template <class C, class T>
struct MemberPointer<T C::*> {
    using Class = C;
    using Type = T;
};

// A std::vector of records that list their own fields: an array of objects, each read into a
// fresh record. A value that is not an array keeps the current list.
template <class R>
    requires requires { R::Fields(); }
void ReadField(const Properties& p, std::string_view key, std::vector<R>& out, std::string_view owner);

// A clone's copy of one value: records listing their own fields copy only those.
template <class T>
void CopyField(T& to, const T& from) {
    to = from;
}
template <class R>
    requires requires { R::Fields(); }
void CopyField(std::vector<R>& to, const std::vector<R>& from) {
    to.clear();
    for (const R& r : from) {
        R copy;
        R::Fields().Copy(copy, r);
        to.push_back(std::move(copy));
    }
}

// A field read from `key` and copied into clones.
template <auto M>
constexpr FieldEntry<typename MemberPointer<decltype(M)>::Class> Field(const char* key) {
    using C = typename MemberPointer<decltype(M)>::Class;
    return {key, [](C& c, const Properties& p, std::string_view k, std::string_view owner) { ReadField(p, k, c.*M, owner); },
            [](C& to, const C& from) { CopyField(to.*M, from.*M); }};
}

// A second, older key of a field listed elsewhere: read into it when present, never copied.
// List it before the field, so the field's own key wins when both are given.
template <auto M>
constexpr FieldEntry<typename MemberPointer<decltype(M)>::Class> Alias(const char* key) {
    using C = typename MemberPointer<decltype(M)>::Class;
    return {key, [](C& c, const Properties& p, std::string_view k, std::string_view owner) { ReadField(p, k, c.*M, owner); },
            nullptr};
}

// A field a clone takes over that no template sets (settings made in code before copying).
template <auto M>
constexpr FieldEntry<typename MemberPointer<decltype(M)>::Class> Copied() {
    using C = typename MemberPointer<decltype(M)>::Class;
    return {nullptr, nullptr, [](C& to, const C& from) { CopyField(to.*M, from.*M); }};
}

// A field read its own way (a key that fills a differently shaped member), copied as `M`.
template <auto M>
constexpr FieldEntry<typename MemberPointer<decltype(M)>::Class> Field(
    const char* key, void (*read)(typename MemberPointer<decltype(M)>::Class&, const Properties&, std::string_view,
                                  std::string_view)) {
    using C = typename MemberPointer<decltype(M)>::Class;
    return {key, read, [](C& to, const C& from) { CopyField(to.*M, from.*M); }};
}

// A key read its own way into fields listed elsewhere (copied by their own entries).
template <class C>
constexpr FieldEntry<C> Reader(const char* key, void (*read)(C&, const Properties&, std::string_view, std::string_view)) {
    return {key, read, nullptr};
}

template <class C>
class FieldTable {
public:
    using Class = C;
    FieldTable(std::string_view owner, std::initializer_list<FieldEntry<C>> fields) : owner_(owner), fields_(fields) {}

    std::string_view owner() const { return owner_; }
    const std::vector<FieldEntry<C>>& fields() const { return fields_; }

    void Read(C& c, const Properties& p) const {
        for (const FieldEntry<C>& f : fields_)
            if (f.key && f.read && p.Has(f.key)) f.read(c, p, f.key, owner_);
    }
    void Copy(C& to, const C& from) const {
        for (const FieldEntry<C>& f : fields_)
            if (f.copy) f.copy(to, from);
    }

private:
    std::string owner_;
    std::vector<FieldEntry<C>> fields_;
};

// The class whose table T::Fields() finds (T itself, or the nearest base that lists fields).
template <class T>
using FieldTableClass = typename std::remove_cvref_t<decltype(T::Fields())>::Class;

template <class T>
concept HasFieldTable = requires { T::Fields(); };

// The base class's reading first (its own table or its own reads), then C's table.
template <class C>
void ReadFields(C& c, const Properties& p) {
    using Base = typename C::FieldBase;
    c.Base::Deserialize(p);
    C::Fields().Read(c, p);
}

// Every listed field of C and of its bases, the bases first.
template <class C>
void CopyFields(C& to, const C& from) {
    if constexpr (requires { typename C::FieldBase; }) {
        using Base = typename C::FieldBase;
        if constexpr (HasFieldTable<Base>) CopyFields<FieldTableClass<Base>>(to, from);
    }
    C::Fields().Copy(to, from);
}

template <class R>
    requires requires { R::Fields(); }
void ReadField(const Properties& p, std::string_view key, std::vector<R>& out, std::string_view owner) {
    if (!p.IsList(key)) {
        ReportBadField(p, key, owner);
        return;
    }
    out.clear();
    for (const Properties& item : p.Children(key)) {
        R r;
        R::Fields().Read(r, item);
        out.push_back(std::move(r));
    }
}

}  // namespace platform

// Declares a component's table: `Base` is the direct base class, whose reading and copying run
// first. PLATFORM_FIELDS also declares the Deserialize the table drives; a class whose
// Deserialize does more than read uses PLATFORM_FIELD_TABLE and calls
// platform::ReadFields(*this, props) first in its own.
#define PLATFORM_FIELD_TABLE(Class, Base)                                   \
    using FieldBase = Base;                                                 \
    static const ::platform::FieldTable<Class>& Fields();                   \
    static void CopyFieldsTo(Class& to, const Class& from) { ::platform::CopyFields<Class>(to, from); }

#define PLATFORM_FIELDS(Class, Base)                                        \
    PLATFORM_FIELD_TABLE(Class, Base)                                       \
    void Deserialize(const ::platform::Properties& props) override {        \
        ::platform::ReadFields<Class>(*this, props);                        \
    }
