/*
 * Loads scenes, templates and assets from JSON texts and checks what arrives in the components,
 * and which error comes out when the data is wrong. The test types at the top describe their
 * fields, methods and properties to the engine, and the loader, the cloner and calls by name work
 * from these descriptions. The fixture registers them and provides a few files, which the tests
 * then use, override or replace. Tests for bad data share one pattern: load a good scene, try a
 * table of bad ones, and after each expect a single error with its place and the good scene still
 * standing.
 */
#include <gmock/gmock.h>

#include "platform/audio/audio_source.h"
#include "platform/machines/state_machine.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/renderers/mesh_renderer.h"
#include "platform/render/renderers/particle_system.h"
#include "platform/scene/data/content.h"
#include "platform/scene/describe.h"
#include "platform/scene/scenes.h"
#include "platform/ui/elements/image.h"
#include "platform/ui/rectangle.h"
#include "support/scene_test.h"

namespace {

using platform::Json;
using platform::Type;
using platform::Value;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// The gap between the values shows that a name is turned into its own value and not into its
// position in the list.
enum class Temper { Calm, Angry = 5 };

// An asset with a file of its own, named in scene data by its path without the ending.
struct Recipe : platform::Asset {
    static void Describe(Type<Recipe>& type) { type.Fields(FIELD(Portions)); }
    int Portions = 0;
};

// Settings nested inside a component. They can hold further settings of the same type, so tests
// can reach values several levels down.
struct Cog : platform::Settings {
    static void Describe(Type<Cog>& type) { type.Fields(FIELD(Teeth), FIELD(Ticks), FIELD(Target), FIELD(Inner)); }
    // Remembers the component it is told about, so that a test can see whether nested settings,
    // and those of a clone, belong to the right one.
    void OnBind(platform::Component& holder) override { Holder = &holder; }

    int Teeth = 8;
    // Wider than Teeth, so that numbers beyond 32 bits have somewhere to go: -5e12 fits here,
    // while 3e9 is already too large for Teeth.
    std::int64_t Ticks = 0;
    Ref<Transform> Target;
    std::vector<std::shared_ptr<Cog>> Inner;
    platform::Component* Holder = nullptr;
};

// Carries one field of each kind the loader has to fill: an enum, text, nested settings,
// references to a component and an object, and a shared asset.
class Gadget : public platform::Component {
public:
    static void Describe(Type<Gadget>& type) {
        type.Fields(FIELD(Mood), FIELD(m_Label), FIELD(Main), FIELD(Spare), FIELD(Friend), FIELD(Spawn), FIELD(Dish));
        // Hit has three overloads, so each has to be picked by its parameter type. Each adds
        // something different to the label, which thus shows which ones ran and in what order.
        type.Methods(OVERLOAD(Hit, float), OVERLOAD(Hit, const std::string&), OVERLOAD(Hit, SceneObject*), METHOD(Sum));
        type.Properties(PROPERTY(Label));
    }

    virtual void Hit(float) { m_Label += "f"; }
    void Hit(const std::string& text) { m_Label += text; }
    void Hit(SceneObject* by) { m_Label += by->Name(); }
    float Sum(int a, float b) const { return a + b; }
    const std::string& Label() const { return m_Label; }
    void SetLabel(std::string label) { m_Label = std::move(label); }

