// The header line of the balance simulator's CSV: the simulator writes it, the plot tool refuses a
// file that does not start with it. Kept apart so the plot tool need not link the game.
#pragma once

inline constexpr const char* kBalanceCsvHeader =
    "day,story,money_before,story_money,income,trash_loss,leave_loss,money_after_day,spent,money_after,"
    "served,lost,turned_away,dishes_rice,dishes_gruel,dishes_bamboo,dishes_drinks,dishes_dessert,restaurant_"
    "level,"
    "levels_bought,bought,game_seconds,wall_seconds,rss_kb";
