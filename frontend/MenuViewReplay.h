// The replay page: opening it plays the recording from the start; its buttons seek to one of five
// points, restart, play or pause, change camera and go back to the result page.
#pragma once

#include <string>

#include "engine/Ref.h"
#include "frontend/MenuView.h"

namespace engine {
class Label;
class Widget;
}  // namespace engine

class MenuViewReplay : public MenuView {
public:
    static constexpr int kSeekPoints = 5;

    static constexpr float kThumbMargin = 24;  // UI units at each end of the progress bar

    std::string CameraTitle;  // "FOLLOW" for the follow camera
    engine::Ref<engine::Label> CameraTitleLabel;
    engine::Ref<engine::Widget> ThumbReplay;
    std::string ReturnPage;   // the result page the back button reopens
    int recStops = 0;         // times playback reached the last frame and went back to the start

    // Opened: replay mode on, playback from seek point 0.
    void InitView() override;
    void Seek(int point);
    void Restart() { Seek(0); }
    void PlayPause();
    void NextCamera();
    // Back: playback stopped, replay mode off, the result page again.
    void Back() override;
    // Playback reached the last frame (the layer has gone back to the first one, paused).
    void RecStop() { ++recStops; }
    // The camera title in the player's language.
    std::string CameraTitleText() const;
    // 0..1 along the recording, for the progress bar; 0 while nothing is recorded.
    float Progress() const;
    // The thumb's x across a bar `width` units wide, centred on 0.
    static float ThumbX(float progress, float width);
    // The thumb and the camera title follow the playback.
    void Update() override;

    // The replay page when it is the open page of the scene, else null.
    static MenuViewReplay* Open();
};
