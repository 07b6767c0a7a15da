// The twelve sprite sheets, in loading order. Each is a scrambled picture (the name + ".qdn")
// and a frame list (the name + ".plist"). The loading scene loads them; the art tool packs the
// frames its manifests place on them. Plain constants only, so tools can include this file.
#pragma once

#include <array>
#include <string_view>

inline constexpr int kSpriteSheetCount = 12;

inline constexpr std::array<std::string_view, kSpriteSheetCount> kSpriteSheetNames = {
    "PublicRes/PublicResPlist",
    "SceneGame/SceneGameUIPlist",
    "SceneGame/PlotScene/PeopleId_0_Plist",
    "SceneGame/PlotScene/PeopleId_1_Plist",
    "SceneGame/PlotScene/PeopleId_2_Plist",
    "SceneGame/Scene_0_House/PileFoods/PileFoodsPlist",
    "SceneGame/Scene_0_House/Decorate/DecoratePlist",
    "SceneGame/Scene_0_House/Scene_House_Plist",
    "SceneHome/GoodsUpLayer/GoodsUpLayerPlist",
    "SceneHome/GoodsUpLayer/GoodsUpLayer2Plist",
    "SceneHome/SettingLayer/SettingLayerPlist",
    "GameAction/PeopleAct/PeopleResPlist",
};
