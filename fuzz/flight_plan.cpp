// Fuzzes the stored flight plan text ("IDENT;IDENT;...") over a small airport list.
#include "engine/PreferencesStore.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "fuzz/FuzzInput.h"
#include "world/TW_FlightPlan.h"
#include "world/TW_Main.h"

// Loads each input as a flight plan and, if it is accepted, loads its serialised text into a
// second plan. The plans are not compared, so the target looks for crashes and hangs alone. The
// set-up runs once, before the first input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    // An in-memory store keeps the run away from preferences on disk.
    engine::Prefs::Use(engine::PreferencesStore::OpenInMemory());
    engine::Resources::AddMemoryText("tworld/data/airports",
                                     "1;LIBG;Taranto-Grottaglie Airport;40.5175;17.4032;EU;IT;Grottaglie;172;9905\n"
                                     "2;LICC;Catania Fontanarossa Airport;37.4668;15.0664;EU;IT;Catania;76;7989\n"
                                     "3;KJFK;John F Kennedy International Airport;40.6398;-73.7789;NA;US;New York;44;14511\n"
                                     "4;YSSY;Sydney Airport;-33.9461;151.177;OC;AU;Sydney;163;12999\n");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TW_FlightPlan plan;
    // Refused text has no plan worth writing back.
    if (plan.LoadData(fuzz::Text(data, size))) {
        TW_FlightPlan back;
        back.LoadData(plan.SerializeData());
    }
    return 0;
}
