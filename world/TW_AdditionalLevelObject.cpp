// Extra object records.
#include "world/TW_AdditionalLevelObject.h"

#include <utility>

// Builds a placement record by handing the constructor's arguments on to Init, which writes all
// nine fields. Init can therefore also refill an existing record, with nothing of the old one left
// over. Neither checks its input.
TW_AdditionalLevelObject::TW_AdditionalLevelObject(std::string ident, bool reverse, const engine::Vec3& position,
                                                   const engine::Vec3& angle, std::string pathName,
                                                   bool noAntiZFighting, int runway, bool isPermanentElement,
                                                   std::string id) {
    Init(std::move(ident), reverse, position, angle, std::move(pathName), noAntiZFighting, runway, isPermanentElement,
         std::move(id));
}

void TW_AdditionalLevelObject::Init(std::string ident_, bool reverse_, const engine::Vec3& position,
                                    const engine::Vec3& angle, std::string pathName, bool noAntiZFighting_,
                                    int runway_, bool isPermanentElement_, std::string id_) {
    // The strings arrive by value and are moved into place, so a caller passing a temporary pays
    // for no further copy, and the parameters must not be read afterwards.
    ident = std::move(ident_);
    reverse = reverse_;
    localPosition = position;
    localEuler = angle;
    resourcePath = std::move(pathName);
    noAntiZFighting = noAntiZFighting_;
    runway = runway_;
    isPermanentElement = isPermanentElement_;
    id = std::move(id_);
}
