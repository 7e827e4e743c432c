// The installed games service.
#include "engine/GamesService.h"

#include "engine/LocalGamesService.h"

namespace engine {
namespace {

// One static slot owns the installed service, and Current fills it on demand.
std::unique_ptr<GamesService>& Installed() {
    static std::unique_ptr<GamesService> service;
    return service;
}

}  // namespace

// The previous service is destroyed here, so references taken earlier from Current dangle.
void GamesService::Use(std::unique_ptr<GamesService> service) { Installed() = std::move(service); }

GamesService& GamesService::Current() {
    if (!Installed()) Installed() = std::make_unique<LocalGamesService>();
    return *Installed();
}

}  // namespace engine
