// The naval harbours of the three bases: a pier to lie alongside, its dock points ("DK1" …, the
// triggers a ship's mooring rope looks for) along its face, and where each harbour lies.
#pragma once

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

class Harbours {
public:
    Harbours() = delete;

    struct Harbour {
        std::string base;        // "Taranto", "LaSpezia", "Catania"
        double latitude, longitude;  // of the pier's root, degrees
        float heading;           // degrees the pier runs out along
        int docks;               // dock points along its face
    };
    static const std::vector<Harbour>& All();
    static const Harbour* Find(const std::string& base);

    static constexpr float kPierLength = 200, kPierWidth = 12, kDeckHeight = 3;  // m
    static constexpr float kDockSpacing = 60;  // m between dock points

    // "Harbours/Taranto" and the others: the pier along the template's +z from its origin, its
    // face on the template's -x side, where ships lie.
    static void RegisterTemplates();
    static void Build(engine::SceneObject& root, const Harbour& h);
};
