/*
 * Parses a binary object stream into a graph of classes and objects. Run reads the header and then
 * calls Step until the end record. A record that begins an object pushes it on open_, and the
 * values that follow go to the object on top until it is full. References are gathered in links_
 * and filled in last, once the ids are all defined. Texts stay views into the input, which must
 * outlive the graph.
 */
#include "core/ObjectStream.h"

#include <algorithm>
#include <map>

#include "core/Numbers.h"
#include "core/ObjectBytes.h"

namespace tolmira {
namespace {

using Primitive = ObjectBytes::Primitive;
using Id = std::int32_t;

// The format's enumerations, with its values.
enum class Tag : std::uint8_t {
    // The values follow from the order, with Header as 0, so a name added or moved in between
    // changes how the records after it are read.
    Header,
    ClassWithId,
    SystemClassWithMembers,
    ClassWithMembers,
    SystemClassWithMembersAndTypes,
    ClassWithMembersAndTypes,
    String,
    Array,
    TypedPrimitive,
    Reference,
    Null,
    End,
    Library,
    FewNulls,
    ManyNulls,
    PrimitiveArray,
    ObjectArray,
    StringArray
};
enum class Kind : std::uint8_t {
    Bare,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    // Must stay last: ReadTypeDetails refuses whatever lies above it.
    PrimitiveArray
};
enum class Shape : std::uint8_t {
    Single,
    Jagged,
    Rectangular,
    // From here on the shapes also carry a lower bound for each dimension; ReadShapedArray relies
    // on this order.
    SingleOffset,
    JaggedOffset,
    RectangularOffset
};

// "Game.Save+Item" gives "Item". The cut at '[' comes first, because the type arguments of a
// generic class hold dots of their own.
std::string_view PlainClassName(std::string_view name) {
    name = name.substr(0, name.find('['));
    return name.substr(name.find_last_of(".+") + 1);
}

// The field behind an automatic property is named after it: "<Gold>k__BackingField" gives "Gold".
// Other names pass unchanged.
std::string_view PlainMemberName(std::string_view name) {
    constexpr std::string_view kSuffix = ">k__BackingField";
    if (!name.starts_with('<') || !name.ends_with(kSuffix)) return name;
    return name.substr(1, name.size() - kSuffix.size() - 1);
}

}  // namespace

// Keeps the objects that still wait for values on a stack of its own, so nesting never deepens the call
// stack. Nothing is reserved for a count: each step reads at least one byte, and stores at most one value.
class ObjectStream::Parser {
public:
    Parser(std::string_view bytes, ObjectStream& graph) : in_(bytes), graph_(graph) {}

    Value Run() {
        if (in_.Read<Tag>() != Tag::Header) in_.Fail("it has no header");
        const auto root = in_.Read<Id>();
        in_.Read<Id>();  // of the remoting headers
        // The major version is read first, then the minor; || keeps that order.
        if (in_.Count() != 1 || in_.Count() != 0) in_.Fail("its version is not 1.0");

        // An object can be full as soon as it begins, when its length is 0, and closing it can
        // uncover a full one below. Hence the inner loop, which also ensures that Step finds room
        // in the top object.
        while (Step()) {
            while (!open_.empty() && open_.back().Next == open_.back().Target->Length) open_.pop_back();
        }
        if (!open_.empty()) in_.Fail("it ends inside an object");
        // Entries are changed in place, so their order by index stays intact.
        for (const Link& link : links_) link.Owner->Entries[link.Entry].Content = Find(link.Target);
        return Find(root);
    }

private:
    // How the members of a class are written. It is kept under the id of the object that first
    // described the class, for later instances to name.
    struct Layout {
        const Class* Type;
        std::vector<Primitive> Members;
    };

    struct Open {
        Object* Target;
        const Layout* Members;  // null for an array
        Primitive Elements;
        // The position of the next value. It runs ahead of the number of stored entries once a
        // null has been passed.
        std::size_t Next = 0;

        // Needs Next to be below the length, which Run ensures by closing full objects before the
        // next step.
        Primitive NextType() const { return Members ? Members->Members[Next] : Elements; }
    };

