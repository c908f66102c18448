#pragma once
// The engine's services that do work in the frame (input, physics, tweens, navigation, camera
// rig, audio), made in the frame's order when a game's engine starts, so that no service's
// work depends on which one the game happened to use first.
class Engine;

void StartEngineServices(Engine& engine);