    Temper Mood = Temper::Calm;
    Lazy<Cog> Main;
    // Left out of the data, so that a test can see that it is not created without need.
    Lazy<Cog> Spare;
    Ref<Gadget> Friend;
    Ref<SceneObject> Spawn;
    std::shared_ptr<Recipe> Dish;

private:
    std::string m_Label;
};

class LoudGadget : public Gadget {
public:
    static void Describe(Type<LoudGadget>& type) {
        // Brings in what Gadget describes, which is why a Gadget's fields and methods also work on
        // this type.
        type.Extends<Gadget>();
        // The plain form is enough here: the override hides the base's other overloads, so the
        // name Hit means a single function in this class.
        type.Methods(METHOD(Hit));
    }
    // Adds a capital letter, to tell a virtual call from one that went to the base.
    void Hit(float) override { SetLabel(Label() + "F"); }
};

class SceneDataTest : public SceneTest {
protected:
    SceneDataTest() {
        Register<Gadget, LoudGadget>();
        ProvideFile("stew.json", R"({"Portions": 4})");
        ProvideFile("templates/loop.json", "{\"children\": [\n    {\"template\": \"loop\"}]}");
        // The parameters given here are defaults that a scene may replace. A text that consists of
        // one placeholder takes the parameter's value with its type, so Teeth gets the number 12,
        // whereas "for ${who}" is put together as text. Paths that start with "./" are looked up
        // from the object that holds the component.
        ProvideFile("templates/gadget.json", R"({
            "name": "G", "params": {"teeth": 12, "who": "nobody"},  // comments are allowed
            "components": {"Gadget": {"Mood": "Angry", "Label": "for ${who}", "Dish": "stew", "Friend": "./Part",
                "Main": {"Teeth": "${teeth}", "Ticks": -5e12,
                         "Inner": [{"Teeth": 1}, {"Teeth": 2, "Target": "./Part"}]}}},
            "children": [{"name": "Part", "position": [0, 1, 0], "components": {"LoudGadget": {}}}]})");
    }
};

TEST_F(SceneDataTest, TemplatesTakeParametersAndOverrides) {
    // Overrides are merged into the template piece by piece. The key "1" under Inner addresses the
    // list's element with that index, and a child is matched by its name: Part exists and gets a
    // tag, while Extra is new and is added.
    Load(R"({"template": "gadget", "params": {"who": "you"},
             "components": {"Gadget": {"Mood": 0, "Spawn": "@gadget", "Main": {"Inner": {"1": {"Teeth": 3}}}}},
             "children": [{"name": "Part", "tag": "Head"}, {"name": "Extra"}]})");
    const auto& gadget = Get<Gadget>("G");
    EXPECT_EQ(gadget.Label(), "for you");
    // An enum can be given as a number too.
    EXPECT_EQ(gadget.Mood, Temper::Calm);
    EXPECT_EQ(gadget.Main->Teeth, 12);
    EXPECT_EQ(gadget.Main->Ticks, -5'000'000'000'000);
    EXPECT_EQ(gadget.Main->Inner[1]->Teeth, 3);
    // Settings inside a list inside other settings are bound to the component as well.
    EXPECT_EQ(gadget.Main->Inner[1]->Holder, &gadget);
    // Peek looks without creating, where an ordinary access to a lazy value could make one and
    // spoil the check.
    EXPECT_EQ(gadget.Spare.Peek(), nullptr);
    EXPECT_EQ(gadget.Friend->Object().Tag(), "Head");
    // The template's position is still there, as the override for Part gave just a tag.
    EXPECT_TRUE(IsNear(gadget.Friend->GetTransform().Position(), {0, 1, 0}));
    EXPECT_EQ(Find("G").Children().size(), 2u);
    EXPECT_TRUE(gadget.Spawn->IsTemplate());
    // The reference leads to the template itself, so the scene's override of Mood does not show in
    // it.
    EXPECT_EQ(gadget.Spawn->GetComponent<Gadget>()->Mood, Temper::Angry);
}

