/*
 * Checks how a creature picks a target and a behaviour mode from its interactors and their rules.
 * The tests load a world from JSON, move the player, let the creature react and compare the
 * resulting mode. Others look at the objects directly: the candidates an interactor prepares, the
 * settings its rules take over, deep copies, automatic creation and group commands.
 */
#include "creatures/behaviour/interaction/interaction.h"

#include <memory>
#include <string>
#include <vector>

#include "creatures/behaviour/group_messages.h"
#include "creatures/behaviour/influences.h"
#include "creatures/creature_test.h"

namespace Vorn::Creatures {
namespace {

class InteractionTest : public CreatureTest {
protected:
    // The nearer the range, the higher the priority: 40 with 60 for the interactor, 35 with 65 and
    // 2 with 70 for its rules. Close to the player all three apply, and the priority picks the
    // nearest stage.
    InteractorObject& LoadEscalation() {
        LoadWorld(CreatureJson(R"("Interaction": {"Interactors": [{"Enabled": true, "TargetName": "Player",
            "Selectors": {"SelectionRange": 40, "Priority": 60}, "Behaviour": {"BehaviourModeKey": "SENSE"},
            "Rules": [{"Selectors": {"SelectionRange": 35, "Priority": 65}, "Behaviour": {"BehaviourModeKey": "HUNT"}},
                      {"Selectors": {"SelectionRange": 2, "Priority": 70},
                       "Behaviour": {"BehaviourModeKey": "ATTACK"}}]}]})"));
        return *Hub().Interaction().Interactors().at(0);
    }

    // The distance is measured from the origin along z. The reaction has to follow the move, or
    // the mode would still be the one chosen for the old place.
    std::string ModeWithPlayerAt(float distance) {
        Place("Player", {0, 0, distance});
        React();
        return Mode();
    }

    // The interactor's own key comes first, then those of its rules in list order, parted by
    // spaces.
    static std::string KeysOf(const InteractorObject& interactor) {
        std::string keys = interactor.Behaviour().BehaviourModeKey;
        for (const auto& rule : interactor.Rules()) keys += " " + rule->Behaviour().BehaviourModeKey;
        return keys;
    }
};

TEST_F(InteractionTest, CreatureEscalatesAsThePlayerComesNearer) {
    const InteractorObject& interactor = LoadEscalation();
    // Although the player stands within all three ranges, the first target the creature takes is
    // its home.
    Place("Player", {0, 0, 1});
    ASSERT_TRUE(RunUntil([&] { return Hub().ActiveTarget() != nullptr; }));
    EXPECT_EQ(Hub().ActiveTargetName(), "Home");

    // 38 lies within 40 but not within 35. The next two distances sit exactly on a rule's range,
    // which still counts as inside, and 41 is out of reach of everything.
    EXPECT_EQ(ModeWithPlayerAt(38), "SENSE");
    EXPECT_EQ(ModeWithPlayerAt(35), "HUNT");
    EXPECT_EQ(ModeWithPlayerAt(2), "ATTACK");
    EXPECT_EQ(ModeWithPlayerAt(41), "HOME");
    EXPECT_EQ(ModeWithPlayerAt(10), "HUNT");
    // With the first rule shrunk to 1, a player at 10 is left to the interactor's own range of 40.
    interactor.Rules()[0]->Selectors().SelectionRange = 1;
    EXPECT_EQ(ModeWithPlayerAt(10), "SENSE");
}

