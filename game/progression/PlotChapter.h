// PlotChapter: one chapter of a story as its table "DataCsv/PlotData/Plot_Name_Id_<story>.csv"
// gives it: how many lines, how it ends, and per line who speaks, on which side and with which
// face. The table is outside input; its numbers index the fixed arrays below and the portrait
// pictures, so reading it keeps only what fits and cuts the chapter short where it does not.
#pragma once

#include <array>
#include <string>

class PlotChapter {
public:
    static constexpr int kMaxLines = 10;
    static constexpr int kCharacterCount = 9; // character 0 is the hero
    static constexpr int kExpressionCount = 4;
    static constexpr int kStoryCount = 8;
    static constexpr int kPlanCount = 10;

    enum EndKind { End_None = 0, End_Gift = 1, End_Demand = 2, End_Question = 3 };

    // "DataCsv/PlotData/Plot_Name_Id_<story>.csv".
    static std::string TablePath(int story);
    // The chapter `plan` of a story. A missing table or row gives no lines and no ending; a
    // count above kMaxLines, a speaker or expression outside the pictures, or an unknown ending
    // shortens the chapter to what can be shown (logged).
    static PlotChapter Read(int story, int plan);

    int LineCount = 0;
    int EndKindValue = End_None;
    int EndAmount = 0;
    std::array<int, kMaxLines> Speaker{};
    std::array<int, kMaxLines> Side{};
    std::array<int, kMaxLines> Expression{};
};