TEST_F(SceneDataTest, ACloneIsDeepRedirectsInnerReferencesAndSharesAssets) {
    // "../Outside" leads from G to an object beside it, so this reference points out of what is
    // about to be cloned.
    Load(R"([{"name": "Outside"}, {"template": "gadget", "components": {"Gadget": {"Spawn": "../Outside"}}}])");
    const auto& source = Get<Gadget>("G");
    SceneObject& clone = platform::Clone(Find("G"));
    const Gadget& copy = *clone.GetComponent<Gadget>();
    EXPECT_EQ(clone.Name(), "G(Clone)");
    // The nested settings are copies, not shared pointers to the source's. Otherwise a change to
    // the clone would reach the original.
    EXPECT_NE(copy.Main->Inner[1], source.Main->Inner[1]);
    EXPECT_EQ(copy.Main->Inner[1]->Teeth, 2);
    EXPECT_EQ(copy.Main->Inner[1]->Holder, &copy);
    // References to something inside the cloned tree now lead to its counterpart in the clone,
    // also from deep within the settings.
    EXPECT_EQ(copy.Main->Inner[1]->Target.Get(), &clone.FindChild("Part")->GetTransform());
    EXPECT_EQ(&copy.Friend->Object(), clone.FindChild("Part"));
    // A target outside the tree has no counterpart, so the reference stays as it was.
    EXPECT_EQ(copy.Spawn.Get(), &Find("Outside"));
    // An asset is shared: both gadgets point to the same recipe.
    EXPECT_EQ(copy.Dish, source.Dish);
    EXPECT_EQ(copy.Dish->Portions, 4);
}

TEST_F(SceneDataTest, CallsByNamePickTheOverloadAndDispatchVirtually) {
    // Starts with an empty label and a disabled component, so the calls below also show that
    // messages reach disabled components.
    Load(R"({"template": "gadget", "components": {"Gadget": {"Label": "", "enabled": false}}})");
    // The whole number 3 goes to the overload for float. The message reaches Part itself, which
    // adds "F", and then its parent G, which adds "f".
    Find("Part").SendMessageToParents("Hit", 3);
    Find("G").SendMessageToChildren("Hit", "x");
    // A transform is accepted where a scene object is wanted, and stands for the object it belongs
    // to.
    Find("G").SendMessage("Hit", &Find("Part").GetTransform());
    // A bool is not quietly turned into a number, so no overload fits and the call reports
    // failure.
    EXPECT_FALSE(Find("G").SendMessage("Hit", true));
    EXPECT_FALSE(Find("G").SendMessage("Miss"));
    // G got "f", then "x", then the name "Part". Part got "F" and "x".
    EXPECT_EQ(Get<Gadget>("G").Label(), "fxPart");
    EXPECT_EQ(Get<Gadget>("Part").Label(), "Fx");

    auto& loud = Get<Gadget>("Part");
    // The arguments are converted one by one, 1 to int and 2.5 to float, and the result is 3.5.
    EXPECT_EQ(loud.CallMethod("Sum", std::vector<Value>{1, 2.5})->As<float>(), 3.5f);
    // Three forms of Hit and Sum: the override takes the place of the base's entry and does not
    // add a fifth.
    EXPECT_EQ(loud.GetType().Methods().size(), 4u);
    const platform::PropertyInfo& label = *loud.GetType().FindProperty("Label");
    // Accessors are fetched by their exact types. Asking for another type gives null, as the last
    // check here shows, so the type has to be right before the call.
    label.Set.As<void, std::string>()(loud, "new");
    EXPECT_EQ(label.Get.As<std::string>()(loud), "new");
    EXPECT_EQ(label.Get.As<int>(), nullptr);
}

