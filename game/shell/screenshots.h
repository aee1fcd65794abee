// Keeps pictures of the screen, in the data folder's Screenshots/.
#pragma once

/// Names the file after the game and the local time, and never replaces one. False, with a warning, when it fails.
bool SaveScreenshot();
