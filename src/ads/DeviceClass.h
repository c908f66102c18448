#pragma once
// The ad code's tablet test: the longer screen side is less than twice the shorter one (their
// whole-number ratio is 1) and the diagonal is over 6.5 inches. Everything else is a phone.
bool IsTabletScreen(int width, int height, float dpi);
// The test on the current Screen.
bool IsTablet();
