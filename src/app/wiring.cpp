#include "app/wiring.h"

#include <optional>

#include "creatures/register_types.h"
#include "game/register_types.h"
#include "platform/register_types.h"
#include "platform/services/analytics.h"
#include "platform/services/digest.h"
#include "platform/services/storage/stored_settings.h"
#include "platform/services/web/web.h"
#include "server/stand_in_server.h"
#include "world/register_types.h"

namespace app {
namespace {

using platform::Engine;

/// Holds the stand-in server for one run, and keeps its clock with the engine's calendar.
class LocalServer final : public platform::System {
public:
    bool Start(const ServiceOptions& options, std::string& error) {
        server::StandInOptions stand_in;
        stand_in.BundleFolder = options.BundleFolder;
        stand_in.ScoreKey = options.ScoreKey.empty() ? platform::RandomSecret() : options.ScoreKey;
        if (const std::string& folder = Engine::Current().Options().DataFolder; !folder.empty())
            stand_in.ScoresFile = folder + "/scores.db";

        // The server must exist before BeginFrame, which dereferences it. Calling that by hand
        // sets the clock before the server starts, without waiting for the first frame.
        m_Server.emplace(stand_in);
        BeginFrame();
        if (!m_Server->Start(error)) return false;
        // Read only after a successful start. The key is the one the server was given, so a random
        // one matches on both sides.
        Engine::State<platform::GameServer>() = {m_Server->Address(), stand_in.ScoreKey};
        Engine::State<platform::Web>().Lockstep = options.Repeatable;
        return true;
    }

    void BeginFrame() override { m_Server->SetTime(Engine::Current().GetCalendar().Now()); }
    void EndFrame() override {
        for (const std::string& line : m_Server->TakeLog()) platform::LogError(line);
    }

private:
    std::optional<server::StandInServer> m_Server;
};

// "a/b//" gives "a/b": the last other character is at 2, so 3 are kept. For nothing but slashes,
// npos + 1 wraps to 0 and the result is empty.
std::string WithoutEndingSlashes(const std::string& address) {
    return address.substr(0, address.find_last_not_of('/') + 1);
}

}  // namespace

void RegisterAllTypes(platform::TypeRegistry& registry) {
    platform::RegisterTypes(registry);
    Vorn::World::RegisterTypes(registry);
    Vorn::Creatures::RegisterTypes(registry);
    RegisterGameTypes(registry);
}

bool StartServices(const ServiceOptions& options, std::string& error) {
    error = platform::PlainStore().OpenError();
    if (!error.empty()) return false;
    Engine::State<platform::Analytics>();

    if (options.Server.empty()) return Engine::State<LocalServer>().Start(options, error);
    if (options.ScoreKey.empty()) platform::LogWarning("No score key is set, so the server may refuse scores.");
    Engine::State<platform::GameServer>() = {WithoutEndingSlashes(options.Server), options.ScoreKey};
    return true;
}

// The order matters: quitting makes the last attempt to save, and only then does SaveError tell
// how it went.
bool QuitGame(Engine& engine) {
    engine.Quit();
    return platform::PlainStore().SaveError().empty();
}

}  // namespace app
