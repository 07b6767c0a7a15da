// LayerShop: the money shop, a window over the upgrade screen or a story scene that sells three
// packs of in-game money through the host's store. The shop never changes money itself: the
// host bridge credits a paid pack and tells the screen that opened the shop (ShopOpenFrom).
#pragma once

#include "engine/scene/Sprite.h"
#include "engine/scene/ui/Button.h"
#include "ui/BackKeyWindow.h"
#include "ui/PublicDataGame.h"
#include "ui/TouchParentLayer.h"

class LayerShop : public TouchParentLayer, public PublicDataGame, public BackKeyWindow {
public:
    static constexpr int kPackCount = 3;
    // The window goes over its opener at this z-order.
    static constexpr int kShopZOrder = 100;

    static LayerShop* create();
    bool init();

    void CreateShopInit();
    void BtnBuyMoney(int pack);
    void ClearButtonFunc();
    // The back key: as the close button.
    bool BackKeyShown() const override { return true; }
    void BackKeyClose() override;

    engine::Sprite* panel() const { return Panel; }
    engine::ui::Button* buyButton(int pack) const { return BuyButtons[pack]; }
    engine::ui::Button* closeButton() const { return CloseButton; }

private:
    void createPack(int pack);

    engine::Sprite* Panel = nullptr;
    engine::ui::Button* BuyButtons[kPackCount] = {};
    engine::ui::Button* CloseButton = nullptr;
};
