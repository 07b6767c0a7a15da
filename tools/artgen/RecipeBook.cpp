/*
 * Builds the recipe map on first call, before any registration.
 */
#include "tools/artgen/RecipeBook.h"

namespace art {

std::map<std::string, Recipe>& recipeBook() {
    static std::map<std::string, Recipe> book;
    return book;
}

} // namespace art
