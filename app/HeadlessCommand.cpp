// `ondavar --headless`: runs the simulation at full speed and prints key=value samples.
#include <cmath>
#include <cstdio>

#include "app/Commands.h"
#include "app/DemoScene.h"
#include "app/Startup.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace app {

int RunHeadless(const Options& o) {
    if (!Startup(o, true)) return 1;
    engine::Runtime rt;
    const float dt = 0.02f;
    BuildDemoScene(rt, false);
    double nextSample = o.every;
    while (rt.time() + 1e-6 < o.seconds) {
        rt.Frame(dt);
        if (rt.time() + 1e-6 < nextSample) continue;
        nextSample += o.every;
        for (auto& root : rt.scene().roots()) {
            engine::Vec3 p = root->transform().position();
            std::printf("t=%.2f object=%s x=%.2f y=%.2f z=%.2f heading=%.1f\n", rt.time(), root->name().c_str(), p.x,
                        p.y, p.z, root->transform().eulerAngles().y);
        }
    }
    std::printf("result=RUNNING t=%.2f score=0\n", rt.time());
    return 0;
}


}  // namespace app
