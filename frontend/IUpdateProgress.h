// A page that shows loading progress and learns when loading is complete.
#pragma once

class IUpdateProgress {
public:
    virtual ~IUpdateProgress() = default;
    // complete in 0..1.
    virtual void UpdateProgress(float complete) = 0;
    virtual void Completed() = 0;
};
