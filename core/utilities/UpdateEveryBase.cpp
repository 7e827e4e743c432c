// The repeating "UpdateEvery" call of periodic behaviours.
#include "core/utilities/UpdateEveryBase.h"

UpdateEveryBase::UpdateEveryBase() {
    AnswerMessage("UpdateEvery", [this] { UpdateEvery(); });
}

void UpdateEveryBase::OnEnable() { InvokeRepeating("UpdateEvery", 0, updateEvery); }

void UpdateEveryBase::OnDisable() { CancelInvoke("UpdateEvery"); }
