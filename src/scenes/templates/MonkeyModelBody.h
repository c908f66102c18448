#pragma once
// The monkey built from its model (MonkeyBodyOptions::model): a bone object per joint bent by an
// Animator, the skinned parts (the fur part wears the options' fur material, the face part their
// face colour, the rest their model colours), item sockets on the head and the torso, and the
// arm rigs on the arm bones (off until the monkey hangs on a wall, so the clips move the arms).
// In a run that never presents (Engine::mayPresent) only what the game uses is built: the sockets,
// the eyes and the arm chains, on bare stand-ins at the joints' rest places, with no bones, clips
// or drawn parts.
#include "scenes/templates/MonkeyBody.h"

// False, having built nothing, when the model cannot be read or lacks a joint the body needs:
// the caller builds primitive shapes instead.
bool BuildModelBody(GameObject& root, Transform& body, MonkeyBody& parts, const MonkeyBodyOptions& options);