TEST_F(SceneDataTest, BadDataGivesOneErrorThatSaysWhereAndLeavesTheScene) {
    const auto gadget = [](const std::string& fields) {
        return R"({"name": "Bad", "components": {"Gadget": {)" + fields + "}}}";
    };
    // Puts together the usual form of an error: file and line, then the path to the value with the
    // problem, then the scene and object it was loaded for.
    const auto at = [](const std::string& problem) {
        return "scenes/bad.json:1: " + problem + " (scenes/bad.json: Bad)";
    };
    const std::pair<std::string, std::string> cases[] = {
        {R"({"name": )", "scenes/bad.json:1: parse error at line 1, column 10: syntax error"},
        {std::string(100000, '['), "scenes/bad.json:1: nested too deeply"},
        {R"({"name": "Bad", "components": {"Gizmo": {}}})", at("Gizmo: there is no such component")},
        {R"({"name": "Bad", "positon": 1})", at("positon: an object has no such property")},
        {R"({"name": "Bad", "template": "loop"})",
         "templates/loop.json:2: templates/loop.json includes itself (scenes/bad.json: Bad)"},
        {R"({"name": "Bad", "template": "../../secret"})",
         at("templates/../../secret.json: not a path within the content folder")},
        {gadget(R"("Colour": 1)"), at("Gadget.Colour: Gadget has no such field")},
        {gadget(R"("Mood": "Sad")"), at("Gadget.Mood: \"Sad\" is none of Calm, Angry")},
        {gadget(R"("Main": {"Inner": [{"Teeth": "many"}]})"),
         at("Gadget.Main.Inner[0].Teeth: expected a whole number")},
        {gadget(R"("Main": {"Teeth": 3e9})"), at("Gadget.Main.Teeth: the number is too large")},
        {gadget(R"("Main": {"Ticks": 0.5})"), at("Gadget.Main.Ticks: expected a whole number")},
        {gadget(R"("Main": {"Ticks": 1e19})"), at("Gadget.Main.Ticks: the number is too large")},
        {gadget(R"("Friend": "./Nobody")"), at("Gadget.Friend: there is no object \"./Nobody\"")},
        {gadget(R"("Spawn": "@nothing")"),
         at("Gadget.Spawn: templates/nothing.json: templates/nothing.json: there is no such file")},
        {gadget(R"("Dish": "/etc/passwd")"),
         at("Gadget.Dish: \"/etc/passwd\" is not a path within the content folder")},
    };
    Load(R"({"name": "Running"})");
    for (const auto& [json, message] : cases) {
        EXPECT_FALSE(TryLoad(json, "bad"));
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith(message)));
        // One more frame would bring to light a change that had merely been put off until the end
        // of the frame.
        Step();
        EXPECT_THAT(platform::RootObjects(), ElementsAre(&Find("Running")));
    }
}

