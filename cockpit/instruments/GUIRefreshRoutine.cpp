// The gauges' refresh routine.
#include "cockpit/instruments/GUIRefreshRoutine.h"

// Enabling starts an endless loop that refreshes before its first wait; disabling stops it through
// the stored handle.
void GUIRefreshRoutine::OnEnable() { routine_ = StartCoroutine(Loop()); }

void GUIRefreshRoutine::OnDisable() { StopCoroutine(routine_); }

engine::Routine GUIRefreshRoutine::Loop() {
    for (;;) {
        Refresh();
        co_await engine::WaitForSeconds(period_);
    }
}
