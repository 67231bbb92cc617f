#pragma once

// The settings of a network lobby. Copying any of them takes only `Enabled` and `Foldout`.

#include <string>
#include <utility>
#include <vector>

#include "framework/objects/settings_objects.h"

namespace platform {
class Button;
class Dropdown;
class Image;
class InputField;
class Label;
class Toggle;
}  // namespace platform

namespace Vorn::Integration::inline Objects {

enum class BasicNetworkStatus {
    Undefined,
    Disconnected,
    Connecting,
    Connected,
    LobbyJoined,
    RoomJoined,
    Warning,
    Error
};

/// How a lobby connects, and which room it joins.
class NetworkManagerConnectionManagementObject : public VornDataObject {
public:
    static void Describe(platform::Type<NetworkManagerConnectionManagementObject>& type);

    NetworkManagerConnectionManagementObject() = default;
    explicit NetworkManagerConnectionManagementObject(const NetworkManagerConnectionManagementObject* source)
        : VornDataObject(source) {}

    std::string DefaultPlayerName = "Player";
    bool RemoveIllegalCharacters = true;
    bool UseRegularExpressions = true;
    std::string IllegalCharactersSimple = R"(!"#$%&()*+,/:;<=>?[\]^`{|}~)";
    std::string IllegalCharactersRegex = "[^a-zA-Z 0-9'.@]";
    bool AutomaticallySyncScene = true;
    int MaxPlayersPerRoom = 16;
    std::string Version = "1";

    bool HandleConnection() const { return Enabled; }
    /// Unlike the other switches, it is on whenever the settings are `Enabled`.
    bool UseMultiplayer() const { return Enabled || m_UseMultiplayer; }
    void SetUseMultiplayer(bool use) { m_UseMultiplayer = use; }
    bool AutoConnect() const { return Enabled && m_AutoConnect; }
    void SetAutoConnect(bool connect) { m_AutoConnect = connect; }
    bool AutoJoinLobby() const { return Enabled && m_AutoJoinLobby; }
    void SetAutoJoinLobby(bool join) { m_AutoJoinLobby = join; }
    bool JoinRandomRoom() const { return Enabled && (m_Rooms.empty() || m_JoinRandomRoom); }
    /// Switching it off while no room is listed lists the default one.
    void SetJoinRandomRoom(bool join);

    std::vector<std::string>& Rooms() { return m_Rooms; }
    const std::vector<std::string>& Rooms() const { return m_Rooms; }
    void SetRooms(const std::vector<std::string>* rooms) { m_Rooms = rooms ? *rooms : std::vector<std::string>(); }
    /// A blank name is replaced for good by that of the first room.
    const std::string& DefaultRoomName() const;
    void SetDefaultRoomName(std::string name) { m_DefaultRoomName = std::move(name); }

private:
    static constexpr const char* kStandardRoomName = "Room";

    bool m_UseMultiplayer = true;
    bool m_AutoConnect = true;
    bool m_AutoJoinLobby = true;
    bool m_JoinRandomRoom = true;
    std::vector<std::string> m_Rooms;
    mutable std::string m_DefaultRoomName = kStandardRoomName;
};

/// The elements of a lobby's interface, any of which may be missing, and the status that they show.
class NetworkManagerDisplayOptionsObject : public VornDataObject {
public:
    static void Describe(platform::Type<NetworkManagerDisplayOptionsObject>& type);

    NetworkManagerDisplayOptionsObject() = default;
    explicit NetworkManagerDisplayOptionsObject(const NetworkManagerDisplayOptionsObject* source)
        : VornDataObject(source) {}

    Ref<platform::InputField> InputPlayerName;
    Ref<SceneObject> PanelLobby;
    Ref<SceneObject> PanelStatus;
    Ref<SceneObject> PanelConnect;
    Ref<platform::Toggle> ToggleJoinRandomRoom;
    Ref<platform::Toggle> ToggleRandomConnect;
    Ref<platform::Button> ButtonConnect;
    Ref<platform::Button> ButtonDisconnect;
    Ref<platform::Button> ButtonJoin;
    Ref<platform::Button> ButtonQuit;
    Ref<platform::Label> TextStatus;
    Ref<platform::Image> ImageStatus;
    Ref<platform::Image> ImageMaster;

    std::vector<std::string> QualityOptions{"Fastest", "Fast", "Simple", "Good", "Beautiful", "Fantastic"};
    std::vector<std::string> ScreenOptions{"Window", "Fullscreen"};

    // For an inspector only.
    bool FoldoutLobbyPanel = true;
    bool FoldoutStatusPanel = true;
    bool FoldoutConnectPanel = true;

    bool UseStatusColor = true;
    Color ColorDisconnected = Color::Black();
    Color ColorConnecting = Color::Gray();
    Color ColorConnected = Color::White();
    Color ColorLobbyJoined = Color::Blue();
    Color ColorRoomJoined = Color::Green();
    Color ColorWarning = Color::Yellow();
    Color ColorError = Color::Red();

    bool UseStatusLog = true;
    int StatusLogMaxLines = 10;
    bool UseStatusLogTime = true;
    bool UseDetailedLog = false;

    platform::Dropdown* DropdownRooms() const { return m_DropdownRooms; }
    platform::Dropdown* DropdownQuality() const { return m_DropdownQuality; }
    platform::Dropdown* DropdownScreen() const { return m_DropdownScreen; }
    void SetDropdownRooms(platform::Dropdown* dropdown);
    void SetDropdownQuality(platform::Dropdown* dropdown);
    void SetDropdownScreen(platform::Dropdown* dropdown);

    // These two refill a drop-down that has the wrong number of options, and answer it.
    platform::Dropdown* ValidateQuality() const;
    platform::Dropdown* ValidateScreen() const;
    platform::Dropdown* ValidateRooms() const { return m_DropdownRooms; }

    // Without the element these answer empty text and 0.
    std::string PlayerName() const;
    std::string SelectedRoomName() const;
    int SelectedRoomIndex() const;
    int SelectedQualityIndex() const;
    int SelectedScreenIndex() const;

    /// Adds a line to the status text. Every line there shows the time of the latest.
    void Log(std::string text);
    void SetColorByNetworkStatus(BasicNetworkStatus status);
    /// Takes the master image a tenth of the way to the status colour.
    void UpdateStatusColor();

private:
    Ref<platform::Dropdown> m_DropdownRooms;
    Ref<platform::Dropdown> m_DropdownQuality;
    Ref<platform::Dropdown> m_DropdownScreen;
    std::string m_DefaultStartButtonText;
    std::string m_StartButtonText = "Log On";
    std::string m_FullScreenButtonText = "Fullscreen";
    std::vector<std::string> m_StatusLog;
    Color m_TargetStatusColor;
};

/// The scenes that a lobby moves between.
class NetworkManagerSceneManagementObject : public VornDataObject {
public:
    static void Describe(platform::Type<NetworkManagerSceneManagementObject>& type);

    NetworkManagerSceneManagementObject() = default;
    explicit NetworkManagerSceneManagementObject(const NetworkManagerSceneManagementObject* source)
        : VornDataObject(source) {}

    std::string SceneNameMenu = "VornNetworkDemoMenu";
    std::string SceneNameGame = "VornNetworkDemoGame";

    bool UseSceneManagement() const { return Enabled; }
};

}  // namespace Vorn::Integration::inline Objects
