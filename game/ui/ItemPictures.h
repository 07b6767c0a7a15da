// The pictures of the items one can buy (foods, kitchen appliances, decorations, tools), as the
// upgrade screen shows them; the menu card shows the same foods and appliances. Sprite-sheet
// frames; the templates take the item id and its picture tier (tools: the id only).
#pragma once

namespace ItemPictures {

inline constexpr const char* kFood = "SceneHome/GoodsUpLayer/UpFoods/Foods_Id_%d_lv_%d.png";
inline constexpr const char* kAppliance = "SceneHome/GoodsUpLayer/UpKitchen/Kitchen_Id_%d_lv_%d.png";
inline constexpr const char* kDecoration = "SceneHome/GoodsUpLayer/UpDecorate/Decorate_Id_%d_lv_%d.png";
inline constexpr const char* kTool = "SceneHome/GoodsUpLayer/UpTool/Tool_Id_%d.png";

} // namespace ItemPictures
