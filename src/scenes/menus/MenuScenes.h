#pragma once
// The builders of the start-up scene and the four menu scenes, as a scene file would lay them
// out. Every canvas is authored at 1920 x 1080 and scaled by height; button objects have names
// unique within their scene ("PlayButton", "RunnerButton", "EnvButton_0", ...), which the
// headless flow uses to find what a player would press.
void BuildStartupScene();
void BuildMainMenuScene();
void BuildCharacterSelectionScene();
void BuildCustomizationsScene();
void BuildEnvSelectionScene();
// The developer's ads test panel, "AdsTest"; it makes the start-up scene's services itself.
void BuildAdsTestScene();

// Seconds of game time the start-up splash stays before "MainMenu" loads.
inline constexpr float kSplashSeconds = 2.0f;
