// Push start-up.
#include "frontend/PushbellScript.h"

#include "engine/Log.h"
#include "engine/Prefs.h"

// Lets a stored setting replace the application id, then logs that push is off.
void PushbellScript::Start() {
    APP_ID = engine::Prefs::GetString(kAppIdKey, APP_ID);
    engine::Log::Info("push disabled");
}