TEST_F(InteractionTest, ASwitchedOffRuleIsNoLongerPreparedAndASwitchedOffInteractorOffersItsLastCandidates) {
    InteractorObject& interactor = LoadEscalation();
    Step();
    interactor.Rules()[0]->Enabled = false;
    EXPECT_EQ(ModeWithPlayerAt(10), "SENSE");
    // The interactor is a candidate itself and stands first, followed by the one rule that is
    // still on.
    ASSERT_EQ(interactor.PreparedTargetsCount(), 2);
    EXPECT_EQ(interactor.PreparedTargets()[0], &interactor);
    EXPECT_EQ(interactor.PreparedTargets()[1], interactor.Rules()[1].get());

    // Off, it prepares nothing new: the rule switched on again stays out, and the last two are offered each time.
    interactor.Enabled = false;
    interactor.Rules()[0]->Enabled = true;
    EXPECT_EQ(ModeWithPlayerAt(10), "SENSE");
    EXPECT_EQ(ModeWithPlayerAt(2), "ATTACK");
    EXPECT_EQ(ModeWithPlayerAt(10), "SENSE");
    EXPECT_EQ(interactor.PreparedTargetsCount(), 2);
    // The only interactor is off, so no targets are ready, though the mode still changes through
    // the old candidates.
    EXPECT_FALSE(Hub().Interaction().TargetsReady());

    interactor.Enabled = true;
    EXPECT_EQ(ModeWithPlayerAt(10), "HUNT");
}

TEST_F(InteractionTest, RulesTakeTheInteractorsSettingsUnlessTheyOverrideThem) {
    InteractorObject& interactor = LoadEscalation();
    interactor.Move().StoppingDistance = 7;
    interactor.Influences().Stress = 3;
    interactor.Influences().UseEnd = true;
    InteractorRuleObject& own_move = *interactor.Rules()[0];
    InteractorRuleObject& own_influences = *interactor.Rules()[1];
    // Each rule overrides one group of settings and leaves the other to the interactor, so both
    // directions are covered.
    own_move.OverrideTargetMovePosition = own_influences.OverrideInfluences = true;
    // Called for its reaction, not its result: the settings are handed to the rules while the
    // targets are prepared.
    ModeWithPlayerAt(10);

    EXPECT_EQ(own_move.TargetGameObject(), &Find("Player"));
    EXPECT_EQ(own_move.AccessType, TargetAccessType::NAME);
    // The rule keeps its own stopping distance of 2 rather than the interactor's 7.
    EXPECT_EQ(own_move.Move().StoppingDistance, 2);
    EXPECT_EQ(own_move.Influences().Stress, 3);
    // Stress comes across but UseEnd does not, because copying an influence leaves out its timing
    // settings.
    EXPECT_FALSE(own_move.Influences().UseEnd);
    EXPECT_EQ(own_influences.Move().StoppingDistance, 7);
    EXPECT_EQ(own_influences.Influences().Stress, 0);
}

TEST_F(InteractionTest, CopyHasRulesOfItsOwnAndAnswersForThem) {
    const InteractorObject& source = LoadEscalation();
    InteractorObject copy(&source);
    EXPECT_EQ(copy.Type(), TargetType::INTERACTOR);
    EXPECT_EQ(KeysOf(copy), "SENSE HUNT ATTACK");
    EXPECT_NE(copy.Rules()[0], source.Rules()[0]);

    // The mean of the interactor and its two rules: (60 + 65 + 70) / 3 = 65.
    EXPECT_EQ(copy.AveragePriority(), 65);
    EXPECT_EQ(copy.GetRulesByDistance(35), InteractorObject::RuleList{copy.Rules()[0]});
    // Offset 0 stands for the interactor itself, which is no rule, so the rules start at 1 and
    // offset 2 is the second of them.
    EXPECT_EQ(copy.GetRuleByIndexOffset(0), nullptr);
    EXPECT_EQ(copy.GetRuleByIndexOffset(2), copy.Rules()[1].get());
}

