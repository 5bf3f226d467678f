#pragma once

// Registers the objects' property dialogs with the drawing objects, which
// reach them through their dialog seams. The programs call it once at start.
void InstallPropertyDialogs();
