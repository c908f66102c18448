#pragma once
// The long-lived services of the start-up scene, each on an object that survives scene loads
// and each made once however often the scene is built: the music holder; the "AppServices"
// object with the popups (and their view), the analytics logger, the loading screen, tracking
// and the reminders; the ad object (scenes/menus/AdObject.h). A run that starts straight in the
// match or the ads test panel calls it as well, so those find them.
void BuildAppServices();
