#pragma once
// Holding the mouse for a look drag. On the desktop a drag looks as it is (the pointer stays in
// the window while a button is held). In a page the pointer would leave the canvas mid-drag, so
// the drag locks it (pointer lock: the browser then gives motion without a position) and the
// button's release gives it back.
void CapturePointerForLook(bool on);