TEST_F(SceneDataTest, AnErrorNamesTheFileAndLineOfTheBadValueThenWhatUsesIt) {
    // Line 7 ends in a number, after which the parser has read the line break.
    const std::string crate = R"(// A crate.
{ "name": "Crate",
  "params": { "ticks": 5, "mood": "Calm" },
  "components": { "Gadget": {
    "Mood": "${mood}",
    "Main": { "Ticks": "${ticks}", "Teeth":
      8
    , "Inner": [ { "Teeth": 1 } ] } } } })";
    // Replaces the first occurrence of a piece of the crate's text. The piece has to occur in it,
    // or replace throws because find gives no valid position.
    const auto edited = [&](const std::string& from, const std::string& to) {
        std::string text = crate;
        return text.replace(text.find(from), from.size(), to);
    };
    ProvideFile("tough_stew.json", "{\n  \"Portions\": \"four\" }");
    struct Case {
        std::string Template;
        std::string Scene;
        testing::Matcher<std::string> Error;
    };
    // The crate gets its name from the template, so this ending also shows that the template was
    // read far enough to know it.
    const std::string kUsed = " (scenes/bad.json: Crate)";
    const Case cases[] = {
        {edited("\"Teeth\": 1", "\"Teeth\": 0.5"), R"({ "template": "crate" })",
         "templates/crate.json:8: Gadget.Main.Inner[0].Teeth: expected a whole number" + kUsed},
        {edited("8\n", "8e9\n"), R"({ "template": "crate" })",
         "templates/crate.json:7: Gadget.Main.Teeth: the number is too large" + kUsed},
        {edited("\"ticks\": 5", "\"ticks\": 0.5"), R"({ "template": "crate" })",
         "templates/crate.json:3: Gadget.Main.Ticks: expected a whole number" + kUsed},
        {crate, "{ \"template\": \"crate\",\n  \"params\": {\n    \"ticks\": \"many\" } }",
         "scenes/bad.json:3: Gadget.Main.Ticks: expected a whole number" + kUsed},
        {crate, "{ \"template\": \"crate\",\n  \"components\": { \"Gadget\": {\n    \"Mood\": \"Sad\" } } }",
         "scenes/bad.json:3: Gadget.Mood: \"Sad\" is none of Calm, Angry" + kUsed},
        {edited("${mood}", "${mood}ish"), "{ \"template\": \"crate\",\n  \"params\": { \"mood\": \"Angry\" } }",
         "templates/crate.json:5: Gadget.Mood: \"Angryish\" is none of Calm, Angry" + kUsed},
        {crate, "{ \"template\": \"crate\",\n  \"components\": { \"Gadget\": { \"Dish\": \"tough_stew\" } } }",
         "tough_stew.json:2: Portions: expected a whole number" + kUsed},
        {edited("${mood}", "${temper}"), R"({ "template": "crate" })",
         "templates/crate.json:5: no value is given for the parameter \"temper\" (scenes/bad.json)"},
        {crate, "{ \"name\": \"Bad\",\n  \"template\": \"nowhere\" }",
         "scenes/bad.json:2: templates/nowhere.json: there is no such file (scenes/bad.json: Bad)"},
        {edited("${mood}\",", "${mood}\""), R"({ "name": "Bad", "template": "crate" })",
         AllOf(StartsWith("templates/crate.json:6: parse error at line 6"), EndsWith(" (scenes/bad.json: Bad)"))},
    };
    for (const Case& each : cases) {
        // The same path gets a new text for each case, so a load has to see the text provided
        // last.
        ProvideFile("templates/crate.json", each.Template);
        EXPECT_FALSE(TryLoad(each.Scene, "bad")) << each.Scene;
        EXPECT_THAT(TakeErrors(), ElementsAre(each.Error)) << each.Scene;
    }
}

TEST_F(SceneDataTest, AnAssetFileNamesItsOwnLineAndDataMadeByCodeNamesTheObject) {
    ProvideFile("tough_stew.json", "{\n  \"Portions\": \"four\" }");
    EXPECT_EQ(platform::LoadAsset<Recipe>("tough_stew"), nullptr);
    // Nothing in a scene asked for this asset, so the message has no ending that names a user.
    EXPECT_THAT(TakeErrors(), ElementsAre("tough_stew.json:2: Portions: expected a whole number"));

    // Values built in code have no file or line. The error then falls back on the scene's name and
    // the object's name to say where the problem lies.
    Json coded;
    coded.Set("name", Json("Bad"));
    coded.Set("positon", Json(1.0));
    platform::Engine::State<platform::Scenes>().Provide("coded", std::move(coded));
    EXPECT_FALSE(platform::Engine::State<platform::Scenes>().LoadNow("coded"));
    EXPECT_THAT(TakeErrors(), ElementsAre("scenes/coded.json: Bad: positon: an object has no such property"));
}

