// DataGame: an empty class that scopes the enumerations of the game's texts and windows;
// classes that use them often derive from it.
#pragma once

class DataGame {
public:
    // The colour preset of a free text (GameControl::CreateLableAddText). Kind 4, a warm brown
    // on light panels, is the one the screens use; the others draw plain white.
    enum LabelKindType {
        LabelKind_0 = 0,
        LabelKind_1 = 1,
        LabelKind_2 = 2,
        LabelKind_3 = 3,
        LabelKind_Brown = 4
    };
};
