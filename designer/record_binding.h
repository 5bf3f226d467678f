#pragma once

// A record's fields bound to the properties of the object it stores, where
// the two line up field for field: one list of bindings makes the record of
// an object and sets an object from its record.
//
//     std::tuple{bind(&R::Precision, &TMCGradRect::Precision, &TMCGradRect::SetPrecision),
//                bind(&R::StartNo, &TMCFxLabel::StartNo)}
//
// Values are converted to the property's type and back, so enumerations
// stored as bytes bind to their enumeration type.

#include <tuple>
#include <type_traits>

namespace record_binding {

template <class Setter>
struct SetterArgument;
template <class Object, class Argument>
struct SetterArgument<void (Object::*)(Argument)> {
    using Type = std::remove_cvref_t<Argument>;
};

// A record member bound to a public member of the object.
template <class Record, class Member, class Object, class Property>
struct ToMember {
    Member Record::*Field;
    Property Object::*Of;

    void store(const Object& object, Record& record) const { record.*Field = static_cast<Member>(object.*Of); }
    void restore(const Record& record, Object& object) const { object.*Of = static_cast<Property>(record.*Field); }
};

// A record member bound to a getter and a setter of the object.
template <class Record, class Member, class Getter, class Setter>
struct ToAccessors {
    Member Record::*Field;
    Getter Get;
    Setter Set;

    template <class Object>
    void store(const Object& object, Record& record) const
    {
        record.*Field = static_cast<Member>((object.*Get)());
    }
    template <class Object>
    void restore(const Record& record, Object& object) const
    {
        (object.*Set)(static_cast<typename SetterArgument<Setter>::Type>(record.*Field));
    }
};

template <class Record, class Member, class Object, class Property>
constexpr auto bind(Member Record::*field, Property Object::*of)
{
    return ToMember<Record, Member, Object, Property>{field, of};
}

template <class Record, class Member, class Getter, class Setter>
constexpr auto bind(Member Record::*field, Getter get, Setter set)
{
    return ToAccessors<Record, Member, Getter, Setter>{field, get, set};
}

// Takes the bound fields of `record` from `object`.
template <class Bindings, class Object, class Record>
void store(const Bindings& bindings, const Object& object, Record& record)
{
    std::apply([&](const auto&... binding) { (binding.store(object, record), ...); }, bindings);
}

// The record of `object` by `bindings`, its other fields at their defaults.
template <class Record, class Bindings, class Object>
Record recordOf(const Bindings& bindings, const Object& object)
{
    Record record;
    store(bindings, object, record);
    return record;
}

// Sets `object` from the bound fields of `record`, in the order of the list.
template <class Bindings, class Record, class Object>
void restore(const Bindings& bindings, const Record& record, Object& object)
{
    std::apply([&](const auto&... binding) { (binding.restore(record, object), ...); }, bindings);
}

}  // namespace record_binding
