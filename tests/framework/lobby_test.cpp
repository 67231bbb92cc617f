#include "framework/integration/lobby.h"

#include <gmock/gmock.h>

#include "framework/integration/adapters.h"
#include "platform/math/date_time.h"
#include "platform/ui/elements/image.h"
#include "platform/ui/elements/label.h"
#include "platform/ui/widgets/dropdown.h"
#include "support/scene_test.h"

namespace Vorn::Integration {
namespace {

using testing::ElementsAre;
using LobbyTest = SceneTest;

TEST_F(LobbyTest, SceneDataMayNameTheEmptySeams) {
    EXPECT_EQ(VornWorldNetworkChat::Instance(), nullptr);
    Load(R"({"name": "Seams", "components": {
        "VornWorldDamageAdapter": {}, "VornWorldPathfindingAdapter": {}, "VornWorldNetworkSpawner": {},
        "VornWorldNetworkView": {}, "VornWorldNetworkManager": {}, "VornWorldNetworkChat": {},
        "VornWorldEnvironmentAdapter": {"Temperature": 12}}})");
    EXPECT_EQ(VornWorldNetworkChat::Instance(), &Get<VornWorldNetworkChat>("Seams"));
    EXPECT_EQ(VornWorldEnvironment::Instance()->Temperature, 12);
}

TEST_F(LobbyTest, ThereIsAlwaysARoomToJoin) {
    NetworkManagerConnectionManagementObject connection;
    EXPECT_FALSE(connection.JoinRandomRoom());
    connection.Enabled = true;
    connection.SetJoinRandomRoom(false);
    connection.SetRooms(&connection.Rooms());
    EXPECT_THAT(connection.Rooms(), ElementsAre("Room"));
    EXPECT_FALSE(connection.JoinRandomRoom());

    connection.Rooms() = {"A", "B"};
    connection.SetDefaultRoomName("  ");
    EXPECT_EQ(connection.DefaultRoomName(), "A");
    connection.SetRooms(nullptr);
    EXPECT_EQ(connection.DefaultRoomName(), "A");
    EXPECT_TRUE(connection.JoinRandomRoom());
}

TEST_F(LobbyTest, TheStatusLogKeepsItsLatestLines) {
    GetEngine().GetCalendar().Set({2020, 1, 1, 9, 5});
    NetworkManagerDisplayOptionsObject display;
    display.Enabled = true;
    display.Log("unseen");
    display.TextStatus = &Make<platform::Label>();
    display.StatusLogMaxLines = 0;
    display.Log("one");
    EXPECT_EQ(display.TextStatus->Text, "\n 09:05 - one");

    display.StatusLogMaxLines = 2;
    display.UseStatusLogTime = false;
    display.Log("two");
    display.Log("three");
    EXPECT_EQ(display.TextStatus->Text, "\n  - two\n  - three");
}

TEST_F(LobbyTest, DropDownsAreFilledAndTheStatusColourFadesIn) {
    NetworkManagerDisplayOptionsObject display;
    display.SetDropdownScreen(&Make<platform::Dropdown>());
    EXPECT_THAT(display.DropdownScreen()->Options, ElementsAre("Window", "Fullscreen"));

    display.Enabled = true;
    display.ImageMaster = &Make<platform::Image>();
    display.SetColorByNetworkStatus(BasicNetworkStatus::RoomJoined);
    display.SetColorByNetworkStatus(BasicNetworkStatus::Undefined);
    display.UpdateStatusColor();
    EXPECT_EQ(display.ImageMaster->Tint, Color(0.9f, 1, 0.9f));
}

}  // namespace
}  // namespace Vorn::Integration