TEST_F(SceneDataTest, NumbersThatAreNotFiniteAndSizesBelowZeroAreRefusedWithTheirPlace) {
    const auto bad = [](const std::string& component, const std::string& fields) {
        return R"({"name": "Bad", "components": {")" + component + R"(": {)" + fields + "}}}";
    };
    const auto at = [](const std::string& problem) { return "scenes/bad.json:1: " + problem; };
    const std::pair<std::string, std::string> cases[] = {
        {bad("CharacterController", R"("Height": "inf")"), at("CharacterController.Height: expected a number")},
        {bad("CharacterController", R"("Radius": "-inf")"), at("CharacterController.Radius: expected a number")},
        {bad("NavAgent", R"("Speed": "nan")"), at("NavAgent.Speed: expected a number")},
        {bad("NavAgent", R"("Acceleration": "Infinity")"), at("NavAgent.Acceleration: expected a number")},
        {R"({"name": "Bad", "position": [0, "inf", 0]})", at("position: expected a number")},
        {"{\"name\": \"Bad\",\n    \"position\": [0, 1e400, 0]}",
         "scenes/bad.json:2: parse error at line 2, column 25: number overflow"},
        {bad("CapsuleCollider", R"("Height": 1e39)"), at("CapsuleCollider.Height: the number is too large")},
        {"{\"name\": \"Bad\", \"position\": [0,\n    1e39, 0]}",
         "scenes/bad.json:2: position: the number is too large"},
        {bad("StateMachine", R"("Variables": {"x": 1e39})"), at("StateMachine.Variables.x: the number is too large")},
        {bad("StateMachine", R"("Variables": {"v": [0, -1e39]})"), at("StateMachine.Variables.v: the number is too")},
        {bad("BoxCollider", R"("Size": [1, -0.5, 1])"), at("BoxCollider.Size: a size cannot be below zero")},
        {bad("SphereCollider", R"("Radius": -1)"), at("SphereCollider.Radius: a size cannot be below zero")},
        {bad("CapsuleCollider", R"("Radius": -1)"), at("CapsuleCollider.Radius: a size cannot be below zero")},
        {bad("CapsuleCollider", R"("Height": -2)"), at("CapsuleCollider.Height: a size cannot be below zero")},
        {bad("CharacterController", R"("Height": -2)"), at("CharacterController.Height: a size cannot be")},
        {bad("CharacterController", R"("StepOffset": -0.1)"), at("CharacterController.StepOffset: a size cannot")},
        {bad("CharacterController", R"("SkinWidth": -0.01)"), at("CharacterController.SkinWidth: a size cannot")},
        {bad("NavAgent", R"("Radius": -0.5)"), at("NavAgent.Radius: a size cannot be below zero")},
        {bad("NavAgent", R"("Height": -2)"), at("NavAgent.Height: a size cannot be below zero")},
    };
    Load(R"({"name": "Running"})");
    for (const auto& [json, message] : cases) {
        EXPECT_FALSE(TryLoad(json, "bad")) << json;
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith(message)));
        EXPECT_THAT(platform::RootObjects(), ElementsAre(&Find("Running")));
    }

    // Zero, huge and below-zero numbers where they are no size all load as written.
    Load(R"({"name": "Fine", "position": [0, -1e30, 0], "components": {
        "BoxCollider": {"Size": [0, 1e38, 2]}, "CharacterController": {"Radius": 0, "SlopeLimit": -10},
        "NavAgent": {"Height": 1e30, "BaseOffset": -0.5}, "StateMachine": {"Variables": {"big": -3e38}}}})");
    // A size of zero is allowed, as is one just inside the range of a float.
    EXPECT_EQ(Get<platform::BoxCollider>("Fine").Size(), Vec3(0, 1e38f, 2));
    EXPECT_EQ(Get<platform::CharacterController>("Fine").Radius(), 0);
    // An angle and an offset are not sizes, so they may be negative.
    EXPECT_EQ(Get<platform::CharacterController>("Fine").SlopeLimit, -10);
    EXPECT_EQ(Get<platform::NavAgent>("Fine").Height, 1e30f);
    EXPECT_EQ(Get<platform::NavAgent>("Fine").BaseOffset, -0.5f);
    EXPECT_EQ(Get<platform::StateMachine>("Fine").Locals.Get<float>("big"), -3e38f);
}

