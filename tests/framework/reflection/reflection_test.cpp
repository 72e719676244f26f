/*
 * Checks the reflection registry against two small modules: Pets, a chain of ancestors with a
 * template in the middle, and Cars, two classes with the same short name. The fixture registers
 * both, and the tests then look types up by name, list members and ancestors, scan modules, and
 * create or change objects through the descriptions. The expected lists come straight from
 * DeclarePets and DeclareCars, so adding a member, mark or type there can change results in
 * several tests.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/core/reflection/assembly_utils.h"
#include "framework/core/reflection/member_access.h"
#include "framework/core/reflection/reflection_extensions.h"
#include "framework/core/reflection/reflection_utils.h"
#include "framework/core/reflection/type_cache.h"
#include "framework/core/reflection/type_name_info.h"
#include "tests/support/error_message.h"

namespace Quorvel {
namespace {

using namespace ReflectionExtensions;
using ::testing::ElementsAre;

struct Tag {
    int number;
};

struct IAnimal {
    virtual ~IAnimal() = default;
};

struct IPet : IAnimal {};

template <class Food>
struct Eater : IPet {
    int meals = 0;
    int Weight() const { return meals * 2; }
    virtual void Eat(Food) = 0;
};

struct Cat : Eater<int> {
    Cat() = default;
    explicit Cat(std::string catName) : name(std::move(catName)) {}
    std::string name;
    const std::string& Title() const { return name; }
    // The prefix shows which way a value went in: writing through the property gives "Sir Tom",
    // writing the field directly would give "Tom".
    void SetTitle(std::string title) { name = "Sir " + title; }
    void Eat(int) override {}
};

struct IVehicle {
    virtual ~IVehicle() = default;
};
struct Car : IVehicle {};
struct OtherCar : IVehicle {};
// Has no accepted declaration, so its name can only come from the C++ type itself.
struct Undeclared {};

void DeclarePets(Module& module) {
    // Puts Pets among the modules that the OwnAssemblies filter lets through; Cars carries no such
    // mark.
    module.Mark(OwnAssemblyAttribute{});
    module.Interface<IAnimal>("Zoo.IAnimal");
    module.Interface<IPet>("Zoo.IPet").Implements<IAnimal>();
    module.Class<Eater<int>>("Zoo.Eater")
        .Implements<IPet>()
        .Mark(Tag{1})
        .Property("Weight", &Eater<int>::Weight, nullptr, Tag{2})
        .Field("Meals", &Eater<int>::meals);
    // Weight is declared a second time here, without the Tag that Eater's Weight has, so a test
    // can tell a mark on the member itself from an inherited one.
    module.Class<Cat>("Zoo.Cat")
        .Base<Eater<int>>()
        .Property("Title", &Cat::Title, &Cat::SetTitle)
        .Property("Weight", &Cat::Weight, nullptr)
        .Field("Name", &Cat::name)
        .Method("Eat", &Cat::Eat)
        .Constructor<std::string>({"name"});
}

void DeclareCars(Module& module) {
    // No module of this name is registered, so following the references of Cars has to fail.
    module.Reference("Nowhere");
    module.Class<Car>("Road.Car").Implements<IVehicle>();
    // Shares the short name "Car" with the class above, which makes a lookup by short name
    // ambiguous, while the full names stay distinct.
    module.Class<OtherCar>("Rail.Car").Implements<IVehicle>().Internal();
}

template <class Described>
std::vector<std::string> NamesOf(const std::vector<const Described*>& described) {
    std::vector<std::string> names;
    for (const Described* each : described) names.push_back(each->name);
    return names;
}

struct ReflectionTest : ::testing::Test {
    // Runs again for each test of the fixture, so registering these modules repeatedly must be
    // accepted.
    ReflectionTest() {
        Types::Register("Pets", DeclarePets);
        Types::Register("Cars", DeclareCars);
    }

    // Member initialisers run before the constructor body, so this reference is taken before the
    // modules are registered here and must stay valid afterwards.
    const TypeInfo& cat = TypeOf<Cat>::Raw();
};

// Fields come before properties, and within each group Cat's own come before Eater's. Both Weight
// properties are listed, because a redeclared one does not hide the inherited one.
TEST_F(ReflectionTest, MembersComeFieldsFirstAndOwnFirst) {
    EXPECT_THAT(NamesOf(GetInstanceFieldsAndProperties(cat, true)),
                ElementsAre("Name", "Meals", "Title", "Weight", "Weight"));
    EXPECT_THAT(NamesOf(GetInstanceFieldsAndProperties(cat, false)), ElementsAre("Name", "Title", "Weight"));
}

TEST_F(ReflectionTest, MarksAreInheritedOnlyWhenAsked) {
    // The last of Cat's own properties, Title and Weight, so this is the Weight without a Tag.
    const MemberInfo& weight = *GetInstanceProperties(cat, false).back();
    // The two calls differ in their default: HasAttribute searches the ancestors too, GetAttribute
    // looks only at the given type or member until its second argument is true.
    EXPECT_TRUE(HasAttribute<Tag>(cat) && HasAttribute<Tag>(weight));
    EXPECT_FALSE(GetAttribute<Tag>(cat) || GetAttribute<Tag>(weight));
    EXPECT_EQ(GetAttribute<Tag>(weight, true)->number, 2);
    // An undeclared name yields null, and HasAttribute has to answer false for it.
    EXPECT_FALSE(HasAttribute<Tag>(Types::GetType("Zoo.Dog")));
}

TEST_F(ReflectionTest, AncestryAndTemplatesAreKnown) {
    EXPECT_THAT(NamesOf(GetBaseClassesAndInterfaces(cat, true)), ElementsAre("Cat", "Eater", "IPet", "IAnimal"));
    // Generic<Eater> stands for the template without arguments; the implementation found for Cat
    // is Eater<int>, whose argument is named "Int32".
    EXPECT_EQ(Get1stGenericArgument(*GetGenericImplementation(cat, TypeOf<Generic<Eater>>::Raw())).name, "Int32");
    EXPECT_FALSE(IsImplementGeneric(cat, TypeOf<Generic<std::vector>>::Raw()));
    EXPECT_TRUE(IsGenericList(TypeOf<std::vector<bool>>::Raw()) && IsGenericList(TypeOf<Generic<std::vector>>::Raw()));
    EXPECT_TRUE(IsGenericDictionary(TypeOf<std::unordered_map<int, int>>::Raw()));
    EXPECT_THROW(GetGenericArgument(cat, 0), IndexError);
    EXPECT_TRUE(GetDeclaredMethod(cat, "Eat"));
}

TEST_F(ReflectionTest, TypesAreFoundByFullNameAndModule) {
    // Letter case does not matter, and anything after the module name, such as a version, is
    // ignored.
    for (const char* name : {"Zoo.Cat", "zoo.cat", "Zoo.Cat, Pets", "Zoo.Cat, Pets, Version=1"})
        EXPECT_EQ(Types::GetType(name), &cat) << name;
    // The short name alone is not enough, and a right type name with the wrong module finds
    // nothing.
    for (const char* name : {"", ",", "Cat", "Zoo.Cat, Cars"}) EXPECT_EQ(Types::GetType(name), nullptr) << name;
    EXPECT_EQ(Testing::MessageOfError<TypeLoadError>([] { Types::GetExistingType("Dog"); }), "Cannot find type 'Dog'");

    EXPECT_EQ(Types::FullNameOf(typeid(OtherCar)), "Rail.Car");
    EXPECT_EQ(Types::NameOf(typeid(Undeclared)), "Undeclared");
    // A comma at the very start does not split off a module name, so the whole text stays the type
    // name.
    EXPECT_EQ(TypeNameInfo::From(",A.B").fullTypeName, ",A.B");
}

TEST_F(ReflectionTest, NameOrTypeIsDeclaredOnce) {
    // The first clash is over a name that differs from "Zoo.Cat" only in case, the second over a
    // C++ type that already has another name.
    EXPECT_THROW(Types::Register("Cars", [](Module& module) { module.Class<Undeclared>("zoo.CAT"); }), ArgumentError);
    EXPECT_THROW(Types::Register("Cars", [](Module& module) { module.Class<Cat>("Road.Cat"); }), ArgumentError);
}

TEST_F(ReflectionTest, CacheMakesConcreteClassesByShortName) {
    EXPECT_EQ(dynamic_cast<Cat&>(*TypeCache<IAnimal>::Instantiate("CAT", std::string("Tom"))).name, "Tom");
    // Eater is abstract, so it counts as not found and gives null, whereas a known class with
    // unsuitable arguments throws.
    EXPECT_EQ(TypeCache<IAnimal>::Instantiate("Eater"), nullptr);
    EXPECT_THROW(TypeCache<IAnimal>::Instantiate("Cat", 5), ArgumentError);
    // Asked twice because the failure over the two classes named "Car" must repeat, not leave
    // behind a cache that answers the second call.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THROW(TypeCache<IVehicle>::FirstOrDefault("Car"), ArgumentError);
}

TEST_F(ReflectionTest, ModuleScansObeyTheirFilters) {
    using namespace AssemblyUtils;
    EXPECT_THAT(GetDerivedClasses<IVehicle>(true), ElementsAre(&TypeOf<Car>::Raw()));
    // IsClass drops the two interfaces but keeps the abstract Eater.
    EXPECT_THAT(NamesOf(GetAllTypes(IsClass, OwnAssemblies)), ElementsAre("Eater", "Cat"));
    EXPECT_THROW(RecursiveLoadAssemblies(*TypeOf<Car>::Assembly(), {}), TypeLoadError);
}

TEST_F(ReflectionTest, MembersAreReachedByNameThroughAnInterface) {
    using namespace ReflectionUtils;
    Cat tom;
    IAnimal& animal = tom;
    EXPECT_TRUE(SetFieldOrPropertyValue("Title", animal, std::string("Tom")));
    EXPECT_EQ(GetFieldOrPropertyValue<std::string>("Name", animal), "Sir Tom");
    // Meals belongs to Eater, so it is reached only when the last argument asks for inherited
    // members; the refused write changes nothing.
    EXPECT_FALSE(SetFieldOrPropertyValue("Meals", animal, 3));
    EXPECT_TRUE(SetFieldOrPropertyValue("Meals", animal, 4, true));
    // The 4 written to Meals comes back doubled through Weight. Weight has no setter, so writing
    // it below throws.
    EXPECT_EQ(GetFieldOrPropertyValue<int>("Weight", animal), 8);
    EXPECT_THROW(GetFieldOrPropertyValue<int>("Name", animal), CastError);
    EXPECT_THROW(SetFieldOrPropertyValue("Weight", animal, 1), StateError);
}

TEST(MemberAccess, ChainReachesTheInnerMember) {
    using Pair = std::pair<int, Tag>;
    Pair pair{1, {2}};
    // The two member pointers are chained into one setter that writes pair.second.number in place.
    ExpressionExtensions::ToSetter(&Pair::second, &Tag::number)(pair, 5);
    EXPECT_EQ(ExpressionUtils::CreateGetter(&Tag::number)(pair.second), 5);
}

}  // namespace
}  // namespace Quorvel
