// The page of other titles "Moregames": a scrolling column of rows (icon, title, description,
// link) from a list file downloaded when the page opens, else the built-in list. Rows whose
// line is short or whose link is not https are left out.
#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "frontend/MenuView.h"

namespace engine {
class ScrollView;
}

class MenuViewMoregames : public MenuView {
public:
    // The setting that names the folder of the list files (an https address); empty by
    // default, so the built-in list shows and nothing is fetched.
    static constexpr const char* kUrlKey = "MoreGamesUrl";
    static constexpr double kTimeout = 10;

    struct Row {
        std::string icon, title, description, link;
    };

    engine::Ref<engine::ScrollView> ScrollView;
    engine::Ref<engine::SceneObject> grid;
    engine::Ref<engine::SceneObject> BtnBack;
    std::string moregames;
    bool noProxyForTests = false;  // tests: plain http to 127.0.0.1 through the address below
    std::string addressForTests;

    static MenuViewMoregames& Build(engine::SceneObject& ui);

    void Awake() override;
    void InitView() override;
    void repos();
    void Home();

    // The rows of a list file: four ';'-separated fields a line; short lines and links that
    // are not https are skipped.
    static std::vector<Row> ParseList(const std::string& text);
    static std::vector<Row> BuiltInRows();
    bool loading() const { return loading_; }

private:
    engine::Routine LoadList();
    bool loading_ = false;
};