TEST_F(SceneDataTest, EngineNumbersOutsideTheirRangeAreRefusedWithTheirPlace) {
    const auto bad = [](const std::string& component, const std::string& fields) {
        return R"({"name": "Bad", "components": {")" + component + R"(": {)" + fields + "}}}";
    };
    const std::pair<std::string, std::string> cases[] = {
        {bad("MeshRenderer", R"("Size": [1, -0.01, 1])"), "MeshRenderer.Size: a size cannot be below zero"},
        {bad("Image", R"("Radius": -0.01)"), "Image.Radius: a size cannot be below zero"},
        {bad("Image", R"("Border": -1)"), "Image.Border: a size cannot be below zero"},
        {bad("Bar", R"("Radius": -0.01)"), "Bar.Radius: a size cannot be below zero"},
        {bad("Label", R"("Size": -0.01)"), "Label.Size: a size cannot be below zero"},
        {bad("InputField", R"("Size": -1)"), "InputField.Size: a size cannot be below zero"},
        {bad("Dropdown", R"("Size": -1)"), "Dropdown.Size: a size cannot be below zero"},
        {bad("AudioSource", R"("Volume": 1.01)"), "AudioSource.Volume: expected a number from 0 to 1"},
        {bad("AudioSource", R"("Volume": -0.01)"), "AudioSource.Volume: expected a number from 0 to 1"},
        {bad("AudioSource", R"("SpatialBlend": 1.01)"), "AudioSource.SpatialBlend: expected a number from 0 to 1"},
        {bad("AudioSource", R"("SpatialBlend": -0.01)"), "AudioSource.SpatialBlend: expected a number from 0 to 1"},
        {bad("AudioSource", R"("MixerGroup": {"Volume": 1.01})"), "AudioSource.MixerGroup.Volume: expected a number"},
        {bad("AudioSource", R"("MinDistance": -0.01)"), "AudioSource.MinDistance: expected a number of 0 or more"},
        {bad("AudioSource", R"("MaxDistance": -1)"), "AudioSource.MaxDistance: expected a number of 0 or more"},
        {bad("ParticleSystem", R"("Burst": -1)"), "ParticleSystem.Burst: expected a number of 0 or more"},
        {bad("ParticleSystem", R"("Lifetime": [0.5, -0.01])"), "ParticleSystem.Lifetime: expected a number of 0 or"},
        {bad("ParticleSystem", R"("Lifetime": [-0.01, 1])"), "ParticleSystem.Lifetime: expected a number of 0 or"},
        {bad("ParticleSystem", R"("Drag": -0.01)"), "ParticleSystem.Drag: expected a number of 0 or more"},
        {bad("RigidBody", R"("Drag": -0.01)"), "RigidBody.Drag: expected a number of 0 or more"},
        {bad("RigidBody", R"("AngularDrag": -0.01)"), "RigidBody.AngularDrag: expected a number of 0 or more"},
        {bad("Atmosphere", R"("FogDensity": -0.01)"), "Atmosphere.FogDensity: expected a number of 0 or more"},
        {bad("Rectangle", R"("Size": [10, -0.01])"), "Rectangle.Size: a size cannot be below zero where the anchor"},
        {bad("Rectangle", R"("Size": [-0.01, 10], "Anchor": "FillLeft")"), "Rectangle.Size: a size cannot be below"},
    };
    Load(R"({"name": "Running"})");
    for (const auto& [json, message] : cases) {
        EXPECT_FALSE(TryLoad(json, "bad")) << json;
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("scenes/bad.json:1: " + message)));
        EXPECT_THAT(platform::RootObjects(), ElementsAre(&Find("Running")));
    }
    // A rectangle's size is checked once its anchor is known, and the error points at the size.
    EXPECT_FALSE(
        TryLoad("{\"name\": \"Bad\", \"components\": {\"Rectangle\": {\n  \"Size\": [-1, 1],\n"
                "  \"Anchor\": \"Top\"}}}",
                "bad"));
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("scenes/bad.json:2: Rectangle.Size: a size cannot be below")));
    // So does a number of a list written over several lines.
    EXPECT_FALSE(
        TryLoad("{\"name\": \"Bad\", \"components\": {\"MeshRenderer\": {\"Size\": [1,\n  1,\n  -1]}}}", "bad"));
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("scenes/bad.json:3: MeshRenderer.Size: a size cannot be below")));

    // The ends of each range load, as do huge sizes and the insets of a stretched rectangle.
    Load(R"([{"name": "Loud", "components": {
                "AudioSource": {"Volume": 1, "SpatialBlend": 1, "MinDistance": 0, "MaxDistance": 1e30,
                                "MixerGroup": {"Volume": 0}},
                "MeshRenderer": {"Size": [0, 1e38, 2]}, "RigidBody": {"Drag": 0, "AngularDrag": 1e30},
                "Atmosphere": {"FogDensity": 0}}},
             {"name": "Quiet", "components": {"AudioSource": {"Volume": 0, "SpatialBlend": 0, "MixerGroup": {"Volume": 1}},
                "ParticleSystem": {"Burst": 0, "Lifetime": [0, 0], "Duration": 0, "Drag": 0, "Gravity": -2}}},
             {"name": "Strip", "components": {"Rectangle": {"Size": [-40, 8], "Anchor": "FillTop"}}},
             {"name": "Panel", "components": {"Rectangle": {"Anchor": "Fill", "Size": [-40, -40]},
                "Image": {"Radius": 0, "Border": 1e30}, "Label": {"Size": 0}}},
             {"name": "Gauge", "components": {"Bar": {"Radius": 0}}}])");
    const auto& loud = Get<platform::AudioSource>("Loud");
    EXPECT_EQ(loud.Volume, 1);
    EXPECT_EQ(loud.SpatialBlend, 1);
    EXPECT_EQ(loud.MinDistance, 0);
    EXPECT_EQ(loud.MaxDistance, 1e30f);
    EXPECT_EQ(loud.MixerGroup->Volume, 0);
    EXPECT_EQ(Get<platform::MeshRenderer>("Loud").Size, Vec3(0, 1e38f, 2));
    EXPECT_EQ(Get<platform::RigidBody>("Loud").AngularDrag, 1e30f);
    // Its neighbour Loud has 0 here, so both ends of the volume's range have been loaded.
    EXPECT_EQ(Get<platform::AudioSource>("Quiet").MixerGroup->Volume, 1);
    EXPECT_EQ(Get<platform::ParticleSystem>("Quiet").Lifetime, Vec2(0, 0));
    EXPECT_EQ(Get<platform::ParticleSystem>("Quiet").Gravity, -2);
    // Fill stretches both axes, so both numbers may be negative. FillTop, used for Strip,
    // stretches the width alone, which is why its height is a positive 8.
    EXPECT_EQ(Get<platform::Rectangle>("Panel").Size, Vec2(-40, -40));
    EXPECT_EQ(Get<platform::Rectangle>("Strip").Size, Vec2(-40, 8));
    EXPECT_EQ(Get<platform::Image>("Panel").Border, 1e30f);
}

TEST_F(SceneDataTest, AMissingPictureIsNamedWithItsPlaceOnceAndTheSceneStillLoads) {
    // Two objects ask for the same missing picture, and the first one is named in the error. A
    // missing picture does not end the load, unlike the missing templates above.
    Load(R"([{"name": "Icon", "components": {"Image": {"Sprite": "sprites/nowhere"}}},
             {"name": "Again", "components": {"Image": {"Sprite": "sprites/nowhere"}}}])");
    EXPECT_THAT(TakeErrors(),
                ElementsAre("scenes/test.json:1: Image.Sprite: sprites/nowhere.svg: there is no such file "
                            "(scenes/test.json: Icon)"));
    // Both images are there but have no sprite, so code that draws or reads one has to expect
    // null.
    EXPECT_EQ(Get<platform::Image>("Icon").Sprite, nullptr);
    EXPECT_EQ(Get<platform::Image>("Again").Sprite, nullptr);
}

}  // namespace
