#pragma once

#include "tools/gallery/Studio.h"

// What the gallery can show. Each subject has a file of its own, and a line in main.cpp.
namespace Gallery
{

/// A glTF file from four sides and from above, and its top close up.
void ShowModel(Studio& studio, const std::string& file);
/// The cast and all that it does: each of the eight below.
void ShowPeople(Studio& studio);
void ShowCast(Studio& studio);
void ShowFaces(Studio& studio);
void ShowEmotions(Studio& studio);
void ShowEyeContact(Studio& studio);
void ShowGestures(Studio& studio);
void ShowWalking(Studio& studio);
void ShowHandling(Studio& studio);
void ShowSpeaking(Studio& studio);
/// The shop, the staff room and the alley from each of their views, and from above.
void ShowPlaces(Studio& studio);
/// Every product: labelled, at each level of detail, and nameless for a blind check.
void ShowProducts(Studio& studio);
/// Every shared control, at three window sizes.
void ShowTheme(Studio& studio);
/// Every screen and panel that a trainee meets, in the real game at three window sizes. The game has a window of its
/// own, so this needs no studio. Answers whether the game logged an error.
bool ShowScreens(const std::string& folder);

} // namespace Gallery
