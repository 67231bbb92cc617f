/*
 * Implements the settings of a network lobby: the choice of room, the drop-downs and the status
 * display. It opens no connection itself; other code reads the settings and reports the status.
 * Log rebuilds the status text from a bounded list of lines. SetColorByNetworkStatus only picks a
 * target colour, and repeated calls of UpdateStatusColor bring the image to it.
 */
#include "framework/integration/lobby.h"

#include "framework/tools/system_tools.h"
#include "platform/math/date_time.h"
#include "platform/scene/describe.h"
#include "platform/ui/elements/image.h"
#include "platform/ui/elements/label.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/dropdown.h"
#include "platform/ui/widgets/input_field.h"
#include "platform/ui/widgets/toggle.h"

namespace Vorn::Integration::inline Objects {
namespace {

// The share of the remaining difference covered by each call, whatever time has passed between
// calls.
constexpr float kStatusColorBlend = 0.1f;
constexpr float kRemoteClientAlpha = 0.25f;

// Compares only the number of options, so a list of the right length is left as it is, and
// repeated queries do not rewrite it. Null passes straight through, which lets callers store or
// return the result directly.
platform::Dropdown* FillDropdown(platform::Dropdown* dropdown, const std::vector<std::string>& options) {
    if (dropdown && dropdown->Options.size() != options.size()) dropdown->Options = options;
    return dropdown;
}

// A missing drop-down gives the same 0 as a selected first option.
int SelectedIndexOf(const platform::Dropdown* dropdown) { return dropdown ? dropdown->Index : 0; }

}  // namespace

void NetworkManagerConnectionManagementObject::Describe(
    platform::Type<NetworkManagerConnectionManagementObject>& type) {
    type.Extends<VornDataObject>();
    type.Fields(FIELD(m_UseMultiplayer), FIELD(m_AutoConnect), FIELD(m_AutoJoinLobby), FIELD(m_JoinRandomRoom),
                FIELD(m_Rooms), FIELD(DefaultPlayerName), FIELD(m_DefaultRoomName), FIELD(RemoveIllegalCharacters),
                FIELD(UseRegularExpressions), FIELD(IllegalCharactersSimple), FIELD(IllegalCharactersRegex),
                FIELD(AutomaticallySyncScene), FIELD(MaxPlayersPerRoom), FIELD(Version));
}

void NetworkManagerConnectionManagementObject::SetJoinRandomRoom(bool join) {
    // With no rooms, JoinRandomRoom() ignores the flag, so a room has to be listed for switching
    // it off to have an effect.
    if (!join && m_Rooms.empty()) m_Rooms.push_back(DefaultRoomName());
    m_JoinRandomRoom = join;
}

const std::string& NetworkManagerConnectionManagementObject::DefaultRoomName() const {
    // The replacement is written to a mutable member, so this const call can change the object.
    // With a blank name and the rooms "A" and "B" it settles on "A", and keeps that even if the
    // rooms change later. With no rooms it settles on kStandardRoomName.
    if (!SystemTools::IsValid(m_DefaultRoomName)) m_DefaultRoomName = m_Rooms.empty() ? kStandardRoomName : m_Rooms[0];
    return m_DefaultRoomName;
}

void NetworkManagerDisplayOptionsObject::Describe(platform::Type<NetworkManagerDisplayOptionsObject>& type) {
    type.Extends<VornDataObject>();
    type.Fields(FIELD(InputPlayerName), FIELD(m_DropdownRooms), FIELD(m_DropdownQuality), FIELD(m_DropdownScreen),
                FIELD(PanelLobby), FIELD(PanelStatus), FIELD(PanelConnect), FIELD(ToggleJoinRandomRoom),
                FIELD(ToggleRandomConnect), FIELD(ButtonConnect), FIELD(ButtonDisconnect), FIELD(ButtonJoin),
                FIELD(ButtonQuit), FIELD(TextStatus), FIELD(ImageStatus), FIELD(ImageMaster));
    type.Fields(FIELD(QualityOptions), FIELD(ScreenOptions), FIELD(m_DefaultStartButtonText), FIELD(m_StartButtonText),
                FIELD(m_FullScreenButtonText), FIELD(FoldoutLobbyPanel), FIELD(FoldoutStatusPanel),
                FIELD(FoldoutConnectPanel));
    // The log lines and the target colour are not among the fields: they are working state, not
    // settings.
    type.Fields(FIELD(UseStatusColor), FIELD(ColorDisconnected), FIELD(ColorConnecting), FIELD(ColorConnected),
                FIELD(ColorLobbyJoined), FIELD(ColorRoomJoined), FIELD(ColorWarning), FIELD(ColorError),
                FIELD(UseStatusLog), FIELD(StatusLogMaxLines), FIELD(UseStatusLogTime), FIELD(UseDetailedLog));
}

// Unlike the other two setters, this one fills in no options, as the object holds no list of rooms
// to fill from.
void NetworkManagerDisplayOptionsObject::SetDropdownRooms(platform::Dropdown* dropdown) { m_DropdownRooms = dropdown; }

void NetworkManagerDisplayOptionsObject::SetDropdownQuality(platform::Dropdown* dropdown) {
    m_DropdownQuality = FillDropdown(dropdown, QualityOptions);
}

void NetworkManagerDisplayOptionsObject::SetDropdownScreen(platform::Dropdown* dropdown) {
    m_DropdownScreen = FillDropdown(dropdown, ScreenOptions);
}

// QualityOptions is public and may change after the drop-down was set, so the count is checked
// again on each query. The method can be const because only the drop-down it refers to is altered.
platform::Dropdown* NetworkManagerDisplayOptionsObject::ValidateQuality() const {
    return FillDropdown(m_DropdownQuality, QualityOptions);
}

platform::Dropdown* NetworkManagerDisplayOptionsObject::ValidateScreen() const {
    return FillDropdown(m_DropdownScreen, ScreenOptions);
}

std::string NetworkManagerDisplayOptionsObject::PlayerName() const {
    return InputPlayerName ? InputPlayerName->Text : std::string();
}

std::string NetworkManagerDisplayOptionsObject::SelectedRoomName() const {
    return m_DropdownRooms ? m_DropdownRooms->Caption() : std::string();
}

int NetworkManagerDisplayOptionsObject::SelectedRoomIndex() const { return SelectedIndexOf(m_DropdownRooms); }

// Asking for the index may refill the options first, as ValidateQuality runs before the read.
int NetworkManagerDisplayOptionsObject::SelectedQualityIndex() const { return SelectedIndexOf(ValidateQuality()); }

int NetworkManagerDisplayOptionsObject::SelectedScreenIndex() const { return SelectedIndexOf(ValidateScreen()); }

void NetworkManagerDisplayOptionsObject::Log(std::string text) {
    if (!Enabled || !UseStatusLog || !TextStatus) return;
    // Drops one line before adding one, so with a limit of 10 the eleventh line pushes out the
    // first. The empty check protects the erase when the limit is 0 or less, in which case just
    // the newest line is kept. Lowering the limit later does not shorten a longer log.
    if (!m_StatusLog.empty() && std::ssize(m_StatusLog) >= StatusLogMaxLines) m_StatusLog.erase(m_StatusLog.begin());
    m_StatusLog.push_back(std::move(text));

    const std::string time = UseStatusLogTime ? platform::Engine::Current().GetCalendar().Now().Format("HH:mm") : "";
    TextStatus->Text.clear();
    // The text is rebuilt from the whole list, because a dropped line has to vanish from it too.
    // Each entry begins with a line break, so the text starts with an empty line.
    for (const std::string& line : m_StatusLog) TextStatus->Text += "\n " + time + " - " + line;
}

void NetworkManagerDisplayOptionsObject::SetColorByNetworkStatus(BasicNetworkStatus status) {
    using enum BasicNetworkStatus;
    // Built on each call, so changes to the public colours count from the next status on.
    const std::pair<BasicNetworkStatus, Color> colors[] = {{Disconnected, ColorDisconnected},
                                                           {Connecting, ColorConnecting},
                                                           {Connected, ColorConnected},
                                                           {LobbyJoined, ColorLobbyJoined},
                                                           {RoomJoined, ColorRoomJoined},
                                                           {Warning, ColorWarning},
                                                           {Error, ColorError}};
    for (const auto& [each, color] : colors) {
        // Undefined has no entry, so it leaves the previous target in place.
        if (each == status) m_TargetStatusColor = color;
    }
}

void NetworkManagerDisplayOptionsObject::UpdateStatusColor() {
    if (!Enabled || !UseStatusColor || !ImageMaster) return;
    // Blends from the current tint, so the steps shrink as it nears the target: from 0 to 1 it
    // passes 0.1, 0.19 and 0.271.
    const Color blend = Lerp(ImageMaster->Tint, m_TargetStatusColor, kStatusColorBlend);
    // Alpha is set outright and not blended, so a change of master client shows at the next call.
    ImageMaster->Tint = blend.WithAlpha(IsMasterClient() ? 1 : kRemoteClientAlpha);
}

void NetworkManagerSceneManagementObject::Describe(platform::Type<NetworkManagerSceneManagementObject>& type) {
    type.Extends<VornDataObject>();
    // Only the two scene names are added here; the Enabled that UseSceneManagement answers is
    // inherited.
    type.Fields(FIELD(SceneNameMenu), FIELD(SceneNameGame));
}

}  // namespace Vorn::Integration::inline Objects
