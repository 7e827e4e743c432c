// The "wait" verb: does nothing; with "for:" it closes after that duration.
#pragma once

#include "missions/TSequencerCommand.h"

class TSC_Wait : public TSequencerCommand {};
