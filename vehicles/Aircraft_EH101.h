// The medium rescue helicopter: the rotorcraft model with a winch rope, ditching on the open sea.
#pragma once

#include "vehicles/Rotorcraft.h"

class Aircraft_EH101 : public Rotorcraft {
public:
    GoRef Rope;  // the rescue rope below the winch, shown and hidden by the rescue missions

protected:
    void TouchSea(const std::string& name, engine::Collider* c) override;
};
