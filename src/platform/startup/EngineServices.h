#pragma once
// The engine's services that do work in the frame (input, physics, tweens, navigation, camera
// rig, audio), made in the frame's order when a game's engine starts, so that no service's
// work depends on which one the game happened to use first. Every other service is state only
// and made on first use: nothing it does depends on when it was made, and this layer cannot
// name the services of the layers above it. Two of them poll from a frame phase of their own
// (the ad network at the input, the reminders at the end of the frame); each is alone in its
// phase after the services made here, so their order is fixed all the same.
class Engine;

void StartEngineServices(Engine& engine);
