// The recipes: one drawing function per kind of picture, registered under the name the manifest
// uses. A recipe draws the whole picture into a canvas of the manifest's size.
#pragma once

#include "tools/artgen/Canvas.h"
#include "tools/artgen/PictureManifest.h"

#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>

namespace art {

using Recipe = void (*)(Canvas& canvas, const PictureEntry& picture);

std::map<std::string, Recipe>& recipeBook();

// A word parameter that must be one of `allowed`; anything else stops the build with a message
// (a misspelt kind would otherwise draw the fallback picture).
inline std::string choice(const PictureEntry& picture, const std::string& key,
                          std::initializer_list<const char*> allowed) {
    std::string value = picture.param(key);
    for (const char* word : allowed)
        if (value == word)
            return value;
    throw std::invalid_argument("parameter " + key + "='" + value + "' is not one of the recipe's words");
}

// Registers a recipe from a static object in its recipe file.
struct RecipeRegistration {
    RecipeRegistration(const char* name, Recipe recipe) { recipeBook()[name] = recipe; }
};

#define ART_RECIPE(name)                                                                                     \
    static void recipe_##name(art::Canvas& c, const art::PictureEntry& p);                                   \
    static art::RecipeRegistration registration_##name(#name, recipe_##name);                                \
    static void recipe_##name([[maybe_unused]] art::Canvas& c, [[maybe_unused]] const art::PictureEntry& p)

} // namespace art
