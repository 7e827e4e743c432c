// A banner that the remote configuration may fill: "Remote_Banner" holds a target link and an
// image link (both https) separated by ';'. The PNG image is downloaded once, kept in a cache
// file named by a hash of the whole image link, decoded before it is shown; a click on the
// banner itself (not anywhere on the screen) opens the target through the link opener.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Routine.h"

class RemoteIntroAds : public engine::Behaviour {
public:
    static constexpr const char* kBannerKey = "Remote_Banner";
    static constexpr double kTimeout = 10;

    std::string UrlTarget;    // the default target; empty: the banner hides without a remote one
    std::string urlTarget;    // what a click opens
    std::string cacheFolder;  // the user data folder unless set (tests)
    // Tests only: plain http to 127.0.0.1, past any proxy. No setting turns it on.
    bool allowLoopbackHttpForTests = false;

    void Awake() override;
    void Start() override;

    // The cache file of an image link: the folder, then "banner-" and a hash of the whole link.
    std::string CacheFile(const std::string& imageLink) const;
    bool clicked() const { return clicked_; }
    bool imageShown() const { return imageShown_; }
    bool loading() const { return loading_; }

private:
    bool Usable(const std::string& link) const;
    void Click();
    engine::Routine LoadImage(std::string link);
    bool Show(const std::string& bytes, const std::string& what);
    std::string imageLink_;
    bool clicked_ = false;
    bool imageShown_ = false;
    bool loading_ = false;
};