TEST_F(InteractionTest, AutomaticInteractorsDependOnWhoEatsMeat) {
    LoadWorld(CreatureJson(R"("Status": {"TrophicLevel": "HERBIVORE"})") + "," +
              CreatureJson(R"("Status": {"TrophicLevel": "CARNIVORE"})", "[5, 0, 0]", "Wolf"));
    InteractionObject& interaction = Hub().Interaction();
    const auto add = [&](std::string_view name) { return interaction.AddInteractor(&Find(name), &Hub().Status()); };

    // The two draws are fixed to make the numbers below exact: 40 comes back as the range, the
    // first rule reaches 5 less, and the rule priorities 60 and 65 lie 5 and 10 above the 55.
    ScriptDraws({55, 40});
    const InteractorObject* player = add("Player");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(KeysOf(*player), "SENSE ESCAPE DEFEND");
    EXPECT_EQ(player->Selectors().SelectionRange, 40);
    EXPECT_EQ(player->Rules()[0]->Selectors().SelectionRange, 35);
    EXPECT_EQ(player->Rules()[0]->Selectors().Priority, 60);
    EXPECT_EQ(player->Rules()[1]->Selectors().SelectionRange, 2);
    EXPECT_EQ(player->Rules()[1]->Selectors().Priority, 65);
    EXPECT_EQ(KeysOf(*add("Wolf")), "SENSE HUNT ATTACK");

    EXPECT_EQ(add("Home"), nullptr);
    // A second request for the same target returns the existing interactor instead of adding
    // another.
    EXPECT_EQ(add("Player"), player);
    // A different object of the same name finds it too, so the match goes by name and not by
    // identity.
    EXPECT_EQ(interaction.GetInteractor(&platform::CreateObject("Player")), player);
    EXPECT_EQ(interaction.Interactors().size(), 2u);

    InteractorObject configured;
    configured.AccessType = TargetAccessType::TAG;
    configured.Rules().push_back(std::make_shared<InteractorRuleObject>());
    // With a rule already present, the call returns false and adds no rules, but it still switches
    // the interactor on and points it at the object by name.
    EXPECT_FALSE(configured.AutoCreate(&Find("Wolf"), &Hub().Status()));
    EXPECT_TRUE(configured.Enabled);
    EXPECT_EQ(configured.AccessType, TargetAccessType::NAME);
    EXPECT_EQ(configured.TargetGameObject(), &Find("Wolf"));
    EXPECT_EQ(configured.Rules().size(), 1u);
}

TEST_F(InteractionTest, CommandReachesTheWholeGroupUntilItsSenderLeavesTheTarget) {
    const std::string guard = CreatureJson(R"("Interaction": {"Interactors": [{"Enabled": true, "TargetName": "Player",
        "Selectors": {"SelectionRange": 10, "Priority": 60}, "Behaviour": {"BehaviourModeKey": "ATTACK"},
        "GroupMessage": {"Type": "COMMAND", "Command": "ALARM"}}]})");
    // This creature stands 50 units away and its selection depends on the command alone, so a
    // change to HUNT can only come from the other one's message.
    const std::string reserve =
        CreatureJson(R"("Interaction": {"Interactors": [{"Enabled": true, "TargetName": "Player",
        "Behaviour": {"BehaviourModeKey": "HUNT"},
        "Selectors": {"Priority": 60, "UseAdvanced": true, "ConditionGroups": [{"Enabled": true, "Conditions": [
            {"ExpressionTypeKey": "OwnReceivedCommand", "Operator": "EQUAL", "StringValue": "ALARM"}]}]}}]})",
                     "[50, 0, 0]", "Creature(Clone)");
    LoadWorld(guard + "," + reserve);
    const auto commands = [&] {
        return Control().Message().LastReceivedCommand + "," + Control("Creature(Clone)").Message().LastReceivedCommand;
    };
    RunFor(1);
    EXPECT_EQ(Mode("Creature(Clone)"), "HOME");

    ASSERT_EQ(ModeWithPlayerAt(5), "ATTACK");
    EXPECT_EQ(commands(), "ALARM,ALARM");
    const std::string sender = " from ID : " + std::to_string(Find("Creature").InstanceId()) + " - COMMAND";
    EXPECT_EQ(CountLogged("send" + sender), 1);
    // One send gives two receipts, since the sender also gets its own command.
    EXPECT_EQ(CountLogged("receive" + sender), 2);
    // The second creature needs one more reaction to weigh its condition after the command has
    // come in.
    React();
    EXPECT_EQ(Mode("Creature(Clone)"), "HUNT");

    // At 20 the player is beyond the guard's range of 10; losing the target clears the command in
    // both creatures.
    ASSERT_EQ(ModeWithPlayerAt(20), "HOME");
    EXPECT_EQ(commands(), ",");
}

}  // namespace
}  // namespace Vorn::Creatures
