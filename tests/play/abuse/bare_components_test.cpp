/*
 * Puts each registered component class, with its defaults, on an otherwise empty object and checks
 * that nothing done to it yields a NaN. One fixture serves both parameterised tests: it builds a
 * fresh scene with the component and a second object that holds only a collider. One test then
 * drives the component through its engine hooks, the other through the methods and properties of
 * its type table. After each action the scene is stepped, and the NaN watch is read and cleared,
 * so that a failure points at the action before it.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "game/play/kit/damage/damage_info.h"
#include "nan_watch.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/render/texture.h"
#include "support/scene_test.h"

namespace {

using platform::Component;
using platform::MethodInfo;
using platform::Value;

// The registry is local, so the names are copied into strings that outlive it.
std::vector<std::string> RegisteredComponentNames() {
    platform::TypeRegistry registry;
    RegisterTestedTypes(registry);
    std::vector<std::string> names;
    for (const auto& [name, component_class] : registry.All()) names.emplace_back(name);
    return names;
}

/// One class of component with its defaults, on an object that has nothing else, in a scene that has nothing for it.
/// It may log what it misses.
class BareComponentTest : public SceneTest, public testing::WithParamInterface<std::string> {
protected:
    void TearDown() override {
        // The restart comes first, so that whatever it logs is taken together with the rest.
        Restart();
        TakeErrors();
    }

    // The result of Find is dereferenced unchecked, so the engine must know each name that
    // RegisteredComponentNames gives.
    const platform::ComponentClass& Class() { return *GetEngine().Types().Find(GetParam()); }

    /// In a new scene. Null if the component removes itself.
    Ref<Component> AddToBareObject() {
        Load(R"([ { "name": "Bare" }, { "name": "Stranger", "components": { "BoxCollider": {} } } ])");
        m_Stranger = &Get<platform::Collider>("Stranger");
        // Set anew, because an earlier round may have left another time scale behind.
        platform::SetTimeScale(1);
        GetEngine().DrawsGizmos = true;
        platform::SelectForGizmos(&Find("Bare"));
        // Drops what loading may have raised. From here on a NaN counts against the component, its
        // first two steps included.
        TakeNaN();
        const Ref<Component> component = &Find("Bare").AddComponent(Class());
        Step(2);
        return component;
    }

    /// Zero, one, negative, null and so on, as far as they suit the parameter.
    std::vector<Value> ArgumentsFor(const platform::ParameterInfo& parameter) {
        std::vector<Value> values = {0, 1, -1, 1000, 0.5f, false, true, "", "1", "nothing known", nullptr, m_Stranger};
        values.insert(values.end(), {Vec2(), Vec2(1, 1), Vec3(), Vec3::Up(), Quat(), Color()});
        values.insert(values.end(), {rk_DamageInfo(5, nullptr), std::shared_ptr<platform::Texture>(),
                                     std::vector<Ref<Transform>>(), std::vector<Ref<Transform>>(2)});
        // The list is the same for every parameter, and the parameter itself decides what fits. To
        // cover a new parameter type, add a value of it above.
        std::erase_if(values, [&](const Value& value) { return parameter.FitOf(value) == platform::Fit::None; });
        return values;
    }

    /// Once with each of the arguments that suit it.
    void TryMethod(const MethodInfo& method) {
        Ref<Component> component;
        // There are as many rounds as the longest list of values has entries, and shorter lists
        // start over. With lists of 3 and 5 values there are 5 rounds, and round 3 passes the
        // first list's value 0 with the second's value 3. A method without parameters runs once.
        for (std::size_t round = 0, rounds = 1; round < rounds; ++round) {
            // The component is kept from round to round, with the state that earlier calls gave
            // it, until it or the stranger is gone.
            if (!component || !m_Stranger) component = AddToBareObject();
            std::vector<Value> arguments;
            for (const platform::ParameterInfo& parameter : method.Parameters) {
                const std::vector<Value> values = ArgumentsFor(parameter);
                // An empty list would make the remainder below divide by zero.
                ASSERT_FALSE(values.empty()) << method.Name << " takes a " << platform::ShortTypeName(*parameter.Id);
                arguments.push_back(values[round % values.size()]);
                rounds = std::max(rounds, values.size());
            }
            // A component that removes itself on being added leaves nothing to call, but its round
            // is still stepped and checked.
            if (component) method.Call(*component, arguments);
            Step(3, 0.1f);
            EXPECT_FALSE(TakeNaN()) << method.Name << ", round " << round;
        }
    }

    void RaiseContactHooks(Component& component) {
        // The stranger stands in for both colliders, as the bare object has none of its own.
        const platform::Collision touch{*m_Stranger, *m_Stranger, {{Vec3(), Vec3::Up()}}, Vec3()};
        component.OnCollisionEnter(touch);
        component.OnCollisionStay(touch);
        component.OnCollisionExit({*m_Stranger, *m_Stranger, {}, Vec3()});
        component.OnTriggerEnter(*m_Stranger);
        component.OnTriggerStay(*m_Stranger);
        component.OnTriggerExit(*m_Stranger);
        component.OnControllerHit({*m_Stranger, Vec3(), Vec3::Up(), -Vec3::Up()});
    }

    Ref<platform::Collider> m_Stranger;
};

TEST(NaNWatchTest, SeesANaNOnce) {
    // Volatile keeps the compiler from working out the division beforehand, so that it really
    // happens at run time.
    volatile float number = 0;
    TakeNaN();
    number = number / number;
    EXPECT_TRUE(TakeNaN());
    // Taking also clears. The other tests rely on this, or one NaN would be blamed on every later
    // step.
    EXPECT_FALSE(TakeNaN());
}

TEST_P(BareComponentTest, RunsItsHooks) {
    const Ref<Component> component = AddToBareObject();
    // The order matters: what is paused, disabled or deactivated is brought back by the next step,
    // and the destruction comes last. A failure names the index, so step 2 is the one that stops
    // time.
    const std::function<void()> steps[] = {
        [&] { RaiseContactHooks(*component); },
        [&] {
            for (const auto hook : {&Component::OnEnterView, &Component::OnPointerEnter, &Component::OnPointerDown,
                                    &Component::OnPointerClick, &Component::OnPointerExit, &Component::OnLeaveView})
                (component->*hook)();
        },
        [&] { platform::SetTimeScale(0); },
        [&] { platform::SetTimeScale(1); },
        [&] { component->SetEnabled(false); },
        [&] { component->SetEnabled(true); },
        [&] { component->Object().SetActive(false); },
        [&] { component->Object().SetActive(true); },
        [&] { platform::Clone(component->Object()); },
        [&] { RunFor(10, 0.25f); },
        [&] { platform::Destroy(component); }};
    for (const auto& step : steps) {
        // Any step may make the component remove itself, so the reference is tested anew each
        // time.
        if (component) step();
        Step(2);
        EXPECT_FALSE(TakeNaN()) << "step " << &step - steps;
    }
}

TEST_P(BareComponentTest, RunsItsNamedMethods) {
    // TryMethod begins without a component, so each method, getter and setter gets a scene of its
    // own.
    for (const MethodInfo& method : Class().Table.Methods()) TryMethod(method);
    for (const platform::PropertyInfo& property : Class().Table.Properties()) {
        TryMethod(property.Get);
        if (property.Set) TryMethod(property.Set);
    }
}

// The names serve as test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Registered, BareComponentTest, testing::ValuesIn(RegisteredComponentNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
