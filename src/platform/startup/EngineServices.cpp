/*
 * Requests each service once for the side effect of creating it. The order of the calls matters:
 * TweenSystem, for one, registers its frame hook in its constructor.
 */
#include "platform/startup/EngineServices.h"

#include "platform/audio/AudioSystem.h"
#include "platform/camera/CameraRig.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/navigation/NavigationService.h"
#include "platform/physics/internal/PhysicsWorld.h"
#include "platform/tween/TweenSystem.h"

void StartEngineServices(Engine& engine) {
  engine.Service<InputSystem>();
  engine.Service<PhysicsWorld>();
  engine.Service<TweenSystem>();
  engine.Service<NavigationService>();
  engine.Service<CameraRig>();
  engine.Service<AudioSystem>();
}
