// Signing in.
#include "frontend/GamecenterStartup.h"

#include "core/Master.h"
#include "engine/GamesService.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

// Signs the player in after a delay, if Master allows it. SignIn hands the outcome to
// ProcessAuthentication, which switches sign-in off on failure and on success may set the pilot's
// name, passed through CleanName first.
void GamecenterStartup::Start() { StartCoroutine(SignIn()); }

engine::Routine GamecenterStartup::SignIn() {
    co_await engine::WaitForSecondsRealtime(kDelay);
    if (!Master::SocialAuthenticationEnabled()) co_return;
    engine::Log::Info("Authentication started");
    engine::GamesService& service = engine::GamesService::Current();
    service.SignIn();
    ProcessAuthentication(service.IsSignedIn());
}

std::string GamecenterStartup::CleanName(const std::string& name) {
    std::string out;
    size_t chars = 0;
    for (size_t i = 0; i < name.size() && chars < kMaxName;) {
        const unsigned char c = name[i];
        // The lead byte gives the UTF-8 length, so the limit counts characters, not bytes: "é" is
        // two bytes but one character. A stray continuation byte gets length 1 and is dropped
        // below.
        const size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        // Control characters and the label markup's brackets would change how the name shows.
        const bool drop = (len == 1 && (c < 0x20 || c == 0x7f || c == '[' || c == ']' || c >= 0x80));
        if (!drop) {
            out.append(name, i, len);
            // Dropped characters use up none of the limit: "[A]Bob" gives "ABob".
            ++chars;
        }
        i += len;
    }
    return out;
}

void GamecenterStartup::ProcessAuthentication(bool success) {
    if (!success) {
        engine::Log::Info("Authentication failed");
        Master::SetSocialAuthenticationEnabled(false);  // not again in this run
        return;
    }
    engine::Log::Info("Authentication success");
    if (engine::Prefs::HasKey("PilotName") && engine::Prefs::GetString("PilotName") != "pilot") return;
    const std::string name = CleanName(ServiceUserName ? ServiceUserName() : engine::Prefs::GetString("GamesService_UserName"));
    // A name with nothing left after cleaning changes nothing.
    if (!name.empty()) Master::SetUsername(name);
}