    // A reference, which may point forward and so is followed at the end.
    struct Link {
        Object* Owner;
        // A position among the stored entries, not a pointer, since the vector may still grow and
        // move them.
        std::size_t Entry;
        Id Target;
    };

    // Reads one bare primitive or one record. False at the end record.
    bool Step() {
        // A bare primitive has no tag before it, so this must be settled before a tag is read.
        if (!open_.empty() && open_.back().NextType() != Primitive::None) {
            Append(in_.Value(open_.back().NextType()));
            return true;
        }
        switch (const auto tag = in_.Read<Tag>()) {
            case Tag::SystemClassWithMembers:
            case Tag::ClassWithMembers:
            case Tag::SystemClassWithMembersAndTypes:
            case Tag::ClassWithMembersAndTypes: ReadClass(tag); break;
            case Tag::ClassWithId: ReadInstance(); break;
            case Tag::Array: ReadShapedArray(); break;
            case Tag::PrimitiveArray:
            case Tag::ObjectArray:
            case Tag::StringArray: ReadSimpleArray(tag); break;
            case Tag::String: ReadString(); break;
            case Tag::TypedPrimitive: Append(in_.Value(in_.PrimitiveType())); break;
            case Tag::Reference: ReadReference(); break;
            case Tag::Null: Advance(1); break;
            case Tag::FewNulls: Advance(in_.Read<std::uint8_t>()); break;
            // A run of nulls moves the position and stores nothing, so even a huge count takes no
            // memory.
            case Tag::ManyNulls: Advance(in_.Count()); break;
            case Tag::Library:
                // Libraries are not needed, but their id and name must be read to reach the next
                // record.
                in_.Read<Id>();
                in_.Text();
                break;
            case Tag::End: return false;
            default: in_.Fail("an unknown record");
        }
        return true;
    }

    void ReadClass(Tag tag) {
        const auto id = in_.Read<Id>();
        // Layouts and objects keep the address of this class, so classes_ must not move its
        // elements as it grows.
        Class& type = graph_.classes_.emplace_back(Class{PlainClassName(in_.Text())});
        for (std::size_t left = in_.Count(); left > 0; --left)
            type.MemberNames.push_back(PlainMemberName(in_.Text()));

        // Records without type details leave the members at None, which means that their values
        // come as records.
        Layout layout{&type, std::vector(type.MemberNames.size(), Primitive::None)};
        if (tag == Tag::SystemClassWithMembersAndTypes || tag == Tag::ClassWithMembersAndTypes) {
            std::vector<Kind> kinds(layout.Members.size());
            // The kinds of all members come first and their details after, so the two loops cannot
            // be merged.
            for (Kind& kind : kinds) kind = in_.Read<Kind>();
            for (std::size_t i = 0; i < kinds.size(); ++i) layout.Members[i] = ReadTypeDetails(kinds[i]);
        }
        if (tag == Tag::ClassWithMembers || tag == Tag::ClassWithMembersAndTypes) in_.Read<Id>();  // library
        // Open objects point to this layout, and a std::map does not move its nodes. For a
        // repeated id, emplace returns the older layout, but Define then refuses the id.
        BeginInstance(id, layouts_.emplace(id, std::move(layout)).first->second);
    }

    void ReadInstance() {
        const auto id = in_.Read<Id>();
        const auto layout = layouts_.find(in_.Read<Id>());
        if (layout == layouts_.end()) in_.Fail("an instance of an unknown class");
        BeginInstance(id, layout->second);
    }

    // The primitive type of a value that is written bare.
    Primitive ReadTypeDetails(Kind kind) {
        if (kind == Kind::Bare) return in_.PrimitiveType();
        if (kind > Kind::PrimitiveArray) in_.Fail("an unknown kind of member");
        // The array itself comes later as a record that names its element type again, so the type
        // is just read past.
        if (kind == Kind::PrimitiveArray) in_.PrimitiveType();
        if (kind == Kind::SystemClass || kind == Kind::Class) in_.Text();
        if (kind == Kind::Class) in_.Read<Id>();  // library
        return Primitive::None;
    }

