// PublicDataGame: an empty class that scopes enumerations shared by many screens; classes that
// use them often derive from it.
#pragma once

class PublicDataGame {
public:
    // The colour of a button and of the text on it.
    enum BtnColorType {
        BtnColor_Green = 0,
        BtnColor_Blue = 1,
        BtnColor_Red = 2,
        BtnColor_Yellow = 3,
        BtnColor_Gray = 4
    };

    // The four kinds of goods the upgrade screen sells.
    enum UpGoodsKindType { UpGoods_Foods = 0, UpGoods_Kitchen = 1, UpGoods_Decorate = 2, UpGoods_Tool = 3 };
};
