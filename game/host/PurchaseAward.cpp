// AdAndAnalysis: the answers of the host to a purchase. Each request is owed on its own
// (PurchaseQueue), so a success pays the pack it names once per request asked for, however often
// and whenever it is reported; a success for nothing owed pays nothing.
#include "host/AdAndAnalysis.h"

#include "data/GameControl.h"
#include "data/LiveScreens.h"
#include "data/MoneySum.h"
#include "data/PublicDataBase.h"
#include "data/SaveKeys.h"
#include "data/SceneGoodsInfoData.h"
#include "engine/base/Log.h"
#include "engine/platform/UserDefault.h"
#include "host/PurchaseQueue.h"
#include "progression/GoodsUpLayer.h"
#include "progression/ScenePlot.h"

namespace {
// One owed payout of the pack, if there is one: taken from what is owed and its money added
// both in the store and in the money the running screens hold, so a later save of that money
// keeps the credit. False when nothing of the pack is owed.
bool payOutPack(int pack) {
    engine::UserDefault& store = engine::UserDefault::getInstance();
    // A kill between the writes must not leave the payout taken and the money unpaid.
    GameControl::DataInfoCommitScope together;
    if (!PurchaseQueue::Take(pack))
        return false;
    const int amount = PublicDataBase.ShopPackMoney[pack];
    store.setIntegerForKey(SaveKeys::kGameMoneyValue,
                           MoneySum::AddMoney(store.getIntegerForKey(SaveKeys::kGameMoneyValue, 0), amount));
    SceneGoodsInfoData.MoneyValue = MoneySum::AddMoney(SceneGoodsInfoData.MoneyValue, amount);
    return true;
}

// The screen that opened the shop shows the new money, if it is still shown.
void tellShopOpener() {
    if (PublicDataBase.ShopOpenFrom == 0 && Goods_UpGoods_This)
        Goods_UpGoods_This->PaySucceedShopFunc();
    else if (PublicDataBase.ShopOpenFrom == 1 && Scene_Plot_This)
        Scene_Plot_This->PaySucceedShopFunc();
}
} // namespace

void AdAndAnalysis::buyItemSuccessHandler() {
    // A report that names no pack answers the newest request still owed (the pack the store
    // keeps under "Game_Pay_Shop_Commodity_Id").
    ChanneItemSuccessHandler(PurchaseQueue::NewestOwed());
}

void AdAndAnalysis::ChanneItemSuccessHandler(int pack) {
    GameControl::PayRemoveChildLayerIng(kPurchaseSuccessShieldDelay);
    if (static_cast<unsigned>(pack) >= static_cast<unsigned>(kProductCount))
        return;
    if (payOutPack(pack))
        tellShopOpener();
}

void AdAndAnalysis::buyItemFailHandler() {
    engine::log("----------- buyItemFailHandler 1");
    GameControl::PayRemoveChildLayerIng(kPurchaseFailShieldDelay);
}