    void ReadSimpleArray(Tag tag) {
        const auto id = in_.Read<Id>();
        const std::size_t length = in_.Count();
        Begin(id, {.Length = length}, nullptr,
              tag == Tag::PrimitiveArray ? in_.PrimitiveType() : Primitive::None);
    }

    // An array of several dimensions is kept flat.
    void ReadShapedArray() {
        const auto id = in_.Read<Id>();
        const auto shape = in_.Read<Shape>();
        if (shape > Shape::RectangularOffset) in_.Fail("an unknown shape of array");
        const std::size_t rank = in_.Count();
        std::uint64_t length = 1;
        for (std::size_t i = 0; i < rank; ++i) {
            // Both factors are at most 2^31 - 1, so the 64-bit product cannot wrap before the
            // check.
            length *= in_.Count();
            if (length > kMaxInt) in_.Fail("an array that is too long");
        }
        // The lower bounds are read past; indexes in the graph count from 0.
        for (std::size_t i = 0; shape >= Shape::SingleOffset && i < rank; ++i) in_.Read<std::int32_t>();
        Begin(id, {.Length = length}, nullptr, ReadTypeDetails(in_.Read<Kind>()));
    }

    void ReadString() {
        const auto id = in_.Read<Id>();
        Define(id, in_.Text());
    }

    void ReadReference() {
        // Holds the place until Run fills it in. It also throws when no object is open, so back()
        // is valid on the next line.
        Append({});
        Object* owner = open_.back().Target;
        // After one null, a reference has index 1 in its object but is entry 0.
        links_.push_back({owner, owner->Entries.size() - 1, in_.Read<Id>()});
    }

    void BeginInstance(Id id, const Layout& layout) {
        Begin(id, {layout.Type, layout.Members.size()}, &layout, Primitive::None);
    }

    void Begin(Id id, Object object, const Layout* members, Primitive elements) {
        // open_, defined_ and links_ keep this pointer, so objects_ must not move its elements as
        // it grows.
        Object* target = &graph_.objects_.emplace_back(std::move(object));
        // Must come before the push: Define appends to the object on top, which has to be the
        // enclosing one and not the new object itself.
        Define(id, target);
        open_.push_back({target, members, elements});
    }

    // An object written inside another is also that one's next value.
    void Define(Id id, const Value& value) {
        if (!defined_.emplace(id, value).second) in_.Fail("an id that is used twice");
        // At the top level there is nothing to append to; such an object is reached by its id.
        if (!open_.empty()) Append(value);
    }

    void Append(const Value& value) {
        // Checks for room first and moves Next past the value, whose index is therefore Next - 1.
        Advance(1);
        open_.back().Target->Entries.push_back({open_.back().Next - 1, value});
    }

    void Advance(std::size_t count) {
        // Next does not exceed Length, so the subtraction cannot wrap, while Next + count might.
        if (open_.empty() || count > open_.back().Target->Length - open_.back().Next)
            in_.Fail("a value that belongs to no object");
        open_.back().Next += count;
    }

    const Value& Find(Id id) const {
        const auto found = defined_.find(id);
        if (found == defined_.end()) in_.Fail("object " + std::to_string(id) + " is missing");
        return found->second;
    }

    ObjectBytes in_;
    ObjectStream& graph_;
    std::map<Id, Layout> layouts_;
    std::map<Id, Value> defined_;
    std::vector<Open> open_;
    std::vector<Link> links_;
};

ObjectStream::ObjectStream(std::string_view bytes) {
    root_ = Parser(bytes, *this).Run();
}

ObjectStream::Value ObjectStream::Object::Member(std::string_view name) const {
    // An array has no Type and so no member matches. A null member has no entry, and gives the
    // same empty value as an absent one.
    const auto found = std::ranges::find_if(
        Entries, [&](const Entry& entry) { return Type && Type->MemberNames[entry.Index] == name; });
    return found == Entries.end() ? Value() : found->Content;
}

}  // namespace tolmira
